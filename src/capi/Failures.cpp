// The reasons of failures that rirevade_errmsg tells.
#include "Failures.h"

#include <algorithm>
#include <cstring>

#include "Exchange.h"
#include "Texts.h"
#include "platform/Platform.h"

namespace rirevade_capi {
namespace {

// The calling thread's reason of the last call without an exchange that
// failed: a plain buffer, so the thread-local storage needs no destructor.
constexpr std::size_t kThreadReasonSize = 1024;
thread_local char t_reason[kThreadReasonSize];

// The first n bytes of UTF-8 text at most, cut before a character that
// would not fit whole.
std::size_t CutUtf8(std::string_view text, std::size_t n) {
  if (text.size() <= n) return text.size();
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  return n;
}

}  // namespace

rirevade_status Fail(const rirevade_exchange& ex, rirevade_status status, std::string_view reason) noexcept {
  try {
    ex.errmsg.assign(reason);
  } catch (...) {
    ex.errmsg.clear();  // out of memory: the failure goes without its reason
  }
  ex.failureTold = true;
  return status;
}

rirevade_status Finish(const rirevade_exchange& ex, rirevade_status status) noexcept {
  if (status != RIREVADE_OK && !ex.failureTold) Fail(ex, status, rirevade_status_text(status));
  return status;
}

rirevade_status OutOfRange(const rirevade_exchange& ex, std::string_view what, std::int64_t first, std::int64_t n,
                           std::int64_t count) noexcept {
  try {
    std::string reason;
    if (n < 0) {
      reason = "a negative count (" + std::to_string(n) + ") of " + std::string(what) + " records asked for";
    } else {
      reason = std::to_string(n) + " " + std::string(what) + (n == 1 ? " record" : " records") + " from " +
               std::to_string(first) + " asked for; there are " + std::to_string(count);
    }
    return Fail(ex, RIREVADE_RANGE, reason);
  } catch (...) {
    return Fail(ex, RIREVADE_RANGE, rirevade_status_text(RIREVADE_RANGE));
  }
}

rirevade_status FailAlone(rirevade_status status, std::string_view reason) noexcept {
  if (status == RIREVADE_OK) return status;
  if (reason.empty()) reason = rirevade_status_text(status);
  const std::size_t n = CutUtf8(reason, kThreadReasonSize - 1);
  std::memcpy(t_reason, reason.data(), n);
  t_reason[n] = '\0';
  return status;
}

std::string FileFailure(bool reading, const std::u16string& path, const MyFunc::platform::FileFailureNote& note) {
  std::string text = reading ? "cannot read \"" : "cannot write \"";
  text += ToUtf8(path);
  text += '"';
  if (!note.reason().empty()) {
    text += ": " + note.reason();
  } else if (path.empty()) {
    text += ": the path is empty";
  }
  return text;
}

}  // namespace rirevade_capi

const char* rirevade_errmsg(const rirevade_exchange* ex) {
  return ex == nullptr ? rirevade_capi::t_reason : ex->errmsg.c_str();
}
