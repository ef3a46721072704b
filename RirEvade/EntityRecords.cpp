// Entity records: each appends one entity to the array of its kind and to
// the entity index, with the read state stamped into its attributes.
#include <cmath>

#include "RirEvade/detail/TempLineParser.h"

namespace RirEvade::detail {
namespace {

// Corners closer than this in x and in y are one corner.
constexpr double kCornerTolerance = 1e-12;

struct Corner {
  double x, y;
};

bool Coincide(Corner a, Corner b) {
  return std::fabs(a.x - b.x) <= kCornerTolerance && std::fabs(a.y - b.y) <= kCornerTolerance;
}

}  // namespace

void TempLineParser::EndLineEntity() {
  g_.w_Attr = 0;
  g_.w_IPNo = 0;
}

void TempLineParser::EndOtherEntity() {
  EndLineEntity();
  g_.w_CrvFl = false;
  g_.w_DimFl = false;
}

void TempLineParser::Circle() {
  TJwwEntCircle& c = Internals::AppendEntity(g_, 2, g_.EntCirc, g_.EntCircN);
  c.cx = F(1);
  c.cy = F(2);
  c.cr = F(3);
  EndOtherEntity();
}

void TempLineParser::Arc() {
  TJwwEntArc& a = Internals::AppendEntity(g_, 3, g_.EntArc, g_.EntArcN);
  a.cx = F(1);
  a.cy = F(2);
  a.cr = F(3);
  a.sa = F(4);
  a.ea = F(5);
  a.he = F(6);
  a.ka = F(7);
  EndOtherEntity();
}

// The text kind gives the sizes and the colour: an entry of Mojisyu for the
// kinds 1 to 10, the free size of the last "cn0" record otherwise.
void TempLineParser::FillText(TJwwEntText& t, std::int32_t code) {
  t.no = code;
  Internals::SetTextKind(g_, t);
  t.x1 = F(1);
  t.y1 = F(2);
  t.x2 = F(3);
  t.y2 = F(4);
  t.fo = g_.w_Font;
  t.st.assign(Item(5));
}

// A "cs" record while a dimension is open makes the dimension out of the
// dimension line read last; every other text record is a text.
void TempLineParser::TextOrDimension(std::int32_t code) {
  if (code == 2 && g_.w_DimFl) {
    TJwwEntDim& d = Internals::AppendEntity(g_, 7, g_.EntDim, g_.EntDimN);
    d.lin = g_.EntSunLine;
    d.lin.CrvNo = 0;
    g_.SetEntAttr(d.txt.att);
    FillText(d.txt, 2);
  } else {
    FillText(Internals::AppendEntity(g_, 4, g_.EntText, g_.EntTextN), code);
  }
  EndOtherEntity();
}

void TempLineParser::Point() {
  TJwwEntPnt& p = Internals::AppendEntity(g_, 5, g_.EntPnt, g_.EntPntN);
  p.att.Col = g_.w_PtCol;
  p.px = F(1);
  p.py = F(2);
  EndOtherEntity();
}

void TempLineParser::Mark() {
  TJwwEntMark& m = Internals::AppendEntity(g_, 6, g_.EntMark, g_.EntMarkN);
  m.att.Col = g_.w_PtCol;
  m.px = F(1);
  m.py = F(2);
  m.bai = F(3);
  m.ang = F(4);
  m.cod = I(5);
  EndOtherEntity();
}

void TempLineParser::Block() {
  TJwwEntBlk& b = Internals::AppendEntity(g_, 8, g_.EntBlk, g_.EntBlkN);
  b.px = F(1);
  b.py = F(2);
  b.nam.assign(Item(3));
  EndOtherEntity();
}

void TempLineParser::AddSolid2(double x1, double y1, double x2, double y2) {
  TJwwEntSld2& s = Internals::AppendEntity(g_, 9, g_.EntSld2, g_.EntSld2N);
  s.Color = g_.w_SlCol;
  s.x1 = x1;
  s.y1 = y1;
  s.x2 = x2;
  s.y2 = y2;
}

void TempLineParser::AddSolid3(double x1, double y1, double x2, double y2, double x3, double y3) {
  TJwwEntSld3& s = Internals::AppendEntity(g_, 10, g_.EntSld3, g_.EntSld3N);
  s.Color = g_.w_SlCol;
  s.x1 = x1;
  s.y1 = y1;
  s.x2 = x2;
  s.y2 = y2;
  s.x3 = x3;
  s.y3 = y3;
}

void TempLineParser::Solid2() {
  AddSolid2(F(1), F(2), F(3), F(4));
  EndOtherEntity();
}

// Three corners; a corner that coincides with its neighbour leaves two.
void TempLineParser::Solid3() {
  const Corner p1{F(1), F(2)}, p2{F(3), F(4)}, p3{F(5), F(6)};
  if (Coincide(p1, p2)) {
    AddSolid2(p1.x, p1.y, p3.x, p3.y);
  } else if (Coincide(p2, p3)) {
    AddSolid2(p1.x, p1.y, p2.x, p2.y);
  } else {
    AddSolid3(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
  }
  EndOtherEntity();
}

// Four corners; coinciding corners leave a solid of two or three. Only the
// coincidences tested here count.
void TempLineParser::Solid4() {
  const Corner p1{F(1), F(2)}, p2{F(3), F(4)}, p3{F(5), F(6)}, p4{F(7), F(8)};
  const bool c12 = Coincide(p1, p2), c13 = Coincide(p1, p3), c14 = Coincide(p1, p4);
  const bool c23 = Coincide(p2, p3), c24 = Coincide(p2, p4), c34 = Coincide(p3, p4);
  if (c12 && c13) {
    AddSolid2(p1.x, p1.y, p4.x, p4.y);
  } else if (c23 && c24) {
    AddSolid2(p1.x, p1.y, p2.x, p2.y);
  } else if (c12 && c34) {
    AddSolid2(p1.x, p1.y, p3.x, p3.y);
  } else if (c14 || c24 || c34) {
    AddSolid3(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
  } else if (c13 || c23) {
    AddSolid3(p1.x, p1.y, p2.x, p2.y, p4.x, p4.y);
  } else if (c12) {
    AddSolid3(p1.x, p1.y, p3.x, p3.y, p4.x, p4.y);
  } else {
    TJwwEntSld4& s = Internals::AppendEntity(g_, 11, g_.EntSld4, g_.EntSld4N);
    s.Color = g_.w_SlCol;
    s.x1 = p1.x;
    s.y1 = p1.y;
    s.x2 = p2.x;
    s.y2 = p2.y;
    s.x3 = p3.x;
    s.y3 = p3.y;
    s.x4 = p4.x;
    s.y4 = p4.y;
  }
  EndOtherEntity();
}

void TempLineParser::CircularSolidC(std::int32_t kind, std::vector<TJwwEntSldC>& array,
                                    std::int32_t& count) {
  TJwwEntSldC& s = Internals::AppendEntity(g_, kind, array, count);
  s.Color = g_.w_SlCol;
  s.cx = F(1);
  s.cy = F(2);
  s.cr = F(3);
  s.he = F(4);
  s.ka = F(5);
  s.sa = F(6);
  s.da = F(7);
  s.fl = I(8);
  EndOtherEntity();
}

void TempLineParser::CircularSolidD(std::int32_t kind, std::vector<TJwwEntSldD>& array,
                                    std::int32_t& count) {
  TJwwEntSldD& s = Internals::AppendEntity(g_, kind, array, count);
  s.Color = g_.w_SlCol;
  s.cx = F(1);
  s.cy = F(2);
  s.cr = F(3);
  s.he = F(4);
  s.ka = F(5);
  s.sa = F(6);
  s.da = F(7);
  s.ri = F(8);
  EndOtherEntity();
}

// Four numbers: a line, or while a dimension is open the dimension line,
// which waits in EntSunLine for its "cs" record and has no index entry.
void TempLineParser::LineRecord() {
  if (g_.w_DimFl) {
    TJwwEntLine& l = g_.EntSunLine;
    g_.SetEntAttr(l.att);
    l.CrvNo = 0;
    l.x1 = F(0);
    l.y1 = F(1);
    l.x2 = F(2);
    l.y2 = F(3);
  } else {
    TJwwEntLine& l = Internals::AppendEntity(g_, 1, g_.EntLine, g_.EntLineN);
    l.CrvNo = g_.w_CrvFl ? g_.w_CrvNo : 0;
    l.x1 = F(0);
    l.y1 = F(1);
    l.x2 = F(2);
    l.y2 = F(3);
  }
  EndLineEntity();
}

}  // namespace RirEvade::detail
