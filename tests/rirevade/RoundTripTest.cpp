// What the writer produces for entities, the reader reads back: random
// entities of every kind that has an output command are queued with their
// attribute commands, written, and loaded into a fresh object, which must
// hold the same entities with the same attributes, in both encodings.
//
// The expected object is built alongside the queue. Its attributes follow
// what the host reads: an attribute command changes them only when it
// queued a line, and attribute bits belong to the next entity only. Reals
// come back as the 15 digits of FToStr give them.
#include <cstdint>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "MyFunc/MyFunc.h"
#include "platform/Platform.h"
#include "RirEvade/RirEvade.h"
#include "RecordText.h"
#include "TestSupport.h"

using RirEvade::TJGdata;
using RirEvade::TJGdataTestAccess;
using RirEvade::TJwwEntAttr;
using testsupport::EntityText;

namespace {

// A real as it reads back from the file.
double Written(double v) { return MyFunc::StrToF(MyFunc::FToStr(v)); }

// Texts whose every character the given encoding carries. Tabs and other
// control characters are dropped by the reader and are left out here.
const std::vector<std::u16string>& Alphabet(bool utf8) {
  // Each entry is one whole character, a surrogate pair for the ones outside the Basic
  // Multilingual Plane, so joining picked entries never splits a pair.
  static const std::vector<std::u16string> common = {
      u"A", u"z", u"0",  u"9",  u" ",  u" ",  u"\"", u"=",  u"$",  u"#",  u"-",  u".",
      u"(", u"~", u"\\", u"あ", u"ア", u"日", u"本", u"語", u"漢", u"字", u"寸", u"法",
      u"ｱ", u"ﾃ", u"ﾟ",  u"Ａ", u"１", u"、", u"。", u"　", u"①",  u"Ω"};
  // The UTF-8 alphabet is the common one plus six more characters, built once on first use.
  static const std::vector<std::u16string> utf8Only = [] {
    std::vector<std::u16string> v = common;
    for (const char16_t* s : {u"é", u"\u00A0", u"한", u"\U0001F600", u"\U00020B9F", u"€"})
      v.push_back(s);
    return v;
  }();
  return utf8 ? utf8Only : common;
}

// The host's view of the current attributes, as the written lines set them.
struct ReadState {
  // The starting values that expected entities take until a queued command changes them; crvNo
  // counts the curve groups handed out so far.
  std::int32_t lgrp = 0, lay = 0, col = 1, ltp = 1, wid = 0, ptcol = 1, slcol = 0;
  std::int32_t mjs = 1, mjsc = 1, mbs = 0, attr = 0, crvNo = 0;
  double mw = 2, mh = 2, md = 0;
  std::u16string font = u"<ＭＳ ゴシック>";
};

class RoundTrip {
 public:
  // want_ wraps want, which is declared before it and so is already built. The queue is written in
  // the encoding under test, with widths reported so that width commands are written.
  RoundTrip(std::uint32_t seed, bool utf8) : random_(seed), utf8_(utf8), want_(want) {
    out.MojiCode = utf8;
    out.WidF = true;
    out.S_Init();
  }

  TJGdata out;   // queues the commands
  TJGdata want;  // the entities the reader must find

  // Attribute commands come first so that their changes belong to the entity that follows. Case 11
  // chooses between sc and se, and cases 12 and 13 give so and sg, so all 14 kinds can appear.
  void AddRandomEntity() {
    SendAttributes();
    switch (Pick(14)) {
      case 0:
        Line();
        break;
      case 1:
        Polyline();
        break;
      case 2:
        Circle();
        break;
      case 3:
        Arc();
        break;
      case 4:
        Text();
        break;
      case 5:
        Point();
        break;
      case 6:
        Mark();
        break;
      case 7:
        Dimension();
        break;
      case 8:
        Solid2();
        break;
      case 9:
        Solid3();
        break;
      case 10:
        Solid4();
        break;
      case 11:
        SolidC(Chance(0.5));
        break;
      case 12:
        SolidO(true);
        break;
      default:
        SolidO(false);
        break;
    }
  }

 private:
  std::mt19937 random_;
  bool utf8_;
  TJGdataTestAccess want_;
  ReadState s_;

  // Both bounds are inclusive, so Pick(n) gives 0 to n-1.
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }

