// Colours, line types and line widths.
#include "Styles.h"

#include "RirEvade/RirEvade.h"

namespace RirEvade::draw {

std::int32_t HostColour(std::int32_t col) noexcept {
  if ((col >= 1 && col <= 9) || (col >= 101 && col <= 116)) return HostColourRGB(col);
  return kUnknownColour;
}

std::int32_t SolidColour(std::int32_t col, std::int32_t color) noexcept {
  return col == 10 ? (color & 0xFFFFFF) : HostColour(col);
}

DashPattern LineTypeDashes(std::int32_t ltp) noexcept {
  // Millimetres on paper: dash, gap, ... A dot is a short dash drawn with
  // round caps.
  static constexpr DashPattern kPatterns[] = {
      {{3, 1}, 2},                      // 2 dashed
      {{6, 1.5}, 2},                    // 3 long dashed
      {{0.3, 1}, 2},                    // 4 dotted
      {{4, 1, 0.3, 1}, 4},              // 5 dash and dot
      {{8, 1.5, 0.3, 1.5}, 4},          // 6 long dash and dot
      {{4, 1, 0.3, 1, 0.3, 1}, 6},      // 7 dash and two dots
      {{8, 1.5, 0.3, 1.5, 0.3, 1.5}, 6},  // 8 long dash and two dots
      {{1.5, 1}, 2},                    // 9 short dashed
  };
  if (ltp >= 2 && ltp <= 9) return kPatterns[ltp - 2];
  if (ltp >= 12 && ltp <= 19) {
    DashPattern p = kPatterns[ltp - 12];
    for (int k = 0; k < p.count; ++k) p.lengths[k] *= 2;
    return p;
  }
  return {{}, 0};
}

double LineWidthMillimetres(std::int32_t wid) noexcept {
  return wid >= 1 && wid <= 30000 ? wid / 100.0 : 0.0;
}

}  // namespace RirEvade::draw
