// The exchange object's lifetime, defaults, entity index and attribute stamp.
#include <utility>

#include "RirEvade/RirEvade.h"
#include "model/Internals.h"

namespace RirEvade {

// RGB is zeroed here because DataInit leaves RGB untouched, so later calls to DataInit keep its
// values.
TJGdata::TJGdata() : RGB{} { DataInit(); }

TJGdata::~TJGdata() { DataFree(); }

void TJGdata::DataInit() {
  // Running DataFree first makes DataInit a full reset even on an object already in use.
  DataFree();  // every array starts empty
  S_Init();    // the force flags and the current attributes
  w_IPNo = 0;
  w_Attr = 0;
  w_CrvNo = 0;
  w_CrvFl = false;
  w_DimFl = false;

  MojiCode = false;
  Jikukaku = 0.0;
  ZumenFile.clear();
  LGrpScale.fill(1.0);
  ZumenXsize = 1189.0;
  ZumenYsize = 841.0;
  Mojisyu[0] = TMojisyu{};
  // Kind 0 keeps the default TMojisyu, and every later kind starts at width 3, height 3, spacing 0
  // and colour 2.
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
  // One hundred indicated-point entries are allocated, but none counts until IPointN grows.
  IPoints.assign(100, TJwwIndPoint{});
  IPointN = 0;
  WidF = false;
  LGrpStat.assign(16, 0);
  LGrpName.assign(16, std::u16string());
  LayStat.assign(256, 0);
  LayName.assign(256, std::u16string());

  EntN = 0;
  EntLineN = EntCircN = EntArcN = EntTextN = EntPntN = EntMarkN = EntDimN = EntBlkN = 0;
  EntSld2N = EntSld3N = EntSld4N = EntSldCN = EntSldEN = EntSldON = EntSldGN = 0;
  // The default EntSunLine is a unit line from the origin along x, with colour 1 and line type 1.
  EntSunLine = TJwwEntLine{};
  EntSunLine.att.Col = 1;
  EntSunLine.att.Ltp = 1;
  EntSunLine.x2 = 1.0;

  t_MemN = 0;
  t_PLineN = 0;
  aCol = 0;
  aSCol = 0;
}

// Release swaps each array with an empty one, so storage is returned and not just cleared.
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

void TJGdata::AddEntNo(std::int32_t yn, std::int32_t no) {
  // The index grows through AppendEntry in blocks of 1000 entries.
  detail::AppendEntry(EntNo, EntN) = TJwwEntNo{yn, no};
}

void detail::Internals::SetTextKind(const TJGdata& g, TJwwEntText& t) {
  t.cc = g.w_Mbs;
  t.cn = g.w_Mjs;
  // Kinds 1 to 10 take size and colour from the Mojisyu table; kind 0 and any other kind take the
  // free size and colour.
  if (g.w_Mjs >= 1 && g.w_Mjs <= 10) {
    const TMojisyu& kind = g.Mojisyu[static_cast<std::size_t>(g.w_Mjs)];
    t.mw = kind.w;
    t.mh = kind.h;
    t.md = kind.d;
    t.att.Col = kind.col;
  } else {
    t.mw = g.w_MjsW;
    t.mh = g.w_MjsH;
    t.md = g.w_MjsD;
    t.att.Col = g.w_MjsC;
  }
}

void detail::Internals::FillText(const TJGdata& g, TJwwEntText& t, std::int32_t no, double x1,
                                 double y1, double x2, double y2, std::u16string st) {
  t.no = no;
  SetTextKind(g, t);
  t.x1 = x1;
  t.y1 = y1;
  t.x2 = x2;
  t.y2 = y2;
  t.fo = g.w_Font;
  t.st = std::move(st);
}

// These seven current attributes are copied into every stored entity; a text's colour is replaced
// afterwards by its text kind.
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
