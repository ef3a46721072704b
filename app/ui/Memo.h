// A multi-line text pane with both scroll bars over the system's EDIT class.
// It accepts typing: Enter is a line break in it, Tab leaves it.
// Its text can be read from outside the process with WM_GETTEXT.
#ifndef K739_UI_MEMO_H
#define K739_UI_MEMO_H

#include <string_view>

#include "Control.h"

namespace ui {

class Memo : public Control {
 public:
  // Replaces the text; lines in it are separated by CR LF.
  void SetText(std::u16string_view text);
  void Clear();

  void CreateHandle(HWND parentWindow, HFONT font) override;
};

}  // namespace ui

#endif  // K739_UI_MEMO_H
