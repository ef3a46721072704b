// A multi-line text pane with both scroll bars over the system's EDIT class.
// It accepts typing: Enter is a line break in it, Tab leaves it.
// Its text can be read from outside the process with WM_GETTEXT.
#ifndef K739_UI_MEMO_H
#define K739_UI_MEMO_H

#include <string>
#include <vector>

#include "app/ui/Control.h"

namespace ui {

class Memo : public Control {
 public:
  // Replaces the text with the lines, each followed by CR LF.
  void SetLines(const std::vector<std::u16string>& lines);
  void Clear();

  void CreateHandle(HWND parentWindow, HFONT font) override;
};

}  // namespace ui

#endif  // K739_UI_MEMO_H
