// The base control and the shared window procedure.
#include "Control.h"

#include <algorithm>


namespace ui {

// Detaches before destroying, so during destruction OwnWindowProc finds no object behind the
// handle and passes messages to DefWindowProcW.
Control::~Control() {
  if (hwnd_ != nullptr) {
    HWND hwnd = hwnd_;
    Detach();
    DestroyWindow(hwnd);
  }
}

void Control::SetParent(Container& parent) {
  // Children are kept in the order of these calls, and CreateChildren follows that order when it
  // makes their windows.
  parent_ = &parent;
  parent.children_.push_back(this);
}

void Control::SetBounds(int left, int top, int width, int height) {
  // A negative width or height is taken as 0; before the window exists the bounds are only stored,
  // and they are used when it is created.
  bounds_ = RECT{left, top, left + std::max(width, 0), top + std::max(height, 0)};
  if (hwnd_ != nullptr) {
    MoveWindow(hwnd_, bounds_.left, bounds_.top, Width(), Height(), TRUE);
  }
}

Control* Control::FromHandle(HWND hwnd) {
  return hwnd != nullptr ? reinterpret_cast<Control*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)) : nullptr;
}

void Control::CreateChildWindow(const wchar_t* windowClass, const wchar_t* text, DWORD style,
                                DWORD exStyle, HWND parentWindow, int id, HFONT font) {
  // Passing this as the creation parameter lets OwnWindowProc bind the object at WM_NCCREATE;
  // windows of system classes such as BUTTON do not run OwnWindowProc, so the pointer is stored
  // after creation as well.
  hwnd_ = CreateWindowExW(exStyle, windowClass, text, WS_CHILD | WS_VISIBLE | style, bounds_.left,
                          bounds_.top, Width(), Height(), parentWindow,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                          GetModuleHandleW(nullptr), this);
  if (hwnd_ == nullptr) return;
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

void Control::RegisterOwnClass(const wchar_t* name, LPCWSTR cursor, HBRUSH background, HICON icon,
                               HICON smallIcon) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  HINSTANCE instance = GetModuleHandleW(nullptr);
  if (GetClassInfoExW(instance, name, &wc)) return;
  wc.cbSize = sizeof wc;
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = OwnWindowProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, cursor);
  wc.hbrBackground = background;
  wc.hIcon = icon;
  wc.hIconSm = smallIcon;
  wc.lpszClassName = name;
  RegisterClassExW(&wc);
}

LRESULT Control::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}

LRESULT CALLBACK Control::OwnWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // WM_NCCREATE is the first point where the object is bound, so any message before it goes to
  // DefWindowProcW because FromHandle returns null.
  if (message == WM_NCCREATE) {
    auto* control = static_cast<Control*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    control->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(control));
  }
  Control* control = FromHandle(hwnd);
  if (control == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  LRESULT result = control->HandleMessage(message, wParam, lParam);
  // After WM_NCDESTROY the handle is gone, so hwnd_ is cleared and the destructor does not destroy
  // it again.
  if (message == WM_NCDESTROY) control->Detach();
  return result;
}

void Control::Detach() {
  if (hwnd_ != nullptr) SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
  hwnd_ = nullptr;
}

void Container::CreateChildren(HFONT font) {
  for (Control* child : children_) child->CreateHandle(hwnd_, font);
}

LRESULT Container::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // A button notification carries the button's handle in lParam; a container passes it up to its
  // parent as the same WM_COMMAND, so clicks on a panel's buttons climb until a container handles
  // them itself.
  if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED && lParam != 0) {
    OnButtonClicked(reinterpret_cast<HWND>(lParam));
    return 0;
  }
  return Control::HandleMessage(message, wParam, lParam);
}

void Container::OnButtonClicked(HWND button) {
  // A container with no parent, or whose parent has no window, drops the notification.
  if (Parent() != nullptr && Parent()->Handle() != nullptr) {
    SendMessageW(Parent()->Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
  }
}

}  // namespace ui
