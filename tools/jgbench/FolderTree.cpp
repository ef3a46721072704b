// Links, final paths and the removal of a tree: std::filesystem on POSIX;
// on Windows the Win32 calls, since the C++ library there neither tells a
// link from its target nor makes links.
#include "FolderTree.h"

#include <string>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#ifndef SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE
#define SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE 0x2
#endif
#endif

namespace jgbench {

namespace fs = std::filesystem;

#ifdef _WIN32

namespace {

// True for a reparse point that stands for another path (a symbolic link, a
// junction); false for one that only stores its data elsewhere (a cloud
// file). A tag of 0 is one the system does not tell (Wine's links).
bool IsLinkReparsePoint(const fs::path& path) {
  WIN32_FIND_DATAW data;
  const HANDLE find = FindFirstFileW(path.c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return true;
  FindClose(find);
  const DWORD tag = data.dwReserved0;
  return tag == 0 || IsReparseTagNameSurrogate(tag);
}

void ClearReadOnly(const fs::path& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    SetFileAttributesW(path.c_str(), attributes & ~DWORD(FILE_ATTRIBUTE_READONLY));
  }
}

}  // namespace

EntryKind EntryKindOf(const fs::path& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return EntryKind::Missing;
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 && IsLinkReparsePoint(path)) return EntryKind::Link;
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return EntryKind::Folder;
  if ((attributes & FILE_ATTRIBUTE_DEVICE) != 0) return EntryKind::Other;
  return EntryKind::File;
}

fs::path LinkText(const fs::path&) { return {}; }

fs::path FinalPath(const fs::path& path) {
  const HANDLE file = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  std::wstring name(32768, L'\0');
  const DWORD n = GetFinalPathNameByHandleW(file, name.data(), static_cast<DWORD>(name.size()),
                                            FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  CloseHandle(file);
  if (n == 0 || n >= name.size()) return {};
  name.resize(n);
  // "\\?\C:\..." is "C:\...", and "\\?\UNC\server\..." is "\\server\...".
  if (name.compare(0, 8, L"\\\\?\\UNC\\") == 0) return fs::path(L"\\\\" + name.substr(8));
  if (name.compare(0, 4, L"\\\\?\\") == 0) return fs::path(name.substr(4));
  return fs::path(name);
}

bool MakeLink(const fs::path& at, const fs::path& target, bool folder) {
  const DWORD kind = folder ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0;
  bool made = CreateSymbolicLinkW(at.c_str(), target.c_str(), kind | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
  // Windows before 10 refuses the flag itself.
  if (!made && GetLastError() == ERROR_INVALID_PARAMETER) {
    made = CreateSymbolicLinkW(at.c_str(), target.c_str(), kind);
  }
  // Wine answers true and makes nothing.
  return made && GetFileAttributesW(at.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool RemoveTree(const fs::path& path) {
  const EntryKind kind = EntryKindOf(path);
  if (kind == EntryKind::Missing) return true;
  ClearReadOnly(path);
  bool removed = true;
  if (kind == EntryKind::Folder) {
    std::vector<fs::path> entries;
    std::error_code ec;
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) entries.push_back(it->path());
    for (const fs::path& entry : entries) removed = RemoveTree(entry) && removed;
    removed = RemoveDirectoryW(path.c_str()) != 0 && removed;
  } else if (kind == EntryKind::Link && (GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    // A folder's link goes as a folder, without its target's content.
    removed = RemoveDirectoryW(path.c_str()) != 0 || DeleteFileW(path.c_str()) != 0;
  } else {
    removed = DeleteFileW(path.c_str()) != 0;
  }
  return removed;
}

#else

EntryKind EntryKindOf(const fs::path& path) {
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(path, ec);
  if (ec) return EntryKind::Missing;
  switch (status.type()) {
    case fs::file_type::regular: return EntryKind::File;
    case fs::file_type::directory: return EntryKind::Folder;
    case fs::file_type::symlink: return EntryKind::Link;
    case fs::file_type::not_found:
    case fs::file_type::none: return EntryKind::Missing;
    default: break;
  }
  return EntryKind::Other;
}

fs::path LinkText(const fs::path& link) {
  std::error_code ec;
  fs::path text = fs::read_symlink(link, ec);
  return ec ? fs::path() : text;
}

fs::path FinalPath(const fs::path& path) {
  std::error_code ec;
  fs::path final = fs::canonical(path, ec);
  return ec ? fs::path() : final;
}

bool MakeLink(const fs::path& at, const fs::path& target, bool) {
  std::error_code ec;
  fs::create_symlink(target, at, ec);
  return !ec;
}

bool RemoveTree(const fs::path& path) {
  const EntryKind kind = EntryKindOf(path);
  if (kind == EntryKind::Missing) return true;
  std::error_code ec;
  bool removed = true;
  if (kind == EntryKind::Folder) {
    // A folder without write (or search) permission keeps its entries.
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
    std::vector<fs::path> entries;
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) entries.push_back(it->path());
    for (const fs::path& entry : entries) removed = RemoveTree(entry) && removed;
  }
  return fs::remove(path, ec) && removed;
}

#endif

}  // namespace jgbench
