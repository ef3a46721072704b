// A fixture for the reader's tests: one exchange object, lines parsed one at
// a time, and a full description of the object's state for comparisons.
#ifndef RIREVADE_TESTS_READERFIXTURE_H
#define RIREVADE_TESTS_READERFIXTURE_H

#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>

#include "RirEvade/RirEvade.h"
#include "TestSupport.h"

namespace testsupport {

// Every field of the exchange object, private ones included, as text; two
// objects in the same state give the same text.
inline std::string Snapshot(RirEvade::TJGdata& g) {
  // TJGdataTestAccess reads the private members of g, and public members are read from g directly.
  // Both views must come from the same object, or the text would mix two states.
  RirEvade::TJGdataTestAccess a(g);
  std::ostringstream o;
  // Seventeen significant digits tell apart any two distinct doubles. Under the default of six,
  // 0.1 and 0.1000001 would print alike, so two different states would compare equal.
  o.precision(17);
  // Each string is converted to UTF-8 and wrapped in quotes. An empty string therefore still
  // leaves a visible "" instead of vanishing between two spaces.
  auto s = [&](const std::u16string& t) { o << '"' << Utf8(t) << "\" "; };
  // Writes the attribute block that every entity carries, in parentheses. Every entity writer
  // below calls it before that entity's own fields.
  auto att = [&](const RirEvade::TJwwEntAttr& t) {
    o << '(' << t.IPNo << ' ' << t.LGrp << ' ' << t.Lay << ' ' << t.Col << ' ' << t.Ltp << ' '
      << t.Wid << ' ' << t.Attr << ") ";
  };
  // Shared by the line list, the single EntSunLine and each dimension's line, so all three print
  // the same field order.
  auto line = [&](const RirEvade::TJwwEntLine& l) {
    att(l.att);
    o << l.CrvNo << ' ' << l.x1 << ' ' << l.y1 << ' ' << l.x2 << ' ' << l.y2 << ' ';
  };
  // Numeric fields come first, then the two strings fo and st, each quoted by s.
  auto text = [&](const RirEvade::TJwwEntText& t) {
    att(t.att);
    o << t.no << ' ' << t.cc << ' ' << t.cn << ' ' << t.mw << ' ' << t.mh << ' ' << t.md << ' '
      << t.x1 << ' ' << t.y1 << ' ' << t.x2 << ' ' << t.y2 << ' ';
    s(t.fo);
    s(t.st);
  };
  // The ten flags print as bare 0 or 1 digits with no separator, making one ten-character run.
  for (bool f : {a.FlgLGrp(), a.FlgLay(), a.FlgCol(), a.FlgLtp(), a.FlgWid(), a.FlgMjs(),
                 a.FlgMbs(), a.FlgFont(), a.FlgPCol(), a.FlgSCol()})
    o << f;
  // The private current values, in a fixed order; the flag run and this block share the first
  // output line.
  o << ' ' << a.IPNo() << ' ' << a.LGrp() << ' ' << a.Lay() << ' ' << a.Col() << ' ' << a.Ltp()
    << ' ' << a.Wid() << ' ' << a.Mjs() << ' ' << a.MjsW() << ' ' << a.MjsH() << ' ' << a.MjsD()
    << ' ' << a.MjsC() << ' ' << a.Mbs() << ' ';
  s(a.Font());
  o << a.Attr() << ' ' << a.CrvNo() << ' ' << a.CrvFl() << ' ' << a.DimFl() << ' ' << a.PtCol()
    << ' ' << a.SlCol() << '\n';
  // The line breaks only group sections so a failed comparison is easier to read. Both sides of a
  // comparison get them in the same places.
  o << g.MojiCode << ' ' << g.Jikukaku << ' ';
  s(g.ZumenFile);
  // Every element of LGrpScale is printed, unset ones included, so a value written to the wrong
  // index shows up.
  for (double v : g.LGrpScale) o << v << ' ';
  o << g.ZumenXsize << ' ' << g.ZumenYsize << '\n';
  for (const auto& m : g.Mojisyu) o << m.w << ' ' << m.h << ' ' << m.d << ' ' << m.col << ' ';
  for (auto v : g.RGB) o << v << ' ';
  o << '\n' << g.Zusun << ' ' << g.AreaX1 << ' ' << g.AreaY1 << ' ' << g.AreaX2 << ' ' << g.AreaY2
    << ' ' << g.CurLGrp << ' ' << g.CurLay << ' ' << g.CurCol << ' ' << g.CurLtp << ' '
    << g.CurWid << ' ' << g.CurMjs << ' ' << g.CurMjsW << ' ' << g.CurMjsH << ' ' << g.CurMjsD
    << ' ' << g.CurMjsC << ' ';
  s(g.CurFont);
  // The container size is printed before the entries. Tables of different lengths then cannot give
  // the same text by running into the next field.
  o << '\n' << g.IPoints.size() << ' ';
  for (const auto& p : g.IPoints) o << p.flg << ' ' << p.x << ' ' << p.y << ' ' << p.sta << ' ';
  // IPointN is printed apart from the container size, so a counter that disagrees with the table
  // shows up.
  o << g.IPointN << ' ' << g.WidF << '\n';
  for (auto v : g.LGrpStat) o << v << ' ';
  for (const auto& v : g.LGrpName) s(v);
  for (auto v : g.LayStat) o << v << ' ';
  for (const auto& v : g.LayName) s(v);
  // Each entity kind prints its counter and then its container size. The two are compared
  // separately: appending an entity without bumping its counter, or the reverse, changes the text.
  o << '\n' << g.EntN << ' ' << g.EntNo.size() << ' ';
  for (const auto& e : g.EntNo) o << e.yn << ' ' << e.no << ' ';
  o << '\n' << g.EntLineN << ' ' << g.EntLine.size() << ' ';
  for (const auto& e : g.EntLine) line(e);
  // EntSunLine is a single line, not a list, so it is printed once after the line list.
  line(g.EntSunLine);
  o << '\n' << g.EntCircN << ' ' << g.EntCirc.size() << ' ';
  // The comma operator runs att first, then writes the centre and radius. The same pattern is used
  // for points and blocks below.
  for (const auto& e : g.EntCirc) att(e.att), o << e.cx << ' ' << e.cy << ' ' << e.cr << ' ';
  o << '\n' << g.EntArcN << ' ' << g.EntArc.size() << ' ';
  for (const auto& e : g.EntArc) {
    att(e.att);
    o << e.cx << ' ' << e.cy << ' ' << e.cr << ' ' << e.sa << ' ' << e.ea << ' ' << e.he << ' '
      << e.ka << ' ';
  }
  o << '\n' << g.EntTextN << ' ' << g.EntText.size() << ' ';
  for (const auto& e : g.EntText) text(e);
  o << '\n' << g.EntPntN << ' ' << g.EntPnt.size() << ' ';
  for (const auto& e : g.EntPnt) att(e.att), o << e.px << ' ' << e.py << ' ';
  o << '\n' << g.EntMarkN << ' ' << g.EntMark.size() << ' ';
  for (const auto& e : g.EntMark) {
    att(e.att);
    o << e.px << ' ' << e.py << ' ' << e.bai << ' ' << e.ang << ' ' << e.cod << ' ';
  }
  o << '\n' << g.EntDimN << ' ' << g.EntDim.size() << ' ';
  // A dimension prints its own attributes, then its line and its text, each of which repeats its
  // own attribute block.
  for (const auto& e : g.EntDim) att(e.att), line(e.lin), text(e.txt);
  o << '\n' << g.EntBlkN << ' ' << g.EntBlk.size() << ' ';
  for (const auto& e : g.EntBlk) att(e.att), o << e.px << ' ' << e.py << ' ', s(e.nam);
  o << '\n' << g.EntSld2N << ' ' << g.EntSld2.size() << ' ';
  for (const auto& e : g.EntSld2) {
    att(e.att);
    o << e.Color << ' ' << e.x1 << ' ' << e.y1 << ' ' << e.x2 << ' ' << e.y2 << ' ';
  }
  o << '\n' << g.EntSld3N << ' ' << g.EntSld3.size() << ' ';
  for (const auto& e : g.EntSld3) {
    att(e.att);
    o << e.Color << ' ' << e.x1 << ' ' << e.y1 << ' ' << e.x2 << ' ' << e.y2 << ' ' << e.x3
      << ' ' << e.y3 << ' ';
  }
  o << '\n' << g.EntSld4N << ' ' << g.EntSld4.size() << ' ';
  for (const auto& e : g.EntSld4) {
    att(e.att);
    o << e.Color << ' ' << e.x1 << ' ' << e.y1 << ' ' << e.x2 << ' ' << e.y2 << ' ' << e.x3
      << ' ' << e.y3 << ' ' << e.x4 << ' ' << e.y4 << ' ';
  }
  // sldc and sldd print the same layout except for the last field, fl for one and ri for the
  // other. Each serves two of the four containers below.
  auto sldc = [&](std::int32_t count, const std::vector<RirEvade::TJwwEntSldC>& v) {
    o << '\n' << count << ' ' << v.size() << ' ';
    for (const auto& e : v) {
      att(e.att);
      o << e.Color << ' ' << e.cx << ' ' << e.cy << ' ' << e.cr << ' ' << e.he << ' ' << e.ka
        << ' ' << e.sa << ' ' << e.da << ' ' << e.fl << ' ';
    }
  };
  auto sldd = [&](std::int32_t count, const std::vector<RirEvade::TJwwEntSldD>& v) {
    o << '\n' << count << ' ' << v.size() << ' ';
    for (const auto& e : v) {
      att(e.att);
      o << e.Color << ' ' << e.cx << ' ' << e.cy << ' ' << e.cr << ' ' << e.he << ' ' << e.ka
        << ' ' << e.sa << ' ' << e.da << ' ' << e.ri << ' ';
    }
  };
  sldc(g.EntSldCN, g.EntSldC);
  sldc(g.EntSldEN, g.EntSldE);
  sldd(g.EntSldON, g.EntSldO);
  sldd(g.EntSldGN, g.EntSldG);
  // t_Mem's strings are followed directly by t_PLine's count and points on the same output line.
  o << '\n' << g.t_MemN << ' ' << g.t_Mem.size() << ' ';
  for (const auto& v : g.t_Mem) s(v);
  o << g.t_PLineN << ' ' << g.t_PLine.size() << ' ';
  for (const auto& p : g.t_PLine) o << p.x1 << ' ' << p.y1 << ' ' << p.x2 << ' ' << p.y2 << ' ';
  // aCol and aSCol close the snapshot, so any difference in them still changes the final line.
  o << g.aCol << ' ' << g.aSCol << '\n';
  return o.str();
}

}  // namespace testsupport

// Parses single lines into one exchange object.
class ReaderTest : public ::testing::Test {
 protected:
  // Lines go to ParseTempLine in list order, and g persists across calls within one test. A later
  // line, and a later Parse call, sees the state the earlier ones left.
  void Parse(std::initializer_list<std::u16string_view> lines) {
    for (std::u16string_view line : lines) a.ParseTempLine(line);
  }

  // gtest builds a fresh fixture for each test, so every test starts from a default-constructed
  // TJGdata.
  RirEvade::TJGdata g;
  // a is declared after g, so it binds to an already-constructed g. Members are initialised in
  // declaration order, and swapping the two would hand a an unconstructed object.
  RirEvade::TJGdataTestAccess a{g};
};

#endif  // RIREVADE_TESTS_READERFIXTURE_H
