// A scratch copy of a plug-in's folder, so that the plug-in runs beside the
// files it keeps there while nothing in the author's folder changes.
#ifndef JGBENCH_SCRATCHFOLDER_H
#define JGBENCH_SCRATCHFOLDER_H

#include <cstdint>
#include <filesystem>
#include <string>

namespace jgbench {

class ScratchFolder {
 public:
  // A folder of its own under the system's temporary folder; removed by the
  // destructor unless Keep was called, with whatever the plug-in left in it
  // (read-only folders and files too; links as links, never what they lead
  // to).
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // Empty when the folder could not be made (error() tells why).
  const std::filesystem::path& path() const { return path_; }
  const std::string& error() const { return error_; }

  // Copies everything in `folder`, subfolders too, into the scratch folder,
  // so that the plug-in sees there what it would see in place: a symbolic
  // link stays a link and leads where it leads in place (into the copy when
  // it stays inside the folder), one that leads nowhere too; nothing is
  // followed out of the folder. Where the system makes no links (Windows
  // without the privilege) a link is copied as what it leads to, which
  // counts against maxBytes. The scratch folder itself is left out when it
  // lies inside `folder`. False with error() when the files hold more than
  // maxBytes, when something cannot be copied, or when the run is
  // interrupted.
  bool CopyFrom(const std::filesystem::path& folder, std::uintmax_t maxBytes);

  void Keep() { keep_ = true; }

 private:
  std::filesystem::path path_;
  std::string error_;
  bool keep_ = false;
};

}  // namespace jgbench

#endif  // JGBENCH_SCRATCHFOLDER_H
