// UTF-16 texts of the library as the wide texts of the Win32 API (wchar_t is
// a UTF-16 code unit on Windows).
#ifndef K739_UI_WIDETEXT_H
#define K739_UI_WIDETEXT_H

#include <string>
#include <string_view>

namespace ui {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Win32 wide texts are UTF-16");

inline std::wstring Wide(std::u16string_view s) { return std::wstring(s.begin(), s.end()); }
inline std::u16string Utf16(std::wstring_view s) { return std::u16string(s.begin(), s.end()); }

}  // namespace ui

#endif  // K739_UI_WIDETEXT_H
