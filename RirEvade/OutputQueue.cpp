// The output queue and the commands that stand on their own.
// Not written yet.
#include "RirEvade/RirEvade.h"

namespace RirEvade {

void TJGdata::SendMem(std::u16string s) { (void)s; }
void TJGdata::StopRirEvade() {}
void TJGdata::S_Init() {}
void TJGdata::S_Comment(std::u16string_view s) { (void)s; }
void TJGdata::S_Area() {}

}  // namespace RirEvade
