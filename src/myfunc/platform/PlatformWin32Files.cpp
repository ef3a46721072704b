// Files on Windows, always through the wide-character API, so that every
// path the UTF-16 text can name works whatever the ANSI code page.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <limits>
#include <optional>
#include <string>

#include "MyFunc/MyFunc.h"
#include "detail/NameBits.h"
#include "detail/Utf.h"
#include "platform/Platform.h"

namespace MyFunc::platform {
namespace {

std::int64_t g_writeLimit = -1;

// The reason of error code `code` (a GetLastError value) in words: the
// common ones as on every system, the others as the system words them.
std::string Reason(DWORD code) {
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return "no such file or folder";
    case ERROR_ACCESS_DENIED: return "permission denied";
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return "in use by another program";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return "disk full";
    case ERROR_WRITE_PROTECT: return "write-protected";
    case ERROR_FILENAME_EXCED_RANGE: return "name too long";
    case ERROR_INVALID_NAME: return "invalid name";
    default: break;
  }
  wchar_t* text = nullptr;
  const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                     FORMAT_MESSAGE_IGNORE_INSERTS,
                                 nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::u16string words(reinterpret_cast<const char16_t*>(text), n);
  LocalFree(text);
  while (!words.empty() && (words.back() == u'\r' || words.back() == u'\n' || words.back() == u'.' ||
                            words.back() == u' '))
    words.pop_back();
  return words.empty() ? "system error " + std::to_string(code) : MyFunc::Utf16ToUtf8(words);
}

// Notes a failure with error code `code` (nothing for 0, which no failing
// call of the system left) and answers false.
bool Fail(DWORD code) {
  if (code != 0 && FileFailureWanted()) NoteFileFailure(Reason(code));
  return false;
}

// Notes a failure that the library found itself and answers false.
bool Fail(const char* reason) {
  NoteFileFailure(reason);
  return false;
}

constexpr const char* kMalformedPath = "the path holds a NUL or a lone surrogate";

// ReadFile and WriteFile move at most this many bytes per call.
constexpr std::size_t kMaxTransfer = std::size_t{1} << 30;

// Paths of at least this many units need the extended-length prefix.
constexpr std::size_t kMaxShortPath = 248;
constexpr std::u16string_view kExtendedPrefix = u"\\\\?\\";

// The path as the wide API takes it; false when it holds a NUL, which would
// end it early and name another file, or a lone surrogate, refused here as
// on POSIX (where it would name another file), so a path means the same
// everywhere.
bool Wide(const std::u16string& path, const wchar_t*& wide) {
  if (path.find(u'\0') != std::u16string::npos || !detail::IsWellFormedUtf16(path)) return false;
  wide = reinterpret_cast<const wchar_t*>(path.c_str());
  return true;
}

// A path that is refused before any deletion is tried: too long without the
// extended-length prefix, blank after trimming, or holding a character that
// no file name may hold.
bool IsMalformed(std::u16string_view path) {
  bool extended = path.substr(0, kExtendedPrefix.size()) == kExtendedPrefix;
  if (!extended && path.size() >= kMaxShortPath) return true;
  if (std::all_of(path.begin(), path.end(), [](char16_t c) { return c <= u' '; })) return true;
  if (extended) path.remove_prefix(kExtendedPrefix.size());
  constexpr std::u16string_view kInvalid = u"\"<>|*?";
  return std::any_of(path.begin(), path.end(), [&](char16_t c) {
    return c < u' ' || kInvalid.find(c) != std::u16string_view::npos;
  });
}

// The attributes of what path names, a symbolic link or junction judged by
// its target; false when nothing is there.
bool TargetAttributes(const wchar_t* path, DWORD& attributes) {
  attributes = GetFileAttributesW(path);
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    // A file that another program holds without sharing still exists.
    if (GetLastError() != ERROR_SHARING_VIOLATION) return false;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(path, &found);
    if (search == INVALID_HANDLE_VALUE) return false;
    FindClose(search);
    attributes = found.dwFileAttributes;
  }
  if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
    HANDLE h = CreateFileW(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;  // a link whose target is gone
    BY_HANDLE_FILE_INFORMATION info;
    bool ok = GetFileInformationByHandle(h, &info) != 0;
    CloseHandle(h);
    if (!ok) return false;
    attributes = info.dwFileAttributes;
  }
  return true;
}

