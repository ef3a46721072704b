// The exchange file's vocabulary in one place: the text keys, the markers of
// indicated points, the layer range, the default font, and the 32-bit
// arithmetic of the host's numbers.
#ifndef RIREVADE_DETAIL_VOCABULARY_H
#define RIREVADE_DETAIL_VOCABULARY_H

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "RirEvade/RirEvade.h"

namespace RirEvade::detail {

// The record code (0 to 9) of a text key, "ch" to "c2"; -1 for any other item.
// The key's units are UTF-16 or bytes.
template <class Unit>
std::int32_t TextKeyCode(std::basic_string_view<Unit> key) noexcept {
  for (std::int32_t code = 0; code < 10; ++code) {
    const std::u16string_view wanted = TextRecordKey(code);
    if (key.size() == wanted.size() && std::equal(key.begin(), key.end(), wanted.begin())) return code;
  }
  return -1;
}

// The layer-group and layer numbers 0 to 15 that address the tables.
constexpr bool InLayerRange(std::int32_t v) noexcept { return v >= 0 && v <= 15; }

// "<ＭＳ ゴシック>", the default font.
constexpr std::u16string_view kDefaultFont = u"<\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF>";

// An integer result taken modulo 2^32 as the host's 32-bit arithmetic does:
// computed in 64 bits, never through signed overflow.
constexpr std::int32_t Wrap32(std::int64_t v) noexcept {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}

}  // namespace RirEvade::detail

#endif  // RIREVADE_DETAIL_VOCABULARY_H
