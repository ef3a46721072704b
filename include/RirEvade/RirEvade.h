// RirEvade: the exchange library of external-transformation plug-ins.
//
// The host CAD program writes the settings of its drawing and the entities the
// user selected into "JWC_TEMP.TXT" in the plug-in's folder, starts the
// plug-in, and afterwards carries out the commands the plug-in wrote back
// into the same file. One TJGdata object holds one such exchange:
//
//   const std::u16string path = RirEvade::ExchangeFilePath();
//   RirEvade::TJGdata jg;
//   jg.OpenTempFile(path);                         // read what the host wrote
//   jg.S_Init();                                   // reset the output state
//   jg.S_Col(2, 0);                                // queue commands ...
//   jg.S_Line(0, 0, 100, 50);
//   jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);    // ... or replay what was read
//   jg.SaveTempFile(path);                         // write the answer
//
// Texts are UTF-16 (std::u16string), coordinates and sizes 64-bit reals in
// the host's drawing units (millimetres), attribute numbers and codes 32-bit
// signed integers. Nothing reports an error: a text that is not a number
// reads as 0, a record no rule takes is ignored, an entity without extent is
// left out, an attribute value out of range is replaced by a fixed value.
//
// Exceptions: a function that stores texts or grows an array throws
// std::bad_alloc when memory runs out, as the standard containers do, and
// leaves the object valid with what it had done so far; nothing else is
// thrown. SaveTempFile is the exception to the exception: it reports running
// out of memory as a failed write. Functions marked noexcept never throw.
#ifndef RIREVADE_RIREVADE_H
#define RIREVADE_RIREVADE_H

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "RirEvade/Finding.h"

