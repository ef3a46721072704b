// Entity builders: they append entities to the arrays exactly as the reader
// stores them, stamped with the current attributes.
#include "RirEvade/RirEvade.h"
#include "RirEvade/detail/Internals.h"
#include "RirEvade/detail/SolidRules.h"
#include "RirEvade/detail/TextRules.h"
#include "RirEvade/detail/Tolerance.h"

namespace RirEvade {

using detail::Coincide;
using detail::Internals;
using detail::RadiusTooSmall;
using detail::Vanishes;

// Endpoints that Coincide treats as one point add nothing. A built line always has CrvNo 0, so it
// never joins a curve group.
void TJGdata::A_Line(double ax1, double ay1, double ax2, double ay2) {
  if (Coincide(ax1, ay1, ax2, ay2)) return;
  TJwwEntLine& e = Internals::AppendEntity(*this, 1, EntLine, EntLineN);
  e.CrvNo = 0;
  e.x1 = ax1;
  e.y1 = ay1;
  e.x2 = ax2;
  e.y2 = ay2;
}

void TJGdata::A_Ten(double ax, double ay) {
  // Col is set after AppendEntity, so w_PtCol replaces the colour that was stamped in.
  TJwwEntPnt& e = Internals::AppendEntity(*this, 5, EntPnt, EntPntN);
  e.px = ax;
  e.py = ay;
  e.att.Col = w_PtCol;
}

void TJGdata::A_Mark(double ax, double ay, double abai, double aang, std::int32_t acod) {
  // A code outside -7 to 11 becomes -3; for example, 12 becomes -3.
  if (acod < -7 || acod > 11) acod = -3;
  // A scale that Vanishes becomes 1.
  if (Vanishes(abai)) abai = 1;
  TJwwEntMark& e = Internals::AppendEntity(*this, 6, EntMark, EntMarkN);
  e.px = ax;
  e.py = ay;
  e.bai = abai;
  e.ang = aang;
  e.cod = acod;
  e.att.Col = w_PtCol;
}

void TJGdata::A_Circle(double ax, double ay, double ar) {
  // A radius that RadiusTooSmall rejects adds no circle.
  if (RadiusTooSmall(ar)) return;
  TJwwEntCircle& e = Internals::AppendEntity(*this, 2, EntCirc, EntCircN);
  e.cx = ax;
  e.cy = ay;
  e.cr = ar;
}

void TJGdata::A_Arc(double ax, double ay, double ar, double asa, double aea, double ah,
                    double aka) {
  if (RadiusTooSmall(ar)) return;
  // A vanishing ah becomes 1 instead of dropping the arc.
  if (Vanishes(ah)) ah = 1;
  TJwwEntArc& e = Internals::AppendEntity(*this, 3, EntArc, EntArcN);
  e.cx = ax;
  e.cy = ay;
  e.cr = ar;
  e.sa = asa;
  e.ea = aea;
  e.he = ah;
  e.ka = aka;
}

void TJGdata::A_Text(std::int32_t ano, double ax1, double ay1, double ax2, double ay2,
                     std::u16string_view am) {
  // A kind outside 0 to 9 becomes 0, so 10 is stored as kind 0.
  if (ano < 0 || ano > 9) ano = 0;
  // A text is dropped when both x2 and y2 vanish, or when HasVisibleText finds nothing visible in
  // am.
  if (Vanishes(ax2) && Vanishes(ay2)) return;
  if (!detail::HasVisibleText(am)) return;
  TJwwEntText& e = Internals::AppendEntity(*this, 4, EntText, EntTextN);
  e.no = ano;
  Internals::SetTextKind(*this, e);
  e.x1 = ax1;
  e.y1 = ay1;
  e.x2 = ax2;
  e.y2 = ay2;
  e.fo = w_Font;
  e.st.assign(am.data(), am.size());
}

void TJGdata::A_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
                    double tx2, double ty2, std::u16string_view m) {
  if (Coincide(lx1, ly1, lx2, ly2)) return;
  if (Vanishes(tx2) && Vanishes(ty2)) return;
  // When the given text has nothing visible, the dimension gets DimensionLengthText of its line's
  // endpoints instead.
  std::u16string text = detail::HasVisibleText(m)
                            ? std::u16string(m)
                            : detail::DimensionLengthText(lx1, ly1, lx2, ly2);
  TJwwEntDim& e = Internals::AppendEntity(*this, 7, EntDim, EntDimN);
  // The dimension record, its line and its text are each stamped: the first by AppendEntity and
  // the other two here.
  SetEntAttr(e.lin.att);
  SetEntAttr(e.txt.att);
  e.lin.CrvNo = 0;
  e.lin.x1 = lx1;
  e.lin.y1 = ly1;
  e.lin.x2 = lx2;
  e.lin.y2 = ly2;
  // Kind 2 is the text kind that the reader also turns into a dimension while w_DimFl is set.
  e.txt.no = 2;
  Internals::SetTextKind(*this, e.txt);
  e.txt.x1 = tx1;
  e.txt.y1 = ty1;
  e.txt.x2 = tx2;
  e.txt.y2 = ty2;
  e.txt.fo = w_Font;
  e.txt.st = std::move(text);
}

