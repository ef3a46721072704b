// The extent of each entity kind, and the values it is drawn from.
#include <cmath>

#include "Entities.h"
#include "Fonts.h"

namespace RirEvade::draw {
namespace {

constexpr double kDegree = kPi / 180;

// Keeps whichever problem has the larger enumerator value; NonFinite and Huge together give Huge.
ValueProblem Worse(ValueProblem a, ValueProblem b) {
  return static_cast<int>(a) < static_cast<int>(b) ? b : a;
}

// Checks the values, then the box they give.
ValueProblem Finish(ValueProblem values, const Box& own, Box& box) {
  // A problem in the raw values is returned first and box is left untouched; with a problem the
  // callers leave own empty, so nothing else is read.
  if (values != ValueProblem::None) return values;
  // Derived points can pass kHugeValue even when every input is within it, e.g. centre 9e11 and
  // radius 2e11 reach 1.1e12; only an own box that passes joins box.
  const ValueProblem extent = CheckBox(own);
  if (extent == ValueProblem::None) box.Add(own);
  return extent;
}

void AddText(const TextLayout& t, Box& box) {
  // v is the baseline direction turned a quarter counter-clockwise and scaled to the height; all
  // four corners enter, e.g. at (0,0) with ux 1, length 10, height 3: (0,0), (10,0), (0,3),
  // (10,3).
  const double vx = -t.uy * t.height, vy = t.ux * t.height;
  const double lx = t.ux * t.length, ly = t.uy * t.length;
  box.Add(t.x, t.y);
  box.Add(t.x + lx, t.y + ly);
  box.Add(t.x + vx, t.y + vy);
  box.Add(t.x + lx + vx, t.y + ly + vy);
}

ValueProblem TextValues(const TJwwEntText& t) {
  // The direction and size values are checked too, since LayOutText derives the corners from all
  // seven.
  return CheckValues({t.x1, t.y1, t.x2, t.y2, t.mw, t.mh, t.md});
}

}  // namespace

TextLayout LayOutText(const TJwwEntText& t, double scale) {
  TextLayout l{};
  l.x = t.x1;
  l.y = t.y1;
  // x2, y2 give only the baseline direction and their length is dropped; a zero vector falls back
  // to horizontal with angle 0.
  const double norm = std::hypot(t.x2, t.y2);
  l.ux = norm > 0 ? t.x2 / norm : 1;
  l.uy = norm > 0 ? t.y2 / norm : 0;
  l.angle = norm > 0 ? std::atan2(t.y2, t.x2) / kDegree : 0;
  int characters = 0;
  const double advance = TextAdvance(t.st, characters);
  const double gaps = characters > 1 ? characters - 1 : 0;
  // Each full-width advance takes |mw| and each gap between characters takes md, e.g. "ab" with mw
  // 4 and md 1: advance 1, one gap, length (4 + 1) * scale; a negative md can push the sum below
  // zero, hence the clamp.
  l.length = (std::fabs(t.mw) * advance + t.md * gaps) * scale;
  if (l.length < 0) l.length = 0;
  l.height = std::fabs(t.mh) * scale;
  return l;
}

EllipseArc ArcOf(const TJwwEntArc& a) {
  // fmod keeps the sign of ea - sa, and non-positive results move up by 360: sa 350, ea 10 gives
  // -340 then 20; equal angles give a whole circle of 360.
  double sweep = std::fmod(a.ea - a.sa, 360.0);
  if (sweep <= 0) sweep += 360;
  const double r = std::fabs(a.cr);
  // The second radius is r times he, so he flattens the circle and a negative he mirrors it; tilt
  // and angles go from degrees to radians.
  return {a.cx, a.cy, r, r * a.he, a.ka * kDegree, a.sa * kDegree, sweep * kDegree};
}

EllipseArc ArcOf(const TJwwEntSldC& s) {
  const double r = std::fabs(s.cr);
  // Code 100 forces a full turn whatever da holds; every other code uses da as stored, in radians
  // and with its sign.
  const double sweep = s.fl == kWholeSolid ? 2 * kPi : s.da;
  return {s.cx, s.cy, r, r * s.he, s.ka, s.sa, sweep};
}

EllipseArc OuterArcOf(const TJwwEntSldD& s) {
  const double r = std::fabs(s.cr);
  return {s.cx, s.cy, r, r * s.he, s.ka, s.sa, s.da};
}

EllipseArc InnerArcOf(const TJwwEntSldD& s) {
  // The inner arc shares centre, flattening, tilt and angles with the outer one; only the radius
  // differs.
  const double r = std::fabs(s.ri);
  return {s.cx, s.cy, r, r * s.he, s.ka, s.sa, s.da};
}

ValueProblem EntityExtent(const TJwwEntLine& e, const PaperScales&, Box& box) {
  Box own;
  own.Add(e.x1, e.y1);
  own.Add(e.x2, e.y2);
  return Finish(CheckValues({e.x1, e.y1, e.x2, e.y2}), own, box);
}

ValueProblem EntityExtent(const TJwwEntCircle& e, const PaperScales&, Box& box) {
  const ValueProblem values = CheckValues({e.cx, e.cy, e.cr});
  Box own;
  if (values == ValueProblem::None) {
    own.Add(e.cx - std::fabs(e.cr), e.cy - std::fabs(e.cr));
    own.Add(e.cx + std::fabs(e.cr), e.cy + std::fabs(e.cr));
  }
  return Finish(values, own, box);
}

ValueProblem EntityExtent(const TJwwEntArc& e, const PaperScales&, Box& box) {
  const ValueProblem values = CheckValues({e.cx, e.cy, e.cr, e.sa, e.ea, e.he, e.ka});
  Box own;
  if (values == ValueProblem::None) ArcOf(e).AddExtent(own);
  return Finish(values, own, box);
}

ValueProblem EntityExtent(const TJwwEntText& e, const PaperScales& s, Box& box) {
  const ValueProblem values = TextValues(e);
  Box own;
  // The text box uses the layer group's scale, as TextBody does, so it covers the drawn text.
  if (values == ValueProblem::None) AddText(LayOutText(e, s.Of(e.att.LGrp)), own);
  return Finish(values, own, box);
}

ValueProblem EntityExtent(const TJwwEntPnt& e, const PaperScales&, Box& box) {
  Box own;
  own.Add(e.px, e.py);
  return Finish(CheckValues({e.px, e.py}), own, box);
}

ValueProblem EntityExtent(const TJwwEntMark& e, const PaperScales&, Box& box) {
  Box own;
  own.Add(e.px, e.py);
  // A mark's extent is only its insertion point, its symbol being sized in pixels; bai and ang are
  // still checked, so a mark with a non-finite factor or angle is not drawn.
  return Finish(CheckValues({e.px, e.py, e.bai, e.ang}), own, box);
}

ValueProblem EntityExtent(const TJwwEntDim& e, const PaperScales& s, Box& box) {
  const ValueProblem values =
      Worse(CheckValues({e.lin.x1, e.lin.y1, e.lin.x2, e.lin.y2}), TextValues(e.txt));
  Box own;
  if (values == ValueProblem::None) {
    own.Add(e.lin.x1, e.lin.y1);
    own.Add(e.lin.x2, e.lin.y2);
    AddText(LayOutText(e.txt, s.Of(e.txt.att.LGrp)), own);
  }
  return Finish(values, own, box);
}

ValueProblem EntityExtent(const TJwwEntBlk& e, const PaperScales&, Box& box) {
  Box own;
  own.Add(e.px, e.py);
  return Finish(CheckValues({e.px, e.py}), own, box);
}

ValueProblem EntityExtent(const TJwwEntSld2& e, const PaperScales&, Box& box) {
  Box own;
  own.Add(e.x1, e.y1);
  own.Add(e.x2, e.y2);
  return Finish(CheckValues({e.x1, e.y1, e.x2, e.y2}), own, box);
}

ValueProblem EntityExtent(const TJwwEntSld3& e, const PaperScales&, Box& box) {
  Box own;
  own.Add(e.x1, e.y1);
  own.Add(e.x2, e.y2);
  own.Add(e.x3, e.y3);
  return Finish(CheckValues({e.x1, e.y1, e.x2, e.y2, e.x3, e.y3}), own, box);
}

ValueProblem EntityExtent(const TJwwEntSld4& e, const PaperScales&, Box& box) {
  Box own;
  own.Add(e.x1, e.y1);
  own.Add(e.x2, e.y2);
  own.Add(e.x3, e.y3);
  own.Add(e.x4, e.y4);
  return Finish(CheckValues({e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, e.x4, e.y4}), own, box);
}

ValueProblem EntityExtent(const TJwwEntSldC& e, const PaperScales&, Box& box) {
  const ValueProblem values = CheckValues({e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da});
  Box own;
  if (values == ValueProblem::None) {
    ArcOf(e).AddExtent(own);
    // A sector reaches the centre, which therefore joins the box; a whole ellipse or a segment
    // stays within its arc's extent.
    if (e.fl != kWholeSolid && e.fl != kSegmentSolid) own.Add(e.cx, e.cy);
  }
  return Finish(values, own, box);
}

ValueProblem EntityExtent(const TJwwEntSldD& e, const PaperScales&, Box& box) {
  const ValueProblem values = CheckValues({e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.ri});
  Box own;
  if (values == ValueProblem::None) {
    OuterArcOf(e).AddExtent(own);
    // Both arcs enter the box; nothing forces ri below cr, so neither arc is taken to enclose the
    // other.
    InnerArcOf(e).AddExtent(own);
  }
  return Finish(values, own, box);
}

}  // namespace RirEvade::draw
