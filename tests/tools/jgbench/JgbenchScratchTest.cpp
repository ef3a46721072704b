// jgbench's scratch copy of a plug-in's folder: symbolic links stay links and
// nothing is followed out of the folder; read-only folders neither stop the
// copy nor keep the scratch folder from going.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif
#ifdef __linux__
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "ScratchFolder.h"
#include "TestSupport.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ScratchDir;

void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

#ifndef _WIN32
// Where a link in the copy leads, every link followed; empty when nowhere.
fs::path LeadsTo(const fs::path& link) {
  std::error_code ec;
  const fs::path p = fs::canonical(link, ec);
  return ec ? fs::path() : p;
}

TEST(JgbenchScratch, LinksStayLinksAndNothingOutsideIsCopied) {
  ScratchDir dir;
  const fs::path plugin = dir.path() / "plugin", outside = dir.path() / "outside";
  fs::create_directories(plugin / "sub");
  fs::create_directories(outside / "docs");
  WriteText(plugin / "real.txt", "real\n");
  WriteText(outside / "docs" / "a.txt", "a\n");
  // A gigabyte that takes no room on the disk, far past the limit below.
  WriteText(outside / "big.bin", "");
  fs::resize_file(outside / "big.bin", std::uintmax_t(1) << 30);

  struct Link {
    const char* at;
    fs::path text;
  };
  const Link links[] = {
      {"in", "real.txt"},
      {"in-absolute", plugin / "real.txt"},
      {"sub/up", "../real.txt"},
      {"here", "."},
      {"big", outside / "big.bin"},
      {"sub/big-relative", "../../outside/big.bin"},
      {"docs", "../outside/docs"},
      {".#notes.txt", "someone@host.4242:1700000000"},  // an editor's lock: it leads nowhere
  };
  for (const Link& l : links) fs::create_symlink(l.text, plugin / l.at);

  jgbench::ScratchFolder scratch;
  ASSERT_TRUE(scratch.CopyFrom(plugin, 1 << 20)) << scratch.error();
  const fs::path copy = scratch.path();
  const fs::path real = fs::canonical(copy / "real.txt");
  struct Want {
    const char* at;
    fs::path leadsTo;  // empty: nowhere
    const char* text;  // the link's own text where it must stay as written
  };
  const Want wants[] = {
      {"in", real, "real.txt"},
      {"in-absolute", real, nullptr},  // into the copy, not back to the author's file
      {"sub/up", real, "../real.txt"},
      {"here", fs::canonical(copy), "."},
      {"big", fs::canonical(outside / "big.bin"), nullptr},
      {"sub/big-relative", fs::canonical(outside / "big.bin"), nullptr},
      {"docs", fs::canonical(outside / "docs"), nullptr},
      {".#notes.txt", {}, "someone@host.4242:1700000000"},
  };
  for (const Want& w : wants) {
    const fs::path at = copy / w.at;
    ASSERT_TRUE(fs::is_symlink(fs::symlink_status(at))) << w.at;
    EXPECT_EQ(LeadsTo(at), w.leadsTo) << w.at;
    if (w.text != nullptr) {
      EXPECT_EQ(fs::read_symlink(at), fs::path(w.text)) << w.at;
    }
  }
  // Only the real file became data.
  std::uintmax_t bytes = 0;
  for (fs::recursive_directory_iterator it(copy), end; it != end; ++it) {
    if (it->is_regular_file() && !it->is_symlink()) bytes += it->file_size();
  }
  EXPECT_EQ(bytes, 5u);
}
#endif

#ifdef __linux__
// Takes from this process the power to pass over permissions, which root
// has: a read-only folder then stops root's writes as it stops a user's.
void WithoutPermissionOverride() {
  if (geteuid() != 0) return;
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[2] = {};
  if (syscall(SYS_capget, &header, data) != 0) std::_Exit(3);
  for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
    data[cap / 32].effective &= ~(1u << (cap % 32));
  }
  if (syscall(SYS_capset, &header, data) != 0) std::_Exit(3);
}

