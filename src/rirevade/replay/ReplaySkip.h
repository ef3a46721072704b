// What a replay does not give back: one rule, asked by the replay as it goes
// (S_EntAll and S_EntAllp with a sink) and by ReplaySkips beforehand.
#ifndef RIREVADE_DETAIL_REPLAYSKIP_H
#define RIREVADE_DETAIL_REPLAYSKIP_H

#include <cstddef>

#include "RirEvade/Finding.h"
#include "RirEvade/RirEvade.h"

namespace RirEvade::detail {

// True, with its finding, when a replay does not give back the entity at
// position i of g's entity index: its command refuses it (the same rules of
// Rules.h the commands ask), it is a block reference, or the entry names no
// record. The replay's parameters never change the answer.
bool ReplaySkipAt(const TJGdata& g, std::size_t i, Finding& finding);

// The finding of a replay that Escape stopped.
Finding ReplayInterrupted();

}  // namespace RirEvade::detail

#endif  // RIREVADE_DETAIL_REPLAYSKIP_H
