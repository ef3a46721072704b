// The ANSI code page on POSIX systems: the host's Windows-31J (code page 932)
// through iconv, unless the build names another ASCII-compatible charset.
// The bytes are those that Windows reads and writes for code page 932.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <strings.h>

#include "MyFunc/platform/Platform.h"

#ifndef MYFUNC_ANSI_CHARSET
#define MYFUNC_ANSI_CHARSET "WINDOWS-31J"
#endif

namespace MyFunc::platform {
namespace {

// One conversion descriptor per direction and thread, opened on first use.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts in and appends to out, whose elements are `unit` bytes wide. On
  // a sequence it cannot convert it calls onInvalid(p, left, out), which
  // appends what stands for the sequence and returns how many bytes it takes.
  template <class Out, class OnInvalid>
  void Run(const char* in, std::size_t inLeft, Out& out, std::size_t unit, OnInvalid onInvalid) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in);
    while (inLeft > 0) {
      // A bounded window of output per call, so that text with many bad
      // sequences does not clear the whole remaining length for each one.
      std::size_t old = out.size();
      out.resize(old + std::min<std::size_t>(inLeft, 65536) + 16);
      char* dst = reinterpret_cast<char*>(&out[old]);
      std::size_t dstLeft = (out.size() - old) * unit;
      std::size_t r = iconv(cd_, &src, &inLeft, &dst, &dstLeft);
      int error = r == static_cast<std::size_t>(-1) ? errno : 0;
      out.resize(out.size() - dstLeft / unit);
      if (error == EILSEQ || error == EINVAL) {
        std::size_t n = std::min(onInvalid(src, inLeft, out), inLeft);
        src += n;
        inLeft -= n;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
      } else if (error != 0 && error != E2BIG) {
        return;
      }
    }
  }

 private:
  iconv_t cd_;
};

// UTF-16 in the byte order of this machine, as char16_t holds it.
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
constexpr const char* kUtf16 = "UTF-16BE";
#else
constexpr const char* kUtf16 = "UTF-16LE";
#endif

// Windows' code page 932 has byte 0x80 for U+0080, which iconv's
// Windows-31J lacks.
bool IsCodePage932() {
  static const bool is932 = strcasecmp(MYFUNC_ANSI_CHARSET, "WINDOWS-31J") == 0 ||
                            strcasecmp(MYFUNC_ANSI_CHARSET, "CP932") == 0;
  return is932;
}

// A byte that starts no character becomes U+FFFD; the next byte starts afresh.
std::size_t DecodeInvalid(const char* p, std::size_t, std::u16string& out) {
  out.push_back(*p == '\x80' && IsCodePage932() ? u'\u0080' : u'\uFFFD');
  return 1;
}

// A unit the code page lacks becomes '?'. A character outside the Basic
// Multilingual Plane thus becomes two, one for each half of its surrogate
// pair, as WideCharToMultiByte makes it on Windows.
std::size_t EncodeInvalid(const char* p, std::size_t left, std::string& out) {
  char16_t unit = 0;
  if (left >= 2) std::memcpy(&unit, p, 2);
  out.push_back(unit == 0x80 && IsCodePage932() ? '\x80' : '?');
  return 2;
}

}  // namespace

void AppendAnsiAsUtf16(std::string_view bytes, std::u16string& out) {
  thread_local Converter decoder(kUtf16, MYFUNC_ANSI_CHARSET);
  if (!decoder.ok()) {
    // Without a converter only ASCII can be read.
    for (char c : bytes) out.push_back(static_cast<unsigned char>(c) < 0x80 ? c : u'\uFFFD');
    return;
  }
  decoder.Run(bytes.data(), bytes.size(), out, sizeof(char16_t), DecodeInvalid);
}

namespace {

Converter& Encoder() {
  thread_local Converter encoder(MYFUNC_ANSI_CHARSET, kUtf16);
  return encoder;
}

void Encode(std::u16string_view units, std::string& bytes) {
  Encoder().Run(reinterpret_cast<const char*>(units.data()), units.size() * sizeof(char16_t),
                bytes, 1, EncodeInvalid);
}

// iconv also writes look-alikes for some characters the code page lacks (the
// wave dash U+301C as the full-width tilde U+FF5E, the yen sign as a
// backslash). Windows writes the default character for them, and so do we:
// a character whose bytes read back as another character is a look-alike.
// Each unit is tried once per thread, when it is first met.
bool IsLookAlike(char16_t c) {
  enum : unsigned char { kUnknown, kExact, kLookAlike };
  thread_local unsigned char known[65536] = {};
  unsigned char& k = known[c];
  if (k == kUnknown) {
    std::string bytes;
    Encode(std::u16string_view(&c, 1), bytes);
    std::u16string back;
    AppendAnsiAsUtf16(bytes, back);
    k = bytes != "?" && !(back.size() == 1 && back[0] == c) ? kLookAlike : kExact;
  }
  return k == kLookAlike;
}

bool IsSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

}  // namespace

void AppendUtf16AsAnsi(std::u16string_view text, std::string& out) {
  if (!Encoder().ok()) {
    for (char16_t c : text) out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return;
  }
  auto lookAlike = [](char16_t c) { return c >= 0x80 && !IsSurrogate(c) && IsLookAlike(c); };
  const auto first = std::find_if(text.begin(), text.end(), lookAlike);
  if (first == text.end()) {
    Encode(text, out);
    return;
  }
  std::u16string exact(text);
  for (auto it = exact.begin() + (first - text.begin()); it != exact.end(); ++it) {
    if (lookAlike(*it)) *it = u'?';
  }
  Encode(exact, out);
}

}  // namespace MyFunc::platform
