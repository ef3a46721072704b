// The exchange object's lifetime, defaults, entity index and attribute stamp.
#include "RirEvade/RirEvade.h"
#include "RirEvade/detail/Defaults.h"
#include "RirEvade/detail/Growth.h"

namespace RirEvade {

// RGB is value-initialised only here. DataInit leaves RGB alone, so calling DataInit again to
// start over keeps RGB's values.
TJGdata::TJGdata() : RGB{} { DataInit(); }

// Releases the arrays through DataFree; the plain fields die with the object.
TJGdata::~TJGdata() { DataFree(); }

// Resets the w_ state, the drawing settings and the Cur* values, and empties every entity array,
// EntNo and the t_ buffers. Because of this it can be called again to start a fresh drawing.
void TJGdata::DataInit() {
  // All ten w_Flg flags start out true.
  w_FlgLGrp = w_FlgLay = w_FlgCol = w_FlgLtp = w_FlgWid = true;
  w_FlgMjs = w_FlgMbs = w_FlgFont = w_FlgPCol = w_FlgSCol = true;
  w_IPNo = 0;
  w_LGrp = 0;
  w_Lay = 0;
  // Colour and line type start at 1, while width, layer group and layer start at 0.
  w_Col = 1;
  w_Ltp = 1;
  w_Wid = 0;
  w_Mjs = 1;
  // The starting text kind is 1, with width and height 2.0 and spacing 0.0.
  w_MjsW = 2.0;
  w_MjsH = 2.0;
  w_MjsD = 0.0;
  w_MjsC = 1;
  w_Mbs = 0;
  w_Font = detail::kDefaultFont;
  w_Attr = 0;
  w_CrvNo = 0;
  w_CrvFl = false;
  w_DimFl = false;
  w_PtCol = 1;
  w_SlCol = 0;

  MojiCode = false;
  Jikukaku = 0.0;
  ZumenFile.clear();
  LGrpScale.fill(1.0);
  ZumenXsize = 1189.0;
  ZumenYsize = 841.0;
  // Entry 0 is value-initialised. Every later entry gets 3.0, 3.0, 0.0 and 2.
  Mojisyu[0] = TMojisyu{};
  for (std::size_t k = 1; k < Mojisyu.size(); ++k) Mojisyu[k] = TMojisyu{3.0, 3.0, 0.0, 2};
  // RGB keeps its values.
  Zusun = false;
  AreaX1 = AreaY1 = AreaX2 = AreaY2 = 0.0;
  CurLGrp = 0;
  CurLay = 0;
  CurCol = 1;
  CurLtp = 1;
  CurWid = 0;
  CurMjs = 1;
  CurMjsW = 2.0;
  CurMjsH = 2.0;
  CurMjsD = 0.0;
  CurMjsC = 1;
  CurFont.clear();
  // IPoints holds 100 default slots, while IPointN says that none of them is in use yet.
  IPoints.assign(100, TJwwIndPoint{});
  IPointN = 0;
  WidF = false;
  // There are 16 layer group slots and 256 layer slots, each with status 0 and an empty name.
  LGrpStat.assign(16, 0);
  LGrpName.assign(16, std::u16string());
  LayStat.assign(256, 0);
  LayName.assign(256, std::u16string());

  // The index and all fifteen kind counts go back to zero together, because EntNo entries point
  // into the kind arrays.
  EntN = 0;
  detail::Release(EntNo);
  EntLineN = EntCircN = EntArcN = EntTextN = EntPntN = EntMarkN = EntDimN = EntBlkN = 0;
  EntSld2N = EntSld3N = EntSld4N = EntSldCN = EntSldEN = EntSldON = EntSldGN = 0;
  detail::Release(EntLine);
  detail::Release(EntCirc);
  detail::Release(EntArc);
  detail::Release(EntText);
  detail::Release(EntPnt);
  detail::Release(EntMark);
  detail::Release(EntDim);
  detail::Release(EntBlk);
  detail::Release(EntSld2);
  detail::Release(EntSld3);
  detail::Release(EntSld4);
  detail::Release(EntSldC);
  detail::Release(EntSldE);
  detail::Release(EntSldO);
  detail::Release(EntSldG);
  // The pending dimension line gets colour 1, line type 1 and x2 of 1.0. TextOrDimension copies it
  // into a dimension's line.
  EntSunLine = TJwwEntLine{};
  EntSunLine.att.Col = 1;
  EntSunLine.att.Ltp = 1;
  EntSunLine.x2 = 1.0;

  t_MemN = 0;
  detail::Release(t_Mem);
  t_PLineN = 0;
  detail::Release(t_PLine);
  aCol = 0;
  aSCol = 0;
}

// Releases storage only: EntN, the kind counts and the other fields keep their values.
void TJGdata::DataFree() {
  detail::Release(LGrpStat);
  detail::Release(LGrpName);
  detail::Release(LayStat);
  detail::Release(LayName);
  detail::Release(IPoints);
  detail::Release(EntNo);
  detail::Release(EntLine);
  detail::Release(EntCirc);
  detail::Release(EntArc);
  detail::Release(EntText);
  detail::Release(EntPnt);
  detail::Release(EntMark);
  detail::Release(EntDim);
  detail::Release(EntBlk);
  detail::Release(EntSld2);
  detail::Release(EntSld3);
  detail::Release(EntSld4);
  detail::Release(EntSldC);
  detail::Release(EntSldE);
  detail::Release(EntSldO);
  detail::Release(EntSldG);
  detail::Release(t_Mem);
  detail::Release(t_PLine);
}

void TJGdata::CopyEntAttr(TJwwEntAttr& a1, const TJwwEntAttr& a2) { a1 = a2; }

// yn is the kind number, as in EntKindName, and no is the position in that kind's array. Replay
// uses exactly this pair to find the record.
void TJGdata::AddEntNo(std::int32_t yn, std::int32_t no) {
  detail::AppendEntry(EntNo, EntN) = TJwwEntNo{yn, no};
}

// Copies seven of the w_ values. Fields of att that are not assigned here keep what they held.
void TJGdata::SetEntAttr(TJwwEntAttr& att) {
  att.IPNo = w_IPNo;
  att.LGrp = w_LGrp;
  att.Lay = w_Lay;
  att.Col = w_Col;
  att.Ltp = w_Ltp;
  att.Wid = w_Wid;
  att.Attr = w_Attr;
}

}  // namespace RirEvade
