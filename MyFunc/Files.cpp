// File tests of the common routines, answered by the platform layer.
#include "MyFunc/MyFunc.h"
#include "MyFunc/platform/Platform.h"

namespace MyFunc {

bool FileFound(const std::u16string& path) {
  return !path.empty() && platform::IsFile(path);
}

bool FileDelete(const std::u16string& path) {
  return !path.empty() && platform::RemoveFile(path);
}

}  // namespace MyFunc
