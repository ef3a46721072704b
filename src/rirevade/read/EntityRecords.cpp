// Entity records: each appends one entity to the array of its kind and to
// the entity index, with the read state stamped into its attributes.
#include <cmath>
#include <string>

#include "audit/Audit.h"
#include "audit/FindingCodes.h"
#include "read/Reader.h"
#include "model/Rules.h"

namespace RirEvade::detail {
namespace {

// The reader's own tolerance: corners closer than this in x and in y are one
// corner of a solid (the commands and builders use 1E-10, see Rules.h).
constexpr double kReadCornerTolerance = 1e-12;

struct Corner {
  double x, y;
};

bool SameCornerOnRead(Corner a, Corner b) {
  return std::fabs(a.x - b.x) <= kReadCornerTolerance && std::fabs(a.y - b.y) <= kReadCornerTolerance;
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
  Internals::AppendEntity(g_, EntKind::Circle, g_.EntCirc, g_.EntCircN,
                          TJwwEntCircle{{}, F(1), F(2), F(3)});
  EndOtherEntity();
}

void TempLineParser::Arc() {
  Internals::AppendEntity(g_, EntKind::Arc, g_.EntArc, g_.EntArcN,
                          TJwwEntArc{{}, F(1), F(2), F(3), F(4), F(5), F(6), F(7)});
  EndOtherEntity();
}

// The text kind gives the sizes and the colour: an entry of Mojisyu for the
// kinds 1 to 10, the free size of the last "cn0" record otherwise.
void TempLineParser::FillText(TJwwEntText& t, std::int32_t code) {
  Internals::FillText(g_, t, code, F(1), F(2), F(3), F(4), std::u16string(Item(5)));
}

// A "cs" record while a dimension is open makes the dimension out of the
// dimension line read last; every other text record is a text.
void TempLineParser::TextOrDimension(std::int32_t code) {
  if (sink_ != nullptr && !HasVisibleText(Item(5))) {
    Report(5, codes::kTextMissing,
           Item(5).empty() ? "the text is empty" : "the text holds no visible character");
  }
  if (sink_ != nullptr && n() > 6) {
    // Without a double quote before it the text is one item, cut at a blank.
    const std::size_t dropped = n() - 6;
    Report(6, codes::kTextUnquoted,
           "the text does not follow a double quote and ends at its first blank: " +
               Quoted(Item(5)) + " is read, the " + std::to_string(dropped) +
               (dropped == 1 ? " item behind it is dropped" : " items behind it are dropped"));
  }
  if (code == 2 && g_.w_DimFl) {
    if (sink_ != nullptr && !dimensionLine_) {
      Report(-1, codes::kDimensionIncomplete,
             "no line record came after \"msg\"; the dimension takes the dimension line read "
             "before it");
    }
    TJwwEntDim& d = Internals::AppendEntity(g_, EntKind::Dimension, g_.EntDim, g_.EntDimN, TJwwEntDim{});
    d.lin = g_.EntSunLine;
    d.lin.CrvNo = 0;
    g_.SetEntAttr(d.txt.att);
    FillText(d.txt, 2);
  } else {
    FillText(Internals::AppendEntity(g_, EntKind::Text, g_.EntText, g_.EntTextN, TJwwEntText{}), code);
  }
  EndOtherEntity();
}

void TempLineParser::Point() {
  TJwwEntPnt& p = Internals::AppendEntity(g_, EntKind::Point, g_.EntPnt, g_.EntPntN,
                                          TJwwEntPnt{{}, F(1), F(2)});
  p.att.Col = g_.w_PtCol;
  EndOtherEntity();
}

void TempLineParser::Mark() {
  TJwwEntMark& m = Internals::AppendEntity(g_, EntKind::Mark, g_.EntMark, g_.EntMarkN,
                                           TJwwEntMark{{}, F(1), F(2), F(3), F(4), I(5)});
  m.att.Col = g_.w_PtCol;
  EndOtherEntity();
}

void TempLineParser::Block() {
  Internals::AppendEntity(g_, EntKind::Block, g_.EntBlk, g_.EntBlkN,
                          TJwwEntBlk{{}, F(1), F(2), std::u16string(Item(3))});
  EndOtherEntity();
}

void TempLineParser::AddSolid2(double x1, double y1, double x2, double y2) {
  Internals::AppendEntity(g_, EntKind::Solid2, g_.EntSld2, g_.EntSld2N,
                          TJwwEntSld2{{}, g_.w_SlCol, x1, y1, x2, y2});
}

void TempLineParser::AddSolid3(double x1, double y1, double x2, double y2, double x3, double y3) {
  Internals::AppendEntity(g_, EntKind::Solid3, g_.EntSld3, g_.EntSld3N,
                          TJwwEntSld3{{}, g_.w_SlCol, x1, y1, x2, y2, x3, y3});
}

void TempLineParser::Solid2() {
  AddSolid2(F(1), F(2), F(3), F(4));
  EndOtherEntity();
}

// Three corners; a corner that coincides with its neighbour leaves two.
void TempLineParser::Solid3() {
  const Corner p1{F(1), F(2)}, p2{F(3), F(4)}, p3{F(5), F(6)};
  if (SameCornerOnRead(p1, p2)) {
    if (sink_ != nullptr) ReportCollapse("a two-point solid of corners 1 and 3");
    AddSolid2(p1.x, p1.y, p3.x, p3.y);
  } else if (SameCornerOnRead(p2, p3)) {
    if (sink_ != nullptr) ReportCollapse("a two-point solid of corners 1 and 2");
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
  const bool c12 = SameCornerOnRead(p1, p2), c13 = SameCornerOnRead(p1, p3);
  const bool c14 = SameCornerOnRead(p1, p4), c23 = SameCornerOnRead(p2, p3);
  const bool c24 = SameCornerOnRead(p2, p4), c34 = SameCornerOnRead(p3, p4);
  if (c12 && c13) {
    if (sink_ != nullptr) ReportCollapse("a two-point solid of corners 1 and 4");
    AddSolid2(p1.x, p1.y, p4.x, p4.y);
  } else if (c23 && c24) {
    if (sink_ != nullptr) ReportCollapse("a two-point solid of corners 1 and 2");
    AddSolid2(p1.x, p1.y, p2.x, p2.y);
  } else if (c12 && c34) {
    if (sink_ != nullptr) ReportCollapse("a two-point solid of corners 1 and 3");
    AddSolid2(p1.x, p1.y, p3.x, p3.y);
  } else if (c14 || c24 || c34) {
    if (sink_ != nullptr) ReportCollapse("a three-point solid of corners 1, 2 and 3");
    AddSolid3(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
  } else if (c13 || c23) {
    if (sink_ != nullptr) ReportCollapse("a three-point solid of corners 1, 2 and 4");
    AddSolid3(p1.x, p1.y, p2.x, p2.y, p4.x, p4.y);
  } else if (c12) {
    if (sink_ != nullptr) ReportCollapse("a three-point solid of corners 1, 3 and 4");
    AddSolid3(p1.x, p1.y, p3.x, p3.y, p4.x, p4.y);
  } else {
    Internals::AppendEntity(
        g_, EntKind::Solid4, g_.EntSld4, g_.EntSld4N,
        TJwwEntSld4{{}, g_.w_SlCol, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, p4.x, p4.y});
  }
  EndOtherEntity();
}

void TempLineParser::CircularSolidC(std::int32_t kind, std::vector<TJwwEntSldC>& array,
                                    std::int32_t& count) {
  Internals::AppendEntity(g_, kind, array, count,
                          TJwwEntSldC{{}, g_.w_SlCol, F(1), F(2), F(3), F(4), F(5), F(6), F(7), I(8)});
  EndOtherEntity();
}

void TempLineParser::CircularSolidD(std::int32_t kind, std::vector<TJwwEntSldD>& array,
                                    std::int32_t& count) {
  Internals::AppendEntity(g_, kind, array, count,
                          TJwwEntSldD{{}, g_.w_SlCol, F(1), F(2), F(3), F(4), F(5), F(6), F(7), F(8)});
  EndOtherEntity();
}

// Four numbers: a line, or while a dimension is open the dimension line,
// which waits in EntSunLine for its "cs" record and has no index entry.
void TempLineParser::LineRecord() {
  if (g_.w_DimFl) {
    g_.EntSunLine = TJwwEntLine{{}, 0, LineStart(), F(1), F(2), F(3)};
    g_.SetEntAttr(g_.EntSunLine.att);
    dimensionLine_ = true;
  } else {
    Internals::AppendEntity(g_, EntKind::Line, g_.EntLine, g_.EntLineN,
                            TJwwEntLine{{}, g_.w_CrvFl ? g_.w_CrvNo : 0, LineStart(), F(1), F(2), F(3)});
  }
  EndLineEntity();
}

// A key that no record of four items has reads as the coordinate 0.
double TempLineParser::LineStart() {
  const double v = Real(0);
  if (sink_ != nullptr && v == 0) CheckReal(0, "; the line of four items is read as a line record");
  return v;
}

}  // namespace RirEvade::detail
