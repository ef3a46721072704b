// The tools' runner: a program's output, status and failure to start, with a
// time limit and without one; and finding a program on PATH (POSIX).
#ifndef _WIN32
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "TestSupport.h"
#include "common/FindOnPath.h"
#include "common/Process.h"

namespace {

// The shell script writes "out" to standard output, writes the value of JGBENCH_X to standard
// error and exits 3, so the captured error text "set" shows that the Command's environment entry
// reached the child.
TEST(ToolProcess, CapturesBothStreamsAndTheStatus) {
  tools::Command c;
  c.argv = {"/bin/sh", "-c", "echo out; echo \"$JGBENCH_X\" >&2; exit 3"};
  c.environment = {{"JGBENCH_X", "set"}};
  const tools::ProcessResult r = tools::RunProcess(c, 60);
  EXPECT_EQ(r.outcome, tools::ProcessResult::Outcome::Exited);
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_EQ(r.standardOutput, "out\n");
  EXPECT_EQ(r.standardError, "set\n");

  // Only argv changes, and the environment from the first run stays set. A program that cannot be
  // started gives NotStarted and the ENOENT message text, not an Exited outcome.
  c.argv = {"/no/such/program"};
  const tools::ProcessResult missing = tools::RunProcess(c, 60);
  EXPECT_EQ(missing.outcome, tools::ProcessResult::Outcome::NotStarted);
  EXPECT_EQ(missing.error, "No such file or directory");
}

// RunProcess is called with no time limit argument, so it must wait out the child's 0.2 s sleep
// and still capture what the child prints afterwards.
TEST(ToolProcess, WithoutATimeLimitTheProgramRunsToItsEnd) {
  tools::Command c;
  c.argv = {"/bin/sh", "-c", "sleep 0.2; echo done"};
  const tools::ProcessResult r = tools::RunProcess(c);
  EXPECT_EQ(r.outcome, tools::ProcessResult::Outcome::Exited);
  EXPECT_EQ(r.standardOutput, "done\n");
}

// Sets PATH while it lives.
class PathSetting {
 public:
  // The optional stays empty when PATH was unset, so the destructor can tell "unset" apart from
  // "set to an empty string".
  explicit PathSetting(const std::string& path) {
    if (const char* old = std::getenv("PATH")) saved_ = old;
    setenv("PATH", path.c_str(), 1);
  }
  // Puts back the saved PATH, or removes PATH if there was none before.
  ~PathSetting() {
    if (saved_) {
      setenv("PATH", saved_->c_str(), 1);
    } else {
      unsetenv("PATH");
    }
  }
  // Copying is deleted so that two objects can never both restore PATH and overwrite each other's
  // saved value.
  PathSetting(const PathSetting&) = delete;
  PathSetting& operator=(const PathSetting&) = delete;

 private:
  std::optional<std::string> saved_;
};

// Folder a holds a directory named "tool" and a "plain" file without the execute bit, so both
// lookups must skip a and return b's files. A name found in neither folder gives an empty path.
TEST(ToolFindOnPath, TakesTheFirstExecutableFileOfThePathsFolders) {
  testsupport::ScratchDir dir;
  const std::filesystem::path a = dir.path() / "a", b = dir.path() / "b";
  std::filesystem::create_directories(a / "tool");  // a folder of the name
  std::filesystem::create_directories(b);
  testsupport::WriteBytes((a / "plain").u16string(), "");  // not executable
  testsupport::WriteBytes((b / "plain").u16string(), "");
  testsupport::WriteBytes((b / "tool").u16string(), "");
  chmod((b / "plain").c_str(), 0755);
  chmod((b / "tool").c_str(), 0755);

  // Folder a comes before b in the colon-separated list.
  const PathSetting path(a.string() + ":" + b.string());
  EXPECT_EQ(tools::FindOnPath("tool"), b / "tool");
  EXPECT_EQ(tools::FindOnPath("plain"), b / "plain");
  EXPECT_EQ(tools::FindOnPath("none"), std::filesystem::path());
}

}  // namespace
#endif  // !_WIN32
