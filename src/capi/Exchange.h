// The exchange behind the C interface's opaque handle, and the frame that
// every entry point runs in: the handle checked, exceptions turned into a
// status, the reason of a failure kept, the texts handed out released when
// the exchange changes.
#ifndef RIREVADE_CAPI_EXCHANGE_H
#define RIREVADE_CAPI_EXCHANGE_H

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Failures.h"
#include "RirEvade/RirEvade.h"
#include "TextStore.h"
#include "Texts.h"
#include "rirevade.h"

struct rirevade_exchange {
  RirEvade::TJGdata jg;
  // Set by rirevade_data_free: the arrays are empty while the counts are not.
  bool freed = false;
  // UTF-8 copies of the texts handed out since the last change. Emptied by
  // every change, so a copy never stands for a text that has since been
  // replaced.
  mutable rirevade_capi::TextStore texts;
  // The reason of the last call that failed (rirevade_errmsg), and whether
  // the call running now has given its own.
  mutable std::string errmsg;
  mutable bool failureTold = false;
  // The Escape probe of this exchange's replays; NULL for the keyboard.
  rirevade_escape_probe probe = nullptr;
  void* probeContext = nullptr;
};

namespace rirevade_capi {

// The status for the exception being handled.
rirevade_status CurrentException() noexcept;

// A text of the exchange as the C interface hands it out; it lives until the
// exchange changes.
rirevade_utf8 Text(const rirevade_exchange& ex, const std::u16string& s);

template <class F, class Arg>
rirevade_status Invoke(F& f, Arg& arg) {
  if constexpr (std::is_void_v<decltype(f(arg))>) {
    f(arg);
    return RIREVADE_OK;
  } else {
    return f(arg);
  }
}

// Runs f(jg) for a call that may change the exchange. f may return a status
// or nothing (RIREVADE_OK).
template <class F>
rirevade_status Change(rirevade_exchange* ex, F&& f) noexcept {
  if (ex == nullptr) return RIREVADE_NULL;
  ex->failureTold = false;
  if (ex->freed) return Finish(*ex, RIREVADE_MISUSE);
  rirevade_status status;
  try {
    status = Invoke(f, ex->jg);
  } catch (...) {
    status = CurrentException();
  }
  // After f: a text argument may point into a text handed out earlier.
  ex->texts.Clear();
  return Finish(*ex, status);
}

// Runs f(ex) for a call that only reads the exchange; given is false when a
// pointer the call needs is NULL (RIREVADE_NULL).
template <class F>
rirevade_status ReadGiven(const rirevade_exchange* ex, bool given, F&& f) noexcept {
  if (ex == nullptr) return RIREVADE_NULL;
  ex->failureTold = false;
  if (!given) return Finish(*ex, RIREVADE_NULL);
  if (ex->freed) return Finish(*ex, RIREVADE_MISUSE);
  rirevade_status status;
  try {
    status = Invoke(f, *ex);
  } catch (...) {
    status = CurrentException();
  }
  return Finish(*ex, status);
}

// As ReadGiven, for a call whose result pointer out must not be NULL.
template <class Out, class F>
rirevade_status Read(const rirevade_exchange* ex, Out* out, F&& f) noexcept {
  return ReadGiven(ex, out != nullptr, std::forward<F>(f));
}

// Runs f(jg, text) for a call that may change the exchange, with the text
// argument s, len in UTF-16.
template <class F>
rirevade_status WithText(rirevade_exchange* ex, const char* s, std::size_t len, F&& f) noexcept {
  return Change(ex, [&](RirEvade::TJGdata& jg) {
    std::u16string text;
    if (rirevade_status status = TextArgument(s, len, text)) return status;
    f(jg, std::move(text));
    return RIREVADE_OK;
  });
}

// True when i indexes one of the first `count` entries of v.
template <class T>
bool InRange(const std::vector<T>& v, std::int32_t count, std::int32_t i) noexcept {
  return i >= 0 && i < count && static_cast<std::size_t>(i) < v.size();
}

// True when entries first to first + n - 1 all lie among the first `count`
// entries of v (n may be 0).
template <class T>
bool RangeIn(const std::vector<T>& v, std::int32_t count, std::int32_t first, std::int32_t n) noexcept {
  const std::int64_t end = std::int64_t{first} + n;
  return first >= 0 && n >= 0 && end <= count && static_cast<std::uint64_t>(end) <= v.size();
}

}  // namespace rirevade_capi

#endif  // RIREVADE_CAPI_EXCHANGE_H
