// The front end's text pane lines and grid cells.
#include <utility>

#include "TestSupport.h"
#include "app/MainViewText.h"

namespace {

using k739::GridCells;
using k739::MemoLines;
using testsupport::Utf16;
using testsupport::Utf8;

// Line numbers are 1-based, as the window shows them.
std::string Line(const std::vector<std::u16string>& lines, std::size_t number) {
  return number >= 1 && number <= lines.size() ? Utf8(lines[number - 1]) : "<no line>";
}

TEST(MainViewText, DefaultsGiveFiftyOneLines) {
  RirEvade::TJGdata jg;
  const std::vector<std::u16string> lines = MemoLines(jg);
  // ASSERT stops the test when the count differs, so the indexed checks below never run against a
  // different layout.
  ASSERT_EQ(lines.size(), 51u);
  const std::pair<std::size_t, const char*> expected[] = {
      {1, "図面ファイル名："},
      {2, "軸角：0°"},
      {19, "図面Ｘサイズ：1189[mm]"},
      {20, "図面Ｙサイズ：841[mm]"},
      {21, "文字種1"},
      {22, "　W:3mm H:3mm D:0mm 色No.2"},
      {39, "文字種10"},
      {40, "　W:3mm H:3mm D:0mm 色No.2"},
      {41, "書き出しデータ：【実寸】"},
      {42, "選択範囲："},
      {43, "　左下点：0，0[mm]"},
      {44, "　右上点：0，0[mm]"},
      {45, "書込みレイヤグループ：0(0)"},
      {46, "書込みレイヤ：0(0)"},
      {47, "書込み線色　：1"},
      {48, "書込み線種　：1"},
      {49, "書込み線幅　：0"},
      {50, "書込み文字種：1"},
      {51, "書込み文字フォント："},
  };
  for (const auto& [number, text] : expected) EXPECT_EQ(Line(lines, number), text) << "line " << number;
  for (std::size_t number = 3; number <= 18; ++number) {
    const std::string hex(1, "0123456789ABCDEF"[number - 3]);
    EXPECT_EQ(Line(lines, number), "レイヤグループ[" + hex + "]：1/1") << "line " << number;
  }
}

TEST(MainViewText, ShowsWhatWasRead) {
  RirEvade::TJGdata jg;
  jg.ZumenFile = Utf16("C:\\図面\\平面図 A-1.drawing");
  jg.Jikukaku = 12.5;
  jg.LGrpScale[0] = 100;
  jg.LGrpScale[11] = 0.5;
  jg.ZumenXsize = 420;
  jg.ZumenYsize = 297;
  jg.Mojisyu[10] = {6.5, 7, 1.25, 9};
  jg.Zusun = true;
  jg.AreaX1 = -1000;
  jg.AreaY1 = -250.5;
  jg.AreaX2 = 3000;
  jg.AreaY2 = 1E15;
  // The parentheses hold the hex form of the number: 10 shows as "10(A)".
  jg.CurLGrp = 10;
  // A negative layer shows its 32-bit pattern, so -1 becomes "(FFFFFFFF)".
  jg.CurLay = -1;
  jg.CurCol = 5;
  jg.CurFont = Utf16("ＭＳ 明朝");
  const std::vector<std::u16string> lines = MemoLines(jg);
  const std::pair<std::size_t, const char*> expected[] = {
      {1, "図面ファイル名：C:\\図面\\平面図 A-1.drawing"},
      {2, "軸角：12.5°"},
      {3, "レイヤグループ[0]：1/100"},
      {14, "レイヤグループ[B]：1/0.5"},
      {19, "図面Ｘサイズ：420[mm]"},
      {20, "図面Ｙサイズ：297[mm]"},
      {40, "　W:6.5mm H:7mm D:1.25mm 色No.9"},
      {41, "書き出しデータ：【図寸】"},
      {43, "　左下点：-1000，-250.5[mm]"},
      {44, "　右上点：3000，1E15[mm]"},
      {45, "書込みレイヤグループ：10(A)"},
      {46, "書込みレイヤ：-1(FFFFFFFF)"},
      {47, "書込み線色　：5"},
      {51, "書込み文字フォント：ＭＳ 明朝"},
  };
  for (const auto& [number, text] : expected) EXPECT_EQ(Line(lines, number), text) << "line " << number;
}

TEST(MainViewText, FreeTextKindCarriesItsSizes) {
  RirEvade::TJGdata jg;
  jg.CurMjs = 0;
  jg.CurMjsW = 2.5;
  jg.CurMjsH = 2.5;
  jg.CurMjsD = 0;
  jg.CurMjsC = 3;
  EXPECT_EQ(Line(MemoLines(jg), 50), "書込み文字種：0 W:2.5 H:2.5 D:0 色No.3");
  jg.CurMjs = 7;  // a kind of the table shows its number alone
  EXPECT_EQ(Line(MemoLines(jg), 50), "書込み文字種：7");
}

TEST(MainViewText, HexTextOfNegativeValuesIsTheirBitPattern) {
  const std::pair<std::int32_t, const char*> cases[] = {
      {0, "0"}, {10, "A"}, {15, "F"}, {16, "10"}, {255, "FF"}, {0x7FFFFFFF, "7FFFFFFF"},
      {-1, "FFFFFFFF"}, {-16, "FFFFFFF0"}, {INT32_MIN, "80000000"},
  };
  // Uppercase digits with no leading zeros; negative values print as their two's-complement 32-bit
  // pattern. For example, -16 gives FFFFFFF0 and INT32_MIN gives 80000000.
  for (const auto& [value, text] : cases) EXPECT_EQ(Utf8(k739::HexText(value)), text) << value;
}

TEST(MainViewText, MemoTextSeparatesLinesWithCrLf) {
  // CRLF goes between lines and not after the last one. An empty element gives two CRLFs in a row,
  // and an empty list gives an empty string.
  EXPECT_EQ(Utf8(k739::MemoText({u"a", u"", u"図"})), "a\r\n\r\n図");
  EXPECT_EQ(Utf8(k739::MemoText({})), "");
}

TEST(MainViewText, GridShowsIndicatedPoints) {
  RirEvade::TJGdata jg;
  // Entries are set out of order to show that rows follow the table index, not the order of
  // assignment.
  jg.IPoints[5] = {true, 12.5, -3, 3};
  jg.IPoints[1] = {true, 0.1, 1E-5, 1};
  jg.IPoints[2] = {false, 0, 0, 2};
  jg.IPoints[3] = {true, 0, 0, 4};
  jg.IPoints[99] = {true, 1, 2, 5};
  // Row 0 holds the headers, so entry 0's values appear nowhere in the 100 rows.
  jg.IPoints[0] = {true, 7, 7, 3};  // entry 0 is not shown
  const k739::GridTexts cells = GridCells(jg);
  // One header row plus rows 1 to 99.
  ASSERT_EQ(cells.size(), 100u);
  using Row = std::array<const char*, 5>;
  // Row 2 keeps its "ln" state even though its flag is false. Row 6 is never set, and row 99's
  // state 5 both show an empty state cell.
  const std::pair<std::size_t, Row> expected[] = {
      {0, {"No", "指示有無", "Ｘ座標", "Ｙ座標", "指示状態"}},
      {1, {"1", "○", "0.1", "1E-5", "-"}},
      {2, {"2", "－", "0", "0", "ln"}},
      {3, {"3", "○", "0", "0", "ch"}},
      {5, {"5", "○", "12.5", "-3", "ci"}},
      {6, {"6", "－", "0", "0", ""}},
      {99, {"99", "○", "1", "2", ""}},
  };
  for (const auto& [row, texts] : expected) {
    for (std::size_t col = 0; col < 5; ++col) {
      EXPECT_EQ(Utf8(cells[row][col]), texts[col]) << "row " << row << " column " << col;
    }
  }
}

}  // namespace
