// Line equality by items and the shortest edit script (Myers' algorithm) on
// the part between the common start and end.
#include "Compare.h"

#include <algorithm>
#include <cstdint>

#include "MyFunc/MyFunc.h"
#include "Records.h"

namespace jgbench {
namespace {

// The items of a line as the reader splits it, the free text kept as written.
std::vector<std::u16string_view> Items(std::u16string_view line) {
  std::vector<std::u16string_view> items;
  std::size_t k = 0;
  while (k < line.size()) {
    while (k < line.size() && (line[k] == u' ' || line[k] == u'\t')) ++k;
    if (k == line.size()) break;
    const std::size_t start = k;
    while (k < line.size() && line[k] != u' ' && line[k] != u'\t') {
      if (line[k] == u'"' || line[k] == u'=') {
        k = line.size();
        break;
      }
      ++k;
    }
    items.push_back(line.substr(start, k - start));
  }
  return items;
}

bool SameItem(std::u16string_view a, std::u16string_view b) {
  if (a == b) return true;
  return IsNumberText(a) && IsNumberText(b) && MyFunc::StrToF(a) == MyFunc::StrToF(b);
}

struct Edit {
  char op;  // ' ', '-', '+'
  std::size_t index;  // into expected for ' ' and '-', into actual for '+'
};

// The edit script turning a[from..aEnd) into b[from..bEnd), or false when it
// needs more than maxEdits edits.
// True when line x of a and line y of b are the same to the reader.
bool Same(const TextLines& a, std::size_t x, const TextLines& b, std::size_t y) {
  return a.SameBytes(x, b, y) || SameLine(a[x], b[y]);
}

bool Myers(const TextLines& a, const TextLines& b,
           std::size_t aFrom, std::size_t aEnd, std::size_t bFrom, std::size_t bEnd,
           std::size_t maxEdits, std::vector<Edit>& edits) {
  const std::int64_t n = static_cast<std::int64_t>(aEnd - aFrom);
  const std::int64_t m = static_cast<std::int64_t>(bEnd - bFrom);
  const std::int64_t maxD = std::min<std::int64_t>(n + m, static_cast<std::int64_t>(maxEdits));
  const std::int64_t offset = maxD + 1;
  std::vector<std::int64_t> v(static_cast<std::size_t>(2 * offset + 1), 0);
  std::vector<std::vector<std::int64_t>> trace;
  auto same = [&](std::int64_t x, std::int64_t y) {
    return Same(a, aFrom + static_cast<std::size_t>(x), b, bFrom + static_cast<std::size_t>(y));
  };
  std::int64_t found = -1;
  for (std::int64_t d = 0; d <= maxD && found < 0; ++d) {
    // What step d starts from: v for k in [-d, d], at k + d.
    trace.emplace_back(v.begin() + (offset - d), v.begin() + (offset + d + 1));
    for (std::int64_t k = -d; k <= d; k += 2) {
      std::int64_t x;
      if (k == -d || (k != d && v[k - 1 + offset] < v[k + 1 + offset])) {
        x = v[k + 1 + offset];
      } else {
        x = v[k - 1 + offset] + 1;
      }
      std::int64_t y = x - k;
      while (x < n && y < m && same(x, y)) {
        ++x;
        ++y;
      }
      v[k + offset] = x;
      if (x >= n && y >= m) {
        found = d;
        break;
      }
    }
  }
  if (found < 0) return false;
  // Walk back through the trace.
  std::vector<Edit> reversed;
  std::int64_t x = n, y = m;
  for (std::int64_t d = found; d > 0; --d) {
    const std::vector<std::int64_t>& pv = trace[static_cast<std::size_t>(d)];
    const std::int64_t k = x - y;
    const bool down = k == -d || (k != d && pv[k - 1 + d] < pv[k + 1 + d]);
    const std::int64_t prevK = down ? k + 1 : k - 1;
    const std::int64_t prevX = pv[prevK + d];
    const std::int64_t prevY = prevX - prevK;
    while (x > prevX && y > prevY) {
      --x;
      --y;
      reversed.push_back({' ', aFrom + static_cast<std::size_t>(x)});
    }
    if (down) {
      --y;
      reversed.push_back({'+', bFrom + static_cast<std::size_t>(y)});
    } else {
      --x;
      reversed.push_back({'-', aFrom + static_cast<std::size_t>(x)});
    }
  }
  while (x > 0 && y > 0) {
    --x;
    --y;
    reversed.push_back({' ', aFrom + static_cast<std::size_t>(x)});
  }
  edits.insert(edits.end(), reversed.rbegin(), reversed.rend());
  return true;
}

std::string Range(std::size_t start, std::size_t count) {
  // Unified diff ranges: 1-based start, or the line before an empty range.
  const std::size_t first = count == 0 ? start : start + 1;
  return count == 1 ? std::to_string(first) : std::to_string(first) + "," + std::to_string(count);
}

}  // namespace

bool SameLine(std::u16string_view a, std::u16string_view b) {
  if (a == b) return true;
  const std::vector<std::u16string_view> x = Items(a), y = Items(b);
  if (x.size() != y.size()) return false;
  for (std::size_t k = 0; k < x.size(); ++k) {
    if (!SameItem(x[k], y[k])) return false;
  }
  return true;
}

Diff DiffLines(const TextLines& expected, const TextLines& actual, const std::string& expectedName,
               const std::string& actualName, std::size_t context, std::size_t maxEdits,
               std::size_t maxLines) {
  Diff diff;
  std::size_t head = 0;
  while (head < expected.size() && head < actual.size() && Same(expected, head, actual, head)) ++head;
  std::size_t aEnd = expected.size(), bEnd = actual.size();
  while (aEnd > head && bEnd > head && Same(expected, aEnd - 1, actual, bEnd - 1)) {
    --aEnd;
    --bEnd;
  }
  if (head == aEnd && head == bEnd) return diff;

  // Lines are made only while there is room for them.
  auto room = [&] {
    if (diff.lines.size() < maxLines) return true;
    ++diff.linesLeftOut;
    return false;
  };
  auto hold = [&](char op, const TextLines& lines, std::size_t k) {
    if (room()) diff.lines.push_back(std::string(1, op) + MyFunc::Utf16ToUtf8(lines[k]));
  };
  if (room()) diff.lines.push_back("--- " + expectedName);
  if (room()) diff.lines.push_back("+++ " + actualName);

  // The edits from the first line a hunk can show to the last: the common
  // start and end beyond the context are never shown.
  const std::size_t first = head >= context ? head - context : 0;
  const std::size_t last = std::min(expected.size(), aEnd + context);
  std::vector<Edit> edits;
  for (std::size_t k = first; k < head; ++k) edits.push_back({' ', k});
  if (!Myers(expected, actual, head, aEnd, head, bEnd, maxEdits, edits)) {
    // One hunk, the middle removed and added as a whole, written straight
    // out.
    const std::size_t tail = last - aEnd;
    if (room()) {
      diff.lines.push_back("@@ -" + Range(first, last - first) + " +" + Range(first, bEnd + tail - first) + " @@");
    }
    for (std::size_t k = first; k < head; ++k) hold(' ', expected, k);
    for (std::size_t k = head; k < aEnd; ++k) hold('-', expected, k);
    for (std::size_t k = head; k < bEnd; ++k) hold('+', actual, k);
    for (std::size_t k = aEnd; k < last; ++k) hold(' ', expected, k);
    diff.removed = aEnd - head;
    diff.added = bEnd - head;
    return diff;
  }
  for (std::size_t k = aEnd; k < last; ++k) edits.push_back({' ', k});

  // Positions in both files before edit i, kept as the edits are walked.
  std::size_t posA = first, posB = first;
  std::size_t i = 0;
  while (i < edits.size()) {
    if (edits[i].op == ' ') {
      ++posA;
      ++posB;
      ++i;
      continue;
    }
    // A hunk: from `context` lines before this change to `context` lines
    // after the last change that lies within 2 * context of the one before.
    const std::size_t start = i >= context ? i - context : 0;
    std::size_t end = i;
    std::size_t quiet = 0;
    for (std::size_t j = i; j < edits.size(); ++j) {
      if (edits[j].op == ' ') {
        if (++quiet > 2 * context) break;
      } else {
        quiet = 0;
        end = j;
      }
    }
    const std::size_t stop = std::min(edits.size(), end + 1 + context);
    // The lines of the hunk before i were counted as unchanged already.
    const std::size_t startA = posA - (i - start), startB = posB - (i - start);
    std::size_t countA = 0, countB = 0;
    for (std::size_t j = start; j < stop; ++j) {
      countA += edits[j].op != '+';
      countB += edits[j].op != '-';
    }
    if (room()) diff.lines.push_back("@@ -" + Range(startA, countA) + " +" + Range(startB, countB) + " @@");
    for (std::size_t j = start; j < stop; ++j) {
      const Edit& e = edits[j];
      if (e.op == '-') ++diff.removed;
      if (e.op == '+') ++diff.added;
      hold(e.op, e.op == '+' ? actual : expected, e.index);
    }
    posA = startA + countA;
    posB = startB + countB;
    i = stop;
  }
  return diff;
}

}  // namespace jgbench
