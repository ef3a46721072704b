// End to end: an exchange file holding every entity kind, curve groups and a
// dimension is read, replayed, written, and read again into a fresh object.
#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Platform.h"
#include "RirEvade/RirEvade.h"
#include "RecordText.h"
#include "TestSupport.h"

using RirEvade::TJGdata;

namespace {

// The host's file: header, attributes, every kind, two curve groups, a
// dimension and a block reference.
const char16_t kExchangeFile[] =
    u"file=C:\\図面\\平面図.drawing\r\n"
    u"hk 0\r\n"
    u"bz\r\n"
    u"hcw 2 2.5 3 3.5 4 5 6 7 8 10\r\n"
    u"hcc 1 1 2 2 3 3 4 5 6 7\r\n"
    u"lg1 1\r\n"
    u"ly2 1\r\n"
    u"lc3\r\n"
    u"lt2\r\n"
    u"lw5\r\n"
    u"0 0 100 0\r\n"
    u"z1\r\n"
    u"z4\r\n"
    u"ci 50 50 10\r\n"
    u"ci 0 0 5 0 90 1 0\r\n"
    u"cn3\r\n"
    u"cc2\r\n"
    u"cn\"$ＭＳ 明朝\r\n"
    u"ch 0 0 1 0 \"日本語 テキスト ｶﾅ\r\n"
    u"cv 10 10 0 1 \"縦書き\r\n"
    u"cn0 2.5 2.5 0.5 4\r\n"
    u"cs 0 20 1 0 \"free kind \"quoted\"\r\n"
    u"pn4\r\n"
    u"pt 1 2\r\n"
    u"pt 3 4 2 45 3\r\n"
    u"lc10 255\r\n"
    u"sl 0 0 1 0\r\n"
    u"sl 0 0 1 0 1 1\r\n"
    u"lc6\r\n"
    u"sl 0 0 1 0 1 1 0 1\r\n"
    u"lc10 65280\r\n"
    u"sc 0 0 5 1 0 0 90 0\r\n"
    u"se 0 0 5 1 0 0 90 100\r\n"
    u"lc5\r\n"
    u"so 0 0 5 1 0 0 90 2\r\n"
    u"sg 0 0 5 1 0 0 90 2\r\n"
    u"pl\r\n"
    u"0 0 1 0\r\n"
    u"1 0 1 1\r\n"
    u"1 1 0 1\r\n"
    u"#\r\n"
    u"ci 7 7 1.25\r\n"
    u"lg2\r\n"
    u"pl\r\n"
    u"5 5 6 6\r\n"
    u"6 6 7 5\r\n"
    u"#\r\n"
    u"msg\r\n"
    u"0 -10 30 -10\r\n"
    u"cs 15 -12 1 0 \"30\r\n"
    u"BL 0 0 ブロック\r\n"
    u"0.1 0.2 0.3 0.4\r\n";

// Clears in a record what does not travel back: the indicated point, which
// no command writes; the curve group unless it is meant to come back; the
// RGB value of a solid whose colour is not 10.
template <class Record>
void ClearUntravelled(Record& r, bool withGroups) {
  r.att.IPNo = 0;
  if constexpr (std::is_same_v<Record, RirEvade::TJwwEntLine>) {
    if (!withGroups) r.CrvNo = 0;
  } else if constexpr (std::is_same_v<Record, RirEvade::TJwwEntDim>) {
    r.lin.att.IPNo = 0;
    r.txt.att.IPNo = 0;
  } else if constexpr (std::is_same_v<Record, RirEvade::TJwwEntSld2> ||
                       std::is_same_v<Record, RirEvade::TJwwEntSld3> ||
                       std::is_same_v<Record, RirEvade::TJwwEntSld4> ||
                       std::is_same_v<Record, RirEvade::TJwwEntSldC> ||
                       std::is_same_v<Record, RirEvade::TJwwEntSldD>) {
    if (r.att.Col != 10) r.Color = -1;
  }
}

// One line of text per replayed entity, in index order; block references
// are left out, as the replay leaves them out.
std::vector<std::string> Entities(const TJGdata& g, bool withGroups) {
  std::vector<std::string> out;
  for (std::int32_t i = 0; i < g.EntN; ++i) {
    const auto e = g.EntNo[static_cast<std::size_t>(i)];
    if (e.yn == RirEvade::EntKind::Block) continue;
    RirEvade::VisitEntity(g, e, [&](auto record) {
      ClearUntravelled(record, withGroups);
      out.push_back(std::to_string(e.yn) + " " + testsupport::RecordText(record));
    });
  }
  return out;
}

bool IsGroupedLine(const TJGdata& g, const RirEvade::TJwwEntNo& e) {
  return e.yn == RirEvade::EntKind::Line && g.EntLine[static_cast<std::size_t>(e.no)].CrvNo > 0;
}

// The order in which the grouped replay gives the entities back: everything
// but grouped lines, then the grouped lines by group number.
std::vector<std::string> GroupedOrder(const TJGdata& g) {
  std::vector<std::string> all = Entities(g, true);
  std::vector<std::string> rest, grouped;
  std::vector<std::pair<std::int32_t, std::string>> lines;
  std::size_t k = 0;
  for (std::int32_t i = 0; i < g.EntN; ++i) {
    const auto e = g.EntNo[static_cast<std::size_t>(i)];
    if (e.yn == RirEvade::EntKind::Block) continue;
    if (IsGroupedLine(g, e)) {
      lines.emplace_back(g.EntLine[static_cast<std::size_t>(e.no)].CrvNo, all[k]);
    } else {
      rest.push_back(all[k]);
    }
    ++k;
  }
  std::stable_sort(lines.begin(), lines.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& l : lines) rest.push_back(l.second);
  return rest;
}

class ReplayRoundTrip : public ::testing::TestWithParam<bool> {
 protected:
  // Writes the host's file in the encoding under test and reads it.
  void SetUp() override {
    const bool utf8 = GetParam();
    std::string bytes;
    if (utf8) {
      bytes = "\xEF\xBB\xBF" + testsupport::Utf8(kExchangeFile);
    } else {
      MyFunc::platform::AppendUtf16AsAnsi(kExchangeFile, bytes);
    }
    path = dir.File(u"JWC_TEMP.TXT");
    testsupport::WriteBytes(path, bytes);
    ASSERT_TRUE(host.OpenTempFile(path));
    ASSERT_EQ(host.MojiCode, utf8);
    ASSERT_EQ(host.EntN, 24);
  }

