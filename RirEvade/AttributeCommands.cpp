// Attribute commands with repeats suppressed.
// Not written yet.
#include "RirEvade/RirEvade.h"

namespace RirEvade {

// Returns the colour number it is given, with no mapping applied.
std::int32_t TJGdata::ConvCol(std::int32_t col) const { return col; }
// Returns the line type number it is given, with no mapping applied.
std::int32_t TJGdata::ConvLtp(std::int32_t ltp) const { return ltp; }
// Each attribute command from here on has an empty body and ignores its arguments. The layer,
// colour, width, text and bit calls that the replay code makes therefore send nothing from here.
void TJGdata::S_LGrp(std::int32_t) {}
void TJGdata::S_Lay(std::int32_t) {}
void TJGdata::S_Col(std::int32_t, std::int32_t) {}
void TJGdata::S_Ltp(std::int32_t, std::int32_t) {}
void TJGdata::S_Wid(std::int32_t) {}
void TJGdata::S_Mjs(std::int32_t, double, double, double, std::int32_t, std::int32_t) {}
void TJGdata::S_Mbs(std::int32_t) {}
void TJGdata::S_Font(std::u16string_view) {}
void TJGdata::S_PCol(std::int32_t, std::int32_t) {}
void TJGdata::S_SCol(std::int32_t) {}
void TJGdata::S_SColRGB(std::int32_t, std::int32_t, std::int32_t) {}
void TJGdata::S_Attr(std::int32_t) {}
// The three S_Attr overloads take the bits as one number, as five flags or as five numbers, and
// all three discard them.
void TJGdata::S_Attr(bool, bool, bool, bool, bool) {}
void TJGdata::S_Attr(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}

}  // namespace RirEvade
