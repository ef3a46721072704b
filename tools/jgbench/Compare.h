// Comparing an answer with a stored one, line by line, with numbers compared
// as the reader reads them, and a unified diff of the two.
#ifndef JGBENCH_COMPARE_H
#define JGBENCH_COMPARE_H

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "TextLines.h"

namespace jgbench {

// True when the two lines are the same to the reader: their items (blanks
// and tabs separate them; from the first double quote or "=" on, the rest of
// the line is one item, compared as written) are equal texts, or both are
// numbers that StrToF reads as the same value ("1.50" and "1.5", "1E2" and
// "100").
bool SameLine(std::u16string_view a, std::u16string_view b);

struct Diff {
  std::size_t removed = 0;  // lines of `expected` without a counterpart
  std::size_t added = 0;    // lines of `actual` without a counterpart
  // The unified diff in UTF-8 ("--- expected", "+++ answer", "@@ ... @@",
  // lines led by ' ', '-' or '+'); empty when the two agree. At most
  // maxLines of it are held; linesLeftOut tells how many more there are.
  std::vector<std::string> lines;
  std::size_t linesLeftOut = 0;
};

// The differences between expected and actual (SameLine deciding which lines
// agree), with `context` unchanged lines around each change. When the lines
// differ in too many places for a line-by-line match (over maxEdits), the
// differing middle is shown as removed and added as a whole. The first
// maxLines lines of the diff are held, the counts are always whole.
Diff DiffLines(const TextLines& expected, const TextLines& actual, const std::string& expectedName,
               const std::string& actualName, std::size_t context = 3, std::size_t maxEdits = 1000,
               std::size_t maxLines = std::numeric_limits<std::size_t>::max());

// As above, for lines made in memory.
inline Diff DiffLines(const std::vector<std::u16string>& expected, const std::vector<std::u16string>& actual,
                      const std::string& expectedName, const std::string& actualName,
                      std::size_t context = 3, std::size_t maxEdits = 1000,
                      std::size_t maxLines = std::numeric_limits<std::size_t>::max()) {
  return DiffLines(TextLines::Of(expected), TextLines::Of(actual), expectedName, actualName, context,
                   maxEdits, maxLines);
}

}  // namespace jgbench

#endif  // JGBENCH_COMPARE_H
