// RirEvade::Draw: a picture of an exchange as an SVG document.
//
//   RirEvade::TJGdata jg;
//   jg.OpenTempFile(u"JWC_TEMP.TXT");
//   RirEvade::Drawing d = RirEvade::DrawSvg(jg);   // d.svg: the document, UTF-8
//   for (const auto& f : d.findings) ...           // what could not be drawn
//
// Every entity of the entity index is drawn with its colour, line type and
// width, inside one group per layer group and layer, with the paper frame,
// the selected area and the indicated points. The y axis points up as in the
// drawing. Each entity's element carries data-kind (EntKindName) and
// data-index (its position in EntNo); layer groups are <g id="lg3"> and
// layers <g id="lg3-ly5">, each with a <title>. docs/guide.md gives the
// mapping of colours, line types, widths, fonts, marks and solids.
#ifndef RIREVADE_DRAW_H
#define RIREVADE_DRAW_H

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "RirEvade/Finding.h"
#include "RirEvade/RirEvade.h"

namespace RirEvade {

// How a drawing is laid out.
struct DrawOptions {
  // What the view fits: the entities and indicated points (the default), or
  // the paper frame, outside which entities are left out; when the one is
  // missing, the other.
  enum class Fit { Entities, Paper };
  Fit fit = Fit::Entities;
  // Width of the picture in pixels, 16 to 100000; 1600 by default.
  std::int32_t width = 1600;
  // Height in pixels; 0 (the default) takes it from the view's proportions,
  // at most four times the width.
  std::int32_t height = 0;
  // Free pixels on each side of the fitted view; 16 by default.
  std::int32_t margin = 16;
  // CSS colour behind everything ("#ffffff" by default); empty for none.
  std::string background = "#ffffff";
};

// Where the drawing lies in the picture: the drawing point (x, y) is at the
// pixel ((x - left) * scale, (top - y) * scale), and at the SVG user
// coordinates (x - left, top - y), one user unit per drawing unit.
struct DrawView {
  double left = 0;            // drawing x at the picture's left edge
  double top = 0;             // drawing y at the picture's top edge
  double scale = 1;           // pixels per drawing unit
  std::int32_t width = 0;     // picture size in pixels
  std::int32_t height = 0;
};

// The result of DrawSvg.
struct Drawing {
  std::string svg;                // the SVG document, UTF-8, always well-formed XML
  DrawView view;                  // where the drawing lies in it
  // What was left out or replaced: header values first, then entities in
  // index order.
  std::vector<Finding> findings;
};

// Draws the exchange g as SVG. An entity with a coordinate or size that is not
// finite or beyond 1e12 in magnitude is left out of the view and the picture
// and reported ("non-finite", "huge-value"); so are unusable header values
// (scales, paper, area, indicated points) and index entries that name no
// record ("bad-index"). Throws only std::bad_alloc.
Drawing DrawSvg(const TJGdata& g, const DrawOptions& options = {});

// As above, with the document written to out as it is made instead of held
// in the result, whose svg stays empty; out's state tells of write errors.
Drawing DrawSvg(const TJGdata& g, std::ostream& out, const DrawOptions& options = {});

}  // namespace RirEvade

#endif  // RIREVADE_DRAW_H
