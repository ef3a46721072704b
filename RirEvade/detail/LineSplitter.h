// Splitting one line of the exchange file into its items, in place.
#ifndef RIREVADE_DETAIL_LINESPLITTER_H
#define RIREVADE_DETAIL_LINESPLITTER_H

#include <array>
#include <cstddef>
#include <string_view>

namespace RirEvade::detail {

// The items of one line: views into the line's own (compacted) units.
class LineItems {
 public:
  // A line holds at most this many items; items past the last are dropped.
  static constexpr std::size_t kMaxItems = 400;

  // The item count n; a line ending in separators ends with one empty item.
  std::size_t count() const { return count_; }
  // Item k, or the empty text for k at or beyond the count.
  std::u16string_view operator[](std::size_t k) const {
    if (k >= count_) return std::u16string_view();
    return std::u16string_view(base_ + start_[k], start_[k + 1] - start_[k]);
  }
  // True for an empty line: a single empty item.
  bool Empty() const { return count_ == 1 && start_[1] == 0; }

 private:
  template <bool kStopAtLineEnd>
  friend char16_t* SplitItems(char16_t* line, char16_t* end, LineItems& items) noexcept;

  const char16_t* base_ = nullptr;
  std::size_t count_ = 0;
  std::array<std::size_t, kMaxItems + 1> start_{};
};

// Splits the units from line up to end into items. Blanks and tabs separate
// items (a run of them separates once, leading ones are skipped); the first
// double quote or "=" switches the rest of the line to verbatim, where blanks
// and quotes belong to the item (the opening quote itself is dropped, "=" is
// kept); control units are dropped, every other unit is kept, surrogates and
// half-width katakana included. Kept units are moved towards line, so the
// items end up side by side there.
//
// With kStopAtLineEnd the walk stops at the first CR or LF and returns its
// place (or end); otherwise CR and LF are dropped like other control units and
// end is returned.
template <bool kStopAtLineEnd>
char16_t* SplitItems(char16_t* line, char16_t* end, LineItems& items) noexcept {
  char16_t* w = line;
  char16_t* r = line;
  std::size_t index = 0;
  std::size_t itemStart = 0;  // offset of the current item
  items.start_[0] = 0;
  // Ends the current item when it holds something; false when that would
  // open an item past the last a line may hold.
  auto separate = [&]() {
    const auto at = static_cast<std::size_t>(w - line);
    if (at == itemStart) return true;
    if (index + 1 == LineItems::kMaxItems) return false;
    items.start_[++index] = itemStart = at;
    return true;
  };
  auto finish = [&]() {
    items.base_ = line;
    items.count_ = index + 1;
    items.start_[index + 1] = static_cast<std::size_t>(w - line);
  };
  auto lineEnd = [](char16_t c) { return kStopAtLineEnd && (c == u'\r' || c == u'\n'); };

  // Before the first double quote or "=": blanks and tabs separate.
  bool verbatim = false;
  for (; r < end; ++r) {
    const char16_t c = *r;
    if (c > 0x20 && c != u'"' && c != u'=') {  // kept: printable, beyond ASCII, surrogates
      *w++ = c;
    } else if (c == u' ' || c == u'\t') {
      if (!separate()) {
        // The rest of the line belongs to items past the last: dropped.
        while (r < end && !lineEnd(*r)) ++r;
        break;
      }
    } else if (c == u'"' || c == u'=') {
      if (c == u'=') *w++ = c;  // the quote itself is dropped
      ++r;
      verbatim = true;
      break;
    } else if (lineEnd(c)) {
      break;
    }
    // Other control units are dropped.
  }
  // Verbatim to the line end: blanks and quotes are kept, control units dropped.
  for (; verbatim && r < end; ++r) {
    const char16_t c = *r;
    if (c >= 0x20) {
      *w++ = c;
    } else if (lineEnd(c)) {
      break;
    }
  }
  finish();
  return r;
}

}  // namespace RirEvade::detail

#endif  // RIREVADE_DETAIL_LINESPLITTER_H
