// File tests, the Escape probe, and UTF-8 conversion of the platform layer.
#include <functional>
#include <iterator>
#include <new>
#include <string>

#include "MyFunc/MyFunc.h"
#include "detail/Utf.h"
#include "platform/Platform.h"
#include "TestSupport.h"

using namespace MyFunc;
using testsupport::ScratchDir;

// A Japanese file in a Japanese folder exercises non-ASCII paths, and the same calls are then
// tried on the folder and on the empty path, which must count as no file at all.
TEST(Files, FileFoundAndFileDelete) {
  ScratchDir dir;
  // A Japanese file name in a Japanese folder.
  std::filesystem::create_directories(dir.path() / u"図面");
  std::u16string file = (dir.path() / u"図面" / u"取り込み.txt").u16string();
  // Before the file exists both calls report false, so deleting a missing file is a failure rather
  // than a quiet success.
  EXPECT_FALSE(FileFound(file));
  EXPECT_FALSE(FileDelete(file));
  testsupport::WriteBytes(file, "x");
  EXPECT_TRUE(FileFound(file));
  EXPECT_TRUE(FileDelete(file));
  EXPECT_FALSE(FileFound(file));

  // A folder is not a file: FileFound answers false, FileDelete refuses it, and the check below
  // shows the folder was left in place.
  std::u16string folder = (dir.path() / u"図面").u16string();
  EXPECT_FALSE(FileFound(folder));
  EXPECT_FALSE(FileDelete(folder));
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / u"図面"));
  EXPECT_FALSE(FileFound(u""));
  EXPECT_FALSE(FileDelete(u""));
}

// On success WriteFileReplacing swaps in the new content whole; when it fails, whether from a
// write limit of 2 bytes or a missing folder, the old content stays and nothing else is left
// beside the file.
TEST(Files, WriteFileReplacingLeavesNoTemporaryFile) {
  ScratchDir dir;
  std::u16string file = dir.File(u"out.txt");
  testsupport::WriteBytes(file, "old");
  ASSERT_TRUE(platform::WriteFileReplacing(file, "new"));
  EXPECT_EQ(testsupport::ReadBytes(file), "new");

  // SetWriteLimitForTesting(2) lets only two bytes be written, so "longer" fails part-way; the
  // limit is set back to -1 straight after, so that the checks that follow write without a limit.
  platform::SetWriteLimitForTesting(2);
  EXPECT_FALSE(platform::WriteFileReplacing(file, "longer"));
  platform::SetWriteLimitForTesting(-1);
  EXPECT_EQ(testsupport::ReadBytes(file), "new");
  EXPECT_FALSE(platform::WriteFileReplacing(dir.File(u"missing/out.txt"), "x"));
  // Exactly one entry, out.txt, may remain: a temporary file left by either failed write, or a
  // folder created for "missing", would raise the count.
  int entries = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.path())) {
    (void)e;
    ++entries;
  }
  EXPECT_EQ(entries, 1);
}

// Each pairing of an earlier file (present or not) with a disk that fills after 0, 3 or 70000
// bytes makes a 100000-byte write fail; 70000 makes it fail well into the data.
TEST(Files, WriteWholeFileKeepsTheEarlierFileWhenAWriteFails) {
  // Expected answers, reports and settings: only the exchange file is
  // removed after a failed write.
  for (const bool earlierFile : {true, false}) {
    for (const std::int64_t limit : {0, 3, 70000}) {
      SCOPED_TRACE(testing::Message() << "earlier file " << earlierFile << ", disk full after " << limit);
      ScratchDir dir;
      const std::u16string file = dir.File(u"expected.txt");
      if (earlierFile) testsupport::WriteBytes(file, "the expected answer\r\n");
      platform::SetWriteLimitForTesting(limit);
      EXPECT_FALSE(WriteWholeFile(file, std::string(100000, 'x')));
      platform::SetWriteLimitForTesting(-1);
      // An earlier file survives byte for byte, and where there was none, no partial file is left
      // behind.
      EXPECT_EQ(FileFound(file), earlierFile);
      if (earlierFile) {
        EXPECT_EQ(testsupport::ReadBytes(file), "the expected answer\r\n");
      }
      // Counting directory entries also catches temporary files: 1 with the earlier file, 0
      // without.
      EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), earlierFile ? 1 : 0);
    }
  }
}

