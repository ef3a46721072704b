// Loading the exchange file and handing its lines to the parser.
// Not written yet.
#include "RirEvade/RirEvade.h"

namespace RirEvade {

bool TJGdata::OpenTempFile(const std::u16string& fn) { (void)fn; MojiCode = false; return false; }
void TJGdata::ParseTempLine(std::u16string_view line) { (void)line; }

}  // namespace RirEvade
