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
//   readonly  answers "hq" and leaves read-only folders (and a read-only
//             file) in its folder, as some installers do
// They work on JWC_TEMP.TXT beside the program, as the host expects. With
// PLUGIN_STANDALONE only hang and crash are built, without the library, so
// that a bare cross compiler can make them.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const std::string kBehaviour = PLUGIN_BEHAVIOUR;

// Each process of the hanging plug-in tells the test that it runs: natively
// it writes its number into $JGBENCH_TEST_PIDS/<role>-<pid>.pid for the test
// to look for afterwards; a Windows program (which cannot learn its Linux
// process number under Wine, so the test looks for its name instead) writes
// <role>.ready there, through drive Z:. The plug-in itself also writes the
// folder it runs in into folder.txt, which must be gone after the run.
std::string TestFile(const std::string& name) {
  const char* folder = std::getenv("JGBENCH_TEST_PIDS");
  if (folder == nullptr) return {};
#ifdef _WIN32
  std::string path = "Z:" + std::string(folder) + "/" + name;
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path;
#else
  return std::string(folder) + "/" + name;
#endif
}

void WritePid(const char* role) {
#ifdef _WIN32
  const std::string path = TestFile(std::string(role) + ".ready");
  if (!path.empty()) std::ofstream(path) << "ready\n";
#else
  const long pid = static_cast<long>(getpid());
  const std::string path = TestFile(std::string(role) + "-" + std::to_string(pid) + ".pid");
  if (!path.empty()) std::ofstream(path) << pid << "\n";
#endif
}

void WriteFolder() {
  const std::string path = TestFile("folder.txt");
  if (path.empty()) return;
  char folder[4096] = {};
#ifdef _WIN32
  GetCurrentDirectoryA(sizeof folder, folder);
#else
  if (getcwd(folder, sizeof folder) == nullptr) folder[0] = 0;
#endif
  std::ofstream(path) << folder;
}

[[noreturn]] void WaitForEver() {
  for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}

[[noreturn]] void Hang(bool child) {
  if (child) {
    WritePid("child");
    WaitForEver();
  }
  WriteFolder();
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
// Folders and a file made read-only: locked/ and locked/inner/ with a file
// in each; nothing in them can be added or removed by their owner until
// they are made writable again.
void LeaveReadOnlyFolders() {
  WriteFolder();
  const std::filesystem::path locked = std::filesystem::path(RirEvade::ExchangeFilePath()).parent_path() / "locked";
  std::filesystem::create_directories(locked / "inner");
  std::ofstream(locked / "note.txt") << "kept\n";
  std::ofstream(locked / "inner" / "note.txt") << "kept\n";
#ifdef _WIN32
  for (const auto& p : {locked / "inner" / "note.txt", locked / "inner", locked}) {
    SetFileAttributesW(p.wstring().c_str(), FILE_ATTRIBUTE_READONLY);
  }
#else
  chmod((locked / "inner").c_str(), 0555);
  chmod(locked.c_str(), 0555);
#endif
}

int Answer(const std::u16string& path) {
  RirEvade::TJGdata jg;
  if (!jg.OpenTempFile(path)) return 1;
  jg.S_Init();
  if (kBehaviour == "badnumber") {
    jg.S_Col(6, 0);
    jg.SendMem(u"ci 0 0 1.2.5");
  } else if (kBehaviour != "hq" && kBehaviour != "readonly") {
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
  if (kBehaviour == "readonly") LeaveReadOnlyFolders();
  if (kBehaviour == "garbage") {
    static const char kBytes[] = "\x89PNG\r\n\x1A\n\x00\x00\x00\rIHDR\xFF\xFE\x80\x81\x82 ci \x01\x02\x03";
    return MyFunc::WriteWholeFile(path, std::string_view(kBytes, sizeof kBytes - 1)) ? 0 : 1;
  }
  return Answer(path);
#endif
}
