// The audit of a plug-in's answer: hostile lines give their findings, and
// every line the library writes for any sequence of public calls gives none.
#include <cfloat>
#include <climits>
#include <random>
#include <string>
#include <string_view>

#include "MyFunc/MyFunc.h"
#include "RirEvade/Diagnostics.h"
#include "FindingBrief.h"
#include "TestSupport.h"

namespace {

using RirEvade::Finding;
using testsupport::Brief;
using testsupport::Repeat;
using namespace std::string_literals;

// Writes one line per finding as line:item: code: message. Unlike Brief, it includes the messages,
// so a failed assertion shows them in full.
std::string Describe(const std::vector<Finding>& findings) {
  std::string out;
  for (const Finding& f : findings) {
    out += std::to_string(f.line) + ":" + std::to_string(f.item) + ": " + f.code + ": " +
           f.message + "\n";
  }
  return out;
}

}  // namespace

// In each expected string, item -1 concerns the line as a whole, 0 the command or the value behind
// a key, and n the nth item; several findings are separated by spaces in order. For example, "z1"
// with 450 items is cut at item 400 and also has the wrong item count.
TEST(AnswerAudit, HostileLinesGiveTheirFindings) {
  const std::string bom = "\xEF\xBB\xBF";
  struct Case {
    std::string bytes;
    std::string findings;
  } cases[] = {
      // Commands and item counts.
      {"xyz\r\n", "1:0:unknown-command"},
      {"hk 30\r\n", "1:0:unknown-command"},
      {"lgnA\r\n", "1:0:unknown-command"},
      {"a b c d\r\n", "1:0:unknown-command"},
      {"ci 0 0 5 \r\n", "1:-1:item-count"},
      {"ci 0 0 5 1\r\n", "1:-1:item-count"},
      {"lc5 7\r\n", "1:-1:item-count"},
      {"cn0 2.5\r\n", "1:-1:item-count"},
      {"z1" + Repeat(" 1", 450) + "\r\n", "1:400:line-cut 1:-1:item-count"},
      // Values behind keys.
      {"lg\r\n", "1:0:not-a-number"},
      {"lgG\r\n", "1:0:not-a-number"},
      {"ly123456789\r\n", "1:0:out-of-range"},
      {"cc9\r\n", "1:0:out-of-range"},
      {"lc1.5\r\n", "1:0:real-for-integer"},
      // Numbers in items.
      {"lc10 1.5\r\n", "1:1:real-for-integer"},
      {"cn0 2.5 2.5 0 1.5\r\n", "1:4:real-for-integer"},
      {"pt 0 0 1 45 x\r\n", "1:5:not-a-number"},
      {"sl 0 0 1 1 0x1F 0\r\n", "1:5:integer-for-real"},
      {"sc 0 0 5 1 0 0 3 2147483648\r\n", "1:8:out-of-range"},
      {"INF 0 1 1\r\n", "1:0:non-finite"},
      {"ci 0 0 NAN\r\n", "1:3:non-finite"},
      {"hn 0 0 -INF 1E999\r\n", "1:3:non-finite 1:4:out-of-range"},
      // Texts.
      {"ch 0 0 1 0\r\n", "1:-1:text-missing"},
      {"ch 0 0 1 0 \"\r\n", "1:5:text-missing"},
      {"cv 0 0 1 0 \" \t \r\n", "1:5:text-missing"},
      // Dimensions: msg, a line record and a "cs" text, in this order.
      {"msg\r\ncs 0 0 1 0 \"5\r\n", "1:-1:dimension-incomplete"},
      {"msg\r\n0 0 1 1\r\nci 0 0 5\r\n", "1:-1:dimension-incomplete"},
      {"msg\r\n0 0 1 1\r\n", "1:-1:dimension-incomplete"},
      {"msg\r\nmsg\r\n0 0 1 1\r\ncs 0 0 1 0 \"5\r\n", "1:-1:dimension-incomplete"},
      {"msg\r\nlgX\r\n0 0 1 1\r\npl\r\n", "1:-1:dimension-incomplete 2:0:not-a-number"},
      // Bytes that could not be decoded, also in a comment.
      {bom + "h#\xFF\r\n", "1:0:undecodable"},
      // A NUL ends what the host reads.
      {"ci 0 0 1\r\nh# a\0b\r\nci 5 5 1\r\n"s, "2:-1:nul-ends-text"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Brief(RirEvade::AuditAnswerBytes(c.bytes)), c.findings) << c.bytes;
  }
}

