// Entity commands: each queues the lines of one entity in the form the host's
// own exchange file gives it, or nothing for an entity that a rule of
// Rules.h refuses (no extent, no visible text, a code not taken).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "MyFunc/MyFunc.h"
#include "RirEvade/RirEvade.h"
#include "model/Internals.h"
#include "model/Rules.h"
#include "write/Writer.h"

namespace RirEvade {
namespace {

using detail::CommandLine;
using detail::Refusal;

// The key of text record code no; unknown codes give "ch", that of code 0.
std::u16string_view TextKey(std::int32_t no) noexcept {
  // An unknown code has no key, which comes back empty, so the key of code 0 is used in its place.
  const std::u16string_view key = TextRecordKey(no);
  return key.empty() ? TextRecordKey(0) : key;
}

// The header of a text: key, position and vector, then a blank and a double
// quote, behind which the file carries the text.
std::u16string TextHeader(std::u16string_view key, double x1, double y1, double x2, double y2) {
  // The trailing blank and quote are what IsTextHeader recognises. The file writer then joins the
  // next queued line, the text itself, onto this header's line.
  return CommandLine(key).Reals({x1, y1, x2, y2}).Text(" \"").Take();
}

}  // namespace

void TJGdata::S_Line(double x1, double y1, double x2, double y2) {
  if (detail::LineRefusal(x1, y1, x2, y2) != Refusal::kNone) return;
  // The line command has no key, so the first value is written without a leading blank and the
  // other three each get one. For example, (0, 0, 5, 0) gives "0 0 5 0".
  SendMem(CommandLine("").Real(x1).Reals({y1, x2, y2}).Take());
}

void TJGdata::S_PLineStart() { SendMem(u"pl"); }

void TJGdata::S_PLineEnd() { SendMem(u"#"); }

void TJGdata::S_PLine() {
  // Only the first t_PLineN entries count, clamped to the buffer's size; a zero or negative count
  // queues nothing.
  const std::size_t n =
      t_PLineN > 0 ? std::min(static_cast<std::size_t>(t_PLineN), t_PLine.size()) : 0;
  if (n == 0) return;
  // A single segment is queued as a plain line, without the "pl" and "#" around it.
  if (n == 1) {
    const TJwwPLine& s = t_PLine[0];
    S_Line(s.x1, s.y1, s.x2, s.y2);
    return;
  }
  S_PLineStart();
  for (std::size_t i = 0; i < n; ++i) {
    const TJwwPLine& s = t_PLine[i];
    // Each segment passes through S_Line, so a zero-length segment is dropped between the brackets
    // while the others stay.
    S_Line(s.x1, s.y1, s.x2, s.y2);
  }
  S_PLineEnd();
}

void TJGdata::S_PLineReset() {
  t_PLineN = 0;
  detail::Release(t_PLine);
}

void TJGdata::S_PLineSet(double px1, double py1, double px2, double py2) {
  // The buffer grows by exactly one entry per segment.
  const std::size_t n = t_PLineN > 0 ? static_cast<std::size_t>(t_PLineN) : 0;
  // The new entry is placed after the counted ones, n being taken from t_PLineN rather than from
  // the buffer's size, and the buffer is resized to n + 1.
  t_PLine.resize(n + 1);
  t_PLine[n] = TJwwPLine{px1, py1, px2, py2};
  t_PLineN = static_cast<std::int32_t>(n + 1);
}

void TJGdata::S_Ten(double x, double y) { SendMem(CommandLine("pt").Reals({x, y}).Take()); }

void TJGdata::S_Mark(double x, double y, double bai, double ang, std::int32_t cod) {
  // bai and cod go through NormaliseMark before they are written, so the line carries the values
  // that come out of it.
  detail::NormaliseMark(bai, cod);
  // A mark shares the "pt" key with a point; its four reals, followed by a blank and the code,
  // tell the two apart.
  SendMem(CommandLine("pt").Reals({x, y, bai, ang}).Text(" ").Int(cod).Take());
}

void TJGdata::S_Circle(double x, double y, double r) {
  if (detail::CircleRefusal(r) != Refusal::kNone) return;
  SendMem(CommandLine("ci").Reals({x, y, r}).Take());
}

void TJGdata::S_Arc(double x, double y, double r, double sa, double ea, double h, double ka) {
  if (detail::ArcRefusal(r, h) != Refusal::kNone) return;
  // An arc shares "ci" with the circle and is told apart by its seven values.
  SendMem(CommandLine("ci").Reals({x, y, r, sa, ea, h, ka}).Take());
}

void TJGdata::S_Text(std::int32_t no, double x1, double y1, double x2, double y2,
                     std::u16string_view m) {
  // A refused text queues neither its header nor its text, so no header is left without the line
  // it would join.
  if (detail::TextRefusal(x2, y2, m) != Refusal::kNone) return;
  SendMem(TextHeader(TextKey(no), x1, y1, x2, y2));
  SendMem(detail::WithoutLineBreaks(m));
}

void TJGdata::S_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
                    double tx2, double ty2, std::u16string_view m) {
  if (detail::DimensionRefusal(lx1, ly1, lx2, ly2, tx2, ty2) != Refusal::kNone) return;
  // A dimension without visible text gets a length text made from its line's two ends.
  std::u16string text = detail::HasVisibleText(m)
                            ? detail::WithoutLineBreaks(m)
                            : detail::DimensionLengthText(lx1, ly1, lx2, ly2);
  // "msg", the line, the header with the key of code 2 and the text make four entries; the file
  // writer joins the last two into one line.
  SendMem(u"msg");
  SendMem(CommandLine("").Real(lx1).Reals({ly1, lx2, ly2}).Take());
  SendMem(TextHeader(TextRecordKey(2), tx1, ty1, tx2, ty2));
  SendMem(std::move(text));
}

