// One scanner for both spellings of a quoted text.
#include "QuotedText.h"

#include "MyFunc/MyFunc.h"

namespace tools {
namespace {

enum class Spelling { Json, Shown };

bool IsLead(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsTrail(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// A character written as an escape of its code unit: a control character, a
// line or paragraph separator, a surrogate (one of a pair never gets here).
bool Escaped(char16_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || IsLead(c) ||
         IsTrail(c);
}

void AppendEscape(std::string& s, char16_t c, Spelling spelling) {
  if (spelling == Spelling::Json) {
    switch (c) {
      case u'\n': s += "\\n"; return;
      case u'\r': s += "\\r"; return;
      case u'\t': s += "\\t"; return;
      default: break;
    }
  }
  const char* hex = spelling == Spelling::Json ? "0123456789abcdef" : "0123456789ABCDEF";
  s += spelling == Spelling::Json ? "\\u" : "\\u{";
  for (int shift = 12; shift >= 0; shift -= 4) s += hex[(c >> shift) & 0xF];
  if (spelling == Spelling::Shown) s += '}';
}

std::string Quote(std::u16string_view v, Spelling spelling) {
  std::string s = "\"";
  std::size_t plain = 0;  // start of the run not yet converted
  for (std::size_t k = 0; k < v.size(); ++k) {
    const char16_t c = v[k];
    if (IsLead(c) && k + 1 < v.size() && IsTrail(v[k + 1])) {
      ++k;  // a pair stays in the run
      continue;
    }
    const bool escaped = Escaped(c);
    if (!escaped && c != u'"' && c != u'\\') continue;
    s += MyFunc::Utf16ToUtf8(v.substr(plain, k - plain));
    plain = k + 1;
    if (escaped) {
      AppendEscape(s, c, spelling);
    } else {
      s += '\\';
      s += static_cast<char>(c);
    }
  }
  s += MyFunc::Utf16ToUtf8(v.substr(plain));
  s += '"';
  return s;
}

}  // namespace

std::string JsonString(std::u16string_view text) { return Quote(text, Spelling::Json); }

std::string JsonString(std::string_view utf8) { return JsonString(MyFunc::Utf8ToUtf16(utf8)); }

std::string ShownString(std::u16string_view text) { return Quote(text, Spelling::Shown); }

}  // namespace tools
