// DrawSvg: checks every entity, fits the view, and writes the document with
// one group per layer group and layer.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Entities.h"
#include "Overlays.h"
#include "View.h"
#include "RirEvade/Draw.h"

namespace RirEvade {
namespace {

using namespace draw;

// Buckets 0 to 255 are group * 16 + layer, bucket 256 holds every other layer, and kNotDrawn marks
// an entity that is left out.
constexpr std::uint16_t kOtherLayers = 256;  // the bucket of layers outside 0 to 15
constexpr std::uint16_t kNotDrawn = 0xFFFF;

std::uint16_t LayerBucket(const TJwwEntAttr& att) {
  // For example, LGrp 2 and Lay 5 give bucket 37, while LGrp 16 goes to kOtherLayers.
  if (att.LGrp < 0 || att.LGrp > 15 || att.Lay < 0 || att.Lay > 15) return kOtherLayers;
  return static_cast<std::uint16_t>(att.LGrp * 16 + att.Lay);
}

void EntityFinding(std::vector<Finding>& findings, std::int32_t index, const char* code,
                   const char* message) {
  Finding f;
  f.entity = index;
  f.code = code;
  f.message = message;
  // The finding records that the entity is left out.
  f.severity = Severity::Error;  // the entity is not drawn
  findings.push_back(std::move(f));
}

// The entities to draw, by layer: their positions in the entity index in
// index order within each layer, and where each layer's run starts.
struct Layers {
  std::vector<std::int32_t> order;
  std::vector<std::int32_t> start;  // 258 entries: run of bucket b is [start[b], start[b + 1])
};

// A counting sort: first count each bucket into start[b + 1], then sum the counts, then place the
// entities in index order. For example, buckets {3, 1, 3} give the order {1, 0, 2}. The sort is
// stable, so entities keep their index order within each layer.
Layers SortByLayer(const std::vector<std::uint16_t>& bucket) {
  Layers l;
  l.start.assign(kOtherLayers + 2, 0);
  for (std::uint16_t b : bucket) {
    if (b != kNotDrawn) ++l.start[b + 1u];
  }
  for (std::size_t b = 1; b < l.start.size(); ++b) l.start[b] += l.start[b - 1];
  l.order.resize(static_cast<std::size_t>(l.start.back()));
  std::vector<std::int32_t> next(l.start.begin(), l.start.end() - 1);
  for (std::size_t i = 0; i < bucket.size(); ++i) {
    if (bucket[i] != kNotDrawn) l.order[static_cast<std::size_t>(next[bucket[i]]++)] = static_cast<std::int32_t>(i);
  }
  return l;
}

const std::u16string& NameAt(const std::vector<std::u16string>& names, std::size_t k) {
  static const std::u16string kNone;
  // A group or layer missing from the array gets the empty name, and Title then writes the bare
  // label.
  return k < names.size() ? names[k] : kNone;
}

std::int32_t StateAt(const std::vector<std::int32_t>& states, std::size_t k) {
  // A missing state reads as 0.
  return k < states.size() ? states[k] : 0;
}

void Title(SvgOut& out, const std::string& what, const std::u16string& name) {
  out.Raw("<title>").Raw(what);
  if (!name.empty()) out.Raw(": ").Text(name);
  out.Raw("</title>\n");
}

// Checks every entity, fits the view and writes the document to out.
void Draw(const TJGdata& g, const DrawOptions& options, Drawing& d, SvgOut& out,
          std::size_t bytesPerEntity) {
  // The scales come first because the extents of the entities and the overlays are measured with
  // them.
  const PaperScales scales = ReadPaperScales(g, d.findings);
  const Overlays overlays = ReadOverlays(g, scales, d.findings);

  // Every entity once: what is wrong with it, its extent, its layer, its fonts.
  const std::size_t count =
      static_cast<std::size_t>(std::clamp<std::int64_t>(g.EntN, 0, std::int64_t(g.EntNo.size())));
  // EntN is clamped to 0 through EntNo.size(), so a negative count draws nothing and an oversized
  // one stops at the end of the index. Each entity stays kNotDrawn until it passes every check.
  std::vector<std::uint16_t> bucket(count, kNotDrawn);
  FontClasses fonts;
  Box extent;
  for (std::size_t i = 0; i < count; ++i) {
    const auto index = static_cast<std::int32_t>(i);
    ValueProblem problem = ValueProblem::None;
    std::uint16_t layer = kNotDrawn;
    const bool found = VisitEntity(g, g.EntNo[i], [&](const auto& rec) {
      problem = EntityExtent(rec, scales, extent);
      layer = LayerBucket(rec.att);
      // Fonts are noted only for entities that are drawn, so the style lists no font class that
      // goes unused.
      if (problem == ValueProblem::None) NoteFonts(rec, fonts);
    });
    // Only the first problem found is reported: a missing entity, then a non-finite value, then a
    // huge one.
    if (!found) {
      EntityFinding(d.findings, index, "bad-index", "the index entry names no entity; not drawn");
    } else if (problem == ValueProblem::NonFinite) {
      EntityFinding(d.findings, index, "non-finite", "a value is not a finite number; not drawn");
    } else if (problem == ValueProblem::Huge) {
      EntityFinding(d.findings, index, "huge-value", "a value lies beyond 1e12; not drawn");
    } else {
      bucket[i] = layer;
    }
  }

  // The view fits the entities and indicated points, or the paper; when the
  // one is missing, the other.
  Box drawn = extent;
  drawn.Add(overlays.points);
  const bool fitPaper = options.fit == DrawOptions::Fit::Paper;
  const Box& wanted = fitPaper ? overlays.paper : drawn;
  const Box& otherwise = fitPaper ? drawn : overlays.paper;
  // For example, fitting the paper when there is no paper frame fits the entities and indicated
  // points instead.
  d.view = FitView(wanted.Empty() ? otherwise : wanted, options);
  const Box visible = VisibleBox(d.view);
  // Fitting the paper may leave entities outside the picture; they are left out.
  const bool cull = fitPaper;

  const Layers layers = SortByLayer(bucket);
  // The string overload passes 256 and the stream overload passes 0, so only the string is
  // reserved.
  if (bytesPerEntity > 0) {
    // Room for the usual entity; pages that stay unused are never touched.
    d.svg.reserve(layers.order.size() * bytesPerEntity + 65536);
  }
  Canvas canvas(out, d.view, scales, fonts);
  // The viewBox is in drawing units: the pixel size divided by the scale.
  const double viewWidth = d.view.width / d.view.scale, viewHeight = d.view.height / d.view.scale;

  out.Raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
  out.Raw("<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"").Int(d.view.width);
  out.Raw("\" height=\"").Int(d.view.height).Raw("\" viewBox=\"0 0 ").Exact(viewWidth).Raw(' ');
  out.Exact(viewHeight).Raw("\" xml:space=\"preserve\" data-left=\"").Exact(d.view.left);
  out.Raw("\" data-top=\"").Exact(d.view.top).Raw("\" data-scale=\"").Exact(d.view.scale);
  out.Raw("\">\n<title>");
  if (g.ZumenFile.empty()) {
    out.Raw("Exchange");
  } else {
    out.Text(g.ZumenFile);
  }
  out.Raw("</title>\n");
  fonts.WriteStyle(out);
  if (!options.background.empty()) {
    out.Raw("<rect id=\"background\" width=\"").Exact(viewWidth).Raw("\" height=\"");
    out.Exact(viewHeight).Raw("\" fill=\"").Text(options.background).Raw("\"/>\n");
  }
  // The header values are written with Exact; the element coordinates that follow use the fewer
  // decimals that this view needs.
  out.SetDecimals(CoordinateDecimals(d.view));
  // This width is the one-pixel default that Stroke leaves in place for thin lines.
  out.Raw("<g stroke-width=\"").Num(canvas.pixel()).Raw("\">\n");
  PaperElement(g, overlays, canvas);
  AreaElement(overlays, canvas);

  out.Raw("<g id=\"entities\" fill=\"none\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n");
  // A second visit of each entity: with culling on, its extent is measured again, and an entity
  // outside the visible box is skipped.
  auto drawRun = [&](std::size_t b) {
    for (auto k = layers.start[b]; k < layers.start[b + 1]; ++k) {
      const std::int32_t index = layers.order[static_cast<std::size_t>(k)];
      const TJwwEntNo& e = g.EntNo[static_cast<std::size_t>(index)];
      VisitEntity(g, e, [&](const auto& rec) {
        if (cull) {
          Box own;
          EntityExtent(rec, scales, own);
          if (!own.Intersects(visible)) return;
        }
        EntityElement(rec, e.yn, index, canvas);
      });
    }
  };
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (std::size_t group = 0; group < 16; ++group) {
    const std::string number = std::to_string(group);
    out.Raw("<g id=\"lg").Raw(number).Raw("\" data-state=\"").Int(StateAt(g.LGrpStat, group));
    out.Raw("\">");
    // Titles also give the numbers as hex digits: group 10 and layer 11 read "Layer 10-11 (A-B)".
    Title(out, "Layer group " + number + " (" + kHex[group] + ")", NameAt(g.LGrpName, group));
    for (std::size_t layer = 0; layer < 16; ++layer) {
      const std::size_t b = group * 16 + layer;
      out.Raw("<g id=\"lg").Raw(number).Raw("-ly").Int(std::int64_t(layer)).Raw("\" data-state=\"");
      out.Int(StateAt(g.LayStat, b)).Raw("\">");
      Title(out, "Layer " + number + "-" + std::to_string(layer) + " (" + kHex[group] + "-" +
                     kHex[layer] + ")",
            NameAt(g.LayName, b));
      drawRun(b);
      out.Raw("</g>\n");
    }
    out.Raw("</g>\n");
  }
  // The group of other layers is written only when its run is not empty.
  if (layers.start[kOtherLayers] < layers.start[kOtherLayers + 1]) {
    out.Raw("<g id=\"lg-other\"><title>Layer groups or layers outside 0 to 15</title>\n");
    drawRun(kOtherLayers);
    out.Raw("</g>\n");
  }
  out.Raw("</g>\n");
  IndicatedPointElements(g, overlays, canvas);
  out.Raw("</g>\n</svg>\n");
  out.Flush();
}

}  // namespace

Drawing DrawSvg(const TJGdata& g, const DrawOptions& options) {
  Drawing d;
  {
    SvgOut out(d.svg);
    // A reserve of 256 bytes per drawn entity, plus a margin, for the string output.
    Draw(g, options, d, out, 256);
  }
  return d;
}

Drawing DrawSvg(const TJGdata& g, std::ostream& stream, const DrawOptions& options) {
  Drawing d;
  SvgOut out(stream);
  // Passing 0 reserves nothing, since the output goes to the stream.
  Draw(g, options, d, out, 0);
  return d;
}

}  // namespace RirEvade
