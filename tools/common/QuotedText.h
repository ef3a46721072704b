// Texts in double quotes in the tools' reports: one rule for what is escaped
// (what a terminal or a reader takes as a command or a line end, and what is
// not a character), spelt as JSON or as the readable form.
#ifndef RIREVADE_TOOLS_QUOTEDTEXT_H
#define RIREVADE_TOOLS_QUOTEDTEXT_H

#include <string>
#include <string_view>

namespace tools {

// The text as a JSON string: a double quote and a backslash after a
// backslash; \n, \r and \t; the other control characters (U+0000 to U+001F,
// U+007F to U+009F), the line and paragraph separators (U+2028, U+2029) and a
// surrogate that is not half of a pair as \uxxxx (lower-case hexadecimal);
// everything else in UTF-8.
std::string JsonString(std::u16string_view text);

// The same for UTF-8 text, whose ill-formed sequences become U+FFFD first.
std::string JsonString(std::string_view utf8);

// The text in double quotes for people, one form for one text: a double quote
// and a backslash after a backslash; the characters JsonString escapes as
// \u{XXXX}, the code unit in four upper-case hexadecimal digits (so a lone
// surrogate does not look like U+FFFD); everything else in UTF-8.
std::string ShownString(std::u16string_view text);

}  // namespace tools

#endif  // RIREVADE_TOOLS_QUOTEDTEXT_H
