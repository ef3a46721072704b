// The geometric tolerance of the output and building sides.
#ifndef RIREVADE_DETAIL_TOLERANCE_H
#define RIREVADE_DETAIL_TOLERANCE_H

#include <cmath>

namespace RirEvade::detail {

constexpr double kTolerance = 1E-10;

// Two points coincide when both their x values and their y values differ by
// less than the tolerance.
inline bool Coincide(double x1, double y1, double x2, double y2) noexcept {
  return std::fabs(x1 - x2) < kTolerance && std::fabs(y1 - y2) < kTolerance;
}

// A radius of at most the tolerance, negative ones included, draws nothing.
inline bool RadiusTooSmall(double r) noexcept { return r <= kTolerance; }

// A value vanishes when its magnitude is at most the tolerance.
inline bool Vanishes(double v) noexcept { return std::fabs(v) <= kTolerance; }

}  // namespace RirEvade::detail

#endif  // RIREVADE_DETAIL_TOLERANCE_H
