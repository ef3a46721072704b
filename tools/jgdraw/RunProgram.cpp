// Child processes on Windows (CreateProcessW) and POSIX (posix_spawn).
#include "RunProgram.h"

#ifdef _WIN32
#include <windows.h>

#include "common/WindowsCommandLine.h"
#else
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

extern char** environ;
#endif

namespace jgdraw {

#ifdef _WIN32

// Each char of name is widened on its own, so name is taken as ASCII. SearchPathW adds ".exe" only
// when name has no extension. A result of MAX_PATH or more is the buffer size it would need, and
// is treated as not found.
std::filesystem::path FindOnPath(const std::string& name) {
  const std::wstring wide(name.begin(), name.end());
  wchar_t found[MAX_PATH];
  DWORD n = SearchPathW(nullptr, wide.c_str(), L".exe", MAX_PATH, found, nullptr);
  if (n == 0 || n >= MAX_PATH) return {};
  return std::filesystem::path(found);
}

int RunProgram(const std::filesystem::path& program, const std::vector<std::u16string>& args) {
  // The program is also quoted in as the first word, since the child reads its argv[0] from this
  // line. On Windows char16_t and wchar_t are both 16 bits, so each argument is copied unit for
  // unit.
  std::wstring line;
  tools::AppendQuoted(line, program.wstring());
  for (const auto& arg : args) {
    line += L' ';
    tools::AppendQuoted(line, std::wstring(arg.begin(), arg.end()));
  }
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  // CreateProcessW may modify the command line, hence the writable line.data(); no handles are
  // inherited.
  if (!CreateProcessW(program.wstring().c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &si, &pi)) {
    return -1;
  }
  WaitForSingleObject(pi.hProcess, INFINITE);
  DWORD code = 0;
  const bool ok = GetExitCodeProcess(pi.hProcess, &code) != 0;
  // Both handles from CreateProcessW are closed whether or not the exit code was read.
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return ok ? static_cast<int>(code) : -1;
}

#else

std::filesystem::path FindOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return {};
  std::string folders(path);
  std::size_t from = 0;
  // The <= lets an empty entry after a final ':' be visited. With PATH="/bin:" the folders are
  // /bin and then ".", and an empty PATH searches only ".".
  while (from <= folders.size()) {
    std::size_t to = folders.find(':', from);
    if (to == std::string::npos) to = folders.size();
    // An empty entry is the current folder.
    const std::string folder = to > from ? folders.substr(from, to - from) : ".";
    const std::filesystem::path candidate = std::filesystem::path(folder) / name;
    std::error_code ec;
    // Only a regular file that the user may execute counts; an error leaves is_regular_file false
    // and the entry is skipped.
    if (std::filesystem::is_regular_file(candidate, ec) &&
        access(candidate.c_str(), X_OK) == 0) {
      return candidate;
    }
    from = to + 1;
  }
  return {};
}

int RunProgram(const std::filesystem::path& program, const std::vector<std::u16string>& args) {
  std::vector<std::string> strings;
  strings.push_back(program.string());
  // The strings are kept in their own vector so the char pointers in argv stay valid while
  // posix_spawn reads them; path converts each UTF-16 argument to the native narrow encoding.
  for (const auto& arg : args) strings.push_back(std::filesystem::path(arg).string());
  std::vector<char*> argv;
  for (auto& s : strings) argv.push_back(s.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawn is given the path itself and does no PATH search; the child inherits this
  // process's environment.
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  // A wait cut short by a signal is retried; any other failure gives -1.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  // A child ended by a signal has no exit status and gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

#endif

}  // namespace jgdraw
