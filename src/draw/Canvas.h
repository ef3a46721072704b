// What every element of one drawing shares: the output, the view, the paper
// scales of the layer groups, and the attribute spellings of strokes, fills
// and elliptic arcs.
#ifndef RIREVADE_DRAW_CANVAS_H
#define RIREVADE_DRAW_CANVAS_H

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "Fonts.h"
#include "Geometry.h"
#include "SvgOut.h"
#include "RirEvade/Draw.h"
#include "RirEvade/RirEvade.h"

namespace RirEvade::draw {

// Drawing units per millimetre on paper: the layer group's scale denominator,
// or 1 when the data are in drawing size (Zusun).
struct PaperScales {
  std::array<double, 16> group{};  // layer groups 0 to 15, each finite and positive
  double paper = 1;                // the paper frame's: that of the host's layer group

  double Of(std::int32_t lgrp) const {
    return lgrp >= 0 && lgrp <= 15 ? group[static_cast<std::size_t>(lgrp)] : 1.0;
  }
};

class Canvas {
 public:
  Canvas(SvgOut& out, const DrawView& view, const PaperScales& scales, FontClasses& fonts);

  SvgOut& out() { return out_; }
  const PaperScales& scales() const { return scales_; }
  // Drawing units per pixel.
  double pixel() const { return pixel_; }
  double X(double x) const { return x - view_.left; }
  double Y(double y) const { return view_.top - y; }

  // `<tag data-kind="..." data-index="..."`
  void Open(std::string_view tag, std::int32_t kind, std::int32_t index);
  // ` stroke=...`, and stroke-width and stroke-dasharray when they differ from
  // the one-pixel solid line, for the attributes att.
  void Stroke(const TJwwEntAttr& att);
  // ` stroke="#rrggbb"` / ` fill="#rrggbb"`.
  void StrokeColour(std::int32_t rgb);
  void FillColour(std::int32_t rgb);
  // The RGB value of a host colour number (cached).
  std::int32_t Colour(std::int32_t col) const;
  // ` class="fN"`: the font class of a host font name.
  void FontClass(const std::u16string& font);
  // ` x="..." y="..."` of a drawing point.
  void XY(double x, double y);
  // Path data: "M" or "L" to a drawing point.
  void MoveTo(Pt p) { Point('M', p.x, p.y); }
  void LineTo(Pt p) { Point('L', p.x, p.y); }
  // Path data of an elliptic arc from its start, the start point not
  // included; a full ellipse in two halves.
  void ArcTo(const EllipseArc& arc);

 private:
  void Point(char command, double x, double y);

  SvgOut& out_;
  DrawView view_;
  PaperScales scales_;
  double pixel_;
  FontClasses& fonts_;
  std::array<std::int32_t, 128> colours_{};
};

}  // namespace RirEvade::draw

#endif  // RIREVADE_DRAW_CANVAS_H
