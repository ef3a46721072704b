// Loading the exchange file and handing its lines to the parser.
#include "read/Reader.h"

#include <algorithm>
#include <optional>

#include "MyFunc/MyFunc.h"
#include "RirEvade/RirEvade.h"
#include "audit/Audit.h"

namespace RirEvade::detail {
namespace {

// Parses every line of the text from p to end in turn; with a decode check,
// notes the undecodable bytes of each line first.
void ParseText(TempLineParser& parser, char16_t* p, char16_t* const end, DecodeCheck* decodeCheck) {
  while (p < end) {
    if (decodeCheck) parser.NoteUndecodable(decodeCheck->Line(p, end));
    p = parser.ParseLineAt(p, end);
    // A line ends at CR LF, at a lone CR or at a lone LF.
    if (p < end && *p == u'\r') ++p;
    if (p < end && *p == u'\n') ++p;
  }
}

void ParsePieces(TempLineParser& parser, TextPieces& pieces, DecodeCheck* decodeCheck) {
  while (pieces.Next()) ParseText(parser, pieces.data(), pieces.data() + pieces.size(), decodeCheck);
}

bool DecodedPiecewise(TextEncoding encoding) {
  return encoding == TextEncoding::Utf8 || encoding == TextEncoding::Ansi;
}

// Parses whole lines of UTF-8 or ANSI bytes that hold no NUL, run after run.
// Most lines are plain ASCII (numbers and keys): those are parsed from their
// bytes, and only the others are decoded, each up to its line feed, and
// parsed as text. In a code page that shifts with ASCII bytes every line is
// decoded.
class ByteLines {
 public:
  ByteLines(TempLineParser& parser, TextEncoding encoding)
      : parser_(parser), encoding_(encoding),
        plain_(encoding == TextEncoding::Utf8 || MyFunc::platform::AnsiKeepsAscii()),
        pieces_(std::string_view(), encoding) {}

  void Parse(std::string_view bytes) {
    if (!plain_) {
      pieces_.Continue(bytes, true);
      ParsePieces(parser_, pieces_, nullptr);
      return;
    }
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    while (p < end) {
      const char* const stop = parser_.ParsePlainLineAt(p, end, encoding_);
      if (stop != nullptr) {
        p = stop;
        if (p < end && *p == '\r') ++p;
        if (p < end && *p == '\n') ++p;
        continue;
      }
      // A line feed is never part of another character.
      const char* const lf = MyFunc::detail::FindByte(p, end, '\n');
      const char* const next = lf < end ? lf + 1 : end;
      text_.clear();
      AppendBytesAsText(std::string_view(p, static_cast<std::size_t>(next - p)), encoding_, text_);
      ParseText(parser_, &text_[0], &text_[0] + text_.size(), nullptr);
      p = next;
    }
  }

