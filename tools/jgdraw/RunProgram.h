// Starting another program with an argument vector (never through a shell)
// and waiting for it.
#ifndef JGDRAW_RUNPROGRAM_H
#define JGDRAW_RUNPROGRAM_H

#include <filesystem>
#include <string>
#include <vector>

namespace jgdraw {

// The program `name` (without ".exe") in a folder of the PATH environment
// variable; empty when there is none.
std::filesystem::path FindOnPath(const std::string& name);

// Runs program with the arguments, waits for it to end and returns its exit
// status; -1 when it could not be started or did not end normally.
int RunProgram(const std::filesystem::path& program, const std::vector<std::u16string>& args);

}  // namespace jgdraw

#endif  // JGDRAW_RUNPROGRAM_H