// The copy of a folder with read-only folders in it, then read-only folders
// left in the copy as a plug-in may leave them; exits 0 when the copy worked,
// kept the folders read-only, and the scratch folder went.
[[noreturn]] void CopyReadOnlyFolders(const fs::path& plugin) {
  WithoutPermissionOverride();
  std::string problems;
  fs::path made;
  {
    jgbench::ScratchFolder scratch;
    made = scratch.path();
    if (!scratch.CopyFrom(plugin, 1 << 20)) {
      problems += "the copy failed: " + scratch.error() + "\n";
    } else {
      const fs::path locked = scratch.path() / "locked";
      if (!fs::exists(locked / "inner" / "note.txt")) problems += "locked/inner/note.txt is not copied\n";
      if ((fs::status(locked).permissions() & fs::perms::owner_write) != fs::perms::none) {
        problems += "locked is writable in the copy\n";
      }
      fs::create_directories(scratch.path() / "left" / "shut");
      WriteText(scratch.path() / "left" / "shut" / "note.txt", "left\n");
      chmod((scratch.path() / "left" / "shut").c_str(), 0);
      chmod((scratch.path() / "left").c_str(), 0555);
    }
  }
  if (made.empty() || fs::exists(made)) problems += "the scratch folder " + made.string() + " stays\n";
  std::fputs(problems.c_str(), stderr);
  std::_Exit(problems.empty() ? 0 : 1);
}

TEST(JgbenchScratch, ReadOnlyFoldersNeitherStopTheCopyNorStay) {
  ScratchDir dir;
  const fs::path plugin = dir.path() / "plugin";
  fs::create_directories(plugin / "locked" / "inner");
  WriteText(plugin / "plugin.txt", "plug-in\n");
  WriteText(plugin / "locked" / "note.txt", "kept\n");
  WriteText(plugin / "locked" / "inner" / "note.txt", "kept\n");
  chmod((plugin / "locked" / "inner").c_str(), 0555);
  chmod((plugin / "locked").c_str(), 0555);
  EXPECT_EXIT(CopyReadOnlyFolders(plugin), ::testing::ExitedWithCode(0), "");
}
#endif

#ifdef _WIN32
TEST(JgbenchScratch, ReadOnlyEntriesThePlugInLeavesDoNotStay) {
  fs::path made;
  {
    jgbench::ScratchFolder scratch;
    made = scratch.path();
    const fs::path locked = scratch.path() / "locked";
    fs::create_directories(locked / "inner");
    WriteText(locked / "inner" / "note.txt", "left\n");
    for (const fs::path& p : {locked / "inner" / "note.txt", locked / "inner", locked}) {
      SetFileAttributesW(p.wstring().c_str(), FILE_ATTRIBUTE_READONLY);
    }
  }
  EXPECT_FALSE(made.empty());
  EXPECT_FALSE(fs::exists(made));
}
#endif

// A link the plug-in leaves in its scratch folder is removed as a link: what
// it leads to stays.
TEST(JgbenchScratch, RemovingTheScratchFolderLeavesWhatItsLinksLeadTo) {
  ScratchDir dir;
  fs::create_directories(dir.path() / "outside");
  WriteText(dir.path() / "outside" / "keep.txt", "keep\n");
  fs::path made;
  {
    jgbench::ScratchFolder scratch;
    made = scratch.path();
#ifdef _WIN32
    // (Wine answers true and makes nothing.)
    if (!CreateSymbolicLinkW((made / "out").wstring().c_str(), (dir.path() / "outside").wstring().c_str(),
                             SYMBOLIC_LINK_FLAG_DIRECTORY | 0x2 /* without the privilege */) ||
        GetFileAttributesW((made / "out").wstring().c_str()) == INVALID_FILE_ATTRIBUTES) {
      GTEST_SKIP() << "this system makes no symbolic links here";
    }
#else
    fs::create_directory_symlink(dir.path() / "outside", made / "out");
#endif
  }
  EXPECT_TRUE(fs::exists(dir.path() / "outside" / "keep.txt"));
  EXPECT_FALSE(fs::exists(made));
}

}  // namespace