  // Coordinates of many magnitudes, as the host may hold them.
  double Coordinate() {
    // Cases 4 and 5 both fall to the default, so a third of the coordinates are moderate reals.
    // Case 1 gives whole numbers from -1000 to 1000; case 3 gives reals up to 1e20, which test the
    // written digits.
    switch (Pick(6)) {
      case 0:
        return 0;
      case 1:
        return Pick(2001) - 1000;
      case 2:
        return std::uniform_real_distribution<double>(-1e-3, 1e-3)(random_);
      case 3:
        return std::uniform_real_distribution<double>(-1e20, 1e20)(random_);
      default:
        return std::uniform_real_distribution<double>(-10000, 10000)(random_);
    }
  }
  double Moderate() { return std::uniform_real_distribution<double>(-10000, 10000)(random_); }
  double Positive() { return std::uniform_real_distribution<double>(0.001, 1000)(random_); }
  double Angle() { return std::uniform_real_distribution<double>(-360, 360)(random_); }

  std::u16string RandomText(int maxLength) {
    const auto& alphabet = Alphabet(utf8_);
    std::u16string text;
    // The length runs from 1 to maxLength characters.
    const int n = 1 + Pick(maxLength);
    for (int i = 0; i < n; ++i)
      text += alphabet[static_cast<std::size_t>(Pick(static_cast<int>(alphabet.size())))];
    // A text of spaces only is not given back by a replay, so an X gives it a visible character.
    if (MyFunc::StrNoSpace(text).empty()) text += u"X";
    return text;
  }

  // Runs an attribute command and tells whether it queued a line.
  template <class F>
  bool Wrote(F command) {
    // Compares the queue length: a command that queues no line must leave the expected state
    // unchanged.
    const std::int32_t before = out.t_MemN;
    command();
    return out.t_MemN != before;
  }

  void SendAttributes() {
    if (Chance(0.2)) {
      const std::int32_t v = Pick(16);
      if (Wrote([&] { out.S_LGrp(v); })) s_.lgrp = v;
    }
    if (Chance(0.3)) {
      const std::int32_t v = Pick(16);
      if (Wrote([&] { out.S_Lay(v); })) s_.lay = v;
    }
    if (Chance(0.3)) {
      // The list includes 0, -3 and 300, whose commands may queue nothing; Wrote decides whether
      // s_.col follows.
      static const std::int32_t kColours[] = {1, 2, 3, 5, 9, 10, 101, 116, 0, -3, 300};
      const std::int32_t v = kColours[Pick(11)];
      if (Wrote([&] { out.S_Col(v, 0); })) s_.col = v;
    }
    if (Chance(0.2)) {
      const std::int32_t v = 1 + Pick(40);
      // The host reads the line type under another number: 1 to 9 stay as they are, 10 to 18 gain
      // one and 19 to 40 gain twelve, so 10 reads back as 11 and 19 as 31.
      if (Wrote([&] { out.S_Ltp(v, 1); })) s_.ltp = v <= 9 ? v : v <= 18 ? v + 1 : v + 12;
    }
    if (Chance(0.2)) {
      const std::int32_t v = Pick(3) * 25;
      if (Wrote([&] { out.S_Wid(v); })) s_.wid = v;
    }
    if (Chance(0.2)) {
      const std::int32_t v = 1 + Pick(9);
      if (Wrote([&] { out.S_PCol(v, 0); })) s_.ptcol = v;
    }
    if (Chance(0.1)) {
      const std::int32_t v = Pick(1 << 24);
      // An RGB command sets colour 10 as well, because the host reads it as colour 10 with that
      // value.
      if (Wrote([&] { out.S_SCol(v); })) s_.col = 10, s_.slcol = v;
    }
    if (Chance(0.1)) {
      const std::int32_t r = Pick(256), g = Pick(256), b = Pick(256);
      // The value is r + 256 g + 65536 b, so r 1, g 2, b 3 gives 197121.
      if (Wrote([&] { out.S_SColRGB(r, g, b); })) s_.col = 10, s_.slcol = r + g * 256 + b * 65536;
    }
    if (Chance(0.1)) {
      const std::int32_t bits = Pick(32);
      // The bits are merged whether or not a line was queued; for 24, which is bits 16 and 8, only
      // 16 is kept.
      out.S_Attr(bits);
      // z4 is not written beside z5; bits read twice stay set once.
      s_.attr |= (bits & 16) ? (bits & ~8) : bits;
    }
  }

