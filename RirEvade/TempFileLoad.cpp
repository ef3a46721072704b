// Loading the exchange file and handing its lines to the parser.
#include "RirEvade/detail/Reader.h"

#include "MyFunc/MyFunc.h"
#include "RirEvade/RirEvade.h"

namespace RirEvade::detail {
namespace {

// Parses every line of the pieces in turn.
void ParsePieces(TempLineParser& parser, TextPieces& pieces) {
  while (pieces.Next()) {
    char16_t* p = pieces.data();
    char16_t* const end = p + pieces.size();
    while (p < end) {
      p = parser.ParseLineAt(p, end);
      // A line ends at CR LF, at a lone CR or at a lone LF.
      if (p < end && *p == u'\r') ++p;
      if (p < end && *p == u'\n') ++p;
    }
  }
}

bool DecodedPiecewise(TextEncoding encoding) {
  return encoding == TextEncoding::Utf8 || encoding == TextEncoding::Ansi;
}

}  // namespace

// The bytes are decoded a piece at a time; each line is split in place in
// the decoded piece, so neither a list of lines nor a decoded copy of the
// whole file is ever built (UTF-16 files excepted, which are decoded whole).
void LoadTempFileBytes(TJGdata& g, std::string_view bytes) {
  std::size_t markLength = 0;
  const TextEncoding encoding = MyFunc::DetectTextEncoding(bytes, markLength);
  g.MojiCode = encoding == TextEncoding::Utf8;
  const std::string_view body = bytes.substr(markLength);
  if (DecodedPiecewise(encoding)) {
    EntityEstimate estimate;
    estimate.Count(body.substr(0, body.find('\0')));
    ReserveEntities(g, estimate);
  }

  TempLineParser parser(g);
  TextPieces pieces(body, encoding);
  ParsePieces(parser, pieces);
}

bool LoadTempFile(TJGdata& g, const std::u16string& fn) {
  MyFunc::platform::InputFile file;
  if (!file.Open(fn)) return false;

  // First pass: the encoding, and the entities to make room for.
  TextEncoding encoding = TextEncoding::Ansi;
  std::size_t markLength = 0;
  EntityEstimate estimate;
  {
    LineChunks chunks(file);
    for (bool first = true; chunks.Next(); first = false) {
      std::string_view run = chunks.chunk();
      if (first) {
        // The first run holds the first line whole, so it holds any mark.
        encoding = MyFunc::DetectTextEncoding(run, markLength);
        if (!DecodedPiecewise(encoding)) break;
        run.remove_prefix(markLength);
      }
      const std::size_t nul = run.find('\0');
      estimate.Count(run.substr(0, nul));
      if (nul != std::string_view::npos) break;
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
  TextPieces pieces(std::string_view(), encoding);
  LineChunks chunks(file);
  for (bool first = true; chunks.Next(); first = false) {
    std::string_view run = chunks.chunk();
    if (first) run.remove_prefix(markLength);
    // A run is about a piece's size already: it is decoded in one.
    pieces.Continue(run);
    ParsePieces(parser, pieces);
    if (run.find('\0') != std::string_view::npos) break;  // a NUL ends the text
  }
  return !chunks.failed();
}

}  // namespace RirEvade::detail

namespace RirEvade {

bool TJGdata::OpenTempFile(const std::u16string& fn) {
  MojiCode = false;
  if (!MyFunc::FileFound(fn)) return false;
  return detail::LoadTempFile(*this, fn);
}

void TJGdata::ParseTempLine(std::u16string_view line) { detail::TempLineParser(*this).ParseLine(line); }

}  // namespace RirEvade
