// A NUL that ends the text of a file: where it stands and what it leaves
// unread. CR and LF are themselves in every encoding of the file (bytes in
// UTF-8 and the ANSI code pages, units in UTF-16), so lines are counted on
// the bytes.
#include <algorithm>
#include <cstdint>
#include <string>

#include "audit/Audit.h"
#include "audit/FindingCodes.h"

namespace RirEvade::detail {
namespace {

// The text's units, one byte each or two in UTF-16 (an odd last byte is
// none).
class Units {
 public:
  Units(std::string_view body, MyFunc::TextEncoding encoding) noexcept
      : body_(body),
        width_(encoding == MyFunc::TextEncoding::Utf16LE || encoding == MyFunc::TextEncoding::Utf16BE ? 2 : 1),
        bigEndian_(encoding == MyFunc::TextEncoding::Utf16BE) {}

  std::size_t size() const noexcept { return body_.size() / width_; }
  std::size_t width() const noexcept { return width_; }
  unsigned operator[](std::size_t i) const noexcept {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(body_[k]); };
    if (width_ == 1) return byte(i);
    const unsigned first = byte(2 * i), second = byte(2 * i + 1);
    return bigEndian_ ? (first << 8) | second : (second << 8) | first;
  }

 private:
  std::string_view body_;
  std::size_t width_;
  bool bigEndian_;
};

// The line breaks among units [from, to): CR LF, a lone CR or a lone LF;
// with opening, only those that more units follow, which open a line.
std::size_t LineBreaks(const Units& u, std::size_t from, std::size_t to, bool opening) {
  std::size_t breaks = 0;
  for (std::size_t i = from; i < to; ++i) {
    if (u[i] != '\r' && u[i] != '\n') continue;
    if (u[i] == '\r' && i + 1 < to && u[i + 1] == '\n') ++i;
    if (!opening || i + 1 < to) ++breaks;
  }
  return breaks;
}

std::string Counted(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

bool NulEndsText(std::string_view body, MyFunc::TextEncoding encoding, Finding& finding) {
  const Units units(body, encoding);
  std::size_t nul = 0;
  while (nul < units.size() && units[nul] != 0) ++nul;
  if (nul == units.size()) return false;
  const std::string_view behind = body.substr((nul + 1) * units.width());
  if (behind.find_first_not_of('\0') == std::string_view::npos) return false;

  const std::size_t line = LineBreaks(units, 0, nul, false) + 1;
  const std::size_t more = LineBreaks(units, nul + 1, units.size(), true);
  std::string lost = "the rest of this line";
  if (more > 0) lost += " and " + Counted(more, "more line", "more lines");
  finding = MakeFinding(static_cast<std::int32_t>(std::min<std::size_t>(line, INT32_MAX)), -1,
                        codes::kNulEndsText,
                        "a NUL ends the text: the " + Counted(behind.size(), "byte", "bytes") +
                            " behind it, " + lost + ", are not read");
  return true;
}

}  // namespace RirEvade::detail
