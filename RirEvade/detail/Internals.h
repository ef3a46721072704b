// The library's own access to the exchange object: what the reader, the
// builders and the replay do to its private state, in one friend type.
#ifndef RIREVADE_DETAIL_INTERNALS_H
#define RIREVADE_DETAIL_INTERNALS_H

#include <cstdint>
#include <vector>

#include "RirEvade/RirEvade.h"
#include "RirEvade/detail/Growth.h"

namespace RirEvade::detail {

struct Internals {
  // Adds an entity of a kind as the reader and the builders do: the index
  // entry, the growth of the kind's array, the attribute stamp; returns the
  // new record for its own fields.
  template <class T>
  static T& AppendEntity(TJGdata& g, std::int32_t kind, std::vector<T>& array,
                         std::int32_t& count) {
    g.AddEntNo(kind, count < 0 ? 0 : count);
    T& record = AppendEntry(array, count);
    g.SetEntAttr(record.att);
    return record;
  }

  // Stamps the current attributes into att (SetEntAttr).
  static void StampAttributes(TJGdata& g, TJwwEntAttr& att) { g.SetEntAttr(att); }

  // Stamps the current text kind into a text: cc value and kind, and the
  // kind's sizes and colour (Mojisyu for kinds 1 to 10, else the free size).
  static void SetTextKind(const TJGdata& g, TJwwEntText& t);

  // The reader's line parser, which works on the current attributes directly
  // (RirEvade/detail/TempLineParser.h).
  class TempLineParser;
};

using TempLineParser = Internals::TempLineParser;

}  // namespace RirEvade::detail

#endif  // RIREVADE_DETAIL_INTERNALS_H
