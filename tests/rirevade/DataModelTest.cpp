// The exchange object's defaults, growth in blocks, entity index and stamp.
#include "RirEvade/RirEvade.h"
#include "TestSupport.h"

using RirEvade::TJGdata;
using RirEvade::TJGdataTestAccess;
using RirEvade::TJwwEntAttr;

TEST(DataModel, NewObjectHasTheDefaults) {
  TJGdata g;
  TJGdataTestAccess a(g);
  EXPECT_EQ(g.EntN, 0);
  // All fifteen per-kind counters start at zero.
  EXPECT_EQ(g.EntLineN + g.EntCircN + g.EntArcN + g.EntTextN + g.EntPntN + g.EntMarkN + g.EntDimN +
                g.EntBlkN + g.EntSld2N + g.EntSld3N + g.EntSld4N + g.EntSldCN + g.EntSldEN +
                g.EntSldON + g.EntSldGN,
            0);
  EXPECT_EQ(g.ZumenXsize, 1189.0);
  EXPECT_EQ(g.ZumenYsize, 841.0);
  for (double s : g.LGrpScale) EXPECT_EQ(s, 1.0);
  // Numbered kinds 1 to 10 default to 3 by 3 with no spacing and colour 2.
  for (int k = 1; k <= 10; ++k) {
    EXPECT_EQ(g.Mojisyu[k].w, 3.0);
    EXPECT_EQ(g.Mojisyu[k].h, 3.0);
    EXPECT_EQ(g.Mojisyu[k].d, 0.0);
    EXPECT_EQ(g.Mojisyu[k].col, 2);
  }
  EXPECT_EQ(a.Font(), u"<ＭＳ ゴシック>");
  // The default font is nine UTF-16 units, angle brackets included.
  EXPECT_EQ(a.Font().size(), 9u);
  EXPECT_TRUE(g.CurFont.empty());
  ASSERT_EQ(g.IPoints.size(), 100u);
  for (const auto& p : g.IPoints) EXPECT_FALSE(p.flg);
  EXPECT_EQ(g.LGrpStat.size(), 16u);
  EXPECT_EQ(g.LGrpName.size(), 16u);
  EXPECT_EQ(g.LayStat.size(), 256u);
  EXPECT_EQ(g.LayName.size(), 256u);
  // All ten force flags start set, so the first command of each kind is written even when its
  // value equals the default.
  for (bool f : {a.FlgLGrp(), a.FlgLay(), a.FlgCol(), a.FlgLtp(), a.FlgWid(), a.FlgMjs(),
                 a.FlgMbs(), a.FlgFont(), a.FlgPCol(), a.FlgSCol()})
    EXPECT_TRUE(f);
  EXPECT_EQ(a.Col(), 1);
  EXPECT_EQ(a.Ltp(), 1);
  EXPECT_EQ(a.Mjs(), 1);
  EXPECT_EQ(a.MjsW(), 2.0);
  EXPECT_EQ(a.PtCol(), 1);
  EXPECT_EQ(g.CurCol, 1);
  EXPECT_EQ(g.CurMjsW, 2.0);
  EXPECT_EQ(g.EntSunLine.att.Col, 1);
  EXPECT_EQ(g.EntSunLine.att.Ltp, 1);
  EXPECT_EQ(g.EntSunLine.x2, 1.0);
  EXPECT_EQ(g.EntSunLine.y2, 0.0);
  for (std::int32_t v : g.RGB) EXPECT_EQ(v, 0);
}

TEST(DataModel, EntityIndexGrowsInBlocksOfAThousand) {
  TJGdata g;
  TJGdataTestAccess a(g);
  // The first entry allocates a whole block of 1000 records.
  a.AddEntNo(2, 0);
  EXPECT_EQ(g.EntNo.size(), 1000u);
  for (int i = 1; i < 1000; ++i) a.AddEntNo(1, i);
  EXPECT_EQ(g.EntN, 1000);
  EXPECT_EQ(g.EntNo.size(), 1000u);
  // Entry 1001 adds a second block, doubling the size to 2000.
  a.AddEntNo(5, 7);
  EXPECT_EQ(g.EntN, 1001);
  EXPECT_EQ(g.EntNo.size(), 2000u);
  EXPECT_EQ(g.EntNo[0].yn, 2);
  EXPECT_EQ(g.EntNo[1000].yn, 5);
  EXPECT_EQ(g.EntNo[1000].no, 7);
  EXPECT_EQ(g.EntNo[1001].yn, 0);  // beyond the count: empty records
}

TEST(DataModel, SetEntAttrStampsTheSevenCurrentAttributes) {
  TJGdata g;
  TJGdataTestAccess a(g);
  a.LGrp() = 3;
  a.Lay() = 5;
  a.Col() = 6;
  a.Ltp() = 2;
  a.Wid() = 0;
  // SetEntAttr is checked below only on the seven stamped fields; PtCol, Mjs and SlCol are set
  // here too but are not among them.
  a.Attr() = 16;
  a.IPNo() = 7;
  a.PtCol() = 9;
  a.Mjs() = 4;
  a.SlCol() = 255;
  TJwwEntAttr att{};
  a.SetEntAttr(att);
  EXPECT_EQ(att.LGrp, 3);
  EXPECT_EQ(att.Lay, 5);
  EXPECT_EQ(att.Col, 6);
  EXPECT_EQ(att.Ltp, 2);
  EXPECT_EQ(att.Wid, 0);
  EXPECT_EQ(att.Attr, 16);
  EXPECT_EQ(att.IPNo, 7);

  TJwwEntAttr copy{};
  // CopyEntAttr copies from its second argument into its first.
  g.CopyEntAttr(copy, att);
  EXPECT_EQ(copy.IPNo, 7);
  EXPECT_EQ(copy.Attr, 16);
  EXPECT_EQ(copy.Lay, 5);
}

TEST(DataModel, DataInitEmptiesEverythingButTheColourTable) {
  TJGdata g;
  TJGdataTestAccess a(g);
  // A changed colour-table entry, an entity, a file name, a point flag and a cleared force flag
  // show which state DataInit resets.
  g.RGB[5] = 12345;
  a.AddEntNo(2, 0);
  g.ZumenFile = u"x";
  g.IPoints[3].flg = true;
  a.FlgCol() = false;
  // Everything is emptied and set back to its default, with flags forced again, while RGB keeps
  // 12345.
  g.DataInit();
  EXPECT_EQ(g.EntN, 0);
  EXPECT_TRUE(g.EntNo.empty());
  EXPECT_TRUE(g.ZumenFile.empty());
  EXPECT_FALSE(g.IPoints[3].flg);
  EXPECT_TRUE(a.FlgCol());
  EXPECT_EQ(g.RGB[5], 12345);
}

TEST(DataModel, DataFreeReleasesArraysAndKeepsCounts) {
  TJGdata g;
  TJGdataTestAccess a(g);
  a.AddEntNo(2, 0);
  // DataFree releases the arrays but leaves EntN at 1; DataInit rebuilds the tables at their
  // default sizes.
  g.DataFree();
  EXPECT_EQ(g.EntN, 1);
  EXPECT_TRUE(g.EntNo.empty());
  EXPECT_TRUE(g.LayName.empty());
  EXPECT_TRUE(g.IPoints.empty());
  g.DataInit();
  EXPECT_EQ(g.LayName.size(), 256u);
}

TEST(DataModel, LibraryVersionIsTheProjects) {
  EXPECT_EQ(RirEvade::LibraryVersion(), RIREVADE_PROJECT_VERSION);
}
