// jgbench: runs a plug-in as the host does, checks its answer and reports;
// writes sample drawings. See Options.cpp for the command line.
#include <cstdio>
#include <string>
#include <vector>

#include "BenchRun.h"
#include "Options.h"
#include "common/ToolMain.h"

namespace {

int Run(const std::vector<std::u16string>& args) {
  jgbench::CommandLine line;
  std::string error;
  if (!jgbench::ParseCommandLine(args, line, error)) {
    std::fprintf(stderr, "jgbench: %s (jgbench --help tells the usage)\n", error.c_str());
    return 2;
  }
  switch (line.verb) {
    case jgbench::CommandLine::Verb::Help:
      if (std::fputs(jgbench::kUsage, stdout) < 0 || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "jgbench: cannot write the usage to standard output\n");
        return 2;
      }
      return 0;
    case jgbench::CommandLine::Verb::Run: return jgbench::RunBench(line.run);
    case jgbench::CommandLine::Verb::Drawing: return jgbench::WriteSampleDrawing(line.drawing);
  }
  return 2;
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) { return tools::ToolMain("jgbench", argc, argv, Run); }
#else
int main(int argc, char** argv) { return tools::ToolMain("jgbench", argc, argv, Run); }
#endif
