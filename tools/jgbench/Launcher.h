// How the host would start a plug-in on this system: a program directly, a
// batch file through the command interpreter, and on Linux a Windows program
// or batch file through Wine; a Python script through the interpreter of
// this system.
#ifndef JGBENCH_LAUNCHER_H
#define JGBENCH_LAUNCHER_H

#include <filesystem>
#include <string>

#include "common/Process.h"

namespace jgbench {

enum class PluginKind { Native, WindowsProgram, BatchFile, PythonScript };

// The kind of plug-in by its name: ".exe" a Windows program, ".bat" and
// ".cmd" batch files, ".py" a Python script (any letter case), anything else
// a native program.
PluginKind KindOf(const std::filesystem::path& plugin);

struct Launch {
  tools::Command command;
  bool throughWine = false;
  std::filesystem::path interpreter;  // a script's interpreter, when there is one
  std::string error;  // why the plug-in cannot be started here; empty when it can
};

// The command that starts plugin (a path in its scratch folder) with that
// folder as the working folder. On Linux a Windows plug-in needs Wine and its
// prefix, which this prepares when it is missing.
Launch PrepareLaunch(const std::filesystem::path& plugin);

// Reads a run through Wine as Windows would tell it: an unhandled exception
// that Wine reports on standard error is a crash.
void InterpretWineRun(tools::ProcessResult& result);

}  // namespace jgbench

#endif  // JGBENCH_LAUNCHER_H
