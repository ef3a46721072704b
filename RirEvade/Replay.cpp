// Replaying stored entities as output commands, with stored or new attributes.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "MyFunc/MyFunc.h"
#include "RirEvade/RirEvade.h"

namespace RirEvade {
namespace {

// Applies to both layer groups and layers. Any value outside 0 to 15, such as -1, falls back to
// the stored one.
bool InLayerRange(std::int32_t v) { return v >= 0 && v <= 15; }

// The stored value unless the parameter overrides it (-1 keeps the stored one).
std::int32_t Pick(std::int32_t parameter, std::int32_t stored) {
  // Only -1 means keep: Pick(-1, 5) is 5 and Pick(3, 5) is 3, but Pick(-2, 5) is -2.
  return parameter == -1 ? stored : parameter;
}

// The record at position no of an array, or nullptr when no lies outside it.
template <class T>
const T* At(const std::vector<T>& array, std::int32_t no) {
  // The sign test comes before the cast, so a negative no cannot wrap into a huge index.
  if (no < 0 || static_cast<std::size_t>(no) >= array.size()) return nullptr;
  return &array[static_cast<std::size_t>(no)];
}

// For example, a1 = 20 sends the stored att.LGrp, while a2 = 4 sends layer 4.
void SendLayer(TJGdata& g, std::int32_t a1, std::int32_t a2, const TJwwEntAttr& att) {
  g.S_LGrp(InLayerRange(a1) ? a1 : att.LGrp);
  g.S_Lay(InLayerRange(a2) ? a2 : att.Lay);
}

// Layer group, layer, colour, line type and width of lines, circles and arcs.
void SendLineAttributes(TJGdata& g, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                        std::int32_t a4, std::int32_t a5, const TJwwEntAttr& att) {
  // The order is layer group, layer, colour, line type, width. The second argument of S_Col and
  // S_Ltp is always 0.
  SendLayer(g, a1, a2, att);
  g.S_Col(Pick(a3, att.Col), 0);
  g.S_Ltp(Pick(a4, att.Ltp), 0);
  g.S_Wid(Pick(a5, att.Wid));
}

// The colour of a solid: its RGB value when it has colour 10 and a3 keeps it.
void SendSolidColour(TJGdata& g, std::int32_t a3, std::int32_t a8, std::int32_t storedCol,
                     std::int32_t storedColor) {
  // With a3 = -1, a stored colour of 10 sends the stored RGB value through S_SCol, and any other
  // stored colour goes through S_Col. With a3 = 10, a8 is the RGB value, for example S_SCol(a8).
  // Any other a3 overrides the colour through S_Col.
  if (a3 == -1) {
    if (storedCol == 10) {
      g.S_SCol(storedColor);
    } else {
      g.S_Col(storedCol, 0);
    }
  } else if (a3 == 10) {
    g.S_SCol(a8);
  } else {
    g.S_Col(a3, 0);
  }
}

// Text kind, sizes, colour, cc value and font of a text or a dimension's text.
void SendTextAttributes(TJGdata& g, std::int32_t a6, std::int32_t a7, const TJwwEntText& t) {
  // With a6 = -1, the stored kind and the text's own colour are sent. Otherwise kind 0 is sent
  // with the stored sizes and a6 as the colour.
  if (a6 == -1) {
    g.S_Mjs(t.cn, t.mw, t.mh, t.md, t.att.Col, 0);
  } else {
    g.S_Mjs(0, t.mw, t.mh, t.md, a6, 0);
  }
  g.S_Mbs(Pick(a7, t.cc));
  g.S_Font(t.fo);
}

}  // namespace

// A no outside EntLine sends nothing at all, not even attributes. Otherwise attributes go out
// first, then the bits, then the geometry.
void TJGdata::SendEntLine(std::int32_t no, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                          std::int32_t a4, std::int32_t a5) {
  const TJwwEntLine* e = At(EntLine, no);
  if (!e) return;
  SendLineAttributes(*this, a1, a2, a3, a4, a5, e->att);
  S_Attr(e->att.Attr);
  S_Line(e->x1, e->y1, e->x2, e->y2);
}

// c is the number of the group that is currently open, kept by the caller between calls, with 0
// meaning none. p is the index position whose successor decides whether the group goes on.
bool TJGdata::SendEntLineP(std::int32_t no, std::int32_t p, std::int32_t& c, std::int32_t a1,
                           std::int32_t a2, std::int32_t a3, std::int32_t a4, std::int32_t a5) {
  const TJwwEntLine* e = At(EntLine, no);
  if (!e) return false;
  SendLineAttributes(*this, a1, a2, a3, a4, a5, e->att);
  // A new group starts only when the line's CrvNo differs from c, so later lines of the same open
  // group do not restart it.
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
    const TJwwEntLine* following = entry.yn == 1 ? At(EntLine, entry.no) : nullptr;
    continues = following && following->CrvNo == c;
  }
  // For example, with group 3 at positions 4 and 5: the call for p = 4 opens group 3 and returns
  // true, and the call for p = 5 finds that entry 6 is not group 3, so it sends S_PLineEnd and
  // resets c.
  if (!continues) {
    if (c > 0) S_PLineEnd();
    c = 0;
  }
  return continues;
}

