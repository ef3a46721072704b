// The interrupt handlers: POSIX signals, or the Windows console's control
// events.
#include "Interrupt.h"

#include <atomic>

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#endif

namespace tools {
namespace {

// The signal that came (on Windows 2, as SIGINT); 0 while none came.
std::atomic<int> g_signal{0};
static_assert(ATOMIC_INT_LOCK_FREE == 2, "the flag is set from a signal handler");

int g_guards = 0;  // guards alive; the first installs, the last restores

#ifdef _WIN32
HANDLE g_finished = nullptr;  // set when the outermost guard ends

BOOL WINAPI OnConsoleEvent(DWORD event) {
  g_signal.store(2);
  if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT) {
    // The system ends the program when this returns; it gives some seconds,
    // which the run uses to end the plug-in and remove its scratch folder.
    WaitForSingleObject(g_finished, 4000);
  }
  return TRUE;
}
#else
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction g_saved[3];
struct sigaction g_savedPipe;

void OnSignal(int sig) {
  int none = 0;
  g_signal.compare_exchange_strong(none, sig);
}
#endif

}  // namespace

InterruptGuard::InterruptGuard() {
  if (g_guards++ > 0) return;
#ifdef _WIN32
  g_finished = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
#else
  // Without SA_RESTART, so that a wait in progress returns at once.
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  for (int k = 0; k < 3; ++k) sigaction(kSignals[k], &action, &g_saved[k]);
  // A reader that goes away (`jgbench run ... | head`) makes the tool's
  // write fail instead of ending it before it cleans up. A program it starts
  // gets the default back (RunProcess).
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, &g_savedPipe);
#endif
}

InterruptGuard::~InterruptGuard() {
  if (--g_guards > 0) return;
#ifdef _WIN32
  SetConsoleCtrlHandler(OnConsoleEvent, FALSE);
  if (g_finished != nullptr) {
    SetEvent(g_finished);
    CloseHandle(g_finished);
    g_finished = nullptr;
  }
#else
  for (int k = 0; k < 3; ++k) sigaction(kSignals[k], &g_saved[k], nullptr);
  sigaction(SIGPIPE, &g_savedPipe, nullptr);
#endif
}

bool Interrupted() { return g_signal.load() != 0; }

int InterruptedStatus() {
#ifdef _WIN32
  return 130;
#else
  return 128 + g_signal.load();
#endif
}

const char* InterruptName() {
#ifdef _WIN32
  return "Ctrl-C";
#else
  switch (g_signal.load()) {
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
    default: break;
  }
  return "SIGINT";
#endif
}

}  // namespace tools
