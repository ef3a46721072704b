// recolour: a plug-in that changes what the host selected and gives it back:
// the lines moved by (10, 5) and in colour 3, the texts left out, everything
// else as it came. Every entity the host's commands can take is given back:
// a block reference, or a solid with a code the answer's "sc" or "se" does
// not take, cannot be, and is named on standard error.
//
//   recolour [EXCHANGE-FILE]
//
// The host starts the plug-in without arguments; it then works on
// JWC_TEMP.TXT beside the program. A path given as the first argument is used
// instead, which is handy for trying it on a copy of an exchange file.
//
// Exit status: 0 when the answer was written, 1 when the exchange file could
// not be read (nothing is written then) or the answer could not be written.
#include <algorithm>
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

  // Change the records: every line moved and recoloured ...
  for (std::size_t i = 0; i < static_cast<std::size_t>(jg.EntLineN); ++i) {
    RirEvade::TJwwEntLine& line = jg.EntLine[i];
    line.x1 += 10;
    line.y1 += 5;
    line.x2 += 10;
    line.y2 += 5;
    line.att.Col = 3;
  }
  // ... and the texts left out of the entity index, the rest in its order.
  const auto first = jg.EntNo.begin();
  const auto kept = std::remove_if(first, first + jg.EntN, [](const RirEvade::TJwwEntNo& e) {
    return e.yn == RirEvade::EntKind::Text;
  });
  jg.EntN = static_cast<std::int32_t>(kept - first);

  jg.S_Init();  // the first attribute command of each kind is written again
  // Replay the index with every stored attribute.
  SkipReport skipped;
  jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0, skipped);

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
