// SaveTempFile: the lines of the file, its encodings, and failed writes.
#include <filesystem>
#include <string>
#include <vector>

#ifdef __linux__
#include <sys/mount.h>
#endif

#include "MyFunc/platform/Platform.h"
#include "RirEvade/RirEvade.h"
#include "TestSupport.h"

using RirEvade::TJGdata;
using testsupport::QueuedLines;
using testsupport::ReadBytes;
using testsupport::ScratchDir;
using Lines = std::vector<std::u16string>;

namespace {

// Writes g into a new folder and returns the file's bytes.
std::string SavedBytes(TJGdata& g) {
  // The EXPECT makes a failed save show; the bytes are still returned for the caller's own
  // comparison.
  ScratchDir dir;
  const std::u16string fn = dir.File(u"JWC_TEMP.TXT");
  EXPECT_TRUE(g.SaveTempFile(fn));
  return ReadBytes(fn);
}

std::string SavedBytes(const Lines& lines, bool mojiCode = false) {
  // The lines go onto the queue unchanged through SendMem. MojiCode true selects UTF-8 with a byte
  // order mark, false the ANSI form.
  TJGdata g;
  g.MojiCode = mojiCode;
  for (const auto& line : lines) g.SendMem(line);
  return SavedBytes(g);
}

// The names in a folder.
std::vector<std::string> Entries(const std::filesystem::path& folder) {
  // directory_iterator gives no set order, so callers compare only with an empty or a one-name
  // list.
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    names.push_back(e.path().filename().string());
  return names;
}

// True when the ANSI code page of this build is Windows-31J.
bool AnsiIsWindows31J() {
  // The two characters go through the platform's ANSI path and are compared with the bytes
  // Windows-31J gives. On any other code page, the tests that need those bytes skip them.
  std::string bytes;
  MyFunc::platform::AppendUtf16AsAnsi(u"日本", bytes);
  return bytes == "\x93\xFA\x96\x7B";
}

// A queue of a few kilobytes.
void QueueSomeLines(TJGdata& g, int count) {
  // Each S_Line queues one line; 100.25 keeps a fraction in every line.
  for (int i = 0; i < count; ++i) g.S_Line(i, 0, i, 100.25);
}

// Turns the simulated full disk off again.
struct WriteLimit {
  // The destructor sets -1 (no limit) whenever the scope ends, so one case's limit never reaches a
  // later save.
  explicit WriteLimit(std::int64_t limit) { MyFunc::platform::SetWriteLimitForTesting(limit); }
  ~WriteLimit() { MyFunc::platform::SetWriteLimitForTesting(-1); }
};

}  // namespace

