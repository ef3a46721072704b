// Writing the output queue into the exchange file for the host.
// Not written yet.
#include "RirEvade/RirEvade.h"

namespace RirEvade {

bool TJGdata::SaveTempFile(const std::u16string& fn) { (void)fn; return false; }

}  // namespace RirEvade
