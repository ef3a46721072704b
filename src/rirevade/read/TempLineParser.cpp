// Splitting a line of the exchange file and dispatching it on its key. The
// keys are tried in a fixed order, the first that fits decides; keys that
// share a first letter keep that order among themselves.
#include "read/Reader.h"
#include "model/Vocabulary.h"

#include "MyFunc/MyFunc.h"

namespace RirEvade::detail {
namespace {

bool StartsWith(std::u16string_view item, std::u16string_view key) {
  return item.size() >= key.size() && item.compare(0, key.size(), key) == 0;
}

}  // namespace

char16_t* TempLineParser::ParseLineAt(char16_t* line, char16_t* end) {
  char16_t* stop = detail::SplitItems<true>(line, end, items_);
  if (sink_ != nullptr) {
    DispatchReporting();
  } else if (!items_.Empty()) {
    Dispatch();
  }
  return stop;
}

void TempLineParser::ParseLine(std::u16string_view line) {
  scratch_.assign(line);
  char16_t* begin = &scratch_[0];
  detail::SplitItems<false>(begin, begin + scratch_.size(), items_);
  if (sink_ != nullptr) {
    DispatchReporting();
  } else if (!items_.Empty()) {
    Dispatch();
  }
}

void TempLineParser::Dispatch() {
  const std::u16string_view key = Item(0);
  const std::size_t count = n();
  switch (key.empty() ? u'\0' : key[0]) {
    case u'f':
      if (StartsWith(key, u"file=")) return DrawingFile();
      break;
    case u'h':
      if (key == u"hk" && count >= 2) return AxisAngle();
      if (key == u"hs" && count >= 17) return LayerGroupScales();
      if (key == u"hzs" && count >= 3) return DrawingSize();
      if (key == u"hcw" && count >= 11) return TextKindSizes(&TMojisyu::w);
      if (key == u"hch" && count >= 11) return TextKindSizes(&TMojisyu::h);
      if (key == u"hcd" && count >= 11) return TextKindSizes(&TMojisyu::d);
      if (key == u"hcc" && count >= 11) return TextKindColours();
      if (key == u"hn" && count >= 5) return SelectedArea();
      if (key == u"hrgb" && count >= 9) return ColourTable();
      if (StartsWith(key, u"hp") && count >= 3) return IndicatedPoint();
      if (StartsWith(key, u"hhp")) return IndicatedPointNumber();
      break;
    case u'b':
      if (key == u"bz") return DrawingScale();
      break;
    case u'l':
      if (StartsWith(key, u"lgn")) return LayerGroupName();
      if (StartsWith(key, u"lyn")) return LayerName();
      if (StartsWith(key, u"lg")) return LayerGroup();
      if (StartsWith(key, u"ly")) return Layer();
      if (StartsWith(key, u"lc")) return LineColour();
      if (StartsWith(key, u"lt")) return LineType();
      if (StartsWith(key, u"lw")) return LineWidth();
      break;
    case u'c':
      if (StartsWith(key, u"cn$")) return Font();
      if (StartsWith(key, u"cn")) return TextKind();
      if (StartsWith(key, u"cc")) return TextCc();
      if (key == u"ci" && count == 4) return Circle();
      if (key == u"ci" && count >= 8) return Arc();
      if (count >= 6) {
        const std::int32_t code = TextKeyCode(key);
        if (code >= 0) return TextOrDimension(code);
      }
      break;
    case u'z':
      if (key.size() == 2 && key[1] >= u'1' && key[1] <= u'5') {
        return AttributeBit(std::int32_t{1} << (key[1] - u'1'));
      }
      break;
    case u'p':
      if (StartsWith(key, u"pn")) return PointColour();
      if (key == u"pl") return CurveStart();
      if (key == u"pt" && count == 3) return Point();
      if (key == u"pt" && count >= 6) return Mark();
      break;
    case u'm':
      if (key == u"msg") return DimensionStart();
      break;
    case u'#':
      if (key == u"#") return GroupEnd();
      break;
    case u'B':
      if (key == u"BL" && count >= 4) return Block();
      break;
    case u's':
      if (key.size() == 2 && count >= 5) {
        if (key[1] == u'l') {
          if (count == 5) return Solid2();
          if (count == 7) return Solid3();
          if (count >= 9) return Solid4();
        } else if (count >= 9) {
          if (key[1] == u'c') return CircularSolidC(EntKind::SolidC, g_.EntSldC, g_.EntSldCN);
          if (key[1] == u'e') return CircularSolidC(EntKind::SolidE, g_.EntSldE, g_.EntSldEN);
          if (key[1] == u'o') return CircularSolidD(EntKind::SolidO, g_.EntSldO, g_.EntSldON);
          if (key[1] == u'g') return CircularSolidD(EntKind::SolidG, g_.EntSldG, g_.EntSldGN);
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
    ReportUntaken();
  }
}

}  // namespace RirEvade::detail
