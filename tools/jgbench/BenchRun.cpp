// jgbench run and jgbench drawing, step by step.
#include "BenchRun.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "Answer.h"
#include "Audit.h"
#include "Compare.h"
#include "DrawingFile.h"
#include "Launcher.h"
#include "Report.h"
#include "SampleDrawing.h"
#include "ScratchFolder.h"

namespace jgbench {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kMaxFolderBytes = std::uintmax_t(512) << 20;

std::string Utf8(const std::u16string& s) { return MyFunc::Utf16ToUtf8(s); }

int Fail(const std::string& message) {
  std::fprintf(stderr, "jgbench: %s\n", message.c_str());
  return 2;
}

// The drawing's settings, so that the answer is drawn on the same sheet with
// the same scales, text kinds and colours.
void CopyDrawingHeader(const RirEvade::TJGdata& from, RirEvade::TJGdata& to) {
  to.Jikukaku = from.Jikukaku;
  to.ZumenFile = from.ZumenFile;
  to.LGrpScale = from.LGrpScale;
  to.ZumenXsize = from.ZumenXsize;
  to.ZumenYsize = from.ZumenYsize;
  to.Mojisyu = from.Mojisyu;
  to.RGB = from.RGB;
  to.Zusun = from.Zusun;
  to.AreaX1 = from.AreaX1;
  to.AreaY1 = from.AreaY1;
  to.AreaX2 = from.AreaX2;
  to.AreaY2 = from.AreaY2;
  to.LGrpStat = from.LGrpStat;
  to.LGrpName = from.LGrpName;
  to.LayStat = from.LayStat;
  to.LayName = from.LayName;
}

std::string RunnerName(const fs::path& plugin, const Launch& launch) {
  const PluginKind kind = KindOf(plugin);
  if (!launch.interpreter.empty()) return "through " + launch.interpreter.u8string();
  if (launch.throughWine) {
    const std::string prefix = " (prefix " + launch.command.environment.front().second + ")";
    return (kind == PluginKind::BatchFile ? "through Wine's cmd" : "through Wine") + prefix;
  }
#ifdef _WIN32
  return kind == PluginKind::BatchFile ? "through cmd /c" : "with CreateProcess";
#else
  return "directly";
#endif
}

std::string FailureLine(const std::string& plugin, const ProcessResult& p, double timeout) {
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%g", timeout);
  switch (p.outcome) {
    case ProcessResult::Outcome::NotStarted: return plugin + " could not be started: " + p.error;
    case ProcessResult::Outcome::Crashed: return plugin + " crashed: " + p.error;
    case ProcessResult::Outcome::TimedOut:
      return plugin + " did not end within " + seconds +
             " s; it was ended together with every process it started";
    case ProcessResult::Outcome::Exited: break;
  }
  return {};
}

// The lines to compare: none where the host does nothing without a file.
std::vector<std::u16string> ComparedLines(const Answer& a) {
  return a.state == Answer::State::NoFile || a.state == Answer::State::Unchanged
             ? std::vector<std::u16string>{}
             : a.lines;
}

void Compare(const std::string& expectedBytes, Report& r) {
  const std::vector<std::u16string> expected =
      MyFunc::SplitLines(MyFunc::DecodeText(expectedBytes));
  const Answer& a = r.answer;
  const bool answered = a.state == Answer::State::Nothing || a.state == Answer::State::Commands;
  std::size_t mark = 0;
  const MyFunc::TextEncoding expectedEncoding = MyFunc::DetectTextEncoding(expectedBytes, mark);
  if (!expectedBytes.empty() && answered && expectedEncoding != a.encoding) {
    r.encodingDifference = std::string("the expected answer is in ") + EncodingName(expectedEncoding) +
                           ", the answer in " + EncodingName(a.encoding);
  }
  const std::string actualName =
      std::string("answer") + (a.state == Answer::State::NoFile      ? " (no file)"
                               : a.state == Answer::State::Unchanged ? " (none: the file is as the host wrote it)"
                                                                     : "");
  r.diff = DiffLines(expected, ComparedLines(a), r.expected, actualName);
}

bool WriteReportFiles(const fs::path& folder, const Report& r, std::string& error) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (!fs::is_directory(folder, ec)) {
    error = "the report folder " + folder.u8string() + " cannot be made";
    return false;
  }
  const std::pair<const char*, std::string> files[] = {
      {"report.html", HtmlReport(r)},
      {"report.json", JsonReport(r)},
      {"drawing.svg", r.before.svg},
      {"answer.svg", r.haveAnswerPicture ? r.drawn.svg : std::string()},
  };
  for (const auto& [name, bytes] : files) {
    const fs::path path = folder / name;
    if (std::string(name) == "answer.svg" && !r.haveAnswerPicture) {
      fs::remove(path, ec);
      continue;
    }
    if (!MyFunc::WriteWholeFile(path.u16string(), bytes)) {
      error = "cannot write " + path.u8string();
      return false;
    }
  }
  return true;
}

}  // namespace

