// The peak resident memory of the running process.
#ifndef RIREVADE_BENCH_PROCESS_PEAKMEMORY_H
#define RIREVADE_BENCH_PROCESS_PEAKMEMORY_H

#include <cstdint>

namespace bench {

// Bytes: the largest resident set (Linux) or working set (Windows) so far;
// 0 when the system does not tell.
std::int64_t PeakResidentBytes();

}  // namespace bench

#endif  // RIREVADE_BENCH_PROCESS_PEAKMEMORY_H
