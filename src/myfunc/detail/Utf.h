// UTF-8 and UTF-16 conversion underneath MyFunc::Utf8ToUtf16, Utf16ToUtf8
// and the text-file routines. Ill-formed input never fails: each maximal
// ill-formed UTF-8 subsequence becomes U+FFFD, and so does a lone surrogate
// written as UTF-8.
#ifndef MYFUNC_DETAIL_UTF_H
#define MYFUNC_DETAIL_UTF_H

#include <cstddef>
#include <string>
#include <string_view>

namespace MyFunc::detail {

// Decodes n bytes of UTF-8 into out, which must have room for n units;
// returns the number of units written (never more than n).
std::size_t DecodeUtf8(const char* p, std::size_t n, char16_t* out) noexcept;

// Appends the UTF-16 text of the UTF-8 bytes to out.
void AppendUtf8AsUtf16(std::string_view bytes, std::u16string& out);

// Appends the UTF-8 bytes of the UTF-16 text to out.
void AppendUtf16AsUtf8(std::u16string_view text, std::string& out);

// True when every surrogate of text is half of a pair, so that the text
// converts to UTF-8 and back unchanged.
bool IsWellFormedUtf16(std::u16string_view text) noexcept;

// Appends the UTF-16 text of UTF-16 bytes in the given byte order to out. An
// odd last byte becomes U+FFFD; lone surrogates stay as they are.
void AppendUtf16Bytes(std::string_view bytes, bool bigEndian, std::u16string& out);

}  // namespace MyFunc::detail

#endif  // MYFUNC_DETAIL_UTF_H
