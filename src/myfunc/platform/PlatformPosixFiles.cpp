// Files on POSIX systems. Paths arrive as UTF-16 and go to the system as UTF-8.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "MyFunc/MyFunc.h"
#include "detail/NameBits.h"
#include "detail/Utf.h"
#include "platform/Platform.h"

namespace MyFunc::platform {
namespace {

std::int64_t g_writeLimit = -1;

// The reason of error code `code` (an errno value) in words.
std::string Reason(int code) {
  switch (code) {
    case ENOENT: return "no such file or folder";
    case ENOTDIR: return "a part of the path is not a folder";
    case EISDIR: return "is a folder";
    case EACCES:
    case EPERM: return "permission denied";
    case ENOSPC: return "disk full";
    case EDQUOT: return "disk quota exceeded";
    case EFBIG: return "file too large";
    case EROFS: return "read-only file system";
    case ENAMETOOLONG: return "name too long";
    case ELOOP: return "too many symbolic links";
    default: return std::generic_category().message(code);
  }
}

// Notes a failure with error code `code` (nothing for 0, which no failing
// call of the system left) and answers false.
bool Fail(int code) {
  if (code != 0 && FileFailureWanted()) NoteFileFailure(Reason(code));
  return false;
}

// Notes a failure that the library found itself and answers false.
bool Fail(const char* reason) {
  NoteFileFailure(reason);
  return false;
}

constexpr const char* kMalformedPath = "the path holds a NUL or a lone surrogate";

// The reason a file of this mode is refused where a regular file is needed.
const char* NotRegular(mode_t mode) { return S_ISDIR(mode) ? "is a folder" : "not a regular file"; }

// The path as the system takes it; false when it holds a NUL, which would
// end it early, or a lone surrogate, which UTF-8 cannot spell: either would
// name another file.
bool NativePath(const std::u16string& path, std::string& native) {
  if (path.find(u'\0') != std::u16string::npos || !detail::IsWellFormedUtf16(path)) return false;
  native = MyFunc::Utf16ToUtf8(path);
  return true;
}

// The largest file this process may write (RLIMIT_FSIZE). A write past it
// would raise SIGXFSZ, which ends the process unless it ignores the signal.
std::uint64_t FileSizeLimit() {
  struct rlimit limit;
  if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
    return std::numeric_limits<std::uint64_t>::max();
  return static_cast<std::uint64_t>(limit.rlim_cur);
}

// The bytes of one file written so far, from its first, and the size the
// process may not write past.
struct Progress {
  std::uint64_t written = 0;
  std::uint64_t sizeLimit = FileSizeLimit();
};

// Writes piece to fd and counts its bytes in progress (the test hook's limit
// counts them too). A piece that would take the file past the size limit
// fails whole with EFBIG, so that SIGXFSZ is never raised.
bool WritePiece(int fd, std::string_view piece, Progress& progress) {
  std::uint64_t& written = progress.written;
  if (piece.size() > progress.sizeLimit - written) {
    errno = EFBIG;
    return false;
  }
  std::size_t done = 0;
  while (done < piece.size()) {
    std::size_t chunk = piece.size() - done;
    if (g_writeLimit >= 0) {
      const auto limit = static_cast<std::uint64_t>(g_writeLimit);
      if (limit <= written) {
        errno = ENOSPC;
        return false;
      }
      chunk = static_cast<std::size_t>(std::min<std::uint64_t>(chunk, limit - written));
    }
    ssize_t n = ::write(fd, piece.data() + done, chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
    written += static_cast<std::uint64_t>(n);
  }
  return true;
}

// Writes the bytes that produce gives to fd, from the first.
bool WriteAll(int fd, const ByteProducer& produce, Progress& progress) {
  auto sink = [&](std::string_view piece) { return WritePiece(fd, piece, progress); };
  return produce(sink);
}

// An open file descriptor, closed at the latest when this goes, also when a
// producer throws.
class Descriptor {
 public:
  explicit Descriptor(int fd) noexcept : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Close(); }

  // False when closing reports an error (a write that did not reach the disk).
  bool Close() noexcept {
    const int fd = fd_;
    fd_ = -1;
    return fd < 0 || ::close(fd) == 0;
  }

 private:
  int fd_;
};

// A short name for a temporary file, "~" and seven hex digits and ".tmp":
// twelve bytes whatever the target's name, so it fits wherever a name fits
// (even an 8.3 name).
std::string TemporaryName() {
  char name[16];
  std::snprintf(name, sizeof name, "~%07x.tmp",
                static_cast<unsigned>(detail::NameBits(static_cast<std::uint64_t>(::getpid()))));
  return name;
}

#ifdef O_PATH
constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif

// A name in an open folder. Working relative to the open folder, the system
// is given the short temporary name alone, never a path that could be too
// long where the target's path is not.
class Place {
 public:
  Place() = default;
  Place(const Place&) = delete;
  Place& operator=(const Place&) = delete;
  ~Place() { Close(); }