  void SendTextAttributes() {
    if (Chance(0.5)) {
      const std::int32_t kind = Pick(11);
      const double w = Positive(), h = Positive(), d = Chance(0.5) ? 0 : Positive();
      const std::int32_t col = 1 + Pick(9);
      // Only kind 0 carries its own sizes and colour into later texts; other kinds take the fixed
      // values in FillText.
      if (Wrote([&] { out.S_Mjs(kind, w, h, d, col, 0); })) {
        s_.mjs = kind;
        if (kind == 0) s_.mw = Written(w), s_.mh = Written(h), s_.md = Written(d), s_.mjsc = col;
      }
    }
    if (Chance(0.3)) {
      const std::int32_t v = Pick(9);
      if (Wrote([&] { out.S_Mbs(v); })) s_.mbs = v;
    }
    if (Chance(0.3)) {
      static const std::u16string kFonts[] = {u"ＭＳ 明朝", u"ＭＳ ゴシック", u"Arial",
                                              u"Font 12\"", u"  spaced  "};
      const std::u16string& f = kFonts[Pick(5)];
      if (Wrote([&] { out.S_Font(f); })) s_.font = f;
    }
  }

  // The current attributes stamped into a new entity; the attribute bits
  // are used up by it.
  TJwwEntAttr Stamp() {
    // The first field is left 0 in every expected attribute.
    TJwwEntAttr att{0, s_.lgrp, s_.lay, s_.col, s_.ltp, s_.wid, s_.attr};
    s_.attr = 0;
    return att;
  }

  template <class T>
  T& Add(std::vector<T>& array, std::int32_t& count, std::int32_t kind) {
    // Index entries are appended in call order, the order in which the reader meets the lines. A
    // full array grows to 999 past the count, so count stays its used length.
    want_.AddEntNo(kind, count);
    ++count;
    if (array.size() < static_cast<std::size_t>(count))
      array.resize(static_cast<std::size_t>(count) + 999);
    return array[static_cast<std::size_t>(count - 1)];
  }

  void ExpectLine(double x1, double y1, double x2, double y2, std::int32_t crvNo) {
    auto& e = Add(want.EntLine, want.EntLineN, 1);
    e.att = Stamp();
    e.CrvNo = crvNo;
    e.x1 = Written(x1), e.y1 = Written(y1), e.x2 = Written(x2), e.y2 = Written(y2);
  }

  void Line() {
    const double x1 = Coordinate(), y1 = Coordinate(), x2 = Coordinate(), y2 = Coordinate();
    if (Wrote([&] { out.S_Line(x1, y1, x2, y2); })) ExpectLine(x1, y1, x2, y2, 0);
  }

  void Polyline() {
    out.S_PLineReset();
    const int n = 1 + Pick(5);
    // Each step moves x by 1 to 100, so no segment has coinciding ends and none is refused.
    double x = Pick(2001) - 1000, y = Moderate();
    std::vector<double> points{x, y};
    for (int i = 0; i < n; ++i) {
      const double nx = x + 1 + Pick(100), ny = y - Pick(100);
      out.S_PLineSet(x, y, nx, ny);
      points.push_back(nx), points.push_back(ny);
      x = nx, y = ny;
    }
    out.S_PLine();
    // A single segment is an ordinary line; two or more segments take the next group number, so
    // the first such polyline gets group 1.
    const std::int32_t crvNo = n == 1 ? 0 : ++s_.crvNo;
    for (int i = 0; i < n; ++i) {
      const auto k = static_cast<std::size_t>(2 * i);
      ExpectLine(points[k], points[k + 1], points[k + 2], points[k + 3], crvNo);
    }
  }

  void Circle() {
    const double x = Coordinate(), y = Coordinate(), r = Positive();
    out.S_Circle(x, y, r);
    auto& e = Add(want.EntCirc, want.EntCircN, 2);
    e.att = Stamp();
    e.cx = Written(x), e.cy = Written(y), e.cr = Written(r);
  }

  void Arc() {
    const double x = Coordinate(), y = Coordinate(), r = Positive(), sa = Angle(), ea = Angle();
    const double h = Chance(0.5) ? 1 : Positive(), ka = Angle();
    out.S_Arc(x, y, r, sa, ea, h, ka);
    auto& e = Add(want.EntArc, want.EntArcN, 3);
    e.att = Stamp();
    e.cx = Written(x), e.cy = Written(y), e.cr = Written(r), e.sa = Written(sa), e.ea = Written(ea);
    e.he = Written(h), e.ka = Written(ka);
  }

