// Matching the entities given with those the answer gives back.
#include "GivenBack.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "RirEvade/Diagnostics.h"

namespace jgbench {
namespace {

// A 64-bit hash of a sequence of words (splitmix64 steps).
class Hash {
 public:
  void Add(std::uint64_t word) {
    std::uint64_t z = (state_ ^ word) + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    state_ = z ^ (z >> 31);
  }
  void Add(std::initializer_list<double> values) {
    for (double v : values) {
      if (v == 0) v = 0;  // -0 and 0 alike
      std::uint64_t bits;
      std::memcpy(&bits, &v, sizeof bits);
      Add(bits);
    }
  }
  std::uint64_t value() const { return state_; }

 private:
  std::uint64_t state_ = 0;
};

// The place of an entity: what a replay writes of it and the reader reads
// back unchanged, attributes left out. A mark's code and scale are left out
// too: the command replaces values out of their range.
void AddPlace(Hash& h, const RirEvade::TJwwEntLine& e) { h.Add({e.x1, e.y1, e.x2, e.y2}); }
void AddPlace(Hash& h, const RirEvade::TJwwEntCircle& e) { h.Add({e.cx, e.cy, e.cr}); }
void AddPlace(Hash& h, const RirEvade::TJwwEntArc& e) { h.Add({e.cx, e.cy, e.cr, e.sa, e.ea, e.he, e.ka}); }
void AddPlace(Hash& h, const RirEvade::TJwwEntText& e) { h.Add({e.x1, e.y1, e.x2, e.y2}); }
void AddPlace(Hash& h, const RirEvade::TJwwEntPnt& e) { h.Add({e.px, e.py}); }
void AddPlace(Hash& h, const RirEvade::TJwwEntMark& e) { h.Add({e.px, e.py, e.ang}); }
void AddPlace(Hash& h, const RirEvade::TJwwEntDim& e) {
  h.Add({e.lin.x1, e.lin.y1, e.lin.x2, e.lin.y2, e.txt.x1, e.txt.y1, e.txt.x2, e.txt.y2});
}
void AddPlace(Hash& h, const RirEvade::TJwwEntBlk& e) { h.Add({e.px, e.py}); }
void AddPlace(Hash& h, const RirEvade::TJwwEntSld2& e) { h.Add({e.x1, e.y1, e.x2, e.y2}); }
void AddPlace(Hash& h, const RirEvade::TJwwEntSld3& e) { h.Add({e.x1, e.y1, e.x2, e.y2, e.x3, e.y3}); }
void AddPlace(Hash& h, const RirEvade::TJwwEntSld4& e) {
  h.Add({e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, e.x4, e.y4});
}
void AddPlace(Hash& h, const RirEvade::TJwwEntSldC& e) {
  h.Add({e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, static_cast<double>(e.fl)});
}
void AddPlace(Hash& h, const RirEvade::TJwwEntSldD& e) {
  h.Add({e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.ri});
}

// The hash of entry i's kind and place.
std::uint64_t PlaceOf(const RirEvade::TJGdata& g, std::size_t i) {
  const RirEvade::TJwwEntNo& entry = g.EntNo[i];
  Hash h;
  h.Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(entry.yn)));
  if (!RirEvade::VisitEntity(g, entry, [&](const auto& e) { AddPlace(h, e); })) h.Add(i);  // matches nothing
  return h.value();
}

std::size_t Count(const RirEvade::TJGdata& g) {
  return std::min(static_cast<std::size_t>(std::max(g.EntN, 0)), g.EntNo.size());
}

}  // namespace

GivenEntities TakeGiven(const RirEvade::TJGdata& given) {
  GivenEntities taken;
  const std::size_t n = Count(given);
  taken.places.resize(n);
  taken.kinds.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    taken.places[i] = {PlaceOf(given, i), static_cast<std::int32_t>(i)};
    taken.kinds[i] = given.EntNo[i].yn;
  }
  std::sort(taken.places.begin(), taken.places.end());
  taken.skips = RirEvade::ReplaySkips(given);
  return taken;
}

GivenBack CompareGivenBack(const GivenEntities& given, const RirEvade::TJGdata& answer) {
  GivenBack result;
  result.given = static_cast<std::int64_t>(given.places.size());

  // Both sides sorted by place; a walk matches each place as often as both
  // sides hold it, the given ones in index order.
  std::vector<std::uint64_t> theirs(Count(answer));
  for (std::size_t i = 0; i < theirs.size(); ++i) theirs[i] = PlaceOf(answer, i);
  std::sort(theirs.begin(), theirs.end());
  std::vector<std::int32_t> missing;
  std::size_t t = 0;
  for (const auto& [place, index] : given.places) {
    while (t < theirs.size() && theirs[t] < place) ++t;
    if (t < theirs.size() && theirs[t] == place) {
      ++t;
      ++result.givenBack;
    } else {
      missing.push_back(index);
    }
  }
  if (missing.empty()) return result;
  std::sort(missing.begin(), missing.end());

  // The reasons a replay gives, for those it skips.
  const std::vector<RirEvade::Finding>& skips = given.skips;
  std::size_t s = 0;
  for (std::int32_t index : missing) {
    NotGivenBack m;
    m.entity = index;
    const std::string_view kind = RirEvade::EntKindName(given.kinds[static_cast<std::size_t>(index)]);
    m.kind = kind.empty() ? std::string("unknown") : std::string(kind);
    while (s < skips.size() && skips[s].entity < index) ++s;
    m.message = s < skips.size() && skips[s].entity == index
                    ? skips[s].message
                    : "the " + m.kind + " is not given back: the answer holds none of its kind in its place";
    result.missing.push_back(std::move(m));
  }
  return result;
}

GivenBack CompareGivenBack(const RirEvade::TJGdata& given, const RirEvade::TJGdata& answer) {
  return CompareGivenBack(TakeGiven(given), answer);
}

}  // namespace jgbench
