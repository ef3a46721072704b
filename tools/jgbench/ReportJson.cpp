// report.json; its texts are taken as UTF-8 (ill-formed bytes become U+FFFD).
#include <cstdio>

#include "DrawingFile.h"
#include "Report.h"
#include "common/QuotedText.h"

namespace jgbench {
namespace {

// Three decimals in every case, so 1.5 becomes "1.500" and 0.0004 becomes "0.000".
std::string Number(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.3f", v);
  return buffer;
}

// Keeps the pairs in their order; each name goes through JsonString. For example,
// {"line",3},{"arc",1} gives {"line":3,"arc":1}, and an empty list gives {}.
std::string CountsObject(const std::vector<std::pair<std::string, std::int64_t>>& counts) {
  std::string s = "{";
  for (std::size_t k = 0; k < counts.size(); ++k) {
    if (k > 0) s += ",";
    s += tools::JsonString(counts[k].first) + ":" + std::to_string(counts[k].second);
  }
  return s + "}";
}

// TimedOut breaks out of the switch to the return below it. That return also answers for any value
// outside the listed outcomes.
const char* OutcomeName(tools::ProcessResult::Outcome o) {
  switch (o) {
    case tools::ProcessResult::Outcome::NotStarted: return "not-started";
    case tools::ProcessResult::Outcome::Exited: return "exited";
    case tools::ProcessResult::Outcome::Crashed: return "crashed";
    case tools::ProcessResult::Outcome::Interrupted: return "interrupted";
    case tools::ProcessResult::Outcome::TimedOut: break;
  }
  return "timed-out";
}

}  // namespace

std::string JsonReport(const Report& r) {
  std::string j = "{\n";
  j += "  \"plugin\": " + tools::JsonString(r.plugin) + ",\n";
  j += "  \"runner\": " + tools::JsonString(r.runner) + ",\n";
  j += "  \"drawing\": " + tools::JsonString(r.drawing) + ",\n";
  j += "  \"encoding\": " + tools::JsonString(EncodingName(r.encoding)) + ",\n";
  j += "  \"timeoutSeconds\": " + Number(r.timeoutSeconds) + ",\n";
  const tools::ProcessResult& p = r.process;
  // The run object always carries every field, exitCode and seconds included, even for a run that
  // never started.
  j += "  \"run\": {\"outcome\": " + tools::JsonString(OutcomeName(p.outcome)) +
       ", \"exitCode\": " + std::to_string(p.exitCode) + ", \"seconds\": " + Number(p.seconds) +
       ", \"error\": " + tools::JsonString(p.error) + ",\n          \"stdout\": " + tools::JsonString(p.standardOutput) +
       ",\n          \"stderr\": " + tools::JsonString(p.standardError) + "},\n";
  // null rather than an empty string when the plug-in ran.
  j += "  \"failure\": " + (r.failure.empty() ? std::string("null") : tools::JsonString(r.failure)) + ",\n";

  const Answer& a = r.answer;
  const AnswerSummary& s = r.summary;
  j += "  \"answer\": {\"state\": " + tools::JsonString(StateName(a.state));
  // The encoding, line count and command counts are written for "hq" alone as well as for
  // commands. A missing or unchanged file gives only the state.
  if (a.state == Answer::State::Nothing || a.state == Answer::State::Commands) {
    j += ", \"encoding\": " + tools::JsonString(EncodingName(a.encoding)) +
         ", \"lines\": " + std::to_string(a.text.size()) +
         ",\n    \"commands\": {\"attribute\": " + std::to_string(s.attributeCommands) +
         ", \"entity\": " + std::to_string(s.entityCommands) +
         ", \"group\": " + std::to_string(s.groupCommands) +
         ", \"comment\": " + std::to_string(s.comments) +
         ", \"other\": " + std::to_string(s.otherCommands) + "}" +
         ",\n    \"attributeChanges\": " + CountsObject(s.attributeChanges) +
         ",\n    \"entitiesDrawn\": " + CountsObject(s.entitiesDrawn) +
         ", \"entitiesTotal\": " + std::to_string(s.entitiesTotal) + ",\n    \"comments\": [";
    for (std::size_t k = 0; k < s.commentTexts.size(); ++k) {
      j += (k > 0 ? ", " : "") + tools::JsonString(s.commentTexts[k]);
    }
    j += "]";
  }
  j += "},\n";

  j += "  \"givenBack\": ";
  // null when the given-back comparison was not made, so a reader can tell "not compared" from
  // "none given".
  if (r.comparedGivenBack) {
    const GivenBack& g = r.givenBack;
    // The first thousand of those not given back; the counts tell the rest.
    j += "{\"given\": " + std::to_string(g.given) + ", \"givenBack\": " + std::to_string(g.givenBack) +
         ", \"notGivenBack\": [";
    for (std::size_t k = 0; k < g.missing.size() && k < 1000; ++k) {
      j += std::string(k > 0 ? "," : "") + "\n    {\"entity\": " + std::to_string(g.missing[k].entity) +
           ", \"kind\": " + tools::JsonString(g.missing[k].kind) + ", \"message\": " + tools::JsonString(g.missing[k].message) + "}";
    }
    // The closing bracket goes on its own line only after entries, so an empty list reads "[]".
    j += g.missing.empty() ? "]},\n" : "\n  ]},\n";
  } else {
    j += "null,\n";
  }

  j += "  \"findings\": [";
  // Every finding is written here, unlike the 1000 that report.html lists.
  for (std::size_t k = 0; k < r.findings.size(); ++k) {
    const RirEvade::Finding& f = r.findings[k];
    j += std::string(k > 0 ? "," : "") + "\n    {\"line\": " + std::to_string(f.line) +
         ", \"item\": " + std::to_string(f.item) +
         ", \"severity\": " + tools::JsonString(std::string(RirEvade::SeverityName(f.severity))) + ", \"code\": " + tools::JsonString(f.code) +
         ", \"message\": " + tools::JsonString(f.message) + "}";
  }
  j += r.findings.empty() ? "],\n" : "\n  ],\n";

  if (r.compared) {
    // matches is the negation of Differs, which also counts a difference of encoding alone.
    j += "  \"comparison\": {\"expected\": " + tools::JsonString(r.expected) +
         ", \"matches\": " + (r.Differs() ? "false" : "true") +
         ", \"encodingDifference\": " +
         (r.encodingDifference.empty() ? std::string("null") : tools::JsonString(r.encodingDifference)) +
         ", \"removed\": " + std::to_string(r.diff.removed) +
         ", \"added\": " + std::to_string(r.diff.added) +
         ", \"diffLinesLeftOut\": " + std::to_string(r.diff.linesLeftOut) + ",\n    \"diff\": [";
    for (std::size_t k = 0; k < r.diff.lines.size(); ++k) {
      j += std::string(k > 0 ? "," : "") + "\n      " + tools::JsonString(r.diff.lines[k]);
    }
    j += r.diff.lines.empty() ? "]},\n" : "\n    ]},\n";
  } else {
    j += "  \"comparison\": null,\n";
  }
  // status is the last member and has no trailing comma, which keeps the document valid JSON.
  j += "  \"status\": " + std::to_string(r.status) + "\n}\n";
  return j;
}

}  // namespace jgbench
