// Finding Wine, the Japanese locale and the prefix, and creating the prefix.
#ifndef _WIN32
#include "WinePrefix.h"

#include <fcntl.h>
#include <locale.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "Launcher.h"
#include "common/FindOnPath.h"
#include "common/Process.h"

namespace jgbench {
namespace {

// An own prefix path is made absolute, so WINEPREFIX names the same folder whatever the current
// folder of Wine's processes. XDG_CACHE_HOME counts only when it begins with '/'. Otherwise the
// cache is $HOME/.cache, and with no HOME it is the system's temporary folder. With HOME=/home/a
// and no XDG_CACHE_HOME the prefix is /home/a/.cache/rirevade/wine.
std::filesystem::path DefaultPrefix() {
  if (const char* own = std::getenv("JGBENCH_WINEPREFIX"); own != nullptr && *own != '\0') {
    return std::filesystem::absolute(own);
  }
  std::filesystem::path cache;
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg != nullptr && *xdg == '/') {
    cache = xdg;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    cache = std::filesystem::path(home) / ".cache";
  } else {
    cache = std::filesystem::temp_directory_path();
  }
  return cache / "rirevade" / "wine";
}

// newlocale gives null when the system cannot provide ja_JP.UTF-8; the locale is made only to test
// that and is freed at once.
bool HaveJapaneseLocale() {
  locale_t japanese = newlocale(LC_ALL_MASK, "ja_JP.UTF-8", nullptr);
  if (japanese == nullptr) return false;
  freelocale(japanese);
  return true;
}

// Holds an exclusive lock on a file beside the prefix while it lives.
class PrefixLock {
 public:
  // The file is created when missing. flock with LOCK_EX blocks until no other process holds the
  // lock, and the lock goes with the descriptor that the destructor closes.
  explicit PrefixLock(const std::filesystem::path& file)
      : fd_(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    if (fd_ >= 0) flock(fd_, LOCK_EX);
  }
  ~PrefixLock() {
    if (fd_ >= 0) close(fd_);
  }
  PrefixLock(const PrefixLock&) = delete;
  PrefixLock& operator=(const PrefixLock&) = delete;

 private:
  int fd_;
};

// Runs one Wine tool during the prefix's creation; an empty text when it
// worked, else what went wrong.
std::string RunTool(const WineSetup& setup, std::vector<std::filesystem::path> argv) {
  tools::Command command;
  command.argv = std::move(argv);
  command.environment = setup.environment;
  // The 600 is the limit that the timeout message reports; an exit with status 0 is the only
  // success.
  const tools::ProcessResult r = tools::RunProcess(command, 600);
  if (r.outcome == tools::ProcessResult::Outcome::Exited && r.exitCode == 0) return {};
  if (r.outcome == tools::ProcessResult::Outcome::NotStarted) return r.error;
  if (r.outcome == tools::ProcessResult::Outcome::TimedOut) return "it did not finish in 600 s";
  if (r.outcome == tools::ProcessResult::Outcome::Interrupted) return "it was interrupted";
  // A non-zero exit with no error text gives, for example, "it failed with status 1"; any other
  // outcome ends here with its error text.
  return "it failed" + (r.error.empty() ? " with status " + std::to_string(r.exitCode) : ": " + r.error);
}

}  // namespace

WineSetup PrepareWine() {
  WineSetup setup;
  setup.wine = tools::FindOnPath("wine");
  const std::filesystem::path wineboot = tools::FindOnPath("wineboot");
  // Both are needed: wineboot makes the prefix, and wine runs reg and the plug-in.
  if (setup.wine.empty() || wineboot.empty()) {
    setup.error = "Wine is needed to run a Windows plug-in on this system, and wine is not on "
                  "PATH (Debian: apt-get install wine wine64)";
    return setup;
  }
  if (!HaveJapaneseLocale()) {
    setup.error = "Wine needs the ja_JP.UTF-8 locale for code page 932, and it is missing "
                  "(generate it with 'localedef -i ja_JP -f UTF-8 ja_JP.UTF-8')";
    return setup;
  }
  setup.prefix = DefaultPrefix();
  setup.environment = {{"WINEPREFIX", setup.prefix.string()},
                       {"LC_ALL", "ja_JP.UTF-8"},
                       {"WINEDEBUG", "-all"},
                       // no Mono or Gecko installer when the prefix is made
                       {"WINEDLLOVERRIDES", "mscoree,mshtml="}};

  std::error_code ec;
  // The parent folder must exist for the lock file beside the prefix to be created; the error code
  // keeps a failure from throwing.
  std::filesystem::create_directories(setup.prefix.parent_path(), ec);
  // The lock is taken before the .ready test, so a second run waits here while the first creates
  // the prefix, then finds .ready and returns; the lock is released when setup is returned.
  PrefixLock lock(setup.prefix.string() + ".lock");
  // The marker, not the folder, means ready: a prefix left half made by a failed or cut-short run
  // has no .ready and is created again.
  if (std::filesystem::exists(setup.prefix / ".ready", ec)) return setup;

  std::fprintf(stderr, "jgbench: note: creating the Wine prefix %s (once; this takes a while)\n",
               setup.prefix.c_str());
  std::string failed = RunTool(setup, {wineboot, "--init"});
  // A crashing plug-in must not wait for someone to close Wine's crash dialog.
  if (failed.empty()) {
    failed = RunTool(setup, {setup.wine, "reg", "add", "HKCU\\Software\\Wine\\WineDbg", "/v",
                             "ShowCrashDialog", "/t", "REG_DWORD", "/d", "0", "/f"});
  }
  if (!failed.empty()) {
    setup.error = "the Wine prefix " + setup.prefix.string() + " could not be created: " + failed;
    return setup;
  }
  // .ready is written only after both tools succeeded, and still under the lock.
  std::ofstream(setup.prefix / ".ready").put('\n');
  return setup;
}

}  // namespace jgbench

#endif  // !_WIN32