// Writes piece to h; written counts the bytes of the file so far (also for
// the test hook's limit).
bool WritePiece(HANDLE h, std::string_view piece, std::uint64_t& written) {
  std::size_t done = 0;
  while (done < piece.size()) {
    std::size_t chunk = std::min(piece.size() - done, kMaxTransfer);
    if (g_writeLimit >= 0) {
      const auto limit = static_cast<std::uint64_t>(g_writeLimit);
      if (limit <= written) {
        SetLastError(ERROR_DISK_FULL);  // as a full disk
        return false;
      }
      chunk = static_cast<std::size_t>(std::min<std::uint64_t>(chunk, limit - written));
    }
    DWORD n = 0;
    if (!WriteFile(h, piece.data() + done, static_cast<DWORD>(chunk), &n, nullptr)) return false;
    done += n;
    written += n;
  }
  return true;
}

// Writes the bytes that produce gives to h, from the first; written counts
// them.
bool WriteAll(HANDLE h, const ByteProducer& produce, std::uint64_t& written) {
  written = 0;
  auto sink = [&](std::string_view piece) { return WritePiece(h, piece, written); };
  return produce(sink);
}

// An open file handle, closed at the latest when this goes, also when a
// producer throws.
class Handle {
 public:
  explicit Handle(HANDLE h) noexcept : h_(h) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() { Close(); }

  // False when closing reports an error.
  bool Close() noexcept {
    const HANDLE h = h_;
    h_ = INVALID_HANDLE_VALUE;
    return h == INVALID_HANDLE_VALUE || CloseHandle(h) != 0;
  }

 private:
  HANDLE h_;
};

// A short name for a temporary file, "~" and seven hex digits and ".tmp":
// twelve units whatever the target's name, an 8.3 name even.
std::wstring TemporaryName() {
  wchar_t name[16];
  std::swprintf(name, 16, L"~%07x.tmp", static_cast<unsigned>(detail::NameBits(GetCurrentProcessId())));
  return name;
}

// Calls get(buffer, size) as the API calls that report the size they need
// want it; an empty text when the call fails.
template <typename Get>
std::wstring TextOfSize(Get get) {
  std::wstring text(MAX_PATH, L'\0');
  for (int attempt = 0; attempt < 4; ++attempt) {
    const DWORD n = get(&text[0], static_cast<DWORD>(text.size()));
    if (n == 0) break;
    if (n < text.size()) {
      text.resize(n);
      return text;
    }
    text.resize(n);
  }
  return std::wstring();
}

// The full path of path with the extended-length prefix, which lifts the
// MAX_PATH limit; empty when it cannot be formed.
std::wstring ExtendedFullPath(const wchar_t* path) {
  std::wstring full = TextOfSize([&](wchar_t* buffer, DWORD size) {
    return GetFullPathNameW(path, size, buffer, nullptr);
  });
  if (full.compare(0, 4, L"\\\\?\\") == 0 || full.compare(0, 4, L"\\\\.\\") == 0) return full;
  if (full.compare(0, 2, L"\\\\") == 0) return L"\\\\?\\UNC\\" + full.substr(2);
  if (full.size() >= 3 && full[1] == L':' && full[2] == L'\\') return L"\\\\?\\" + full;
  return std::wstring();
}

