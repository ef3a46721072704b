// The note of why a file routine failed, kept per thread while a caller
// asks for it; the same on every system (each platform's files put the
// system's reason into words).
#include "platform/Platform.h"

namespace MyFunc::platform {
namespace {

// The note in force on this thread; a plain pointer, so the thread-local
// storage needs no destructor.
thread_local FileFailureNote* t_note = nullptr;

}  // namespace

FileFailureNote::FileFailureNote() noexcept : outer_(t_note) { t_note = this; }

FileFailureNote::~FileFailureNote() { t_note = outer_; }

bool FileFailureWanted() noexcept { return t_note != nullptr; }

void NoteFileFailure(std::string_view reason) noexcept {
  FileFailureNote* note = t_note;
  if (note == nullptr || !note->reason_.empty() || reason.empty()) return;
  try {
    note->reason_.assign(reason);
  } catch (...) {
    // Out of memory: the failure goes without its reason.
  }
}

}  // namespace MyFunc::platform
