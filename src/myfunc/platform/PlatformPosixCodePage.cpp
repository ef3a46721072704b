// The ANSI code page on POSIX systems: the host's Windows-31J (code page 932)
// through iconv, unless the build names another ASCII-compatible charset.
// The bytes are those that Windows reads and writes for code page 932.
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <strings.h>

#include "detail/AsciiRuns.h"
#include "platform/Platform.h"

#ifndef MYFUNC_ANSI_CHARSET
#define MYFUNC_ANSI_CHARSET "WINDOWS-31J"
#endif

namespace MyFunc::platform {
namespace {

// One conversion descriptor per direction and thread, opened on first use.
//
// A rejected sequence must cost no more than a good one, so two things are
// bounded. iconv writes into a fixed room, whose content is then appended to
// the output: nothing grows or is cleared per sequence. And iconv is given
// the input in windows that start small after each rejected sequence and
// double while the input converts: iconv may convert well ahead of the point
// where a later step of its conversion fails, and throw that work away (as
// glibc's does between UTF-16 and Windows-31J), so an unbounded window would
// cost up to its whole length per sequence.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // True when the byte b on its own is rejected: it is no character, nor the
  // start of one.
  bool Rejects(char b) {
    char* src = &b;
    std::size_t srcLeft = 1;
    char bytes[16];
    char* dst = bytes;
    std::size_t dstLeft = sizeof bytes;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    bool rejected = iconv(cd_, &src, &srcLeft, &dst, &dstLeft) == static_cast<std::size_t>(-1) &&
                    errno == EILSEQ;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    return rejected;
  }

  // Converts in and appends to out. On a sequence it cannot convert it calls
  // onInvalid(p, left, out), which appends what stands for the sequence and
  // returns how many bytes it takes.
  template <class Out, class OnInvalid>
  void Run(const char* in, std::size_t inLeft, Out& out, OnInvalid onInvalid) {
    using Unit = typename Out::value_type;
    static_assert(kRoomBytes % sizeof(Unit) == 0, "the room holds whole units");
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in);
    std::size_t window = kFirstWindow;
    while (inLeft > 0) {
      const std::size_t given = std::min(inLeft, window);
      std::size_t givenLeft = given;
      char* dst = reinterpret_cast<char*>(&room_[0]);
      std::size_t dstLeft = kRoomBytes;
      std::size_t r = iconv(cd_, &src, &givenLeft, &dst, &dstLeft);
      int error = r == static_cast<std::size_t>(-1) ? errno : 0;
      out.append(reinterpret_cast<const Unit*>(room_.data()),
                 (kRoomBytes - dstLeft) / sizeof(Unit));
      const bool cutByWindow = given < inLeft;
      inLeft -= given - givenLeft;
      if (error == EINVAL && cutByWindow) {
        // A sequence that the end of the window cuts: a wider one holds it.
        window *= 2;
      } else if (error == EILSEQ || error == EINVAL) {
        std::size_t n = std::min(onInvalid(src, inLeft, out), inLeft);
        src += n;
        inLeft -= n;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        window = kFirstWindow;
      } else if (error == 0) {
        window = std::min(window * 2, kLastWindow);
      } else if (error != E2BIG) {
        return;
      }
    }
  }

 private:
  static constexpr std::size_t kRoomBytes = 65536;
  static constexpr std::size_t kFirstWindow = 64;
  static constexpr std::size_t kLastWindow = 65536;

