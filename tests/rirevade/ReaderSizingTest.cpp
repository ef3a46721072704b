// Reading a file in runs of whole lines, and sizing the entity arrays before
// the lines are parsed.
#include <string>
#include <vector>

#include "ReaderFixture.h"
#include "read/Reader.h"

using namespace std::string_literals;
using namespace std::string_view_literals;
using testsupport::ScratchDir;
using testsupport::Snapshot;
using testsupport::WriteBytes;

namespace {

// Every entity kind, each stored by its own record, with the attribute and
// state records between them.
const char kEveryKind[] =
    "lg1\r\nlc3\r\n0 0 10 10\r\npl\r\n1 1 2 2\r\n3 3 4 4\r\n#\r\nci 0 0 5\r\n"
    "ci 1 2 3 0.5 1 0.1 0\r\nch 0 0 1 0 \"text\r\npt 5 6\r\npt 1 2 0 1 3\r\n"
    "msg\r\n0 0 9 0\r\ncs 0 0 1 0 \"9\r\nBL 1 2 \"block\r\nsl 0 0 1 1\r\n"
    "sl 0 0 1 0 1 1\r\nsl 0 0 1 0 1 1 0 1\r\nsc 0 0 1 1 0 0 1 7\r\nse 0 0 1 1 0 0 1 7\r\n"
    "so 0 0 1 1 0 0 1 1\r\nsg 0 0 1 1 0 0 1 1\r\n";

template <class T>
void ExpectSizedOnce(const std::vector<T>& array, std::int32_t count, const char* name) {
  SCOPED_TRACE(name);
  EXPECT_EQ(array.size(), static_cast<std::size_t>((count + 999) / 1000 * 1000));
  // Reserved for its records before they came, never grown: no room to spare.
  EXPECT_EQ(array.capacity(), array.size());
}

class ReaderSizingTest : public ReaderTest {
 protected:
  ScratchDir dir;
};

}  // namespace

TEST_F(ReaderSizingTest, EveryArrayIsReservedOnceForItsRecords) {
  std::string text;
  // Each of the 2500 copies stores three lines, the one before pl and the two after it. The line
  // after msg belongs to the dimension, giving 7500 lines and 2500 dimensions.
  for (int k = 0; k < 2500; ++k) text += kEveryKind;
  // Sizing must come out the same whether the bytes come from a file or are passed directly.
  for (bool fromFile : {false, true}) {
    SCOPED_TRACE(fromFile ? "file" : "bytes");
    RirEvade::TJGdata fresh;
    if (fromFile) {
      const std::u16string path = dir.File(u"every.txt");
      WriteBytes(path, text);
      ASSERT_TRUE(fresh.OpenTempFile(path));
    } else {
      RirEvade::detail::LoadTempFileBytes(fresh, text);
    }
    // ASSERT stops this pass on a wrong count, so the size checks below always see the expected
    // records.
    ASSERT_EQ(fresh.EntLineN, 7500);
    ASSERT_EQ(fresh.EntDimN, 2500);
    ExpectSizedOnce(fresh.EntNo, fresh.EntN, "EntNo");
    ExpectSizedOnce(fresh.EntLine, fresh.EntLineN, "EntLine");
    ExpectSizedOnce(fresh.EntCirc, fresh.EntCircN, "EntCirc");
    ExpectSizedOnce(fresh.EntArc, fresh.EntArcN, "EntArc");
    ExpectSizedOnce(fresh.EntPnt, fresh.EntPntN, "EntPnt");
    ExpectSizedOnce(fresh.EntMark, fresh.EntMarkN, "EntMark");
    ExpectSizedOnce(fresh.EntBlk, fresh.EntBlkN, "EntBlk");
    ExpectSizedOnce(fresh.EntSld2, fresh.EntSld2N, "EntSld2");
    ExpectSizedOnce(fresh.EntSld3, fresh.EntSld3N, "EntSld3");
    ExpectSizedOnce(fresh.EntSld4, fresh.EntSld4N, "EntSld4");
    ExpectSizedOnce(fresh.EntSldC, fresh.EntSldCN, "EntSldC");
    ExpectSizedOnce(fresh.EntSldE, fresh.EntSldEN, "EntSldE");
    ExpectSizedOnce(fresh.EntSldO, fresh.EntSldON, "EntSldO");
    ExpectSizedOnce(fresh.EntSldG, fresh.EntSldGN, "EntSldG");
    // A dimension's text is counted as a text too, so texts get a little room.
    EXPECT_EQ(fresh.EntText.size(), 3000u);
    EXPECT_EQ(fresh.EntDim.size(), 3000u);
    // Entries beyond the count stay empty records.
    EXPECT_EQ(fresh.EntLine[7500].x1, 0.0);
    EXPECT_EQ(fresh.EntNo[static_cast<std::size_t>(fresh.EntN)].yn, 0);
  }
}

