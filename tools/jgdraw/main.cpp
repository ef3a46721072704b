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
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "MyFunc/MyFunc.h"
#include "RirEvade/Draw.h"
#include "RirEvade/RirEvade.h"
#include "RunProgram.h"
#include "common/ToolMain.h"

namespace {

constexpr char kUsage[] =
    "usage: jgdraw [options] [FILE]\n"
    "Draws the exchange file FILE (default: JWC_TEMP.TXT in the current folder) as SVG.\n"
    "  -o OUT.svg         write the SVG into OUT.svg (default: standard output, unless\n"
    "                     --png is given)\n"
    "  --png OUT.png      also write a PNG, rendered by rsvg-convert (librsvg)\n"
    "  --paper            fit the paper frame instead of the entities\n"
    "  --width N          picture width in pixels (default 1600)\n"
    "  --height N         picture height in pixels (default: from the drawing's proportions)\n"
    "  --margin N         free pixels around the drawing (default 16)\n"
    "  --background C     CSS colour behind the drawing (default #ffffff; none for none)\n"
    "Exit status 2 for every error; what could not be drawn does not change it.\n";

constexpr std::size_t kFindingsShown = 100;

std::string Utf8(const std::u16string& s) { return std::filesystem::path(s).u8string(); }

bool ParseCount(const std::u16string& text, std::int32_t& value) {
  if (text.empty() || text.size() > 6) return false;
  std::int32_t v = 0;
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') return false;
    v = v * 10 + (c - u'0');
  }
  value = v;
  return true;
}

// A path as another program's argument: one that begins with '-' would be
// taken for an option, so it is led by "./" (the same file).
std::u16string AsOperand(const std::u16string& path) {
  return !path.empty() && path[0] == u'-' ? u"./" + path : path;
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

int Run(const std::vector<std::u16string>& args) {
  std::u16string input = u"JWC_TEMP.TXT", svgPath, pngPath;
  bool haveInput = false;
  RirEvade::DrawOptions options;
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::u16string& arg = args[k];
    const bool takesValue = arg == u"-o" || arg == u"--png" || arg == u"--width" ||
                            arg == u"--height" || arg == u"--margin" || arg == u"--background";
    if (takesValue && k + 1 >= args.size()) {
      std::fprintf(stderr, "jgdraw: %s needs a value\n%s", Utf8(arg).c_str(), kUsage);
      return 2;
    }
    if (arg == u"-h" || arg == u"--help") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (arg == u"-o") {
      svgPath = args[++k];
    } else if (arg == u"--png") {
      pngPath = args[++k];
    } else if (arg == u"--paper") {
      options.fit = RirEvade::DrawOptions::Fit::Paper;
    } else if (arg == u"--width" || arg == u"--height" || arg == u"--margin") {
      std::int32_t& field = arg == u"--width"    ? options.width
                            : arg == u"--height" ? options.height
                                                 : options.margin;
      if (!ParseCount(args[++k], field)) {
        std::fprintf(stderr, "jgdraw: %s takes a number of pixels\n", Utf8(arg).c_str());
        return 2;
      }
    } else if (arg == u"--background") {
      const std::u16string& colour = args[++k];
      options.background = colour == u"none" ? std::string() : Utf8(colour);
    } else if (!arg.empty() && arg[0] == u'-' && arg != u"-") {
      std::fprintf(stderr, "jgdraw: unknown option %s\n%s", Utf8(arg).c_str(), kUsage);
      return 2;
    } else if (haveInput) {
      std::fprintf(stderr, "jgdraw: more than one file given\n%s", kUsage);
      return 2;
    } else {
      input = arg;
      haveInput = true;
    }
  }

  // Before any work: a PNG needs rsvg-convert.
  std::filesystem::path rsvg;
  if (!pngPath.empty()) {
    rsvg = jgdraw::FindOnPath("rsvg-convert");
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

  int status = 0;
  if (!pngPath.empty()) {
    const int code = jgdraw::RunProgram(rsvg, {u"-o", AsOperand(pngPath), AsOperand(svgFile)});
    if (code != 0) {
      std::fprintf(stderr, "jgdraw: rsvg-convert failed (status %d); no PNG written\n", code);
      status = 2;
    }
  }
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
