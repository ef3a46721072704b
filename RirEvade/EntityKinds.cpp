// Names of the entity kinds.
#include "RirEvade/RirEvade.h"

namespace RirEvade {

// Kind numbers 1 to 15 map to their names, with 8 naming block. Zero, negatives and anything above
// 15 give an empty view.
std::string_view EntKindName(std::int32_t yn) noexcept {
  static constexpr std::string_view kNames[] = {
      "",      "line",   "circle", "arc",    "text",   "point",  "mark",   "dimension",
      "block", "solid2", "solid3", "solid4", "solidC", "solidE", "solidO", "solidG"};
  return yn >= 1 && yn <= 15 ? kNames[yn] : std::string_view();
}

}  // namespace RirEvade
