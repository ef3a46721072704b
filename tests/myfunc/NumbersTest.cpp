// The number syntax of every file: StrToI, IToStr, StrToF, FToStr, and the
// arithmetic helpers PointDist and RGBValue.
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "MyFunc/MyFunc.h"
#include "detail/NumberFormat.h"
#include "TestSupport.h"

using namespace MyFunc;

// Each case pairs a text with the value StrToI must return, and 0 stands for rejection. So the
// table checks refusals by expecting 0: a trailing blank, a sign followed by a space, a doubled
// sign, a tab, full-width digits, a point or an exponent, and a lone "$" or "0x". Hex is taken
// after $, 0x, x or X in either case. Up to eight significant hex digits are read as 32 bits, so
// $FFFFFFFF gives -1. Leading zeros do not count ($000000001F gives 31), but a ninth significant
// digit ($100000000) gives 0.
TEST(StrToI, FollowsTheIntegerSyntax) {
  struct Case {
    const char16_t* text;
    std::int32_t value;
  } cases[] = {
      {u" 12", 12},           {u"12 ", 0},           {u"+12", 12},        {u"- 5", 0},
      {u"--5", 0},            {u"$1F", 31},          {u"$1f", 31},        {u"0x1F", 31},
      {u"x1F", 31},           {u"X1f", 31},          {u"0X1f", 31},       {u"-$10", -16},
      {u"$FFFFFFFF", -1},     {u"$80000000", -2147483647 - 1},            {u"$100000000", 0},
      {u"$000000001F", 31},   {u"00012", 12},        {u"0", 0},           {u"-0", 0},
      {u"1.5", 0},            {u"1E3", 0},           {u"", 0},            {u"   ", 0},
      {u"-", 0},              {u"$", 0},             {u"0x", 0},          {u"2147483647", 2147483647},
      {u"2147483648", 0},     {u"-2147483648", -2147483647 - 1},          {u"-2147483649", 0},
      {u"99999999999999999999", 0},                  {u"\uFF11\uFF12", 0}, {u"\t12", 0},
      {u"$G", 0},             {u"$A", 10},           {u"$f", 15},         {u"+-1", 0},
  };
  // The UTF-8 copy of the text is streamed into the failure message so that a failing case can be
  // identified.
  for (const Case& c : cases) EXPECT_EQ(StrToI(c.text), c.value) << testsupport::Utf8(c.text);
}

// The minimum is spelled -2147483647 - 1 because 2147483648 is not an int, so a literal
// -2147483648 would not have type int. The function must still write all of its digits.
TEST(IToStr, WritesPlainDecimal) {
  EXPECT_EQ(IToStr(0), u"0");
  EXPECT_EQ(IToStr(42), u"42");
  EXPECT_EQ(IToStr(-7), u"-7");
  EXPECT_EQ(IToStr(2147483647), u"2147483647");
  EXPECT_EQ(IToStr(-2147483647 - 1), u"-2147483648");
}

