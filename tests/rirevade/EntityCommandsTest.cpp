// Entity commands: their lines, the tolerance tests, the four-corner solid's
// fallback, texts, dimensions and the polyline buffer.
#include <cmath>
#include <limits>
#include <vector>

#include "RirEvade/RirEvade.h"
#include "TestSupport.h"

using RirEvade::TJGdata;
using testsupport::ExpectQueued;
using testsupport::Lines;
using testsupport::Queued;

namespace {

// Infinity as a dimension end must come out as INF, both in the end line and as the length text.
const double kInf = std::numeric_limits<double>::infinity();
// A quiet NaN end likewise gives NAN in the end line and in the length text, and the dimension is
// still queued.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
// The tolerance 1E-10 is compared at extended precision, where the 64-bit
// real nearest to 1E-10 lies just above it; this is the largest real at most 1E-10.
const double kAtMost = std::nextafter(1e-10, 0.0);

}  // namespace

// Each case gives a name, the calls on a TJGdata and the lines the queue must then hold, in order;
// an empty list means nothing may be queued. A line record is x1 y1 x2 y2 with no key. Reals are
// written in the FToStr form with 15 significant digits, so 1/3 gives 0.333333333333333 and
// 123456789012345.6 rounds to 123456789012346, and exponents appear as E-5 or E15.
TEST(EntityCommands, LinesPointsAndMarks) {
  ExpectQueued({
      {"line record without a key", [](TJGdata& g) { g.S_Line(0, 0, 10, 5); }, {u"0 0 10 5"}},
      {"ends closer than 1E-10 in x and y coincide",
       [](TJGdata& g) { g.S_Line(1, 1, 1.00000000001, 1), g.S_Line(5, 5, 5 + 5e-11, 5 - 5e-11); },
       {}},
      {"ends 1E-10 or more apart in x or y do not",
       [](TJGdata& g) {
         // A line is dropped only when |dx| and |dy| are both below 1E-10. The case above passes
         // with 1E-11 and 5E-11, while here dx = 1E-10 exactly, dy = -2E-10 and dy = 0.001 each
         // keep their line.
         g.S_Line(1, 1, 1, 1.001), g.S_Line(0, 0, 1e-10, 0), g.S_Line(0, 0, 0, -2e-10);
       },
       {u"1 1 1 1.001", u"0 0 1E-10 0", u"0 0 0 -2E-10"}},
      {"reals written as given with FToStr",
       [](TJGdata& g) { g.S_Line(1.0 / 3, -0.00001, 1e15, 123456789012345.6); },
       {u"0.333333333333333 -1E-5 1E15 123456789012346"}},
      {"point", [](TJGdata& g) { g.S_Ten(1.5, -2), g.S_Ten(0, 0); }, {u"pt 1.5 -2", u"pt 0 0"}},
      {"mark: code outside -7 to 11 and a vanishing factor replaced",
       [](TJGdata& g) {
         // A mark is written as pt x y factor angle code. A code below -7 or above 11 becomes -3:
         // 20, -8 and 12 do here, while -7, 11 and 0 stay. A factor whose magnitude is at most
         // 1E-10 becomes 1 (0, kAtMost and -kAtMost), while 1.1E-10 and -3 are kept.
         g.S_Mark(0, 0, 0, 45, 20), g.S_Mark(1, 2, 2.5, 0, -7), g.S_Mark(1, 2, kAtMost, 0, 11);
         g.S_Mark(1, 2, -kAtMost, 0, -8), g.S_Mark(1, 2, 1.1e-10, 30, 12), g.S_Mark(1, 2, -3, 0, 0);
       },
       {u"pt 0 0 1 45 -3", u"pt 1 2 2.5 0 -7", u"pt 1 2 1 0 11", u"pt 1 2 1 0 -3",
        u"pt 1 2 1.1E-10 30 -3", u"pt 1 2 -3 0 0"}},
  });
}

