// The grid of text cells.
#include "StringGrid.h"

#include <algorithm>

namespace ui {
namespace {

constexpr wchar_t kGridClass[] = L"k739.StringGrid";
constexpr int kTextMargin = 2;

// Cell returns a reference, so out-of-range cells need a string that lives for the whole program.
const std::u16string kEmpty;

// ExtTextOutW with ETO_OPAQUE and no text only fills r with the background colour; the dc's
// background colour is left set to color.
void FillSolid(HDC dc, int left, int top, int right, int bottom, COLORREF color) {
  SetBkColor(dc, color);
  RECT r{left, top, right, bottom};
  ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
}

}  // namespace

// Counts are at least 1 and fixed counts at most count - 1, so one scrollable column and row
// always remain: StringGrid(5, 1, 2, 3) gives 5 columns, 1 row, 2 fixed columns and 0 fixed rows.
// Scrolling and the current cell start at the first non-fixed cell.
StringGrid::StringGrid(int colCount, int rowCount, int fixedCols, int fixedRows)
    : colCount_(std::max(colCount, 1)),
      rowCount_(std::max(rowCount, 1)),
      fixedCols_(std::clamp(fixedCols, 0, colCount_ - 1)),
      fixedRows_(std::clamp(fixedRows, 0, rowCount_ - 1)),
      colWidths_(static_cast<std::size_t>(colCount_), defaultColWidth_),
      cells_(static_cast<std::size_t>(colCount_) * static_cast<std::size_t>(rowCount_)),
      leftCol_(fixedCols_),
      topRow_(fixedRows_),
      current_{fixedCols_, fixedRows_},
      anchor_{fixedCols_, fixedRows_} {}

void StringGrid::SetDefaultColWidth(int width) {
  defaultColWidth_ = std::max(width, 0);
  // Every column is reset, overwriting earlier SetColWidth calls, so this must come first.
  std::fill(colWidths_.begin(), colWidths_.end(), defaultColWidth_);
  UpdateScrollBars();
}

void StringGrid::SetDefaultRowHeight(int height) {
  rowHeight_ = std::max(height, 1);
  UpdateScrollBars();
}

void StringGrid::SetColWidth(int col, int width) {
  if (col < 0 || col >= colCount_) return;
  colWidths_[static_cast<std::size_t>(col)] = std::max(width, 0);
  UpdateScrollBars();
}

int StringGrid::ColWidth(int col) const {
  return col >= 0 && col < colCount_ ? colWidths_[static_cast<std::size_t>(col)] : 0;
}

const std::u16string& StringGrid::Cell(int col, int row) const {
  if (col < 0 || col >= colCount_ || row < 0 || row >= rowCount_) return kEmpty;
  // Cells are stored row by row: with 4 columns, cell (1, 2) is at index 2 * 4 + 1 = 9.
  return cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(colCount_) +
                static_cast<std::size_t>(col)];
}

void StringGrid::SetCell(int col, int row, std::u16string text) {
  if (col < 0 || col >= colCount_ || row < 0 || row >= rowCount_) return;
  cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(colCount_) +
         static_cast<std::size_t>(col)] = std::move(text);
  if (hwnd_ != nullptr) InvalidateRect(hwnd_, nullptr, FALSE);
}

RECT StringGrid::Selection() const {
  // Inclusive cell indices, not pixels; anchor and current may lie either way round.
  return RECT{std::min(anchor_.col, current_.col), std::min(anchor_.row, current_.row),
              std::max(anchor_.col, current_.col), std::max(anchor_.row, current_.row)};
}

void StringGrid::CreateHandle(HWND parentWindow, HFONT font) {
  RegisterOwnClass(kGridClass, MAKEINTRESOURCEW(32512) /* IDC_ARROW */, nullptr);
  // The same name gives the same message id in every process, so another process can register it
  // too and send it here.
  cellTextMessage_ = RegisterWindowMessageW(kCellTextMessage);
  selectionMessage_ = RegisterWindowMessageW(kSelectionMessage);
  font_ = font;
  CreateChildWindow(kGridClass, L"", WS_TABSTOP | WS_HSCROLL | WS_VSCROLL, WS_EX_CLIENTEDGE,
                    parentWindow, 0, font);
  UpdateScrollBars();
}

