// SaveTempFile where the answer must be written in place (the folder takes
// no temporary file), under a file-size limit, and onto targets that are not
// files: never a partial answer, never a save that blocks.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif
#ifdef __linux__
#include <sys/mount.h>
#endif

#include "MyFunc/MyFunc.h"
#include "platform/Platform.h"
#include "RirEvade/RirEvade.h"
#include "TestSupport.h"

using RirEvade::TJGdata;
using testsupport::ReadBytes;
using testsupport::ScratchDir;

namespace {

namespace fs = std::filesystem;

const std::string kHostsFile = "the host's file\r\n";

// The names in a folder.
std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  return names;
}

// A queue of about 20 bytes a line.
void QueueSomeLines(TJGdata& g, int count) {
  for (int i = 0; i < count; ++i) g.S_Line(i, 0, i, 100.25);
}

// The bytes SaveTempFile writes for g where nothing is in the way.
std::string Answer(TJGdata& g) {
  ScratchDir dir;
  const std::u16string fn = dir.File(u"JWC_TEMP.TXT");
  EXPECT_TRUE(g.SaveTempFile(fn));
  return ReadBytes(fn);
}

// Names what a file holds, shortly: "the answer", "the host's file", "empty"
// or its size and its last bytes (a cut answer ends inside a line).
std::string Holds(const std::u16string& fn, const std::string& answer = std::string()) {
  const std::string bytes = ReadBytes(fn);
  if (!answer.empty() && bytes == answer) return "the answer";
  if (bytes == kHostsFile) return "the host's file";
  if (bytes.empty()) return "empty";
  return std::to_string(bytes.size()) + " bytes ending in \"" + bytes.substr(bytes.size() - std::min<std::size_t>(bytes.size(), 12)) + "\"";
}

// Turns the simulated full disk off again.
struct WriteLimit {
  explicit WriteLimit(std::int64_t limit) { MyFunc::platform::SetWriteLimitForTesting(limit); }
  ~WriteLimit() { MyFunc::platform::SetWriteLimitForTesting(-1); }
};

// Saves in place: a failed write (the simulated full disk, after the room was
// reserved) leaves the file empty where it cannot be removed.
const struct InPlaceCase {
  const char* name;
  std::int64_t writeLimit;  // -1: none
  int lines;
  std::size_t hostsFile;  // bytes of the file before
  bool written;
} kInPlaceCases[] = {
    {"an answer shorter than the host's file", -1, 100, 400000, true},
    {"an answer longer than the host's file, in several pieces", -1, 20000, 17, true},
    {"disk full after a few bytes", 3, 100, 17, false},
    {"disk full in the third piece", 150000, 20000, 17, false},
    {"disk full in the third piece, over a longer file", 150000, 20000, 600000, false},
};

}  // namespace

#ifdef _WIN32
TEST(TempFileSaveInPlace, FileHeldOpenByAReader) {
  // A reader that shares no deletion (as a viewer or a virus scanner may hold
  // the file) refuses the move over the file, so the answer is written in
  // place.
  for (const InPlaceCase& c : kInPlaceCases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    const std::u16string fn = dir.File(u"JWC_TEMP.TXT");
    testsupport::WriteBytes(fn, std::string(c.hostsFile, 'x'));
    TJGdata g;
    QueueSomeLines(g, c.lines);
    const std::string answer = Answer(g);
    const HANDLE reader = CreateFileW(reinterpret_cast<const wchar_t*>(fn.c_str()), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    {
      WriteLimit limit(c.writeLimit);
      EXPECT_EQ(g.SaveTempFile(fn), c.written);
    }
    EXPECT_EQ(Holds(fn, answer), c.written ? "the answer" : "empty");
    CloseHandle(reader);
    EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"JWC_TEMP.TXT"});
  }
}
#endif

