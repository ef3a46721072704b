// Growth of the entity arrays, the entity index and the output queue.
#ifndef RIREVADE_DETAIL_GROWTH_H
#define RIREVADE_DETAIL_GROWTH_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace RirEvade::detail {

// Raises count by one and returns the entry at the new count less one. When
// the new count is 1 more than a multiple of 1000 the array's length becomes
// count + 999, so its size() is always the count rounded up to a block of
// 1000. Capacity grows geometrically underneath, keeping appends amortised
// constant time. An array that a caller left shorter than its count is
// brought to the block size first.
template <class T>
T& AppendEntry(std::vector<T>& array, std::int32_t& count) {
  if (count < 0) count = 0;
  ++count;
  const auto n = static_cast<std::size_t>(count);
  if (count % 1000 == 1 || array.size() < n) {
    const std::size_t length = (n + 999) / 1000 * 1000;
    if (length > array.capacity()) array.reserve(std::max(length, array.capacity() * 2));
    array.resize(length);
  }
  return array[n - 1];
}

// Empties an array and releases its storage.
template <class T>
void Release(std::vector<T>& array) {
  std::vector<T>().swap(array);
}

}  // namespace RirEvade::detail

#endif  // RIREVADE_DETAIL_GROWTH_H
