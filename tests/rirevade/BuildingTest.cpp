// Building entities in memory: attribute setters, builders and their
// acceptance rules, and the colour table.
#include "RirEvade/RirEvade.h"
#include "TestSupport.h"

using RirEvade::TJGdata;
using RirEvade::TJGdataTestAccess;

namespace {

// Sums the fifteen per-kind counters, which lets the tests compare the entities stored per kind
// with the builders' results.
int TotalCount(const TJGdata& g) {
  return g.EntLineN + g.EntCircN + g.EntArcN + g.EntTextN + g.EntPntN + g.EntMarkN + g.EntDimN +
         g.EntBlkN + g.EntSld2N + g.EntSld3N + g.EntSld4N + g.EntSldCN + g.EntSldEN + g.EntSldON +
         g.EntSldGN;
}

}  // namespace

TEST(Building, EveryBuilderAppendsItsKindToTheIndex) {
  TJGdata g;
  g.A_Line(0, 0, 1, 0);
  g.A_Circle(0, 0, 5);
  g.A_Arc(0, 0, 5, 0, 90, 1, 0);
  g.A_Text(0, 0, 0, 1, 0, u"文字");
  g.A_Ten(1, 1);
  g.A_Mark(1, 1, 1, 0, 3);
  g.A_Dim(0, 0, 3, 4, 0, 0, 1, 0, u"5");
  g.A_Solid2(0, 0, 1, 1);
  g.A_Solid3(0, 0, 1, 0, 1, 1);
  g.A_Solid4(0, 0, 1, 0, 1, 1, 0, 1);
  g.A_SolidC(0, 0, 5, 1, 0, 0, 90, 0);
  g.A_SolidD(0, 0, 5, 1, 0, 0, 90, 100);
  g.A_SolidO(0, 0, 5, 1, 0, 0, 90, 2);
  g.A_SolidG(0, 0, 5, 1, 0, 0, 90, 2);
  g.A_Circle(9, 9, 1);
  // Expected kind codes in build order: 8 does not appear, and the last circle repeats 2.
  const int kinds[] = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 2};
  ASSERT_EQ(g.EntN, 15);
  for (int i = 0; i < 15; ++i) {
    EXPECT_EQ(g.EntNo[static_cast<std::size_t>(i)].yn, kinds[i]) << i;
    // The no field is the position within the kind's own array, so it is 0 for each first entity
    // and 1 for the second circle.
    EXPECT_EQ(g.EntNo[static_cast<std::size_t>(i)].no, i == 14 ? 1 : 0) << i;
  }
  EXPECT_EQ(TotalCount(g), 15);
  // The circle array holds two entities but has 1000 slots.
  EXPECT_EQ(g.EntCirc.size(), 1000u);
  EXPECT_EQ(g.EntCirc[1].cx, 9.0);
}

TEST(Building, RejectedInputChangesNothing) {
  TJGdata g;
  // Both coordinates of the endpoints differ by less than 1E-10, so the ends count as one point
  // and the line is refused.
  g.A_Line(0, 0, 5e-11, 5e-11);
  g.A_Circle(0, 0, 0);
  g.A_Circle(0, 0, -1);
  // A radius of zero, a negative one, or one of 1E-10 or less is refused.
  g.A_Circle(0, 0, 5e-11);
  g.A_Arc(0, 0, 0, 0, 90, 1, 0);
  g.A_Text(0, 0, 0, 0, 0, u"A");
  // Text made only of blanks, the ideographic space and tab included, is refused.
  g.A_Text(0, 0, 0, 1, 0, u" \u3000\t");
  g.A_Dim(0, 0, 0, 0, 0, 0, 1, 0, u"x");
  g.A_Dim(0, 0, 1, 0, 0, 0, 0, 1e-11, u"x");
  g.A_Solid2(1, 1, 1, 1);
  g.A_Solid3(0, 0, 1, 0, 0, 0);
  g.A_Solid4(0, 0, 1, 0, 0, 0, 0, 1);  // P1 on P3
  g.A_Solid4(0, 0, 1, 0, 1, 1, 1, 0);  // P2 on P4
  g.A_SolidC(0, 0, 5, 1, 0, 0, 90, 1);
  g.A_SolidC(0, 0, 5, 0, 0, 0, 90, 0);
  g.A_SolidD(0, 0, 5, 1, 0, 0, 90, 5);
  // A last SolidO value equal to the radius, zero, or within 1E-10 of the radius is refused.
  g.A_SolidO(0, 0, 10, 1, 0, 0, 90, 10);
  g.A_SolidO(0, 0, 10, 1, 0, 0, 90, 0);
  g.A_SolidO(0, 0, 10, 1, 0, 0, 90, 9.99999999999);
  g.A_SolidG(0, 0, 10, 0, 0, 0, 90, 5);
  // None of these calls leaves a trace: no index entry, no counter and no allocated index storage.
  EXPECT_EQ(g.EntN, 0);
  EXPECT_EQ(TotalCount(g), 0);
  EXPECT_TRUE(g.EntNo.empty());
}

