// Replaying stored entities as output commands, with stored or new attributes,
// and on request reporting what is not given back.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "MyFunc/MyFunc.h"
#include "RirEvade/RirEvade.h"
#include "detail/EscapePoll.h"
#include "model/Internals.h"
#include "replay/ReplaySkip.h"
#include "model/Vocabulary.h"

namespace RirEvade {
namespace {

using detail::InLayerRange;

// Room in the output queue for a replay of count entities: about two lines
// each, an entity and a change of attributes, so the queue moves at most
// rarely while it fills.
void ReserveReplay(TJGdata& g, std::size_t count) {
  detail::Internals::ReserveQueue(g, 2 * static_cast<std::int64_t>(count));
}

// The stored value unless the parameter overrides it (-1 keeps the stored one).
std::int32_t Pick(std::int32_t parameter, std::int32_t stored) {
  return parameter == -1 ? stored : parameter;
}

// The record at position no of an array, or nullptr when no lies outside it.
template <class T>
const T* At(const std::vector<T>& array, std::int32_t no) {
  if (no < 0 || static_cast<std::size_t>(no) >= array.size()) return nullptr;
  return &array[static_cast<std::size_t>(no)];
}

using Overrides = detail::Internals::ReplayOverrides;

void SendLayer(TJGdata& g, const Overrides& o, const TJwwEntAttr& att) {
  g.S_LGrp(InLayerRange(o.layerGroup) ? o.layerGroup : att.LGrp);
  g.S_Lay(InLayerRange(o.layer) ? o.layer : att.Lay);
}

// Layer group, layer, colour, line type and width of lines, circles and arcs.
void SendLineAttributes(TJGdata& g, const Overrides& o, const TJwwEntAttr& att) {
  SendLayer(g, o, att);
  g.S_Col(Pick(o.colour, att.Col), 0);
  g.S_Ltp(Pick(o.lineType, att.Ltp), 0);
  g.S_Wid(Pick(o.width, att.Wid));
}

// The colour of a solid: its RGB value when it has colour 10 and the colour
// is kept.
void SendSolidColour(TJGdata& g, const Overrides& o, std::int32_t storedCol, std::int32_t storedColor) {
  if (o.colour == -1) {
    if (storedCol == 10) {
      g.S_SCol(storedColor);
    } else {
      g.S_Col(storedCol, 0);
    }
  } else if (o.colour == 10) {
    g.S_SCol(o.solidRgb);
  } else {
    g.S_Col(o.colour, 0);
  }
}

// Text kind, sizes, colour, cc value and font of a text or a dimension's text.
void SendTextAttributes(TJGdata& g, const Overrides& o, const TJwwEntText& t) {
  if (o.textColour == -1) {
    g.S_Mjs(t.cn, t.mw, t.mh, t.md, t.att.Col, 0);
  } else {
    g.S_Mjs(0, t.mw, t.mh, t.md, o.textColour, 0);
  }
  g.S_Mbs(Pick(o.textCc, t.cc));
  g.S_Font(t.fo);
}

using Overrides = detail::Internals::ReplayOverrides;

// One stored entity as output commands: its attributes, then the entity.
// kind tells apart the kinds that share a record type.
void Send(TJGdata& g, const TJwwEntLine& e, std::int32_t, const Overrides& o) {
  SendLineAttributes(g, o, e.att);
  g.S_Attr(e.att.Attr);
  g.S_Line(e.x1, e.y1, e.x2, e.y2);
}

void Send(TJGdata& g, const TJwwEntCircle& e, std::int32_t, const Overrides& o) {
  SendLineAttributes(g, o, e.att);
  g.S_Attr(e.att.Attr);
  g.S_Circle(e.cx, e.cy, e.cr);
}

void Send(TJGdata& g, const TJwwEntArc& e, std::int32_t, const Overrides& o) {
  SendLineAttributes(g, o, e.att);
  g.S_Attr(e.att.Attr);
  g.S_Arc(e.cx, e.cy, e.cr, e.sa, e.ea, e.he, e.ka);
}

void Send(TJGdata& g, const TJwwEntPnt& e, std::int32_t, const Overrides& o) {
  SendLayer(g, o, e.att);
  g.S_PCol(Pick(o.colour, e.att.Col), 0);
  g.S_Wid(Pick(o.width, e.att.Wid));
  g.S_Attr(e.att.Attr);
  g.S_Ten(e.px, e.py);
}

void Send(TJGdata& g, const TJwwEntMark& e, std::int32_t, const Overrides& o) {
  SendLayer(g, o, e.att);
  g.S_PCol(Pick(o.colour, e.att.Col), 0);
  g.S_Wid(Pick(o.width, e.att.Wid));
  g.S_Attr(e.att.Attr);
  g.S_Mark(e.px, e.py, e.bai, e.ang, e.cod);
}

void Send(TJGdata& g, const TJwwEntText& e, std::int32_t, const Overrides& o) {
  SendLayer(g, o, e.att);
  SendTextAttributes(g, o, e);
  g.S_Attr(e.att.Attr);
  g.S_Text(e.no, e.x1, e.y1, e.x2, e.y2, e.st);
}

// Layer group, layer and bits from the dimension, colour, line type and
// width from its line, the text attributes from its text.
void Send(TJGdata& g, const TJwwEntDim& e, std::int32_t, const Overrides& o) {
  SendLayer(g, o, e.att);
  g.S_Col(Pick(o.colour, e.lin.att.Col), 0);
  g.S_Ltp(Pick(o.lineType, e.lin.att.Ltp), 0);
  g.S_Wid(Pick(o.width, e.lin.att.Wid));
  SendTextAttributes(g, o, e.txt);
  g.S_Attr(e.att.Attr);
  g.S_Dim(e.lin.x1, e.lin.y1, e.lin.x2, e.lin.y2, e.txt.x1, e.txt.y1, e.txt.x2, e.txt.y2,
          e.txt.st);
}

void Send(TJGdata& g, const TJwwEntSld2& e, std::int32_t, const Overrides& o) {
  SendLayer(g, o, e.att);
  SendSolidColour(g, o, e.att.Col, e.Color);
  g.S_Wid(Pick(o.width, e.att.Wid));
  g.S_Attr(e.att.Attr);
  g.S_Solid2(e.x1, e.y1, e.x2, e.y2);
}

void Send(TJGdata& g, const TJwwEntSld3& e, std::int32_t, const Overrides& o) {
  SendLayer(g, o, e.att);
  SendSolidColour(g, o, e.att.Col, e.Color);
  g.S_Attr(e.att.Attr);
  g.S_Solid3(e.x1, e.y1, e.x2, e.y2, e.x3, e.y3);
}

void Send(TJGdata& g, const TJwwEntSld4& e, std::int32_t, const Overrides& o) {
  SendLayer(g, o, e.att);
  SendSolidColour(g, o, e.att.Col, e.Color);
  g.S_Attr(e.att.Attr);
  g.S_Solid4(e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, e.x4, e.y4);
}

// Kind 12 ("sc") and kind 13 ("se", which also carries a width).
void Send(TJGdata& g, const TJwwEntSldC& e, std::int32_t kind, const Overrides& o) {
  SendLayer(g, o, e.att);
  SendSolidColour(g, o, e.att.Col, e.Color);
  if (kind == EntKind::SolidE) g.S_Wid(Pick(o.width, e.att.Wid));
  g.S_Attr(e.att.Attr);
  if (kind == EntKind::SolidE) {
    g.S_SolidD(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.fl);
  } else {
    g.S_SolidC(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.fl);
  }
}

// Kind 14 ("so") and kind 15 ("sg").
void Send(TJGdata& g, const TJwwEntSldD& e, std::int32_t kind, const Overrides& o) {
  SendLayer(g, o, e.att);
  SendSolidColour(g, o, e.att.Col, e.Color);
  g.S_Attr(e.att.Attr);
  if (kind == EntKind::SolidG) {
    g.S_SolidG(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.ri);
  } else {
    g.S_SolidO(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.ri);
  }
}

// The entity at position no of an array of the kind, when there is one.
template <class T>
void SendAt(TJGdata& g, const std::vector<T>& array, std::int32_t no, std::int32_t kind,
            const Overrides& o) {
  if (const T* e = At(array, no)) Send(g, *e, kind, o);
}

// Hands the sink the entry at position i when the replay does not give it
// back.
void ReportSkip(const TJGdata& g, std::size_t i, FindingSink* skipped) {
  if (skipped == nullptr) return;
  Finding f;
  if (detail::ReplaySkipAt(g, i, f)) skipped->Report(f);
}

void ReportInterrupted(FindingSink* skipped) {
  if (skipped != nullptr) skipped->Report(detail::ReplayInterrupted());
}

}  // namespace

void TJGdata::SendEntLine(std::int32_t no, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                          std::int32_t a4, std::int32_t a5) {
  SendAt(*this, EntLine, no, EntKind::Line, {a1, a2, a3, a4, a5, -1, -1, 0});
}

bool TJGdata::SendEntLineP(std::int32_t no, std::int32_t p, std::int32_t& c, std::int32_t a1,
                           std::int32_t a2, std::int32_t a3, std::int32_t a4, std::int32_t a5) {
  const TJwwEntLine* e = At(EntLine, no);
  if (!e) return false;
  SendLineAttributes(*this, {a1, a2, a3, a4, a5, -1, -1, 0}, e->att);
  if (e->CrvNo > 0 && e->CrvNo != c) {
    S_PLineStart();
    c = e->CrvNo;
  }
  S_Attr(e->att.Attr);
  S_Line(e->x1, e->y1, e->x2, e->y2);

  // The group goes on when the next index entry is a line of the same group.
  const std::int64_t next = static_cast<std::int64_t>(p) + 1;
  bool continues = false;
  if (c > 0 && next <= static_cast<std::int64_t>(EntN) - 1 &&
      static_cast<std::size_t>(next) < EntNo.size()) {
    const TJwwEntNo& entry = EntNo[static_cast<std::size_t>(next)];
    const TJwwEntLine* following = entry.yn == EntKind::Line ? At(EntLine, entry.no) : nullptr;
    continues = following && following->CrvNo == c;
  }
  if (!continues) {
    if (c > 0) S_PLineEnd();
    c = 0;
  }
  return continues;
}

void TJGdata::SendEntCirc(std::int32_t no, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                          std::int32_t a4, std::int32_t a5) {
  SendAt(*this, EntCirc, no, EntKind::Circle, {a1, a2, a3, a4, a5, -1, -1, 0});
}

void TJGdata::SendEntArc(std::int32_t no, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                         std::int32_t a4, std::int32_t a5) {
  SendAt(*this, EntArc, no, EntKind::Arc, {a1, a2, a3, a4, a5, -1, -1, 0});
}

void TJGdata::SendEntPnt(std::int32_t no, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                         std::int32_t a5) {
  SendAt(*this, EntPnt, no, EntKind::Point, {a1, a2, a3, -1, a5, -1, -1, 0});
}

void TJGdata::SendEntMark(std::int32_t no, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                          std::int32_t a5) {
  SendAt(*this, EntMark, no, EntKind::Mark, {a1, a2, a3, -1, a5, -1, -1, 0});
}

void TJGdata::SendEntText(std::int32_t no, std::int32_t a1, std::int32_t a2, std::int32_t a6,
                          std::int32_t a7) {
  SendAt(*this, EntText, no, EntKind::Text, {a1, a2, -1, -1, -1, a6, a7, 0});
}

void TJGdata::SendEntDim(std::int32_t no, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                         std::int32_t a4, std::int32_t a5, std::int32_t a6, std::int32_t a7) {
  SendAt(*this, EntDim, no, EntKind::Dimension, {a1, a2, a3, a4, a5, a6, a7, 0});
}

void TJGdata::SendEntSld2(std::int32_t no, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                          std::int32_t a8, std::int32_t a5) {
  SendAt(*this, EntSld2, no, EntKind::Solid2, {a1, a2, a3, -1, a5, -1, -1, a8});
}

void TJGdata::SendEntSld3(std::int32_t no, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                          std::int32_t a8) {
  SendAt(*this, EntSld3, no, EntKind::Solid3, {a1, a2, a3, -1, -1, -1, -1, a8});
}

void TJGdata::SendEntSld4(std::int32_t no, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                          std::int32_t a8) {
  SendAt(*this, EntSld4, no, EntKind::Solid4, {a1, a2, a3, -1, -1, -1, -1, a8});
}

void TJGdata::SendEntSldC(std::int32_t no, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                          std::int32_t a8) {
  SendAt(*this, EntSldC, no, EntKind::SolidC, {a1, a2, a3, -1, -1, -1, -1, a8});
}

void TJGdata::SendEntSldE(std::int32_t no, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                          std::int32_t a8, std::int32_t a5) {
  SendAt(*this, EntSldE, no, EntKind::SolidE, {a1, a2, a3, -1, a5, -1, -1, a8});
}

void TJGdata::SendEntSldO(std::int32_t no, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                          std::int32_t a8) {
  SendAt(*this, EntSldO, no, EntKind::SolidO, {a1, a2, a3, -1, -1, -1, -1, a8});
}

void TJGdata::SendEntSldG(std::int32_t no, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                          std::int32_t a8) {
  SendAt(*this, EntSldG, no, EntKind::SolidG, {a1, a2, a3, -1, -1, -1, -1, a8});
}

void TJGdata::S_EntAll(std::int32_t a1, std::int32_t a2, std::int32_t a3, std::int32_t a4,
                       std::int32_t a5, std::int32_t a6, std::int32_t a7, std::int32_t a8) {
  detail::Internals::EntAll(*this, {a1, a2, a3, a4, a5, a6, a7, a8}, nullptr);
}

void TJGdata::S_EntAll(std::int32_t a1, std::int32_t a2, std::int32_t a3, std::int32_t a4,
                       std::int32_t a5, std::int32_t a6, std::int32_t a7, std::int32_t a8,
                       FindingSink& skipped) {
  detail::Internals::EntAll(*this, {a1, a2, a3, a4, a5, a6, a7, a8}, &skipped);
}

void TJGdata::S_EntAllp(std::int32_t a1, std::int32_t a2, std::int32_t a3, std::int32_t a4,
                        std::int32_t a5, std::int32_t a6, std::int32_t a7, std::int32_t a8) {
  detail::Internals::EntAllp(*this, {a1, a2, a3, a4, a5, a6, a7, a8}, nullptr);
}

void TJGdata::S_EntAllp(std::int32_t a1, std::int32_t a2, std::int32_t a3, std::int32_t a4,
                        std::int32_t a5, std::int32_t a6, std::int32_t a7, std::int32_t a8,
                        FindingSink& skipped) {
  detail::Internals::EntAllp(*this, {a1, a2, a3, a4, a5, a6, a7, a8}, &skipped);
}

}  // namespace RirEvade

