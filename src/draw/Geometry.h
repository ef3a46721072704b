// Plane geometry of the drawing: boxes, value checks and elliptic arcs.
#ifndef RIREVADE_DRAW_GEOMETRY_H
#define RIREVADE_DRAW_GEOMETRY_H

#include <initializer_list>
#include <limits>

namespace RirEvade::draw {

// Coordinates and sizes beyond this magnitude are not drawn.
inline constexpr double kHugeValue = 1e12;

inline constexpr double kPi = 3.14159265358979323846;

// An axis-parallel box in drawing coordinates; empty until a point is added.
struct Box {
  double x0 = std::numeric_limits<double>::infinity();
  double y0 = std::numeric_limits<double>::infinity();
  double x1 = -std::numeric_limits<double>::infinity();
  double y1 = -std::numeric_limits<double>::infinity();

  bool Empty() const { return x0 > x1; }
  void Add(double x, double y) {
    if (x < x0) x0 = x;
    if (x > x1) x1 = x;
    if (y < y0) y0 = y;
    if (y > y1) y1 = y;
  }
  void Add(const Box& b) {
    if (b.Empty()) return;
    Add(b.x0, b.y0);
    Add(b.x1, b.y1);
  }
  bool Intersects(const Box& b) const {
    return !Empty() && !b.Empty() && x0 <= b.x1 && b.x0 <= x1 && y0 <= b.y1 && b.y0 <= y1;
  }
};

// What is wrong with a set of values, the worse problem first.
enum class ValueProblem { None, NonFinite, Huge };

ValueProblem CheckValues(std::initializer_list<double> values) noexcept;
// The problem of a box's corners (an empty box has none).
ValueProblem CheckBox(const Box& b) noexcept;

// A point of the drawing.
struct Pt {
  double x, y;
};

// An arc of an ellipse: the points C + R(tilt) (a cos t, b sin t) for the
// parameter t from start over sweep (radians; a negative sweep runs
// clockwise). b may be negative, which mirrors the ellipse.
struct EllipseArc {
  EllipseArc(double cx, double cy, double a, double b, double tilt, double start, double sweep);

  double cx, cy;
  double a, b;
  double tilt;
  double start, sweep;

  Pt At(double t) const;
  Pt Start() const { return At(start); }
  Pt End() const { return At(start + sweep); }
  // The sweep covers the whole ellipse.
  bool Full() const;
  // Adds the arc's extent, the points of the ellipse where x or y is
  // extreme included when the sweep reaches them.
  void AddExtent(Box& box) const;

 private:
  double cosTilt_, sinTilt_;
};

}  // namespace RirEvade::draw

#endif  // RIREVADE_DRAW_GEOMETRY_H
