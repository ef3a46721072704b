// What the main window shows of an exchange object: the lines of the text
// pane and the cells of the indicated-point grid. Portable, so that the
// native tests check the texts without a window.
#ifndef K739_MAINVIEWTEXT_H
#define K739_MAINVIEWTEXT_H

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "RirEvade/RirEvade.h"

namespace k739 {

// The grid: 5 columns and 100 rows; row 0 and column 0 are fixed.
inline constexpr int kGridColumns = 5;
inline constexpr int kGridRows = 100;
using GridTexts = std::vector<std::array<std::u16string, kGridColumns>>;

// v in hexadecimal with upper-case digits and at least one digit; a negative
// value as the eight digits of its 32-bit pattern.
std::u16string HexText(std::int32_t v);

// The 51 lines of the text pane: drawing file name, axis angle, layer-group
// scales, paper size, text kinds, drawing-size flag, selected area and the
// host's current write attributes.
std::vector<std::u16string> MemoLines(const RirEvade::TJGdata& jg);

// The text pane's content: the lines separated by CR LF, with no line break
// after the last, so that the pane holds exactly these lines.
std::u16string MemoText(const std::vector<std::u16string>& lines);

// The grid's cells, kGridRows rows of kGridColumns texts: the column headers
// in row 0, then indicated points 1 to 99 (number, indicated mark, x, y,
// marker).
GridTexts GridCells(const RirEvade::TJGdata& jg);

}  // namespace k739

#endif  // K739_MAINVIEWTEXT_H
