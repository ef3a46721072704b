// A main window: caption, icon, background colour and font, children placed
// by one layout function, a default and a cancel button, show and close
// events, and the message loop that gives it dialog keys (Tab, Enter, Escape,
// access keys).
#ifndef K739_UI_FORM_H
#define K739_UI_FORM_H

#include <functional>
#include <string>

#include "Button.h"
#include "Control.h"

namespace ui {

class Form : public Container {
 public:
  // clientWidth x clientHeight is the design-time size of the client area.
  Form(std::u16string caption, int clientWidth, int clientHeight);
  ~Form() override;

  void SetColor(COLORREF color) { color_ = color; }
  // The font of the form and its controls, height in pixels (not scaled).
  void SetFont(std::u16string face, int pixelHeight);
  // The icon resource of the window and its task-bar button.
  void SetIcon(int resourceId) { iconId_ = resourceId; }
  // Enter presses the default button, unless a button has the focus (Enter
  // presses that one) or the focused control takes every key itself
  // (DLGC_WANTALLKEYS, as the text pane does); Escape presses the cancel
  // button.
  void SetDefaultButton(Button& button) { defaultButton_ = &button; }
  void SetCancelButton(Button& button) { cancelButton_ = &button; }

  // Runs when the window is first shown, before it becomes visible.
  std::function<void()> OnShow;
  // Runs once when the window closes, however it is closed, while the window
  // and its controls still exist; the message loop ends afterwards.
  std::function<void()> OnClose;

  // Creates the window, hidden, at its design-time size.
  void Create();
  // Shows the window (the first time after OnShow) and gives the focus to the
  // first control in tab order.
  void Show(int showCommand);
  // Closes the window: OnClose, then the message loop ends.
  void Close();

  // Outer bounds in screen pixels; a minimised window reports the bounds it
  // has when restored.
  RECT Bounds() const override;
  void SetBounds(int left, int top, int width, int height) override;
  // The size of the client area in pixels.
  SIZE ClientSize() const;
  // Places the children again for the current client size, after something
  // the layout depends on changed.
  void Relayout();

  void CreateHandle(HWND parentWindow, HFONT font) override;

  // Handles Enter and Escape for the form before the dialog manager sees
  // them; true when msg was consumed.
  bool PreTranslateKey(const MSG& msg);

 protected:
  // Computes every child's rectangle from the client size; runs when the
  // children's windows have been created, on every WM_SIZE and on Relayout.
  // The default leaves the children where they are.
  virtual void Layout(int clientWidth, int clientHeight);

  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnButtonClicked(HWND button) override;

 private:
  void OnActivate(WPARAM state);
  void OnNextDlgCtl(WPARAM wParam, LPARAM lParam);
  void OnDialogCommand(int id);

  void FocusFirstControl();
  Button* FindButton(int id) const;

  std::u16string caption_;
  int clientWidth_;
  int clientHeight_;
  COLORREF color_ = GetSysColor(COLOR_BTNFACE);
  std::u16string fontFace_ = u"Tahoma";
  int fontHeight_ = 13;
  int iconId_ = 0;
  HFONT font_ = nullptr;
  HBRUSH brush_ = nullptr;
  Button* defaultButton_ = nullptr;
  Button* cancelButton_ = nullptr;
  HWND savedFocus_ = nullptr;
  bool shown_ = false;
  bool closing_ = false;
};

// Runs the message loop of form until it closes; returns the exit code.
int RunMessageLoop(Form& form);

}  // namespace ui

#endif  // K739_UI_FORM_H