// Circles and arcs share the key ci. A radius is accepted only above 1E-10, so 0, -5 and kAtMost
// are dropped, while 1.1E-10 is written as 1.1E-10.
TEST(EntityCommands, CirclesAndArcs) {
  ExpectQueued({
      {"radius at most 1E-10 or negative draws nothing",
       [](TJGdata& g) { g.S_Circle(0, 0, 0), g.S_Circle(0, 0, -5), g.S_Circle(0, 0, kAtMost); },
       {}},
      {"circle",
       [](TJGdata& g) { g.S_Circle(0, 0, 5), g.S_Circle(1, 2, 1.1e-10); },
       {u"ci 0 0 5", u"ci 1 2 1.1E-10"}},
      {"arc",
       [](TJGdata& g) { g.S_Arc(0, 0, 5, 0, 90, 1, 0), g.S_Arc(1, 2, 3, 350, 10, -0.5, 45); },
       {u"ci 0 0 5 0 90 1 0", u"ci 1 2 3 350 10 -0.5 45"}},
      {"arc: a vanishing flattening or a radius too small draws nothing",
       [](TJGdata& g) {
         // A flattening of 0 or -kAtMost lies within 1E-10 of zero and drops the arc. The -0.5 of
         // the earlier case shows that a negative flattening of larger magnitude is kept.
         g.S_Arc(0, 0, 5, 0, 90, 0, 0), g.S_Arc(0, 0, 5, 0, 90, -kAtMost, 0);
         // A radius of kAtMost drops the arc even when the flattening is valid, just as it drops a
         // circle.
         g.S_Arc(0, 0, kAtMost, 0, 90, 1, 0);
       },
       {}},
  });
}

// Solids are written with the key sl and their corners in the order given. Two corners that
// coincide, such as (1,1) and (1,1), draw nothing.
TEST(EntityCommands, SolidsWithCorners) {
  ExpectQueued({
      {"two corners",
       [](TJGdata& g) { g.S_Solid2(0, 0, 5, 5), g.S_Solid2(1, 1, 1, 1); },
       {u"sl 0 0 5 5"}},
      {"three corners: any coinciding pair draws nothing",
       [](TJGdata& g) {
         // Each call makes one pair coincide (P1 = P2, P2 = P3, P1 = P3), and any of them drops
         // the three-corner solid.
         g.S_Solid3(0, 0, 0, 0, 5, 5), g.S_Solid3(0, 0, 5, 5, 5, 5), g.S_Solid3(0, 0, 5, 5, 0, 0);
         g.S_Solid3(0, 0, 1, 0, 1, 1);
       },
       {u"sl 0 0 1 0 1 1"}},
      {"four corners",
       [](TJGdata& g) { g.S_Solid4(0, 0, 1, 0, 1, 1, 0, 1); },
       {u"sl 0 0 1 0 1 1 0 1"}},
  });
}

// A four-corner solid with a coinciding pair falls back to three corners. The pairs are tried as
// P1-P2, P1-P3, P1-P4, P2-P3, P2-P4, P3-P4, and the first one found decides: a neighbouring pair
// drops its later corner, and a diagonal pair (P1-P3, P2-P4) draws nothing. The three corners left
// must then pass the three-corner rule. With P1 = P2 and P3 = P4, the fallback P1, P3, P4 still
// holds P3 = P4 and so draws nothing.
TEST(EntityCommands, FourCornerSolidFallsBackInTheOrderOfThePairs) {
  // Corners A to F, all distinct; each case puts a coinciding pair in place.
  struct P {
    double x, y;
  };
  // The corners trace a 4 by 3 rectangle from the origin, and a case makes a pair coincide by
  // repeating one of them.
  const P a{0, 0}, b{4, 0}, c{4, 3}, d{0, 3};
  // Each fallback case holds its name, the four corners passed in order and the lines expected.
  struct Fallback {
    const char* name;
    P p1, p2, p3, p4;
    Lines expected;
  } cases[] = {
      {"P1 = P2: P1, P3, P4", a, a, c, d, {u"sl 0 0 4 3 0 3"}},
      {"P1 = P3: nothing", a, b, a, d, {}},
      {"P1 = P4: P1, P2, P3", a, b, c, a, {u"sl 0 0 4 0 4 3"}},
      {"P2 = P3: P1, P2, P4", a, b, b, d, {u"sl 0 0 4 0 0 3"}},
      {"P2 = P4: nothing", a, b, c, b, {}},
      {"P3 = P4: P1, P2, P3", a, b, c, c, {u"sl 0 0 4 0 4 3"}},
      {"P1 = P2 and P3 = P4: the three corners hold a pair", a, a, c, c, {}},
      {"P1 = P2 = P4: P1 = P4 among P1, P3, P4", a, a, c, a, {}},
      {"P1 = P3 before P1 = P4", a, b, a, a, {}},
      {"within 1E-10", a, {4, 5e-11}, c, d, {u"sl 0 0 4 5E-11 4 3 0 3"}},
      {"P1 = P2 within the tolerance", a, {5e-11, 0}, c, d, {u"sl 0 0 4 3 0 3"}},
  };
  // A new TJGdata is made for each case, so the queue holds that case's output alone. In the
  // tolerance case P2 = (5E-11, 0) is the corner left out, so P1 is written as 0 0.
  for (const Fallback& f : cases) {
    TJGdata g;
    g.S_Solid4(f.p1.x, f.p1.y, f.p2.x, f.p2.y, f.p3.x, f.p3.y, f.p4.x, f.p4.y);
    EXPECT_TRUE(Queued(g, f.expected)) << f.name;
  }
}

