// Header records: the drawing's settings, the names of layer groups and
// layers, and the indicated points.
#include <algorithm>

#include "MyFunc/MyFunc.h"
#include "audit/Audit.h"
#include "audit/FindingCodes.h"
#include "read/Reader.h"
#include "model/Vocabulary.h"

namespace RirEvade::detail {

void TempLineParser::DrawingFile() { g_.ZumenFile.assign(Item(0).substr(5)); }

void TempLineParser::AxisAngle() { g_.Jikukaku = F(1); }

void TempLineParser::LayerGroupScales() {
  for (std::size_t k = 0; k < g_.LGrpScale.size(); ++k) g_.LGrpScale[k] = F(k + 1);
}

void TempLineParser::DrawingSize() {
  g_.ZumenXsize = F(1);
  g_.ZumenYsize = F(2);
}

void TempLineParser::TextKindSizes(double TMojisyu::*field) {
  for (std::size_t k = 1; k <= 10; ++k) g_.Mojisyu[k].*field = F(k);
}

void TempLineParser::TextKindColours() {
  for (std::size_t k = 1; k <= 10; ++k) g_.Mojisyu[k].col = I(k);
}

void TempLineParser::DrawingScale() { g_.Zusun = true; }

void TempLineParser::SelectedArea() {
  g_.AreaX1 = F(1);
  g_.AreaY1 = F(2);
  g_.AreaX2 = F(3);
  g_.AreaY2 = F(4);
}

// One value per entry from the first; values past the table's end are dropped.
void TempLineParser::ColourTable() {
  const std::size_t last = std::min(n() - 1, g_.RGB.size() - 1);
  for (std::size_t k = 1; k <= last; ++k) g_.RGB[k] = I(k);
  if (sink_ != nullptr && last < n() - 1) {
    Report(static_cast<std::int32_t>(last + 1), codes::kOutOfRange,
           "the colour table has " + std::to_string(last) + " entries; the " +
               std::to_string(n() - 1 - last) + " values behind them are dropped");
  }
}

std::u16string TempLineParser::JoinedName() {
  std::u16string name(Item(0).substr(3));
  for (std::size_t k = 1; k < n(); ++k) name.append(1, u' ').append(Item(k));
  return name;
}

void TempLineParser::LayerGroupName() {
  std::u16string name = JoinedName();
  const std::int32_t lg = g_.w_LGrp;
  // A layer group outside the tables (left by a building or output operation)
  // names nothing.
  if (InLayerRange(lg) && static_cast<std::size_t>(lg) < g_.LGrpName.size()) {
    g_.LGrpName[static_cast<std::size_t>(lg)] = std::move(name);
  } else if (sink_ != nullptr) {
    ReportLayerOutside("the layer group's name");
  }
}

void TempLineParser::LayerName() {
  std::u16string name = JoinedName();
  const std::int32_t lg = g_.w_LGrp;
  const std::int32_t ly = g_.w_Lay;
  if (!InLayerRange(lg) || !InLayerRange(ly)) {
    if (sink_ != nullptr) ReportLayerOutside("the layer's name");
    return;
  }
  const auto entry = static_cast<std::size_t>(lg * 16 + ly);
  if (entry < g_.LayName.size()) g_.LayName[entry] = std::move(name);
}

// "hp" with the point number and an optional marker ("-", "ln", "ci", "ch";
// when several occur the last of these decides), then x and y.
void TempLineParser::IndicatedPoint() {
  const std::u16string_view first = Item(0);
  std::u16string_view number = first.substr(2);
  std::int32_t marker = 0;
  for (std::int32_t code = 1; code <= 4; ++code) {
    const std::size_t p = first.find(IndicatedPointMarker(code));
    if (p != std::u16string_view::npos) {
      number = first.substr(2, p >= 2 ? p - 2 : 0);
      marker = code;
    }
  }
  const std::int32_t no = MyFunc::StrToI(number);
  if (no < 1 || no > 99 || static_cast<std::size_t>(no) >= g_.IPoints.size()) {
    if (sink_ != nullptr) {
      const NumberFault fault = no == 0 ? IntegerFault(number) : NumberFault::kNone;
      if (number.empty()) {
        Report(0, codes::kNotANumber, Quoted(first) + " has no point number; the record is ignored");
      } else if (fault != NumberFault::kNone) {
        pending_.push_back(NumberFinding(fault, line_, 0, number));
        pending_.back().message += "; the record is ignored";
      } else {
        Report(0, codes::kOutOfRange,
               "indicated point " + std::to_string(no) + " lies outside 1 to 99; the record is ignored");
      }
    }
    return;
  }
  TJwwIndPoint& point = g_.IPoints[static_cast<std::size_t>(no)];
  point.flg = true;
  point.x = F(1);
  point.y = F(2);
  point.sta = marker;
  // The count of records taken wraps past the largest 32-bit value.
  g_.IPointN = Wrap32(std::int64_t{g_.IPointN} + 1);
}

}  // namespace RirEvade::detail
