// jgbench's parts that decide its verdicts: line comparison and the diff,
// what a line is, what state an answer is in, and which entities it gives
// back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "Answer.h"
#include "Compare.h"
#include "GivenBack.h"
#include "Records.h"
#include "Report.h"
#include "read/Reader.h"
#include "TestSupport.h"

namespace {

using testsupport::ScratchDir;

// Lines are compared item by item. Numbers match by value (1.50 = 1.5, 1E2 = 100, -0 = 0), while a
// key joined to its value, a word that is not a number, and everything after the quote are
// compared as written.
TEST(JgbenchCompare, LinesAgreeWhenTheReaderReadsThemAlike) {
  struct Case {
    const char16_t* a;
    const char16_t* b;
    bool same;
  };
  const Case cases[] = {
      {u"ci 0 0 1.50", u"ci 0 0 1.5", true},
      {u"1E2 0 0 0", u"100 0 0 0", true},
      {u"ci 0 0 -0", u"ci 0 0 0", true},
      {u"ci  0\t0 5", u"ci 0 0 5", true},           // runs of blanks and tabs separate once
      {u"ci 0 0 5", u"ci 0 0 6", false},
      {u"ci 0 0 5", u"ci 0 0 5 0", false},          // item count
      {u"lc5", u"lc05", false},                     // a key with its value is no number
      {u"ab 0", u"0 0", false},                     // "ab" is no number, so not 0
      {u"ch 0 0 1 0 \"1.50", u"ch 0 0 1 0 \"1.5", false},  // text as written
      {u"ch 0 0 1 0 \"a  b", u"ch 0 0 1 0 \"a b", false},  // blanks of a text count
      {u"ch 0.0 0 1 0 \"ab", u"ch 0 0 1 0 \"ab", true},
  };
  // On failure the message shows both lines as UTF-8.
  for (const Case& c : cases) {
    EXPECT_EQ(jgbench::SameLine(c.a, c.b), c.same)
        << testsupport::Utf8(c.a) << " / " << testsupport::Utf8(c.b);
  }
}

// Builds the lines "pt k 0" for each k from from to to, inclusive. For example, Numbered(1, 3)
// gives three lines, and the result is empty when from > to.
std::vector<std::u16string> Numbered(int from, int to) {
  std::vector<std::u16string> lines;
  for (int k = from; k <= to; ++k) lines.push_back(u"pt " + MyFunc::IToStr(k) + u" 0");
  return lines;
}

TEST(JgbenchCompare, UnifiedDiffShowsEachChangeWithThreeLinesAround) {
  const std::vector<std::u16string> expected = Numbered(1, 20);
  std::vector<std::u16string> actual = expected;
  // This index is taken before the insertion below, so actual[9] is still "pt 10".
  actual[9] = u"pt 10 1";                                   // changed
  actual.erase(actual.begin() + 17);                        // pt 18 removed
  actual.insert(actual.begin() + 2, u"pt 2.50 0");          // pt 2.5 added
  // After the insertion, actual[3] holds "pt 3".
  actual[3] = u"pt 3.0 0";                                  // same number, other text
  const jgbench::Diff d = jgbench::DiffLines(expected, actual, "want.txt", "answer");
  const std::vector<std::string> lines = {
      "--- want.txt", "+++ answer",
      "@@ -1,5 +1,6 @@", " pt 1 0", " pt 2 0", "+pt 2.50 0", " pt 3 0", " pt 4 0", " pt 5 0",
      "@@ -7,7 +8,7 @@", " pt 7 0", " pt 8 0", " pt 9 0", "-pt 10 0", "+pt 10 1", " pt 11 0",
      " pt 12 0", " pt 13 0",
      "@@ -15,6 +16,5 @@", " pt 15 0", " pt 16 0", " pt 17 0", "-pt 18 0", " pt 19 0", " pt 20 0"};
  EXPECT_EQ(d.lines, lines);
  // Each count covers only changed lines: "pt 10" and "pt 18" are removed; "pt 2.50" and "pt 10 1"
  // are added.
  EXPECT_EQ(d.removed, 2u);
  EXPECT_EQ(d.added, 2u);
  // Identical inputs give no lines at all, not even the two file headers.
  EXPECT_TRUE(jgbench::DiffLines(expected, expected, "a", "b").lines.empty());
}

TEST(JgbenchCompare, EmptySidesAndTooManyEdits) {
  // With an empty expected side, the hunk header starts at 0 with a length of 0.
  const jgbench::Diff none = jgbench::DiffLines({}, Numbered(1, 2), "want", "answer");
  EXPECT_EQ(none.lines, (std::vector<std::string>{"--- want", "+++ answer", "@@ -0,0 +1,2 @@",
                                                  "+pt 1 0", "+pt 2 0"}));
  // Past the edit limit the differing middle is shown whole, the common
  // start and end still matched.
  std::vector<std::u16string> expected = Numbered(1, 50), actual = Numbered(1, 50);
  // Indices 5, 7, …, 43 change, which is 20 lines and 40 edits in all, well past the limit of 10
  // given below.
  for (int k = 5; k < 45; k += 2) actual[static_cast<std::size_t>(k)] += u" 9";
  const jgbench::Diff d = jgbench::DiffLines(expected, actual, "a", "b", 3, 10);
  EXPECT_EQ(d.removed, 39u);
  EXPECT_EQ(d.added, 39u);
  EXPECT_EQ(d.lines[2], "@@ -3,45 +3,45 @@");
}

TEST(JgbenchCompare, AHugeDiffHoldsItsFirstLinesAndWholeCounts) {
  std::vector<std::u16string> expected = Numbered(1, 3000), actual = Numbered(1, 3000);
  // Changes are made every tenth line. The 9 unchanged lines between two changes exceed 3 + 3
  // lines of context, so each change gets a hunk of its own.
  for (int k = 10; k < 3000; k += 10) actual[static_cast<std::size_t>(k)] += u" 9";  // 299 hunks
  const jgbench::Diff whole = jgbench::DiffLines(expected, actual, "a", "b");
  // The last argument keeps only the first 100 output lines. linesLeftOut counts the rest, and the
  // removed and added counts stay whole.
  const jgbench::Diff held = jgbench::DiffLines(expected, actual, "a", "b", 3, 1000, 100);
  EXPECT_EQ(held.removed, 299u);
  EXPECT_EQ(held.added, 299u);
  ASSERT_EQ(held.lines.size(), 100u);
  EXPECT_EQ(held.linesLeftOut, whole.lines.size() - 100);
  EXPECT_TRUE(std::equal(held.lines.begin(), held.lines.end(), whole.lines.begin()));
  // The last change is at index 2990, which is "pt 2991", so the three context lines after it end
  // at "pt 2994".
  EXPECT_EQ(whole.lines.back(), " pt 2994 0");  // three lines after the last change
}

// A line's kind and name depend on its key and its item count. "ci" with 3 numbers is a circle,
// with 7 an arc, and with 4 unknown. Four bare numbers make a line, and three make an unknown
// line. Keys are case-sensitive, so "HQ" is unknown.
TEST(JgbenchRecords, LinesAreTakenByTheirKeys) {
  using K = jgbench::LineKind;
  struct Case {
    const char16_t* line;
    K kind;
    const char* name;
  };
  const Case cases[] = {
      {u"hq", K::End, "hq"},
      {u"h#done: 3 entities", K::Comment, "comment"},
      {u"lg3", K::Attribute, "lg"},
      {u"lc10 255", K::Attribute, "solid colour"},
      {u"lc5", K::Attribute, "lc"},
      {u"cn\"$<ＭＳ ゴシック>", K::Attribute, "font"},
      {u"cn0 2.5 2.5 0 1", K::Attribute, "cn"},
      {u"ci 0 0 5", K::Entity, "circle"},
      {u"ci 0 0 5 0 90 1 0", K::Entity, "arc"},
      {u"ci 0 0 5 0", K::Unknown, ""},
      {u"cs 0 0 1 0 \"a b c", K::Entity, "text"},
      {u"0 0 10 1E3", K::Entity, "line"},
      {u"0 0 10", K::Unknown, ""},
      {u"pl", K::Group, "pl"},
      {u"file=C:\\図面\\a b.drawing", K::Header, "file"},
      {u" \t ", K::Empty, ""},
      {u"HQ", K::Unknown, ""},
  };
  for (const Case& c : cases) {
    const jgbench::LineClass got = jgbench::ClassifyLine(c.line);
    EXPECT_EQ(got.kind, c.kind) << testsupport::Utf8(c.line);
    EXPECT_EQ(got.name, c.name) << testsupport::Utf8(c.line);
  }
}

TEST(JgbenchAnswer, StateTellsWhatTheHostDoes) {
  ScratchDir dir;
  const std::u16string path = (dir.path() / "JWC_TEMP.TXT").u16string();
  const std::string written = "\xEF\xBB\xBFhk 0\r\n0 0 1 1\r\n";
  using S = jgbench::Answer::State;
  // The file has not been written yet.
  EXPECT_EQ(jgbench::ReadAnswer(path, written).state, S::NoFile);
  struct Case {
    std::string bytes;
    S state;
    MyFunc::TextEncoding encoding;
  };
  // Bytes equal to what the host wrote mean Unchanged. A single "hq" means Nothing. Two "hq"
  // lines, or an empty file, count as Commands. A BOM marks Utf8; otherwise the encoding is Ansi.
  const Case cases[] = {
      {written, S::Unchanged, MyFunc::TextEncoding::Utf8},
      {"hq\r\n", S::Nothing, MyFunc::TextEncoding::Ansi},
      {"\xEF\xBB\xBFhq\r\n", S::Nothing, MyFunc::TextEncoding::Utf8},
      {"hq\r\nhq\r\n", S::Commands, MyFunc::TextEncoding::Ansi},
      {"", S::Commands, MyFunc::TextEncoding::Ansi},
      {"\xEF\xBB\xBFlc6\r\n0 0 1 1\r\n", S::Commands, MyFunc::TextEncoding::Utf8},
  };
  for (const Case& c : cases) {
    // Each case overwrites the same file before it is read.
    ASSERT_TRUE(MyFunc::WriteWholeFile(path, c.bytes));
    const jgbench::Answer a = jgbench::ReadAnswer(path, written);
    EXPECT_EQ(a.state, c.state) << c.bytes;
    EXPECT_EQ(a.encoding, c.encoding) << c.bytes;
  }
}

TEST(JgbenchAnswer, SummaryCountsCommandsAndWhatTheReaderDraws) {
  ScratchDir dir;
  const std::u16string path = (dir.path() / "JWC_TEMP.TXT").u16string();
  const std::string bytes =
      "\xEF\xBB\xBFh#two lines\r\nlg1\r\nlc6\r\nlc10 255\r\npl\r\n0 0 1 1\r\n1 1 2 0\r\n#\r\n"
      "ci 0 0 5\r\nch 0 0 1 0 \"図面\r\nhn 0 0 1 1\r\nlc6\r\n";
  ASSERT_TRUE(MyFunc::WriteWholeFile(path, bytes));
  const jgbench::Answer a = jgbench::ReadAnswer(path, "");
  RirEvade::TJGdata drawn;
  drawn.OpenTempFile(path);
  const jgbench::AnswerSummary s = jgbench::Summarise(a, drawn);
  // The counts trace as follows. Attribute commands are lg1, lc6, lc10 255 and lc6 again (4).
  // Entity commands are the two lines, ci and ch (4). Group commands are pl and # (2). There is
  // one h# comment, and "hn" counts as another command.
  EXPECT_EQ(s.attributeCommands, 4);
  EXPECT_EQ(s.entityCommands, 4);
  EXPECT_EQ(s.groupCommands, 2);
  EXPECT_EQ(s.comments, 1);
  EXPECT_EQ(s.otherCommands, 1);
  using Counts = std::vector<std::pair<std::string, std::int64_t>>;
  // Both lc6 lines count under "lc", while lc10 counts as "solid colour". entitiesDrawn comes from
  // the TJGdata that read the same file.
  EXPECT_EQ(s.attributeChanges, (Counts{{"lg", 1}, {"lc", 2}, {"solid colour", 1}}));
  EXPECT_EQ(s.entitiesDrawn, (Counts{{"line", 2}, {"circle", 1}, {"text", 1}}));
  EXPECT_EQ(s.commentTexts, std::vector<std::string>{"two lines"});
}

// Entities are matched by kind and place, whatever their attributes, each
// as often as the answer holds it; those a replay skips say why.
TEST(JgbenchGivenBack, NamesEachEntityNotGivenBack) {
  RirEvade::TJGdata given, answer;
  // The given data holds six entities: two equal lines, a circle, a block, a solidE and a text.
  // The answer matches one line and the text, even though the text's string differs; the circle's
  // other radius puts it in another place.
  RirEvade::detail::LoadTempFileBytes(given,
      "0 0 1 1\n0 0 1 1\nci 0 0 5\nBL 1 2 door 1\nse 0 0 5 1 0 0 3 2\nch 0 0 1 0 \"a\n");
  RirEvade::detail::LoadTempFileBytes(answer, "lc6\n0 0 1 1\nci 0 0 6\nlc3\nch 0 0 1 0 \"b\n");
  const jgbench::GivenBack g = jgbench::CompareGivenBack(given, answer);
  EXPECT_EQ(g.given, 6);
  EXPECT_EQ(g.givenBack, 2);
  std::string missing;
  // Entity numbers count from 0, so entity 1 is the second of the two equal lines, the one the
  // answer holds no second copy of.
  for (const jgbench::NotGivenBack& m : g.missing) {
    missing += std::to_string(m.entity) + " " + m.kind + ": " + m.message + "\n";
  }
  EXPECT_EQ(missing,
            "1 line: the line is not given back: the answer holds none of its kind in its place\n"
            "2 circle: the circle is not given back: the answer holds none of its kind in its place\n"
            "3 block: the block is not given back: block references are never replayed, the answer "
            "has no command for them\n"
            "4 solidE: the solidE is not given back: \"se\" in the answer takes only the codes 100 and "
            "0, not 2\n");
}

// report.json quotes what the plug-in wrote as jgdump quotes its texts.
TEST(JgbenchReport, JsonEscapesWhatAReaderWouldActOn) {
  jgbench::Report r;
  // The output holds ESC, NEL, a line separator and the ill-formed byte 0xFF. The first three are
  // escaped, and 0xFF becomes the UTF-8 bytes of U+FFFD.
  r.process.standardOutput = "a\x1B\xC2\x85\xE2\x80\xA8\xFF\n";
  const std::string json = jgbench::JsonReport(r);
  EXPECT_NE(json.find(R"("stdout": "a\u001b\u0085\u2028)" "\xEF\xBF\xBD" R"(\n")"), std::string::npos)
      << json;
}

}  // namespace
