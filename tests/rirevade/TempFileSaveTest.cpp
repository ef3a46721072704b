// SaveTempFile: the lines of the file, its encodings, and failed writes.
#include <filesystem>
#include <string>
#include <vector>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif
#ifdef __linux__
#include <sys/mount.h>
#include <unistd.h>
#endif

#include "platform/Platform.h"
#include "RirEvade/RirEvade.h"
#include "TestSupport.h"

using RirEvade::TJGdata;
using testsupport::Queued;
using testsupport::QueuedLines;
using testsupport::ReadBytes;
using testsupport::ScratchDir;
using testsupport::Lines;

namespace {

// Writes g into a new folder and returns the file's bytes.
std::string SavedBytes(TJGdata& g) {
  ScratchDir dir;
  const std::u16string fn = dir.File(u"JWC_TEMP.TXT");
  EXPECT_TRUE(g.SaveTempFile(fn));
  return ReadBytes(fn);
}

// Queues each line verbatim through SendMem, in order, so a case states exactly what the queue
// holds. mojiCode picks the encoding the save uses; true gives the UTF-8 file with a byte order
// mark, as the encoding tests below expect.
std::string SavedBytes(const Lines& lines, bool mojiCode = false) {
  TJGdata g;
  g.MojiCode = mojiCode;
  for (const auto& line : lines) g.SendMem(line);
  return SavedBytes(g);
}

// The names in a folder.
std::vector<std::string> Entries(const std::filesystem::path& folder) {
  // Names come in directory_iterator order, which is unspecified. The tests compare against a
  // single name or only count names, so the order never matters here.
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    names.push_back(e.path().filename().string());
  return names;
}

// True when the ANSI code page of this build is Windows-31J.
bool AnsiIsWindows31J() {
  // Passes a fixed two-character sample through the platform's ANSI conversion and compares the
  // result with four known bytes. Any other code page gives other bytes and so false, which lets
  // the tests that depend on it skip rather than fail.
  std::string bytes;
  MyFunc::platform::AppendUtf16AsAnsi(u"日本", bytes);
  return bytes == "\x93\xFA\x96\x7B";
}

// A queue of a few kilobytes.
void QueueSomeLines(TJGdata& g, int count) {
  // One S_Line call queues one line, so the count sets the size. Call sites use 100 lines for a
  // small answer and 20000 for about 300 KB, written in several pieces.
  for (int i = 0; i < count; ++i) g.S_Line(i, 0, i, 100.25);
}

// Turns the simulated full disk off again.
struct WriteLimit {
  // A limit of -1 turns the simulated full disk off. The destructor restores it even when an
  // assertion leaves the scope early, so a limit never reaches the next case.
  explicit WriteLimit(std::int64_t limit) { MyFunc::platform::SetWriteLimitForTesting(limit); }
  ~WriteLimit() { MyFunc::platform::SetWriteLimitForTesting(-1); }
};

}  // namespace

// A header is a text key, fields and a closing blank and double quote. It takes the next queued
// line onto its own line. Wrong case, a longer key, a missing blank, a comment or a font line is
// written as is, followed by CR LF. An empty queue becomes the single line hq.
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
  // SavedBytes builds a new TJGdata for each case, so the queues never mix; c.name identifies the
  // failing case.
  for (const Case& c : cases) EXPECT_EQ(SavedBytes(c.queued), c.file) << c.name;
}

TEST(TempFileSave, EmptyQueueInBothEncodings) {
  // The second expectation is the first preceded by the three-byte UTF-8 byte order mark. The line
  // for the empty queue is the same in both encodings.
  EXPECT_EQ(SavedBytes({}, false), "\x68\x71\x0D\x0A");
  EXPECT_EQ(SavedBytes({}, true), "\xEF\xBB\xBF\x68\x71\x0D\x0A");

  TJGdata g;
  QueueSomeLines(g, 1500);
  // After StopRirEvade, 1500 queued lines save exactly as an empty queue would.
  g.StopRirEvade();
  EXPECT_EQ(SavedBytes(g), "hq\r\n");
}

