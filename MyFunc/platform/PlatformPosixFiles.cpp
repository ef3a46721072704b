// Files on POSIX systems. Paths arrive as UTF-16 and go to the system as UTF-8.
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "MyFunc/detail/Utf.h"
#include "MyFunc/platform/Platform.h"

namespace MyFunc::platform {
namespace {

std::int64_t g_writeLimit = -1;

// The path as the system takes it; false when it holds a NUL, which would
// end it early, or a lone surrogate, which UTF-8 cannot spell: either would
// name another file.
bool NativePath(const std::u16string& path, std::string& native) {
  if (path.find(u'\0') != std::u16string::npos || !detail::IsWellFormedUtf16(path)) return false;
  native = detail::Utf16ToUtf8(path);
  return true;
}

bool WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    std::size_t chunk = bytes.size() - done;
    if (g_writeLimit >= 0) {
      if (static_cast<std::uint64_t>(g_writeLimit) <= done) {
        errno = ENOSPC;
        return false;
      }
      chunk = std::min<std::size_t>(chunk, static_cast<std::size_t>(g_writeLimit) - done);
    }
    ssize_t n = ::write(fd, bytes.data() + done, chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::string TemporaryNameBeside(const std::string& target) {
  thread_local std::mt19937_64 random{std::random_device{}()};
  char suffix[32];
  std::snprintf(suffix, sizeof suffix, ".%016llx.tmp",
                static_cast<unsigned long long>(random()));
  return target + suffix;
}

}  // namespace

bool IsFile(const std::u16string& path) {
  std::string native;
  struct stat st;
  return NativePath(path, native) && ::stat(native.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool RemoveFile(const std::u16string& path) {
  std::string native;
  struct stat st;
  if (!NativePath(path, native) || ::lstat(native.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  return ::unlink(native.c_str()) == 0;
}

bool ReadWholeFile(const std::u16string& path, std::string& bytes) {
  std::string native;
  if (!NativePath(path, native)) return false;
  int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    return false;
  }
  std::string data;
  // One byte more than the file holds, so that the read that finds the end
  // needs no larger buffer (growing it would copy the whole file).
  data.resize(st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1 : 0);
  std::size_t done = 0;
  bool ok = true;
  for (;;) {
    if (done == data.size()) data.resize(data.size() + 65536);  // the file grew, or has no size
    ssize_t n = ::read(fd, &data[done], data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (!ok) return false;
  data.resize(done);
  bytes.swap(data);
  return true;
}

bool WriteFileReplacing(const std::u16string& path, std::string_view bytes) {
  std::string target;
  if (!NativePath(path, target)) return false;
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temporary = TemporaryNameBeside(target);
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes);
  if (::close(fd) != 0) ok = false;
  if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) ok = false;
  if (!ok) ::unlink(temporary.c_str());
  return ok;
}

void SetWriteLimitForTesting(std::int64_t limit) noexcept { g_writeLimit = limit; }

}  // namespace MyFunc::platform
