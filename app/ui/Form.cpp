// The main window and the message loop.
#include "Form.h"

#include "WideText.h"

namespace ui {
namespace {

// The form's window class name, registered by CreateHandle through RegisterOwnClass.
constexpr wchar_t kFormClass[] = L"k739.Form";

// A null hwnd counts as outside without asking IsChild.
bool IsSelfOrChild(HWND parent, HWND hwnd) {
  return hwnd != nullptr && (hwnd == parent || IsChild(parent, hwnd));
}

// The buttons among the descendants of container, depth first.
Button* FindButtonIn(const Container& container, int id) {
  // Each child is tested as a button before its own children are searched, so with duplicate ids
  // the first match in child order wins.
  for (Control* child : container.Children()) {
    if (auto* button = dynamic_cast<Button*>(child); button != nullptr && button->Id() == id) {
      return button;
    }
    if (auto* inner = dynamic_cast<Container*>(child)) {
      if (Button* found = FindButtonIn(*inner, id)) return found;
    }
  }
  return nullptr;
}

}  // namespace

Form::Form(std::u16string caption, int clientWidth, int clientHeight)
    : caption_(std::move(caption)), clientWidth_(clientWidth), clientHeight_(clientHeight) {}

// The window is destroyed before the font and brush that CreateHandle made for it are deleted.
Form::~Form() {
  if (hwnd_ != nullptr) DestroyWindow(hwnd_);
  if (font_ != nullptr) DeleteObject(font_);
  if (brush_ != nullptr) DeleteObject(brush_);
}

void Form::SetFont(std::u16string face, int pixelHeight) {
  fontFace_ = std::move(face);
  fontHeight_ = pixelHeight;
}

void Form::Create() { CreateHandle(nullptr, nullptr); }

void Form::CreateHandle(HWND, HFONT) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  // The brush becomes the class background, so it must outlive the window; the destructor deletes
  // it.
  brush_ = CreateSolidBrush(color_);
  HICON icon = nullptr;
  HICON smallIcon = nullptr;
  // With no icon resource the class gets null icons; both sizes are loaded so the title bar and
  // the task bar each get a matching image.
  if (iconId_ != 0) {
    icon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(iconId_), IMAGE_ICON,
                                         GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
    smallIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(iconId_), IMAGE_ICON,
                                              GetSystemMetrics(SM_CXSMICON),
                                              GetSystemMetrics(SM_CYSMICON), 0));
  }
  RegisterOwnClass(kFormClass, MAKEINTRESOURCEW(32512) /* IDC_ARROW */, brush_, icon, smallIcon);

  LOGFONTW lf{};
  // A negative height asks for that character height in pixels, so 13 gives characters 13 pixels
  // tall, not counting internal leading.
  lf.lfHeight = -fontHeight_;
  lf.lfWeight = FW_NORMAL;
  lf.lfCharSet = DEFAULT_CHARSET;
  lf.lfQuality = DEFAULT_QUALITY;
  const std::wstring face = Wide(fontFace_);
  // At most LF_FACESIZE units are copied, terminating NUL included, so a longer face name is cut.
  lstrcpynW(lf.lfFaceName, face.c_str(), LF_FACESIZE);
  font_ = CreateFontIndirectW(&lf);

  const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
  const DWORD exStyle = WS_EX_CONTROLPARENT;
  RECT outer{0, 0, clientWidth_, clientHeight_};
  // Grows the rectangle from client size to outer size for this style, so a form built as 400 by
  // 300 gets a client area of exactly 400 by 300.
  AdjustWindowRectEx(&outer, style, FALSE, exStyle);
  // this is the creation parameter; the return value is not kept, and hwnd_ is tested afterwards,
  // so it is filled in while the window is being created.
  CreateWindowExW(exStyle, kFormClass, Wide(caption_).c_str(), style, 50, 50,
                  outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr, instance,
                  this);
  if (hwnd_ == nullptr) return;
  // The children are created with the form's own font, and only then placed, since Layout works on
  // their windows.
  SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  CreateChildren(font_);
  Relayout();
}

void Form::Show(int showCommand) {
  if (hwnd_ == nullptr) return;
  // OnShow runs once, before the first ShowWindow, while the window is still hidden.
  if (!shown_) {
    shown_ = true;
    if (OnShow) OnShow();
  }
  ShowWindow(hwnd_, showCommand);
  UpdateWindow(hwnd_);
  // Focus already inside the form is kept; otherwise the first tab stop gets it.
  if (GetFocus() == nullptr || !IsChild(hwnd_, GetFocus())) FocusFirstControl();
}

void Form::Close() {
  // WM_CLOSE and direct calls both come here, and the flag keeps OnClose to one run. The window is
  // only hidden, so the controls outlive the loop; PostQuitMessage(0) makes 0 the loop's exit
  // code.
  if (closing_) return;
  closing_ = true;
  if (OnClose) OnClose();
  ShowWindow(hwnd_, SW_HIDE);
  PostQuitMessage(0);
}

RECT Form::Bounds() const {
  RECT r{};
  if (hwnd_ == nullptr) return r;
  if (IsIconic(hwnd_)) {
    // A minimised window sits far off the screen; keep where it comes back
    // to. The placement is in work-area coordinates.
    WINDOWPLACEMENT wp{};
    wp.length = sizeof wp;
    GetWindowPlacement(hwnd_, &wp);
    r = wp.rcNormalPosition;
    MONITORINFO mi{};
    mi.cbSize = sizeof mi;
    if (GetMonitorInfoW(MonitorFromRect(&r, MONITOR_DEFAULTTOPRIMARY), &mi)) {
      // With a 40-pixel task bar on the left, rcWork.left - rcMonitor.left is 40, so the rectangle
      // moves 40 pixels right into screen coordinates.
      OffsetRect(&r, mi.rcWork.left - mi.rcMonitor.left, mi.rcWork.top - mi.rcMonitor.top);
    }
    return r;
  }
  GetWindowRect(hwnd_, &r);
  return r;
}

