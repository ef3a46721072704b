// The two forms of jgdump --check.
#include "CheckReport.h"

#include <cstdio>
#include <string>

#include "OutputBuffer.h"

namespace jgdump {
namespace {

// A JSON string: the messages are UTF-8 already; quotes, backslashes and
// control characters are escaped.
void PutJsonString(OutputBuffer& out, std::string_view s) {
  out.Put('"');
  for (char c : s) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out.Put('\\');
      out.Put(c);
    } else if (u < 0x20 || u == 0x7F) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(u));
      out.Put(std::string_view(buf));
    } else {
      out.Put(c);
    }
  }
  out.Put('"');
}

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
    if (f.line > 0 && f.item >= 0) where += ":" + std::to_string(f.item + 1);
    buffer.Put(where + ": " + std::string(RirEvade::SeverityName(f.severity)) + ": " + f.code + ": " +
               f.message + "\n");
  }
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
  bool first = true;
  for (const RirEvade::Finding& f : findings) {
    if (!Shown(f, notes)) continue;
    buffer.Put(first ? "\n  " : ",\n  ");
    first = false;
    buffer.Put("{\"line\": " + std::to_string(f.line) + ", \"item\": " + std::to_string(f.item) +
               ", \"entity\": " + std::to_string(f.entity) + ", \"severity\": \"" +
               std::string(RirEvade::SeverityName(f.severity)) + "\", \"code\": ");
    PutJsonString(buffer, f.code);
    buffer.Put(", \"message\": ");
    PutJsonString(buffer, f.message);
    buffer.Put('}');
  }
  buffer.Put(first ? "]\n" : "\n]\n");
  return buffer.Finish();
}

bool AnyWarningOrError(const std::vector<RirEvade::Finding>& findings) {
  for (const RirEvade::Finding& f : findings) {
    if (f.severity != RirEvade::Severity::Note) return true;
  }
  return false;
}

}  // namespace jgdump
