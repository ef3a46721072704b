// The two forms of jgdump --check.
#include "CheckReport.h"

#include <cstdio>
#include <string>

#include "OutputBuffer.h"
#include "common/QuotedText.h"

namespace jgdump {
namespace {

// Only notes are ever hidden, and only when notes is false.
bool Shown(const RirEvade::Finding& f, bool notes) {
  return notes || f.severity != RirEvade::Severity::Note;
}

}  // namespace

bool WriteFindingsText(std::FILE* out, std::string_view file,
                       const std::vector<RirEvade::Finding>& findings, bool notes) {
  OutputBuffer buffer(out);
  std::size_t n = 0;
  for (const RirEvade::Finding& f : findings) {
    if (!Shown(f, notes)) continue;
    ++n;
    std::string where(file);
    if (f.line > 0) where += ":" + std::to_string(f.line);
    // The item is counted from 1 and shown only after a line number; a finding with a line and
    // item -1 is about the whole line.
    if (f.line > 0 && f.item >= 0) where += ":" + std::to_string(f.item + 1);
    buffer.Put(where + ": " + std::string(RirEvade::SeverityName(f.severity)) + ": " + f.code + ": " +
               f.message + "\n");
  }
  // Since Shown hides only notes, every finding not shown is a note. With 5 findings, 2 of them
  // notes, and notes false, the summary reads "3 findings (2 notes not shown; --notes shows
  // them)".
  const std::size_t hidden = findings.size() - n;
  std::string summary = n == 0 ? std::string("no findings")
                               : std::to_string(n) + (n == 1 ? " finding" : " findings");
  if (hidden > 0) {
    summary += " (" + std::to_string(hidden) + (hidden == 1 ? " note" : " notes") + " not shown; --notes shows " +
               (hidden == 1 ? "it)" : "them)");
  }
  buffer.Put(summary + "\n");
  return buffer.Finish();
}

bool WriteFindingsJson(std::FILE* out, const std::vector<RirEvade::Finding>& findings, bool notes) {
  OutputBuffer buffer(out);
  buffer.Put('[');
  // The flag first picks the separator, so the list has no trailing comma and an empty list is
  // written as "[]".
  bool first = true;
  for (const RirEvade::Finding& f : findings) {
    if (!Shown(f, notes)) continue;
    buffer.Put(first ? "\n  " : ",\n  ");
    first = false;
    // Numbers are written as they stand: item from 0, and -1 when there is none. code and message
    // go through JsonString since they may hold quotes or control characters.
    buffer.Put("{\"line\": " + std::to_string(f.line) + ", \"item\": " + std::to_string(f.item) +
               ", \"entity\": " + std::to_string(f.entity) + ", \"severity\": \"" +
               std::string(RirEvade::SeverityName(f.severity)) + "\", \"code\": ");
    buffer.Put(tools::JsonString(f.code));
    buffer.Put(", \"message\": ");
    buffer.Put(tools::JsonString(f.message));
    buffer.Put('}');
  }
  buffer.Put(first ? "]\n" : "\n]\n");
  return buffer.Finish();
}

// Notes never count, whatever --notes says, so showing notes does not change the exit status.
bool AnyWarningOrError(const std::vector<RirEvade::Finding>& findings) {
  for (const RirEvade::Finding& f : findings) {
    if (f.severity != RirEvade::Severity::Note) return true;
  }
  return false;
}

}  // namespace jgdump
