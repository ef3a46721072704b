// Changing what was read, as a C++ plug-in changes the arrays before
// S_EntAll: a record of any kind replaced, an entry of the entity index
// replaced, entities left out of the index.
#include <algorithm>
#include <vector>

#include "Exchange.h"

using namespace rirevade_capi;
using namespace RirEvade;

namespace {

// Fields are matched by position in the brace initialiser, so reordering the members of either
// struct would assign values to the wrong fields without any error.
TJwwEntAttr FromC(const rirevade_attr& a) { return {a.IPNo, a.LGrp, a.Lay, a.Col, a.Ltp, a.Wid, a.Attr}; }

// Each FromC fills the record r from the C struct c; a text field is read as
// a text argument (RIREVADE_NULL for NULL data with a length).
rirevade_status FromC(const rirevade_line& c, TJwwEntLine& r) {
  // These brace-initialised overloads cannot fail and always return RIREVADE_OK. Only overloads
  // that read a text field can return another status.
  r = {FromC(c.att), c.CrvNo, c.x1, c.y1, c.x2, c.y2};
  return RIREVADE_OK;
}

rirevade_status FromC(const rirevade_circle& c, TJwwEntCircle& r) {
  r = {FromC(c.att), c.cx, c.cy, c.cr};
  return RIREVADE_OK;
}

rirevade_status FromC(const rirevade_arc& c, TJwwEntArc& r) {
  r = {FromC(c.att), c.cx, c.cy, c.cr, c.sa, c.ea, c.he, c.ka};
  return RIREVADE_OK;
}

rirevade_status FromC(const rirevade_text& c, TJwwEntText& r) {
  r.att = FromC(c.att);
  r.no = c.no;
  r.cc = c.cc;
  r.cn = c.cn;
  r.mw = c.mw;
  r.mh = c.mh;
  r.md = c.md;
  r.x1 = c.x1;
  r.y1 = c.y1;
  r.x2 = c.x2;
  r.y2 = c.y2;
  // fo is converted before st and a failure returns at once, so st keeps whatever r held before.
  // SetRecord then discards the partly filled record.
  if (rirevade_status status = TextArgument(c.fo.data, c.fo.len, r.fo)) return status;
  return TextArgument(c.st.data, c.st.len, r.st);
}

rirevade_status FromC(const rirevade_point& c, TJwwEntPnt& r) {
  r = {FromC(c.att), c.px, c.py};
  return RIREVADE_OK;
}

rirevade_status FromC(const rirevade_mark& c, TJwwEntMark& r) {
  r = {FromC(c.att), c.px, c.py, c.bai, c.ang, c.cod};
  return RIREVADE_OK;
}

rirevade_status FromC(const rirevade_dim& c, TJwwEntDim& r) {
  r.att = FromC(c.att);
  // The line overload always returns RIREVADE_OK, so only the text conversion's status decides the
  // result.
  FromC(c.lin, r.lin);
  return FromC(c.txt, r.txt);
}

rirevade_status FromC(const rirevade_block& c, TJwwEntBlk& r) {
  r.att = FromC(c.att);
  r.px = c.px;
  r.py = c.py;
  // The position is copied first. Whether the whole record is kept depends only on the name's
  // conversion.
  return TextArgument(c.nam.data, c.nam.len, r.nam);
}

rirevade_status FromC(const rirevade_solid2& c, TJwwEntSld2& r) {
  r = {FromC(c.att), c.Color, c.x1, c.y1, c.x2, c.y2};
  return RIREVADE_OK;
}

rirevade_status FromC(const rirevade_solid3& c, TJwwEntSld3& r) {
  r = {FromC(c.att), c.Color, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3};
  return RIREVADE_OK;
}

rirevade_status FromC(const rirevade_solid4& c, TJwwEntSld4& r) {
  r = {FromC(c.att), c.Color, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4};
  return RIREVADE_OK;
}

rirevade_status FromC(const rirevade_solidc& c, TJwwEntSldC& r) {
  // The solidc overload ends with fl and the solidd overload with ri. rirevade_set_solide also
  // takes a rirevade_solidc, and rirevade_set_solido and rirevade_set_solidg take a
  // rirevade_solidd.
  r = {FromC(c.att), c.Color, c.cx, c.cy, c.cr, c.he, c.ka, c.sa, c.da, c.fl};
  return RIREVADE_OK;
}

rirevade_status FromC(const rirevade_solidd& c, TJwwEntSldD& r) {
  r = {FromC(c.att), c.Color, c.cx, c.cy, c.cr, c.he, c.ka, c.sa, c.da, c.ri};
  return RIREVADE_OK;
}

// Replaces record `no` of the array `array` with its count `count` by *in;
// kind names it in a failure.
template <class Rec, class In>
rirevade_status SetRecord(rirevade_exchange* ex, std::int32_t kind, std::vector<Rec> TJGdata::*array,
                          std::int32_t TJGdata::*count, std::int32_t no, const In* in) {
  // Checks run in a fixed order: null input, then the slot checked with InRange against both the
  // array and its count, then conversion into a fresh default record. The array slot is
  // overwritten only after conversion succeeds, so a failed text field leaves the old record
  // untouched. For example, with EntLineN 5, no 5 is rejected and the message names the kind and
  // the count 5.
  return Change(ex, [&](TJGdata& jg) {
    if (in == nullptr) return RIREVADE_NULL;
    std::vector<Rec>& records = jg.*array;
    if (!InRange(records, jg.*count, no)) return OutOfRange(*ex, EntKindName(kind), no, 1, jg.*count);
    Rec r{};
    if (rirevade_status status = FromC(*in, r)) return status;
    records[static_cast<std::size_t>(no)] = std::move(r);
    return RIREVADE_OK;
  });
}

// How many records of kind code yn the index may name: the kind's count,
// or fewer where its array is shorter; -1 for a code that is no kind.
std::int64_t Named(const TJGdata& g, std::int32_t yn) {
  // The limit is the smaller of the count and the array size, widened to int64. For example, a
  // count of 1200 with 1000 stored records gives 1000, so the index can never name a record past
  // the array's end.
  auto held = [](const auto& array, std::int32_t count) {
    return std::min<std::int64_t>(count, static_cast<std::int64_t>(array.size()));
  };
  switch (yn) {
    case EntKind::Line: return held(g.EntLine, g.EntLineN);
    case EntKind::Circle: return held(g.EntCirc, g.EntCircN);
    case EntKind::Arc: return held(g.EntArc, g.EntArcN);
    case EntKind::Text: return held(g.EntText, g.EntTextN);
    case EntKind::Point: return held(g.EntPnt, g.EntPntN);
    case EntKind::Mark: return held(g.EntMark, g.EntMarkN);
    case EntKind::Dimension: return held(g.EntDim, g.EntDimN);
    case EntKind::Block: return held(g.EntBlk, g.EntBlkN);
    case EntKind::Solid2: return held(g.EntSld2, g.EntSld2N);
    case EntKind::Solid3: return held(g.EntSld3, g.EntSld3N);
    case EntKind::Solid4: return held(g.EntSld4, g.EntSld4N);
    case EntKind::SolidC: return held(g.EntSldC, g.EntSldCN);
    case EntKind::SolidE: return held(g.EntSldE, g.EntSldEN);
    case EntKind::SolidO: return held(g.EntSldO, g.EntSldON);
    case EntKind::SolidG: return held(g.EntSldG, g.EntSldGN);
    // Returning -1 keeps an unknown code apart from a known kind with no records. A known kind
    // with no records gives 0, which then rejects every record number.
    default: return -1;
  }
}

}  // namespace

