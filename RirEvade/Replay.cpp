// Replaying stored entities as output commands.
// Not written yet.
#include "RirEvade/RirEvade.h"

namespace RirEvade {

void TJGdata::S_EntAll(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}
void TJGdata::S_EntAllp(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}

}  // namespace RirEvade
