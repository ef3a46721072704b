// The reading side: decoding the exchange file a piece at a time, splitting
// its lines into items, and the line parser that carries out each record on
// the exchange object.
#ifndef RIREVADE_DETAIL_READER_H
#define RIREVADE_DETAIL_READER_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "MyFunc/MyFunc.h"
#include "detail/NumberScan.h"
#include "detail/UnitSearch.h"
#include "platform/Platform.h"
#include "RirEvade/Finding.h"
#include "RirEvade/RirEvade.h"
#include "audit/FindingCodes.h"
#include "model/Internals.h"

namespace RirEvade::detail {

using MyFunc::TextEncoding;

// ---- loading ----

// Reads bytes, the whole content of an exchange file, into g, as
// OpenTempFile reads the file: the encoding by its byte-order mark, MojiCode
// true for UTF-8, every line parsed in order, accumulating on what g holds.
// OpenTempFile reads the file and hands its bytes here; the fuzzer and the
// tests call it directly. With a sink, every finding goes there as well.
void LoadTempFileBytes(TJGdata& g, std::string_view bytes, FindingSink* sink = nullptr);

// Reads the exchange file fn into g as OpenTempFile without findings does
// (see there); false when the file cannot be opened or read. The file is
// read in runs of whole lines into one reused buffer, twice: once to size the
// entity arrays, once to parse, so it is never held whole; a file that fits
// in one run is read once and parsed from there. A read that fails during
// the second pass leaves the lines parsed so far in g.
bool LoadTempFile(TJGdata& g, const std::u16string& fn);

// ---- sizing the entity arrays ----

// Estimates of the entities that whole lines of UTF-8 or ANSI bytes add, by
// kind, from the first bytes (and for "ci", "pt" and "sl" the items) of each
// line: a head start for the arrays, never a limit. A kind is counted only
// for lines long enough to hold its record, so the estimate stays within
// what a file of that size can hold. Dimension counts the "msg" records.
struct EntityEstimate {
  std::array<std::int64_t, EntKind::SolidG + 1> kinds{};
  // Counts the lines of bytes up to the first NUL, which ends the text, and
  // returns the NUL's place (npos for none): the one search for the line
  // ends finds it on the way.
  std::size_t Count(std::string_view bytes);
};

// Reserves room in g's entity arrays and index for the estimated entities
// beyond their counts, so that they do not move while the lines are parsed;
// the new room is readied for filling (large pages, mapped at once). Sizes
// and contents stay as they were.
void ReserveEntities(TJGdata& g, const EntityEstimate& estimate);

// ---- reading a file in runs of whole lines ----

// Hands out a file's bytes in runs of whole lines, about chunkBytes at a time
// in one reused buffer: each run ends after an LF, or at the end of the file
// (a line longer than the buffer makes the buffer larger).
//
//   LineChunks chunks(file);
//   while (chunks.Next()) Use(chunks.chunk());
//   if (chunks.failed()) ...
class LineChunks {
 public:
  static constexpr std::size_t kDefaultChunkBytes = std::size_t{1} << 18;

  explicit LineChunks(MyFunc::platform::InputFile& file,
                      std::size_t chunkBytes = kDefaultChunkBytes);

  // Reads the next run; false at the end of the file or when a read fails.
  bool Next();
  std::string_view chunk() const { return std::string_view(buffer_.get(), handed_); }
  bool failed() const { return failed_; }
  // True when the run last handed out ends at the end of the file.
  bool AtEnd() const { return end_ && handed_ == size_; }

 private:
  MyFunc::platform::InputFile& file_;
  std::unique_ptr<char[]> buffer_;  // not cleared: every byte handed out was read
  std::size_t capacity_;
  std::size_t size_ = 0;    // bytes read into the buffer
  std::size_t handed_ = 0;  // the run handed out last, at the buffer's start
  bool end_ = false;
  bool failed_ = false;
};

// ---- decoding ----

// Hands out the text of a file's bytes (byte-order mark removed) as pieces of
// UTF-16 that end after a line feed, so that no line spans two pieces. A NUL
// ends the text. UTF-8 and ANSI bytes are decoded about chunkBytes at a time
// into one reused buffer (a line longer than that makes its piece longer),
// cut after an LF byte: 0x0A is never part of a multibyte character in UTF-8
// or in any ANSI code page. UTF-16 is decoded whole.
//
//   TextPieces pieces(body, encoding);
//   while (pieces.Next()) Use(pieces.data(), pieces.size());
class TextPieces {
 public:
  static constexpr std::size_t kDefaultChunkBytes = std::size_t{1} << 20;

