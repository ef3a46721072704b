// Reading the bytes of an exchange file that is already in memory.
#ifndef RIREVADE_DETAIL_TEMPFILELOAD_H
#define RIREVADE_DETAIL_TEMPFILELOAD_H

#include <string_view>

#include "RirEvade/RirEvade.h"

namespace RirEvade::detail {

// Reads bytes, the whole content of an exchange file, into g, as
// OpenTempFile reads the file: the encoding by its byte-order mark, MojiCode
// true for UTF-8, every line parsed in order, accumulating on what g holds.
// OpenTempFile reads the file and hands its bytes here; the fuzzer and the
// tests call it directly.
void LoadTempFileBytes(TJGdata& g, std::string_view bytes);

}  // namespace RirEvade::detail

#endif  // RIREVADE_DETAIL_TEMPFILELOAD_H
