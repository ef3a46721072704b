// A push button; the form presses its default button on Enter and its cancel
// button on Escape.
#ifndef K739_UI_BUTTON_H
#define K739_UI_BUTTON_H

#include <functional>
#include <string>

#include "Control.h"

namespace ui {

class Button : public Control {
 public:
  // id is the control identifier (IDOK, IDCANCEL, ...); "&" in the caption
  // marks the access key.
  Button(int id, std::u16string caption) : id_(id), caption_(std::move(caption)) {}

  int Id() const { return id_; }
  // A default button is drawn with the heavy frame.
  void SetDefault(bool isDefault) { default_ = isDefault; }
  bool IsDefault() const { return default_; }

  std::function<void()> OnClick;
  // Runs OnClick, as a mouse click, the access key, Enter or Escape do.
  void Click();

  void CreateHandle(HWND parentWindow, HFONT font) override;

 private:
  int id_;
  std::u16string caption_;
  bool default_ = false;
};

}  // namespace ui

#endif  // K739_UI_BUTTON_H
