// jgdump's report shows exactly what was read: texts in one unambiguous
// form that a terminal cannot act on, reals that read back as themselves,
// the whole colour table, the dimension line still waiting for its text, and
// the kinds by the library's names.
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "CheckReport.h"
#include "DescribeExchange.h"
#include "ReportWriter.h"
#include "RirEvade/RirEvade.h"
#include "TestSupport.h"

using namespace std::string_literals;

namespace {

// What write(out) writes into a file.
template <class Write>
std::string Written(Write write) {
  // Each call gets its own scratch folder, so the bytes read back are only those that write put
  // there.
  testsupport::ScratchDir dir;
  const std::filesystem::path path = dir.path() / "report";
#ifdef _WIN32
  // Windows takes the path as wide characters, so _wfopen is used there. The "wb" mode keeps each
  // "\n" as written, which the expected reports rely on.
  std::FILE* out = _wfopen(path.c_str(), L"wb");
#else
  std::FILE* out = std::fopen(path.c_str(), "wb");
#endif
  // The test is marked failed and the empty string returned, so write never runs on a null stream
  // and the caller's comparisons fail as well.
  if (out == nullptr) {
    ADD_FAILURE() << "cannot open " << path.string();
    return {};
  }
  write(out);
  // Closing first flushes whatever the writer buffered; reading before that could miss the
  // report's tail.
  std::fclose(out);
  return testsupport::ReadBytes(path.u16string());
}

// What a writer of the given form writes for the calls of write.
template <class Write>
std::string Report(bool json, Write write) {
  return Written([&](std::FILE* out) {
    // The writer lives only inside this lambda, so Finish and the writer's end both come before
    // the file is closed. A Finish that reports failure fails the test.
    auto w = json ? jgdump::MakeJsonWriter(out) : jgdump::MakeTextWriter(out);
    write(*w);
    EXPECT_TRUE(w->Finish());
  });
}

std::string TextLine(std::u16string_view v) {
  // One text field named "t" through the text writer; the expected form is "t: " plus the quoted
  // text plus a line end.
  return Report(false, [&](jgdump::ReportWriter& w) { w.Text("t", v); });
}

}  // namespace

