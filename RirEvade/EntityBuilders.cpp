// Entity builders.
// Not written yet.
#include "RirEvade/RirEvade.h"

namespace RirEvade {

void TJGdata::A_Line(double, double, double, double) {}
void TJGdata::A_Ten(double, double) {}
void TJGdata::A_Mark(double, double, double, double, std::int32_t) {}
void TJGdata::A_Circle(double, double, double) {}
void TJGdata::A_Arc(double, double, double, double, double, double, double) {}
void TJGdata::A_Text(std::int32_t, double, double, double, double, std::u16string_view) {}
void TJGdata::A_Dim(double, double, double, double, double, double, double, double, std::u16string_view) {}
void TJGdata::A_Solid2(double, double, double, double) {}
void TJGdata::A_Solid3(double, double, double, double, double, double) {}
void TJGdata::A_Solid4(double, double, double, double, double, double, double, double) {}
void TJGdata::A_SolidC(double, double, double, double, double, double, double, std::int32_t) {}
void TJGdata::A_SolidD(double, double, double, double, double, double, double, std::int32_t) {}
void TJGdata::A_SolidO(double, double, double, double, double, double, double, double) {}
void TJGdata::A_SolidG(double, double, double, double, double, double, double, double) {}

}  // namespace RirEvade
