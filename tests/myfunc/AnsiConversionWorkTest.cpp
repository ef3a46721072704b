// The ANSI code page conversions do work in proportion to their input,
// whatever the bytes: a byte or unit the code page rejects costs no more than
// one it takes. The work is counted, not timed: this program puts a
// pass-through iconv in front of the system's and adds up the input that each
// call is given, which bounds how far the call converts.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Platform.h"
#include "TestSupport.h"

#if defined(__GLIBC__)
#include <dlfcn.h>
#include <iconv.h>

namespace {

std::uint64_t offered = 0;

}  // namespace

// Found before the C library's iconv by the library's calls; hands each call on.
extern "C" std::size_t iconv(iconv_t cd, char** in, std::size_t* inLeft, char** out,
                             std::size_t* outLeft) {
  using Iconv = std::size_t (*)(iconv_t, char**, std::size_t*, char**, std::size_t*);
  static const auto next = reinterpret_cast<Iconv>(dlsym(RTLD_NEXT, "iconv"));
  if (in != nullptr && *in != nullptr && inLeft != nullptr) offered += *inLeft;
  return next(cd, in, inLeft, out, outLeft);
}

namespace {

std::string Repeat(std::string_view piece, std::size_t bytes) {
  std::string s;
  while (s.size() < bytes) s += piece;
  return s;
}

std::u16string Repeat(std::u16string_view piece, std::size_t units) {
  std::u16string s;
  while (s.size() < units) s += piece;
  return s;
}

std::uint64_t WorkOf(const std::function<void(std::size_t)>& convert, std::size_t size) {
  offered = 0;
  convert(size);
  return offered;
}

}  // namespace

TEST(AnsiConversionWork, GrowsLinearlyWhateverTheBytes) {
  auto decode = [](std::string_view piece) {
    return [piece](std::size_t n) {
      std::u16string text;
      MyFunc::platform::AppendAnsiAsUtf16(Repeat(piece, n), text);
    };
  };
  auto encode = [](std::u16string_view piece) {
    return [piece](std::size_t n) {
      std::string bytes;
      MyFunc::platform::AppendUtf16AsAnsi(Repeat(piece, n), bytes);
    };
  };
  struct Case {
    const char* what;
    std::function<void(std::size_t)> convert;
  } cases[] = {
      {"bytes that start no character", decode("\xFF")},
      {"lead bytes without their trail byte", decode("\x85@")},
      {"UTF-8 without a byte-order mark", decode(u8"平面図の寸法 部屋 ")},
      {"a character the code page lacks", encode(u"é")},
      {"characters outside the Basic Multilingual Plane", encode(u"\U0001F600")},
  };
  constexpr std::size_t kSize = 16384;
  for (const Case& c : cases) {
    WorkOf(c.convert, 256);  // what is learnt once per thread
    const std::uint64_t once = WorkOf(c.convert, kSize);
    const std::uint64_t fourTimes = WorkOf(c.convert, 4 * kSize);
    // Four times the input: about four times the work, where a cost per
    // rejected sequence that grows with the input would make it sixteen.
    EXPECT_LT(fourTimes, 5 * once) << c.what << ": " << once << " then " << fourTimes;
  }
}

#endif  // __GLIBC__