  TextPieces(std::string_view body, TextEncoding encoding,
             std::size_t chunkBytes = kDefaultChunkBytes);

  // Goes on with another body in the same encoding, reusing the buffer, as if
  // body followed what was handed out; a NUL in it ends body there, and the
  // text ends with it only when the caller continues no further. holdsNoNul
  // tells that the caller knows body to hold none, so it is not searched.
  void Continue(std::string_view body, bool holdsNoNul = false);
  // Decodes the next piece; false when the text is exhausted.
  bool Next();
  // The piece last decoded; the caller may change its units in place.
  char16_t* data() { return &buffer_[0]; }
  std::size_t size() const { return size_; }

 private:
  std::string_view rest_;
  TextEncoding encoding_;
  std::size_t chunkBytes_;
  std::u16string buffer_;
  std::size_t size_ = 0;
};

// Appends the text of UTF-8 or ANSI bytes (encoding) to out.
void AppendBytesAsText(std::string_view bytes, TextEncoding encoding, std::u16string& out);

// ---- splitting a line into items ----

// The items of one line: views into the line's own units (an item from which
// control units were dropped is compacted in place). The units are UTF-16,
// or bytes for a line of plain ASCII (see SplitPlainItems).
template <class Unit>
class BasicLineItems {
 public:
  // A line holds at most this many items; items past the last are dropped.
  static constexpr std::size_t kMaxItems = 400;

  // The item count n; a line ending in separators ends with one empty item.
  std::size_t count() const { return count_; }
  // Item k, or the empty text for k at or beyond the count.
  std::basic_string_view<Unit> operator[](std::size_t k) const {
    if (k >= count_) return std::basic_string_view<Unit>();
    return std::basic_string_view<Unit>(base_ + begin_[k], end_[k] - begin_[k]);
  }
  // The units from the line's start to the end of the last item: every item
  // lies within at its offset from the start.
  std::basic_string_view<Unit> Span() const {
    return std::basic_string_view<Unit>(base_, count_ == 0 ? 0 : end_[count_ - 1]);
  }
  // Where item k starts, counted from the line's start (k below the count).
  std::size_t Offset(std::size_t k) const { return begin_[k]; }
  // True for an empty line: a single empty item.
  bool Empty() const { return count_ == 1 && end_[0] == begin_[0]; }
  // True when items past the last were dropped.
  bool Cut() const { return cut_; }
  // For a plain line whose last item is verbatim text (see SplitPlainItems):
  // the end of the bytes to decode for it, counted from the line's start;
  // 0 for any other line.
  std::size_t TextEnd() const { return textEnd_; }

 private:
  template <bool kStopAtLineEnd>
  friend char16_t* SplitItems(char16_t* line, char16_t* end, BasicLineItems<char16_t>& items) noexcept;
  friend const char* SplitPlainItems(const char* line, const char* end, BasicLineItems<char>& items) noexcept;