// Of these codes, sc accepts only 100, 5, 0 and -1, and se only 100 and 0; the other codes draw
// nothing. Both write their eight arguments as given.
TEST(EntityCommands, CircularSolids) {
  ExpectQueued({
      {"sc with its four codes",
       [](TJGdata& g) {
         for (int cod : {100, 5, 0, -1, 1, 4, 6, 99, 101, -2})
           g.S_SolidC(1, 2, 3, 1, 0, 10, 20, cod);
       },
       {u"sc 1 2 3 1 0 10 20 100", u"sc 1 2 3 1 0 10 20 5", u"sc 1 2 3 1 0 10 20 0",
        u"sc 1 2 3 1 0 10 20 -1"}},
      {"se with its two codes",
       [](TJGdata& g) {
         for (int cod : {100, 5, 0, -1}) g.S_SolidD(1, 2, 3, 0.5, 30, 10, 20, cod);
       },
       {u"se 1 2 3 0.5 30 10 20 100", u"se 1 2 3 0.5 30 10 20 0"}},
      {"sc and se: radius too small or flattening vanishing",
       [](TJGdata& g) {
         // A radius or a flattening of kAtMost lies within 1E-10 of zero and drops sc. For se, a
         // radius of -1 or a flattening of 0 has the same effect.
         g.S_SolidC(0, 0, kAtMost, 1, 0, 0, 0, 0), g.S_SolidC(0, 0, 1, kAtMost, 0, 0, 0, 0);
         g.S_SolidD(0, 0, -1, 1, 0, 0, 0, 0), g.S_SolidD(0, 0, 1, 0, 0, 0, 0, 0);
       },
       {}},
      {"so and sg: an inner radius below the outer one by more than 1E-10",
       [](TJGdata& g) {
         // Of these inner radii, only 5 draws. 10 and 9.99999999999 are within 1E-10 of the outer
         // radius 10, 11 lies above it, and 0, kAtMost and -5 are not above 1E-10. so and sg
         // follow the same rule.
         for (double ri : {10.0, 0.0, 9.99999999999, kAtMost, 11.0, -5.0, 5.0}) {
           g.S_SolidO(0, 0, 10, 1, 0, 0, 360, ri);
           g.S_SolidG(0, 0, 10, 1, 0, 0, 360, ri);
         }
         // The outer checks still apply: so with a flattening of kAtMost, and sg with an outer
         // radius of kAtMost, draw nothing.
         g.S_SolidO(0, 0, 10, kAtMost, 0, 0, 360, 5), g.S_SolidG(0, 0, kAtMost, 1, 0, 0, 360, 5e-11);
         // 10 - 9.9999999998 = 2E-10, which is more than 1E-10 below the outer radius, so this
         // ring is drawn.
         g.S_SolidO(0, 0, 10, 1, 0, 0, 360, 9.9999999998);
       },
       {u"so 0 0 10 1 0 0 360 5", u"sg 0 0 10 1 0 0 360 5", u"so 0 0 10 1 0 0 360 9.9999999998"}},
  });
}

