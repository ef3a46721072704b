// jgbench: runs a plug-in as the host does, checks its answer and reports;
// writes sample drawings. See Options.cpp for the command line.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchRun.h"
#include "Options.h"

namespace {

int Run(const std::vector<std::u16string>& args) {
  jgbench::CommandLine line;
  std::string error;
  if (!jgbench::ParseCommandLine(args, line, error)) {
    std::fprintf(stderr, "jgbench: %s (jgbench --help tells the usage)\n", error.c_str());
    return 2;
  }
  switch (line.verb) {
    case jgbench::CommandLine::Verb::Help: std::fputs(jgbench::kUsage, stdout); return 0;
    case jgbench::CommandLine::Verb::Run: return jgbench::RunBench(line.run);
    case jgbench::CommandLine::Verb::Drawing: return jgbench::WriteSampleDrawing(line.drawing);
  }
  return 2;
}

// Run, with what it throws (out of memory, a path it cannot convert) told.
int RunCaught(const std::vector<std::u16string>& args) {
  try {
    return Run(args);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "jgbench: %s\n", e.what());
    return 2;
  }
}

}  // namespace

#ifdef _WIN32
// Windows hands over the arguments in UTF-16 only through the wide entry point.
int wmain(int argc, wchar_t** argv) {
  std::vector<std::u16string> args;
  for (int k = 1; k < argc; ++k) {
    std::wstring_view arg(argv[k]);
    args.emplace_back(arg.begin(), arg.end());
  }
  return RunCaught(args);
}
#else
int main(int argc, char** argv) {
  std::vector<std::u16string> args;
  try {
    for (int k = 1; k < argc; ++k) args.push_back(std::filesystem::path(argv[k]).u16string());
  } catch (const std::exception&) {
    std::fprintf(stderr, "jgbench: an argument is not UTF-8\n");
    return 2;
  }
  return RunCaught(args);
}
#endif
