// jgdraw: draws an exchange file as SVG, and as PNG through rsvg-convert.
//
//   jgdraw [options] [FILE]
//
// FILE defaults to JWC_TEMP.TXT in the current folder. What could not be
// drawn is listed on standard error; the picture is still written (status 0).
// Every error (usage, a file that cannot be read, a picture that cannot be
// written, rsvg-convert missing or failing) ends with status 2.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "MyFunc/MyFunc.h"
#include "RirEvade/Draw.h"
#include "RirEvade/RirEvade.h"
#include "common/CommandLine.h"
#include "common/FindOnPath.h"
#include "common/Interrupt.h"
#include "common/Process.h"
#include "common/ToolMain.h"

namespace {

constexpr std::size_t kFindingsShown = 100;

std::string Utf8(const std::u16string& s) { return std::filesystem::path(s).u8string(); }

// A Take that reads a number of pixels into field.
tools::Take Pixels(const char* option, std::int32_t& field) {
  return [option, &field](const std::u16string& text) {
    const std::optional<std::uint64_t> n = tools::WholeNumber(text, 999999);
    if (!n) return std::string(option) + " takes a number of pixels";
    field = static_cast<std::int32_t>(*n);
    return std::string();
  };
}

// A path as another program's argument: one that begins with '-' would be
// taken for an option, so it is led by "./" (the same file).
std::filesystem::path AsOperand(const std::u16string& path) {
  return std::filesystem::path(!path.empty() && path[0] == u'-' ? u"./" + path : path);
}

// Lists what could not be drawn on standard error, the first hundred of it.
void ReportFindings(const std::string& shown, const std::vector<RirEvade::Finding>& findings) {
  for (std::size_t k = 0; k < findings.size() && k < kFindingsShown; ++k) {
    const RirEvade::Finding& f = findings[k];
    if (f.entity >= 0) {
      std::fprintf(stderr, "jgdraw: %s: entity %d: %s: %s\n", shown.c_str(),
                   static_cast<int>(f.entity), f.code.c_str(), f.message.c_str());
    } else {
      std::fprintf(stderr, "jgdraw: %s: %s: %s\n", shown.c_str(), f.code.c_str(),
                   f.message.c_str());
    }
  }
  if (findings.size() > kFindingsShown) {
    std::fprintf(stderr, "jgdraw: %s: %zu more findings\n", shown.c_str(),
                 findings.size() - kFindingsShown);
  }
}

// Renders svgFile into pngFile with rsvg-convert, passing on what it says;
// the exit status: 0, kErrorStatus when it failed, or the status of an
// interrupt.
int RenderPng(const std::filesystem::path& rsvg, const std::u16string& pngFile,
              const std::u16string& svgFile) {
  tools::Command command;
  command.argv = {rsvg, "-o", AsOperand(pngFile), AsOperand(svgFile)};
  const tools::ProcessResult r = tools::RunProcess(command);
  std::fwrite(r.standardOutput.data(), 1, r.standardOutput.size(), stdout);
  std::fwrite(r.standardError.data(), 1, r.standardError.size(), stderr);
  switch (r.outcome) {
    case tools::ProcessResult::Outcome::Exited:
      if (r.exitCode == 0) return 0;
      std::fprintf(stderr, "jgdraw: rsvg-convert failed (status %lld); no PNG written\n", r.exitCode);
      return tools::kErrorStatus;
    case tools::ProcessResult::Outcome::Interrupted:
      std::fprintf(stderr, "jgdraw: interrupted (%s); no PNG written\n", tools::InterruptName());
      return tools::InterruptedStatus();
    default:
      std::fprintf(stderr, "jgdraw: rsvg-convert failed (%s); no PNG written\n", r.error.c_str());
      return tools::kErrorStatus;
  }
}

int Run(const std::vector<std::u16string>& args) {
  std::optional<std::u16string> file;
  std::u16string svgPath, pngPath;
  RirEvade::DrawOptions options;
  const tools::Tool tool{"jgdraw", {{
      "", "[options] [FILE]", "",
      "Draws the exchange file FILE (default: JWC_TEMP.TXT in the current folder) as SVG.\n",
      {
          {"-o", "OUT.svg", "write the SVG into OUT.svg (default: standard output, unless --png is given)",
           tools::Store(svgPath)},
          {"--png", "OUT.png", "also write a PNG, rendered by rsvg-convert (librsvg)", tools::Store(pngPath)},
          {"--paper", "", "fit the paper frame instead of the entities",
           [&](const std::u16string&) {
             options.fit = RirEvade::DrawOptions::Fit::Paper;
             return std::string();
           }},
          {"--width", "N", "picture width in pixels (default 1600)", Pixels("--width", options.width)},
          {"--height", "N", "picture height in pixels (default: from the drawing's proportions)",
           Pixels("--height", options.height)},
          {"--margin", "N", "free pixels around the drawing (default 16)", Pixels("--margin", options.margin)},
          {"--background", "C", "CSS colour behind the drawing (default #ffffff; none for none)",
           [&](const std::u16string& colour) {
             options.background = colour == u"none" ? std::string() : Utf8(colour);
             return std::string();
           }},
      },
      tools::StoreOne(file, "file"),
      "Exit status 2 for every error; what could not be drawn does not change it.\n"}}};
  if (const auto done = tools::ReadCommandLine(tool, args).exitStatus) return *done;
  const std::u16string input = file.value_or(u"JWC_TEMP.TXT");

  // Before any work: a PNG needs rsvg-convert.
  std::filesystem::path rsvg;
  if (!pngPath.empty()) {
    rsvg = tools::FindOnPath("rsvg-convert");
    if (rsvg.empty()) {
      std::fprintf(stderr,
                   "jgdraw: --png needs rsvg-convert (librsvg; on Debian the package "
                   "librsvg2-bin), which is not on PATH\n");
      return 2;
    }
  }

  const std::string shown = Utf8(input);
  if (!MyFunc::FileFound(input)) {
    std::fprintf(stderr, "jgdraw: %s: not found, or not a file\n", shown.c_str());
    return 2;
  }
  auto g = std::make_unique<RirEvade::TJGdata>();
  if (!g->OpenTempFile(input)) {
    std::fprintf(stderr, "jgdraw: %s: cannot be read\n", shown.c_str());
    return 2;
  }

  // The SVG goes straight to its file, or to standard output when neither
  // file is asked for; rsvg-convert reads it from a file: the one asked for,
  // or a temporary one beside the PNG.
  const bool toStdout = svgPath.empty() && pngPath.empty();
  const bool temporary = svgPath.empty() && !pngPath.empty();
  const std::u16string svgFile = temporary ? pngPath + u".svg.tmp" : svgPath;
  RirEvade::Drawing drawing;
  bool written = false;
  if (toStdout) {
#ifdef _WIN32
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    drawing = RirEvade::DrawSvg(*g, std::cout, options);
    written = static_cast<bool>(std::cout.flush());
  } else {
    std::ofstream out(std::filesystem::path(svgFile), std::ios::binary | std::ios::trunc);
    if (out) drawing = RirEvade::DrawSvg(*g, out, options);
    out.close();
    written = static_cast<bool>(out);
  }
  g.reset();
  ReportFindings(shown, drawing.findings);
  if (!written) {
    std::fprintf(stderr, "jgdraw: %s: the SVG could not be written\n",
                 toStdout ? "standard output" : Utf8(svgFile).c_str());
    if (temporary) {
      std::error_code ec;
      std::filesystem::remove(std::filesystem::path(svgFile), ec);
    }
    return 2;
  }

  const int status = pngPath.empty() ? 0 : RenderPng(rsvg, pngPath, svgFile);
  if (temporary) {
    std::error_code ec;
    std::filesystem::remove(std::filesystem::path(svgFile), ec);
  }
  return status;
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) { return tools::ToolMain("jgdraw", argc, argv, Run); }
#else
int main(int argc, char** argv) { return tools::ToolMain("jgdraw", argc, argv, Run); }
#endif
