/* For the artifact tests, on Windows or Wine: waits up to 60 seconds for the
 * window of k739.exe (a visible top-level window whose title begins with
 * "k739"), checks that its text pane shows the exchange file it read (holds
 * the text given as the argument, the drawing's file name), then closes it as
 * the close box does, which leaves the exchange file as it was. Exit status 0
 * when all of that happened. */
#include <windows.h>
#include <stdio.h>
#include <wchar.h>

static HWND found_window;
static HWND found_edit;

static BOOL CALLBACK find_top(HWND window, LPARAM unused) {
  wchar_t title[256];
  (void)unused;
  if (IsWindowVisible(window) && GetWindowTextW(window, title, 256) > 0 && wcsncmp(title, L"k739", 4) == 0) {
    found_window = window;
    return FALSE;
  }
  return TRUE;
}

static BOOL CALLBACK find_edit(HWND child, LPARAM unused) {
  wchar_t name[64];
  (void)unused;
  if (GetClassNameW(child, name, 64) > 0 && _wcsicmp(name, L"Edit") == 0) {
    found_edit = child;
    return FALSE;
  }
  return TRUE;
}

int wmain(int argc, wchar_t** argv) {
  static wchar_t text[65536];
  int tries;
  if (argc != 2) {
    fprintf(stderr, "usage: k739-window TEXT\n");
    return 2;
  }
  for (tries = 0; tries < 600 && !found_window; ++tries) {
    EnumWindows(find_top, 0);
    if (!found_window) Sleep(100);
  }
  if (!found_window) {
    fprintf(stderr, "k739-window: no k739 window within 60 seconds\n");
    return 1;
  }
  EnumChildWindows(found_window, find_edit, 0);
  if (!found_edit) {
    fprintf(stderr, "k739-window: the window has no text pane\n");
    return 1;
  }
  SendMessageW(found_edit, WM_GETTEXT, 65536, (LPARAM)text);
  if (!wcsstr(text, argv[1])) {
    fprintf(stderr, "k739-window: the text pane does not show the exchange file\n");
    return 1;
  }
  printf("k739-window: the window shows the exchange file; closing it\n");
  PostMessageW(found_window, WM_CLOSE, 0, 0);
  return 0;
}
