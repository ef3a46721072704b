// The content of jgdump's report, independent of its form.
#include "DescribeExchange.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace jgdump {
namespace {

using namespace RirEvade;

// Written as a nested record "att", so every entity, and each part of a dimension, carries its own
// attributes.
void Attributes(ReportWriter& w, const TJwwEntAttr& a) {
  w.BeginRecord("att");
  w.Int("IPNo", a.IPNo);
  w.Int("LGrp", a.LGrp);
  w.Int("Lay", a.Lay);
  w.Int("Col", a.Col);
  w.Int("Ltp", a.Ltp);
  w.Int("Wid", a.Wid);
  w.Int("Attr", a.Attr);
  w.EndRecord();
}

// The entry of the entity index: kind code and position in the kind's array.
void IndexEntry(ReportWriter& w, const TJwwEntNo& at) {
  w.BeginRecord("at");
  w.Int("yn", at.yn);
  w.Int("no", at.no);
  w.EndRecord();
}

// Shared by line entities, the line of a dimension and EntSunLine, so all three report the same
// field names.
void LineFields(ReportWriter& w, const TJwwEntLine& e) {
  w.Int("CrvNo", e.CrvNo);
  w.Real("x1", e.x1);
  w.Real("y1", e.y1);
  w.Real("x2", e.x2);
  w.Real("y2", e.y2);
}

// Shared by text entities and the text of a dimension; fo and st are written as texts.
void TextFields(ReportWriter& w, const TJwwEntText& e) {
  w.Int("no", e.no);
  w.Int("cc", e.cc);
  w.Int("cn", e.cn);
  w.Real("mw", e.mw);
  w.Real("mh", e.mh);
  w.Real("md", e.md);
  w.Real("x1", e.x1);
  w.Real("y1", e.y1);
  w.Real("x2", e.x2);
  w.Real("y2", e.y2);
  w.Text("fo", e.fo);
  w.Text("st", e.st);
}

// The fields common to both circular solid record types, written in one order so that both read
// alike.
void CircularSolidFields(ReportWriter& w, std::int32_t color, double cx, double cy, double cr,
                         double he, double ka, double sa, double da) {
  w.Int("Color", color);
  w.Real("cx", cx);
  w.Real("cy", cy);
  w.Real("cr", cr);
  w.Real("he", he);
  w.Real("ka", ka);
  w.Real("sa", sa);
  w.Real("da", da);
}

// The fields of an entity after its attributes, one overload per record
// type: VisitEntity calls the one of each entity.
struct EntityFields {
  // The writer is held by reference; an EntityFields lives only for one call in Entity.
  ReportWriter& w;
  void operator()(const TJwwEntLine& e) const { LineFields(w, e); }
  void operator()(const TJwwEntCircle& e) const {
    w.Real("cx", e.cx);
    w.Real("cy", e.cy);
    w.Real("cr", e.cr);
  }
  void operator()(const TJwwEntArc& e) const {
    w.Real("cx", e.cx);
    w.Real("cy", e.cy);
    w.Real("cr", e.cr);
    w.Real("sa", e.sa);
    w.Real("ea", e.ea);
    w.Real("he", e.he);
    w.Real("ka", e.ka);
  }
  void operator()(const TJwwEntText& e) const { TextFields(w, e); }
  void operator()(const TJwwEntPnt& e) const {
    w.Real("px", e.px);
    w.Real("py", e.py);
  }
  void operator()(const TJwwEntMark& e) const {
    w.Real("px", e.px);
    w.Real("py", e.py);
    w.Real("bai", e.bai);
    w.Real("ang", e.ang);
    w.Int("cod", e.cod);
  }
  // A dimension writes its line and its text as two nested records, each with the attributes of
  // its own part.
  void operator()(const TJwwEntDim& e) const {
    w.BeginRecord("lin");
    Attributes(w, e.lin.att);
    LineFields(w, e.lin);
    w.EndRecord();
    w.BeginRecord("txt");
    Attributes(w, e.txt.att);
    TextFields(w, e.txt);
    w.EndRecord();
  }
  void operator()(const TJwwEntBlk& e) const {
    w.Real("px", e.px);
    w.Real("py", e.py);
    w.Text("nam", e.nam);
  }
  void operator()(const TJwwEntSld2& e) const {
    w.Int("Color", e.Color);
    // Corners are flattened x, y pairs: two points for Sld2, three for Sld3 and four for Sld4.
    w.Reals("corners", {e.x1, e.y1, e.x2, e.y2});
  }
  void operator()(const TJwwEntSld3& e) const {
    w.Int("Color", e.Color);
    w.Reals("corners", {e.x1, e.y1, e.x2, e.y2, e.x3, e.y3});
  }
  void operator()(const TJwwEntSld4& e) const {
    w.Int("Color", e.Color);
    w.Reals("corners", {e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, e.x4, e.y4});
  }
  void operator()(const TJwwEntSldC& e) const {  // kinds 12 and 13
    CircularSolidFields(w, e.Color, e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da);
    w.Int("fl", e.fl);
  }
  void operator()(const TJwwEntSldD& e) const {  // kinds 14 and 15
    CircularSolidFields(w, e.Color, e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da);
    w.Real("ri", e.ri);
  }
};

// EntKindName's ASCII name as a text of the report.
std::u16string KindName(std::int32_t yn) {
  // EntKindName gives ASCII, so each char becomes one UTF-16 unit unchanged.
  const std::string_view name = EntKindName(yn);
  return std::u16string(name.begin(), name.end());
}

// One entity of the index, of kind "invalid" when the index entry names no
// record.
void Entity(ReportWriter& w, const TJGdata& g, std::int32_t index, const TJwwEntNo& at) {
  w.BeginRecord("entity");
  w.Int("index", index);
  // The generic lambda is instantiated for each record type that VisitEntity may pass, and
  // EntityFields picks its overload by that type. The kind, index entry and attributes are written
  // only when a record is found.
  const bool found = VisitEntity(g, at, [&](const auto& record) {
    w.Text("kind", KindName(at.yn));
    IndexEntry(w, at);
    Attributes(w, record.att);
    EntityFields{w}(record);
  });
  // An index entry that names no record still shows its yn and no, so the report shows what it
  // pointed at.
  if (!found) {
    w.Text("kind", u"invalid");
    IndexEntry(w, at);
  }
  w.EndRecord();
}

void Header(ReportWriter& w, const TJGdata& g) {
  w.BeginGroup("header");
  w.Real("Jikukaku", g.Jikukaku);
  w.Reals("LGrpScale", std::vector<double>(g.LGrpScale.begin(), g.LGrpScale.end()));
  w.Real("ZumenXsize", g.ZumenXsize);
  w.Real("ZumenYsize", g.ZumenYsize);
  w.Bool("Zusun", g.Zusun);
  w.Reals("Area", {g.AreaX1, g.AreaY1, g.AreaX2, g.AreaY2});
  w.BeginList("Mojisyu");
  // The loop starts at 1, so entry 0 of Mojisyu is not reported; each text kind's number is its
  // index.
  for (std::size_t k = 1; k < g.Mojisyu.size(); ++k) {
    w.BeginRecord("kind");
    w.Int("kind", static_cast<std::int64_t>(k));
    w.Real("w", g.Mojisyu[k].w);
    w.Real("h", g.Mojisyu[k].h);
    w.Real("d", g.Mojisyu[k].d);
    w.Int("col", g.Mojisyu[k].col);
    w.EndRecord();
  }
  w.EndList();
  // The whole colour table, entries 1 to 356: a record of zeros reads the
  // same as none, and neither may look like a shorter table.
  w.Ints("RGB", std::vector<std::int32_t>(g.RGB.begin() + 1, g.RGB.end()));
  w.EndGroup();
}

void CurrentAttributes(ReportWriter& w, const TJGdata& g) {
  w.BeginGroup("current");
  w.Int("CurLGrp", g.CurLGrp);
  w.Int("CurLay", g.CurLay);
  w.Int("CurCol", g.CurCol);
  w.Int("CurLtp", g.CurLtp);
  w.Int("CurWid", g.CurWid);
  w.Bool("WidF", g.WidF);
  w.Int("CurMjs", g.CurMjs);
  w.Real("CurMjsW", g.CurMjsW);
  w.Real("CurMjsH", g.CurMjsH);
  w.Real("CurMjsD", g.CurMjsD);
  w.Int("CurMjsC", g.CurMjsC);
  w.Text("CurFont", g.CurFont);
  w.EndGroup();
}

// Layer groups and layers that carry a state or a name.
void Layers(ReportWriter& w, const TJGdata& g) {
  w.BeginList("layerGroups");
  // All 16 groups and 256 layers are visited whatever the sizes of the vectors. Entries past their
  // ends read as state 0 with no name, and an entry with neither a state nor a name is left out.
  for (std::size_t k = 0; k < 16; ++k) {
    const std::int32_t stat = k < g.LGrpStat.size() ? g.LGrpStat[k] : 0;
    const std::u16string name = k < g.LGrpName.size() ? g.LGrpName[k] : std::u16string();
    if (stat == 0 && name.empty()) continue;
    w.BeginRecord("group");
    w.Int("LGrp", static_cast<std::int64_t>(k));
    w.Int("stat", stat);
    w.Text("name", name);
    w.EndRecord();
  }
  w.EndList();
  w.BeginList("layers");
  for (std::size_t k = 0; k < 256; ++k) {
    const std::int32_t stat = k < g.LayStat.size() ? g.LayStat[k] : 0;
    const std::u16string name = k < g.LayName.size() ? g.LayName[k] : std::u16string();
    if (stat == 0 && name.empty()) continue;
    w.BeginRecord("layer");
    // Layers are stored group by group, 16 to a group: k = 37 is layer 5 of group 2.
    w.Int("LGrp", static_cast<std::int64_t>(k / 16));
    w.Int("Lay", static_cast<std::int64_t>(k % 16));
    w.Int("stat", stat);
    w.Text("name", name);
    w.EndRecord();
  }
  w.EndList();
}

void IndicatedPoints(ReportWriter& w, const TJGdata& g) {
  w.Int("IPointN", g.IPointN);
  w.BeginList("IPoints");
  // Points are numbered from 1, so slot 0 is skipped, and only points with flg set are listed.
  for (std::size_t k = 1; k < g.IPoints.size(); ++k) {
    const TJwwIndPoint& p = g.IPoints[k];
    if (!p.flg) continue;
    w.BeginRecord("point");
    w.Int("no", static_cast<std::int64_t>(k));
    w.Real("x", p.x);
    w.Real("y", p.y);
    w.Int("sta", p.sta);
    // IndicatedPointMarker is called only for sta 0 to 4; any other state is shown as "?".
    w.Text("marker", p.sta >= 0 && p.sta <= 4 ? IndicatedPointMarker(p.sta) : u"?");
    w.EndRecord();
  }
  w.EndList();
}

void Entities(ReportWriter& w, const TJGdata& g) {
  w.Int("EntN", g.EntN);
  // The per-kind counts come in a fixed order, keyed by EntKindName, so the report lists the kinds
  // the same way every time.
  const std::pair<std::int32_t, std::int32_t> counts[] = {
      {EntKind::Line, g.EntLineN},     {EntKind::Circle, g.EntCircN}, {EntKind::Arc, g.EntArcN},
      {EntKind::Text, g.EntTextN},     {EntKind::Point, g.EntPntN},   {EntKind::Mark, g.EntMarkN},
      {EntKind::Dimension, g.EntDimN}, {EntKind::Block, g.EntBlkN},   {EntKind::Solid2, g.EntSld2N},
      {EntKind::Solid3, g.EntSld3N},   {EntKind::Solid4, g.EntSld4N}, {EntKind::SolidC, g.EntSldCN},
      {EntKind::SolidE, g.EntSldEN},   {EntKind::SolidO, g.EntSldON}, {EntKind::SolidG, g.EntSldGN}};
  w.BeginRecord("counts");
  for (const auto& [kind, n] : counts) w.Int(EntKindName(kind), n);
  w.EndRecord();
  w.BeginList("entities");
  // The loop is bounded by both EntN and the index size, so a count larger than the index stops at
  // the index's end; k is the entity's position in the index.
  for (std::int32_t k = 0; k < g.EntN && static_cast<std::size_t>(k) < g.EntNo.size(); ++k) {
    Entity(w, g, k, g.EntNo[static_cast<std::size_t>(k)]);
  }
  w.EndList();
  // The dimension line read last. It is no entity: a dimension whose "cs"
  // record is still to come takes it, so a file that ends before that record
  // leaves it only here.
  w.BeginRecord("EntSunLine");
  Attributes(w, g.EntSunLine.att);
  LineFields(w, g.EntSunLine);
  w.EndRecord();
}

}  // namespace

void DescribeExchange(const TJGdata& g, std::u16string_view path, ReportWriter& w) {
  w.BeginGroup("");
  w.Text("file", path);
  // MojiCode decides the encoding the file would be written back in: UTF-8 when set, else the ANSI
  // code page.
  w.Text("writtenBackAs", g.MojiCode ? u"UTF-8" : u"ANSI code page");
  w.Bool("MojiCode", g.MojiCode);
  w.Text("ZumenFile", g.ZumenFile);
  // The sections come in a fixed order: header, current attributes, layers, indicated points, then
  // entities.
  Header(w, g);
  CurrentAttributes(w, g);
  Layers(w, g);
  IndicatedPoints(w, g);
  Entities(w, g);
  w.EndGroup();
}

}  // namespace jgdump