namespace RirEvade::detail {

void Internals::SendEntity(TJGdata& g, const TJwwEntNo& e, const ReplayOverrides& o) {
  // Each kind's replay operation with the overrides it takes, by kind code;
  // the block record (8) is never replayed.
  using Operation = void (*)(TJGdata&, std::int32_t no, const ReplayOverrides&);
  static constexpr Operation kByKind[EntKind::SolidG + 1] = {
      nullptr,
      [](TJGdata& t, std::int32_t no, const ReplayOverrides& r) {
        t.SendEntLine(no, r.layerGroup, r.layer, r.colour, r.lineType, r.width);
      },
      [](TJGdata& t, std::int32_t no, const ReplayOverrides& r) {
        t.SendEntCirc(no, r.layerGroup, r.layer, r.colour, r.lineType, r.width);
      },
      [](TJGdata& t, std::int32_t no, const ReplayOverrides& r) {
        t.SendEntArc(no, r.layerGroup, r.layer, r.colour, r.lineType, r.width);
      },
      [](TJGdata& t, std::int32_t no, const ReplayOverrides& r) {
        t.SendEntText(no, r.layerGroup, r.layer, r.textColour, r.textCc);
      },
      [](TJGdata& t, std::int32_t no, const ReplayOverrides& r) {
        t.SendEntPnt(no, r.layerGroup, r.layer, r.colour, r.width);
      },
      [](TJGdata& t, std::int32_t no, const ReplayOverrides& r) {
        t.SendEntMark(no, r.layerGroup, r.layer, r.colour, r.width);
      },
      [](TJGdata& t, std::int32_t no, const ReplayOverrides& r) {
        t.SendEntDim(no, r.layerGroup, r.layer, r.colour, r.lineType, r.width, r.textColour, r.textCc);
      },
      nullptr,
      [](TJGdata& t, std::int32_t no, const ReplayOverrides& r) {
        t.SendEntSld2(no, r.layerGroup, r.layer, r.colour, r.solidRgb, r.width);
      },
      [](TJGdata& t, std::int32_t no, const ReplayOverrides& r) {
        t.SendEntSld3(no, r.layerGroup, r.layer, r.colour, r.solidRgb);
      },
      [](TJGdata& t, std::int32_t no, const ReplayOverrides& r) {
        t.SendEntSld4(no, r.layerGroup, r.layer, r.colour, r.solidRgb);
      },
      [](TJGdata& t, std::int32_t no, const ReplayOverrides& r) {
        t.SendEntSldC(no, r.layerGroup, r.layer, r.colour, r.solidRgb);
      },
      [](TJGdata& t, std::int32_t no, const ReplayOverrides& r) {
        t.SendEntSldE(no, r.layerGroup, r.layer, r.colour, r.solidRgb, r.width);
      },
      [](TJGdata& t, std::int32_t no, const ReplayOverrides& r) {
        t.SendEntSldO(no, r.layerGroup, r.layer, r.colour, r.solidRgb);
      },
      [](TJGdata& t, std::int32_t no, const ReplayOverrides& r) {
        t.SendEntSldG(no, r.layerGroup, r.layer, r.colour, r.solidRgb);
      },
  };
  if (e.yn < 0 || e.yn > EntKind::SolidG || kByKind[e.yn] == nullptr) return;
  kByKind[e.yn](g, e.no, o);
}

void Internals::EntAll(TJGdata& g, const ReplayOverrides& o, FindingSink* skipped) {
  if (g.Zusun) g.SendMem(u"bz");
  const std::size_t count = std::min(static_cast<std::size_t>(std::max(g.EntN, 0)), g.EntNo.size());
  ReserveReplay(g, count);
  MyFunc::detail::EscapePoll escape;
  for (std::size_t i = 0; i < count; ++i) {
    if (i % 100 == 0 && escape.Down()) {
      g.StopRirEvade();
      ReportInterrupted(skipped);
      break;
    }
    ReportSkip(g, i, skipped);
    SendEntity(g, g.EntNo[i], o);
  }
  g.S_LGrp(g.CurLGrp);
  g.S_Lay(g.CurLay);
}

void Internals::EntAllp(TJGdata& g, const ReplayOverrides& o, FindingSink* skipped) {
  if (g.Zusun) g.SendMem(u"bz");
  std::int32_t group = 0;
  std::int32_t highestGroup = 0;
  bool interrupted = false;
  const std::size_t count = std::min(static_cast<std::size_t>(std::max(g.EntN, 0)), g.EntNo.size());
  ReserveReplay(g, count);
  MyFunc::detail::EscapePoll escape;

  // First pass: everything but the lines of curve groups, which are noted
  // with their positions in the index for the second pass.
  std::vector<std::pair<std::int32_t, std::int32_t>> grouped;  // (group, index position)
  for (std::size_t i = 0; i < count; ++i) {
    if (i % 100 == 0 && escape.Down()) {
      interrupted = true;
      break;
    }
    // Skipped grouped lines are reported here too, in index order.
    ReportSkip(g, i, skipped);
    const TJwwEntNo e = g.EntNo[i];
    const auto position = static_cast<std::int32_t>(i);
    if (e.yn != EntKind::Line) {
      SendEntity(g, e, o);
      continue;
    }
    const TJwwEntLine* line = At(g.EntLine, e.no);
    if (line && line->CrvNo > 0) {
      highestGroup = std::max(highestGroup, line->CrvNo);
      grouped.emplace_back(line->CrvNo, position);
    } else {
      g.SendEntLineP(e.no, position, group, o.layerGroup, o.layer, o.colour, o.lineType, o.width);
    }
  }

  // Second pass: each group number from 1 to the highest, its lines in index
  // order. The lines are sorted by group once instead of walking the whole
  // index per group; the Escape key is still polled once per group number.
  if (!interrupted && highestGroup > 0) {
    std::sort(grouped.begin(), grouped.end());
    std::size_t k = 0;
    for (std::int32_t j = 1; j <= highestGroup; ++j) {
      if (escape.Down()) {
        interrupted = true;
        break;
      }
      group = 0;
      for (; k < grouped.size() && grouped[k].first == j; ++k) {
        const std::int32_t position = grouped[k].second;
        const bool last = k + 1 == grouped.size() || grouped[k + 1].first != j;
        const std::int32_t lookAhead =
            last ? static_cast<std::int32_t>(std::min<std::int64_t>(
                       static_cast<std::int64_t>(g.EntN) + 1, INT32_MAX))
                 : grouped[k + 1].second - 1;
        g.SendEntLineP(g.EntNo[static_cast<std::size_t>(position)].no, lookAhead, group, o.layerGroup, o.layer,
                       o.colour, o.lineType, o.width);
      }
      if (j == INT32_MAX) break;
    }
  }
  if (interrupted) {
    g.StopRirEvade();
    ReportInterrupted(skipped);
  }
  g.S_LGrp(g.CurLGrp);
  g.S_Lay(g.CurLay);
}

}  // namespace RirEvade::detail
