// Rules on texts shared by the entity commands and the entity builders.
#include "RirEvade/detail/TextRules.h"

#include <cmath>

#include "MyFunc/MyFunc.h"
#include "RirEvade/detail/Tolerance.h"

namespace RirEvade::detail {

std::u16string DimensionLengthText(double lx1, double ly1, double lx2, double ly2) {
  long double length = MyFunc::PointDist(lx1, ly1, lx2, ly2);
  long double units = std::trunc(length / kEpsilon + 0.5L);
  return MyFunc::FToStr(static_cast<double>(units * kEpsilon));
}

}  // namespace RirEvade::detail