// A line whose exact key is a text key and that ends in a blank and a double quote is joined with
// the next line, whatever that line holds. A header in last place, a comment ("h#"), a font line
// ("cn"), a quote without a blank before it, and keys in other case or longer stay alone. Every
// line ends with CR LF, and an empty queue gives "hq".
TEST(TempFileSave, FormsTheLinesOfTheFile) {
  struct Case {
    const char* name;
    Lines queued;
    std::string file;
  } cases[] = {
      {"empty queue", {}, "hq\r\n"},
      {"one line", {u"lg3"}, "lg3\r\n"},
      {"text header and text", {u"ch 0 0 5 0 \"", u"ABC"}, "ch 0 0 5 0 \"ABC\r\n"},
      {"the joined text is not examined",
       {u"ch 0 0 5 0 \"", u"cs 1 1 1 1 \"", u"lg1"},
       "ch 0 0 5 0 \"cs 1 1 1 1 \"\r\nlg1\r\n"},
      {"a last header stands alone", {u"lg1", u"cv 0 0 1 0 \""}, "lg1\r\ncv 0 0 1 0 \"\r\n"},
      {"a header with an empty text", {u"ch 0 0 1 0 \"", u"", u"x"}, "ch 0 0 1 0 \"\r\nx\r\n"},
      {"a line holding CR LF is written unchanged", {u"a\r\nb"}, "a\r\nb\r\n"},
      {"empty lines", {u"", u"x", u""}, "\r\nx\r\n\r\n"},
      {"every text key",
       {u"c2 0 0 1 0 \"", u"a", u"cz 0 0 1 0 \"", u"b"},
       "c2 0 0 1 0 \"a\r\ncz 0 0 1 0 \"b\r\n"},
      {"a header composed with leading blanks and tabs",
       {u" \tck\t0 0 1 0 \"", u"x"},
       " \tck\t0 0 1 0 \"x\r\n"},
      {"the shortest header", {u"ch \"", u"x"}, "ch \"x\r\n"},
      {"a comment ending in a double quote", {u"h#12\"", u"lg1"}, "h#12\"\r\nlg1\r\n"},
      {"a comment ending in a blank and a double quote",
       {u"h#ch 0 0 1 0 \"", u"lg1"},
       "h#ch 0 0 1 0 \"\r\nlg1\r\n"},
      {"a font ending in a double quote",
       {u"cn\"$Font 12 \"", u"lc2"},
       "cn\"$Font 12 \"\r\nlc2\r\n"},
      {"no blank before the quote", {u"ch 0 0 1 0\"", u"x"}, "ch 0 0 1 0\"\r\nx\r\n"},
      {"keys compare exactly",
       {u"CH 0 0 1 0 \"", u"x", u"chx 0 0 1 0 \"", u"y"},
       "CH 0 0 1 0 \"\r\nx\r\nchx 0 0 1 0 \"\r\ny\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(SavedBytes(c.queued), c.file) << c.name;
}

TEST(TempFileSave, EmptyQueueInBothEncodings) {
  // Only the UTF-8 form starts with the byte order mark EF BB BF.
  EXPECT_EQ(SavedBytes({}, false), "\x68\x71\x0D\x0A");
  EXPECT_EQ(SavedBytes({}, true), "\xEF\xBB\xBF\x68\x71\x0D\x0A");

  TJGdata g;
  QueueSomeLines(g, 1500);
  // After StopRirEvade, the 1500 queued lines are not saved; the file is the same as for an empty
  // queue.
  g.StopRirEvade();
  EXPECT_EQ(SavedBytes(g), "hq\r\n");
}

TEST(TempFileSave, Utf8WithByteOrderMark) {
  TJGdata g;
  g.MojiCode = true;
  g.S_Comment(u"日本ｱ\U0001F600é");
  g.S_Text(0, 0, 0, 1, 0, u"テキスト");
  EXPECT_EQ(SavedBytes(g),
            "\xEF\xBB\xBF"
            "h#\xE6\x97\xA5\xE6\x9C\xAC\xEF\xBD\xB1\xF0\x9F\x98\x80\xC3\xA9\r\n"
            "ch 0 0 1 0 \"\xE3\x83\x86\xE3\x82\xAD\xE3\x82\xB9\xE3\x83\x88\r\n");
}

TEST(TempFileSave, Windows31JWithoutByteOrderMark) {
  if (!AnsiIsWindows31J()) GTEST_SKIP() << "the ANSI code page of this build is not Windows-31J";
  TJGdata g;
  g.S_Comment(u"日本ｱ");
  g.S_Text(0, 0, 0, 1, 0, u"テキスト");
  g.S_Comment(u"é\U0001F600x");  // code page 932 lacks both: one '?' per UTF-16 unit
  EXPECT_EQ(SavedBytes(g),
            "h#\x93\xFA\x96\x7B\xB1\r\n"
            "ch 0 0 1 0 \"\x83\x65\x83\x4C\x83\x58\x83\x67\r\n"
            "h#???x\r\n");
}

TEST(TempFileSave, KeepsTheQueueAndReplacesTheFile) {
  ScratchDir dir;
  const std::u16string fn = dir.File(u"JWC_TEMP.TXT");
  // The old file is 10000 bytes long, so a save that overwrote it in place would leave a tail of
  // x's behind the new, shorter text.
  testsupport::WriteBytes(fn, std::string(10000, 'x'));
  TJGdata g;
  g.SendMem(u"lg3");
  g.SendMem(u"ch 0 0 1 0 \"");
  g.SendMem(u"A");
  // The save must leave the queue as it was, so a second save writes the same bytes.
  const Lines before = QueuedLines(g);
  EXPECT_TRUE(g.SaveTempFile(fn));
  EXPECT_EQ(ReadBytes(fn), "lg3\r\nch 0 0 1 0 \"A\r\n");
  EXPECT_EQ(QueuedLines(g), before);
  EXPECT_EQ(g.t_Mem.size(), 1000u);
  EXPECT_TRUE(g.SaveTempFile(fn));
  EXPECT_EQ(ReadBytes(fn), "lg3\r\nch 0 0 1 0 \"A\r\n");
  // Only the target is left in the folder, with no temporary file beside it.
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"JWC_TEMP.TXT"});
}