// The file that takes the bytes written to path: a symbolic link is
// followed, as opening it would be, to its target's full path. Empty for a
// link whose target is gone (a direct write decides what happens there).
std::wstring FindTarget(const wchar_t* path) {
  const DWORD attributes = GetFileAttributesW(path);
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
    return ExtendedFullPath(path);
  HANDLE h = CreateFileW(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return std::wstring();
  std::wstring target = TextOfSize([&](wchar_t* buffer, DWORD size) {
    return GetFinalPathNameByHandleW(h, buffer, size, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  });
  CloseHandle(h);
  return target;
}

enum class Outcome { Written, Failed, NotTried };

// Writes the bytes to a temporary file beside target (a full path with the
// extended-length prefix) and moves it over target, which keeps its
// attributes. NotTried when this way is closed (a folder that takes no new
// file, a move that is refused), so that a write in place can decide; size
// then tells how many bytes produce gave, where it ran to the end. Failed
// for a target that is a folder.
Outcome ReplaceThroughTemporary(const std::wstring& target, const ByteProducer& produce,
                                std::optional<std::uint64_t>& size) {
  const std::size_t slash = target.rfind(L'\\');
  if (slash == std::wstring::npos || slash + 1 == target.size()) return Outcome::NotTried;
  DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    attributes = FILE_ATTRIBUTE_NORMAL;
  } else if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
    Fail("is a folder");
    return Outcome::Failed;
  } else {
    constexpr DWORD kKept = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                            FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    attributes &= kKept;
    if (attributes == 0) attributes = FILE_ATTRIBUTE_NORMAL;
  }
  std::wstring temporary;
  HANDLE h = INVALID_HANDLE_VALUE;
  for (int attempt = 0; attempt < 16 && h == INVALID_HANDLE_VALUE; ++attempt) {
    temporary = target.substr(0, slash + 1) + TemporaryName();
    h = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, attributes, nullptr);
    if (h == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS &&
        GetLastError() != ERROR_ALREADY_EXISTS) {
      return Outcome::NotTried;
    }
  }
  if (h == INVALID_HANDLE_VALUE) return Outcome::NotTried;
  // Deleted again unless it took the target's place, also when produce throws.
  struct Delete {
    const std::wstring& temporary;
    bool keep = false;
    ~Delete() {
      if (!keep) DeleteFileW(temporary.c_str());
    }
  } cleanup{temporary};
  Handle file(h);
  std::uint64_t written = 0;
  SetLastError(0);  // a producer that fails leaves no error code
  bool ok = WriteAll(h, produce, written) || Fail(GetLastError());
  if (!file.Close()) ok = Fail(GetLastError());
  if (ok && MoveFileExW(temporary.c_str(), target.c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    cleanup.keep = true;
    return Outcome::Written;
  }
  if (ok) size = written;
  return ok ? Outcome::NotTried : Outcome::Failed;
}

// Cuts the file of h to size bytes.
bool CutTo(HANDLE h, std::uint64_t size) {
  LARGE_INTEGER at;
  at.QuadPart = static_cast<LONGLONG>(size);
  return SetFilePointerEx(h, at, nullptr, FILE_BEGIN) && SetEndOfFile(h);
}

