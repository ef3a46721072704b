// RunProcess on Windows: CreateProcessW inside a job object that ends every
// process of the tree when the time is up, the child has ended or this
// program is interrupted; two threads read the output pipes.
#ifdef _WIN32
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "Interrupt.h"
#include "Process.h"
#include "WindowsCommandLine.h"

namespace tools {
namespace {

// Turns a Windows error code into UTF-8 text holding the system's message, with its trailing line
// breaks, spaces and full stops trimmed. When the system has no message, it gives "system error"
// and the number.
std::string SystemMessage(DWORD code) {
  wchar_t* text = nullptr;
  FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                     FORMAT_MESSAGE_IGNORE_INSERTS,
                 nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string message;
  if (text != nullptr) {
    const std::wstring wide(text);
    LocalFree(text);
    // The first call only measures. With -1 as the length, the count includes the closing null, so
    // the string gets n - 1 bytes and the second call writes that null into the slot std::string
    // keeps past its end.
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
    if (n > 1) {
      message.resize(static_cast<std::size_t>(n - 1));
      WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, message.data(), n, nullptr, nullptr);
    }
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                                message.back() == ' ' || message.back() == '.')) {
      message.pop_back();
    }
  }
  return message.empty() ? "system error " + std::to_string(code) : message;
}

struct Reader {
  HANDLE pipe = nullptr;
  std::string* sink = nullptr;
};

// Runs on its own thread for one pipe until ReadFile fails or reads nothing, which happens once
// every write end is closed or the read is cancelled. Bytes past kCapturedBytes are still read, so
// the child never blocks on a full pipe.
DWORD WINAPI ReadAll(void* context) {
  Reader* r = static_cast<Reader*>(context);
  char buffer[8192];
  DWORD n = 0;
  while (ReadFile(r->pipe, buffer, sizeof buffer, &n, nullptr) && n > 0) {
    const std::size_t room = kCapturedBytes - std::min(r->sink->size(), kCapturedBytes);
    r->sink->append(buffer, std::min<std::size_t>(n, room));
  }
  return 0;
}

class Handle {
 public:
  Handle() = default;
  // CreateFileW reports failure as INVALID_HANDLE_VALUE, not null, so both become null here and
  // one test of get() covers every failed open.
  explicit Handle(HANDLE h) : h_(h == INVALID_HANDLE_VALUE ? nullptr : h) {}
  ~Handle() { Reset(); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE get() const { return h_; }
  HANDLE* out() { return &h_; }
  void Reset() {
    if (h_ != nullptr) CloseHandle(h_);
    h_ = nullptr;
  }

 private:
  HANDLE h_ = nullptr;
};

// An exception code that ends a process (an access violation, an illegal
// instruction, a breakpoint, a stack overflow, ...).
bool IsCrash(DWORD code) {
  // Codes whose top hexadecimal digit is C count as a crash, and so do the two single codes. Any
  // other code is taken as the exit status.
  return (code & 0xF0000000u) == 0xC0000000u || code == 0x80000003u || code == 0x80000004u;
}

}  // namespace

