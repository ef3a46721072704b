// The saved file's bytes, composed and encoded a slice at a time and handed
// over in pieces, against the whole text encoded at once.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "MyFunc/MyFunc.h"
#include "write/Writer.h"

using RirEvade::detail::ComposeFileText;
using RirEvade::detail::EncodeFileText;

namespace {

// Many slices' worth of lines: text headers with their texts (Japanese, a
// lone surrogate at a line's end, a pair), and plain commands.
std::vector<std::u16string> ManyLines() {
  std::vector<std::u16string> lines;
  for (int k = 0; k < 40000; ++k) {
    lines.push_back(u"ch 0 0 1 0 \"");
    const std::u16string padding(static_cast<std::size_t>(k % 13), u'x');
    lines.push_back(k % 7 == 0 ? std::u16string(u"表\xD83D") : u"図面 \U0001F600 " + padding);
    lines.push_back(u"lc" + std::u16string(1, static_cast<char16_t>(u'0' + k % 10)));
  }
  return lines;
}

}  // namespace

TEST(EncodeFileText, GivesTheBytesOfTheWholeTextEncodedAtOnce) {
  const std::vector<std::u16string> lines = ManyLines();
  const auto count = static_cast<std::int32_t>(lines.size());
  for (auto encoding : {MyFunc::TextEncoding::Utf8, MyFunc::TextEncoding::Ansi}) {
    SCOPED_TRACE(encoding == MyFunc::TextEncoding::Utf8 ? "UTF-8" : "ANSI");
    for (std::int32_t n : {count, count - 1, 1, 0}) {
      SCOPED_TRACE(n);
      const std::string expected = MyFunc::EncodeText(ComposeFileText(lines, n), encoding);
      EXPECT_EQ(EncodeFileText(lines, n, encoding), expected);

      std::vector<std::string> pieces;
      EXPECT_TRUE(EncodeFileText(lines, n, encoding, [&](std::string_view piece) {
        pieces.emplace_back(piece);
        return true;
      }));
      std::string joined;
      for (const std::string& piece : pieces) joined += piece;
      EXPECT_EQ(joined, expected);
      // Large pieces, never one per line; the whole answer only when it is small.
      if (n > 1000) {
        EXPECT_GT(pieces.size(), 3u);
      }
      for (std::size_t i = 0; i + 1 < pieces.size(); ++i) EXPECT_GE(pieces[i].size(), 65536u) << i;
    }
  }
}

TEST(EncodeFileText, StopsAtThePieceTheSinkRefuses) {
  const std::vector<std::u16string> lines = ManyLines();
  int pieces = 0;
  EXPECT_FALSE(EncodeFileText(lines, static_cast<std::int32_t>(lines.size()), MyFunc::TextEncoding::Utf8,
                              [&](std::string_view) { return ++pieces < 2; }));
  EXPECT_EQ(pieces, 2);
  EXPECT_FALSE(EncodeFileText(lines, 0, MyFunc::TextEncoding::Utf8, [](std::string_view) { return false; }));
}
