// The exchange behind the C interface's opaque handle, and the frame that
// every entry point runs in: the handle checked, exceptions turned into a
// status, the texts handed out released when the exchange changes.
#ifndef RIREVADE_CAPI_EXCHANGE_H
#define RIREVADE_CAPI_EXCHANGE_H

#include <cstdint>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "RirEvade/RirEvade.h"
#include "Texts.h"
#include "rirevade.h"

struct rirevade_exchange {
  RirEvade::TJGdata jg;
  // Set by rirevade_data_free: the arrays are empty while the counts are not.
  bool freed = false;
  // UTF-8 copies of the texts handed out since the last change, by the
  // address of the UTF-16 text they copy. Emptied by every change, so an
  // address never stands for a text that has since been replaced.
  mutable std::unordered_map<const std::u16string*, std::string> texts;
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
  if (ex->freed) return RIREVADE_MISUSE;
  rirevade_status status;
  try {
    status = Invoke(f, ex->jg);
  } catch (...) {
    status = CurrentException();
  }
  // After f: a text argument may point into a text handed out earlier.
  ex->texts.clear();
  return status;
}

// Runs f(ex) for a call that only reads the exchange; out is the caller's
// result pointer, which must not be NULL.
template <class Out, class F>
rirevade_status Read(const rirevade_exchange* ex, Out* out, F&& f) noexcept {
  if (ex == nullptr || out == nullptr) return RIREVADE_NULL;
  if (ex->freed) return RIREVADE_MISUSE;
  try {
    return Invoke(f, *ex);
  } catch (...) {
    return CurrentException();
  }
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

}  // namespace rirevade_capi

#endif  // RIREVADE_CAPI_EXCHANGE_H
