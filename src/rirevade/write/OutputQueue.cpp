// The output queue, the attribute write state's reset, and the two commands
// that stand on their own.
#include <utility>

#include "RirEvade/RirEvade.h"
#include "model/Internals.h"
#include "model/Vocabulary.h"
#include "write/Writer.h"

namespace RirEvade {

// The file writer reads only the first t_MemN entries, and AppendEntry places s against that
// count.
void TJGdata::SendMem(std::u16string s) { detail::AppendEntry(t_Mem, t_MemN) = std::move(s); }

void TJGdata::StopRirEvade() {
  // With the count at zero, a save writes only "hq".
  t_MemN = 0;
  detail::Release(t_Mem);
}

void TJGdata::S_Init() {
  // Every force flag is set, so the next command for each attribute is written even when it equals
  // the default stored below.
  w_FlgLGrp = w_FlgLay = w_FlgCol = w_FlgLtp = w_FlgWid = true;
  w_FlgMjs = w_FlgMbs = w_FlgFont = w_FlgPCol = w_FlgSCol = true;
  w_LGrp = 0;
  w_Lay = 0;
  w_Col = 1;
  w_Ltp = 1;
  w_Wid = 0;
  w_Mjs = 1;
  w_MjsW = 2.0;
  w_MjsH = 2.0;
  w_MjsD = 0.0;
  w_MjsC = 1;
  w_Mbs = 0;
  w_Font = detail::kDefaultFont;
  w_PtCol = 1;
  w_SlCol = 0;
}

void TJGdata::S_Comment(std::u16string_view s) {
  std::u16string line = u"h#";
  // Line breaks are dropped so the comment cannot spill into lines the host reads as commands.
  detail::AppendWithoutLineBreaks(line, s);
  SendMem(std::move(line));
}

void TJGdata::S_Area() {
  SendMem(detail::CommandLine("hn").Reals({AreaX1, AreaY1, AreaX2, AreaY2}).Take());
}

}  // namespace RirEvade
