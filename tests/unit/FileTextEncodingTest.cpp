// The saved file's bytes, composed and encoded a slice at a time, against
// the whole text encoded at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MyFunc/MyFunc.h"
#include "RirEvade/detail/Writer.h"

TEST(EncodeFileText, GivesTheBytesOfTheWholeTextEncodedAtOnce) {
  // Many slices' worth of lines: text headers with their texts (Japanese,
  // a lone surrogate at a line's end, a pair), and plain commands.
  std::vector<std::u16string> lines;
  for (int k = 0; k < 40000; ++k) {
    lines.push_back(u"ch 0 0 1 0 \"");
    const std::u16string padding(static_cast<std::size_t>(k % 13), u'x');
    lines.push_back(k % 7 == 0 ? std::u16string(u"表\xD83D") : u"図面 \U0001F600 " + padding);
    lines.push_back(u"lc" + std::u16string(1, static_cast<char16_t>(u'0' + k % 10)));
  }
  const auto count = static_cast<std::int32_t>(lines.size());
  for (auto encoding : {MyFunc::TextEncoding::Utf8, MyFunc::TextEncoding::Ansi}) {
    SCOPED_TRACE(encoding == MyFunc::TextEncoding::Utf8 ? "UTF-8" : "ANSI");
    for (std::int32_t n : {count, count - 1, 1, 0}) {
      EXPECT_EQ(RirEvade::detail::EncodeFileText(lines, n, encoding),
                MyFunc::EncodeText(RirEvade::detail::ComposeFileText(lines, n), encoding))
          << n;
    }
  }
}
