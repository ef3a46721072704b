// The window settings file beside the program ("k739.dat"): five lines of
// decimal integers, the main window's left edge, top edge, outer width and
// outer height in screen pixels and the text pane's height, written as UTF-8
// with byte-order mark, every line ending in CR LF.
#ifndef K739_WINDOWSETTINGS_H
#define K739_WINDOWSETTINGS_H

#include <cstdint>
#include <optional>
#include <string>

namespace k739 {

struct WindowSettings {
  std::int32_t left = 50;
  std::int32_t top = 50;
  std::int32_t width = 320;
  std::int32_t height = 240;
  std::optional<std::int32_t> memoHeight;  // none: the pane keeps its design-time height
};

// Starts from the defaults (50, 50, 320 x 240, no pane height) and takes the
// file's lines in order as the five values, each read with StrToI (a line
// that is no integer gives 0); lines after the fifth are ignored, values the
// file lacks keep their defaults. A missing or unreadable file gives the
// defaults.
WindowSettings ReadWindowSettings(const std::u16string& path);

// The bytes of a settings file holding the five values.
std::string ComposeWindowSettings(std::int32_t left, std::int32_t top, std::int32_t width,
                                  std::int32_t height, std::int32_t memoHeight);

// Writes the settings file, replacing an earlier one. When the write fails,
// the result is false and an earlier file stays as it was (the next start
// then uses its values).
bool WriteWindowSettings(const std::u16string& path, std::int32_t left, std::int32_t top,
                         std::int32_t width, std::int32_t height, std::int32_t memoHeight);

}  // namespace k739

#endif  // K739_WINDOWSETTINGS_H
