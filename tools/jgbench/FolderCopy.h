// The copy of a plug-in's folder into its scratch folder: what the copy
// holds, planned first so that its size is known before a byte is copied,
// then made.
#ifndef JGBENCH_FOLDERCOPY_H
#define JGBENCH_FOLDERCOPY_H

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace jgbench {

struct CopyStep {
  enum class Kind { Folder, File, Link };
  Kind kind = Kind::File;
  std::filesystem::path from;    // the original folder or file
  std::filesystem::path to;      // in the copy, relative to its top
  std::filesystem::path target;  // a link's target
  bool toFolder = false;         // a link that leads to a folder
};

struct CopyPlan {
  std::vector<CopyStep> steps;  // a folder before what it holds
  std::uintmax_t bytes = 0;     // of the files copied as data
};

struct CopyRules {
  std::filesystem::path into;  // the copy's top, absolute
  std::filesystem::path skip;  // a folder left out (the copy itself, when it lies inside)
  bool linksWork = true;       // false where the system makes no links
  std::uintmax_t maxBytes = 0;
};

// Plans the copy of `folder`: folders and files as they are, and each symbolic
// link as a link that leads where it leads in place: a link that stays inside
// the folder leads to the same place in the copy (never back to the
// original), one that leads out to the same place outside, and one that leads
// nowhere is copied as written. Nothing is followed out of the folder. Where
// links cannot be made, a link is copied as what it leads to, which counts
// against the limit (one that leads nowhere, or to a folder that holds it, is
// left out). Pipes, sockets and devices are left out. False, with error, when
// the files hold more than maxBytes, a folder cannot be read, or the run is
// interrupted.
bool PlanCopy(const std::filesystem::path& folder, const CopyRules& rules, CopyPlan& plan, std::string& error);

// Makes what the plan says under rules.into; a folder takes the permissions of
// its original after it is filled, so a read-only one is copied too. False,
// with error, at the first failure.
bool MakeCopy(const CopyPlan& plan, const CopyRules& rules, std::string& error);

}  // namespace jgbench

#endif  // JGBENCH_FOLDERCOPY_H
