// Keys of the exchange file, as the reader dispatches them.
#include "Records.h"

#include <vector>

namespace jgbench {
namespace {

// A prefix equal to the whole key counts, so "lg" starts with "lg".
bool StartsWith(std::u16string_view s, std::u16string_view prefix) {
  return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

// Items as the reader splits them: blanks and tabs separate, the first
// double quote or "=" makes the rest of the line part of the current item.
std::vector<std::u16string> Items(std::u16string_view line) {
  // The list starts with one empty item, so front() always exists and an empty line is one empty
  // item. A blank after a non-empty item opens a new one, so a trailing blank leaves an empty last
  // item that counts in the number of items.
  std::vector<std::u16string> items(1);
  bool verbatim = false;
  for (char16_t c : line) {
    if (verbatim) {
      // After a double quote or "=", blanks are kept but tabs are dropped. The quote itself is
      // dropped while "=" stays in the item. For example, ch 1 2 3 4 5 "a b" gives 7 items, the
      // last being "a b".
      if (c != u'\t') items.back() += c;
    } else if (c == u'"') {
      verbatim = true;
    } else if (c == u'=') {
      items.back() += c;
      verbatim = true;
    } else if (c == u' ' || c == u'\t') {
      if (!items.back().empty()) items.emplace_back();
    } else if (c >= 0x20) {
      items.back() += c;
    }
  }
  return items;
}

struct Exact {
  std::u16string_view key;
  LineKind kind;
  const char* name;
};

constexpr Exact kExact[] = {
    {u"hq", LineKind::End, "hq"},           {u"h#", LineKind::Comment, "comment"},
    {u"hn", LineKind::Area, "area"},        {u"hk", LineKind::Header, "hk"},
    {u"hs", LineKind::Header, "hs"},        {u"hzs", LineKind::Header, "hzs"},
    {u"hcw", LineKind::Header, "hcw"},      {u"hch", LineKind::Header, "hch"},
    {u"hcd", LineKind::Header, "hcd"},      {u"hcc", LineKind::Header, "hcc"},
    {u"bz", LineKind::Header, "bz"},        {u"hrgb", LineKind::Header, "hrgb"},
    {u"z1", LineKind::Attribute, "z1"},     {u"z2", LineKind::Attribute, "z2"},
    {u"z3", LineKind::Attribute, "z3"},     {u"z4", LineKind::Attribute, "z4"},
    {u"z5", LineKind::Attribute, "z5"},     {u"pl", LineKind::Group, "pl"},
    {u"#", LineKind::Group, "#"},           {u"msg", LineKind::Group, "msg"},
    {u"BL", LineKind::Entity, "block"},     {u"sc", LineKind::Entity, "solid sc"},
    {u"se", LineKind::Entity, "solid se"},  {u"so", LineKind::Entity, "solid so"},
    {u"sg", LineKind::Entity, "solid sg"},
};

// Keys that carry their value behind them, longest first where they overlap.
struct Prefix {
  std::u16string_view key;
  LineKind kind;
  const char* name;
};

// The first prefix that matches wins, so "lgn", "lyn" and "cn$" come before "lg", "ly" and "cn".
constexpr Prefix kPrefixes[] = {
    {u"file=", LineKind::Header, "file"},  {u"lgn", LineKind::Header, "lgn"},
    {u"lyn", LineKind::Header, "lyn"},     {u"lg", LineKind::Attribute, "lg"},
    {u"ly", LineKind::Attribute, "ly"},    {u"lt", LineKind::Attribute, "lt"},
    {u"lw", LineKind::Attribute, "lw"},    {u"cn$", LineKind::Attribute, "font"},
    {u"cn", LineKind::Attribute, "cn"},    {u"cc", LineKind::Attribute, "cc"},
    {u"pn", LineKind::Attribute, "pn"},    {u"hhp", LineKind::Attribute, "hhp"},
    {u"hp", LineKind::Header, "hp"},
};

constexpr std::u16string_view kTextKeys[] = {u"ch", u"cv", u"cs", u"cr", u"co",
                                             u"cp", u"ct", u"ck", u"cz", u"c2"};

}  // namespace

bool IsNumberText(std::u16string_view s) {
  std::size_t k = 0;
  while (k < s.size() && s[k] == u' ') ++k;
  if (k < s.size() && (s[k] == u'+' || s[k] == u'-')) ++k;
  while (k < s.size() && s[k] >= u'0' && s[k] <= u'9') ++k;
  if (k < s.size() && s[k] == u'.') {
    ++k;
    while (k < s.size() && s[k] >= u'0' && s[k] <= u'9') ++k;
  }
  if (k < s.size() && (s[k] == u'E' || s[k] == u'e')) {
    ++k;
    if (k < s.size() && (s[k] == u'+' || s[k] == u'-')) ++k;
    const std::size_t digits = k;
    while (k < s.size() && s[k] >= u'0' && s[k] <= u'9') ++k;
    // An exponent mark needs at least one digit, so "1e" and "1e+" are refused.
    if (k == digits) return false;
  }
  return k == s.size() && !s.empty();
}

LineClass ClassifyLine(std::u16string_view line) {
  const std::vector<std::u16string> items = Items(line);
  const std::u16string& key = items.front();
  const std::size_t n = items.size();
  if (n == 1 && key.empty()) return {LineKind::Empty, ""};
  // "h#" carries its text directly behind the key.
  if (StartsWith(key, u"h#")) return {LineKind::Comment, "comment"};
  // "lc10" with a value behind it is the solid colour. Alone, or as any other "lc…" key, it is the
  // plain lc attribute.
  if (key == u"lc10" && n >= 2) return {LineKind::Attribute, "solid colour"};
  if (StartsWith(key, u"lc")) return {LineKind::Attribute, "lc"};
  // The exact keys are tried before the prefixes, so "hp" alone reaches the prefix table, while
  // "hk" is matched exactly.
  for (const Exact& e : kExact) {
    if (key == e.key) return {e.kind, e.name};
  }
  for (const Prefix& p : kPrefixes) {
    if (StartsWith(key, p.key)) return {p.kind, p.name};
  }
  // "ci" is a circle with 4 items and an arc with 8 or more. With 5 to 7 items it falls through
  // and ends as Unknown.
  if (key == u"ci") {
    if (n == 4) return {LineKind::Entity, "circle"};
    if (n >= 8) return {LineKind::Entity, "arc"};
  }
  for (std::u16string_view t : kTextKeys) {
    if (key == t && n >= 6) return {LineKind::Entity, "text"};
  }
  if (key == u"pt") {
    if (n == 3) return {LineKind::Entity, "point"};
    if (n >= 6) return {LineKind::Entity, "mark"};
  }
  // "sl" is a solid with 5, 7, or 9 or more items. Other counts fall through to Unknown, unless
  // there are exactly 4 numeric items.
  if (key == u"sl" && (n == 5 || n == 7 || n >= 9)) return {LineKind::Entity, "solid sl"};
  // A line record has no key: it is any four items that are all numbers, such as "0 0 10 10".
  if (n == 4) {
    bool numbers = true;
    for (const auto& item : items) numbers = numbers && IsNumberText(item);
    if (numbers) return {LineKind::Entity, "line"};
  }
  return {LineKind::Unknown, ""};
}

}  // namespace jgbench
