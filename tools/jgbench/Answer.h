// The answer a plug-in left in the exchange file, and what it asks of the
// host.
#ifndef JGBENCH_ANSWER_H
#define JGBENCH_ANSWER_H

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "MyFunc/MyFunc.h"
#include "RirEvade/RirEvade.h"
#include "TextLines.h"

namespace jgbench {

struct Answer {
  enum class State {
    NoFile,     // the plug-in removed the file: the host does nothing
    Unchanged,  // the file is as the bench wrote it: the host does nothing
    Nothing,    // "hq" alone: the host does nothing
    Commands,   // commands for the host
  };
  State state = State::NoFile;
  MyFunc::TextEncoding encoding = MyFunc::TextEncoding::Utf8;
  TextLines text;  // the file's bytes and lines; none for NoFile and Unchanged
};

// Reads the exchange file at path after the run; `written` is what the bench
// wrote there before it (released before the answer is decoded).
Answer ReadAnswer(const std::u16string& path, std::string written);

// What the answer asks of the host.
struct AnswerSummary {
  std::int64_t attributeCommands = 0;  // lg, ly, lc, lt, lw, cn, font, cc, pn, z1 to z5
  std::int64_t entityCommands = 0;     // lines whose record draws something
  std::int64_t groupCommands = 0;      // pl, #, msg
  std::int64_t comments = 0;           // h#
  std::int64_t otherCommands = 0;      // hn, hq, header records, unknown keys
  // Counts by name, in the order first met.
  std::vector<std::pair<std::string, std::int64_t>> attributeChanges;
  std::vector<std::pair<std::string, std::int64_t>> entitiesDrawn;  // as the reader takes them
  std::int64_t entitiesTotal = 0;
  std::vector<std::string> commentTexts;  // UTF-8, the first 20
};

// Summarises the answer; `drawn` is the answer read by the library.
AnswerSummary Summarise(const Answer& answer, const RirEvade::TJGdata& drawn);

// "no file", "unchanged", "hq", "commands".
const char* StateName(Answer::State state);

}  // namespace jgbench

#endif  // JGBENCH_ANSWER_H
