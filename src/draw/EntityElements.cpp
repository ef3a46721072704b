// The SVG element of each entity kind.
#include <cmath>

#include "Entities.h"
#include "Fonts.h"
#include "Marks.h"
#include "Styles.h"

namespace RirEvade::draw {
namespace {

// Sizes in pixels of what keeps its size on screen.
constexpr double kPointRadius = 2;
constexpr double kMarkHalf = 4;
// Half the side of a block's square in pixels; its cross arms reach twice this from the insertion
// point, and the name starts at the right arm's end.
constexpr double kBlockHalf = 3;
constexpr double kBlockNameSize = 11;

// Writes both end points through the canvas's X and Y mapping and stops after the y2 quote, so the
// caller goes on with more attributes or closes the tag.
void LineAttributes(Canvas& c, double x1, double y1, double x2, double y2) {
  SvgOut& o = c.out();
  o.Raw(" x1=\"").Num(c.X(x1)).Raw("\" y1=\"").Num(c.Y(y1));
  o.Raw("\" x2=\"").Num(c.X(x2)).Raw("\" y2=\"").Num(c.Y(y2)).Raw('"');
}

// The attributes and content of a text element, after its tag.
void TextBody(const TJwwEntText& t, Canvas& c) {
  SvgOut& o = c.out();
  // The text is laid out at its layer group's scale, the same call EntityExtent uses, so the drawn
  // text and its box agree.
  const TextLayout l = LayOutText(t, c.scales().Of(t.att.LGrp));
  c.FontClass(t.fo);
  c.XY(l.x, l.y);
  o.Raw(" font-size=\"").Num(l.height).Raw('"');
  c.FillColour(c.Colour(t.att.Col));
  // A positive length is forced by stretching both spacing and glyphs; an empty string gives
  // length 0 and keeps its natural width.
  if (l.length > 0) {
    o.Raw(" textLength=\"").Num(l.length).Raw("\" lengthAdjust=\"spacingAndGlyphs\"");
  }
  if (l.angle != 0) {
    // SVG's rotate turns clockwise on screen, so the counter-clockwise layout angle is negated;
    // pivoting on the mapped reference point keeps the baseline start in place.
    o.Raw(" transform=\"rotate(").Fixed(-l.angle, 4).Raw(' ').Num(c.X(l.x)).Raw(' ');
    o.Num(c.Y(l.y)).Raw(")\"");
  }
  // The string is escaped by Text; the element is closed here and each caller adds what follows
  // it.
  o.Raw('>').Text(t.st).Raw("</text>");
}

// Takes flat x, y pairs and joins them in the given order; the k + 1 bound skips a trailing
// unpaired value.
void Polygon(Canvas& c, std::int32_t kind, std::int32_t index, std::int32_t rgb,
             std::initializer_list<double> xy) {
  SvgOut& o = c.out();
  c.Open("polygon", kind, index);
  o.Raw(" points=\"");
  const double* v = xy.begin();
  for (std::size_t k = 0; k + 1 < xy.size(); k += 2) {
    if (k > 0) o.Raw(' ');
    o.Num(c.X(v[k])).Raw(',').Num(c.Y(v[k + 1]));
  }
  o.Raw('"');
  c.FillColour(rgb);
  o.Raw("/>\n");
}

}  // namespace

void EntityElement(const TJwwEntLine& e, std::int32_t kind, std::int32_t index, Canvas& c) {
  c.Open("line", kind, index);
  if (e.CrvNo != 0) c.out().Raw(" data-curve=\"").Int(e.CrvNo).Raw('"');
  LineAttributes(c, e.x1, e.y1, e.x2, e.y2);
  c.Stroke(e.att);
  c.out().Raw("/>\n");
}

void EntityElement(const TJwwEntCircle& e, std::int32_t kind, std::int32_t index, Canvas& c) {
  SvgOut& o = c.out();
  c.Open("circle", kind, index);
  o.Raw(" cx=\"").Num(c.X(e.cx)).Raw("\" cy=\"").Num(c.Y(e.cy)).Raw("\" r=\"");
  // A negative stored radius draws as its magnitude, as the extent also uses fabs(cr).
  o.Num(std::fabs(e.cr)).Raw('"');
  c.Stroke(e.att);
  o.Raw("/>\n");
}

void EntityElement(const TJwwEntArc& e, std::int32_t kind, std::int32_t index, Canvas& c) {
  SvgOut& o = c.out();
  // ArcOf turns degrees into radians and maps the sweep into (0, 360], so the path always runs
  // counter-clockwise from sa.
  const EllipseArc arc = ArcOf(e);
  c.Open("path", kind, index);
  o.Raw(" d=\"");
  c.MoveTo(arc.Start());
  c.ArcTo(arc);
  o.Raw('"');
  c.Stroke(e.att);
  o.Raw("/>\n");
}

void EntityElement(const TJwwEntText& e, std::int32_t kind, std::int32_t index, Canvas& c) {
  c.Open("text", kind, index);
  TextBody(e, c);
  c.out().Raw('\n');
}

void EntityElement(const TJwwEntPnt& e, std::int32_t kind, std::int32_t index, Canvas& c) {
  SvgOut& o = c.out();
  c.Open("circle", kind, index);
  o.Raw(" cx=\"").Num(c.X(e.px)).Raw("\" cy=\"").Num(c.Y(e.py)).Raw("\" r=\"");
  // The dot stays kPointRadius pixels at any zoom and is filled only; no stroke is written.
  o.Num(kPointRadius * c.pixel()).Raw('"');
  c.FillColour(c.Colour(e.att.Col));
  o.Raw("/>\n");
}

void EntityElement(const TJwwEntMark& e, std::int32_t kind, std::int32_t index, Canvas& c) {
  SvgOut& o = c.out();
  // The factor scales the symbol, within reason.
  double factor = std::fabs(e.bai);
  // Out-of-range factors are pulled in: bai 0 gives 1, bai -0.05 gives 0.1, bai 50 gives 20, and
  // NaN fails the test and, not being 0, becomes 0.1.
  if (!(factor >= 0.1)) factor = factor == 0 ? 1 : 0.1;
  if (factor > 20) factor = 20;
  c.Open("path", kind, index);
  o.Raw(" data-code=\"").Int(e.cod).Raw("\" d=\"");
  // The symbol is built around the mapped position with a half size in pixels times the factor;
  // the returned flag tells whether the symbol needs a fill besides its stroke.
  const bool filled = AppendMarkPath(o, e.cod, c.X(e.px), c.Y(e.py),
                                     kMarkHalf * factor * c.pixel(), e.ang);
  o.Raw('"');
  const std::int32_t rgb = c.Colour(e.att.Col);
  c.StrokeColour(rgb);
  if (filled) c.FillColour(rgb);
  o.Raw("/>\n");
}

void EntityElement(const TJwwEntDim& e, std::int32_t kind, std::int32_t index, Canvas& c) {
  SvgOut& o = c.out();
  c.Open("g", kind, index);
  // Open leaves the g tag unclosed, so '>' ends it before the child line and text, which carry no
  // kind or index of their own.
  o.Raw("><line");
  LineAttributes(c, e.lin.x1, e.lin.y1, e.lin.x2, e.lin.y2);
  c.Stroke(e.lin.att);
  o.Raw("/><text");
  // TextBody already writes the closing </text>, so only the group is closed here.
  TextBody(e.txt, c);
  o.Raw("</g>\n");
}

void EntityElement(const TJwwEntBlk& e, std::int32_t kind, std::int32_t index, Canvas& c) {
  SvgOut& o = c.out();
  // x, y are already mapped; the path draws a 2h square around the insertion point and a cross
  // reaching 2h each way, and the name sits 2h along x and -2h along y.
  const double x = c.X(e.px), y = c.Y(e.py), h = kBlockHalf * c.pixel();
  c.Open("g", kind, index);
  o.Raw("><path d=\"M").Num(x - h).Raw(' ').Num(y - h).Raw('H').Num(x + h).Raw('V').Num(y + h);
  o.Raw('H').Num(x - h).Raw("ZM").Num(x - 2 * h).Raw(' ').Num(y).Raw('H').Num(x + 2 * h);
  o.Raw('M').Num(x).Raw(' ').Num(y - 2 * h).Raw('V').Num(y + 2 * h).Raw('"');
  const std::int32_t rgb = c.Colour(e.att.Col);
  c.StrokeColour(rgb);
  // A block has no font of its own, so its name uses class f0, the generic families.
  o.Raw("/><text class=\"f0\" x=\"").Num(x + 2 * h).Raw("\" y=\"").Num(y - 2 * h);
  o.Raw("\" font-size=\"").Num(kBlockNameSize * c.pixel()).Raw('"');
  c.FillColour(rgb);
  o.Raw('>').Text(e.nam).Raw("</text></g>\n");
}

void EntityElement(const TJwwEntSld2& e, std::int32_t kind, std::int32_t index, Canvas& c) {
  // Two corners enclose no area: the solid is drawn as a line of its colour.
  c.Open("line", kind, index);
  LineAttributes(c, e.x1, e.y1, e.x2, e.y2);
  c.StrokeColour(SolidColour(e.att.Col, e.Color));
  c.out().Raw("/>\n");
}

void EntityElement(const TJwwEntSld3& e, std::int32_t kind, std::int32_t index, Canvas& c) {
  Polygon(c, kind, index, SolidColour(e.att.Col, e.Color), {e.x1, e.y1, e.x2, e.y2, e.x3, e.y3});
}

void EntityElement(const TJwwEntSld4& e, std::int32_t kind, std::int32_t index, Canvas& c) {
  Polygon(c, kind, index, SolidColour(e.att.Col, e.Color),
          {e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, e.x4, e.y4});
}

void EntityElement(const TJwwEntSldC& e, std::int32_t kind, std::int32_t index, Canvas& c) {
  SvgOut& o = c.out();
  const EllipseArc arc = ArcOf(e);
  c.Open("path", kind, index);
  o.Raw(" data-code=\"").Int(e.fl).Raw("\" d=\"");
  // A full arc is drawn as a closed ellipse whatever fl is, because ArcOf passes a full-turn da
  // through; a segment closes along its chord via Z; any other code starts at the centre so Z
  // returns to it, making a sector.
  const bool sector = !arc.Full() && e.fl != kSegmentSolid;
  if (sector) {
    c.MoveTo({e.cx, e.cy});
    c.LineTo(arc.Start());
  } else {
    c.MoveTo(arc.Start());
  }
  c.ArcTo(arc);
  o.Raw("Z\"");
  c.FillColour(SolidColour(e.att.Col, e.Color));
  o.Raw("/>\n");
}

void EntityElement(const TJwwEntSldD& e, std::int32_t kind, std::int32_t index, Canvas& c) {
  SvgOut& o = c.out();
  const EllipseArc outer = OuterArcOf(e);
  const EllipseArc inner = InnerArcOf(e);
  c.Open("path", kind, index);
  o.Raw(" d=\"");
  c.MoveTo(outer.Start());
  c.ArcTo(outer);
  if (outer.Full()) {
    // A whole ring: two ellipses, the inner one a hole by the even-odd rule.
    o.Raw('Z');
    c.MoveTo(inner.Start());
    c.ArcTo(inner);
  } else {
    // A piece of a ring: out along the outer arc, back along the inner one.
    const EllipseArc back(inner.cx, inner.cy, inner.a, inner.b, inner.tilt,
                          inner.start + inner.sweep, -inner.sweep);
    c.LineTo(back.Start());
    c.ArcTo(back);
  }
  // The even-odd rule matters only for the whole ring, where the inner ellipse is a separate
  // subpath.
  o.Raw("Z\" fill-rule=\"evenodd\"");
  c.FillColour(SolidColour(e.att.Col, e.Color));
  o.Raw("/>\n");
}

}  // namespace RirEvade::draw
