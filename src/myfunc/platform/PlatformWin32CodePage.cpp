// The ANSI code page on Windows: the system's CP_ACP through
// MultiByteToWideChar and WideCharToMultiByte.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <algorithm>

#include "detail/AsciiRuns.h"
#include "platform/Platform.h"

namespace MyFunc::platform {
namespace {

// The conversion functions count in int; longer input goes in pieces of at
// most this many bytes or units.
constexpr std::size_t kPiece = std::size_t{1} << 24;

// Bytes below 0x40 are single-byte characters in every ANSI code page
// (ASCII in UTF-8, never a trail byte in a double-byte code page), so a piece
// may end after one of them.
std::size_t PieceOfBytes(std::string_view bytes) {
  if (bytes.size() <= kPiece) return bytes.size();
  for (std::size_t n = kPiece; n > kPiece / 2; --n) {
    if (static_cast<unsigned char>(bytes[n - 1]) < 0x40) return n;
  }
  return kPiece;
}

// A piece of text never ends between the halves of a surrogate pair.
std::size_t PieceOfUnits(std::u16string_view text) {
  if (text.size() <= kPiece) return text.size();
  return text[kPiece - 1] >= 0xD800 && text[kPiece - 1] <= 0xDBFF ? kPiece - 1 : kPiece;
}

// Appends the conversion of bytes; false when they hold an invalid sequence.
bool AppendStrict(const char* bytes, int count, std::u16string& out) {
  int units = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, bytes, count, nullptr, 0);
  if (units <= 0) return false;
  std::size_t old = out.size();
  out.resize(old + static_cast<std::size_t>(units));
  MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, bytes, count,
                      reinterpret_cast<wchar_t*>(&out[old]), units);
  return true;
}

// Bytes that hold an invalid sequence. Halves that convert whole are kept
// whole; the rest goes character by character: the shortest run of bytes that
// forms a character is converted, and a byte that starts none becomes U+FFFD,
// the next byte starting afresh.
void AppendLenient(std::string_view bytes, std::u16string& out) {
  if (bytes.size() > 64) {
    // Cut after a single-byte character near the middle.
    std::size_t middle = bytes.size() / 2;
    std::size_t cut = 0;
    for (std::size_t k = middle; k > 0 && cut == 0; --k) {
      if (static_cast<unsigned char>(bytes[k - 1]) < 0x40) cut = k;
    }
    for (std::size_t k = middle; k < bytes.size() - 1 && cut == 0; ++k) {
      if (static_cast<unsigned char>(bytes[k]) < 0x40) cut = k + 1;
    }
    if (cut != 0) {
      for (std::string_view half : {bytes.substr(0, cut), bytes.substr(cut)}) {
        if (!AppendStrict(half.data(), static_cast<int>(half.size()), out)) AppendLenient(half, out);
      }
      return;
    }
  }
  CPINFO info{};
  int longest = GetCPInfo(CP_ACP, &info) ? static_cast<int>(info.MaxCharSize) : 2;
  std::size_t i = 0;
  while (i < bytes.size()) {
    int left = static_cast<int>(std::min<std::size_t>(bytes.size() - i, static_cast<std::size_t>(longest)));
    int length = 1;
    while (length <= left && !AppendStrict(bytes.data() + i, length, out)) ++length;
    if (length > left) {
      out.push_back(u'\uFFFD');
      length = 1;
    }
    i += static_cast<std::size_t>(length);
  }
}

void DecodeRun(std::string_view bytes, std::u16string& out) {
  while (!bytes.empty()) {
    std::string_view piece = bytes.substr(0, PieceOfBytes(bytes));
    if (!AppendStrict(piece.data(), static_cast<int>(piece.size()), out)) AppendLenient(piece, out);
    bytes.remove_prefix(piece.size());
  }
}

void EncodeRun(std::u16string_view text, std::string& out) {
  // WC_NO_BEST_FIT_CHARS: a character the code page lacks becomes its default
  // character instead of a look-alike (no "e" for "é", no backslash for "¥").
  // A system whose ANSI code page is UTF-8 refuses the flag; it lacks no
  // character anyway.
  DWORD flags = WC_NO_BEST_FIT_CHARS;
  while (!text.empty()) {
    std::u16string_view piece = text.substr(0, PieceOfUnits(text));
    auto units = reinterpret_cast<const wchar_t*>(piece.data());
    int count = static_cast<int>(piece.size());
    int size = WideCharToMultiByte(CP_ACP, flags, units, count, nullptr, 0, nullptr, nullptr);
    if (size == 0 && flags != 0 && GetLastError() == ERROR_INVALID_FLAGS) {
      flags = 0;
      continue;
    }
    if (size > 0) {
      std::size_t old = out.size();
      out.resize(old + static_cast<std::size_t>(size));
      int written = WideCharToMultiByte(CP_ACP, flags, units, count, &out[old], size, nullptr, nullptr);
      out.resize(old + static_cast<std::size_t>(std::max(written, 0)));
    }
    text.remove_prefix(piece.size());
  }
}

}  // namespace

// Every code page Windows takes as the ANSI code page reads and writes ASCII
// as itself, so ASCII is copied across (detail/AsciiRuns.h).
void AppendAnsiAsUtf16(std::string_view bytes, std::u16string& out) {
  detail::ConvertAroundAscii(bytes, out, DecodeRun);
}

void AppendUtf16AsAnsi(std::u16string_view text, std::string& out) {
  detail::ConvertAroundAscii(text, out, EncodeRun);
}

bool AnsiKeepsAscii() { return true; }

}  // namespace MyFunc::platform
