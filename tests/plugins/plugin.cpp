// Test plug-ins for jgbench, well-behaved and misbehaving; PLUGIN_BEHAVIOUR
// picks one:
//   replay    gives every entity back in colour 6 (the right answer)
//   hq        answers "hq": nothing to do
//   reorder   the right commands, two of them swapped
//   badnumber a circle whose radius is not a number
//   garbage   bytes that are no text
//   silent    leaves the file as the host wrote it
//   delete    deletes the file
//   crash     dies of an illegal instruction
//   hang      starts a child (natively one in a session of its own), and
//             both wait for ever
// They work on JWC_TEMP.TXT beside the program, as the host expects. With
// PLUGIN_STANDALONE only hang and crash are built, without the library, so
// that a bare cross compiler can make them.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#ifndef PLUGIN_STANDALONE
#include <MyFunc/MyFunc.h>
#include <RirEvade/RirEvade.h>
#endif

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

const std::string kBehaviour = PLUGIN_BEHAVIOUR;

// Natively, each process of the hanging plug-in writes its number into
// $JGBENCH_TEST_PIDS/<role>-<pid>.pid for the test to look for afterwards.
// (Under Wine a Windows program cannot learn its Linux process number: the
// test looks for the program's name among the processes instead.)
void WritePid(const char* role) {
#ifdef _WIN32
  (void)role;
#else
  const char* folder = std::getenv("JGBENCH_TEST_PIDS");
  if (folder == nullptr) return;
  const long pid = static_cast<long>(getpid());
  std::ofstream(std::string(folder) + "/" + role + "-" + std::to_string(pid) + ".pid") << pid << "\n";
#endif
}

[[noreturn]] void WaitForEver() {
  for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}

[[noreturn]] void Hang(bool child) {
  if (child) {
    WritePid("child");
    WaitForEver();
  }
#ifdef _WIN32
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring line = L"\"" + std::wstring(self) + L"\" child";
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (CreateProcessW(self, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
  }
#else
  if (fork() == 0) {
    setsid();  // out of the plug-in's process group, as a daemon goes
    WritePid("child");
    WaitForEver();
  }
#endif
  WritePid("plugin");
  WaitForEver();
}

#ifndef PLUGIN_STANDALONE
int Answer(const std::u16string& path) {
  RirEvade::TJGdata jg;
  if (!jg.OpenTempFile(path)) return 1;
  jg.S_Init();
  if (kBehaviour == "badnumber") {
    jg.S_Col(6, 0);
    jg.SendMem(u"ci 0 0 1.2.5");
  } else if (kBehaviour != "hq") {
    jg.S_EntAll(-1, -1, 6, -1, -1, 6, -1, 0);
  }
  if (kBehaviour == "reorder") {
    // Two line records in a row change places.
    for (std::int32_t k = 0; k + 1 < jg.t_MemN; ++k) {
      auto& a = jg.t_Mem[static_cast<std::size_t>(k)];
      auto& b = jg.t_Mem[static_cast<std::size_t>(k) + 1];
      if (!a.empty() && a[0] >= u'0' && a[0] <= u'9' && !b.empty() && b[0] >= u'0' && b[0] <= u'9' && a != b) {
        a.swap(b);
        break;
      }
    }
  }
  return jg.SaveTempFile(path) ? 0 : 1;
}
#endif

}  // namespace

int main(int argc, char** argv) {
  if (kBehaviour == "hang") Hang(argc > 1 && std::string(argv[1]) == "child");
  if (kBehaviour == "crash") {
    std::puts("about to crash");
    std::fflush(stdout);
    __builtin_trap();
  }
#ifdef PLUGIN_STANDALONE
  return 0;
#else
  const std::u16string path = RirEvade::ExchangeFilePath();
  if (kBehaviour == "silent") return 0;
  if (kBehaviour == "delete") return MyFunc::FileDelete(path) ? 0 : 1;
  if (kBehaviour == "garbage") {
    static const char kBytes[] = "\x89PNG\r\n\x1A\n\x00\x00\x00\rIHDR\xFF\xFE\x80\x81\x82 ci \x01\x02\x03";
    return MyFunc::WriteWholeFile(path, std::string_view(kBytes, sizeof kBytes - 1)) ? 0 : 1;
  }
  return Answer(path);
#endif
}