TEST(Building, TolerancesAreStrictForPointsAndInclusiveForValues) {
  TJGdata g;
  g.A_Line(0, 0, 1.5e-10, 0);  // differs by more than 1E-10: a line
  // 2E-10 exceeds the 1E-10 limit, so the circle is kept.
  g.A_Circle(0, 0, 2e-10);
  // -1 is accepted as the last SolidC value, where 1 was refused above.
  g.A_SolidC(0, 0, 5, 1, 0, 0, 90, -1);
  // 9.999 lies more than 1E-10 below the radius 10, so it is accepted.
  g.A_SolidO(0, 0, 10, 1, 0, 0, 90, 9.999);
  EXPECT_EQ(g.EntLineN, 1);
  EXPECT_EQ(g.EntCircN, 1);
  EXPECT_EQ(g.EntSldC[0].fl, -1);
  EXPECT_EQ(g.EntSldON, 1);
}

TEST(Building, ReplacementsOfMarkArcAndText) {
  TJGdata g;
  // Size 0 is stored as 1 and code 12 as -3; the codes -7 and 11 below are kept as given.
  g.A_Mark(0, 0, 0, 45, 12);
  g.A_Mark(0, 0, 2, 45, -7);
  g.A_Mark(0, 0, 2, 45, 11);
  // The sixth argument, 0, is stored as he 1.0.
  g.A_Arc(0, 0, 5, 0, 90, 0, 0);
  // Leading and trailing blanks are kept once the text has something visible.
  g.A_Text(10, 0, 0, 1, 0, u" A ");
  EXPECT_EQ(g.EntMark[0].cod, -3);
  EXPECT_EQ(g.EntMark[0].bai, 1.0);
  EXPECT_EQ(g.EntMark[1].cod, -7);
  EXPECT_EQ(g.EntMark[2].cod, 11);
  EXPECT_EQ(g.EntArc[0].he, 1.0);
  EXPECT_EQ(g.EntText[0].no, 0);
  EXPECT_EQ(g.EntText[0].st, u" A ");
}

TEST(Building, Solid4FallsBackToThreeCorners) {
  TJGdata g;
  // When two corners coincide, the other three are stored as a Solid3 in their original order.
  g.A_Solid4(0, 0, 1, 0, 1, 1, 1, 1);  // P3 on P4: P1 P2 P3
  g.A_Solid4(0, 0, 0, 0, 1, 1, 0, 1);  // P1 on P2: P1 P3 P4
  g.A_Solid4(0, 0, 1, 0, 1, 0, 0, 1);  // P2 on P3: P1 P2 P4
  // Two coincident pairs leave only two distinct corners, and Solid3 refuses them, so nothing is
  // added.
  g.A_Solid4(0, 0, 0, 0, 1, 1, 1, 1);  // P1 on P2, P3 on P4: Solid3 refuses
  EXPECT_EQ(g.EntSld4N, 0);
  ASSERT_EQ(g.EntSld3N, 3);
  EXPECT_EQ(g.EntSld3[0].x3, 1.0);
  EXPECT_EQ(g.EntSld3[0].y3, 1.0);
  EXPECT_EQ(g.EntSld3[1].x2, 1.0);
  EXPECT_EQ(g.EntSld3[1].y3, 1.0);
  EXPECT_EQ(g.EntSld3[2].y3, 1.0);
  EXPECT_EQ(g.EntNo[0].yn, 10);
}

