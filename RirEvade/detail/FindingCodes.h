// The stable codes of the findings that reading an exchange file and
// auditing an answer report, and when each fires. docs/guide.md lists them
// for users; a code never changes its meaning once released.
#ifndef RIREVADE_DETAIL_FINDINGCODES_H
#define RIREVADE_DETAIL_FINDINGCODES_H

#include <string_view>

namespace RirEvade::detail::codes {

// ---- both directions ----

// Bytes that could not be decoded became U+FFFD: in UTF-8 more U+FFFD than
// the line's EF BF BD bytes, in the ANSI code page every U+FFFD, in UTF-16
// an odd last byte.
inline constexpr std::string_view kUndecodable = "undecodable";
// A line would open a 401st item; the rest of the line is dropped.
inline constexpr std::string_view kLineCut = "line-cut";
// An item read as a number is no number in the file's syntax (or is empty)
// and reads as 0.
inline constexpr std::string_view kNotANumber = "not-a-number";
// A real ("1.5", "1E3") where an integer stands; it reads as 0.
inline constexpr std::string_view kRealForInteger = "real-for-integer";
// An integer form that only StrToI reads ("$1F", "0x10") where a real
// stands; it reads as 0.
inline constexpr std::string_view kIntegerForReal = "integer-for-real";
// "INF", "-INF" or "NAN": what FToStr writes for a value that is not
// finite; it reads as 0.
inline constexpr std::string_view kNonFinite = "non-finite";
// A value outside its range is replaced or dropped: a number beyond 32
// bits or beyond the largest real (reads as 0), a layer digit that is no
// hexadecimal digit or has more behind it, a cc digit outside 0 to 8, an
// indicated point outside 1 to 99 (ignored), "hrgb" values past the 356th.
inline constexpr std::string_view kOutOfRange = "out-of-range";
// A text record without its text: no text item, or one without a visible
// character.
inline constexpr std::string_view kTextMissing = "text-missing";
// A dimension that is not "msg", a line record and a "cs" text: in the
// host's file a "cs" that takes an earlier dimension line; in an answer
// also a "msg" that something else closes, or that the file leaves open.
inline constexpr std::string_view kDimensionIncomplete = "dimension-incomplete";

// ---- the host's file ----

// No rule takes the line: an unknown key and not the four items of a line.
inline constexpr std::string_view kUnknownRecord = "unknown-record";
// A known key with fewer items than any of its records needs.
inline constexpr std::string_view kTooFewItems = "too-few-items";
// A known key whose item count falls between its records ("ci" with 5 to 7
// items, "sl" with 6 or 8, "pt" with 5); in an answer every count that no
// form of the command has.
inline constexpr std::string_view kItemCount = "item-count";
// "ly", "lgn" or "lyn" while the layer group or layer lies outside 0 to
// 15 (left there by a building or output call): the table entry is not
// written.
inline constexpr std::string_view kLayerWriteSkipped = "layer-write-skipped";
// A solid whose corners coincide is stored with fewer corners.
inline constexpr std::string_view kSolidCollapsed = "solid-collapsed";

// ---- the answer ----

// The first item is no command of the answer.
inline constexpr std::string_view kUnknownCommand = "unknown-command";
// A character the ANSI code page lacks is written as '?' (auditing a queue
// that is written in the code page, MojiCode false).
inline constexpr std::string_view kUnencodable = "unencodable";

}  // namespace RirEvade::detail::codes

#endif  // RIREVADE_DETAIL_FINDINGCODES_H
