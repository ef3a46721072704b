// What the scratch copy needs of the file system beyond std::filesystem, which
// does not tell links alike on every system: whether an entry is a symbolic
// link (or a junction), where a link leads, making a link, and removing a
// tree without ever following a link.
#ifndef JGBENCH_FOLDERTREE_H
#define JGBENCH_FOLDERTREE_H

#include <filesystem>

namespace jgbench {

enum class EntryKind { Missing, File, Folder, Link, Other };

// What the entry itself is: a symbolic link or a junction is a Link, never
// what it leads to; Other is a pipe, a socket or a device.
EntryKind EntryKindOf(const std::filesystem::path& path);

// A link's text as written in it; empty on Windows, where FinalPath alone
// tells where a link leads, and when the link cannot be read.
std::filesystem::path LinkText(const std::filesystem::path& link);

// The absolute path with every link on the way followed; empty when it leads
// nowhere.
std::filesystem::path FinalPath(const std::filesystem::path& path);

// Makes a symbolic link at `at` that leads to target (on Windows a folder's
// link when folder is true); false when the system refuses, as Windows does
// without the privilege to make links.
bool MakeLink(const std::filesystem::path& at, const std::filesystem::path& target, bool folder);

// Removes path and everything under it. Links are removed as links: what
// they lead to is never touched. Read-only folders and files are made
// writable first. False when something stays.
bool RemoveTree(const std::filesystem::path& path);

}  // namespace jgbench

#endif  // JGBENCH_FOLDERTREE_H
