// The grammar of a plug-in's answer, in one table: every line that the
// commands write (the queue's own "hq", "h#" and "hn", the attribute
// commands, the entity commands and the replay's "bz"), with the items each
// takes and the numbers in them as the host reads them (StrToF, StrToI).
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "MyFunc/MyFunc.h"
#include "audit/Answer.h"
#include "audit/Audit.h"
#include "audit/FindingCodes.h"
#include "model/Rules.h"
#include "model/Vocabulary.h"

namespace RirEvade::detail {

// What the first item holds behind the key.
enum class KeyValue : unsigned char {
  kNone,     // nothing: the item is the key
  kHex,      // 1 to 8 hexadecimal digits ("lgA", "lyFFFFFFFF")
  kInteger,  // an integer ("lc-2")
  kDigit,    // one digit 0 to 8 ("cc5")
  kText,     // any text ("cn$<font>")
};

// What a line does to a dimension that "msg" opened, as the host reads it.
enum class Role : unsigned char {
  kNone,
  kOpensDimension,  // "msg"
  kEndsDimension,   // a "cs" text: with the line record after "msg", the dimension
  kClosesDimension, // any other entity, "pl" and "#"
};

// One form of a command line: the key, what stands behind it, and the items
// after the first, 'R' a real, 'I' an integer, 'T' a text. A key may have
// several forms, one after the other, told apart by the item count; a form
// with `only` set takes only that value behind the key.
struct AnswerForm {
  std::u16string_view key;
  KeyValue value;
  std::string_view items;
  Role role;
  bool restricted = false;
  std::int32_t only = 0;
};

namespace {

constexpr Role kOpens = Role::kOpensDimension;
constexpr Role kCloses = Role::kClosesDimension;

constexpr AnswerForm kForms[] = {
    // The queue's own lines and the replay's.
    {u"hq", KeyValue::kNone, "", Role::kNone},
    {u"hn", KeyValue::kNone, "RRRR", Role::kNone},
    {u"bz", KeyValue::kNone, "", Role::kNone},
    // Attribute commands.
    {u"lg", KeyValue::kHex, "", Role::kNone},
    {u"ly", KeyValue::kHex, "", Role::kNone},
    {u"lc", KeyValue::kInteger, "", Role::kNone},
    {u"lc", KeyValue::kInteger, "I", Role::kNone, true, 10},
    {u"lt", KeyValue::kInteger, "", Role::kNone},
    {u"lw", KeyValue::kInteger, "", Role::kNone},
    {u"cn$", KeyValue::kText, "", Role::kNone},
    {u"cn", KeyValue::kInteger, "", Role::kNone},
    {u"cn", KeyValue::kInteger, "RRRI", Role::kNone, true, 0},
    {u"cc", KeyValue::kDigit, "", Role::kNone},
    {u"pn", KeyValue::kInteger, "", Role::kNone},
    {u"z1", KeyValue::kNone, "", Role::kNone},
    {u"z2", KeyValue::kNone, "", Role::kNone},
    {u"z3", KeyValue::kNone, "", Role::kNone},
    {u"z4", KeyValue::kNone, "", Role::kNone},
    {u"z5", KeyValue::kNone, "", Role::kNone},
    // Entity commands.
    {u"pl", KeyValue::kNone, "", kCloses},
    {u"#", KeyValue::kNone, "", kCloses},
    {u"msg", KeyValue::kNone, "", kOpens},
    {u"pt", KeyValue::kNone, "RR", kCloses},
    {u"pt", KeyValue::kNone, "RRRRI", kCloses},
    {u"ci", KeyValue::kNone, "RRR", kCloses},
    {u"ci", KeyValue::kNone, "RRRRRRR", kCloses},
    {u"ch", KeyValue::kNone, "RRRRT", kCloses},
    {u"cv", KeyValue::kNone, "RRRRT", kCloses},
    {u"cs", KeyValue::kNone, "RRRRT", Role::kEndsDimension},
    {u"cr", KeyValue::kNone, "RRRRT", kCloses},
    {u"co", KeyValue::kNone, "RRRRT", kCloses},
    {u"cp", KeyValue::kNone, "RRRRT", kCloses},
    {u"ct", KeyValue::kNone, "RRRRT", kCloses},
    {u"ck", KeyValue::kNone, "RRRRT", kCloses},
    {u"cz", KeyValue::kNone, "RRRRT", kCloses},
    {u"c2", KeyValue::kNone, "RRRRT", kCloses},
    {u"sl", KeyValue::kNone, "RRRR", kCloses},
    {u"sl", KeyValue::kNone, "RRRRRR", kCloses},
    {u"sl", KeyValue::kNone, "RRRRRRRR", kCloses},
    {u"sc", KeyValue::kNone, "RRRRRRRI", kCloses},
    {u"se", KeyValue::kNone, "RRRRRRRI", kCloses},
    {u"so", KeyValue::kNone, "RRRRRRRR", kCloses},
    {u"sg", KeyValue::kNone, "RRRRRRRR", kCloses},
};

// Records of the host's file that begin like a command but are none.
constexpr std::u16string_view kNotCommands[] = {u"lgn", u"lyn"};

bool KeyMatches(const AnswerForm& form, std::u16string_view first) {
  if (form.value == KeyValue::kNone) return first == form.key;
  return first.substr(0, form.key.size()) == form.key;
}

// The item counts of a key's forms, for a message: "3 or 6 items",
// "1 item, or 2 as \"lc10\"".
std::string CountsTaken(const AnswerForm* forms, std::size_t count) {
  std::vector<std::string> plain;
  std::string restricted;
  for (std::size_t k = 0; k < count; ++k) {
    const std::string n = std::to_string(forms[k].items.size() + 1);
    if (forms[k].restricted) {
      restricted += ", or " + n + " as " +
                    Quoted(std::u16string(forms[k].key) + MyFunc::IToStr(forms[k].only));
    } else {
      plain.push_back(n);
    }
  }
  std::string text;
  for (std::size_t k = 0; k < plain.size(); ++k) {
    if (k > 0) text += k + 1 == plain.size() ? " or " : ", ";
    text += plain[k];
  }
  return text + (plain.size() == 1 && plain[0] == "1" ? " item" : " items") + restricted;
}

}  // namespace

void AnswerAudit::Report(std::int32_t item, const FindingCode& code, std::string message) {
  findings_.push_back(MakeFinding(line_, item, code, std::move(message)));
}

void AnswerAudit::IncompleteDimension(std::string why) {
  findings_.push_back(MakeFinding(dimension_, -1, codes::kDimensionIncomplete,
                                  "the dimension that \"msg\" opens here " + why));
  dimension_ = 0;
}

void AnswerAudit::Line(const LineItems& items, std::size_t undecodable) {
  ++line_;
  if (undecodable > 0) {
    std::int32_t item = -1;
    for (std::size_t k = 0; k < items.count() && item < 0; ++k) {
      if (items[k].find(u'\uFFFD') != std::u16string_view::npos) item = static_cast<std::int32_t>(k);
    }
    findings_.push_back(UndecodableFinding(line_, item, undecodable));
  }
  if (items.Empty()) return;
  const std::u16string_view first = items[0];
  // A comment: the rest of the line is free.
  if (first.substr(0, 2) == u"h#") return;
  if (items.Cut()) {
    Report(static_cast<std::int32_t>(LineItems::kMaxItems), codes::kLineCut,
           "the line has more than 400 items; the host drops the rest of it");
  }
  for (std::u16string_view not_command : kNotCommands) {
    if (first.substr(0, not_command.size()) == not_command) {
      Report(0, codes::kUnknownCommand,
             Quoted(first) + " is a record of the host's file, no command of the answer");
      return;
    }
  }
  const AnswerForm* const begin = std::begin(kForms);
  const AnswerForm* const end = std::end(kForms);
  const AnswerForm* forms =
      std::find_if(begin, end, [&](const AnswerForm& f) { return KeyMatches(f, first); });
  if (forms == end) return CheckLineRecord(items);
  const AnswerForm* last = forms;
  while (last != end && last->key == forms->key) ++last;
  CheckCommand(items, forms, static_cast<std::size_t>(last - forms));
}

void AnswerAudit::CheckCommand(const LineItems& items, const AnswerForm* forms, std::size_t count) {
  const std::u16string_view value = items[0].substr(forms->key.size());
  const bool valueRead = CheckKeyValue(*forms, value);
  const std::int32_t v = MyFunc::StrToI(value);
  const AnswerForm* form = nullptr;
  for (std::size_t k = 0; k < count && form == nullptr; ++k) {
    const AnswerForm& f = forms[k];
    if (f.items.size() + 1 == items.count() && (!f.restricted || (valueRead && v == f.only))) form = &f;
  }
  if (form == nullptr) {
    if (forms->items == "RRRRT" && items.count() == 5) {
      Report(-1, codes::kTextMissing,
             "the text header has no text: a blank and a double quote, then the text, follow its "
             "four numbers");
      return;
    }
    std::string message = Quoted(forms->key) + " takes " + CountsTaken(forms, count) +
                           ", the line has " + std::to_string(items.count());
    if (items[items.count() - 1].empty()) {
      message += " (a blank or tab at the end of the line makes an empty last item)";
    }
    Report(-1, codes::kItemCount, std::move(message));
    return;
  }
  CheckItems(items, form->items);

  switch (form->role) {
    case Role::kNone:
      break;
    case Role::kOpensDimension:
      if (dimension_ != 0) {
        IncompleteDimension("is followed by another \"msg\" at line " + std::to_string(line_) +
                            " before its \"cs\" text");
      }
      dimension_ = line_;
      dimensionLine_ = false;
      break;
    case Role::kEndsDimension:
      if (dimension_ != 0 && !dimensionLine_) {
        IncompleteDimension("ends with \"cs\" at line " + std::to_string(line_) +
                            " without a line record; the host takes an earlier dimension line");
      }
      dimension_ = 0;
      break;
    case Role::kClosesDimension:
      if (dimension_ != 0) {
        IncompleteDimension("is closed by " + Quoted(form->key) + " at line " +
                            std::to_string(line_) + " before its \"cs\" text");
      }
      break;
  }
}

// A line of four numbers and no key: the line record, also the line of a
// dimension.
void AnswerAudit::CheckLineRecord(const LineItems& items) {
  if (items.count() != 4 || RealFault(items[0]) == NumberFault::kNotANumber) {
    Report(0, codes::kUnknownCommand, Quoted(items[0]) + " is no command of the answer");
    return;
  }
  const NumberFault fault = RealFault(items[0]);
  if (fault != NumberFault::kNone) findings_.push_back(NumberFinding(fault, line_, 0, items[0]));
  CheckItems(items, "RRR");
  if (dimension_ != 0) dimensionLine_ = true;
}

// Items 1 and on by the pattern.
void AnswerAudit::CheckItems(const LineItems& items, std::string_view pattern) {
  for (std::size_t k = 0; k < pattern.size(); ++k) {
    const std::u16string_view item = items[k + 1];
    const auto at = static_cast<std::int32_t>(k + 1);
    NumberFault fault = NumberFault::kNone;
    switch (pattern[k]) {
      case 'R':
        fault = RealFault(item);
        break;
      case 'I':
        fault = IntegerFault(item);
        break;
      default:
        if (!HasVisibleText(item)) {
          Report(at, codes::kTextMissing,
                 item.empty() ? "the text is empty" : "the text holds no visible character");
        }
        break;
    }
    if (fault != NumberFault::kNone) findings_.push_back(NumberFinding(fault, line_, at, item));
  }
}

// The value behind the key; false when it does not read as its form says.
bool AnswerAudit::CheckKeyValue(const AnswerForm& form, std::u16string_view value) {
  switch (form.value) {
    case KeyValue::kNone:
    case KeyValue::kText:
      return true;
    case KeyValue::kHex:
      if (IsHexValue(value)) return true;
      if (value.empty()) {
        Report(0, codes::kNotANumber, Quoted(form.key) + " has no value behind it");
      } else if (IsHexValue(value.substr(0, 8)) && IsHexValue(value.substr(8))) {
        Report(0, codes::kOutOfRange, Quoted(value) + " has more than 8 hexadecimal digits");
      } else {
        Report(0, codes::kNotANumber, Quoted(value) + " is no hexadecimal number");
      }
      return false;
    case KeyValue::kDigit:
      if (value.size() == 1 && value[0] >= u'0' && value[0] <= u'8') return true;
      if (value.empty()) {
        Report(0, codes::kNotANumber, Quoted(form.key) + " has no digit behind it");
      } else {
        Report(0, codes::kOutOfRange, Quoted(value) + " is no single digit from 0 to 8");
      }
      return false;
    case KeyValue::kInteger:
      break;
  }
  if (value.empty()) {
    Report(0, codes::kNotANumber, Quoted(form.key) + " has no number behind it");
    return false;
  }
  const NumberFault fault = IntegerFault(value);
  if (fault == NumberFault::kNone) return true;
  findings_.push_back(NumberFinding(fault, line_, 0, value));
  return false;
}

void AnswerAudit::End() {
  if (dimension_ != 0) IncompleteDimension("has no \"cs\" text before the end of the file");
}

}  // namespace RirEvade::detail
