// Writing the output queue into the exchange file for the host.
#include <exception>
#include <string>

#include "MyFunc/MyFunc.h"
#include "platform/Platform.h"
#include "RirEvade/RirEvade.h"
#include "write/Writer.h"

namespace RirEvade {

bool TJGdata::SaveTempFile(const std::u16string& fn) {
  bool written = false;
  if (!fn.empty()) {
    try {
      // Composed and encoded a slice at a time, each slice's bytes written
      // as they come to a temporary file that then replaces fn, so no
      // half-written file can appear and the whole answer is never held.
      const auto encoding = MojiCode ? MyFunc::TextEncoding::Utf8 : MyFunc::TextEncoding::Ansi;
      written = MyFunc::platform::WriteFileReplacing(fn, [&](const MyFunc::platform::ByteSink& sink) {
        return detail::EncodeFileText(t_Mem, t_MemN, encoding, sink);
      });
    } catch (const std::exception&) {
      written = false;  // out of memory: reported like a failed write
    }
  }
  // A failed write leaves no answer behind: the file is removed, or, where
  // its folder refuses that, emptied (the host reads a missing or empty file
  // as "do nothing"). The queue stays, so the caller may write again.
  if (!written && MyFunc::FileFound(fn) && !MyFunc::FileDelete(fn)) MyFunc::platform::EmptyFile(fn);
  return written;
}

}  // namespace RirEvade
