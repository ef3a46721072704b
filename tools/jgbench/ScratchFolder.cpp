// Making, filling and removing the scratch folder.
#include "ScratchFolder.h"

#include <chrono>
#include <random>
#include <system_error>

#ifndef _WIN32
#include <cstdlib>
#include <cstring>
#endif

namespace jgbench {

ScratchFolder::ScratchFolder() {
  std::error_code ec;
  const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  if (ec) {
    error_ = "no temporary folder: " + ec.message();
    return;
  }
#ifdef _WIN32
  std::mt19937_64 random(static_cast<std::uint64_t>(
      std::chrono::steady_clock::now().time_since_epoch().count()));
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path candidate = base / ("jgbench-" + std::to_string(random() % 100000000));
    if (std::filesystem::create_directory(candidate, ec)) {
      path_ = candidate;
      return;
    }
  }
  error_ = "cannot make a folder in " + base.u8string();
#else
  std::string pattern = (base / "jgbench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    error_ = "cannot make a folder in " + base.string() + ": " + std::strerror(errno);
    return;
  }
  path_ = pattern;
#endif
}

ScratchFolder::~ScratchFolder() {
  if (path_.empty() || keep_) return;
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

bool ScratchFolder::CopyFrom(const std::filesystem::path& folder, std::uintmax_t maxBytes) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::uintmax_t total = 0;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code sizeError;
    if (it->is_regular_file(sizeError) && !it->is_symlink(sizeError)) total += it->file_size(sizeError);
    if (total > maxBytes) {
      error_ = "the plug-in's folder " + folder.u8string() + " holds more than " +
               std::to_string(maxBytes >> 20) + " MB; give the plug-in a folder of its own";
      return false;
    }
  }
  if (!ec) {
    fs::copy(folder, path_, fs::copy_options::recursive |
                                fs::copy_options::overwrite_existing, ec);
  }
  if (ec) {
    error_ = "cannot copy the plug-in's folder " + folder.u8string() + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace jgbench
