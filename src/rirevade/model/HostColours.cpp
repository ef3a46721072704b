// The host's colour numbers and their RGB values.
#include "MyFunc/MyFunc.h"
#include "RirEvade/RirEvade.h"

namespace RirEvade {
namespace {

struct Rgb {
  std::int32_t number, r, g, b;
};

// Host colour numbers 1 to 9 and 101 to 116 with their red, green and blue parts; 2, 101 and 108
// are black.
constexpr Rgb kHostColours[] = {
    {1, 0, 192, 192},     {2, 0, 0, 0},         {3, 0, 192, 0},       {4, 192, 192, 0},
    {5, 192, 0, 192},     {6, 0, 0, 255},       {7, 0, 128, 128},     {8, 255, 0, 128},
    {9, 255, 128, 255},   {101, 0, 0, 0},       {102, 255, 0, 0},     {103, 0, 255, 0},
    {104, 0, 0, 255},     {105, 255, 255, 0},   {106, 255, 0, 255},   {107, 0, 255, 255},
    {108, 0, 0, 0},       {109, 192, 0, 128},   {110, 192, 128, 64},  {111, 255, 128, 0},
    {112, 128, 192, 128}, {113, 0, 128, 255},   {114, 128, 64, 255},  {115, 192, 192, 192},
    {116, 128, 128, 128},
};

}  // namespace

// Linear search over the table; a number not in it, such as 0 or 10, gives 0.
std::int32_t HostColourRGB(std::int32_t col) noexcept {
  for (const Rgb& c : kHostColours) {
    if (c.number == col) return MyFunc::RGBValue(c.r, c.g, c.b);
  }
  return 0;
}

}  // namespace RirEvade
