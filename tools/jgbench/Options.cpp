// jgbench's command line: a table of options for each of its commands.
#include "Options.h"

#include <cstdlib>

#include "SampleDrawing.h"
#include "common/CommandLine.h"

namespace jgbench {
namespace {

// Every refusal message quotes the text as given, so the conversion to UTF-8 is done here once for
// all of them.
std::string Utf8(const std::u16string& s) { return MyFunc::Utf16ToUtf8(s); }

// A Take of --encoding into target (an encoding, or an optional one).
template <typename Target>
tools::Take Encoding(Target& target) {
  // The Take keeps a reference to target, so target must outlive the option table. It returns an
  // empty string when the text is taken and the refusal otherwise. Only the exact lower-case
  // spellings "utf8", "utf-8" and "ansi" are taken, so "UTF8" is refused.
  return [&target](const std::u16string& text) {
    if (text == u"utf8" || text == u"utf-8") {
      target = MyFunc::TextEncoding::Utf8;
    } else if (text == u"ansi") {
      target = MyFunc::TextEncoding::Ansi;
    } else {
      return "--encoding takes utf8 or ansi, not " + Utf8(text);
    }
    return std::string();
  };
}

// A Take of a whole number from 0 to max into target; refused with "NAME
// takes WHAT, not TEXT".
template <typename Target>
tools::Take Whole(Target& target, std::uint64_t max, std::string refusal) {
  // WholeNumber checks the range, so any text above max is refused before the cast, and the cast
  // relies on max fitting Target. The refusal reads, for example, "--seed takes a whole number up
  // to 4294967295, not -1".
  return [&target, max, refusal](const std::u16string& text) {
    const std::optional<std::uint64_t> n = tools::WholeNumber(text, max);
    if (!n) return refusal + ", not " + Utf8(text);
    target = static_cast<Target>(*n);
    return std::string();
  };
}

// Seconds: a decimal number above 0, at most a day.
bool ParseSeconds(const std::u16string& text, double& seconds) {
  // Only digits and at most one dot get through to StrToF, so a sign, an exponent, a blank or a
  // second dot is refused before any conversion. A text with no digit is refused as well.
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
  // The negated test also refuses a NaN. "0" and "0.0" fail the lower bound, "86400" is taken and
  // "86400.5" is refused.
  if (!(v > 0) || v > 86400) return false;
  // seconds is written only on success, so a refused --timeout leaves timeoutSeconds at its
  // earlier value, 30 unless set before.
  seconds = v;
  return true;
}

tools::OptionTable RunTable(RunOptions& o, std::optional<std::u16string>& plugin) {
  return {
      "run", "PLUGIN [options]", "run a plug-in as the host does",
      "run: copies the plug-in's folder to a scratch folder, writes the drawing there as\n"
      "JWC_TEMP.TXT, starts the plug-in (on Linux an .exe, .bat or .cmd through Wine;\n"
      "a .py script through python3, or $JGBENCH_PYTHON), and reads, audits and\n"
      "summarises its answer.\n",
      {
          {"--drawing", "FILE", "the exchange file to hand over (default: the shipped sample)",
           tools::Store(o.drawing)},
          {"--encoding", "utf8|ansi",
           "write it in UTF-8 with byte-order mark or in the ANSI code page (default: the "
           "drawing's own)",
           Encoding(o.encoding)},
          {"--timeout", "SECONDS", "end the plug-in and all it started after this long (default 30)",
           [&o](const std::u16string& text) {
             // Written inline rather than through Whole because seconds may have a fraction.
             if (ParseSeconds(text, o.timeoutSeconds)) return std::string();
             return "--timeout takes a number of seconds above 0 and at most 86400, not " + Utf8(text);
           }},
          {"--expect", "FILE", "compare the answer with this stored answer", tools::Store(o.expect)},
          {"--update-expected", "",
           "write the answer into the --expect file instead (so does the environment variable "
           "RIREVADE_UPDATE_EXPECTED=1)",
           tools::Set(o.updateExpected)},
          {"--report", "DIR", "also write report.html, report.json, drawing.svg, answer.svg",
           tools::Store(o.reportFolder)},
          {"--keep", "", "keep the scratch folder and print where it is", tools::Set(o.keepScratch)},
      },
      tools::StoreOne(plugin, "plug-in"),
      "Exit status: 0 ran, no findings, matches; 1 findings or differs; 2 the plug-in\n"
      "failed (did not start, crashed, timed out), the arguments are wrong, or another\n"
      "error (a file that cannot be written, the summary lost); 130 interrupted (Ctrl-C:\n"
      "the plug-in is ended with everything it started, the scratch folder removed).\n"};
}

tools::OptionTable DrawingTable(DrawingOptions& o) {
  return {
      "drawing", "[options]", "write a sample exchange file",
      "drawing: an exchange file as the host writes it, with every record kind, Japanese\n"
      "texts, curve groups and dimensions.\n",
      {
          {"-o", "FILE", "write it into FILE (default: standard output)", tools::Store(o.output)},
          {"--entities", "N", "about this many entities (default 200)",
           Whole(o.entities, 100000000, "--entities takes a whole number up to 100000000")},
          {"--encoding", "utf8|ansi", "UTF-8 with byte-order mark (default) or the ANSI code page",
           Encoding(o.encoding)},
          {"--seed", "N", "another seed gives another drawing (default 1)",
           Whole(o.seed, 4294967295u, "--seed takes a whole number up to 4294967295")},
          {"--curve-groups", "P", "P percent more curve groups of three lines (default 0)",
           Whole(o.extraCurveGroupPercent, 100, "--curve-groups takes a percentage from 0 to 100")},
          {"--only", "KIND,...",
           "only these kinds: line, curve, circle, arc, text, point, mark, dimension, block, "
           "solid, round-solid",
           [&o](const std::u16string& text) {
             // The list is split at commas, and the loop runs while from <= size. So an empty
             // text, a doubled comma or a trailing comma yields an empty kind, and that empty kind
             // also goes through IsStepKindName.
             const std::string list = Utf8(text);
             std::size_t from = 0;
             while (from <= list.size()) {
               std::size_t to = list.find(',', from);
               if (to == std::string::npos) to = list.size();
               const std::string kind = list.substr(from, to - from);
               if (!bench::IsStepKindName(kind)) return "--only: unknown kind \"" + kind + "\"";
               // Kinds are appended, so a repeated --only adds to the list and duplicates are
               // kept. A kind checked before a later refused one stays in the list.
               o.only.push_back(kind);
               from = to + 1;
             }
             return std::string();
           }},
      },
      nullptr,
      ""};
}

}  // namespace

std::optional<int> ReadCommandLine(const std::vector<std::u16string>& args, CommandLine& line) {
  std::optional<std::u16string> plugin;
  // The order of the tables fixes read.table: 0 is run and 1 is drawing.
  const tools::Tool tool{"jgbench", {RunTable(line.run, plugin), DrawingTable(line.drawing)}};
  const tools::ReadResult read = tools::ReadCommandLine(tool, args);
  // A status here means the help, the version or a usage error has already been told, and jgbench
  // ends with it.
  if (read.exitStatus) return read.exitStatus;
  if (read.table == 1) {
    line.verb = CommandLine::Verb::Drawing;
    return std::nullopt;
  }
  line.verb = CommandLine::Verb::Run;
  RunOptions& o = line.run;
  if (!plugin) return tools::UsageError(tool, "run needs the plug-in to run");
  o.plugin = *plugin;
  // The golden-file tools' update mode, for a whole CTest run at once.
  if (const char* update = std::getenv("RIREVADE_UPDATE_EXPECTED");
      o.expect && update != nullptr && std::string(update) == "1") {
    o.updateExpected = true;
  }
  // This refusal can come only from an explicit --update-expected, because the environment
  // variable never sets the flag without --expect.
  if (o.updateExpected && !o.expect) return tools::UsageError(tool, "--update-expected needs --expect FILE");
  return std::nullopt;
}

}  // namespace jgbench