void Form::SetBounds(int left, int top, int width, int height) {
  if (hwnd_ == nullptr) return;
  SetWindowPos(hwnd_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

SIZE Form::ClientSize() const {
  RECT r{};
  if (hwnd_ != nullptr) GetClientRect(hwnd_, &r);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

void Form::Relayout() {
  if (hwnd_ == nullptr) return;
  const SIZE size = ClientSize();
  // Layout gets the current client size, not the design-time size given to the constructor.
  Layout(size.cx, size.cy);
}

void Form::Layout(int, int) {}

void Form::FocusFirstControl() {
  HWND first = GetNextDlgTabItem(hwnd_, nullptr, FALSE);
  SetFocus(first != nullptr ? first : hwnd_);
}

Button* Form::FindButton(int id) const { return FindButtonIn(*this, id); }

bool Form::PreTranslateKey(const MSG& msg) {
  // Only key-downs aimed at the form or its descendants are looked at; false lets the loop pass
  // msg on to IsDialogMessageW.
  if (msg.message != WM_KEYDOWN || hwnd_ == nullptr || !IsSelfOrChild(hwnd_, msg.hwnd)) return false;
  if (msg.wParam == VK_ESCAPE) {
    if (cancelButton_ == nullptr) return false;
    cancelButton_->Click();
    return true;
  }
  if (msg.wParam == VK_RETURN) {
    // GetKeyState is negative while the key is down, so Ctrl+Enter and Alt+Enter go on unhandled.
    if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return false;
    // A control that asks for every key (the text pane, where Enter is a
    // line break) keeps Enter; the dialog manager then passes it on as well.
    const HWND focus = GetFocus();
    if (IsChild(hwnd_, focus) &&
        (SendMessageW(focus, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg)) & DLGC_WANTALLKEYS) != 0) {
      return false;
    }
    // A focused button is pressed by Enter ahead of the default button.
    if (auto* focused = dynamic_cast<Button*>(Control::FromHandle(focus))) {
      focused->Click();
      return true;
    }
    if (defaultButton_ == nullptr) return false;
    defaultButton_->Click();
    return true;
  }
  return false;
}

void Form::OnButtonClicked(HWND button) {
  if (auto* b = dynamic_cast<Button*>(Control::FromHandle(button))) b->Click();
}

// The focus leaves with the window and comes back to the same control.
void Form::OnActivate(WPARAM state) {
  if (LOWORD(state) == WA_INACTIVE) {
    HWND focus = GetFocus();
    if (IsChild(hwnd_, focus)) savedFocus_ = focus;
  } else if (savedFocus_ != nullptr && IsWindow(savedFocus_) && IsChild(hwnd_, savedFocus_)) {
    SetFocus(savedFocus_);
  } else {
    FocusFirstControl();
  }
}

// The multi-line text pane asks for this on Tab and Shift+Tab.
void Form::OnNextDlgCtl(WPARAM wParam, LPARAM lParam) {
  // A nonzero LOWORD(lParam) means wParam is the target window itself; otherwise a nonzero wParam
  // asks for the previous tab stop instead of the next.
  HWND target = LOWORD(lParam) != 0 ? reinterpret_cast<HWND>(wParam)
                                    : GetNextDlgTabItem(hwnd_, GetFocus(), wParam != 0);
  if (target == nullptr) return;
  SetFocus(target);
  // Controls that report DLGC_HASSETSEL, such as edit controls, get all their text selected.
  if (SendMessageW(target, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessageW(target, EM_SETSEL, 0, -1);
}

// The dialog manager sends IDOK and IDCANCEL without a button window.
void Form::OnDialogCommand(int id) {
  if (Button* b = FindButton(id)) b->Click();
}

LRESULT Form::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE: Close(); return 0;
    case WM_SIZE: Relayout(); return 0;
    case WM_ACTIVATE: OnActivate(wParam); return 0;
    case WM_NEXTDLGCTL: OnNextDlgCtl(wParam, lParam); return 0;
    case DM_GETDEFID:
      // The dialog manager asks this to learn the default button's id; 0 means there is none.
      return defaultButton_ != nullptr ? MAKELRESULT(defaultButton_->Id(), DC_HASDEFID) : 0;
    case WM_COMMAND:
      // A zero lParam and zero notification code mean the command did not come from a control
      // window.
      if (lParam == 0 && HIWORD(wParam) == 0) {
        OnDialogCommand(LOWORD(wParam));
        return 0;
      }
      break;  // a button's click: the container's
    default:
      break;
  }
  return Container::HandleMessage(message, wParam, lParam);
}

int RunMessageLoop(Form& form) {
  MSG msg{};
  // GetMessageW returns 0 on WM_QUIT and -1 on failure; both end the loop, and after WM_QUIT
  // msg.wParam holds the code given to PostQuitMessage.
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    // Enter and Escape reach the form first, before the dialog manager can turn them into
    // commands.
    if (form.PreTranslateKey(msg)) continue;
    if (form.Handle() != nullptr && IsDialogMessageW(form.Handle(), &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return static_cast<int>(msg.wParam);
}

}  // namespace ui
