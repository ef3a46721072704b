// Fonts and the width of texts.
#ifndef RIREVADE_DRAW_FONTS_H
#define RIREVADE_DRAW_FONTS_H

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "SvgOut.h"

namespace RirEvade::draw {

// The CSS font-family list of a host font name such as "<ＭＳ ゴシック>"
// (UTF-8, unescaped): the name itself, then for Mincho (明朝) fonts serif
// families with Japanese ones first, for every other font sans-serif ones.
// Characters that could break the list or would need escaping in XML
// or a style sheet (quotes, backslash, semicolon, braces, angle brackets,
// ampersand, controls, non-characters, lone surrogates) are left out of the
// name.
std::string FontFamily(std::u16string_view font);

// The fonts of one drawing, each a CSS class: "f0" for the empty name (the
// generic families), then "f1", "f2", ... in the order fonts are first met.
class FontClasses {
 public:
  FontClasses() { Of(std::u16string()); }
  // The class number of a font name; a new name gets the next number.
  int Of(const std::u16string& font);
  // The <style> element with one rule per class.
  void WriteStyle(SvgOut& out) const;

 private:
  std::unordered_map<std::u16string, int> numbers_;
  std::vector<std::string> families_;
};

// The advance of a text in character widths: 1 for a full-width character,
// 0.5 for a half-width one (ASCII, Latin-1, half-width katakana), a surrogate
// pair counting as one character. `characters` receives the number of
// characters.
double TextAdvance(std::u16string_view text, int& characters) noexcept;

}  // namespace RirEvade::draw

#endif  // RIREVADE_DRAW_FONTS_H
