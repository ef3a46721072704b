// Fuzz target: the writer. The input is decoded into a sequence of output
// calls with random texts (comments, font names, texts, dimensions, lines the
// plug-in composes itself) mixed with attribute and entity commands and with
// built entities that are replayed. The queue is written with SaveTempFile in
// UTF-8 or the ANSI code page, and the file must hold exactly the lines the
// calls asked for: a text never ends its line or the file early, no command
// slips out of a text, and a line given to SendMem stays as it was given.
// Unless the calls composed lines themselves (SendMem) or passed a number that
// is not finite, the answer's audit finds nothing in the file.
//
// Input: one byte of flags (bit 0: UTF-8), the host's current font as a text,
// then calls, each an opcode byte and its arguments. A text runs up to a 0xFF
// byte: bytes below 0x80 are those units, 0xFE and two bytes a raw unit
// (little-endian), 0xFD and a byte n repeat the last unit n * 257 times (so
// that texts reach the writer's 64K-unit slices), other bytes pick a unit
// from kUnits. A real is one byte picking from kReals.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "MyFunc/MyFunc.h"
#include "RirEvade/Diagnostics.h"
#include "RirEvade/RirEvade.h"
#include "RirEvadeTesting.h"

namespace {

// Units worth meeting in a text: spaces the text rules know, full-width and
// half-width forms, surrogates (halves of U+1F600 among them), line and
// paragraph separators, characters the code page lacks or has look-alikes
// for, and characters whose Windows-31J bytes hold 0x5C.
constexpr char16_t kUnits[] = {
    u'\u3000', u'\uFF02', u'\uFF1D', u'\uFF61', u'\uFF70', u'\uFF9F', u'\xD800', u'\xDBFF',
    u'\xDC00', u'\xDFFF', u'\xD83D', u'\xDE00', u'\x85', u'\u2028', u'\u2029', u'\uFEFF',
    u'\uFFFE', u'\uFFFD', u'\u301C', u'\uFF5E', u'\u00A5', u'\u203E', u'\u2212', u'\x80',
    u'\xA0', u'\x7F', u'\u6F22', u'\u3042', u'\u8868', u'\u30BD', u'\u80FD', u'\u30B4',
    u'\u00E9', u'\u0391', u'\u0430', u'\u2460', u'\u3231', u'\u9ED1', u'\u7E8A', u'\uE000'};

// Reals on both sides of the tolerance 1E-10, huge and tiny ones, and values
// that are not finite.
const double kReals[] = {0,     1,      -1,    2.5,   3,    4,        -7.25, 100,
                         1e-11, -1e-11, 1e-10, -1e-10, 2e-10, 1e15,   -1.5e300, 0.1,
                         1.0000000001, 5e-324, 123.456, NAN, INFINITY, -INFINITY};

constexpr std::u16string_view kTextKeys[] = {u"ch", u"cv", u"cs", u"cr", u"co",
                                             u"cp", u"ct", u"ck", u"cz", u"c2"};

constexpr std::u16string_view kDefaultFont = u"<\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF>";

constexpr std::int32_t kReplayArgs[] = {-1, -1, -1, 0, 1, 2, 5, 10, 15, 16, 255};

// Reads the calls' arguments from the input; past its end everything reads as 0.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : p_(data), end_(data + size) {}

  bool Done() const { return p_ == end_; }
  bool SawNonFinite() const { return nonFinite_; }
  std::uint8_t Byte() { return p_ < end_ ? *p_++ : 0; }
  std::int32_t Small() { return static_cast<std::int8_t>(Byte()); }
  double Real() {
    const double v = kReals[Byte() % std::size(kReals)];
    nonFinite_ = nonFinite_ || !std::isfinite(v);
    return v;
  }
  std::int32_t ReplayArg() { return kReplayArgs[Byte() % std::size(kReplayArgs)]; }

  std::u16string Text() {
    std::u16string s;
    while (p_ < end_) {
      const std::uint8_t b = *p_++;
      if (b == 0xFF) break;
      if (b < 0x80) {
        s.push_back(b);
      } else if (b == 0xFE) {
        const std::uint8_t lo = Byte(), hi = Byte();
        s.push_back(static_cast<char16_t>(hi << 8 | lo));
      } else if (b == 0xFD) {
        const std::size_t n = std::size_t{Byte()} * 257;
        if (!s.empty() && n <= repeatBudget_) {
          s.append(n, s.back());
          repeatBudget_ -= n;
        }
      } else {
        s.push_back(kUnits[(b - 0x80) % std::size(kUnits)]);
      }
    }
    return s;
  }

