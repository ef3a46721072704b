// The generator of exchange files.
#include "SampleDrawing.h"

#include <random>
#include <string_view>

#include "MyFunc/MyFunc.h"

namespace bench {
namespace {

// The texts of text entities mix full-width, half-width and ASCII characters, ideographic spaces
// and punctuation. One phrase is picked per text and followed by a number below 10000.
constexpr std::string_view kPhrases[] = {
    "平面図",        "ｻﾝﾌﾟﾙ 図面", "寸法 1,234", "ドア W800",   "キッチン",
    "洋室 (6帖)",    "設計 ＡＢＣ", "ｶﾞｲﾄﾞ線",    "階段 上り",   "Room 101",
    "外壁 t=150",    "縮尺 1/100",  "北",         "吹抜",        "収納　棚",
};
constexpr std::string_view kFonts[] = {"<ＭＳ ゴシック>", "<ＭＳ 明朝>", "Arial"};
constexpr std::string_view kTextKeys[] = {"ch", "cv", "cr", "co", "cp", "ct", "ck", "cz", "c2"};

class Writer {
 public:
  // The same seed gives the same mt19937 sequence, and with the same options the same text.
  explicit Writer(std::uint32_t seed) : random_(seed) {}

  std::string& text() { return text_; }
  std::int64_t records() const { return records_; }

  // A coordinate as the host writes it: up to 15 significant digits.
  void Coordinate() {
    // A quarter of the coordinates (Pick(4) == 0) are cut toward zero to whole numbers; for
    // example, -1234.56 becomes -1234.
    const double v = Uniform(-50000.0, 50000.0);
    Real(Pick(4) == 0 ? static_cast<double>(static_cast<std::int64_t>(v)) : v);
  }
  void Real(double v) {
    text_ += ' ';
    for (char16_t c : MyFunc::FToStr(v)) text_ += static_cast<char>(c);
  }
  void Int(std::int64_t v) {
    text_ += ' ';
    text_ += std::to_string(v);
  }
  void Key(std::string_view key) { text_ += key; }
  void Raw(std::string_view s) { text_ += s; }
  // Each record ends with CR LF, and records counts those ends, so a record built from several
  // Key, Real, Int and Raw calls counts once.
  void End() {
    text_ += "\r\n";
    ++records_;
  }
  void Line(std::string_view s) {
    text_ += s;
    End();
  }

  std::uint32_t Pick(std::uint32_t n) { return random_() % n; }
  double Uniform(double lo, double hi) {
    // The generator's value, from 0 to 2^32 - 1, divided by 2^32 lies in [0, 1), so the result
    // lies in [lo, hi).
    return lo + (hi - lo) * (static_cast<double>(random_()) / 4294967296.0);
  }

