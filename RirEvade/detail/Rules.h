// The rules that the entity commands and the entity builders share: the
// geometric tolerance and what has extent, and how out-of-range values are
// replaced. Differences and comparisons of the tolerance are evaluated at
// extended precision.
#ifndef RIREVADE_DETAIL_RULES_H
#define RIREVADE_DETAIL_RULES_H

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "MyFunc/MyFunc.h"
#include "RirEvade/RirEvade.h"

namespace RirEvade::detail {

// ---- the tolerance, 1E-10 ----

constexpr long double kEpsilon = 1e-10L;

// Two points coincide when both coordinate differences are less than 1E-10.
inline bool PointsCoincide(double x1, double y1, double x2, double y2) noexcept {
  return std::fabs(static_cast<long double>(x1) - x2) < kEpsilon &&
         std::fabs(static_cast<long double>(y1) - y2) < kEpsilon;
}

// A value vanishes when its magnitude is at most 1E-10.
inline bool Vanishes(double v) noexcept { return std::fabs(static_cast<long double>(v)) <= kEpsilon; }

// A radius is too small when it is at most 1E-10 (a negative one included).
inline bool RadiusTooSmall(double r) noexcept { return static_cast<long double>(r) <= kEpsilon; }

// ---- solids ----

// What is left of a four-corner solid (corners 0 to 3 in x and y) after its
// first coinciding pair of corners: count 4 when none coincide, 3 with the
// corners to keep in keep[], 0 when opposite corners coincide.
struct Solid4Corners {
  int count;
  int keep[3];
};

inline Solid4Corners Solid4Fallback(const double (&x)[4], const double (&y)[4]) noexcept {
  auto same = [&](int a, int b) { return PointsCoincide(x[a], y[a], x[b], y[b]); };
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
  return !PointsCoincide(x1, y1, x2, y2) && !PointsCoincide(x2, y2, x3, y3) &&
         !PointsCoincide(x3, y3, x1, y1);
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

// ---- texts ----

// True when the text holds something besides blanks, ideographic spaces and
// control units, that is when StrNoSpace of it is not empty.
inline bool HasVisibleText(std::u16string_view s) noexcept {
  for (char16_t c : s) {
    if (c > u' ' && c != u'\u3000') return true;
  }
  return false;
}

// The text of a dimension without a text of its own: the length of its line,
// rounded to a multiple of 1E-10 at extended precision and written with FToStr.
inline std::u16string DimensionLengthText(double lx1, double ly1, double lx2, double ly2) {
  const long double length = MyFunc::PointDist(lx1, ly1, lx2, ly2);
  const long double units = std::trunc(length / kEpsilon + 0.5L);
  return MyFunc::FToStr(static_cast<double>(units * kEpsilon));
}

// ---- values replaced when out of range ----

// A mark's code outside -7 to 11 becomes -3, a vanishing scale factor 1.
inline void NormaliseMark(double& bai, std::int32_t& cod) noexcept {
  if (cod < -7 || cod > 11) cod = -3;
  if (Vanishes(bai)) bai = 1;
}

// A text cc value outside 0 to 8 becomes 0.
constexpr std::int32_t CcValueOrZero(std::int32_t mbs) noexcept { return mbs < 0 || mbs > 8 ? 0 : mbs; }

// An RGB value outside 0 to 0xFFFFFF becomes 0.
constexpr std::int32_t RgbOrZero(std::int32_t col) noexcept { return col < 0 || col > 0xFFFFFF ? 0 : col; }

// The RGB value of three components; a component outside 0 to 255 counts as 0.
inline std::int32_t RgbOfComponents(std::int32_t r, std::int32_t g, std::int32_t b) noexcept {
  auto component = [](std::int32_t c) { return c < 0 || c > 255 ? 0 : c; };
  return MyFunc::RGBValue(component(r), component(g), component(b));
}

// ---- the host's current attributes standing in ----

// -1 stands for the host's width; a width outside 0 to 30000 becomes 0.
inline std::int32_t WidthOrHost(const TJGdata& g, std::int32_t wid) noexcept {
  if (wid == -1) wid = g.CurWid;
  return wid < 0 || wid > 30000 ? 0 : wid;
}

// A text kind with its free sizes and colour.
struct TextKind {
  std::int32_t mjs;
  double mw, mh, md;
  std::int32_t col;
};

// A kind outside 0 to 10 stands for the host's kind, and when that is the
// free kind 0 for the host's free sizes and colour as well.
inline TextKind TextKindOrHost(const TJGdata& g, TextKind k) noexcept {
  if (k.mjs < 0 || k.mjs > 10) {
    k.mjs = g.CurMjs;
    if (g.CurMjs == 0) k = TextKind{0, g.CurMjsW, g.CurMjsH, g.CurMjsD, g.CurMjsC};
  }
  return k;
}

}  // namespace RirEvade::detail

#endif  // RIREVADE_DETAIL_RULES_H