// Writes the bytes over the file at path in place, for where no temporary
// file can take its place; produce runs once more first to count the bytes
// unless size tells them. The room is reserved before the first old byte is
// overwritten, so a full disk fails with the file as it was. A write that
// fails after that leaves the file empty. A file this call made is deleted
// again on failure; a target that is no file on a disk (a pipe, a device)
// fails at once. Others may go on reading the file while it is written (a
// reader that shares no deletion is what refuses the move over it), and it
// keeps its attributes.
bool WriteInPlace(const wchar_t* path, const ByteProducer& produce, std::optional<std::uint64_t> size) {
  bool created = false;
  HANDLE h = CreateFileW(path, GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                         nullptr);
  if (h == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_NOT_FOUND) {
    // A new file (also the missing target of a link), deleted through its
    // handle on failure.
    h = CreateFileW(path, GENERIC_WRITE | DELETE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                    nullptr);
    created = h != INVALID_HANDLE_VALUE && GetLastError() != ERROR_ALREADY_EXISTS;
  }
  if (h == INVALID_HANDLE_VALUE) return Fail(GetLastError());
  Handle file(h);
  LARGE_INTEGER old;
  if (GetFileType(h) != FILE_TYPE_DISK) return Fail("not a regular file");
  if (!GetFileSizeEx(h, &old)) return Fail(GetLastError());
  // Undone on every way out but success, also when produce throws.
  struct Undo {
    HANDLE h;
    bool created;
    std::int64_t size = -1;  // the size to cut the file back to; -1: it is untouched
    bool keep = false;
    ~Undo() {
      if (keep) return;
      if (created) {
        FILE_DISPOSITION_INFO remove{TRUE};
        SetFileInformationByHandle(h, FileDispositionInfo, &remove, sizeof remove);  // when the handle closes
      } else if (size >= 0) {
        CutTo(h, static_cast<std::uint64_t>(size));
      }
    }
  } undo{h, created};
  if (!size) {
    std::uint64_t counted = 0;
    if (!CountBytes(produce, counted)) return false;
    size = counted;
  }
  if (*size > static_cast<std::uint64_t>(std::numeric_limits<LONGLONG>::max())) return Fail("file too large");
  if (*size > static_cast<std::uint64_t>(old.QuadPart)) {
    // Room beyond the end of the file; a smaller allocation would cut it.
    undo.size = old.QuadPart;
    FILE_ALLOCATION_INFO allocation;
    allocation.AllocationSize.QuadPart = static_cast<LONGLONG>(*size);
    if (!SetFileInformationByHandle(h, FileAllocationInfo, &allocation, sizeof allocation)) {
      // Where the file system cannot reserve room (Wine cannot either), the
      // write goes ahead without.
      const DWORD error = GetLastError();
      if (error != ERROR_INVALID_PARAMETER && error != ERROR_NOT_SUPPORTED && error != ERROR_INVALID_FUNCTION &&
          error != ERROR_CALL_NOT_IMPLEMENTED)
        return Fail(error);
    }
  }
  undo.size = 0;  // from here on old bytes are overwritten
  std::uint64_t written = 0;
  SetLastError(0);  // a producer that fails leaves no error code
  if (!WriteAll(h, produce, written) || !CutTo(h, written)) return Fail(GetLastError());
  undo.keep = true;
  return file.Close() || Fail(GetLastError());
}

}  // namespace

std::u16string ProgramPath() {
  std::u16string path(MAX_PATH, u'\0');
  for (;;) {
    const DWORD size = static_cast<DWORD>(path.size());
    const DWORD n = GetModuleFileNameW(nullptr, reinterpret_cast<wchar_t*>(&path[0]), size);
    if (n == 0) return std::u16string();
    if (n < size) {
      path.resize(n);
      return path;
    }
    path.resize(path.size() * 2);  // cut short: try again with more room
  }
}

bool IsFile(const std::u16string& path) {
  const wchar_t* wide = nullptr;
  DWORD attributes = 0;
  if (!Wide(path, wide)) return Fail(kMalformedPath);
  if (!TargetAttributes(wide, attributes)) return Fail(GetLastError());
  return !(attributes & FILE_ATTRIBUTE_DIRECTORY) || Fail("is a folder");
}

bool RemoveFile(const std::u16string& path) {
  const wchar_t* wide = nullptr;
  if (IsMalformed(path) || !Wide(path, wide)) return false;
  // DeleteFileW refuses folders, read-only files and files in use.
  return DeleteFileW(wide) != 0;
}

