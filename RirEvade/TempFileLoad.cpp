// Loading the exchange file and handing its lines to the parser.
#include "MyFunc/MyFunc.h"
#include "MyFunc/platform/Platform.h"
#include "RirEvade/RirEvade.h"
#include "RirEvade/detail/TempLineParser.h"
#include "RirEvade/detail/TextDecoding.h"

namespace RirEvade {

// The whole file is read at once and decoded a piece at a time; each line is
// split in place in the decoded piece, so neither a list of lines nor a
// decoded copy of the whole file is ever built (UTF-16 files excepted, which
// are decoded whole).
bool TJGdata::OpenTempFile(const std::u16string& fn) {
  MojiCode = false;
  if (!MyFunc::FileFound(fn)) return false;
  std::string bytes;
  if (!MyFunc::platform::ReadWholeFile(fn, bytes)) return false;

  std::size_t markLength = 0;
  const detail::TextEncoding encoding = detail::DetectEncoding(bytes, markLength);
  MojiCode = encoding == detail::TextEncoding::Utf8;

  TempLineParser parser(*this);
  detail::TextPieces pieces(std::string_view(bytes).substr(markLength), encoding);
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
  return true;
}

void TJGdata::ParseTempLine(std::u16string_view line) { TempLineParser(*this).ParseLine(line); }

}  // namespace RirEvade
