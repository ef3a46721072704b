// Fuzz target: the reader on arbitrary bytes, loaded from memory into a fresh
// object exactly as OpenTempFile loads a file's bytes. Besides the sanitizers
// it checks that the entity index matches the arrays.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "RirEvade/RirEvade.h"
#include "RirEvadeTesting.h"

namespace {

template <class T>
void CheckArray(const std::vector<T>& array, std::int32_t count) {
  if (count < 0 || static_cast<std::size_t>(count) > array.size() || array.size() % 1000 != 0) {
    std::abort();
  }
}

void CheckIndex(const RirEvade::TJGdata& g) {
  const std::int32_t counts[16] = {0,         g.EntLineN, g.EntCircN, g.EntArcN, g.EntTextN,
                                   g.EntPntN, g.EntMarkN, g.EntDimN,  g.EntBlkN, g.EntSld2N,
                                   g.EntSld3N, g.EntSld4N, g.EntSldCN, g.EntSldEN, g.EntSldON,
                                   g.EntSldGN};
  std::int32_t seen[16] = {};
  CheckArray(g.EntNo, g.EntN);
  for (std::int32_t k = 0; k < g.EntN; ++k) {
    const RirEvade::TJwwEntNo& e = g.EntNo[static_cast<std::size_t>(k)];
    if (e.yn < 1 || e.yn > 15 || e.no != seen[e.yn]++) std::abort();
  }
  for (int kind = 1; kind <= 15; ++kind) {
    if (seen[kind] != counts[kind]) std::abort();
  }
  CheckArray(g.EntLine, g.EntLineN);
  CheckArray(g.EntText, g.EntTextN);
  CheckArray(g.EntDim, g.EntDimN);
  if (g.IPoints.size() != 100 || g.LayName.size() != 256 || g.LGrpName.size() != 16) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  RirEvade::TJGdata g;
  RirEvade::testing::LoadTempFileBytes(
      g, std::string_view(reinterpret_cast<const char*>(data), size));
  CheckIndex(g);
  const bool utf8Mark = size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF;
  if (g.MojiCode != utf8Mark) std::abort();
  return 0;
}
