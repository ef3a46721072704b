// report.json.
#include <cstdio>

#include "DrawingFile.h"
#include "Report.h"

namespace jgbench {
namespace {

// A JSON string of text taken as UTF-8; ill-formed bytes become U+FFFD.
std::string Quote(const std::string& text) {
  const std::string utf8 = MyFunc::Utf16ToUtf8(MyFunc::Utf8ToUtf16(text));
  std::string s = "\"";
  for (unsigned char c : utf8) {
    switch (c) {
      case '"': s += "\\\""; break;
      case '\\': s += "\\\\"; break;
      case '\n': s += "\\n"; break;
      case '\r': s += "\\r"; break;
      case '\t': s += "\\t"; break;
      default:
        if (c < 0x20 || c == 0x7F) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\u%04X", c);
          s += buffer;
        } else {
          s += static_cast<char>(c);
        }
    }
  }
  return s + "\"";
}

std::string Number(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.3f", v);
  return buffer;
}

std::string CountsObject(const std::vector<std::pair<std::string, std::int64_t>>& counts) {
  std::string s = "{";
  for (std::size_t k = 0; k < counts.size(); ++k) {
    if (k > 0) s += ",";
    s += Quote(counts[k].first) + ":" + std::to_string(counts[k].second);
  }
  return s + "}";
}

const char* OutcomeName(ProcessResult::Outcome o) {
  switch (o) {
    case ProcessResult::Outcome::NotStarted: return "not-started";
    case ProcessResult::Outcome::Exited: return "exited";
    case ProcessResult::Outcome::Crashed: return "crashed";
    case ProcessResult::Outcome::Interrupted: return "interrupted";
    case ProcessResult::Outcome::TimedOut: break;
  }
  return "timed-out";
}

}  // namespace

std::string JsonReport(const Report& r) {
  std::string j = "{\n";
  j += "  \"plugin\": " + Quote(r.plugin) + ",\n";
  j += "  \"runner\": " + Quote(r.runner) + ",\n";
  j += "  \"drawing\": " + Quote(r.drawing) + ",\n";
  j += "  \"encoding\": " + Quote(EncodingName(r.encoding)) + ",\n";
  j += "  \"timeoutSeconds\": " + Number(r.timeoutSeconds) + ",\n";
  const ProcessResult& p = r.process;
  j += "  \"run\": {\"outcome\": " + Quote(OutcomeName(p.outcome)) +
       ", \"exitCode\": " + std::to_string(p.exitCode) + ", \"seconds\": " + Number(p.seconds) +
       ", \"error\": " + Quote(p.error) + ",\n          \"stdout\": " + Quote(p.standardOutput) +
       ",\n          \"stderr\": " + Quote(p.standardError) + "},\n";
  j += "  \"failure\": " + (r.failure.empty() ? std::string("null") : Quote(r.failure)) + ",\n";

  const Answer& a = r.answer;
  const AnswerSummary& s = r.summary;
  j += "  \"answer\": {\"state\": " + Quote(StateName(a.state));
  if (a.state == Answer::State::Nothing || a.state == Answer::State::Commands) {
    j += ", \"encoding\": " + Quote(EncodingName(a.encoding)) +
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
      j += (k > 0 ? ", " : "") + Quote(s.commentTexts[k]);
    }
    j += "]";
  }
  j += "},\n";

  j += "  \"givenBack\": ";
  if (r.comparedGivenBack) {
    const GivenBack& g = r.givenBack;
    // The first thousand of those not given back; the counts tell the rest.
    j += "{\"given\": " + std::to_string(g.given) + ", \"givenBack\": " + std::to_string(g.givenBack) +
         ", \"notGivenBack\": [";
    for (std::size_t k = 0; k < g.missing.size() && k < 1000; ++k) {
      j += std::string(k > 0 ? "," : "") + "\n    {\"entity\": " + std::to_string(g.missing[k].entity) +
           ", \"kind\": " + Quote(g.missing[k].kind) + ", \"message\": " + Quote(g.missing[k].message) + "}";
    }
    j += g.missing.empty() ? "]},\n" : "\n  ]},\n";
  } else {
    j += "null,\n";
  }

  j += "  \"findings\": [";
  for (std::size_t k = 0; k < r.findings.size(); ++k) {
    const RirEvade::Finding& f = r.findings[k];
    j += std::string(k > 0 ? "," : "") + "\n    {\"line\": " + std::to_string(f.line) +
         ", \"item\": " + std::to_string(f.item) +
         ", \"severity\": " + Quote(std::string(RirEvade::SeverityName(f.severity))) + ", \"code\": " + Quote(f.code) +
         ", \"message\": " + Quote(f.message) + "}";
  }
  j += r.findings.empty() ? "],\n" : "\n  ],\n";

  if (r.compared) {
    j += "  \"comparison\": {\"expected\": " + Quote(r.expected) +
         ", \"matches\": " + (r.Differs() ? "false" : "true") +
         ", \"encodingDifference\": " +
         (r.encodingDifference.empty() ? std::string("null") : Quote(r.encodingDifference)) +
         ", \"removed\": " + std::to_string(r.diff.removed) +
         ", \"added\": " + std::to_string(r.diff.added) +
         ", \"diffLinesLeftOut\": " + std::to_string(r.diff.linesLeftOut) + ",\n    \"diff\": [";
    for (std::size_t k = 0; k < r.diff.lines.size(); ++k) {
      j += std::string(k > 0 ? "," : "") + "\n      " + Quote(r.diff.lines[k]);
    }
    j += r.diff.lines.empty() ? "]},\n" : "\n    ]},\n";
  } else {
    j += "  \"comparison\": null,\n";
  }
  j += "  \"status\": " + std::to_string(r.status) + "\n}\n";
  return j;
}

}  // namespace jgbench
