// Replaying stored entities: command order per kind, overrides, curve groups
// and the Escape key.
#include <vector>

#include "MyFunc/MyFunc.h"
#include "RirEvade/RirEvade.h"
#include "TestSupport.h"

using RirEvade::TJGdata;
using RirEvade::TJGdataTestAccess;
using testsupport::Queued;
using testsupport::QueuedLines;

namespace {

// Drives the Escape key of the replay.
struct EscapeScript {
  // Counts every poll, including those that report the key down, so a test can check how often the
  // replay asks.
  static inline int calls = 0;
  static inline int downFrom = -1;  // the call (0-based) from which Escape is down; -1 never
  // Reports Escape down on the call numbered downFrom and on every later one; with downFrom 1 the
  // first poll sees it up and the second sees it down.
  static bool Probe() {
    int n = calls++;
    return downFrom >= 0 && n >= downFrom;
  }
};

class Replay : public ::testing::Test {
 protected:
  // The counters are static and outlive each test, so they are reset before the probe is
  // installed; the probe found before is kept for TearDown to put back.
  void SetUp() override {
    EscapeScript::calls = 0;
    EscapeScript::downFrom = -1;
    previous_ = MyFunc::SetEscapeProbe(&EscapeScript::Probe);
    g.WidF = true;  // the host reported widths, so width commands are written
  }
  void TearDown() override { MyFunc::SetEscapeProbe(previous_); }

  TJGdata g;
  MyFunc::EscapeProbe previous_ = nullptr;
};

}  // namespace

// Attribute commands come before the first entity and are queued again only when a value changes,
// so the arc brings only lc6. Layer 11 is written in hexadecimal as lyB, bits 1 and 8 of A_Attr
// become z1 and z4, and the closing lg0 ly0 put back the object's current group and layer.
TEST_F(Replay, LineCircleArcQueueTheirAttributesInOrder) {
  g.A_LGrp(2);
  g.A_Lay(11);
  g.A_Col(5, 0);
  g.A_Ltp(2, 0);
  g.A_Wid(4);
  g.A_Attr(1 | 8);
  g.A_Line(0, 0, 10, 5);
  g.A_Attr(0);
  g.A_Circle(1, 2, 3);
  g.A_Col(6, 0);
  g.A_Arc(1, 2, 3, 0, 90, 1, 0);
  g.S_Init();
  g.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  EXPECT_TRUE(Queued(g, {u"lg2", u"lyB", u"lc5", u"lt2", u"lw4", u"z1", u"z4", u"0 0 10 5",
                         u"ci 1 2 3", u"lc6", u"ci 1 2 3 0 90 1 0", u"lg0", u"ly0"}));
}

// Points and marks take their colour from pn, not lc. A text queues its kind, its Mbs value as cc
// and its font before the text command, and the text itself goes on the next line.
TEST_F(Replay, PointsMarksTextsAndSolidsUseTheirOwnCommands) {
  g.A_PCol(7, 0);
  g.A_Ten(1, 2);
  g.A_Mark(1, 2, 2, 45, 3);
  g.Mojisyu[3] = {4, 4, 0, 5};
  g.A_Mjs(3, 0, 0, 0, 1, 0);
  g.A_Mbs(2);
  g.A_Font(u"ＭＳ 明朝");
  g.A_Text(1, 0, 0, 5, 0, u"文字");
  g.A_Col(10, 0);
  g.A_SCol(255);
  g.A_Solid2(0, 0, 1, 1);
  g.A_Col(3, 0);
  g.A_Solid3(0, 0, 1, 0, 1, 1);
  g.S_Init();
  g.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  EXPECT_TRUE(Queued(g, {u"lg0", u"ly0", u"pn7", u"lw0", u"pt 1 2", u"pt 1 2 2 45 3", u"cn3",
                         u"cc2", u"cn\"$ＭＳ 明朝", u"cv 0 0 5 0 \"", u"文字", u"lc10 255",
                         u"sl 0 0 1 1", u"lc3", u"sl 0 0 1 0 1 1"}));
}

