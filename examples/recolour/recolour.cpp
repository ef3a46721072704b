// recolour: a plug-in that gives the selected entities back in colour 6,
// every one the host's commands can take: a block reference, or a solid with
// a code the answer's "sc" or "se" does not take, cannot be given back, and
// is named on standard error.
//
//   recolour [EXCHANGE-FILE]
//
// The host starts the plug-in without arguments; it then works on
// JWC_TEMP.TXT beside the program. A path given as the first argument is used
// instead, which is handy for trying it on a copy of an exchange file.
//
// Exit status: 0 when the answer was written, 1 when the exchange file could
// not be read (nothing is written then) or the answer could not be written.
#include <cstdio>
#include <string>

#include <MyFunc/MyFunc.h>
#include <RirEvade/RirEvade.h>

namespace {

// Tells on standard error which entity the replay could not give back.
struct SkipReport : RirEvade::FindingSink {
  void Report(const RirEvade::Finding& f) override {
    std::fprintf(stderr, "recolour: entity %d: %s\n", static_cast<int>(f.entity), f.message.c_str());
  }
};

int Run(const std::u16string& path) {
  RirEvade::TJGdata jg;
  if (!jg.OpenTempFile(path)) return 1;  // no file: leave everything as it is

  jg.S_Init();  // the first attribute command of each kind is written again
  // Replay every entity with its stored layer group, layer, line type, width
  // and text size, but colour 6 for lines, points, solids (a3) and texts (a6).
  SkipReport skipped;
  jg.S_EntAll(-1, -1, 6, -1, -1, 6, -1, 0, skipped);

  return jg.SaveTempFile(path) ? 0 : 1;  // same file, same encoding as read
}

}  // namespace

#ifdef _WIN32
// The wide entry point hands over the argument as UTF-16, whatever the code page.
int wmain(int argc, wchar_t** argv) {
  if (argc < 2) return Run(RirEvade::ExchangeFilePath());
  const std::wstring arg(argv[1]);
  return Run(std::u16string(arg.begin(), arg.end()));
}
#else
int main(int argc, char** argv) {
  return Run(argc < 2 ? RirEvade::ExchangeFilePath() : MyFunc::Utf8ToUtf16(argv[1]));
}
#endif
