// The handle's life: creating, reading, saving, releasing; where the
// exchange file is; statuses and the library's version.
#include <memory>
#include <new>

#include "Exchange.h"
#include "MyFunc/MyFunc.h"
#include "Texts.h"
#include "platform/Platform.h"

namespace rirevade_capi {

// Must be called inside a catch block, because the bare throw rethrows the exception being
// handled; a bad_alloc maps to NO_MEMORY and anything else maps to ERROR.
rirevade_status CurrentException() noexcept {
  try {
    throw;
  } catch (const std::bad_alloc&) {
    return RIREVADE_NO_MEMORY;
  } catch (...) {
    return RIREVADE_ERROR;
  }
}

// The UTF-8 text is taken from the exchange's text store for s.
rirevade_utf8 Text(const rirevade_exchange& ex, const std::u16string& s) { return ex.texts.Get(s); }

}  // namespace rirevade_capi

using namespace rirevade_capi;
using MyFunc::platform::FileFailureNote;

const char* rirevade_version(void) { return RIREVADE_VERSION; }

int32_t rirevade_version_number(void) { return RIREVADE_VERSION_NUMBER; }

// The texts are static literals; a value outside the listed statuses falls through to "unknown
// status".
const char* rirevade_status_text(rirevade_status status) {
  switch (status) {
    case RIREVADE_OK: return "ok";
    case RIREVADE_NOT_FOUND: return "file not found or not readable";
    case RIREVADE_WRITE_FAILED: return "file not written";
    case RIREVADE_NULL: return "null pointer";
    case RIREVADE_RANGE: return "index out of range";
    case RIREVADE_BAD_UTF8: return "path not well-formed UTF-8";
    case RIREVADE_MISUSE: return "exchange released by rirevade_data_free";
    case RIREVADE_NO_MEMORY: return "out of memory";
    case RIREVADE_ERROR: return "internal error";
  }
  return "unknown status";
}

rirevade_status rirevade_new(rirevade_exchange** out) {
  // *out is written only after it is known not to be NULL, and it stays NULL if new throws.
  if (out == nullptr) return FailAlone(RIREVADE_NULL);
  *out = nullptr;
  try {
    *out = new rirevade_exchange;
    return RIREVADE_OK;
  } catch (...) {
    return FailAlone(CurrentException());
  }
}

rirevade_status rirevade_open(const char* path, size_t len, rirevade_exchange** out) {
  if (out == nullptr) return FailAlone(RIREVADE_NULL);
  *out = nullptr;
  try {
    std::u16string p;
    if (rirevade_status status = PathArgument(path, len, p)) return FailAlone(status);
    // The unique_ptr frees the exchange on a failed open or a throw; only success releases it into
    // *out.
    auto ex = std::make_unique<rirevade_exchange>();
    FileFailureNote note;
    if (!ex->jg.OpenTempFile(p)) return FailAlone(RIREVADE_NOT_FOUND, FileFailure(true, p, note));
    *out = ex.release();
    return RIREVADE_OK;
  } catch (...) {
    return FailAlone(CurrentException());
  }
}

rirevade_status rirevade_read(rirevade_exchange* ex, const char* path, size_t len) {
  return Change(ex, [&](RirEvade::TJGdata& jg) {
    std::u16string p;
    if (rirevade_status status = PathArgument(path, len, p)) return status;
    FileFailureNote note;
    // On an existing exchange, a failed read reports through Fail with that exchange.
    if (jg.OpenTempFile(p)) return RIREVADE_OK;
    return Fail(*ex, RIREVADE_NOT_FOUND, FileFailure(true, p, note));
  });
}

rirevade_status rirevade_save(rirevade_exchange* ex, const char* path, size_t len) {
  if (ex == nullptr) return RIREVADE_NULL;
  // failureTold is reset at the start of every save, before any early return.
  ex->failureTold = false;
  // A freed exchange is refused with MISUSE until rirevade_data_init clears the mark.
  if (ex->freed) return Finish(*ex, RIREVADE_MISUSE);
  // Writing changes nothing of the exchange: the texts handed out stay.
  try {
    std::u16string p;
    if (rirevade_status status = PathArgument(path, len, p)) return Finish(*ex, status);
    FileFailureNote note;
    if (ex->jg.SaveTempFile(p)) return RIREVADE_OK;
    return Fail(*ex, RIREVADE_WRITE_FAILED, FileFailure(false, p, note));
  } catch (...) {
    return Finish(*ex, CurrentException());
  }
}

rirevade_status rirevade_exchange_file_path(rirevade_utf8* out) {
  if (out == nullptr) return FailAlone(RIREVADE_NULL);
  // The program's path does not change while it runs: computed once.
  struct Path {
    std::string utf8;
    bool wellFormed;
  };
  try {
    // A function-local static is built once, by the first call that completes its initialiser; if
    // the initialiser throws, the next call tries again.
    static const Path path = [] {
      const std::u16string p = RirEvade::ExchangeFilePath();
      Path made{ToUtf8(p), false};
      // Converting the UTF-8 back must give the same UTF-16 path; a lone surrogate does not
      // survive the round trip, so wellFormed then stays false.
      made.wellFormed = MyFunc::Utf8ToUtf16(made.utf8) == p;
      return made;
    }();
    if (!path.wellFormed) {
      return FailAlone(RIREVADE_BAD_UTF8, "the program's path holds a lone surrogate, which UTF-8 cannot spell");
    }
    *out = rirevade_utf8{path.utf8.c_str(), path.utf8.size()};
    return RIREVADE_OK;
  } catch (...) {
    return FailAlone(CurrentException());
  }
}

// delete on NULL does nothing, so closing a NULL handle is allowed.
void rirevade_close(rirevade_exchange* ex) { delete ex; }

rirevade_status rirevade_data_init(rirevade_exchange* ex) {
  if (ex == nullptr) return RIREVADE_NULL;
  // freed is cleared before DataInit runs, undoing the mark that rirevade_data_free sets.
  ex->freed = false;
  return Change(ex, [](RirEvade::TJGdata& jg) { jg.DataInit(); });
}

rirevade_status rirevade_data_free(rirevade_exchange* ex) {
  rirevade_status status = Change(ex, [](RirEvade::TJGdata& jg) { jg.DataFree(); });
  // The mark is set only when DataFree reports OK.
  if (status == RIREVADE_OK) ex->freed = true;
  return status;
}
