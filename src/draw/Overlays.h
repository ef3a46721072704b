// What the picture shows besides the entities: the paper frame, the selected
// area and the indicated points.
#ifndef RIREVADE_DRAW_OVERLAYS_H
#define RIREVADE_DRAW_OVERLAYS_H

#include <vector>

#include "Canvas.h"
#include "Geometry.h"
#include "RirEvade/Finding.h"
#include "RirEvade/RirEvade.h"

namespace RirEvade::draw {

// The paper scales of the layer groups; a scale that is not a finite
// positive number up to 1e12 is taken as 1 and reported.
PaperScales ReadPaperScales(const TJGdata& g, std::vector<Finding>& findings);

// The usable header values, each checked once; what is unusable is reported.
struct Overlays {
  Box paper;        // the paper frame from (0, 0), at the paper scale; empty when unusable
  Box area;         // the selected area; empty when unset (all zero) or unusable
  Box points;       // the indicated points that can be drawn
  std::vector<int> pointNumbers;  // their numbers, 1 to 99
};
Overlays ReadOverlays(const TJGdata& g, const PaperScales& scales, std::vector<Finding>& findings);

void PaperElement(const TJGdata& g, const Overlays& o, Canvas& c);
void AreaElement(const Overlays& o, Canvas& c);
void IndicatedPointElements(const TJGdata& g, const Overlays& o, Canvas& c);

}  // namespace RirEvade::draw

#endif  // RIREVADE_DRAW_OVERLAYS_H
