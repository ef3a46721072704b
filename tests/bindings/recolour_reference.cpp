// The answer that the example plug-ins in C, Python and C# must give, made
// with the C++ library: the exchange file named by the first argument, every
// entity given back in colour 6.
#include <filesystem>

#include "RirEvade/RirEvade.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const std::u16string path = std::filesystem::u8path(argv[1]).u16string();
  RirEvade::TJGdata jg;
  if (!jg.OpenTempFile(path)) return 1;
  jg.S_Init();
  jg.S_EntAll(-1, -1, 6, -1, -1, 6, -1, 0);
  return jg.SaveTempFile(path) ? 0 : 1;
}