  const Unit* base_ = nullptr;
  std::size_t count_ = 0;
  bool cut_ = false;
  std::size_t textEnd_ = 0;
  std::array<std::size_t, kMaxItems> begin_{};
  std::array<std::size_t, kMaxItems> end_{};
};

using LineItems = BasicLineItems<char16_t>;
using PlainLineItems = BasicLineItems<char>;

// Splits the units from line up to end into items. Blanks and tabs separate
// items (a run of them separates once, leading ones are skipped); the first
// double quote or "=" switches the rest of the line to verbatim, where blanks
// and quotes belong to the item (the opening quote itself is dropped, "=" is
// kept); control units are dropped, every other unit is kept, surrogates and
// half-width katakana included. An item stays where it lies; units behind a
// dropped one move up to close the gap.
//
// With kStopAtLineEnd the walk stops at the first CR or LF and returns its
// place (or end); otherwise CR and LF are dropped like other control units and
// end is returned.
template <bool kStopAtLineEnd>
char16_t* SplitItems(char16_t* line, char16_t* end, LineItems& items) noexcept {
  using MyFunc::detail::FindControl;
  using MyFunc::detail::FindItemBreak;
  char16_t* r = line;      // the next unit to look at
  char16_t* begin = line;  // the current item's first unit
  char16_t* w = line;      // behind the current item's last kept unit
  std::size_t index = 0;
  items.cut_ = false;
  // Keeps the kept units [r, to) in the current item.
  auto keep = [&](char16_t* to) {
    if (w != r) std::char_traits<char16_t>::move(w, r, static_cast<std::size_t>(to - r));
    w += to - r;
    r = to;
  };
  auto lineEnd = [](char16_t c) { return kStopAtLineEnd && (c == u'\r' || c == u'\n'); };

  // Before the first double quote or "=": blanks and tabs separate.
  bool verbatim = false;
  while (r < end) {
    keep(const_cast<char16_t*>(FindItemBreak(r, end)));
    if (r == end) break;
    const char16_t c = *r;
    if (c == u' ' || c == u'\t') {
      ++r;
      if (w == begin) {
        begin = w = r;  // an empty item starts behind the blank
        continue;
      }
      if (index + 1 == LineItems::kMaxItems) {
        // The rest of the line belongs to items past the last: dropped.
        items.cut_ = true;
        while (r < end && !lineEnd(*r)) ++r;
        break;
      }
      items.begin_[index] = static_cast<std::size_t>(begin - line);
      items.end_[index] = static_cast<std::size_t>(w - line);
      ++index;
      begin = w = r;
    } else if (c == u'"' || c == u'=') {
      if (c == u'=') *w++ = c;  // the quote itself is dropped
      ++r;
      verbatim = true;
      break;
    } else if (lineEnd(c)) {
      break;
    } else {
      ++r;  // other control units are dropped
    }
  }
  // Verbatim to the line end: blanks and quotes are kept, control units dropped.
  while (verbatim && r < end) {
    keep(const_cast<char16_t*>(FindControl(r, end)));
    if (r == end || lineEnd(*r)) break;
    ++r;
  }
  items.base_ = line;
  items.count_ = index + 1;
  items.begin_[index] = static_cast<std::size_t>(begin - line);
  items.end_[index] = static_cast<std::size_t>(w - line);
  return r;
}

// Splits a line of plain bytes as SplitItems<true> splits its text: the bytes
// from line up to the first CR or LF (or end) are printable ASCII, with
// blanks and tabs between the items, so that no byte is dropped or moved and
// each byte is the unit it decodes to in UTF-8 and in the ANSI code pages.
// A double quote or "=" may start the last item, which runs verbatim to the
// line end and may hold any byte but a control byte; its bytes are decoded
// when it is read as text (TextEnd). Returns the CR or LF that ends the line
// (or end); nullptr when the line holds any other byte before it, and then
// the line is to be decoded and split as text.
inline const char* SplitPlainItems(const char* line, const char* end, PlainLineItems& items) noexcept {
  const char* r = line;      // the next byte to look at
  const char* begin = line;  // the current item's first byte
  std::size_t index = 0;
  items.cut_ = false;
  items.textEnd_ = 0;
  for (;;) {
    r = MyFunc::detail::FindPlainBreak(r, end);
    if (r == end) break;
    const char c = *r;
    if (c == '\r' || c == '\n') break;
    if ((c == '"' || c == '=') && r == begin) {
      // Verbatim to the line end; the quote itself is dropped, "=" is kept.
      if (c == '"') begin = r + 1;
      r = MyFunc::detail::FindControlByte(r + 1, end);
      if (r != end && *r != '\r' && *r != '\n') return nullptr;  // a control byte to drop
      // The text is decoded with what follows up to the line feed, as the
      // whole line would be, and cut at the line end.
      const char* const lf = MyFunc::detail::FindByte(r, end, '\n');
      items.textEnd_ = static_cast<std::size_t>((lf < end ? lf + 1 : end) - line);
      break;
    }
    if (c != ' ' && c != '\t') return nullptr;
    if (r == begin) {
      begin = ++r;  // an empty item starts behind the blank
      continue;
    }
    items.begin_[index] = static_cast<std::size_t>(begin - line);
    items.end_[index] = static_cast<std::size_t>(r - line);
    if (index + 1 == PlainLineItems::kMaxItems) {
      // The rest of the line belongs to items past the last: dropped.
      items.cut_ = true;
      while (r < end && *r != '\r' && *r != '\n') ++r;
      items.base_ = line;
      items.count_ = index + 1;
      return r;
    }
    ++index;
    begin = ++r;
  }
  items.base_ = line;
  items.count_ = index + 1;
  items.begin_[index] = static_cast<std::size_t>(begin - line);
  items.end_[index] = static_cast<std::size_t>(r - line);
  return r;
}

// ---- the line parser ----

class Internals::TempLineParser {
 public:
  // With a sink, the parser also reports what it passes over, replaces or
  // cannot use; without one (the usual case) every check is skipped.
  explicit TempLineParser(TJGdata& g, FindingSink* sink = nullptr) : g_(g), sink_(sink) {}

