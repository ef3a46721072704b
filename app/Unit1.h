// The main window of the test front end: it shows what the exchange library
// read from the host's exchange file beside the program, writes the answer
// ("hq") after OK, and remembers its position, size and text-pane height in
// the settings file beside the program.
#ifndef K739_UNIT1_H
#define K739_UNIT1_H

#include <memory>
#include <string>

#include "RirEvade/RirEvade.h"
#include "ui/Button.h"
#include "ui/Form.h"
#include "ui/Memo.h"
#include "ui/Panel.h"
#include "ui/Splitter.h"
#include "ui/StringGrid.h"

class TForm1 : public ui::Form {
 public:
  TForm1();

  // Applies the settings file: position (50, 50) and size 320 x 240 first,
  // then the values the file holds.
  void OpenDatFile();
  // Writes the window's position and size and the text pane's height into
  // the settings file; a failed write leaves an earlier file as it was.
  void SaveDatFile();

  // The exchange object, from the window's showing to its closing.
  std::unique_ptr<RirEvade::TJGdata> JG;

 protected:
  // The text pane across the top at its height, the splitter below it, the
  // button panel across the bottom and the grid in between, all in pixels.
  void Layout(int clientWidth, int clientHeight) override;

 private:
  void FormShow();
  void FormClose();
  void Button1Click();
  void Button2Click();
  void Splitter1Moved(int startTop, int top);

  ui::Memo Memo1;
  ui::Splitter Splitter1;
  ui::StringGrid StringGrid1;
  ui::Panel Panel1;
  ui::Button Button1;
  ui::Button Button2;

  std::u16string AppPath;  // the program's folder, with a trailing separator
  std::u16string DatFile;  // the settings file: the program's path with ".dat"
  bool OKflag = false;     // OK was chosen: the exchange file is written on close
  int memoHeight_;         // the text pane's height, which the splitter changes
};

#endif  // K739_UNIT1_H
