// The library's one window onto the operating system: files, the ANSI code
// page and the keyboard. PlatformPosix*.cpp and PlatformWin32*.cpp implement
// it; nothing else in the library includes a platform header.
#ifndef MYFUNC_PLATFORM_PLATFORM_H
#define MYFUNC_PLATFORM_PLATFORM_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "detail/FunctionRef.h"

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
  // The file's size in bytes as the system tells it now, -1 when it does not:
  // a hint for sizing buffers, not a promise of what Read gives.
  std::int64_t SizeHint() const;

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

// Runs produce without writing anything, to learn how many bytes it gives;
// false when the producer fails.
inline bool CountBytes(const ByteProducer& produce, std::uint64_t& size) {
  size = 0;
  auto count = [&](std::string_view piece) {
    size += piece.size();
    return true;
  };
  return produce(count);
}

// Writes the bytes that produce gives to a new temporary file with a short
// name (12 units) beside the file that path names, following symbolic links,
// and renames it over that file, which keeps its permissions (on Windows its
// attributes); a failed write leaves that file as it was. Where no temporary
// file can be made there, or the rename is refused, the regular file is
// written in place, so this fails only where a direct write fails: produce
// runs again (first to count the bytes, where the temporary file did not
// take them all), the room is reserved before the first old byte is
// overwritten, so that a full disk or the file-size limit fails with the
// file as it was, and a write that fails after that leaves it empty. A
// target that is not a regular file (a FIFO, a device, a folder, or a link
// to one) fails at once and is not written. No write goes past the process's
// file-size limit (POSIX: RLIMIT_FSIZE), so SIGXFSZ is never raised. On
// failure returns false and leaves no temporary file behind; an exception
// from produce leaves none either, undoes a write in place as a failed write
// does, and passes on to the caller.
bool WriteFileReplacing(const std::u16string& path, const ByteProducer& produce);

// The same for bytes held in one piece.
bool WriteFileReplacing(const std::u16string& path, std::string_view bytes);

// Cuts the regular file that path names (following links) to no bytes;
// false when it cannot be opened for writing or is no regular file.
bool EmptyFile(const std::u16string& path);

// Test hook: when limit is 0 or more, WriteFileReplacing fails as a full disk
// would once limit bytes of a file have been written, counted across its
// pieces; counting the bytes and reserving room are not limited, so a write
// in place fails after its reservation. A negative limit turns it off.
void SetWriteLimitForTesting(std::int64_t limit) noexcept;

// The full path of the running program; empty when the system does not tell.
std::u16string ProgramPath();

// ---- why a file routine failed ----------------------------------------------

// While one lives, it keeps why the first file routine on its thread failed,
// in the system's words ("no such file or folder", "is a folder",
// "permission denied", "disk full", ...): IsFile, ReadWholeFile, InputFile
// and WriteFileReplacing note their failures; RemoveFile and EmptyFile, which
// clean up after a failure, do not. Only a routine's final failure counts,
// not a way it tried first and left for another. Notes nest: an inner one
// keeps the failures while it lives, then the outer one is in force again.
// Without a note the routines note nothing and spend nothing on it.
class FileFailureNote {
 public:
  FileFailureNote() noexcept;
  ~FileFailureNote();
  FileFailureNote(const FileFailureNote&) = delete;
  FileFailureNote& operator=(const FileFailureNote&) = delete;

  // The reason of the first failure noted; empty while none was.
  const std::string& reason() const noexcept { return reason_; }

 private:
  friend void NoteFileFailure(std::string_view reason) noexcept;
  FileFailureNote* outer_;
  std::string reason_;
};

// True when a note is in force on this thread, so that a reason is worth
// putting into words.
bool FileFailureWanted() noexcept;

// Gives the note in force the reason of a failure, when it has none yet.
void NoteFileFailure(std::string_view reason) noexcept;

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

// Whether the ANSI code page reads every ASCII byte that follows a line feed
// or another ASCII byte as that character (true for every code page Windows
// takes as the ANSI code page; false for the charsets that shift with ASCII
// bytes, which a POSIX system may be set to).
bool AnsiKeepsAscii();

// ---- the keyboard ----------------------------------------------------------

// True when the Escape key is down at the moment of the call.
bool EscapeKeyDown();

}  // namespace MyFunc::platform

#endif  // MYFUNC_PLATFORM_PLATFORM_H
