// The text pane.
#include "Memo.h"

#include "WideText.h"

namespace ui {

void Memo::SetText(std::u16string_view text) {
  if (hwnd_ != nullptr) SetWindowTextW(hwnd_, Wide(text).c_str());
}

void Memo::Clear() {
  if (hwnd_ != nullptr) SetWindowTextW(hwnd_, L"");
}

void Memo::CreateHandle(HWND parentWindow, HFONT font) {
  // ES_WANTRETURN keeps Enter as a line break inside the pane, which PreTranslateKey respects;
  // WS_TABSTOP puts the pane in the tab order, and it is created with id 0.
  CreateChildWindow(L"EDIT", L"",
                    WS_TABSTOP | WS_HSCROLL | WS_VSCROLL | ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL |
                        ES_WANTRETURN,
                    WS_EX_CLIENTEDGE, parentWindow, 0, font);
  if (hwnd_ != nullptr) SendMessageW(hwnd_, EM_SETLIMITTEXT, 0, 0);  // no limit of its own
}

}  // namespace ui
