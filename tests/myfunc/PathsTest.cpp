// Paths: any UTF-16 folder name works, a NUL or a lone surrogate never names
// another file, and on Windows FileDelete refuses malformed paths.
#include <initializer_list>
#include <iterator>
#include <string>

#include "MyFunc/MyFunc.h"
#include "platform/Platform.h"
#include "RirEvade/RirEvade.h"
#include "TestSupport.h"

using namespace MyFunc;
using testsupport::ScratchDir;

TEST(Paths, FolderNamesOutsideTheAnsiCodePage) {
  ScratchDir dir;
  // 表 and ソ end in byte 0x5C in code page 932, a backslash to any code that
  // would pass the path through it; é and the emoji are not in it at all.
  for (std::u16string folder : {u"表示ソフト", u"café_\U0001F600"}) {
    // The folder is created from the UTF-16 name. The file inside then goes through
    // WriteFileReplacing, FileFound, ReadWholeFile and FileDelete in turn, and each step must see
    // the same file.
    std::filesystem::create_directories(dir.path() / folder);
    std::u16string file = (dir.path() / folder / u"取り込み.txt").u16string();
    ASSERT_TRUE(platform::WriteFileReplacing(file, "hq\r\n")) << testsupport::Utf8(folder);
    EXPECT_TRUE(FileFound(file));
    std::string bytes;
    EXPECT_TRUE(platform::ReadWholeFile(file, bytes));
    EXPECT_EQ(bytes, "hq\r\n");
    EXPECT_TRUE(FileDelete(file));
    EXPECT_FALSE(FileFound(file));
    // An empty folder shows that the write and the delete both used this name, not a converted one
    // beside it.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path() / folder));
  }
}

TEST(Paths, ExchangeFileInAJapaneseFolder) {
  ScratchDir dir;
  std::filesystem::create_directories(dir.path() / u"外部変形" / u"表示ソフト");
  std::u16string file = (dir.path() / u"外部変形" / u"表示ソフト" / u"JWC_TEMP.TXT").u16string();
  // The bytes are written raw, so OpenTempFile must itself find the folder and decode the text.
  // MojiCode staying false and the one text and one circle it yields are checked below.
  testsupport::WriteBytes(file, "ch 0 0 1 0 \"\x95\x5C\x8E\xA6\xB6\xC5\r\nci 0 0 5\r\n");
  RirEvade::TJGdata g;
  ASSERT_TRUE(g.OpenTempFile(file));
  EXPECT_FALSE(g.MojiCode);
  ASSERT_EQ(g.EntTextN, 1);
  EXPECT_EQ(g.EntText[0].st, u"表示ｶﾅ");
  EXPECT_EQ(g.EntCircN, 1);
}