 private:
  std::mt19937 random_;
  std::string text_;
  std::int64_t records_ = 0;
};

// Writes the header records: fixed settings, 99 hp records with a random point each, 16 groups of
// four layers with their names, and the attributes in force when the entities begin.
void Header(Writer& w) {
  w.Line("file=C:\\図面\\ベンチマーク\\大規模 図面.drawing");
  w.Line("hk 0");
  w.Line("hs 100 100 50 50 20 1 1 1 1 1 1 1 1 1 1 1");
  w.Line("hzs 841 594");
  w.Line("hcw 2 2.5 3 3.5 4 5 6 7 8 10");
  w.Line("hch 2 2.5 3 3.5 4 5 6 7 8 10");
  w.Line("hcd 0 0 0 0.5 0.5 0.5 1 1 1 1");
  w.Line("hcc 1 1 2 2 3 3 4 5 6 7");
  w.Line("hn -50000 -50000 50000 50000");
  w.Key("hrgb");
  for (int k = 1; k <= 256; ++k) w.Int(k * 65793 % 16777216);
  w.End();
  w.Line("bz");
  for (int k = 1; k <= 99; ++k) {
    static constexpr std::string_view kMarkers[] = {"", "-", "ln", "ci", "ch"};
    w.Key("hp" + std::to_string(k));
    w.Raw(kMarkers[k % 5]);
    w.Coordinate();
    w.Coordinate();
    w.End();
  }
  for (int g = 0; g < 16; ++g) {
    w.Line("lg" + std::string(1, "0123456789ABCDEF"[g]) + " " + std::to_string(g % 3));
    w.Line("lgn図面 " + std::to_string(g));
    for (int l = 0; l < 16; l += 5) {
      w.Line("ly" + std::string(1, "0123456789abcdef"[l]) + " 1");
      w.Line("lynレイヤ ｶﾞｲﾄﾞ " + std::to_string(l));
    }
  }
  w.Line("lg0");
  w.Line("ly0");
  w.Line("lc1");
  w.Line("lt1");
  w.Line("lw0");
  w.Line("cn3");
  w.Line("cn\"$<ＭＳ ゴシック>");
  w.Line("cc0");
  w.Line("pn1");
}

// Some attribute records before an entity, as the host writes them when the
// attributes change.
void Attributes(Writer& w) {
  // Only six of the twelve cases write anything, so about half the entities have no attribute
  // record before them. Cases 0 and 5 write two records.
  switch (w.Pick(12)) {
    case 0:
      w.Line("lg" + std::string(1, "0123456789ABCDEF"[w.Pick(16)]));
      w.Line("ly" + std::string(1, "0123456789abcdef"[w.Pick(16)]));
      break;
    case 1:
      w.Line("lc" + std::to_string(1 + w.Pick(9)));
      break;
    case 2:
      w.Line("lt" + std::to_string(1 + w.Pick(9)));
      break;
    case 3:
      w.Line("lw" + std::to_string(w.Pick(3)));
      break;
    case 4:
      w.Key("lc10");
      w.Int(w.Pick(16777216));
      w.End();
      break;
    case 5:
      w.Line("z" + std::to_string(1 + w.Pick(5)));
      w.Line("hhp" + std::to_string(1 + w.Pick(99)));
      break;
    default:
      break;
  }
}

void Text(Writer& w, std::string_view key) {
  switch (w.Pick(4)) {
    case 0:
      w.Line("cn" + std::to_string(1 + w.Pick(10)));
      break;
    case 1:
      w.Key("cn0");
      w.Real(2.5);
      w.Real(2.5);
      w.Real(0.5);
      w.Int(1 + w.Pick(9));
      w.End();
      break;
    case 2:
      w.Line("cn\"$" + std::string(kFonts[w.Pick(3)]));
      w.Line("cc" + std::to_string(w.Pick(9)));
      break;
    default:
      break;
  }
  w.Key(key);
  w.Coordinate();
  w.Coordinate();
  w.Real(1);
  w.Real(0);
  w.Raw(" \"");
  w.Raw(kPhrases[w.Pick(sizeof kPhrases / sizeof kPhrases[0])]);
  w.Raw(" ");
  w.Raw(std::to_string(w.Pick(10000)));
  w.End();
}

// A curve group of three lines.
int CurveGroup(Writer& w) {
  // Writes five records ("pl", three records of four coordinates, and "#") but counts as three
  // entities, which is what the caller adds to its total.
  w.Line("pl");
  for (int n = 0; n < 3; ++n) {
    for (int k = 0; k < 4; ++k) w.Coordinate();
    w.End();
  }
  w.Line("#");
  return 3;
}

// The order of the names is the order of the bits and of the ranges in kStepStart. Name k has bit
// 1 << k and covers rolls kStepStart[k] to kStepStart[k + 1] - 1.
constexpr std::string_view kStepKinds[] = {"line", "curve", "circle", "arc",   "text",       "point",
                                           "mark", "dimension", "block", "solid", "round-solid"};
// The first roll of a hundred of each kind above, in its order.
constexpr std::uint32_t kStepStart[] = {0, 38, 44, 52, 59, 74, 77, 79, 83, 85, 95, 100};

// Walks the starts until the next one is past r, so r must be below 100, as Pick(100) gives. For
// example, with r = 40 (at least 38 but below 44), k is 1 and the bit is 2, "curve".
std::uint32_t KindBitOfRoll(std::uint32_t r) {
  std::uint32_t k = 0;
  while (r >= kStepStart[k + 1]) ++k;
  return 1u << k;
}

// One step: one entity or a small group of them; returns how many and
// counts the curve groups. Rolls of kinds left out are rolled again.
int Step(Writer& w, const ExchangeFileOptions& options, std::int64_t& groups) {
  Attributes(w);
  const std::uint32_t extraCurveGroupPercent = options.extraCurveGroupPercent;
  // Before the usual roll, an extra curve group is written with this percent chance when curves
  // are among the kinds; for example, 10 means rolls 0 to 9. This Pick happens only when the
  // percent is above zero, so zero leaves the random sequence unchanged.
  if (extraCurveGroupPercent > 0 && w.Pick(100) < extraCurveGroupPercent &&
      (options.kinds & StepKindBit("curve")) != 0) {
    ++groups;
    return CurveGroup(w);
  }
  std::uint32_t r = w.Pick(100);
  while ((options.kinds & KindBitOfRoll(r)) == 0) r = w.Pick(100);
  if (r < 38) {  // line
    for (int k = 0; k < 4; ++k) w.Coordinate();
    w.End();
    return 1;
  }
  if (r < 44) {
    ++groups;
    return CurveGroup(w);
  }
  if (r < 52) {
    w.Key("ci");
    w.Coordinate();
    w.Coordinate();
    w.Real(w.Uniform(1, 5000));
    w.End();
    return 1;
  }
  if (r < 59) {
    w.Key("ci");
    w.Coordinate();
    w.Coordinate();
    w.Real(w.Uniform(1, 5000));
    w.Real(w.Uniform(0, 360));
    w.Real(w.Uniform(0, 360));
    w.Real(w.Pick(2) == 0 ? 1 : 0.5);
    w.Real(0);
    w.End();
    return 1;
  }
  if (r < 74) {
    Text(w, kTextKeys[w.Pick(sizeof kTextKeys / sizeof kTextKeys[0])]);
    return 1;
  }
  if (r < 77) {
    w.Key("pt");
    w.Coordinate();
    w.Coordinate();
    w.End();
    return 1;
  }
  if (r < 79) {
    w.Key("pt");
    w.Coordinate();
    w.Coordinate();
    w.Real(1.5);
    w.Real(45);
    w.Int(1 + w.Pick(20));
    w.End();
    return 1;
  }
  // A dimension is an "msg" record, a line of four coordinates and a text with the key "cs",
  // counted together as one entity.
  if (r < 83) {  // dimension
    w.Line("msg");
    for (int k = 0; k < 4; ++k) w.Coordinate();
    w.End();
    Text(w, "cs");
    return 1;
  }
  if (r < 85) {
    w.Key("BL");
    w.Coordinate();
    w.Coordinate();
    w.Raw(w.Pick(2) == 0 ? " ドア-W800" : " WINDOW_1200");
    w.End();
    return 1;
  }
  if (r < 95) {  // solids of two, three and four corners
    const int corners = 2 + static_cast<int>(w.Pick(3));
    w.Key("sl");
    for (int k = 0; k < 2 * corners; ++k) w.Coordinate();
    w.End();
    return 1;
  }
  static constexpr std::string_view kCircular[] = {"sc", "se", "so", "sg"};
  const std::uint32_t kind = w.Pick(4);
  w.Key(kCircular[kind]);
  w.Coordinate();
  w.Coordinate();
  w.Real(w.Uniform(1, 5000));
  w.Real(1);
  w.Real(0);
  w.Real(0);
  w.Real(3.14159265358979);
  if (kind < 2) {
    w.Int(w.Pick(10));
  } else {
    w.Real(w.Uniform(0, 1));
  }
  w.End();
  return 1;
}

}  // namespace

// Gives the bit of a step kind's name; for example, "arc" gives 1 << 3 = 8. An unknown name gives
// 0.
std::uint32_t StepKindBit(std::string_view name) {
  for (std::uint32_t k = 0; k < sizeof kStepKinds / sizeof kStepKinds[0]; ++k) {
    if (kStepKinds[k] == name) return 1u << k;
  }
  return 0;
}

ExchangeFile GenerateExchangeFile(const ExchangeFileOptions& options) {
  Writer w(options.seed);
  // Only the UTF-8-with-mark encoding starts with the byte order mark, which is not a record and
  // is not counted.
  if (options.encoding == FileEncoding::Utf8WithMark) w.Raw("\xEF\xBB\xBF");
  Header(w);
  ExchangeFile file;
  // Steps are added until the target is reached, so the count can pass it: at 9 of 10, a curve
  // group makes 12.
  while (file.entities < options.entities)
    file.entities += Step(w, options, file.curveGroups);
  file.records = w.records();
  if (options.encoding == FileEncoding::Ansi) {
    // For Ansi, the UTF-8 text goes to UTF-16 and then to the ANSI encoding. Otherwise the built
    // text is swapped out without a copy.
    file.bytes = MyFunc::EncodeText(MyFunc::Utf8ToUtf16(w.text()), MyFunc::TextEncoding::Ansi);
  } else {
    file.bytes.swap(w.text());
  }
  return file;
}

}  // namespace bench
