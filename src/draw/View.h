// Fitting a part of the drawing into the picture.
#ifndef RIREVADE_DRAW_VIEW_H
#define RIREVADE_DRAW_VIEW_H

#include "Geometry.h"
#include "RirEvade/Draw.h"

namespace RirEvade::draw {

// The view that shows box, centred, as large as the picture allows within
// its margin. The picture's width is options.width; its height
// options.height, or when that is 0 the box's height at the same scale (at
// most four times the width). A box without width or height is fitted by
// the other extent; a single point or an empty box as a box one unit wide.
DrawView FitView(const Box& box, const DrawOptions& options);

// Digits after the decimal point that place coordinates to a hundredth of a
// pixel.
int CoordinateDecimals(const DrawView& view);

// The part of the drawing the picture shows.
Box VisibleBox(const DrawView& view);

}  // namespace RirEvade::draw

#endif  // RIREVADE_DRAW_VIEW_H
