// A splitter docked below a top-docked control: dragging it with the mouse
// changes that control's height, live, and the parent lays itself out again.
#ifndef K739_UI_SPLITTER_H
#define K739_UI_SPLITTER_H

#include "Control.h"

namespace ui {

class Splitter : public Control {
 public:
  // The control whose height the splitter changes.
  void SetTarget(Control& target) { target_ = &target; }
  // Neither the target nor the space left for the parent's client-docked
  // control becomes smaller than this while dragging.
  void SetMinSize(int minSize) { minSize_ = minSize; }

  void CreateHandle(HWND parentWindow, HFONT font) override;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Drag(int screenY);

  Control* target_ = nullptr;
  int minSize_ = 30;
  bool dragging_ = false;
  int startY_ = 0;
  int startHeight_ = 0;
  int maxHeight_ = 0;
};

}  // namespace ui

#endif  // K739_UI_SPLITTER_H
