// Files of the common routines, answered by the platform layer.
#include "MyFunc/MyFunc.h"
#include "platform/Platform.h"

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
  // A failed write leaves the earlier file as it was: only the exchange file
  // is removed after a failed write (SaveTempFile).
  return !path.empty() && platform::WriteFileReplacing(path, bytes);
}

}  // namespace MyFunc
