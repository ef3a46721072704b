// The library's own access to the exchange object: what the reader, the
// builders and the replay do to its private state, in one friend type.
#ifndef RIREVADE_DETAIL_INTERNALS_H
#define RIREVADE_DETAIL_INTERNALS_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "platform/Platform.h"
#include "RirEvade/RirEvade.h"

namespace RirEvade::detail {

// ---- growth of the entity arrays, the entity index and the output queue ----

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

// Reserves room for extra entries beyond count, rounded up to the block of
// 1000, so that the array does not move while they come; the new room is
// readied for filling (PrepareNewMemory). Size and contents stay. The
// reservation is only a head start: when memory for it is lacking the array
// grows as it fills.
template <class T>
void ReserveEntries(std::vector<T>& array, std::int32_t count, std::int64_t extra) {
  if (extra <= 0) return;
  const std::int64_t want = (std::int64_t{count < 0 ? 0 : count} + extra + 999) / 1000 * 1000;
  if (want > std::numeric_limits<std::int32_t>::max()) return;
  const auto n = static_cast<std::size_t>(want);
  if (n <= array.capacity()) return;
  try {
    array.reserve(n);
  } catch (const std::bad_alloc&) {
    return;
  }
  MyFunc::platform::PrepareNewMemory(array.data() + array.size(),
                                     (array.capacity() - array.size()) * sizeof(T));
}

// Empties an array and releases its storage.
template <class T>
void Release(std::vector<T>& array) {
  std::vector<T>().swap(array);
}

// ---- the friend type ----

struct Internals {
  // The white-box tests' access to the private members; the tests define it.
  struct TestAccess;

  // Adds an entity of a kind as the reader and the builders do: the index
  // entry, the growth of the kind's array, the filled record, and the
  // attribute stamp on it; returns the stored record.
  template <class T>
  static T& AppendEntity(TJGdata& g, std::int32_t kind, std::vector<T>& array,
                         std::int32_t& count, T record) {
    g.AddEntNo(kind, count < 0 ? 0 : count);
    T& stored = AppendEntry(array, count);
    stored = std::move(record);
    g.SetEntAttr(stored.att);
    return stored;
  }

  // Reserves room in the output queue for extra lines (ReserveEntries).
  static void ReserveQueue(TJGdata& g, std::int64_t extra) { ReserveEntries(g.t_Mem, g.t_MemN, extra); }

  // Stamps the current attributes into att (SetEntAttr).
  static void StampAttributes(TJGdata& g, TJwwEntAttr& att) { g.SetEntAttr(att); }

  // Stamps the current text kind into a text: cc value and kind, and the
  // kind's sizes and colour (Mojisyu for kinds 1 to 10, else the free size).
  static void SetTextKind(const TJGdata& g, TJwwEntText& t);

  // Fills a text as the reader and the builders store it, after its
  // attribute stamp: record code no, the current text kind, reference point,
  // direction, the current font and the text itself.
  static void FillText(const TJGdata& g, TJwwEntText& t, std::int32_t no, double x1, double y1,
                       double x2, double y2, std::u16string st);

  // What a replay puts in place of the stored attributes, S_EntAll's eight
  // parameters in their order; -1 keeps the stored value (the layer group
  // and layer: any value outside 0 to 15).
  struct ReplayOverrides {
    std::int32_t layerGroup;  // a1
    std::int32_t layer;       // a2
    std::int32_t colour;      // a3: line, point and solid colour (10: solidRgb)
    std::int32_t lineType;    // a4
    std::int32_t width;       // a5
    std::int32_t textColour;  // a6: a text's colour (and text kind 0)
    std::int32_t textCc;      // a7: a text's cc value
    std::int32_t solidRgb;    // a8: the RGB value of solids in colour 10
  };
  // S_EntAll and S_EntAllp; with a sink, also what they do not give back.
  static void EntAll(TJGdata& g, const ReplayOverrides& o, FindingSink* skipped);
  static void EntAllp(TJGdata& g, const ReplayOverrides& o, FindingSink* skipped);
  // Replays one entity-index entry through its kind's operation (SendEntLine
  // for a line, SendEntCirc for a circle, ...).
  static void SendEntity(TJGdata& g, const TJwwEntNo& e, const ReplayOverrides& o);

  // The reader's line parser, which works on the current attributes directly
  // (read/Reader.h).
  class TempLineParser;
};

using TempLineParser = Internals::TempLineParser;

}  // namespace RirEvade::detail

#endif  // RIREVADE_DETAIL_INTERNALS_H
