// The reader's findings: what a line's records pass over, replace or cannot
// use, reported when the parser has a sink. The silent reader never comes
// here.
#include <string>

#include "audit/Audit.h"
#include "audit/FindingCodes.h"
#include "read/Reader.h"
#include "model/Vocabulary.h"

namespace RirEvade::detail {
namespace {

// What the keys that take a line only with enough items need: the least
// item count and, for the message, every count they take.
struct ItemNeed {
  // The text compared with item 0; text records are matched by TextKeyCode instead, so kTextNeed's
  // empty key is never compared.
  std::u16string_view key;
  bool prefix;  // the key begins the first item; otherwise it is the item
  // Below this count ReportUntaken reports kTooFewItems; at or above it the count is one the key
  // still does not take, and kItemCount is reported.
  std::size_t least;
  // Spliced as it stands into the message after the key and "takes".
  const char* takes;
};

// NeedOf scans this table in order and returns the first match; only "hp" is a prefix, so an item
// such as "hp12-" finds its entry.
constexpr ItemNeed kItemNeeds[] = {
    {u"hk", false, 2, "at least 2 items"},
    {u"hs", false, 17, "at least 17 items"},
    {u"hzs", false, 3, "at least 3 items"},
    {u"hcw", false, 11, "at least 11 items"},
    {u"hch", false, 11, "at least 11 items"},
    {u"hcd", false, 11, "at least 11 items"},
    {u"hcc", false, 11, "at least 11 items"},
    {u"hn", false, 5, "at least 5 items"},
    {u"hrgb", false, 9, "at least 9 items"},
    {u"hp", true, 3, "at least 3 items"},
    {u"ci", false, 4, "4 items (a circle) or at least 8 (an arc)"},
    {u"pt", false, 3, "3 items (a point) or at least 6 (a mark)"},
    {u"BL", false, 4, "at least 4 items"},
    {u"sl", false, 5, "5, 7 or at least 9 items"},
    {u"sc", false, 9, "at least 9 items"},
    {u"se", false, 9, "at least 9 items"},
    {u"so", false, 9, "at least 9 items"},
    {u"sg", false, 9, "at least 9 items"},
};

bool IsDigitOf(char16_t c, std::string_view digits) {
  // Units at or above 0x80 are refused first, since narrowing them to char could make them match
  // an ASCII digit.
  return c < 0x80 && digits.find(static_cast<char>(c)) != std::string_view::npos;
}

constexpr ItemNeed kTextNeed = {u"", false, 6, "at least 6 items"};

const ItemNeed* NeedOf(std::u16string_view key) {
  // Text keys are checked before the table, so any key that TextKeyCode knows gets kTextNeed.
  if (TextKeyCode(key) >= 0) return &kTextNeed;
  for (const ItemNeed& need : kItemNeeds) {
    const bool match = need.prefix ? key.substr(0, need.key.size()) == need.key : key == need.key;
    if (match) return &need;
  }
  // nullptr means an unknown key, which ReportUntaken reports as kUnknownRecord.
  return nullptr;
}

}  // namespace

// Sends every pending finding to sink_ without a null check, so it runs only with a sink.
void TempLineParser::DispatchReporting() {
  ++line_;
  pending_.clear();
  // The entity count before dispatch; comparing it afterwards tells whether this line stored an
  // entity.
  const std::int32_t entities = g_.EntN;
  if (undecodable_ > 0) {
    // The item of the first U+FFFD.
    std::int32_t item = -1;
    // Stops at the first item holding U+FFFD; item stays -1 when no item holds one.
    for (std::size_t k = 0; k < n() && item < 0; ++k) {
      if (Item(k).find(u'\uFFFD') != std::u16string_view::npos) item = static_cast<std::int32_t>(k);
    }
    pending_.push_back(UndecodableFinding(line_, item, undecodable_));
    // Reset so that the noted count belongs only to the line it was noted for.
    undecodable_ = 0;
  }
  if (items_.Cut()) {
    // Item 400 is the first dropped item, one past the last kept index, 399.
    Report(static_cast<std::int32_t>(LineItems::kMaxItems), codes::kLineCut,
           "the line has more than 400 items; the rest of it is dropped");
  }
  // An empty line is never dispatched, so it yields no untaken-record finding.
  if (!items_.Empty()) Dispatch();
  // The findings of a line that stored an entity name its index position.
  const bool stored = g_.EntN != entities;
  for (Finding& f : pending_) {
    // The new entity takes the index position the count had before: with EntN 7 beforehand, its
    // findings name entity 7; a negative count is reported as 0.
    if (stored) f.entity = entities < 0 ? 0 : entities;
    sink_->Report(f);
  }
}

void TempLineParser::Report(std::int32_t item, const FindingCode& code, std::string message) {
  // Only queued; DispatchReporting sends the queue after dispatch, once the entity position is
  // known.
  pending_.push_back(MakeFinding(line_, item, code, std::move(message)));
}

void TempLineParser::CheckReal(std::size_t k, std::string_view context) {
  // F calls this only when the value read is 0, to tell a written zero from text that read as 0.
  const NumberFault fault = RealFault(Item(k));
  if (fault == NumberFault::kNone) return;
  pending_.push_back(NumberFinding(fault, line_, static_cast<std::int32_t>(k), Item(k)));
  pending_.back().message += context;
}

void TempLineParser::CheckInteger(std::size_t k) {
  const NumberFault fault = IntegerFault(Item(k));
  if (fault == NumberFault::kNone) return;
  pending_.push_back(NumberFinding(fault, line_, static_cast<std::int32_t>(k), Item(k)));
}

void TempLineParser::CheckKeyInteger(std::u16string_view text) {
  if (text.empty()) {
    Report(0, codes::kNotANumber, Quoted(Item(0)) + " has no number behind its key and reads as 0");
    return;
  }
  const NumberFault fault = IntegerFault(text);
  if (fault != NumberFault::kNone) pending_.push_back(NumberFinding(fault, line_, 0, text));
}

void TempLineParser::ReportKeyDigit(std::string_view digits, const char* what) {
  const std::u16string_view item = Item(0);
  // Only the two letters of the key, so no digit follows.
  if (item.size() < 3) {
    Report(0, codes::kNotANumber, Quoted(item) + " has no digit behind its key; 0 is taken");
  } else if (!IsDigitOf(item[2], digits)) {
    Report(0, codes::kOutOfRange,
           Quoted(item.substr(2, 1)) + " is no " + what + "; 0 is taken");
  } else {
    // Reached when the third unit is one of digits; the message says that only that unit counts.
    Report(0, codes::kOutOfRange,
           "only the first character behind " + Quoted(item.substr(0, 2)) + " counts; " +
               Quoted(item.substr(0, 3)) + " is taken");
  }
}

void TempLineParser::ReportUntaken() {
  const std::u16string_view key = Item(0);
  const ItemNeed* need = NeedOf(key);
  const std::string count = std::to_string(n());
  if (need == nullptr) {
    Report(0, codes::kUnknownRecord, "no record begins with " + Quoted(key) + "; the line is ignored");
    return;
  }
  // Five items are the key and four numbers with no text, which gets its own finding.
  if (need == &kTextNeed && n() == 5) {
    Report(-1, codes::kTextMissing, "the text record has no text behind its four numbers; the line is ignored");
    return;
  }
  std::string message = Quoted(key) + " takes " + need->takes + ", the line has " + count +
                        "; it is ignored";
  if (Item(n() - 1).empty()) message += " (a blank or tab at the end of the line makes an empty last item)";
  // For example, "ci" with 5 items: 5 is not below 4, so kItemCount, not kTooFewItems.
  Report(-1, n() < need->least ? codes::kTooFewItems : codes::kItemCount, std::move(message));
}

void TempLineParser::ReportLayerOutside(const char* what) {
  Report(-1, codes::kLayerWriteSkipped,
         "the layer group " + std::to_string(g_.w_LGrp) + " or layer " + std::to_string(g_.w_Lay) +
             " lies outside 0 to 15; " + what + " is not stored");
}

void TempLineParser::ReportCollapse(const char* kept) {
  Report(-1, codes::kSolidCollapsed, std::string("corners coincide; stored as ") + kept);
}

}  // namespace RirEvade::detail
