// The audit of a plug-in's answer: each line of the file checked against the
// grammar of the commands, and the dimension's three lines across lines.
#ifndef RIREVADE_DETAIL_ANSWER_H
#define RIREVADE_DETAIL_ANSWER_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "RirEvade/Finding.h"
#include "audit/FindingCodes.h"
#include "read/Reader.h"

namespace RirEvade::detail {

// One form of a command line (AnswerGrammar.cpp).
struct AnswerForm;

// Takes the lines of an answer in order and appends their findings. A
// finding about a dimension names the line of its "msg" and is appended
// when the dimension ends, so the findings are in line order only once
// sorted by line (stable, which keeps a line's own order).
class AnswerAudit {
 public:
  explicit AnswerAudit(std::vector<Finding>& findings) : findings_(findings) {}

  // The next line of the file, split as the host splits it, with the count
  // of its U+FFFD that stand for undecodable bytes.
  void Line(const LineItems& items, std::size_t undecodable);
  // After the last line: a dimension still open is incomplete.
  void End();

 private:
  void CheckCommand(const LineItems& items, const AnswerForm* forms, std::size_t count);
  void CheckLineRecord(const LineItems& items);
  void CheckItems(const LineItems& items, std::string_view pattern);
  bool CheckKeyValue(const AnswerForm& form, std::u16string_view value);
  void Report(std::int32_t item, const FindingCode& code, std::string message);
  void IncompleteDimension(std::string why);

  std::vector<Finding>& findings_;
  std::int32_t line_ = 0;
  std::int32_t dimension_ = 0;   // line of the open "msg"; 0 when none is open
  bool dimensionLine_ = false;   // a line record came after it
};

}  // namespace RirEvade::detail

#endif  // RIREVADE_DETAIL_ANSWER_H
