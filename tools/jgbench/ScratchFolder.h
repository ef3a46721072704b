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
  // destructor unless Keep was called.
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // Empty when the folder could not be made (error() tells why).
  const std::filesystem::path& path() const { return path_; }
  const std::string& error() const { return error_; }

  // Copies everything in `folder` (subfolders too; symbolic links as what
  // they point to, so that nothing in the copy leads back to the author's files)
  // into the scratch folder; false with error() when it cannot, or when the
  // folder holds more than maxBytes.
  bool CopyFrom(const std::filesystem::path& folder, std::uintmax_t maxBytes);

  void Keep() { keep_ = true; }

 private:
  std::filesystem::path path_;
  std::string error_;
  bool keep_ = false;
};

}  // namespace jgbench

#endif  // JGBENCH_SCRATCHFOLDER_H
