// The answer that the example plug-ins in C, Python and C# must give, made
// with the C++ library: the exchange file named by the first argument, its
// lines moved by (10, 5) and in colour 3, its texts left out, the rest given
// back as it came.
#include <algorithm>
#include <filesystem>

#include "RirEvade/RirEvade.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const std::u16string path = std::filesystem::u8path(argv[1]).u16string();
  RirEvade::TJGdata jg;
  if (!jg.OpenTempFile(path)) return 1;
  for (std::int32_t i = 0; i < jg.EntLineN; ++i) {
    RirEvade::TJwwEntLine& line = jg.EntLine[static_cast<std::size_t>(i)];
    line.x1 += 10;
    line.y1 += 5;
    line.x2 += 10;
    line.y2 += 5;
    line.att.Col = 3;
  }
  const auto first = jg.EntNo.begin();
  const auto kept = std::remove_if(first, first + jg.EntN,
                                   [](const RirEvade::TJwwEntNo& e) { return e.yn == RirEvade::EntKind::Text; });
  jg.EntN = static_cast<std::int32_t>(kept - first);
  jg.S_Init();
  jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  return jg.SaveTempFile(path) ? 0 : 1;
}
