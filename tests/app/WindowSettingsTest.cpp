// The front end's window settings file.
#include <iterator>
#include <optional>
#include <tuple>

#include "platform/Platform.h"
#include "TestSupport.h"
#include "app/WindowSettings.h"

namespace {

using k739::ReadWindowSettings;
using k739::WindowSettings;
using testsupport::ReadBytes;
using testsupport::ScratchDir;
using testsupport::Utf16;
using testsupport::Utf8;
using testsupport::WriteBytes;

using Values = std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::optional<std::int32_t>>;

// Packing the five fields into one tuple lets EXPECT_EQ compare them at once and print all five on
// a failure.
Values Of(const WindowSettings& s) { return {s.left, s.top, s.width, s.height, s.memoHeight}; }

// Puts the low byte of each UTF-16 code unit first, with no byte-order mark; the callers prepend
// FF FE themselves.
std::string Utf16Le(std::string_view utf8) {
  std::string out;
  for (char16_t c : Utf16(utf8)) {
    out += static_cast<char>(c & 0xFF);
    out += static_cast<char>(c >> 8);
  }
  return out;
}

// The same as Utf16Le with the high byte first; the caller prepends FE FF.
std::string Utf16Be(std::string_view utf8) {
  std::string out;
  for (char16_t c : Utf16(utf8)) {
    out += static_cast<char>(c >> 8);
    out += static_cast<char>(c & 0xFF);
  }
  return out;
}

TEST(WindowSettings, WritesFiveCrLfLinesAfterUtf8Bom) {
  ScratchDir dir;
  const std::u16string path = dir.File(u"k739.dat");
  ASSERT_TRUE(k739::WriteWindowSettings(path, 50, 50, 320, 240, 161));
  // A UTF-8 byte-order mark, then one number per line, with a CRLF after the last line too.
  EXPECT_EQ(ReadBytes(path), "\xEF\xBB\xBF" "50\r\n50\r\n320\r\n240\r\n161\r\n");
  // A second write to the same path replaces the whole file. Negative numbers and INT32_MAX are
  // written exactly as given.
  ASSERT_TRUE(k739::WriteWindowSettings(path, -1920, 0, 1000, 2147483647, -5));  // replaces it
  EXPECT_EQ(ReadBytes(path), "\xEF\xBB\xBF" "-1920\r\n0\r\n1000\r\n2147483647\r\n-5\r\n");
  EXPECT_EQ(Of(ReadWindowSettings(path)), Values(-1920, 0, 1000, 2147483647, -5));
}

TEST(WindowSettings, ReadsWhatTheFileHolds) {
  // These are the values any field falls back to when its line is absent; the pane height then
  // stays empty.
  const Values defaults{50, 50, 320, 240, std::nullopt};
  // The cases show that every line present is parsed, while absent lines keep their defaults. A
  // line that is not a whole number gives 0, as "100 " and "1.5" do, though "$1F" reads as hex 31.
  // Lines past the fifth are ignored, and each of LF, CR and CRLF ends a line.
  const struct {
    const char* name;
    std::string bytes;
    Values values;
  } cases[] = {
      {"five lines", "\xEF\xBB\xBF" "10\r\n20\r\n600\r\n400\r\n200\r\n", {10, 20, 600, 400, 200}},
      {"four lines keep the pane", "\xEF\xBB\xBF" "100\r\n120\r\n600\r\n400\r\n", {100, 120, 600, 400, std::nullopt}},
      {"two lines", "\xEF\xBB\xBF" "7\r\n8", {7, 8, 320, 240, std::nullopt}},
      {"seven lines", "\xEF\xBB\xBF" "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n", {1, 2, 3, 4, 5}},
      {"blank after a number", "\xEF\xBB\xBF" "100 \r\n120\r\n", {0, 120, 320, 240, std::nullopt}},
      {"blank before a number", " 100\r\n", {100, 50, 320, 240, std::nullopt}},
      {"not numbers", "\xEF\xBB\xBF" "left\r\n\r\n1.5\r\n$1F\r\n-\r\n", {0, 0, 0, 31, 0}},
      {"no byte-order mark", "100\r\n120\r\n600\r\n400\r\n161\r\n", {100, 120, 600, 400, 161}},
      {"LF and CR line ends", "1\n2\r3\r\n4\n\n", {1, 2, 3, 4, 0}},
      {"UTF-16 little-endian", "\xFF\xFE" + Utf16Le("100\r\n120\r\n600\r\n400\r\n161\r\n"), {100, 120, 600, 400, 161}},
      {"UTF-16 big-endian", "\xFE\xFF" + Utf16Be("100\r\n120\r\n600\r\n400\r\n161\r\n"), {100, 120, 600, 400, 161}},
      {"empty file", "", defaults},
      {"byte-order mark only", "\xEF\xBB\xBF", defaults},
  };
  // Each case writes into its own scratch folder, so no case reads a file left by another.
  for (const auto& c : cases) {
    ScratchDir dir;
    const std::u16string path = dir.File(u"k739.dat");
    WriteBytes(path, c.bytes);
    EXPECT_EQ(Of(ReadWindowSettings(path)), c.values) << c.name;
  }
}

TEST(WindowSettings, MissingOrUnreadableFileGivesDefaults) {
  ScratchDir dir;
  const Values defaults{50, 50, 320, 240, std::nullopt};
  // The file was never created, so reading it gives the defaults.
  EXPECT_EQ(Of(ReadWindowSettings(dir.File(u"k739.dat"))), defaults);
  // A folder with the settings file's name cannot be read as a file, and it also yields the
  // defaults.
  std::filesystem::create_directory(dir.path() / "folder.dat");
  EXPECT_EQ(Of(ReadWindowSettings(dir.File(u"folder.dat"))), defaults);
}

TEST(WindowSettings, FailedWriteKeepsTheEarlierFile) {
  const std::string earlier = "\xEF\xBB\xBF" "1\r\n2\r\n3\r\n4\r\n5\r\n";
  // Limits of 0 and 5 both make the write fail. The checks that follow expect the earlier bytes
  // intact and exactly one entry in the folder, so a failed write must leave neither a partial
  // file nor a leftover.
  for (std::int64_t limit : {0, 5}) {
    ScratchDir dir;
    const std::u16string path = dir.File(u"k739.dat");
    WriteBytes(path, earlier);
    MyFunc::platform::SetWriteLimitForTesting(limit);
    const bool written = k739::WriteWindowSettings(path, 50, 50, 320, 240, 161);
    // The limit is reset right after the call, before any check, so the next iteration's
    // WriteBytes and later tests write without it.
    MyFunc::platform::SetWriteLimitForTesting(-1);
    EXPECT_FALSE(written) << limit;
    EXPECT_EQ(ReadBytes(path), earlier) << limit;  // and no temporary file beside it
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << limit;
  }
}

}  // namespace
