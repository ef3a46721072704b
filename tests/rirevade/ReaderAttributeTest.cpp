// Attribute records, the first-value rule, curve groups and dimensions.
#include <string>

#include "ReaderFixture.h"

// lg and ly read one hexadecimal digit after the key, in either case. Anything else gives 0, and
// characters after the digit are ignored, so lg12 gives 1.
TEST_F(ReaderTest, LayerGroupAndLayerTakeOneHexadecimalDigit) {
  const std::pair<std::u16string, int> cases[] = {
      {u"lg0", 0}, {u"lg9", 9}, {u"lgA", 10}, {u"lgf", 15}, {u"lgG", 0},
      {u"lg", 0},  {u"lg12", 1}, {u"lg-", 0}, {u"lgｱ", 0},
  };
  for (const auto& [line, v] : cases) {
    Parse({line});
    EXPECT_EQ(a.LGrp(), v) << testsupport::Utf8(line);
    // The same items under the ly key must give the same value for the layer.
    std::u16string layer = u"ly" + line.substr(2);
    Parse({layer});
    EXPECT_EQ(a.Lay(), v) << testsupport::Utf8(layer);
  }
}

// Within one fixture, the first lg, ly, lc, lt, lw and cn records also set the host's Cur values,
// while later ones change only the read state. The force flags of these six kinds end false.
TEST_F(ReaderTest, FirstRecordOfEachKindGivesTheHostsAttribute) {
  Parse({u"lg2", u"ly3", u"lc4", u"lt5", u"lw6", u"cn7", u"lg5", u"ly6", u"lc7", u"lt8", u"lw9",
         u"cn9"});
  EXPECT_EQ(g.CurLGrp, 2);
  EXPECT_EQ(g.CurLay, 3);
  EXPECT_EQ(g.CurCol, 4);
  EXPECT_EQ(g.CurLtp, 5);
  EXPECT_EQ(g.CurWid, 6);
  EXPECT_EQ(g.CurMjs, 7);
  EXPECT_EQ(a.LGrp(), 5);
  EXPECT_EQ(a.Lay(), 6);
  EXPECT_EQ(a.Col(), 7);
  EXPECT_EQ(a.Ltp(), 8);
  EXPECT_EQ(a.Wid(), 9);
  EXPECT_EQ(a.Mjs(), 9);
  EXPECT_TRUE(g.WidF);
  for (bool f : {a.FlgLGrp(), a.FlgLay(), a.FlgCol(), a.FlgLtp(), a.FlgWid(), a.FlgMjs()})
    EXPECT_FALSE(f);
  // The reader leaves the other four force flags alone.
  for (bool f : {a.FlgMbs(), a.FlgFont(), a.FlgPCol(), a.FlgSCol()}) EXPECT_TRUE(f);
}

// The second item stores a state. LayStat is indexed by group × 16 + layer, so ly4 under lg3 lands
// at 3 × 16 + 4 = 52. lg5 with no state leaves LGrpStat[5] at 0.
TEST_F(ReaderTest, StoresLayerGroupAndLayerStates) {
  Parse({u"lg3 2", u"ly4 1", u"lg5"});
  EXPECT_EQ(g.LGrpStat[3], 2);
  EXPECT_EQ(g.LayStat[52], 1);
  EXPECT_EQ(g.LGrpStat[5], 0);
}

// Only colour 10 takes a second item, as the solid colour; lc10 alone and lc5 255 leave it
// unchanged. Items that are not numbers give 0, $10 reads as hexadecimal 16, and pn takes a signed
// number.
TEST_F(ReaderTest, ColourTenCarriesTheSolidColour) {
  Parse({u"lc10 16711680"});
  EXPECT_EQ(a.Col(), 10);
  EXPECT_EQ(a.SlCol(), 16711680);
  Parse({u"lc10", u"lc5 255"});
  EXPECT_EQ(a.Col(), 5);
  EXPECT_EQ(a.SlCol(), 16711680);
  Parse({u"lcabc", u"lt$10", u"pn-3"});
  EXPECT_EQ(a.Col(), 0);
  EXPECT_EQ(a.Ltp(), 16);
  EXPECT_EQ(a.PtCol(), -3);
}

// cn0 with five items also sets width, height, spacing and colour. The first such record sets them
// on the host as well.
TEST_F(ReaderTest, TextKindZeroCarriesTheFreeSize) {
  Parse({u"cn0 2.5 2.5 0.5 3"});
  EXPECT_EQ(g.CurMjs, 0);
  EXPECT_EQ(g.CurMjsW, 2.5);
  EXPECT_EQ(g.CurMjsD, 0.5);
  EXPECT_EQ(g.CurMjsC, 3);
  EXPECT_EQ(a.MjsH(), 2.5);
  EXPECT_EQ(a.MjsC(), 3);
  Parse({u"cn0 4 5 6 7"});  // later records change only the read state
  EXPECT_EQ(g.CurMjsW, 2.5);
  EXPECT_EQ(a.MjsW(), 4.0);
  EXPECT_EQ(a.MjsC(), 7);
  // cn3 followed by cn0 9 9 makes the kind 0, but with only three items the sizes stay as the
  // record before left them.
  Parse({u"cn3", u"cn0 9 9"});  // fewer than 5 items keep the free size
  EXPECT_EQ(a.Mjs(), 0);
  EXPECT_EQ(a.MjsW(), 4.0);
}

// The host's kind comes from the first cn0 even without sizes. The later sizes therefore reach
// only the read state, and CurMjsW keeps 2.0.
TEST_F(ReaderTest, FirstTextKindWithoutSizesLeavesTheHostsFreeSize) {
  Parse({u"cn0", u"cn0 4 5 6 7"});
  EXPECT_EQ(g.CurMjs, 0);
  EXPECT_EQ(g.CurMjsW, 2.0);
  EXPECT_EQ(a.MjsW(), 4.0);
}

