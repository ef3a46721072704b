// The one number scanner behind StrToI, StrToF and the findings: validity,
// range and value, on UTF-16 units and on bytes alike.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "MyFunc/MyFunc.h"
#include "detail/NumberScan.h"

namespace {

using MyFunc::detail::ScanInteger;
using MyFunc::detail::ScanReal;

// One row of expectations: whether the text is a number, whether it is in range, and the value,
// which is 0 whenever the text is invalid or out of range.
template <class T>
struct Case {
  const char* text;
  bool valid;
  bool inRange;
  T value;
};

// Each byte is widened to one UTF-16 unit without decoding, so bytes above 0x7F become units 0x80
// to 0xFF; the full-width digit row thus becomes three units, none of them a digit.
std::u16string Units(const std::string& s) { return std::u16string(s.begin(), s.end()); }

constexpr double kLargest = std::numeric_limits<double>::max();

// Leading spaces are accepted but trailing ones are not; a mantissa with no digits, as in ".",
// "-." or "E5", is a valid 0; too large a value is valid but out of range with value 0, while too
// small a one is a valid 0.
const Case<double> kReals[] = {
    {"12.5", true, true, 12.5},
    {"  -0.125", true, true, -0.125},
    {"+3e2", true, true, 300},
    {"1.5E-3", true, true, 0.0015},
    {".", true, true, 0},
    {"-.", true, true, 0},
    {"E5", true, true, 0},
    {"123456789012345678901234", true, true, 123456789012345678901234.0},
    // Runs of four digits and what ends them: ':' and '/' lie next to the digits.
    {"12345678.87654321", true, true, 12345678.87654321},
    {"-39460.8749775216", true, true, -39460.8749775216},
    {"9007199254740993", true, true, 9007199254740992.0},  // 2^53 + 1, rounded by from_chars
    {"1234:567", false, false, 0},
    {"123/4567", false, false, 0},
    {"5678\xC2\xB9", false, false, 0},
    {"0.1000000000000000000000001", true, true, 0.1},
    {"1e-400", true, true, 0},  // below the smallest real: as good as 0
    {"1.79769313486232E308", true, true, kLargest},
    {"-1.79769313486232e+308", true, true, -kLargest},
    {"1.79769313486233E308", true, false, 0},  // beyond what FToStr writes
    {"1e309", true, false, 0},
    {"", false, false, 0},
    {"  ", false, false, 0},
    {"-", false, false, 0},
    {"1e", false, false, 0},
    {"1e+", false, false, 0},
    {"1.2.3", false, false, 0},
    {"$1F", false, false, 0},
    {"INF", false, false, 0},
    {"1 ", false, false, 0},
    {"\xEF\xBC\x91", false, false, 0},  // a full-width digit is no digit
};

// Hex is marked by $, 0x or x, may follow a sign, and is read as a 32-bit pattern, so xFFFFFFFF
// and -$1 both give -1; when text is both out of range and invalid, invalid wins.
const Case<std::int32_t> kIntegers[] = {
    {"42", true, true, 42},
    {" -7", true, true, -7},
    {"$1F", true, true, 31},
    {"0xff", true, true, 255},
    {"xFFFFFFFF", true, true, -1},
    {"-$1", true, true, -1},
    {"$000000000FFFFFFFF", true, true, -1},  // leading zeros are not significant
    {"$100000000", true, false, 0},
    {"2147483647", true, true, 2147483647},
    {"-2147483648", true, true, std::numeric_limits<std::int32_t>::min()},
    {"2147483648", true, false, 0},
    {"99999999999999999999", true, false, 0},
    {"", false, false, 0},
    {"$", false, false, 0},
    {"0x", false, false, 0},
    {"1.0", false, false, 0},
    {"12a", false, false, 0},
    {"$1G", false, false, 0},
    {"$100000000G", false, false, 0},  // out of range and invalid: invalid
};

// The byte and unit scanners must agree on all three fields for every row, and no zero result may
// be negative zero, which "-." would otherwise risk.
TEST(NumberScanTest, RealsOnUnitsAndBytes) {
  for (const Case<double>& c : kReals) {
    SCOPED_TRACE(c.text);
    const std::string bytes = c.text;
    const std::u16string units = Units(bytes);
    const auto fromBytes = ScanReal(bytes.data(), bytes.data() + bytes.size());
    const auto fromUnits = ScanReal(units.data(), units.data() + units.size());
    for (const auto& r : {fromBytes, fromUnits}) {
      EXPECT_EQ(r.valid, c.valid);
      EXPECT_EQ(r.inRange, c.inRange);
      EXPECT_EQ(r.value, c.value);
      EXPECT_FALSE(std::signbit(r.value) && c.value == 0) << "no negative zero here";
    }
    // StrToF returns the scanner's value, which is 0 wherever the row is invalid or out of range.
    EXPECT_EQ(MyFunc::StrToF(units), c.value);
  }
}

TEST(NumberScanTest, IntegersOnUnitsAndBytes) {
  for (const Case<std::int32_t>& c : kIntegers) {
    SCOPED_TRACE(c.text);
    const std::string bytes = c.text;
    const std::u16string units = Units(bytes);
    const auto fromBytes = ScanInteger(bytes.data(), bytes.data() + bytes.size());
    const auto fromUnits = ScanInteger(units.data(), units.data() + units.size());
    for (const auto& r : {fromBytes, fromUnits}) {
      EXPECT_EQ(r.valid, c.valid);
      EXPECT_EQ(r.inRange, c.inRange);
      EXPECT_EQ(r.value, c.value);
    }
    EXPECT_EQ(MyFunc::StrToI(units), c.value);
  }
}

// Each text must be invalid for both scanners, so units are compared whole and never narrowed to
// their low byte.
TEST(NumberScanTest, UnitsBeyondLatinAreNoDigits) {
  // Units whose low byte is a digit's.
  for (const std::u16string& text : {std::u16string(u"1234\u1031"), std::u16string(u"\u3031234"),
                                     std::u16string(u"12.3\uFF135")}) {
    EXPECT_FALSE(ScanReal(text.data(), text.data() + text.size()).valid);
    EXPECT_FALSE(ScanInteger(text.data(), text.data() + text.size()).valid);
  }
}

// Texts of over 100 units, beyond the scanner's fixed stack room, must still scan to the same
// value as strtod and as the byte scanner, with and without an exponent.
TEST(NumberScanTest, LongTextsOfUnitsReadAsTheirBytes) {
  // Longer than the scanner's room on the stack, with and without exponent.
  std::string digits = "0." + std::string(100, '0') + "15";
  for (const std::string& text : {digits, digits + "e101", "-" + std::string(70, '9') + "E-60"}) {
    SCOPED_TRACE(text);
    const std::u16string units = Units(text);
    const auto fromUnits = ScanReal(units.data(), units.data() + units.size());
    EXPECT_TRUE(fromUnits.valid);
    EXPECT_EQ(fromUnits.value, std::strtod(text.c_str(), nullptr));
    EXPECT_EQ(fromUnits.value, ScanReal(text.data(), text.data() + text.size()).value);
  }
}

}  // namespace
