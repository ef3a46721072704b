// The splitter.
#include "Splitter.h"

namespace ui {
namespace {

constexpr wchar_t kSplitterClass[] = L"k739.Splitter";

// The screen y of a mouse message's client point: the bar moves while it is
// dragged, so the drag is measured on the screen.
int ScreenY(HWND hwnd, LPARAM point) {
  POINT p{static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
  ClientToScreen(hwnd, &p);
  return p.y;
}

}  // namespace

void Splitter::CreateHandle(HWND parentWindow, HFONT font) {
  RegisterOwnClass(kSplitterClass, MAKEINTRESOURCEW(32645) /* IDC_SIZENS */, nullptr);
  CreateChildWindow(kSplitterClass, L"", 0, 0, parentWindow, 0, font);
}

// The bar shows the parent's background.
void Splitter::OnPaint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd_, &ps);
  RECT r{};
  GetClientRect(hwnd_, &r);
  auto brush = reinterpret_cast<HBRUSH>(GetClassLongPtrW(GetParent(hwnd_), GCLP_HBRBACKGROUND));
  FillRect(dc, &r, brush != nullptr ? brush : GetSysColorBrush(COLOR_BTNFACE));
  EndPaint(hwnd_, &ps);
}

void Splitter::OnLButtonDown(LPARAM point) {
  startY_ = ScreenY(hwnd_, point);
  startTop_ = Top();
  dragging_ = true;
  SetCapture(hwnd_);
}

void Splitter::OnMouseMove(LPARAM point) {
  if (dragging_) Drag(point);
}

void Splitter::OnLButtonUp(LPARAM point) {
  if (!dragging_) return;
  Drag(point);
  dragging_ = false;
  ReleaseCapture();
}

void Splitter::Drag(LPARAM point) {
  if (OnMoved) OnMoved(startTop_, startTop_ + ScreenY(hwnd_, point) - startY_);
}

LRESULT Splitter::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: return 0;  // OnPaint covers the whole bar
    case WM_PAINT: OnPaint(); return 0;
    case WM_LBUTTONDOWN: OnLButtonDown(lParam); return 0;
    case WM_MOUSEMOVE: OnMouseMove(lParam); return 0;
    case WM_LBUTTONUP: OnLButtonUp(lParam); return 0;
    case WM_CAPTURECHANGED: dragging_ = false; return 0;
    default: return Control::HandleMessage(message, wParam, lParam);
  }
}

}  // namespace ui
