// Reading and summarising the answer.
#include "Answer.h"

#include "Records.h"

namespace jgbench {
namespace {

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

TextLines::TextLines(std::string_view bytes)
    : text_(std::make_unique<const std::u16string>(MyFunc::DecodeText(bytes))) {
  const std::u16string_view text = *text_;
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t end = text.find_first_of(u"\r\n", from);
    if (end == std::u16string_view::npos) end = text.size();
    lines_.push_back(text.substr(from, end - from));
    from = end + (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n' ? 2 : 1);
  }
}

Answer ReadAnswer(const std::u16string& path, const std::string& written) {
  Answer answer;
  if (!MyFunc::FileFound(path) || !MyFunc::ReadWholeFile(path, answer.bytes)) {
    answer.state = Answer::State::NoFile;
    answer.bytes.clear();
    return answer;
  }
  std::size_t mark = 0;
  answer.encoding = MyFunc::DetectTextEncoding(answer.bytes, mark);
  if (answer.bytes == written) {
    answer.state = Answer::State::Unchanged;
    answer.bytes.clear();
    return answer;
  }
  answer.text = TextLines(answer.bytes);
  const std::vector<std::u16string_view>& lines = answer.text.lines();
  answer.state = lines.size() == 1 && lines[0] == u"hq" ? Answer::State::Nothing : Answer::State::Commands;
  return answer;
}

AnswerSummary Summarise(const Answer& answer, const RirEvade::TJGdata& drawn) {
  AnswerSummary s;
  for (const std::u16string_view line : answer.text.lines()) {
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
        if (s.commentTexts.size() < 20) s.commentTexts.push_back(MyFunc::Utf16ToUtf8(line.substr(2)));
        break;
      default: ++s.otherCommands; break;
    }
  }
  for (std::int32_t k = 0; k < drawn.EntN && static_cast<std::size_t>(k) < drawn.EntNo.size(); ++k) {
    const std::string_view name = RirEvade::EntKindName(drawn.EntNo[static_cast<std::size_t>(k)].yn);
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
    case Answer::State::Commands: break;
  }
  return "commands";
}

}  // namespace jgbench
