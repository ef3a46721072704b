// The main window.
#include "Unit1.h"

#include <vector>

#include "MainViewText.h"
#include "MyFunc/MyFunc.h"
#include "WindowSettings.h"
#include "ui/WideText.h"

namespace {

constexpr COLORREF kBackground = RGB(192, 220, 192);
constexpr int kIconId = 1;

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
    : ui::Form(u"k739 - 取り込みテスト（２）", 464, 337),
      StringGrid1(k739::kGridColumns, k739::kGridRows, 1, 1),
      Button1(IDOK, u"ＯＫ (&Y)"),
      Button2(IDCANCEL, u"キャンセル (&N)") {
  SetColor(kBackground);
  SetFont(u"Tahoma", 13);
  SetIcon(kIconId);

  // Tab order: the text pane, the grid, the panel's buttons.
  Memo1.SetParent(*this);
  Memo1.SetAlign(ui::Align::Top);
  Memo1.SetBounds(0, 0, 464, 161);
  Splitter1.SetParent(*this);
  Splitter1.SetAlign(ui::Align::Top);
  Splitter1.SetBounds(0, 161, 464, 3);
  Splitter1.SetTarget(Memo1);
  StringGrid1.SetParent(*this);
  StringGrid1.SetAlign(ui::Align::Client);
  StringGrid1.SetDefaultColWidth(100);
  Panel1.SetParent(*this);
  Panel1.SetAlign(ui::Align::Bottom);
  Panel1.SetBounds(0, 296, 464, 41);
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
    Memo1.SetHeight(*settings.memoHeight);
    Realign();
  }
}

void TForm1::SaveDatFile() {
  k739::WriteWindowSettings(DatFile, Left(), Top(), Width(), Height(), Memo1.Height());
}
