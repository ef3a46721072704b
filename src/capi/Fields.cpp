// Reading the exchange's fields: header values, the host's current
// attributes, text kinds, colour table, layers, indicated points, counts,
// the output queue and the polyline buffer.
#include "Exchange.h"

using namespace rirevade_capi;
using RirEvade::TJGdata;

namespace {

// The C interface takes each flag as an int32: 1 for true, 0 for false.
std::int32_t Flag(bool b) { return b ? 1 : 0; }

}  // namespace

// Read returns RIREVADE_NULL for a NULL ex, and the NULL status for a NULL out, before the lambda
// runs. The header is built in a local and copied to *out in one step, so an exception from Text
// leaves *out untouched. The texts stay valid until the exchange next changes.
rirevade_status rirevade_get_header(const rirevade_exchange* ex, rirevade_header* out) {
  return Read(ex, out, [&](const rirevade_exchange& e) {
    const TJGdata& jg = e.jg;
    rirevade_header h{};
    h.MojiCode = Flag(jg.MojiCode);
    h.Jikukaku = jg.Jikukaku;
    h.ZumenFile = Text(e, jg.ZumenFile);
    for (std::size_t i = 0; i < jg.LGrpScale.size(); ++i) h.LGrpScale[i] = jg.LGrpScale[i];
    h.ZumenXsize = jg.ZumenXsize;
    h.ZumenYsize = jg.ZumenYsize;
    h.Zusun = Flag(jg.Zusun);
    h.AreaX1 = jg.AreaX1;
    h.AreaY1 = jg.AreaY1;
    h.AreaX2 = jg.AreaX2;
    h.AreaY2 = jg.AreaY2;
    *out = h;
  });
}

// Built like the header: the font name is a store copy that lives until the next change, and WidF
// becomes 0 or 1.
rirevade_status rirevade_get_current(const rirevade_exchange* ex, rirevade_current* out) {
  return Read(ex, out, [&](const rirevade_exchange& e) {
    const TJGdata& jg = e.jg;
    rirevade_current c{};
    c.CurLGrp = jg.CurLGrp;
    c.CurLay = jg.CurLay;
    c.CurCol = jg.CurCol;
    c.CurLtp = jg.CurLtp;
    c.CurWid = jg.CurWid;
    c.CurMjs = jg.CurMjs;
    c.CurMjsW = jg.CurMjsW;
    c.CurMjsH = jg.CurMjsH;
    c.CurMjsD = jg.CurMjsD;
    c.CurMjsC = jg.CurMjsC;
    c.CurFont = Text(e, jg.CurFont);
    c.WidF = Flag(jg.WidF);
    *out = c;
  });
}

rirevade_status rirevade_get_counts(const rirevade_exchange* ex, rirevade_counts* out) {
  return Read(ex, out, [&](const rirevade_exchange& e) {
    // The counts go into rirevade_counts by position, so this order must follow the order of that
    // struct's fields.
    const TJGdata& jg = e.jg;
    *out = rirevade_counts{jg.EntN,     jg.EntLineN, jg.EntCircN, jg.EntArcN,  jg.EntTextN, jg.EntPntN,
                           jg.EntMarkN, jg.EntDimN,  jg.EntBlkN,  jg.EntSld2N, jg.EntSld3N, jg.EntSld4N,
                           jg.EntSldCN, jg.EntSldEN, jg.EntSldON, jg.EntSldGN, jg.IPointN,  jg.t_MemN,
                           jg.t_PLineN};
  });
}

// Only kinds 1 to 10 are read; entry 0 of Mojisyu is never handed out. When the lambda returns
// RIREVADE_RANGE without a reason of its own, Finish keeps the status's text as the reason.
rirevade_status rirevade_get_mojisyu(const rirevade_exchange* ex, int32_t k, rirevade_mojisyu* out) {
  return Read(ex, out, [&](const rirevade_exchange& e) {
    if (k < 1 || k > 10) return RIREVADE_RANGE;
    const RirEvade::TMojisyu& m = e.jg.Mojisyu[static_cast<std::size_t>(k)];
    *out = rirevade_mojisyu{m.w, m.h, m.d, m.col};
    return RIREVADE_OK;
  });
}

