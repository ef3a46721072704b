// The ANSI code page (Windows-31J here, code page 932 on Windows) gives the
// same bytes on every platform: these fixed bytes are what Windows writes.
#include <string>

#include "platform/Platform.h"
#include "TestSupport.h"

using MyFunc::platform::AppendAnsiAsUtf16;
using MyFunc::platform::AppendUtf16AsAnsi;
using testsupport::ScratchDir;

namespace {

std::string Encode(std::u16string_view text) {
  std::string bytes;
  AppendUtf16AsAnsi(text, bytes);
  return bytes;
}

std::u16string Decode(std::string_view bytes) {
  std::u16string text;
  AppendAnsiAsUtf16(bytes, text);
  return text;
}

}  // namespace

TEST(AnsiBytes, WritesWhatWindowsWrites) {
  struct Case {
    std::u16string text;
    std::string bytes;
  } cases[] = {
      {u"図面のテキスト", "\x90\x7D\x96\xCA\x82\xCC\x83\x65\x83\x4C\x83\x58\x83\x67"},
      {u"ｶﾀｶﾅ｡ﾟ", "\xB6\xC0\xB6\xC5\xA1\xDF"},
      // Trail bytes 0x5C and 0x7E look like a backslash and a tilde.
      {u"C:\\表示\\ソ~", "C:\\\x95\x5C\x8E\xA6\\\x83\x5C~"},
      {u"～①ⅰ", "\x81\x60\x87\x40\xFA\x40"},
      {u"\u007F\u0080", "\x7F\x80"},
      // Characters the code page lacks: each becomes the default character,
      // one for each half of a surrogate pair; look-alikes are not taken.
      {u"aéb", "a?b"},
      {u"[\U0001F600]", "[??]"},
      {u"〜—−¥‾¢¬‖", "????????"},
      {std::u16string{u'x', char16_t(0xD800), u'y', char16_t(0xDC00)}, "x?y?"},
      {std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
      // A surrogate pair across the first 64 bytes the converter looks at.
      {std::u16string(31, u'a') + u"\U0001F600b", std::string(31, 'a') + "??b"},
      {u"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Encode(c.text), c.bytes) << testsupport::Utf8(c.text);
  }
}

TEST(AnsiBytes, ReadsWhatWindowsReads) {
  struct Case {
    std::string bytes;
    std::u16string text;
  } cases[] = {
      {"\x90\x7D\x96\xCA \xB6\xC5 \x95\x5C\\~", u"図面 ｶﾅ 表\\~"},
      {"\x81\x60\x81\x5F\x87\x40\xED\x40\xFA\x40", u"～＼①纊ⅰ"},
      // A byte that starts no character becomes U+FFFD; the next byte starts afresh.
      {"a\x81", u"a\uFFFD"},
      {"\x81 \x81\r\n", u"\uFFFD \uFFFD\r\n"},
      {"\x85\x40", u"\uFFFD@"},
      {"\x7F\x80", u"\u007F\u0080"},
      // Runs of bytes that start no character, and a lead byte ending one.
      {"\xFF\xFF\x80\xA0\x81\x40\xFD\x80", u"\uFFFD\uFFFD\u0080\uFFFD\u3000\uFFFD\u0080"},
      {"\xFF\x85\x40\xFF\x81", u"\uFFFD\uFFFD@\uFFFD\uFFFD"},
      // A character across the first 64 bytes the converter looks at.
      {std::string(63, 'a') + "\x96\xCA", std::u16string(63, u'a') + u"面"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Decode(c.bytes), c.text) << testsupport::Utf8(c.text);
  }

  // Bad bytes amid long runs of good ones, and with none of the single-byte
  // characters below 0x40 nearby.
  std::string bytes;
  std::u16string text;
  for (int k = 0; k < 50; ++k) bytes += "\x90\x7D" "a ", text += u"図a ";
  bytes += "\x81 ", text += u"\uFFFD ";
  for (int k = 0; k < 40; ++k) bytes += "\xB6\r\n", text += u"ｶ\r\n";
  bytes += "\x85\x40", text += u"\uFFFD@";
  for (int k = 0; k < 90; ++k) bytes += "\x96\xCA", text += u"面";
  bytes += "\xFF", text += u"\uFFFD";
  EXPECT_EQ(Decode(bytes), text);
}

TEST(AnsiBytes, AsciiAroundOtherCharactersOnAnyLine) {
  // ASCII is copied across and the rest handed to the converter: a trail
  // byte that looks like ASCII (0x5C, 0x40) stays with its lead byte, a lead
  // byte before a line feed stands alone, and the place of the first other
  // byte within a run of eight does not matter.
  EXPECT_EQ(Decode("ln 1\n\x83\x5C\x95\x5C 2\n\x83\nch \"\x83\x40\r\nx\\"),
            u"ln 1\nソ表 2\n\uFFFD\nch \"ァ\r\nx\\");
  EXPECT_EQ(Encode(u"ln 1\nソ表 2\nch \"ァé\r\n¥x\\"),
            "ln 1\n\x83\x5C\x95\x5C 2\nch \"\x83\x40?\r\n?x\\");
  for (std::size_t k = 0; k < 18; ++k) {
    const std::string bytes = std::string(k, 'a') + "\x83\x5C" + std::string(k, 'b');
    const std::u16string text = std::u16string(k, u'a') + u"ソ" + std::u16string(k, u'b');
    EXPECT_EQ(Decode(bytes), text) << k;
    EXPECT_EQ(Encode(text), bytes) << k;
  }
}

TEST(AnsiBytes, FileInAJapaneseFolderIsByteForByteTheSame) {
  ScratchDir dir;
  std::filesystem::create_directories(dir.path() / u"外部変形");
  std::u16string file = (dir.path() / u"外部変形" / u"JWC_TEMP.TXT").u16string();
  std::string bytes = Encode(u"hq\r\nch 0 0 1 0 \"表示ｶﾅ～〜\r\n");
  ASSERT_TRUE(MyFunc::platform::WriteFileReplacing(file, bytes));
  EXPECT_EQ(testsupport::ReadBytes(file),
            "hq\r\nch 0 0 1 0 \"\x95\x5C\x8E\xA6\xB6\xC5\x81\x60?\r\n");
  std::string read;
  ASSERT_TRUE(MyFunc::platform::ReadWholeFile(file, read));
  EXPECT_EQ(Decode(read), u"hq\r\nch 0 0 1 0 \"表示ｶﾅ～?\r\n");
}

TEST(AnsiBytes, LongInputKeepsCharactersWhole) {
  // Long input is converted in pieces; no character may be cut between two.
  for (std::size_t before : {(std::size_t{1} << 24) - 1, (std::size_t{1} << 24) + 1}) {
    std::string bytes(before, ' ');
    bytes += "\x90\x7D\x96\xCA";
    std::u16string text(before, u' ');
    text += u"図面";
    EXPECT_EQ(Decode(bytes), text);
    EXPECT_EQ(Encode(text + u"\U0001F600"), bytes + "??");
  }
}
