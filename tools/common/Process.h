// Starting another program (never through a shell) as the host starts a
// plug-in, collecting its output and status, waiting for it with a time limit
// or without one, and ending everything it started.
#ifndef RIREVADE_TOOLS_PROCESS_H
#define RIREVADE_TOOLS_PROCESS_H

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace tools {

// What to start: argv[0] is the program's path; no shell is involved.
struct Command {
  std::vector<std::filesystem::path> argv;
  std::filesystem::path workingFolder;
  // Variables set for the child on top of this process's environment.
  std::vector<std::pair<std::string, std::string>> environment;
  // Processes that left the child's group (Wine starts every Windows process
  // in a session of its own; a daemon does the same) are found as orphans
  // adopted by this program and ended as well: never, on timeout or
  // interrupt only, or always. Wine's server is left to end by itself. Linux
  // only; on Windows the job object holds the whole tree.
  enum class Leftovers { Keep, EndOnTimeout, End };
  Leftovers leftovers = Leftovers::Keep;
};

struct ProcessResult {
  enum class Outcome {
    NotStarted,  // the program could not be started; error tells why
    Exited,      // it ended by itself; exitCode holds its status
    Crashed,     // a signal or an unhandled exception ended it; error names it
    TimedOut,    // it ran past the limit and was ended with all it had started
    Interrupted, // this program was interrupted (Interrupt.h), and the child
                 // was ended with all it had started
  };
  Outcome outcome = Outcome::NotStarted;
  long long exitCode = 0;
  std::string error;
  std::string standardOutput;  // at most kCapturedBytes of each
  std::string standardError;
  double seconds = 0;
};

// Output beyond this many bytes of each stream is read and dropped.
constexpr std::size_t kCapturedBytes = 1 << 20;

// The time limit of a program that may run as long as it takes.
constexpr double kNoTimeLimit = std::numeric_limits<double>::infinity();

// Runs the command with standard input empty, captures its standard output
// and error, and waits at most timeoutSeconds (kNoTimeLimit: until it ends).
// The child starts in a process group of its own (on Windows: a job object);
// on timeout, and also when the child has ended, whatever remains of that
// group is ended, so nothing it started keeps running. Ctrl-C of this
// program ends the group too (Interrupt.h).
ProcessResult RunProcess(const Command& command, double timeoutSeconds = kNoTimeLimit);

// The moment a run that started at start has run timeoutSeconds; a century
// on for kNoTimeLimit (and for any longer limit).
inline std::chrono::steady_clock::time_point Deadline(std::chrono::steady_clock::time_point start,
                                                      double timeoutSeconds) {
  constexpr double kCentury = 100 * 365.25 * 24 * 3600;
  const double seconds = timeoutSeconds < kCentury ? timeoutSeconds : kCentury;
  return start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                     std::chrono::duration<double>(seconds));
}

}  // namespace tools

#endif  // RIREVADE_TOOLS_PROCESS_H
