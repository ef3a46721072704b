// One finding about an exchange: something a reader, an audit, a replay or a
// drawing passed over, replaced or could not use, where it was, and how
// serious it is.
#ifndef RIREVADE_FINDING_H
#define RIREVADE_FINDING_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace RirEvade {

// How serious a finding is; the values order them from least to most serious.
enum class Severity : std::int32_t {
  Note = 0,     // a form the host writes on purpose was normalised (a solid stored with fewer corners)
  Warning = 1,  // a value was replaced or cut: read as 0, out of range, a line cut
  Error = 2,    // a line, part of it or an entity was ignored
};

// "note", "warning" or "error".
constexpr std::string_view SeverityName(Severity severity) noexcept {
  return severity == Severity::Note ? "note" : severity == Severity::Error ? "error" : "warning";
}

struct Finding {
  std::int32_t line = 0;     // 1-based line of the file; 0 when not tied to a line
  std::int32_t item = -1;    // 0-based item of that line; -1 for the whole line
  std::int32_t entity = -1;  // position in the entity index (EntNo); -1 for none
  std::string code;          // stable code in lower case with hyphens, e.g. "non-finite"
  std::string message;       // a short sentence in English, UTF-8
  Severity severity = Severity::Warning;  // each code has one severity (see docs/guide.md)
};

// Receives findings one at a time, in the order they are found.
class FindingSink {
 public:
  virtual ~FindingSink() = default;
  virtual void Report(const Finding& finding) = 0;
};

// A sink that keeps every finding.
struct FindingList : FindingSink {
  std::vector<Finding> items;
  void Report(const Finding& finding) override { items.push_back(finding); }
};

}  // namespace RirEvade

#endif  // RIREVADE_FINDING_H
