// The rules that the entity commands and the entity builders share: the
// geometric tolerance and what has extent, why a command queues nothing, and
// how out-of-range values are replaced. Differences and comparisons of the
// tolerance are evaluated at extended precision.
#ifndef RIREVADE_DETAIL_RULES_H
#define RIREVADE_DETAIL_RULES_H

#include <cmath>
#include <cstddef>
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

// The codes "sc" solids take (S_SolidC) and those "se" solids take (S_SolidD).
inline constexpr std::int32_t kSolidCCodes[] = {100, 5, 0, -1};
inline constexpr std::int32_t kSolidDCodes[] = {100, 0};

template <std::size_t N>
constexpr bool IsOneOf(std::int32_t cod, const std::int32_t (&codes)[N]) noexcept {
  for (std::int32_t c : codes) {
    if (c == cod) return true;
  }
  return false;
}
inline bool IsSolidCCode(std::int32_t cod) noexcept { return IsOneOf(cod, kSolidCCodes); }
inline bool IsSolidDCode(std::int32_t cod) noexcept { return IsOneOf(cod, kSolidDCodes); }

// The ring solids "so" and "sg" also need an inner radius that is not too
// small and lies below the outer one by more than the tolerance.
inline bool RingHasExtent(double r, double h, double ri) noexcept {
  return DiscHasExtent(r, h) && !RadiusTooSmall(ri) &&
         static_cast<long double>(ri) < static_cast<long double>(r) - kEpsilon;
}

// ---- why an entity command queues nothing ----

// The reason an entity command queues nothing for its arguments; kNone when
// it queues the entity. The commands and the replay's report of what it does
// not give back (ReplaySkips) ask the same functions, so they cannot differ.
enum class Refusal : unsigned char {
  kNone,
  kEndsCoincide,     // a line, a two-point solid, a dimension's line: the ends coincide
  kRadiusTooSmall,   // circles, arcs, circular solids: the radius is at most 1E-10
  kFlatVanishes,     // arcs, circular solids: the flattening ratio vanishes
  kVectorVanishes,   // texts, a dimension's text: the direction vector vanishes
  kNoVisibleText,    // texts: nothing but blanks and control units
  kCornersCoincide,  // three- and four-corner solids: fewer than three distinct corners
  kCodeNotTaken,     // "sc", "se": a code the command does not take
  kInnerRadius,      // "so", "sg": the inner radius too small or not below the outer one
};

inline Refusal LineRefusal(double x1, double y1, double x2, double y2) noexcept {
  return PointsCoincide(x1, y1, x2, y2) ? Refusal::kEndsCoincide : Refusal::kNone;
}

inline Refusal CircleRefusal(double r) noexcept {
  return RadiusTooSmall(r) ? Refusal::kRadiusTooSmall : Refusal::kNone;
}

inline Refusal ArcRefusal(double r, double h) noexcept {
  if (RadiusTooSmall(r)) return Refusal::kRadiusTooSmall;
  return Vanishes(h) ? Refusal::kFlatVanishes : Refusal::kNone;
}

inline Refusal Solid3Refusal(double x1, double y1, double x2, double y2, double x3,
                             double y3) noexcept {
  return TriangleHasExtent(x1, y1, x2, y2, x3, y3) ? Refusal::kNone : Refusal::kCornersCoincide;
}

// Four corners: the first coinciding pair decides, and the three corners
// left go as a three-corner solid.
inline Refusal Solid4Refusal(const double (&x)[4], const double (&y)[4]) noexcept {
  const Solid4Corners c = Solid4Fallback(x, y);
  if (c.count == 4) return Refusal::kNone;
  if (c.count == 0) return Refusal::kCornersCoincide;
  const int a = c.keep[0], b = c.keep[1], d = c.keep[2];
  return Solid3Refusal(x[a], y[a], x[b], y[b], x[d], y[d]);
}

inline Refusal SolidCRefusal(double r, double h, std::int32_t cod) noexcept {
  const Refusal disc = ArcRefusal(r, h);
  if (disc != Refusal::kNone) return disc;
  return IsSolidCCode(cod) ? Refusal::kNone : Refusal::kCodeNotTaken;
}

inline Refusal SolidDRefusal(double r, double h, std::int32_t cod) noexcept {
  const Refusal disc = ArcRefusal(r, h);
  if (disc != Refusal::kNone) return disc;
  return IsSolidDCode(cod) ? Refusal::kNone : Refusal::kCodeNotTaken;
}

inline Refusal RingRefusal(double r, double h, double ri) noexcept {
  const Refusal disc = ArcRefusal(r, h);
  if (disc != Refusal::kNone) return disc;
  return RingHasExtent(r, h, ri) ? Refusal::kNone : Refusal::kInnerRadius;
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

inline Refusal TextRefusal(double x2, double y2, std::u16string_view m) noexcept {
  if (Vanishes(x2) && Vanishes(y2)) return Refusal::kVectorVanishes;
  return HasVisibleText(m) ? Refusal::kNone : Refusal::kNoVisibleText;
}

// A dimension without a text of its own gets the length of its line.
inline Refusal DimensionRefusal(double lx1, double ly1, double lx2, double ly2, double tx2,
                                double ty2) noexcept {
  if (PointsCoincide(lx1, ly1, lx2, ly2)) return Refusal::kEndsCoincide;
  return Vanishes(tx2) && Vanishes(ty2) ? Refusal::kVectorVanishes : Refusal::kNone;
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
