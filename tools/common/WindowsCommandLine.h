// The command line of a Windows child process. Header only, for the same
// reason as ToolMain.h.
#ifndef RIREVADE_TOOLS_WINDOWSCOMMANDLINE_H
#define RIREVADE_TOOLS_WINDOWSCOMMANDLINE_H

#include <cstddef>
#include <string>

namespace tools {

// Appends one argument, quoted so that the C runtime's parser of the child
// gives it back unchanged: backslashes are literal except before a double
// quote.
inline void AppendQuoted(std::wstring& line, const std::wstring& arg) {
  if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
    line += arg;
    return;
  }
  line += L'"';
  std::size_t backslashes = 0;
  for (wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    if (c == L'"') backslashes = backslashes * 2 + 1;
    line.append(backslashes, L'\\');
    backslashes = 0;
    line += c;
  }
  line.append(backslashes * 2, L'\\');
  line += L'"';
}

}  // namespace tools

#endif  // RIREVADE_TOOLS_WINDOWSCOMMANDLINE_H
