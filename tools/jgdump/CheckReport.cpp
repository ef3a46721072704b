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

}  // namespace

bool WriteFindingsText(std::FILE* out, std::string_view file,
                       const std::vector<RirEvade::Finding>& findings) {
  OutputBuffer buffer(out);
  for (const RirEvade::Finding& f : findings) {
    std::string where(file);
    if (f.line > 0) where += ":" + std::to_string(f.line);
    if (f.line > 0 && f.item >= 0) where += ":" + std::to_string(f.item + 1);
    buffer.Put(where + ": " + f.code + ": " + f.message + "\n");
  }
  const std::size_t n = findings.size();
  buffer.Put(n == 0 ? std::string("no findings\n")
                    : std::to_string(n) + (n == 1 ? " finding\n" : " findings\n"));
  return buffer.Finish();
}

bool WriteFindingsJson(std::FILE* out, const std::vector<RirEvade::Finding>& findings) {
  OutputBuffer buffer(out);
  buffer.Put('[');
  for (std::size_t k = 0; k < findings.size(); ++k) {
    const RirEvade::Finding& f = findings[k];
    buffer.Put(k == 0 ? "\n  " : ",\n  ");
    buffer.Put("{\"line\": " + std::to_string(f.line) + ", \"item\": " + std::to_string(f.item) +
               ", \"entity\": " + std::to_string(f.entity) + ", \"code\": ");
    PutJsonString(buffer, f.code);
    buffer.Put(", \"message\": ");
    PutJsonString(buffer, f.message);
    buffer.Put('}');
  }
  buffer.Put(findings.empty() ? "]\n" : "\n]\n");
  return buffer.Finish();
}

}  // namespace jgdump