TEST_F(ReaderSizingTest, ReadingAFileGivesWhatReadingItsBytesGives) {
  std::string manyLines = "\xEF\xBB\xBF", longLine = "ci 0 0 1\r\nch 0 0 1 0 \"";
  for (int k = 0; k < 60000; ++k) manyLines += "ch 0 0 1 0 \"表" + std::to_string(k) + "\r\nci 0 0 1\r\n";
  for (int k = 0; k < 400000; ++k) longLine += "\x95\x5C";  // longer than a run of the file
  longLine += "\r\nci 0 0 2\rci 0 0 3";
  // The cases are many short lines, one line of 800000 bytes, a NUL mid-file, UTF-16 without a
  // line end, a lone mark, no bytes at all and a final line with no end.
  const std::string cases[] = {
      manyLines,
      longLine,
      std::string("ci 0 0 1\r\nci 0 0 2\rci 0 0 3\n\x00\r\nci 0 0 4\r\n"sv),
      "\xFF\xFE" "c\0i\0 \0" "0\0 \0" "0\0 \0" "5\0"s,
      "\xEF\xBB\xBF",
      "",
      "ci 0 0 1",
  };
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(bytes.size());
    RirEvade::TJGdata fromBytes, fromFile;
    RirEvade::detail::LoadTempFileBytes(fromBytes, bytes);
    // The same path is rewritten for each case.
    const std::u16string path = dir.File(u"JWC_TEMP.TXT");
    WriteBytes(path, bytes);
    ASSERT_TRUE(fromFile.OpenTempFile(path));
    EXPECT_EQ(fromFile.MojiCode, fromBytes.MojiCode);
    // Both routes must agree on MojiCode and on every field the snapshot covers.
    EXPECT_EQ(Snapshot(fromFile), Snapshot(fromBytes));
  }
}

TEST_F(ReaderSizingTest, RunsOfAFileEndAfterLineFeeds) {
  const std::string bytes = "ab\ncd\r\nefghijklmn\nop";
  const std::u16string path = dir.File(u"runs.txt");
  WriteBytes(path, bytes);
  MyFunc::platform::InputFile file;
  ASSERT_TRUE(file.Open(path));
  // Two passes over one open file: after Rewind, a new LineChunks must yield the same runs again.
  for (int pass = 0; pass < 2; ++pass) {
    // With a limit of 4, the 11-byte line still comes out whole, and the unended op comes last.
    RirEvade::detail::LineChunks chunks(file, 4);
    std::vector<std::string> got;
    while (chunks.Next()) got.emplace_back(chunks.chunk());
    // failed() stays false when a run simply reaches the end of the file.
    EXPECT_FALSE(chunks.failed());
    EXPECT_EQ(got, (std::vector<std::string>{"ab\n", "cd\r\n", "efghijklmn\n", "op"}));
    ASSERT_TRUE(file.Rewind());
  }
}
