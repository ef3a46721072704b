// The two verbs: running a plug-in as the host does, and writing a sample
// drawing.
#ifndef JGBENCH_BENCHRUN_H
#define JGBENCH_BENCHRUN_H

#include "Options.h"

namespace jgbench {

// Runs the plug-in and reports; the exit status (0, 1 or 2). A failure is one
// line on standard error, the summary goes to standard output.
int RunBench(const RunOptions& options);

// Writes a sample drawing; 0, or 2 with a line on standard error.
int WriteSampleDrawing(const DrawingOptions& options);

}  // namespace jgbench

#endif  // JGBENCH_BENCHRUN_H