 private:
  const std::uint8_t* p_;
  const std::uint8_t* end_;
  std::size_t repeatBudget_ = std::size_t{1} << 20;  // units, for all texts together
  bool nonFinite_ = false;  // a real that is not finite was read
};

bool EndsLine(char16_t c) { return c == u'\r' || c == u'\n' || c == u'\0'; }

std::u16string Clean(std::u16string_view s) {
  std::u16string out;
  for (char16_t c : s) {
    if (!EndsLine(c)) out.push_back(c);
  }
  return out;
}

bool IsClean(std::u16string_view s) { return Clean(s).size() == s.size(); }

bool Vanishes(double v) { return std::fabs(static_cast<long double>(v)) <= 1e-10L; }

bool Coincide(double x1, double y1, double x2, double y2) {
  return std::fabs(static_cast<long double>(x1) - x2) < 1e-10L &&
         std::fabs(static_cast<long double>(y1) - y2) < 1e-10L;
}

// The header of a text record: key, four reals, a blank and a double quote.
std::u16string TextHeader(std::u16string_view key, double x1, double y1, double x2, double y2) {
  std::u16string s(key);
  for (double v : {x1, y1, x2, y2}) s += u" " + MyFunc::FToStr(v);
  return s + u" \"";
}

// A queued line that the file joins with the next one: its first item (blanks
// and tabs separate items) is a text key and it ends with a blank and a quote.
bool JoinsNext(std::u16string_view line) {
  if (line.size() < 2 || line.substr(line.size() - 2) != u" \"") return false;
  const std::size_t begin = line.find_first_not_of(u" \t");
  const std::u16string_view key = line.substr(begin, line.find_first_of(u" \t", begin) - begin);
  for (std::u16string_view k : kTextKeys) {
    if (key == k) return true;
  }
  return false;
}

std::string Printable(std::u16string_view s) {
  std::string out;
  for (char16_t c : s) {
    char buf[8];
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out.push_back(static_cast<char>(c));
    } else {
      std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(c));
      out += buf;
    }
  }
  return out;
}

[[noreturn]] void Fail(const char* what, std::size_t call, std::u16string_view expected,
                       std::u16string_view got) {
  std::fprintf(stderr, "call %zu: %s\n  expected: %s\n  got:      %s\n", call, what,
               Printable(expected).c_str(), Printable(got).c_str());
  std::abort();
}

