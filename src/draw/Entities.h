// Each entity kind's extent and SVG element. The overloads are picked by the
// record type that VisitEntity hands over; kinds that share a record type
// (12 and 13, 14 and 15) differ only in the kind written.
#ifndef RIREVADE_DRAW_ENTITIES_H
#define RIREVADE_DRAW_ENTITIES_H

#include <cstdint>

#include "Canvas.h"
#include "Fonts.h"
#include "Geometry.h"
#include "RirEvade/RirEvade.h"

namespace RirEvade::draw {

// Where a text lies: its reference point (the left end of its baseline),
// the unit vector along it, its length and height in drawing units.
struct TextLayout {
  double x, y;
  double ux, uy;
  double length, height;
  double angle;  // degrees, counter-clockwise
};
TextLayout LayOutText(const TJwwEntText& t, double scale);

// The ellipse arcs of arcs (angles in degrees) and of circular solids
// (angles in radians).
EllipseArc ArcOf(const TJwwEntArc& a);
EllipseArc ArcOf(const TJwwEntSldC& s);
EllipseArc OuterArcOf(const TJwwEntSldD& s);
EllipseArc InnerArcOf(const TJwwEntSldD& s);
// A circular solid of code 100 is a whole ellipse; code -1 a segment (the
// arc and its chord); every other code a sector (the arc and the centre).
inline constexpr std::int32_t kWholeSolid = 100;
inline constexpr std::int32_t kSegmentSolid = -1;

// Registers the fonts an entity's texts use.
template <class Record>
void NoteFonts(const Record&, FontClasses&) {}
inline void NoteFonts(const TJwwEntText& t, FontClasses& fonts) { fonts.Of(t.fo); }
inline void NoteFonts(const TJwwEntDim& d, FontClasses& fonts) { fonts.Of(d.txt.fo); }

// Adds an entity's extent to box and tells what is wrong with its values;
// an entity with a problem is not drawn.
ValueProblem EntityExtent(const TJwwEntLine& e, const PaperScales& s, Box& box);
ValueProblem EntityExtent(const TJwwEntCircle& e, const PaperScales& s, Box& box);
ValueProblem EntityExtent(const TJwwEntArc& e, const PaperScales& s, Box& box);
ValueProblem EntityExtent(const TJwwEntText& e, const PaperScales& s, Box& box);
ValueProblem EntityExtent(const TJwwEntPnt& e, const PaperScales& s, Box& box);
ValueProblem EntityExtent(const TJwwEntMark& e, const PaperScales& s, Box& box);
ValueProblem EntityExtent(const TJwwEntDim& e, const PaperScales& s, Box& box);
ValueProblem EntityExtent(const TJwwEntBlk& e, const PaperScales& s, Box& box);
ValueProblem EntityExtent(const TJwwEntSld2& e, const PaperScales& s, Box& box);
ValueProblem EntityExtent(const TJwwEntSld3& e, const PaperScales& s, Box& box);
ValueProblem EntityExtent(const TJwwEntSld4& e, const PaperScales& s, Box& box);
ValueProblem EntityExtent(const TJwwEntSldC& e, const PaperScales& s, Box& box);
ValueProblem EntityExtent(const TJwwEntSldD& e, const PaperScales& s, Box& box);

// Appends the element of the entity at position `index` of the entity index,
// of kind `kind`, followed by a line break.
void EntityElement(const TJwwEntLine& e, std::int32_t kind, std::int32_t index, Canvas& c);
void EntityElement(const TJwwEntCircle& e, std::int32_t kind, std::int32_t index, Canvas& c);
void EntityElement(const TJwwEntArc& e, std::int32_t kind, std::int32_t index, Canvas& c);
void EntityElement(const TJwwEntText& e, std::int32_t kind, std::int32_t index, Canvas& c);
void EntityElement(const TJwwEntPnt& e, std::int32_t kind, std::int32_t index, Canvas& c);
void EntityElement(const TJwwEntMark& e, std::int32_t kind, std::int32_t index, Canvas& c);
void EntityElement(const TJwwEntDim& e, std::int32_t kind, std::int32_t index, Canvas& c);
void EntityElement(const TJwwEntBlk& e, std::int32_t kind, std::int32_t index, Canvas& c);
void EntityElement(const TJwwEntSld2& e, std::int32_t kind, std::int32_t index, Canvas& c);
void EntityElement(const TJwwEntSld3& e, std::int32_t kind, std::int32_t index, Canvas& c);
void EntityElement(const TJwwEntSld4& e, std::int32_t kind, std::int32_t index, Canvas& c);
void EntityElement(const TJwwEntSldC& e, std::int32_t kind, std::int32_t index, Canvas& c);
void EntityElement(const TJwwEntSldD& e, std::int32_t kind, std::int32_t index, Canvas& c);

}  // namespace RirEvade::draw

#endif  // RIREVADE_DRAW_ENTITIES_H
