// What the reader reports with a sink: one finding for every decision it
// makes about bad or doubtful input, and none for a clean file; reading with
// a sink changes nothing in what is read.
#include <string>
#include <string_view>

#include "FindingBrief.h"
#include "ReaderFixture.h"
#include "RirEvade/Diagnostics.h"
#include "read/Reader.h"
#include "SampleDrawing.h"

namespace {

using RirEvade::Finding;
using RirEvade::FindingList;
using testsupport::Brief;
using testsupport::Repeat;
using namespace std::string_literals;

std::vector<Finding> Read(RirEvade::TJGdata& g, std::string_view bytes) {
  FindingList list;
  RirEvade::detail::LoadTempFileBytes(g, bytes, &list);
  return list.items;
}

std::string BriefOf(std::string_view bytes) {
  RirEvade::TJGdata g;
  return Brief(Read(g, bytes));
}

}  // namespace

TEST(ReaderFindings, HostileLinesGiveTheirFindings) {
  const std::string bom = "\xEF\xBB\xBF";
  struct Case {
    std::string bytes;
    std::string findings;
  } cases[] = {
      // Records no rule takes.
      {"xyz 1\n", "1:0:unknown-record"},
      {"HK 30\n", "1:0:unknown-record"},
      {"hs 1 2 3 4 5\n", "1:-1:too-few-items"},
      {"hp3 10\n", "1:-1:too-few-items"},
      {"ci 0 0 5 \n", "1:-1:item-count"},
      {"sl 0 0 1 1 2\n", "1:-1:item-count"},
      {"pt 1 2 3 4\n", "1:-1:item-count"},
      {"ch 0 0 1 0\n", "1:-1:text-missing"},
      // A text without its opening quote ends at its first blank.
      {"ch 1 2 1 0 five six\n", "1:6:text-unquoted"},
      {"msg\n0 0 1 1\ncs 0 0 1 0 5 mm\n", "3:6:text-unquoted"},
      // A key with four items is a line whose first coordinate is 0.
      {"hs 1 2 3\n", "1:0:not-a-number"},
      // Numbers that read as 0.
      {"hk abc\n", "1:1:not-a-number"},
      {"hk \n", "1:1:not-a-number"},
      {"hk $1F\n", "1:1:integer-for-real"},
      {"hk 1E999\n", "1:1:out-of-range"},
      {"hk -INF\n", "1:1:non-finite"},
      {"hcc 1 2 3 4 5 6 7 8 9 1.5\n", "1:10:real-for-integer"},
      {"hcc 1 2 3 4 5 6 7 8 2147483648 -2147483648\n", "1:9:out-of-range"},
      {"pt 0 0 1 45 3x\n", "1:5:not-a-number"},
      {"lcred\n", "1:0:not-a-number"},
      {"lw\n", "1:0:not-a-number"},
      {"cn2.5\n", "1:0:real-for-integer"},
      {"hhp\n", "1:0:not-a-number"},
      {"hhpxln\n", "1:0:not-a-number"},
      // Values replaced by a fixed value.
      {"lg\n", "1:0:not-a-number"},
      {"lgG\n", "1:0:out-of-range"},
      {"ly12\n", "1:0:out-of-range"},
      {"cc9\n", "1:0:out-of-range"},
      {"hp100 1 2\n", "1:0:out-of-range"},
      {"hp0ln 1 2\n", "1:0:out-of-range"},
      {"hpx 1 2\n", "1:0:not-a-number"},
      {"hrgb" + Repeat(" 1", 360) + "\n", "1:357:out-of-range"},
      {"cn0 2.5 2.5\n", "1:-1:too-few-items"},
      // Texts, solids, dimensions.
      {"ch 0 0 1 0 \"\n", "1:5:text-missing"},
      {bom + "cs 0 0 1 0 \" \xE3\x80\x80\n", "1:5:text-missing"},
      {"sl 0 0 0 0 5 5\n", "1:-1:solid-collapsed"},
      {"sl 0 0 1 0 1 1 0 0\n", "1:-1:solid-collapsed"},
      {"sl 0 0 1E-12 0 1 1 0 1\n", "1:-1:solid-collapsed"},
      {"msg\ncs 0 0 1 0 \"5\n", "2:-1:dimension-incomplete"},
      // A line past 400 items.
      {"bz" + Repeat(" 1", 450) + "\n", "1:400:line-cut"},
      // A NUL ends the text: the finding names its line, also in UTF-16 and
      // when the NUL begins a line.
      {"ci 0 0 1\nch 0 0 1 0 \"a\0b\nci 5 5 1\n"s, "2:-1:nul-ends-text"},
      {"ci 0 0 1\r\n\0ci 5 5 1"s, "2:-1:nul-ends-text"},
      {"\xFF\xFEh\0k\0 \0" "1\0\n\0\0\0h\0"s, "2:-1:nul-ends-text"},
      // Bytes that could not be decoded: UTF-8 beside a real U+FFFD, the ANSI
      // code page, and an odd last byte of UTF-16.
      {bom + "ch 0 0 1 0 \"\xEF\xBF\xBD a\xFF\xFE\n", "1:5:undecodable"},
      // ... lines ended by CR, CR LF and LF, a real U+FFFD before the bad byte.
      {bom + "ch 0 0 1 0 \"\xEF\xBF\xBD\rhk 1\r\n\nch 0 0 1 0 \"a\xFF\n", "4:5:undecodable"},
      {"ch 0 0 1 0 \"a\x81 b\n", "1:5:undecodable"},
      {std::string("\xFF\xFEh\0k\0 \0" "1\0\n\0h\0k\0 \0" "1\0z", 21), "2:1:undecodable 2:1:not-a-number"},
  };
  for (const Case& c : cases) EXPECT_EQ(BriefOf(c.bytes), c.findings) << c.bytes;
}