// A text becomes two queued lines. The first is the key with x, y and the vector components,
// ending in a blank and a double quote; the second is the text itself, with blanks, tabs and
// U+3000 included.
TEST(EntityCommands, TextsWithTheirKeys) {
  ExpectQueued({
      {"header ends with a blank and a double quote; the text follows unchanged",
       [](TJGdata& g) { g.S_Text(2, 0, 0, 5, 0, u"ABC"), g.S_Text(0, 1, 2, 0, -1, u"  a\tb　"); },
       {u"cs 0 0 5 0 \"", u"ABC", u"ch 1 2 0 -1 \"", u"  a\tb　"}},
      {"keys by number; other numbers give ch",
       [](TJGdata& g) {
         // Numbers 0 to 9 pick ch, cv, cs, cr, co, cp, ct, ck, cz and c2, and 10, 12 and -1 fall
         // back to ch.
         for (int no : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, -1}) g.S_Text(no, 0, 0, 1, 0, u"x");
       },
       {u"ch 0 0 1 0 \"", u"x", u"cv 0 0 1 0 \"", u"x", u"cs 0 0 1 0 \"", u"x",
        u"cr 0 0 1 0 \"", u"x", u"co 0 0 1 0 \"", u"x", u"cp 0 0 1 0 \"", u"x",
        u"ct 0 0 1 0 \"", u"x", u"ck 0 0 1 0 \"", u"x", u"cz 0 0 1 0 \"", u"x",
        u"c2 0 0 1 0 \"", u"x", u"ch 0 0 1 0 \"", u"x", u"ch 0 0 1 0 \"", u"x",
        u"ch 0 0 1 0 \"", u"x"}},
      {"a vanishing vector or a text without visible characters draws nothing",
       [](TJGdata& g) {
         // The vector vanishes when both components lie within 1E-10 of zero, as with (kAtMost,
         // -kAtMost).
         g.S_Text(0, 0, 0, 0, 0, u"ABC"), g.S_Text(0, 0, 0, kAtMost, -kAtMost, u"ABC");
         // Blanks, tabs, U+3000 and the control character U+0001 count as invisible, so these
         // texts and the empty one are dropped. U+00A0 in the next case counts as visible.
         g.S_Text(2, 0, 0, 5, 0, u"   "), g.S_Text(2, 0, 0, 5, 0, u" \t　\x01"),
             g.S_Text(2, 0, 0, 5, 0, u"");
       },
       {}},
      {"one vector component suffices",
       [](TJGdata& g) { g.S_Text(0, 0, 0, 0, 1.1e-10, u"\u00A0"); },
       {u"ch 0 0 0 1.1E-10 \"", u"\u00A0"}},
  });
}

