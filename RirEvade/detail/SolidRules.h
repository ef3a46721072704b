// Acceptance rules of solids, shared by the entity commands and the builders.
#ifndef RIREVADE_DETAIL_SOLIDRULES_H
#define RIREVADE_DETAIL_SOLIDRULES_H

#include <cstdint>

#include "RirEvade/detail/Tolerance.h"

namespace RirEvade::detail {

// What is left of a four-corner solid (corners 0 to 3 in x and y) after its
// first coinciding pair of corners: count 4 when none coincide, 3 with the
// corners to keep in keep[], 0 when opposite corners coincide.
struct Solid4Corners {
  int count;
  int keep[3];
};

inline Solid4Corners Solid4Fallback(const double (&x)[4], const double (&y)[4]) noexcept {
  auto same = [&](int a, int b) { return Coincide(x[a], y[a], x[b], y[b]); };
  if (same(0, 1)) return {3, {0, 2, 3}};
  if (same(0, 2)) return {0, {}};
  if (same(0, 3)) return {3, {0, 1, 2}};
  if (same(1, 2)) return {3, {0, 1, 3}};
  if (same(1, 3)) return {0, {}};
  if (same(2, 3)) return {3, {0, 1, 2}};
  return {4, {}};
}

// A three-corner solid needs three distinct corners.
inline bool TriangleHasExtent(double x1, double y1, double x2, double y2, double x3,
                              double y3) noexcept {
  return !Coincide(x1, y1, x2, y2) && !Coincide(x2, y2, x3, y3) && !Coincide(x3, y3, x1, y1);
}

// Circular solids need a radius and a flattening ratio.
inline bool DiscHasExtent(double r, double h) noexcept { return !RadiusTooSmall(r) && !Vanishes(h); }

// The codes of "sc" solids (100, 5, 0, -1) and of "se" solids (100, 0).
inline bool IsSolidCCode(std::int32_t cod) noexcept {
  return cod == 100 || cod == 5 || cod == 0 || cod == -1;
}
inline bool IsSolidDCode(std::int32_t cod) noexcept { return cod == 100 || cod == 0; }

// The ring solids "so" and "sg" also need an inner radius that is not too
// small and lies below the outer one by more than the tolerance.
inline bool RingHasExtent(double r, double h, double ri) noexcept {
  return DiscHasExtent(r, h) && !RadiusTooSmall(ri) &&
         static_cast<long double>(ri) < static_cast<long double>(r) - kEpsilon;
}

}  // namespace RirEvade::detail

#endif  // RIREVADE_DETAIL_SOLIDRULES_H
