// A plug-in's whole life, for timing from start to exit: read the exchange
// file, give every entity back, write the answer.
//
//   rirevade_roundtrip [--load-only] [--peak] IN [OUT]
//
// OUT defaults to IN with ".out" appended, so IN stays as it was and runs can
// repeat. --load-only stops after OpenTempFile. --peak prints the peak
// resident memory in bytes ("peak_bytes N") before exit. The exit status is
// 1 when the file could not be read or written.
#include <cstdio>
#include <cstring>
#include <string>

#include "PeakMemory.h"
#include "MyFunc/MyFunc.h"
#include "RirEvade/RirEvade.h"

int main(int argc, char** argv) {
  bool loadOnly = false, peak = false;
  const char* paths[2] = {nullptr, nullptr};
  int pathCount = 0;
  for (int k = 1; k < argc; ++k) {
    if (std::strcmp(argv[k], "--load-only") == 0) {
      loadOnly = true;
    } else if (std::strcmp(argv[k], "--peak") == 0) {
      peak = true;
    } else if (pathCount < 2) {
      paths[pathCount++] = argv[k];
    } else {
      pathCount = 3;
    }
  }
  if (pathCount < 1 || pathCount > 2) {
    std::fprintf(stderr, "usage: rirevade_roundtrip [--load-only] [--peak] IN [OUT]\n");
    return 2;
  }
  const std::string in = paths[0];
  const std::string out = pathCount == 2 ? std::string(paths[1]) : in + ".out";

  int status = 0;
  {
    RirEvade::TJGdata jg;
    if (!jg.OpenTempFile(MyFunc::Utf8ToUtf16(in))) {
      std::fprintf(stderr, "rirevade_roundtrip: cannot read %s\n", in.c_str());
      status = 1;
    } else if (!loadOnly) {
      jg.S_Init();
      jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
      if (!jg.SaveTempFile(MyFunc::Utf8ToUtf16(out))) {
        std::fprintf(stderr, "rirevade_roundtrip: cannot write %s\n", out.c_str());
        status = 1;
      }
    }
    if (peak) std::printf("peak_bytes %lld\n", static_cast<long long>(bench::PeakResidentBytes()));
  }
  return status;
}
