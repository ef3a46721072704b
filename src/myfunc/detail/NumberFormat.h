// Allocation-free forms of the number routines, for the writers of the
// exchange library. They produce exactly the texts of IToStr and FToStr.
#ifndef MYFUNC_DETAIL_NUMBERFORMAT_H
#define MYFUNC_DETAIL_NUMBERFORMAT_H

#include <cstddef>
#include <cstdint>

namespace MyFunc::detail {

// Room that FormatReal and FormatInt need at most.
constexpr std::size_t kNumberBufferSize = 32;

// Writes FToStr(v) as ASCII into buf (kNumberBufferSize chars); returns its length.
std::size_t FormatReal(double v, char* buf) noexcept;

// Writes IToStr(v) as ASCII into buf (kNumberBufferSize chars); returns its length.
std::size_t FormatInt(std::int32_t v, char* buf) noexcept;

}  // namespace MyFunc::detail

#endif  // MYFUNC_DETAIL_NUMBERFORMAT_H
