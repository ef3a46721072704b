// Where the running plug-in finds the exchange file.
#include "MyFunc/MyFunc.h"
#include "RirEvade/RirEvade.h"

namespace RirEvade {

std::u16string ExchangeFilePath() {
  const std::u16string program = MyFunc::ProgramPath();
#ifdef _WIN32
  const std::size_t separator = program.find_last_of(u"\\/:");
#else
  const std::size_t separator = program.find_last_of(u'/');
#endif
  const std::size_t folderEnd = separator == std::u16string::npos ? 0 : separator + 1;
  return program.substr(0, folderEnd) + u"JWC_TEMP.TXT";
}

}  // namespace RirEvade
