// What a replay does not give back: every entity it skips is reported with
// its index, kind and reason, exactly those and no others, the same by the
// replay as it goes and by ReplaySkips beforehand.
#include <string>
#include <string_view>

#include "FindingBrief.h"
#include "MyFunc/MyFunc.h"
#include "RirEvade/Diagnostics.h"
#include "read/Reader.h"
#include "write/Writer.h"
#include "TestSupport.h"

namespace {

using RirEvade::Finding;
using RirEvade::FindingList;
using RirEvade::TJGdata;

void Load(TJGdata& g, std::string_view bytes) { RirEvade::detail::LoadTempFileBytes(g, bytes); }

// The entities the host reads back from g's queue.
std::int32_t EntitiesReadBack(const TJGdata& g) {
  TJGdata back;
  Load(back, MyFunc::EncodeText(RirEvade::detail::ComposeFileText(g.t_Mem, g.t_MemN),
                                MyFunc::TextEncoding::Utf8));
  return back.EntN;
}

std::string Messages(const std::vector<Finding>& findings) {
  std::string out;
  for (const Finding& f : findings) out += std::to_string(f.entity) + ": " + f.message + "\n";
  return out;
}

}  // namespace

// One entity at a time: the replay skips it exactly when it reports it, and
// the report says why.
TEST(ReplaySkips, ReportExactlyTheEntitiesNotGivenBack) {
  const struct {
    const char* lines;
    const char* skipped;  // the message, or "" for an entity given back
  } cases[] = {
      {"0 0 1 1", ""},
      {"0 0 0 0", "the line is not given back: its two ends coincide"},
      {"ci 0 0 5", ""},
      {"ci 0 0 1E-11", "the circle is not given back: its radius is 1E-10 or less"},
      {"ci 0 0 5 0 90 1 0", ""},
      {"ci 0 0 5 0 90 0 0", "the arc is not given back: its flattening ratio vanishes"},
      {"ch 0 0 1 0 \"a", ""},
      {"ch 0 0 0 0 \"a", "the text is not given back: the direction of its text vanishes"},
      {"ch 0 0 1 0 \" ", "the text is not given back: its text holds no visible character"},
      {"pt 1 2", ""},
      {"pt 1 2 0 45 99", ""},
      {"msg\n0 0 1 1\ncs 0 0 1 0 \"5", ""},
      {"msg\n0 0 1 1\ncs 0 0 1 0 \" ", ""},  // the length stands in for the text
      {"msg\n0 0 0 0\ncs 0 0 1 0 \"5", "the dimension is not given back: its two ends coincide"},
      {"BL 1 2 door 1", "the block is not given back: block references are never replayed, the "
                        "answer has no command for them"},
      {"sl 0 0 1 1", ""},
      {"sl 1 1 1 1", "the solid2 is not given back: its two ends coincide"},
      {"sl 0 0 1 0 1 1", ""},
      {"sl 0 0 1E-11 0 1 1", "the solid3 is not given back: fewer than three of its corners are distinct"},
      {"sl 0 0 1 0 1 1 0 1", ""},
      {"sl 0 0 1 0 1 1 1 1.00000000001", ""},  // a triangle to the command: given back as one
      {"sl 0 0 1 0 1E-11 0 0 1", "the solid4 is not given back: fewer than three of its corners are distinct"},
      {"sc 0 0 5 1 0 0 3 -1", ""},
      {"sc 0 0 5 1 0 0 3 2", "the solidC is not given back: \"sc\" in the answer takes only the codes "
                             "100, 5, 0 and -1, not 2"},
      {"sc 0 0 0 1 0 0 3 5", "the solidC is not given back: its radius is 1E-10 or less"},
      {"se 0 0 5 1 0 0 3 100", ""},
      {"se 250 50 20 0.5 0 0 1.5707963267949 2",
       "the solidE is not given back: \"se\" in the answer takes only the codes 100 and 0, not 2"},
      {"se 0 0 5 1 0 0 3 5", "the solidE is not given back: \"se\" in the answer takes only the "
                             "codes 100 and 0, not 5"},
      {"se 0 0 5 0 0 0 3 0", "the solidE is not given back: its flattening ratio vanishes"},
      {"so 0 0 5 1 0 0 3 2", ""},
      {"so 0 0 5 1 0 0 3 5", "the solidO is not given back: its inner radius is 1E-10 or less, or "
                             "not below its radius"},
      {"sg 0 0 5 1 0 0 3 0", "the solidG is not given back: its inner radius is 1E-10 or less, or "
                             "not below its radius"},
  };
  for (const auto& c : cases) {
    for (bool grouped : {false, true}) {
      TJGdata g;
      Load(g, std::string(c.lines) + "\n");
      ASSERT_EQ(g.EntN, 1) << c.lines;
      FindingList skipped;
      if (grouped) {
        g.S_EntAllp(-1, -1, 6, -1, -1, 6, -1, 0, skipped);
      } else {
        g.S_EntAll(-1, -1, 6, -1, -1, 6, -1, 0, skipped);
      }
      EXPECT_EQ(Messages(skipped.items), *c.skipped ? "0: " + std::string(c.skipped) + "\n" : "")
          << c.lines;
      EXPECT_EQ(EntitiesReadBack(g), *c.skipped ? 0 : 1) << c.lines;
      EXPECT_EQ(Messages(RirEvade::ReplaySkips(g)), Messages(skipped.items)) << c.lines;
      for (const Finding& f : skipped.items) {
        EXPECT_EQ(f.code, "not-replayed");
        EXPECT_EQ(f.line, 0);
      }
    }
  }
}

