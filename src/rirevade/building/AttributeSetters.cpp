// Attribute setters of the building operations: they set the current
// attributes that every entity built afterwards carries.
#include "RirEvade/RirEvade.h"
#include "model/Rules.h"

namespace RirEvade {
// HostColourRGB gives 0 for any number missing from the host's table.
std::int32_t TJGdata::ColToRGB(std::int32_t col) const { return HostColourRGB(col); }

void TJGdata::A_LGrp(std::int32_t lgrp) { w_LGrp = lgrp; }

void TJGdata::A_Lay(std::int32_t lay) { w_Lay = lay; }

// With mode 1 the colour goes through ConvCol before it is stored, and aCol follows the stored
// colour's RGB value.
void TJGdata::A_Col(std::int32_t col, std::int32_t mode) {
  if (mode == 1) col = ConvCol(col);
  w_Col = col;
  aCol = ColToRGB(col);
}

void TJGdata::A_Ltp(std::int32_t ltp, std::int32_t mode) {
  if (mode == 1) ltp = ConvLtp(ltp);
  w_Ltp = ltp;
}

void TJGdata::A_Wid(std::int32_t wid) {
  w_Wid = detail::WidthOrHost(*this, wid);
}

void TJGdata::A_Mjs(std::int32_t mjs, double mw, double mh, double md, std::int32_t col,
                    std::int32_t mode) {
  if (mode == 1) col = ConvCol(col);
  // The host's colour of its free kind is not converted: the conversion came first.
  const detail::TextKind k = detail::TextKindOrHost(*this, {mjs, mw, mh, md, col});
  w_MjsW = k.mw;
  w_MjsH = k.mh;
  w_MjsD = k.md;
  w_MjsC = k.col;
  w_Mjs = k.mjs;
  aCol = ColToRGB(k.col);
}

void TJGdata::A_Mbs(std::int32_t mbs) { w_Mbs = detail::CcValueOrZero(mbs); }

// An empty font name or "<>" selects the host's current font.
void TJGdata::A_Font(std::u16string_view fnt) {
  if (fnt.empty() || fnt == u"<>") {
    w_Font = CurFont;
  } else {
    w_Font.assign(fnt.data(), fnt.size());
  }
}

void TJGdata::A_PCol(std::int32_t col, std::int32_t mode) {
  if (mode == 1) col = ConvCol(col);
  w_PtCol = col;
  aCol = ColToRGB(col);
}

// The solid colour passes RgbOrZero and is kept both as the next solids' colour and in aSCol.
void TJGdata::A_SCol(std::int32_t col) {
  col = detail::RgbOrZero(col);
  w_SlCol = col;
  aSCol = col;
}

void TJGdata::A_SColRGB(std::int32_t r, std::int32_t g, std::int32_t b) {
  const std::int32_t value = detail::RgbOfComponents(r, g, b);
  w_SlCol = value;
  aSCol = value;
}

// Bits 1, 2 and 4 pass, bit 8 only without bit 16, bit 16 always, and all other bits are dropped:
// att 9 gives 9, att 24 gives 16, att 32 gives 0.
void TJGdata::A_Attr(std::int32_t att) {
  std::int32_t bits = att & (1 | 2 | 4);
  if ((att & 8) && !(att & 16)) bits |= 8;
  if (att & 16) bits |= 16;
  w_Attr = bits;
}

}  // namespace RirEvade
