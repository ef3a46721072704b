// RunProcess on POSIX: fork and exec into a process group of its own, poll
// the two output pipes, and SIGKILL the group when the time is up, the child
// has ended or this program is interrupted.
#ifndef _WIN32
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __linux__
#include <dirent.h>
#include <sys/prctl.h>
#endif

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Interrupt.h"
#include "Process.h"

extern char** environ;

namespace tools {
namespace {

class Pipe {
 public:
  Pipe() {
    if (pipe2(fd_, O_CLOEXEC) != 0) fd_[0] = fd_[1] = -1;
  }
  ~Pipe() {
    CloseRead();
    CloseWrite();
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  bool ok() const { return fd_[0] >= 0; }
  int read() const { return fd_[0]; }
  int write() const { return fd_[1]; }
  void CloseRead() { Close(fd_[0]); }
  void CloseWrite() { Close(fd_[1]); }

 private:
  static void Close(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
  int fd_[2];
};

// Reads what is there from fd into sink (up to the capture limit); false at
// the end of the stream.
bool Drain(int fd, std::string& sink) {
  char buffer[8192];
  const ssize_t n = ::read(fd, buffer, sizeof buffer);
  if (n > 0) {
    const std::size_t room = kCapturedBytes - std::min(sink.size(), kCapturedBytes);
    sink.append(buffer, std::min(static_cast<std::size_t>(n), room));
    return true;
  }
  return n < 0 && (errno == EINTR || errno == EAGAIN);
}

// The environment of the child: this process's, with the command's variables
// set over it.
std::vector<std::string> ChildEnvironment(const Command& command) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry(*e);
    bool replaced = false;
    for (const auto& [name, value] : command.environment) {
      if (entry.compare(0, name.size() + 1, name + "=") == 0) replaced = true;
    }
    if (!replaced) env.push_back(entry);
  }
  for (const auto& [name, value] : command.environment) env.push_back(name + "=" + value);
  return env;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (auto& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

#ifdef __linux__
// A process's name and parent from /proc/<pid>/stat; false when it is gone.
bool ReadStat(pid_t pid, std::string& name, char& state, pid_t& parent) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::stringstream text;
  text << file.rdbuf();
  const std::string stat = text.str();
  const std::size_t open = stat.find('('), close = stat.rfind(')');
  if (open == std::string::npos || close == std::string::npos || close < open) return false;
  name = stat.substr(open + 1, close - open - 1);
  long ppid = 0;
  std::istringstream rest(stat.substr(close + 1));
  if (!(rest >> state >> ppid)) return false;
  parent = static_cast<pid_t>(ppid);
  return true;
}

// The children of this process other than Wine's server.
std::vector<pid_t> AdoptedChildren() {
  std::vector<pid_t> children;
  const pid_t self = getpid();
  DIR* proc = opendir("/proc");
  if (proc == nullptr) return children;
  while (const dirent* entry = readdir(proc)) {
    char* end = nullptr;
    const long pid = std::strtol(entry->d_name, &end, 10);
    if (pid <= 0 || *end != '\0') continue;
    std::string name;
    char state = 0;
    pid_t parent = 0;
    if (!ReadStat(static_cast<pid_t>(pid), name, state, parent) || parent != self) continue;
    if (name.compare(0, 10, "wineserver") == 0) continue;
    children.push_back(static_cast<pid_t>(pid));
  }
  closedir(proc);
  return children;
}

// Ends the orphans this process adopted as a child subreaper, and theirs in
// turn as they are adopted, then reaps them.
void EndAdopted() {
  for (int round = 0; round < 100; ++round) {
    const std::vector<pid_t> children = AdoptedChildren();
    if (children.empty()) return;
    for (pid_t pid : children) kill(pid, SIGKILL);
    for (pid_t pid : children) {
      while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
      }
    }
  }
}

// This process as a child subreaper while a child runs: orphans of its tree
// come to this process instead of to init, so that they can be found.
class Subreaper {
 public:
  explicit Subreaper(bool on) : on_(on) {
    if (on_) prctl(PR_SET_CHILD_SUBREAPER, 1);
  }
  ~Subreaper() {
    if (on_) prctl(PR_SET_CHILD_SUBREAPER, 0);
  }
  Subreaper(const Subreaper&) = delete;
  Subreaper& operator=(const Subreaper&) = delete;