// The group comes from the dimension, colour and line type from its line, and the attribute bits
// from the dimension itself. With no text given, the length is written instead: 5 for the ends
// (0,0) and (3,4).
TEST_F(Replay, DimensionTakesItsAttributesFromThreePlaces) {
  g.A_LGrp(1);
  g.A_Col(4, 0);
  g.A_Ltp(3, 0);
  g.A_Mjs(0, 2.5, 2.5, 0, 6, 0);
  g.A_Dim(0, 0, 3, 4, 1, 1, 1, 0, u"");
  // The stored parts may differ: colour and line type of the line, text kind of the text.
  g.EntDim[0].lin.att.Col = 8;
  g.EntDim[0].att.Attr = 2;
  g.S_Init();
  g.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  EXPECT_TRUE(Queued(g, {u"lg1", u"ly0", u"lc8", u"lt3", u"lw0", u"cn0 2.5 2.5 0 6", u"cc0",
                         u"cn\"$<ＭＳ ゴシック>", u"z2", u"msg", u"0 0 3 4", u"cs 1 1 1 0 \"",
                         u"5", u"lg0", u"ly0"}));
}

// An override of -1 keeps the stored value; the layer override 16 leaves the stored layer 3. The
// text comes back as kind 0 with kind 3's stored sizes and the override colour 5. Only ly0 closes
// the queue, because the group is already 0.
TEST_F(Replay, OverridesReplaceTheStoredAttributes) {
  g.A_LGrp(2);
  g.A_Lay(3);
  g.A_Col(5, 0);
  g.A_Line(0, 0, 1, 0);
  g.Mojisyu[3] = {4, 4.5, 0.5, 5};
  g.A_Mjs(3, 0, 0, 0, 1, 0);
  g.A_Text(0, 0, 0, 1, 0, u"t");
  g.A_Solid2(0, 0, 1, 1);
  g.A_Solid3(0, 0, 1, 0, 1, 1);
  g.S_Init();
  g.S_EntAll(0, 16, 10, 2, 7, 5, 3, 255);
  EXPECT_TRUE(Queued(g, {u"lg0", u"ly3", u"lc10", u"lt2", u"lw7", u"0 0 1 0",
                         u"cn0 4 4.5 0.5 5", u"cc3", u"cn\"$<ＭＳ ゴシック>", u"ch 0 0 1 0 \"",
                         u"t", u"lc10 255", u"sl 0 0 1 1", u"sl 0 0 1 0 1 1", u"ly0"}));
}

// A colour-10 solid writes its RGB value in decimal, 0x00FF00 as 65280; the next solid changes
// only the plain colour.
TEST_F(Replay, SolidColourRule) {
  g.A_Col(10, 0);
  g.A_SCol(0x00FF00);
  g.A_Solid2(0, 0, 1, 1);
  g.A_Col(3, 0);
  g.A_Solid2(0, 0, 2, 2);
  g.S_Init();
  g.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  EXPECT_TRUE(Queued(g, {u"lg0", u"ly0", u"lc10 65280", u"lw0", u"sl 0 0 1 1", u"lc3",
                         u"sl 0 0 2 2"}));
  g.StopRirEvade();
  g.S_Init();
  g.S_EntAll(-1, -1, 7, -1, -1, -1, -1, 0);  // any other colour: a plain colour command
  EXPECT_EQ(QueuedLines(g)[2], u"lc7");
}

TEST_F(Replay, ZusunBlocksAndRestoringCommands) {
  TJGdataTestAccess a(g);
  g.Zusun = true;
  g.CurLGrp = 4;
  g.CurLay = 12;
  // A block reference, as the reader stores it, is not replayed.
  a.AddEntNo(8, 0);
  g.EntBlkN = 1;
  g.EntBlk.resize(1000);
  g.A_Circle(0, 0, 1);
  g.S_Init();
  // Zusun puts bz first; the closing lg4 lyC restore CurLGrp 4 and CurLay 12.
  g.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  EXPECT_TRUE(Queued(g, {u"bz", u"lg0", u"ly0", u"lc1", u"lt1", u"lw0", u"ci 0 0 1", u"lg4",
                         u"lyC"}));
}

