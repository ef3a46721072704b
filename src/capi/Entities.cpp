// Reading the entities: the entity index and the records of each kind, one
// at a time or a range in one call.
#include "Exchange.h"

using namespace rirevade_capi;
using namespace RirEvade;

namespace {

// Copies the seven attribute fields in the order of rirevade_attr, starting with IPNo.
rirevade_attr ToC(const TJwwEntAttr& a) { return {a.IPNo, a.LGrp, a.Lay, a.Col, a.Ltp, a.Wid, a.Attr}; }

// Where a record lies: row `row` of an array of `rows`, for its texts.
struct Place {
  // Index of the record in its array.
  std::size_t row;
  // Length of that array; row and rows are both passed to TextStore::Get with each text.
  std::size_t rows;
};

using Column = TextStore::Column;

// Place defaults to empty here only, so the dimension converter can turn its embedded line without
// one, since a line holds no text.
rirevade_line ToC(const rirevade_exchange&, const TJwwEntLine& r, Place = {}) {
  return {ToC(r.att), r.CrvNo, r.x1, r.y1, r.x2, r.y2};
}

// Records without texts take the Place and ignore it, so Entity and Entities can call every ToC
// the same way.
rirevade_circle ToC(const rirevade_exchange&, const TJwwEntCircle& r, Place) { return {ToC(r.att), r.cx, r.cy, r.cr}; }

rirevade_arc ToC(const rirevade_exchange&, const TJwwEntArc& r, Place) {
  return {ToC(r.att), r.cx, r.cy, r.cr, r.sa, r.ea, r.he, r.ka};
}

// A text, its font and text kept in the columns font and text.
rirevade_text ToC(const rirevade_exchange& e, const TJwwEntText& r, Place p, Column font, Column text) {
  // The record's strings fo and st are looked up through the exchange's text store by column, row
  // and array length rather than pointed at directly; for example, text row 4 of 10 asks for
  // (font, 4, 10, fo) and (text, 4, 10, st).
  return {ToC(r.att), r.no, r.cc, r.cn, r.mw, r.mh, r.md, r.x1, r.y1, r.x2, r.y2,
          e.texts.Get(font, p.row, p.rows, r.fo), e.texts.Get(text, p.row, p.rows, r.st)};
}

rirevade_text ToC(const rirevade_exchange& e, const TJwwEntText& r, Place p) {
  // Plain texts use the text columns, while a dimension's text uses the dimension columns below,
  // so a text and a dimension at the same row keep separate entries.
  return ToC(e, r, p, TextStore::kTextFont, TextStore::kTextText);
}

rirevade_point ToC(const rirevade_exchange&, const TJwwEntPnt& r, Place) { return {ToC(r.att), r.px, r.py}; }

rirevade_mark ToC(const rirevade_exchange&, const TJwwEntMark& r, Place) {
  return {ToC(r.att), r.px, r.py, r.bai, r.ang, r.cod};
}

rirevade_dim ToC(const rirevade_exchange& e, const TJwwEntDim& r, Place p) {
  // The embedded text gets the dimension's own Place, with the dimension columns for font and
  // text.
  return {ToC(r.att), ToC(e, r.lin), ToC(e, r.txt, p, TextStore::kDimFont, TextStore::kDimText)};
}

rirevade_block ToC(const rirevade_exchange& e, const TJwwEntBlk& r, Place p) {
  // A block's name is the only text it carries, and it is kept in the block name column.
  return {ToC(r.att), r.px, r.py, e.texts.Get(TextStore::kBlockName, p.row, p.rows, r.nam)};
}

rirevade_solid2 ToC(const rirevade_exchange&, const TJwwEntSld2& r, Place) {
  return {ToC(r.att), r.Color, r.x1, r.y1, r.x2, r.y2};
}

rirevade_solid3 ToC(const rirevade_exchange&, const TJwwEntSld3& r, Place) {
  return {ToC(r.att), r.Color, r.x1, r.y1, r.x2, r.y2, r.x3, r.y3};
}

rirevade_solid4 ToC(const rirevade_exchange&, const TJwwEntSld4& r, Place) {
  return {ToC(r.att), r.Color, r.x1, r.y1, r.x2, r.y2, r.x3, r.y3, r.x4, r.y4};
}

rirevade_solidc ToC(const rirevade_exchange&, const TJwwEntSldC& r, Place) {
  // The solidc struct carries fl last; rirevade_get_solide returns its records in this same
  // struct.
  return {ToC(r.att), r.Color, r.cx, r.cy, r.cr, r.he, r.ka, r.sa, r.da, r.fl};
}

rirevade_solidd ToC(const rirevade_exchange&, const TJwwEntSldD& r, Place) {
  // The solidd struct ends in ri and is shared by rirevade_get_solido and rirevade_get_solidg.
  return {ToC(r.att), r.Color, r.cx, r.cy, r.cr, r.he, r.ka, r.sa, r.da, r.ri};
}

// Entity `no` of the array `array` with its count `count`, as its C struct;
// kind names it in a failure.
template <class Rec, class Out>
rirevade_status Entity(const rirevade_exchange* ex, std::int32_t kind, std::vector<Rec> TJGdata::*array,
                       std::int32_t TJGdata::*count, std::int32_t no, Out* out) {
  // Read receives out as the output pointer; the member pointers array and count pick which vector
  // and which stored count of jg this kind uses.
  return Read(ex, out, [&](const rirevade_exchange& e) {
    const std::vector<Rec>& records = e.jg.*array;
    // no is checked against both the vector and its stored count through InRange; a failure names
    // the kind and reports a range of one starting at no.
    if (!InRange(records, e.jg.*count, no)) return OutOfRange(e, EntKindName(kind), no, 1, e.jg.*count);
    const auto row = static_cast<std::size_t>(no);
    *out = ToC(e, records[row], Place{row, records.size()});
    return RIREVADE_OK;
  });
}

// Records first to first + n - 1 of the array `array` with its count
// `count`, as their C structs, into out; kind names them in a failure.
template <class Rec, class Out>
rirevade_status Entities(const rirevade_exchange* ex, std::int32_t kind, std::vector<Rec> TJGdata::*array,
                         std::int32_t TJGdata::*count, std::int32_t first, std::int32_t n, Out* out) {
  // out may be NULL only when n is 0, which then asks for nothing.
  return ReadGiven(ex, out != nullptr || n == 0, [&](const rirevade_exchange& e) {
    const std::vector<Rec>& records = e.jg.*array;
    // The whole run first to first + n - 1 is checked before any write, so a failing call leaves
    // out unchanged.
    if (!RangeIn(records, e.jg.*count, first, n)) return OutOfRange(e, EntKindName(kind), first, n, e.jg.*count);
    for (std::int32_t i = 0; i < n; ++i) {
      const auto row = static_cast<std::size_t>(first + i);
      // Record first + i lands in out[i]: with first 5 and n 3, rows 5, 6 and 7 fill out[0] to
      // out[2].
      out[i] = ToC(e, records[row], Place{row, records.size()});
    }
    return RIREVADE_OK;
  });
}

}  // namespace