// ---- geometry ----------------------------------------------------------------

int StringGrid::FixedWidth() const {
  int w = 0;
  // Each column takes its width plus one pixel for its grid line.
  for (int c = 0; c < fixedCols_; ++c) w += ColWidth(c) + 1;
  return w;
}

int StringGrid::FixedHeight() const { return fixedRows_ * (rowHeight_ + 1); }

// How far right the view may scroll: columns are counted back from the last while they still fit.
// Client 300 wide, one fixed 64-pixel column (65) and 64-pixel columns in a 10-column grid: room
// 235 takes three more (170, 105, 40), so the result is 7. The clamp keeps the last column when
// not even it fits.
int StringGrid::MaxLeftCol() const {
  RECT client{};
  if (hwnd_ != nullptr) GetClientRect(hwnd_, &client);
  int room = client.right - FixedWidth();
  int col = colCount_;
  while (col > fixedCols_ && room >= ColWidth(col - 1) + 1) {
    room -= ColWidth(col - 1) + 1;
    --col;
  }
  return std::clamp(col, fixedCols_, colCount_ - 1);
}

int StringGrid::MaxTopRow() const {
  RECT client{};
  if (hwnd_ != nullptr) GetClientRect(hwnd_, &client);
  // Only whole rows count: a 200-pixel client with one fixed 24-pixel row leaves 175, and 175 / 25
  // = 7; with 20 rows the top row can go up to 13.
  const int fits = std::max(static_cast<int>(client.bottom - FixedHeight()) / (rowHeight_ + 1), 0);
  return std::clamp(rowCount_ - fits, fixedRows_, rowCount_ - 1);
}

int StringGrid::LastVisibleCol() const {
  RECT client{};
  GetClientRect(hwnd_, &client);
  int x = FixedWidth();
  int col = leftCol_;
  while (col < colCount_ && x + ColWidth(col) + 1 <= client.right) x += ColWidth(col++) + 1;
  return std::max(col - 1, leftCol_);
}

int StringGrid::LastVisibleRow() const {
  RECT client{};
  GetClientRect(hwnd_, &client);
  // At least one row is counted, so paging and MakeVisible always move.
  const int fits = std::max(static_cast<int>(client.bottom - FixedHeight()) / (rowHeight_ + 1), 1);
  return std::min(topRow_ + fits - 1, rowCount_ - 1);
}

StringGrid::Cell2 StringGrid::CellAt(int x, int y) const {
  Cell2 cell{-1, -1};
  int left = 0;
  for (int c = 0; c < colCount_; ++c) {
    // Columns scrolled out of view are skipped by jumping from the first non-fixed column to
    // leftCol_, the same walk Paint makes.
    if (c == fixedCols_) c = leftCol_;
    const int right = left + ColWidth(c) + 1;
    if (x >= left && x < right) {
      cell.col = c;
      break;
    }
    left = right;
  }
  // Fixed rows never scroll, so their index comes straight from y; a negative y, or a y past the
  // last row, leaves row -1.
  if (y >= 0 && y < FixedHeight()) {
    cell.row = y / (rowHeight_ + 1);
  } else if (y >= FixedHeight()) {
    const int row = topRow_ + (y - FixedHeight()) / (rowHeight_ + 1);
    cell.row = row < rowCount_ ? row : -1;
  }
  return cell;
}

// ---- painting ----------------------------------------------------------------