  // Saves the queue over the exchange file and reads it into a fresh object
  // that knows the host's text kinds.
  void Reload() {
    ASSERT_TRUE(host.SaveTempFile(path));
    back.Mojisyu = host.Mojisyu;
    ASSERT_TRUE(back.OpenTempFile(path));
    EXPECT_EQ(back.MojiCode, host.MojiCode);
    EXPECT_TRUE(back.Zusun);
  }

  testsupport::ScratchDir dir;
  std::u16string path;
  TJGdata host;
  TJGdata back;
};

}  // namespace

TEST_P(ReplayRoundTrip, EntAllGivesBackEveryEntity) {
  host.S_Init();
  host.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  Reload();
  EXPECT_EQ(Entities(back, false), Entities(host, false));
  EXPECT_EQ(back.EntBlkN, 0);
}

TEST_P(ReplayRoundTrip, EntAllpGivesBackCurveGroupsAsGroups) {
  host.S_Init();
  host.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
  Reload();
  EXPECT_EQ(Entities(back, true), GroupedOrder(host));
  EXPECT_EQ(back.EntLine[static_cast<std::size_t>(back.EntLineN - 1)].CrvNo, 2);
}

TEST_P(ReplayRoundTrip, OverridesReachEveryEntity) {
  host.S_Init();
  host.S_EntAll(5, -1, 6, 3, -1, 7, -1, 0);
  Reload();
  ASSERT_EQ(back.EntN, host.EntN - 1);
  for (const auto& l : std::vector<RirEvade::TJwwEntLine>(back.EntLine.begin(),
                                                           back.EntLine.begin() + back.EntLineN)) {
    EXPECT_EQ(l.att.LGrp, 5);
    EXPECT_EQ(l.att.Col, 6);
    EXPECT_EQ(l.att.Ltp, 3);
  }
  EXPECT_EQ(back.EntCirc[0].att.Col, 6);
  EXPECT_EQ(back.EntArc[0].att.Ltp, 3);
  EXPECT_EQ(back.EntPnt[0].att.Col, 6);  // the point colour
  EXPECT_EQ(back.EntMark[0].att.LGrp, 5);
  for (std::int32_t i = 0; i < back.EntTextN; ++i) {
    const auto& t = back.EntText[static_cast<std::size_t>(i)];
    const auto& was = host.EntText[static_cast<std::size_t>(i)];
    EXPECT_EQ(t.cn, 0);  // a free-size text with the stored sizes and colour 7
    EXPECT_EQ(t.att.Col, 7);
    EXPECT_EQ(t.mw, was.mw);
    EXPECT_EQ(t.mh, was.mh);
    EXPECT_EQ(t.att.LGrp, 5);
  }
  EXPECT_EQ(back.EntSld2[0].att.Col, 6);
  EXPECT_EQ(back.EntSldG[0].att.Col, 6);
  EXPECT_EQ(back.EntDim[0].lin.att.Col, 6);
  EXPECT_EQ(back.EntDim[0].txt.att.Col, 7);

  // Colour 10 with an RGB value: the solids take it, lines take colour 10.
  host.StopRirEvade();
  host.S_Init();
  host.S_EntAll(-1, -1, 10, -1, -1, -1, -1, 0x00FF00);
  TJGdata again;
  ASSERT_TRUE(host.SaveTempFile(path));
  ASSERT_TRUE(again.OpenTempFile(path));
  EXPECT_EQ(again.EntLine[0].att.Col, 10);
  for (std::int32_t i = 0; i < again.EntSld3N; ++i) {
    EXPECT_EQ(again.EntSld3[static_cast<std::size_t>(i)].att.Col, 10);
    EXPECT_EQ(again.EntSld3[static_cast<std::size_t>(i)].Color, 0x00FF00);
  }
  EXPECT_EQ(again.EntSldO[0].Color, 0x00FF00);
  EXPECT_EQ(again.EntSld2[0].Color, 0x00FF00);
}

INSTANTIATE_TEST_SUITE_P(Encodings, ReplayRoundTrip, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Utf8" : "Windows31J"; });
