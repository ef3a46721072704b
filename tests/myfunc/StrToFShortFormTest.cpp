// StrToF reads short decimals without an exponent on a fast path; its
// results must be the correctly rounded ones all the same.
#include <charconv>
#include <cmath>
#include <random>
#include <string>

#include "MyFunc/MyFunc.h"
#include "TestSupport.h"

TEST(StrToF, ShortDecimalsAreCorrectlyRounded) {
  std::mt19937_64 random(7);
  for (int round = 0; round < 200000; ++round) {
    // Up to 19 digits, the point anywhere among them, an optional sign.
    const int digits = 1 + static_cast<int>(random() % 19);
    std::string text = random() % 2 ? "-" : "";
    const int point = static_cast<int>(random() % (digits + 1));
    for (int k = 0; k < digits; ++k) {
      if (k == point) text += '.';
      text += static_cast<char>('0' + random() % 10);
    }
    double expected = 0;
    const char* begin = text.data() + (text[0] == '-' ? 1 : 0);
    std::from_chars(begin, text.data() + text.size(), expected);
    if (text[0] == '-') expected = -expected;
    const double got = MyFunc::StrToF(testsupport::Utf16(text));
    ASSERT_EQ(got, expected) << text;
  }
  // At the ends of the fast path: 2^53 and one more, 22 and 23 fraction digits.
  for (const char* text : {"9007199254740992", "9007199254740993", "0.9007199254740993",
                           "0.0000000000000000000001", "0.00000000000000000000001",
                           "1234567890123456789", "12345678901234567890", "0.1", "-0", "5."}) {
    double expected = 0;
    const char* begin = text + (text[0] == '-' ? 1 : 0);
    std::from_chars(begin, text + std::char_traits<char>::length(text), expected);
    if (text[0] == '-') expected = -expected;
    EXPECT_EQ(MyFunc::StrToF(testsupport::Utf16(text)), expected) << text;
  }
  EXPECT_TRUE(std::signbit(MyFunc::StrToF(u"-0.0")));
}