  iconv_t cd_;
  std::u16string room_ = std::u16string(kRoomBytes / sizeof(char16_t), u'\0');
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

// A unit the code page lacks becomes '?'. A character outside the Basic
// Multilingual Plane thus becomes two, one for each half of its surrogate
// pair, as WideCharToMultiByte makes it on Windows.
std::size_t EncodeInvalid(const char* p, std::size_t left, std::string& out) {
  char16_t unit = 0;
  if (left >= 2) std::memcpy(&unit, p, 2);
  out.push_back(unit == 0x80 && IsCodePage932() ? '\x80' : '?');
  return 2;
}

void DecodeRun(std::string_view bytes, std::u16string& out) {
  thread_local Converter decoder(kUtf16, MYFUNC_ANSI_CHARSET);
  if (!decoder.ok()) {
    // Without a converter only ASCII can be read.
    for (char c : bytes) {
      const auto byte = static_cast<unsigned char>(c);
      out.push_back(byte < 0x80 ? char16_t{byte} : u'\uFFFD');
    }
    return;
  }
  // The bytes that start no character, tried once per thread.
  thread_local const std::array<bool, 256> startsNothing = [] {
    std::array<bool, 256> rejected{};
    for (std::size_t b = 0; b < rejected.size(); ++b) rejected[b] = decoder.Rejects(static_cast<char>(b));
    return rejected;
  }();
  // A byte that starts no character becomes U+FFFD; the next byte starts
  // afresh. A run of such bytes is taken here whole.
  auto invalid = [](const char* p, std::size_t left, std::u16string& text) {
    std::size_t n = 0;
    do {
      text.push_back(p[n] == '\x80' && IsCodePage932() ? u'\u0080' : u'\uFFFD');
    } while (++n < left && startsNothing[static_cast<unsigned char>(p[n])]);
    return n;
  };
  decoder.Run(bytes.data(), bytes.size(), out, invalid);
}

Converter& Encoder() {
  thread_local Converter encoder(MYFUNC_ANSI_CHARSET, kUtf16);
  return encoder;
}

void Encode(std::u16string_view units, std::string& bytes) {
  Encoder().Run(reinterpret_cast<const char*>(units.data()), units.size() * sizeof(char16_t), bytes,
                EncodeInvalid);
}

// A character the code page lacks becomes the default character '?'. iconv
// also writes look-alikes for some of them (the wave dash U+301C as the
// full-width tilde U+FF5E, the yen sign as a backslash). Windows writes the
// default character for those too, and so do we: a character whose bytes
// read back as another character is a look-alike. Both are replaced before
// iconv sees them, so that it meets no rejected unit but lone surrogates.
// Each unit is tried once per thread, when it is first met.
bool BecomesDefault(char16_t c) {
  enum : unsigned char { kUnknown, kKept, kDefault };
  thread_local unsigned char known[65536] = {};
  unsigned char& k = known[c];
  if (k == kUnknown) {
    std::string bytes;
    Encode(std::u16string_view(&c, 1), bytes);
    std::u16string back;
    DecodeRun(bytes, back);
    k = bytes == "?" || !(back.size() == 1 && back[0] == c) ? kDefault : kKept;
  }
  return k == kDefault;
}

bool IsSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

void EncodeRun(std::u16string_view text, std::string& out) {
  if (!Encoder().ok()) {
    for (char16_t c : text) out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return;
  }
  auto becomesDefault = [](char16_t c) {
    return c >= 0x80 && !IsSurrogate(c) && BecomesDefault(c);
  };
  const auto first = std::find_if(text.begin(), text.end(), becomesDefault);
  if (first == text.end()) {
    Encode(text, out);
    return;
  }
  std::u16string kept(text);
  for (auto it = kept.begin() + (first - text.begin()); it != kept.end(); ++it) {
    if (becomesDefault(*it)) *it = u'?';
  }
  Encode(kept, out);
}

// Whether the charset reads every ASCII byte as itself and writes every
// ASCII unit as that byte, shift sequences of the stateful charsets included,
// so that ASCII can be copied across (detail/AsciiRuns.h). Tried once.
bool KeepsAscii() {
  static const bool keeps = [] {
    std::string ascii;
    for (int b = 0; b < 0x80; ++b) ascii.push_back(static_cast<char>(b));
    // ISO-2022-JP, UTF-7 and HZ shift with ASCII bytes.
    for (std::string_view probe : {std::string_view(ascii), std::string_view("\x1B$B!!\x1B(B"),
                                   std::string_view("+AGEAYgBj-"), std::string_view("~{!!~}")}) {
      std::u16string read;
      DecodeRun(probe, read);
      if (read != std::u16string(probe.begin(), probe.end())) return false;
    }
    std::string written;
    EncodeRun(std::u16string(ascii.begin(), ascii.end()), written);
    return written == ascii;
  }();
  return keeps;
}

}  // namespace

void AppendAnsiAsUtf16(std::string_view bytes, std::u16string& out) {
  if (KeepsAscii()) {
    detail::ConvertAroundAscii(bytes, out, DecodeRun);
  } else {
    DecodeRun(bytes, out);
  }
}

void AppendUtf16AsAnsi(std::u16string_view text, std::string& out) {
  if (KeepsAscii()) {
    detail::ConvertAroundAscii(text, out, EncodeRun);
  } else {
    EncodeRun(text, out);
  }
}

bool AnsiKeepsAscii() { return KeepsAscii(); }

}  // namespace MyFunc::platform
