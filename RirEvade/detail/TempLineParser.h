// The reader's line parser: splits each line of the exchange file into items
// and carries out the record it holds on the exchange object.
#ifndef RIREVADE_DETAIL_TEMPLINEPARSER_H
#define RIREVADE_DETAIL_TEMPLINEPARSER_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "RirEvade/RirEvade.h"
#include "RirEvade/detail/Internals.h"
#include "RirEvade/detail/LineSplitter.h"

namespace RirEvade::detail {

// True for the layer-group and layer numbers 0 to 15 that address the tables.
inline bool InLayerRange(std::int32_t v) { return v >= 0 && v <= 15; }

class Internals::TempLineParser {
 public:
  explicit TempLineParser(TJGdata& g) : g_(g) {}

  // Parses the line that starts at line and ends at the first CR or LF before
  // end (or at end), rearranging its units in place; returns where it ended.
  char16_t* ParseLineAt(char16_t* line, char16_t* end);
  // Parses one whole line; CR and LF in it are dropped as control units.
  void ParseLine(std::u16string_view line);

 private:
  void Dispatch();

  // The items of the current line, read as texts and numbers.
  std::size_t n() const { return items_.count(); }
  std::u16string_view Item(std::size_t k) const { return items_[k]; }
  double F(std::size_t k) const;
  std::int32_t I(std::size_t k) const;

  // Header records and the drawing-file record.
  void DrawingFile();
  void AxisAngle();
  void LayerGroupScales();
  void DrawingSize();
  void TextKindSizes(double TMojisyu::*field);
  void TextKindColours();
  void DrawingScale();
  void SelectedArea();
  void ColourTable();
  void LayerGroupName();
  void LayerName();
  void IndicatedPoint();

  // Attribute records and the curve and dimension states.
  void LayerGroup();
  void Layer();
  void LineColour();
  void LineType();
  void LineWidth();
  void Font();
  void TextKind();
  void TextCc();
  void AttributeBit(std::int32_t bit);
  void PointColour();
  void CurveStart();
  void DimensionStart();
  void GroupEnd();
  void IndicatedPointNumber();

  // Entity records.
  void Circle();
  void Arc();
  void TextOrDimension(std::int32_t code);
  void Point();
  void Mark();
  void Block();
  void Solid2();
  void Solid3();
  void Solid4();
  void CircularSolidC(std::int32_t kind, std::vector<TJwwEntSldC>& array, std::int32_t& count);
  void CircularSolidD(std::int32_t kind, std::vector<TJwwEntSldD>& array, std::int32_t& count);
  void LineRecord();

  // Appends an entity of the kind to its array and to the entity index and
  // stamps the read state into it.
  void FillText(TJwwEntText& t, std::int32_t code);
  void AddSolid2(double x1, double y1, double x2, double y2);
  void AddSolid3(double x1, double y1, double x2, double y2, double x3, double y3);
  // The read state that belongs to one entity only ends with it.
  void EndLineEntity();
  void EndOtherEntity();

  TJGdata& g_;
  detail::LineItems items_;
  std::u16string scratch_;  // the copy of a line given as a view
};

}  // namespace RirEvade::detail

#endif  // RIREVADE_DETAIL_TEMPLINEPARSER_H