namespace RirEvade {

// ---- records ---------------------------------------------------------------

// The attributes common to every entity.
struct TJwwEntAttr {
  std::int32_t IPNo;  // number of the indicated point the entity belongs to, 0 for none
  std::int32_t LGrp;  // layer group, 0 to 15
  std::int32_t Lay;   // layer within the group, 0 to 15
  std::int32_t Col;   // colour number (point colour of points and marks, text colour of texts)
  std::int32_t Ltp;   // line-type number
  std::int32_t Wid;   // line width
  std::int32_t Attr;  // attribute bits 1, 2, 4, 8, 16 (records "z1" to "z5")
};

// A line (kind 1).
struct TJwwEntLine {
  TJwwEntAttr att;
  std::int32_t CrvNo;  // curve group the line belongs to, 0 for none
  double x1, y1, x2, y2;
};

// A circle (kind 2).
struct TJwwEntCircle {
  TJwwEntAttr att;
  double cx, cy, cr;
};

// An arc (kind 3): centre, radius, start and end angle, flattening ratio
// (1 for a circular arc) and tilt angle.
struct TJwwEntArc {
  TJwwEntAttr att;
  double cx, cy, cr, sa, ea, he, ka;
};

// A text (kind 4). `no` is the text record code: 0 "ch", 1 "cv", 2 "cs",
// 3 "cr", 4 "co", 5 "cp", 6 "ct", 7 "ck", 8 "cz", 9 "c2". `cn` is the text
// kind (1 to 10 an entry of Mojisyu, other values a text with its own sizes).
// att.Col holds the text colour.
struct TJwwEntText {
  TJwwEntAttr att;
  std::int32_t no, cc, cn;
  double mw, mh, md;  // character width, height and D value
  double x1, y1;      // reference point
  double x2, y2;      // direction
  std::u16string fo;  // font name
  std::u16string st;  // the text itself
};

// A point (kind 5).
struct TJwwEntPnt {
  TJwwEntAttr att;
  double px, py;
};

// A mark (kind 6): position, scale factor, angle and mark code.
struct TJwwEntMark {
  TJwwEntAttr att;
  double px, py, bai, ang;
  std::int32_t cod;
};

// A dimension (kind 7): its line (own attributes, CrvNo 0) and its value
// text (`no` always 2).
struct TJwwEntDim {
  TJwwEntAttr att;
  TJwwEntLine lin;
  TJwwEntText txt;
};

// A block reference (kind 8): insertion point and block name.
struct TJwwEntBlk {
  TJwwEntAttr att;
  double px, py;
  std::u16string nam;
};

// Solids. `Color` is the solid colour in force when the solid arrived, an
// RGB value r + g * 256 + b * 65536, used when att.Col is 10.
struct TJwwEntSld2 {  // kind 9
  TJwwEntAttr att;
  std::int32_t Color;
  double x1, y1, x2, y2;
};

struct TJwwEntSld3 {  // kind 10
  TJwwEntAttr att;
  std::int32_t Color;
  double x1, y1, x2, y2, x3, y3;
};

struct TJwwEntSld4 {  // kind 11
  TJwwEntAttr att;
  std::int32_t Color;
  double x1, y1, x2, y2, x3, y3, x4, y4;
};

// Circular solid with a solid code (kinds 12 and 13).
struct TJwwEntSldC {
  TJwwEntAttr att;
  std::int32_t Color;
  double cx, cy, cr, he, ka, sa, da;
  std::int32_t fl;
};

// Circular solid with an inner radius (kinds 14 and 15).
struct TJwwEntSldD {
  TJwwEntAttr att;
  std::int32_t Color;
  double cx, cy, cr, he, ka, sa, da;
  double ri;
};

// An indicated point; `sta` is the marker code: 0 none, 1 "-", 2 "ln",
// 3 "ci", 4 "ch".
struct TJwwIndPoint {
  bool flg;
  double x, y;
  std::int32_t sta;
};

// One entry of the entity index: kind code 1 to 15 and the 0-based position
// of the entity in the array of its kind.
struct TJwwEntNo {
  std::int32_t yn;
  std::int32_t no;
};

// One segment of the polyline buffer.
struct TJwwPLine {
  double x1, y1, x2, y2;
};

// One of the host's text kinds: width, height, D value and colour number.
struct TMojisyu {
  double w;
  double h;
  double d;
  std::int32_t col;
};

// ---- entity kinds -----------------------------------------------------------

// The kind codes of the entity index (the `yn` of TJwwEntNo), one per entity
// array: EntKind::Circle is 2, whose records live in EntCirc.
namespace EntKind {
inline constexpr std::int32_t Line = 1;       // EntLine, TJwwEntLine
inline constexpr std::int32_t Circle = 2;     // EntCirc, TJwwEntCircle
inline constexpr std::int32_t Arc = 3;        // EntArc, TJwwEntArc
inline constexpr std::int32_t Text = 4;       // EntText, TJwwEntText
inline constexpr std::int32_t Point = 5;      // EntPnt, TJwwEntPnt
inline constexpr std::int32_t Mark = 6;       // EntMark, TJwwEntMark
inline constexpr std::int32_t Dimension = 7;  // EntDim, TJwwEntDim
inline constexpr std::int32_t Block = 8;      // EntBlk, TJwwEntBlk (never replayed)
inline constexpr std::int32_t Solid2 = 9;     // EntSld2, TJwwEntSld2
inline constexpr std::int32_t Solid3 = 10;    // EntSld3, TJwwEntSld3
inline constexpr std::int32_t Solid4 = 11;    // EntSld4, TJwwEntSld4
inline constexpr std::int32_t SolidC = 12;    // EntSldC, TJwwEntSldC ("sc")
inline constexpr std::int32_t SolidE = 13;    // EntSldE, TJwwEntSldC ("se", built by A_SolidD)
inline constexpr std::int32_t SolidO = 14;    // EntSldO, TJwwEntSldD ("so")
inline constexpr std::int32_t SolidG = 15;    // EntSldG, TJwwEntSldD ("sg")
}  // namespace EntKind

// A short English name of kind code yn ("line", "circle", "arc", "text",
// "point", "mark", "dimension", "block", "solid2", "solid3", "solid4",
// "solidC", "solidE", "solidO", "solidG"); the empty text for other codes.
std::string_view EntKindName(std::int32_t yn) noexcept;

// The key of text record code no, 0 "ch", 1 "cv", 2 "cs", 3 "cr", 4 "co",
// 5 "cp", 6 "ct", 7 "ck", 8 "cz", 9 "c2"; the empty text for other codes.
std::u16string_view TextRecordKey(std::int32_t no) noexcept;

// The marker of an indicated point's code sta: 1 "-", 2 "ln", 3 "ci", 4 "ch";
// the empty text for 0 (no marker) and other codes.
std::u16string_view IndicatedPointMarker(std::int32_t sta) noexcept;

// The RGB value r + g * 256 + b * 65536 of the host's colour number col
// (1 to 9 and 101 to 116); 0 for every other number.
std::int32_t HostColourRGB(std::int32_t col) noexcept;

// The version of the library, "major.minor.patch".
std::string_view LibraryVersion() noexcept;

// The exchange file of the running plug-in: the folder of its program (see
// MyFunc::ProgramPath) followed by "JWC_TEMP.TXT", where the host puts it;
// "JWC_TEMP.TXT" alone, in the current folder, when the system does not tell
// the program's path.
std::u16string ExchangeFilePath();

namespace detail {
struct Internals;
}  // namespace detail

// ---- the exchange object ---------------------------------------------------

// One exchange between the host and a plug-in. Arrays that grow do so in
// blocks of 1000 entries: their size() is the count rounded up to a multiple
// of 1000, the entries beyond the count are empty records, and the count is
// a field of its own (EntLineN for EntLine, and so on).
class TJGdata {
 public:
  // A new object with every field at its default (DataInit).
  TJGdata();
  // Releases the arrays (DataFree) and the object.
  ~TJGdata();
  TJGdata(const TJGdata&) = delete;
  TJGdata& operator=(const TJGdata&) = delete;

