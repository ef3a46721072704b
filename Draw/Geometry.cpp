// Boxes, value checks and elliptic arcs.
#include "Draw/Geometry.h"

#include <cmath>

namespace RirEvade::draw {

ValueProblem CheckValues(std::initializer_list<double> values) noexcept {
  ValueProblem worst = ValueProblem::None;
  for (double v : values) {
    if (!std::isfinite(v)) return ValueProblem::NonFinite;
    if (std::fabs(v) > kHugeValue) worst = ValueProblem::Huge;
  }
  return worst;
}

ValueProblem CheckBox(const Box& b) noexcept {
  if (b.Empty()) return ValueProblem::None;
  return CheckValues({b.x0, b.y0, b.x1, b.y1});
}

double EllipseArc::X(double t) const {
  return cx + a * std::cos(t) * std::cos(tilt) - b * std::sin(t) * std::sin(tilt);
}

double EllipseArc::Y(double t) const {
  return cy + a * std::cos(t) * std::sin(tilt) + b * std::sin(t) * std::cos(tilt);
}

bool EllipseArc::Full() const { return std::fabs(sweep) >= 2 * kPi * (1 - 1e-12); }

void EllipseArc::AddExtent(Box& box) const {
  box.Add(X(start), Y(start));
  box.Add(X(start + sweep), Y(start + sweep));
  const double ct = std::cos(tilt), st = std::sin(tilt);
  const double tx = std::atan2(-b * st, a * ct);  // x is extreme here and half a turn on
  const double ty = std::atan2(b * ct, a * st);   // y likewise
  for (double t : {tx, tx + kPi, ty, ty + kPi}) {
    bool inside = Full();
    if (!inside) {
      // How far t lies from the start in the arc's direction, in [0, 2 pi).
      double d = std::fmod(sweep >= 0 ? t - start : start - t, 2 * kPi);
      if (d < 0) d += 2 * kPi;
      inside = d <= std::fabs(sweep);
    }
    if (inside) box.Add(X(t), Y(t));
  }
}

}  // namespace RirEvade::draw
