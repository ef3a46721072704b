// A C++ plug-in written for the artifact tests: checks the library's version
// and that it draws, then gives every entity back in colour 6, the answer
// expected/colour6-*.txt holds. Works on JWC_TEMP.TXT beside the program.
#include <cstdio>
#include <string>

#include <RirEvade/Draw.h>
#include <RirEvade/RirEvade.h>

int main() {
  const std::string version(RirEvade::LibraryVersion());
  if (version != EXPECTED_VERSION) {
    std::fprintf(stderr, "plugin: the library is %s, the package %s\n", version.c_str(), EXPECTED_VERSION);
    return 3;
  }
  const std::u16string path = RirEvade::ExchangeFilePath();
  RirEvade::TJGdata jg;
  if (!jg.OpenTempFile(path)) return 1;
  if (RirEvade::DrawSvg(jg).svg.find("<svg") == std::string::npos) return 4;
  jg.S_Init();
  jg.S_EntAll(-1, -1, 6, -1, -1, 6, -1, 0);
  return jg.SaveTempFile(path) ? 0 : 1;
}