// Circles and arcs take the same five attribute overrides as lines.
void TJGdata::SendEntCirc(std::int32_t no, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                          std::int32_t a4, std::int32_t a5) {
  const TJwwEntCircle* e = At(EntCirc, no);
  if (!e) return;
  SendLineAttributes(*this, a1, a2, a3, a4, a5, e->att);
  S_Attr(e->att.Attr);
  S_Circle(e->cx, e->cy, e->cr);
}

void TJGdata::SendEntArc(std::int32_t no, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                         std::int32_t a4, std::int32_t a5) {
  const TJwwEntArc* e = At(EntArc, no);
  if (!e) return;
  SendLineAttributes(*this, a1, a2, a3, a4, a5, e->att);
  S_Attr(e->att.Attr);
  S_Arc(e->cx, e->cy, e->cr, e->sa, e->ea, e->he, e->ka);
}

// Points and marks take a point colour through S_PCol and a width, but no line type.
void TJGdata::SendEntPnt(std::int32_t no, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                         std::int32_t a5) {
  const TJwwEntPnt* e = At(EntPnt, no);
  if (!e) return;
  SendLayer(*this, a1, a2, e->att);
  S_PCol(Pick(a3, e->att.Col), 0);
  S_Wid(Pick(a5, e->att.Wid));
  S_Attr(e->att.Attr);
  S_Ten(e->px, e->py);
}

void TJGdata::SendEntMark(std::int32_t no, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                          std::int32_t a5) {
  const TJwwEntMark* e = At(EntMark, no);
  if (!e) return;
  SendLayer(*this, a1, a2, e->att);
  S_PCol(Pick(a3, e->att.Col), 0);
  S_Wid(Pick(a5, e->att.Wid));
  S_Attr(e->att.Attr);
  S_Mark(e->px, e->py, e->bai, e->ang, e->cod);
}

// Texts send no S_Col; their colour goes out inside S_Mjs.
void TJGdata::SendEntText(std::int32_t no, std::int32_t a1, std::int32_t a2, std::int32_t a6,
                          std::int32_t a7) {
  const TJwwEntText* e = At(EntText, no);
  if (!e) return;
  SendLayer(*this, a1, a2, e->att);
  SendTextAttributes(*this, a6, a7, *e);
  S_Attr(e->att.Attr);
  S_Text(e->no, e->x1, e->y1, e->x2, e->y2, e->st);
}

void TJGdata::SendEntDim(std::int32_t no, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                         std::int32_t a4, std::int32_t a5, std::int32_t a6, std::int32_t a7) {
  const TJwwEntDim* e = At(EntDim, no);
  if (!e) return;
  // Layer group, layer and bits from the dimension, colour, line type and
  // width from its line, the text attributes from its text.
  SendLayer(*this, a1, a2, e->att);
  // The dimension's own att gives layer group, layer and bits, while the colour, line type and
  // width come from its line.
  S_Col(Pick(a3, e->lin.att.Col), 0);
  S_Ltp(Pick(a4, e->lin.att.Ltp), 0);
  S_Wid(Pick(a5, e->lin.att.Wid));
  SendTextAttributes(*this, a6, a7, e->txt);
  S_Attr(e->att.Attr);
  S_Dim(e->lin.x1, e->lin.y1, e->lin.x2, e->lin.y2, e->txt.x1, e->txt.y1, e->txt.x2, e->txt.y2,
        e->txt.st);
}

// Among the solids, only Sld2 and SldE also send a width; note the order a3, a8, a5 here.
void TJGdata::SendEntSld2(std::int32_t no, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                          std::int32_t a8, std::int32_t a5) {
  const TJwwEntSld2* e = At(EntSld2, no);
  if (!e) return;
  SendLayer(*this, a1, a2, e->att);
  SendSolidColour(*this, a3, a8, e->att.Col, e->Color);
  S_Wid(Pick(a5, e->att.Wid));
  S_Attr(e->att.Attr);
  S_Solid2(e->x1, e->y1, e->x2, e->y2);
}

