// Files on Windows, always through the wide-character API, so that every
// path the UTF-16 text can name works whatever the ANSI code page.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <random>

#include "MyFunc/detail/Utf.h"
#include "MyFunc/platform/Platform.h"

namespace MyFunc::platform {
namespace {

std::int64_t g_writeLimit = -1;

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

bool WriteAll(HANDLE h, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    std::size_t chunk = std::min(bytes.size() - done, kMaxTransfer);
    if (g_writeLimit >= 0) {
      if (static_cast<std::uint64_t>(g_writeLimit) <= done) return false;  // as a full disk
      chunk = std::min<std::size_t>(chunk, static_cast<std::size_t>(g_writeLimit) - done);
    }
    DWORD written = 0;
    if (!WriteFile(h, bytes.data() + done, static_cast<DWORD>(chunk), &written, nullptr)) return false;
    done += written;
  }
  return true;
}

std::u16string TemporaryNameBeside(const std::u16string& target) {
  thread_local std::mt19937_64 random{std::random_device{}()};
  char suffix[32];
  std::snprintf(suffix, sizeof suffix, ".%016llx.tmp", static_cast<unsigned long long>(random()));
  std::u16string name = target;
  for (const char* p = suffix; *p; ++p) name.push_back(static_cast<char16_t>(*p));
  return name;
}

}  // namespace

bool IsFile(const std::u16string& path) {
  const wchar_t* wide = nullptr;
  DWORD attributes = 0;
  return Wide(path, wide) && TargetAttributes(wide, attributes) &&
         !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool RemoveFile(const std::u16string& path) {
  const wchar_t* wide = nullptr;
  if (IsMalformed(path) || !Wide(path, wide)) return false;
  // DeleteFileW refuses folders, read-only files and files in use.
  return DeleteFileW(wide) != 0;
}

bool ReadWholeFile(const std::u16string& path, std::string& bytes) {
  const wchar_t* wide = nullptr;
  if (!Wide(path, wide)) return false;
  // Without FILE_FLAG_BACKUP_SEMANTICS a folder cannot be opened.
  HANDLE h = CreateFileW(wide, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN,
                         nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  std::string data;
  LARGE_INTEGER size;
  // One byte more than the file holds, so that the read that finds the end
  // needs no larger buffer (growing it would copy the whole file).
  if (GetFileSizeEx(h, &size) && size.QuadPart > 0) data.resize(static_cast<std::size_t>(size.QuadPart) + 1);
  std::size_t done = 0;
  bool ok = true;
  for (;;) {
    if (done == data.size()) data.resize(data.size() + 65536);  // the file grew, or has no size
    DWORD chunk = static_cast<DWORD>(std::min(data.size() - done, kMaxTransfer));
    DWORD read = 0;
    if (!ReadFile(h, &data[done], chunk, &read, nullptr)) {
      ok = false;
      break;
    }
    if (read == 0) break;
    done += read;
  }
  CloseHandle(h);
  if (!ok) return false;
  data.resize(done);
  bytes.swap(data);
  return true;
}

bool WriteFileReplacing(const std::u16string& path, std::string_view bytes) {
  const wchar_t* target = nullptr;
  if (!Wide(path, target)) return false;
  std::u16string temporary;
  HANDLE h = INVALID_HANDLE_VALUE;
  for (int attempt = 0; attempt < 16 && h == INVALID_HANDLE_VALUE; ++attempt) {
    temporary = TemporaryNameBeside(path);
    h = CreateFileW(reinterpret_cast<const wchar_t*>(temporary.c_str()), GENERIC_WRITE, 0, nullptr,
                    CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS &&
        GetLastError() != ERROR_ALREADY_EXISTS) {
      return false;
    }
  }
  if (h == INVALID_HANDLE_VALUE) return false;
  auto temp = reinterpret_cast<const wchar_t*>(temporary.c_str());
  bool ok = WriteAll(h, bytes);
  if (!CloseHandle(h)) ok = false;
  if (ok && !MoveFileExW(temp, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) ok = false;
  if (!ok) DeleteFileW(temp);
  return ok;
}

void SetWriteLimitForTesting(std::int64_t limit) noexcept { g_writeLimit = limit; }

}  // namespace MyFunc::platform
