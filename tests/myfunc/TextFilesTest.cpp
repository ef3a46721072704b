// Text files: lines and byte-order marks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MyFunc/MyFunc.h"
#include "TestSupport.h"

namespace {

using testsupport::Utf8;

TEST(TextFiles, SplitsOnCrLfCrAndLf) {
  using Lines = std::vector<std::u16string>;
  // A CR LF pair is one break, while LF followed by CR is two. A final break adds no empty line,
  // and empty input gives no lines at all. For example, "\n\r\r\n" holds three breaks and gives
  // three empty lines.
  EXPECT_EQ(MyFunc::SplitLines(u""), Lines{});
  EXPECT_EQ(MyFunc::SplitLines(u"a"), Lines{u"a"});
  EXPECT_EQ(MyFunc::SplitLines(u"a\r\n"), Lines{u"a"});
  EXPECT_EQ(MyFunc::SplitLines(u"a\r\n\r\nb"), (Lines{u"a", u"", u"b"}));
  EXPECT_EQ(MyFunc::SplitLines(u"\n\r\r\n"), (Lines{u"", u"", u""}));
  EXPECT_EQ(MyFunc::SplitLines(u"a\n\rb"), (Lines{u"a", u"", u"b"}));
}

TEST(TextFiles, DecodesByByteOrderMark) {
  // The byte-order mark selects UTF-8, UTF-16LE or UTF-16BE and is not kept in the text. Without a
  // mark, the bytes are taken in the ANSI code page.
  EXPECT_EQ(Utf8(MyFunc::DecodeText("\xEF\xBB\xBF" "\xE5\x9B\xB3")), "図");
  EXPECT_EQ(Utf8(MyFunc::DecodeText("\xFF\xFE" "\xF3\x56" "A")), "図\xEF\xBF\xBD");  // odd last byte
  EXPECT_EQ(Utf8(MyFunc::DecodeText("\xFE\xFF" "\x56\xF3")), "図");
  EXPECT_EQ(Utf8(MyFunc::DecodeText("\x90\x7D" "1")), "図1");  // the ANSI code page, 932
}

TEST(TextFiles, EncodesUtf8WithItsMarkOrTheAnsiCodePage) {
  // UTF-8 output starts with its mark, while the ANSI choice writes the text alone.
  EXPECT_EQ(MyFunc::EncodeText(u"図\r\n", MyFunc::TextEncoding::Utf8), "\xEF\xBB\xBF\xE5\x9B\xB3\r\n");
  EXPECT_EQ(MyFunc::EncodeText(u"図1", MyFunc::TextEncoding::Ansi), "\x90\x7D" "1");
}

TEST(TextFiles, ReadTellsTheEncoding) {
  testsupport::ScratchDir dir;
  const std::u16string path = dir.File(u"t.txt");
  testsupport::WriteBytes(path, "\xFE\xFF" "\x56\xF3");
  std::u16string text;
  MyFunc::TextEncoding encoding = MyFunc::TextEncoding::Ansi;
  ASSERT_TRUE(MyFunc::ReadTextFile(path, text, &encoding));
  EXPECT_EQ(text, u"図");
  EXPECT_EQ(encoding, MyFunc::TextEncoding::Utf16BE);
  // A missing file gives false and leaves the previous text in place.
  EXPECT_FALSE(MyFunc::ReadTextFile(dir.File(u"missing.txt"), text, &encoding));
  EXPECT_EQ(text, u"図");
}

}  // namespace
