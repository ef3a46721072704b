// What the reader's findings and the answer's audit share: numbers checked
// against the file's syntax, the texts of findings, and the bytes that
// decoding could not read.
#ifndef RIREVADE_DETAIL_AUDIT_H
#define RIREVADE_DETAIL_AUDIT_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "MyFunc/MyFunc.h"
#include "RirEvade/Finding.h"
#include "audit/FindingCodes.h"

namespace RirEvade::detail {

// ---- numbers ----

// What is wrong with an item read as a number; kNone when it reads as the
// number it shows (a true 0, or a real too small for any real above 0).
enum class NumberFault : unsigned char {
  kNone,
  kNotANumber,      // no number in the syntax, or empty
  kRealForInteger,  // a real where StrToI reads
  kIntegerForReal,  // a form only StrToI reads ("$1F") where StrToF reads
  kNonFinite,       // "INF", "-INF", "NAN"
  kOutOfRange,      // beyond 32 bits, or beyond the largest real
};

// The item as StrToF reads it.
NumberFault RealFault(std::u16string_view item) noexcept;
// The item as StrToI reads it.
NumberFault IntegerFault(std::u16string_view item) noexcept;

// True for one to eight hexadecimal digits, the value of "lg" and "ly".
bool IsHexValue(std::u16string_view s) noexcept;

// ---- texts of findings ----

// The item in double quotes as UTF-8, for a message: quotes and backslashes
// escaped, control characters, line separators and lone surrogates as
// \u{XXXX}, and a long item cut after 40 units with "...".
std::string Quoted(std::u16string_view item);

// A finding with the code's name and severity.
Finding MakeFinding(std::int32_t line, std::int32_t item, const FindingCode& code, std::string message);

// The finding of an item with a number fault other than kNone; text is what
// was read as the number (the item, or the part behind a key).
Finding NumberFinding(NumberFault fault, std::int32_t line, std::int32_t item,
                      std::u16string_view text);

// The finding of a line whose count U+FFFD stand for undecodable bytes.
Finding UndecodableFinding(std::int32_t line, std::int32_t item, std::size_t count);

// ---- a NUL that ends the text ----

// The finding of a NUL that ends the text of body (the file's bytes without
// the byte-order mark, in encoding) while bytes other than NUL follow it: at
// the NUL's line, with how many bytes and lines behind it are not read.
// False, leaving finding alone, when the text has no such NUL.
bool NulEndsText(std::string_view body, MyFunc::TextEncoding encoding, Finding& finding);

// ---- decoding ----

// Tells, line by line, how many U+FFFD of a decoded line stand for bytes
// that could not be decoded: in UTF-8 those beyond the line's own EF BF BD,
// in the ANSI code page all of them, in UTF-16 the one an odd last byte
// leaves at the end of the text.
class DecodeCheck {
 public:
  // body: the file's bytes without the byte-order mark.
  DecodeCheck(std::string_view body, MyFunc::TextEncoding encoding) noexcept;

  // The count for the line that starts at line and ends at the first CR or
  // LF before end, or at end, the end of the decoded text at hand. Called
  // for every line of the text, in order.
  std::size_t Line(const char16_t* line, const char16_t* end) noexcept;

 private:
  // UTF-8: the offset of c at or behind pos_, or the size of body_.
  std::size_t Find(char c) const noexcept;

  std::string_view body_;  // UTF-8: the text's bytes
  std::size_t pos_ = 0;     // UTF-8: where the next line begins
  std::size_t nextCr_ = 0;  // UTF-8: the next CR and LF at or behind pos_ once
  std::size_t nextLf_ = 0;  //   pos_ has not passed them
  MyFunc::TextEncoding encoding_;
  bool oddLastByte_ = false;
};

}  // namespace RirEvade::detail

#endif  // RIREVADE_DETAIL_AUDIT_H