// The producer form of WriteFileReplacing hands a sink to a producer that pushes 100000-byte
// pieces; a refusing sink or a producer returning false must both leave "old" in place.
TEST(Files, WriteFileReplacingTakesTheBytesInPieces) {
  // Three pieces of 100 KB; the write limit counts across them.
  const std::string pieces[] = {std::string(100000, 'a'), std::string(100000, 'b'), std::string(100000, 'c')};
  const std::string whole = pieces[0] + pieces[1] + pieces[2];
  struct Case {
    const char* name;
    std::int64_t writeLimit;  // -1: none
    int refuseAt;             // the producer fails itself before this piece; -1: never
    bool written;
  } cases[] = {
      {"all pieces", -1, -1, true},
      {"disk full in the second piece", 150000, -1, false},
      {"disk full at the end of the first piece", 100000, -1, false},
      {"the producer fails after the first piece", -1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    const std::u16string file = dir.File(u"out.txt");
    testsupport::WriteBytes(file, "old");
    int calls = 0;
    auto produce = [&](const platform::ByteSink& sink) {
      ++calls;
      for (int i = 0; i < 3; ++i) {
        // The producer stops at refuseAt, or as soon as the sink refuses a piece, and returns
        // false; no further piece is offered after a refusal.
        if (i == c.refuseAt || !sink(pieces[i])) return false;
      }
      return true;
    };
    platform::SetWriteLimitForTesting(c.writeLimit);
    EXPECT_EQ(platform::WriteFileReplacing(file, produce), c.written);
    platform::SetWriteLimitForTesting(-1);
    // The producer is called exactly once in every case: a failed write is never retried.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(testsupport::ReadBytes(file), c.written ? whole : "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
  }
}

// The producer writes 70000 bytes and then throws; the exception must come out of
// WriteFileReplacing unchanged, and the part-written temporary file must be gone.
TEST(Files, WriteFileReplacingLeavesNoTemporaryFileWhenTheProducerThrows) {
  ScratchDir dir;
  const std::u16string file = dir.File(u"out.txt");
  testsupport::WriteBytes(file, "old");
  auto produce = [](const platform::ByteSink& sink) -> bool {
    sink(std::string(70000, 'x'));
    throw std::bad_alloc();
  };
  EXPECT_THROW(platform::WriteFileReplacing(file, produce), std::bad_alloc);
  EXPECT_EQ(testsupport::ReadBytes(file), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// ReadWholeFile fails on a missing file and on a folder and leaves the output untouched ("keep");
// on success it replaces it with the file's exact bytes, embedded NUL included.
TEST(Files, ReadWholeFile) {
  ScratchDir dir;
  std::string bytes = "keep";
  EXPECT_FALSE(platform::ReadWholeFile(dir.File(u"none"), bytes));
  EXPECT_FALSE(platform::ReadWholeFile(dir.path().u16string(), bytes));
  EXPECT_EQ(bytes, "keep");
  testsupport::WriteBytes(dir.File(u"f"), std::string("a\0b", 3));
  ASSERT_TRUE(platform::ReadWholeFile(dir.File(u"f"), bytes));
  EXPECT_EQ(bytes, std::string("a\0b", 3));
}

// A FileFailureNote keeps the reason for the first failing file call made while it exists; the
// reasons are fixed words, not system messages.
TEST(Files, FileFailureNoteTellsWhyTheFirstFailureHappened) {
  ScratchDir dir;
  const std::u16string missing = dir.File(u"missing.txt");
  const std::u16string folder = dir.path().u16string();
  std::string bytes;
  struct Case {
    const char* name;
    std::function<bool()> fails;
    const char* reason;  // the same words on every system
  } cases[] = {
      {"a missing file sought", [&] { return platform::IsFile(missing); }, "no such file or folder"},
      {"a folder sought", [&] { return platform::IsFile(folder); }, "is a folder"},
      {"a missing file read", [&] { return platform::ReadWholeFile(missing, bytes); }, "no such file or folder"},
      {"a missing file opened", [&] { return platform::InputFile().Open(missing); }, "no such file or folder"},
      {"a file written into a missing folder",
       [&] { return platform::WriteFileReplacing(dir.File(u"none/out.txt"), "x"); }, "no such file or folder"},
      {"a folder written", [&] { return platform::WriteFileReplacing(folder, "x"); }, "is a folder"},
      {"a full disk",
       [&] {
         // A limit of 1 byte makes writing "xyz" fail for lack of room, reported as "disk full";
         // the limit is cleared before the lambda returns.
         platform::SetWriteLimitForTesting(1);
         const bool written = platform::WriteFileReplacing(dir.File(u"full.txt"), "xyz");
         platform::SetWriteLimitForTesting(-1);
         return written;
       },
       "disk full"},
      {"a path holding a NUL", [&] { return platform::IsFile(std::u16string(u"a\0b", 3)); },
       "the path holds a NUL or a lone surrogate"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::FileFailureNote note;
    EXPECT_FALSE(c.fails());
    EXPECT_EQ(note.reason(), c.reason);
    // A later failure does not replace the first.
    EXPECT_FALSE(platform::IsFile(std::string(c.reason) == "is a folder" ? missing : folder));
    EXPECT_EQ(note.reason(), c.reason);
  }

  // Successful calls, and RemoveFile or EmptyFile on a missing file, record nothing; a note nested
  // inside another takes the failures while it exists, and the outer note gets them again only
  // once it ends.
  platform::FileFailureNote outer;
  EXPECT_TRUE(platform::WriteFileReplacing(dir.File(u"written.txt"), "x"));
  EXPECT_FALSE(platform::RemoveFile(missing));
  EXPECT_FALSE(platform::EmptyFile(missing));
  EXPECT_EQ(outer.reason(), "");  // success, and clean-up routines, note nothing
  {
    platform::FileFailureNote inner;
    EXPECT_FALSE(platform::IsFile(folder));
    EXPECT_EQ(inner.reason(), "is a folder");
  }
  EXPECT_EQ(outer.reason(), "");
  EXPECT_FALSE(platform::IsFile(missing));
  EXPECT_EQ(outer.reason(), "no such file or folder");
}

namespace {
bool AlwaysDown() { return true; }
bool NeverDown() { return false; }
}  // namespace

// SetEscapeProbe returns the probe it replaces, so the test can check each swap and put back the
// probe it found; EscPressed answers from whichever probe is set.
TEST(Keyboard, EscapeProbeReplacesThePlatform) {
  EscapeProbe before = SetEscapeProbe(AlwaysDown);
  EXPECT_TRUE(EscPressed());
  EXPECT_EQ(SetEscapeProbe(NeverDown), &AlwaysDown);
  EXPECT_FALSE(EscPressed());
  EXPECT_EQ(SetEscapeProbe(before), &NeverDown);
}

TEST(Keyboard, PlatformAnswersWithNoKeyDown) {
  // Also where there is no keyboard or display at all, as on a build machine.
  EXPECT_FALSE(platform::EscapeKeyDown());
}

// Every ill-formed piece becomes U+FFFD: a sequence cut short yields one, whether by the end or by
// a line feed, while an overlong form, an encoded surrogate and a value above U+10FFFF yield one
// per byte.
TEST(Utf, IllFormedUtf8BecomesReplacementCharacters) {
  using MyFunc::Utf8ToUtf16;
  EXPECT_EQ(Utf8ToUtf16("a\xE3\x81\x82z"), u"a\u3042z");
  EXPECT_EQ(Utf8ToUtf16("\xF0\x9F\x98\x80"), u"\U0001F600");
  EXPECT_EQ(Utf8ToUtf16("\xFF"), u"\uFFFD");
  EXPECT_EQ(Utf8ToUtf16("\xC0\xAF"), u"\uFFFD\uFFFD");          // overlong
  EXPECT_EQ(Utf8ToUtf16("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");  // encoded surrogate
  EXPECT_EQ(Utf8ToUtf16("\xE3\x81"), u"\uFFFD");                  // cut short at the end
  EXPECT_EQ(Utf8ToUtf16("\xE3\x81\n"), u"\uFFFD\n");              // cut short by a line end
  EXPECT_EQ(Utf8ToUtf16("\xF4\x90\x80\x80"), u"\uFFFD\uFFFD\uFFFD\uFFFD");  // above U+10FFFF
  EXPECT_EQ(Utf8ToUtf16("\x80"), u"\uFFFD");
}

// A surrogate pair becomes one four-byte sequence, and a lone high surrogate becomes EF BF BD, the
// UTF-8 for U+FFFD.
TEST(Utf, Utf16ToUtf8WritesLoneSurrogatesAsReplacement) {
  EXPECT_EQ(Utf16ToUtf8(u"a\u3042\U0001F600"), "a\xE3\x81\x82\xF0\x9F\x98\x80");
  std::u16string lone = u"x";
  lone.push_back(0xD800);
  EXPECT_EQ(Utf16ToUtf8(lone), "x\xEF\xBF\xBD");
}

// ASCII, backslash and tilde included, stays one byte each, kanji take two bytes and half-width
// katakana one, and decoding gives back the same text.
TEST(AnsiCodePage, RoundTripsJapanese) {
  std::u16string text = u"hq 日本語ｱｲｳ\\~";
  std::string bytes;
  platform::AppendUtf16AsAnsi(text, bytes);
  EXPECT_EQ(bytes, "hq \x93\xFA\x96\x7B\x8C\xEA\xB1\xB2\xB3\\~");
  std::u16string back;
  platform::AppendAnsiAsUtf16(bytes, back);
  EXPECT_EQ(back, text);
}

// é, which code page 932 lacks, is written as '?'; a lead byte 0x81 followed by a line feed
// decodes to one U+FFFD, and the line feed survives.
TEST(AnsiCodePage, UnknownCharactersAndBytes) {
  std::string bytes;
  platform::AppendUtf16AsAnsi(u"a\u00E9b", bytes);  // é is not in code page 932
  EXPECT_EQ(bytes, "a?b");
  std::u16string text;
  platform::AppendAnsiAsUtf16("a\x81\nb", text);  // a lead byte without its trail byte
  EXPECT_EQ(text, u"a\uFFFD\nb");
}
