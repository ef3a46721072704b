// FindOnPath on Windows (SearchPathW) and POSIX (PATH's folders in turn).
#include "FindOnPath.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#endif

namespace tools {

#ifdef _WIN32

// On Windows the search is SearchPathW's own: no folder list is passed, and ".exe" is added only
// when the name has no extension. A path that would not fit in MAX_PATH characters counts as not
// found.
std::filesystem::path FindOnPath(const std::string& name) {
  const std::wstring wide(name.begin(), name.end());
  wchar_t found[MAX_PATH];
  const DWORD n = SearchPathW(nullptr, wide.c_str(), L".exe", MAX_PATH, found, nullptr);
  if (n == 0 || n >= MAX_PATH) return {};
  return std::filesystem::path(found);
}

#else

std::filesystem::path FindOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return {};
  const std::string folders(path);
  std::size_t from = 0;
  // The loop runs once more after the last colon, so "/bin:" yields "/bin" and then ".", and an
  // empty PATH yields only ".".
  while (from <= folders.size()) {
    std::size_t to = folders.find(':', from);
    if (to == std::string::npos) to = folders.size();
    const std::string folder = to > from ? folders.substr(from, to - from) : ".";
    const std::filesystem::path candidate = std::filesystem::path(folder) / name;
    std::error_code ec;
    if (std::filesystem::is_regular_file(candidate, ec) && access(candidate.c_str(), X_OK) == 0) {
      return candidate;
    }
    from = to + 1;
  }
  return {};
}

#endif

}  // namespace tools
