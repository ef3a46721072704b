// One way to print the exchange object's records, for comparisons and
// failure messages: each record type lists its fields once, by name; reals
// are written exactly (the shortest text that reads back as the same real,
// so -0 and 0 differ), texts in UTF-8 between double quotes.
//
//   RecordText(circle)          att={IPNo=0 LGrp=0 Lay=0 Col=1 Ltp=1 Wid=0 Attr=0} cx=0 cy=0 cr=5
//   EntityText(g, g.EntNo[i])   circle 0: att={...} cx=0 cy=0 cr=5
#ifndef RIREVADE_TESTS_RECORDTEXT_H
#define RIREVADE_TESTS_RECORDTEXT_H

#include <array>
#include <charconv>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "MyFunc/MyFunc.h"
#include "RirEvade/RirEvade.h"

namespace testsupport {

// Writes "name=value" pairs, separated by blanks unless told otherwise:
// records in braces, arrays as their size and their entries in brackets.
class FieldWriter {
 public:
  explicit FieldWriter(std::ostream& o, char separator = ' ') : o_(o), separator_(separator) {}

  template <class T>
  FieldWriter& operator()(const char* name, const T& value) {
    if (!first_) o_ << separator_;
    first_ = false;
    o_ << name << '=';
    Value(value);
    return *this;
  }

 private:
  void Value(double v) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, v);
    o_.write(text, result.ptr - text);
  }
  void Value(std::int32_t v) { o_ << v; }
  void Value(bool v) { o_ << (v ? "true" : "false"); }
  void Value(const std::u16string& v) { o_ << '"' << MyFunc::Utf16ToUtf8(v) << '"'; }
  template <class T>
  void Value(const std::vector<T>& v) {
    Entries(v);
  }
  template <class T, std::size_t N>
  void Value(const std::array<T, N>& v) {
    Entries(v);
  }
  template <class Record>
  void Value(const Record& r);

  template <class Array>
  void Entries(const Array& v) {
    o_ << '[' << v.size() << ':';
    for (const auto& e : v) o_ << ' ', Value(e);
    o_ << ']';
  }

  std::ostream& o_;
  char separator_;
  bool first_ = true;
};

// The fields of each record, in the order of its declaration.
inline void Fields(FieldWriter& w, const RirEvade::TJwwEntAttr& a) {
  w("IPNo", a.IPNo)("LGrp", a.LGrp)("Lay", a.Lay)("Col", a.Col)("Ltp", a.Ltp)("Wid", a.Wid)(
      "Attr", a.Attr);
}
inline void Fields(FieldWriter& w, const RirEvade::TJwwEntLine& e) {
  w("att", e.att)("CrvNo", e.CrvNo)("x1", e.x1)("y1", e.y1)("x2", e.x2)("y2", e.y2);
}
inline void Fields(FieldWriter& w, const RirEvade::TJwwEntCircle& e) {
  w("att", e.att)("cx", e.cx)("cy", e.cy)("cr", e.cr);
}
inline void Fields(FieldWriter& w, const RirEvade::TJwwEntArc& e) {
  w("att", e.att)("cx", e.cx)("cy", e.cy)("cr", e.cr)("sa", e.sa)("ea", e.ea)("he", e.he)("ka", e.ka);
}
inline void Fields(FieldWriter& w, const RirEvade::TJwwEntText& e) {
  w("att", e.att)("no", e.no)("cc", e.cc)("cn", e.cn)("mw", e.mw)("mh", e.mh)("md", e.md);
  w("x1", e.x1)("y1", e.y1)("x2", e.x2)("y2", e.y2)("fo", e.fo)("st", e.st);
}
inline void Fields(FieldWriter& w, const RirEvade::TJwwEntPnt& e) {
  w("att", e.att)("px", e.px)("py", e.py);
}
inline void Fields(FieldWriter& w, const RirEvade::TJwwEntMark& e) {
  w("att", e.att)("px", e.px)("py", e.py)("bai", e.bai)("ang", e.ang)("cod", e.cod);
}
inline void Fields(FieldWriter& w, const RirEvade::TJwwEntDim& e) {
  w("att", e.att)("lin", e.lin)("txt", e.txt);
}
inline void Fields(FieldWriter& w, const RirEvade::TJwwEntBlk& e) {
  w("att", e.att)("px", e.px)("py", e.py)("nam", e.nam);
}
inline void Fields(FieldWriter& w, const RirEvade::TJwwEntSld2& e) {
  w("att", e.att)("Color", e.Color)("x1", e.x1)("y1", e.y1)("x2", e.x2)("y2", e.y2);
}
inline void Fields(FieldWriter& w, const RirEvade::TJwwEntSld3& e) {
  w("att", e.att)("Color", e.Color)("x1", e.x1)("y1", e.y1)("x2", e.x2)("y2", e.y2)("x3", e.x3)(
      "y3", e.y3);
}
inline void Fields(FieldWriter& w, const RirEvade::TJwwEntSld4& e) {
  w("att", e.att)("Color", e.Color)("x1", e.x1)("y1", e.y1)("x2", e.x2)("y2", e.y2)("x3", e.x3)(
      "y3", e.y3)("x4", e.x4)("y4", e.y4);
}
inline void Fields(FieldWriter& w, const RirEvade::TJwwEntSldC& e) {
  w("att", e.att)("Color", e.Color)("cx", e.cx)("cy", e.cy)("cr", e.cr)("he", e.he)("ka", e.ka)(
      "sa", e.sa)("da", e.da)("fl", e.fl);
}
inline void Fields(FieldWriter& w, const RirEvade::TJwwEntSldD& e) {
  w("att", e.att)("Color", e.Color)("cx", e.cx)("cy", e.cy)("cr", e.cr)("he", e.he)("ka", e.ka)(
      "sa", e.sa)("da", e.da)("ri", e.ri);
}
inline void Fields(FieldWriter& w, const RirEvade::TJwwIndPoint& p) {
  w("flg", p.flg)("x", p.x)("y", p.y)("sta", p.sta);
}
inline void Fields(FieldWriter& w, const RirEvade::TJwwEntNo& e) { w("yn", e.yn)("no", e.no); }
inline void Fields(FieldWriter& w, const RirEvade::TJwwPLine& p) {
  w("x1", p.x1)("y1", p.y1)("x2", p.x2)("y2", p.y2);
}
inline void Fields(FieldWriter& w, const RirEvade::TMojisyu& m) {
  w("w", m.w)("h", m.h)("d", m.d)("col", m.col);
}

template <class Record>
void FieldWriter::Value(const Record& r) {
  o_ << '{';
  FieldWriter inner(o_);
  Fields(inner, r);
  o_ << '}';
}

// The fields of one record.
template <class Record>
std::string RecordText(const Record& r) {
  std::ostringstream o;
  FieldWriter w(o);
  Fields(w, r);
  return o.str();
}

// The entity that index entry e of g names, after its kind name and
// position; a note when e names no record.
inline std::string EntityText(const RirEvade::TJGdata& g, const RirEvade::TJwwEntNo& e) {
  std::string text = std::string(RirEvade::EntKindName(e.yn)) + " " + std::to_string(e.no) + ": ";
  if (!RirEvade::VisitEntity(g, e, [&](const auto& rec) { text += RecordText(rec); })) {
    text = "no record for kind " + std::to_string(e.yn) + " at " + std::to_string(e.no);
  }
  return text;
}

}  // namespace testsupport

#endif  // RIREVADE_TESTS_RECORDTEXT_H
