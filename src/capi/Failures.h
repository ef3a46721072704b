// The reasons of failures that rirevade_errmsg tells: an exchange's own, the
// calling thread's for the calls without an exchange, and the words for a
// file that could not be read or written.
#ifndef RIREVADE_CAPI_FAILURES_H
#define RIREVADE_CAPI_FAILURES_H

#include <cstdint>
#include <string>
#include <string_view>

#include "rirevade.h"

namespace MyFunc::platform {
class FileFailureNote;
}  // namespace MyFunc::platform

namespace rirevade_capi {

// Keeps `reason` as the reason of the failure of the call running on ex
// and returns status.
rirevade_status Fail(const rirevade_exchange& ex, rirevade_status status, std::string_view reason) noexcept;

// Ends a call on ex: a failure that told no reason of its own gets the
// status's text as its reason. Returns status.
rirevade_status Finish(const rirevade_exchange& ex, rirevade_status status) noexcept;

// RIREVADE_RANGE for n records of `what` from first asked for where count
// are held, with those numbers as the reason.
rirevade_status OutOfRange(const rirevade_exchange& ex, std::string_view what, std::int64_t first, std::int64_t n,
                           std::int64_t count) noexcept;

// Keeps `reason` (the status's text when it is empty) as the calling
// thread's reason of the failure of a call without an exchange; returns
// status, and RIREVADE_OK alone without keeping anything.
rirevade_status FailAlone(rirevade_status status, std::string_view reason = {}) noexcept;

// Why the file at path could not be read (reading) or written, with the
// system's words that note kept: "cannot read \"path\": is a folder".
std::string FileFailure(bool reading, const std::u16string& path, const MyFunc::platform::FileFailureNote& note);

}  // namespace rirevade_capi

#endif  // RIREVADE_CAPI_FAILURES_H
