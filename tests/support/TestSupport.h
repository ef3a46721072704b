// Helpers shared by the tests: scratch folders, file bytes, UTF-8 spelling
// of UTF-16 texts in failure messages, the lines a call queues, and access to
// the exchange object's private members.
#ifndef RIREVADE_TESTS_TESTSUPPORT_H
#define RIREVADE_TESTS_TESTSUPPORT_H

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "MyFunc/MyFunc.h"
#include "RirEvade/RirEvade.h"
#include "model/Internals.h"

// Reaches the private members for the tests, as a member of the library's
// one friend type.
struct RirEvade::detail::Internals::TestAccess {
  explicit TestAccess(TJGdata& g) : g(g) {}
  TJGdata& g;

  bool& FlgLGrp() { return g.w_FlgLGrp; }
  bool& FlgLay() { return g.w_FlgLay; }
  bool& FlgCol() { return g.w_FlgCol; }
  bool& FlgLtp() { return g.w_FlgLtp; }
  bool& FlgWid() { return g.w_FlgWid; }
  bool& FlgMjs() { return g.w_FlgMjs; }
  bool& FlgMbs() { return g.w_FlgMbs; }
  bool& FlgFont() { return g.w_FlgFont; }
  bool& FlgPCol() { return g.w_FlgPCol; }
  bool& FlgSCol() { return g.w_FlgSCol; }
  std::int32_t& IPNo() { return g.w_IPNo; }
  std::int32_t& LGrp() { return g.w_LGrp; }
  std::int32_t& Lay() { return g.w_Lay; }
  std::int32_t& Col() { return g.w_Col; }
  std::int32_t& Ltp() { return g.w_Ltp; }
  std::int32_t& Wid() { return g.w_Wid; }
  std::int32_t& Mjs() { return g.w_Mjs; }
  double& MjsW() { return g.w_MjsW; }
  double& MjsH() { return g.w_MjsH; }
  double& MjsD() { return g.w_MjsD; }
  std::int32_t& MjsC() { return g.w_MjsC; }
  std::int32_t& Mbs() { return g.w_Mbs; }
  std::u16string& Font() { return g.w_Font; }
  std::int32_t& Attr() { return g.w_Attr; }
  std::int32_t& CrvNo() { return g.w_CrvNo; }
  bool& CrvFl() { return g.w_CrvFl; }
  bool& DimFl() { return g.w_DimFl; }
  std::int32_t& PtCol() { return g.w_PtCol; }
  std::int32_t& SlCol() { return g.w_SlCol; }

  void AddEntNo(std::int32_t yn, std::int32_t no) { g.AddEntNo(yn, no); }
  void SetEntAttr(TJwwEntAttr& att) { g.SetEntAttr(att); }
  void ParseTempLine(std::u16string_view line) { g.ParseTempLine(line); }
  std::int32_t ConvCol(std::int32_t col) { return g.ConvCol(col); }
  std::int32_t ConvLtp(std::int32_t ltp) { return g.ConvLtp(ltp); }
  std::int32_t ColToRGB(std::int32_t col) { return g.ColToRGB(col); }
};

namespace RirEvade {

using TJGdataTestAccess = detail::Internals::TestAccess;

}  // namespace RirEvade

namespace testsupport {

using Lines = std::vector<std::u16string>;

inline std::string Utf8(std::u16string_view s) { return MyFunc::Utf16ToUtf8(s); }
inline std::u16string Utf16(std::string_view s) { return MyFunc::Utf8ToUtf16(s); }

// s written n times.
inline std::string Repeat(std::string_view s, int n) {
  std::string out;
  for (int k = 0; k < n; ++k) out += s;
  return out;
}

// A fresh folder under the system's temporary folder, removed afterwards.
class ScratchDir {
 public:
  ScratchDir() {
    static std::atomic<int> counter{0};
    auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    path_ = std::filesystem::temp_directory_path() /
            ("rirevade-test-" + std::to_string(stamp) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The UTF-16 path of an entry of the folder, as the library takes paths.
  std::u16string File(std::u16string_view name) const { return (path_ / std::u16string(name)).u16string(); }

 private:
  std::filesystem::path path_;
};

inline void WriteBytes(const std::u16string& path, std::string_view bytes) {
  std::ofstream out(std::filesystem::path(path), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const std::u16string& path) {
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// text as UTF-16 bytes with their byte-order mark, unit by unit (lone
// surrogates and NUL included).
inline std::string Utf16Bytes(std::u16string_view text, bool bigEndian) {
  std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char16_t c : text) {
    const char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
    out += bigEndian ? hi : lo;
    out += bigEndian ? lo : hi;
  }
  return out;
}

// The lines queued in g's output queue, oldest first.
inline Lines QueuedLines(const RirEvade::TJGdata& g) {
  Lines lines;
  for (std::int32_t i = 0; i < g.t_MemN; ++i) lines.push_back(g.t_Mem[static_cast<std::size_t>(i)]);
  return lines;
}

// The UTF-8 spelling of lines, one per line, for failure messages.
inline std::string Describe(const Lines& lines) {
  std::string out;
  for (const auto& line : lines) out += "[" + Utf8(line) + "]\n";
  return out;
}

// These calls queued these lines: g's output queue holds exactly expected,
// oldest first; a failure lists both in UTF-8.
//   EXPECT_TRUE(Queued(g, {u"lg0", u"ly0"}));
inline ::testing::AssertionResult Queued(const RirEvade::TJGdata& g, const Lines& expected) {
  const Lines queued = QueuedLines(g);
  if (queued == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "queued:\n" << Describe(queued) << "expected:\n"
                                       << Describe(expected);
}

// One row of a table of Queued checks: what run queues on a new object.
struct QueueCase {
  const char* name;
  std::function<void(RirEvade::TJGdata&)> run;
  Lines expected;
};

// Runs every case on a new exchange object, after prepare, and checks the
// lines it queued.
inline void ExpectQueued(void (*prepare)(RirEvade::TJGdata&), const std::vector<QueueCase>& cases) {
  for (const QueueCase& c : cases) {
    RirEvade::TJGdata g;
    if (prepare != nullptr) prepare(g);
    c.run(g);
    EXPECT_TRUE(Queued(g, c.expected)) << c.name;
  }
}
inline void ExpectQueued(const std::vector<QueueCase>& cases) { ExpectQueued(nullptr, cases); }

}  // namespace testsupport

#endif  // RIREVADE_TESTS_TESTSUPPORT_H
