// Fuzz target: OpenTempFile on arbitrary bytes, loaded into a fresh object.
// Besides the sanitizers it checks that the entity index matches the arrays.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "RirEvade/RirEvade.h"

namespace {

// One scratch file per process, removed when the process ends normally.
class ScratchFile {
 public:
  ScratchFile() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() /
            ("rirevade-fuzz-" + std::to_string(random()) + "-" + std::to_string(random()) + ".txt");
  }
  ~ScratchFile() {
    std::error_code ec;
    std::filesystem::remove(path_, ec);
  }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  std::u16string Write(const std::uint8_t* data, std::size_t size) const {
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path_.u16string();
  }

 private:
  std::filesystem::path path_;
};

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
  static const ScratchFile file;
  const std::u16string path = file.Write(data, size);
  RirEvade::TJGdata g;
  if (!g.OpenTempFile(path)) std::abort();
  CheckIndex(g);
  return 0;
}
