// A grid of text cells drawn by itself: fixed rows and columns at the top and
// left, grid lines in fixed and normal cells, range selection with the mouse
// and the keyboard, scrolling by cells that follows the scroll box while it
// is dragged, no editing.
//
// Its cells can be read from outside the process: send the registered
// message kCellTextMessage with the column in wParam and the row in lParam
// (the result is 1 for a cell of the grid), and WM_GETTEXTLENGTH and
// WM_GETTEXT then answer that cell's text. The registered message
// kSelectionMessage answers the selected range, packed as
// left | top << 8 | right << 16 | bottom << 24.
#ifndef K739_UI_STRINGGRID_H
#define K739_UI_STRINGGRID_H

#include <string>
#include <vector>

#include "Control.h"

namespace ui {

inline constexpr wchar_t kCellTextMessage[] = L"k739.StringGrid.CellText";
inline constexpr wchar_t kSelectionMessage[] = L"k739.StringGrid.Selection";

class StringGrid : public Control {
 public:
  StringGrid(int colCount, int rowCount, int fixedCols, int fixedRows);

  int ColCount() const { return colCount_; }
  int RowCount() const { return rowCount_; }
  void SetDefaultColWidth(int width);
  void SetDefaultRowHeight(int height);
  void SetColWidth(int col, int width);
  int ColWidth(int col) const;

  // The cell's text; cells outside the grid read as empty and ignore writes.
  const std::u16string& Cell(int col, int row) const;
  void SetCell(int col, int row, std::u16string text);

  // The selected range (inclusive) and the current cell.
  RECT Selection() const;

  void CreateHandle(HWND parentWindow, HFONT font) override;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  struct Cell2 {
    int col;
    int row;
  };

  int RowHeight() const { return rowHeight_; }
  int FixedWidth() const;
  int FixedHeight() const;
  // The first scrollable column / row the view may start with so that the
  // last column / row is fully visible.
  int MaxLeftCol() const;
  int MaxTopRow() const;
  // The last scrollable column / row that is fully visible.
  int LastVisibleCol() const;
  int LastVisibleRow() const;
  // The cell under a client point; col or row -1 beyond the last cell.
  Cell2 CellAt(int x, int y) const;

  // Draws the whole grid into dc.
  void Paint(HDC dc, const RECT& client);
  void UpdateScrollBars();
  void ScrollTo(int leftCol, int topRow);
  void MakeVisible(int col, int row);
  // Moves the current cell; extend keeps the anchor and selects the range.
  void MoveTo(int col, int row, bool extend);

  // Message handlers.
  LRESULT OnCellTextRequest(WPARAM col, LPARAM row);
  LRESULT OnSelectionRequest() const;
  void OnSetFont(HFONT font, bool redraw);
  void OnPaint();
  void OnKeyDown(WPARAM key);
  void OnScroll(int bar, int request);
  void OnMouseWheel(int delta);
  void OnLButtonDown(int x, int y, WPARAM keys);
  void OnMouseMove(int x, int y);
  void OnLButtonUp();
  LRESULT OnGetTextLength() const;
  LRESULT OnGetText(WPARAM size, LPARAM buffer) const;

  int colCount_;
  int rowCount_;
  int fixedCols_;
  int fixedRows_;
  int defaultColWidth_ = 64;
  int rowHeight_ = 24;
  std::vector<int> colWidths_;
  std::vector<std::u16string> cells_;
  HFONT font_ = nullptr;

  int leftCol_;
  int topRow_;
  Cell2 current_;
  Cell2 anchor_;
  bool selecting_ = false;
  bool updatingScrollBars_ = false;
  int wheelRemainder_ = 0;
  Cell2 textCell_{-1, -1};
  UINT cellTextMessage_ = 0;
  UINT selectionMessage_ = 0;
};

}  // namespace ui

#endif  // K739_UI_STRINGGRID_H