  // The text fill of the reader: sizes and colour of the text kind.
  void FillText(RirEvade::TJwwEntText& t, std::int32_t no, double x1, double y1, double x2,
                double y2, const std::u16string& text) {
    t.att = Stamp();
    t.no = no;
    t.cc = s_.mbs;
    t.cn = s_.mjs;
    if (s_.mjs >= 1 && s_.mjs <= 10) {
      t.mw = 3, t.mh = 3, t.md = 0,
      t.att.Col = 2;  // the host's text kinds as a new object has them
    } else {
      t.mw = s_.mw, t.mh = s_.mh, t.md = s_.md, t.att.Col = s_.mjsc;
    }
    t.x1 = Written(x1), t.y1 = Written(y1), t.x2 = Written(x2), t.y2 = Written(y2);
    t.fo = s_.font;
    t.st = text;
  }

  void Text() {
    SendTextAttributes();
    // Number 10 lies outside 0 to 9 and is expected back as 0.
    const std::int32_t no = Pick(11);
    // x2 is positive, so the direction of the text never vanishes.
    const double x1 = Coordinate(), y1 = Coordinate(), x2 = Positive(), y2 = Coordinate();
    const std::u16string text = RandomText(12);
    out.S_Text(no, x1, y1, x2, y2, text);
    FillText(Add(want.EntText, want.EntTextN, 4), no <= 9 ? no : 0, x1, y1, x2, y2, text);
  }

  void Point() {
    const double x = Coordinate(), y = Coordinate();
    out.S_Ten(x, y);
    auto& e = Add(want.EntPnt, want.EntPntN, 5);
    e.att = Stamp();
    e.att.Col = s_.ptcol;
    e.px = Written(x), e.py = Written(y);
  }

  void Mark() {
    const double x = Coordinate(), y = Coordinate(), bai = Positive(), ang = Angle();
    const std::int32_t cod = Pick(19) - 7;
    out.S_Mark(x, y, bai, ang, cod);
    auto& e = Add(want.EntMark, want.EntMarkN, 6);
    e.att = Stamp();
    e.att.Col = s_.ptcol;
    e.px = Written(x), e.py = Written(y), e.bai = Written(bai), e.ang = Written(ang), e.cod = cod;
  }

  void Dimension() {
    SendTextAttributes();
    // lx2 exceeds lx1, so the dimension's ends never coincide.
    const double lx1 = Moderate(), ly1 = Coordinate(), lx2 = lx1 + Positive(), ly2 = Coordinate();
    const double tx1 = Coordinate(), ty1 = Coordinate(), tx2 = Positive(), ty2 = 0;
    const std::u16string text = RandomText(8);
    out.S_Dim(lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, text);
    // The attribute bits go to the dimension line, read before the text.
    TJwwEntAttr lineAtt = Stamp();
    auto& e = Add(want.EntDim, want.EntDimN, 7);
    // The first Stamp has already cleared the bits, so the dimension record itself gets none.
    e.att = Stamp();
    e.lin.att = lineAtt;
    e.lin.CrvNo = 0;
    e.lin.x1 = Written(lx1), e.lin.y1 = Written(ly1), e.lin.x2 = Written(lx2),
    e.lin.y2 = Written(ly2);
    // The dimension's text is expected with number 2.
    FillText(e.txt, 2, tx1, ty1, tx2, ty2, text);
  }

  void ExpectSolid2(double x1, double y1, double x2, double y2) {
    auto& e = Add(want.EntSld2, want.EntSld2N, 9);
    e.att = Stamp();
    e.Color = s_.slcol;
    e.x1 = Written(x1), e.y1 = Written(y1), e.x2 = Written(x2), e.y2 = Written(y2);
  }

  void ExpectSolid3(double x1, double y1, double x2, double y2, double x3, double y3) {
    auto& e = Add(want.EntSld3, want.EntSld3N, 10);
    e.att = Stamp();
    e.Color = s_.slcol;
    e.x1 = Written(x1), e.y1 = Written(y1), e.x2 = Written(x2), e.y2 = Written(y2);
    e.x3 = Written(x3), e.y3 = Written(y3);
  }

  void Solid2() {
    // Since x2 exceeds x1, the two ends stay apart.
    const double x1 = Moderate(), y1 = Coordinate(), x2 = x1 + Positive(), y2 = Coordinate();
    out.S_Solid2(x1, y1, x2, y2);
    ExpectSolid2(x1, y1, x2, y2);
  }