bool ReadWholeFile(const std::u16string& path, std::string& bytes) {
  const wchar_t* wide = nullptr;
  if (!Wide(path, wide)) return Fail(kMalformedPath);
  // Without FILE_FLAG_BACKUP_SEMANTICS a folder cannot be opened.
  HANDLE h = CreateFileW(wide, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN,
                         nullptr);
  if (h == INVALID_HANDLE_VALUE) return Fail(GetLastError());
  std::string data;
  LARGE_INTEGER size;
  // One byte more than the file holds, so that the read that finds the end
  // needs no larger buffer (growing it would copy the whole file).
  if (GetFileSizeEx(h, &size) && size.QuadPart > 0) data.resize(static_cast<std::size_t>(size.QuadPart) + 1);
  std::size_t done = 0;
  DWORD error = ERROR_SUCCESS;
  for (;;) {
    if (done == data.size()) data.resize(data.size() + 65536);  // the file grew, or has no size
    DWORD chunk = static_cast<DWORD>(std::min(data.size() - done, kMaxTransfer));
    DWORD read = 0;
    if (!ReadFile(h, &data[done], chunk, &read, nullptr)) {
      error = GetLastError();
      if (error == ERROR_SUCCESS) error = ERROR_READ_FAULT;
      break;
    }
    if (read == 0) break;
    done += read;
  }
  CloseHandle(h);
  if (error != ERROR_SUCCESS) return Fail(error);
  data.resize(done);
  bytes.swap(data);
  return true;
}

InputFile::~InputFile() {
  if (handle_ != -1) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

bool InputFile::Open(const std::u16string& path) {
  const wchar_t* wide = nullptr;
  if (handle_ != -1) return false;
  if (!Wide(path, wide)) return Fail(kMalformedPath);
  // Without FILE_FLAG_BACKUP_SEMANTICS a folder cannot be opened.
  HANDLE h = CreateFileW(wide, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN,
                         nullptr);
  if (h == INVALID_HANDLE_VALUE) return Fail(GetLastError());
  handle_ = reinterpret_cast<std::intptr_t>(h);
  return true;
}

std::int64_t InputFile::Read(char* data, std::size_t size) {
  if (handle_ == -1) return -1;
  DWORD read = 0;
  const auto chunk = static_cast<DWORD>(std::min(size, kMaxTransfer));
  if (!ReadFile(reinterpret_cast<HANDLE>(handle_), data, chunk, &read, nullptr)) {
    Fail(GetLastError());
    return -1;
  }
  return static_cast<std::int64_t>(read);
}

bool InputFile::Rewind() {
  LARGE_INTEGER zero{};
  return handle_ != -1 &&
         (SetFilePointerEx(reinterpret_cast<HANDLE>(handle_), zero, nullptr, FILE_BEGIN) != 0 || Fail(GetLastError()));
}

std::int64_t InputFile::SizeHint() const {
  LARGE_INTEGER size{};
  if (handle_ == -1 || !GetFileSizeEx(reinterpret_cast<HANDLE>(handle_), &size)) return -1;
  return static_cast<std::int64_t>(size.QuadPart);
}

// The bytes go to a temporary file that then replaces the target, so that
// no crash leaves a half-written file. Where that way is closed but the file
// can be written, it is written in place.
bool WriteFileReplacing(const std::u16string& path, const ByteProducer& produce) {
  const wchar_t* wide = nullptr;
  if (!Wide(path, wide)) return Fail(kMalformedPath);
  const std::wstring target = FindTarget(wide);
  std::optional<std::uint64_t> size;
  if (!target.empty()) {
    const Outcome outcome = ReplaceThroughTemporary(target, produce, size);
    if (outcome != Outcome::NotTried) return outcome == Outcome::Written;
  }
  return WriteInPlace(wide, produce, size);
}

bool WriteFileReplacing(const std::u16string& path, std::string_view bytes) {
  return WriteFileReplacing(path, [bytes](const ByteSink& sink) { return sink(bytes); });
}

bool EmptyFile(const std::u16string& path) {
  const wchar_t* wide = nullptr;
  if (!Wide(path, wide)) return false;
  HANDLE h = CreateFileW(wide, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  Handle file(h);
  return GetFileType(h) == FILE_TYPE_DISK && SetEndOfFile(h) && file.Close();
}

void SetWriteLimitForTesting(std::int64_t limit) noexcept { g_writeLimit = limit; }

}  // namespace MyFunc::platform
