// Attribute commands: their lines, the change rule, the force flags and the
// two conversions.
#include <cstdint>
#include <limits>
#include <vector>

#include "RirEvade/RirEvade.h"
#include "TestSupport.h"

using RirEvade::TJGdata;
using RirEvade::TJGdataTestAccess;
using testsupport::ExpectQueued;
using testsupport::Lines;

namespace {

// kMax and kMin push the conversions and the hexadecimal output to the 32-bit edges; a value past
// kMax wraps instead of saturating, as the expected lines below show.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// The attribute commands start from the write state that S_Init gives.
void AfterInit(TJGdata& g) { g.S_Init(); }

}  // namespace

TEST(AttributeCommands, LayerGroupAndLayerInHexadecimal) {
  ExpectQueued(AfterInit, {
      {"forced after S_Init, then a repeat is left out",
       [](TJGdata& g) { g.S_LGrp(0), g.S_LGrp(0), g.S_Lay(0), g.S_Lay(0); },
       {u"lg0", u"ly0"}},
      {"repeats left out; a new layer group forces the layer",
       [](TJGdata& g) {
         // The second S_LGrp(3) and S_Lay(2) match the current values and queue nothing; S_LGrp(4)
         // changes the group, so the S_Lay(2) after it is written although the layer is still 2.
         g.S_LGrp(3), g.S_Lay(2), g.S_LGrp(3), g.S_Lay(2);
         g.S_LGrp(4), g.S_Lay(2);
       },
       {u"lg3", u"ly2", u"lg4", u"ly2"}},
      {"upper case, minimal digits, negatives as their 32-bit pattern",
       [](TJGdata& g) {
         // Values are written as upper-case hexadecimal of their unsigned 32-bit pattern with no
         // leading zeros: 10 gives A, 16 gives 10, -1 gives FFFFFFFF and kMin gives 80000000.
         g.S_LGrp(10), g.S_Lay(16), g.S_Lay(-1), g.S_LGrp(255), g.S_LGrp(kMin), g.S_Lay(kMax);
       },
       {u"lgA", u"ly10", u"lyFFFFFFFF", u"lgFF", u"lg80000000", u"ly7FFFFFFF"}},
  });
}

TEST(AttributeCommands, LineColourAndLineType) {
  ExpectQueued(AfterInit, {
      {"colour modes",
       [](TJGdata& g) {
         // CurCol is the host's line colour, which mode 1 takes for any input of 0 or less.
         g.CurCol = 5;
         // Trace with CurCol 5: mode 1 turns 12 into 12+91=103 and 0 into 5; mode 0 writes 12 and
         // -2 as given, and the second -2 is left out as a repeat.
         g.S_Col(12, 1), g.S_Col(0, 1), g.S_Col(12, 0), g.S_Col(-2, 0), g.S_Col(-2, 0);
         // In mode 1, 1 to 9 pass through unchanged, 25 becomes 116, and -7 falls back to the
         // host's 5.
         g.S_Col(9, 1), g.S_Col(25, 1), g.S_Col(-7, 1);
       },
       {u"lc103", u"lc5", u"lc12", u"lc-2", u"lc9", u"lc116", u"lc5"}},
      {"colour conversion wraps at 32 bits",
       [](TJGdata& g) { g.S_Col(kMax, 1); },
       {u"lc-2147483558"}},
      {"line-type modes",
       [](TJGdata& g) {
         // CurLtp is the host's line type, which mode 1 takes for any input of 0 or less.
         g.CurLtp = 4;
         // Mode 1 keeps 1 to 9, adds 1 to 10 through 18 (10 gives 11, 18 gives 19) and adds 12
         // from 19 up (19 gives 31); 0 gives the host's 4.
         g.S_Ltp(10, 1), g.S_Ltp(19, 1), g.S_Ltp(18, 1), g.S_Ltp(9, 1), g.S_Ltp(0, 1);
         // S_Ltp(4, 0) repeats the current 4 and is left out; mode 0 writes 19 unconverted; kMax
         // plus 12 wraps to -2147483637.
         g.S_Ltp(4, 0), g.S_Ltp(19, 0), g.S_Ltp(kMax, 1);
       },
       {u"lt11", u"lt31", u"lt19", u"lt9", u"lt4", u"lt19", u"lt-2147483637"}},
  });
}

