// TEMPORARY: a small stand-in for the library's answer audit
// (RirEvade::AuditAnswerBytes) until it is built; it checks keys, numbers and
// undecodable bytes only. Audit.cpp takes its place then.
#include <string_view>

#include "MyFunc/MyFunc.h"
#include "Records.h"
#include "Audit.h"

namespace jgbench {

using RirEvade::Finding;

// Decodes the bytes as text and splits it into lines, which are numbered from 1 in the findings.
std::vector<Finding> AuditAnswer(const std::string& bytes) {
  std::vector<Finding> findings;
  const std::vector<std::u16string> lines = MyFunc::SplitLines(MyFunc::DecodeText(bytes));
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::u16string& line = lines[n];
    const std::int32_t number = static_cast<std::int32_t>(n + 1);
    // A line holding a replacement character gets only bad-encoding, and its other checks are
    // skipped.
    if (line.find(u'\uFFFD') != std::u16string::npos) {
      findings.push_back({number, -1, -1, "bad-encoding", "bytes that are no character"});
      continue;
    }
    const jgbench::LineClass c = jgbench::ClassifyLine(line);
    if (c.kind == jgbench::LineKind::Unknown) {
      findings.push_back({number, 0, -1, "unknown-key", "no command begins so"});
      continue;
    }
    // Number checks apply only to entity lines, and text and block lines are left out.
    if (c.kind != jgbench::LineKind::Entity || c.name == "text" || c.name == "block") continue;
    std::size_t item = 0, k = 0;
    // Items are split on spaces, and item 0 is the key. In a line whose name is "line", the key is
    // checked too. For any other entity, a line whose items are key, "1", "x" reports bad-number
    // at item 2.
    while (k < line.size()) {
      while (k < line.size() && line[k] == u' ') ++k;
      const std::size_t start = k;
      while (k < line.size() && line[k] != u' ') ++k;
      if (k > start && (item > 0 || c.name == "line") &&
          !jgbench::IsNumberText(std::u16string_view(line).substr(start, k - start))) {
        findings.push_back({number, static_cast<std::int32_t>(item), -1, "bad-number",
                            "not a number"});
      }
      ++item;
    }
  }
  return findings;
}

}  // namespace jgbench
