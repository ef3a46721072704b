// Drives k739.exe in its window, from outside its process, the way a person
// and the host would: puts an exchange file beside the program, starts it,
// reads the text pane (WM_GETTEXT) and the grid's cells (the grid's cell-text
// message and WM_GETTEXT), moves and resizes the window, drags the splitter,
// selects grid cells, types Enter into the text pane, then closes it with OK,
// Cancel, Enter on the grid, Escape, the access keys, the close box or Alt+F4,
// and checks the exchange file's bytes and the settings file afterwards.
//
//   k739driver <path of k739.exe>
//
// Under Wine the path may be given as a Unix path ("/build/app/k739.exe").
//
// Prints one line per failed check and "N passed, N failed" at the end; the
// exit code is 0 when nothing failed.
#include <windows.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// ---- checks ----------------------------------------------------------------

int g_passed = 0;
// wmain's exit code depends only on whether this count is zero.
int g_failed = 0;
// Each scenario sets this name first, and every failure line it prints carries it.
std::string g_scenario;

// Two passes: the first call, with a null buffer, returns the UTF-8 length, and the second fills a
// string of exactly that size. An empty input returns early because the call does not accept a
// zero length.
std::string Utf8(const std::wstring& s) {
  if (s.empty()) return {};
  const int n = WideCharToMultiByte(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), out.data(), n, nullptr, nullptr);
  return out;
}

