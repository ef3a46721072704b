// Counts the heap bytes the benchmark program holds, for peak-memory figures.
#ifndef RIREVADE_BENCH_COUNTINGALLOCATOR_H
#define RIREVADE_BENCH_COUNTINGALLOCATOR_H

#include <cstddef>
#include <cstdint>

namespace bench {

// Bytes allocated with operator new and not yet released.
std::int64_t LiveHeapBytes();
// The largest value LiveHeapBytes reached since the last ResetPeakHeapBytes.
std::int64_t PeakHeapBytes();
void ResetPeakHeapBytes();
// The bytes of the heap block at p (0 for null), as the counting sees them.
std::size_t HeapBlockBytes(const void* p);

}  // namespace bench

#endif  // RIREVADE_BENCH_COUNTINGALLOCATOR_H
