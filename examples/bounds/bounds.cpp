// bounds: a plug-in that draws the bounding rectangle of the selection as one
// curve group in colour 5, and "25 entities" (the count) above its top-left
// corner. Extents: the points of lines, points, marks and solids; for circles,
// arcs and circular solids the box of the whole circle or ellipse they lie on;
// dimensions by their line and text point; texts and block references by
// their reference point, since fonts and block definitions are not known
// here. Nothing selected: the comment "h#bounds: nothing selected" and no
// drawing. A selection without area gets the text but no rectangle.
//
//   bounds [EXCHANGE-FILE]    (arguments and exit status as in recolour)
#include <algorithm>
#include <cmath>
#include <string>

#include <MyFunc/MyFunc.h>
#include <RirEvade/RirEvade.h>

namespace {

using namespace RirEvade;

struct Box {
  double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  bool Empty() const { return !std::isfinite(x1 - x0) || !std::isfinite(y1 - y0); }
};

// One overload per record type: VisitEntity calls the one of each entity.
struct AddExtent {
  Box& b;
  void P(double x, double y) const {
    b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
    b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
  }
  // A circle of radius r, or an ellipse of flattening ratio he at any tilt.
  void Round(double cx, double cy, double r, double he = 1) const {
    const double a = std::fabs(r) * std::max(1.0, std::fabs(he));
    P(cx - a, cy - a), P(cx + a, cy + a);
  }
  void operator()(const TJwwEntLine& e) const { P(e.x1, e.y1), P(e.x2, e.y2); }
  void operator()(const TJwwEntCircle& e) const { Round(e.cx, e.cy, e.cr); }
  void operator()(const TJwwEntArc& e) const { Round(e.cx, e.cy, e.cr, e.he); }
  void operator()(const TJwwEntText& e) const { P(e.x1, e.y1); }
  void operator()(const TJwwEntPnt& e) const { P(e.px, e.py); }
  void operator()(const TJwwEntMark& e) const { P(e.px, e.py); }
  void operator()(const TJwwEntDim& e) const { (*this)(e.lin), (*this)(e.txt); }
  void operator()(const TJwwEntBlk& e) const { P(e.px, e.py); }
  void operator()(const TJwwEntSld2& e) const { P(e.x1, e.y1), P(e.x2, e.y2); }
  void operator()(const TJwwEntSld3& e) const { P(e.x1, e.y1), P(e.x2, e.y2), P(e.x3, e.y3); }
  void operator()(const TJwwEntSld4& e) const {
    P(e.x1, e.y1), P(e.x2, e.y2), P(e.x3, e.y3), P(e.x4, e.y4);
  }
  void operator()(const TJwwEntSldC& e) const { Round(e.cx, e.cy, e.cr, e.he); }  // kinds 12, 13
  void operator()(const TJwwEntSldD& e) const { Round(e.cx, e.cy, e.cr, e.he); }  // kinds 14, 15
};

int Run(const std::u16string& path) {
  TJGdata jg;
  if (!jg.OpenTempFile(path)) return 1;
  Box box;
  for (std::int32_t i = 0; i < jg.EntN; ++i) VisitEntity(jg, jg.EntNo[i], AddExtent{box});

  jg.S_Init();
  if (box.Empty()) {
    jg.S_Comment(u"bounds: nothing selected");
  } else {
    if (jg.Zusun) jg.SendMem(u"bz");  // the coordinates are in drawing size, as read
    jg.S_Col(5, 0);
    jg.S_Ltp(1, 0);
    if (box.x1 > box.x0 && box.y1 > box.y0) {
      jg.S_PLineSet(box.x0, box.y0, box.x1, box.y0);
      jg.S_PLineSet(box.x1, box.y0, box.x1, box.y1);
      jg.S_PLineSet(box.x1, box.y1, box.x0, box.y1);
      jg.S_PLineSet(box.x0, box.y1, box.x0, box.y0);
      jg.S_PLine();  // "pl", four line records, "#"
    }
    // Left to right, in the host's current text kind.
    jg.S_Text(0, box.x0, box.y1, 1, 0, MyFunc::IToStr(jg.EntN) + u" entities");
  }
  return jg.SaveTempFile(path) ? 0 : 1;
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
  if (argc < 2) return Run(ExchangeFilePath());
  const std::wstring arg(argv[1]);
  return Run(std::u16string(arg.begin(), arg.end()));
}
#else
int main(int argc, char** argv) {
  return Run(argc < 2 ? ExchangeFilePath() : MyFunc::Utf8ToUtf16(argv[1]));
}
#endif
