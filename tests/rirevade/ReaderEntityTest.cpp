// Entity records, the entity index, dimensions and the collapsing of solids.
#include <string>

#include "ReaderFixture.h"

using RirEvade::TJwwEntNo;

namespace {

// Pairs the two index members of each of the first EntN entries, in storage order; entries past
// EntN are padding left by block growth, so they are left out.
std::vector<std::pair<int, int>> Index(const RirEvade::TJGdata& g) {
  std::vector<std::pair<int, int>> out;
  for (int k = 0; k < g.EntN; ++k) out.emplace_back(g.EntNo[k].yn, g.EntNo[k].no);
  return out;
}

}  // namespace

TEST_F(ReaderTest, EveryKindGoesToItsArrayAndTheIndex) {
  // Later attribute records override earlier ones, so lc10 255 replaces lc3: its first item gives
  // the line colour 10 and its second gives the solids their Color 255.
  Parse({u"lg1", u"ly2", u"lc3", u"lt4", u"lw5", u"pn6", u"lc10 255",
         u"0 0 10 10",
         u"ci 1 2 3",
         u"ci 1 2 3 4 5 6 7",
         u"ch 1 2 3 4 \"文字 ｶﾅ",
         u"pt 1 2",
         u"pt 1 2 3 4 5",
         u"BL 1 2 ブロック 9",
         u"sl 1 2 3 4",
         u"sl 0 0 1 0 1 1",
         u"sl 0 0 1 0 1 1 0 1",
         u"sc 1 2 3 4 5 6 7 8",
         u"se 1 2 3 4 5 6 7 9",
         u"so 1 2 3 4 5 6 7 8.5",
         u"sg 1 2 3 4 5 6 7 9.5",
         u"ci 9 9 9"});
  // Fifteen entries in record order. The final circle repeats the first circle's value but takes
  // slot 1, because the second member counts within each kind's own array.
  EXPECT_EQ(Index(g), (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0},
                                                         {6, 0}, {8, 0}, {9, 0}, {10, 0}, {11, 0},
                                                         {12, 0}, {13, 0}, {14, 0}, {15, 0},
                                                         {2, 1}}));
  const RirEvade::TJwwEntAttr& line = g.EntLine[0].att;
  EXPECT_EQ(line.LGrp, 1);
  EXPECT_EQ(line.Lay, 2);
  EXPECT_EQ(line.Col, 10);
  EXPECT_EQ(line.Ltp, 4);
  EXPECT_EQ(line.Wid, 5);
  EXPECT_EQ(g.EntLine[0].x2, 10.0);
  EXPECT_EQ(g.EntCirc[1].cx, 9.0);
  EXPECT_EQ(g.EntArc[0].ka, 7.0);
  EXPECT_EQ(g.EntText[0].st, u"文字 ｶﾅ");
  EXPECT_EQ(g.EntPnt[0].att.Col, 6);  // points and marks carry the point colour
  EXPECT_EQ(g.EntMark[0].att.Col, 6);
  EXPECT_EQ(g.EntMark[0].ang, 4.0);
  EXPECT_EQ(g.EntMark[0].cod, 5);
  EXPECT_EQ(g.EntBlk[0].nam, u"ブロック");
  // The block takes the line colour 10, not the point colour 6.
  EXPECT_EQ(g.EntBlk[0].att.Col, 10);
  EXPECT_EQ(g.EntSld2[0].Color, 255);
  EXPECT_EQ(g.EntSld2[0].y2, 4.0);
  EXPECT_EQ(g.EntSld3[0].x2, 1.0);
  EXPECT_EQ(g.EntSld4[0].y4, 1.0);
  // Apart from its own Color field, a solid's attribute colour is the line colour 10.
  EXPECT_EQ(g.EntSld4[0].att.Col, 10);
  EXPECT_EQ(g.EntSldC[0].fl, 8);
  EXPECT_EQ(g.EntSldE[0].fl, 9);
  EXPECT_EQ(g.EntSldE[0].da, 7.0);
  EXPECT_EQ(g.EntSldO[0].ri, 8.5);
  EXPECT_EQ(g.EntSldG[0].ri, 9.5);
  EXPECT_EQ(g.EntSldG[0].Color, 255);
  EXPECT_EQ(g.EntSldG[0].he, 4.0);
}

