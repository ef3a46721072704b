// Loading exchange files: encodings, line ends, bad input, failures.
#include <filesystem>
#include <random>
#include <string>

#include "ReaderFixture.h"
#include "read/Reader.h"

using namespace std::string_view_literals;
using testsupport::ReadBytes;
using testsupport::ScratchDir;
using testsupport::Snapshot;
using testsupport::Utf16;
using testsupport::Utf16Bytes;
using testsupport::WriteBytes;

namespace {

// The same records in every encoding: a text with kanji, kana and
// half-width katakana, a circle and a named layer group.
const char kRecordsUtf8[] =
    "lg3 2\r\nlgn 図面 ｶﾞｲﾄﾞ\r\nch 0 0 1 0 \"漢字とかな ｶﾀｶﾅ\r\nci 0 0 5\r\n";

// The records of kRecordsUtf8 in Windows-31J.
const char kRecordsSjis[] =
    "lg3 2\r\nlgn \x90\x7D\x96\xCA \xB6\xDE\xB2\xC4\xDE\r\n"
    "ch 0 0 1 0 \"\x8A\xBF\x8E\x9A\x82\xC6\x82\xA9\x82\xC8 \xB6\xC0\xB6\xC5\r\nci 0 0 5\r\n";

// Adds a scratch directory for real files, plus Load, which feeds bytes straight to the reader.
// Each Load adds to the fixture's object, like repeated Parse calls.
class ReaderFileTest : public ReaderTest {
 protected:
  // Reads bytes as OpenTempFile reads a file's content.
  void Load(std::string_view bytes) { RirEvade::detail::LoadTempFileBytes(g, bytes); }

  void ExpectRecords() {
    ASSERT_EQ(g.EntTextN, 1);
    EXPECT_EQ(g.EntText[0].st, u"漢字とかな ｶﾀｶﾅ");
    EXPECT_EQ(g.LGrpName[3], u" 図面 ｶﾞｲﾄﾞ");
    EXPECT_EQ(g.LGrpStat[3], 2);
    EXPECT_EQ(g.EntCircN, 1);
    EXPECT_EQ(g.EntN, 2);
  }

  // Every file a test writes goes under a path from dir.File.
  ScratchDir dir;
};

}  // namespace