void TJGdata::SendEntSld3(std::int32_t no, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                          std::int32_t a8) {
  const TJwwEntSld3* e = At(EntSld3, no);
  if (!e) return;
  SendLayer(*this, a1, a2, e->att);
  SendSolidColour(*this, a3, a8, e->att.Col, e->Color);
  S_Attr(e->att.Attr);
  S_Solid3(e->x1, e->y1, e->x2, e->y2, e->x3, e->y3);
}

void TJGdata::SendEntSld4(std::int32_t no, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                          std::int32_t a8) {
  const TJwwEntSld4* e = At(EntSld4, no);
  if (!e) return;
  SendLayer(*this, a1, a2, e->att);
  SendSolidColour(*this, a3, a8, e->att.Col, e->Color);
  S_Attr(e->att.Attr);
  S_Solid4(e->x1, e->y1, e->x2, e->y2, e->x3, e->y3, e->x4, e->y4);
}

void TJGdata::SendEntSldC(std::int32_t no, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                          std::int32_t a8) {
  const TJwwEntSldC* e = At(EntSldC, no);
  if (!e) return;
  SendLayer(*this, a1, a2, e->att);
  SendSolidColour(*this, a3, a8, e->att.Col, e->Color);
  S_Attr(e->att.Attr);
  S_SolidC(e->cx, e->cy, e->cr, e->he, e->ka, e->sa, e->da, e->fl);
}

void TJGdata::SendEntSldE(std::int32_t no, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                          std::int32_t a8, std::int32_t a5) {
  const TJwwEntSldC* e = At(EntSldE, no);
  if (!e) return;
  SendLayer(*this, a1, a2, e->att);
  SendSolidColour(*this, a3, a8, e->att.Col, e->Color);
  S_Wid(Pick(a5, e->att.Wid));
  S_Attr(e->att.Attr);
  S_SolidD(e->cx, e->cy, e->cr, e->he, e->ka, e->sa, e->da, e->fl);
}

void TJGdata::SendEntSldO(std::int32_t no, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                          std::int32_t a8) {
  const TJwwEntSldD* e = At(EntSldO, no);
  if (!e) return;
  SendLayer(*this, a1, a2, e->att);
  SendSolidColour(*this, a3, a8, e->att.Col, e->Color);
  S_Attr(e->att.Attr);
  S_SolidO(e->cx, e->cy, e->cr, e->he, e->ka, e->sa, e->da, e->ri);
}

void TJGdata::SendEntSldG(std::int32_t no, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                          std::int32_t a8) {
  const TJwwEntSldD* e = At(EntSldG, no);
  if (!e) return;
  SendLayer(*this, a1, a2, e->att);
  SendSolidColour(*this, a3, a8, e->att.Col, e->Color);
  S_Attr(e->att.Attr);
  S_SolidG(e->cx, e->cy, e->cr, e->he, e->ka, e->sa, e->da, e->ri);
}

// a4 reaches only lines, circles, arcs and dimensions, a6 and a7 only texts and dimensions, and a8
// only solids.
void TJGdata::SendEntry(const TJwwEntNo& e, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                        std::int32_t a4, std::int32_t a5, std::int32_t a6, std::int32_t a7,
                        std::int32_t a8) {
  switch (e.yn) {
    case 1: SendEntLine(e.no, a1, a2, a3, a4, a5); break;
    case 2: SendEntCirc(e.no, a1, a2, a3, a4, a5); break;
    case 3: SendEntArc(e.no, a1, a2, a3, a4, a5); break;
    case 4: SendEntText(e.no, a1, a2, a6, a7); break;
    case 5: SendEntPnt(e.no, a1, a2, a3, a5); break;
    case 6: SendEntMark(e.no, a1, a2, a3, a5); break;
    case 7: SendEntDim(e.no, a1, a2, a3, a4, a5, a6, a7); break;
    case 9: SendEntSld2(e.no, a1, a2, a3, a8, a5); break;
    case 10: SendEntSld3(e.no, a1, a2, a3, a8); break;
    case 11: SendEntSld4(e.no, a1, a2, a3, a8); break;
    case 12: SendEntSldC(e.no, a1, a2, a3, a8); break;
    case 13: SendEntSldE(e.no, a1, a2, a3, a8, a5); break;
    case 14: SendEntSldO(e.no, a1, a2, a3, a8); break;
    case 15: SendEntSldG(e.no, a1, a2, a3, a8); break;
    default: break;  // block references (8) and unknown kinds are not replayed
  }
}

