// The stable codes of the findings that reading an exchange file, auditing
// an answer and replaying report, each with its one severity, and when each
// fires. docs/guide.md lists them for users; a code never changes its
// meaning or its severity once released.
#ifndef RIREVADE_DETAIL_FINDINGCODES_H
#define RIREVADE_DETAIL_FINDINGCODES_H

#include <string_view>

#include "RirEvade/Finding.h"

namespace RirEvade::detail {

// A code and its severity.
struct FindingCode {
  std::string_view name;
  Severity severity;
};

namespace codes {

inline constexpr Severity kNote = Severity::Note;
inline constexpr Severity kWarning = Severity::Warning;
inline constexpr Severity kError = Severity::Error;

// ---- both directions ----

// Bytes that could not be decoded became U+FFFD: in UTF-8 more U+FFFD than
// the line's EF BF BD bytes, in the ANSI code page every U+FFFD, in UTF-16
// an odd last byte.
inline constexpr FindingCode kUndecodable{"undecodable", kWarning};
// A line would open a 401st item; the rest of the line is dropped.
inline constexpr FindingCode kLineCut{"line-cut", kWarning};
// An item read as a number is no number in the file's syntax (or is empty)
// and reads as 0.
inline constexpr FindingCode kNotANumber{"not-a-number", kWarning};
// A real ("1.5", "1E3") where an integer stands; it reads as 0.
inline constexpr FindingCode kRealForInteger{"real-for-integer", kWarning};
// An integer form that only StrToI reads ("$1F", "0x10") where a real
// stands; it reads as 0.
inline constexpr FindingCode kIntegerForReal{"integer-for-real", kWarning};
// "INF", "-INF" or "NAN": what FToStr writes for a value that is not
// finite; it reads as 0.
inline constexpr FindingCode kNonFinite{"non-finite", kWarning};
// A value outside its range is replaced or dropped: a number beyond 32
// bits or beyond the largest real (reads as 0), a layer digit that is no
// hexadecimal digit or has more behind it, a cc digit outside 0 to 8, an
// indicated point outside 1 to 99 (ignored), "hrgb" values past the 356th.
inline constexpr FindingCode kOutOfRange{"out-of-range", kWarning};
// A text record without its text: no text item, or one without a visible
// character.
inline constexpr FindingCode kTextMissing{"text-missing", kError};
// A dimension that is not "msg", a line record and a "cs" text: in the
// host's file a "cs" that takes an earlier dimension line; in an answer
// also a "msg" that something else closes, or that the file leaves open.
inline constexpr FindingCode kDimensionIncomplete{"dimension-incomplete", kWarning};
// A NUL ends the text; bytes that are not all NUL follow it and are not
// read.
inline constexpr FindingCode kNulEndsText{"nul-ends-text", kError};

// ---- the host's file ----

// No rule takes the line: an unknown key and not the four items of a line.
inline constexpr FindingCode kUnknownRecord{"unknown-record", kError};
// A known key with fewer items than any of its records needs.
inline constexpr FindingCode kTooFewItems{"too-few-items", kError};
// A known key whose item count falls between its records ("ci" with 5 to 7
// items, "sl" with 6 or 8, "pt" with 5); in an answer every count that no
// form of the command has.
inline constexpr FindingCode kItemCount{"item-count", kError};
// "ly", "lgn" or "lyn" while the layer group or layer lies outside 0 to
// 15 (left there by a building or output call): the table entry is not
// written.
inline constexpr FindingCode kLayerWriteSkipped{"layer-write-skipped", kError};
// A solid whose corners coincide is stored with fewer corners, as the host
// writes a three-corner solid with its last corner repeated.
inline constexpr FindingCode kSolidCollapsed{"solid-collapsed", kNote};
// A text record whose text does not follow a double quote: the text ends
// at its first blank and the items behind it are dropped.
inline constexpr FindingCode kTextUnquoted{"text-unquoted", kWarning};

// ---- the answer ----

// The first item is no command of the answer.
inline constexpr FindingCode kUnknownCommand{"unknown-command", kError};
// A character the ANSI code page lacks is written as '?' (auditing a queue
// that is written in the code page, MojiCode false).
inline constexpr FindingCode kUnencodable{"unencodable", kWarning};

// ---- the replay ----

// An entity the replay does not give back: its command refuses it (a code
// the command does not take, no extent, no visible text), it is a block
// reference, or the index entry names no record.
inline constexpr FindingCode kNotReplayed{"not-replayed", kWarning};
// Escape stopped the replay and emptied the queue.
inline constexpr FindingCode kReplayInterrupted{"replay-interrupted", kError};

}  // namespace codes
}  // namespace RirEvade::detail

#endif  // RIREVADE_DETAIL_FINDINGCODES_H
