// Font families and text widths.
#include "Fonts.h"

#include "SvgOut.h"

namespace RirEvade::draw {
namespace {

bool Contains(std::u16string_view s, std::u16string_view part) {
  return s.find(part) != std::u16string_view::npos;
}

// Case-insensitive search for an ASCII word.
bool ContainsAscii(std::u16string_view s, std::string_view word) {
  // Only ASCII A to Z is folded; the word is compared unchanged and so must be given in lower
  // case.
  auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
  for (std::size_t i = 0; i + word.size() <= s.size(); ++i) {
    std::size_t k = 0;
    while (k < word.size() && lower(s[i + k]) == static_cast<char16_t>(word[k])) ++k;
    if (k == word.size()) return true;
  }
  return false;
}

// The name without its angle brackets and blanks around it, and without the
// characters that could end a quoted family name or the attribute.
std::string CleanName(std::u16string_view font) {
  while (!font.empty() && (font.front() == u' ' || font.front() == u'\x3000')) font.remove_prefix(1);
  while (!font.empty() && (font.back() == u' ' || font.back() == u'\x3000')) font.remove_suffix(1);
  // Brackets are removed only as a pair, after ASCII and ideographic spaces are trimmed from both
  // ends.
  if (font.size() >= 2 && font.front() == u'<' && font.back() == u'>') {
    font = font.substr(1, font.size() - 2);
  }
  std::string name;
  for (std::size_t i = 0; i < font.size(); ++i) {
    char32_t c = font[i];
    if (c < 0x20 || c == u'\'' || c == u'"' || c == u'\\' || c == u';' || c == u'<' ||
        c == u'>' || c == u'&' || c == u'{' || c == u'}' || c == 0xFFFE || c == 0xFFFF) {
      continue;
    }
    if (c >= 0xD800 && c <= 0xDFFF) {
      // A high surrogate followed by a low one joins into one code point, e.g. D83D DE00 gives
      // 0x1F600; a lone surrogate of either half is dropped.
      if (c <= 0xDBFF && i + 1 < font.size() && font[i + 1] >= 0xDC00 && font[i + 1] <= 0xDFFF) {
        c = 0x10000 + ((c - 0xD800) << 10) + (font[i + 1] - 0xDC00);
        ++i;
      } else {
        continue;
      }
    }
    AppendUtf8(name, c);
  }
  return name;
}

}  // namespace

std::string FontFamily(std::u16string_view font) {
  // The serif test reads the raw name before cleaning; "sans-serif" contains "serif" and is kept
  // out by the "sans" check.
  const bool serif = Contains(font, u"明朝") || ContainsAscii(font, "mincho") ||
                     (ContainsAscii(font, "serif") && !ContainsAscii(font, "sans"));
  const std::string name = CleanName(font);
  std::string family;
  // An empty cleaned name leaves only the fallback list, as for class f0.
  if (!name.empty()) family = "'" + name + "', ";
  family += serif ? "'MS Mincho', 'Noto Serif CJK JP', 'IPAMincho', serif"
                  : "'MS Gothic', 'Noto Sans CJK JP', 'IPAGothic', sans-serif";
  return family;
}

int FontClasses::Of(const std::u16string& font) {
  // Classes are keyed by the exact UTF-16 name, so names differing only in brackets or blanks get
  // separate classes with the same family.
  auto found = numbers_.find(font);
  if (found != numbers_.end()) return found->second;
  const int number = static_cast<int>(families_.size());
  // The index in families_ is the class number written as ".f<k>" by WriteStyle.
  families_.push_back(FontFamily(font));
  numbers_.emplace(font, number);
  return number;
}

void FontClasses::WriteStyle(SvgOut& out) const {
  // The families hold nothing that XML or the style sheet would take for
  // markup.
  out.Raw("<style>\n");
  for (std::size_t k = 0; k < families_.size(); ++k) {
    out.Raw(".f").Int(static_cast<std::int64_t>(k)).Raw("{font-family:").Raw(families_[k]).Raw("}\n");
  }
  out.Raw("</style>\n");
}

double TextAdvance(std::u16string_view text, int& characters) noexcept {
  double advance = 0;
  int count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    ++count;
    // Units below 0x100 and half-width katakana FF61 to FF9F count half; e.g. "aあ" gives 1.5 over
    // 2 characters.
    if (c < 0x100 || (c >= 0xFF61 && c <= 0xFF9F)) {
      advance += 0.5;
      continue;
    }
    advance += 1;
    // The low half of a pair is skipped so the pair adds one count and one advance; a lone
    // surrogate counts as one full-width character.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      ++i;
    }
  }
  characters = count;
  return advance;
}

}  // namespace RirEvade::draw
