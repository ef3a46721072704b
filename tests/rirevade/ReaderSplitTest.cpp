// Splitting lines into items, and the dispatch of keys.
#include <string>
#include <vector>

#include "ReaderFixture.h"
#include "read/Reader.h"

using RirEvade::detail::LineItems;
using RirEvade::detail::SplitItems;
using testsupport::Utf8;

namespace {

// The items of one line of a file, split as the load splits them.
std::vector<std::u16string> Split(std::u16string line) {
  LineItems items;
  SplitItems<true>(&line[0], &line[0] + line.size(), items);
  std::vector<std::u16string> out;
  for (std::size_t k = 0; k < items.count(); ++k) out.emplace_back(items[k]);
  return out;
}

struct SplitCase {
  std::u16string line;
  std::vector<std::u16string> items;
};

}  // namespace

TEST(LineSplitter, FollowsTheSixRules) {
  const std::u16string pair = u"\U00020BB7";  // outside the Basic Multilingual Plane
  const SplitCase cases[] = {
      {u"", {u""}},
      {u" \t  \t", {u""}},
      {u"hk   30", {u"hk", u"30"}},
      {u"  hk 30", {u"hk", u"30"}},
      {u"hk\t30", {u"hk", u"30"}},
      {u"0 0 10 10 ", {u"0", u"0", u"10", u"10", u""}},
      {u"ch 0 0 1 0 \"A B C", {u"ch", u"0", u"0", u"1", u"0", u"A B C"}},
      {u"ch 0 0 1 0 \"", {u"ch", u"0", u"0", u"1", u"0", u""}},
      {u"ch 0 0 1 0 \"say \"hi\"", {u"ch", u"0", u"0", u"1", u"0", u"say \"hi\""}},
      {u"cn\"$<ＭＳ ゴシック>", {u"cn$<ＭＳ ゴシック>"}},
      {u"cn$<ＭＳ ゴシック>", {u"cn$<ＭＳ", u"ゴシック>"}},
      {u"file=C:\\a b\\c.drawing", {u"file=C:\\a b\\c.drawing"}},
      {u"x=1 \"2\" =3", {u"x=1 \"2\" =3"}},
      {u"a\"b c", {u"ab c"}},
      // Control units are dropped; in verbatim a tab is dropped, not a separator.
      // CR LF ends the line.
      {u"h\x01k\x1F 30\r\n", {u"hk", u"30"}},
      {u"ch 1 \"a\tb\x7F", {u"ch", u"1", u"ab\x7F"}},
      // Ideographic spaces, half-width katakana and surrogates stay in items.
      {u"ch\u3000ｱｲｳﾟ " + pair + u" \xD800x\xDC00", {u"ch\u3000ｱｲｳﾟ", pair, u"\xD800x\xDC00"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Split(c.line), c.items) << Utf8(c.line);
}

TEST(LineSplitter, KeepsAtMostFourHundredItems) {
  std::u16string line;
  for (int k = 1; k <= 450; ++k) line += u"v" + std::u16string(1, u'0' + k % 10) + u" ";
  const auto items = Split(line);
  ASSERT_EQ(items.size(), 400u);
  EXPECT_EQ(items[399], u"v0");  // the 400th item is kept whole

  std::u16string exact;
  for (int k = 0; k < 400; ++k) exact += u"1 ";
  EXPECT_EQ(Split(exact).size(), 400u);  // a trailing blank opens no 401st item
}

TEST(LineSplitter, StopsAtTheLineEndWhenAskedTo) {
  std::u16string text = u"ci 0 0 5\r\nhk 30";
  LineItems items;
  char16_t* end = SplitItems<true>(&text[0], &text[0] + text.size(), items);
  EXPECT_EQ(end - &text[0], 8);
  EXPECT_EQ(items.count(), 4u);
  EXPECT_EQ(items[3], u"5");
  EXPECT_EQ(items[4], u"");  // past the count
}

// ParseTempLine takes one whole line: a CR or LF in it is dropped like the
// other control units, where the load would end the line.
TEST_F(ReaderTest, ParseTempLineDropsLineBreaksWithinItsLine) {
  a.ParseTempLine(u"h\x01k\x1F 30\r\n");
  EXPECT_EQ(g.Jikukaku, 30.0);
  a.ParseTempLine(u"hk\r\n 45");
  EXPECT_EQ(g.Jikukaku, 45.0);
  RirEvade::detail::LoadTempFileBytes(g, "hk\r\n 90\r\n");  // two lines, neither a record
  EXPECT_EQ(g.Jikukaku, 45.0);
}

TEST_F(ReaderTest, IgnoresEmptyLinesAndUnknownKeys) {
  const std::string before = testsupport::Snapshot(g);
  Parse({u"", u" \t ", u"\x01\x02", u"\"", u"HK 30", u"zz 1 2", u"Ci 0 0 5 6", u"xfile=abc",
         u"z6", u"z1x", u"pt 1 2 3 4", u"hp3 1", u"ci 0 0 5 ", u"ch 0 0 1 0"});
  EXPECT_EQ(testsupport::Snapshot(g), before);
}

TEST_F(ReaderTest, KeyedRecordsOfFourItemsThatNoRowTakesAreLines) {
  Parse({u"HK 1 2 3", u"hs 1 2 3", u"hn 1 2 3", u"pt 1 2 3", u"ch 1 2 3", u"hrgb 1 2 3",
         u"sl 1 2 3", u"BL 1 2", u"hp3 1 2 3"});
  ASSERT_EQ(g.EntLineN, 7);
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(g.EntLine[k].x1, 0.0);
    EXPECT_EQ(g.EntLine[k].y1, 1.0);
    EXPECT_EQ(g.EntLine[k].y2, 3.0);
  }
  // BL with 3 items is nothing; hp3 with 4 items is an indicated point.
  EXPECT_EQ(g.EntBlkN, 0);
  EXPECT_TRUE(g.IPoints[3].flg);
}
