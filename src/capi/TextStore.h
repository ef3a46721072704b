// The UTF-8 copies of an exchange's texts that the C interface has handed
// out since the exchange last changed, one copy per text: the texts of the
// entity records found again by their record's position (a column per array
// and field, a row per record), every other text by its address. Copies and
// tables live in large blocks released together, so that handing out a
// million texts costs a copy each rather than allocations and lookups of
// their own.
#ifndef RIREVADE_CAPI_TEXTSTORE_H
#define RIREVADE_CAPI_TEXTSTORE_H

#include <array>
#include <cstddef>
#include <memory_resource>
#include <string>
#include <unordered_map>
#include <vector>

#include "rirevade.h"

namespace rirevade_capi {

class TextStore {
 public:
  // The texts of the entity records: an array and a field each.
  enum Column { kTextFont, kTextText, kDimFont, kDimText, kBlockName, kColumns };

  TextStore() = default;
  TextStore(const TextStore&) = delete;
  TextStore& operator=(const TextStore&) = delete;

  // The UTF-8 copy of s, NUL-terminated (a lone surrogate as U+FFFD): made
  // at the first request since the last Clear, the same bytes afterwards.
  // s must stay where it is, unchanged, until Clear.
  rirevade_utf8 Get(const std::u16string& s);

  // The same for s, the text `column` of record `row` of an array of `rows`
  // records (row < rows).
  rirevade_utf8 Get(Column column, std::size_t row, std::size_t rows, const std::u16string& s);

  // Forgets every copy; the bytes handed out are released.
  void Clear() noexcept;

 private:
  rirevade_utf8 Copy(const std::u16string& s);

  std::pmr::monotonic_buffer_resource blocks_{64 * 1024};
  // By the address of the exchange's own text, which cannot move or change
  // before the next Clear.
  std::pmr::unordered_map<const std::u16string*, rirevade_utf8> byAddress_{&blocks_};
  // By record; a copy with NULL data is still to be made.
  std::array<std::pmr::vector<rirevade_utf8>, kColumns> columns_{
      {std::pmr::vector<rirevade_utf8>(&blocks_), std::pmr::vector<rirevade_utf8>(&blocks_),
       std::pmr::vector<rirevade_utf8>(&blocks_), std::pmr::vector<rirevade_utf8>(&blocks_),
       std::pmr::vector<rirevade_utf8>(&blocks_)}};
};

}  // namespace rirevade_capi

#endif  // RIREVADE_CAPI_TEXTSTORE_H
