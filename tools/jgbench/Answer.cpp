// Reading and summarising the answer.
#include "Answer.h"

#include "Records.h"

namespace jgbench {
namespace {

// Looks the name up by linear search and either adds one to its count or appends it with a count
// of 1, so names keep the order in which they were first met.
void Count(std::vector<std::pair<std::string, std::int64_t>>& counts, const std::string& name) {
  for (auto& [n, c] : counts) {
    if (n == name) {
      ++c;
      return;
    }
  }
  counts.emplace_back(name, 1);
}

}  // namespace

Answer ReadAnswer(const std::u16string& path, std::string written) {
  Answer answer;
  std::string bytes;
  // A missing file and an unreadable one both end as NoFile, and the encoding stays at its Utf8
  // default.
  if (!MyFunc::FileFound(path) || !MyFunc::ReadWholeFile(path, bytes)) {
    answer.state = Answer::State::NoFile;
    return answer;
  }
  std::size_t mark = 0;
  // The encoding is set before the comparison, so an Unchanged answer carries it too; the mark's
  // length is not used here.
  answer.encoding = MyFunc::DetectTextEncoding(bytes, mark);
  // Only a byte-for-byte match with what was written counts as Unchanged; no line is decoded in
  // that case.
  if (bytes == written) {
    answer.state = Answer::State::Unchanged;
    return answer;
  }
  // Swapping with an empty string releases the written copy's memory before the answer is decoded,
  // so the two are not held together.
  std::string().swap(written);
  answer.text = TextLines(std::move(bytes));
  // Nothing needs exactly one line equal to "hq"; "hq" followed by any other line is Commands.
  answer.state = answer.text.size() == 1 && answer.text[0] == u"hq" ? Answer::State::Nothing
                                                                    : Answer::State::Commands;
  return answer;
}

AnswerSummary Summarise(const Answer& answer, const RirEvade::TJGdata& drawn) {
  AnswerSummary s;
  for (std::size_t k = 0; k < answer.text.size(); ++k) {
    const std::u16string line = answer.text[k];
    const LineClass c = ClassifyLine(line);
    switch (c.kind) {
      case LineKind::Empty: break;
      case LineKind::Attribute:
        ++s.attributeCommands;
        Count(s.attributeChanges, c.name);
        break;
      case LineKind::Entity: ++s.entityCommands; break;
      case LineKind::Group: ++s.groupCommands; break;
      case LineKind::Comment:
        ++s.comments;
        // All comments are counted, but only the first 20 texts are kept, each without its first
        // two characters.
        if (s.commentTexts.size() < 20) s.commentTexts.push_back(MyFunc::Utf16ToUtf8(line.substr(2)));
        break;
      default: ++s.otherCommands; break;
    }
  }
  // Both bounds are checked, so an EntN larger than EntNo never reads past the vector.
  for (std::int32_t k = 0; k < drawn.EntN && static_cast<std::size_t>(k) < drawn.EntNo.size(); ++k) {
    const std::string_view name = RirEvade::EntKindName(drawn.EntNo[static_cast<std::size_t>(k)].yn);
    // A kind with an empty name is counted as "unknown".
    Count(s.entitiesDrawn, name.empty() ? std::string("unknown") : std::string(name));
    ++s.entitiesTotal;
  }
  return s;
}

const char* StateName(Answer::State state) {
  switch (state) {
    case Answer::State::NoFile: return "no file";
    case Answer::State::Unchanged: return "unchanged";
    case Answer::State::Nothing: return "hq";
    // Commands leaves the switch and reaches the return below it.
    case Answer::State::Commands: break;
  }
  return "commands";
}

}  // namespace jgbench
