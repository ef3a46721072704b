// Mark symbols. Each is drawn in a square from -1 to 1 (y up) around the
// mark's point, turned by its angle and scaled to its size.
#include "Marks.h"

#include <cmath>
#include <initializer_list>

#include "Geometry.h"

namespace RirEvade::draw {
namespace {

// A point in the symbol's own square: u to the right, v up, both from -1 to 1.
struct Pt {
  double u, v;
};

class Symbol {
 public:
  // Cosine and sine are taken once from degrees, so every point the symbol writes shares the same
  // rotation.
  Symbol(SvgOut& out, double ux, double uy, double half, double angle)
      : out_(out), ux_(ux), uy_(uy), half_(half),
        c_(std::cos(angle * kPi / 180)), s_(std::sin(angle * kPi / 180)) {}

  void Poly(std::initializer_list<Pt> points, bool closed) {
    // Only the first point moves with M; the rest draw lines with L, so each Poly call makes its
    // own subpath.
    char command = 'M';
    for (const Pt& p : points) {
      // Rotates (u, v) counter-clockwise, scales by half and moves to the centre; v is subtracted
      // because SVG y grows downward. Example: angle 90, half 5, centre (10, 20), point (1, 0)
      // gives (10, 15).
      out_.Raw(command).Num(ux_ + half_ * (p.u * c_ - p.v * s_)).Raw(' ');
      out_.Num(uy_ - half_ * (p.u * s_ + p.v * c_));
      command = 'L';
    }
    if (closed) out_.Raw('Z');
  }
  void Circle(double r) {
    const double rr = half_ * r;
    out_.Raw('M').Num(ux_ - rr).Raw(' ').Num(uy_);
    // Two half-circle arcs, left edge to right and back, since one SVG arc that ends where it
    // starts draws nothing; the angle is not used, as a turned circle looks the same.
    for (double sign : {1.0, -1.0}) {
      out_.Raw('A').Num(rr).Raw(' ').Num(rr).Raw(" 0 1 0 ").Num(ux_ + sign * rr).Raw(' ').Num(uy_);
    }
    out_.Raw('Z');
  }
  void Plus() {
    Poly({{-1, 0}, {1, 0}}, false);
    Poly({{0, -1}, {0, 1}}, false);
  }
  void Cross(double d) {
    Poly({{-d, -d}, {d, d}}, false);
    Poly({{-d, d}, {d, -d}}, false);
  }
  void Square(double d) { Poly({{-d, -d}, {d, -d}, {d, d}, {-d, d}}, true); }
  void Triangle() { Poly({{0, 1}, {-0.866, -0.5}, {0.866, -0.5}}, true); }
  void Diamond() { Poly({{0, 1}, {1, 0}, {0, -1}, {-1, 0}}, true); }

 private:
  SvgOut& out_;
  double ux_, uy_, half_, c_, s_;
};

}  // namespace

std::int32_t MarkCode(std::int32_t cod) noexcept { return cod < -7 || cod > 11 ? -3 : cod; }

bool AppendMarkPath(SvgOut& out, std::int32_t cod, double ux, double uy, double half,
                    double angle) {
  Symbol s(out, ux, uy, half, angle);
  // The return tells the caller to fill the path; bars, crosses and outlines return false.
  switch (MarkCode(cod)) {
    case 0: s.Circle(0.3); return true;                  // dot
    case 1: s.Plus(); return false;                      // +
    case 2: s.Cross(0.7); return false;                  // x
    case 3: s.Circle(1); return false;                   // circle
    case 4: s.Square(0.8); return false;                 // square
    case 5: s.Triangle(); return false;                  // triangle
    case 6: s.Diamond(); return false;                   // diamond
    case 7: s.Circle(0.8); return true;                  // filled circle
    case 8: s.Square(0.7); return true;                  // filled square
    case 9: s.Triangle(); return true;                   // filled triangle
    case 10: s.Diamond(); return true;                   // filled diamond
    case 11: s.Circle(1); s.Plus(); return false;        // circle and +
    // Tip at the mark's point, opening toward negative u, so the angle aims it.
    case -1: s.Poly({{-1, 0.6}, {0, 0}, {-1, -0.6}}, false); return false;  // arrowhead
    case -2: s.Poly({{0, 0}, {-1, 0.45}, {-1, -0.45}}, true); return true;  // filled arrowhead
    case -3: s.Circle(1); s.Cross(0.7); return false;    // circle and x
    case -4: s.Square(0.8); s.Cross(0.8); return false;  // square and x
    case -5: s.Plus(); s.Cross(0.7); return false;       // asterisk
    case -6: s.Poly({{0, -1}, {0, 1}}, false); return false;  // vertical bar
    // Only -7 arrives here, as MarkCode turns every other code outside -7 to 11 into -3.
    default: s.Poly({{-1, 0}, {1, 0}}, false); return false;  // -7: horizontal bar
  }
}

}  // namespace RirEvade::draw
