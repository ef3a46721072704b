// The JSON form of the report.
#include <cmath>
#include <vector>

#include "OutputBuffer.h"
#include "RealText.h"
#include "ReportWriter.h"
#include "common/QuotedText.h"

namespace jgdump {
namespace {

class JsonWriter final : public ReportWriter {
 public:
  explicit JsonWriter(std::FILE* out) : out_(out) {}

  void BeginGroup(std::string_view key) override { Open(key, '{'); }
  void EndGroup() override { Close('}'); }
  void BeginList(std::string_view key) override { Open(key, '['); }
  void EndList() override { Close(']'); }
  void BeginRecord(std::string_view key) override { Open(key, '{'); }
  void EndRecord() override { Close('}'); }

  void Int(std::string_view key, std::int64_t v) override {
    Key(key);
    out_.Put(std::to_string(v));
  }
  void Real(std::string_view key, double v) override {
    Key(key);
    out_.Put(Number(v));
  }
  void Bool(std::string_view key, bool v) override {
    Key(key);
    out_.Put(v ? "true" : "false");
  }
  void Text(std::string_view key, std::u16string_view v) override {
    Key(key);
    out_.Put(tools::JsonString(v));
  }
  void Reals(std::string_view key, const std::vector<double>& v) override {
    Key(key);
    out_.Put('[');
    for (std::size_t k = 0; k < v.size(); ++k) {
      if (k > 0) out_.Put(',');
      out_.Put(Number(v[k]));
    }
    out_.Put(']');
  }
  void Ints(std::string_view key, const std::vector<std::int32_t>& v) override {
    Key(key);
    out_.Put('[');
    for (std::size_t k = 0; k < v.size(); ++k) {
      if (k > 0) out_.Put(',');
      out_.Put(std::to_string(v[k]));
    }
    out_.Put(']');
  }

  bool Finish() override {
    out_.Put('\n');
    return out_.Finish();
  }

 private:
  struct Level {
    bool array;
    bool first;
  };

  void Open(std::string_view key, char bracket) {
    Key(key);
    out_.Put(bracket);
    levels_.push_back({bracket == '[', true});
  }
  void Close(char bracket) {
    levels_.pop_back();
    out_.Put(bracket);
  }

  // The separator before a value and, inside an object, its key.
  void Key(std::string_view key) {
    if (levels_.empty()) return;
    Level& level = levels_.back();
    if (!level.first) out_.Put(',');
    level.first = false;
    if (!level.array) {
      out_.Put(tools::JsonString(key));
      out_.Put(':');
    }
  }

  // A finite real as the shortest text that reads back as it, which is a
  // JSON number; one that is not finite as the string "inf", "-inf" or "nan",
  // never as a number a JSON reader would take for infinity.
  static std::string Number(double v) {
    if (!std::isfinite(v)) return '"' + RealText(v) + '"';
    return RealText(v);
  }

  OutputBuffer out_;
  std::vector<Level> levels_;
};

}  // namespace

std::unique_ptr<ReportWriter> MakeJsonWriter(std::FILE* out) {
  return std::make_unique<JsonWriter>(out);
}

}  // namespace jgdump
