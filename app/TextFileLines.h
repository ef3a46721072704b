// Reading a small text file as a list of lines, the way the settings file is
// read: the byte-order mark chooses the encoding.
#ifndef K739_TEXTFILELINES_H
#define K739_TEXTFILELINES_H

#include <string>
#include <string_view>
#include <vector>

namespace k739 {

// The UTF-16 text of bytes: UTF-8 after EF BB BF, UTF-16 little-endian after
// FF FE, UTF-16 big-endian after FE FF (an odd last byte becomes U+FFFD),
// otherwise the ANSI code page. The byte-order mark is not part of the text.
std::u16string DecodeText(std::string_view bytes);

// text cut into lines: CR, LF and CR LF each end a line; a line break at the
// very end opens no further line, so "" has no lines and "a\r\n" has one.
std::vector<std::u16string> SplitLines(std::u16string_view text);

// Replaces lines with the lines of the file at path; false, leaving lines
// alone, when the file cannot be read.
bool ReadTextFileLines(const std::u16string& path, std::vector<std::u16string>& lines);

}  // namespace k739

#endif  // K739_TEXTFILELINES_H
