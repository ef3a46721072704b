// Loading the exchange file and handing its lines to the parser.
#include "RirEvade/detail/Reader.h"

#include <optional>

#include "MyFunc/MyFunc.h"
#include "RirEvade/RirEvade.h"
#include "RirEvade/detail/Audit.h"

namespace RirEvade {

namespace detail {

// The bytes are decoded a piece at a time; each line is split in place in
// the decoded piece, so neither a list of lines nor a decoded copy of the
// whole file is ever built (UTF-16 files excepted, which are decoded whole).
void LoadTempFileBytes(TJGdata& g, std::string_view bytes, FindingSink* sink) {
  std::size_t markLength = 0;
  const TextEncoding encoding = MyFunc::DetectTextEncoding(bytes, markLength);
  g.MojiCode = encoding == TextEncoding::Utf8;
  const std::string_view body = bytes.substr(markLength);

  TempLineParser parser(g, sink);
  TextPieces pieces(body, encoding);
  // Only findings need to know which U+FFFD stand for undecodable bytes.
  std::optional<DecodeCheck> decodeCheck;
  if (sink != nullptr) decodeCheck.emplace(body, encoding);
  while (pieces.Next()) {
    char16_t* p = pieces.data();
    char16_t* const end = p + pieces.size();
    while (p < end) {
      if (decodeCheck) parser.NoteUndecodable(decodeCheck->Line(p, end));
      p = parser.ParseLineAt(p, end);
      // A line ends at CR LF, at a lone CR or at a lone LF.
      if (p < end && *p == u'\r') ++p;
      if (p < end && *p == u'\n') ++p;
    }
  }
}

}  // namespace detail

namespace {

// The whole file is read at once, then parsed from memory.
bool OpenAndLoad(TJGdata& g, const std::u16string& fn, FindingSink* sink) {
  g.MojiCode = false;
  if (!MyFunc::FileFound(fn)) return false;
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