TEST_F(ReaderTest, ItemCountsDecideTheRow) {
  // A kind accepts only certain item counts, key included. A count between accepted forms drops
  // the record, as ci 0 0 5 with a trailing blank (five items) does. Items past the largest form
  // are ignored, as the ten-number sl line and BL 1 2 a b show.
  Parse({u"ci 0 0 5 ", u"ci 0 0 5 6", u"ci 0 0 5 6 7 8", u"ci 1 2 3 4 5 6 7 8 9", u"pt 1 2 3 4",
         u"pt 1 2 3 4 5 6", u"sl 1 2 3 4 5", u"sl 1 2 3 4 5 6 7", u"sl 0 0 1 0 1 1 0 1 9 9",
         u"sc 1 2 3 4 5 6 7", u"BL 1 2 a b", u"ch 1 2 3 4", u"ch 1 2 3 4 a b"});
  EXPECT_EQ(g.EntCircN, 0);
  EXPECT_EQ(g.EntArcN, 1);
  EXPECT_EQ(g.EntMarkN, 1);
  EXPECT_EQ(g.EntSld2N + g.EntSld3N, 0);
  EXPECT_EQ(g.EntSld4N, 1);
  EXPECT_EQ(g.EntSldCN, 0);
  EXPECT_EQ(g.EntBlkN, 1);
  EXPECT_EQ(g.EntBlk[0].nam, u"a");
  EXPECT_EQ(g.EntTextN, 1);
  // Without an opening quote, a text ends at its first blank, so a b yields a. A ch record with
  // nothing after its coordinates stores no text.
  EXPECT_EQ(g.EntText[0].st, u"a");
  EXPECT_EQ(g.EntLineN, 0);
  // The five rows are the arc, mark, four-corner solid, block and text counted above.
  EXPECT_EQ(g.EntN, 5);
}

TEST_F(ReaderTest, TextsTakeTheirRecordCodeAndTextKind) {
  const char16_t* keys[] = {u"ch", u"cv", u"cs", u"cr", u"co", u"cp", u"ct", u"ck", u"cz", u"c2"};
  // Each Parse adds to the same object, so the ten keys store texts 0 to 9, and each record code
  // equals its key's position in the list.
  for (const char16_t* key : keys) Parse({std::u16string(key) + u" 1 2 3 4 \"t"});
  ASSERT_EQ(g.EntTextN, 10);
  for (int k = 0; k < 10; ++k) EXPECT_EQ(g.EntText[k].no, k);

  // Text kind 3 gets w 4.5, h 5.5, d 0.25 and col 6, so a text read under cn3 must copy these
  // values.
  g.Mojisyu[3] = {4.5, 5.5, 0.25, 6};
  // cn followed by $ sets the font name, and a bare cn3 selects a kind. cn0 with four values gives
  // free values; the text after cn11 shows the same width 1 and colour 8.
  Parse({u"lc7", u"cc4", u"cn$<Font>", u"cn3", u"ch 1 2 3 4 \"a", u"cn0 1 2 0.5 8",
         u"ch 1 2 3 4 \"b", u"cn11", u"ch 1 2 3 4 \"c"});
  // This is index 10, because the loop above already stored ten texts.
  const RirEvade::TJwwEntText& kind3 = g.EntText[10];
  EXPECT_EQ(kind3.cn, 3);
  EXPECT_EQ(kind3.cc, 4);
  EXPECT_EQ(kind3.mw, 4.5);
  EXPECT_EQ(kind3.md, 0.25);
  EXPECT_EQ(kind3.att.Col, 6);  // the colour of the text kind, not the line colour
  EXPECT_EQ(kind3.fo, u"<Font>");
  EXPECT_EQ(kind3.x1, 1.0);
  EXPECT_EQ(kind3.y2, 4.0);
  const RirEvade::TJwwEntText& free0 = g.EntText[11];
  EXPECT_EQ(free0.cn, 0);
  EXPECT_EQ(free0.mh, 2.0);
  EXPECT_EQ(free0.att.Col, 8);
  const RirEvade::TJwwEntText& free11 = g.EntText[12];
  EXPECT_EQ(free11.cn, 11);
  EXPECT_EQ(free11.mw, 1.0);
  EXPECT_EQ(free11.att.Col, 8);
  EXPECT_EQ(free11.att.Ltp, 1);
}