// A dimension queues four lines: msg, the two ends as a line record, a cs text header, then the
// text. An empty text is replaced by the length, here sqrt(3² + 4²) = 5.
TEST(EntityCommands, Dimensions) {
  ExpectQueued({
      {"the length as text when the text is empty",
       [](TJGdata& g) { g.S_Dim(0, 0, 3, 4, 1, 2, 1, 0, u""); },
       {u"msg", u"0 0 3 4", u"cs 1 2 1 0 \"", u"5"}},
      {"the length rounded to a multiple of 1E-10",
       [](TJGdata& g) {
         // A blank alone, or U+3000 alone, also counts as empty. sqrt(2) = 1.41421356237... rounds
         // to 1.4142135624 and 1/3 to 0.3333333333, while the end line keeps FToStr's 15 digits.
         g.S_Dim(0, 0, 1, 1, 0, 0, 1, 0, u" "), g.S_Dim(0, 0, 1.0 / 3, 0, 0, 0, 1, 0, u"　");
         // 0.00004999999999 is 499999.9999 steps of 1E-10, which round to 500000, so the text
         // reads 5E-5 while the end line shows 4.999999999E-5.
         g.S_Dim(0, 0, 0.00004999999999, 0, 0, 0, 1, 0, u"");
         // A length of 1E300 comes through the rounding unchanged, as 1E300.
         g.S_Dim(0, 0, 1e300, 0, 0, 0, 1, 0, u"");
       },
       {u"msg", u"0 0 1 1", u"cs 0 0 1 0 \"", u"1.4142135624", u"msg", u"0 0 0.333333333333333 0",
        u"cs 0 0 1 0 \"", u"0.3333333333", u"msg", u"0 0 4.999999999E-5 0", u"cs 0 0 1 0 \"",
        u"5E-5", u"msg", u"0 0 1E300 0", u"cs 0 0 1 0 \"", u"1E300"}},
      {"a text with visible characters is written unchanged, always with cs",
       [](TJGdata& g) { g.S_Dim(0, 0, 10, 0, 5, 1, 0, 1, u" 10 mm "); },
       {u"msg", u"0 0 10 0", u"cs 5 1 0 1 \"", u" 10 mm "}},
      {"coinciding ends or a vanishing text vector draw nothing",
       [](TJGdata& g) {
         // In the first call the ends differ only by 5E-11 in y, so they coincide. In the second
         // the text vector is (0, kAtMost), which vanishes.
         g.S_Dim(1, 1, 1, 1 + 5e-11, 0, 0, 1, 0, u"text"),
             g.S_Dim(0, 0, 1, 0, 0, 0, 0, kAtMost, u"t");
       },
       {}},
      {"infinite and not-a-number lengths stay defined",
       [](TJGdata& g) {
         g.S_Dim(0, 0, kInf, 0, 0, 0, 1, 0, u""), g.S_Dim(0, 0, kNaN, 0, 0, 0, 1, 0, u"");
       },
       {u"msg", u"0 0 INF 0", u"cs 0 0 1 0 \"", u"INF", u"msg", u"0 0 NAN 0", u"cs 0 0 1 0 \"",
        u"NAN"}},
  });
}

// t_PLine holds the segments given to S_PLineSet and t_PLineN counts them. S_PLine queues the
// segments without emptying the buffer.
TEST(EntityCommands, PolylineBuffer) {
  TJGdata g;
  // An empty buffer queues nothing.
  g.S_PLine();
  EXPECT_EQ(g.t_MemN, 0);

  g.S_PLineSet(0, 0, 1, 0);
  EXPECT_EQ(g.t_PLineN, 1);
  EXPECT_EQ(g.t_PLine.size(), 1u);
  // A single stored segment goes out as a plain line record, with no pl group around it.
  g.S_PLine();
  EXPECT_TRUE(Queued(g, {u"0 0 1 0"}));

  // StopRirEvade empties the queue but leaves the polyline buffer, so the first segment is still
  // there and the count reaches 3.
  g.StopRirEvade();
  g.S_PLineSet(1, 0, 1, 0);  // degenerate: stored, left out when queued
  g.S_PLineSet(1, 0, 1, 1);
  EXPECT_EQ(g.t_PLineN, 3);
  EXPECT_EQ(g.t_PLine.size(), 3u);  // one entry per segment
  EXPECT_EQ(g.t_PLine[1].x1, 1.0);
  // With more than one stored segment the output is a pl group closed by #, and the degenerate
  // segment (1,0)-(1,0) is left out of it.
  g.S_PLine();
  g.S_PLine();  // the buffer stays: the same polyline again
  const Lines once{u"pl", u"0 0 1 0", u"1 0 1 1", u"#"};
  Lines twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_TRUE(Queued(g, twice));

  // S_PLineReset clears both the count and the stored segments.
  g.S_PLineReset();
  EXPECT_EQ(g.t_PLineN, 0);
  EXPECT_TRUE(g.t_PLine.empty());
  g.StopRirEvade();
  g.S_PLine();
  g.S_PLineSet(0, 0, 0, 0);
  g.S_PLineSet(2, 2, 2, 2);
  // The group is chosen by the stored count, degenerate segments included, so two empty segments
  // still give pl and #.
  g.S_PLine();  // every segment degenerate: an empty group
  // S_PLineStart and S_PLineEnd queue pl and # directly; they give the second pair expected.
  g.S_PLineStart();
  g.S_PLineEnd();
  EXPECT_TRUE(Queued(g, {u"pl", u"#", u"pl", u"#"}));
}
