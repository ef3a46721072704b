// The library's one window onto the operating system: files, the ANSI code
// page and the keyboard. PlatformPosix*.cpp and PlatformWin32*.cpp implement
// it; nothing else in the library includes a platform header.
#ifndef MYFUNC_PLATFORM_PLATFORM_H
#define MYFUNC_PLATFORM_PLATFORM_H

#include <cstdint>
#include <string>
#include <string_view>

namespace MyFunc::platform {

// ---- files (paths are UTF-16; POSIX hands them to the system as UTF-8) ----
// Every routine refuses a path holding a NUL or a lone surrogate, as a path
// that would name another file.

// True when path names an existing file that is not a folder.
bool IsFile(const std::u16string& path);

// Deletes the file; true when it was deleted.
bool RemoveFile(const std::u16string& path);

// Replaces bytes with the whole content of the file; false when the file
// cannot be opened or read (a folder cannot be read).
bool ReadWholeFile(const std::u16string& path, std::string& bytes);

// Writes bytes to a new temporary file with a short name (12 units) beside
// the file that path names, following symbolic links, and renames it over
// that file, which keeps its permissions (on Windows its attributes). Where
// no temporary file can be made there, or the rename is refused, the file is
// written in place, so this fails only where a direct write fails. On
// failure returns false and leaves no temporary file behind.
bool WriteFileReplacing(const std::u16string& path, std::string_view bytes);

// Test hook: when limit is 0 or more, WriteFileReplacing fails as a full disk would
// once limit bytes of a file have been written. A negative limit turns it off.
void SetWriteLimitForTesting(std::int64_t limit) noexcept;

// The full path of the running program; empty when the system does not tell.
std::u16string ProgramPath();

// ---- the ANSI code page ----------------------------------------------------

// Appends the UTF-16 text of bytes in the ANSI code page to out. A byte that
// does not start a character of the code page becomes U+FFFD.
void AppendAnsiAsUtf16(std::string_view bytes, std::u16string& out);

// Appends text in the ANSI code page to out. A character that the code page
// lacks becomes the code page's default character.
void AppendUtf16AsAnsi(std::u16string_view text, std::string& out);

// ---- the keyboard ----------------------------------------------------------

// True when the Escape key is down at the moment of the call.
bool EscapeKeyDown();

}  // namespace MyFunc::platform

#endif  // MYFUNC_PLATFORM_PLATFORM_H
