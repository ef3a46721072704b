// The paper frame, the selected area and the indicated points.
#include "Overlays.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "MyFunc/MyFunc.h"

namespace RirEvade::draw {
namespace {

// Colours are r + g * 256 + b * 65536 values for StrokeColour and FillColour; radius and label
// size are multiplied by c.pixel() to become user units.
constexpr std::int32_t kPaperColour = 0xa0a0a0;
constexpr std::int32_t kAreaColour = 0xff8000;   // r + g * 256 + b * 65536: #0080ff
constexpr std::int32_t kPointColour = 0xff00ff;  // #ff00ff
constexpr double kPointRadius = 5;               // pixels
constexpr double kPointLabelSize = 11;           // pixels

// Callers pass only a real problem: anything other than NonFinite is reported as a huge value.
void Report(std::vector<Finding>& findings, ValueProblem p, const std::string& what) {
  Finding f;
  f.code = p == ValueProblem::NonFinite ? "non-finite" : "huge-value";
  f.message = what + (p == ValueProblem::NonFinite ? " is not a finite number; not drawn"
                                                    : " lies beyond 1e12; not drawn");
  f.severity = Severity::Error;
  findings.push_back(std::move(f));
}

// Writes an unclosed <rect with its top-left corner at (x0, y1), as SVG y grows downward; the
// caller adds attributes and closes the tag.
void Rect(Canvas& c, const Box& b) {
  SvgOut& o = c.out();
  o.Raw("<rect x=\"").Num(c.X(b.x0)).Raw("\" y=\"").Num(c.Y(b.y1)).Raw("\" width=\"");
  o.Num(b.x1 - b.x0).Raw("\" height=\"").Num(b.y1 - b.y0).Raw('"');
}

}  // namespace

// Every group starts at 1 and takes the file's value when usable; when g.Zusun is set the loop
// does not run, so all stay 1 with no findings. The paper scale is then the one for the current
// group.
PaperScales ReadPaperScales(const TJGdata& g, std::vector<Finding>& findings) {
  PaperScales s;
  s.group.fill(1.0);
  for (std::size_t k = 0; k < s.group.size() && !g.Zusun; ++k) {
    const double v = g.LGrpScale[k];
    const bool usable = std::isfinite(v) && v > 0 && v <= kHugeValue;
    if (usable) {
      s.group[k] = v;
    } else {
      Finding f;
      f.code = "bad-scale";
      f.message = "scale of layer group " + std::to_string(k) +
                  " is not a positive number up to 1e12; 1 is used";
      f.severity = Severity::Warning;
      findings.push_back(std::move(f));
    }
  }
  s.paper = s.Of(g.CurLGrp);
  return s;
}

Overlays ReadOverlays(const TJGdata& g, const PaperScales& scales, std::vector<Finding>& findings) {
  Overlays o;
  // The frame is checked again after scaling, since a finite size times a large scale can pass
  // 1e12; p carries whichever check failed to the one report below.
  ValueProblem p = CheckValues({g.ZumenXsize, g.ZumenYsize});
  if (p == ValueProblem::None) {
    Box paper;
    paper.Add(0, 0);
    paper.Add(g.ZumenXsize * scales.paper, g.ZumenYsize * scales.paper);
    p = CheckBox(paper);
    if (p == ValueProblem::None) o.paper = paper;
  }
  if (p != ValueProblem::None) Report(findings, p, "the paper size");

  // All four zero means no area is selected, so nothing is checked or reported.
  if (g.AreaX1 != 0 || g.AreaY1 != 0 || g.AreaX2 != 0 || g.AreaY2 != 0) {
    p = CheckValues({g.AreaX1, g.AreaY1, g.AreaX2, g.AreaY2});
    if (p == ValueProblem::None) {
      o.area.Add(g.AreaX1, g.AreaY1);
      o.area.Add(g.AreaX2, g.AreaY2);
    } else {
      Report(findings, p, "the selected area");
    }
  }

  // At most 100 entries are read and entry 0 is skipped, so kept numbers run 1 to 99 even when the
  // list is longer.
  const int count = static_cast<int>(std::min<std::size_t>(g.IPoints.size(), 100));
  for (int n = 1; n < count; ++n) {
    const TJwwIndPoint& ip = g.IPoints[static_cast<std::size_t>(n)];
    if (!ip.flg) continue;
    p = CheckValues({ip.x, ip.y});
    if (p != ValueProblem::None) {
      Report(findings, p, "indicated point " + std::to_string(n));
      continue;
    }
    o.points.Add(ip.x, ip.y);
    // The number is kept so the drawing step can find the point again in g.IPoints.
    o.pointNumbers.push_back(n);
  }
  return o;
}

void PaperElement(const TJGdata& g, const Overlays& o, Canvas& c) {
  // A frame that failed its checks is not drawn at all.
  if (o.paper.Empty()) return;
  SvgOut& out = c.out();
  out.Raw("<g id=\"paper\"><title>Paper ").Exact(g.ZumenXsize).Raw(" x ").Exact(g.ZumenYsize);
  out.Raw(" mm at 1/").Exact(c.scales().paper).Raw("</title>");
  Rect(c, o.paper);
  out.Raw(" fill=\"none\"");
  c.StrokeColour(kPaperColour);
  out.Raw("/></g>\n");
}

void AreaElement(const Overlays& o, Canvas& c) {
  if (o.area.Empty()) return;
  SvgOut& out = c.out();
  out.Raw("<g id=\"selected-area\"><title>Selected area</title>");
  Rect(c, o.area);
  out.Raw(" fill=\"none\"");
  c.StrokeColour(kAreaColour);
  // Dashes of 6 and gaps of 3 pixels at any zoom, both scaled by the pixel size.
  out.Raw(" stroke-dasharray=\"").Num(6 * c.pixel()).Raw(' ').Num(3 * c.pixel()).Raw("\"/></g>\n");
}

// Must get the same g that ReadOverlays read, as it indexes g.IPoints by the stored numbers. Each
// point is a circle crossed through its centre, labelled at its upper right with its number and
// then its marker.
void IndicatedPointElements(const TJGdata& g, const Overlays& o, Canvas& c) {
  SvgOut& out = c.out();
  out.Raw("<g id=\"indicated-points\" fill=\"none\"");
  c.StrokeColour(kPointColour);
  out.Raw("><title>Indicated points</title>\n");
  const double r = kPointRadius * c.pixel();
  for (int n : o.pointNumbers) {
    const TJwwIndPoint& ip = g.IPoints[static_cast<std::size_t>(n)];
    const std::string marker = MyFunc::Utf16ToUtf8(IndicatedPointMarker(ip.sta));  // ASCII
    const double x = c.X(ip.x), y = c.Y(ip.y);
    out.Raw("<g data-kind=\"indicated-point\" data-index=\"").Int(n).Raw("\" data-marker=\"");
    out.Raw(marker).Raw("\"><circle cx=\"").Num(x).Raw("\" cy=\"").Num(y).Raw("\" r=\"").Num(r);
    out.Raw("\"/><path d=\"M").Num(x - r).Raw(' ').Num(y).Raw('H').Num(x + r).Raw('M').Num(x);
    out.Raw(' ').Num(y - r).Raw('V').Num(y + r).Raw("\"/><text x=\"").Num(x + r).Raw("\" y=\"");
    out.Num(y - r).Raw("\" font-size=\"").Num(kPointLabelSize * c.pixel());
    // The group strokes without fill for circle and cross; the label turns the stroke off and
    // fills instead.
    out.Raw("\" font-family=\"sans-serif\" stroke=\"none\"");
    c.FillColour(kPointColour);
    out.Raw('>').Int(n).Raw(marker).Raw("</text></g>\n");
  }
  out.Raw("</g>\n");
}

}  // namespace RirEvade::draw