rirevade_status rirevade_set_line(rirevade_exchange* ex, int32_t no, const rirevade_line* in) {
  return SetRecord(ex, EntKind::Line, &TJGdata::EntLine, &TJGdata::EntLineN, no, in);
}
rirevade_status rirevade_set_circle(rirevade_exchange* ex, int32_t no, const rirevade_circle* in) {
  return SetRecord(ex, EntKind::Circle, &TJGdata::EntCirc, &TJGdata::EntCircN, no, in);
}
rirevade_status rirevade_set_arc(rirevade_exchange* ex, int32_t no, const rirevade_arc* in) {
  return SetRecord(ex, EntKind::Arc, &TJGdata::EntArc, &TJGdata::EntArcN, no, in);
}
rirevade_status rirevade_set_text(rirevade_exchange* ex, int32_t no, const rirevade_text* in) {
  return SetRecord(ex, EntKind::Text, &TJGdata::EntText, &TJGdata::EntTextN, no, in);
}
rirevade_status rirevade_set_point(rirevade_exchange* ex, int32_t no, const rirevade_point* in) {
  return SetRecord(ex, EntKind::Point, &TJGdata::EntPnt, &TJGdata::EntPntN, no, in);
}
rirevade_status rirevade_set_mark(rirevade_exchange* ex, int32_t no, const rirevade_mark* in) {
  return SetRecord(ex, EntKind::Mark, &TJGdata::EntMark, &TJGdata::EntMarkN, no, in);
}
rirevade_status rirevade_set_dim(rirevade_exchange* ex, int32_t no, const rirevade_dim* in) {
  return SetRecord(ex, EntKind::Dimension, &TJGdata::EntDim, &TJGdata::EntDimN, no, in);
}
rirevade_status rirevade_set_block(rirevade_exchange* ex, int32_t no, const rirevade_block* in) {
  return SetRecord(ex, EntKind::Block, &TJGdata::EntBlk, &TJGdata::EntBlkN, no, in);
}
rirevade_status rirevade_set_solid2(rirevade_exchange* ex, int32_t no, const rirevade_solid2* in) {
  return SetRecord(ex, EntKind::Solid2, &TJGdata::EntSld2, &TJGdata::EntSld2N, no, in);
}
rirevade_status rirevade_set_solid3(rirevade_exchange* ex, int32_t no, const rirevade_solid3* in) {
  return SetRecord(ex, EntKind::Solid3, &TJGdata::EntSld3, &TJGdata::EntSld3N, no, in);
}
rirevade_status rirevade_set_solid4(rirevade_exchange* ex, int32_t no, const rirevade_solid4* in) {
  return SetRecord(ex, EntKind::Solid4, &TJGdata::EntSld4, &TJGdata::EntSld4N, no, in);
}
rirevade_status rirevade_set_solidc(rirevade_exchange* ex, int32_t no, const rirevade_solidc* in) {
  return SetRecord(ex, EntKind::SolidC, &TJGdata::EntSldC, &TJGdata::EntSldCN, no, in);
}
rirevade_status rirevade_set_solide(rirevade_exchange* ex, int32_t no, const rirevade_solidc* in) {
  return SetRecord(ex, EntKind::SolidE, &TJGdata::EntSldE, &TJGdata::EntSldEN, no, in);
}
rirevade_status rirevade_set_solido(rirevade_exchange* ex, int32_t no, const rirevade_solidd* in) {
  return SetRecord(ex, EntKind::SolidO, &TJGdata::EntSldO, &TJGdata::EntSldON, no, in);
}
rirevade_status rirevade_set_solidg(rirevade_exchange* ex, int32_t no, const rirevade_solidd* in) {
  return SetRecord(ex, EntKind::SolidG, &TJGdata::EntSldG, &TJGdata::EntSldGN, no, in);
}