// This answer covers a mark, hq, a comment with quotes and 450 items, hex key values, ±max as
// written by FToStr, an underflowing 1E-999, blank lines, every entity form and a complete msg
// dimension, and none of it may produce a finding.
TEST(AnswerAudit, CleanAnswerGivesNone) {
  const std::string clean =
      "\xEF\xBB\xBFhq\r\nh# any \"text\" = 1 2" + Repeat(" x", 450) +
      "\r\nlgFFFFFFFF\r\nlya\r\nlc10\r\nlc10 16711680\r\nlc-2\r\nlt$1F\r\nlw0\r\n"
      "cn0 2.5 2.5 0 -1\r\ncn12\r\ncn\"$\r\ncn\"$<ＭＳ 明朝> x\r\ncc8\r\npn1\r\nz5\r\nbz\r\n"
      "hn -1.79769313486232E308 0 1E-999 .5\r\n\r\n \t \r\n"
      "pl\r\n0 0 1 1\r\n#\r\npt 1 2\r\npt 1 2 1 45 -3\r\nci 0 0 5\r\nci 0 0 5 0 90 1 0\r\n"
      "sl 0 0 1 1\r\nsl 0 0 1 0 1 1\r\nsl 0 0 1 0 1 1 0 1\r\nsc 0 0 5 1 0 0 3 -1\r\n"
      "se 0 0 5 1 0 0 3 100\r\nso 0 0 5 1 0 0 3 2\r\nsg 0 0 5 1 0 0 3 2\r\n"
      "c2 0 0 1 0 \"平面図 \"x\"\r\nmsg\r\n0 0 3 4\r\nlc3\r\ncs 0 0 1 0 \"5\r\n";
  EXPECT_EQ(Describe(RirEvade::AuditAnswerBytes(clean)), "");
  EXPECT_EQ(Describe(RirEvade::AuditAnswerBytes("")), "");
  // NULs after the last line break produce no finding.
  EXPECT_EQ(Describe(RirEvade::AuditAnswerBytes("hq\r\n\0\0"s)), "");
}

// SendMem queues its line raw: a NUL in it ends the answer there for the
// host, and the audits say how much is lost.
TEST(AnswerAudit, NulInTheQueueEndsTheAnswer) {
  RirEvade::TJGdata g;
  // UTF-8 output rules out unencodable findings, so only the NUL on the second line matters.
  g.MojiCode = true;
  g.SendMem(u"ci 0 0 5"s);
  g.SendMem(u"ci 1 1 5\0 x"s);
  g.SendMem(u"ci 2 2 5"s);
  const std::vector<Finding> findings = RirEvade::AuditQueue(g);
  EXPECT_EQ(Brief(findings), "2:-1:nul-ends-text");
  // Behind the NUL there are " x" (2 bytes), its CR LF (2), "ci 2 2 5" (8) and its CR LF (2),
  // giving the 14 bytes the message names.
  EXPECT_EQ(findings.at(0).message,
            "a NUL ends the text: the 14 bytes behind it, the rest of this line and 1 more line, "
            "are not read");

  testsupport::ScratchDir dir;
  const std::u16string path = dir.File(u"JWC_TEMP.TXT");
  // The saved file must yield the same findings, line and item included, as the queue it came
  // from.
  ASSERT_TRUE(g.SaveTempFile(path));
  std::vector<Finding> written;
  ASSERT_TRUE(RirEvade::AuditAnswerFile(path, written));
  EXPECT_EQ(Describe(written), Describe(findings));
}

TEST(AnswerAudit, FileThatCannotBeReadLeavesFindingsAlone) {
  testsupport::ScratchDir dir;
  // The one default finding shows that a failed read returns false without touching the vector.
  // After a successful read, it holds only that file's findings.
  std::vector<Finding> findings(1);
  EXPECT_FALSE(RirEvade::AuditAnswerFile(dir.File(u"missing.txt"), findings));
  EXPECT_EQ(findings.size(), 1u);
  testsupport::WriteBytes(dir.File(u"a.txt"), "ci 0 0\r\n");
  EXPECT_TRUE(RirEvade::AuditAnswerFile(dir.File(u"a.txt"), findings));
  EXPECT_EQ(Brief(findings), "1:-1:item-count");
}

// A queue written in the ANSI code page loses the characters the code page
// lacks; the audit names them item by item.
TEST(AnswerAudit, QueueNamesCharactersTheCodePageLacks) {
  RirEvade::TJGdata g;
  g.MojiCode = false;
  g.S_Text(0, 0, 0, 1, 0, u"図面 \U0001F600 \u2603");
  g.S_Comment(u"ok ｶﾅ");
  g.SendMem(u"\u2603 0 0 1");
  const std::vector<Finding> findings = RirEvade::AuditQueue(g);
  EXPECT_EQ(Brief(findings), "1:5:unencodable 3:0:unencodable 3:0:unknown-command");
  EXPECT_EQ(findings.at(0).message,
            "U+1F600 and 1 more characters are not in the ANSI code page and are written as \"?\"");
  g.MojiCode = true;
  EXPECT_EQ(Brief(RirEvade::AuditQueue(g)), "3:0:unknown-command");
}