  void Solid3() {
    // A right triangle on whole-number corners, whose three corners are always distinct.
    const double x1 = Pick(1000), y1 = Pick(1000);
    const double x2 = x1 + Positive(), y2 = y1, x3 = x1, y3 = y1 + Positive();
    out.S_Solid3(x1, y1, x2, y2, x3, y3);
    ExpectSolid3(x1, y1, x2, y2, x3, y3);
  }

  void Solid4() {
    const double x1 = Pick(1000), y1 = Pick(1000);
    const double x2 = x1 + Positive(), y2 = y1, x3 = x2, y3 = y1 + Positive(), x4 = x1, y4 = y3;
    // Cases 0 and 1 each repeat a corner, and the host reads the result back as a solid3; cases 2
    // and 3 give a rectangle that is read back as a solid4.
    switch (Pick(4)) {
      case 0: {  // the third corner twice: three corners
        out.S_Solid4(x1, y1, x2, y2, x3, y3, x3, y3);
        ExpectSolid3(x1, y1, x2, y2, x3, y3);
        break;
      }
      case 1: {  // the first corner twice: the other three
        out.S_Solid4(x1, y1, x1, y1, x3, y3, x4, y4);
        ExpectSolid3(x1, y1, x3, y3, x4, y4);
        break;
      }
      default: {
        out.S_Solid4(x1, y1, x2, y2, x3, y3, x4, y4);
        auto& e = Add(want.EntSld4, want.EntSld4N, 11);
        e.att = Stamp();
        e.Color = s_.slcol;
        e.x1 = Written(x1), e.y1 = Written(y1), e.x2 = Written(x2), e.y2 = Written(y2);
        e.x3 = Written(x3), e.y3 = Written(y3), e.x4 = Written(x4), e.y4 = Written(y4);
      }
    }
  }

  void SolidC(bool sc) {
    const double x = Coordinate(), y = Coordinate(), r = Positive(),
                 h = Chance(0.5) ? 1 : Positive();
    const double ka = Angle(), sa = Angle(), da = Angle();
    static const std::int32_t kCodesC[] = {100, 5, 0, -1};
    // Only codes the answer takes are drawn: 100, 5, 0 and -1 for sc, and 100 and 0 for se.
    const std::int32_t cod = sc ? kCodesC[Pick(4)] : (Chance(0.5) ? 100 : 0);
    if (sc) {
      out.S_SolidC(x, y, r, h, ka, sa, da, cod);
    } else {
      out.S_SolidD(x, y, r, h, ka, sa, da, cod);
    }
    auto& e = sc ? Add(want.EntSldC, want.EntSldCN, 12) : Add(want.EntSldE, want.EntSldEN, 13);
    e.att = Stamp();
    e.Color = s_.slcol;
    e.cx = Written(x), e.cy = Written(y), e.cr = Written(r), e.he = Written(h), e.ka = Written(ka);
    e.sa = Written(sa), e.da = Written(da), e.fl = cod;
  }

  void SolidO(bool so) {
    const double x = Coordinate(), y = Coordinate(), r = 1 + Positive(),
                 h = Chance(0.5) ? 1 : Positive();
    // r is at least 1.001 and ri is r divided by 2 to 11, so ri stays above 1E-10 and below r.
    const double ka = Angle(), sa = Angle(), da = Angle(), ri = r / (2 + Pick(10));
    if (so) {
      out.S_SolidO(x, y, r, h, ka, sa, da, ri);
    } else {
      out.S_SolidG(x, y, r, h, ka, sa, da, ri);
    }
    auto& e = so ? Add(want.EntSldO, want.EntSldON, 14) : Add(want.EntSldG, want.EntSldGN, 15);
    e.att = Stamp();
    e.Color = s_.slcol;
    e.cx = Written(x), e.cy = Written(y), e.cr = Written(r), e.he = Written(h), e.ka = Written(ka);
    e.sa = Written(sa), e.da = Written(da), e.ri = Written(ri);
  }
};

// ---- comparison ----