TEST(ReaderFindings, CleanInputGivesNone) {
  const std::string clean[] = {
      "hn 0 -0 0.0 .\nhk 1E-999\nhcc 1 2 3 4 5 6 7 8 9 $A\n",  // zeros and a hexadecimal integer
      "ci 0 0 5 0 90 1 0 x\nBL 1 2 name 1\nbz 1 2\n",              // items beyond those used
      "msg\n0 0 1 1\nlc3\ncs 0 0 1 0 \"5\n",                     // a dimension
      "\xEF\xBB\xBF" "ch 0 0 1 0 \"\xEF\xBF\xBD\n",              // a real U+FFFD
      "sl 0 0 1 0 0 0\nsl 0 0 2E-12 0 1 1 0 1\n",                 // only the named corners count
      "ch 1 2 1 0 five\nch 1 2 1 0 \"five six\nch 1 2 1 0 fi\"ve six\n",  // one text item
      "ci 0 0 1\n\0\0"s,                                          // NULs with nothing behind them
  };
  for (const std::string& bytes : clean) EXPECT_EQ(BriefOf(bytes), "") << bytes;

  // The benchmark's generated host file, in both encodings.
  for (auto encoding : {bench::FileEncoding::Utf8WithMark, bench::FileEncoding::Ansi}) {
    const bench::ExchangeFile file = bench::GenerateExchangeFile({5000, encoding, 7});
    EXPECT_EQ(BriefOf(file.bytes), "");
  }
}

// The one finding of the samples: a four-corner record whose first two
// corners coincide, a form the host writes on purpose and so a note.
TEST(ReaderFindings, SamplesHoldOneCollapsedSolid) {
  for (const char* sample : {"utf8", "sjis"}) {
    const std::string bytes = testsupport::ReadBytes(testsupport::Utf16(
        std::string(RIREVADE_SOURCE_DIR) + "/samples/" + sample + "/JWC_TEMP.TXT"));
    ASSERT_FALSE(bytes.empty());
    RirEvade::TJGdata g;
    const std::vector<Finding> findings = Read(g, bytes);
    EXPECT_EQ(Brief(findings), "78:-1:solid-collapsed");
    EXPECT_EQ(findings.at(0).entity, 19);
    EXPECT_EQ(findings.at(0).severity, RirEvade::Severity::Note);
  }
}

