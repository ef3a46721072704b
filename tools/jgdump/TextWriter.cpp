// The readable form of the report.
#include <vector>

#include "MyFunc/MyFunc.h"
#include "OutputBuffer.h"
#include "RealText.h"
#include "ReportWriter.h"

namespace jgdump {
namespace {

class TextWriter final : public ReportWriter {
 public:
  explicit TextWriter(std::FILE* out) : out_(out) {}

  void BeginGroup(std::string_view key) override {
    if (!stack_.empty() || !key.empty()) Heading(key);
    stack_.push_back(Kind::Group);
  }
  void EndGroup() override { stack_.pop_back(); }
  void BeginList(std::string_view key) override {
    Heading(key);
    stack_.push_back(Kind::List);
  }
  void EndList() override { stack_.pop_back(); }

  void BeginRecord(std::string_view key) override {
    if (InRecord()) {
      line_ += ' ';
      line_ += key;
      line_ += "={";
    } else {
      line_.assign(Indent(), ' ');
      line_ += InList() ? "-" : std::string(key) + ":";
    }
    stack_.push_back(Kind::Record);
  }
  void EndRecord() override {
    stack_.pop_back();
    if (InRecord()) {
      line_ += " }";
    } else {
      line_ += '\n';
      out_.Put(line_);
    }
  }

  void Int(std::string_view key, std::int64_t v) override { Value(key, std::to_string(v)); }
  void Real(std::string_view key, double v) override { Value(key, RealText(v)); }
  void Bool(std::string_view key, bool v) override { Value(key, v ? "true" : "false"); }
  void Text(std::string_view key, std::u16string_view v) override { Value(key, Quoted(v)); }
  void Reals(std::string_view key, const std::vector<double>& v) override {
    std::string s;
    for (double x : v) s += (s.empty() ? "" : " ") + RealText(x);
    Value(key, s);
  }
  void Ints(std::string_view key, const std::vector<std::int32_t>& v) override {
    std::string s;
    for (std::int32_t x : v) s += (s.empty() ? "" : " ") + std::to_string(x);
    Value(key, s);
  }

  bool Finish() override { return out_.Finish(); }

 private:
  enum class Kind { Group, List, Record };

  bool InRecord() const { return !stack_.empty() && stack_.back() == Kind::Record; }
  bool InList() const { return !stack_.empty() && stack_.back() == Kind::List; }
  // Two blanks for every enclosing group or list below the top.
  std::size_t Indent() const { return stack_.empty() ? 0 : 2 * (stack_.size() - 1); }

  void Heading(std::string_view key) {
    std::string line(Indent(), ' ');
    line += key;
    line += ":\n";
    out_.Put(line);
  }

  void Value(std::string_view key, const std::string& text) {
    if (InRecord()) {
      line_ += ' ';
      line_ += key;
      line_ += '=';
      line_ += text;
      return;
    }
    std::string line(Indent(), ' ');
    line += key;
    line += ": ";
    line += text;
    line += '\n';
    out_.Put(line);
  }

  // A text in double quotes, one form for one text: a double quote and a
  // backslash get a backslash before them; control characters (U+0000 to
  // U+001F, U+007F to U+009F), the line and paragraph separators (U+2028,
  // U+2029) and a surrogate that is not half of a pair show as \u{XXXX}, the
  // code unit in four hexadecimal digits. So nothing in a drawing can move the
  // terminal's cursor or start a new line, and a lone surrogate does not look
  // like U+FFFD. Everything else is UTF-8.
  static std::string Quoted(std::u16string_view v) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string s = "\"";
    std::size_t plain = 0;  // start of the run not yet converted
    for (std::size_t k = 0; k < v.size(); ++k) {
      const char16_t c = v[k];
      const bool lead = c >= 0xD800 && c <= 0xDBFF;
      if (lead && k + 1 < v.size() && v[k + 1] >= 0xDC00 && v[k + 1] <= 0xDFFF) {
        ++k;  // a pair stays in the run
        continue;
      }
      const bool escaped = c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
                           (c >= 0xD800 && c <= 0xDFFF);
      if (!escaped && c != u'"' && c != u'\\') continue;
      s += MyFunc::Utf16ToUtf8(v.substr(plain, k - plain));
      plain = k + 1;
      if (escaped) {
        s += "\\u{";
        for (int shift = 12; shift >= 0; shift -= 4) s += kHex[(c >> shift) & 0xF];
        s += '}';
      } else {
        s += '\\';
        s += static_cast<char>(c);
      }
    }
    s += MyFunc::Utf16ToUtf8(v.substr(plain));
    s += '"';
    return s;
  }

  OutputBuffer out_;
  std::vector<Kind> stack_;
  std::string line_;
};

}  // namespace

std::unique_ptr<ReportWriter> MakeTextWriter(std::FILE* out) {
  return std::make_unique<TextWriter>(out);
}

}  // namespace jgdump
