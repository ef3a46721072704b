// Fonts and the width of texts.
#ifndef RIREVADE_DRAW_FONTS_H
#define RIREVADE_DRAW_FONTS_H

#include <string>
#include <string_view>

namespace RirEvade::draw {

// The CSS font-family list of a host font name such as "<ＭＳ ゴシック>"
// (UTF-8, unescaped): the name itself, then for Mincho (明朝) fonts serif
// families with Japanese ones first, for every other font sans-serif ones.
// Characters that could break the list (quotes, backslash, semicolon, angle
// brackets, controls) are left out of the name.
std::string FontFamily(std::u16string_view font);

// The advance of a text in character widths: 1 for a full-width character,
// 0.5 for a half-width one (ASCII, Latin-1, half-width katakana), a surrogate
// pair counting as one character. `characters` receives the number of
// characters.
double TextAdvance(std::u16string_view text, int& characters) noexcept;

}  // namespace RirEvade::draw

#endif  // RIREVADE_DRAW_FONTS_H
