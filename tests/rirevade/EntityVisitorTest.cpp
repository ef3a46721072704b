// Walking the entity index with VisitEntity, the kind names and the host
// colour table.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "RirEvade/RirEvade.h"

namespace {

using namespace RirEvade;

// The kind code of each record type as the visitor hands it over; kinds that
// share a record type give the first of them.
struct KindOf {
  // There is one overload per record type, so calling KindOf{} inside the generic lambda picks the
  // kind by the record's static type.
  std::int32_t operator()(const TJwwEntLine&) const { return EntKind::Line; }
  std::int32_t operator()(const TJwwEntCircle&) const { return EntKind::Circle; }
  std::int32_t operator()(const TJwwEntArc&) const { return EntKind::Arc; }
  std::int32_t operator()(const TJwwEntText&) const { return EntKind::Text; }
  std::int32_t operator()(const TJwwEntPnt&) const { return EntKind::Point; }
  std::int32_t operator()(const TJwwEntMark&) const { return EntKind::Mark; }
  std::int32_t operator()(const TJwwEntDim&) const { return EntKind::Dimension; }
  std::int32_t operator()(const TJwwEntBlk&) const { return EntKind::Block; }
  std::int32_t operator()(const TJwwEntSld2&) const { return EntKind::Solid2; }
  std::int32_t operator()(const TJwwEntSld3&) const { return EntKind::Solid3; }
  std::int32_t operator()(const TJwwEntSld4&) const { return EntKind::Solid4; }
  std::int32_t operator()(const TJwwEntSldC&) const { return EntKind::SolidC; }
  std::int32_t operator()(const TJwwEntSldD&) const { return EntKind::SolidO; }
};

TEST(EntityVisitor, HandsEachIndexEntryItsRecord) {
  TJGdata g;
  g.A_Circle(0, 0, 5);
  g.A_Line(0, 0, 1, 1);
  g.A_Text(0, 0, 0, 1, 0, u"abc");
  g.A_Solid4(0, 0, 1, 0, 1, 1, 0, 1);
  g.A_SolidD(0, 0, 2, 1, 0, 0, 0, 0);
  g.A_SolidG(0, 0, 2, 1, 0, 0, 0, 1);
  // A_SolidD is seen as a TJwwEntSldC record and A_SolidG as a TJwwEntSldD one, so they report
  // SolidC and SolidO.
  const std::int32_t expected[] = {EntKind::Circle, EntKind::Line,   EntKind::Text,
                                   EntKind::Solid4, EntKind::SolidC, EntKind::SolidO};
  ASSERT_EQ(g.EntN, 6);
  // Through a const reference, VisitEntity hands the visitor a const record.
  const TJGdata& view = g;
  for (std::int32_t i = 0; i < g.EntN; ++i) {
    std::int32_t seen = 0;
    // EntNo[i] names the record of index entry i. VisitEntity returns true after it has found that
    // record and called the visitor with it.
    EXPECT_TRUE(VisitEntity(view, view.EntNo[i], [&](const auto& rec) { seen = KindOf{}(rec); }));
    EXPECT_EQ(seen, expected[i]) << "entry " << i;
  }
  std::u16string text;
  VisitEntity(view, view.EntNo[2], [&](const auto& rec) {
    // if constexpr keeps rec.st from being compiled for any record type but the text record.
    if constexpr (std::is_same_v<std::decay_t<decltype(rec)>, TJwwEntText>) text = rec.st;
  });
  EXPECT_EQ(text, u"abc");
}

TEST(EntityVisitor, ChangesRecordsThroughTheMutableForm) {
  TJGdata g;
  g.A_Circle(0, 0, 5);
  g.A_Line(0, 0, 1, 1);
  for (std::int32_t i = 0; i < g.EntN; ++i) {
    // With g non-const the visitor gets a mutable record, and the change lands in the stored
    // arrays, as the checks on EntCirc and EntLine show.
    VisitEntity(g, g.EntNo[i], [](auto& rec) { rec.att.Col = 7; });
  }
  EXPECT_EQ(g.EntCirc[0].att.Col, 7);
  EXPECT_EQ(g.EntLine[0].att.Col, 7);
}

TEST(EntityVisitor, RefusesEntriesThatNameNoRecord) {
  TJGdata g;
  g.A_Circle(0, 0, 5);
  int calls = 0;
  auto count = [&](const auto&) { ++calls; };
  // Only one circle is stored, so none of these entries names a record. Some have a kind code
  // outside the table, some a number that is negative or past the stored count, and one a kind
  // with nothing stored. VisitEntity returns false for each without calling the visitor.
  for (TJwwEntNo e : {TJwwEntNo{0, 0}, TJwwEntNo{16, 0}, TJwwEntNo{-1, 0}, TJwwEntNo{2, -1},
                      TJwwEntNo{2, 1000}, TJwwEntNo{1, 0}}) {
    EXPECT_FALSE(VisitEntity(static_cast<const TJGdata&>(g), e, count)) << e.yn << " " << e.no;
  }
  EXPECT_EQ(calls, 0);
}

// EntKindName gives an empty name for codes 0 and 16. HostColourRGB packs a colour as red +
// green·256 + blue·65536, and codes 10 and 117 give 0.
TEST(EntityKinds, NamesAndHostColours) {
  EXPECT_EQ(EntKindName(EntKind::Line), "line");
  EXPECT_EQ(EntKindName(EntKind::Dimension), "dimension");
  EXPECT_EQ(EntKindName(EntKind::SolidG), "solidG");
  EXPECT_EQ(EntKindName(0), "");
  EXPECT_EQ(EntKindName(16), "");
  EXPECT_EQ(HostColourRGB(1), 0 + 192 * 256 + 192 * 65536);
  EXPECT_EQ(HostColourRGB(102), 255);
  EXPECT_EQ(HostColourRGB(116), 128 + 128 * 256 + 128 * 65536);
  EXPECT_EQ(HostColourRGB(10), 0);
  EXPECT_EQ(HostColourRGB(117), 0);
}

}  // namespace
