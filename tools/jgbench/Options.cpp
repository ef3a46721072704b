// Parsing jgbench's arguments.
#include "Options.h"

#include <cstdlib>
#include <filesystem>

#include "SampleDrawing.h"

namespace jgbench {

const char kUsage[] =
    "usage: jgbench run PLUGIN [options]   run a plug-in as the host does\n"
    "       jgbench drawing [options]      write a sample exchange file\n"
    "\n"
    "run: copies the plug-in's folder to a scratch folder, writes the drawing there as\n"
    "JWC_TEMP.TXT, starts the plug-in (on Linux an .exe, .bat or .cmd through Wine;\n"
    "a .py script through python3, or $JGBENCH_PYTHON),\n"
    "and reads, audits and summarises its answer.\n"
    "  --drawing FILE        the exchange file to hand over (default: the shipped sample)\n"
    "  --encoding utf8|ansi  write it in UTF-8 with byte-order mark or in the ANSI code\n"
    "                        page (default: the drawing's own)\n"
    "  --timeout SECONDS     end the plug-in and all it started after this long (default 30)\n"
    "  --expect FILE         compare the answer with this stored answer\n"
    "  --update-expected     write the answer into the --expect file instead (so does\n"
    "                        the environment variable RIREVADE_UPDATE_EXPECTED=1)\n"
    "  --report DIR          also write report.html, report.json, drawing.svg, answer.svg\n"
    "  --keep                keep the scratch folder and print where it is\n"
    "Exit status: 0 ran, no findings, matches; 1 findings or differs; 2 the plug-in\n"
    "failed (did not start, crashed, timed out), the arguments are wrong, or another\n"
    "error (a file that cannot be written, the summary lost); 130 interrupted (Ctrl-C:\n"
    "the plug-in is ended with everything it started, the scratch folder removed).\n"
    "\n"
    "drawing: an exchange file as the host writes it, with every record kind, Japanese\n"
    "texts, curve groups and dimensions.\n"
    "  -o FILE               write it into FILE (default: standard output)\n"
    "  --entities N          about this many entities (default 200)\n"
    "  --encoding utf8|ansi  UTF-8 with byte-order mark (default) or the ANSI code page\n"
    "  --seed N              another seed gives another drawing (default 1)\n"
    "  --curve-groups P      P percent more curve groups of three lines (default 0)\n"
    "  --only KIND,...       only these kinds: line, curve, circle, arc, text, point, mark,\n"
    "                        dimension, block, solid, round-solid\n";

namespace {

std::string Utf8(const std::u16string& s) { return MyFunc::Utf16ToUtf8(s); }

bool ParseEncoding(const std::u16string& text, MyFunc::TextEncoding& encoding) {
  if (text == u"utf8" || text == u"utf-8") {
    encoding = MyFunc::TextEncoding::Utf8;
  } else if (text == u"ansi") {
    encoding = MyFunc::TextEncoding::Ansi;
  } else {
    return false;
  }
  return true;
}

bool ParseWhole(const std::u16string& text, std::uint64_t max, std::uint64_t& value) {
  if (text.empty() || text.size() > 10) return false;
  std::uint64_t v = 0;
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') return false;
    v = v * 10 + static_cast<std::uint64_t>(c - u'0');
  }
  if (v > max) return false;
  value = v;
  return true;
}

// Seconds: a decimal number above 0, at most a day.
bool ParseSeconds(const std::u16string& text, double& seconds) {
  bool digits = false, dot = false;
  for (char16_t c : text) {
    if (c >= u'0' && c <= u'9') {
      digits = true;
    } else if (c == u'.' && !dot) {
      dot = true;
    } else {
      return false;
    }
  }
  if (!digits) return false;
  const double v = MyFunc::StrToF(text);
  if (!(v > 0) || v > 86400) return false;
  seconds = v;
  return true;
}

bool TakesValue(const std::u16string& arg) {
  return arg == u"--drawing" || arg == u"--encoding" || arg == u"--timeout" || arg == u"--expect" ||
         arg == u"--report" || arg == u"-o" || arg == u"--entities" || arg == u"--seed" ||
         arg == u"--curve-groups" || arg == u"--only";
}

bool ParseRun(const std::vector<std::u16string>& args, RunOptions& o, std::string& error) {
  bool havePlugin = false;
  for (std::size_t k = 1; k < args.size(); ++k) {
    const std::u16string& arg = args[k];
    if (TakesValue(arg) && k + 1 >= args.size()) {
      error = Utf8(arg) + " needs a value";
      return false;
    }
    if (arg == u"--drawing") {
      o.drawing = args[++k];
    } else if (arg == u"--encoding") {
      MyFunc::TextEncoding e;
      if (!ParseEncoding(args[++k], e)) {
        error = "--encoding takes utf8 or ansi, not " + Utf8(args[k]);
        return false;
      }
      o.encoding = e;
    } else if (arg == u"--timeout") {
      if (!ParseSeconds(args[++k], o.timeoutSeconds)) {
        error = "--timeout takes a number of seconds above 0 and at most 86400, not " + Utf8(args[k]);
        return false;
      }
    } else if (arg == u"--expect") {
      o.expect = args[++k];
    } else if (arg == u"--update-expected") {
      o.updateExpected = true;
    } else if (arg == u"--report") {
      o.reportFolder = args[++k];
    } else if (arg == u"--keep") {
      o.keepScratch = true;
    } else if (!arg.empty() && arg[0] == u'-') {
      error = "unknown option " + Utf8(arg) + " of run";
      return false;
    } else if (havePlugin) {
      error = "more than one plug-in given (" + Utf8(o.plugin) + ", " + Utf8(arg) + ")";
      return false;
    } else {
      o.plugin = arg;
      havePlugin = true;
    }
  }
  if (!havePlugin) {
    error = "run needs the plug-in to run";
    return false;
  }
  // The golden-file tools' update mode, for a whole CTest run at once.
  if (const char* update = std::getenv("RIREVADE_UPDATE_EXPECTED");
      o.expect && update != nullptr && std::string(update) == "1") {
    o.updateExpected = true;
  }
  if (o.updateExpected && !o.expect) {
    error = "--update-expected needs --expect FILE";
    return false;
  }
  return true;
}

bool ParseDrawing(const std::vector<std::u16string>& args, DrawingOptions& o, std::string& error) {
  for (std::size_t k = 1; k < args.size(); ++k) {
    const std::u16string& arg = args[k];
    if (TakesValue(arg) && k + 1 >= args.size()) {
      error = Utf8(arg) + " needs a value";
      return false;
    }
    std::uint64_t n = 0;
    if (arg == u"-o") {
      o.output = args[++k];
    } else if (arg == u"--encoding") {
      if (!ParseEncoding(args[++k], o.encoding)) {
        error = "--encoding takes utf8 or ansi, not " + Utf8(args[k]);
        return false;
      }
    } else if (arg == u"--entities") {
      if (!ParseWhole(args[++k], 100000000, n)) {
        error = "--entities takes a whole number up to 100000000, not " + Utf8(args[k]);
        return false;
      }
      o.entities = static_cast<std::int64_t>(n);
    } else if (arg == u"--seed") {
      if (!ParseWhole(args[++k], 4294967295u, n)) {
        error = "--seed takes a whole number up to 4294967295, not " + Utf8(args[k]);
        return false;
      }
      o.seed = static_cast<std::uint32_t>(n);
    } else if (arg == u"--curve-groups") {
      if (!ParseWhole(args[++k], 100, n)) {
        error = "--curve-groups takes a percentage from 0 to 100, not " + Utf8(args[k]);
        return false;
      }
      o.extraCurveGroupPercent = static_cast<std::uint32_t>(n);
    } else if (arg == u"--only") {
      const std::string list = Utf8(args[++k]);
      std::size_t from = 0;
      while (from <= list.size()) {
        std::size_t to = list.find(',', from);
        if (to == std::string::npos) to = list.size();
        const std::string kind = list.substr(from, to - from);
        if (!bench::IsStepKindName(kind)) {
          error = "--only: unknown kind \"" + kind + "\"";
          return false;
        }
        o.only.push_back(kind);
        from = to + 1;
      }
    } else {
      error = "unknown argument " + Utf8(arg) + " of drawing";
      return false;
    }
  }
  return true;
}

}  // namespace

bool ParseCommandLine(const std::vector<std::u16string>& args, CommandLine& line, std::string& error) {
  if (args.empty() || args[0] == u"-h" || args[0] == u"--help" || args[0] == u"help") {
    line.verb = CommandLine::Verb::Help;
    return true;
  }
  if (args[0] == u"run") {
    line.verb = CommandLine::Verb::Run;
    return ParseRun(args, line.run, error);
  }
  if (args[0] == u"drawing") {
    line.verb = CommandLine::Verb::Drawing;
    return ParseDrawing(args, line.drawing, error);
  }
  error = "unknown command " + Utf8(args[0]) + " (run or drawing)";
  return false;
}

}  // namespace jgbench
