// Composing one command line of the output queue from ASCII keys and numbers.
#ifndef RIREVADE_DETAIL_COMMANDLINE_H
#define RIREVADE_DETAIL_COMMANDLINE_H

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "MyFunc/detail/NumberFormat.h"

namespace RirEvade::detail {

// Gathers the characters of one command line in a fixed buffer, with the
// number texts of IToStr and FToStr, and hands the line over as a
// std::u16string in a single allocation. No temporary strings are made.
//
//   CommandLine("ci").Reals({x, y, r}).Take()   ->  u"ci 0 0 5"
//   CommandLine("lg").Hex(10).Take()             ->  u"lgA"
class CommandLine {
 public:
  // Room for a key and at most twelve values with their blanks.
  static constexpr std::size_t kCapacity = 16 + 12 * (1 + MyFunc::detail::kNumberBufferSize);

  explicit CommandLine(std::string_view key) noexcept { Text(key); }

  // Appends ASCII text as it is.
  CommandLine& Text(std::string_view s) noexcept {
    assert(size_ + s.size() <= kCapacity);
    for (char c : s) buf_[size_++] = c;
    return *this;
  }

  // Appends FToStr(v).
  CommandLine& Real(double v) noexcept {
    assert(size_ + MyFunc::detail::kNumberBufferSize <= kCapacity);
    size_ += MyFunc::detail::FormatReal(v, buf_ + size_);
    return *this;
  }

  // Appends a blank and FToStr(v) for each value.
  CommandLine& Reals(std::initializer_list<double> values) noexcept {
    for (double v : values) {
      assert(size_ < kCapacity);
      buf_[size_++] = ' ';
      Real(v);
    }
    return *this;
  }

  // Appends IToStr(v).
  CommandLine& Int(std::int32_t v) noexcept {
    assert(size_ + MyFunc::detail::kNumberBufferSize <= kCapacity);
    size_ += MyFunc::detail::FormatInt(v, buf_ + size_);
    return *this;
  }

  // Appends v in upper-case hexadecimal with as few digits as possible; a
  // negative value gives the eight digits of its 32-bit pattern.
  CommandLine& Hex(std::int32_t v) noexcept {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    auto pattern = static_cast<std::uint32_t>(v);
    char digits[8];
    std::size_t n = 0;
    do {
      digits[n++] = kDigits[pattern & 0xFu];
      pattern >>= 4;
    } while (pattern != 0);
    assert(size_ + n <= kCapacity);
    while (n > 0) buf_[size_++] = digits[--n];
    return *this;
  }

  // The line as UTF-16.
  std::u16string Take() const { return std::u16string(buf_, buf_ + size_); }

 private:
  char buf_[kCapacity];
  std::size_t size_ = 0;
};

}  // namespace RirEvade::detail

#endif  // RIREVADE_DETAIL_COMMANDLINE_H
