// Which entities of the drawing the answer gives back: each entity given is
// matched with an entity of the answer of the same kind in the same place
// (its attributes may differ, as a recolouring changes them), and each one
// not matched is named, with the reason when a replay would not give it back.
// The reports list them when the answer gives back some entities; one that
// gives back none draws something else, and only the counts are shown.
#ifndef JGBENCH_GIVENBACK_H
#define JGBENCH_GIVENBACK_H

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "RirEvade/Finding.h"
#include "RirEvade/RirEvade.h"

namespace jgbench {

// An entity given that the answer does not give back.
struct NotGivenBack {
  std::int32_t entity = 0;  // its position in the drawing's entity index
  std::string kind;         // EntKindName, "unknown" for none
  std::string message;      // "the block is not given back: ..."
};

struct GivenBack {
  std::int64_t given = 0;      // entities of the drawing
  std::int64_t givenBack = 0;  // of them, in the answer
  std::vector<NotGivenBack> missing;  // in index order
};

// What the comparison keeps of the drawing, so that the drawing itself need
// not be held while the plug-in runs and its answer is read: each entity's
// kind and place (a hash of its coordinates, 16 bytes an entity) and the
// reasons a replay gives for the entities it skips.
struct GivenEntities {
  std::vector<std::pair<std::uint64_t, std::int32_t>> places;  // (place, index), sorted
  std::vector<std::int32_t> kinds;                             // by index
  std::vector<RirEvade::Finding> skips;                        // ReplaySkips, in index order
};

// The drawing's entities as the reader reads them.
GivenEntities TakeGiven(const RirEvade::TJGdata& given);

// Compares the drawing's entities with the answer's. Matching is by kind and
// coordinates (8 bytes an entity of the answer).
GivenBack CompareGivenBack(const GivenEntities& given, const RirEvade::TJGdata& answer);

// Both steps at once.
GivenBack CompareGivenBack(const RirEvade::TJGdata& given, const RirEvade::TJGdata& answer);

}  // namespace jgbench

#endif  // JGBENCH_GIVENBACK_H
