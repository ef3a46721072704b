// The load reads the lines of UTF-8 and ANSI files that are plain ASCII from
// their bytes and decodes only the others (and a text that ends a line):
// whatever the bytes, the object must be the one their decoded text gives.
#include <random>
#include <string>
#include <vector>

#include "ReaderFixture.h"
#include "platform/Platform.h"
#include "read/Reader.h"

using testsupport::Snapshot;
using testsupport::Utf16Bytes;

namespace {

// What the bytes of a file in the encoding read as.
std::string FromBytes(const std::string& body, bool utf8) {
  RirEvade::TJGdata g;
  RirEvade::detail::LoadTempFileBytes(g, utf8 ? "\xEF\xBB\xBF" + body : body);
  g.MojiCode = false;
  return Snapshot(g);
}

// What the same text reads as when it is given decoded, as UTF-16.
std::string FromText(const std::string& body, bool utf8) {
  std::u16string text;
  if (utf8) {
    text = MyFunc::Utf8ToUtf16(body);
  } else {
    MyFunc::platform::AppendAnsiAsUtf16(body, text);
  }
  RirEvade::TJGdata g;
  RirEvade::detail::LoadTempFileBytes(g, Utf16Bytes(text, false));
  g.MojiCode = false;
  return Snapshot(g);
}

void ExpectReadAsText(const std::string& body) {
  for (const bool utf8 : {true, false}) {
    SCOPED_TRACE(utf8 ? "UTF-8" : "ANSI");
    EXPECT_EQ(FromBytes(body, utf8), FromText(body, utf8));
  }
}

}  // namespace

// Lines at the edges of the plain form: texts that end a line, quotes and
// "=" inside an item, control bytes, line ends, characters beyond ASCII in
// keys, numbers and texts, bytes that decode to nothing whole, long lines.
TEST(ReaderBytes, EveryLineReadsAsItsDecodedText) {
  const std::string cases[] = {
      "ci 1 2 3\r\n0 0 10 10\nsl 1 2 3 4\npt 1 2\npt 1 2 3 4 5\nsc 1 2 3 4 5 6 7 8\n",
      "ch 1 2 3 4 \"\xE8\xA1\xA8 x\r\nch 1 2 3 4 \"\x95\x5C\r\ncs 1 2 3 4 \"\r\nBL 1 2 \"blk\n",
      "ch 1 2 3 4 \"a\tb\r\nch 1 2 3 4 \"a\x01" "b\r\nch 1 2 3 4 ab\"cd\r\nch 1 2 3 4 \"\"q\" x\n",
      "file=C:\\x\\\xE5\x9B\xB3.txt\r\nch 1 2 3 =5\r\nhk =30\nlgn\xE5\x90\x8D two\r\nlynA  B\r\n",
      "ci 1 2 3\rci 4 5 6\r\r\nci 7 8 9\n\n\r\n",
      "ch 1 2 3 4 \"\xE3\x81\rci 1 2 3\nch 1 2 3 4 \"\x83\r\nch 1 2 3 4 \"\x83",
      "hk\x01 30\n\x7F 1 2 3\nci 1 2\xEF\xBB\xBF 3\n\xEF\xBD\x83i 1 2 3\nci \xEF\xBC\x91 2 3\n",
      "  \t ci\t1  2\t 3 \nlc3\tx\nly1 \nlg2\t\n#\nmsg\n 1 2 3 4\nz1\npl\n0 0 1 1",
      "bz" + testsupport::Repeat(" 1", 450) + "\nhrgb" + testsupport::Repeat(" 7", 399) + " \"a b\n",
      "ch 1 2 3 4 \"\xE8\xA1\xA8" + testsupport::Repeat(" \xE8\xA1\xA8", 500) + "\r\nci 1 2 3\r\n",
  };
  for (const std::string& body : cases) {
    SCOPED_TRACE(body.substr(0, 60));
    ExpectReadAsText(body);
  }
}

// Files made of records and of pieces that break them, from a fixed seed.
TEST(ReaderBytes, MadeUpFilesReadAsTheirDecodedText) {
  const char* const keys[] = {"",   "ci", "ch", "cs", "c9",  "sl",  "sc", "so", "pt",   "BL",
                              "lc", "ly", "lg", "pl", "#",   "msg", "hk", "hs", "hrgb", "lgn",
                              "lyn", "z1", "cn", "cc", "hp", "hhp", "bz", "x",  "file="};
  const char* const pieces[] = {"0",    "1.5",  "-2",   "+3",   "1e5",  ".5",   "0x1F", "$FF",
                                "12345678901234567890", "3.14159265358979", "",  "abc",  "\"a b",
                                "\"",   "=5",   "\t",   "\r",   "\x01", "\x7F", "\xE8\xA1\xA8",
                                "\x95\x5C", "\x83", "\xE3\x81", "\xFF", "\x80", "\xEF\xBC\x99"};
  std::mt19937 random(20261216);
  auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
  for (int file = 0; file < 200; ++file) {
    std::string body;
    const std::size_t lines = 1 + pick(40);
    for (std::size_t line = 0; line < lines; ++line) {
      body += keys[pick(std::size(keys))];
      const std::size_t items = pick(10) == 0 ? 395 + pick(10) : pick(10);
      for (std::size_t k = 0; k < items; ++k) {
        body += pick(8) == 0 ? "\t" : " ";
        // Mostly numbers, now and then a piece that breaks the plain form.
        body += pick(3) != 0 ? pieces[pick(10)] : pieces[pick(std::size(pieces))];
        if (pick(6) == 0) body += pieces[pick(std::size(pieces))];  // two run together
      }
      const char* const ends[] = {"\r\n", "\n", "\r", "\r\r\n"};
      body += ends[pick(8) < 5 ? 0 : pick(4)];
    }
    SCOPED_TRACE("file " + std::to_string(file));
    ExpectReadAsText(body);
  }
}
