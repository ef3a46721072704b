// Writing the output queue into the exchange file for the host.
#include <exception>
#include <string>

#include "MyFunc/MyFunc.h"
#include "RirEvade/RirEvade.h"
#include "RirEvade/detail/Writer.h"

namespace RirEvade {

bool TJGdata::SaveTempFile(const std::u16string& fn) {
  bool written = false;
  if (!fn.empty()) {
    try {
      // Composed and encoded in memory, then written in one piece to a
      // temporary file that replaces fn, so no half-written file can appear.
      const auto encoding = MojiCode ? MyFunc::TextEncoding::Utf8 : MyFunc::TextEncoding::Ansi;
      written = MyFunc::WriteWholeFile(fn, detail::EncodeFileText(t_Mem, t_MemN, encoding));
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