void StringGrid::Paint(HDC dc, const RECT& client) {
  const COLORREF window = GetSysColor(COLOR_WINDOW);
  FillSolid(dc, client.left, client.top, client.right, client.bottom, window);
  HGDIOBJ oldFont = SelectObject(dc, font_ != nullptr ? font_ : GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  const bool focused = GetFocus() == hwnd_;
  const RECT sel = Selection();
  const COLORREF fixedLine = GetSysColor(COLOR_WINDOWFRAME);
  const COLORREF normalLine = RGB(192, 192, 192);

  int y = 0;
  for (int r = 0; r < rowCount_ && y < client.bottom; ++r) {
    // The same jump as for columns: after the fixed rows, drawing continues at topRow_.
    if (r == fixedRows_) r = topRow_;
    int x = 0;
    for (int c = 0; c < colCount_ && x < client.right; ++c) {
      if (c == fixedCols_) c = leftCol_;
      const int w = ColWidth(c);
      const RECT cell{x, y, x + w, y + rowHeight_};
      const bool fixed = c < fixedCols_ || r < fixedRows_;
      const bool isCurrent = c == current_.col && r == current_.row;
      const bool selected = !fixed && c >= sel.left && c <= sel.right && r >= sel.top && r <= sel.bottom;
      COLORREF background = window;
      COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
      if (fixed) {
        background = GetSysColor(COLOR_BTNFACE);
        text = GetSysColor(COLOR_BTNTEXT);
      } else if (selected && !(isCurrent && focused)) {
        background = GetSysColor(COLOR_HIGHLIGHT);
        text = GetSysColor(COLOR_HIGHLIGHTTEXT);
      }
      FillSolid(dc, cell.left, cell.top, cell.right, cell.bottom, background);
      const std::u16string& s = Cell(c, r);
      SetTextColor(dc, text);
      // The text starts 2 pixels in and is clipped to the cell.
      ExtTextOutW(dc, cell.left + kTextMargin, cell.top + kTextMargin, ETO_CLIPPED, &cell,
                  reinterpret_cast<const wchar_t*>(s.c_str()), static_cast<UINT>(s.size()), nullptr);
      if (fixed) {
        RECT edge = cell;
        DrawEdge(dc, &edge, BDR_RAISEDINNER, BF_RECT);
      } else if (isCurrent && focused) {
        RECT focus = cell;
        DrawFocusRect(dc, &focus);
      }
      const COLORREF line = fixed ? fixedLine : normalLine;
      // Each cell draws its own right and bottom line, one pixel past its width and height,
      // matching the w + 1 step below.
      FillSolid(dc, cell.right, cell.top, cell.right + 1, cell.bottom + 1, line);
      FillSolid(dc, cell.left, cell.bottom, cell.right + 1, cell.bottom + 1, line);
      x += w + 1;
    }
    y += rowHeight_ + 1;
  }
  SelectObject(dc, oldFont);
}

// Painted off screen and copied in one go, so the grid does not flicker.
void StringGrid::OnPaint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd_, &ps);
  RECT client{};
  GetClientRect(hwnd_, &client);
  HDC memory = CreateCompatibleDC(dc);
  // The bitmap is made from the window's dc, not the memory dc, so it gets the screen's colour
  // format; it is at least 1 by 1 for an empty client area.
  HBITMAP bitmap = CreateCompatibleBitmap(dc, std::max<int>(client.right, 1), std::max<int>(client.bottom, 1));
  HGDIOBJ old = SelectObject(memory, bitmap);
  Paint(memory, client);
  BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  EndPaint(hwnd_, &ps);
}

// ---- scrolling ---------------------------------------------------------------

void StringGrid::UpdateScrollBars() {
  // Showing or hiding a scroll bar resizes the client area, which sends WM_SIZE back here; the
  // flag stops that from starting again.
  if (hwnd_ == nullptr || updatingScrollBars_) return;
  updatingScrollBars_ = true;
  // Showing or hiding one scroll bar changes the room of the other; a few
  // rounds settle it.
  for (int round = 0; round < 3; ++round) {
    RECT before{};
    GetClientRect(hwnd_, &before);
    leftCol_ = std::clamp(leftCol_, fixedCols_, MaxLeftCol());
    topRow_ = std::clamp(topRow_, fixedRows_, MaxTopRow());
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMin = fixedRows_;
    si.nMax = rowCount_ - 1;
    // The page makes the largest thumb position nMax - nPage + 1 equal MaxTopRow: 20 rows with 13
    // as the largest top give a page of 7, and 19 - 7 + 1 = 13.
    si.nPage = static_cast<UINT>(rowCount_ - MaxTopRow());
    si.nPos = topRow_;
    SetScrollInfo(hwnd_, SB_VERT, &si, TRUE);
    si.nMin = fixedCols_;
    si.nMax = colCount_ - 1;
    si.nPage = static_cast<UINT>(colCount_ - MaxLeftCol());
    si.nPos = leftCol_;
    SetScrollInfo(hwnd_, SB_HORZ, &si, TRUE);
    RECT after{};
    GetClientRect(hwnd_, &after);
    if (EqualRect(&before, &after)) break;
  }
  updatingScrollBars_ = false;
  InvalidateRect(hwnd_, nullptr, FALSE);
}