TEST(ReaderFindings, NameTheLineItemAndStoredEntity) {
  RirEvade::TJGdata g;
  const std::vector<Finding> findings = Read(g, "0 0 1 1\r\n\r\nlg1\r\nci 0 x 5\r\nmsg\r\nq 0 0 1\r\n");
  ASSERT_EQ(findings.size(), 2u);
  EXPECT_EQ(findings[0].line, 4);
  EXPECT_EQ(findings[0].item, 2);
  EXPECT_EQ(findings[0].entity, 1);  // the circle, after the line
  EXPECT_EQ(findings[0].message, "\"x\" is not a number and reads as 0");
  EXPECT_EQ(findings[0].severity, RirEvade::Severity::Warning);
  EXPECT_EQ(findings[1].line, 6);
  EXPECT_EQ(findings[1].entity, -1);  // a dimension line is no entity
  EXPECT_EQ(findings[1].code, "not-a-number");
}

// A NUL ends the text; its finding says how much of the file is not read.
TEST(ReaderFindings, NulSaysHowMuchIsNotRead) {
  const struct {
    std::string bytes;
    const char* lost;
  } cases[] = {
      {"ci 0 0 1\nch 0 0 1 0 \"a\0b\nci 5 5 1\n"s, "11 bytes behind it, the rest of this line and 1 more line"},
      {"ci 0 0 1\0\r\nb\r\nc\r\n"s, "8 bytes behind it, the rest of this line and 2 more lines"},
      {"\xFE\xFF\0b\0z\0\0\0x"s, "2 bytes behind it, the rest of this line"},
  };
  for (const auto& c : cases) {
    RirEvade::TJGdata g;
    const std::vector<Finding> findings = Read(g, c.bytes);
    ASSERT_EQ(findings.size(), 1u) << c.bytes;
    EXPECT_EQ(findings[0].message, std::string("a NUL ends the text: the ") + c.lost + ", are not read");
    EXPECT_EQ(findings[0].severity, RirEvade::Severity::Error);
  }
  RirEvade::TJGdata g;
  Read(g, cases[0].bytes);
  EXPECT_EQ(g.EntCircN, 1);  // the second circle is not read
}

// A building call may leave the layer group outside the tables; the records
// that would write there say so.
TEST_F(ReaderTest, LayerWritesOutsideTheTablesAreReported) {
  a.LGrp() = 16;
  EXPECT_EQ(Brief(Read(g, "lgnA\nlynB\nly2 1\nly3\n")),
            "1:-1:layer-write-skipped 2:-1:layer-write-skipped 3:-1:layer-write-skipped");
}

// Reading with a sink gives exactly the object the silent reading gives.
TEST(ReaderFindings, ReadingWithASinkChangesNothing) {
  const std::string hostile =
      "hk abc\nlgG 2\nly12\ncc9\nhp100 1 2\nhrgb" + Repeat(" 7", 360) +
      "\ncn0 2.5 2.5\nci 0 0 x\nsl 0 0 0 0 5 5\nmsg\ncs 0 0 1 0 \"5\nch 0 0 1 0 \"\n" +
      "bz" + Repeat(" 1", 450) + "\nch 0 0 1 0 \"a\x81 b\n";
  RirEvade::TJGdata silent, reported;
  RirEvade::detail::LoadTempFileBytes(silent, hostile);
  EXPECT_FALSE(Read(reported, hostile).empty());
  EXPECT_EQ(testsupport::Snapshot(reported), testsupport::Snapshot(silent));

  testsupport::ScratchDir dir;
  const std::u16string path = dir.File(u"JWC_TEMP.TXT");
  testsupport::WriteBytes(path, hostile);
  RirEvade::TJGdata opened;
  FindingList list;
  EXPECT_TRUE(opened.OpenTempFile(path, list));
  EXPECT_EQ(Brief(list.items), BriefOf(hostile));
  EXPECT_EQ(testsupport::Snapshot(opened), testsupport::Snapshot(silent));
  EXPECT_FALSE(opened.OpenTempFile(dir.File(u"missing.txt"), list));
}