// Colour numbers 1 to 356 index RGB directly, so entry 0 is never read.
rirevade_status rirevade_get_rgb(const rirevade_exchange* ex, int32_t k, int32_t* out) {
  return Read(ex, out, [&](const rirevade_exchange& e) {
    if (k < 1 || k > 356) return RIREVADE_RANGE;
    *out = e.jg.RGB[static_cast<std::size_t>(k)];
    return RIREVADE_OK;
  });
}

rirevade_status rirevade_get_layer_group(const rirevade_exchange* ex, int32_t g, rirevade_layer* out) {
  return Read(ex, out, [&](const rirevade_exchange& e) {
    const TJGdata& jg = e.jg;
    // The group must lie in 0 to 15 and within both arrays, so a short name or state array gives
    // RIREVADE_RANGE rather than a read past its end.
    if (!InRange(jg.LGrpStat, 16, g) || !InRange(jg.LGrpName, 16, g)) return RIREVADE_RANGE;
    const auto i = static_cast<std::size_t>(g);
    *out = rirevade_layer{jg.LGrpStat[i], Text(e, jg.LGrpName[i])};
    return RIREVADE_OK;
  });
}

rirevade_status rirevade_get_layer(const rirevade_exchange* ex, int32_t g, int32_t l, rirevade_layer* out) {
  return Read(ex, out, [&](const rirevade_exchange& e) {
    const TJGdata& jg = e.jg;
    // Both numbers are checked first, so the entry g * 16 + l lies in 0 to 255. For example, g = 2
    // and l = 3 give entry 35.
    if (g < 0 || g > 15 || l < 0 || l > 15) return RIREVADE_RANGE;
    const std::int32_t entry = g * 16 + l;
    if (!InRange(jg.LayStat, 256, entry) || !InRange(jg.LayName, 256, entry)) return RIREVADE_RANGE;
    const auto i = static_cast<std::size_t>(entry);
    *out = rirevade_layer{jg.LayStat[i], Text(e, jg.LayName[i])};
    return RIREVADE_OK;
  });
}

rirevade_status rirevade_get_ind_point(const rirevade_exchange* ex, int32_t k, rirevade_ind_point* out) {
  return Read(ex, out, [&](const rirevade_exchange& e) {
    // Points 1 to 99 are read, and only when IPoints holds them; point 0 is never handed out.
    if (k < 1 || !InRange(e.jg.IPoints, 100, k)) return RIREVADE_RANGE;
    const RirEvade::TJwwIndPoint& p = e.jg.IPoints[static_cast<std::size_t>(k)];
    *out = rirevade_ind_point{Flag(p.flg), p.x, p.y, p.sta};
    return RIREVADE_OK;
  });
}

rirevade_status rirevade_get_queue_line(const rirevade_exchange* ex, int32_t i, rirevade_utf8* out) {
  return Read(ex, out, [&](const rirevade_exchange& e) {
    // The line must lie below both t_MemN and the array's size, so a negative t_MemN makes every i
    // out of range.
    if (!InRange(e.jg.t_Mem, e.jg.t_MemN, i)) return RIREVADE_RANGE;
    *out = Text(e, e.jg.t_Mem[static_cast<std::size_t>(i)]);
    return RIREVADE_OK;
  });
}

rirevade_status rirevade_get_pline(const rirevade_exchange* ex, int32_t i, rirevade_pline* out) {
  return Read(ex, out, [&](const rirevade_exchange& e) {
    // Checked like the queue: i must lie below t_PLineN and below the buffer's size.
    if (!InRange(e.jg.t_PLine, e.jg.t_PLineN, i)) return RIREVADE_RANGE;
    const RirEvade::TJwwPLine& p = e.jg.t_PLine[static_cast<std::size_t>(i)];
    *out = rirevade_pline{p.x1, p.y1, p.x2, p.y2};
    return RIREVADE_OK;
  });
}

// Both pointers are optional, so given is always true: a NULL one is skipped, and with both NULL
// the call still checks the exchange and returns RIREVADE_OK.
rirevade_status rirevade_get_build_colours(const rirevade_exchange* ex, int32_t* aCol, int32_t* aSCol) {
  return ReadGiven(ex, true, [&](const rirevade_exchange& e) {
    if (aCol != nullptr) *aCol = e.jg.aCol;
    if (aSCol != nullptr) *aSCol = e.jg.aSCol;
  });
}
