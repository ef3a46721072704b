// Text routines: positions, cuts and the character classes of the splitter.
#include "MyFunc/MyFunc.h"
#include "TestSupport.h"

using namespace MyFunc;

TEST(Texts, LengthAndUnitAt) {
  // Lengths and indices count UTF-16 units. StrAt gives an empty text for any index outside the
  // string, on either side.
  EXPECT_EQ(StrLen(u""), 0);
  EXPECT_EQ(StrLen(u"a\U0001F600"), 3);  // a surrogate pair counts as two units
  EXPECT_EQ(StrAt(u"abc", 1), u"b");
  EXPECT_EQ(StrAt(u"abc", 3), u"");
  EXPECT_EQ(StrAt(u"abc", -1), u"");
}

// The text sought comes first and the text searched second. An empty sought text gives -1, not 0,
// and so does a sought text longer than the one searched.
TEST(Texts, StrPos0FindsTheSoughtTextFirstArgument) {
  EXPECT_EQ(StrPos0(u"lg", u"lgn"), 0);
  EXPECT_EQ(StrPos0(u"ln", u"hp3ln"), 3);
  EXPECT_EQ(StrPos0(u"ci", u"lgn"), -1);
  EXPECT_EQ(StrPos0(u"", u"abc"), -1);
  EXPECT_EQ(StrPos0(u"a", u""), -1);
  EXPECT_EQ(StrPos0(u"lgn", u"lg"), -1);
}

// A negative start counts from 0, so StrMid(u"abc", -1, 2) still takes two units, "ab". A start at
// or past the end, or a count of zero or less, gives an empty text.
TEST(Texts, StrFromAndStrMidClampTheirArguments) {
  EXPECT_EQ(StrFrom(u"abcd", 2), u"cd");
  EXPECT_EQ(StrFrom(u"abcd", 4), u"");
  EXPECT_EQ(StrFrom(u"abcd", 9), u"");
  EXPECT_EQ(StrFrom(u"abcd", -3), u"abcd");
  EXPECT_EQ(StrMid(u"abcd", 1, 2), u"bc");
  EXPECT_EQ(StrMid(u"abcd", 1, 10), u"bcd");
  EXPECT_EQ(StrMid(u"abcd", 1, -1), u"");
  EXPECT_EQ(StrMid(u"abc", -1, 2), u"ab");
  EXPECT_EQ(StrMid(u"abc", 5, 2), u"");
  EXPECT_EQ(StrMid(u"abc", 0, 0), u"");
}

TEST(Texts, StrNoSpaceDropsBlanksIdeographicSpacesAndControls) {
  // ASCII blanks, tabs, CR, LF, NUL and the ideographic space U+3000 are removed. The no-break
  // space U+00A0 and surrogate pairs are kept.
  EXPECT_EQ(StrNoSpace(u" a\u3000b\tc"), u"abc");
  EXPECT_EQ(StrNoSpace(u"\u00A0"), u"\u00A0");
  EXPECT_EQ(StrNoSpace(u"\r\n\0 "), u"");
  EXPECT_EQ(StrNoSpace(u"\U0001F600"), u"\U0001F600");
}

TEST(Texts, IsHalfWidth) {
  // Printable ASCII including the space counts, and so does the range U+FF61 to U+FF9F. Tab, DEL,
  // the empty text, U+FF60 and U+FFA0 do not.
  for (std::u16string_view yes : {u"A", u"~", u" ", u"\uFF71", u"\uFF61", u"\uFF9F"})
    EXPECT_TRUE(IsHalfWidth(yes)) << testsupport::Utf8(yes);
  for (std::u16string_view no : {u"\u3042", u"\uFF21", u"\t", u"\u007F", u"", u"\uFF60", u"\uFFA0"})
    EXPECT_FALSE(IsHalfWidth(no)) << testsupport::Utf8(no);
  // Longer texts are compared as a whole in code-unit order.
  EXPECT_TRUE(IsHalfWidth(u"AB"));
  // "~A" sorts after "~", the top of the ASCII range, so it falls outside, while "AB" lies between
  // the space and "~".
  EXPECT_FALSE(IsHalfWidth(u"~A"));
}

TEST(Texts, SurrogateKind) {
  std::u16string pair = u"\U0001F600";
  // Only the first unit is judged: 1 for a leading half, 2 for a trailing half, and 0 for anything
  // else or an empty text.
  EXPECT_EQ(SurrogateKind(pair), 1);
  EXPECT_EQ(SurrogateKind(pair.substr(1)), 2);
  EXPECT_EQ(SurrogateKind(u"a"), 0);
  EXPECT_EQ(SurrogateKind(u""), 0);
}
