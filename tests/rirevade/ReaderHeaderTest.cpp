// Header records: drawing settings, names, indicated points.
#include <string>

#include "MyFunc/MyFunc.h"
#include "ReaderFixture.h"

TEST_F(ReaderTest, ReadsTheDrawingSettings) {
  // file= keeps the rest of its line whole, including blanks, backslashes and quotes. 3E2 reads as
  // 300 and bz sets Zusun. The four hc records fill text kinds 1 to 10, reading $A as hexadecimal
  // 10.
  Parse({u"file=C:\\a b\\c \"d\".drawing", u"hk 30", u"hzs 420 297", u"hn -1.5 2 3E2 4",
         u"bz 1 2", u"hcw 1 2 3 4 5 6 7 8 9 10", u"hch 11 12 13 14 15 16 17 18 19 20",
         u"hcd 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1.0", u"hcc 1 2 3 4 5 6 7 8 9 $A"});
  EXPECT_EQ(g.ZumenFile, u"C:\\a b\\c \"d\".drawing");
  EXPECT_EQ(g.Jikukaku, 30.0);
  EXPECT_EQ(g.ZumenXsize, 420.0);
  EXPECT_EQ(g.ZumenYsize, 297.0);
  EXPECT_EQ(g.AreaX1, -1.5);
  EXPECT_EQ(g.AreaY1, 2.0);
  EXPECT_EQ(g.AreaX2, 300.0);
  EXPECT_EQ(g.AreaY2, 4.0);
  EXPECT_TRUE(g.Zusun);
  for (int k = 1; k <= 10; ++k) {
    EXPECT_EQ(g.Mojisyu[k].w, k);
    EXPECT_EQ(g.Mojisyu[k].h, k + 10);
    EXPECT_DOUBLE_EQ(g.Mojisyu[k].d, k / 10.0);
    EXPECT_EQ(g.Mojisyu[k].col, k);
  }
  // Header records leave the read state alone.
  EXPECT_EQ(g.EntN, 0);
  EXPECT_EQ(a.CrvNo(), 0);

  Parse({u"hk abc", u"hzs 1"});
  EXPECT_EQ(g.Jikukaku, 0.0);       // not a number reads as 0
  EXPECT_EQ(g.ZumenXsize, 420.0);   // too few items: not a header record
}

TEST_F(ReaderTest, LayerGroupScalesNeedSixteenValues) {
  // Fifteen values leave every scale at its initial 1.0. With a sixteenth value the record
  // applies, and the 999 after it is ignored.
  std::u16string fifteen = u"hs";
  for (int k = 1; k <= 15; ++k) fifteen += u" " + MyFunc::IToStr(k * 10);
  Parse({fifteen});
  for (double s : g.LGrpScale) EXPECT_EQ(s, 1.0);
  Parse({fifteen + u" 160 999"});
  for (int k = 0; k < 16; ++k) EXPECT_EQ(g.LGrpScale[k], (k + 1) * 10.0);
}

TEST_F(ReaderTest, ColourTableTakesAsManyValuesAsTheRecordHas) {
  // Entries 9 and 10 are preset to 7 to show which entries a record reaches: eight values set
  // entries 1 to 8 only.
  g.RGB[9] = 7;
  g.RGB[10] = 7;
  Parse({u"hrgb 1 2 3 4 5 6 7 8"});
  EXPECT_EQ(g.RGB[8], 8);
  EXPECT_EQ(g.RGB[9], 7);
  Parse({u"hrgb 1 2 3 4 5 6 7 8 "});  // the trailing empty item sets entry 9 to 0
  EXPECT_EQ(g.RGB[9], 0);
  EXPECT_EQ(g.RGB[10], 7);
  Parse({u"hrgb 1 2 3 4 5 6 7"});  // too few values
  EXPECT_EQ(g.RGB[9], 0);

  std::u16string all = u"hrgb";
  for (int k = 1; k <= 398; ++k) all += u" " + MyFunc::IToStr(k);
  Parse({all});  // values past the 356th are dropped
  EXPECT_EQ(g.RGB[1], 1);
  EXPECT_EQ(g.RGB[356], 356);
  // Values start at entry 1, so entry 0 keeps 0.
  EXPECT_EQ(g.RGB[0], 0);
}

