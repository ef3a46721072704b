// Texts across the C interface: UTF-8 arguments in, UTF-8 results out.
#ifndef RIREVADE_CAPI_TEXTS_H
#define RIREVADE_CAPI_TEXTS_H

#include <cstddef>
#include <string>
#include <string_view>

#include "rirevade.h"

namespace rirevade_capi {

// The UTF-16 text of a text argument: `len` bytes at s, or up to the NUL for
// RIREVADE_NUL_TERMINATED; NULL with length 0 is the empty text. Ill-formed
// UTF-8 becomes U+FFFD. RIREVADE_NULL for NULL with another length.
rirevade_status TextArgument(const char* s, std::size_t len, std::u16string& out);

// As TextArgument, for a path: RIREVADE_BAD_UTF8 unless the bytes are
// well-formed UTF-8, since a replacement character would name another file.
rirevade_status PathArgument(const char* s, std::size_t len, std::u16string& out);

// The UTF-8 bytes of a UTF-16 text; a lone surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);

}  // namespace rirevade_capi

#endif  // RIREVADE_CAPI_TEXTS_H