TEST(Building, EntitiesCarryTheCurrentAttributes) {
  TJGdata g;
  TJGdataTestAccess a(g);
  a.IPNo() = 4;
  g.A_LGrp(3);
  g.A_Lay(5);
  g.A_Col(6, 0);
  g.A_Ltp(2, 0);
  g.A_Wid(7);
  g.A_Attr(1);
  g.A_PCol(9, 0);
  g.A_SCol(255);
  // Each builder stamps the attributes that are current at its call.
  g.A_Line(0, 0, 1, 0);
  g.A_Ten(0, 0);
  g.A_Solid2(0, 0, 1, 1);
  const auto& line = g.EntLine[0].att;
  EXPECT_EQ(line.IPNo, 4);
  EXPECT_EQ(line.LGrp, 3);
  EXPECT_EQ(line.Lay, 5);
  EXPECT_EQ(line.Col, 6);
  EXPECT_EQ(line.Ltp, 2);
  EXPECT_EQ(line.Wid, 7);
  EXPECT_EQ(line.Attr, 1);
  EXPECT_EQ(g.EntLine[0].CrvNo, 0);
  EXPECT_EQ(g.EntPnt[0].att.Col, 9);  // points take the point colour
  EXPECT_EQ(g.EntPnt[0].att.Attr, 1);  // bits stay for every entity built
  EXPECT_EQ(g.EntSld2[0].Color, 255);
  EXPECT_EQ(g.EntSld2[0].att.Col, 6);  // the solid colour setters leave the line colour
  EXPECT_EQ(a.IPNo(), 4);
}

TEST(Building, TextsTakeTheirKindFromTheTableOrTheFreeSize) {
  TJGdata g;
  g.Mojisyu[3] = {4.5, 5.5, 0.5, 7};
  // A numbered kind takes width, height, spacing and colour from Mojisyu[3] and ignores the given
  // 9s and colour 1.
  g.A_Mjs(3, 9, 9, 9, 1, 0);
  g.A_Mbs(5);
  g.A_Font(u"ＭＳ 明朝");
  g.A_Text(2, 1, 2, 3, 4, u"abc");
  const auto& t = g.EntText[0];
  EXPECT_EQ(t.cn, 3);
  EXPECT_EQ(t.mw, 4.5);
  EXPECT_EQ(t.mh, 5.5);
  EXPECT_EQ(t.md, 0.5);
  EXPECT_EQ(t.att.Col, 7);
  EXPECT_EQ(t.cc, 5);
  EXPECT_EQ(t.fo, u"ＭＳ 明朝");
  EXPECT_EQ(t.no, 2);

  // Kind 0 uses the given sizes and colour.
  g.A_Mjs(0, 2.5, 3.5, 0.25, 4, 0);
  g.A_Text(0, 0, 0, 1, 0, u"x");
  EXPECT_EQ(g.EntText[1].mw, 2.5);
  EXPECT_EQ(g.EntText[1].mh, 3.5);
  EXPECT_EQ(g.EntText[1].att.Col, 4);
}

TEST(Building, DimensionStampsItsPartsAndMeasuresItsLine) {
  TJGdata g;
  g.A_Col(3, 0);
  g.A_Mjs(0, 2, 2, 0, 5, 0);
  // An empty dimension text is replaced by the measured length, 5 for the 3-4-5 line.
  g.A_Dim(0, 0, 3, 4, 1, 1, 1, 0, u"");
  // Blank text counts as empty too; the length √2 is written with ten decimals.
  g.A_Dim(0, 0, 1, 1, 1, 1, 1, 0, u" ");
  ASSERT_EQ(g.EntDimN, 2);
  const auto& d = g.EntDim[0];
  EXPECT_EQ(d.txt.st, u"5");
  EXPECT_EQ(d.txt.no, 2);
  EXPECT_EQ(d.att.Col, 3);
  // The line part takes the line colour 3 and the text part the kind's colour 5.
  EXPECT_EQ(d.lin.att.Col, 3);
  EXPECT_EQ(d.txt.att.Col, 5);
  EXPECT_EQ(d.lin.x2, 3.0);
  EXPECT_EQ(d.txt.x2, 1.0);
  EXPECT_EQ(g.EntDim[1].txt.st, u"1.4142135624");
  // Each dimension is one index entry, with its line and text parts inside it.
  EXPECT_EQ(g.EntN, 2);
}

TEST(Building, AttributeSetterLimits) {
  TJGdata g;
  TJGdataTestAccess a(g);
  g.CurWid = 40000;
  // -1 takes the host's width only when it is in range; 40000 is not, so 0 is stored.
  g.A_Wid(-1);
  EXPECT_EQ(a.Wid(), 0);
  g.CurWid = 25;
  g.A_Wid(-1);
  EXPECT_EQ(a.Wid(), 25);
  g.A_Wid(30001);
  EXPECT_EQ(a.Wid(), 0);
  g.A_Mbs(9);
  EXPECT_EQ(a.Mbs(), 0);
  g.A_Mbs(8);
  EXPECT_EQ(a.Mbs(), 8);

  struct AttrCase {
    int given, stored;
  } attrs[] = {{8, 8}, {24, 16}, {255, 23}, {0, 0}, {7, 7}, {-1, 23}};
  for (auto c : attrs) {
    g.A_Attr(c.given);
    EXPECT_EQ(a.Attr(), c.stored) << c.given;
  }

  // A solid colour out of range becomes 0; valid values are also copied to aSCol.
  g.A_SCol(16777216);
  EXPECT_EQ(a.SlCol(), 0);
  g.A_SCol(16777215);
  EXPECT_EQ(g.aSCol, 16777215);
  // 256 becomes 0, and 5 as the third component gives 5*65536=327680.
  g.A_SColRGB(256, 0, 5);
  EXPECT_EQ(a.SlCol(), 327680);
  EXPECT_EQ(g.aSCol, 327680);

  g.CurFont = u"host";
  // Both "<>" and the empty name resolve to CurFont.
  g.A_Font(u"<>");
  EXPECT_EQ(a.Font(), u"host");
  g.A_Font(u"");
  EXPECT_EQ(a.Font(), u"host");
}