void StringGrid::ScrollTo(int leftCol, int topRow) {
  leftCol = std::clamp(leftCol, fixedCols_, MaxLeftCol());
  topRow = std::clamp(topRow, fixedRows_, MaxTopRow());
  // An unchanged position neither touches the scroll bars nor repaints; only positions change
  // here, not ranges.
  if (leftCol == leftCol_ && topRow == topRow_) return;
  leftCol_ = leftCol;
  topRow_ = topRow;
  SCROLLINFO si{};
  si.cbSize = sizeof si;
  si.fMask = SIF_POS;
  si.nPos = topRow_;
  SetScrollInfo(hwnd_, SB_VERT, &si, TRUE);
  si.nPos = leftCol_;
  SetScrollInfo(hwnd_, SB_HORZ, &si, TRUE);
  InvalidateRect(hwnd_, nullptr, FALSE);
}

void StringGrid::MakeVisible(int col, int row) {
  int left = leftCol_;
  int top = topRow_;
  // Fixed columns and rows are always shown and never cause scrolling.
  if (col >= fixedCols_) {
    if (col < leftCol_) {
      left = col;
    } else {
      while (col > LastVisibleCol() && leftCol_ < MaxLeftCol()) ScrollTo(leftCol_ + 1, topRow_);
      left = leftCol_;
    }
  }
  if (row >= fixedRows_) {
    if (row < topRow_) {
      top = row;
    } else if (row > LastVisibleRow()) {
      // Rows share one height, so the shift is direct: rows 5 to 11 shown and row 14 asked for
      // give a top row of 8.
      top = topRow_ + row - LastVisibleRow();
    }
  }
  ScrollTo(left, top);
}

void StringGrid::OnScroll(int bar, int request) {
  const bool vertical = bar == SB_VERT;
  const int pos = vertical ? topRow_ : leftCol_;
  // A page is the number of rows or columns now shown, at least 1.
  const int page = vertical ? std::max(LastVisibleRow() - topRow_ + 1, 1)
                            : std::max(LastVisibleCol() - leftCol_ + 1, 1);
  int target = pos;
  switch (request) {
    case SB_LINEUP: target = pos - 1; break;
    case SB_LINEDOWN: target = pos + 1; break;
    case SB_PAGEUP: target = pos - page; break;
    case SB_PAGEDOWN: target = pos + page; break;
    // SB_TOP and SB_BOTTOM aim past the range on purpose; ScrollTo clamps them to the first and
    // last valid positions.
    case SB_TOP: target = 0; break;
    case SB_BOTTOM: target = vertical ? rowCount_ : colCount_; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
      SCROLLINFO si{};
      si.cbSize = sizeof si;
      si.fMask = SIF_TRACKPOS;
      GetScrollInfo(hwnd_, bar, &si);
      // nTrackPos is the full 32-bit thumb position, not the 16-bit one carried in wParam.
      target = si.nTrackPos;
      break;
    }
    default: return;
  }
  if (vertical) {
    ScrollTo(leftCol_, target);
  } else {
    ScrollTo(target, topRow_);
  }
}

// ---- selection ---------------------------------------------------------------

void StringGrid::MoveTo(int col, int row, bool extend) {
  // The current cell can never be a fixed cell or lie outside the grid.
  col = std::clamp(col, fixedCols_, colCount_ - 1);
  row = std::clamp(row, fixedRows_, rowCount_ - 1);
  current_ = Cell2{col, row};
  // With extend the anchor stays, so Shift+arrow or Shift+click grows the selection from it.
  if (!extend) anchor_ = current_;
  MakeVisible(col, row);
  InvalidateRect(hwnd_, nullptr, FALSE);
}

