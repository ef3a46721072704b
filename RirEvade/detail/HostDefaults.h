// Values that stand for the host's current attributes: a width of -1 or out
// of range, a text kind out of range. Shared by the attribute commands and
// the attribute setters.
#ifndef RIREVADE_DETAIL_HOSTDEFAULTS_H
#define RIREVADE_DETAIL_HOSTDEFAULTS_H

#include <cstdint>

#include "RirEvade/RirEvade.h"

namespace RirEvade::detail {

// -1 stands for the host's width; a width outside 0 to 30000 becomes 0.
inline std::int32_t WidthOrHost(const TJGdata& g, std::int32_t wid) noexcept {
  if (wid == -1) wid = g.CurWid;
  return wid < 0 || wid > 30000 ? 0 : wid;
}

// A text kind with its free sizes and colour.
struct TextKind {
  std::int32_t mjs;
  double mw, mh, md;
  std::int32_t col;
};

// A kind outside 0 to 10 stands for the host's kind, and when that is the
// free kind 0 for the host's free sizes and colour as well.
inline TextKind TextKindOrHost(const TJGdata& g, TextKind k) noexcept {
  if (k.mjs < 0 || k.mjs > 10) {
    k.mjs = g.CurMjs;
    if (g.CurMjs == 0) k = TextKind{0, g.CurMjsW, g.CurMjsH, g.CurMjsD, g.CurMjsC};
  }
  return k;
}

}  // namespace RirEvade::detail

#endif  // RIREVADE_DETAIL_HOSTDEFAULTS_H