 private:
  TempLineParser& parser_;
  TextEncoding encoding_;
  bool plain_;
  TextPieces pieces_;
  std::u16string text_;  // a decoded line
};

// The bytes of a run: the file's size and a byte more (so that one read sees
// the end), up to the usual run.
std::size_t RunBytes(const MyFunc::platform::InputFile& file) {
  const std::int64_t size = file.SizeHint();
  if (size < 0 || static_cast<std::uint64_t>(size) >= LineChunks::kDefaultChunkBytes) {
    return LineChunks::kDefaultChunkBytes;
  }
  return static_cast<std::size_t>(size) + 1;
}

}  // namespace

// The bytes are decoded a piece at a time; each line is split in place in
// the decoded piece, so neither a list of lines nor a decoded copy of the
// whole file is ever built (UTF-16 files excepted, which are decoded whole).
void LoadTempFileBytes(TJGdata& g, std::string_view bytes, FindingSink* sink) {
  std::size_t markLength = 0;
  const TextEncoding encoding = MyFunc::DetectTextEncoding(bytes, markLength);
  g.MojiCode = encoding == TextEncoding::Utf8;
  const std::string_view body = bytes.substr(markLength);
  TextPieces pieces(std::string_view(), encoding);
  TempLineParser parser(g, sink);
  if (DecodedPiecewise(encoding)) {
    // The one search for the line ends finds the NUL that ends the text.
    EntityEstimate estimate;
    const std::string_view text = body.substr(0, estimate.Count(body));
    ReserveEntities(g, estimate);
    if (sink == nullptr) {
      ByteLines(parser, encoding).Parse(text);
      return;
    }
    pieces.Continue(text, true);
  } else {
    pieces.Continue(body);
  }

  // Only findings need to know which U+FFFD stand for undecodable bytes.
  std::optional<DecodeCheck> decodeCheck;
  if (sink != nullptr) decodeCheck.emplace(body, encoding);
  ParsePieces(parser, pieces, decodeCheck ? &*decodeCheck : nullptr);
  Finding nul;
  if (sink != nullptr && NulEndsText(body, encoding, nul)) sink->Report(nul);
}

bool LoadTempFile(TJGdata& g, const std::u16string& fn) {
  MyFunc::platform::InputFile file;
  if (!file.Open(fn)) return false;

  // First pass: the encoding, the entities to make room for, and where a NUL
  // ends the text (counted from the first byte; npos for none).
  TextEncoding encoding = TextEncoding::Ansi;
  std::size_t markLength = 0;
  EntityEstimate estimate;
  std::size_t textEnd = std::string_view::npos;
  {
    LineChunks chunks(file, RunBytes(file));
    std::size_t offset = 0;
    for (bool first = true; chunks.Next(); first = false) {
      std::string_view run = chunks.chunk();
      if (first) {
        // The first run holds the first line whole, so it holds any mark.
        encoding = MyFunc::DetectTextEncoding(run, markLength);
        if (!DecodedPiecewise(encoding)) break;
        run.remove_prefix(markLength);
        offset = markLength;
      }
      const std::size_t nul = estimate.Count(run);
      if (first && (nul != std::string_view::npos || chunks.AtEnd())) {
        // The whole text came in one run: it is parsed from there.
        g.MojiCode = encoding == TextEncoding::Utf8;
        ReserveEntities(g, estimate);
        TempLineParser parser(g);
        ByteLines(parser, encoding).Parse(run.substr(0, nul));
        return true;
      }
      if (nul != std::string_view::npos) {
        textEnd = offset + nul;
        break;
      }
      offset += run.size();
    }
    if (chunks.failed()) return false;
  }
  if (!DecodedPiecewise(encoding)) {
    // UTF-16 is decoded whole.
    std::string bytes;
    if (!MyFunc::ReadWholeFile(fn, bytes)) return false;
    LoadTempFileBytes(g, bytes);
    return true;
  }
  if (!file.Rewind()) return false;

  // Second pass: the lines, parsed run by run.
  g.MojiCode = encoding == TextEncoding::Utf8;
  ReserveEntities(g, estimate);
  TempLineParser parser(g);
  ByteLines lines(parser, encoding);
  LineChunks chunks(file, RunBytes(file));
  for (std::size_t offset = 0; offset < textEnd && chunks.Next();) {
    std::string_view run = chunks.chunk();
    const std::size_t skip = offset == 0 ? markLength : 0;
    // The text ends at the NUL the first pass found; before it, the first
    // pass saw no NUL, so the runs are not searched again.
    if (offset + run.size() > textEnd) run = run.substr(0, textEnd - offset);
    offset += run.size();
    lines.Parse(run.substr(std::min(skip, run.size())));
  }
  if (chunks.failed()) {
    // A read that fails part way is a failed open: the mark is not reported.
    g.MojiCode = false;
    return false;
  }
  return true;
}

}  // namespace RirEvade::detail

namespace RirEvade {
namespace {

bool OpenAndLoad(TJGdata& g, const std::u16string& fn, FindingSink* sink) {
  g.MojiCode = false;
  if (!MyFunc::FileFound(fn)) return false;
  if (sink == nullptr) return detail::LoadTempFile(g, fn);
  // The findings' decode check walks the whole file's bytes beside the
  // decoded lines: the file is read whole.
  std::string bytes;
  if (!MyFunc::ReadWholeFile(fn, bytes)) return false;
  detail::LoadTempFileBytes(g, bytes, sink);
  return true;
}

}  // namespace

bool TJGdata::OpenTempFile(const std::u16string& fn) { return OpenAndLoad(*this, fn, nullptr); }

bool TJGdata::OpenTempFile(const std::u16string& fn, FindingSink& findings) {
  return OpenAndLoad(*this, fn, &findings);
}

void TJGdata::ParseTempLine(std::u16string_view line) { detail::TempLineParser(*this).ParseLine(line); }

}  // namespace RirEvade
