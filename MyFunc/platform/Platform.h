// The library's one window onto the operating system: files, the ANSI code
// page and the keyboard. PlatformPosix*.cpp and PlatformWin32*.cpp implement
// it; nothing else in the library includes a platform header.
#ifndef MYFUNC_PLATFORM_PLATFORM_H
#define MYFUNC_PLATFORM_PLATFORM_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "MyFunc/detail/FunctionRef.h"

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

// A file read a piece at a time, from the start, once or more.
class InputFile {
 public:
  InputFile() = default;
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // Opens the file for reading; false when it cannot be opened or is a folder.
  bool Open(const std::u16string& path);
  // Reads up to size bytes into data: the count read, 0 at the end of the
  // file, -1 when the read fails.
  std::int64_t Read(char* data, std::size_t size);
  // Goes back to the first byte; false when that fails.
  bool Rewind();

 private:
  std::intptr_t handle_ = -1;  // the descriptor, or the HANDLE on Windows
};

// Takes the next piece of a file's bytes; false when it could not be written.
using ByteSink = detail::FunctionRef<bool(std::string_view piece)>;

// Hands every piece of a file's bytes, in order, to the sink; false when the
// sink refused a piece or the producer failed itself. It may be called more
// than once and must give the same bytes each time. Pieces of 64 KB or more
// keep the write calls few; each piece goes to the system as it comes.
using ByteProducer = detail::FunctionRef<bool(const ByteSink& sink)>;

// Writes the bytes that produce gives to a new temporary file with a short
// name (12 units) beside the file that path names, following symbolic links,
// and renames it over that file, which keeps its permissions (on Windows its
// attributes). Where no temporary file can be made there, or the rename is
// refused, the file is written in place (produce then runs again from the
// first byte), so this fails only where a direct write fails. On failure
// returns false and leaves no temporary file behind; an exception from
// produce leaves none either and passes on to the caller.
bool WriteFileReplacing(const std::u16string& path, const ByteProducer& produce);

// The same for bytes held in one piece.
bool WriteFileReplacing(const std::u16string& path, std::string_view bytes);

// Test hook: when limit is 0 or more, WriteFileReplacing fails as a full disk would
// once limit bytes of a file have been written, counted across its pieces. A negative limit turns it off.
void SetWriteLimitForTesting(std::int64_t limit) noexcept;

// The full path of the running program; empty when the system does not tell.
std::u16string ProgramPath();

// ---- memory -----------------------------------------------------------------

// Readies the new, still untouched memory [data, data + bytes), which the
// caller is about to fill, so that filling it costs far fewer page faults.
// Linux: its whole huge pages are advised for transparent huge pages
// (madvise MADV_HUGEPAGE, which works where the system's mode is "always" or
// "madvise"), then all its pages are mapped in one call
// (MADV_POPULATE_WRITE, from Linux 5.14), so the memory counts as resident
// from then on. Windows: nothing, since large pages there need a privilege
// (SeLockMemoryPrivilege) that a plug-in does not hold.
void PrepareNewMemory(void* data, std::size_t bytes) noexcept;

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
