// What a line of an exchange file is, by its key: the records the host writes
// and the commands a plug-in writes back use the same keys.
#ifndef JGBENCH_RECORDS_H
#define JGBENCH_RECORDS_H

#include <string>
#include <string_view>

namespace jgbench {

enum class LineKind {
  Empty,      // blanks and tabs only
  Header,     // drawing settings the host writes ("file=", "hk", "hs", "hp1", ...)
  Attribute,  // an attribute that holds until changed ("lg3", "lc5", "cn$font", "z1", ...)
  Entity,     // something drawn: a line, circle, arc, text, point, mark, solid, block
  Group,      // "pl" and "#" around a curve group, "msg" before a dimension
  Comment,    // "h#" and its text
  Area,       // "hn" and the selected area
  End,        // "hq": the answer that asks for nothing
  Unknown,    // no key of the file
};

struct LineClass {
  LineKind kind = LineKind::Unknown;
  // A short name of the record: for attributes the key ("lg", "lc", "font",
  // "solid colour", "z3"), for entities the entity ("line", "arc", "text").
  std::string name;
};

// The class of one line; `items` in the sense of the reader (blanks and tabs
// separate them, the first double quote or "=" starts the free text).
LineClass ClassifyLine(std::u16string_view line);

// True when s follows the real syntax of the exchange file that StrToF reads
// (an optional sign, digits with an optional fraction, an optional exponent).
bool IsNumberText(std::u16string_view s);

}  // namespace jgbench

#endif  // JGBENCH_RECORDS_H