// cc reads one digit from 1 to 8, and anything else gives 0. Mbs is set to 3 before each case, so
// a result of 0 shows the reader wrote it.
TEST_F(ReaderTest, TextCcTakesOneDigitUpToEight) {
  const std::pair<std::u16string, int> cases[] = {
      {u"cc5", 5}, {u"cc8", 8}, {u"cc9", 0}, {u"cc", 0}, {u"cc0", 0}, {u"cc51", 5}, {u"ccx", 0}};
  for (const auto& [line, v] : cases) {
    a.Mbs() = 3;
    Parse({line});
    EXPECT_EQ(a.Mbs(), v) << testsupport::Utf8(line);
  }
}

// An empty font does not fill the host's font, and the quote before $ is skipped. Once the host's
// font is set, later fonts change only the read state.
TEST_F(ReaderTest, FontFillsTheHostsFontWhileItIsEmpty) {
  Parse({u"cn$", u"cn\"$<ＭＳ 明朝>", u"cn$Other"});
  EXPECT_EQ(g.CurFont, u"<ＭＳ 明朝>");
  EXPECT_EQ(a.Font(), u"Other");
}

// zN sets bit N-1 of the attribute for the next entity: z1 and z3 give 1 + 4 = 5, a repeated z1
// changes nothing, and z2, z4 and z5 give 2 + 8 + 16 = 26. hhp sets the point number, and both
// values are cleared once an entity has taken them.
TEST_F(ReaderTest, AttributeBitsAndPointNumberBelongToTheNextEntity) {
  Parse({u"z1", u"z1", u"z3", u"hhp5ci", u"ci 0 0 5", u"ci 0 0 6"});
  EXPECT_EQ(g.EntCirc[0].att.Attr, 5);
  EXPECT_EQ(g.EntCirc[0].att.IPNo, 5);
  EXPECT_EQ(g.EntCirc[1].att.Attr, 0);
  EXPECT_EQ(g.EntCirc[1].att.IPNo, 0);
  Parse({u"z2", u"z4", u"z5", u"hhp12", u"1 2 3 4", u"5 6 7 8"});
  EXPECT_EQ(g.EntLine[0].att.Attr, 2 + 8 + 16);
  EXPECT_EQ(g.EntLine[0].att.IPNo, 12);
  EXPECT_EQ(g.EntLine[1].att.Attr, 0);
  EXPECT_EQ(g.EntLine[1].att.IPNo, 0);

  // A number followed by one key reads as that number, as hhp7ln gives 7. With two keys after it,
  // as in hhp4lnci, it reads 0, and so do hhp and hhpx.
  const std::pair<std::u16string, int> numbers[] = {
      {u"hhp7ln", 7}, {u"hhp8ch", 8}, {u"hhp", 0}, {u"hhpx", 0}, {u"hhp-3", -3}, {u"hhp4lnci", 0}};
  for (const auto& [line, v] : numbers) {
    Parse({line});
    EXPECT_EQ(a.IPNo(), v) << testsupport::Utf8(line);
  }
}

// pl opens curve groups 1, 2 and 3 in turn, and the line records that follow take the open group's
// number. lc2, ci and # each close the group, so the line after each of them takes 0.
TEST_F(ReaderTest, LinesAfterPlFormCurveGroups) {
  Parse({u"pl", u"0 0 1 1", u"1 1 2 2", u"lc2", u"2 2 3 3", u"pl", u"0 0 1 0", u"ci 0 0 1",
         u"0 0 0 1", u"pl", u"5 5 6 6", u"#", u"6 6 7 7"});
  const int expected[] = {1, 1, 0, 2, 0, 3, 0};
  ASSERT_EQ(g.EntLineN, 7);
  for (int k = 0; k < 7; ++k) EXPECT_EQ(g.EntLine[k].CrvNo, expected[k]) << k;
  EXPECT_EQ(a.CrvNo(), 3);
}

// These records close an open curve group, while z, hhp, hk, lgn and line records leave it open.
TEST_F(ReaderTest, AttributeRecordsCloseTheCurveGroup) {
  for (std::u16string key : {u"lg1", u"ly1", u"lc1", u"lt1", u"lw1", u"cn$x", u"cn1", u"cc1",
                             u"pn1", u"msg", u"#", u"ci 0 0 1"}) {
    Parse({u"pl", key});
    EXPECT_FALSE(a.CrvFl()) << testsupport::Utf8(key);
  }
  for (std::u16string key : {u"z1", u"hhp3", u"hk 1", u"lgnX", u"1 2 3 4"}) {
    Parse({u"pl", key});
    EXPECT_TRUE(a.CrvFl()) << testsupport::Utf8(key);
  }
}

// msg opens a dimension, attribute records keep it open, and pl, #, ci and pt close it. A msg in
// turn closes an open curve group.
TEST_F(ReaderTest, DimensionOpensAndCloses) {
  Parse({u"msg"});
  EXPECT_TRUE(a.DimFl());
  Parse({u"lg1", u"z1", u"hhp2", u"lc3"});  // attribute records keep it open
  EXPECT_TRUE(a.DimFl());
  for (std::u16string key : {u"pl", u"#", u"ci 0 0 1", u"pt 1 2"}) {
    Parse({u"msg", key});
    EXPECT_FALSE(a.DimFl()) << testsupport::Utf8(key);
  }
  Parse({u"pl", u"msg"});
  EXPECT_FALSE(a.CrvFl());
}
