// Reading and writing the window settings file.
#include "WindowSettings.h"

#include <vector>

#include "MyFunc/MyFunc.h"

namespace k739 {

WindowSettings ReadWindowSettings(const std::u16string& path) {
  WindowSettings settings;
  if (!MyFunc::FileFound(path)) return settings;
  std::u16string text;
  if (!MyFunc::ReadTextFile(path, text)) return settings;
  const std::vector<std::u16string> lines = MyFunc::SplitLines(text);
  // The first four lines go through these pointers into left, top, width and height in that order;
  // the fifth sets memoHeight, which stays empty when the file has fewer lines.
  std::int32_t* const fields[] = {&settings.left, &settings.top, &settings.width, &settings.height};
  // A file of three lines sets left, top and width only, and height keeps 240.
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
  std::u16string text;
  // Every value, the last included, is followed by CR LF, in the order ReadWindowSettings takes
  // them back.
  for (std::int32_t value : {left, top, width, height, memoHeight}) text += MyFunc::IToStr(value) + u"\r\n";
  return MyFunc::EncodeText(text, MyFunc::TextEncoding::Utf8);
}

bool WriteWindowSettings(const std::u16string& path, std::int32_t left, std::int32_t top,
                         std::int32_t width, std::int32_t height, std::int32_t memoHeight) {
  return MyFunc::WriteWholeFile(path, ComposeWindowSettings(left, top, width, height, memoHeight));
}

}  // namespace k739
