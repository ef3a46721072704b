// The library's version, as the project sets it.
#include "RirEvade/RirEvade.h"

namespace RirEvade {

std::string_view LibraryVersion() noexcept { return RIREVADE_PROJECT_VERSION; }

}  // namespace RirEvade