TEST(Building, TextKindOutsideRangeTakesTheHostKind) {
  TJGdata g;
  TJGdataTestAccess a(g);
  g.CurMjs = 0;
  g.CurMjsW = 1.5;
  g.CurMjsH = 2.5;
  g.CurMjsD = 0.5;
  g.CurMjsC = 6;
  // Kind 11 is outside 0 to 10, so the host's free kind and all its sizes replace the given ones,
  // and aCol takes the display colour of the copied colour 6.
  g.A_Mjs(11, 9, 9, 9, 3, 0);
  EXPECT_EQ(a.Mjs(), 0);
  EXPECT_EQ(a.MjsW(), 1.5);
  EXPECT_EQ(a.MjsH(), 2.5);
  EXPECT_EQ(a.MjsD(), 0.5);
  EXPECT_EQ(a.MjsC(), 6);
  EXPECT_EQ(g.aCol, 255 * 65536);  // colour 6 is blue
  g.CurMjs = 4;
  // With a numbered host kind, the given sizes and colour are stored as the free sizes.
  g.A_Mjs(-1, 9, 8, 7, 3, 0);
  EXPECT_EQ(a.Mjs(), 4);
  EXPECT_EQ(a.MjsW(), 9.0);
  EXPECT_EQ(a.MjsC(), 3);
}

TEST(Building, ColToRGBAndDisplayColours) {
  TJGdata g;
  TJGdataTestAccess a(g);
  // Each listed code yields 0.
  for (int none : {-5, 0, 10, 100, 117, 2, 101, 108}) EXPECT_EQ(a.ColToRGB(none), 0) << none;
  // Display colours are packed as r + g*256 + b*65536.
  EXPECT_EQ(a.ColToRGB(110), 192 + 128 * 256 + 64 * 65536);
  EXPECT_EQ(a.ColToRGB(1), 192 * 256 + 192 * 65536);
  EXPECT_EQ(a.ColToRGB(102), 255);
  // A_Col and A_PCol both refresh aCol with the display colour of the value they set.
  g.A_Col(3, 0);
  EXPECT_EQ(g.aCol, 192 * 256);
  g.A_PCol(6, 0);
  EXPECT_EQ(g.aCol, 255 * 65536);
  EXPECT_EQ(a.PtCol(), 6);
}

TEST(Building, ModeOneConvertsColoursAndLineTypes) {
  TJGdata g;
  TJGdataTestAccess a(g);
  g.CurCol = 5;
  g.CurLtp = 4;
  // The same conversions as the commands: 12 gives 103, 0 gives the host's 5, 19 gives 31, -1
  // gives the host's 4, and 10 gives 101.
  g.A_Col(12, 1);
  EXPECT_EQ(a.Col(), 103);
  g.A_Col(0, 1);
  EXPECT_EQ(a.Col(), 5);
  g.A_Ltp(19, 1);
  EXPECT_EQ(a.Ltp(), 31);
  g.A_Ltp(-1, 1);
  EXPECT_EQ(a.Ltp(), 4);
  g.A_PCol(10, 1);
  EXPECT_EQ(a.PtCol(), 101);
  g.A_Mjs(0, 2, 2, 0, 0, 1);  // colour 0 in mode 1: the host's line colour
  EXPECT_EQ(a.MjsC(), 5);
}

TEST(Building, SettersCountAsAlreadyWritten) {
  // A setter changes the current attributes but no force flag, so the
  // matching command takes the value as written already.
  TJGdata g;
  g.S_Col(1, 0);
  g.A_Col(5, 0);
  g.S_Col(5, 0);
  // Only lc1 is queued, because A_Col had already stored 5.
  EXPECT_EQ(g.t_MemN, 1);
  EXPECT_EQ(g.t_Mem[0], u"lc1");
}
