// What a replay does not give back, and why: each stored record asked
// through the rules its entity command asks (Rules.h), so the report and the
// replay cannot differ.
#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "RirEvade/Diagnostics.h"
#include "audit/Audit.h"
#include "audit/FindingCodes.h"
#include "replay/ReplaySkip.h"
#include "model/Rules.h"

namespace RirEvade::detail {
namespace {

// The refusal of the command that replays a record, with the record's
// values as the replay hands them over (Replay.cpp). kind tells apart the
// kinds that share a record type.
Refusal RefusalOf(const TJwwEntLine& e, std::int32_t) { return LineRefusal(e.x1, e.y1, e.x2, e.y2); }
Refusal RefusalOf(const TJwwEntCircle& e, std::int32_t) { return CircleRefusal(e.cr); }
Refusal RefusalOf(const TJwwEntArc& e, std::int32_t) { return ArcRefusal(e.cr, e.he); }
Refusal RefusalOf(const TJwwEntText& e, std::int32_t) { return TextRefusal(e.x2, e.y2, e.st); }
// Points and marks are never refused, as S_Ten and S_Mark queue their lines without asking a rule.
Refusal RefusalOf(const TJwwEntPnt&, std::int32_t) { return Refusal::kNone; }
Refusal RefusalOf(const TJwwEntMark&, std::int32_t) { return Refusal::kNone; }
Refusal RefusalOf(const TJwwEntDim& e, std::int32_t) {
  return DimensionRefusal(e.lin.x1, e.lin.y1, e.lin.x2, e.lin.y2, e.txt.x2, e.txt.y2);
}
// Blocks are answered in ReplaySkipAt before any rule is asked, so this overload only lets the
// visit compile.
Refusal RefusalOf(const TJwwEntBlk&, std::int32_t) { return Refusal::kNone; }  // never replayed, see below
// Two-corner solids use the line rule, the same one S_Solid2 asks.
Refusal RefusalOf(const TJwwEntSld2& e, std::int32_t) { return LineRefusal(e.x1, e.y1, e.x2, e.y2); }
Refusal RefusalOf(const TJwwEntSld3& e, std::int32_t) {
  return Solid3Refusal(e.x1, e.y1, e.x2, e.y2, e.x3, e.y3);
}
Refusal RefusalOf(const TJwwEntSld4& e, std::int32_t) {
  // The corners go in the order 1 to 4, the same order S_Solid4 passes them, so both agree on
  // which coinciding pair decides.
  const double x[] = {e.x1, e.x2, e.x3, e.x4};
  const double y[] = {e.y1, e.y2, e.y3, e.y4};
  return Solid4Refusal(x, y);
}
Refusal RefusalOf(const TJwwEntSldC& e, std::int32_t kind) {
  // The SolidE kind is replayed by the "se" command and so asks the SolidD rule; every other kind
  // in this record goes to "sc". fl is the code both rules check.
  return kind == EntKind::SolidE ? SolidDRefusal(e.cr, e.he, e.fl) : SolidCRefusal(e.cr, e.he, e.fl);
}
// Ring records ask the one rule that S_SolidO and S_SolidG share.
Refusal RefusalOf(const TJwwEntSldD& e, std::int32_t) { return RingRefusal(e.cr, e.he, e.ri); }

// "100 and 0", "100, 5, 0 and -1".
template <std::size_t N>
std::string CodeList(const std::int32_t (&codes)[N]) {
  std::string text;
  for (std::size_t k = 0; k < N; ++k) {
    // Only the last gap reads " and ". With two codes the separator at k = 1 has k + 1 == N, which
    // gives "a and b"; a single code gets no separator at all.
    if (k > 0) text += k + 1 == N ? " and " : ", ";
    text += std::to_string(codes[k]);
  }
  return text;
}

// Why the command refuses the record, as the end of a sentence.
std::string Reason(Refusal refusal, std::int32_t kind, std::int32_t cod) {
  switch (refusal) {
    case Refusal::kEndsCoincide: return "its two ends coincide";
    case Refusal::kRadiusTooSmall: return "its radius is 1E-10 or less";
    case Refusal::kFlatVanishes: return "its flattening ratio vanishes";
    case Refusal::kVectorVanishes: return "the direction of its text vanishes";
    case Refusal::kNoVisibleText: return "its text holds no visible character";
    case Refusal::kCornersCoincide: return "fewer than three of its corners are distinct";
    case Refusal::kCodeNotTaken:
      return kind == EntKind::SolidE
                 ? "\"se\" in the answer takes only the codes " + CodeList(kSolidDCodes) + ", not " +
                       std::to_string(cod)
                 : "\"sc\" in the answer takes only the codes " + CodeList(kSolidCCodes) + ", not " +
                       std::to_string(cod);
    case Refusal::kInnerRadius: return "its inner radius is 1E-10 or less, or not below its radius";
    // kNone gives an empty reason, but ReplaySkipAt returns false before asking Reason for it.
    case Refusal::kNone: break;
  }
  return {};
}

Finding Skip(std::size_t i, std::string message) {
  Finding f = MakeFinding(0, -1, codes::kNotReplayed, std::move(message));
  // The finding names the entity by its position in the entity index.
  f.entity = static_cast<std::int32_t>(i);
  return f;
}

}  // namespace

bool ReplaySkipAt(const TJGdata& g, std::size_t i, Finding& finding) {
  // The caller must keep i below EntNo.size(); ReplaySkips does so by bounding its walk with that
  // size.
  const TJwwEntNo& entry = g.EntNo[i];
  const std::string name(EntKindName(entry.yn));
  // VisitEntity with a lambda that does nothing only tells whether the entry names a stored
  // record. A block whose entry names none falls through and gets the "names no record" finding
  // below instead.
  if (entry.yn == EntKind::Block && VisitEntity(g, entry, [](const auto&) {})) {
    finding = Skip(i, "the block is not given back: block references are never replayed, the "
                      "answer has no command for them");
    return true;
  }
  Refusal refusal = Refusal::kNone;
  std::int32_t cod = 0;
  // The generic lambda is called with the record the entry names, so overload resolution picks the
  // RefusalOf for that record type. The kind is passed along because the same record type can
  // serve two commands.
  const bool named = VisitEntity(g, entry, [&](const auto& e) {
    refusal = RefusalOf(e, entry.yn);
    // Only TJwwEntSldC carries a code that a rule can refuse; cod feeds the kCodeNotTaken sentence
    // and stays 0 for every other type.
    if constexpr (std::is_same_v<std::decay_t<decltype(e)>, TJwwEntSldC>) cod = e.fl;
  });
  if (!named) {
    finding = Skip(i, "the index entry (kind " + std::to_string(entry.yn) + ", position " +
                          std::to_string(entry.no) + ") names no record; nothing is given back");
    return true;
  }
  // No refusal means the replay gives the entity back, and finding is left as the caller passed
  // it.
  if (refusal == Refusal::kNone) return false;
  finding = Skip(i, "the " + name + " is not given back: " + Reason(refusal, entry.yn, cod));
  return true;
}

Finding ReplayInterrupted() {
  return MakeFinding(0, -1, codes::kReplayInterrupted,
                     "Escape stopped the replay and emptied the queue: no entity is given back");
}

}  // namespace RirEvade::detail

namespace RirEvade {

std::vector<Finding> ReplaySkips(const TJGdata& g) {
  std::vector<Finding> skips;
  // EntN is clamped to zero and to the index's size. For example, EntN = -3 walks nothing, and
  // EntN = 10 with 8 entries walks 8.
  const std::size_t count = std::min(static_cast<std::size_t>(std::max(g.EntN, 0)), g.EntNo.size());
  // One Finding is reused for every position. ReplaySkipAt overwrites it only when it returns
  // true, so only freshly set findings are pushed.
  Finding f;
  for (std::size_t i = 0; i < count; ++i) {
    if (detail::ReplaySkipAt(g, i, f)) skips.push_back(f);
  }
  return skips;
}

}  // namespace RirEvade
