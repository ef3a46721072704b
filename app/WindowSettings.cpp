// Reading and writing the window settings file.
#include "app/WindowSettings.h"

#include <vector>

#include "MyFunc/MyFunc.h"
#include "MyFunc/detail/Utf.h"
#include "MyFunc/platform/Platform.h"
#include "app/TextFileLines.h"

namespace k739 {

WindowSettings ReadWindowSettings(const std::u16string& path) {
  WindowSettings settings;
  if (!MyFunc::FileFound(path)) return settings;
  std::vector<std::u16string> lines;
  if (!ReadTextFileLines(path, lines)) return settings;
  std::int32_t* const fields[] = {&settings.left, &settings.top, &settings.width, &settings.height};
  for (std::size_t i = 0; i < lines.size() && i < 5; ++i) {
    const std::int32_t value = MyFunc::StrToI(lines[i]);
    if (i < 4) {
      *fields[i] = value;
    } else {
      settings.memoHeight = value;
    }
  }
  return settings;
}

std::string ComposeWindowSettings(std::int32_t left, std::int32_t top, std::int32_t width,
                                  std::int32_t height, std::int32_t memoHeight) {
  std::string bytes = "\xEF\xBB\xBF";
  for (std::int32_t value : {left, top, width, height, memoHeight}) {
    MyFunc::detail::AppendUtf16AsUtf8(MyFunc::IToStr(value), bytes);
    bytes += "\r\n";
  }
  return bytes;
}

bool WriteWindowSettings(const std::u16string& path, std::int32_t left, std::int32_t top,
                         std::int32_t width, std::int32_t height, std::int32_t memoHeight) {
  if (MyFunc::platform::WriteFileReplacing(
          path, ComposeWindowSettings(left, top, width, height, memoHeight))) {
    return true;
  }
  MyFunc::FileDelete(path);
  return false;
}

}  // namespace k739