TEST(TempFileSave, Utf8WithByteOrderMark) {
  TJGdata g;
  g.MojiCode = true;
  // S_Comment and S_Text build the h# and ch lines themselves. The comment holds a character
  // outside the Basic Multilingual Plane, so its surrogate pair must become a single UTF-8
  // sequence.
  g.S_Comment(u"日本ｱ\U0001F600é");
  g.S_Text(0, 0, 0, 1, 0, u"テキスト");
  EXPECT_EQ(SavedBytes(g),
            "\xEF\xBB\xBF"
            "h#\xE6\x97\xA5\xE6\x9C\xAC\xEF\xBD\xB1\xF0\x9F\x98\x80\xC3\xA9\r\n"
            "ch 0 0 1 0 \"\xE3\x83\x86\xE3\x82\xAD\xE3\x82\xB9\xE3\x83\x88\r\n");
}

TEST(TempFileSave, Windows31JWithoutByteOrderMark) {
  // The expected bytes are Windows-31J's, so other code pages skip.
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
  // The old file of 10000 bytes is longer than the answer. The exact comparison below therefore
  // shows that the file is replaced, not overwritten from its start with a stale tail left behind.
  testsupport::WriteBytes(fn, std::string(10000, 'x'));
  TJGdata g;
  g.SendMem(u"lg3");
  g.SendMem(u"ch 0 0 1 0 \"");
  g.SendMem(u"A");
  const Lines before = QueuedLines(g);
  EXPECT_TRUE(g.SaveTempFile(fn));
  EXPECT_EQ(ReadBytes(fn), "lg3\r\nch 0 0 1 0 \"A\r\n");
  // Saving does not consume the queue; the second save writing the same bytes confirms it again.
  EXPECT_TRUE(Queued(g, before));
  // After the save t_Mem still has 1000 elements, whatever the three queued lines were.
  EXPECT_EQ(g.t_Mem.size(), 1000u);
  EXPECT_TRUE(g.SaveTempFile(fn));
  EXPECT_EQ(ReadBytes(fn), "lg3\r\nch 0 0 1 0 \"A\r\n");
  // Only the target remains, so neither save left a temporary file beside it.
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"JWC_TEMP.TXT"});
}

