// The shared state and attribute spellings of one drawing.
#include "Canvas.h"

#include <cmath>

#include "Styles.h"

namespace RirEvade::draw {

// view.scale is pixels per drawing unit, so pixel_ is its inverse: a scale of 4 gives 0.25 drawing
// units per pixel. Host colours 0 to 127 are looked up once, here.
Canvas::Canvas(SvgOut& out, const DrawView& view, const PaperScales& scales, FontClasses& fonts)
    : out_(out), view_(view), scales_(scales), pixel_(1 / view.scale), fonts_(fonts) {
  for (std::size_t c = 0; c < colours_.size(); ++c) {
    colours_[c] = HostColour(static_cast<std::int32_t>(c));
  }
}

void Canvas::Open(std::string_view tag, std::int32_t kind, std::int32_t index) {
  out_.Raw('<').Raw(tag).Raw(" data-kind=\"").Raw(EntKindName(kind)).Raw("\" data-index=\"");
  out_.Int(index).Raw('"');
}

std::int32_t Canvas::Colour(std::int32_t col) const {
  // Numbers outside the cached 0 to 127 ask HostColour on every call.
  return col >= 0 && col < 128 ? colours_[static_cast<std::size_t>(col)] : HostColour(col);
}

void Canvas::StrokeColour(std::int32_t rgb) { out_.Raw(" stroke=\"").Colour(rgb).Raw('"'); }

void Canvas::FillColour(std::int32_t rgb) { out_.Raw(" fill=\"").Colour(rgb).Raw('"'); }

void Canvas::Stroke(const TJwwEntAttr& att) {
  StrokeColour(Colour(att.Col));
  // Widths and dashes are millimetres on paper, and k turns them into drawing units. For example,
  // 0.5 mm in a group of scale 100 makes 50 units.
  const double k = scales_.Of(att.LGrp);
  const double width = LineWidthMillimetres(att.Wid) * k;
  // A width no wider than a pixel is left out, so the element inherits the one-pixel stroke-width
  // of its enclosing group.
  if (width > pixel_) out_.Raw(" stroke-width=\"").Num(width).Raw('"');
  const DashPattern dashes = LineTypeDashes(att.Ltp);
  if (dashes.count > 0) {
    out_.Raw(" stroke-dasharray=\"");
    for (int i = 0; i < dashes.count; ++i) {
      if (i > 0) out_.Raw(' ');
      out_.Num(dashes.lengths[i] * k);
    }
    out_.Raw('"');
  }
}

void Canvas::FontClass(const std::u16string& font) {
  out_.Raw(" class=\"f").Int(fonts_.Of(font)).Raw('"');
}

void Canvas::XY(double x, double y) {
  out_.Raw(" x=\"").Num(X(x)).Raw("\" y=\"").Num(Y(y)).Raw('"');
}

void Canvas::Point(char command, double x, double y) {
  out_.Raw(command).Num(X(x)).Raw(' ').Num(Y(y));
}

void Canvas::ArcTo(const EllipseArc& arc) {
  // The screen's y axis points down, so a counter-clockwise arc of the
  // drawing has the SVG sweep flag 0, and the tilt turns the other way.
  const bool counterClockwise = (arc.sweep >= 0) != (arc.b < 0);
  const char* flags = nullptr;
  auto piece = [&](double from, double sweep) {
    // The large-arc flag is set for a piece that turns more than half a turn.
    flags = std::fabs(sweep) > kPi ? (counterClockwise ? " 1 0 " : " 1 1 ")
                                   : (counterClockwise ? " 0 0 " : " 0 1 ");
    out_.Raw('A').Num(std::fabs(arc.a)).Raw(' ').Num(std::fabs(arc.b)).Raw(' ');
    out_.Fixed(-arc.tilt * 180 / kPi, 4).Raw(flags);
    const Pt end = arc.At(from + sweep);
    out_.Num(X(end.x)).Raw(' ').Num(Y(end.y));
  };
  // An SVG arc whose end equals its start draws nothing, so a full ellipse is written as two
  // half-turn pieces.
  if (arc.Full()) {
    const double half = arc.sweep >= 0 ? kPi : -kPi;
    piece(arc.start, half);
    piece(arc.start + half, half);
  } else {
    piece(arc.start, arc.sweep);
  }
}

}  // namespace RirEvade::draw
