// The splitter.
#include "Splitter.h"

#include <algorithm>

namespace ui {
namespace {

constexpr wchar_t kSplitterClass[] = L"k739.Splitter";

int ScreenY(HWND hwnd, LPARAM lParam) {
  POINT p{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  ClientToScreen(hwnd, &p);
  return p.y;
}

}  // namespace

void Splitter::CreateHandle(HWND parentWindow, HFONT font) {
  RegisterOwnClass(kSplitterClass, MAKEINTRESOURCEW(32645) /* IDC_SIZENS */, nullptr);
  CreateChildWindow(kSplitterClass, L"", 0, 0, parentWindow, 0, font);
}

void Splitter::Drag(int screenY) {
  const int height = std::clamp(startHeight_ + screenY - startY_, std::min(minSize_, startHeight_),
                                std::max(maxHeight_, std::min(minSize_, startHeight_)));
  if (height == target_->Height()) return;
  target_->SetHeight(height);
  if (Parent() != nullptr) {
    Parent()->Realign();
    UpdateWindow(Parent()->Handle());
  }
}

LRESULT Splitter::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 0;  // the parent's background shows through
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd_, &ps);
      HWND parent = GetParent(hwnd_);
      RECT r{};
      GetClientRect(hwnd_, &r);
      auto brush = reinterpret_cast<HBRUSH>(GetClassLongPtrW(parent, GCLP_HBRBACKGROUND));
      FillRect(dc, &r, brush != nullptr ? brush : GetSysColorBrush(COLOR_BTNFACE));
      EndPaint(hwnd_, &ps);
      return 0;
    }
    case WM_LBUTTONDOWN: {
      if (target_ == nullptr) break;
      // The room the target may take: the parent's height less the other
      // docked controls and the minimum left for the client control.
      int others = 0;
      if (Parent() != nullptr) {
        for (Control* c : Parent()->Children()) {
          if (c != target_ && (c->GetAlign() == Align::Top || c->GetAlign() == Align::Bottom)) {
            others += c->Height();
          }
        }
      }
      RECT client{};
      GetClientRect(GetParent(hwnd_), &client);
      maxHeight_ = client.bottom - client.top - others - minSize_;
      startY_ = ScreenY(hwnd_, lParam);
      startHeight_ = target_->Height();
      dragging_ = true;
      SetCapture(hwnd_);
      return 0;
    }
    case WM_MOUSEMOVE:
      if (dragging_) Drag(ScreenY(hwnd_, lParam));
      return 0;
    case WM_LBUTTONUP:
      if (dragging_) {
        Drag(ScreenY(hwnd_, lParam));
        dragging_ = false;
        ReleaseCapture();
      }
      return 0;
    case WM_CAPTURECHANGED:
      dragging_ = false;
      return 0;
    default:
      break;
  }
  return Control::HandleMessage(message, wParam, lParam);
}

}  // namespace ui
