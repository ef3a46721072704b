// jgbench run and jgbench drawing, step by step.
#include "BenchRun.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "Answer.h"
#include "Audit.h"
#include "Compare.h"
#include "DrawingFile.h"
#include "common/Interrupt.h"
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

// After an interrupt: the plug-in's tree is ended by then, and the scratch
// folder goes as RunBench returns.
int Interrupt(const ScratchFolder& scratch, bool keep) {
  const std::string folder = keep ? "is kept: " + scratch.path().u8string() : std::string("is removed");
  std::fprintf(stderr, "jgbench: interrupted (%s); nothing the plug-in started runs, and the scratch folder %s\n",
               tools::InterruptName(), folder.c_str());
  return tools::InterruptedStatus();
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

std::string FailureLine(const std::string& plugin, const tools::ProcessResult& p, double timeout) {
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%g", timeout);
  switch (p.outcome) {
    case tools::ProcessResult::Outcome::NotStarted: return plugin + " could not be started: " + p.error;
    case tools::ProcessResult::Outcome::Crashed: return plugin + " crashed: " + p.error;
    case tools::ProcessResult::Outcome::TimedOut:
      return plugin + " did not end within " + seconds +
             " s; it was ended together with every process it started";
    case tools::ProcessResult::Outcome::Interrupted: return plugin + " was interrupted";
    case tools::ProcessResult::Outcome::Exited: break;
  }
  return {};
}

// The expected answer.
struct Expected {
  TextLines text;
  MyFunc::TextEncoding encoding = MyFunc::TextEncoding::Ansi;
  bool empty = true;
};

// The lines to compare: none where the host does nothing without a file.
const TextLines& ComparedLines(const Answer& a) {
  static const TextLines none;
  return a.state == Answer::State::NoFile || a.state == Answer::State::Unchanged ? none : a.text;
}

void Compare(const Expected& expected, Report& r) {
  const Answer& a = r.answer;
  const bool answered = a.state == Answer::State::Nothing || a.state == Answer::State::Commands;
  if (!expected.empty && answered && expected.encoding != a.encoding) {
    r.encodingDifference = std::string("the expected answer is in ") + EncodingName(expected.encoding) +
                           ", the answer in " + EncodingName(a.encoding);
  }
  const std::string actualName =
      std::string("answer") + (a.state == Answer::State::NoFile      ? " (no file)"
                               : a.state == Answer::State::Unchanged ? " (none: the file is as the host wrote it)"
                                                                     : "");
  r.diff = DiffLines(expected.text, ComparedLines(a), r.expected, actualName, 3, 1000, kDiffLinesHeld);
}

// A file of the report written into NAME.partial beside its place, which it
// takes only when the whole report is written (Commit), so that an earlier
// report stays whole when this one fails; removed when not committed.
class StagedFile {
 public:
  explicit StagedFile(fs::path path) : path_(std::move(path)), partial_(path_) { partial_ += ".partial"; }
  ~StagedFile() {
    std::error_code ec;
    if (!partial_.empty()) fs::remove(partial_, ec);
  }
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  const fs::path& path() const { return path_; }
  const fs::path& partial() const { return partial_; }
  bool Commit() {
    std::error_code ec;
    fs::rename(partial_, path_, ec);
    if (!ec) partial_.clear();
    return !ec;
  }

 private:
  fs::path path_, partial_;
};

// Draws g into the file's partial, streamed; only the first kPictureEntities
// entities are drawn: g's count is cut to them.
bool DrawPicture(RirEvade::TJGdata& g, const RirEvade::DrawOptions& options, const StagedFile& file,
                 RirEvade::Drawing& drawing) {
  g.EntN = std::min(g.EntN, kPictureEntities);
  std::ofstream out(file.partial(), std::ios::binary | std::ios::trunc);
  if (out) drawing = RirEvade::DrawSvg(g, out, options);
  out.close();
  return static_cast<bool>(out);
}

// The rest of the report: answer.svg from drawn (the answer on the drawing's
// sheet, cut to what the picture draws), report.json and report.html; then
// the drawing's picture, drawn before the run, takes its name too.
bool WriteReportFiles(const fs::path& folder, Report& r, RirEvade::TJGdata& drawn, StagedFile& drawing,
                      std::string& error) {
  StagedFile answer(folder / "answer.svg");
  r.haveAnswerPicture = drawn.EntN > 0;
  if (r.haveAnswerPicture) {
    RirEvade::DrawOptions options;
    options.width = 1200;
    options.background.clear();
    if (!DrawPicture(drawn, options, answer, r.drawn) || !answer.Commit()) {
      error = "cannot write " + answer.path().u8string();
      return false;
    }
  } else {
    std::error_code ec;
    fs::remove(answer.path(), ec);
  }
  for (const auto& [name, bytes] : {std::pair<const char*, std::string>{"report.json", JsonReport(r)},
                                    std::pair<const char*, std::string>{"report.html", HtmlReport(r)}}) {
    const fs::path path = folder / name;
    if (!MyFunc::WriteWholeFile(path.u16string(), bytes)) {
      error = "cannot write " + path.u8string();
      return false;
    }
  }
  if (!drawing.Commit()) {
    error = "cannot write " + drawing.path().u8string();
    return false;
  }
  return true;
}

}  // namespace

