// The shape of jgdump's report, and the two forms it is written in.
#ifndef JGDUMP_REPORTWRITER_H
#define JGDUMP_REPORTWRITER_H

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace jgdump {

// Receives the report as nested groups, lists and records of named values.
// Inside a list the keys of groups and records are not shown.
class ReportWriter {
 public:
  virtual ~ReportWriter() = default;

  // A group of values shown one per line (a JSON object).
  virtual void BeginGroup(std::string_view key) = 0;
  virtual void EndGroup() = 0;
  // A list of records (a JSON array).
  virtual void BeginList(std::string_view key) = 0;
  virtual void EndList() = 0;
  // A record whose values are shown on one line (a JSON object).
  virtual void BeginRecord(std::string_view key) = 0;
  virtual void EndRecord() = 0;

  virtual void Int(std::string_view key, std::int64_t v) = 0;
  virtual void Real(std::string_view key, double v) = 0;
  virtual void Bool(std::string_view key, bool v) = 0;
  virtual void Text(std::string_view key, std::u16string_view v) = 0;
  virtual void Reals(std::string_view key, const std::vector<double>& v) = 0;
  virtual void Ints(std::string_view key, const std::vector<std::int32_t>& v) = 0;

  // Writes what is still buffered; false when the output failed.
  virtual bool Finish() = 0;
};

// Readable UTF-8 text: "key: value" lines, records as "- key=value ...".
std::unique_ptr<ReportWriter> MakeTextWriter(std::FILE* out);
// JSON in UTF-8.
std::unique_ptr<ReportWriter> MakeJsonWriter(std::FILE* out);

}  // namespace jgdump

#endif  // JGDUMP_REPORTWRITER_H
