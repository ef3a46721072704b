// The push button over the system's BUTTON class.
#include "Button.h"

#include "WideText.h"

namespace ui {

void Button::Click() {
  if (OnClick) OnClick();
}

void Button::CreateHandle(HWND parentWindow, HFONT font) {
  const DWORD kind = default_ ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
  CreateChildWindow(L"BUTTON", Wide(caption_).c_str(), WS_TABSTOP | kind, 0, parentWindow, id_, font);
}

}  // namespace ui