  // Parses the line that starts at line and ends at the first CR or LF before
  // end (or at end), rearranging its units in place; returns where it ended.
  char16_t* ParseLineAt(char16_t* line, char16_t* end);
  // Parses the line of UTF-8 or ANSI bytes (encoding) that starts at line as
  // ParseLineAt parses its decoded text, when it is plain (see
  // SplitPlainItems): its numbers are read from the bytes, and the line is
  // decoded only when an item is taken as text. Returns the CR or LF that
  // ends it (or end); nullptr, having parsed nothing, when the line is not
  // plain. Never with a sink.
  const char* ParsePlainLineAt(const char* line, const char* end, TextEncoding encoding);
  // Parses one whole line; CR and LF in it are dropped as control units.
  void ParseLine(std::u16string_view line);
  // Tells that count U+FFFD of the next line stand for undecodable bytes.
  void NoteUndecodable(std::size_t count) { undecodable_ = count; }

 private:
  void Dispatch() { Dispatch(items_[0]); }
  template <class Unit>
  void Dispatch(std::basic_string_view<Unit> key);

  // The items of the current line, read as texts and numbers.
  std::size_t n() const { return plain_ ? plainItems_.count() : items_.count(); }
  std::u16string_view Item(std::size_t k) { return plain_ ? WidenedItem(k) : items_[k]; }
  std::u16string_view WidenedItem(std::size_t k);
  double Real(std::size_t k) const {
    if (plain_) {
      const std::string_view item = plainItems_[k];
      return MyFunc::detail::ScanReal(item.data(), item.data() + item.size()).value;
    }
    const std::u16string_view item = items_[k];
    return MyFunc::detail::ScanReal(item.data(), item.data() + item.size()).value;
  }
  double F(std::size_t k) {
    const double v = Real(k);
    if (sink_ != nullptr && v == 0) CheckReal(k);
    return v;
  }
  std::int32_t I(std::size_t k) {
    std::int32_t v;
    if (plain_) {
      const std::string_view item = plainItems_[k];
      v = MyFunc::detail::ScanInteger(item.data(), item.data() + item.size()).value;
    } else {
      v = MyFunc::StrToI(items_[k]);
    }
    if (sink_ != nullptr && v == 0) CheckInteger(k);
    return v;
  }
  // The integer behind the key of the first item (0 when it is none) and the
  // one hexadecimal digit of "lg" and "ly" (0 when it is none).
  std::int32_t IntegerAfterKey(std::size_t keyLength);
  std::int32_t LayerDigit();
  // Item 0 of a line record, its first coordinate.
  double LineStart();

  // ---- findings (only with a sink) ----

  // Splits, dispatches and reports a line's findings with the entity it made.
  void DispatchReporting();
  void Report(std::int32_t item, const FindingCode& code, std::string message);
  void CheckReal(std::size_t k, std::string_view context = {});
  void CheckInteger(std::size_t k);
  // The integer that text, the part of the first item behind its key, holds.
  void CheckKeyInteger(std::u16string_view text);
  // The one character behind a two-letter key that is missing, none of
  // digits, or has more behind it.
  void ReportKeyDigit(std::string_view digits, const char* what);
  // A line that no rule took: an unknown key, or a known one with an item
  // count that none of its records has.
  void ReportUntaken();
  void ReportLayerOutside(const char* what);
  void ReportCollapse(const char* kept);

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
  // The name that follows the three letters of the key, with the further
  // items joined to it by single blanks.
  std::u16string JoinedName();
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
  // A plain line's items, and its units widened when an item is read as text.
  detail::PlainLineItems plainItems_;
  std::u16string widened_;
  TextEncoding plainEncoding_ = TextEncoding::Utf8;
  bool plain_ = false;    // the current line's items are plainItems_
  bool isWidened_ = false;

  FindingSink* sink_;
  std::int32_t line_ = 0;        // 1-based line being parsed
  std::size_t undecodable_ = 0;  // undecodable U+FFFD in it
  bool dimensionLine_ = false;   // a line record came after the last "msg"
  std::vector<Finding> pending_; // the current line's findings
};

}  // namespace RirEvade::detail

#endif  // RIREVADE_DETAIL_READER_H
