// Entity builders: they append entities to the arrays exactly as the reader
// stores them, stamped with the current attributes.
#include <string>
#include <utility>

#include "RirEvade/RirEvade.h"
#include "model/Internals.h"
#include "model/Rules.h"

namespace RirEvade {

using detail::Internals;
using detail::PointsCoincide;
using detail::RadiusTooSmall;
using detail::Vanishes;

// A line whose ends coincide is not stored; no index entry is made for it either.
void TJGdata::A_Line(double ax1, double ay1, double ax2, double ay2) {
  if (PointsCoincide(ax1, ay1, ax2, ay2)) return;
  Internals::AppendEntity(*this, EntKind::Line, EntLine, EntLineN,
                          TJwwEntLine{{}, 0, ax1, ay1, ax2, ay2});
}

void TJGdata::A_Ten(double ax, double ay) {
  // The point's colour is set after AppendEntity, because that call stamps w_Col into the
  // attributes and would overwrite it.
  TJwwEntPnt& e = Internals::AppendEntity(*this, EntKind::Point, EntPnt, EntPntN,
                                          TJwwEntPnt{{}, ax, ay});
  e.att.Col = w_PtCol;
}

void TJGdata::A_Mark(double ax, double ay, double abai, double aang, std::int32_t acod) {
  // NormaliseMark may change the size factor and the code in place before they are stored.
  detail::NormaliseMark(abai, acod);
  TJwwEntMark& e = Internals::AppendEntity(*this, EntKind::Mark, EntMark, EntMarkN,
                                           TJwwEntMark{{}, ax, ay, abai, aang, acod});
  e.att.Col = w_PtCol;
}

void TJGdata::A_Circle(double ax, double ay, double ar) {
  // A circle whose radius RadiusTooSmall rejects is dropped without an index entry.
  if (RadiusTooSmall(ar)) return;
  Internals::AppendEntity(*this, EntKind::Circle, EntCirc, EntCircN,
                          TJwwEntCircle{{}, ax, ay, ar});
}

void TJGdata::A_Arc(double ax, double ay, double ar, double asa, double aea, double ah,
                    double aka) {
  if (RadiusTooSmall(ar)) return;
  // A vanishing ah is stored as 1.
  if (Vanishes(ah)) ah = 1;
  Internals::AppendEntity(*this, EntKind::Arc, EntArc, EntArcN,
                          TJwwEntArc{{}, ax, ay, ar, asa, aea, ah, aka});
}

void TJGdata::A_Text(std::int32_t ano, double ax1, double ay1, double ax2, double ay2,
                     std::u16string_view am) {
  // A record code outside 0 to 9 is stored as 0, while a text with no direction (x2 and y2 both
  // vanishing) or no visible character is dropped.
  if (ano < 0 || ano > 9) ano = 0;
  if (Vanishes(ax2) && Vanishes(ay2)) return;
  if (!detail::HasVisibleText(am)) return;
  // The empty text is appended first so the attribute stamp comes before FillText, whose text kind
  // then overwrites the stamped colour.
  TJwwEntText& e = Internals::AppendEntity(*this, EntKind::Text, EntText, EntTextN, TJwwEntText{});
  Internals::FillText(*this, e, ano, ax1, ay1, ax2, ay2, std::u16string(am));
}

void TJGdata::A_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
                    double tx2, double ty2, std::u16string_view m) {
  if (PointsCoincide(lx1, ly1, lx2, ly2)) return;
  if (Vanishes(tx2) && Vanishes(ty2)) return;
  // Without visible text of its own, the dimension shows the length text derived from its line's
  // two ends.
  std::u16string text = detail::HasVisibleText(m)
                            ? std::u16string(m)
                            : detail::DimensionLengthText(lx1, ly1, lx2, ly2);
  TJwwEntDim& e = Internals::AppendEntity(*this, EntKind::Dimension, EntDim, EntDimN, TJwwEntDim{});
  e.lin = TJwwEntLine{{}, 0, lx1, ly1, lx2, ly2};
  // AppendEntity stamps only the dimension's own attributes, so its line and its text are stamped
  // here one by one; the text gets record code 2.
  SetEntAttr(e.lin.att);
  SetEntAttr(e.txt.att);
  Internals::FillText(*this, e.txt, 2, tx1, ty1, tx2, ty2, std::move(text));
}