namespace {

// Random public calls: every command with random finite arguments, texts
// that hold line breaks, NUL and surrogates, built entities and their replay.
class RandomCalls {
 public:
  // Seeding with the run number makes every run replayable from the number alone.
  explicit RandomCalls(std::uint32_t seed) : random_(seed) {}

  // Before the calls, the encoding, the two flags, the current font, the text size and the area
  // are all set at random, so the later lines depend on this state.
  void Run(RirEvade::TJGdata& g, int calls) {
    g.MojiCode = Pick(2) == 0;
    g.WidF = Pick(2) == 0;
    g.Zusun = Pick(2) == 0;
    g.CurFont = Text();
    g.CurMjs = Int();
    g.AreaX1 = Real(), g.AreaY1 = Real(), g.AreaX2 = Real(), g.AreaY2 = Real();
    for (int k = 0; k < calls; ++k) Call(g);
  }

 private:
  std::uint32_t Pick(std::uint32_t n) { return random_() % n; }

  // One call in three takes an edge value (zeros, ±DBL_MAX, the smallest subnormal, DBL_MIN and
  // values near 1e-10); the rest are uniform in ±1e4.
  double Real() {
    static const double kReals[] = {0,     1,      -1,      2.5,     1e-11,   -1e-10, 2e-10,
                                    1e15,  -1.5e300, DBL_MAX, -DBL_MAX, 5e-324, DBL_MIN, 0.1};
    if (Pick(3) == 0) return kReals[Pick(sizeof kReals / sizeof kReals[0])];
    return std::uniform_real_distribution<double>(-1e4, 1e4)(random_);
  }

  // Half the calls take a boundary value, and the rest take any 32-bit value.
  std::int32_t Int() {
    static const std::int32_t kInts[] = {INT32_MIN, INT32_MAX, -8, -1, 0, 1, 5, 9, 10, 11,
                                         16, 100, 255, 30001, 16777216};
    if (Pick(2) == 0) return kInts[Pick(sizeof kInts / sizeof kInts[0])];
    return static_cast<std::int32_t>(random_());
  }

  bool Bool() { return Pick(2) == 0; }

  // A text has 0 to 9 units. These include line breaks, NUL, a quote and surrogate halves, so
  // pairs, lone halves and reversed halves all occur.
  std::u16string Text() {
    static const char16_t kUnits[] = {
        u'a',     u'Z',     u'0',     u' ',     u'\t',    u'"',     u'=',     u'\r',
        u'\n',    u'\0',    u'#',     u'-',     u'\u3000', u'\u56F3', u'\u3042', u'\uFF76',
        u'\xD800', u'\xDC00', u'\xD83D', u'\xDE00', u'\uFFFD', u'\uFEFF', u'\u2028', u'\x7F',
        u'\x85',  u'\x01'};
    std::u16string s;
    for (std::uint32_t n = Pick(10); n > 0; --n) s += kUnits[Pick(sizeof kUnits / sizeof kUnits[0])];
    return s;
  }

