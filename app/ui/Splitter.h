// A splitter bar: dragging it with the mouse reports, live, where its top
// edge would go; the form's layout decides what moves (and how far).
#ifndef K739_UI_SPLITTER_H
#define K739_UI_SPLITTER_H

#include <functional>

#include "Control.h"

namespace ui {

class Splitter : public Control {
 public:
  // Runs on every mouse move of a drag and when the button goes up: top is
  // where the drag puts the bar's top edge, startTop where that edge was
  // when the drag began, both in the parent's client area.
  std::function<void(int startTop, int top)> OnMoved;

  void CreateHandle(HWND parentWindow, HFONT font) override;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void OnPaint();
  void OnLButtonDown(LPARAM point);
  void OnMouseMove(LPARAM point);
  void OnLButtonUp(LPARAM point);
  void Drag(LPARAM point);

  bool dragging_ = false;
  int startY_ = 0;    // screen y of the mouse when the drag began
  int startTop_ = 0;  // the bar's top then
};

}  // namespace ui

#endif  // K739_UI_SPLITTER_H
