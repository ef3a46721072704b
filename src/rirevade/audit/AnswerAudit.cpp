// Auditing a plug-in's answer: the file's bytes as the host reads them, or
// the queue as SaveTempFile would write it.
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "MyFunc/MyFunc.h"
#include "platform/Platform.h"
#include "RirEvade/Diagnostics.h"
#include "audit/Answer.h"
#include "audit/Audit.h"
#include "audit/FindingCodes.h"
#include "read/Reader.h"
#include "write/Writer.h"

namespace RirEvade {
namespace {

void SortByLine(std::vector<Finding>& findings) {
  std::stable_sort(findings.begin(), findings.end(),
                   [](const Finding& a, const Finding& b) { return a.line < b.line; });
}

bool IsLeadingSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsTrailingSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// True when the ANSI code page writes the character c (one unit, or the two
// of a surrogate pair) as itself.
bool InAnsiCodePage(std::u16string_view c) {
  std::string bytes;
  MyFunc::platform::AppendUtf16AsAnsi(c, bytes);
  std::u16string back;
  MyFunc::platform::AppendAnsiAsUtf16(bytes, back);
  return back == c;
}

std::string CodePoint(std::u16string_view c) {
  char32_t v = c[0];
  if (c.size() == 2) v = 0x10000 + ((char32_t{c[0]} - 0xD800) << 10) + (char32_t{c[1]} - 0xDC00);
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(v));
  return buf;
}

// The characters of item k that the ANSI code page lacks: one finding for
// the item, naming the first of them.
void ReportUnencodable(std::int32_t line, std::size_t k, std::u16string_view item,
                       std::vector<Finding>& findings) {
  if (std::all_of(item.begin(), item.end(), [](char16_t c) { return c < 0x80; })) return;
  if (InAnsiCodePage(item)) return;
  std::size_t lacking = 0;
  std::string first;
  for (std::size_t i = 0; i < item.size(); ++i) {
    std::size_t n = IsLeadingSurrogate(item[i]) && i + 1 < item.size() &&
                            IsTrailingSurrogate(item[i + 1])
                        ? 2
                        : 1;
    const std::u16string_view c = item.substr(i, n);
    i += n - 1;
    if (c[0] < 0x80 || InAnsiCodePage(c)) continue;
    if (lacking++ == 0) first = CodePoint(c);
  }
  if (lacking == 0) return;
  findings.push_back(detail::MakeFinding(
      line, static_cast<std::int32_t>(k), detail::codes::kUnencodable,
      lacking == 1 ? first + " is not in the ANSI code page and is written as \"?\""
                   : first + " and " + std::to_string(lacking - 1) +
                         " more characters are not in the ANSI code page and are written as \"?\""));
}

// The characters of the file's text that the ANSI code page lacks, item by
// item, as far as the host reads the text (up to a NUL).
std::vector<Finding> UnencodableFindings(std::u16string text) {
  std::vector<Finding> findings;
  text.resize(std::min(text.size(), text.find(u'\0')));
  if (text.empty()) return findings;
  detail::LineItems items;
  char16_t* p = &text[0];
  char16_t* const end = p + text.size();
  std::int32_t line = 0;
  while (p < end) {
    ++line;
    p = detail::SplitItems<true>(p, end, items);
    for (std::size_t k = 0; k < items.count(); ++k) ReportUnencodable(line, k, items[k], findings);
    if (p < end && *p == u'\r') ++p;
    if (p < end && *p == u'\n') ++p;
  }
  return findings;
}

}  // namespace

std::vector<Finding> AuditAnswerBytes(std::string_view bytes) {
  std::vector<Finding> findings;
  std::size_t markLength = 0;
  const MyFunc::TextEncoding encoding = MyFunc::DetectTextEncoding(bytes, markLength);
  const std::string_view body = bytes.substr(markLength);
  detail::TextPieces pieces(body, encoding);
  detail::DecodeCheck decodeCheck(body, encoding);
  detail::AnswerAudit audit(findings);
  detail::LineItems items;
  while (pieces.Next()) {
    char16_t* p = pieces.data();
    char16_t* const end = p + pieces.size();
    while (p < end) {
      const std::size_t undecodable = decodeCheck.Line(p, end);
      p = detail::SplitItems<true>(p, end, items);
      audit.Line(items, undecodable);
      if (p < end && *p == u'\r') ++p;
      if (p < end && *p == u'\n') ++p;
    }
  }
  Finding nul;
  if (detail::NulEndsText(body, encoding, nul)) findings.push_back(std::move(nul));
  audit.End();
  SortByLine(findings);
  return findings;
}

bool AuditAnswerFile(const std::u16string& path, std::vector<Finding>& findings) {
  std::string bytes;
  if (!MyFunc::ReadWholeFile(path, bytes)) return false;
  findings = AuditAnswerBytes(bytes);
  return true;
}

std::vector<Finding> AuditQueue(const TJGdata& g) {
  const std::u16string text = detail::ComposeFileText(g.t_Mem, g.t_MemN);
  std::vector<Finding> findings;
  if (!g.MojiCode) findings = UnencodableFindings(text);
  const auto encoding = g.MojiCode ? MyFunc::TextEncoding::Utf8 : MyFunc::TextEncoding::Ansi;
  std::vector<Finding> grammar = AuditAnswerBytes(MyFunc::EncodeText(text, encoding));
  findings.insert(findings.end(), grammar.begin(), grammar.end());
  SortByLine(findings);
  return findings;
}

}  // namespace RirEvade
