// Everything one run found, and its three forms: the text summary, the JSON
// document and the HTML page.
#ifndef JGBENCH_REPORT_H
#define JGBENCH_REPORT_H

#include <cstdio>
#include <string>
#include <vector>

#include "Answer.h"
#include "Compare.h"
#include "GivenBack.h"
#include "Process.h"
#include "RirEvade/Draw.h"
#include "RirEvade/Finding.h"

namespace jgbench {

struct Report {
  std::string plugin;        // the plug-in as given
  std::string runner;        // how it was started: "directly", "through Wine", ...
  std::string drawing;       // the drawing's name
  MyFunc::TextEncoding encoding = MyFunc::TextEncoding::Utf8;  // of JWC_TEMP.TXT
  double timeoutSeconds = 0;

  ProcessResult process;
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

  RirEvade::Drawing before;  // the drawing
  RirEvade::Drawing drawn;   // what the answer draws, on the drawing's sheet
  bool haveAnswerPicture = false;

  int status = 0;            // 0, 1 or 2
  bool Differs() const { return compared && (!diff.lines.empty() || !encodingDifference.empty()); }
};

// The short summary printed on standard output.
void WriteTextSummary(const Report& report, std::FILE* out);

// report.json: UTF-8, the same facts as the HTML page, the SVGs left out.
std::string JsonReport(const Report& report);

// report.html: one page with the pictures inline, no script and nothing
// fetched, readable in any browser without network.
std::string HtmlReport(const Report& report);

// "1 line", "3 lines".
std::string Lines(std::size_t n);

// "line 3, item 2: warning: not-a-number: ..." for one finding.
std::string FindingText(const RirEvade::Finding& f);

}  // namespace jgbench

#endif  // JGBENCH_REPORT_H