void StringGrid::OnKeyDown(WPARAM key) {
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  const bool control = GetKeyState(VK_CONTROL) < 0;
  const int page = std::max(LastVisibleRow() - topRow_ + 1, 1);
  int col = current_.col;
  int row = current_.row;
  switch (key) {
    case VK_UP: --row; break;
    case VK_DOWN: ++row; break;
    case VK_LEFT: --col; break;
    case VK_RIGHT: ++col; break;
    case VK_PRIOR: row -= page; break;
    case VK_NEXT: row += page; break;
    // Without Ctrl, Home and End move within the row, with Ctrl within the column; 0 and the count
    // are clamped by MoveTo, so with 2 fixed columns Home lands on column 2.
    case VK_HOME: (control ? row : col) = 0; break;
    case VK_END: (control ? row : col) = control ? rowCount_ : colCount_; break;
    default: return;
  }
  MoveTo(col, row, shift);
}

// ---- mouse -------------------------------------------------------------------

void StringGrid::OnLButtonDown(int x, int y, WPARAM keys) {
  // The grid takes the focus even when the click lands on a fixed cell or empty space.
  SetFocus(hwnd_);
  const Cell2 cell = CellAt(x, y);
  // CellAt's -1 is below every fixed count, so clicks outside the cells are ignored as well.
  if (cell.col < fixedCols_ || cell.row < fixedRows_) return;
  MoveTo(cell.col, cell.row, (keys & MK_SHIFT) != 0);
  selecting_ = true;
  SetCapture(hwnd_);
}

// While the button is down the selection follows the mouse; beyond an edge
// the view scrolls on by one cell.
void StringGrid::OnMouseMove(int x, int y) {
  if (!selecting_) return;
  RECT client{};
  GetClientRect(hwnd_, &client);
  Cell2 cell = CellAt(x, y);
  // Left of or above the scrollable area, the target is one cell before the first shown; past the
  // right or bottom edge, one after the last, which MoveTo then scrolls into view.
  if (x < FixedWidth()) {
    cell.col = leftCol_ - 1;
  } else if (x >= client.right) {
    cell.col = LastVisibleCol() + 1;
  } else if (cell.col < 0) {
    // Inside the client area but past the last column or row, the target is the last one.
    cell.col = colCount_ - 1;
  }
  if (y < FixedHeight()) {
    cell.row = topRow_ - 1;
  } else if (y >= client.bottom) {
    cell.row = LastVisibleRow() + 1;
  } else if (cell.row < 0) {
    cell.row = rowCount_ - 1;
  }
  MoveTo(cell.col, cell.row, true);
}

void StringGrid::OnLButtonUp() {
  if (!selecting_) return;
  selecting_ = false;
  ReleaseCapture();
}

// Whole notches scroll by the system's wheel lines (or a page); the rest of
// a fine-grained wheel's delta waits for the next message.
void StringGrid::OnMouseWheel(int delta) {
  UINT lines = 3;
  // If the call fails, 3 lines are used.
  SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
  wheelRemainder_ += delta;
  // Division truncates toward zero, so the remainder keeps the delta's sign: two deltas of 60 give
  // 0 notches and then 1. A positive delta scrolls up, so one notch with 3 lines lowers topRow_ by
  // 3.
  const int notches = wheelRemainder_ / WHEEL_DELTA;
  wheelRemainder_ -= notches * WHEEL_DELTA;
  const int step = lines == WHEEL_PAGESCROLL ? std::max(LastVisibleRow() - topRow_ + 1, 1)
                                             : static_cast<int>(std::min(lines, 100u));
  ScrollTo(leftCol_, topRow_ - notches * step);
}

// ---- reading from outside the process ----------------------------------------

// Chooses the cell that WM_GETTEXTLENGTH and WM_GETTEXT answer.
LRESULT StringGrid::OnCellTextRequest(WPARAM col, LPARAM row) {
  const int c = static_cast<int>(col);
  const int r = static_cast<int>(row);
  const bool inside = c >= 0 && c < colCount_ && r >= 0 && r < rowCount_;
  // An index outside the grid clears the choice, so WM_GETTEXT falls back to the default handling;
  // the return tells the sender whether the cell exists.
  textCell_ = inside ? Cell2{c, r} : Cell2{-1, -1};
  return inside ? 1 : 0;
}

