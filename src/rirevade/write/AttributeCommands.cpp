// Attribute commands. Each leaves out a line that would only repeat the value
// written last, unless the attribute's force flag is set; writing a line
// stores its value and clears the flag.
#include <cstdint>
#include <string>
#include <utility>

#include "RirEvade/RirEvade.h"
#include "model/Rules.h"
#include "model/Vocabulary.h"
#include "write/Writer.h"

namespace RirEvade {

using detail::Wrap32;

std::int32_t TJGdata::ConvCol(std::int32_t col) const {
  if (col <= 0) return CurCol;
  if (col <= 9) return col;
  return Wrap32(static_cast<std::int64_t>(col) + 91);
}

std::int32_t TJGdata::ConvLtp(std::int32_t ltp) const {
  if (ltp <= 0) return CurLtp;
  if (ltp <= 9) return ltp;
  if (ltp <= 18) return ltp + 1;
  return Wrap32(static_cast<std::int64_t>(ltp) + 12);
}

void TJGdata::S_LGrp(std::int32_t lgrp) {
  if (!w_FlgLGrp && lgrp == w_LGrp) return;
  SendMem(detail::CommandLine("lg").Hex(lgrp).Take());
  w_LGrp = lgrp;
  w_FlgLGrp = false;
  w_FlgLay = true;  // a layer is written anew in every layer group
}

void TJGdata::S_Lay(std::int32_t lay) {
  if (!w_FlgLay && lay == w_Lay) return;
  SendMem(detail::CommandLine("ly").Hex(lay).Take());
  w_Lay = lay;
  w_FlgLay = false;
}

void TJGdata::S_Col(std::int32_t col, std::int32_t mode) {
  if (mode == 1) col = ConvCol(col);
  if (!w_FlgCol && col == w_Col) return;
  SendMem(detail::CommandLine("lc").Int(col).Take());
  w_Col = col;
  w_FlgCol = false;
  w_FlgSCol = false;
}

void TJGdata::S_Ltp(std::int32_t ltp, std::int32_t mode) {
  if (mode == 1) ltp = ConvLtp(ltp);
  if (!w_FlgLtp && ltp == w_Ltp) return;
  SendMem(detail::CommandLine("lt").Int(ltp).Take());
  w_Ltp = ltp;
  w_FlgLtp = false;
}

void TJGdata::S_Wid(std::int32_t wid) {
  if (!WidF) return;  // the host reported no widths: it takes none
  wid = detail::WidthOrHost(*this, wid);
  if (!w_FlgWid && wid == w_Wid) return;
  SendMem(detail::CommandLine("lw").Int(wid).Take());
  w_Wid = wid;
  w_FlgWid = false;
}

void TJGdata::S_Mjs(std::int32_t mjs, double mw, double mh, double md, std::int32_t col,
                    std::int32_t mode) {
  if (mode == 1) col = ConvCol(col);
  const detail::TextKind k = detail::TextKindOrHost(*this, {mjs, mw, mh, md, col});
  const bool freeSizeChanged =
      k.mjs == 0 && (k.mw != w_MjsW || k.mh != w_MjsH || k.md != w_MjsD || k.col != w_MjsC);
  if (!w_FlgMjs && k.mjs == w_Mjs && !freeSizeChanged) return;
  if (k.mjs != 0) {
    SendMem(detail::CommandLine("cn").Int(k.mjs).Take());
  } else {
    // The colour travels as a real, like the sizes.
    SendMem(detail::CommandLine("cn0").Reals({k.mw, k.mh, k.md, static_cast<double>(k.col)}).Take());
    w_MjsW = k.mw;
    w_MjsH = k.mh;
    w_MjsD = k.md;
    w_MjsC = k.col;
  }
  w_Mjs = k.mjs;
  w_FlgMjs = false;
}

void TJGdata::S_Mbs(std::int32_t mbs) {
  mbs = detail::CcValueOrZero(mbs);
  if (!w_FlgMbs && mbs == w_Mbs) return;
  SendMem(detail::CommandLine("cc").Int(mbs).Take());
  w_Mbs = mbs;
  w_FlgMbs = false;
}

void TJGdata::S_Font(std::u16string_view fnt) {
  // The name is cleaned first: the cleaned name is the one compared and kept.
  std::u16string font = detail::WithoutLineBreaks(fnt);
  if (font.empty() || font == u"<>") font = detail::WithoutLineBreaks(CurFont);
  if (!w_FlgFont && font == w_Font) return;
  std::u16string line = u"cn\"$";
  line += font;
  SendMem(std::move(line));
  w_Font = std::move(font);
  w_FlgFont = false;
}

void TJGdata::S_PCol(std::int32_t col, std::int32_t mode) {
  if (mode == 1) col = ConvCol(col);
  if (!w_FlgPCol && col == w_PtCol) return;
  SendMem(detail::CommandLine("pn").Int(col).Take());
  w_PtCol = col;
  w_FlgPCol = false;
}

void TJGdata::S_SCol(std::int32_t col) {
  col = detail::RgbOrZero(col);
  // A solid colour is line colour 10 with an RGB value: it is written again
  // after any other line colour.
  if (!w_FlgCol && w_Col == 10 && !w_FlgSCol && col == w_SlCol) return;
  SendMem(detail::CommandLine("lc10 ").Int(col).Take());
  w_SlCol = col;
  w_FlgSCol = false;
  w_Col = 10;
  w_FlgCol = false;
}

void TJGdata::S_SColRGB(std::int32_t r, std::int32_t g, std::int32_t b) {
  const std::int32_t value = detail::RgbOfComponents(r, g, b);
  if (!w_FlgSCol && value == w_SlCol) return;
  SendMem(detail::CommandLine("lc10 ").Int(value).Take());
  w_SlCol = value;
  w_FlgSCol = false;
}

void TJGdata::S_Attr(std::int32_t att) {
  S_Attr((att & 1) != 0, (att & 2) != 0, (att & 4) != 0, (att & 8) != 0, (att & 16) != 0);
}

void TJGdata::S_Attr(bool at1, bool at2, bool at3, bool at4, bool at5) {
  if (at1) SendMem(u"z1");
  if (at2) SendMem(u"z2");
  if (at3) SendMem(u"z3");
  if (at4 && !at5) SendMem(u"z4");  // left out when z5 follows
  if (at5) SendMem(u"z5");
}

void TJGdata::S_Attr(std::int32_t at1, std::int32_t at2, std::int32_t at3, std::int32_t at4,
                     std::int32_t at5) {
  S_Attr(at1 != 0, at2 != 0, at3 != 0, at4 != 0, at5 != 0);
}

}  // namespace RirEvade
