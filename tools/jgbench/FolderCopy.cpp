// Walking the plug-in's folder without following links, deciding where each
// copied link leads, and making the copy.
#include "FolderCopy.h"

#include <optional>
#include <system_error>

#include "FolderTree.h"
#include "common/Interrupt.h"

namespace jgbench {
namespace {

namespace fs = std::filesystem;

// path relative to base when it lies in base (base itself is "."); nothing
// when it lies elsewhere. Both are absolute and normalised.
std::optional<fs::path> Within(const fs::path& path, const fs::path& base) {
  const fs::path relative = path.lexically_relative(base);
  if (relative.empty() || *relative.begin() == "..") return std::nullopt;
  return relative;
}

fs::path InCopy(const fs::path& into, const fs::path& relative) {
  return relative == "." ? into : into / relative;
}

class Planner {
 public:
  Planner(const fs::path& folder, const CopyRules& rules, CopyPlan& plan)
      : folder_(fs::absolute(folder).lexically_normal()), folderFinal_(FinalPath(folder)),
        rules_(rules), plan_(plan) {}

  bool Run(std::string& error) {
    if (!Walk(folder_, folderFinal_, fs::path())) {
      error = error_;
      return false;
    }
    return true;
  }

 private:
  // Adds what `from` (the folder at `to` in the copy, `final` with every
  // link on the way followed) holds.
  bool Walk(const fs::path& from, const fs::path& final, const fs::path& to) {
    std::vector<fs::path> entries;
    std::error_code ec;
    for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
      entries.push_back(it->path());
    }
    if (ec) return Fail(from, ec.message());
    walked_.push_back(final);
    for (const fs::path& entry : entries) {
      if (tools::Interrupted()) return Fail(entry, "interrupted");
      if (!Add(entry, to / entry.filename())) return false;
    }
    walked_.pop_back();
    return true;
  }

  bool Add(const fs::path& from, const fs::path& to) {
    switch (EntryKindOf(from)) {
      case EntryKind::Folder: {
        const fs::path final = FinalPath(from);
        if (!rules_.skip.empty() && final == rules_.skip) return true;
        plan_.steps.push_back({CopyStep::Kind::Folder, from, to, {}, false});
        return Walk(from, final, to);
      }
      case EntryKind::File: return AddFile(from, to);
      case EntryKind::Link: return AddLink(from, to);
      case EntryKind::Missing:  // gone since it was listed
      case EntryKind::Other: break;
    }
    return true;
  }

  bool AddFile(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(from, ec);
    if (ec) return Fail(from, ec.message());
    plan_.bytes += size;
    if (plan_.bytes > rules_.maxBytes) {
      error_ = "the plug-in's folder " + folder_.u8string() + " holds more than " +
               std::to_string(rules_.maxBytes >> 20) + " MB; give the plug-in a folder of its own";
      return false;
    }
    plan_.steps.push_back({CopyStep::Kind::File, from, to, {}, false});
    return true;
  }

  bool AddLink(const fs::path& from, const fs::path& to) {
    const fs::path final = FinalPath(from);
    if (!rules_.linksWork) {
      if (final.empty()) return true;
      if (EntryKindOf(final) != EntryKind::Folder) return AddFile(final, to);
      // A folder that holds the link would hold its copy again, and so on.
      for (const fs::path& walked : walked_) {
        if (Within(walked, final)) return true;
      }
      plan_.steps.push_back({CopyStep::Kind::Folder, final, to, {}, false});
      return Walk(final, final, to);
    }
    const fs::path target = Target(from, to, final);
    if (target.empty()) return true;  // leads nowhere, and its text is not known
    plan_.steps.push_back({CopyStep::Kind::Link, from, to, target, EntryKindOf(final) == EntryKind::Folder});
    return true;
  }

  // Where the copy of the link at `from` (at `to` in the copy) leads; `final`
  // is where the link leads, every link followed.
  fs::path Target(const fs::path& from, const fs::path& to, const fs::path& final) const {
    const fs::path text = LinkText(from);
    fs::path place;
    if (text.empty()) {
      place = final;  // Windows: only the final path is known
    } else if (text.is_relative()) {
      // Staying inside by its text, it leads to the same place in the copy.
      const fs::path inside = (to.parent_path() / text).lexically_normal();
      if (!inside.empty() && *inside.begin() != "..") return text;
      place = (folderFinal_ / to.parent_path() / text).lexically_normal();
    } else {
      place = text.lexically_normal();
    }
    if (place.empty()) return {};
    for (const fs::path& base : {folder_, folderFinal_}) {
      if (auto relative = Within(place, base)) return InCopy(rules_.into, *relative);
    }
    // Out of the folder by its text, back in through other links.
    if (!final.empty()) {
      if (auto relative = Within(final, folderFinal_)) return InCopy(rules_.into, *relative);
    }
    return place;
  }

  bool Fail(const fs::path& at, const std::string& why) {
    error_ = "cannot copy the plug-in's folder " + folder_.u8string() + ": " + at.u8string() + ": " + why;
    return false;
  }

  const fs::path folder_;       // as given, absolute
  const fs::path folderFinal_;  // every link on the way followed
  const CopyRules& rules_;
  CopyPlan& plan_;
  std::vector<fs::path> walked_;  // the folders being walked, outermost first
  std::string error_;
};

}  // namespace

bool PlanCopy(const fs::path& folder, const CopyRules& rules, CopyPlan& plan, std::string& error) {
  return Planner(folder, rules, plan).Run(error);
}

bool MakeCopy(const CopyPlan& plan, const CopyRules& rules, std::string& error) {
  for (const CopyStep& step : plan.steps) {
    if (tools::Interrupted()) {
      error = "interrupted";
      return false;
    }
    const fs::path to = rules.into / step.to;
    std::error_code ec;
    switch (step.kind) {
      case CopyStep::Kind::Folder: fs::create_directory(to, ec); break;
      // (Names that differ only in case are one name on Windows.)
      case CopyStep::Kind::File: fs::copy_file(step.from, to, fs::copy_options::overwrite_existing, ec); break;
      case CopyStep::Kind::Link:
        if (!MakeLink(to, step.target, step.toFolder)) ec = std::make_error_code(std::errc::operation_not_permitted);
        break;
    }
    if (ec) {
      error = "cannot copy " + step.from.u8string() + " into the scratch folder: " + ec.message();
      return false;
    }
  }
#ifndef _WIN32
  // The folders' own permissions last, innermost first: a read-only folder
  // is filled before it becomes read-only. (On Windows a folder's read-only
  // mark stops nothing.)
  for (auto step = plan.steps.rbegin(); step != plan.steps.rend(); ++step) {
    if (step->kind != CopyStep::Kind::Folder) continue;
    std::error_code ec;
    const fs::perms perms = fs::status(step->from, ec).permissions();
    if (!ec) fs::permissions(rules.into / step->to, perms, ec);
  }
#endif
  return true;
}

}  // namespace jgbench
