// The one rule of the tools' quoted texts, in both spellings: what a terminal
// or a reader would act on, and a surrogate that is not half of a pair, are
// escaped; everything else stays UTF-8.
#include <string>

#include "TestSupport.h"
#include "common/QuotedText.h"

using namespace std::string_literals;

namespace {

TEST(ToolQuotedText, JsonAndShownFormsEscapeTheSameCharacters) {
  struct Case {
    std::u16string text;
    std::string json, shown;
  } cases[] = {
      {u"", R"("")", R"("")"},
      {u"a\"b\\c", R"("a\"b\\c")", R"("a\"b\\c")"},
      {u"\n\r\t", R"("\n\r\t")", R"("\u{000A}\u{000D}\u{0009}")"},
      {u"\0\x1B[31m\x1F"s, R"("\u0000\u001b[31m\u001f")", R"("\u{0000}\u{001B}[31m\u{001F}")"},
      {u"\x7F\x80\x9B\x9F", R"("\u007f\u0080\u009b\u009f")", R"("\u{007F}\u{0080}\u{009B}\u{009F}")"},
      {u"\xA0", "\"\xC2\xA0\"", "\"\xC2\xA0\""},  // no control character
      {u"a\u2028b\u2029c", R"("a\u2028b\u2029c")", R"("a\u{2028}b\u{2029}c")"},
      {u"\xD800", R"("\ud800")", R"("\u{D800}")"},
      {u"x\xDC00y", R"("x\udc00y")", R"("x\u{DC00}y")"},
      {u"\xDBFF\xD800", R"("\udbff\ud800")", R"("\u{DBFF}\u{D800}")"},  // two leads
      {u"\xDC00\xD800", R"("\udc00\ud800")", R"("\u{DC00}\u{D800}")"},  // trail before lead
      {u"\U0001F600", "\"\xF0\x9F\x98\x80\"", "\"\xF0\x9F\x98\x80\""},  // a pair
      {u"\uFFFD", "\"\xEF\xBF\xBD\"", "\"\xEF\xBF\xBD\""},
      {u"\\u{D800}", R"("\\u{D800}")", R"("\\u{D800}")"},  // the escape's own spelling stays apart
      {u"平面図 ｻﾝﾌﾟﾙ", "\"平面図 ｻﾝﾌﾟﾙ\"", "\"平面図 ｻﾝﾌﾟﾙ\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tools::JsonString(c.text), c.json) << c.json;
    EXPECT_EQ(tools::ShownString(c.text), c.shown) << c.shown;
  }
}

TEST(ToolQuotedText, Utf8TextIsReadAsCharactersFirst) {
  struct Case {
    std::string utf8, json;
  } cases[] = {
      {"plain", R"("plain")"},
      {"\x1B", R"("\u001b")"},
      {"\xC2\x85", R"("\u0085")"},          // C1 control NEL
      {"\xE2\x80\xA8", R"("\u2028")"},      // line separator
      {"a\xFF" "b", "\"a\xEF\xBF\xBD" "b\""},  // an ill-formed byte reads as U+FFFD
      {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // an encoded surrogate is ill-formed
  };
  for (const Case& c : cases) EXPECT_EQ(tools::JsonString(c.utf8), c.json) << c.json;
}

}  // namespace
