// The JSON form of the report.
#include <cmath>
#include <vector>

#include "MyFunc/MyFunc.h"
#include "OutputBuffer.h"
#include "RealText.h"
#include "ReportWriter.h"

namespace jgdump {
namespace {

class JsonWriter final : public ReportWriter {
 public:
  explicit JsonWriter(std::FILE* out) : out_(out) {}

  void BeginGroup(std::string_view key) override { Open(key, '{'); }
  void EndGroup() override { Close('}'); }
  void BeginList(std::string_view key) override { Open(key, '['); }
  void EndList() override { Close(']'); }
  void BeginRecord(std::string_view key) override { Open(key, '{'); }
  void EndRecord() override { Close('}'); }

  void Int(std::string_view key, std::int64_t v) override {
    Key(key);
    out_.Put(std::to_string(v));
  }
  void Real(std::string_view key, double v) override {
    Key(key);
    out_.Put(Number(v));
  }
  void Bool(std::string_view key, bool v) override {
    Key(key);
    out_.Put(v ? "true" : "false");
  }
  void Text(std::string_view key, std::u16string_view v) override {
    Key(key);
    PutString(v);
  }
  void Reals(std::string_view key, const std::vector<double>& v) override {
    Key(key);
    out_.Put('[');
    for (std::size_t k = 0; k < v.size(); ++k) {
      if (k > 0) out_.Put(',');
      out_.Put(Number(v[k]));
    }
    out_.Put(']');
  }
  void Ints(std::string_view key, const std::vector<std::int32_t>& v) override {
    Key(key);
    out_.Put('[');
    for (std::size_t k = 0; k < v.size(); ++k) {
      if (k > 0) out_.Put(',');
      out_.Put(std::to_string(v[k]));
    }
    out_.Put(']');
  }

  bool Finish() override {
    out_.Put('\n');
    return out_.Finish();
  }

 private:
  struct Level {
    bool array;
    bool first;
  };

  void Open(std::string_view key, char bracket) {
    Key(key);
    out_.Put(bracket);
    levels_.push_back({bracket == '[', true});
  }
  void Close(char bracket) {
    levels_.pop_back();
    out_.Put(bracket);
  }

  // The separator before a value and, inside an object, its key.
  void Key(std::string_view key) {
    if (levels_.empty()) return;
    Level& level = levels_.back();
    if (!level.first) out_.Put(',');
    level.first = false;
    if (!level.array) {
      PutString(MyFunc::Utf8ToUtf16(key));
      out_.Put(':');
    }
  }

  // A finite real as the shortest text that reads back as it, which is a
  // JSON number; one that is not finite as the string "inf", "-inf" or "nan",
  // never as a number a JSON reader would take for infinity.
  static std::string Number(double v) {
    if (!std::isfinite(v)) return '"' + RealText(v) + '"';
    return RealText(v);
  }

  // A JSON string: quotes, backslashes and control characters escaped, lone
  // surrogates kept as \u escapes, and so are DEL, the C1 controls and the
  // line and paragraph separators, which terminals and some readers take as
  // commands or line ends; everything else in UTF-8.
  void PutString(std::u16string_view v) {
    static const char kHex[] = "0123456789abcdef";
    std::string s = "\"";
    std::size_t plain = 0;  // start of the run not yet converted
    auto flush = [&](std::size_t end) {
      s += MyFunc::Utf16ToUtf8(v.substr(plain, end - plain));
    };
    for (std::size_t k = 0; k < v.size(); ++k) {
      const char16_t c = v[k];
      const bool lead = c >= 0xD800 && c <= 0xDBFF;
      const bool trail = c >= 0xDC00 && c <= 0xDFFF;
      if (lead && k + 1 < v.size() && v[k + 1] >= 0xDC00 && v[k + 1] <= 0xDFFF) {
        ++k;  // a pair stays in the run
        continue;
      }
      const bool unsafe = (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
      if (c >= 0x20 && c != u'"' && c != u'\\' && !lead && !trail && !unsafe) continue;
      flush(k);
      plain = k + 1;
      if (c == u'"' || c == u'\\') {
        s += '\\';
        s += static_cast<char>(c);
      } else if (c == u'\n') {
        s += "\\n";
      } else if (c == u'\r') {
        s += "\\r";
      } else if (c == u'\t') {
        s += "\\t";
      } else {
        s += "\\u";
        for (int shift = 12; shift >= 0; shift -= 4) s += kHex[(c >> shift) & 0xF];
      }
    }
    flush(v.size());
    s += '"';
    out_.Put(s);
  }

  OutputBuffer out_;
  std::vector<Level> levels_;
};

}  // namespace

std::unique_ptr<ReportWriter> MakeJsonWriter(std::FILE* out) {
  return std::make_unique<JsonWriter>(out);
}

}  // namespace jgdump
