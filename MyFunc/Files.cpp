// Files of the common routines, answered by the platform layer.
#include "MyFunc/MyFunc.h"
#include "MyFunc/platform/Platform.h"

namespace MyFunc {

bool FileFound(const std::u16string& path) {
  return !path.empty() && platform::IsFile(path);
}

bool FileDelete(const std::u16string& path) {
  return !path.empty() && platform::RemoveFile(path);
}

std::u16string ProgramPath() { return platform::ProgramPath(); }

bool ReadWholeFile(const std::u16string& path, std::string& bytes) {
  return !path.empty() && platform::ReadWholeFile(path, bytes);
}

bool WriteWholeFile(const std::u16string& path, std::string_view bytes) {
  if (path.empty()) return false;
  if (platform::WriteFileReplacing(path, bytes)) return true;
  // A failed write leaves no file of that name behind.
  if (platform::IsFile(path)) platform::RemoveFile(path);
  return false;
}

}  // namespace MyFunc
