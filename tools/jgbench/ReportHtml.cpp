// report.html: the drawing faded with what the answer draws over it, the
// summary, the findings, the diff and the plug-in's output.
#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "DrawingFile.h"
#include "Report.h"

namespace jgbench {
namespace {

// The text goes through Utf8ToUtf16 and back before escaping, so the page, declared UTF-8, gets
// whatever those conversions make of ill-formed bytes. Then the four characters that matter in
// element text and in double-quoted attributes are replaced. Every escaped value in this file
// lands in one of those two places.
std::string Escape(const std::string& text) {
  const std::string utf8 = MyFunc::Utf16ToUtf8(MyFunc::Utf8ToUtf16(text));
  std::string s;
  for (char c : utf8) {
    switch (c) {
      case '&': s += "&amp;"; break;
      case '<': s += "&lt;"; break;
      case '>': s += "&gt;"; break;
      case '"': s += "&quot;"; break;
      default: s += c;
    }
  }
  return s;
}

// "%.6g" keeps six significant digits, so 0.5 stays "0.5" and 1234567.8 becomes "1.23457e+06". The
// buffer of 40 holds any such form.
std::string Num(double v) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.6g", v);
  return buffer;
}

// The drawing's extent in drawing units: left, right, bottom, top.
struct Box {
  double left, right, bottom, top;
};

Box BoxOf(const RirEvade::DrawView& v) {
  // The view's width and height are divided by its scale to give the extent in drawing units.
  // Drawing y grows upward, so bottom is top minus that height: a view 800 wide and 600 high at
  // scale 2, left 10 and top 500, gives left 10, right 410, bottom 200, top 500.
  const double w = v.width / v.scale, h = v.height / v.scale;
  return {v.left, v.left + w, v.top - h, v.top};
}

// One SVG of the report's folder placed by its view in an outer picture
// whose top-left is (left, top).
std::string Image(const RirEvade::Drawing& d, const char* file, double left, double top, const char* cls) {
  // x is the distance from the outer left, and y is measured downward from the outer top (top -
  // b.top), because SVG y grows down while drawing y grows up. preserveAspectRatio="none"
  // stretches each image to exactly its box, so both pictures keep one scale.
  const Box b = BoxOf(d.view);
  return "<image class=\"" + std::string(cls) + "\" x=\"" + Num(b.left - left) + "\" y=\"" +
         Num(top - b.top) + "\" width=\"" + Num(b.right - b.left) + "\" height=\"" +
         Num(b.top - b.bottom) + "\" preserveAspectRatio=\"none\" href=\"" + file + "\"/>\n";
}

// The drawing, faded when an answer picture lies over it, in one SVG whose
// user units are drawing units.
std::string Picture(const Report& r) {
  // Starts from the drawing's box and, when there is an answer picture, takes the union with the
  // answer's box, so both fit. For example, a drawing from 0 to 100 across and an answer from -10
  // to 50 give -10 to 100.
  Box box = BoxOf(r.before.view);
  if (r.haveAnswerPicture) {
    const Box a = BoxOf(r.drawn.view);
    box = {std::min(box.left, a.left), std::max(box.right, a.right), std::min(box.bottom, a.bottom),
           std::max(box.top, a.top)};
  }
  const double w = box.right - box.left, h = box.top - box.bottom;
  // The viewBox starts at 0 0 because Image already offsets each picture from the outer top-left.
  // The width is fixed at 1000 and the height follows the box's proportions, capped at 4000: a box
  // 200 wide and 100 high gives 500, and one 100 wide and 1000 high gives 4000 rather than 10000.
  std::string s = "<svg class=\"picture\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " +
                  Num(w) + " " + Num(h) + "\" width=\"1000\" height=\"" +
                  Num(std::min(4000.0, 1000.0 * h / w)) + "\">\n";
  // A white backing, so the faded drawing and the answer over it are seen against white whatever
  // the page shows behind the SVG.
  s += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  // The "faded" class gets opacity .3 from kStyle, so only an answer picture dims the drawing
  // under it.
  s += Image(r.before, "drawing.svg", box.left, box.top, r.haveAnswerPicture ? "before faded" : "before");
  if (r.haveAnswerPicture) s += Image(r.drawn, "answer.svg", box.left, box.top, "answer");
  return s + "</svg>\n";
}

const char* kStyle = R"(body{font-family:sans-serif;margin:1.5em;color:#222;max-width:1100px}
h1{font-size:1.4em}h2{font-size:1.15em;margin-top:1.6em;border-bottom:1px solid #ccc}
table{border-collapse:collapse}td,th{text-align:left;padding:2px 12px 2px 0;vertical-align:top}
.status{display:inline-block;padding:2px 10px;border-radius:4px;color:#fff;font-weight:bold}
.s0{background:#2e7d32}.s1{background:#e65100}.s2{background:#b71c1c}
.picture{max-width:100%;height:auto;border:1px solid #bbb}.faded{opacity:.3}
pre{background:#f6f6f6;padding:8px;overflow-x:auto;font-size:13px;line-height:1.35}
.del{color:#b71c1c;background:#fdecea;display:block}.add{color:#1b5e20;background:#e8f5e9;display:block}
.hunk{color:#6a1b9a;display:block}.finding{font-family:monospace}
)";

std::string Counts(const std::vector<std::pair<std::string, std::int64_t>>& counts) {
  std::string s;
  for (const auto& [name, n] : counts) s += (s.empty() ? "" : ", ") + Escape(name) + " " + std::to_string(n);
  return s.empty() ? "none" : s;
}

// Neither part is escaped here. Callers escape the value themselves, because some values carry
// markup of their own, such as &quot;.
std::string Row(const std::string& head, const std::string& value) {
  return "<tr><th>" + head + "</th><td>" + value + "</td></tr>\n";
}

// " The drawing has 120000 entities; the first 100000 are drawn." when the
// picture leaves some out.
std::string Bounded(const char* what, std::int64_t entities) {
  // Empty when every entity fits in the picture. For example, 120000 entities give " The drawing
  // has 120000 entities; the first 100000 are drawn."
  if (entities <= kPictureEntities) return {};
  return std::string(" ") + what + " " + std::to_string(entities) + " entities; the first " +
         std::to_string(kPictureEntities) + " are drawn.";
}

}  // namespace

std::string HtmlReport(const Report& r) {
  // Status 0 and 2 are named directly. Any other status is named by which of findings and a
  // difference there are, and it is called "findings" when the answer does not differ.
  const char* verdict = r.status == 0 ? "ran, no findings" : r.status == 2 ? "the plug-in failed"
                        : r.Differs() && !r.findings.empty()               ? "findings, and differs"
                        : r.Differs()                                      ? "differs from the expected answer"
                                                                           : "findings";
  std::string h = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>jgbench: " +
                  Escape(r.plugin) + "</title>\n<style>\n" + kStyle + "</style>\n</head>\n<body>\n";
  h += "<h1>jgbench: " + Escape(r.plugin) + " <span class=\"status s" + std::to_string(r.status) +
       "\">" + std::to_string(r.status) + ": " + verdict + "</span></h1>\n";
  if (!r.failure.empty()) h += "<p><strong>" + Escape(r.failure) + "</strong></p>\n";

  h += "<table>\n";
  h += Row("Plug-in", Escape(r.plugin) + ", started " + Escape(r.runner));
  h += Row("Drawing", Escape(r.drawing) + ", written in " + EncodingName(r.encoding));
  const tools::ProcessResult& p = r.process;
  std::string run;
  switch (p.outcome) {
    // Only NotStarted and Crashed carry an error text. A timed-out run also names the limit it
    // hit.
    case tools::ProcessResult::Outcome::NotStarted: run = "not started: " + Escape(p.error); break;
    case tools::ProcessResult::Outcome::Exited: run = "exited with status " + std::to_string(p.exitCode); break;
    case tools::ProcessResult::Outcome::Crashed: run = "crashed: " + Escape(p.error); break;
    case tools::ProcessResult::Outcome::TimedOut: run = "timed out (limit " + Num(r.timeoutSeconds) + " s); ended with everything it started"; break;
    case tools::ProcessResult::Outcome::Interrupted: run = "interrupted; ended with everything it started"; break;
  }
  // A run that never started has no running time, so only the other outcomes get "after N s".
  if (p.outcome != tools::ProcessResult::Outcome::NotStarted) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", p.seconds);
    run += std::string(" after ") + seconds + " s";
  }
  h += Row("Run", run);
  const Answer& a = r.answer;
  const AnswerSummary& s = r.summary;
  // A failed run's answer is not described, so the Answer rows and their details are left out.
  if (r.failure.empty()) {
    std::string answer;
    switch (a.state) {
      case Answer::State::NoFile: answer = "no file (the plug-in removed it): the host does nothing"; break;
      case Answer::State::Unchanged: answer = "none: the file is as the host wrote it, and the host does nothing"; break;
      // Written as &quot; because this value does not pass through Escape.
      case Answer::State::Nothing: answer = "&quot;hq&quot; alone: the host does nothing"; break;
      case Answer::State::Commands:
        // a.text.size() counts the answer's lines. The five counts come from the summary.
        answer = std::to_string(a.text.size()) + " lines in " + EncodingName(a.encoding) + ": " +
                 std::to_string(s.attributeCommands) + " attribute, " + std::to_string(s.entityCommands) +
                 " entity, " + std::to_string(s.groupCommands) + " group, " + std::to_string(s.comments) +
                 " comment, " + std::to_string(s.otherCommands) + " other";
        break;
    }
    h += Row("Answer", answer);
    // The detail rows only mean something when the answer gives commands.
    if (a.state == Answer::State::Commands) {
      h += Row("Attribute changes", Counts(s.attributeChanges));
      h += Row("Entities drawn", std::to_string(s.entitiesTotal) + " (" + Counts(s.entitiesDrawn) + ")");
      h += Row("Entities given back",
               std::to_string(r.givenBack.givenBack) + " of " + std::to_string(r.givenBack.given) + " given");
      for (const std::string& c : s.commentTexts) h += Row("Comment", Escape(c));
    }
  }
  h += "</table>\n";

  h += "<h2>Drawing</h2>\n";
  // The paragraph stays open so that the Bounded sentences can join it before it closes.
  h += r.haveAnswerPicture ? "<p>The drawing the plug-in was given, faded, and in full colour what the answer draws over it."
                           : "<p>The drawing the plug-in was given; the answer draws nothing.";
  h += Bounded("The drawing has", r.drawingEntities);
  if (r.haveAnswerPicture) h += Bounded("The answer draws", s.entitiesTotal);
  h += "</p>\n";
  h += Picture(r);

  // Findings, the given-back list and the comparison are shown only when the plug-in ran. The
  // picture above and the output streams below are shown either way.
  if (r.failure.empty()) {
    h += "<h2>Findings</h2>\n";
    if (r.findings.empty()) {
      h += "<p>None.</p>\n";
    } else {
      h += "<ul>\n";
      for (std::size_t k = 0; k < r.findings.size() && k < kFindingsListed; ++k) {
        h += "<li class=\"finding\">" + Escape(FindingText(r.findings[k])) + "</li>\n";
      }
      if (r.findings.size() > kFindingsListed) {
        h += "<li>" + std::to_string(r.findings.size() - kFindingsListed) + " more (report.json lists them all)</li>\n";
      }
      h += "</ul>\n";
    }
    // Listed only when the answer gives some entities back; an answer that gives none back draws
    // something else. At most 200 of them are listed.
    if (!r.givenBack.missing.empty() && r.givenBack.givenBack > 0) {
      h += "<h2>Not given back</h2>\n<ul>\n";
      const std::vector<NotGivenBack>& missing = r.givenBack.missing;
      for (std::size_t k = 0; k < missing.size() && k < 200; ++k) {
        h += "<li class=\"finding\">entity " + std::to_string(missing[k].entity) + ": " +
             Escape(missing[k].message) + "</li>\n";
      }
      h += "</ul>\n";
      if (missing.size() > 200) h += "<p>... " + std::to_string(missing.size() - 200) + " more.</p>\n";
    }
    if (r.compared) {
      h += "<h2>Expected answer</h2>\n<p>" + Escape(r.expected) + ": ";
      if (!r.Differs()) {
        h += "matches.</p>\n";
      } else {
        // The removed count goes through Lines ("3 lines"), while the added count is a bare
        // number.
        h += "differs (" + Lines(r.diff.removed) + " removed, " + std::to_string(r.diff.added) +
             " added).</p>\n";
        if (!r.encodingDifference.empty()) h += "<p>" + Escape(r.encodingDifference) + "</p>\n";
        if (!r.diff.lines.empty()) {
          h += "<pre class=\"diff\">";
          for (const std::string& line : r.diff.lines) {
            // rfind(x, 0) == 0 tests for a prefix. "@@" hunk heads and "---"/"+++" file heads
            // share one style, and other lines are shown unstyled.
            const char* cls = line.rfind("@@", 0) == 0                   ? "hunk"
                              : line.rfind("---", 0) == 0 || line.rfind("+++", 0) == 0 ? "hunk"
                              : line[0] == '-'                            ? "del"
                              : line[0] == '+'                            ? "add"
                                                                          : nullptr;
            // Styled spans are display:block and end their own line. An unstyled line needs its
            // "\n" written out inside the pre.
            h += cls ? "<span class=\"" + std::string(cls) + "\">" + Escape(line) + "</span>" : Escape(line) + "\n";
          }
          h += "</pre>\n";
          // linesLeftOut counts the lines the run did not hold at all, beyond those in
          // r.diff.lines.
          if (r.diff.linesLeftOut > 0) {
            h += "<p>" + std::to_string(r.diff.linesLeftOut) + " more lines of the diff are not shown.</p>\n";
          }
        }
      }
    }
  }
  // The plug-in's own output is shown in full, whether or not it failed.
  if (!p.standardOutput.empty()) h += "<h2>Standard output</h2>\n<pre>" + Escape(p.standardOutput) + "</pre>\n";
  if (!p.standardError.empty()) h += "<h2>Standard error</h2>\n<pre>" + Escape(p.standardError) + "</pre>\n";
  h += "</body>\n</html>\n";
  return h;
}

}  // namespace jgbench
