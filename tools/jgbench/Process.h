// Starting a program as the host starts a plug-in, waiting for it with a
// time limit, and ending everything it started.
#ifndef JGBENCH_PROCESS_H
#define JGBENCH_PROCESS_H

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace jgbench {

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

// Runs the command with standard input empty, captures its standard output
// and error, and waits at most timeoutSeconds. The child starts in a process
// group of its own (on Windows: a job object); on timeout, and also when the
// child has ended, whatever remains of that group is ended, so nothing it
// started keeps running. Ctrl-C of this program ends the group too.
ProcessResult RunProcess(const Command& command, double timeoutSeconds);

}  // namespace jgbench

#endif  // JGBENCH_PROCESS_H
