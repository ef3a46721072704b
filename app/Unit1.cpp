// The main window.
#include "Unit1.h"

#include <algorithm>
#include <vector>

#include "MainViewText.h"
#include "MyFunc/MyFunc.h"
#include "WindowSettings.h"
#include "ui/WideText.h"

namespace {

constexpr COLORREF kBackground = RGB(192, 220, 192);
constexpr int kIconId = 1;

// The design-time layout, in pixels: it is not scaled with the screen
// resolution.
constexpr int kClientWidth = 464;
constexpr int kClientHeight = 337;
constexpr int kMemoHeight = 161;
constexpr int kSplitterHeight = 3;
constexpr int kPanelHeight = 41;
// Dragging the splitter leaves the text pane and the grid at least this high
// (the pane keeps a smaller height it already had).
constexpr int kMinDraggedHeight = 30;

// The position just after the last path separator.
std::size_t FileNameStart(const std::u16string& path) {
  const std::size_t sep = path.find_last_of(u"\\/:");
  return sep == std::u16string::npos ? 0 : sep + 1;
}

// path with its extension (from the last dot of its file name) replaced.
std::u16string ChangeExtension(const std::u16string& path, const std::u16string& extension) {
  const std::size_t dot = path.find_last_of(u'.');
  if (dot == std::u16string::npos || dot < FileNameStart(path)) return path + extension;
  return path.substr(0, dot) + extension;
}

}  // namespace

TForm1::TForm1()
    : ui::Form(u"k739 - 取り込みテスト（２）", kClientWidth, kClientHeight),
      StringGrid1(k739::kGridColumns, k739::kGridRows, 1, 1),
      Button1(IDOK, u"ＯＫ (&Y)"),
      Button2(IDCANCEL, u"キャンセル (&N)"),
      memoHeight_(kMemoHeight) {
  SetColor(kBackground);
  SetFont(u"Tahoma", 13);
  SetIcon(kIconId);

  // Tab order: the text pane, the grid, the panel's buttons. Layout places
  // them; the buttons keep their places on the panel.
  Memo1.SetParent(*this);
  Splitter1.SetParent(*this);
  Splitter1.OnMoved = [this](int startTop, int top) { Splitter1Moved(startTop, top); };
  StringGrid1.SetParent(*this);
  StringGrid1.SetDefaultColWidth(100);
  Panel1.SetParent(*this);
  Panel1.SetColor(kBackground);
  Button1.SetParent(Panel1);
  Button1.SetBounds(4, 4, 85, 35);
  Button1.SetDefault(true);
  Button1.OnClick = [this] { Button1Click(); };
  Button2.SetParent(Panel1);
  Button2.SetBounds(100, 4, 130, 35);
  Button2.OnClick = [this] { Button2Click(); };
  SetDefaultButton(Button1);
  SetCancelButton(Button2);

  OnShow = [this] { FormShow(); };
  OnClose = [this] { FormClose(); };
}

void TForm1::Layout(int clientWidth, int clientHeight) {
  const int gridTop = memoHeight_ + kSplitterHeight;
  Memo1.SetBounds(0, 0, clientWidth, memoHeight_);
  Splitter1.SetBounds(0, memoHeight_, clientWidth, kSplitterHeight);
  Panel1.SetBounds(0, clientHeight - kPanelHeight, clientWidth, kPanelHeight);
  StringGrid1.SetBounds(0, gridTop, clientWidth, clientHeight - kPanelHeight - gridTop);
}

// The splitter sits right below the text pane, so its top is the pane's
// height.
void TForm1::Splitter1Moved(int startTop, int top) {
  const int lowest = std::min(kMinDraggedHeight, startTop);
  const int highest = ClientSize().cy - kSplitterHeight - kPanelHeight - kMinDraggedHeight;
  const int height = std::clamp(top, lowest, std::max(highest, lowest));
  if (height == memoHeight_) return;
  memoHeight_ = height;
  Relayout();
  UpdateWindow(Handle());
}

void TForm1::FormShow() {
  const std::u16string exe = MyFunc::ProgramPath();
  AppPath = exe.substr(0, FileNameStart(exe));
  DatFile = ChangeExtension(exe, u".dat");
  OpenDatFile();
  OKflag = false;

  JG = std::make_unique<RirEvade::TJGdata>();
  JG->OpenTempFile(AppPath + u"JWC_TEMP.TXT");

  Memo1.Clear();
  Memo1.SetText(k739::MemoText(k739::MemoLines(*JG)));

  StringGrid1.SetColWidth(0, 24);
  StringGrid1.SetColWidth(1, 64);
  const k739::GridTexts cells = k739::GridCells(*JG);
  for (int row = 0; row < k739::kGridRows; ++row) {
    for (int col = 0; col < k739::kGridColumns; ++col) {
      StringGrid1.SetCell(col, row, cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]);
    }
  }
}

void TForm1::FormClose() {
  if (OKflag && JG) JG->SaveTempFile(AppPath + u"JWC_TEMP.TXT");
  JG.reset();
  SaveDatFile();
}

void TForm1::Button1Click() {
  OKflag = true;
  Close();
}

void TForm1::Button2Click() {
  OKflag = false;
  Close();
}

void TForm1::OpenDatFile() {
  const k739::WindowSettings settings = k739::ReadWindowSettings(DatFile);
  SetBounds(settings.left, settings.top, settings.width, settings.height);
  if (settings.memoHeight) {
    memoHeight_ = std::max(*settings.memoHeight, 0);
    Relayout();
  }
}

void TForm1::SaveDatFile() {
  k739::WriteWindowSettings(DatFile, Left(), Top(), Width(), Height(), Memo1.Height());
}