TEST(AttributeCommands, ConversionsOfModeOne) {
  TJGdata g;
  TJGdataTestAccess a(g);
  // With CurCol 6 and CurLtp 3, every input of 0 or less, down to kMin, returns these host values.
  g.CurCol = 6;
  g.CurLtp = 3;
  struct Conv {
    std::int32_t in, col, ltp;
  } cases[] = {
      {kMin, 6, 3},
      {-1, 6, 3},
      {0, 6, 3},
      {1, 1, 1},
      {9, 9, 9},
      {10, 101, 11},
      {18, 109, 19},
      {19, 110, 31},
      {25, 116, 37},
      {kMax - 91, kMax, kMax - 79},
      {kMax, kMin + 90, kMin + 11},
  };
  // Each row checks both conversions on one input: kMax-91 lands exactly on kMax for colours,
  // while kMax itself wraps in both conversions.
  for (const Conv& c : cases) {
    EXPECT_EQ(a.ConvCol(c.in), c.col) << c.in;
    EXPECT_EQ(a.ConvLtp(c.in), c.ltp) << c.in;
  }
}

TEST(AttributeCommands, LineWidthOnlyWhenTheHostReportedOne) {
  TJGdata g;
  TJGdataTestAccess a(g);
  // WidF is false on a new object, so S_Wid queues nothing and leaves the force flag set and the
  // stored width at 0.
  g.S_Wid(5);
  EXPECT_EQ(g.t_MemN, 0);
  EXPECT_TRUE(a.FlgWid());
  EXPECT_EQ(a.Wid(), 0);

  ExpectQueued(AfterInit, {
      {"limits and the host's width",
       [](TJGdata& g) {
         g.WidF = true;
         // 30001 is above the limit and becomes 0, written only because S_Init forced the flag;
         // 30000 is kept, and its repeat is left out.
         g.S_Wid(30001), g.S_Wid(30000), g.S_Wid(30000);
         // -1 asks for the host's width, but 40000 is out of range as well, so 0 is written.
         g.CurWid = 40000, g.S_Wid(-1);
         // With CurWid 7, -1 gives 7 and the explicit 7 repeats it; any other negative, such as -2
         // or kMin, becomes 0, and the second of these is left out.
         g.CurWid = 7, g.S_Wid(-1), g.S_Wid(7), g.S_Wid(-2), g.S_Wid(kMin);
       },
       {u"lw0", u"lw30000", u"lw0", u"lw7", u"lw0"}},
  });
}