// One scratch file per process, removed when the process ends normally.
class ScratchFile {
 public:
  ScratchFile() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() /
            ("rirevade-writer-" + std::to_string(random()) + std::to_string(random()) + ".txt");
  }
  ~ScratchFile() {
    std::error_code ec;
    std::filesystem::remove(path_, ec);
  }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  std::u16string path() const { return path_.u16string(); }
  std::string Read() const {
    std::ifstream in(path_, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

 private:
  std::filesystem::path path_;
};

// What the calls asked for: the queued lines, and the font's write state as
// far as it is known (a replay may write fonts of its own).
struct Model {
  std::vector<std::u16string> queue;
  std::optional<bool> fontForced = true;
  std::optional<std::u16string> font = std::u16string(kDefaultFont);
  bool composed = false;  // a line was given to SendMem
};

class Run {
 public:
  Run(RirEvade::TJGdata& g, Model& model) : g_(g), m_(model) {}

  // Carries out one call and checks the lines it queued.
  void Call(Input& in, std::size_t call) {
    call_ = call;
    before_ = static_cast<std::size_t>(g_.t_MemN);
    switch (in.Byte() % 13) {
      case 0:
        g_.S_Init();
        m_.fontForced = true;
        m_.font = std::u16string(kDefaultFont);
        return Expect({});
      case 1: {
        const std::u16string s = in.Text();
        g_.S_Comment(s);
        return Expect({u"h#" + Clean(s)});
      }
      case 2:
        return Font(in.Text());
      case 3:
        return Text(in);
      case 4:
        return Dim(in);
      case 5: {
        std::u16string s = in.Text();
        g_.SendMem(s);
        m_.composed = true;
        return Expect({s});
      }
      case 6:
        Attribute(in);
        return Unmodelled();
      case 7:
        Entity(in);
        return Unmodelled();
      case 8: {
        const std::int32_t no = in.Small();
        const double x1 = in.Real(), y1 = in.Real(), x2 = in.Real(), y2 = in.Real();
        g_.A_Text(no, x1, y1, x2, y2, in.Text());
        return Expect({});
      }
      case 9: {
        double v[8];
        for (double& x : v) x = in.Real();
        g_.A_Dim(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], in.Text());
        return Expect({});
      }
      case 10: {
        // The builder keeps the name as given, and so does the write state.
        const std::u16string s = in.Text();
        g_.A_Font(s);
        m_.font = s.empty() || s == u"<>" ? g_.CurFont : s;
        return Expect({});
      }
      case 11: {
        std::int32_t a[8];
        for (std::int32_t& x : a) x = in.ReplayArg();
        g_.S_EntAll(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
        m_.fontForced.reset();
        m_.font.reset();
        return Unmodelled();
      }
      default:
        g_.StopRirEvade();
        m_.queue.clear();
        before_ = 0;
        return Expect({});
    }
  }

 private:
  void Font(const std::u16string& s) {
    std::u16string font = Clean(s);
    if (font.empty() || font == u"<>") font = Clean(g_.CurFont);
    g_.S_Font(s);
    // After a replay the state may be unknown, and then either is right.
    const bool write = m_.fontForced == true || (m_.font && *m_.font != font);
    const bool known = write || (m_.fontForced == false && m_.font);
    if (write || (!known && Added() > 0)) {
      Expect({u"cn\"$" + font});
    } else {
      Expect({});
    }
    m_.fontForced = false;
    m_.font = font;
  }

  void Text(Input& in) {
    const std::int32_t no = in.Small();
    const double x1 = in.Real(), y1 = in.Real(), x2 = in.Real(), y2 = in.Real();
    const std::u16string s = in.Text();
    g_.S_Text(no, x1, y1, x2, y2, s);
    if ((Vanishes(x2) && Vanishes(y2)) || MyFunc::StrNoSpace(s).empty()) return Expect({});
    const std::u16string_view key = no >= 1 && no <= 9 ? kTextKeys[no] : kTextKeys[0];
    Expect({TextHeader(key, x1, y1, x2, y2), Clean(s)});
  }

  void Dim(Input& in) {
    double v[8];
    for (double& x : v) x = in.Real();
    const std::u16string s = in.Text();
    g_.S_Dim(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], s);
    if (Coincide(v[0], v[1], v[2], v[3]) || (Vanishes(v[6]) && Vanishes(v[7]))) return Expect({});
    // Without a text of its own the text is the length of the line, whose
    // value is not this target's concern: any number text will do.
    const std::u16string text = MyFunc::StrNoSpace(s).empty() ? QueuedNumber(3) : Clean(s);
    std::u16string line = MyFunc::FToStr(v[0]);
    for (int k = 1; k < 4; ++k) line += u" " + MyFunc::FToStr(v[k]);
    Expect({u"msg", line, TextHeader(u"cs", v[4], v[5], v[6], v[7]), text});
  }

  void Attribute(Input& in) {
    const std::int32_t v = in.Small();
    switch (in.Byte() % 8) {
      case 0: return g_.S_LGrp(v);
      case 1: return g_.S_Lay(v);
      case 2: return g_.S_Col(v, in.Byte() % 2);
      case 3: {
        const double w = in.Real(), h = in.Real(), d = in.Real();
        const std::int32_t col = in.Small();
        return g_.S_Mjs(v % 12, w, h, d, col, in.Byte() % 2);
      }
      case 4: return g_.S_Mbs(v);
      case 5: return g_.S_Attr(v);
      case 6: return g_.S_SCol(v * 65793);
      default: return g_.S_PCol(v, in.Byte() % 2);
    }
  }

  void Entity(Input& in) {
    double v[8];
    const std::uint8_t kind = in.Byte();
    for (double& x : v) x = in.Real();
    switch (kind % 6) {
      case 0: return g_.S_Line(v[0], v[1], v[2], v[3]);
      case 1: return g_.S_Circle(v[0], v[1], v[2]);
      case 2: return g_.S_Ten(v[0], v[1]);
      case 3: return g_.S_Mark(v[0], v[1], v[2], v[3], in.Small());
      case 4: return g_.S_Solid4(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
      default:
        g_.S_PLineSet(v[0], v[1], v[2], v[3]);
        return g_.S_PLine();
    }
  }

  std::size_t Added() const { return static_cast<std::size_t>(g_.t_MemN) - before_; }

  // The k-th line the call queued when it is a number text, else a text that
  // no number is.
  std::u16string QueuedNumber(std::size_t k) const {
    if (k >= Added()) return u"(a number)";
    const std::u16string& line = g_.t_Mem[before_ + k];
    const bool number = !line.empty() && line.find_first_not_of(u"0123456789.E-+INFA") == line.npos;
    return number ? line : u"(a number)";
  }

  // The call queued exactly these lines.
  void Expect(std::vector<std::u16string> lines) {
    const std::size_t added = Added();
    for (std::size_t k = 0; k < lines.size() || k < added; ++k) {
      const std::u16string none = u"(no line)";
      const std::u16string& want = k < lines.size() ? lines[k] : none;
      const std::u16string& got = k < added ? g_.t_Mem[before_ + k] : none;
      if (k >= lines.size() || k >= added || want != got) Fail("queued line", call_, want, got);
    }
    for (auto& line : lines) m_.queue.push_back(std::move(line));
  }

  // Calls whose lines this target does not predict: each is one clean line.
  void Unmodelled() {
    for (auto k = before_; k < static_cast<std::size_t>(g_.t_MemN); ++k) {
      if (!IsClean(g_.t_Mem[k])) Fail("a command line with a line break", call_, u"", g_.t_Mem[k]);
      m_.queue.push_back(g_.t_Mem[k]);
    }
  }

  RirEvade::TJGdata& g_;
  Model& m_;
  std::size_t call_ = 0;
  std::size_t before_ = 0;
};

// The file the queue must give: a text header and the line after it form one
// line, every line ends with CR LF, no lines give "hq".
std::string ExpectedFile(const std::vector<std::u16string>& queue, bool utf8) {
  std::vector<std::u16string> lines;
  for (std::size_t k = 0; k < queue.size(); ++k) {
    lines.push_back(queue[k]);
    if (JoinsNext(queue[k]) && k + 1 < queue.size()) lines.back() += queue[++k];
  }
  if (lines.empty()) lines.push_back(u"hq");
  std::string bytes = utf8 ? "\xEF\xBB\xBF" : "";
  for (const auto& line : lines) {
    std::string encoded;
    if (utf8) {
      RirEvade::testing::AppendUtf16AsUtf8(line, encoded);
    } else {
      RirEvade::testing::AppendUtf16AsAnsi(line, encoded);
    }
    // Whatever the encoding, a line break or NUL comes only from the line itself.
    if (IsClean(line) && encoded.find_first_of(std::string("\r\n\0", 3)) != std::string::npos) {
      Fail("the encoding made a line break (0: the file)", 0, line, u"");
    }
    bytes += encoded + "\r\n";
  }
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const ScratchFile file;
  MyFunc::SetEscapeProbe([] { return false; });
  Input in(data, size);
  RirEvade::TJGdata g;
  g.MojiCode = (in.Byte() & 1) != 0;
  g.CurFont = in.Text();

  Model model;
  Run run(g, model);
  // A bound on the lines, since each replay queues every entity built so far.
  for (std::size_t call = 1; !in.Done() && g.t_MemN < 20000; ++call) run.Call(in, call);

  if (!g.SaveTempFile(file.path())) std::abort();
  const std::string written = file.Read();
  const std::string expected = ExpectedFile(model.queue, g.MojiCode);
  if (written != expected) {
    std::size_t at = 0;
    while (at < written.size() && at < expected.size() && written[at] == expected[at]) ++at;
    const std::size_t from = at < 40 ? 0 : at - 40;
    auto bytes = [&](const std::string& s) {
      std::string out;
      for (std::size_t k = from; k < s.size() && k < at + 40; ++k) {
        char buf[8];
        const auto c = static_cast<unsigned char>(s[k]);
        std::snprintf(buf, sizeof buf, c >= 0x20 && c < 0x7F && c != '\\' ? "%c" : "\\x%02X", c);
        out += buf;
      }
      return out;
    };
    std::fprintf(stderr, "the file differs at byte %zu\n  expected: %s\n  written:  %s\n", at,
                 bytes(expected).c_str(), bytes(written).c_str());
    std::abort();
  }
  if (!model.composed && !in.SawNonFinite()) {
    const std::vector<RirEvade::Finding> findings = RirEvade::AuditAnswerBytes(written);
    for (const RirEvade::Finding& f : findings) {
      std::fprintf(stderr, "line %d item %d: %s: %s\n", f.line, f.item, f.code.c_str(), f.message.c_str());
    }
    if (!findings.empty()) std::abort();
  }
  // The file reads back in the encoding it was written in.
  RirEvade::TJGdata back;
  if (!back.OpenTempFile(file.path()) || back.MojiCode != g.MojiCode) std::abort();
  return 0;
}