// Shows CR, LF, control bytes and non-ASCII bytes as escapes, so a failed byte comparison prints
// on one readable line. A UTF-8 byte-order mark, for example, appears as \xEF\xBB\xBF.
std::string Printable(const std::string& bytes) {
  std::string out;
  for (unsigned char c : bytes) {
    if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c < 0x20 || c >= 0x80) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// stdout is flushed after each failure, so the line is already printed if the driver is stopped
// later in a hung scenario.
void Check(bool ok, const std::string& what) {
  if (ok) {
    ++g_passed;
  } else {
    ++g_failed;
    std::printf("FAILED [%s] %s\n", g_scenario.c_str(), what.c_str());
    std::fflush(stdout);
  }
}

void CheckText(const std::wstring& actual, const std::wstring& expected, const std::string& what) {
  Check(actual == expected, what + ": got \"" + Utf8(actual) + "\", expected \"" + Utf8(expected) + "\"");
}

void CheckBytes(const std::string& actual, const std::string& expected, const std::string& what) {
  Check(actual == expected, what + ": got \"" + Printable(actual) + "\", expected \"" + Printable(expected) + "\"");
}

void CheckInt(long actual, long expected, const std::string& what) {
  Check(actual == expected, what + ": got " + std::to_string(actual) + ", expected " + std::to_string(expected));
}

// ---- files -----------------------------------------------------------------

bool WriteBytes(const std::wstring& path, const std::string& bytes) {
  // CREATE_ALWAYS truncates any existing file, so earlier, longer contents never survive.
  HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const BOOL ok = WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(h);
  // A short write counts as a failure, as does a failed call.
  return ok && written == bytes.size();
}

bool FileExists(const std::wstring& path) {
  const DWORD a = GetFileAttributesW(path.c_str());
  // A folder with the same name does not count as the file.
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::string ReadBytes(const std::wstring& path) {
  // An absent file returns a marker that differs from any expected bytes, including an empty file.
  HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return "<no file>";
  std::string bytes;
  char buffer[4096];
  DWORD n = 0;
  while (ReadFile(h, buffer, sizeof buffer, &n, nullptr) && n > 0) bytes.append(buffer, n);
  CloseHandle(h);
  return bytes;
}

// Uses the same two-pass sizing as Utf8, for any code page, such as CP_UTF8 or 932.
std::string Encode(const std::wstring& text, UINT codePage) {
  if (text.empty()) return {};
  const int n = WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
  return out;
}

// wchar_t is 16 bits on Windows, so each character splits into a low byte and then a high byte;
// the shifted high part is masked to one byte.
std::string Utf16Le(const std::wstring& text) {
  std::string out;
  for (wchar_t c : text) {
    out += static_cast<char>(c & 0xFF);
    out += static_cast<char>((c >> 8) & 0xFF);
  }
  return out;
}

const std::string kUtf8Bom = "\xEF\xBB\xBF";

// A drawing as the host writes it: header, current attributes, indicated
// points and a few entities.
const std::wstring kExchangeText =
    L"file=C:\\図面\\配置図 01.drawing\r\n"
    L"hk 0\r\n"
    L"hs 100 100 50 50 100 100 100 100 100 100 100 100 100 100 100 200\r\n"
    L"hzs 420 297\r\n"
    L"hcw 2 2.5 3 4 5 6 7 8 9 10\r\n"
    L"hch 2 2.5 3 4 5 6 7 8 9 10\r\n"
    L"hcd 0 0 0.5 0.5 1 1 1 1 1 1\r\n"
    L"hcc 1 2 3 4 5 6 7 1 2 3\r\n"
    L"hn -1200 -800 3400 2600\r\n"
    L"lgA\r\n"
    L"ly5\r\n"
    L"lc3\r\n"
    L"lt1\r\n"
    L"lw0\r\n"
    L"cn0 2.5 2.5 0 3\r\n"
    L"cn\"$ＭＳ 明朝\r\n"
    L"hp1 100 200\r\n"
    L"hp2ln 1500 -300.5\r\n"
    L"hp5ci 12.5 -3\r\n"
    L"0 0 1000 0\r\n"
    L"ci 500 500 250\r\n"
    L"ch 0 0 1 0 \"部屋 1\r\n";

// ---- the program under test ------------------------------------------------

constexpr wchar_t kCaption[] = L"k739 - 取り込みテスト（２）";

// Gathers the per-run folder and the copied program, so every scenario finds its files in one
// place.
struct Folder {
  // The trailing separator lets file names be appended directly, as Exchange and Settings do.
  std::wstring dir;  // with a trailing separator
  std::wstring exe;
  std::wstring Exchange() const { return dir + L"JWC_TEMP.TXT"; }
  std::wstring Settings() const { return dir + L"k739.dat"; }
};

// Carries the wanted process id into the EnumWindows callback through its LPARAM and brings back
// the window it finds.
struct FindData {
  DWORD pid;
  HWND found;
};

// Matches the process, visibility and the exact caption. Returning FALSE stops the enumeration at
// the first match.
BOOL CALLBACK FindTopWindow(HWND hwnd, LPARAM lParam) {
  auto* data = reinterpret_cast<FindData*>(lParam);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  wchar_t title[128] = {};
  GetWindowTextW(hwnd, title, 128);
  if (pid == data->pid && IsWindowVisible(hwnd) && std::wstring(title) == kCaption) {
    data->found = hwnd;
    return FALSE;
  }
  return TRUE;
}

std::wstring ClassOf(HWND hwnd) {
  wchar_t name[64] = {};
  GetClassNameW(hwnd, name, 64);
  return name;
}

struct Children {
  std::vector<HWND> all;
};

// EnumChildWindows also visits grandchildren, so every descendant control ends up in the list.
BOOL CALLBACK CollectChild(HWND hwnd, LPARAM lParam) {
  reinterpret_cast<Children*>(lParam)->all.push_back(hwnd);
  return TRUE;
}

// Both messages time out after five seconds and give up on a hung program, so a hang fails the
// checks instead of blocking the driver. The buffer gets one extra character for the terminator
// and is then cut back to the count copied. If the length query fails, the result is empty.
std::wstring WindowText(HWND hwnd) {
  DWORD_PTR length = 0;
  SendMessageTimeoutW(hwnd, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length);
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(hwnd, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG, 5000, &copied);
  text.resize(copied);
  return text;
}

RECT WindowRect(HWND hwnd) {
  RECT r{};
  GetWindowRect(hwnd, &r);
  return r;
}

// Real mouse input, as the system delivers it (screen pixels).
void MouseInput(DWORD flags, POINT at) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  // Absolute input is scaled to 0..65535 across the screen. On a 1920-pixel-wide screen, x = 959
  // becomes MulDiv(959, 65535, 1919) = 32750.
  in.mi.dx = MulDiv(at.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
  in.mi.dy = MulDiv(at.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  // MOUSEEVENTF_MOVE is always set, so every event, presses included, also places the cursor at
  // the given point.
  in.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  SendInput(1, &in, sizeof in);
  // The pause gives the program time to handle each event before the next one arrives.
  Sleep(150);
}

// Move, press, pass through the midpoint, reach the end, release. The midpoint adds a motion event
// between the press and the end point.
void MouseDrag(POINT from, POINT to) {
  MouseInput(0, from);
  MouseInput(MOUSEEVENTF_LEFTDOWN, from);
  MouseInput(0, POINT{(from.x + to.x) / 2, (from.y + to.y) / 2});
  MouseInput(0, to);
  MouseInput(MOUSEEVENTF_LEFTUP, to);
}

// Polls until done() holds, for at most three seconds.
bool WaitFor(const std::function<bool()>& done) {
  // Thirty tries 100 ms apart, then one final check, so a condition that becomes true at the last
  // moment still counts.
  for (int i = 0; i < 30; ++i) {
    if (done()) return true;
    Sleep(100);
  }
  return done();
}

class Running {
 public:
  // The quoted command line keeps a path with spaces in one argument. CreateProcessW may write
  // into the command line, which is why a mutable buffer is passed.
  Running(const Folder& folder) {
    STARTUPINFOW si{};
    si.cb = sizeof si;
    std::wstring command = L"\"" + folder.exe + L"\"";
    // Started from another folder: the program finds its files beside itself.
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    // The working folder is the temp folder, not the program's own folder.
    if (!CreateProcessW(folder.exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, temp, &si, &pi_)) {
      Check(false, "k739.exe starts (error " + std::to_string(GetLastError()) + ")");
      return;
    }
    // Waits up to 20 s for the program to become idle, then polls up to 300 × 100 ms for the
    // captioned window.
    WaitForInputIdle(pi_.hProcess, 20000);
    FindData data{pi_.dwProcessId, nullptr};
    for (int i = 0; i < 300 && data.found == nullptr; ++i) {
      EnumWindows(FindTopWindow, reinterpret_cast<LPARAM>(&data));
      if (data.found == nullptr) Sleep(100);
    }
    form_ = data.found;
    Check(form_ != nullptr, "the main window appears with its caption");
    if (form_ == nullptr) return;
    Children children;
    EnumChildWindows(form_, CollectChild, reinterpret_cast<LPARAM>(&children));
    // Controls are found by class name, with Edit and Button compared case-insensitively. The two
    // buttons are told apart by their IDOK and IDCANCEL control ids.
    for (HWND child : children.all) {
      const std::wstring cls = ClassOf(child);
      if (_wcsicmp(cls.c_str(), L"Edit") == 0) memo_ = child;
      if (cls == L"k739.StringGrid") grid_ = child;
      if (cls == L"k739.Splitter") splitter_ = child;
      if (_wcsicmp(cls.c_str(), L"Button") == 0 && GetDlgCtrlID(child) == IDOK) ok_ = child;
      if (_wcsicmp(cls.c_str(), L"Button") == 0 && GetDlgCtrlID(child) == IDCANCEL) cancel_ = child;
    }
    Check(memo_ && grid_ && splitter_ && ok_ && cancel_, "the window has its text pane, splitter, grid and buttons");
  }

  // A program still running at scope exit, for example after an early return, is terminated with
  // exit code 99. Both handles are then closed.
  ~Running() {
    if (pi_.hProcess != nullptr) {
      if (WaitForSingleObject(pi_.hProcess, 0) != WAIT_OBJECT_0) TerminateProcess(pi_.hProcess, 99);
      CloseHandle(pi_.hThread);
      CloseHandle(pi_.hProcess);
    }
  }

  bool Ready() const { return memo_ && grid_ && splitter_ && ok_ && cancel_; }
  HWND Form() const { return form_; }
  HWND Memo() const { return memo_; }
  HWND Grid() const { return grid_; }
  HWND OkButton() const { return ok_; }
  HWND CancelButton() const { return cancel_; }

  // The window that has the keyboard focus in the program.
  HWND Focus() const {
    // Asks the program's primary thread which window has the focus. When none is reported, it
    // falls back to the text pane.
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(pi_.dwThreadId, &info);
    return info.hwndFocus != nullptr ? info.hwndFocus : memo_;
  }

  // The lines as the text pane itself counts them.
  long MemoLineCount() const {
    DWORD_PTR count = 0;
    // The control's own line count, which is not the number of CRLF-separated pieces that
    // MemoLines finds.
    SendMessageTimeoutW(memo_, EM_GETLINECOUNT, 0, 0, SMTO_ABORTIFHUNG, 5000, &count);
    return static_cast<long>(count);
  }

  // Splits on CRLF. Text that ends with CRLF therefore yields a final empty line, and 51 lines
  // without a trailing break give 51 entries.
  std::vector<std::wstring> MemoLines() const {
    const std::wstring text = WindowText(memo_);
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    for (std::size_t pos; (pos = text.find(L"\r\n", start)) != std::wstring::npos; start = pos + 2) {
      lines.push_back(text.substr(start, pos - start));
    }
    lines.push_back(text.substr(start));  // the last line has no line break
    return lines;
  }

  std::wstring Cell(int col, int row) const {
    // A registered message name maps to the same id in every process, so the driver and the grid
    // agree on it.
    static const UINT select = RegisterWindowMessageW(L"k739.StringGrid.CellText");
    DWORD_PTR inside = 0;
    // A nonzero reply means the cell exists, and WM_GETTEXT on the grid then returns that cell's
    // text. A zero reply gives "<no cell>".
    SendMessageTimeoutW(grid_, select, static_cast<WPARAM>(col), static_cast<LPARAM>(row), SMTO_ABORTIFHUNG, 5000, &inside);
    return inside ? WindowText(grid_) : L"<no cell>";
  }

  RECT Selection() const {
    static const UINT message = RegisterWindowMessageW(L"k739.StringGrid.Selection");
    DWORD_PTR packed = 0;
    SendMessageTimeoutW(grid_, message, 0, 0, SMTO_ABORTIFHUNG, 5000, &packed);
    // One byte per edge: left in bits 0 to 7, top in 8 to 15, right in 16 to 23, bottom in 24 to
    // 31. For example, 0x04030101 gives left 1, top 1, right 3, bottom 4.
    return RECT{static_cast<LONG>(packed & 0xFF), static_cast<LONG>((packed >> 8) & 0xFF),
                static_cast<LONG>((packed >> 16) & 0xFF), static_cast<LONG>((packed >> 24) & 0xFF)};
  }

  // Drags the splitter by dy pixels with the mouse.
  void DragSplitter(int dy) {
    const RECT r = WindowRect(splitter_);
    // Grabs a point 20 pixels in from the splitter's left edge and one pixel below its top, inside
    // the splitter.
    const int x = r.left + 20;
    const int y = r.top + 1;
    MouseDrag(POINT{x, y}, POINT{x, y + dy});
  }

  // Selects from one grid point to another (client pixels) with the mouse.
  void DragInGrid(POINT from, POINT to) {
    // DragInGrid takes grid client pixels, and MouseDrag needs screen pixels.
    ClientToScreen(grid_, &from);
    ClientToScreen(grid_, &to);
    MouseDrag(from, to);
  }

  // Waits for the program to end; its exit code, or -1 when it did not end.
  long WaitForExit(DWORD milliseconds = 20000) {
    // Returns -1 when the program never started or is still running after the wait.
    if (pi_.hProcess == nullptr) return -1;
    if (WaitForSingleObject(pi_.hProcess, milliseconds) != WAIT_OBJECT_0) return -1;
    DWORD code = 0;
    GetExitCodeProcess(pi_.hProcess, &code);
    return static_cast<long>(code);
  }

 private:
  // Zero-initialised, so a failed CreateProcessW leaves hProcess null, which the destructor and
  // WaitForExit test.
  PROCESS_INFORMATION pi_{};
  HWND form_ = nullptr;
  HWND memo_ = nullptr;
  HWND grid_ = nullptr;
  HWND splitter_ = nullptr;
  HWND ok_ = nullptr;
  HWND cancel_ = nullptr;
};

// ---- how a run ends ----------------------------------------------------------

enum class Ending { Ok, Cancel, EnterOnGrid, Escape, AltY, AltN, CloseBox, AltF4 };

const char* Name(Ending e) {
  switch (e) {
    case Ending::Ok: return "OK button";
    case Ending::Cancel: return "Cancel button";
    case Ending::EnterOnGrid: return "Enter on the grid";
    case Ending::Escape: return "Escape";
    case Ending::AltY: return "Alt+Y";
    case Ending::AltN: return "Alt+N";
    case Ending::CloseBox: return "close box";
    case Ending::AltF4: return "Alt+F4";
  }
  return "?";
}

// The three endings expected to replace the exchange file with "hq"; every other ending leaves it
// untouched.
bool Writes(Ending e) { return e == Ending::Ok || e == Ending::EnterOnGrid || e == Ending::AltY; }

// Keys go to the control that has the focus: the text pane, which has it when
// the window opens, unless the ending moves it first.
void End(Running& run, Ending e) {
  // The lParam holds a repeat count of 1 and bit 29, which marks the Alt key as held for
  // WM_SYSCHAR and WM_SYSKEYDOWN.
  constexpr LPARAM kAlt = 1 | (1 << 29);
  // Enter in the text pane inserts a line break, so this ending first tabs to the grid and checks
  // that the grid has the focus.
  if (e == Ending::EnterOnGrid) {
    PostMessageW(run.Focus(), WM_KEYDOWN, VK_TAB, 1);
    WaitFor([&] { return run.Focus() == run.Grid(); });
    Check(run.Focus() == run.Grid(), "Tab from the text pane gives the grid the focus");
  }
  switch (e) {
    // Messages are posted, so End returns at once, and the caller then waits for the program's
    // exit.
    case Ending::Ok: PostMessageW(run.OkButton(), BM_CLICK, 0, 0); break;
    case Ending::Cancel: PostMessageW(run.CancelButton(), BM_CLICK, 0, 0); break;
    case Ending::EnterOnGrid: PostMessageW(run.Focus(), WM_KEYDOWN, VK_RETURN, 1); break;
    case Ending::Escape: PostMessageW(run.Focus(), WM_KEYDOWN, VK_ESCAPE, 1); break;
    case Ending::AltY: PostMessageW(run.Focus(), WM_SYSCHAR, L'y', kAlt); break;
    case Ending::AltN: PostMessageW(run.Focus(), WM_SYSCHAR, L'n', kAlt); break;
    // SC_CLOSE to the main window acts as the close box does.
    case Ending::CloseBox: PostMessageW(run.Form(), WM_SYSCOMMAND, SC_CLOSE, 0); break;
    case Ending::AltF4: PostMessageW(run.Focus(), WM_SYSKEYDOWN, VK_F4, kAlt); break;
  }
}

// Builds the bytes the program writes to its settings file: the UTF-8 byte-order mark and five
// CRLF-terminated numbers.
std::string SettingsBytes(long left, long top, long width, long height, long memo) {
  std::string s = kUtf8Bom;
  for (long v : {left, top, width, height, memo}) s += std::to_string(v) + "\r\n";
  return s;
}

// ---- scenarios ---------------------------------------------------------------

void ExpectLines(const std::vector<std::wstring>& lines, const std::vector<std::pair<int, std::wstring>>& expected) {
  for (const auto& [number, text] : expected) {
    const std::wstring actual = number <= static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(number - 1)] : L"<no line>";
    CheckText(actual, text, "text pane line " + std::to_string(number));
  }
}

void ExpectRow(const Running& run, int row, const std::vector<std::wstring>& texts) {
  for (int col = 0; col < static_cast<int>(texts.size()); ++col) {
    CheckText(run.Cell(col, row), texts[static_cast<std::size_t>(col)],
              "grid row " + std::to_string(row) + " column " + std::to_string(col));
  }
}

// No exchange file and no settings file: the defaults, then Cancel.
void NoFilesShowDefaults(const Folder& f) {
  g_scenario = "no files";
  // Both files are removed so the program starts from its defaults. A file that is already absent
  // just makes the delete fail, which is ignored.
  DeleteFileW(f.Exchange().c_str());
  DeleteFileW(f.Settings().c_str());
  Running run(f);
  // When the controls were not found, the scenario stops here and Running's destructor ends the
  // program.
  if (!run.Ready()) return;
  const RECT r = WindowRect(run.Form());
  CheckInt(r.left, 50, "window left");
  CheckInt(r.top, 50, "window top");
  CheckInt(r.right - r.left, 320, "window width");
  CheckInt(r.bottom - r.top, 240, "window height");
  const RECT m = WindowRect(run.Memo());
  CheckInt(m.bottom - m.top, 161, "text pane height");
  const std::vector<std::wstring> lines = run.MemoLines();
  CheckInt(static_cast<long>(lines.size()), 51, "text pane lines");
  CheckInt(run.MemoLineCount(), 51, "text pane line count");
  ExpectLines(lines, {{1, L"図面ファイル名："},
                      {2, L"軸角：0°"},
                      {3, L"レイヤグループ[0]：1/1"},
                      {18, L"レイヤグループ[F]：1/1"},
                      {19, L"図面Ｘサイズ：1189[mm]"},
                      {22, L"　W:3mm H:3mm D:0mm 色No.2"},
                      {41, L"書き出しデータ：【実寸】"},
                      {45, L"書込みレイヤグループ：0(0)"},
                      {50, L"書込み文字種：1"}});
  ExpectRow(run, 0, {L"No", L"指示有無", L"Ｘ座標", L"Ｙ座標", L"指示状態"});
  ExpectRow(run, 1, {L"1", L"－", L"0", L"0", L""});
  ExpectRow(run, 99, {L"99", L"－", L"0", L"0", L""});
  // Column 5 lies past the five columns, so the grid answers zero.
  CheckText(run.Cell(5, 0), L"<no cell>", "a cell outside the grid");
  End(run, Ending::Cancel);
  CheckInt(run.WaitForExit(), 0, "exit code");
  // Cancel creates no exchange file, but the settings file is still written, with the default
  // geometry and pane height 161.
  Check(!FileExists(f.Exchange()), "Cancel creates no exchange file");
  CheckBytes(ReadBytes(f.Settings()), SettingsBytes(50, 50, 320, 240, 161), "settings file");
}

// A UTF-8 exchange file is shown; the window is moved, resized and its
// splitter dragged; the way the run ends decides whether "hq" is written.
void ShowsFileAndEnds(const Folder& f, Ending ending) {
  g_scenario = std::string("UTF-8 file, ") + Name(ending);
  // The exact bytes are kept so that endings which do not write can be checked byte for byte.
  const std::string original = kUtf8Bom + Encode(kExchangeText, CP_UTF8);
  WriteBytes(f.Exchange(), original);
  DeleteFileW(f.Settings().c_str());
  Running run(f);
  if (!run.Ready()) return;
  const std::vector<std::wstring> lines = run.MemoLines();
  CheckInt(static_cast<long>(lines.size()), 51, "text pane lines");
  ExpectLines(lines, {{1, L"図面ファイル名：C:\\図面\\配置図 01.drawing"},
                      {3, L"レイヤグループ[0]：1/100"},
                      {5, L"レイヤグループ[2]：1/50"},
                      {18, L"レイヤグループ[F]：1/200"},
                      {19, L"図面Ｘサイズ：420[mm]"},
                      {20, L"図面Ｙサイズ：297[mm]"},
                      {24, L"　W:2.5mm H:2.5mm D:0mm 色No.2"},
                      {43, L"　左下点：-1200，-800[mm]"},
                      {44, L"　右上点：3400，2600[mm]"},
                      {45, L"書込みレイヤグループ：10(A)"},
                      {46, L"書込みレイヤ：5(5)"},
                      {47, L"書込み線色　：3"},
                      {50, L"書込み文字種：0 W:2.5 H:2.5 D:0 色No.3"},
                      {51, L"書込み文字フォント：ＭＳ 明朝"}});
  ExpectRow(run, 1, {L"1", L"○", L"100", L"200", L""});
  ExpectRow(run, 2, {L"2", L"○", L"1500", L"-300.5", L"ln"});
  ExpectRow(run, 5, {L"5", L"○", L"12.5", L"-3", L"ci"});
  ExpectRow(run, 6, {L"6", L"－", L"0", L"0", L""});

  // Moves the window to (120, 130) at 560 × 480. The 40-pixel drag then takes the pane from 161 to
  // 201.
  SetWindowPos(run.Form(), nullptr, 120, 130, 560, 480, SWP_NOZORDER);
  run.DragSplitter(40);
  const auto memoHeight = [&] {
    const RECT m = WindowRect(run.Memo());
    return m.bottom - m.top;
  };
  WaitFor([&] { return memoHeight() == 201; });
  CheckInt(memoHeight(), 201, "text pane height after dragging the splitter");
  End(run, ending);
  CheckInt(run.WaitForExit(), 0, "exit code");
  if (Writes(ending)) {
    // The reply is written in UTF-8 with a byte-order mark, because the host's file was UTF-8.
    CheckBytes(ReadBytes(f.Exchange()), kUtf8Bom + "hq\r\n", "exchange file after OK");
  } else {
    CheckBytes(ReadBytes(f.Exchange()), original, "exchange file left as the host wrote it");
  }
  // Whatever the ending, the settings file records the moved window and the dragged pane height.
  CheckBytes(ReadBytes(f.Settings()), SettingsBytes(120, 130, 560, 480, 201), "settings file");
}

// The second start comes back where the first one ended; grid selection.
void RestoresGeometry(const Folder& f) {
  g_scenario = "second start";
  const std::string original = kUtf8Bom + Encode(kExchangeText, CP_UTF8);
  WriteBytes(f.Exchange(), original);
  WriteBytes(f.Settings(), SettingsBytes(140, 90, 600, 500, 120));
  Running run(f);
  if (!run.Ready()) return;
  const RECT r = WindowRect(run.Form());
  CheckInt(r.left, 140, "window left");
  CheckInt(r.top, 90, "window top");
  CheckInt(r.right - r.left, 600, "window width");
  CheckInt(r.bottom - r.top, 500, "window height");
  const RECT m = WindowRect(run.Memo());
  CheckInt(m.bottom - m.top, 120, "text pane height");

  // Columns are 24, 64, 100, 100, 100 wide and rows 24 high, each with a
  // grid line behind it: from cell (1, 1) to cell (3, 4).
  run.DragInGrid(POINT{25 + 30, 25 + 10}, POINT{25 + 65 + 101 + 50, 25 * 4 + 10});
  WaitFor([&] { return run.Selection().bottom == 4; });
  RECT s = run.Selection();
  CheckInt(s.left, 1, "selection left");
  CheckInt(s.top, 1, "selection top");
  CheckInt(s.right, 3, "selection right");
  CheckInt(s.bottom, 4, "selection bottom");
  // The expected result traces the move from the selection's bottom-right cell (3, 4): Down
  // reaches (3, 5), Right reaches (4, 5), and the selection shrinks to that one cell.
  PostMessageW(run.Grid(), WM_KEYDOWN, VK_DOWN, 1);
  PostMessageW(run.Grid(), WM_KEYDOWN, VK_RIGHT, 1);
  WaitFor([&] { return run.Selection().left == 4; });
  s = run.Selection();
  Check(s.left == 4 && s.top == 5 && s.right == 4 && s.bottom == 5, "arrow keys move a one-cell selection to (4, 5)");

  // Tab goes round the grid, the two buttons and the text pane.
  const HWND order[] = {run.OkButton(), run.CancelButton(), run.Memo(), run.Grid()};
  for (HWND next : order) {
    PostMessageW(run.Focus(), WM_KEYDOWN, VK_TAB, 1);
    WaitFor([&] { return run.Focus() == next; });
    Check(run.Focus() == next, "Tab moves the focus to the " + Utf8(ClassOf(next)) + " " + std::to_string(GetDlgCtrlID(next)));
  }
  // The first eight characters are the first line's label, which checks that moving the focus
  // through the pane did not change its text.
  CheckText(WindowText(run.Memo()).substr(0, 8), L"図面ファイル名：", "the text pane is unchanged");
  CheckInt(static_cast<long>(run.MemoLines().size()), 51, "text pane lines after Tab");

  End(run, Ending::Escape);
  CheckInt(run.WaitForExit(), 0, "exit code");
  CheckBytes(ReadBytes(f.Exchange()), original, "exchange file left as the host wrote it");
  CheckBytes(ReadBytes(f.Settings()), SettingsBytes(140, 90, 600, 500, 120), "settings file");
}

// Enter in the text pane is a line break there: the window stays open and the
// host's file is not touched, then or after Escape.
void EnterInTextPane(const Folder& f) {
  g_scenario = "Enter in the text pane";
  const std::string original = kUtf8Bom + Encode(kExchangeText, CP_UTF8);
  WriteBytes(f.Exchange(), original);
  Running run(f);
  if (!run.Ready()) return;
  Check(run.Focus() == run.Memo(), "the text pane has the focus when the window opens");
  // Enter adds a line, so the count goes from 51 to 52.
  PostMessageW(run.Memo(), WM_KEYDOWN, VK_RETURN, 1);
  WaitFor([&] { return run.MemoLineCount() == 52; });
  CheckInt(run.MemoLineCount(), 52, "text pane line count after Enter");
  // -1 after one second means the program is still running.
  Check(run.WaitForExit(1000) == -1 && IsWindowVisible(run.Form()), "the window stays open after Enter");
  CheckBytes(ReadBytes(f.Exchange()), original, "exchange file while the window is open");
  End(run, Ending::Escape);
  CheckInt(run.WaitForExit(), 0, "exit code");
  CheckBytes(ReadBytes(f.Exchange()), original, "exchange file after Escape");
}

// A file in the ANSI code page (932) is read and answered in it.
void AnsiFile(const Folder& f, Ending ending) {
  g_scenario = std::string("code page 932 file, ") + Name(ending);
  // Code page 932 bytes with no byte-order mark. A writing ending replies with a bare "hq\r\n" and
  // no mark.
  const std::string original = Encode(kExchangeText, 932);
  WriteBytes(f.Exchange(), original);
  Running run(f);
  if (!run.Ready()) return;
  ExpectLines(run.MemoLines(), {{1, L"図面ファイル名：C:\\図面\\配置図 01.drawing"}});
  End(run, ending);
  CheckInt(run.WaitForExit(), 0, "exit code");
  CheckBytes(ReadBytes(f.Exchange()), Writes(ending) ? std::string("hq\r\n") : original, "exchange file");
}

// A UTF-16 file is left alone by every way of closing but OK.
void Utf16File(const Folder& f, Ending ending) {
  g_scenario = std::string("UTF-16 file, ") + Name(ending);
  // UTF-16LE bytes after an FF FE mark. A writing ending replies with a plain "hq\r\n", not with
  // UTF-16.
  const std::string original = "\xFF\xFE" + Utf16Le(kExchangeText);
  WriteBytes(f.Exchange(), original);
  Running run(f);
  if (!run.Ready()) return;
  ExpectLines(run.MemoLines(), {{45, L"書込みレイヤグループ：10(A)"}});
  End(run, ending);
  CheckInt(run.WaitForExit(), 0, "exit code");
  CheckBytes(ReadBytes(f.Exchange()), Writes(ending) ? std::string("hq\r\n") : original, "exchange file");
}

// Closing while minimised keeps the position the window comes back to.
void MinimisedClose(const Folder& f) {
  g_scenario = "closed while minimised";
  WriteBytes(f.Settings(), SettingsBytes(100, 120, 600, 400, 150));
  Running run(f);
  if (!run.Ready()) return;
  // The 300 ms pause lets the minimise finish before the close is posted.
  ShowWindow(run.Form(), SW_MINIMIZE);
  Sleep(300);
  End(run, Ending::CloseBox);
  CheckInt(run.WaitForExit(), 0, "exit code");
  // The settings file must still hold the restored position and size, not the minimised window's.
  CheckBytes(ReadBytes(f.Settings()), SettingsBytes(100, 120, 600, 400, 150), "settings file");
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  // Exit code 2 is for usage and setup errors, which keeps them apart from 1, which means failed
  // checks.
  if (argc != 2) {
    std::fprintf(stderr, "usage: k739driver <path of k739.exe>\n");
    return 2;
  }
  // A fresh folder for the program and its files.
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  std::wstring program = argv[1];
  // For example, "/build/app/k739.exe" becomes "Z:\build\app\k739.exe".
  if (!program.empty() && program[0] == L'/') {  // a Unix path: Wine's drive Z: is the root
    for (wchar_t& c : program) c = c == L'/' ? L'\\' : c;
    program = L"Z:" + program;
  }
  Folder f;
  // The folder name includes this process's id, so two concurrent runs do not share files.
  f.dir = std::wstring(temp) + L"k739-e2e-" + std::to_wstring(GetCurrentProcessId()) + L"\\";
  CreateDirectoryW(f.dir.c_str(), nullptr);
  f.exe = f.dir + L"k739.exe";
  // The copy lives in the fresh folder, so its exchange and settings files are created there;
  // FALSE allows overwriting.
  if (!CopyFileW(program.c_str(), f.exe.c_str(), FALSE)) {
    std::fprintf(stderr, "cannot copy %s\n", Utf8(program).c_str());
    return 2;
  }

  // Scenarios run in this order and share the folder. Each one sets up the files it checks, and
  // any file it does not write is carried over from the scenario before it.
  NoFilesShowDefaults(f);
  for (Ending e : {Ending::Ok, Ending::Cancel, Ending::CloseBox, Ending::AltF4}) ShowsFileAndEnds(f, e);
  RestoresGeometry(f);
  EnterInTextPane(f);
  for (Ending e : {Ending::EnterOnGrid, Ending::AltN}) AnsiFile(f, e);
  for (Ending e : {Ending::AltY, Ending::Escape}) Utf16File(f, e);
  MinimisedClose(f);

  // RemoveDirectoryW only succeeds on an empty folder, so the three files are deleted first.
  for (const wchar_t* name : {L"JWC_TEMP.TXT", L"k739.dat", L"k739.exe"}) DeleteFileW((f.dir + name).c_str());
  RemoveDirectoryW(f.dir.c_str());
  std::printf("%d passed, %d failed\n", g_passed, g_failed);
  // Exit 0 only when no check failed.
  return g_failed == 0 ? 0 : 1;
}