 private:
  bool on_;
};
#else
void EndAdopted() {}
struct Subreaper {
  explicit Subreaper(bool) {}
};
#endif

}  // namespace

ProcessResult RunProcess(const Command& command, double timeoutSeconds) {
  using Clock = std::chrono::steady_clock;
  ProcessResult result;
  std::vector<std::string> args;
  for (const auto& a : command.argv) args.push_back(a.string());
  std::vector<std::string> env = ChildEnvironment(command);
  std::vector<char*> argv = Pointers(args), envp = Pointers(env);
  const std::string folder = command.workingFolder.string();

  Pipe out, err, exec;
  const int nullInput = open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (!out.ok() || !err.ok() || !exec.ok() || nullInput < 0 || args.empty()) {
    if (nullInput >= 0) close(nullInput);
    result.error = "no pipes for the child's output";
    return result;
  }

  const InterruptGuard interrupts;
  const Subreaper subreaper(command.leftovers != Command::Leftovers::Keep);
  const Clock::time_point start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    // The child: only async-signal-safe calls from here to exec.
    setpgid(0, 0);
    // An ignored signal stays ignored across exec: the plug-in starts with
    // SIGPIPE as a program started from a shell has it.
    signal(SIGPIPE, SIG_DFL);
    int code = 0;
    if (!folder.empty() && chdir(folder.c_str()) != 0) code = errno;
    if (code == 0 && (dup2(nullInput, 0) < 0 || dup2(out.write(), 1) < 0 ||
                      dup2(err.write(), 2) < 0)) {
      code = errno;
    }
    if (code == 0) {
      execve(argv[0], argv.data(), envp.data());
      code = errno;
    }
    (void)!::write(exec.write(), &code, sizeof code);
    _exit(127);
  }
  close(nullInput);
  if (pid < 0) {
    result.error = std::string("cannot start a process: ") + std::strerror(errno);
    return result;
  }
  setpgid(pid, pid);  // also here, so that the group exists before any kill
  out.CloseWrite();
  err.CloseWrite();
  exec.CloseWrite();

  int execError = 0;
  ssize_t got;
  do {
    got = ::read(exec.read(), &execError, sizeof execError);
  } while (got < 0 && errno == EINTR);
  if (got == static_cast<ssize_t>(sizeof execError)) {
    int status;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.error = std::strerror(execError);
    return result;
  }

  // Reads both pipes until the child ends, the time is up or an interrupt
  // comes (which also cuts a wait short).
  const auto limit = Deadline(start, timeoutSeconds);
  bool outOpen = true, errOpen = true, ended = false, timedOut = false, interrupted = false;
  while (!ended) {
    siginfo_t info{};
    if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
        info.si_pid == pid) {
      ended = true;
      break;
    }
    if (Interrupted()) {
      interrupted = true;
      break;
    }
    const auto now = Clock::now();
    if (now >= limit) {
      timedOut = true;
      break;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(limit - now).count();
    pollfd fds[2] = {{outOpen ? out.read() : -1, POLLIN, 0}, {errOpen ? err.read() : -1, POLLIN, 0}};
    // The pipes' end does not tell that the child ended (a grandchild may
    // hold them), so the child is asked again at least every 50 ms.
    if (poll(fds, 2, static_cast<int>(std::min<long long>(left + 1, 50))) > 0) {
      if (outOpen && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) outOpen = Drain(out.read(), result.standardOutput);
      if (errOpen && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) errOpen = Drain(err.read(), result.standardError);
    }
  }

  // Whatever is left of the group goes, then the child is reaped: while it is
  // a zombie its pid, and with it the group's number, cannot be reused.
  kill(-pid, SIGKILL);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (command.leftovers == Command::Leftovers::End ||
      ((timedOut || interrupted) && command.leftovers == Command::Leftovers::EndOnTimeout)) {
    EndAdopted();
  }
  result.seconds = std::chrono::duration<double>(Clock::now() - start).count();

  // The rest of the output; a process that left the group and still holds a
  // pipe is not waited for longer than half a second.
  const auto drainLimit = Clock::now() + std::chrono::milliseconds(interrupted ? 0 : 500);
  while ((outOpen || errOpen) && Clock::now() < drainLimit) {
    pollfd fds[2] = {{outOpen ? out.read() : -1, POLLIN, 0}, {errOpen ? err.read() : -1, POLLIN, 0}};
    if (poll(fds, 2, 50) <= 0) continue;
    if (outOpen && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) outOpen = Drain(out.read(), result.standardOutput);
    if (errOpen && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) errOpen = Drain(err.read(), result.standardError);
  }

  if (interrupted) {
    result.outcome = ProcessResult::Outcome::Interrupted;
  } else if (timedOut) {
    result.outcome = ProcessResult::Outcome::TimedOut;
  } else if (WIFSIGNALED(status)) {
    result.outcome = ProcessResult::Outcome::Crashed;
    const int sig = WTERMSIG(status);
    const char* name = sigabbrev_np(sig);
    result.error = "signal " + std::to_string(sig) + (name ? " (SIG" + std::string(name) + ")" : "");
  } else {
    result.outcome = ProcessResult::Outcome::Exited;
    result.exitCode = WEXITSTATUS(status);
  }
  return result;
}

}  // namespace tools

#endif  // !_WIN32