void TJGdata::S_EntAll(std::int32_t a1, std::int32_t a2, std::int32_t a3, std::int32_t a4,
                       std::int32_t a5, std::int32_t a6, std::int32_t a7, std::int32_t a8) {
  // When Zusun is set, "bz" is queued before any entity.
  if (Zusun) SendMem(u"bz");
  // A negative EntN counts as 0, and an index shorter than EntN limits the loop.
  const std::size_t count = std::min(static_cast<std::size_t>(std::max(EntN, 0)), EntNo.size());
  for (std::size_t i = 0; i < count; ++i) {
    // Escape is polled at i = 0, 100, 200 and so on. On a press, the rest is skipped after
    // StopRirEvade.
    if (i % 100 == 0 && MyFunc::EscPressed()) {
      StopRirEvade();
      break;
    }
    // Lines go through SendEntLine, so this pass never opens curve groups.
    SendEntry(EntNo[i], a1, a2, a3, a4, a5, a6, a7, a8);
  }
  // The current layer group and layer are restored even after an interruption.
  S_LGrp(CurLGrp);
  S_Lay(CurLay);
}

// Replays the same entities as S_EntAll, but sends the lines of each curve group together as one
// bracketed run.
void TJGdata::S_EntAllp(std::int32_t a1, std::int32_t a2, std::int32_t a3, std::int32_t a4,
                        std::int32_t a5, std::int32_t a6, std::int32_t a7, std::int32_t a8) {
  if (Zusun) SendMem(u"bz");
  std::int32_t group = 0;
  std::int32_t highestGroup = 0;
  bool interrupted = false;
  const std::size_t count = std::min(static_cast<std::size_t>(std::max(EntN, 0)), EntNo.size());

  // First pass: everything but the lines of curve groups, which are noted
  // with their positions in the index for the second pass.
  std::vector<std::pair<std::int32_t, std::int32_t>> grouped;  // (group, index position)
  for (std::size_t i = 0; i < count; ++i) {
    if (i % 100 == 0 && MyFunc::EscPressed()) {
      interrupted = true;
      break;
    }
    const TJwwEntNo e = EntNo[i];
    const auto position = static_cast<std::int32_t>(i);
    if (e.yn != 1) {
      SendEntry(e, a1, a2, a3, a4, a5, a6, a7, a8);
      continue;
    }
    const TJwwEntLine* line = At(EntLine, e.no);
    // Lines with a group number wait for the second pass. An unknown line no also falls through to
    // SendEntLineP, which sends nothing for it.
    if (line && line->CrvNo > 0) {
      highestGroup = std::max(highestGroup, line->CrvNo);
      grouped.emplace_back(line->CrvNo, position);
    } else {
      // Here CrvNo is 0, so SendEntLineP opens no group and leaves group at 0.
      SendEntLineP(e.no, position, group, a1, a2, a3, a4, a5);
    }
  }

  // Second pass: each group number from 1 to the highest, its lines in index
  // order. The lines are sorted by group once instead of walking the whole
  // index per group; the Escape key is still polled once per group number.
  if (!interrupted && highestGroup > 0) {
    // Pairs sort by group and then by position, so each group's lines stay in index order.
    std::sort(grouped.begin(), grouped.end());
    std::size_t k = 0;
    // Every number from 1 to the highest is visited, including numbers that have no lines.
    for (std::int32_t j = 1; j <= highestGroup; ++j) {
      if (MyFunc::EscPressed()) {
        interrupted = true;
        break;
      }
      // Resetting group makes the group's first line send S_PLineStart.
      group = 0;
      for (; k < grouped.size() && grouped[k].first == j; ++k) {
        const std::int32_t position = grouped[k].second;
        const bool last = k + 1 == grouped.size() || grouped[k + 1].first != j;
        // SendEntLineP looks at position p + 1. For a line that is not last, p is the next
        // member's position minus 1, so the group continues. For the last line, p is EntN + 1,
        // capped at INT32_MAX, which lies past the index and so closes the group. For example,
        // group 2 at positions 3 and 9 is sent with p = 8 and then p = EntN + 1.
        const std::int32_t lookAhead =
            last ? static_cast<std::int32_t>(std::min<std::int64_t>(
                       static_cast<std::int64_t>(EntN) + 1, INT32_MAX))
                 : grouped[k + 1].second - 1;
        SendEntLineP(EntNo[static_cast<std::size_t>(position)].no, lookAhead, group, a1, a2, a3,
                     a4, a5);
      }
      // Stops before ++j could overflow.
      if (j == INT32_MAX) break;
    }
  }
  // StopRirEvade runs once, whichever pass saw Escape, and the layer restore follows either way.
  if (interrupted) StopRirEvade();
  S_LGrp(CurLGrp);
  S_Lay(CurLay);
}

}  // namespace RirEvade