  // ---- lifetime ----

  // Sets every field to its default; RGB keeps its values.
  void DataInit();
  // Releases the storage of all 23 arrays, leaving each empty; changes no count.
  // Afterwards only DataInit and destruction are meaningful.
  void DataFree();
  // Copies all seven fields of a2 into a1.
  void CopyEntAttr(TJwwEntAttr& a1, const TJwwEntAttr& a2);

  // ---- reading the exchange file ----

  // Reads the exchange file fn into this object, accumulating on what it
  // holds. The encoding follows the byte-order mark (UTF-8, UTF-16 LE or BE),
  // otherwise the ANSI code page. True when the file was found and read; a
  // missing or unreadable file leaves the object as it was except MojiCode,
  // which becomes false. Throws std::bad_alloc when memory runs out, with
  // the lines read so far in the object.
  bool OpenTempFile(const std::u16string& fn);
  // Reads exactly as OpenTempFile(fn) and hands every finding about bad or
  // doubtful input to findings, line by line (codes in docs/guide.md).
  bool OpenTempFile(const std::u16string& fn, FindingSink& findings);

  // ---- the output queue and the file written for the host ----

  // Empties the output queue and releases its storage.
  void StopRirEvade();
  // Writes the queue into fn ("hq" when it is empty), each line followed by
  // CR LF, in UTF-8 with byte-order mark when the file was read as UTF-8 and
  // in the ANSI code page otherwise. The bytes go to a temporary file beside
  // fn that is renamed over it; a symbolic link stays a link, its target
  // takes the bytes and keeps its permissions. Where the folder takes no new
  // file, fn is written in place, its room reserved before the first old
  // byte is overwritten. True when written; on failure false, the temporary
  // file is gone and fn is removed or, where its folder refuses that, left
  // empty: never a partial answer. A fn that is no regular file (a FIFO, a
  // device) fails at once and is left alone. The queue is kept. Never
  // throws: running out of memory is a failed write.
  bool SaveTempFile(const std::u16string& fn);
  // Resets the attribute write state: every force flag true, every current
  // attribute at its default.
  void S_Init();
  // Appends s to the output queue as one line, unchanged.
  void SendMem(std::u16string s);
  // Queues the comment line "h#" followed by s (CR, LF and NUL removed).
  void S_Comment(std::u16string_view s);
  // Queues the selected area as a "hn" line.
  void S_Area();

  // ---- attribute commands (a repeat of the value written last is left out) ----

