// A panel with a raised bevel that holds other controls; it paints the colour
// given to it, so the buttons on it sit on the form's background.
#ifndef K739_UI_PANEL_H
#define K739_UI_PANEL_H

#include "Control.h"

namespace ui {

class Panel : public Container {
 public:
  void SetColor(COLORREF color) { color_ = color; }
  void CreateHandle(HWND parentWindow, HFONT font) override;
  ~Panel() override;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Paint(HDC dc);
  void OnPaint();
  LRESULT OnCtlColor(HDC dc);

  COLORREF color_ = GetSysColor(COLOR_BTNFACE);
  HBRUSH brush_ = nullptr;
};

}  // namespace ui

#endif  // K739_UI_PANEL_H