int RunBench(const RunOptions& o) {
  Report r;
  r.plugin = Utf8(o.plugin);
  r.timeoutSeconds = o.timeoutSeconds;

  // The arguments first: nothing is started for bad input.
  std::error_code ec;
  const fs::path plugin = fs::absolute(fs::path(o.plugin), ec);
  if (ec || !fs::exists(plugin, ec)) return Fail("the plug-in " + r.plugin + " is not found");
  if (fs::is_directory(plugin, ec)) {
    return Fail("the plug-in " + r.plugin + " is a folder; name the plug-in's program in it");
  }
  if (!fs::is_regular_file(plugin, ec)) return Fail("the plug-in " + r.plugin + " is not a file");

  DrawingFile drawing;
  if (o.drawing) {
    std::string error;
    if (!LoadDrawing(*o.drawing, drawing, error)) return Fail(error);
  } else {
    drawing = SampleDrawingFile();
  }
  r.drawing = drawing.shownName;
  r.encoding = o.encoding ? *o.encoding : HostEncoding(drawing);

  std::string expectedBytes;
  if (o.expect && !o.updateExpected) {
    r.compared = true;
    r.expected = Utf8(*o.expect);
    if (!MyFunc::FileFound(*o.expect) || !MyFunc::ReadWholeFile(*o.expect, expectedBytes)) {
      return Fail("the expected answer " + r.expected +
                  " is not found or cannot be read (--update-expected writes it)");
    }
  }

  // The scratch copy of the plug-in's folder, with the drawing in it.
  ScratchFolder scratch;
  if (scratch.path().empty()) return Fail(scratch.error());
  if (o.keepScratch) scratch.Keep();
  if (!scratch.CopyFrom(plugin.parent_path(), kMaxFolderBytes)) return Fail(scratch.error());
  const fs::path copy = scratch.path() / plugin.filename();
  const std::u16string exchange = (scratch.path() / "JWC_TEMP.TXT").u16string();
  const std::string written = BytesInEncoding(drawing, r.encoding);
  if (!MyFunc::WriteWholeFile(exchange, written)) {
    return Fail("cannot write " + Utf8(exchange));
  }
  auto before = std::make_unique<RirEvade::TJGdata>();
  before->OpenTempFile(exchange);

  // The run.
  Launch launch = PrepareLaunch(copy);
  if (!launch.error.empty()) return Fail("cannot start " + r.plugin + ": " + launch.error);
  r.runner = RunnerName(plugin, launch);
  r.process = RunProcess(launch.command, o.timeoutSeconds);
  if (launch.throughWine) InterpretWineRun(r.process);
  r.failure = FailureLine(r.plugin, r.process, o.timeoutSeconds);
  if (o.keepScratch) std::fprintf(stderr, "jgbench: note: the scratch folder is kept: %s\n", scratch.path().u8string().c_str());

  // The answer.
  auto drawn = std::make_unique<RirEvade::TJGdata>();
  if (r.failure.empty()) {
    r.answer = ReadAnswer(exchange, written);
    if (r.answer.state == Answer::State::Commands || r.answer.state == Answer::State::Nothing) {
      r.findings = AuditAnswer(r.answer.bytes);
      CopyDrawingHeader(*before, *drawn);
      drawn->OpenTempFile(exchange);
    }
    if (r.answer.state == Answer::State::Commands) {
      r.comparedGivenBack = true;
      r.givenBack = CompareGivenBack(*before, *drawn);
    }
    if (r.process.exitCode != 0) {
      r.findings.insert(r.findings.begin(),
                        {0, -1, -1, "exit-status",
                         "the plug-in ended with status " + std::to_string(r.process.exitCode)});
    }
    r.summary = Summarise(r.answer, *drawn);
    if (o.expect && o.updateExpected) {
      const bool none = r.answer.state == Answer::State::NoFile || r.answer.state == Answer::State::Unchanged;
      if (!MyFunc::WriteWholeFile(*o.expect, none ? std::string() : r.answer.bytes)) {
        return Fail("cannot write the expected answer " + Utf8(*o.expect));
      }
      std::fprintf(stderr, "jgbench: note: the expected answer %s was written from this answer\n",
                   Utf8(*o.expect).c_str());
    } else if (r.compared) {
      Compare(expectedBytes, r);
    }
  }
  r.status = !r.failure.empty() ? 2 : (!r.findings.empty() || r.Differs()) ? 1 : 0;

  if (o.reportFolder) {
    RirEvade::DrawOptions options;
    options.width = 1200;
    r.before = RirEvade::DrawSvg(*before);
    r.haveAnswerPicture = drawn->EntN > 0;
    if (r.haveAnswerPicture) {
      options.background.clear();
      r.drawn = RirEvade::DrawSvg(*drawn, options);
    }
  }
  before.reset();
  drawn.reset();

  WriteTextSummary(r, stdout);
  std::fflush(stdout);
  if (o.reportFolder) {
    std::string error;
    if (!WriteReportFiles(fs::path(*o.reportFolder), r, error)) return Fail(error);
  }
  if (!r.failure.empty()) return Fail(r.failure);
  return r.status;
}

int WriteSampleDrawing(const DrawingOptions& o) {
  bench::ExchangeFileOptions options;
  options.entities = o.entities;
  options.encoding = o.encoding == MyFunc::TextEncoding::Ansi ? bench::FileEncoding::Ansi
                                                              : bench::FileEncoding::Utf8WithMark;
  options.seed = o.seed;
  options.extraCurveGroupPercent = o.extraCurveGroupPercent;
  if (!o.only.empty()) {
    options.kinds = 0;
    for (const std::string& kind : o.only) options.kinds |= bench::StepKindBit(kind);
  }
  const bench::ExchangeFile file = bench::GenerateExchangeFile(options);
  if (o.output) {
    if (!MyFunc::WriteWholeFile(*o.output, file.bytes)) return Fail("cannot write " + Utf8(*o.output));
    return 0;
  }
#ifdef _WIN32
  std::fflush(stdout);
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  if (std::fwrite(file.bytes.data(), 1, file.bytes.size(), stdout) != file.bytes.size() ||
      std::fflush(stdout) != 0) {
    return Fail("cannot write the drawing to standard output");
  }
  return 0;
}

}  // namespace jgbench