  // Layer group "lg" (hexadecimal); forces the next layer command.
  void S_LGrp(std::int32_t lgrp);
  // Layer "ly" (hexadecimal).
  void S_Lay(std::int32_t lay);
  // Line colour "lc"; mode 1 converts from the plug-in's numbering (ConvCol).
  void S_Col(std::int32_t col, std::int32_t mode);
  // Line type "lt"; mode 1 converts from the plug-in's numbering (ConvLtp).
  void S_Ltp(std::int32_t ltp, std::int32_t mode);
  // Line width "lw", only when the host reported widths (WidF); -1 for the
  // host's width; outside 0 to 30000 becomes 0.
  void S_Wid(std::int32_t wid);
  // Text kind "cn"; kind 0 carries its sizes and colour; a kind outside 0 to
  // 10 takes the host's kind.
  void S_Mjs(std::int32_t mjs, double mw, double mh, double md, std::int32_t col, std::int32_t mode);
  // Text cc value "cc", 0 to 8 (other values become 0).
  void S_Mbs(std::int32_t mbs);
  // Font "cn\"$"; the empty text or "<>" stands for the host's font.
  void S_Font(std::u16string_view fnt);
  // Point colour "pn".
  void S_PCol(std::int32_t col, std::int32_t mode);
  // Solid colour as an RGB value ("lc10 " and the value); also line colour 10.
  void S_SCol(std::int32_t col);
  // Solid colour from its components.
  void S_SColRGB(std::int32_t r, std::int32_t g, std::int32_t b);
  // Attribute bits "z1" to "z5", one line per bit, every call anew.
  void S_Attr(std::int32_t att);
  void S_Attr(bool at1, bool at2, bool at3, bool at4, bool at5);
  void S_Attr(std::int32_t at1, std::int32_t at2, std::int32_t at3, std::int32_t at4, std::int32_t at5);

  // ---- entity commands (an entity without extent is left out) ----

  void S_Line(double x1, double y1, double x2, double y2);
  // "pl": opens a curve group.
  void S_PLineStart();
  // "#": closes it.
  void S_PLineEnd();
  // Queues the polyline buffer: one segment alone, more framed by "pl" and "#".
  void S_PLine();
  // Empties the polyline buffer.
  void S_PLineReset();
  // Adds a segment to the polyline buffer.
  void S_PLineSet(double px1, double py1, double px2, double py2);
  void S_Ten(double x, double y);
  void S_Mark(double x, double y, double bai, double ang, std::int32_t cod);
  void S_Circle(double x, double y, double r);
  void S_Arc(double x, double y, double r, double sa, double ea, double h, double ka);
  // A text: the header line with key `no` and the text as the next line.
  void S_Text(std::int32_t no, double x1, double y1, double x2, double y2, std::u16string_view m);
  // A dimension; an empty m gives the length of the line as its text.
  void S_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2,
             double ty2, std::u16string_view m);
  void S_Solid2(double x1, double y1, double x2, double y2);
  void S_Solid3(double x1, double y1, double x2, double y2, double x3, double y3);
  void S_Solid4(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                double y4);
  void S_SolidC(double x, double y, double r, double h, double ka, double sa, double da,
                std::int32_t cod);
  void S_SolidD(double x, double y, double r, double h, double ka, double sa, double da,
                std::int32_t cod);
  void S_SolidO(double x, double y, double r, double h, double ka, double sa, double da, double ri);
  void S_SolidG(double x, double y, double r, double h, double ka, double sa, double da, double ri);

  // ---- replay ----

  // Queues every entity in the order it arrived. a1 layer group and a2 layer
  // (outside 0 to 15: the stored value), a3 colour, a4 line type, a5 width,
  // a6 text colour, a7 text cc value (-1: the stored value), a8 RGB value of
  // solids when a3 is 10. Escape empties the queue: a probe set with
  // MyFunc::SetEscapeProbe is asked at every hundredth entity, the key itself
  // at most every 4 ms of replay, first after 4 ms.
  void S_EntAll(std::int32_t a1, std::int32_t a2, std::int32_t a3, std::int32_t a4,
                std::int32_t a5, std::int32_t a6, std::int32_t a7, std::int32_t a8);
  // As S_EntAll, with the lines of curve groups queued last, each group
  // framed by "pl" and "#", in ascending group number.
  void S_EntAllp(std::int32_t a1, std::int32_t a2, std::int32_t a3, std::int32_t a4,
                 std::int32_t a5, std::int32_t a6, std::int32_t a7, std::int32_t a8);
  // As S_EntAll and S_EntAllp, and hands `skipped` every entity the replay
  // does not give back, in index order, as ReplaySkips (Diagnostics.h) lists
  // them, and a "replay-interrupted" finding when Escape stops it.
  void S_EntAll(std::int32_t a1, std::int32_t a2, std::int32_t a3, std::int32_t a4,
                std::int32_t a5, std::int32_t a6, std::int32_t a7, std::int32_t a8,
                FindingSink& skipped);
  void S_EntAllp(std::int32_t a1, std::int32_t a2, std::int32_t a3, std::int32_t a4,
                 std::int32_t a5, std::int32_t a6, std::int32_t a7, std::int32_t a8,
                 FindingSink& skipped);

