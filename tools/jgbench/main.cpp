// jgbench: runs a plug-in as the host does, checks its answer and reports;
// writes sample drawings. See Options.cpp for the command line.
#include <string>
#include <vector>

#include "BenchRun.h"
#include "Options.h"
#include "common/ToolMain.h"

namespace {

int Run(const std::vector<std::u16string>& args) {
  jgbench::CommandLine line;
  if (const auto done = jgbench::ReadCommandLine(args, line)) return *done;
  return line.verb == jgbench::CommandLine::Verb::Run ? jgbench::RunBench(line.run)
                                                      : jgbench::WriteSampleDrawing(line.drawing);
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) { return tools::ToolMain("jgbench", argc, argv, Run); }
#else
int main(int argc, char** argv) { return tools::ToolMain("jgbench", argc, argv, Run); }
#endif
