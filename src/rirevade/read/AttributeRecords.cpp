// Attribute records: the read state that every entity takes, the host's
// current attributes (from the first record of each kind), and the curve
// and dimension states.
#include <cstdint>

#include "MyFunc/MyFunc.h"
#include "audit/FindingCodes.h"
#include "read/Reader.h"
#include "model/Vocabulary.h"

namespace RirEvade::detail {
namespace {

// Stores v as the host's current attribute when its kind's first record is
// being read.
void TakeFirst(bool& flag, std::int32_t& current, std::int32_t v) {
  if (flag) {
    current = v;
    flag = false;
  }
}

}  // namespace

// The one hexadecimal digit behind a two-letter key: 0 to 15, or 0 when the
// third character is missing or no hexadecimal digit. Only that character
// counts.
std::int32_t TempLineParser::LayerDigit() {
  const std::u16string_view item = Item(0);
  std::int32_t v = -1;
  if (item.size() >= 3) {
    const char16_t c = item[2];
    if (c >= u'0' && c <= u'9') {
      v = c - u'0';
    } else if (c >= u'A' && c <= u'F') {
      v = c - u'A' + 10;
    } else if (c >= u'a' && c <= u'f') {
      v = c - u'a' + 10;
    }
  }
  if (sink_ != nullptr && (v < 0 || item.size() > 3)) {
    ReportKeyDigit("0123456789ABCDEFabcdef", "hexadecimal digit");
  }
  return v < 0 ? 0 : v;
}

// The integer behind a key; 0 when it is not an integer.
std::int32_t TempLineParser::IntegerAfterKey(std::size_t keyLength) {
  const std::u16string_view text = Item(0).substr(keyLength);
  const std::int32_t v = MyFunc::StrToI(text);
  if (sink_ != nullptr && v == 0) CheckKeyInteger(text);
  return v;
}

void TempLineParser::LayerGroup() {
  const std::int32_t v = LayerDigit();
  TakeFirst(g_.w_FlgLGrp, g_.CurLGrp, v);
  g_.w_LGrp = v;
  if (n() >= 2 && static_cast<std::size_t>(v) < g_.LGrpStat.size()) {
    g_.LGrpStat[static_cast<std::size_t>(v)] = I(1);
  }
  g_.w_CrvFl = false;
}

void TempLineParser::Layer() {
  const std::int32_t v = LayerDigit();
  TakeFirst(g_.w_FlgLay, g_.CurLay, v);
  g_.w_Lay = v;
  // A layer group outside the tables (left by a building or output
  // operation) addresses no state entry.
  if (n() >= 2 && InLayerRange(g_.w_LGrp)) {
    const auto entry = static_cast<std::size_t>(g_.w_LGrp * 16 + v);
    if (entry < g_.LayStat.size()) g_.LayStat[entry] = I(1);
  } else if (n() >= 2 && sink_ != nullptr) {
    ReportLayerOutside("the layer's state");
  }
  g_.w_CrvFl = false;
}

void TempLineParser::LineColour() {
  const std::int32_t v = IntegerAfterKey(2);
  TakeFirst(g_.w_FlgCol, g_.CurCol, v);
  g_.w_Col = v;
  // Colour 10 carries the RGB value of solids in its second item.
  if (v == 10 && n() >= 2) g_.w_SlCol = I(1);
  g_.w_CrvFl = false;
}

void TempLineParser::LineType() {
  const std::int32_t v = IntegerAfterKey(2);
  TakeFirst(g_.w_FlgLtp, g_.CurLtp, v);
  g_.w_Ltp = v;
  g_.w_CrvFl = false;
}

void TempLineParser::LineWidth() {
  const std::int32_t v = IntegerAfterKey(2);
  TakeFirst(g_.w_FlgWid, g_.CurWid, v);
  g_.w_Wid = v;
  g_.WidF = true;
  g_.w_CrvFl = false;
}

// Every font record fills the host's font while that is still empty.
void TempLineParser::Font() {
  const std::u16string_view v = Item(0).substr(3);
  g_.w_Font.assign(v);
  if (g_.CurFont.empty()) g_.CurFont.assign(v);
  g_.w_CrvFl = false;
}

// Text kind 0 carries the free size and colour in items 1 to 4.
void TempLineParser::TextKind() {
  const std::int32_t v = IntegerAfterKey(2);
  const bool freeSize = v == 0 && n() >= 5;
  if (sink_ != nullptr && v == 0 && n() >= 2 && n() < 5) {
    Report(-1, codes::kTooFewItems,
           "\"cn0\" carries a free size in 5 items, the line has " + std::to_string(n()) +
               "; the free size stays as it was");
  }
  if (g_.w_FlgMjs) {
    g_.CurMjs = v;
    if (freeSize) {
      g_.CurMjsW = F(1);
      g_.CurMjsH = F(2);
      g_.CurMjsD = F(3);
      g_.CurMjsC = I(4);
    }
    g_.w_FlgMjs = false;
  }
  g_.w_Mjs = v;
  if (freeSize) {
    g_.w_MjsW = F(1);
    g_.w_MjsH = F(2);
    g_.w_MjsD = F(3);
    g_.w_MjsC = I(4);
  }
  g_.w_CrvFl = false;
}

// One decimal digit 0 to 8; anything else gives 0.
void TempLineParser::TextCc() {
  const std::u16string_view item = Item(0);
  const char16_t c = item.size() >= 3 ? item[2] : u'\0';
  const bool digit = c >= u'0' && c <= u'8';
  if (sink_ != nullptr && (!digit || item.size() > 3)) ReportKeyDigit("012345678", "digit from 0 to 8");
  g_.w_Mbs = digit ? c - u'0' : 0;
  g_.w_CrvFl = false;
}

void TempLineParser::AttributeBit(std::int32_t bit) { g_.w_Attr |= bit; }

void TempLineParser::PointColour() {
  g_.w_PtCol = IntegerAfterKey(2);
  g_.w_CrvFl = false;
}

void TempLineParser::CurveStart() {
  // Curve numbers count up; past the largest 32-bit value they wrap.
  g_.w_CrvNo = Wrap32(std::int64_t{g_.w_CrvNo} + 1);
  g_.w_CrvFl = true;
  g_.w_DimFl = false;
}

void TempLineParser::DimensionStart() {
  dimensionLine_ = false;
  g_.w_DimFl = true;
  g_.w_CrvFl = false;
}

void TempLineParser::GroupEnd() {
  g_.w_CrvFl = false;
  g_.w_DimFl = false;
}

// "hhp" and the number of the indicated point, optionally followed by one of
// the markers "ln", "ci", "ch" (the last of them found in this order ends it).
void TempLineParser::IndicatedPointNumber() {
  const std::u16string_view first = Item(0);
  std::size_t count = first.size();
  for (std::int32_t code = 2; code <= 4; ++code) {
    const std::size_t p = first.find(IndicatedPointMarker(code));
    if (p != std::u16string_view::npos) count = p >= 3 ? p - 3 : 0;
  }
  const std::u16string_view number = first.substr(3, count);
  g_.w_IPNo = MyFunc::StrToI(number);
  if (sink_ != nullptr && g_.w_IPNo == 0) CheckKeyInteger(number);
}

}  // namespace RirEvade::detail
