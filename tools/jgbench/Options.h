// jgbench's command line.
#ifndef JGBENCH_OPTIONS_H
#define JGBENCH_OPTIONS_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "MyFunc/MyFunc.h"

namespace jgbench {

// jgbench run PLUGIN [options]
struct RunOptions {
  std::u16string plugin;
  std::optional<std::u16string> drawing;             // default: the shipped sample
  std::optional<MyFunc::TextEncoding> encoding;      // default: the drawing's own
  double timeoutSeconds = 30;
  std::optional<std::u16string> expect;
  bool updateExpected = false;                        // write the answer into --expect
  std::optional<std::u16string> reportFolder;
  bool keepScratch = false;
};

// jgbench drawing [options]
struct DrawingOptions {
  std::optional<std::u16string> output;  // default: standard output
  std::int64_t entities = 200;
  MyFunc::TextEncoding encoding = MyFunc::TextEncoding::Utf8;
  std::uint32_t seed = 1;
  std::uint32_t extraCurveGroupPercent = 0;
  std::vector<std::string> only;         // entity kinds to keep; empty for all
};

struct CommandLine {
  enum class Verb { Run, Drawing };
  Verb verb = Verb::Run;
  RunOptions run;
  DrawingOptions drawing;
};

// Reads the arguments (without the program's name) into line. The exit status
// when jgbench ends at once (after the help, the version, or a usage error
// told on standard error); nothing when it goes on with line.
std::optional<int> ReadCommandLine(const std::vector<std::u16string>& args, CommandLine& line);

}  // namespace jgbench

#endif  // JGBENCH_OPTIONS_H
