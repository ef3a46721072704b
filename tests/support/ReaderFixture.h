// A fixture for the reader's tests: one exchange object that reads lines as
// the lines of an exchange file, and a full description of the object's state
// for comparisons.
#ifndef RIREVADE_TESTS_READERFIXTURE_H
#define RIREVADE_TESTS_READERFIXTURE_H

#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>

#include "RecordText.h"
#include "RirEvade/RirEvade.h"
#include "read/Reader.h"
#include "TestSupport.h"

namespace testsupport {

// Every field of the exchange object, private ones included, as text; two
// objects in the same state give the same text.
inline std::string Snapshot(RirEvade::TJGdata& g) {
  RirEvade::TJGdataTestAccess a(g);
  std::ostringstream o;
  FieldWriter w(o, '\n');
  w("w_FlgLGrp", a.FlgLGrp())("w_FlgLay", a.FlgLay())("w_FlgCol", a.FlgCol())("w_FlgLtp", a.FlgLtp());
  w("w_FlgWid", a.FlgWid())("w_FlgMjs", a.FlgMjs())("w_FlgMbs", a.FlgMbs())("w_FlgFont", a.FlgFont());
  w("w_FlgPCol", a.FlgPCol())("w_FlgSCol", a.FlgSCol());
  w("w_IPNo", a.IPNo())("w_LGrp", a.LGrp())("w_Lay", a.Lay())("w_Col", a.Col())("w_Ltp", a.Ltp());
  w("w_Wid", a.Wid())("w_Mjs", a.Mjs())("w_MjsW", a.MjsW())("w_MjsH", a.MjsH())("w_MjsD", a.MjsD());
  w("w_MjsC", a.MjsC())("w_Mbs", a.Mbs())("w_Font", a.Font())("w_Attr", a.Attr());
  w("w_CrvNo", a.CrvNo())("w_CrvFl", a.CrvFl())("w_DimFl", a.DimFl())("w_PtCol", a.PtCol());
  w("w_SlCol", a.SlCol());
  w("MojiCode", g.MojiCode)("Jikukaku", g.Jikukaku)("ZumenFile", g.ZumenFile);
  w("LGrpScale", g.LGrpScale)("ZumenXsize", g.ZumenXsize)("ZumenYsize", g.ZumenYsize);
  w("Mojisyu", g.Mojisyu)("RGB", g.RGB)("Zusun", g.Zusun);
  w("AreaX1", g.AreaX1)("AreaY1", g.AreaY1)("AreaX2", g.AreaX2)("AreaY2", g.AreaY2);
  w("CurLGrp", g.CurLGrp)("CurLay", g.CurLay)("CurCol", g.CurCol)("CurLtp", g.CurLtp);
  w("CurWid", g.CurWid)("CurMjs", g.CurMjs)("CurMjsW", g.CurMjsW)("CurMjsH", g.CurMjsH);
  w("CurMjsD", g.CurMjsD)("CurMjsC", g.CurMjsC)("CurFont", g.CurFont);
  w("IPoints", g.IPoints)("IPointN", g.IPointN)("WidF", g.WidF);
  w("LGrpStat", g.LGrpStat)("LGrpName", g.LGrpName)("LayStat", g.LayStat)("LayName", g.LayName);
  w("EntN", g.EntN)("EntNo", g.EntNo);
  w("EntLineN", g.EntLineN)("EntLine", g.EntLine)("EntSunLine", g.EntSunLine);
  w("EntCircN", g.EntCircN)("EntCirc", g.EntCirc)("EntArcN", g.EntArcN)("EntArc", g.EntArc);
  w("EntTextN", g.EntTextN)("EntText", g.EntText)("EntPntN", g.EntPntN)("EntPnt", g.EntPnt);
  w("EntMarkN", g.EntMarkN)("EntMark", g.EntMark)("EntDimN", g.EntDimN)("EntDim", g.EntDim);
  w("EntBlkN", g.EntBlkN)("EntBlk", g.EntBlk);
  w("EntSld2N", g.EntSld2N)("EntSld2", g.EntSld2)("EntSld3N", g.EntSld3N)("EntSld3", g.EntSld3);
  w("EntSld4N", g.EntSld4N)("EntSld4", g.EntSld4);
  w("EntSldCN", g.EntSldCN)("EntSldC", g.EntSldC)("EntSldEN", g.EntSldEN)("EntSldE", g.EntSldE);
  w("EntSldON", g.EntSldON)("EntSldO", g.EntSldO)("EntSldGN", g.EntSldGN)("EntSldG", g.EntSldG);
  w("t_MemN", g.t_MemN)("t_Mem", g.t_Mem)("t_PLineN", g.t_PLineN)("t_PLine", g.t_PLine);
  w("aCol", g.aCol)("aSCol", g.aSCol);
  return o.str();
}

// Reads lines into g, in order, as the lines of one exchange file, through
// the reader's own load (UTF-16 with byte-order mark, so that every unit
// arrives as given); MojiCode keeps its value. A line holds no CR, LF or NUL:
// in a file those would end it (ParseTempLine takes them within a line).
inline void LoadLines(RirEvade::TJGdata& g, std::initializer_list<std::u16string_view> lines) {
  std::u16string text;
  for (std::u16string_view line : lines) {
    if (line.find_first_of(std::u16string_view(u"\r\n\0", 3)) != std::u16string_view::npos) {
      ADD_FAILURE() << "a line break or NUL inside the line \"" << Utf8(line) << "\"";
      return;
    }
    text.append(line).append(u"\r\n");
  }
  const bool mojiCode = g.MojiCode;
  RirEvade::detail::LoadTempFileBytes(g, Utf16Bytes(text, false));
  g.MojiCode = mojiCode;
}

}  // namespace testsupport

// Reads lines into one exchange object.
class ReaderTest : public ::testing::Test {
 protected:
  // Reads lines as the lines of one exchange file (LoadLines).
  void Parse(std::initializer_list<std::u16string_view> lines) { testsupport::LoadLines(g, lines); }

  RirEvade::TJGdata g;
  RirEvade::TJGdataTestAccess a{g};
};

#endif  // RIREVADE_TESTS_READERFIXTURE_H
