// The texts of findings: items quoted so that no terminal acts on them, and
// the messages that the reader and the answer's audit share.
#include <cstdio>
#include <utility>

#include "detail/Utf.h"
#include "audit/Audit.h"
#include "audit/FindingCodes.h"

namespace RirEvade::detail {
namespace {

// Cap on the UTF-16 units that Quoted shows before it cuts the item and marks the cut.
constexpr std::size_t kShownUnits = 40;

bool IsLeadingSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsTrailingSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Units that a message shows escaped: control characters (C0, DEL, C1) and
// the line and paragraph separators.
bool ShownEscaped(char16_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

void AppendEscape(std::string& out, char16_t c) {
  char buf[12];
  std::snprintf(buf, sizeof buf, "\\u{%04X}", static_cast<unsigned>(c));
  out += buf;
}

}  // namespace

// Cuts at 40 units, or at 39 when unit 40 and unit 41 form a surrogate pair, so a pair is never
// split; a 50-unit item comes out quoted with "..." after the closing quote.
std::string Quoted(std::u16string_view item) {
  std::u16string_view shown = item;
  if (shown.size() > kShownUnits) {
    std::size_t n = kShownUnits;
    if (IsLeadingSurrogate(shown[n - 1]) && IsTrailingSurrogate(shown[n])) --n;
    shown = shown.substr(0, n);
  }
  std::string out = "\"";
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const char16_t c = shown[i];
    // A paired surrogate is written as one code point, while a lone surrogate has no UTF-8 form
    // and falls to the escape below.
    if (IsLeadingSurrogate(c) && i + 1 < shown.size() && IsTrailingSurrogate(shown[i + 1])) {
      MyFunc::detail::AppendUtf16AsUtf8(shown.substr(i, 2), out);
      ++i;
    } else if (IsLeadingSurrogate(c) || IsTrailingSurrogate(c) || ShownEscaped(c)) {
      AppendEscape(out, c);
    } else if (c == u'"' || c == u'\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else {
      MyFunc::detail::AppendUtf16AsUtf8(shown.substr(i, 1), out);
    }
  }
  out += shown.size() < item.size() ? "\"..." : "\"";
  return out;
}

// The code's name and severity are both taken from the FindingCode, so a finding cannot carry a
// severity other than its code's.
Finding MakeFinding(std::int32_t line, std::int32_t item, const FindingCode& code, std::string message) {
  Finding f;
  f.line = line;
  f.item = item;
  f.code = std::string(code.name);
  f.message = std::move(message);
  f.severity = code.severity;
  return f;
}

Finding NumberFinding(NumberFault fault, std::int32_t line, std::int32_t item,
                      std::u16string_view text) {
  // An empty item is named in words, because an empty pair of quotes is easy to miss in a message.
  const std::string shown = text.empty() ? std::string("the empty item") : Quoted(text);
  switch (fault) {
    case NumberFault::kRealForInteger:
      return MakeFinding(line, item, codes::kRealForInteger,
                         shown + " is a real where an integer stands and reads as 0");
    case NumberFault::kIntegerForReal:
      return MakeFinding(line, item, codes::kIntegerForReal,
                         shown + " is an integer form that a real does not take and reads as 0");
    case NumberFault::kNonFinite:
      return MakeFinding(line, item, codes::kNonFinite,
                         shown + " stands for a number that is not finite and reads as 0");
    case NumberFault::kOutOfRange:
      return MakeFinding(line, item, codes::kOutOfRange,
                         shown + " lies beyond the range of its number type and reads as 0");
    // kNone is not expected here; like kNotANumber it falls through to the not-a-number finding.
    case NumberFault::kNone:
    case NumberFault::kNotANumber:
      break;
  }
  return MakeFinding(line, item, codes::kNotANumber, shown + " is not a number and reads as 0");
}

// With count 1 the message has no count; with count 3 it ends in ", 3 times".
Finding UndecodableFinding(std::int32_t line, std::int32_t item, std::size_t count) {
  return MakeFinding(line, item, codes::kUndecodable,
                     count == 1 ? std::string("bytes that could not be decoded read as U+FFFD")
                                : "bytes that could not be decoded read as U+FFFD, " +
                                      std::to_string(count) + " times");
}

}  // namespace RirEvade::detail
