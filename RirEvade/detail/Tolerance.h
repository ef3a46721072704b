// The geometric tolerance of the output and building sides, 1E-10. The
// differences and comparisons are evaluated at extended precision.
#ifndef RIREVADE_DETAIL_TOLERANCE_H
#define RIREVADE_DETAIL_TOLERANCE_H

#include <cmath>

namespace RirEvade::detail {

constexpr long double kEpsilon = 1e-10L;

// Two points coincide when both coordinate differences are less than 1E-10.
inline bool Coincide(double x1, double y1, double x2, double y2) noexcept {
  return std::fabs(static_cast<long double>(x1) - x2) < kEpsilon &&
         std::fabs(static_cast<long double>(y1) - y2) < kEpsilon;
}

// A value vanishes when its magnitude is at most 1E-10.
inline bool Vanishes(double v) noexcept { return std::fabs(static_cast<long double>(v)) <= kEpsilon; }

// A radius is too small when it is at most 1E-10 (a negative one included).
inline bool RadiusTooSmall(double r) noexcept { return static_cast<long double>(r) <= kEpsilon; }

}  // namespace RirEvade::detail

#endif  // RIREVADE_DETAIL_TOLERANCE_H
