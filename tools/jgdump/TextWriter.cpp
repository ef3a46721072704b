// The readable form of the report.
#include <vector>

#include "OutputBuffer.h"
#include "RealText.h"
#include "ReportWriter.h"
#include "common/QuotedText.h"

namespace jgdump {
namespace {

// Groups and lists write their heading line at once, while a record builds its whole line in line_
// and writes it only when the outermost open record ends; stack_ holds the kinds currently open.
class TextWriter final : public ReportWriter {
 public:
  explicit TextWriter(std::FILE* out) : out_(out) {}

  void BeginGroup(std::string_view key) override {
    // The outermost group with an empty key prints no heading, so its values start at column 0.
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
    // A record nested in a record stays on the same line as " key={ ... }".
    if (InRecord()) {
      line_ += ' ';
      line_ += key;
      line_ += "={";
    } else {
      // assign discards any earlier line; the indent counts only the enclosing levels, since the
      // record is pushed afterwards. Inside a top group and a list, the stack has two entries, so
      // the line starts with 2 blanks and "-".
      line_.assign(Indent(), ' ');
      line_ += InList() ? "-" : std::string(key) + ":";
    }
    stack_.push_back(Kind::Record);
  }
  void EndRecord() override {
    // Popping first makes InRecord test the enclosing level, so only the outermost record ends the
    // line and writes it.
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
  void Text(std::string_view key, std::u16string_view v) override { Value(key, tools::ShownString(v)); }
  void Reals(std::string_view key, const std::vector<double>& v) override {
    std::string s;
    // Values are joined by one blank; an empty vector gives "key: " with nothing after it.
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

  // Inside a record the value joins the pending line as " key=text"; elsewhere it gets a line of
  // its own.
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

  OutputBuffer out_;
  std::vector<Kind> stack_;
  std::string line_;
};

}  // namespace

std::unique_ptr<ReportWriter> MakeTextWriter(std::FILE* out) {
  return std::make_unique<TextWriter>(out);
}

}  // namespace jgdump