void TJGdata::A_Solid2(double ax1, double ay1, double ax2, double ay2) {
  if (PointsCoincide(ax1, ay1, ax2, ay2)) return;
  // Solids carry the current solid colour w_SlCol in their record.
  Internals::AppendEntity(*this, EntKind::Solid2, EntSld2, EntSld2N,
                          TJwwEntSld2{{}, w_SlCol, ax1, ay1, ax2, ay2});
}

void TJGdata::A_Solid3(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3) {
  // Three corners that TriangleHasExtent rejects store nothing.
  if (!detail::TriangleHasExtent(ax1, ay1, ax2, ay2, ax3, ay3)) return;
  Internals::AppendEntity(*this, EntKind::Solid3, EntSld3, EntSld3N,
                          TJwwEntSld3{{}, w_SlCol, ax1, ay1, ax2, ay2, ax3, ay3});
}

void TJGdata::A_Solid4(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3,
                       double ax4, double ay4) {
  const double x[] = {ax1, ax2, ax3, ax4};
  const double y[] = {ay1, ay2, ay3, ay4};
  // Solid4Fallback judges the four corners: with three kept, the corners go to A_Solid3, which may
  // still drop them; with four, the solid is stored as given; with any other count nothing is
  // stored.
  const detail::Solid4Corners c = detail::Solid4Fallback(x, y);
  if (c.count == 3) {
    const int a = c.keep[0], b = c.keep[1], d = c.keep[2];
    A_Solid3(x[a], y[a], x[b], y[b], x[d], y[d]);
  }
  if (c.count != 4) return;
  Internals::AppendEntity(*this, EntKind::Solid4, EntSld4, EntSld4N,
                          TJwwEntSld4{{}, w_SlCol, ax1, ay1, ax2, ay2, ax3, ay3, ax4, ay4});
}

void TJGdata::A_SolidC(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, std::int32_t acod) {
  // Both the disc's extent and its code must pass, or nothing is stored.
  if (!detail::DiscHasExtent(ar, ah) || !detail::IsSolidCCode(acod)) return;
  Internals::AppendEntity(*this, EntKind::SolidC, EntSldC, EntSldCN,
                          TJwwEntSldC{{}, w_SlCol, ax, ay, ar, ah, aka, asa, ada, acod});
}

void TJGdata::A_SolidD(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, std::int32_t acod) {
  // This solid goes to the EntSldE array under kind SolidE, with the same record type as A_SolidC.
  if (!detail::DiscHasExtent(ar, ah) || !detail::IsSolidDCode(acod)) return;
  Internals::AppendEntity(*this, EntKind::SolidE, EntSldE, EntSldEN,
                          TJwwEntSldC{{}, w_SlCol, ax, ay, ar, ah, aka, asa, ada, acod});
}

void TJGdata::A_SolidO(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, double ari) {
  // Rings that RingHasExtent rejects, judged on outer radius, ah and inner radius, are dropped.
  if (!detail::RingHasExtent(ar, ah, ari)) return;
  Internals::AppendEntity(*this, EntKind::SolidO, EntSldO, EntSldON,
                          TJwwEntSldD{{}, w_SlCol, ax, ay, ar, ah, aka, asa, ada, ari});
}

void TJGdata::A_SolidG(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, double ari) {
  if (!detail::RingHasExtent(ar, ah, ari)) return;
  Internals::AppendEntity(*this, EntKind::SolidG, EntSldG, EntSldGN,
                          TJwwEntSldD{{}, w_SlCol, ax, ay, ar, ah, aka, asa, ada, ari});
}

}  // namespace RirEvade
