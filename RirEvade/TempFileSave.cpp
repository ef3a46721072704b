// Writing the output queue into the exchange file for the host.
#include <algorithm>
#include <cstddef>
#include <exception>
#include <string>

#include "MyFunc/MyFunc.h"
#include "MyFunc/detail/Utf.h"
#include "MyFunc/platform/Platform.h"
#include "RirEvade/RirEvade.h"
#include "RirEvade/detail/FileText.h"

namespace RirEvade {
namespace {

// The bytes of the file: UTF-8 with a byte-order mark, or the ANSI code page
// with '?' for a character the code page lacks. The whole text is encoded
// into one buffer, a slice at a time, so that the encoders' working room
// stays small; no slice ends inside a surrogate pair.
std::string Encode(std::u16string_view text, bool utf8) {
  constexpr std::size_t kSlice = 1 << 16;
  std::string bytes;
  bytes.reserve(text.size() + text.size() / 4 + 16);
  if (utf8) bytes = "\xEF\xBB\xBF";
  while (!text.empty()) {
    std::size_t n = std::min(kSlice, text.size());
    if (n < text.size() && text[n - 1] >= 0xD800 && text[n - 1] <= 0xDBFF) --n;
    if (utf8) {
      MyFunc::detail::AppendUtf16AsUtf8(text.substr(0, n), bytes);
    } else {
      MyFunc::platform::AppendUtf16AsAnsi(text.substr(0, n), bytes);
    }
    text.remove_prefix(n);
  }
  return bytes;
}

}  // namespace

bool TJGdata::SaveTempFile(const std::u16string& fn) {
  bool written = false;
  if (!fn.empty()) {
    try {
      // Composed and encoded whole in memory, then written in one piece to a
      // temporary file that replaces fn, so no half-written file can appear.
      const std::string bytes = Encode(detail::ComposeFileText(t_Mem, t_MemN), MojiCode);
      written = MyFunc::platform::WriteFileReplacing(fn, bytes);
    } catch (const std::exception&) {
      written = false;  // out of memory: reported like a failed write
    }
  }
  // A failed write leaves no file of that name behind; the queue stays, so
  // the caller may write again.
  if (!written && MyFunc::FileFound(fn)) MyFunc::FileDelete(fn);
  return written;
}

}  // namespace RirEvade
