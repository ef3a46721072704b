// Loading the exchange file and handing its lines to the parser.
#include "RirEvade/detail/Reader.h"

#include "MyFunc/MyFunc.h"
#include "RirEvade/RirEvade.h"

namespace RirEvade {

namespace detail {

// The bytes are decoded a piece at a time; each line is split in place in
// the decoded piece, so neither a list of lines nor a decoded copy of the
// whole file is ever built (UTF-16 files excepted, which are decoded whole).
void LoadTempFileBytes(TJGdata& g, std::string_view bytes) {
  std::size_t markLength = 0;
  const TextEncoding encoding = MyFunc::DetectTextEncoding(bytes, markLength);
  g.MojiCode = encoding == TextEncoding::Utf8;

  TempLineParser parser(g);
  TextPieces pieces(bytes.substr(markLength), encoding);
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

}  // namespace detail

// The whole file is read at once, then parsed from memory.
bool TJGdata::OpenTempFile(const std::u16string& fn) {
  MojiCode = false;
  if (!MyFunc::FileFound(fn)) return false;
  std::string bytes;
  if (!MyFunc::ReadWholeFile(fn, bytes)) return false;
  detail::LoadTempFileBytes(*this, bytes);
  return true;
}

void TJGdata::ParseTempLine(std::u16string_view line) { detail::TempLineParser(*this).ParseLine(line); }

}  // namespace RirEvade
