// Running programs (through the tools' runner) and reading their pictures.
#include "ExternalTools.h"

#include <fstream>

#include "common/FindOnPath.h"
#include "common/Process.h"

namespace drawtests {

// Empty when FindOnPath finds nothing, which REQUIRE_PROGRAM relies on.
std::string FindProgram(const std::string& name) { return tools::FindOnPath(name).string(); }

int RunProgram(const std::vector<std::string>& argv, const std::string& logPath,
               int timeoutSeconds) {
  tools::Command command;
  command.argv.assign(argv.begin(), argv.end());
  const tools::ProcessResult r = tools::RunProcess(command, timeoutSeconds);
  // Overwrites the log with the runner's error, then standard output, then standard error.
  std::ofstream(logPath, std::ios::binary) << r.error << r.standardOutput << r.standardError;
  // Any outcome other than a normal exit, such as a timeout or failed start, maps to -1.
  return r.outcome == tools::ProcessResult::Outcome::Exited ? static_cast<int>(r.exitCode) : -1;
}

bool LoadPng(const std::string& convert, const std::string& png, const std::string& scratchPpm,
             Image& image) {
  // Alpha off and depth 8 make convert write a binary P6 with a maximum value of 255, the only
  // form accepted below.
  if (RunProgram({convert, png, "-alpha", "off", "-depth", "8", "ppm:" + scratchPpm},
                 scratchPpm + ".log", 120) != 0) {
    return false;
  }
  std::ifstream in(scratchPpm, std::ios::binary);
  std::string magic;
  int maxValue = 0;
  in >> magic >> image.width >> image.height >> maxValue;
  // The header is assumed to hold no comments.
  in.get();  // the one blank after the header
  if (!in || magic != "P6" || maxValue != 255 || image.width <= 0 || image.height <= 0) return false;
  image.rgb.assign(static_cast<std::size_t>(image.width) * image.height * 3, 0);
  in.read(reinterpret_cast<char*>(image.rgb.data()), static_cast<std::streamsize>(image.rgb.size()));
  // False when the file ends before width x height x 3 bytes have been read.
  return static_cast<bool>(in);
}

}  // namespace drawtests
