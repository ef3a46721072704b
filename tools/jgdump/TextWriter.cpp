// The readable form of the report.
#include <vector>

#include "MyFunc/MyFunc.h"
#include "MyFunc/detail/Utf.h"
#include "OutputBuffer.h"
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
  void Real(std::string_view key, double v) override { Value(key, Number(v)); }
  void Bool(std::string_view key, bool v) override { Value(key, v ? "true" : "false"); }
  void Text(std::string_view key, std::u16string_view v) override { Value(key, Quoted(v)); }
  void Reals(std::string_view key, const std::vector<double>& v) override {
    std::string s;
    for (double x : v) s += (s.empty() ? "" : " ") + Number(x);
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

  // Reals as the exchange file writes them.
  static std::string Number(double v) { return MyFunc::detail::Utf16ToUtf8(MyFunc::FToStr(v)); }

  // A text in double quotes; quotes, backslashes and control characters are
  // escaped, a lone surrogate shows as U+FFFD.
  static std::string Quoted(std::u16string_view v) {
    std::string utf8 = MyFunc::detail::Utf16ToUtf8(v);
    std::string s = "\"";
    for (char c : utf8) {
      if (c == '"' || c == '\\') {
        s += '\\';
        s += c;
      } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
        static const char kHex[] = "0123456789ABCDEF";
        s += "\\x";
        s += kHex[(c >> 4) & 0xF];
        s += kHex[c & 0xF];
      } else {
        s += c;
      }
    }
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
