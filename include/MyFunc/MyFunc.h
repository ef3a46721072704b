// MyFunc: the common routines of the exchange library.
//
// Texts are UTF-16 (std::u16string); positions are 0-based code-unit indexes
// and lengths are code-unit counts, so a character outside the Basic
// Multilingual Plane counts as two units. Nothing here throws for bad input
// and nothing keeps state, except the Escape probe that SetEscapeProbe sets.
// A routine that builds a text or a list may throw std::bad_alloc when memory
// runs out; those marked noexcept never throw.
//
// The four number routines fix the number syntax of every file the library
// reads and writes: integers are written by IToStr and read by StrToI, reals
// are written by FToStr and read by StrToF.
#ifndef MYFUNC_MYFUNC_H
#define MYFUNC_MYFUNC_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace MyFunc {

// ---- numbers ---------------------------------------------------------------

// The value of s in the integer syntax: leading blanks (U+0020 only), at most
// one sign, then decimal digits or a hexadecimal number with one of the
// prefixes "$", "x", "X", "0x", "0X" (at most eight significant digits, taken
// as a 32-bit pattern before the sign is applied). The text must end there.
// A decimal value outside the 32-bit range, and every text that does not
// follow the syntax, gives 0.
std::int32_t StrToI(std::u16string_view s) noexcept;

// Decimal digits without leading zeros, "-" before a negative value.
std::u16string IToStr(std::int32_t v);

// The value of s in the real syntax: leading blanks (U+0020 only), at most one
// sign, digits with an optional "." and fraction, an optional exponent ("E" or
// "e", optional sign, at least one digit), nothing behind. A mantissa without
// digits ("." or "E5") is worth 0. The result is the nearest 64-bit real.
// A magnitude beyond the largest real but at most 1.79769313486232E308 (the
// text FToStr writes for the largest real, compared exactly on its digits)
// reads as the largest real with its sign, so every text FToStr writes for a
// finite value reads back. A text that does not follow the syntax, or whose
// value lies further out, gives 0; so does one too small for any real
// above 0.
double StrToF(std::u16string_view s) noexcept;

// v in the general real format: 15 significant digits (rounded first to 18
// digits with ties to even, then to 15 with ties away from zero), trailing
// zeros dropped, fixed form for rounded magnitudes from 0.0001 below 1E15,
// otherwise d.dddE<exp>; "0" for a zero of either sign, "INF", "-INF", "NAN".
std::u16string FToStr(double v);

// The distance between (x1, y1) and (x2, y2), summed and rooted at extended
// precision and rounded once to a 64-bit real.
double PointDist(double x1, double y1, double x2, double y2) noexcept;

// r + g * 256 + b * 65536 in 32-bit arithmetic, without clamping; components
// outside 0 to 255 spill into their neighbours (the sum wraps modulo 2^32).
std::int32_t RGBValue(std::int32_t r, std::int32_t g, std::int32_t b) noexcept;

// ---- texts -----------------------------------------------------------------

// The number of code units of s.
std::int32_t StrLen(std::u16string_view s) noexcept;

// The one-unit text at the 0-based index; the empty text for an index outside s.
std::u16string StrAt(std::u16string_view s, std::int32_t index);

// The 0-based position of the first occurrence of sub in s; -1 when it does
// not occur or when either text is empty. Note the order: sought text first.
std::int32_t StrPos0(std::u16string_view sub, std::u16string_view s) noexcept;

// The units of s from the 0-based index to the end. A negative index counts as
// 0; an index at or beyond the end gives the empty text.
std::u16string StrFrom(std::u16string_view s, std::int32_t index);

// At most count units of s from the 0-based index. A negative index counts as
// 0 (the count is not reduced for it); a negative count gives the empty text;
// a count past the end is cut at the end.
std::u16string StrMid(std::u16string_view s, std::int32_t index, std::int32_t count);

// s without ideographic spaces (U+3000), blanks and control units (below
// U+0020); every other unit is kept in its order.
std::u16string StrNoSpace(std::u16string_view s);

// True when s, compared as a whole, lies between " " and "~" or between
// U+FF61 and U+FF9F (both ends included); for one-unit texts: printable ASCII
// and half-width katakana. The empty text gives false.
bool IsHalfWidth(std::u16string_view s) noexcept;

