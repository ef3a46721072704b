// The library's internals that the fuzzers and the benchmarks drive, in one
// header: reading an exchange from bytes in memory, and the encoders of the
// file writer. Never installed; a plug-in cannot reach it.
#ifndef RIREVADE_TESTING_RIREVADETESTING_H
#define RIREVADE_TESTING_RIREVADETESTING_H

#include "detail/Utf.h"
#include "platform/Platform.h"
#include "read/Reader.h"

namespace RirEvade::testing {

// Reads the bytes of an exchange file into g as OpenTempFile reads the file
// (with a sink, as OpenTempFile(fn, sink)).
using detail::LoadTempFileBytes;

// Appends text as UTF-8 (a lone surrogate as U+FFFD), and in the ANSI code
// page (a character it lacks as its default character), as the writer does.
using MyFunc::detail::AppendUtf16AsUtf8;
using MyFunc::platform::AppendUtf16AsAnsi;

}  // namespace RirEvade::testing

#endif  // RIREVADE_TESTING_RIREVADETESTING_H