TEST_F(ReaderTest, DimensionTakesTheLineReadBeforeIt) {
  // z1 before msg gives the dimension line attribute 1, and z2 after it gives the dimension
  // attribute 2. The line read after msg becomes the dimension's line, so no line entity is
  // stored.
  Parse({u"z1", u"msg", u"lc5", u"0 0 10 0", u"z2", u"cs 1 2 3 4 \"10"});
  EXPECT_EQ(g.EntN, 1);
  EXPECT_EQ(g.EntLineN, 0);
  ASSERT_EQ(g.EntDimN, 1);
  // The only index entry is the dimension itself.
  EXPECT_EQ(g.EntNo[0].yn, 7);
  const RirEvade::TJwwEntDim& d = g.EntDim[0];
  EXPECT_EQ(d.lin.att.Attr, 1);
  EXPECT_EQ(d.lin.att.Col, 5);
  EXPECT_EQ(d.lin.x2, 10.0);
  EXPECT_EQ(d.lin.CrvNo, 0);
  EXPECT_EQ(d.att.Attr, 2);
  EXPECT_EQ(d.att.Col, 5);
  EXPECT_EQ(d.txt.att.Attr, 2);
  EXPECT_EQ(d.txt.att.Col, 2);  // text kind 1
  // cs is third in the key list of the previous test, hence code 2.
  EXPECT_EQ(d.txt.no, 2);
  EXPECT_EQ(d.txt.st, u"10");
  // The cs text closes the dimension and clears both the flag and the attribute, so later records
  // start plain.
  EXPECT_FALSE(a.DimFl());
  EXPECT_EQ(a.Attr(), 0);
}

TEST_F(ReaderTest, DimensionWithoutItsOwnLineTakesTheLastOne) {
  Parse({u"msg", u"cs 1 2 3 4 \"a"});
  EXPECT_EQ(g.EntDim[0].lin.x2, 1.0);  // the initial dimension line
  EXPECT_EQ(g.EntDim[0].lin.att.Ltp, 1);
  // Of the two lines after msg, the later one (7 7 8 8) becomes the pending dimension line. The ch
  // text closes the dimension without storing either line. The next msg and cs pair then reuses
  // that last line.
  Parse({u"msg", u"5 5 6 6", u"7 7 8 8", u"ch 1 2 3 4 \"b", u"msg", u"cs 1 2 3 4 \"c"});
  EXPECT_EQ(g.EntText[0].no, 0);  // a text other than cs closes the dimension
  EXPECT_EQ(g.EntSunLine.x1, 7.0);
  EXPECT_EQ(g.EntDim[1].lin.x1, 7.0);
  EXPECT_EQ(g.EntLineN, 0);
  // These are the first parse's dimension, the plain text and the second dimension.
  EXPECT_EQ(g.EntN, 3);
}