  // ---- building entities in memory (as the reader stores them) ----

  void A_LGrp(std::int32_t lgrp);
  void A_Lay(std::int32_t lay);
  void A_Col(std::int32_t col, std::int32_t mode);
  void A_Ltp(std::int32_t ltp, std::int32_t mode);
  void A_Wid(std::int32_t wid);
  void A_Mjs(std::int32_t mjs, double mw, double mh, double md, std::int32_t col, std::int32_t mode);
  void A_Mbs(std::int32_t mbs);
  void A_Font(std::u16string_view fnt);
  void A_PCol(std::int32_t col, std::int32_t mode);
  void A_SCol(std::int32_t col);
  void A_SColRGB(std::int32_t r, std::int32_t g, std::int32_t b);
  void A_Attr(std::int32_t att);
  void A_Line(double ax1, double ay1, double ax2, double ay2);
  void A_Ten(double ax, double ay);
  void A_Mark(double ax, double ay, double abai, double aang, std::int32_t acod);
  void A_Circle(double ax, double ay, double ar);
  void A_Arc(double ax, double ay, double ar, double asa, double aea, double ah, double aka);
  void A_Text(std::int32_t ano, double ax1, double ay1, double ax2, double ay2, std::u16string_view am);
  void A_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2,
             double ty2, std::u16string_view m);
  void A_Solid2(double ax1, double ay1, double ax2, double ay2);
  void A_Solid3(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3);
  void A_Solid4(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3,
                double ax4, double ay4);
  void A_SolidC(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                std::int32_t acod);
  void A_SolidD(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                std::int32_t acod);
  void A_SolidO(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                double ari);
  void A_SolidG(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                double ari);

 private:
  // ---- the current attributes: read state, write state, building state ----
  // A true force flag makes the next attribute command of its kind be written;
  // while reading, it marks a kind whose first record is still to come.
  bool w_FlgLGrp, w_FlgLay, w_FlgCol, w_FlgLtp, w_FlgWid, w_FlgMjs, w_FlgMbs, w_FlgFont,
      w_FlgPCol, w_FlgSCol;
  std::int32_t w_IPNo;   // indicated point of the next entity read
  std::int32_t w_LGrp;   // layer group
  std::int32_t w_Lay;    // layer
  std::int32_t w_Col;    // line colour
  std::int32_t w_Ltp;    // line type
  std::int32_t w_Wid;    // line width
  std::int32_t w_Mjs;    // text kind
  double w_MjsW;         // width, height, D value and colour of a text kind
  double w_MjsH;         //   outside 1 to 10
  double w_MjsD;
  std::int32_t w_MjsC;
  std::int32_t w_Mbs;    // text cc value
  std::u16string w_Font; // font name
  std::int32_t w_Attr;   // attribute bits of the next entity read
  std::int32_t w_CrvNo;  // number of the curve group opened last
  bool w_CrvFl;          // a curve group is open
  bool w_DimFl;          // a dimension is open
  std::int32_t w_PtCol;  // point colour
  std::int32_t w_SlCol;  // solid colour, an RGB value

 public:
  // ---- what was read ----
  bool MojiCode;                            // the file was read as UTF-8 (and is written so)
  double Jikukaku;                          // axis angle, degrees
  std::u16string ZumenFile;                 // drawing file name
  std::array<double, 16> LGrpScale;         // scale denominator of each layer group
  double ZumenXsize;                        // paper width, mm
  double ZumenYsize;                        // paper height, mm
  std::array<TMojisyu, 11> Mojisyu;         // text kinds 1 to 10 (entry 0 unused)
  std::array<std::int32_t, 357> RGB;        // colour table, entries 1 to 356 (entry 0 unused)
  bool Zusun;                               // data in drawing size rather than real size
  double AreaX1, AreaY1;                    // selected area, lower left
  double AreaX2, AreaY2;                    //   and upper right
  std::int32_t CurLGrp;                     // the host's write layer group
  std::int32_t CurLay;                      // the host's write layer
  std::int32_t CurCol;                      // the host's write line colour
  std::int32_t CurLtp;                      // the host's write line type
  std::int32_t CurWid;                      // the host's write line width
  std::int32_t CurMjs;                      // the host's write text kind
  double CurMjsW, CurMjsH, CurMjsD;         // its sizes when it is 0
  std::int32_t CurMjsC;                     // its colour when it is 0
  std::u16string CurFont;                   // the host's write font
  std::vector<TJwwIndPoint> IPoints;        // indicated points 1 to 99 (100 entries)
  std::int32_t IPointN;                     // indicated-point records taken
  bool WidF;                                // the host reported a line width
  std::vector<std::int32_t> LGrpStat;       // state of each layer group (16)
  std::vector<std::u16string> LGrpName;     // name of each layer group (16)
  std::vector<std::int32_t> LayStat;        // state of layer l of group g at g * 16 + l (256)
  std::vector<std::u16string> LayName;      // name of each layer (256)

  // ---- the entities, and the index of the order in which they arrived ----
  std::int32_t EntN;
  std::vector<TJwwEntNo> EntNo;
  std::int32_t EntLineN;
  std::vector<TJwwEntLine> EntLine;
  TJwwEntLine EntSunLine;  // the dimension line read last, waiting for its text
  std::int32_t EntCircN;
  std::vector<TJwwEntCircle> EntCirc;
  std::int32_t EntArcN;
  std::vector<TJwwEntArc> EntArc;
  std::int32_t EntTextN;
  std::vector<TJwwEntText> EntText;
  std::int32_t EntPntN;
  std::vector<TJwwEntPnt> EntPnt;
  std::int32_t EntMarkN;
  std::vector<TJwwEntMark> EntMark;
  std::int32_t EntDimN;
  std::vector<TJwwEntDim> EntDim;
  std::int32_t EntBlkN;
  std::vector<TJwwEntBlk> EntBlk;
  std::int32_t EntSld2N;
  std::vector<TJwwEntSld2> EntSld2;
  std::int32_t EntSld3N;
  std::vector<TJwwEntSld3> EntSld3;
  std::int32_t EntSld4N;
  std::vector<TJwwEntSld4> EntSld4;
  std::int32_t EntSldCN;
  std::vector<TJwwEntSldC> EntSldC;
  std::int32_t EntSldEN;
  std::vector<TJwwEntSldC> EntSldE;
  std::int32_t EntSldON;
  std::vector<TJwwEntSldD> EntSldO;
  std::int32_t EntSldGN;
  std::vector<TJwwEntSldD> EntSldG;

  // ---- output ----
  std::int32_t t_MemN;                  // number of queued lines
  std::vector<std::u16string> t_Mem;    // the output queue
  std::int32_t t_PLineN;                // number of buffered segments
  std::vector<TJwwPLine> t_PLine;       // the polyline buffer
  std::int32_t aCol;                    // RGB value of the colour set last by A_Col, A_Mjs, A_PCol
  std::int32_t aSCol;                   // RGB value of the solid colour set last

 private:
  void AddEntNo(std::int32_t yn, std::int32_t no);
  void SetEntAttr(TJwwEntAttr& att);
  void ParseTempLine(std::u16string_view line);
  std::int32_t ConvCol(std::int32_t col) const;
  std::int32_t ConvLtp(std::int32_t ltp) const;
  std::int32_t ColToRGB(std::int32_t col) const;
  void SendEntLine(std::int32_t no, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                   std::int32_t a4, std::int32_t a5);
  bool SendEntLineP(std::int32_t no, std::int32_t p, std::int32_t& c, std::int32_t a1,
                    std::int32_t a2, std::int32_t a3, std::int32_t a4, std::int32_t a5);
  void SendEntCirc(std::int32_t no, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                   std::int32_t a4, std::int32_t a5);
  void SendEntArc(std::int32_t no, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                  std::int32_t a4, std::int32_t a5);
  void SendEntPnt(std::int32_t no, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                  std::int32_t a5);
  void SendEntMark(std::int32_t no, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                   std::int32_t a5);
  void SendEntText(std::int32_t no, std::int32_t a1, std::int32_t a2, std::int32_t a6,
                   std::int32_t a7);
  void SendEntDim(std::int32_t no, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                  std::int32_t a4, std::int32_t a5, std::int32_t a6, std::int32_t a7);
  void SendEntSld2(std::int32_t no, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                   std::int32_t a8, std::int32_t a5);
  void SendEntSld3(std::int32_t no, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                   std::int32_t a8);
  void SendEntSld4(std::int32_t no, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                   std::int32_t a8);
  void SendEntSldC(std::int32_t no, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                   std::int32_t a8);
  void SendEntSldE(std::int32_t no, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                   std::int32_t a8, std::int32_t a5);
  void SendEntSldO(std::int32_t no, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                   std::int32_t a8);
  void SendEntSldG(std::int32_t no, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                   std::int32_t a8);

  // The library's own reader, builders and replay reach the private state
  // through this one type.
  friend struct detail::Internals;
};

