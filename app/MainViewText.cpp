// The texts of the main window's two views.
#include "MainViewText.h"

#include "MyFunc/MyFunc.h"

namespace k739 {
namespace {

using MyFunc::FToStr;
using MyFunc::IToStr;

}  // namespace

// Takes the 32-bit pattern a nibble at a time from the low end and puts each digit in front, and
// the do-while gives "0" for 0. For 26 the nibbles A then 1 give "1A"; for -1 the eight nibbles of
// 0xFFFFFFFF give "FFFFFFFF".
std::u16string HexText(std::int32_t v) {
  static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
  auto bits = static_cast<std::uint32_t>(v);
  std::u16string out;
  do {
    out.insert(out.begin(), kDigits[bits & 0xFu]);
    bits >>= 4;
  } while (bits != 0);
  return out;
}

std::vector<std::u16string> MemoLines(const RirEvade::TJGdata& jg) {
  std::vector<std::u16string> lines;
  // The 51 lines reserved here are 1 name, 1 angle, 16 scales, 2 sizes, 20 text-kind lines, 1
  // flag, 3 area lines, 6 attribute lines and 1 font line.
  lines.reserve(51);
  lines.push_back(u"図面ファイル名：" + jg.ZumenFile);
  lines.push_back(u"軸角：" + FToStr(jg.Jikukaku) + u"°");
  for (std::int32_t i = 0; i < 16; ++i) {
    lines.push_back(u"レイヤグループ[" + HexText(i) + u"]：1/" +
                    FToStr(jg.LGrpScale[static_cast<std::size_t>(i)]));
  }
  lines.push_back(u"図面Ｘサイズ：" + FToStr(jg.ZumenXsize) + u"[mm]");
  lines.push_back(u"図面Ｙサイズ：" + FToStr(jg.ZumenYsize) + u"[mm]");
  // Text kinds 1 to 10 each give two lines: a heading, then their sizes and colour.
  for (std::int32_t k = 1; k <= 10; ++k) {
    const RirEvade::TMojisyu& m = jg.Mojisyu[static_cast<std::size_t>(k)];
    lines.push_back(u"文字種" + IToStr(k));
    lines.push_back(u"　W:" + FToStr(m.w) + u"mm " + u"H:" + FToStr(m.h) + u"mm " + u"D:" +
                    FToStr(m.d) + u"mm " + u"色No." + IToStr(m.col));
  }
  lines.push_back(jg.Zusun ? u"書き出しデータ：【図寸】" : u"書き出しデータ：【実寸】");
  lines.push_back(u"選択範囲：");
  lines.push_back(u"　左下点：" + FToStr(jg.AreaX1) + u"，" + FToStr(jg.AreaY1) + u"[mm]");
  lines.push_back(u"　右上点：" + FToStr(jg.AreaX2) + u"，" + FToStr(jg.AreaY2) + u"[mm]");
  lines.push_back(u"書込みレイヤグループ：" + IToStr(jg.CurLGrp) + u"(" + HexText(jg.CurLGrp) + u")");
  lines.push_back(u"書込みレイヤ：" + IToStr(jg.CurLay) + u"(" + HexText(jg.CurLay) + u")");
  lines.push_back(u"書込み線色　：" + IToStr(jg.CurCol));
  lines.push_back(u"書込み線種　：" + IToStr(jg.CurLtp));
  lines.push_back(u"書込み線幅　：" + IToStr(jg.CurWid));
  std::u16string mjs = u"書込み文字種：" + IToStr(jg.CurMjs);
  // Only for kind 0 are the size and colour added, from the CurMjs fields; any other kind shows
  // just its number on this line.
  if (jg.CurMjs == 0) {
    mjs += u" W:" + FToStr(jg.CurMjsW) + u" H:" + FToStr(jg.CurMjsH) + u" D:" + FToStr(jg.CurMjsD) +
           u" 色No." + IToStr(jg.CurMjsC);
  }
  lines.push_back(std::move(mjs));
  lines.push_back(u"書込み文字フォント：" + jg.CurFont);
  return lines;
}

std::u16string MemoText(const std::vector<std::u16string>& lines) {
  std::u16string text;
  for (const std::u16string& line : lines) {
    // Compares addresses rather than contents, so a later line equal to the first still gets its
    // separator; an empty list gives an empty text.
    if (&line != &lines.front()) text += u"\r\n";
    text += line;
  }
  return text;
}

GridTexts GridCells(const RirEvade::TJGdata& jg) {
  GridTexts cells(kGridRows);
  cells[0] = {u"No", u"指示有無", u"Ｘ座標", u"Ｙ座標", u"指示状態"};
  for (std::int32_t r = 1; r < kGridRows; ++r) {
    const auto index = static_cast<std::size_t>(r);
    // Row r shows IPoints[r], so IPoints[0] never appears; rows past the end of IPoints show a
    // default-constructed point.
    const RirEvade::TJwwIndPoint p =
        index < jg.IPoints.size() ? jg.IPoints[index] : RirEvade::TJwwIndPoint{};
    cells[index] = {IToStr(r), p.flg ? u"○" : u"－", FToStr(p.x), FToStr(p.y), std::u16string(RirEvade::IndicatedPointMarker(p.sta))};
  }
  return cells;
}

}  // namespace k739