TEST_F(ReaderFileTest, ReadsEachEncoding) {
  struct Case {
    const char* name;
    std::string bytes;
    bool mojiCode;
  };
  const std::u16string text = Utf16(kRecordsUtf8);
  // Only the UTF-8 case with its mark expects MojiCode set. The other three must decode to the
  // same records with it cleared.
  const Case cases[] = {
      {"UTF-8 with mark", std::string("\xEF\xBB\xBF") + kRecordsUtf8, true},
      {"UTF-16 LE", Utf16Bytes(text, false), false},
      {"UTF-16 BE", Utf16Bytes(text, true), false},
      {"Windows-31J", kRecordsSjis, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh object per case, since loading adds to whatever is already there.
    RirEvade::TJGdata fresh;
    const std::u16string path = dir.File(u"JWC_TEMP.TXT");
    WriteBytes(path, c.bytes);
    EXPECT_TRUE(fresh.OpenTempFile(path));
    EXPECT_EQ(fresh.MojiCode, c.mojiCode);
    ASSERT_EQ(fresh.EntTextN, 1);
    EXPECT_EQ(fresh.EntText[0].st, u"漢字とかな ｶﾀｶﾅ");
    // The name keeps the blank that follows lgn.
    EXPECT_EQ(fresh.LGrpName[3], u" 図面 ｶﾞｲﾄﾞ");
    EXPECT_EQ(fresh.LGrpStat[3], 2);  // the mark is not part of the first line
    EXPECT_EQ(fresh.EntCircN, 1);
  }
}

TEST_F(ReaderFileTest, UsesAPathWithJapaneseCharacters) {
  // The path holds kanji, kana and a blank, so opening must go through the UTF-16 path as given.
  const std::u16string path = dir.File(u"図面 ﾃｽﾄ.txt");
  WriteBytes(path, "ci 0 0 5\n");
  EXPECT_TRUE(g.OpenTempFile(path));
  EXPECT_EQ(g.EntCircN, 1);
}

TEST_F(ReaderFileTest, AcceptsEveryLineEndAndStopsAtNul) {
  // The sv literal keeps the embedded NUL in the bytes. CR, LF, CR LF and doubled ends each end a
  // line, and the empty lines add nothing. Circles 1 to 7 are read; the NUL right after circle 7
  // stops reading before circle 8.
  Load("ci 0 0 1\r\nci 0 0 2\rci 0 0 3\nci 0 0 4\r\rci 0 0 5\n\rci 0 0 6"
       "\r\n\r\nci 0 0 7\x00\r\nci 0 0 8\r\n"sv);
  ASSERT_EQ(g.EntCircN, 7);
  for (int k = 0; k < 7; ++k) EXPECT_EQ(g.EntCirc[k].cr, k + 1.0);

  RirEvade::TJGdata utf16;
  const std::u16string path = dir.File(u"u16.txt");
  // The length 26 keeps the NUL inside the UTF-16 text. Circle 2, before the NUL, is read; circle
  // 3, after it, is not.
  WriteBytes(path, Utf16Bytes(std::u16string(u"ci 0 0 1\rci 0 0 2\0ci 0 0 3", 26), false));
  EXPECT_TRUE(utf16.OpenTempFile(path));
  EXPECT_EQ(utf16.EntCircN, 2);
}

TEST_F(ReaderFileTest, EmptyFilesAndFilesOfNulsChangeNothing) {
  const std::string before = Snapshot(g);
  // None of these inputs yields a record: nothing, 4096 NULs, lone marks, and a big-endian mark
  // followed by one NUL unit, kept by the explicit length 4. A UTF-8 mark sets MojiCode, so it is
  // cleared before comparing.
  for (std::string bytes : {std::string(), std::string(4096, '\0'), std::string("\xEF\xBB\xBF"),
                            std::string("\xFF\xFE"), std::string("\xFE\xFF\0\0", 4)}) {
    Load(bytes);
    g.MojiCode = false;
    EXPECT_EQ(Snapshot(g), before) << bytes.size();
  }
}

TEST_F(ReaderFileTest, ReadsALineOfTenMegabytes) {
  std::string text = "\xEF\xBB\xBF" "ci 0 0 1\r\nch 0 0 1 0 \"";
  const std::string kana = "あ";  // three bytes in UTF-8
  // 10 * 1024 * 1024 / 3 = 3495253 copies of a three-byte kana, each one UTF-16 unit long. The
  // text length must match that count, and the circle on the next line must still be read.
  for (int k = 0; k < 10 * 1024 * 1024 / 3; ++k) text += kana;
  text += "\r\nci 0 0 2\r\n";
  Load(text);
  ASSERT_EQ(g.EntTextN, 1);
  EXPECT_EQ(g.EntText[0].st.size(), 10u * 1024 * 1024 / 3);
  EXPECT_EQ(g.EntText[0].st.back(), u'あ');
  ASSERT_EQ(g.EntCircN, 2);
  EXPECT_EQ(g.EntCirc[1].cr, 2.0);
}

TEST_F(ReaderFileTest, ReadsLinesAcrossDecodedPieces) {
  // More than a few pieces, with multibyte characters and CR LF everywhere.
  std::string utf8 = "\xEF\xBB\xBF", sjis;
  // 120000 lines span several decoded pieces, so characters and CR LF pairs fall on piece edges.
  // Both encodings must give identical texts.
  const int lines = 120000;
  for (int k = 0; k < lines; ++k) {
    const std::string number = std::to_string(k);
    utf8 += "ch 0 0 1 0 \"表" + number + "\r\n";
    sjis += "ch 0 0 1 0 \"\x95\x5C" + number + "\r\n";  // 表 in Windows-31J has 0x5C
  }
  for (const std::string* bytes : {&utf8, &sjis}) {
    RirEvade::TJGdata fresh;
    RirEvade::detail::LoadTempFileBytes(fresh, *bytes);
    ASSERT_EQ(fresh.EntTextN, lines);
    // A stride of 997 samples about 121 lines spread over the whole input.
    for (int k = 0; k < lines; k += 997) {
      ASSERT_EQ(fresh.EntText[k].st, u"表" + Utf16(std::to_string(k))) << k;
    }
  }
}

TEST(TextPieces, CutsAfterLineFeedsAndKeepsLongLinesWhole) {
  const std::string body = "ab\ncd\r\nefghijklmn\nop";
  for (auto encoding : {RirEvade::detail::TextEncoding::Utf8, RirEvade::detail::TextEncoding::Ansi}) {
    // With a limit of 4, each piece ends after a line feed. The piece ab\n stops short of the
    // limit, efghijklmn\n runs past it to its line feed, and the final op without a line end comes
    // out last.
    RirEvade::detail::TextPieces pieces(body, encoding, 4);
    std::vector<std::u16string> got;
    while (pieces.Next()) got.emplace_back(pieces.data(), pieces.size());
    EXPECT_EQ(got, (std::vector<std::u16string>{u"ab\n", u"cd\r\n", u"efghijklmn\n", u"op"}));
  }
}

TEST_F(ReaderFileTest, InvalidUtf8BecomesReplacementCharacters) {
  Load("\xEF\xBB\xBF" "ch 0 0 1 0 \"a\xC3(b\xE3\x81\r\n"
       "ch 0 0 1 0 \"\xF0\x9F\x98\x80\xED\xA0\x80\xC0\xAF\xFF\r\n");
  ASSERT_EQ(g.EntTextN, 2);
  // The cut-off sequence E3 81 at the line end yields a single U+FFFD, and the ( after the bad C3
  // survives.
  EXPECT_EQ(g.EntText[0].st, u"a\uFFFD(b\uFFFD");
  // The four-byte sequence becomes a surrogate pair. Each of the six bytes after it becomes its
  // own U+FFFD.
  EXPECT_EQ(g.EntText[1].st, u"\U0001F600\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD");
}

TEST_F(ReaderFileTest, Utf16KeepsLoneSurrogatesAndReplacesAnOddByte) {
  const std::u16string text = u"ch 0 0 1 0 \"\xD800x\xDC00\U00020BB7\r\nch 0 0 1 0 \"ab";
  for (bool bigEndian : {false, true}) {
    RirEvade::TJGdata fresh;
    // The extra 0x41 byte cannot complete a UTF-16 unit, so it becomes one U+FFFD at the end of
    // the last text. The lone surrogates and the character outside the BMP pass through unchanged.
    RirEvade::detail::LoadTempFileBytes(fresh, Utf16Bytes(text, bigEndian) + "\x41");
    ASSERT_EQ(fresh.EntTextN, 2);
    EXPECT_EQ(fresh.EntText[0].st, u"\xD800x\xDC00\U00020BB7");
    EXPECT_EQ(fresh.EntText[1].st, u"ab\uFFFD");
  }
}

TEST_F(ReaderFileTest, UndecodableAnsiBytesBecomeReplacementCharacters) {
  // 0x85 0x40 and 0xFF are no characters of Windows-31J; a lead byte 0x82
  // before the line end has no second byte. No line is lost.
  Load("ch 0 0 1 0 \"a\x85\x40" "b\xFF\r\nch 0 0 1 0 \"c\x82\r\nci 0 0 5\r\n");
  ASSERT_EQ(g.EntTextN, 2);
  // The 0x40 after the bad pair survives as @, so only one replacement stands for the pair.
  EXPECT_EQ(g.EntText[0].st, u"a\uFFFD@b\uFFFD");
  EXPECT_EQ(g.EntText[1].st, u"c\uFFFD");
  EXPECT_EQ(g.EntCircN, 1);
}

TEST_F(ReaderFileTest, SurvivesRandomBytes) {
  // A fixed seed makes the random input the same on every run.
  std::mt19937 random(12345);
  for (const char* prefix : {"", "\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"}) {
    for (int round = 0; round < 20; ++round) {
      std::string bytes = prefix;
      const int size = static_cast<int>(random() % 4096);
      for (int k = 0; k < size; ++k) {
        // Mostly the bytes that make records, some of every other value.
        static const char kTokens[] = "lgcnhpsztm$\"= \t\r\n0123456789.-E";
        bytes += random() % 4 != 0 ? kTokens[random() % (sizeof kTokens - 1)]
                                   : static_cast<char>(random());
      }
      Load(bytes);  // accumulating on everything loaded before
      RirEvade::TJGdata fresh;
      // The count check runs on a fresh object that holds only this input's records.
      RirEvade::detail::LoadTempFileBytes(fresh, bytes);
      // The index always matches the counts.
      EXPECT_EQ(fresh.EntN, fresh.EntLineN + fresh.EntCircN + fresh.EntArcN + fresh.EntTextN +
                                fresh.EntPntN + fresh.EntMarkN + fresh.EntDimN + fresh.EntBlkN +
                                fresh.EntSld2N + fresh.EntSld3N + fresh.EntSld4N +
                                fresh.EntSldCN + fresh.EntSldEN + fresh.EntSldON +
                                fresh.EntSldGN);
    }
  }
}

TEST_F(ReaderFileTest, LoadingTwiceDoublesEveryArray) {
  std::string text = std::string("\xEF\xBB\xBF") + kRecordsUtf8 + "pl\r\n0 0 1 1\r\nmsg\r\n0 0 2 2\r\n"
                     "cs 0 0 1 0 \"2\r\n";
  // Each load stores one text, one circle, one line (the one after pl) and one dimension, whose
  // line after msg is not a line entity, so two loads give 8.
  Load(text);
  Load(text);
  EXPECT_EQ(g.EntTextN, 2);
  EXPECT_EQ(g.EntCircN, 2);
  EXPECT_EQ(g.EntLineN, 2);
  EXPECT_EQ(g.EntDimN, 2);
  EXPECT_EQ(g.EntN, 8);
  // Entry 4 is the second load's first record, its text, which is text 1.
  EXPECT_EQ(g.EntNo[4].yn, 4);
  EXPECT_EQ(g.EntNo[4].no, 1);
  // The read state runs on into the second file.
  EXPECT_EQ(g.EntLine[1].CrvNo, 2);
}

TEST_F(ReaderFileTest, FailedLoadsLeaveTheObjectAsItWas) {
  // The loaded state has settings and an open dimension left by msg, so a failed open that reset
  // or half-read anything would change the snapshot.
  Load(std::string("\xEF\xBB\xBF") + kRecordsUtf8 + "lc5\r\nhk 30\r\nmsg\r\n");
  ASSERT_TRUE(g.MojiCode);
  g.MojiCode = false;
  const std::string before = Snapshot(g);

  // A missing file, a directory and an empty path must each fail to open.
  std::vector<std::u16string> paths = {dir.File(u"missing.txt"), dir.path().u16string(), u""};
#ifdef __linux__
  paths.push_back(u"/proc/self/mem");  // a regular file whose reading fails
#endif
  for (const auto& path : paths) {
    g.MojiCode = true;
    EXPECT_FALSE(g.OpenTempFile(path)) << testsupport::Utf8(path);
    EXPECT_EQ(Snapshot(g), before) << testsupport::Utf8(path);
  }
}
