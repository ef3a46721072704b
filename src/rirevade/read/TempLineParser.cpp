// Splitting a line of the exchange file and dispatching it on its key. The
// keys are tried in a fixed order, the first that fits decides; keys that
// share a first letter keep that order among themselves.
#include <algorithm>
#include <type_traits>

#include "read/Reader.h"
#include "model/Vocabulary.h"

#include "MyFunc/MyFunc.h"

namespace RirEvade::detail {
namespace {

// Whether item starts with the ASCII key; item's units are UTF-16 or bytes.
template <class Unit>
bool StartsWith(std::basic_string_view<Unit> item, std::string_view key) {
  // A key longer than the item can never match, so this returns before the loop could index past
  // the item's end.
  if (item.size() < key.size()) return false;
  for (std::size_t k = 0; k < key.size(); ++k) {
    // Each ASCII byte of the key is widened to Unit and compared. For byte items, a multi-byte
    // UTF-8 character never equals an ASCII key byte.
    if (item[k] != static_cast<Unit>(key[k])) return false;
  }
  return true;
}

template <class Unit>
bool Is(std::basic_string_view<Unit> item, std::string_view key) {
  // Equal sizes turn the prefix test into an exact match: "hk" takes "hk" but not "hks", which
  // StartsWith would accept.
  return item.size() == key.size() && StartsWith(item, key);
}

}  // namespace

char16_t* TempLineParser::ParseLineAt(char16_t* line, char16_t* end) {
  char16_t* stop = detail::SplitItems<true>(line, end, items_);
  // With a sink, DispatchReporting runs even for a line with no items. Without one, an empty line
  // is skipped.
  if (sink_ != nullptr) {
    DispatchReporting();
  } else if (!items_.Empty()) {
    Dispatch();
  }
  return stop;
}

const char* TempLineParser::ParsePlainLineAt(const char* line, const char* end, TextEncoding encoding) {
  const char* stop = detail::SplitPlainItems(line, end, plainItems_);
  // A null stop tells ByteLines the line is not plain, so it decodes the bytes up to the line feed
  // and parses them as text instead.
  if (stop == nullptr) return nullptr;
  if (!plainItems_.Empty()) {
    plain_ = true;
    // Clearing isWidened_ makes the first WidenedItem call for this line rebuild widened_ instead
    // of reusing the previous line's units.
    isWidened_ = false;
    plainEncoding_ = encoding;
    Dispatch(plainItems_[0]);
    plain_ = false;
  }
  return stop;
}

std::u16string_view TempLineParser::WidenedItem(std::size_t k) {
  // Reached only after ParsePlainLineAt found items, so count() is at least one. A k past the last
  // item yields an empty view.
  const std::size_t last = plainItems_.count() - 1;
  if (k > last) return std::u16string_view();
  const std::size_t textEnd = plainItems_.TextEnd();
  if (!isWidened_) {
    // Each byte of a plain line is the unit it decodes to, but for a last
    // item of text, which is decoded and cut at the line end.
    const std::string_view span = plainItems_.Span();
    if (textEnd == 0) {
      widened_.assign(span.begin(), span.end());
    } else {
      // Bytes before the last item widen one to one. The text from there is decoded and cut at its
      // first CR or LF. For example, if the last item starts at 7 and decodes to "ab\r\n",
      // widened_ ends after unit 8. The min keeps npos from growing it.
      const std::size_t text = plainItems_.Offset(last);
      widened_.assign(span.begin(), span.begin() + static_cast<std::ptrdiff_t>(text));
      const std::string_view bytes(span.data() + text, textEnd - text);
      AppendBytesAsText(bytes, plainEncoding_, widened_);
      widened_.resize(std::min(widened_.size(), widened_.find_first_of(u"\r\n", text)));
    }
    isWidened_ = true;
  }
  const std::u16string_view units(widened_);
  // A decoded text item runs to the end of widened_, since its byte size no longer counts its
  // units.
  if (k == last && textEnd != 0) return units.substr(plainItems_.Offset(k));
  return units.substr(plainItems_.Offset(k), plainItems_[k].size());
}

void TempLineParser::ParseLine(std::u16string_view line) {
  // SplitItems takes writable pointers, so the view is copied into scratch_ first.
  scratch_.assign(line);
  char16_t* begin = &scratch_[0];
  // The stop position is ignored here: the whole view is one line.
  detail::SplitItems<false>(begin, begin + scratch_.size(), items_);
  if (sink_ != nullptr) {
    DispatchReporting();
  } else if (!items_.Empty()) {
    Dispatch();
  }
}

template <class Unit>
void TempLineParser::Dispatch(std::basic_string_view<Unit> key) {
  const std::size_t count = n();
  // The first unit picks the keys to try; a unit beyond ASCII picks none.
  const unsigned first = key.empty() ? 0 : static_cast<std::make_unsigned_t<Unit>>(key[0]);
  switch (first < 0x80 ? static_cast<char>(first) : '\0') {
    case 'f':
      if (StartsWith(key, "file=")) return DrawingFile();
      break;
    case 'h':
      if (Is(key, "hk") && count >= 2) return AxisAngle();
      if (Is(key, "hs") && count >= 17) return LayerGroupScales();
      if (Is(key, "hzs") && count >= 3) return DrawingSize();
      if (Is(key, "hcw") && count >= 11) return TextKindSizes(&TMojisyu::w);
      if (Is(key, "hch") && count >= 11) return TextKindSizes(&TMojisyu::h);
      if (Is(key, "hcd") && count >= 11) return TextKindSizes(&TMojisyu::d);
      if (Is(key, "hcc") && count >= 11) return TextKindColours();
      if (Is(key, "hn") && count >= 5) return SelectedArea();
      if (Is(key, "hrgb") && count >= 9) return ColourTable();
      if (StartsWith(key, "hp") && count >= 3) return IndicatedPoint();
      if (StartsWith(key, "hhp")) return IndicatedPointNumber();
      break;
    case 'b':
      if (Is(key, "bz")) return DrawingScale();
      break;
    case 'l':
      // "lgn" and "lyn" are tried before "lg" and "ly", which would also take them.
      if (StartsWith(key, "lgn")) return LayerGroupName();
      if (StartsWith(key, "lyn")) return LayerName();
      if (StartsWith(key, "lg")) return LayerGroup();
      if (StartsWith(key, "ly")) return Layer();
      if (StartsWith(key, "lc")) return LineColour();
      if (StartsWith(key, "lt")) return LineType();
      if (StartsWith(key, "lw")) return LineWidth();
      break;
    case 'c':
      // "cn$" is tried before "cn" for the same reason.
      if (StartsWith(key, "cn$")) return Font();
      if (StartsWith(key, "cn")) return TextKind();
      if (StartsWith(key, "cc")) return TextCc();
      // "ci" with exactly four items is a circle, and with eight or more an arc. Counts of six or
      // seven fall to the text-code test.
      if (Is(key, "ci") && count == 4) return Circle();
      if (Is(key, "ci") && count >= 8) return Arc();
      if (count >= 6) {
        const std::int32_t code = TextKeyCode(key);
        // A negative code means the key is not a text key.
        if (code >= 0) return TextOrDimension(code);
      }
      break;
    case 'z':
      if (key.size() == 2 && key[1] >= Unit('1') && key[1] <= Unit('5')) {
        // "z1" to "z5" give bits 1 to 16. For example, "z3" gives 1 << 2 = 4.
        return AttributeBit(std::int32_t{1} << (key[1] - Unit('1')));
      }
      break;
    case 'p':
      if (StartsWith(key, "pn")) return PointColour();
      if (Is(key, "pl")) return CurveStart();
      if (Is(key, "pt") && count == 3) return Point();
      if (Is(key, "pt") && count >= 6) return Mark();
      break;
    case 'm':
      if (Is(key, "msg")) return DimensionStart();
      break;
    case '#':
      if (Is(key, "#")) return GroupEnd();
      break;
    case 'B':
      if (Is(key, "BL") && count >= 4) return Block();
      break;
    case 's':
      if (key.size() == 2 && count >= 5) {
        if (key[1] == Unit('l')) {
          // For "sl" the item count picks the solid: 5, 7, or 9 and more. Six and eight fall
          // through.
          if (count == 5) return Solid2();
          if (count == 7) return Solid3();
          if (count >= 9) return Solid4();
        } else if (count >= 9) {
          // "sc" and "se" share CircularSolidC, and "so" and "sg" share CircularSolidD, each with
          // its own kind and arrays.
          if (key[1] == Unit('c')) return CircularSolidC(EntKind::SolidC, g_.EntSldC, g_.EntSldCN);
          if (key[1] == Unit('e')) return CircularSolidC(EntKind::SolidE, g_.EntSldE, g_.EntSldEN);
          if (key[1] == Unit('o')) return CircularSolidD(EntKind::SolidO, g_.EntSldO, g_.EntSldON);
          if (key[1] == Unit('g')) return CircularSolidD(EntKind::SolidG, g_.EntSldG, g_.EntSldGN);
        }
      }
      break;
    default:
      break;
  }
  // A record of four items that no key took is a line record: its first
  // item is the first coordinate.
  if (count == 4) {
    LineRecord();
  } else if (sink_ != nullptr) {
    // Untaken records of other counts are reported only with a sink. Otherwise they are dropped.
    ReportUntaken();
  }
}

// Byte items come from ParsePlainLineAt and UTF-16 items from the text path, so both forms are
// instantiated here.
template void TempLineParser::Dispatch(std::u16string_view key);
template void TempLineParser::Dispatch(std::string_view key);

}  // namespace RirEvade::detail
