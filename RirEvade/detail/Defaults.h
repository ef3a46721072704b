// Default values shared by initialisation and the output state.
#ifndef RIREVADE_DETAIL_DEFAULTS_H
#define RIREVADE_DETAIL_DEFAULTS_H

#include <string_view>

namespace RirEvade::detail {

// "<ＭＳ ゴシック>", the default font.
constexpr std::u16string_view kDefaultFont = u"<\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF>";

}  // namespace RirEvade::detail

#endif  // RIREVADE_DETAIL_DEFAULTS_H