#ifndef _WIN32
namespace {

constexpr uid_t kNobody = 65534;

// Runs job in a child process as a plug-in would run: as the user "nobody"
// when the tests run as root (so that a folder of root's is closed to it),
// and ended by an alarm when it hangs. Tells how it ended: "true", "false",
// "hung" or the signal that killed it.
std::string AsPlugin(const std::function<bool()>& job) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::alarm(10);
    if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(3);
    ::_exit(job() ? 1 : 0);
  }
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return "no child process";
  if (WIFSIGNALED(status))
    return WTERMSIG(status) == SIGALRM ? "hung" : std::string("killed by ") + ::strsignal(WTERMSIG(status));
  return WEXITSTATUS(status) == 1 ? "true" : WEXITSTATUS(status) == 0 ? "false" : "could not become nobody";
}

// A folder that takes no new file from the plug-in, holding the host's file,
// which the plug-in may write (mode 666): as in the host's installation, the
// folder is root's (mode 755) where the tests run as root, and otherwise
// closed to its owner (mode 555).
class ClosedFolder {
 public:
  explicit ClosedFolder(const fs::path& folder, const std::string& hostsFile = kHostsFile) : folder_(folder) {
    fs::create_directories(folder);
    testsupport::WriteBytes(File(), hostsFile);
    fs::permissions(folder / "JWC_TEMP.TXT", fs::perms(0666));
    fs::permissions(folder, fs::perms(::geteuid() == 0 ? 0755 : 0555));
  }
  ~ClosedFolder() { fs::permissions(folder_, fs::perms::owner_all); }
  ClosedFolder(const ClosedFolder&) = delete;
  ClosedFolder& operator=(const ClosedFolder&) = delete;

  std::u16string File() const { return (folder_ / "JWC_TEMP.TXT").u16string(); }

 private:
  fs::path folder_;
};

#ifdef __linux__
// A small tmpfs, unmounted again at the end.
struct SmallFileSystem {
  SmallFileSystem(const fs::path& at, const char* options) : path(at) {
    fs::create_directory(at);
    mounted = ::mount("tmpfs", at.c_str(), "tmpfs", 0, options) == 0;
  }
  ~SmallFileSystem() {
    if (mounted) ::umount(path.c_str());
  }
  fs::path path;
  bool mounted = false;
};
#endif

}  // namespace

TEST(TempFileSaveInPlace, FolderThatTakesNoNewFile) {
  for (const InPlaceCase& c : kInPlaceCases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    const ClosedFolder folder(dir.path() / "plugin", std::string(c.hostsFile, 'x'));
    TJGdata g;
    QueueSomeLines(g, c.lines);
    const std::string answer = Answer(g);
    EXPECT_EQ(AsPlugin([&] {
                WriteLimit limit(c.writeLimit);
                return g.SaveTempFile(folder.File());
              }),
              c.written ? "true" : "false");
    EXPECT_EQ(Holds(folder.File(), answer), c.written ? "the answer" : "empty");
    EXPECT_EQ(Entries(dir.path() / "plugin"), std::vector<std::string>{"JWC_TEMP.TXT"});
  }
}

#ifdef __linux__
TEST(TempFileSaveInPlace, FullDiskFailsBeforeTheFileIsTouched) {
  // The plug-in's folder is root's on a nearly full 64 KB file system, the
  // host's file writable by the plug-in, which queues 2,000 lines (40 KB).
  if (::geteuid() != 0) GTEST_SKIP() << "needs root: a file system to mount and a user to become";
  ScratchDir dir;
  const SmallFileSystem small(dir.path() / "small", "size=64k");
  if (!small.mounted) GTEST_SKIP() << "no small file system can be mounted here";
  const fs::path filler = small.path / "filler";
  testsupport::WriteBytes(filler.u16string(), std::string(48 * 1024, 'f'));
  const ClosedFolder folder(small.path);

  TJGdata g;
  QueueSomeLines(g, 2000);
  const std::string answer = Answer(g);
  ASSERT_GT(answer.size(), 32u * 1024u);

  // The room is found missing before the first byte is overwritten.
  EXPECT_EQ(AsPlugin([&] { return !MyFunc::WriteWholeFile(folder.File(), answer); }), "true");
  EXPECT_EQ(Holds(folder.File()), "the host's file");
  // SaveTempFile cannot remove the file, and leaves it empty: no partial answer.
  EXPECT_EQ(AsPlugin([&] { return g.SaveTempFile(folder.File()); }), "false");
  EXPECT_EQ(Holds(folder.File()), "empty");
  // With room again, the same queue is written whole.
  fs::remove(filler);
  EXPECT_EQ(AsPlugin([&] { return g.SaveTempFile(folder.File()); }), "true");
  EXPECT_EQ(Holds(folder.File(), answer), "the answer");
  EXPECT_EQ(Entries(small.path), std::vector<std::string>{"JWC_TEMP.TXT"});
}
#endif

