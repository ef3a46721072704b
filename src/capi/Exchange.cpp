// The handle's life: creating, reading, saving, releasing; statuses and the
// library's version.
#include <memory>
#include <new>

#include "Exchange.h"
#include "Texts.h"

namespace rirevade_capi {

rirevade_status CurrentException() noexcept {
  try {
    throw;
  } catch (const std::bad_alloc&) {
    return RIREVADE_NO_MEMORY;
  } catch (...) {
    return RIREVADE_ERROR;
  }
}

rirevade_utf8 Text(const rirevade_exchange& ex, const std::u16string& s) {
  if (s.empty()) return {"", 0};
  auto it = ex.texts.find(&s);
  if (it == ex.texts.end()) it = ex.texts.emplace(&s, ToUtf8(s)).first;
  return {it->second.c_str(), it->second.size()};
}

}  // namespace rirevade_capi

using namespace rirevade_capi;

const char* rirevade_version(void) { return RIREVADE_VERSION; }

int32_t rirevade_version_number(void) { return RIREVADE_VERSION_NUMBER; }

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
  if (out == nullptr) return RIREVADE_NULL;
  *out = nullptr;
  try {
    *out = new rirevade_exchange;
    return RIREVADE_OK;
  } catch (...) {
    return CurrentException();
  }
}

rirevade_status rirevade_open(const char* path, size_t len, rirevade_exchange** out) {
  if (out == nullptr) return RIREVADE_NULL;
  *out = nullptr;
  try {
    std::u16string p;
    if (rirevade_status status = PathArgument(path, len, p)) return status;
    auto ex = std::make_unique<rirevade_exchange>();
    if (!ex->jg.OpenTempFile(p)) return RIREVADE_NOT_FOUND;
    *out = ex.release();
    return RIREVADE_OK;
  } catch (...) {
    return CurrentException();
  }
}

rirevade_status rirevade_read(rirevade_exchange* ex, const char* path, size_t len) {
  return Change(ex, [&](RirEvade::TJGdata& jg) {
    std::u16string p;
    if (rirevade_status status = PathArgument(path, len, p)) return status;
    return jg.OpenTempFile(p) ? RIREVADE_OK : RIREVADE_NOT_FOUND;
  });
}

rirevade_status rirevade_save(rirevade_exchange* ex, const char* path, size_t len) {
  if (ex == nullptr) return RIREVADE_NULL;
  if (ex->freed) return RIREVADE_MISUSE;
  // Writing changes nothing of the exchange: the texts handed out stay.
  try {
    std::u16string p;
    if (rirevade_status status = PathArgument(path, len, p)) return status;
    return ex->jg.SaveTempFile(p) ? RIREVADE_OK : RIREVADE_WRITE_FAILED;
  } catch (...) {
    return CurrentException();
  }
}

void rirevade_close(rirevade_exchange* ex) { delete ex; }

rirevade_status rirevade_data_init(rirevade_exchange* ex) {
  if (ex == nullptr) return RIREVADE_NULL;
  ex->freed = false;
  return Change(ex, [](RirEvade::TJGdata& jg) { jg.DataInit(); });
}

rirevade_status rirevade_data_free(rirevade_exchange* ex) {
  rirevade_status status = Change(ex, [](RirEvade::TJGdata& jg) { jg.DataFree(); });
  if (status == RIREVADE_OK) ex->freed = true;
  return status;
}