ProcessResult RunProcess(const Command& command, double timeoutSeconds) {
  using Clock = std::chrono::steady_clock;
  ProcessResult result;
  if (command.argv.empty()) return result;
  std::wstring line;
  for (std::size_t k = 0; k < command.argv.size(); ++k) {
    if (k > 0) line += L' ';
    tools::AppendQuoted(line, command.argv[k].wstring());
  }
  // The variables are set in this process's own environment. The child inherits that environment
  // because CreateProcessW gets no environment block.
  for (const auto& [name, value] : command.environment) {
    SetEnvironmentVariableW(std::filesystem::path(name).wstring().c_str(),
                            std::filesystem::path(value).wstring().c_str());
  }

  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  Handle outRead, outWrite, errRead, errWrite;
  Handle nul(CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                         OPEN_EXISTING, 0, nullptr));
  if (!CreatePipe(outRead.out(), outWrite.out(), &inherit, 0) ||
      !CreatePipe(errRead.out(), errWrite.out(), &inherit, 0) || nul.get() == nullptr) {
    result.error = "no pipes for the child's output";
    return result;
  }
  SetHandleInformation(outRead.get(), HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(errRead.get(), HANDLE_FLAG_INHERIT, 0);

  Handle job(CreateJobObjectW(nullptr, nullptr));
  if (job.get() != nullptr) {
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    // With this limit, closing the last handle to the job ends every process still in it. The
    // Handle destructor does that on each return.
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(job.get(), JobObjectExtendedLimitInformation, &limits, sizeof limits);
  }

  STARTUPINFOW si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdInput = nul.get();
  si.hStdOutput = outWrite.get();
  si.hStdError = errWrite.get();
  PROCESS_INFORMATION pi{};
  const std::wstring program = command.argv[0].wstring();
  const std::wstring folder = command.workingFolder.wstring();
  const Clock::time_point start = Clock::now();
  // The child starts suspended so that it is in the job before it can start a process of its own.
  // Handles are inherited (TRUE), so the standard handles in si reach it.
  if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE,
                      CREATE_SUSPENDED | CREATE_NO_WINDOW, nullptr,
                      folder.empty() ? nullptr : folder.c_str(), &si, &pi)) {
    result.error = SystemMessage(GetLastError());
    return result;
  }
  Handle process(pi.hProcess), thread(pi.hThread);
  const bool inJob = job.get() != nullptr && AssignProcessToJobObject(job.get(), process.get());
  ResumeThread(thread.get());
  // This process's copies of the write ends must close here, or the reader threads would never see
  // the end of either stream.
  outWrite.Reset();
  errWrite.Reset();
  nul.Reset();

  Reader readers[2] = {{outRead.get(), &result.standardOutput}, {errRead.get(), &result.standardError}};
  Handle readerThreads[2] = {Handle(CreateThread(nullptr, 0, ReadAll, &readers[0], 0, nullptr)),
                             Handle(CreateThread(nullptr, 0, ReadAll, &readers[1], 0, nullptr))};

  // Waits in slices, so that an interrupt is seen within 50 ms.
  const InterruptGuard interrupts;
  const auto limit = Deadline(start, timeoutSeconds);
  bool timedOut = false, interrupted = false;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(limit - Clock::now()).count();
    // Each wait lasts at most 50 ms: with 120 ms left it is 50, with 30 ms left it is 30, and past
    // the deadline it is 0.
    const DWORD slice = static_cast<DWORD>(std::clamp<long long>(left, 0, 50));
    // Any result other than a timeout ends the loop without marking a timeout or an interrupt;
    // that covers the process being signalled and the wait failing.
    if (WaitForSingleObject(process.get(), slice) != WAIT_TIMEOUT) break;
    if (Interrupted()) {
      interrupted = true;
      break;
    }
    if (Clock::now() >= limit) {
      timedOut = true;
      break;
    }
  }
  // Whatever is left of the tree goes, the child itself on timeout too.
  if (inJob) {
    TerminateJobObject(job.get(), 1);
  } else if (timedOut || interrupted) {
    // Without a job, only the child itself can be ended, and only when it has not ended by itself.
    TerminateProcess(process.get(), 1);
  }
  WaitForSingleObject(process.get(), INFINITE);
  result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  // A process outside the job that still holds a pipe is not waited for
  // longer than half a second.
  for (Handle& t : readerThreads) {
    if (t.get() == nullptr) continue;
    // After an interrupt the readers get no grace; otherwise each gets up to 500 ms. A reader
    // still blocked in ReadFile has its read cancelled and is then waited for, so neither thread
    // touches the result strings after this returns.
    if (WaitForSingleObject(t.get(), interrupted ? 0 : 500) == WAIT_TIMEOUT) {
      CancelSynchronousIo(t.get());
      WaitForSingleObject(t.get(), INFINITE);
    }
  }

  DWORD code = 0;
  GetExitCodeProcess(process.get(), &code);
  if (interrupted) {
    result.outcome = ProcessResult::Outcome::Interrupted;
  } else if (timedOut) {
    result.outcome = ProcessResult::Outcome::TimedOut;
  } else if (IsCrash(code)) {
    result.outcome = ProcessResult::Outcome::Crashed;
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%08lX", static_cast<unsigned long>(code));
    result.error = std::string("exception ") + hex;
  } else {
    result.outcome = ProcessResult::Outcome::Exited;
    result.exitCode = static_cast<long long>(code);
  }
  return result;
}

}  // namespace tools

#endif  // _WIN32