rirevade_status rirevade_set_entity(rirevade_exchange* ex, int32_t i, const rirevade_ent_no* in) {
  // Checks run in order: null input, index slot i, kind code, then record number 0 <= no < Named.
  // For example, with three arcs held, an arc entry naming no 3 is refused. Only after all of them
  // pass is the entry replaced as a whole.
  return Change(ex, [&](TJGdata& jg) {
    if (in == nullptr) return RIREVADE_NULL;
    if (!InRange(jg.EntNo, jg.EntN, i)) return OutOfRange(*ex, "index", i, 1, jg.EntN);
    const std::int64_t named = Named(jg, in->yn);
    if (named < 0) return Fail(*ex, RIREVADE_RANGE, "kind code " + std::to_string(in->yn) + " is none of 1 to 15");
    if (in->no < 0 || in->no >= named) return OutOfRange(*ex, EntKindName(in->yn), in->no, 1, named);
    jg.EntNo[static_cast<std::size_t>(i)] = TJwwEntNo{in->yn, in->no};
    return RIREVADE_OK;
  });
}

rirevade_status rirevade_remove_entities(rirevade_exchange* ex, const int32_t* indexes, int32_t count) {
  return Change(ex, [&](TJGdata& jg) {
    // A null array is accepted when count is 0. The compaction below still runs, so even an empty
    // call rounds the index length and clears the entries past EntN.
    if (indexes == nullptr && count != 0) return RIREVADE_NULL;
    // The null check comes first, so a null array with a negative count reports RIREVADE_NULL, not
    // a range failure.
    if (count < 0) return OutOfRange(*ex, "index", 0, count, jg.EntN);
    // n is the smaller of EntN, with a negative value clamped to 0, and the index's size. Any
    // index at or past n is refused.
    const std::size_t n = std::min(static_cast<std::size_t>(std::max(jg.EntN, 0)), jg.EntNo.size());
    std::vector<bool> removed(n);
    for (std::int32_t k = 0; k < count; ++k) {
      const std::int32_t i = indexes[k];
      if (i < 0 || static_cast<std::size_t>(i) >= n) return OutOfRange(*ex, "index", i, 1, jg.EntN);
      // Every index is checked before anything moves, so a bad index partway through returns with
      // the index unchanged. Repeated indexes just mark the same entry again.
      removed[static_cast<std::size_t>(i)] = true;
    }
    // The kept entries close up in their order; the index keeps its length
    // of the count rounded up to a block of 1000, emptied past the count.
    std::size_t kept = 0;
    // Copying in place works because kept never passes i, so every entry is read before it can be
    // overwritten.
    for (std::size_t i = 0; i < n; ++i) {
      if (!removed[i]) jg.EntNo[kept++] = jg.EntNo[i];
    }
    // For example, 1234 kept entries give a length of 2000, exactly 1000 stay 1000, and none
    // leaves the index empty.
    jg.EntNo.resize((kept + 999) / 1000 * 1000);
    // Slots from kept onwards get default entries, so stale entries past the new count do not
    // remain.
    std::fill(jg.EntNo.begin() + static_cast<std::ptrdiff_t>(kept), jg.EntNo.end(), TJwwEntNo{});
    jg.EntN = static_cast<std::int32_t>(kept);
    return RIREVADE_OK;
  });
}
