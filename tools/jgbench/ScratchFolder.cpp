// Making, filling and removing the scratch folder.
#include "ScratchFolder.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <system_error>

#ifndef _WIN32
#include <cstdlib>
#include <cstring>
#endif

#include "FolderCopy.h"
#include "FolderTree.h"

namespace jgbench {

// On every failure path_ stays empty and error_ says why, which is what path() and error() report
// to the caller.
ScratchFolder::ScratchFolder() {
  std::error_code ec;
  const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  if (ec) {
    error_ = "no temporary folder: " + ec.message();
    return;
  }
#ifdef _WIN32
  // Seeded from the clock, with up to 100 names "jgbench-" plus a number below 100000000.
  // create_directory answers false for a name that already exists, so another is drawn.
  std::mt19937_64 random(static_cast<std::uint64_t>(
      std::chrono::steady_clock::now().time_since_epoch().count()));
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path candidate = base / ("jgbench-" + std::to_string(random() % 100000000));
    if (std::filesystem::create_directory(candidate, ec)) {
      path_ = candidate;
      return;
    }
  }
  error_ = "cannot make a folder in " + base.u8string();
#else
  // mkdtemp replaces the XXXXXX in the buffer itself and makes the folder, so the edited pattern
  // is the path.
  std::string pattern = (base / "jgbench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    error_ = "cannot make a folder in " + base.string() + ": " + std::strerror(errno);
    return;
  }
  path_ = pattern;
#endif
}

ScratchFolder::~ScratchFolder() {
  // Nothing is removed when no folder was made or Keep was called. A partial removal is reported
  // but does not stop the program.
  if (path_.empty() || keep_) return;
  if (!RemoveTree(path_)) {
    std::fprintf(stderr, "jgbench: note: the scratch folder %s could not be removed entirely\n",
                 path_.u8string().c_str());
  }
}

bool ScratchFolder::CopyFrom(const std::filesystem::path& folder, std::uintmax_t maxBytes) {
  CopyRules rules;
  rules.into = std::filesystem::absolute(path_);
  // skip names the scratch folder so that the copy leaves it out when it lies inside `folder`,
  // rather than copying into itself.
  rules.skip = FinalPath(path_);
  rules.maxBytes = maxBytes;
#ifdef _WIN32
  // Links need a privilege (or the developer mode) on Windows: one made and
  // removed tells.
  const std::filesystem::path probe = path_ / "link-probe";
  rules.linksWork = MakeLink(probe, path_, true);
  if (rules.linksWork) RemoveTree(probe);
#endif
  CopyPlan plan;
  // The whole copy is planned before anything is copied. When planning fails, && keeps MakeCopy
  // from running, and both steps report into error_.
  return PlanCopy(folder, rules, plan, error_) && MakeCopy(plan, rules, error_);
}

}  // namespace jgbench