TEST_F(Replay, EntAllpQueuesCurveGroupsLastAndFramed) {
  // Index: line A (no group), circle, line B (group 2), line C (group 1), line D (group 2).
  g.A_Line(0, 0, 1, 0);
  g.A_Circle(0, 0, 1);
  g.A_Line(0, 0, 2, 0);
  g.A_Line(0, 0, 3, 0);
  g.A_Line(0, 0, 4, 0);
  g.EntLine[1].CrvNo = 2;
  g.EntLine[2].CrvNo = 1;
  g.EntLine[3].CrvNo = 2;
  g.S_Init();
  g.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
  // Ungrouped entities go first, in index order. Each group then follows by group number, framed
  // by pl and #, with its lines in index order: group 1 is line C, group 2 is lines B and D.
  EXPECT_TRUE(Queued(g, {u"lg0", u"ly0", u"lc1", u"lt1", u"lw0", u"0 0 1 0", u"ci 0 0 1",
                         u"pl", u"0 0 3 0", u"#", u"pl", u"0 0 2 0", u"0 0 4 0", u"#"}));

  g.StopRirEvade();
  g.S_Init();
  g.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);  // one by one, no framing
  EXPECT_TRUE(Queued(g, {u"lg0", u"ly0", u"lc1", u"lt1", u"lw0", u"0 0 1 0", u"ci 0 0 1",
                         u"0 0 2 0", u"0 0 3 0", u"0 0 4 0"}));
}

TEST_F(Replay, GroupAttributeCommandsFallInsideTheFrame) {
  g.A_Line(0, 0, 1, 0);
  g.A_Attr(4);
  g.A_Col(2, 0);
  g.A_Line(1, 0, 1, 1);
  g.A_Line(1, 1, 1, 1);  // refused by the builder: no entity
  g.EntLine[0].CrvNo = 1;
  g.EntLine[1].CrvNo = 1;
  g.S_Init();
  g.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
  // The second line's colour and bits are queued inside the frame, bit 4 as z3; the refused line
  // adds nothing to group 1.
  EXPECT_TRUE(Queued(g, {u"lg0", u"ly0", u"lc1", u"lt1", u"lw0", u"pl", u"0 0 1 0", u"lc2",
                         u"z3", u"1 0 1 1", u"#"}));
}

TEST_F(Replay, EscapePolledEveryHundredEntitiesAndOncePerGroupNumber) {
  for (int i = 0; i < 250; ++i) g.A_Circle(0, 0, 1 + i);
  g.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  EXPECT_EQ(EscapeScript::calls, 3);  // at 0, 100 and 200

  TJGdata h;
  h.A_Line(0, 0, 1, 0);
  h.A_Line(0, 0, 2, 0);
  h.EntLine[0].CrvNo = 1;
  // Group numbers 1 to 3 are each polled, 2 included, though it holds no line.
  h.EntLine[1].CrvNo = 3;
  EscapeScript::calls = 0;
  h.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
  EXPECT_EQ(EscapeScript::calls, 1 + 3);  // first pass at 0, then groups 1, 2 and 3
}

TEST_F(Replay, EscapeEmptiesTheQueueAndKeepsTheRestoringCommands) {
  g.A_Circle(0, 0, 1);
  // A line queued before the replay is dropped as well when Escape stops it.
  g.SendMem(u"h#before");
  g.S_Init();
  EscapeScript::downFrom = 0;
  g.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  EXPECT_TRUE(Queued(g, {u"lg0", u"ly0"}));
  EXPECT_EQ(g.EntCircN, 1);

  // Interrupted in the second pass of the grouped replay.
  TJGdata h;
  h.A_Line(0, 0, 1, 0);
  h.EntLine[0].CrvNo = 1;
  h.SendMem(u"h#before");
  EscapeScript::calls = 0;
  // The first poll, in the pass over ungrouped entities, sees Escape up; the poll for group 1 sees
  // it down.
  EscapeScript::downFrom = 1;
  h.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
  EXPECT_TRUE(Queued(h, {u"lg0", u"ly0"}));
}