TEST(AttributeCommands, TextKindAndItsFreeSizes) {
  ExpectQueued(AfterInit, {
      {"free kind: written while any size or the colour changes",
       [](TJGdata& g) {
         // The free kind is compared on kind, width, height, spacing and colour together, so the
         // exact repeat is left out while a new spacing or colour writes the whole line again.
         g.S_Mjs(0, 2.5, 2.5, 0, 1, 0), g.S_Mjs(0, 2.5, 2.5, 0, 1, 0);
         g.S_Mjs(0, 2.5, 2.5, 0.5, 1, 0), g.S_Mjs(0, 2.5, 2.5, 0.5, 3, 0);
         // One third is written with 15 significant digits.
         g.S_Mjs(0, 1.0 / 3, 2.5, 0.5, 3, 0);
       },
       {u"cn0 2.5 2.5 0 1", u"cn0 2.5 2.5 0.5 1", u"cn0 2.5 2.5 0.5 3",
        u"cn0 0.333333333333333 2.5 0.5 3"}},
      {"a numbered kind keeps the free sizes; returning to the free kind writes them",
       [](TJGdata& g) {
         // A numbered kind writes only its number; its sizes reach neither the line nor the stored
         // free sizes, as the checks below show, and a repeat of kind 3 with other sizes is left
         // out.
         g.S_Mjs(0, 2.5, 2.5, 0, 1, 0), g.S_Mjs(3, 9, 9, 9, 9, 0), g.S_Mjs(3, 1, 1, 1, 1, 0);
         TJGdataTestAccess a(g);
         EXPECT_EQ(a.MjsW(), 2.5);
         EXPECT_EQ(a.MjsC(), 1);
         // These are the same sizes as before, but they are written because the kind changed back
         // to 0.
         g.S_Mjs(0, 2.5, 2.5, 0, 1, 0);
       },
       {u"cn0 2.5 2.5 0 1", u"cn3", u"cn0 2.5 2.5 0 1"}},
      {"a kind outside 0 to 10 takes the host's numbered kind",
       [](TJGdata& g) { g.CurMjs = 3, g.S_Mjs(11, 1, 1, 1, 1, 0), g.S_Mjs(-1, 1, 1, 1, 1, 0); },
       {u"cn3"}},
      {"a kind outside 0 to 10 takes the host's free kind with its sizes",
       [](TJGdata& g) {
         // The host has the free kind with its own sizes and colour; an out-of-range kind copies
         // all of them and ignores the given sizes and the colour 12 in mode 1.
         g.CurMjs = 0, g.CurMjsW = 4, g.CurMjsH = 5, g.CurMjsD = 0.5, g.CurMjsC = 6;
         // kMin resolves to the same host kind and sizes, so it is left out.
         g.S_Mjs(11, 1, 1, 1, 12, 1), g.S_Mjs(kMin, 7, 7, 7, 7, 0);
       },
       {u"cn0 4 5 0.5 6"}},
      {"the colour of mode 1 is converted",
       [](TJGdata& g) {
         g.CurCol = 7;
         // With CurCol 7, colour 0 in mode 1 becomes 7 and 12 becomes 103; the explicit 103 in
         // mode 0 then matches and is left out.
         g.S_Mjs(0, 1, 1, 0, 0, 1), g.S_Mjs(0, 1, 1, 0, 12, 1), g.S_Mjs(0, 1, 1, 0, 103, 0);
       },
       {u"cn0 1 1 0 7", u"cn0 1 1 0 103"}},
  });
}

TEST(AttributeCommands, TextCcValueFontAndPointColour) {
  ExpectQueued(AfterInit, {
      {"cc limited to 0 to 8",
       [](TJGdata& g) {
         // Any cc outside 0 to 8 becomes 0: 9 is written as cc0 because the flag is forced, and
         // the -1 after it repeats that value; after cc8, -1 writes cc0 again and kMax repeats it.
         g.S_Mbs(9), g.S_Mbs(-1), g.S_Mbs(5), g.S_Mbs(8), g.S_Mbs(-1), g.S_Mbs(kMax);
       },
       {u"cc0", u"cc5", u"cc8", u"cc0"}},
      {"font: '<>' and the empty text stand for the host's font",
       [](TJGdata& g) {
         // With CurFont empty, "<>" and "" both resolve to the empty host font, so a bare cn"$ is
         // written once; the repeated font is left out.
         g.S_Font(u"<>"), g.S_Font(u""), g.S_Font(u"ＭＳ 明朝"), g.S_Font(u"ＭＳ 明朝");
         g.CurFont = u"abc";
         // "<>" now resolves to abc, so the explicit abc is a repeat; any other name in angle
         // brackets is written as given.
         g.S_Font(u"<>"), g.S_Font(u"abc"), g.S_Font(u"<ＭＳ ゴシック>");
       },
       {u"cn\"$", u"cn\"$ＭＳ 明朝", u"cn\"$abc", u"cn\"$<ＭＳ ゴシック>"}},
      {"font: the default font is written once after S_Init",
       [](TJGdata& g) { g.S_Font(u"<ＭＳ ゴシック>"), g.S_Font(u"<ＭＳ ゴシック>"); },
       {u"cn\"$<ＭＳ ゴシック>"}},
      {"point colour",
       [](TJGdata& g) { g.CurCol = 2, g.S_PCol(12, 1), g.S_PCol(103, 0), g.S_PCol(0, 1); },
       {u"pn103", u"pn2"}},
  });
}

