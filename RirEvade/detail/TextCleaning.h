// Texts that a command carries inside its line.
#ifndef RIREVADE_DETAIL_TEXTCLEANING_H
#define RIREVADE_DETAIL_TEXTCLEANING_H

#include <string>
#include <string_view>

namespace RirEvade::detail {

// True for CR, LF and NUL: a CR or LF would end the command's line early and
// a NUL the whole file, so that the rest of the text reached the host as
// commands of its own.
constexpr bool EndsLine(char16_t c) noexcept { return c == u'\r' || c == u'\n' || c == u'\0'; }

// Appends s to out without its CR, LF and NUL characters.
inline void AppendWithoutLineBreaks(std::u16string& out, std::u16string_view s) {
  out.reserve(out.size() + s.size());
  for (char16_t c : s) {
    if (!EndsLine(c)) out.push_back(c);
  }
}

// s without its CR, LF and NUL characters.
inline std::u16string WithoutLineBreaks(std::u16string_view s) {
  std::u16string out;
  AppendWithoutLineBreaks(out, s);
  return out;
}

}  // namespace RirEvade::detail

#endif  // RIREVADE_DETAIL_TEXTCLEANING_H
