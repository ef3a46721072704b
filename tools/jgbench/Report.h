// Everything one run found, and its three forms: the text summary, the JSON
// document and the HTML page.
#ifndef JGBENCH_REPORT_H
#define JGBENCH_REPORT_H

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "Answer.h"
#include "Compare.h"
#include "GivenBack.h"
#include "common/Process.h"
#include "RirEvade/Draw.h"
#include "RirEvade/Finding.h"

namespace jgbench {

// The pictures of a report draw at most this many entities each, the first
// of the entity index, so that a browser shows them.
constexpr std::int32_t kPictureEntities = 100000;

// The diff lines a run holds; the summary shows the first 200 of them.
constexpr std::size_t kDiffLinesHeld = 10000;

// The findings report.html lists; report.json lists them all.
constexpr std::size_t kFindingsListed = 1000;

struct Report {
  std::string plugin;        // the plug-in as given
  std::string runner;        // how it was started: "directly", "through Wine", ...
  std::string drawing;       // the drawing's name
  MyFunc::TextEncoding encoding = MyFunc::TextEncoding::Utf8;  // of JWC_TEMP.TXT
  double timeoutSeconds = 0;

  tools::ProcessResult process;
  std::string failure;       // one line when the plug-in failed; empty when it ran

  Answer answer;
  AnswerSummary summary;
  std::vector<RirEvade::Finding> findings;
  bool comparedGivenBack = false;  // the answer gives commands
  GivenBack givenBack;

  bool compared = false;     // --expect was given
  std::string expected;      // its name
  std::string encodingDifference;  // when the encodings differ
  Diff diff;

  // The pictures, drawing.svg and answer.svg beside the report; only their
  // views are held.
  RirEvade::Drawing before;  // the drawing
  RirEvade::Drawing drawn;   // what the answer draws, on the drawing's sheet
  bool haveAnswerPicture = false;
  std::int64_t drawingEntities = 0;  // the drawing's entities, of which the picture draws the first

  int status = 0;            // 0, 1 or 2
  bool Differs() const { return compared && (!diff.lines.empty() || !encodingDifference.empty()); }
};

// The short summary printed on standard output.
void WriteTextSummary(const Report& report, std::FILE* out);

// report.json: UTF-8, the same facts as the HTML page, the SVGs left out.
std::string JsonReport(const Report& report);

// report.html: one page that shows drawing.svg and answer.svg from its own
// folder, no script and nothing fetched, readable in any browser without
// network.
std::string HtmlReport(const Report& report);

// "1 line", "3 lines".
std::string Lines(std::size_t n);

// "line 3, item 2: warning: not-a-number: ..." for one finding.
std::string FindingText(const RirEvade::Finding& f);

}  // namespace jgbench

#endif  // JGBENCH_REPORT_H