TEST_F(ReaderTest, SolidsWithCoincidingCornersLoseThem) {
  struct Case {
    std::u16string line;
    int kind;  // 9, 10 or 11
    std::vector<double> corners;
  };
  // Corners count as equal within 1E-12: 1E-12 merges and 2E-12 stays apart. A three-corner record
  // keeps 0 0 5 5 0 0 whole, even though its last corner equals its first. A four-corner record
  // drops a corner equal to any earlier one, as 0 0 1 0 0 0 2 2 shows.
  const Case cases[] = {
      {u"sl 0 0 0 0 5 5", 9, {0, 0, 5, 5}},
      {u"sl 0 0 5 5 5 5", 9, {0, 0, 5, 5}},
      {u"sl 0 0 5 5 0 0", 10, {0, 0, 5, 5, 0, 0}},
      {u"sl 0 0 1E-12 0 5 5", 9, {0, 0, 5, 5}},
      {u"sl 0 0 2E-12 0 5 5", 10, {0, 0, 2e-12, 0, 5, 5}},
      {u"sl 0 0 0 -1E-12 5 5", 9, {0, 0, 5, 5}},
      {u"sl 0 0 1 0 1 1 0 1", 11, {0, 0, 1, 0, 1, 1, 0, 1}},
      {u"sl 0 0 0 0 0 0 3 3", 9, {0, 0, 3, 3}},
      {u"sl 0 0 2 2 2 2 2 2", 9, {0, 0, 2, 2}},
      {u"sl 0 0 0 0 2 2 2 2", 9, {0, 0, 2, 2}},
      {u"sl 0 0 1 0 1 1 0 0", 10, {0, 0, 1, 0, 1, 1}},
      {u"sl 0 0 1 0 1 1 1 0", 10, {0, 0, 1, 0, 1, 1}},
      {u"sl 0 0 1 0 1 1 1 1", 10, {0, 0, 1, 0, 1, 1}},
      {u"sl 0 0 1 0 0 0 2 2", 10, {0, 0, 1, 0, 2, 2}},
      {u"sl 0 0 1 0 1 0 2 2", 10, {0, 0, 1, 0, 2, 2}},
      {u"sl 0 0 0 0 1 1 2 2", 10, {0, 0, 1, 1, 2, 2}},
  };
  for (const auto& c : cases) {
    // A fresh object per case keeps each record at index entry 0, clear of earlier cases.
    RirEvade::TJGdata fresh;
    testsupport::LoadLines(fresh, {c.line});
    const std::string name = testsupport::Utf8(c.line);
    ASSERT_EQ(fresh.EntN, 1) << name;
    ASSERT_EQ(fresh.EntNo[0].yn, c.kind) << name;
    std::vector<double> got;
    if (c.kind == 9) {
      const auto& s = fresh.EntSld2[0];
      got = {s.x1, s.y1, s.x2, s.y2};
    } else if (c.kind == 10) {
      const auto& s = fresh.EntSld3[0];
      got = {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3};
    } else {
      const auto& s = fresh.EntSld4[0];
      got = {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3, s.x4, s.y4};
    }
    EXPECT_EQ(got, c.corners) << name;
  }
}

TEST_F(ReaderTest, NumbersThatAreNotNumbersReadAsZero) {
  // ci x 2 y keeps the circle form with x and y read as 0. a b c d has four items, so it reads as
  // a line of zeros rather than as an unknown record.
  Parse({u"ci x 2 y", u"a b c d"});
  EXPECT_EQ(g.EntCirc[0].cx, 0.0);
  EXPECT_EQ(g.EntCirc[0].cy, 2.0);
  EXPECT_EQ(g.EntCirc[0].cr, 0.0);
  EXPECT_EQ(g.EntLineN, 1);
  EXPECT_EQ(g.EntLine[0].y2, 0.0);
}

TEST_F(ReaderTest, ArraysGrowInBlocksOfAThousand) {
  // 1001 circles overflow the first block of 1000, so both the circle array and the index grow to
  // 2000. The 1001st entry has slot 1000.
  for (int k = 0; k < 1001; ++k) Parse({u"ci 0 0 5"});
  EXPECT_EQ(g.EntCircN, 1001);
  EXPECT_EQ(g.EntCirc.size(), 2000u);
  EXPECT_EQ(g.EntNo.size(), 2000u);
  EXPECT_EQ(g.EntNo[1000].yn, 2);
  EXPECT_EQ(g.EntNo[1000].no, 1000);
}
