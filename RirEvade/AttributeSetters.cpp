// Attribute setters of the building operations.
// Not written yet.
#include "RirEvade/RirEvade.h"

namespace RirEvade {

// Ignores its argument and returns 0 for every colour.
std::int32_t TJGdata::ColToRGB(std::int32_t) const { return 0; }
// The A_ setters have empty bodies. None of them changes w_LGrp, w_Col or any other w_ value, so
// SetEntAttr keeps stamping whatever those fields already hold.
void TJGdata::A_LGrp(std::int32_t) {}
void TJGdata::A_Lay(std::int32_t) {}
void TJGdata::A_Col(std::int32_t, std::int32_t) {}
void TJGdata::A_Ltp(std::int32_t, std::int32_t) {}
void TJGdata::A_Wid(std::int32_t) {}
void TJGdata::A_Mjs(std::int32_t, double, double, double, std::int32_t, std::int32_t) {}
void TJGdata::A_Mbs(std::int32_t) {}
void TJGdata::A_Font(std::u16string_view) {}
void TJGdata::A_PCol(std::int32_t, std::int32_t) {}
void TJGdata::A_SCol(std::int32_t) {}
void TJGdata::A_SColRGB(std::int32_t, std::int32_t, std::int32_t) {}
void TJGdata::A_Attr(std::int32_t) {}

}  // namespace RirEvade