void TJGdata::A_Solid2(double ax1, double ay1, double ax2, double ay2) {
  if (Coincide(ax1, ay1, ax2, ay2)) return;
  // Solids take w_SlCol as their colour value, next to the stamped attributes.
  TJwwEntSld2& e = Internals::AppendEntity(*this, 9, EntSld2, EntSld2N);
  e.Color = w_SlCol;
  e.x1 = ax1;
  e.y1 = ay1;
  e.x2 = ax2;
  e.y2 = ay2;
}

void TJGdata::A_Solid3(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3) {
  // Three corners without extent, as TriangleHasExtent judges, add nothing.
  if (!detail::TriangleHasExtent(ax1, ay1, ax2, ay2, ax3, ay3)) return;
  TJwwEntSld3& e = Internals::AppendEntity(*this, 10, EntSld3, EntSld3N);
  e.Color = w_SlCol;
  e.x1 = ax1;
  e.y1 = ay1;
  e.x2 = ax2;
  e.y2 = ay2;
  e.x3 = ax3;
  e.y3 = ay3;
}

void TJGdata::A_Solid4(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3,
                       double ax4, double ay4) {
  const double x[] = {ax1, ax2, ax3, ax4};
  const double y[] = {ay1, ay2, ay3, ay4};
  // Solid4Fallback decides the outcome. Three kept corners become a triangle through A_Solid3,
  // which can still reject them. Four corners are stored as given, and any other count adds
  // nothing.
  const detail::Solid4Corners c = detail::Solid4Fallback(x, y);
  if (c.count == 3) {
    const int a = c.keep[0], b = c.keep[1], d = c.keep[2];
    A_Solid3(x[a], y[a], x[b], y[b], x[d], y[d]);
  }
  if (c.count != 4) return;
  TJwwEntSld4& e = Internals::AppendEntity(*this, 11, EntSld4, EntSld4N);
  e.Color = w_SlCol;
  e.x1 = ax1;
  e.y1 = ay1;
  e.x2 = ax2;
  e.y2 = ay2;
  e.x3 = ax3;
  e.y3 = ay3;
  e.x4 = ax4;
  e.y4 = ay4;
}

namespace {

// Fills the fields that TJwwEntSldC and TJwwEntSldD share; the caller sets fl or ri.
template <class T>
void FillCircularSolid(T& e, std::int32_t colour, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada) {
  e.Color = colour;
  e.cx = ax;
  e.cy = ay;
  e.cr = ar;
  e.he = ah;
  e.ka = aka;
  e.sa = asa;
  e.da = ada;
}

}  // namespace

void TJGdata::A_SolidC(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, std::int32_t acod) {
  // Both the extent test and the code test must pass before anything is added.
  if (!detail::DiscHasExtent(ar, ah) || !detail::IsSolidCCode(acod)) return;
  TJwwEntSldC& e = Internals::AppendEntity(*this, 12, EntSldC, EntSldCN);
  FillCircularSolid(e, w_SlCol, ax, ay, ar, ah, aka, asa, ada);
  e.fl = acod;
}

void TJGdata::A_SolidD(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, std::int32_t acod) {
  if (!detail::DiscHasExtent(ar, ah) || !detail::IsSolidDCode(acod)) return;
  // Kind 13 goes into EntSldE using the TJwwEntSldC record. Replay sends it back out through
  // S_SolidD.
  TJwwEntSldC& e = Internals::AppendEntity(*this, 13, EntSldE, EntSldEN);
  FillCircularSolid(e, w_SlCol, ax, ay, ar, ah, aka, asa, ada);
  e.fl = acod;
}

void TJGdata::A_SolidO(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, double ari) {
  if (!detail::RingHasExtent(ar, ah, ari)) return;
  // Kinds 14 and 15 use TJwwEntSldD, whose ri holds the inner radius that RingHasExtent also
  // checks.
  TJwwEntSldD& e = Internals::AppendEntity(*this, 14, EntSldO, EntSldON);
  FillCircularSolid(e, w_SlCol, ax, ay, ar, ah, aka, asa, ada);
  e.ri = ari;
}

void TJGdata::A_SolidG(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, double ari) {
  if (!detail::RingHasExtent(ar, ah, ari)) return;
  TJwwEntSldD& e = Internals::AppendEntity(*this, 15, EntSldG, EntSldGN);
  FillCircularSolid(e, w_SlCol, ax, ay, ar, ah, aka, asa, ada);
  e.ri = ari;
}

}  // namespace RirEvade
