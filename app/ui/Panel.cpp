// The panel.
#include "Panel.h"

namespace ui {
namespace {
constexpr wchar_t kPanelClass[] = L"k739.Panel";
}

Panel::~Panel() {
  if (brush_ != nullptr) DeleteObject(brush_);
}

void Panel::CreateHandle(HWND parentWindow, HFONT font) {
  RegisterOwnClass(kPanelClass, MAKEINTRESOURCEW(32512) /* IDC_ARROW */, nullptr);
  if (brush_ == nullptr) brush_ = CreateSolidBrush(color_);
  CreateChildWindow(kPanelClass, L"", WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, parentWindow, 0, font);
  CreateChildren(font);
}

void Panel::Paint(HDC dc) {
  RECT r{};
  GetClientRect(hwnd_, &r);
  FillRect(dc, &r, brush_);
  DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
}

// The panel is drawn when its background is erased, which BeginPaint asks
// for; nothing is left to paint then.
void Panel::OnPaint() {
  PAINTSTRUCT ps;
  BeginPaint(hwnd_, &ps);
  EndPaint(hwnd_, &ps);
}

// The buttons on the panel sit on its colour.
LRESULT Panel::OnCtlColor(HDC dc) {
  SetBkColor(dc, color_);
  return reinterpret_cast<LRESULT>(brush_);
}

LRESULT Panel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: Paint(reinterpret_cast<HDC>(wParam)); return 1;
    case WM_PRINTCLIENT: Paint(reinterpret_cast<HDC>(wParam)); return 0;
    case WM_PAINT: OnPaint(); return 0;
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC: return OnCtlColor(reinterpret_cast<HDC>(wParam));
    default: return Container::HandleMessage(message, wParam, lParam);
  }
}

}  // namespace ui