// The entity index and every entity of `got` match `want`.
void ExpectSameEntities(const TJGdata& got, const TJGdata& want) {
  // The index length is asserted first, so the loop never reads past the end of got's index.
  ASSERT_EQ(got.EntN, want.EntN);
  EXPECT_EQ(got.EntLineN, want.EntLineN);
  EXPECT_EQ(got.EntCircN, want.EntCircN);
  EXPECT_EQ(got.EntArcN, want.EntArcN);
  EXPECT_EQ(got.EntTextN, want.EntTextN);
  EXPECT_EQ(got.EntPntN, want.EntPntN);
  EXPECT_EQ(got.EntMarkN, want.EntMarkN);
  EXPECT_EQ(got.EntDimN, want.EntDimN);
  EXPECT_EQ(got.EntSld2N, want.EntSld2N);
  EXPECT_EQ(got.EntSld3N, want.EntSld3N);
  EXPECT_EQ(got.EntSld4N, want.EntSld4N);
  EXPECT_EQ(got.EntSldCN, want.EntSldCN);
  EXPECT_EQ(got.EntSldEN, want.EntSldEN);
  EXPECT_EQ(got.EntSldON, want.EntSldON);
  EXPECT_EQ(got.EntSldGN, want.EntSldGN);
  for (std::int32_t i = 0; i < want.EntN; ++i) {
    const auto& w = want.EntNo[static_cast<std::size_t>(i)];
    const auto& g = got.EntNo[static_cast<std::size_t>(i)];
    const std::string where =
        "entity " + std::to_string(i) + " (kind " + std::to_string(w.yn) + ")";
    ASSERT_EQ(g.yn, w.yn) << where;
    // Kind and position must agree before the records are compared as text.
    ASSERT_EQ(g.no, w.no) << where;
    // Every kind with an output command; block references have none.
    ASSERT_TRUE(!RirEvade::EntKindName(w.yn).empty() && w.yn != RirEvade::EntKind::Block)
        << where << ": unexpected kind";
    EXPECT_EQ(EntityText(got, g), EntityText(want, w)) << where;
    if (::testing::Test::HasFailure()) return;  // the first difference tells enough
  }
}

void RunRoundTrip(bool utf8) {
  // Fixed seeds make each run draw the same entities.
  for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE("seed " + std::to_string(seed) + (utf8 ? ", UTF-8" : ", Windows-31J"));
    RoundTrip trip(seed, utf8);
    for (int i = 0; i < 1500; ++i) trip.AddRandomEntity();
    std::set<std::int32_t> kinds;
    for (std::int32_t i = 0; i < trip.want.EntN; ++i)
      kinds.insert(trip.want.EntNo[static_cast<std::size_t>(i)].yn);
    // 1500 draws per seed must reach all 14 kinds.
    ASSERT_EQ(kinds.size(), 14u) << "every kind with an output command takes part";

    testsupport::ScratchDir dir;
    const std::u16string fn = dir.File(u"JWC_TEMP.TXT");
    ASSERT_TRUE(trip.out.SaveTempFile(fn));
    TJGdata got;
    ASSERT_TRUE(got.OpenTempFile(fn));
    // The encoding read back must be the one the queue was written in.
    EXPECT_EQ(got.MojiCode, utf8);
    ExpectSameEntities(got, trip.want);
    // Once one seed fails, the later seeds are not run.
    if (::testing::Test::HasFailure()) return;
  }
}

}  // namespace

TEST(RoundTrip, EntitiesComeBackInUtf8) { RunRoundTrip(true); }

TEST(RoundTrip, EntitiesComeBackInWindows31J) {
  std::string bytes;
  // These two characters give exactly these four bytes under Windows-31J, so any other code page
  // skips the test.
  MyFunc::platform::AppendUtf16AsAnsi(u"日本", bytes);
  if (bytes != "\x93\xFA\x96\x7B")
    GTEST_SKIP() << "the ANSI code page of this build is not Windows-31J";
  RunRoundTrip(false);
}

// FToStr writes the largest real as a text just above it, which must still
// read back as the largest real, of either sign.
TEST(RoundTrip, TheLargestRealsComeBack) {
  constexpr double kMax = std::numeric_limits<double>::max();
  TJGdata out;
  out.S_Line(0, 0, kMax, 0);
  // One coordinate at each sign's limit, in separate lines.
  out.S_Line(-kMax, 0, 0, 0);
  testsupport::ScratchDir dir;
  const std::u16string fn = dir.File(u"JWC_TEMP.TXT");
  ASSERT_TRUE(out.SaveTempFile(fn));
  TJGdata got;
  ASSERT_TRUE(got.OpenTempFile(fn));
  ASSERT_EQ(got.EntLineN, 2);
  EXPECT_EQ(got.EntLine[0].x2, kMax);
  EXPECT_EQ(got.EntLine[1].x1, -kMax);
}