int RunBench(const RunOptions& o) {
  // Ctrl-C and the like only mark the run from here on; each step looks at
  // the mark, and returning ends what runs and removes the scratch folder.
  const tools::InterruptGuard interrupts;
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

  Expected expected;
  if (o.expect && !o.updateExpected) {
    r.compared = true;
    r.expected = Utf8(*o.expect);
    std::string bytes;
    if (!MyFunc::FileFound(*o.expect) || !MyFunc::ReadWholeFile(*o.expect, bytes)) {
      return Fail("the expected answer " + r.expected +
                  " is not found or cannot be read (--update-expected writes it)");
    }
    std::size_t mark = 0;
    expected.encoding = MyFunc::DetectTextEncoding(bytes, mark);
    expected.empty = bytes.empty();
    expected.text = TextLines(std::move(bytes));
  }

  // The report's folder, before anything runs.
  std::unique_ptr<StagedFile> drawingPicture;
  if (o.reportFolder) {
    const fs::path folder(*o.reportFolder);
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec)) return Fail("the report folder " + folder.u8string() + " cannot be made");
    drawingPicture = std::make_unique<StagedFile>(folder / "drawing.svg");
  }

  // The scratch copy of the plug-in's folder, with the drawing in it.
  ScratchFolder scratch;
  if (scratch.path().empty()) return Fail(scratch.error());
  if (o.keepScratch) scratch.Keep();
  const bool copied = scratch.CopyFrom(plugin.parent_path(), kMaxFolderBytes);
  if (tools::Interrupted()) return Interrupt(scratch, o.keepScratch);
  if (!copied) return Fail(scratch.error());
  const fs::path copy = scratch.path() / plugin.filename();
  const std::u16string exchange = (scratch.path() / "JWC_TEMP.TXT").u16string();
  std::string written = BytesInEncoding(std::move(drawing), r.encoding);
  if (!MyFunc::WriteWholeFile(exchange, written)) {
    return Fail("cannot write " + Utf8(exchange));
  }
  // The drawing as read: its settings go to the answer's object, so that the
  // answer is drawn on the same sheet, and the report's picture of it is
  // drawn now, so that it is not held beside the answer.
  auto drawn = std::make_unique<RirEvade::TJGdata>();
  GivenEntities given;
  {
    auto before = std::make_unique<RirEvade::TJGdata>();
    before->OpenTempFile(exchange);
    CopyDrawingHeader(*before, *drawn);
    r.drawingEntities = before->EntN;
    given = TakeGiven(*before);
    if (drawingPicture && !DrawPicture(*before, RirEvade::DrawOptions(), *drawingPicture, r.before)) {
      return Fail("cannot write " + drawingPicture->partial().u8string());
    }
  }

  // The run.
  Launch launch = PrepareLaunch(copy);
  if (tools::Interrupted()) return Interrupt(scratch, o.keepScratch);
  if (!launch.error.empty()) return Fail("cannot start " + r.plugin + ": " + launch.error);
  r.runner = RunnerName(plugin, launch);
  r.process = tools::RunProcess(launch.command, o.timeoutSeconds);
  if (tools::Interrupted()) return Interrupt(scratch, o.keepScratch);
  if (launch.throughWine) InterpretWineRun(r.process);
  r.failure = FailureLine(r.plugin, r.process, o.timeoutSeconds);
  if (o.keepScratch) std::fprintf(stderr, "jgbench: note: the scratch folder is kept: %s\n", scratch.path().u8string().c_str());

  // The answer: its bytes, and what the library reads of them.
  if (r.failure.empty()) {
    r.answer = ReadAnswer(exchange, std::move(written));
    const bool answered = r.answer.state == Answer::State::Commands || r.answer.state == Answer::State::Nothing;
    if (answered) r.findings = AuditAnswer(r.answer.text.bytes());
    if (o.expect && o.updateExpected) {
      if (!MyFunc::WriteWholeFile(*o.expect, r.answer.text.bytes())) {
        return Fail("cannot write the expected answer " + Utf8(*o.expect));
      }
      std::fprintf(stderr, "jgbench: note: the expected answer %s was written from this answer\n",
                   Utf8(*o.expect).c_str());
    }
    if (answered) drawn->OpenTempFile(exchange);
    if (r.answer.state == Answer::State::Commands) {
      r.comparedGivenBack = true;
      r.givenBack = CompareGivenBack(given, *drawn);
    }
    if (r.process.exitCode != 0) {
      r.findings.insert(r.findings.begin(),
                        {0, -1, -1, "exit-status",
                         "the plug-in ended with status " + std::to_string(r.process.exitCode)});
    }
    r.summary = Summarise(r.answer, *drawn);
    if (r.compared) Compare(expected, r);
    expected = Expected();
  }
  r.status = !r.failure.empty() ? 2 : (!r.findings.empty() || r.Differs()) ? 1 : 0;
  if (tools::Interrupted()) return Interrupt(scratch, o.keepScratch);

  WriteTextSummary(r, stdout);
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    return Fail("cannot write the summary to standard output");
  }
  if (o.reportFolder) {
    std::string error;
    if (!WriteReportFiles(fs::path(*o.reportFolder), r, *drawn, *drawingPicture, error)) return Fail(error);
  }
  if (tools::Interrupted()) return Interrupt(scratch, o.keepScratch);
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