// The kind of the first code unit of s: 1 for a leading surrogate
// (U+D800 to U+DBFF), 2 for a trailing surrogate (U+DC00 to U+DFFF), 0 for any
// other unit and for the empty text.
std::int32_t SurrogateKind(std::u16string_view s) noexcept;

// ---- UTF-8 -----------------------------------------------------------------

// The UTF-16 text of UTF-8 bytes; each ill-formed sequence becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view bytes);

// The UTF-8 bytes of a UTF-16 text; a lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

// ---- files -----------------------------------------------------------------

// True when path names an existing file that is not a folder (a symbolic link
// is judged by its target). False for the empty text and for a path holding
// a NUL or a lone surrogate, which every file routine refuses.
bool FileFound(const std::u16string& path);

// Deletes the file named by path. True when it was deleted; false for the
// empty text, a malformed path (one holding a NUL or a lone surrogate too), a
// path that names no file (or a folder), a file whose deletion is refused,
// and every other failure.
bool FileDelete(const std::u16string& path);

// The full path of the running program (GetModuleFileNameW on Windows,
// /proc/self/exe on Linux); the empty text when the system does not tell.
std::u16string ProgramPath();

// Replaces bytes with the whole content of the file at path; false, leaving
// bytes alone, when the file cannot be opened or read (a folder cannot).
bool ReadWholeFile(const std::u16string& path, std::string& bytes);

// Writes bytes as the whole new content of the file at path. They go to a
// temporary file beside it that then replaces it, so no half-written file can
// appear; a symbolic link stays a link and its target receives the bytes, and
// the file keeps its permissions. On failure the result is false and an
// earlier file stays as it was (where its folder takes no new file it is
// written in place, its room reserved first; a write that fails after that
// leaves it empty). A path that names no regular file (a FIFO, a device, a
// folder) fails at once.
bool WriteWholeFile(const std::u16string& path, std::string_view bytes);

// ---- text files ------------------------------------------------------------

// The encodings of a text file. Reading tells them by the byte-order mark;
// writing knows UTF-8 (with its mark) and the ANSI code page.
enum class TextEncoding { Utf8, Utf16LE, Utf16BE, Ansi };

// The encoding of a file's bytes by their byte-order mark, tried in the order
// UTF-8 (EF BB BF), UTF-16 little-endian (FF FE), UTF-16 big-endian (FE FF),
// and the mark's length in markLength; Ansi and 0 without a mark.
TextEncoding DetectTextEncoding(std::string_view bytes, std::size_t& markLength) noexcept;

// The UTF-16 text of a file's bytes in the encoding their mark tells, the mark
// left out: ill-formed UTF-8 and bytes the ANSI code page rejects become
// U+FFFD, an odd last byte of UTF-16 too; lone UTF-16 surrogates stay.
std::u16string DecodeText(std::string_view bytes);

// The bytes of text in UTF-8 with a byte-order mark, or in the ANSI code page
// (encoding Ansi) where a character the code page lacks becomes '?'. UTF-16
// encodings are written as UTF-8.
std::string EncodeText(std::u16string_view text, TextEncoding encoding);

// text cut into lines: CR LF, CR and LF each end a line; a line break at the
// very end opens no further line, so "" has no lines and "a\r\n" has one.
std::vector<std::u16string> SplitLines(std::u16string_view text);

// Replaces text with the decoded text of the file at path and, when encoding
// is given, tells the encoding it was read in; false, leaving both alone,
// when the file cannot be read.
bool ReadTextFile(const std::u16string& path, std::u16string& text,
                  TextEncoding* encoding = nullptr);

// ---- keyboard --------------------------------------------------------------

// True when the Escape key is held down at the moment of the call. It neither
// waits for nor consumes a key press. On Windows it asks GetAsyncKeyState; on
// Linux the X server's keyboard when a display can be opened, else false.
bool EscPressed();

// A replacement for the platform's answer to EscPressed.
using EscapeProbe = bool (*)();

// Makes EscPressed ask probe instead of the platform (nullptr restores the
// platform) and returns the probe that was in force before.
EscapeProbe SetEscapeProbe(EscapeProbe probe) noexcept;

}  // namespace MyFunc

#endif  // MYFUNC_MYFUNC_H
