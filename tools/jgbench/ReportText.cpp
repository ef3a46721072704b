// The text summary.
#include <algorithm>
#include <cinttypes>

#include "DrawingFile.h"
#include "Report.h"

namespace jgbench {
namespace {

// Unlike the HTML version, names go out unescaped and an empty list gives an empty string; callers
// check for emptiness before printing.
std::string Counts(const std::vector<std::pair<std::string, std::int64_t>>& counts) {
  std::string s;
  for (const auto& [name, n] : counts) {
    if (!s.empty()) s += ", ";
    s += name + " " + std::to_string(n);
  }
  return s;
}

// The last lines of a captured stream, each led by two blanks.
void WriteTail(std::FILE* out, const char* title, const std::string& text, std::size_t maxLines) {
  // An empty stream prints nothing, not even its title.
  if (text.empty()) return;
  std::vector<std::string> lines;
  std::size_t from = 0;
  // Cuts at each LF and drops a trailing CR, so CR LF output prints cleanly. A final LF adds no
  // empty last line, because the loop stops once from reaches the end: "a\r\nb\n" gives "a" and
  // "b".
  while (from < text.size()) {
    std::size_t to = text.find('\n', from);
    if (to == std::string::npos) to = text.size();
    std::string line = text.substr(from, to - from);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    from = to + 1;
  }
  std::fprintf(out, "%s (%s%s):\n", title, Lines(lines.size()).c_str(),
               lines.size() > maxLines ? ", the last shown" : "");
  for (std::size_t k = lines.size() > maxLines ? lines.size() - maxLines : 0; k < lines.size(); ++k) {
    std::fprintf(out, "  %s\n", lines[k].c_str());
  }
}

}  // namespace

// Only exactly one is singular, so 0 gives "0 lines".
std::string Lines(std::size_t n) { return std::to_string(n) + (n == 1 ? " line" : " lines"); }

std::string FindingText(const RirEvade::Finding& f) {
  std::string where;
  if (f.line > 0) {
    where = "line " + std::to_string(f.line);
    if (f.item >= 0) where += ", item " + std::to_string(f.item);
    where += ": ";
  }
  return where + std::string(RirEvade::SeverityName(f.severity)) + ": " + f.code + ": " + f.message;
}

void WriteTextSummary(const Report& r, std::FILE* out) {
  std::fprintf(out, "plug-in: %s, started %s\n", r.plugin.c_str(), r.runner.c_str());
  std::fprintf(out, "drawing: %s, written in %s\n", r.drawing.c_str(), EncodingName(r.encoding));
  const tools::ProcessResult& p = r.process;
  switch (p.outcome) {
    case tools::ProcessResult::Outcome::NotStarted: std::fprintf(out, "run: not started\n"); break;
    case tools::ProcessResult::Outcome::Exited:
      std::fprintf(out, "run: exited with status %lld after %.2f s\n", p.exitCode, p.seconds);
      break;
    case tools::ProcessResult::Outcome::Crashed:
      std::fprintf(out, "run: crashed (%s) after %.2f s\n", p.error.c_str(), p.seconds);
      break;
    case tools::ProcessResult::Outcome::TimedOut:
      std::fprintf(out, "run: timed out after %.2f s; ended with everything it started\n", p.seconds);
      break;
    case tools::ProcessResult::Outcome::Interrupted:
      std::fprintf(out, "run: interrupted after %.2f s; ended with everything it started\n", p.seconds);
      break;
  }
  WriteTail(out, "standard output", p.standardOutput, 10);
  WriteTail(out, "standard error", p.standardError, 10);
  // After a failure only the run and the output tails are printed. The answer, findings and
  // comparison are left out.
  if (!r.failure.empty()) {
    std::fprintf(out, "result: the plug-in failed (2)\n");
    return;
  }

  const Answer& a = r.answer;
  const AnswerSummary& s = r.summary;
  switch (a.state) {
    case Answer::State::NoFile:
      std::fprintf(out, "answer: no file (the plug-in removed JWC_TEMP.TXT); the host does nothing\n");
      break;
    case Answer::State::Unchanged:
      std::fprintf(out, "answer: none; JWC_TEMP.TXT is as the host wrote it, and the host does nothing\n");
      break;
    case Answer::State::Nothing:
      std::fprintf(out, "answer: \"hq\" alone in %s; the host does nothing\n", EncodingName(a.encoding));
      break;
    case Answer::State::Commands:
      std::fprintf(out, "answer: %zu lines in %s: %" PRId64 " attribute, %" PRId64 " entity, %" PRId64
                   " group, %" PRId64 " comment, %" PRId64 " other\n",
                   a.text.size(), EncodingName(a.encoding), s.attributeCommands, s.entityCommands,
                   s.groupCommands, s.comments, s.otherCommands);
      if (!s.attributeChanges.empty()) {
        std::fprintf(out, "  attribute changes: %s\n", Counts(s.attributeChanges).c_str());
      }
      // The total is always printed, and the parenthesised breakdown only when there is one.
      std::fprintf(out, "  entities drawn: %" PRId64 "%s%s%s\n", s.entitiesTotal,
                   s.entitiesDrawn.empty() ? "" : " (", Counts(s.entitiesDrawn).c_str(),
                   s.entitiesDrawn.empty() ? "" : ")");
      for (const std::string& c : s.commentTexts) std::fprintf(out, "  comment: %s\n", c.c_str());
      break;
  }
  if (r.comparedGivenBack) {
    const GivenBack& g = r.givenBack;
    // An answer that gives none back draws something else: no list then.
    const bool list = g.givenBack > 0;
    // When nothing is given back but something was given, a note takes the place of the list. When
    // nothing was given, neither appears.
    std::fprintf(out, "  entities given back: %" PRId64 " of %" PRId64 " given%s\n", g.givenBack, g.given,
                 list || g.given == 0 ? "" : " (the answer gives none of them back)");
    for (std::size_t k = 0; list && k < g.missing.size() && k < 50; ++k) {
      std::fprintf(out, "    entity %d: %s\n", static_cast<int>(g.missing[k].entity), g.missing[k].message.c_str());
    }
    if (list && g.missing.size() > 50) std::fprintf(out, "    ... %zu more\n", g.missing.size() - 50);
  }

  if (r.findings.empty()) {
    std::fprintf(out, "findings: none\n");
  } else {
    std::fprintf(out, "findings: %zu\n", r.findings.size());
    for (std::size_t k = 0; k < r.findings.size() && k < 50; ++k) {
      std::fprintf(out, "  %s\n", FindingText(r.findings[k]).c_str());
    }
    if (r.findings.size() > 50) std::fprintf(out, "  ... %zu more\n", r.findings.size() - 50);
  }

  if (r.compared) {
    if (!r.Differs()) {
      std::fprintf(out, "expected answer %s: matches\n", r.expected.c_str());
    } else {
      std::fprintf(out, "expected answer %s: differs", r.expected.c_str());
      // The counts are printed only when there are diff lines, so a difference of encoding alone
      // reads just "differs".
      if (!r.diff.lines.empty()) {
        std::fprintf(out, " (%s removed, %zu added)", Lines(r.diff.removed).c_str(), r.diff.added);
      }
      std::fprintf(out, "\n");
      if (!r.encodingDifference.empty()) std::fprintf(out, "  %s\n", r.encodingDifference.c_str());
      for (std::size_t k = 0; k < r.diff.lines.size() && k < 200; ++k) {
        std::fprintf(out, "%s\n", r.diff.lines[k].c_str());
      }
      // Held lines beyond the 200 printed, plus those never held: 250 held and 40 left out give 50
      // + 40 = 90.
      const std::size_t more = r.diff.lines.size() - std::min<std::size_t>(r.diff.lines.size(), 200) + r.diff.linesLeftOut;
      if (more > 0) std::fprintf(out, "... %zu more lines of the diff (see --report)\n", more);
    }
  }
  // Reached only when there is no failure. A nonzero status is named by whether there are findings
  // and whether the answer differs, and it falls back to "differs" when there are no findings.
  const char* verdict = r.status == 0 ? "ok" : !r.findings.empty() && r.Differs() ? "findings, and differs"
                                               : !r.findings.empty()              ? "findings"
                                                                                  : "differs";
  std::fprintf(out, "result: %s (%d)\n", verdict, r.status);
}

}  // namespace jgbench
