// The entry point the tools share: the arguments as UTF-16, and what the tool
// throws (out of memory, a path it cannot convert) told on the error stream
// instead of ending the program unexplained. Windows hands the arguments over
// in UTF-16 only through the wide entry point (link with -municode under
// MinGW); elsewhere they are UTF-8. Each tool's entry point is one line:
//
//   int wmain(int argc, wchar_t** argv) { return tools::ToolMain("jgdump", argc, argv, Run); }
//   int main(int argc, char** argv) { return tools::ToolMain("jgdump", argc, argv, Run); }
//
// Every tool ends with status 0 when all is well, 1 for findings or an answer
// that differs, and kErrorStatus for every error, in every mode.
//
// Header only, so that a tool built on its own against an installed package
// needs nothing but this folder beside its own.
#ifndef RIREVADE_TOOLS_TOOLMAIN_H
#define RIREVADE_TOOLS_TOOLMAIN_H

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

using ToolRun = int (*)(const std::vector<std::u16string>& args);

// The exit status of every error: a usage error, a file that cannot be read
// or written, what a tool throws.
inline constexpr int kErrorStatus = 2;

// run(args); when it throws, "NAME: what" on the error stream and kErrorStatus.
inline int RunCaught(const char* name, ToolRun run, const std::vector<std::u16string>& args) {
  try {
    return run(args);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", name, e.what());
    return kErrorStatus;
  }
}

#ifdef _WIN32
inline int ToolMain(const char* name, int argc, wchar_t** argv, ToolRun run) {
  std::vector<std::u16string> args;
  for (int k = 1; k < argc; ++k) {
    const std::wstring_view arg(argv[k]);
    args.emplace_back(arg.begin(), arg.end());
  }
  return RunCaught(name, run, args);
}
#else
// An argument that is not UTF-8 is refused: read leniently it would name
// another file.
inline int ToolMain(const char* name, int argc, char** argv, ToolRun run) {
  std::vector<std::u16string> args;
  try {
    for (int k = 1; k < argc; ++k) args.push_back(std::filesystem::path(argv[k]).u16string());
  } catch (const std::exception&) {
    std::fprintf(stderr, "%s: an argument is not UTF-8\n", name);
    return kErrorStatus;
  }
  return RunCaught(name, run, args);
}
#endif

}  // namespace tools

#endif  // RIREVADE_TOOLS_TOOLMAIN_H