// As with StrToI, 0 means rejected. A leading blank is allowed but a trailing one is not. A comma
// never serves as the point, and hex, INF and NAN are refused. An overflow such as 1e400 or an
// underflow such as 1e-400 gives 0 rather than an infinity. "-.5" and "5." show that either side
// of the point may be empty, but "." and "-." show it may not be both.
TEST(StrToF, FollowsTheRealSyntax) {
  struct Case {
    const char16_t* text;
    double value;
  } cases[] = {
      {u" 1.5", 1.5},     {u"1.5 ", 0},       {u"1,5", 0},        {u"+1.5", 1.5},
      {u"-.5", -0.5},     {u"5.", 5},         {u"1e3", 1000},     {u"1E+3", 1000},
      {u"2.5E-3", 0.0025}, {u"1E", 0},        {u"1E+", 0},        {u"$10", 0},
      {u"0x10", 0},       {u"", 0},           {u".", 0},          {u"-.", 0},
      {u"E5", 0},         {u"-", 0},          {u" ", 0},          {u"inf", 0},
      {u"nan", 0},        {u"INF", 0},        {u"1e400", 0},      {u"-1e400", 0},
      {u"1e-400", 0},     {u"1..5", 0},       {u"1e5.5", 0},      {u"- 1", 0},
      {u"\uFF11", 0},     {u"0.1", 0.1},      {u"123456789012345678901234567890", 1.2345678901234568e29},
      {u"4.9406564584124654e-324", 4.9406564584124654e-324},
      {u"1.7976931348623157e308", 1.7976931348623157e308},
  };
  // EXPECT_EQ compares doubles exactly, so each expected literal must be the correctly rounded
  // double of the same digits. For example, 0.1 matches only because both sides round that text to
  // the same double.
  for (const Case& c : cases) EXPECT_EQ(StrToF(c.text), c.value) << testsupport::Utf8(c.text);
}

