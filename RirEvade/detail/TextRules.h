// Rules on texts shared by the entity commands and the entity builders.
#ifndef RIREVADE_DETAIL_TEXTRULES_H
#define RIREVADE_DETAIL_TEXTRULES_H

#include <string>
#include <string_view>

namespace RirEvade::detail {

// True when the text holds something besides blanks, ideographic spaces and
// control units, that is when StrNoSpace of it is not empty.
inline bool HasVisibleText(std::u16string_view s) noexcept {
  for (char16_t c : s) {
    if (c > u' ' && c != u'\u3000') return true;
  }
  return false;
}

// The text of a dimension without a text of its own: the length of its line,
// rounded to a multiple of 1E-10 at extended precision and written with FToStr.
std::u16string DimensionLengthText(double lx1, double ly1, double lx2, double ly2);

}  // namespace RirEvade::detail

#endif  // RIREVADE_DETAIL_TEXTRULES_H