  // Opens the folder of path (taken relative to the folder base) and keeps
  // its last name; false for a path that ends in a folder.
  bool Open(int base, const std::string& path) {
    Close();
    const std::size_t slash = path.rfind('/');
    name_ = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name_.empty() || name_ == "." || name_ == "..") return false;
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    folder_ = ::openat(base, folder.c_str(), kFolderFlags);
    return folder_ >= 0;
  }

  void Swap(Place& other) noexcept {
    std::swap(folder_, other.folder_);
    name_.swap(other.name_);
  }

  int folder() const { return folder_; }
  const char* name() const { return name_.c_str(); }

 private:
  void Close() {
    if (folder_ >= 0) ::close(folder_);
    folder_ = -1;
  }
  int folder_ = -1;
  std::string name_;
};

// Follows path through symbolic links as opening it would, and leaves place
// at the file that takes the bytes (which need not exist yet).
bool FindTarget(const std::string& path, Place& place) {
  if (!place.Open(AT_FDCWD, path)) return false;
  for (int hops = 0;; ++hops) {
    struct stat st;
    if (::fstatat(place.folder(), place.name(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(st.st_mode))
      return true;
    if (hops == 40) return false;  // a loop, as the system counts it
    std::string link(st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1 : 4096, '\0');
    const ssize_t n = ::readlinkat(place.folder(), place.name(), &link[0], link.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= link.size()) return false;
    link.resize(static_cast<std::size_t>(n));
    Place next;
    if (!next.Open(place.folder(), link)) return false;
    place.Swap(next);
  }
}

enum class Outcome { Written, Failed, NotTried };

// Writes the bytes to a temporary file beside the target and renames it over
// the target, which keeps its permission bits. NotTried when this way is
// closed (a folder that takes no new file, a rename that is refused), so that
// a write in place can decide; size then tells how many bytes produce gave,
// where it ran to the end. Failed for a target that is no regular file (a
// FIFO, a device, a folder), which is neither replaced nor written.
Outcome ReplaceThroughTemporary(const Place& target, const ByteProducer& produce,
                                std::optional<std::uint64_t>& size) {
  struct stat old;
  const bool exists = ::fstatat(target.folder(), target.name(), &old, 0) == 0;
  if (exists && !S_ISREG(old.st_mode)) {
    Fail(NotRegular(old.st_mode));
    return Outcome::Failed;
  }
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temporary = TemporaryName();
    // A new file gets the mode a direct write would create it with.
    fd = ::openat(target.folder(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                  exists ? 0600 : 0666);
    if (fd < 0 && errno != EEXIST) return Outcome::NotTried;
  }
  if (fd < 0) return Outcome::NotTried;
  if (exists) (void)::fchmod(fd, old.st_mode & 0777);  // some file systems keep no modes
  // Removed again unless it took the target's place, also when produce throws.
  struct Remove {
    const Place& target;
    const std::string& temporary;
    bool keep = false;
    ~Remove() {
      if (!keep) ::unlinkat(target.folder(), temporary.c_str(), 0);
    }
  } cleanup{target, temporary};
  Descriptor file(fd);
  Progress progress;
  errno = 0;  // a producer that fails leaves no error code
  bool ok = WriteAll(fd, produce, progress) || Fail(errno);
  if (!file.Close()) ok = Fail(errno);
  if (ok && ::renameat(target.folder(), temporary.c_str(), target.folder(), target.name()) == 0) {
    cleanup.keep = true;
    return Outcome::Written;
  }
  if (ok) size = progress.written;
  return ok ? Outcome::NotTried : Outcome::Failed;
}

// Opening flags for a file that is written or emptied in place. A FIFO
// opened without O_NONBLOCK would block until a reader comes; O_NONBLOCK does
// nothing to a regular file.
constexpr int kInPlaceFlags = O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// Writes the bytes over the regular file name in folder, for where no
// temporary file can take its place; produce runs once more first to count
// the bytes unless size tells them. The room is reserved before the first
// old byte is overwritten, so a full disk or the file-size limit fails with
// the file as it was. A write that fails after that leaves the file empty.
// A file this call made is removed again on failure; a target that is no
// regular file fails at once.
bool WriteInPlace(int folder, const char* name, const ByteProducer& produce,
                  std::optional<std::uint64_t> size) {
  bool created = false;
  int fd = ::openat(folder, name, kInPlaceFlags);
  if (fd < 0 && errno == ENOENT) {
    // O_EXCL follows no link, so the file removed on failure is this one.
    fd = ::openat(folder, name, kInPlaceFlags | O_CREAT | O_EXCL, 0666);
    created = fd >= 0;
  }
  if (fd < 0) return Fail(errno);
  Descriptor file(fd);
  struct stat old;
  if (::fstat(fd, &old) != 0) return Fail(errno);
  if (!S_ISREG(old.st_mode)) return Fail(NotRegular(old.st_mode));
  // Undone on every way out but success, also when produce throws.
  struct Undo {
    int fd;
    int folder;
    const char* name;
    bool created;
    off_t size = -1;  // the size to cut the file back to; -1: it is untouched
    bool keep = false;
    ~Undo() {
      if (keep) return;
      if (created) {
        ::unlinkat(folder, name, 0);
      } else if (size >= 0) {
        (void)::ftruncate(fd, size);
      }
    }
  } undo{fd, folder, name, created};
  if (!size) {
    std::uint64_t counted = 0;
    if (!CountBytes(produce, counted)) return false;
    size = counted;
  }
  Progress progress;
  if (*size > progress.sizeLimit || *size > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max()))
    return Fail(EFBIG);
  if (*size > 0) {
    undo.size = old.st_size;  // a reservation that fails half way may have grown the file
    const int error = ::posix_fallocate(fd, 0, static_cast<off_t>(*size));
    // Where the file system cannot reserve room, the write goes ahead without.
    if (error != 0 && error != EOPNOTSUPP && error != ENOSYS && error != EINVAL) return Fail(error);
  }
  undo.size = 0;  // from here on old bytes are overwritten
  errno = 0;      // a producer that fails leaves no error code
  if (!WriteAll(fd, produce, progress) || ::ftruncate(fd, static_cast<off_t>(progress.written)) != 0)
    return Fail(errno);
  undo.keep = true;
  return file.Close() || Fail(errno);
}

}  // namespace

std::u16string ProgramPath() {
  std::string target(256, '\0');
  for (;;) {
    const ssize_t n = ::readlink("/proc/self/exe", &target[0], target.size());
    if (n < 0) return std::u16string();
    if (static_cast<std::size_t>(n) < target.size()) {
      target.resize(static_cast<std::size_t>(n));
      break;
    }
    target.resize(target.size() * 2);
  }
  std::u16string path;
  detail::AppendUtf8AsUtf16(target, path);
  return path;
}

bool IsFile(const std::u16string& path) {
  std::string native;
  struct stat st;
  if (!NativePath(path, native)) return Fail(kMalformedPath);
  if (::stat(native.c_str(), &st) != 0) return Fail(errno);
  return S_ISREG(st.st_mode) || Fail(NotRegular(st.st_mode));
}

bool RemoveFile(const std::u16string& path) {
  std::string native;
  struct stat st;
  if (!NativePath(path, native) || ::lstat(native.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  return ::unlink(native.c_str()) == 0;
}

bool ReadWholeFile(const std::u16string& path, std::string& bytes) {
  std::string native;
  if (!NativePath(path, native)) return Fail(kMalformedPath);
  int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Fail(errno);
  struct stat st;
  const int error = ::fstat(fd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
  if (error != 0) {
    ::close(fd);
    return Fail(error);
  }
  std::string data;
  // One byte more than the file holds, so that the read that finds the end
  // needs no larger buffer (growing it would copy the whole file).
  data.resize(st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1 : 0);
  std::size_t done = 0;
  int readError = 0;
  for (;;) {
    if (done == data.size()) data.resize(data.size() + 65536);  // the file grew, or has no size
    ssize_t n = ::read(fd, &data[done], data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      readError = errno;
      break;
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (readError != 0) return Fail(readError);
  data.resize(done);
  bytes.swap(data);
  return true;
}

InputFile::~InputFile() {
  if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

bool InputFile::Open(const std::u16string& path) {
  std::string native;
  if (handle_ >= 0) return false;
  if (!NativePath(path, native)) return Fail(kMalformedPath);
  const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Fail(errno);
  struct stat st;
  const int error = ::fstat(fd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
  if (error != 0) {
    ::close(fd);
    return Fail(error);
  }
  handle_ = fd;
  return true;
}

std::int64_t InputFile::Read(char* data, std::size_t size) {
  if (handle_ < 0) return -1;
  for (;;) {
    const ssize_t n = ::read(static_cast<int>(handle_), data, size);
    if (n >= 0) return static_cast<std::int64_t>(n);
    if (errno != EINTR) {
      Fail(errno);
      return -1;
    }
  }
}

bool InputFile::Rewind() {
  return handle_ >= 0 && (::lseek(static_cast<int>(handle_), 0, SEEK_SET) == 0 || Fail(errno));
}

std::int64_t InputFile::SizeHint() const {
  struct stat st;
  if (handle_ < 0 || ::fstat(static_cast<int>(handle_), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return static_cast<std::int64_t>(st.st_size);
}

// The bytes go to a temporary file that then replaces the target, so that
// no crash leaves a half-written file. Where that way is closed but the file
// can be written, it is written in place.
bool WriteFileReplacing(const std::u16string& path, const ByteProducer& produce) {
  std::string target;
  if (!NativePath(path, target)) return Fail(kMalformedPath);
  Place place;
  if (!FindTarget(target, place)) return WriteInPlace(AT_FDCWD, target.c_str(), produce, std::nullopt);
  std::optional<std::uint64_t> size;
  const Outcome outcome = ReplaceThroughTemporary(place, produce, size);
  if (outcome != Outcome::NotTried) return outcome == Outcome::Written;
  return WriteInPlace(place.folder(), place.name(), produce, size);
}

bool WriteFileReplacing(const std::u16string& path, std::string_view bytes) {
  return WriteFileReplacing(path, [bytes](const ByteSink& sink) { return sink(bytes); });
}

bool EmptyFile(const std::u16string& path) {
  std::string native;
  if (!NativePath(path, native)) return false;
  const int fd = ::open(native.c_str(), kInPlaceFlags);
  if (fd < 0) return false;
  Descriptor file(fd);
  struct stat st;
  return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::ftruncate(fd, 0) == 0 && file.Close();
}

void SetWriteLimitForTesting(std::int64_t limit) noexcept { g_writeLimit = limit; }

}  // namespace MyFunc::platform
