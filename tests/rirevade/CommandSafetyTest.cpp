// Texts inside commands cannot end their line early, and a line that only
// looks like a text header does not take the next command onto its line.
#include <string>
#include <vector>

#include "RirEvade/RirEvade.h"
#include "TestSupport.h"

using RirEvade::TJGdata;
using testsupport::Queued;
using testsupport::ReadBytes;
using testsupport::ScratchDir;
using namespace std::string_literals;

namespace {

// The lines of the file that g writes (ASCII content expected).
std::vector<std::string> FileLines(TJGdata& g) {
  ScratchDir dir;
  const std::u16string fn = dir.File(u"JWC_TEMP.TXT");
  EXPECT_TRUE(g.SaveTempFile(fn));
  const std::string bytes = ReadBytes(fn);
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  EXPECT_EQ(start, bytes.size()) << "the file ends with CR LF";
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find_first_of(std::string("\r\n\0", 3)), std::string::npos) << line;
  }
  return lines;
}

}  // namespace

TEST(CommandSafety, LineBreaksInTextsCannotStartACommand) {
  TJGdata g;
  g.S_Text(0, 0, 0, 1, 0, u"abc\r\nlc5\r\nxyz");
  g.S_Dim(0, 0, 1, 0, 0, 0, 1, 0, u"1\nly3\0lg2"s);
  g.S_Comment(u"note\rlt2");
  g.S_Font(u"Font\r\npn7");
  g.S_Text(0, 0, 0, 1, 0, u"\r\n\0"s);  // nothing visible: left out
  EXPECT_EQ(FileLines(g),
            (std::vector<std::string>{"ch 0 0 1 0 \"abclc5xyz", "msg", "0 0 1 0",
                                      "cs 0 0 1 0 \"1ly3lg2", "h#notelt2", "cn\"$Fontpn7"}));
}

TEST(CommandSafety, AQuoteAtTheEndOfACommentOrFontSwallowsNothing) {
  TJGdata g;
  g.S_Comment(u"12\"");
  g.S_Col(3, 0);
  g.S_Comment(u"ch 0 0 1 0 \"");
  g.S_Line(0, 0, 1, 1);
  g.S_Font(u"Font 12 \"");
  g.S_LGrp(2);
  g.S_Text(0, 0, 0, 1, 0, u"text \"");  // the text itself may end so
  g.S_Lay(1);
  EXPECT_EQ(FileLines(g),
            (std::vector<std::string>{"h#12\"", "lc3", "h#ch 0 0 1 0 \"", "0 0 1 1",
                                      "cn\"$Font 12 \"", "lg2", "ch 0 0 1 0 \"text \"", "ly1"}));
}

TEST(CommandSafety, TheCleanedFontIsTheOneComparedAndKept) {
  TJGdata g;
  RirEvade::TJGdataTestAccess a(g);
  g.CurFont = u"Host";
  g.S_Font(u"ＭＳ\r\n 明朝");
  g.S_Font(u"ＭＳ 明朝");  // the same font: left out
  EXPECT_EQ(a.Font(), u"ＭＳ 明朝");
  g.S_Font(u"\r\n");  // empty once cleaned: the host's font
  g.S_Font(u"<\n>");  // "<>" once cleaned: the same
  g.CurFont = u"Bad\r\nlc1";
  g.S_Font(u"");
  EXPECT_TRUE(Queued(g, {u"cn\"$ＭＳ 明朝", u"cn\"$Host", u"cn\"$Badlc1"}));
}
