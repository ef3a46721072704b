// The output queue, S_Init, S_Comment and S_Area.
#include <vector>

#include "MyFunc/MyFunc.h"
#include "RirEvade/RirEvade.h"
#include "TestSupport.h"

using RirEvade::TJGdata;
using RirEvade::TJGdataTestAccess;
using testsupport::Queued;
using namespace std::string_literals;

// SendMem queues each line as given: empty lines, quotes, CR, LF and an embedded NUL are kept, and
// nothing is split.
TEST(OutputQueue, SendMemKeepsLinesAsGivenAndInOrder) {
  TJGdata g;
  g.SendMem(u"lg3");
  g.SendMem(u"");
  // The s suffix makes a std::u16string that keeps the NUL and the tail after it.
  g.SendMem(u" raw \"\r\n\0tail"s);
  g.SendMem(u"日本語");
  EXPECT_TRUE(Queued(g, {u"lg3", u"", u" raw \"\r\n\0tail"s, u"日本語"}));
}

// t_Mem.size() counts allocated slots, while t_MemN counts the lines in use. The 1001st line adds
// another block of 1000, and the spare slots stay empty.
TEST(OutputQueue, GrowsInBlocksOfAThousand) {
  TJGdata g;
  g.SendMem(u"0");
  EXPECT_EQ(g.t_Mem.size(), 1000u);
  for (int i = 1; i < 1000; ++i) g.SendMem(MyFunc::IToStr(i));
  EXPECT_EQ(g.t_MemN, 1000);
  EXPECT_EQ(g.t_Mem.size(), 1000u);
  g.SendMem(u"1000");
  EXPECT_EQ(g.t_MemN, 1001);
  EXPECT_EQ(g.t_Mem.size(), 2000u);
  for (int i = 0; i <= 1000; ++i)
    ASSERT_EQ(g.t_Mem[static_cast<std::size_t>(i)], MyFunc::IToStr(i));
  EXPECT_TRUE(g.t_Mem[1001].empty());
}

// StopRirEvade sets the count to 0 and frees the storage down to a capacity of 0. Queueing
// afterwards starts a new block.
TEST(OutputQueue, StopRirEvadeEmptiesTheQueueAndReleasesIt) {
  TJGdata g;
  for (int i = 0; i < 1500; ++i) g.SendMem(u"x");
  g.StopRirEvade();
  EXPECT_EQ(g.t_MemN, 0);
  EXPECT_TRUE(g.t_Mem.empty());
  EXPECT_EQ(g.t_Mem.capacity(), 0u);
  g.SendMem(u"again");
  EXPECT_TRUE(Queued(g, {u"again"}));
}

TEST(OutputQueue, SInitResetsTheWriteStateAndNothingElse) {
  TJGdata g;
  TJGdataTestAccess a(g);
  // Every force flag starts false, so the checks below show S_Init setting each one back to true.
  for (bool* f : {&a.FlgLGrp(), &a.FlgLay(), &a.FlgCol(), &a.FlgLtp(), &a.FlgWid(), &a.FlgMjs(),
                  &a.FlgMbs(), &a.FlgFont(), &a.FlgPCol(), &a.FlgSCol()})
    *f = false;
  a.LGrp() = 3, a.Lay() = 4, a.Col() = 5, a.Ltp() = 6, a.Wid() = 7, a.Mjs() = 0;
  a.MjsW() = 9, a.MjsH() = 8, a.MjsD() = 7, a.MjsC() = 6, a.Mbs() = 5;
  a.Font() = u"x", a.PtCol() = 4, a.SlCol() = 255;
  // These values must survive S_Init, together with the host's CurCol and the queued line.
  a.IPNo() = 11, a.Attr() = 16, a.CrvNo() = 2, a.CrvFl() = true, a.DimFl() = true;
  g.CurCol = 7;
  g.SendMem(u"kept");

  g.S_Init();

  for (bool f : {a.FlgLGrp(), a.FlgLay(), a.FlgCol(), a.FlgLtp(), a.FlgWid(), a.FlgMjs(),
                 a.FlgMbs(), a.FlgFont(), a.FlgPCol(), a.FlgSCol()})
    EXPECT_TRUE(f);
  EXPECT_EQ(a.LGrp(), 0);
  EXPECT_EQ(a.Lay(), 0);
  EXPECT_EQ(a.Col(), 1);
  EXPECT_EQ(a.Ltp(), 1);
  EXPECT_EQ(a.Wid(), 0);
  EXPECT_EQ(a.Mjs(), 1);
  EXPECT_EQ(a.MjsW(), 2.0);
  EXPECT_EQ(a.MjsH(), 2.0);
  EXPECT_EQ(a.MjsD(), 0.0);
  EXPECT_EQ(a.MjsC(), 1);
  EXPECT_EQ(a.Mbs(), 0);
  EXPECT_EQ(a.Font(), u"<\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF>");
  EXPECT_EQ(a.PtCol(), 1);
  EXPECT_EQ(a.SlCol(), 0);
  // Left alone: the one-entity state, the curve and dimension state, the
  // host's attributes and the queue.
  EXPECT_EQ(a.IPNo(), 11);
  EXPECT_EQ(a.Attr(), 16);
  EXPECT_EQ(a.CrvNo(), 2);
  EXPECT_TRUE(a.CrvFl());
  EXPECT_TRUE(a.DimFl());
  EXPECT_EQ(g.CurCol, 7);
  EXPECT_TRUE(Queued(g, {u"kept"}));
}

// S_Comment queues h# followed by the text, with CR, LF and NUL removed and blanks kept. S_Area
// queues hn with AreaX1, AreaY1, AreaX2 and AreaY2 in FToStr form, so 1e20 appears as 1E20.
TEST(OutputQueue, SCommentAndSArea) {
  TJGdata g;
  g.S_Comment(u"");
  g.S_Comment(u"  note 注釈 ");
  g.S_Comment(u"a\r\nb\0c\rd\ne"s);
  g.AreaX1 = 0;
  g.AreaY1 = 0;
  g.AreaX2 = 420.5;
  g.AreaY2 = 297;
  g.S_Area();
  g.AreaX1 = -0.1;
  g.AreaY2 = 1e20;
  g.S_Area();
  EXPECT_TRUE(Queued(g, {u"h#", u"h#  note 注釈 ", u"h#abcde", u"hn 0 0 420.5 297",
                         u"hn -0.1 0 420.5 1E20"}));
}
