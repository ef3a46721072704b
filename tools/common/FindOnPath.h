// Finding a program in the folders of the PATH environment variable.
#ifndef RIREVADE_TOOLS_FINDONPATH_H
#define RIREVADE_TOOLS_FINDONPATH_H

#include <filesystem>
#include <string>

namespace tools {

// The program `name` (on Windows without ".exe", found as SearchPathW finds
// it) in a folder of PATH, an empty entry being the current folder: an
// executable file, not a folder. Empty when there is none.
std::filesystem::path FindOnPath(const std::string& name);

}  // namespace tools

#endif  // RIREVADE_TOOLS_FINDONPATH_H