LRESULT StringGrid::OnSelectionRequest() const {
  const RECT s = Selection();
  // One byte per index, low to high: left, top, right, bottom. Columns 1 to 3 and rows 2 to 5 give
  // 0x05030201; only the low 8 bits of each index are kept.
  return static_cast<LRESULT>((s.left & 0xFF) | (s.top & 0xFF) << 8 | (s.right & 0xFF) << 16 |
                              static_cast<LRESULT>(s.bottom & 0xFF) << 24);
}

LRESULT StringGrid::OnGetTextLength() const {
  return static_cast<LRESULT>(Cell(textCell_.col, textCell_.row).size());
}

// Copies the chosen cell's text into buffer, which holds size units, cut to
// fit with its terminating NUL.
LRESULT StringGrid::OnGetText(WPARAM size, LPARAM buffer) const {
  if (size == 0 || buffer == 0) return 0;
  const std::u16string& s = Cell(textCell_.col, textCell_.row);
  // size counts wide characters and includes the NUL: size 4 and text "abcdef" copy "abc", write
  // the NUL and return 3.
  const std::size_t n = std::min<std::size_t>(s.size(), static_cast<std::size_t>(size) - 1);
  auto* out = reinterpret_cast<wchar_t*>(buffer);
  std::copy_n(s.data(), n, out);
  out[n] = L'\0';
  return static_cast<LRESULT>(n);
}

// ---- messages ----------------------------------------------------------------

void StringGrid::OnSetFont(HFONT font, bool redraw) {
  font_ = font;
  if (redraw) InvalidateRect(hwnd_, nullptr, FALSE);
}

LRESULT StringGrid::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Registered ids are not constants, so they cannot be case labels; the 0 test keeps them from
  // matching before CreateHandle has registered them.
  if (message == cellTextMessage_ && message != 0) return OnCellTextRequest(wParam, lParam);
  if (message == selectionMessage_ && message != 0) return OnSelectionRequest();
  // Signed casts keep coordinates left of or above the window negative while the mouse is
  // captured.
  const int x = static_cast<short>(LOWORD(lParam));
  const int y = static_cast<short>(HIWORD(lParam));
  switch (message) {
    // Arrow keys stay with the grid, while Tab and Enter still go to the dialog manager.
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_SETFONT: OnSetFont(reinterpret_cast<HFONT>(wParam), LOWORD(lParam) != 0); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(font_);
    case WM_SIZE: UpdateScrollBars(); return 0;
    case WM_ERASEBKGND: return 1;  // OnPaint covers every pixel
    case WM_PAINT: OnPaint(); return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: InvalidateRect(hwnd_, nullptr, FALSE); return 0;  // the focus frame
    case WM_KEYDOWN: OnKeyDown(wParam); return 0;
    case WM_VSCROLL: OnScroll(SB_VERT, LOWORD(wParam)); return 0;
    case WM_HSCROLL: OnScroll(SB_HORZ, LOWORD(wParam)); return 0;
    case WM_MOUSEWHEEL: OnMouseWheel(GET_WHEEL_DELTA_WPARAM(wParam)); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: OnLButtonDown(x, y, wParam); return 0;
    case WM_MOUSEMOVE: OnMouseMove(x, y); return 0;
    case WM_LBUTTONUP: OnLButtonUp(); return 0;
    case WM_CAPTURECHANGED: selecting_ = false; return 0;
    case WM_GETTEXTLENGTH:
      // Only after a cell was chosen does the grid answer with that cell's text; otherwise the
      // default handling answers.
      if (textCell_.col >= 0) return OnGetTextLength();
      break;
    case WM_GETTEXT:
      if (textCell_.col >= 0) return OnGetText(wParam, lParam);
      break;
    default:
      break;
  }
  return Control::HandleMessage(message, wParam, lParam);
}

}  // namespace ui