  void Call(RirEvade::TJGdata& g) {
    // Pick(44) runs from 0 to 43, so StopRirEvade takes one call in 44. Int() % n keeps the sign
    // of Int(), so -8 % 3 gives -2, and kinds and flags range from -(n-1) to n-1.
    switch (Pick(44)) {
      case 0: return g.S_Init();
      case 1: return g.S_Comment(Text());
      case 2: return g.S_Area();
      case 3: return g.S_LGrp(Int());
      case 4: return g.S_Lay(Int());
      case 5: return g.S_Col(Int(), Int() % 3);
      case 6: return g.S_Ltp(Int(), Int() % 3);
      case 7: return g.S_Wid(Int());
      case 8: return g.S_Mjs(Int() % 13, Real(), Real(), Real(), Int(), Int() % 3);
      case 9: return g.S_Mbs(Int());
      case 10: return g.S_Font(Text());
      case 11: return g.S_PCol(Int(), Int() % 3);
      case 12: return g.S_SCol(Int());
      case 13: return g.S_SColRGB(Int(), Int(), Int());
      case 14: return g.S_Attr(Int());
      case 15: return g.S_Attr(Bool(), Bool(), Bool(), Bool(), Bool());
      case 16: return g.S_Attr(Int(), Int(), Int(), Int(), Int());
      case 17: return g.S_Line(Real(), Real(), Real(), Real());
      case 18: return g.S_PLineStart();
      case 19: return g.S_PLineEnd();
      case 20: return g.S_PLineSet(Real(), Real(), Real(), Real());
      case 21: return g.S_PLine();
      case 22: return g.S_PLineReset();
      case 23: return g.S_Ten(Real(), Real());
      case 24: return g.S_Mark(Real(), Real(), Real(), Real(), Int());
      case 25: return g.S_Circle(Real(), Real(), Real());
      case 26: return g.S_Arc(Real(), Real(), Real(), Real(), Real(), Real(), Real());
      case 27: return g.S_Text(Int() % 12, Real(), Real(), Real(), Real(), Text());
      case 28:
        return g.S_Dim(Real(), Real(), Real(), Real(), Real(), Real(), Real(), Real(), Text());
      case 29: return g.S_Solid2(Real(), Real(), Real(), Real());
      case 30: return g.S_Solid3(Real(), Real(), Real(), Real(), Real(), Real());
      case 31: return g.S_Solid4(Real(), Real(), Real(), Real(), Real(), Real(), Real(), Real());
      case 32: return g.S_SolidC(Real(), Real(), Real(), Real(), Real(), Real(), Real(), Int() % 101);
      case 33: return g.S_SolidD(Real(), Real(), Real(), Real(), Real(), Real(), Real(), Int() % 101);
      case 34: return g.S_SolidO(Real(), Real(), Real(), Real(), Real(), Real(), Real(), Real());
      case 35: return g.S_SolidG(Real(), Real(), Real(), Real(), Real(), Real(), Real(), Real());
      // Built entities with attributes of their own, replayed below.
      case 36:
        g.A_LGrp(Int() % 20);
        g.A_Col(Int(), Int() % 3);
        g.A_Font(Text());
        g.A_Mjs(Int() % 13, Real(), Real(), Real(), Int(), Int() % 3);
        return g.A_Attr(Int());
      case 37: return g.A_Line(Real(), Real(), Real(), Real());
      case 38: return g.A_Text(Int() % 12, Real(), Real(), Real(), Real(), Text());
      case 39: return g.A_Dim(Real(), Real(), Real(), Real(), Real(), Real(), Real(), Real(), Text());
      case 40:
        g.A_Mark(Real(), Real(), Real(), Real(), Int());
        g.A_Arc(Real(), Real(), Real(), Real(), Real(), Real(), Real());
        g.A_SolidC(Real(), Real(), Real(), Real(), Real(), Real(), Real(), Int() % 101);
        return g.A_Solid4(Real(), Real(), Real(), Real(), Real(), Real(), Real(), Real());
      // The two replay calls queue whatever entities the A_ calls above have built.
      case 41: return g.S_EntAll(Int() % 20, Int() % 20, Int(), Int(), Int(), Int(), Int() % 10, Int());
      case 42: return g.S_EntAllp(Int() % 20, Int() % 20, Int(), Int(), Int(), Int(), Int() % 10, Int());
      default: return g.StopRirEvade();
    }
  }

  std::mt19937 random_;
};

// An empty list counts as all unencodable.
bool AllUnencodable(const std::vector<Finding>& findings) {
  for (const Finding& f : findings) {
    if (f.code != "unencodable") return false;
  }
  return true;
}

}  // namespace

// Whatever a plug-in calls, what SaveTempFile writes passes the audit, and
// so does the queue (apart from characters the ANSI code page lacks).
TEST(AnswerAudit, EveryAnswerTheLibraryWritesPasses) {
  // For the runs, the probe always answers false. The probe it replaces is kept and put back after
  // the loop.
  const MyFunc::EscapeProbe before = MyFunc::SetEscapeProbe([] { return false; });
  testsupport::ScratchDir dir;
  const std::u16string path = dir.File(u"JWC_TEMP.TXT");
  // There are 400 runs of 30 calls, each saved to the same path. The file must give no findings.
  // The queue must give none in UTF-8, and only unencodable ones in the ANSI code page.
  for (std::uint32_t run = 0; run < 400; ++run) {
    RirEvade::TJGdata g;
    RandomCalls(run).Run(g, 30);
    ASSERT_TRUE(g.SaveTempFile(path));
    std::vector<Finding> findings;
    ASSERT_TRUE(RirEvade::AuditAnswerFile(path, findings));
    ASSERT_EQ(Describe(findings), "") << "run " << run << "\n"
                                      << testsupport::Describe(testsupport::QueuedLines(g));
    const std::vector<Finding> queued = RirEvade::AuditQueue(g);
    ASSERT_TRUE(g.MojiCode ? queued.empty() : AllUnencodable(queued))
        << "run " << run << "\n" << Describe(queued);
  }
  MyFunc::SetEscapeProbe(before);
}