TEST_F(ReaderTest, NamesLayerGroupsAndLayers) {
  Parse({u"lgn 第一 グループ"});
  EXPECT_EQ(g.LGrpName[0], u" 第一 グループ");
  // Runs of blanks inside a name shrink to one, yet a trailing blank stays. For group 2 and layer
  // 5, the layer name goes to 2 * 16 + 5 = 37.
  Parse({u"lg2", u"lgnA   B ", u"ly5", u"lynWall"});
  EXPECT_EQ(g.LGrpName[2], u"A B ");
  EXPECT_EQ(g.LayName[37], u"Wall");
  Parse({u"lynFloor 2"});
  EXPECT_EQ(g.LayName[37], u"Floor 2");
}

TEST_F(ReaderTest, NamesAndStatesOutsideTheTablesAreSkipped) {
  // A building or output operation may leave the layer outside 0 to 15.
  a.LGrp() = 16;
  a.Lay() = -1;
  const std::string before = testsupport::Snapshot(g);
  Parse({u"lgnX", u"lynY"});
  EXPECT_EQ(testsupport::Snapshot(g), before);
  Parse({u"ly3 9"});  // the read state still changes
  EXPECT_EQ(a.Lay(), 3);
  // With group 16, the state index falls outside the table, so every layer state stays 0.
  for (auto v : g.LayStat) EXPECT_EQ(v, 0);
  a.LGrp() = 1;
  // Layer 99 is also outside, so only the group name is stored.
  a.Lay() = 99;
  Parse({u"lynZ", u"lgnG"});
  for (const auto& name : g.LayName) EXPECT_TRUE(name.empty());
  EXPECT_EQ(g.LGrpName[1], u"G");
}

TEST_F(ReaderTest, ReadsIndicatedPoints) {
  struct Case {
    std::u16string line;
    int no;
    double x;
    int sta;
  };
  // The letters after the number choose sta: none gives 0, - gives 1, ln 2, ci 3 and ch 4. Items
  // after the coordinates are ignored.
  const Case cases[] = {
      {u"hp3ln 1 2", 3, 1, 2}, {u"hp12 3 4", 12, 3, 0},  {u"hp7- 5 6", 7, 5, 1},
      {u"hp9ci 7 8", 9, 7, 3}, {u"hp99ch 9 9", 99, 9, 4}, {u"hp1 1 2 3 4", 1, 1, 0},
  };
  for (const auto& c : cases) {
    ReaderTest::Parse({c.line});
    EXPECT_TRUE(g.IPoints[c.no].flg) << testsupport::Utf8(c.line);
    EXPECT_EQ(g.IPoints[c.no].x, c.x) << testsupport::Utf8(c.line);
    EXPECT_EQ(g.IPoints[c.no].sta, c.sta) << testsupport::Utf8(c.line);
  }
  EXPECT_EQ(g.IPoints[3].y, 2.0);
  EXPECT_EQ(g.IPointN, 6);

  const std::string before = testsupport::Snapshot(g);
  // Numbers 0 and 100, a letter, too few items and a negative number are all rejected without any
  // change.
  Parse({u"hp0 1 2", u"hp100 1 2", u"hpx 1 2", u"hp3 1", u"hp-5 1 2"});
  EXPECT_EQ(testsupport::Snapshot(g), before);

  Parse({u"hp3 10 20"});  // a second record for point 3 overwrites it and counts
  EXPECT_EQ(g.IPoints[3].x, 10.0);
  EXPECT_EQ(g.IPoints[3].sta, 0);
  EXPECT_EQ(g.IPointN, 7);
  // Points are numbered from 1 to 99, so entry 0 is never set.
  EXPECT_FALSE(g.IPoints[0].flg);
}
