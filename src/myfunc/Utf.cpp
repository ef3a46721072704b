// UTF-8 <-> UTF-16 conversion with U+FFFD for ill-formed input.
#include "detail/Utf.h"

#include "MyFunc/MyFunc.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace MyFunc::detail {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

inline bool IsContinuation(unsigned char b) noexcept { return (b & 0xC0) == 0x80; }

}  // namespace

// Writes at most n units to out and returns how many it wrote, so out needs room for n. A 4-byte
// sequence gives two units, and every other sequence or stray byte gives at most one.
std::size_t DecodeUtf8(const char* text, std::size_t n, char16_t* out) noexcept {
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  const unsigned char* end = p + n;
  char16_t* o = out;
  while (p < end) {
    // Runs of ASCII, sixteen bytes at a time with SSE2, else eight.
#if defined(__SSE2__)
    while (end - p >= 16) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      // A byte with its high bit set ends the fast run; otherwise unpacking against zero widens
      // the sixteen bytes into sixteen UTF-16 units.
      if (_mm_movemask_epi8(bytes) != 0) break;
      const __m128i zero = _mm_setzero_si128();
      _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_unpacklo_epi8(bytes, zero));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 8), _mm_unpackhi_epi8(bytes, zero));
      o += 16;
      p += 16;
    }
#endif
    while (end - p >= 8) {
      std::uint64_t chunk;
      std::memcpy(&chunk, p, 8);
      if (chunk & 0x8080808080808080ull) break;
      for (int k = 0; k < 8; ++k) o[k] = p[k];
      o += 8;
      p += 8;
    }
    if (p >= end) break;
    unsigned char b = *p;
    if (b < 0x80) {
      *o++ = b;
      ++p;
      continue;
    }
    // The length of the sequence and the range allowed for its second byte
    // (this excludes overlong forms, surrogates and values above U+10FFFF).
    int length;
    unsigned char lo = 0x80, hi = 0xBF;
    std::uint32_t cp;
    // Bytes 80 to BF, C0, C1 and F5 to FF start no sequence and fall to the last branch, one
    // U+FFFD each.
    if (b >= 0xC2 && b <= 0xDF) {
      length = 2;
      cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
      length = 3;
      cp = b & 0x0F;
      // E0 A0 is the smallest three-byte form that is not overlong; ED 9F keeps out D800 to DFFF.
      if (b == 0xE0) lo = 0xA0;
      if (b == 0xED) hi = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      length = 4;
      cp = b & 0x07;
      // F0 90 is the smallest four-byte form that is not overlong; F4 8F caps the value at
      // U+10FFFF.
      if (b == 0xF0) lo = 0x90;
      if (b == 0xF4) hi = 0x8F;
    } else {
      *o++ = kReplacement;
      ++p;
      continue;
    }
    // Take the longest valid prefix; a broken sequence becomes one U+FFFD and
    // decoding resumes at the byte that broke it.
    const unsigned char* q = p + 1;
    bool complete = true;
    for (int k = 1; k < length; ++k, ++q) {
      if (q >= end) {
        complete = false;
        break;
      }
      unsigned char c = *q;
      bool ok = k == 1 ? (c >= lo && c <= hi) : IsContinuation(c);
      if (!ok) {
        complete = false;
        break;
      }
      cp = (cp << 6) | (c & 0x3F);
    }
    // q stops at the byte that broke the sequence, or at end, so that byte is read again as a new
    // start: E2 82 41 gives U+FFFD, then A.
    p = q;
    if (!complete) {
      *o++ = kReplacement;
    } else if (cp >= 0x10000) {
      // U+1F600 leaves 0xF600, which gives D800 + 0x3D = D83D and DC00 + 0x200 = DE00.
      cp -= 0x10000;
      *o++ = static_cast<char16_t>(0xD800 + (cp >> 10));
      *o++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      *o++ = static_cast<char16_t>(cp);
    }
  }
  return static_cast<std::size_t>(o - out);
}

void AppendUtf8AsUtf16(std::string_view bytes, std::u16string& out) {
  std::size_t old = out.size();
  // The input length bounds the output, so the string is grown to it, written in place and shrunk
  // to what was written.
  out.resize(old + bytes.size());
  std::size_t n = DecodeUtf8(bytes.data(), bytes.size(), &out[0] + old);
  out.resize(old + n);
}

void AppendUtf16AsUtf8(std::u16string_view text, std::string& out) {
  std::size_t old = out.size();
  // Three bytes per unit is the most needed: a single unit takes up to three, and a surrogate pair
  // takes four for two units.
  out.resize(old + text.size() * 3);
  auto* o = reinterpret_cast<unsigned char*>(&out[0] + old);
  const char16_t* p = text.data();
  const char16_t* end = p + text.size();
  while (p < end) {
    std::uint32_t c = *p++;
    if (c < 0x80) {
      *o++ = static_cast<unsigned char>(c);
      continue;
    }
    if (c >= 0xD800 && c <= 0xDFFF) {
      if (c <= 0xDBFF && p < end && *p >= 0xDC00 && *p <= 0xDFFF) {
        // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. A lone or reversed surrogate is
        // written as U+FFFD.
        c = 0x10000 + ((c - 0xD800) << 10) + (*p++ - 0xDC00u);
      } else {
        c = kReplacement;
      }
    }
    if (c < 0x800) {
      *o++ = static_cast<unsigned char>(0xC0 | (c >> 6));
      *o++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      *o++ = static_cast<unsigned char>(0xE0 | (c >> 12));
      *o++ = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
      *o++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
    } else {
      *o++ = static_cast<unsigned char>(0xF0 | (c >> 18));
      *o++ = static_cast<unsigned char>(0x80 | ((c >> 12) & 0x3F));
      *o++ = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
      *o++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
    }
  }
  out.resize(static_cast<std::size_t>(reinterpret_cast<char*>(o) - &out[0]));
}

bool IsWellFormedUtf16(std::u16string_view text) noexcept {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c < 0xD800 || c > 0xDFFF) continue;
    // A high surrogate must be followed by a low one, which ++i then skips. A lone low surrogate,
    // or a high one at the end, fails, and empty text passes.
    if (c > 0xDBFF || i + 1 == text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) return false;
    ++i;
  }
  return true;
}

void AppendUtf16Bytes(std::string_view bytes, bool bigEndian, std::u16string& out) {
  const std::size_t units = bytes.size() / 2;
  const std::size_t old = out.size();
  out.resize(old + units + bytes.size() % 2);
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  char16_t* o = &out[0] + old;
  // hi is the index of the high byte in each pair: little-endian 41 00 gives 0x00 << 8 | 0x41,
  // which is 'A'.
  const int hi = bigEndian ? 0 : 1;
  for (std::size_t k = 0; k < units; ++k, p += 2) {
    o[k] = static_cast<char16_t>(p[hi] << 8 | p[1 - hi]);
  }
  // An odd byte left at the end becomes one U+FFFD; surrogates are copied as they are, unchecked.
  if (bytes.size() % 2 != 0) o[units] = u'\uFFFD';
}

}  // namespace MyFunc::detail

namespace MyFunc {

std::u16string Utf8ToUtf16(std::string_view bytes) {
  std::u16string out;
  detail::AppendUtf8AsUtf16(bytes, out);
  return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  detail::AppendUtf16AsUtf8(text, out);
  return out;
}

}  // namespace MyFunc