TEST(TempFileSaveInPlace, FileSizeLimit) {
  // A limit on the size of files (RLIMIT_FSIZE) below the answer fails the
  // save before anything is written past it, so SIGXFSZ is never raised:
  // the plug-in need not ignore it.
  const struct {
    const char* name;
    bool inPlace;
    bool ignoreSignal;
  } cases[] = {
      {"in place, SIGXFSZ ignored", true, true},
      {"in place, SIGXFSZ not ignored", true, false},
      {"through a temporary file, SIGXFSZ not ignored", false, false},
  };
  TJGdata g;
  QueueSomeLines(g, 2000);
  const std::string answer = Answer(g);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    const ClosedFolder closed(dir.path() / "closed");
    const std::u16string fn = c.inPlace ? closed.File() : dir.File(u"JWC_TEMP.TXT");
    if (!c.inPlace) {
      testsupport::WriteBytes(fn, kHostsFile);
      fs::permissions(dir.path(), fs::perms::all);  // open to the plug-in
    }
    // True when WriteWholeFile fails and leaves the file whole, and
    // SaveTempFile fails.
    EXPECT_EQ(AsPlugin([&] {
                if (c.ignoreSignal) std::signal(SIGXFSZ, SIG_IGN);
                struct rlimit limit;
                ::getrlimit(RLIMIT_FSIZE, &limit);
                limit.rlim_cur = 16 * 1024;
                return ::setrlimit(RLIMIT_FSIZE, &limit) == 0 && !MyFunc::WriteWholeFile(fn, answer) &&
                       ReadBytes(fn) == kHostsFile && !g.SaveTempFile(fn);
              }),
              "true");
    if (c.inPlace) {
      EXPECT_EQ(Holds(fn), "empty");
    } else {
      EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"closed"});
    }
  }
}

TEST(TempFileSaveInPlace, TargetThatIsNoFileFailsAtOnce) {
  // A FIFO (with or without a reader), a device, or a link to one: no
  // temporary file may replace it and no write in place may block or feed it.
  ScratchDir dir;
  const fs::path fifo = dir.path() / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
  fs::permissions(fifo, fs::perms(0666));  // writable by the plug-in, whoever it runs as
  std::error_code error;
  fs::create_symlink(fifo, dir.path() / "to-fifo", error);
  fs::create_symlink("/dev/null", dir.path() / "to-null", error);
  if (error) GTEST_SKIP() << "no symbolic links can be made here: " << error.message();
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  const int readerlessFifoAt = 2;  // the reader goes before that case
  const struct {
    const char* name;
    const char* path;
  } cases[] = {{"FIFO with a reader", "fifo"}, {"link to a FIFO with a reader", "to-fifo"},
               {"FIFO", "fifo"},               {"link to a FIFO", "to-fifo"},
               {"link to a device", "to-null"}};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(cases[i].name);
    if (i == readerlessFifoAt) ::close(reader);
    const std::u16string fn = (dir.path() / cases[i].path).u16string();
    EXPECT_EQ(AsPlugin([&] {
                TJGdata g;
                g.SendMem(u"lg3");
                return g.SaveTempFile(fn) || MyFunc::WriteWholeFile(fn, "lg3\r\n");
              }),
              "false");
  }
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_TRUE(fs::is_symlink(dir.path() / "to-fifo"));
  EXPECT_TRUE(fs::is_symlink(dir.path() / "to-null"));
  EXPECT_EQ(Entries(dir.path()).size(), 3u);
}
#endif