void TJGdata::S_Solid2(double x1, double y1, double x2, double y2) {
  if (detail::LineRefusal(x1, y1, x2, y2) != Refusal::kNone) return;
  SendMem(CommandLine("sl").Reals({x1, y1, x2, y2}).Take());
}

void TJGdata::S_Solid3(double x1, double y1, double x2, double y2, double x3, double y3) {
  if (detail::Solid3Refusal(x1, y1, x2, y2, x3, y3) != Refusal::kNone) return;
  SendMem(CommandLine("sl").Reals({x1, y1, x2, y2, x3, y3}).Take());
}

void TJGdata::S_Solid4(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4) {
  // The first coinciding pair of corners decides; the three corners left go
  // as a three-corner solid.
  const double x[] = {x1, x2, x3, x4};
  const double y[] = {y1, y2, y3, y4};
  if (detail::Solid4Refusal(x, y) != Refusal::kNone) return;
  const detail::Solid4Corners c = detail::Solid4Fallback(x, y);
  // Three corners left are passed to S_Solid3, which asks its own rule again before queuing
  // anything.
  if (c.count == 3) {
    const int a = c.keep[0], b = c.keep[1], d = c.keep[2];
    S_Solid3(x[a], y[a], x[b], y[b], x[d], y[d]);
  } else {
    SendMem(CommandLine("sl").Reals({x1, y1, x2, y2, x3, y3, x4, y4}).Take());
  }
}

void TJGdata::S_SolidC(double x, double y, double r, double h, double ka, double sa, double da,
                       std::int32_t cod) {
  if (detail::SolidCRefusal(r, h, cod) != Refusal::kNone) return;
  SendMem(CommandLine("sc").Reals({x, y, r, h, ka, sa, da}).Text(" ").Int(cod).Take());
}

void TJGdata::S_SolidD(double x, double y, double r, double h, double ka, double sa, double da,
                       std::int32_t cod) {
  if (detail::SolidDRefusal(r, h, cod) != Refusal::kNone) return;
  // "se" takes the SolidD rule's codes, while "sc" above takes the SolidC rule's.
  SendMem(CommandLine("se").Reals({x, y, r, h, ka, sa, da}).Text(" ").Int(cod).Take());
}

void TJGdata::S_SolidO(double x, double y, double r, double h, double ka, double sa, double da,
                       double ri) {
  if (detail::RingRefusal(r, h, ri) != Refusal::kNone) return;
  SendMem(CommandLine("so").Reals({x, y, r, h, ka, sa, da, ri}).Take());
}

void TJGdata::S_SolidG(double x, double y, double r, double h, double ka, double sa, double da,
                       double ri) {
  if (detail::RingRefusal(r, h, ri) != Refusal::kNone) return;
  // "so" and "sg" differ only in their key.
  SendMem(CommandLine("sg").Reals({x, y, r, h, ka, sa, da, ri}).Take());
}

}  // namespace RirEvade