rirevade_status rirevade_get_entity(const rirevade_exchange* ex, int32_t i, rirevade_ent_no* out) {
  return Read(ex, out, [&](const rirevade_exchange& e) {
    // The entity index is checked against EntNo and EntN in the same way as a kind's records, and
    // its failure names it "index".
    if (!InRange(e.jg.EntNo, e.jg.EntN, i)) return OutOfRange(e, "index", i, 1, e.jg.EntN);
    // Only yn and no are copied from the index entry.
    const TJwwEntNo& n = e.jg.EntNo[static_cast<std::size_t>(i)];
    *out = rirevade_ent_no{n.yn, n.no};
    return RIREVADE_OK;
  });
}

rirevade_status rirevade_get_line(const rirevade_exchange* ex, int32_t no, rirevade_line* out) {
  // Each getter below only names the kind, the vector and its count in jg; the C struct returned
  // follows from the record type through the ToC overloads.
  return Entity(ex, EntKind::Line, &TJGdata::EntLine, &TJGdata::EntLineN, no, out);
}
rirevade_status rirevade_get_circle(const rirevade_exchange* ex, int32_t no, rirevade_circle* out) {
  return Entity(ex, EntKind::Circle, &TJGdata::EntCirc, &TJGdata::EntCircN, no, out);
}
rirevade_status rirevade_get_arc(const rirevade_exchange* ex, int32_t no, rirevade_arc* out) {
  return Entity(ex, EntKind::Arc, &TJGdata::EntArc, &TJGdata::EntArcN, no, out);
}
rirevade_status rirevade_get_text(const rirevade_exchange* ex, int32_t no, rirevade_text* out) {
  return Entity(ex, EntKind::Text, &TJGdata::EntText, &TJGdata::EntTextN, no, out);
}
rirevade_status rirevade_get_point(const rirevade_exchange* ex, int32_t no, rirevade_point* out) {
  return Entity(ex, EntKind::Point, &TJGdata::EntPnt, &TJGdata::EntPntN, no, out);
}
rirevade_status rirevade_get_mark(const rirevade_exchange* ex, int32_t no, rirevade_mark* out) {
  return Entity(ex, EntKind::Mark, &TJGdata::EntMark, &TJGdata::EntMarkN, no, out);
}
rirevade_status rirevade_get_dim(const rirevade_exchange* ex, int32_t no, rirevade_dim* out) {
  return Entity(ex, EntKind::Dimension, &TJGdata::EntDim, &TJGdata::EntDimN, no, out);
}
rirevade_status rirevade_get_block(const rirevade_exchange* ex, int32_t no, rirevade_block* out) {
  return Entity(ex, EntKind::Block, &TJGdata::EntBlk, &TJGdata::EntBlkN, no, out);
}
rirevade_status rirevade_get_solid2(const rirevade_exchange* ex, int32_t no, rirevade_solid2* out) {
  return Entity(ex, EntKind::Solid2, &TJGdata::EntSld2, &TJGdata::EntSld2N, no, out);
}
rirevade_status rirevade_get_solid3(const rirevade_exchange* ex, int32_t no, rirevade_solid3* out) {
  return Entity(ex, EntKind::Solid3, &TJGdata::EntSld3, &TJGdata::EntSld3N, no, out);
}
rirevade_status rirevade_get_solid4(const rirevade_exchange* ex, int32_t no, rirevade_solid4* out) {
  return Entity(ex, EntKind::Solid4, &TJGdata::EntSld4, &TJGdata::EntSld4N, no, out);
}
rirevade_status rirevade_get_solidc(const rirevade_exchange* ex, int32_t no, rirevade_solidc* out) {
  return Entity(ex, EntKind::SolidC, &TJGdata::EntSldC, &TJGdata::EntSldCN, no, out);
}
// SolidE records come back in the solidc struct, as SolidC records do.
rirevade_status rirevade_get_solide(const rirevade_exchange* ex, int32_t no, rirevade_solidc* out) {
  return Entity(ex, EntKind::SolidE, &TJGdata::EntSldE, &TJGdata::EntSldEN, no, out);
}
// SolidO and SolidG share the solidd struct.
rirevade_status rirevade_get_solido(const rirevade_exchange* ex, int32_t no, rirevade_solidd* out) {
  return Entity(ex, EntKind::SolidO, &TJGdata::EntSldO, &TJGdata::EntSldON, no, out);
}
rirevade_status rirevade_get_solidg(const rirevade_exchange* ex, int32_t no, rirevade_solidd* out) {
  return Entity(ex, EntKind::SolidG, &TJGdata::EntSldG, &TJGdata::EntSldGN, no, out);
}