TEST(Paths, NulOrLoneSurrogateNeverNamesAnotherFile) {
  // An initializer list is used because a u"" literal cannot hold an unpaired surrogate, and a NUL
  // inside a literal would end the string when it is built from the pointer.
  const auto path = [](std::initializer_list<char16_t> units) { return std::u16string(units); };
  // Each path with the file it would name if it were not refused: the part
  // before the NUL, or U+FFFD for each lone surrogate as UTF-8 spells it.
  const struct {
    const char* name;
    std::u16string path;
    std::u16string decoy;
  } cases[] = {
      {"NUL", path({u'a', 0, u'b'}), u"a"},
      {"leading half alone", path({u'x', 0xD800, u'.', u't'}), u"x\uFFFD.t"},
      {"trailing half alone", path({u'x', 0xDFFF, u'.', u't'}), u"x\uFFFD.t"},
      {"halves reversed", path({u'x', 0xDC00, 0xD800, u'.', u't'}), u"x\uFFFD\uFFFD.t"},
      {"leading half at the end", path({u'x', u'.', u't', 0xDBFF}), u"x.t\uFFFD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    // Appending an empty element leaves a trailing separator, so a bare file name can be added
    // directly.
    const std::u16string folder = (dir.path() / "").u16string();
    const std::u16string bad = folder + c.path;
    const std::u16string decoy = folder + c.decoy;
    // The decoy is the file a truncated or replaced path would reach. It must keep its bytes and
    // remain the only entry in the folder after every call has refused the bad path.
    testsupport::WriteBytes(decoy, "keep");
    std::string bytes;
    EXPECT_FALSE(FileFound(bad));
    EXPECT_FALSE(FileDelete(bad));
    EXPECT_FALSE(platform::ReadWholeFile(bad, bytes));
    EXPECT_FALSE(platform::WriteFileReplacing(bad, "lost"));
    RirEvade::TJGdata g;
    EXPECT_FALSE(g.OpenTempFile(bad));
    EXPECT_FALSE(g.SaveTempFile(bad));
    EXPECT_EQ(testsupport::ReadBytes(decoy), "keep");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
  }
}

// FileFound is true for a link to a regular file but false for a link to a folder and for a
// dangling link. If no link can be made here, the test is skipped.
TEST(Paths, SymbolicLinkIsJudgedByItsTarget) {
  ScratchDir dir;
  testsupport::WriteBytes(dir.File(u"file"), "x");
  std::error_code error;
  std::filesystem::create_symlink(dir.path() / u"file", dir.path() / u"to-file", error);
  if (error) GTEST_SKIP() << "no symbolic links here: " << error.message();
  std::filesystem::create_directory_symlink(dir.path(), dir.path() / u"to-folder", error);
  std::filesystem::create_symlink(dir.path() / u"gone", dir.path() / u"to-nothing", error);
  EXPECT_TRUE(FileFound(dir.File(u"to-file")));
  EXPECT_FALSE(FileFound(dir.File(u"to-folder")));
  EXPECT_FALSE(FileFound(dir.File(u"to-nothing")));
  // Deleting a link removes the link, not its target.
  EXPECT_TRUE(FileDelete(dir.File(u"to-file")));
  EXPECT_TRUE(FileFound(dir.File(u"file")));
}

#ifdef _WIN32

// Blank-only paths, wildcards, reserved characters, quotes and a control character are all
// refused. a.txt must survive even "*.txt" and stay deletable by its own name.
TEST(PathsOnWindows, FileDeleteRefusesMalformedPaths) {
  ScratchDir dir;
  std::u16string folder = dir.path().u16string() + u"\\";
  testsupport::WriteBytes(folder + u"a.txt", "x");
  for (std::u16string path : {std::u16string(u"   "), std::u16string(u" \t\r\n"), folder + u"*.txt",
                              folder + u"a?txt", folder + u"a.txt|", folder + u"<a.txt",
                              folder + u"\"a.txt\"", folder + u"a\u0001.txt"}) {
    EXPECT_FALSE(FileDelete(path)) << testsupport::Utf8(path);
  }
  EXPECT_TRUE(FileFound(folder + u"a.txt"));
  EXPECT_TRUE(FileDelete(folder + u"a.txt"));
}

TEST(PathsOnWindows, FileDeleteNeedsTheExtendedPrefixFrom248Units) {
  ScratchDir dir;
  std::u16string folder = dir.path().u16string() + u"\\";
  // The folder must leave room for a name of at least eight units, so that the names below make
  // the whole path exactly 247 and exactly 248 units long.
  ASSERT_LT(folder.size() + 8, 247u);
  std::u16string at247 = folder + std::u16string(247 - folder.size(), u'a');
  std::u16string at248 = folder + std::u16string(248 - folder.size(), u'b');
  testsupport::WriteBytes(at247, "x");
  testsupport::WriteBytes(at248, "x");
  ASSERT_TRUE(FileFound(at247));
  ASSERT_TRUE(FileFound(at248));
  EXPECT_TRUE(FileDelete(at247));
  EXPECT_FALSE(FileDelete(at248));
  EXPECT_TRUE(FileFound(at248));
  EXPECT_TRUE(FileDelete(u"\\\\?\\" + at248));
  EXPECT_FALSE(FileFound(at248));
}

TEST(PathsOnWindows, FileDeleteReportsAFailedDeletion) {
  ScratchDir dir;
  std::u16string file = dir.File(u"read-only.txt");
  testsupport::WriteBytes(file, "x");
  std::filesystem::permissions(file, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  // With the owner's write permission removed, the deletion fails and must be reported as false,
  // and the file must still be found.
  EXPECT_FALSE(FileDelete(file));
  EXPECT_TRUE(FileFound(file));
  std::filesystem::permissions(file, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
  // A path through a folder that does not exist also gives false.
  EXPECT_FALSE(FileDelete(dir.File(u"missing\\a.txt")));
}

#endif  // _WIN32