TEST(JgdumpText, EscapesWhatATerminalActsOnAndLoneSurrogates) {
  struct Case {
    std::u16string text;
    std::string shown;
  } cases[] = {
      {u"a\"b\\c", R"("a\"b\\c")"},
      {u"\\u{D800}", R"("\\u{D800}")"},  // the escape's own spelling stays apart
      {u"\xD800", R"("\u{D800}")"},
      {u"x\xDC00y", R"("x\u{DC00}y")"},
      {u"\xDBFF\xD800", R"("\u{DBFF}\u{D800}")"},
      {u"\xDC00\xD800", R"("\u{DC00}\u{D800}")"},
      {u"\uFFFD", "\"\xEF\xBF\xBD\""},
      {u"\U0001F600", "\"\xF0\x9F\x98\x80\""},
      {u"\n\t\x1B[31m\0"s, R"("\u{000A}\u{0009}\u{001B}[31m\u{0000}")"},
      {u"\x7F\x80\x9B\x9F\xA0", "\"\\u{007F}\\u{0080}\\u{009B}\\u{009F}\xC2\xA0\""},
      {u"a\u2028b\u2029c", R"("a\u{2028}b\u{2029}c")"},
      {u"平面図 ｻﾝﾌﾟﾙ", "\"平面図 ｻﾝﾌﾟﾙ\""},
  };
  // The streamed text names the failing case in the test output.
  for (const Case& c : cases) EXPECT_EQ(TextLine(c.text), "t: " + c.shown + "\n") << c.shown;
}

TEST(JgdumpJson, EscapesWhatATerminalActsOnAndLoneSurrogates) {
  const std::string json = Report(true, [&](jgdump::ReportWriter& w) {
    w.Text("t", u"a\"b\\\x1B\x7F\x80\x9F\u2028\u2029\xD800\U0001F600\uFFFD\u00A0");
  });
  EXPECT_NE(json.find(R"("a\"b\\\u001b\u007f\u0080\u009f\u2028\u2029\ud800)"
                      "\xF0\x9F\x98\x80\xEF\xBF\xBD\xC2\xA0\""),
            std::string::npos)
      << json;
}

// --check --json quotes the findings' texts as the report quotes its texts.
TEST(JgdumpJson, FindingsEscapeAsTheReportDoes) {
  // The message holds ESC, U+0085 as C2 85, U+2028 as E2 80 A8, and a newline; each must come out
  // as the report's JSON escapes them.
  RirEvade::Finding f;
  f.line = 2;
  f.code = "not-a-number";
  f.message = "\"a\x1B\xC2\x85\xE2\x80\xA8\n\" is not a number";
  const std::string json =
      Written([&](std::FILE* out) { EXPECT_TRUE(jgdump::WriteFindingsJson(out, {f}, false)); });
  EXPECT_NE(json.find(R"("message": "\"a\u001b\u0085\u2028\n\" is not a number")"), std::string::npos)
      << json;
}

// 0.1 + 0.2 needs 17 digits, because "0.3" reads back as a different double. -0 keeps its sign,
// and the smallest subnormal and the largest double stay exact. JSON has no literal for infinities
// or NaN, so the JSON form quotes them while the text form does not.
TEST(JgdumpReals, PrintTheShortestTextThatReadsBackInBothForms) {
  constexpr double kMax = std::numeric_limits<double>::max();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    double value;
    std::string text;
    std::string json;
  } cases[] = {
      {0.1, "0.1", "0.1"},
      {0.3, "0.3", "0.3"},
      {0.1 + 0.2, "0.30000000000000004", "0.30000000000000004"},
      {1.0 / 3, "0.3333333333333333", "0.3333333333333333"},
      {100, "100", "100"},
      {1e20, "1e+20", "1e+20"},
      {-0.0, "-0", "-0"},
      {5e-324, "5e-324", "5e-324"},
      {kMax, "1.7976931348623157e+308", "1.7976931348623157e+308"},
      {-kMax, "-1.7976931348623157e+308", "-1.7976931348623157e+308"},
      {kInf, "inf", "\"inf\""},
      {-kInf, "-inf", "\"-inf\""},
      {std::numeric_limits<double>::quiet_NaN(), "nan", "\"nan\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Report(false, [&](jgdump::ReportWriter& w) { w.Real("r", c.value); }),
              "r: " + c.text + "\n");
    EXPECT_EQ(Report(true, [&](jgdump::ReportWriter& w) { w.Real("r", c.value); }), c.json + "\n");
  }
  // The text form separates a list with blanks, and the JSON form is an array with commas and no
  // blanks.
  const std::vector<double> list = {0.1 + 0.2, kMax};
  EXPECT_EQ(Report(false, [&](jgdump::ReportWriter& w) { w.Reals("r", list); }),
            "r: 0.30000000000000004 1.7976931348623157e+308\n");
  EXPECT_EQ(Report(true, [&](jgdump::ReportWriter& w) { w.Reals("r", list); }),
            "[0.30000000000000004,1.7976931348623157e+308]\n");
}

// A colour table of zeros, then a dimension line whose "cs" record never
// came: both were read and must show.
TEST(JgdumpReport, ShowsTheWholeColourTableAndThePendingDimensionLine) {
  testsupport::ScratchDir dir;
  const std::u16string path = dir.File(u"JWC_TEMP.TXT");
  // The file starts with a UTF-8 byte order mark. Its hrgb line gives only eight zeros, lc3 sets
  // the colour that shows as Col=3, and the last line's four numbers become x1 y1 x2 y2 of a line
  // still waiting for its text.
  testsupport::WriteBytes(path, "\xEF\xBB\xBFhrgb 0 0 0 0 0 0 0 0\r\nlc3\r\nmsg\r\n0 -10 100.5 -10\r\n");
  RirEvade::TJGdata g;
  ASSERT_TRUE(g.OpenTempFile(path));
  // No entity was counted, yet the report must still show the pending line.
  ASSERT_EQ(g.EntN, 0);

  const std::string text =
      Report(false, [&](jgdump::ReportWriter& w) { jgdump::DescribeExchange(g, u"f", w); });
  // All 356 entries are expected even though the file gave eight values.
  std::string zeros = "RGB:";
  for (int k = 0; k < 356; ++k) zeros += " 0";
  EXPECT_NE(text.find("  " + zeros + "\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nEntSunLine: att={ IPNo=0 LGrp=0 Lay=0 Col=3 Ltp=1 Wid=0 Attr=0 }"
                      " CrvNo=0 x1=0 y1=-10 x2=100.5 y2=-10\n"),
            std::string::npos)
      << text;

  const std::string json =
      Report(true, [&](jgdump::ReportWriter& w) { jgdump::DescribeExchange(g, u"f", w); });
  EXPECT_NE(json.find(R"("EntSunLine":{"att":{"IPNo":0,"LGrp":0,"Lay":0,"Col":3,"Ltp":1,"Wid":0,)"
                      R"("Attr":0},"CrvNo":0,"x1":0,"y1":-10,"x2":100.5,"y2":-10})"),
            std::string::npos)
      << json;
  // The first zero comes with the opening bracket, so the loop adds the remaining 355, each behind
  // a comma.
  std::string jsonZeros = "\"RGB\":[0";
  for (int k = 1; k < 356; ++k) jsonZeros += ",0";
  EXPECT_NE(json.find(jsonZeros + "]"), std::string::npos) << json;
}

// Every kind by the library's name (EntKindName, as jgdraw, jgbench and the C
// interface name them), in each entity's record and in the counts; an index
// entry that names no record shows as "invalid".
TEST(JgdumpReport, NamesEveryKindAsTheLibraryDoes) {
  RirEvade::TJGdata g;
  ASSERT_TRUE(g.OpenTempFile(
      testsupport::Utf16(std::string(RIREVADE_SOURCE_DIR) + "/samples/utf8/JWC_TEMP.TXT")));
  auto describe = [&](jgdump::ReportWriter& w) { jgdump::DescribeExchange(g, u"f", w); };
  const std::string text = Report(false, describe);
  std::map<std::int32_t, int> perKind;
  // One record line is expected per index, built from the library's name for yn and the raw yn and
  // no. std::map keeps the kinds in ascending order, which the counts line is expected to follow.
  for (std::int32_t k = 0; k < g.EntN; ++k) {
    const RirEvade::TJwwEntNo& at = g.EntNo[static_cast<std::size_t>(k)];
    ++perKind[at.yn];
    const std::string record = "  - index=" + std::to_string(k) + " kind=\"" +
                               std::string(RirEvade::EntKindName(at.yn)) + "\" at={ yn=" +
                               std::to_string(at.yn) + " no=" + std::to_string(at.no) + " } att=";
    EXPECT_NE(text.find(record), std::string::npos) << record;
  }
  // Fifteen distinct kinds also means at least fifteen entries, so indexes 3 and 4 below exist.
  ASSERT_EQ(perKind.size(), 15u);  // the sample holds every kind
  std::string counts = "\ncounts:";
  for (const auto& [kind, n] : perKind) {
    counts += " " + std::string(RirEvade::EntKindName(kind)) + "=" + std::to_string(n);
  }
  EXPECT_NE(text.find(counts + "\n"), std::string::npos) << text;
  EXPECT_NE(Report(true, describe).find(R"("kind":"solidE","at":{"yn":13,"no":0})"), std::string::npos);

  // The circle array's size is one past its last valid index. Index 3 gets kind 99, which names no
  // kind, and index 4 points past the circles. Both must show as "invalid" with their raw yn and
  // no.
  const auto pastTheArray = static_cast<std::int32_t>(g.EntCirc.size());
  g.EntNo[3] = {99, 0};
  g.EntNo[4] = {RirEvade::EntKind::Circle, pastTheArray};
  const std::string invalid = Report(false, describe);
  EXPECT_NE(invalid.find("  - index=3 kind=\"invalid\" at={ yn=99 no=0 }\n"), std::string::npos);
  EXPECT_NE(invalid.find("  - index=4 kind=\"invalid\" at={ yn=2 no=" + std::to_string(pastTheArray) +
                         " }\n"),
            std::string::npos);
}
