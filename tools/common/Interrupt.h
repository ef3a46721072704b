// Ctrl-C and the other requests to end a tool from outside (SIGINT, SIGTERM
// and SIGHUP; on Windows the console's Ctrl-C, Ctrl-Break and close), taken
// while a run lasts so that the tool can end the programs it started with
// their whole tree and remove its scratch files before it exits.
#ifndef RIREVADE_TOOLS_INTERRUPT_H
#define RIREVADE_TOOLS_INTERRUPT_H

namespace tools {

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

}  // namespace tools

#endif  // RIREVADE_TOOLS_INTERRUPT_H
