// Colours, line types and line widths of entities.
#ifndef RIREVADE_DRAW_STYLES_H
#define RIREVADE_DRAW_STYLES_H

#include <cstdint>

namespace RirEvade::draw {

// Drawn for colour numbers the host does not define (0, 10 outside solids,
// 11 to 100, above 116, negative): a middle grey.
inline constexpr std::int32_t kUnknownColour = 0x808080;

// The RGB value of a host colour number: the library's colour table for 1 to
// 9 and 101 to 116, kUnknownColour otherwise.
std::int32_t HostColour(std::int32_t col) noexcept;

// The fill of a solid: its own RGB value `color` when its colour number is
// 10, otherwise the host colour of the number.
std::int32_t SolidColour(std::int32_t col, std::int32_t color) noexcept;

// A dash pattern: lengths in millimetres on paper, dash first; count 0 for a
// solid line.
struct DashPattern {
  double lengths[6];
  int count;
};

// The pattern of a host line-type number: 2 to 9 and 12 to 19 dashed (the
// latter the pattern of n - 10 at twice the length), every other number solid.
DashPattern LineTypeDashes(std::int32_t ltp) noexcept;

// The stroke width of a host line width in millimetres on paper: n / 100 for
// n from 1 to 30000; 0 for 0 and other values (the thinnest line, one pixel).
double LineWidthMillimetres(std::int32_t wid) noexcept;

}  // namespace RirEvade::draw

#endif  // RIREVADE_DRAW_STYLES_H