// The shipped sample: its block and its "se" with code 2 are not given back;
// reporting changes nothing in what is queued.
TEST(ReplaySkips, SampleLosesItsBlockAndOneSolid) {
  const std::string bytes = testsupport::ReadBytes(
      testsupport::Utf16(std::string(RIREVADE_SOURCE_DIR) + "/samples/utf8/JWC_TEMP.TXT"));
  TJGdata silent, reported;
  Load(silent, bytes);
  Load(reported, bytes);
  silent.S_EntAllp(-1, -1, 6, -1, -1, 6, -1, 0);
  FindingList skipped;
  reported.S_EntAllp(-1, -1, 6, -1, -1, 6, -1, 0, skipped);
  EXPECT_EQ(testsupport::QueuedLines(reported), testsupport::QueuedLines(silent));
  EXPECT_EQ(testsupport::Brief(skipped.items), "0:-1:not-replayed 0:-1:not-replayed");
  ASSERT_EQ(skipped.items.size(), 2u);
  EXPECT_EQ(silent.EntNo[static_cast<std::size_t>(skipped.items[0].entity)].yn, RirEvade::EntKind::Block);
  EXPECT_EQ(silent.EntNo[static_cast<std::size_t>(skipped.items[1].entity)].yn, RirEvade::EntKind::SolidE);
  EXPECT_EQ(Messages(RirEvade::ReplaySkips(silent)), Messages(skipped.items));
}

// An index entry that names no record, and a replay that Escape stops.
TEST(ReplaySkips, EntriesWithoutRecordAndEscape) {
  TJGdata g;
  Load(g, "ci 0 0 5\nci 0 0 6\n");
  g.EntNo[1].no = 5000;  // beyond the array, not only beyond the count
  EXPECT_EQ(Messages(RirEvade::ReplaySkips(g)),
            "1: the index entry (kind 2, position 5000) names no record; nothing is given back\n");

  const MyFunc::EscapeProbe before = MyFunc::SetEscapeProbe([] { return true; });
  for (bool grouped : {false, true}) {
    FindingList skipped;
    if (grouped) {
      g.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0, skipped);
    } else {
      g.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0, skipped);
    }
    EXPECT_EQ(testsupport::Brief(skipped.items), "0:-1:replay-interrupted");
    EXPECT_EQ(skipped.items.at(0).severity, RirEvade::Severity::Error);
  }
  MyFunc::SetEscapeProbe(before);
}