TEST(AttributeCommands, SolidColour) {
  ExpectQueued(AfterInit, {
      {"limits",
       [](TJGdata& g) { g.S_SCol(16777216), g.S_SCol(-1), g.S_SCol(16777215); },
       {u"lc10 0", u"lc10 16777215"}},
      {"written after another line colour even when unchanged",
       [](TJGdata& g) { g.S_Col(5, 0), g.S_SCol(0); },
       {u"lc5", u"lc10 0"}},
      {"line colour 10 counts as written with the solid colour",
       [](TJGdata& g) {
         // Writing line colour 10 counts as writing the solid colour, which still holds 255, so
         // the last S_SCol(255) is left out.
         g.S_SCol(255), g.S_Col(5, 0), g.S_Col(10, 0), g.S_SCol(255);
         // A new solid colour writes lc10 with its value, and the S_Col(10, 0) after it matches
         // and is left out.
         g.S_SCol(65280), g.S_Col(10, 0);
       },
       {u"lc10 255", u"lc5", u"lc10", u"lc10 65280"}},
      {"from components, which stay in 0 to 255",
       [](TJGdata& g) {
         // Components pack as r + g*256 + b*65536, so a blue of 255 gives 16711680; a component
         // outside 0 to 255 becomes 0, so 256,0,0 gives 0.
         g.S_SColRGB(255, 0, 0), g.S_SColRGB(0, 0, 255), g.S_SColRGB(256, 0, 0);
         // All three components are out of range and give 0, a repeat that is left out; 192 in
         // each gives 12632256.
         g.S_SColRGB(-1, 300, kMax), g.S_SColRGB(192, 192, 192);
       },
       {u"lc10 255", u"lc10 16711680", u"lc10 0", u"lc10 12632256"}},
      {"from components: the line colour is neither tested nor changed",
       [](TJGdata& g) { g.S_Col(5, 0), g.S_SColRGB(255, 0, 0), g.S_Col(5, 0); },
       {u"lc5", u"lc10 255"}},
  });
}

TEST(AttributeCommands, AttributeBitsEveryCallAnew) {
  ExpectQueued(AfterInit, {
      {"integer set of bits",
       [](TJGdata& g) {
         // Bits map 1, 2, 4, 8 and 16 to z1 to z5, written in that order on every call, repeats
         // included; 16 wins over 8, so 24 writes only z5 while 9 writes z1 and z4; 0 and 32 write
         // nothing.
         g.S_Attr(24), g.S_Attr(9), g.S_Attr(0), g.S_Attr(32), g.S_Attr(1), g.S_Attr(1);
         // -1 has every bit set and gives z1, z2, z3 and z5.
         g.S_Attr(-1);
       },
       {u"z5", u"z1", u"z4", u"z1", u"z1", u"z1", u"z2", u"z3", u"z5"}},
      {"booleans",
       [](TJGdata& g) {
         // The five flags stand for z1 to z5; when the fourth and fifth are both true, only z5 is
         // written.
         g.S_Attr(false, false, false, true, true), g.S_Attr(true, true, true, true, false);
       },
       {u"z5", u"z1", u"z2", u"z3", u"z4"}},
      {"integers, 0 for not set",
       [](TJGdata& g) { g.S_Attr(1, 0, -1, 2, 0), g.S_Attr(0, 0, 0, 5, 7); },
       {u"z1", u"z3", u"z4", u"z5"}},
  });
}

TEST(AttributeCommands, ACommandLeftOutChangesNothing) {
  TJGdata g;
  TJGdataTestAccess a(g);
  // A new object starts with every force flag set, so this first S_Mjs is written and clears
  // FlgMjs.
  g.S_Mjs(0, 2, 3, 0, 4, 0);
  // FlgSCol is set by hand to show that a left-out command touches no other flag.
  a.FlgSCol() = true;
  g.S_Mjs(0, 2, 3, 0, 4, 0);  // left out
  EXPECT_TRUE(a.FlgSCol());
  EXPECT_FALSE(a.FlgMjs());
  g.S_LGrp(1);
  g.S_Lay(1);
  g.S_LGrp(1);  // left out: the layer is not forced again
  EXPECT_FALSE(a.FlgLay());
  // Three lines are queued: the text kind, lg1 and ly1.
  EXPECT_EQ(g.t_MemN, 3);
}
