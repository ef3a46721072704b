// Entity commands.
// Not written yet.
#include "RirEvade/RirEvade.h"

namespace RirEvade {

// Each entity command here has an empty body. Replay calls S_Line, S_Circle, S_Dim and the rest,
// and none of them records or queues anything.
void TJGdata::S_Line(double, double, double, double) {}
// S_PLineStart and S_PLineEnd bracket the lines of one curve group in SendEntLineP. S_PLine,
// S_PLineReset and S_PLineSet are not called from the replay code.
void TJGdata::S_PLineStart() {}
void TJGdata::S_PLineEnd() {}
void TJGdata::S_PLine() {}
void TJGdata::S_PLineReset() {}
void TJGdata::S_PLineSet(double, double, double, double) {}
void TJGdata::S_Ten(double, double) {}
void TJGdata::S_Mark(double, double, double, double, std::int32_t) {}
void TJGdata::S_Circle(double, double, double) {}
void TJGdata::S_Arc(double, double, double, double, double, double, double) {}
// S_Text and S_Dim receive the stored string as a view and discard it.
void TJGdata::S_Text(std::int32_t, double, double, double, double, std::u16string_view) {}
void TJGdata::S_Dim(double, double, double, double, double, double, double, double, std::u16string_view) {}
void TJGdata::S_Solid2(double, double, double, double) {}
void TJGdata::S_Solid3(double, double, double, double, double, double) {}
void TJGdata::S_Solid4(double, double, double, double, double, double, double, double) {}
void TJGdata::S_SolidC(double, double, double, double, double, double, double, std::int32_t) {}
void TJGdata::S_SolidD(double, double, double, double, double, double, double, std::int32_t) {}
void TJGdata::S_SolidO(double, double, double, double, double, double, double, double) {}
void TJGdata::S_SolidG(double, double, double, double, double, double, double, double) {}

}  // namespace RirEvade
