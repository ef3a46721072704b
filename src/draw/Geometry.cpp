// Boxes, value checks and elliptic arcs.
#include "Geometry.h"

#include <cmath>

namespace RirEvade::draw {

ValueProblem CheckValues(std::initializer_list<double> values) noexcept {
  ValueProblem worst = ValueProblem::None;
  for (double v : values) {
    // A non-finite value returns at once; a huge one is remembered and the scan goes on, so a
    // later NaN still gives NonFinite.
    if (!std::isfinite(v)) return ValueProblem::NonFinite;
    if (std::fabs(v) > kHugeValue) worst = ValueProblem::Huge;
  }
  return worst;
}

ValueProblem CheckBox(const Box& b) noexcept {
  // An empty box's corners are infinite and would fail the check, so it is let through.
  if (b.Empty()) return ValueProblem::None;
  return CheckValues({b.x0, b.y0, b.x1, b.y1});
}

EllipseArc::EllipseArc(double centreX, double centreY, double radiusA, double radiusB,
                       double tiltAngle, double startAngle, double sweepAngle)
    : cx(centreX), cy(centreY), a(radiusA), b(radiusB), tilt(tiltAngle), start(startAngle),
      sweep(sweepAngle), cosTilt_(std::cos(tiltAngle)), sinTilt_(std::sin(tiltAngle)) {}

Pt EllipseArc::At(double t) const {
  const double u = a * std::cos(t), v = b * std::sin(t);
  return {cx + u * cosTilt_ - v * sinTilt_, cy + u * sinTilt_ + v * cosTilt_};
}

bool EllipseArc::Full() const { return std::fabs(sweep) >= 2 * kPi * (1 - 1e-12); }

void EllipseArc::AddExtent(Box& box) const {
  const Pt first = Start(), last = End();
  box.Add(first.x, first.y);
  box.Add(last.x, last.y);
  // Setting the derivative of the rotated x to zero gives tan t = -b sin(tilt) / (a cos(tilt));
  // for y, tan t = b cos(tilt) / (a sin(tilt)).
  const double tx = std::atan2(-b * sinTilt_, a * cosTilt_);  // x is extreme here and half a turn on
  const double ty = std::atan2(b * cosTilt_, a * sinTilt_);   // y likewise
  for (double t : {tx, tx + kPi, ty, ty + kPi}) {
    bool inside = Full();
    if (!inside) {
      // How far t lies from the start in the arc's direction, in [0, 2 pi).
      double d = std::fmod(sweep >= 0 ? t - start : start - t, 2 * kPi);
      if (d < 0) d += 2 * kPi;
      inside = d <= std::fabs(sweep);
    }
    if (inside) {
      const Pt p = At(t);
      box.Add(p.x, p.y);
    }
  }
}

}  // namespace RirEvade::draw
