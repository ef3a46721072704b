// Program entry of the test front end: the main window and its message loop.
#include <windows.h>

#include <commctrl.h>

#include "Unit1.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
  INITCOMMONCONTROLSEX icc{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&icc);

  TForm1 form;
  form.Create();
  form.Show(showCommand);
  return ui::RunMessageLoop(form);
}
