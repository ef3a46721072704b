// The symbols of marks, by their code.
#ifndef RIREVADE_DRAW_MARKS_H
#define RIREVADE_DRAW_MARKS_H

#include <cstdint>

#include "SvgOut.h"

namespace RirEvade::draw {

// The code a mark is drawn with: codes outside -7 to 11 as -3, as the
// builders store them.
std::int32_t MarkCode(std::int32_t cod) noexcept;

// Appends the path data of the symbol of mark code `cod` centred at the SVG
// user point (ux, uy), `half` user units from its centre to its edge, turned
// by `angle` degrees counter-clockwise. True when the symbol is filled.
bool AppendMarkPath(SvgOut& out, std::int32_t cod, double ux, double uy, double half,
                    double angle);

}  // namespace RirEvade::draw

#endif  // RIREVADE_DRAW_MARKS_H
