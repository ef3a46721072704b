// Adding an entity: index entry, growth of the kind's array, attribute stamp.
#ifndef RIREVADE_DETAIL_APPENDENTITY_H
#define RIREVADE_DETAIL_APPENDENTITY_H

#include "RirEvade/RirEvade.h"
#include "RirEvade/detail/Growth.h"

namespace RirEvade {

template <class T>
T& TJGdata::AppendEntity(std::int32_t kind, std::vector<T>& array, std::int32_t& count) {
  AddEntNo(kind, count < 0 ? 0 : count);
  T& record = detail::AppendEntry(array, count);
  SetEntAttr(record.att);
  return record;
}

}  // namespace RirEvade

#endif  // RIREVADE_DETAIL_APPENDENTITY_H
