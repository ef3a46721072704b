// Sizing the entity arrays before a load: a quick pass over the first bytes
// of each line estimates the entities of each kind, so that each array is
// reserved once and never moves while the lines are parsed.
#include <algorithm>

#include "detail/UnitSearch.h"
#include "read/Reader.h"

namespace RirEvade::detail {
namespace {

bool Blank(char c) { return c == ' ' || c == '\t'; }

// Items of the line [p, end), separated by blanks and tabs as the splitter
// separates them (quotes aside: the records counted this way hold none).
std::size_t ItemCount(const char* p, const char* end) {
  return MyFunc::detail::CountBlankSeparatedRuns(p, end);
}

// The bytes a line of n items needs at the least: the items and a separator
// between each two.
constexpr std::size_t MinLength(std::size_t items) { return 2 * items - 1; }

}  // namespace

std::size_t EntityEstimate::Count(std::string_view bytes) {
  const char* p = bytes.data();
  const char* const end = p + bytes.size();
  while (p < end) {
    const char* const lineEnd = MyFunc::detail::FindLineFeedOrNul(p, end);
    while (p < lineEnd && Blank(*p)) ++p;
    const auto length = static_cast<std::size_t>(lineEnd - p);
    if (length >= 2) {
      const char a = p[0], b = p[1];
      if ((a >= '0' && a <= '9') || a == '-' || a == '+' || a == '.') {
        if (length >= MinLength(4)) ++kinds[EntKind::Line];
      } else if (a == 'c') {
        if (b == 'i') {
          const std::size_t n = ItemCount(p, lineEnd);
          if (n == 4) ++kinds[EntKind::Circle];
          if (n >= 8) ++kinds[EntKind::Arc];
        } else if (b != 'n' && b != 'c' && length >= MinLength(6)) {
          ++kinds[EntKind::Text];  // a dimension's text too
        }
      } else if (a == 'p' && b == 't') {
        const std::size_t n = ItemCount(p, lineEnd);
        if (n == 3) ++kinds[EntKind::Point];
        if (n >= 6) ++kinds[EntKind::Mark];
      } else if (a == 's' && length >= MinLength(5)) {
        if (b == 'l') {
          const std::size_t n = ItemCount(p, lineEnd);
          if (n == 5) ++kinds[EntKind::Solid2];
          if (n == 7) ++kinds[EntKind::Solid3];
          if (n >= 9) ++kinds[EntKind::Solid4];
        } else if (length >= MinLength(9)) {
          if (b == 'c') ++kinds[EntKind::SolidC];
          if (b == 'e') ++kinds[EntKind::SolidE];
          if (b == 'o') ++kinds[EntKind::SolidO];
          if (b == 'g') ++kinds[EntKind::SolidG];
        }
      } else if (a == 'm' && b == 's') {
        ++kinds[EntKind::Dimension];  // "msg": a dimension may follow
      } else if (a == 'B' && b == 'L' && length >= MinLength(4)) {
        ++kinds[EntKind::Block];
      }
    }
    if (lineEnd < end && *lineEnd == '\0') return static_cast<std::size_t>(lineEnd - bytes.data());
    p = lineEnd + 1;
  }
  return std::string_view::npos;
}

void ReserveEntities(TJGdata& g, const EntityEstimate& e) {
  auto at = [&](std::int32_t kind) { return e.kinds[static_cast<std::size_t>(kind)]; };
  // A dimension's line goes to EntSunLine, not among the lines.
  const std::int64_t lines = at(EntKind::Line) - std::min(at(EntKind::Line), at(EntKind::Dimension));
  std::int64_t all = lines;
  for (std::int32_t kind = EntKind::Circle; kind <= EntKind::SolidG; ++kind) {
    // A dimension's text is counted among the texts already.
    if (kind != EntKind::Dimension) all += at(kind);
  }
  ReserveEntries(g.EntNo, g.EntN, all);
  ReserveEntries(g.EntLine, g.EntLineN, lines);
  ReserveEntries(g.EntCirc, g.EntCircN, at(EntKind::Circle));
  ReserveEntries(g.EntArc, g.EntArcN, at(EntKind::Arc));
  ReserveEntries(g.EntText, g.EntTextN, at(EntKind::Text));
  ReserveEntries(g.EntPnt, g.EntPntN, at(EntKind::Point));
  ReserveEntries(g.EntMark, g.EntMarkN, at(EntKind::Mark));
  ReserveEntries(g.EntDim, g.EntDimN, std::min(at(EntKind::Dimension), at(EntKind::Text)));
  ReserveEntries(g.EntBlk, g.EntBlkN, at(EntKind::Block));
  ReserveEntries(g.EntSld2, g.EntSld2N, at(EntKind::Solid2));
  ReserveEntries(g.EntSld3, g.EntSld3N, at(EntKind::Solid3));
  ReserveEntries(g.EntSld4, g.EntSld4N, at(EntKind::Solid4));
  ReserveEntries(g.EntSldC, g.EntSldCN, at(EntKind::SolidC));
  ReserveEntries(g.EntSldE, g.EntSldEN, at(EntKind::SolidE));
  ReserveEntries(g.EntSldO, g.EntSldON, at(EntKind::SolidO));
  ReserveEntries(g.EntSldG, g.EntSldGN, at(EntKind::SolidG));
}

}  // namespace RirEvade::detail