// Each case makes a save fail in its own way. It then checks the recorded reason, that the queue
// is untouched and what is left on disk. A later save to a good path must give the full answer,
// which shows the failure changed nothing in g.
TEST(TempFileSave, FailedWritesLeaveNothingAndKeepTheQueue) {
  struct Case {
    const char* name;
    std::int64_t writeLimit;  // -1: none
    bool targetIsFolder;
    bool folderMissing;
    bool oldFileThere;
    const char* reason;  // why, as a note of the platform layer tells it
    // Cases that list six values take this default of 100 lines. The third-piece cases give 20000,
    // so the 150000-byte limit falls after several pieces have been written.
    int lines = 100;     // 20000: about 300 KB, written in several pieces
  } cases[] = {
      {"missing folder", -1, false, true, false, "no such file or folder"},
      {"target is a folder", -1, true, false, false, "is a folder"},
      {"disk full at once, over an old file", 0, false, false, true, "disk full"},
      {"disk full after a few bytes, over an old file", 3, false, false, true, "disk full"},
      {"disk full after a few bytes", 3, false, false, false, "disk full"},
      {"disk full in the third piece, over an old file", 150000, false, false, true, "disk full", 20000},
      {"disk full in the third piece", 150000, false, false, false, "disk full", 20000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    std::filesystem::path folder = dir.path() / "answer";
    if (!c.folderMissing) std::filesystem::create_directory(folder);
    const std::u16string fn = (folder / "JWC_TEMP.TXT").u16string();
    if (c.targetIsFolder) std::filesystem::create_directory(folder / "JWC_TEMP.TXT");
    if (c.oldFileThere) testsupport::WriteBytes(fn, "the host's file\r\n");

    TJGdata g;
    QueueSomeLines(g, c.lines);
    const Lines before = QueuedLines(g);
    {
      // The braces end the limit before the retry at the good path below, so that save runs
      // without a simulated full disk.
      WriteLimit limit(c.writeLimit);
      // The reason of the failed write, not of the clean-up after it.
      MyFunc::platform::FileFailureNote note;
      EXPECT_FALSE(g.SaveTempFile(fn));
      EXPECT_EQ(note.reason(), c.reason);
    }
    EXPECT_TRUE(Queued(g, before));
    if (c.folderMissing) {
      // The save never creates the missing parent folder.
      EXPECT_FALSE(std::filesystem::exists(folder));
    } else if (c.targetIsFolder) {
      EXPECT_EQ(Entries(folder), std::vector<std::string>{"JWC_TEMP.TXT"});
      EXPECT_TRUE(std::filesystem::is_directory(folder / "JWC_TEMP.TXT"));
      // The folder in the way is neither removed nor filled.
      EXPECT_TRUE(std::filesystem::is_empty(folder / "JWC_TEMP.TXT"));
    } else {
      EXPECT_TRUE(Entries(folder).empty());  // neither the temporary file nor the target
    }

    // good lies in dir, not in folder, so it can be written even in the missing-folder case.
    const std::u16string good = dir.File(u"good.txt");
    EXPECT_TRUE(g.SaveTempFile(good));
    EXPECT_EQ(ReadBytes(good), SavedBytes(g));
  }

  TJGdata g;
  // An empty name fails too.
  EXPECT_FALSE(g.SaveTempFile(u""));
}

#ifdef __linux__
TEST(TempFileSave, FullSmallFileSystem) {
  ScratchDir dir;
  const std::filesystem::path small = dir.path() / "small";
  std::filesystem::create_directory(small);
  // A 64 KB tmpfs cannot hold the 300 KB answer. Where mount fails, the test skips.
  if (::mount("tmpfs", small.c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "no small file system can be mounted here";
  // Declared only after a successful mount, so it never unmounts something that was not mounted.
  // Being declared after dir, it runs before dir removes the folder.
  struct Unmount {
    std::filesystem::path path;
    ~Unmount() { ::umount(path.c_str()); }
  } unmount{small};

  TJGdata g;
  QueueSomeLines(g, 20000);  // about 300 KB
  const Lines before = QueuedLines(g);
  const std::u16string fn = (small / "JWC_TEMP.TXT").u16string();
  EXPECT_FALSE(g.SaveTempFile(fn));
  // The full file system keeps neither a temporary file nor a partial target.
  EXPECT_TRUE(Entries(small).empty());
  EXPECT_TRUE(Queued(g, before));

  const std::u16string good = dir.File(u"good.txt");
  EXPECT_TRUE(g.SaveTempFile(good));
  // The same queue saves elsewhere and is larger than the whole small file system, so the failure
  // was only for lack of room.
  EXPECT_GT(ReadBytes(good).size(), 64u * 1024u);

  // The space of the failed write was given back.
  TJGdata smallAnswer;
  QueueSomeLines(smallAnswer, 100);
  // A small answer now fits, which could not happen if the space of the failed write were still
  // held.
  EXPECT_TRUE(smallAnswer.SaveTempFile(fn));
  EXPECT_EQ(ReadBytes(fn), SavedBytes(smallAnswer));
}

TEST(TempFileSave, FolderThatTakesNoNewFile) {
  // The file can be written, but no temporary file can be made beside it:
  // the folder has no free file slot left, or (where nothing can be
  // mounted) no write permission.
  ScratchDir dir;
  const std::filesystem::path folder = dir.path() / "full";
  std::filesystem::create_directory(folder);
  // nr_inodes=2 leaves room for the host's file but not for a second new file, the free file slot
  // the comment above means.
  const bool mounted = ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k,nr_inodes=2") == 0;
  // Root is not kept out by mode 0555, so without the mount there is nothing to test.
  if (!mounted && ::geteuid() == 0) GTEST_SKIP() << "root can neither mount here nor be kept out of a folder";
  struct Restore {
    std::filesystem::path folder;
    bool mounted;
    ~Restore() {
      if (mounted) ::umount(folder.c_str());
      // Permissions are restored after unmounting so that ScratchDir can delete the folder.
      std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    }
  } restore{folder, mounted};
  const std::u16string fn = (folder / "JWC_TEMP.TXT").u16string();
  testsupport::WriteBytes(fn, "the host's file\r\n");
  // Write permission goes only after the host's file exists: the file stays writable, but no
  // sibling can be created.
  if (!mounted) std::filesystem::permissions(folder, std::filesystem::perms(0555));

  TJGdata g;
  g.SendMem(u"lg3");
  // The save must succeed by writing in place, leaving only the target.
  EXPECT_TRUE(g.SaveTempFile(fn));
  EXPECT_EQ(ReadBytes(fn), "lg3\r\n");
  EXPECT_EQ(Entries(folder), std::vector<std::string>{"JWC_TEMP.TXT"});
}

TEST(TempFileSave, TargetThatCannotBeReplaced) {
  // The file can be written, but nothing can be renamed over it (it is a
  // mount point): the answer is written in place, composed a second time.
  ScratchDir dir;
  const std::filesystem::path bound = dir.path() / "bound.txt";
  const std::filesystem::path target = dir.path() / "JWC_TEMP.TXT";
  testsupport::WriteBytes(bound.u16string(), "the host's file\r\n");
  testsupport::WriteBytes(target.u16string(), "");
  // Bind-mounting bound onto target makes target a mount point. A rename over it fails, while
  // writes to it land in bound.
  if (::mount(bound.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) != 0)
    GTEST_SKIP() << "no file can be mounted here";
  struct Unmount {
    std::filesystem::path path;
    ~Unmount() { ::umount(path.c_str()); }
  } unmount{target};

  TJGdata g;
  QueueSomeLines(g, 20000);  // several pieces
  EXPECT_TRUE(g.SaveTempFile(target.u16string()));
  // expected is composed after the save, from the same queue, so the queue was still whole after
  // writing in place.
  const std::string expected = SavedBytes(g);
  EXPECT_GT(expected.size(), 200000u);
  EXPECT_EQ(ReadBytes(target.u16string()), expected);
  // bound holds the answer too, so the in-place write went through the mount.
  EXPECT_EQ(ReadBytes(bound.u16string()), expected);
  // The two entries are bound.txt and the target.
  EXPECT_EQ(Entries(dir.path()).size(), 2u);  // no temporary file left
}
#endif

TEST(TempFileSave, LongNameOrPathThatADirectWriteTakes) {
  // A name of 240 bytes in UTF-8 (a name may have 255); on Windows also a
  // path of 245 units (a path may have 259 without the extended-length
  // prefix). Each 表 takes three bytes.
  ScratchDir dir;
  const std::u16string folder = (dir.path() / "").u16string();
#ifdef _WIN32
  ASSERT_LT(folder.size(), 200u);
  const std::size_t units = 245 - folder.size();
#else
  const std::size_t units = 200;
#endif
  // Example: off Windows units is 200, so wide is 20. Twenty 表 at three bytes each plus 180 n make
  // 240 bytes in UTF-8, held in 200 UTF-16 units.
  const std::size_t wide = (240 - units) / 2;
  const std::u16string fn = folder + std::u16string(wide, u'表') + std::u16string(units - wide, u'n');
  // The UTF-8 size is units + 2 * wide: 240, or 239 when 240 - units is odd, because of the
  // integer division.
  ASSERT_GE(testsupport::Utf8(fn.substr(folder.size())).size(), 239u);
  TJGdata g;
  g.SendMem(u"lg3");
  ASSERT_TRUE(g.SaveTempFile(fn));
  EXPECT_EQ(ReadBytes(fn), "lg3\r\n");
  {
    // Still replaced through a temporary file: a failed write leaves the file whole.
    WriteLimit limit(2);
    EXPECT_FALSE(MyFunc::platform::WriteFileReplacing(fn, "longer"));
  }
  EXPECT_EQ(ReadBytes(fn), "lg3\r\n");
  // The one entry shows that the failed replacement left no temporary file.
  EXPECT_EQ(Entries(dir.path()).size(), 1u);
}

// Saving through links must write the final target and keep each link a link. An existing target
// must keep its permissions. A link to a missing file gets its target created at the link's
// destination.
TEST(TempFileSave, WritesThroughSymbolicLinks) {
  namespace fs = std::filesystem;
  struct Link {
    const char* at;
    const char* to;
    bool absolute;  // to is taken in the scratch folder and given as an absolute path
  };
  const struct {
    const char* name;
    std::vector<Link> links;
    const char* target;
    bool targetThere;
  } cases[] = {
      {"link beside its target", {{"JWC_TEMP.TXT", "real.txt", false}}, "real.txt", true},
      {"absolute link into a subfolder", {{"JWC_TEMP.TXT", "sub/real.txt", true}}, "sub/real.txt", true},
      {"two links in a row",
       {{"JWC_TEMP.TXT", "sub/hop", false}, {"sub/hop", "../real.txt", false}},
       "real.txt",
       true},
      {"link to a file not there yet", {{"JWC_TEMP.TXT", "sub/new.txt", false}}, "sub/new.txt", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    fs::create_directory(dir.path() / "sub");
    const fs::path target = dir.path() / fs::path(c.target).make_preferred();
    if (c.targetThere) {
      testsupport::WriteBytes(target.u16string(), "the host's file\r\n");
      fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    }
    for (const Link& link : c.links) {
      // A relative target is resolved from the link's own folder, so "../real.txt" from sub/hop
      // names real.txt in the scratch folder.
      const fs::path to = link.absolute ? dir.path() / fs::path(link.to).make_preferred()
                                        : fs::path(link.to).make_preferred();
      std::error_code error;
      fs::create_symlink(to, dir.path() / fs::path(link.at).make_preferred(), error);
      // Where links cannot be created, the test skips.
      if (error) GTEST_SKIP() << "no symbolic links can be made here: " << error.message();
    }
    const auto permissions = [&] { return fs::status(target).permissions(); };
    // unknown is only a placeholder; it is compared only when the target existed.
    const fs::perms before = c.targetThere ? permissions() : fs::perms::unknown;

    TJGdata g;
    g.SendMem(u"lg3");
    ASSERT_TRUE(g.SaveTempFile((dir.path() / c.links.front().at).u16string()));
    for (const Link& link : c.links)
      EXPECT_TRUE(fs::is_symlink(dir.path() / fs::path(link.at).make_preferred())) << link.at;
    EXPECT_EQ(ReadBytes(target.u16string()), "lg3\r\n");
    if (c.targetThere) {
      EXPECT_EQ(permissions(), before);
    }
    // Nothing else came or went.
    std::vector<std::string> names = Entries(dir.path());
    for (const std::string& name : Entries(dir.path() / "sub")) names.push_back("sub/" + name);
    // Expected are the links, the folder sub and the target. For "two links in a row" that is
    // four: JWC_TEMP.TXT, sub, real.txt and sub/hop. A leftover temporary file would make one
    // more.
    EXPECT_EQ(names.size(), c.links.size() + 2) << testing::PrintToString(names);
  }
}

#ifndef _WIN32
TEST(TempFileSave, KeepsTheFilesPermissions) {
  namespace fs = std::filesystem;
  // The save queues nothing, so the file becomes hq. Each mode must survive exactly, including an
  // executable bit and 0666.
  for (const fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0755), fs::perms(0666)}) {
    SCOPED_TRACE(static_cast<unsigned>(mode));
    ScratchDir dir;
    const std::u16string fn = dir.File(u"JWC_TEMP.TXT");
    testsupport::WriteBytes(fn, "the host's file\r\n");
    fs::permissions(fn, mode);
    TJGdata g;
    ASSERT_TRUE(g.SaveTempFile(fn));
    EXPECT_EQ(ReadBytes(fn), "hq\r\n");
    EXPECT_EQ(fs::status(fn).permissions(), mode);
  }
}
#else
TEST(TempFileSave, KeepsTheFilesAttributes) {
  ScratchDir dir;
  const std::u16string fn = dir.File(u"JWC_TEMP.TXT");
  testsupport::WriteBytes(fn, "the host's file\r\n");
  const auto wide = reinterpret_cast<const wchar_t*>(fn.c_str());
  constexpr DWORD kSet = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  ASSERT_TRUE(SetFileAttributesW(wide, kSet | FILE_ATTRIBUTE_ARCHIVE));
  const DWORD before = GetFileAttributesW(wide);
  // On a file system without these attributes there is nothing to compare, so the test skips.
  if ((before & kSet) != kSet) GTEST_SKIP() << "this file system keeps no hidden or system attribute";
  TJGdata g;
  ASSERT_TRUE(g.SaveTempFile(fn));
  EXPECT_EQ(ReadBytes(fn), "hq\r\n");
  // The save must leave the attribute bits exactly as they were, hidden and system included.
  EXPECT_EQ(GetFileAttributesW(wide), before);
  SetFileAttributesW(wide, FILE_ATTRIBUTE_NORMAL);
}
#endif

TEST(TempFileSave, LongFilesKeepEveryCharacterWhole) {
  // A character outside the Basic Multilingual Plane at every position
  // around 64 K units into the file.
  for (std::size_t at = (1u << 16) - 4; at <= (1u << 16) + 4; ++at) {
    SCOPED_TRACE(at);
    const std::string before(at - 2, 'a');  // behind "h#"
    TJGdata g;
    g.S_Comment(testsupport::Utf16(before) + u"\U0001F600" + u"日b");
    // S_Lay(3) adds the ly3 line, so the file has a line after the long one.
    g.S_Lay(3);
    // MojiCode is set after queueing, so the encoding is chosen at save time; the same g is saved
    // again as ANSI below.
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
