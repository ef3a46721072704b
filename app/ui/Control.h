// The window layer's base: a child control with bounds in its parent's client
// area, and the window procedure shared by the layer's own window classes
// (state per window in GWLP_USERDATA, no globals). The form that holds the
// controls places them all in its one layout function.
#ifndef K739_UI_CONTROL_H
#define K739_UI_CONTROL_H

#include <windows.h>

#include <vector>

namespace ui {

class Container;

class Control {
 public:
  Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  HWND Handle() const { return hwnd_; }
  Container* Parent() const { return parent_; }
  // Makes this control a child of parent, which creates its window with its
  // own.
  void SetParent(Container& parent);

  // Bounds in the parent's client area (screen coordinates for a form).
  virtual void SetBounds(int left, int top, int width, int height);
  virtual RECT Bounds() const { return bounds_; }
  int Left() const { return Bounds().left; }
  int Top() const { return Bounds().top; }
  int Width() const { return Bounds().right - Bounds().left; }
  int Height() const { return Bounds().bottom - Bounds().top; }

  // Creates the window (and those of the children) inside parentWindow.
  virtual void CreateHandle(HWND parentWindow, HFONT font) = 0;

  // The control whose window is hwnd, or nullptr for other windows.
  static Control* FromHandle(HWND hwnd);

 protected:
  // Creates a child window of any class and ties it to this control.
  void CreateChildWindow(const wchar_t* windowClass, const wchar_t* text, DWORD style,
                         DWORD exStyle, HWND parentWindow, int id, HFONT font);
  // Registers a window class of the layer once; its windows call HandleMessage.
  static void RegisterOwnClass(const wchar_t* name, LPCWSTR cursor, HBRUSH background,
                               HICON icon = nullptr, HICON smallIcon = nullptr);
  // Messages to windows of the layer's own classes; the default is DefWindowProc.
  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

  HWND hwnd_ = nullptr;
  RECT bounds_{};

 private:
  static LRESULT CALLBACK OwnWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  void Detach();

  Container* parent_ = nullptr;
};

// A control with children, whose button clicks it passes on to its own
// parent.
class Container : public Control {
 public:
  const std::vector<Control*>& Children() const { return children_; }

 protected:
  friend class Control;
  void CreateChildren(HFONT font);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  // A button inside this container was clicked; the default hands it on.
  virtual void OnButtonClicked(HWND button);

 private:
  std::vector<Control*> children_;
};

}  // namespace ui

#endif  // K739_UI_CONTROL_H