rirevade_status rirevade_get_entities(const rirevade_exchange* ex, int32_t first, int32_t count, rirevade_ent_no* out) {
  // out may be NULL only when count is 0.
  return ReadGiven(ex, out != nullptr || count == 0, [&](const rirevade_exchange& e) {
    if (!RangeIn(e.jg.EntNo, e.jg.EntN, first, count)) return OutOfRange(e, "index", first, count, e.jg.EntN);
    // The pointer is formed only after RangeIn has passed for first and count.
    const TJwwEntNo* from = e.jg.EntNo.data() + first;
    for (std::int32_t i = 0; i < count; ++i) out[i] = rirevade_ent_no{from[i].yn, from[i].no};
    return RIREVADE_OK;
  });
}

rirevade_status rirevade_get_lines(const rirevade_exchange* ex, int32_t first, int32_t count, rirevade_line* out) {
  // The range getters mirror the single ones: the same kind, vector and count, with first and
  // count added.
  return Entities(ex, EntKind::Line, &TJGdata::EntLine, &TJGdata::EntLineN, first, count, out);
}
rirevade_status rirevade_get_circles(const rirevade_exchange* ex, int32_t first, int32_t count, rirevade_circle* out) {
  return Entities(ex, EntKind::Circle, &TJGdata::EntCirc, &TJGdata::EntCircN, first, count, out);
}
rirevade_status rirevade_get_arcs(const rirevade_exchange* ex, int32_t first, int32_t count, rirevade_arc* out) {
  return Entities(ex, EntKind::Arc, &TJGdata::EntArc, &TJGdata::EntArcN, first, count, out);
}
rirevade_status rirevade_get_texts(const rirevade_exchange* ex, int32_t first, int32_t count, rirevade_text* out) {
  return Entities(ex, EntKind::Text, &TJGdata::EntText, &TJGdata::EntTextN, first, count, out);
}
rirevade_status rirevade_get_points(const rirevade_exchange* ex, int32_t first, int32_t count, rirevade_point* out) {
  return Entities(ex, EntKind::Point, &TJGdata::EntPnt, &TJGdata::EntPntN, first, count, out);
}
rirevade_status rirevade_get_marks(const rirevade_exchange* ex, int32_t first, int32_t count, rirevade_mark* out) {
  return Entities(ex, EntKind::Mark, &TJGdata::EntMark, &TJGdata::EntMarkN, first, count, out);
}
rirevade_status rirevade_get_dims(const rirevade_exchange* ex, int32_t first, int32_t count, rirevade_dim* out) {
  return Entities(ex, EntKind::Dimension, &TJGdata::EntDim, &TJGdata::EntDimN, first, count, out);
}
rirevade_status rirevade_get_blocks(const rirevade_exchange* ex, int32_t first, int32_t count, rirevade_block* out) {
  return Entities(ex, EntKind::Block, &TJGdata::EntBlk, &TJGdata::EntBlkN, first, count, out);
}
rirevade_status rirevade_get_solid2s(const rirevade_exchange* ex, int32_t first, int32_t count, rirevade_solid2* out) {
  return Entities(ex, EntKind::Solid2, &TJGdata::EntSld2, &TJGdata::EntSld2N, first, count, out);
}
rirevade_status rirevade_get_solid3s(const rirevade_exchange* ex, int32_t first, int32_t count, rirevade_solid3* out) {
  return Entities(ex, EntKind::Solid3, &TJGdata::EntSld3, &TJGdata::EntSld3N, first, count, out);
}
rirevade_status rirevade_get_solid4s(const rirevade_exchange* ex, int32_t first, int32_t count, rirevade_solid4* out) {
  return Entities(ex, EntKind::Solid4, &TJGdata::EntSld4, &TJGdata::EntSld4N, first, count, out);
}
rirevade_status rirevade_get_solidcs(const rirevade_exchange* ex, int32_t first, int32_t count, rirevade_solidc* out) {
  return Entities(ex, EntKind::SolidC, &TJGdata::EntSldC, &TJGdata::EntSldCN, first, count, out);
}
// As with the single getter, SolidE ranges fill solidc structs.
rirevade_status rirevade_get_solides(const rirevade_exchange* ex, int32_t first, int32_t count, rirevade_solidc* out) {
  return Entities(ex, EntKind::SolidE, &TJGdata::EntSldE, &TJGdata::EntSldEN, first, count, out);
}
rirevade_status rirevade_get_solidos(const rirevade_exchange* ex, int32_t first, int32_t count, rirevade_solidd* out) {
  return Entities(ex, EntKind::SolidO, &TJGdata::EntSldO, &TJGdata::EntSldON, first, count, out);
}
rirevade_status rirevade_get_solidgs(const rirevade_exchange* ex, int32_t first, int32_t count, rirevade_solidd* out) {
  return Entities(ex, EntKind::SolidG, &TJGdata::EntSldG, &TJGdata::EntSldGN, first, count, out);
}

rirevade_status rirevade_get_sun_line(const rirevade_exchange* ex, rirevade_line* out) {
  // The sun line is a single record of jg, not an array, so it takes no index and its Place stays
  // empty.
  return Read(ex, out, [&](const rirevade_exchange& e) { *out = ToC(e, e.jg.EntSunLine); });
}

// Returns a pointer to static text: the kind's name, or an empty string for an empty name, and
// never NULL.
const char* rirevade_kind_name(int32_t kind) {
  // EntKindName's texts are literals, so their data end in a NUL; the empty
  // name may have no data at all.
  std::string_view name = EntKindName(kind);
  return name.empty() ? "" : name.data();
}

// Forwards the colour number to HostColourRGB unchanged, with no exchange needed.
int32_t rirevade_host_colour_rgb(int32_t col) { return HostColourRGB(col); }
