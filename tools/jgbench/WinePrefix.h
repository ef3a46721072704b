// The Wine prefix in which jgbench runs Windows plug-ins on Linux: created
// once, then reused, with code page 932 as the ANSI code page.
#ifndef JGBENCH_WINEPREFIX_H
#define JGBENCH_WINEPREFIX_H

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace jgbench {

struct WineSetup {
  std::filesystem::path wine;  // the wine program
  std::filesystem::path prefix;
  // WINEPREFIX, LC_ALL=ja_JP.UTF-8, WINEDEBUG, WINEDLLOVERRIDES
  std::vector<std::pair<std::string, std::string>> environment;
  std::string error;  // what is missing; empty when Wine can run
};

// The prefix is $JGBENCH_WINEPREFIX when set, else rirevade/wine under
// $XDG_CACHE_HOME (default ~/.cache). A missing prefix is created with
// wineboot (under a lock, so that parallel runs create it once) and told on
// standard error, since it takes a while.
WineSetup PrepareWine();

}  // namespace jgbench

#endif  // JGBENCH_WINEPREFIX_H
