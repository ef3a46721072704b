// The one place that converts between UTF-8 and UTF-16 for the C interface.
#include "Texts.h"

#include <cstring>

#include "MyFunc/MyFunc.h"

namespace rirevade_capi {

namespace {

rirevade_status Bytes(const char* s, std::size_t len, std::string_view& out) {
  if (s == nullptr) {
    if (len != 0) return RIREVADE_NULL;
    out = {};
    return RIREVADE_OK;
  }
  out = std::string_view(s, len == RIREVADE_NUL_TERMINATED ? std::strlen(s) : len);
  return RIREVADE_OK;
}

}  // namespace

rirevade_status TextArgument(const char* s, std::size_t len, std::u16string& out) {
  std::string_view bytes;
  if (rirevade_status status = Bytes(s, len, bytes)) return status;
  out = MyFunc::Utf8ToUtf16(bytes);
  return RIREVADE_OK;
}

rirevade_status PathArgument(const char* s, std::size_t len, std::u16string& out) {
  std::string_view bytes;
  if (rirevade_status status = Bytes(s, len, bytes)) return status;
  out = MyFunc::Utf8ToUtf16(bytes);
  // Well-formed UTF-8 comes back unchanged; every replaced sequence differs.
  if (MyFunc::Utf16ToUtf8(out) != bytes) return RIREVADE_BAD_UTF8;
  return RIREVADE_OK;
}

std::string ToUtf8(std::u16string_view text) { return MyFunc::Utf16ToUtf8(text); }

}  // namespace rirevade_capi
