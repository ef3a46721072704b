// Ctrl-C and the other requests to end jgbench from outside (SIGINT, SIGTERM
// and SIGHUP; on Windows the console's Ctrl-C, Ctrl-Break and close), taken
// while a run lasts so that the run can end the plug-in's whole tree and
// remove its scratch folder before it exits.
#ifndef JGBENCH_INTERRUPT_H
#define JGBENCH_INTERRUPT_H

namespace jgbench {

// While one lives, those requests only mark the run as interrupted; the
// handlers in place before are put back when the outermost one ends.
class InterruptGuard {
 public:
  InterruptGuard();
  ~InterruptGuard();
  InterruptGuard(const InterruptGuard&) = delete;
  InterruptGuard& operator=(const InterruptGuard&) = delete;
};

// True once such a request came while a guard lived.
bool Interrupted();

// The exit status after it: 128 + the signal's number (130 for Ctrl-C), and
// 130 on Windows.
int InterruptedStatus();

// "SIGINT", "SIGTERM", "SIGHUP", or "Ctrl-C" on Windows.
const char* InterruptName();

}  // namespace jgbench

#endif  // JGBENCH_INTERRUPT_H