// ---- walking the entity index ----------------------------------------------

namespace detail {

template <class Array, class F>
bool VisitAt(Array& array, std::int32_t no, F& f) {
  if (no < 0 || static_cast<std::size_t>(no) >= array.size()) return false;
  f(array[static_cast<std::size_t>(no)]);
  return true;
}

template <class G, class F>
bool VisitEntityIn(G& g, const TJwwEntNo& e, F& f) {
  switch (e.yn) {
    case EntKind::Line: return VisitAt(g.EntLine, e.no, f);
    case EntKind::Circle: return VisitAt(g.EntCirc, e.no, f);
    case EntKind::Arc: return VisitAt(g.EntArc, e.no, f);
    case EntKind::Text: return VisitAt(g.EntText, e.no, f);
    case EntKind::Point: return VisitAt(g.EntPnt, e.no, f);
    case EntKind::Mark: return VisitAt(g.EntMark, e.no, f);
    case EntKind::Dimension: return VisitAt(g.EntDim, e.no, f);
    case EntKind::Block: return VisitAt(g.EntBlk, e.no, f);
    case EntKind::Solid2: return VisitAt(g.EntSld2, e.no, f);
    case EntKind::Solid3: return VisitAt(g.EntSld3, e.no, f);
    case EntKind::Solid4: return VisitAt(g.EntSld4, e.no, f);
    case EntKind::SolidC: return VisitAt(g.EntSldC, e.no, f);
    case EntKind::SolidE: return VisitAt(g.EntSldE, e.no, f);
    case EntKind::SolidO: return VisitAt(g.EntSldO, e.no, f);
    case EntKind::SolidG: return VisitAt(g.EntSldG, e.no, f);
    default: return false;
  }
}

}  // namespace detail

// Calls f with the record that the index entry e names (a const TJwwEntLine&,
// const TJwwEntCircle&, ...), so that a generic lambda or an overload set
// handles every kind. Kinds 12 and 13 share TJwwEntSldC and kinds 14 and 15
// share TJwwEntSldD: e.yn tells them apart. False, without calling f, when
// e.yn is not a kind code or e.no lies outside the kind's array.
//
//   for (std::int32_t i = 0; i < jg.EntN; ++i) {
//     RirEvade::VisitEntity(jg, jg.EntNo[i], [&](const auto& rec) {
//       if (rec.att.LGrp == 3) ++onGroup3;
//     });
//   }
template <class F>
bool VisitEntity(const TJGdata& g, const TJwwEntNo& e, F&& f) {
  return detail::VisitEntityIn(g, e, f);
}

// As above, with the record handed over for changing (TJwwEntLine&, ...).
template <class F>
bool VisitEntity(TJGdata& g, const TJwwEntNo& e, F&& f) {
  return detail::VisitEntityIn(g, e, f);
}

}  // namespace RirEvade

#endif  // RIREVADE_RIREVADE_H