TEST(StrToF, ReadsUpToTheLargestWrittenRealAsTheLargestReal) {
  // FToStr writes the largest real as 1.79769313486232E308, which lies above
  // it; every magnitude up to that text, decided on its digits, reads as the
  // largest real. Anything above still reads as 0, and so does an underflow.
  constexpr double kMax = std::numeric_limits<double>::max();
  // 15 digits followed by 294 zeros make a 309-digit integer equal to 1.79769313486232E308 written
  // without an exponent. The cases below step past it by appending "1" (one more digit, ten times
  // larger) or ".0001" (just above).
  const std::u16string limitDigits = u"179769313486232" + std::u16string(294, u'0');
  struct Case {
    std::u16string text;
    double value;
  } cases[] = {
      {u"1.79769313486232E308", kMax},           {u"-1.79769313486232E308", -kMax},
      {u"1.7976931348623158e308", kMax},         {u"1.7976931348623159e308", kMax},
      {u"1.797693134862320000E308", kMax},       {u"179769313486232E294", kMax},
      {u"0.000179769313486232e312", kMax},       {u" +00.179769313486232e+309", kMax},
      {limitDigits, kMax},                       {limitDigits + u".000", kMax},
      {u"1.7976931348623200000001E308", 0},      {u"-1.7976931348623200000001E308", 0},
      {u"1.79769313486233E308", 0},              {limitDigits + u"1", 0},
      {limitDigits + u".0001", 0},               {u"1E309", 0},
      {u"99999999999999999999E290", 0},          {u"1e99999999999999999999", 0},
      {u"1e-99999999999999999999", 0},          {u"2e-324", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(StrToF(c.text), c.value) << testsupport::Utf8(c.text);
}

// The digits after "1.0" spell 2^-53 exactly, which is half the gap of 2^-52 between 1 and the
// next double. One more unit in the last place tips the value up. The exact half is a tie, which
// goes to the even significand, 1.
TEST(StrToF, RoundsToTheNearestReal) {
  // Halfway between 1 and the next real, plus a little: rounds up.
  EXPECT_EQ(StrToF(u"1.00000000000000011102230246251565404236316680908203126"),
            std::nextafter(1.0, 2.0));
  // Exactly halfway: ties to even, so down to 1.
  EXPECT_EQ(StrToF(u"1.00000000000000011102230246251565404236316680908203125"), 1.0);
}

// Values get at most 15 significant digits and no trailing zeros. Plain notation covers decimal
// exponents -4 to 14, and E notation is used otherwise: compare 0.0001 with 1E-5, and
// 999999999999999 with 1E15. Rounding to 15 digits can carry into the next power of ten, so
// 999999999999999.9 becomes 1E15 and 0.00009999999999999999 becomes 0.0001. Negative zero loses
// its sign, and non-finite values become INF, -INF and NAN.
TEST(FToStr, WritesTheGeneralRealFormat) {
  struct Case {
    double value;
    const char16_t* text;
  } cases[] = {
      {0.0, u"0"},
      {-0.0, u"0"},
      {1, u"1"},
      {1.5, u"1.5"},
      {-0.1, u"-0.1"},
      {100, u"100"},
      {1189, u"1189"},
      {12345.678, u"12345.678"},
      {0.1 + 0.2, u"0.3"},
      {1.0 / 3, u"0.333333333333333"},
      {2.0 / 3, u"0.666666666666667"},
      {0.0001, u"0.0001"},
      {0.00001, u"1E-5"},
      {1e-7, u"1E-7"},
      {-0.000025, u"-2.5E-5"},
      {999999999999999.0, u"999999999999999"},
      {123456789012345.6, u"123456789012346"},
      {1e15, u"1E15"},
      {1234567890123456.0, u"1.23456789012346E15"},
      {1e20, u"1E20"},
      {1e100, u"1E100"},
      {999999999999999.9, u"1E15"},
      {0.00009999999999999999, u"0.0001"},
      {5e-324, u"4.94065645841247E-324"},
      {1.7976931348623157e308, u"1.79769313486232E308"},
      {-1.5e-300, u"-1.5E-300"},
      {1.4142135623730951, u"1.4142135623731"},
      {123.456, u"123.456"},
      {0.5, u"0.5"},
      {1e14, u"100000000000000"},
      {std::numeric_limits<double>::infinity(), u"INF"},
      {-std::numeric_limits<double>::infinity(), u"-INF"},
      {std::numeric_limits<double>::quiet_NaN(), u"NAN"},
  };
  for (const Case& c : cases) EXPECT_EQ(FToStr(c.value), c.text) << c.value;
}

TEST(FToStr, RoundsEighteenDigitsThenFifteenAwayFromZero) {
  // 0.1234567890123455 is stored as 0.12345678901234549...: its 18 digits
  // 123456789012345490 round to 15 as ...45, not ...46 (no double rounding up).
  EXPECT_EQ(FToStr(0.1234567890123455), u"0.123456789012345");
  // 2.0000000000000004 has the 18 digits 200000000000000044.
  EXPECT_EQ(FToStr(2.0000000000000004), u"2");
  // 2.421072493769445 has the 18 digits 242107249376944500: the tie at 15
  // digits goes away from zero, although the value itself lies just below it.
  EXPECT_EQ(FToStr(2.421072493769445), u"2.42107249376945");
  // The negative gives the same digits with a minus sign, because ties go away from zero and not
  // toward positive infinity.
  EXPECT_EQ(FToStr(-2.421072493769445), u"-2.42107249376945");
  EXPECT_EQ(FToStr(0.5000000000000005), u"0.500000000000001");
}

// The check is on the text, not the value. Writing, reading back and writing again must give the
// same text even where 15 digits do not pin down the double. This includes ±max, whose text lies
// above the largest real and reads back only because such text is taken as the largest real.
TEST(FToStr, IsReadBackByStrToF) {
  const double values[] = {0.1,    1.0 / 3, 1e-5, 123456.789, -98765.4321, 1e300, 5e-324, 7.0, 2.5e-3,
                           std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()};
  for (double v : values) {
    std::u16string text = FToStr(v);
    EXPECT_EQ(FToStr(StrToF(text)), text);
  }
}

TEST(FToStr, WritesADecimalOfFifteenDigitsOrFewerWithItsOwnDigits) {
  // A real read from a decimal of at most 15 significant digits is written
  // with exactly those digits, wherever the point lies and whatever the
  // digits are, right next to a power of ten included.
  std::mt19937_64 random(15);
  // Keeps the significant digits of a written real. The exponent, sign, point, leading zeros and
  // trailing zeros are all dropped. For example, "-1.2300E-5" is cut to "-1.2300" and gives "123".
  auto significant = [](std::u16string text) {
    std::string digits;
    for (char16_t c : text.substr(0, text.find(u'E'))) {
      if (c >= u'0' && c <= u'9' && (c != u'0' || !digits.empty())) digits += static_cast<char>(c);
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    return digits;
  };
  // Each round builds 1 to 15 digits with a nonzero first digit. Every seventh round uses all
  // nines, where rounding would carry into a new power of ten. Trailing zeros are dropped to match
  // significant(). strtod then reads the digits with an exponent from -20 to 19.
  for (int t = 0; t < 200000; ++t) {
    const int length = 1 + static_cast<int>(random() % 15);
    std::string digits = std::to_string(1 + random() % 9);
    while (static_cast<int>(digits.size()) < length) digits += static_cast<char>('0' + random() % 10);
    if (t % 7 == 0) digits = std::string(static_cast<std::size_t>(length), '9');
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int exponent = static_cast<int>(random() % 40) - 20;
    const double v = std::strtod((digits + "e" + std::to_string(exponent)).c_str(), nullptr);
    ASSERT_EQ(significant(FToStr(v)), digits) << digits << "e" << exponent;
    // The negated value must also read back exactly from its written text. This shows that these
    // 15 or fewer digits identify the double and that the sign survives.
    ASSERT_EQ(StrToF(FToStr(-v)), -v) << digits << "e" << exponent;
  }
}

// FormatReal fills a caller-supplied char buffer of detail::kNumberBufferSize and returns the
// count written. Each char is widened to char16_t and must equal FToStr's text, and FormatInt must
// likewise give the full minimum int.
TEST(FormatReal, MatchesFToStrWithoutAllocating) {
  char buf[detail::kNumberBufferSize];
  const double values[] = {-1.5e-300, 0.0001, 1e15, 12345.678, -2.0 / 3};
  for (double v : values) {
    std::size_t n = detail::FormatReal(v, buf);
    EXPECT_EQ(std::u16string(buf, buf + n), FToStr(v));
  }
  EXPECT_EQ(std::string(buf, detail::FormatInt(-2147483647 - 1, buf)), "-2147483648");
}

// The 3-4-5 triangle gives an exact 5 in both directions. In the last case both legs are scaled by
// 2^600, so their squares are near 2^1203, far past the double range of about 2^1024. Only an
// extended-precision intermediate can return exactly 5·2^600.
TEST(PointDist, IsTheDistanceAtExtendedPrecision) {
  EXPECT_EQ(PointDist(0, 0, 3, 4), 5.0);
  EXPECT_EQ(PointDist(3, 4, 0, 0), 5.0);
  EXPECT_EQ(PointDist(1, 1, 1, 1), 0.0);
  EXPECT_EQ(PointDist(0, 0, 1, 1), std::sqrt(2.0));
  // The squares overflow a 64-bit real but not the extended one.
  EXPECT_EQ(PointDist(0, 0, std::ldexp(3.0, 600), std::ldexp(4.0, 600)), std::ldexp(5.0, 600));
}

// The value is packed as r + g·256 + b·65536 with no clamping, so 256 red gives 256 (a carry into
// green) and -1 stays -1. In the last case, (2^31 - 1)·2^16 = 2^47 - 2^16, and taken modulo 2^32
// as a signed 32-bit value that is -2^16 = -65536.
TEST(RGBValue, PacksWithoutClamping) {
  EXPECT_EQ(RGBValue(255, 0, 0), 255);
  EXPECT_EQ(RGBValue(0, 0, 255), 16711680);
  EXPECT_EQ(RGBValue(192, 192, 192), 12632256);
  EXPECT_EQ(RGBValue(256, 0, 0), 256);
  EXPECT_EQ(RGBValue(-1, 0, 0), -1);
  // Wraps modulo 2^32 like 32-bit arithmetic.
  EXPECT_EQ(RGBValue(0, 0, 2147483647), -65536);
}