// A write limit of 0 or 3 bytes simulates a full disk. On any failure, the expected state is that
// no file is left in the folder. Even an old file that was there before is gone, and a folder
// standing where the target should be stays empty.
TEST(TempFileSave, FailedWritesLeaveNothingAndKeepTheQueue) {
  struct Case {
    const char* name;
    std::int64_t writeLimit;  // -1: none
    bool targetIsFolder;
    bool folderMissing;
    bool oldFileThere;
  } cases[] = {
      {"missing folder", -1, false, true, false},
      {"target is a folder", -1, true, false, false},
      {"disk full at once, over an old file", 0, false, false, true},
      {"disk full after a few bytes, over an old file", 3, false, false, true},
      {"disk full after a few bytes", 3, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    std::filesystem::path folder = dir.path() / "answer";
    // In the missing-folder case, the save must not create the folder either.
    if (!c.folderMissing) std::filesystem::create_directory(folder);
    const std::u16string fn = (folder / "JWC_TEMP.TXT").u16string();
    if (c.targetIsFolder) std::filesystem::create_directory(folder / "JWC_TEMP.TXT");
    if (c.oldFileThere) testsupport::WriteBytes(fn, "the host's file\r\n");

    TJGdata g;
    QueueSomeLines(g, 100);
    const Lines before = QueuedLines(g);
    {
      WriteLimit limit(c.writeLimit);
      EXPECT_FALSE(g.SaveTempFile(fn));
    }
    EXPECT_EQ(QueuedLines(g), before);
    if (c.folderMissing) {
      EXPECT_FALSE(std::filesystem::exists(folder));
    } else if (c.targetIsFolder) {
      EXPECT_EQ(Entries(folder), std::vector<std::string>{"JWC_TEMP.TXT"});
      EXPECT_TRUE(std::filesystem::is_directory(folder / "JWC_TEMP.TXT"));
      EXPECT_TRUE(std::filesystem::is_empty(folder / "JWC_TEMP.TXT"));
    } else {
      EXPECT_TRUE(Entries(folder).empty());  // neither the temporary file nor the target
    }

    // After the failure, the same data still saves whole and matches a fresh save, which shows the
    // queue kept every line.
    const std::u16string good = dir.File(u"good.txt");
    EXPECT_TRUE(g.SaveTempFile(good));
    EXPECT_EQ(ReadBytes(good), SavedBytes(g));
  }

  TJGdata g;
  EXPECT_FALSE(g.SaveTempFile(u""));
}

#ifdef __linux__
TEST(TempFileSave, FullSmallFileSystem) {
  ScratchDir dir;
  const std::filesystem::path small = dir.path() / "small";
  std::filesystem::create_directory(small);
  // Mounting needs privileges that a test often lacks, so the test skips then.
  if (::mount("tmpfs", small.c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "no small file system can be mounted here";
  // Unmount is declared after dir, so it is destroyed first, and the mount is gone before the
  // scratch folder is removed.
  struct Unmount {
    std::filesystem::path path;
    ~Unmount() { ::umount(path.c_str()); }
  } unmount{small};

  TJGdata g;
  QueueSomeLines(g, 20000);  // about 300 KB
  const Lines before = QueuedLines(g);
  const std::u16string fn = (small / "JWC_TEMP.TXT").u16string();
  EXPECT_FALSE(g.SaveTempFile(fn));
  EXPECT_TRUE(Entries(small).empty());
  EXPECT_EQ(QueuedLines(g), before);

  const std::u16string good = dir.File(u"good.txt");
  EXPECT_TRUE(g.SaveTempFile(good));
  // More than 64 KiB shows the file could never fit the small file system.
  EXPECT_GT(ReadBytes(good).size(), 64u * 1024u);

  // The space of the failed write was given back.
  TJGdata smallAnswer;
  // 100 lines fit in 64 KiB only if the partial file of the failed save no longer holds its space.
  QueueSomeLines(smallAnswer, 100);
  EXPECT_TRUE(smallAnswer.SaveTempFile(fn));
  EXPECT_EQ(ReadBytes(fn), SavedBytes(smallAnswer));
}
#endif

// The range covers 65532 to 65540. The comment's "h#" takes two units, so the pair starts at unit
// at. For example, at = 65535 puts the pair on units 65535 and 65536, across the 64 K mark where
// slice-wise encoding could split it.
TEST(TempFileSave, LongFilesKeepEveryCharacterWhole) {
  // A character outside the Basic Multilingual Plane at every position
  // around 64 K units into the file.
  for (std::size_t at = (1u << 16) - 4; at <= (1u << 16) + 4; ++at) {
    SCOPED_TRACE(at);
    const std::string before(at - 2, 'a');  // behind "h#"
    TJGdata g;
    g.S_Comment(testsupport::Utf16(before) + u"\U0001F600" + u"日b");
    g.S_Lay(3);
    // MojiCode is read at save time, so setting it after queueing still selects UTF-8.
    g.MojiCode = true;
    EXPECT_EQ(SavedBytes(g), "\xEF\xBB\xBFh#" + before +
                                 "\xF0\x9F\x98\x80\xE6\x97\xA5"
                                 "b\r\nly3\r\n");
    if (AnsiIsWindows31J()) {
      g.MojiCode = false;
      // One '?' for each half of the pair, as Windows writes it.
      EXPECT_EQ(SavedBytes(g), "h#" + before +
                                   "??\x93\xFA"
                                   "b\r\nly3\r\n");
    }
  }
}
