// jgbench's command line.
#ifndef JGBENCH_OPTIONS_H
#define JGBENCH_OPTIONS_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "MyFunc/MyFunc.h"

namespace jgbench {

extern const char kUsage[];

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
  enum class Verb { Help, Run, Drawing };
  Verb verb = Verb::Help;
  RunOptions run;
  DrawingOptions drawing;
};

// Reads the arguments (without the program's name); false with error set when
// they are not understood.
bool ParseCommandLine(const std::vector<std::u16string>& args, CommandLine& line, std::string& error);

}  // namespace jgbench

#endif  // JGBENCH_OPTIONS_H
