// Commands that start a plug-in, by system and kind.
#include "Launcher.h"

#include <cstdlib>
#include <vector>

#include "common/FindOnPath.h"

#ifndef _WIN32
#include <unistd.h>

#include "WinePrefix.h"
#endif

namespace jgbench {
namespace {

std::string Lower(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

#ifndef _WIN32
// The path as Windows programs under Wine see it: the root is drive Z:.
std::filesystem::path WindowsPath(const std::filesystem::path& path) {
  std::string s = "Z:" + std::filesystem::absolute(path).string();
  for (char& c : s) {
    if (c == '/') c = '\\';
  }
  return s;
}
#endif

}  // namespace

PluginKind KindOf(const std::filesystem::path& plugin) {
  const std::string ext = Lower(plugin.extension().string());
  if (ext == ".exe") return PluginKind::WindowsProgram;
  if (ext == ".bat" || ext == ".cmd") return PluginKind::BatchFile;
  if (ext == ".py") return PluginKind::PythonScript;
  return PluginKind::Native;
}

namespace {

// The Python interpreter for a script plug-in; empty, with error set, when
// there is none.
std::filesystem::path FindPython(std::string& error) {
  if (const char* own = std::getenv("JGBENCH_PYTHON"); own != nullptr && *own != '\0') {
    return std::filesystem::path(own);
  }
#ifdef _WIN32
  for (const char* name : {"python", "py"}) {
#else
  for (const char* name : {"python3"}) {
#endif
    std::filesystem::path found = tools::FindOnPath(name);
    if (!found.empty()) return found;
  }
  error = "a Python plug-in needs Python 3 on PATH (or JGBENCH_PYTHON set to it)";
  return {};
}

}  // namespace

#ifdef _WIN32

Launch PrepareLaunch(const std::filesystem::path& plugin) {
  Launch launch;
  launch.command.workingFolder = plugin.parent_path();
  if (KindOf(plugin) == PluginKind::BatchFile) {
    std::filesystem::path shell;
    if (const wchar_t* comspec = _wgetenv(L"ComSpec"); comspec != nullptr && *comspec != 0) {
      shell = comspec;
    } else {
      shell = tools::FindOnPath("cmd");
    }
    launch.command.argv = {shell, L"/c", plugin};
  } else if (KindOf(plugin) == PluginKind::PythonScript) {
    launch.interpreter = FindPython(launch.error);
    launch.command.argv = {launch.interpreter, plugin};
  } else {
    launch.command.argv = {plugin};
  }
  return launch;
}

void InterpretWineRun(tools::ProcessResult&) {}

#else

Launch PrepareLaunch(const std::filesystem::path& plugin) {
  Launch launch;
  launch.command.workingFolder = plugin.parent_path();
  const PluginKind kind = KindOf(plugin);
  if (kind == PluginKind::PythonScript) {
    launch.interpreter = FindPython(launch.error);
    launch.command.argv = {launch.interpreter, plugin};
    launch.command.leftovers = tools::Command::Leftovers::End;
    return launch;
  }
  if (kind == PluginKind::Native) {
    if (access(plugin.c_str(), X_OK) != 0) {
      launch.error = "not executable (a plug-in for this system needs the execute permission; "
                     "a Windows plug-in ends in .exe, .bat or .cmd)";
      return launch;
    }
    launch.command.argv = {plugin};
    launch.command.leftovers = tools::Command::Leftovers::End;
    return launch;
  }
  const WineSetup wine = PrepareWine();
  if (!wine.error.empty()) {
    launch.error = wine.error;
    return launch;
  }
  launch.throughWine = true;
  launch.command.environment = wine.environment;
  // Wine's own processes (services, devices) stay with its server between
  // runs; what the plug-in started is ended when it runs past its time.
  launch.command.leftovers = tools::Command::Leftovers::EndOnTimeout;
  if (kind == PluginKind::BatchFile) {
    launch.command.argv = {wine.wine, "cmd", "/c", WindowsPath(plugin)};
  } else {
    launch.command.argv = {wine.wine, plugin};
  }
  return launch;
}

void InterpretWineRun(tools::ProcessResult& result) {
  if (result.outcome != tools::ProcessResult::Outcome::Exited) return;
  // Wine passes on only the low 8 bits of a Windows exit code, so an
  // exception shows in Wine's own line on standard error, e.g.
  // "wine: Unhandled page fault on read access to 0000000000000000 at ...".
  const std::string& err = result.standardError;
  std::size_t at = err.find("wine: Unhandled ");
  if (at == std::string::npos) return;
  std::size_t end = err.find_first_of("\r\n", at);
  std::string text = err.substr(at + 6, end == std::string::npos ? std::string::npos : end - at - 6);
  const std::size_t debugger = text.find(", starting debugger");
  if (debugger != std::string::npos) text.erase(debugger);
  result.outcome = tools::ProcessResult::Outcome::Crashed;
  result.error = text;
}

#endif

}  // namespace jgbench
