// The SVG of an exchange, read back with an XML parser: the layer structure,
// each kind's element, geometry and attributes, and bad input.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "RirEvade/Draw.h"
#include "RirEvade/RirEvade.h"
#include "TestSupport.h"

namespace {

using namespace RirEvade;
using testsupport::ScratchDir;
using testsupport::WriteBytes;

// Every kind at known places (UTF-8 with byte-order mark): layer group 3 (drawn at 1/2) holds layer 5
// with the lines, texts, points, marks, the dimension and the block; layer
// group 0 the solids. Each line's entity position is in its comment.
const char kKinds[] =
    "\xEF\xBB\xBFhzs 200 100\r\n"
    "hs 1 1 1 2 1 1 1 1 1 1 1 1 1 1 1 1\r\n"
    "hcw 1 1 1 3 1 1 1 1 1 1\r\n"
    "hch 1 1 1 4 1 1 1 1 1 1\r\n"
    "hcd 0 0 0 0.5 0 0 0 0 0 0\r\n"
    "hcc 1 1 1 4 1 1 1 1 1 1\r\n"
    "hn 0 -10 100 50\r\n"
    "hp1 10 20\r\n"
    "hp2ln 30 40\r\n"
    "lg3 2\r\nlgn詳細\r\nly5 1\r\nlyn壁\r\n"
    "lc3\r\nlt2\r\nlw50\r\n"
    "0 0 10 5\r\n"                                      // 0 line: dashed, 0.5 mm
    "lt1\r\nlw0\r\n"
    "ci 20 10 5\r\n"                                    // 1 circle
    "ci 40 10 5 0 90 1 0\r\n"                           // 2 quarter arc
    "ci 60 10 5 90 0 0.5 30\r\n"                        // 3 three quarters of a tilted ellipse
    "cn4\r\ncn\"$<ＭＳ 明朝>\r\n"
    "ch 10 30 0 1 \"縦 <&> 'q'\r\n"                     // 4 text, upwards
    "pn6\r\n"
    "pt 15 35\r\n"                                      // 5 point
    "pt 25 35 2 45 20\r\n"                              // 6 mark, code out of range
    "pt 25 35 2 45 -3\r\n"                              // 7 mark
    "msg\r\n0 -5 30 -5\r\ncs 12 -7 1 0 \"30\r\n"        // 8 dimension
    "BL 50 40 門&扉\r\n"                                // 9 block
    "lg0\r\nly0\r\n"
    "lc10 255\r\n"
    "sl 0 60 20 60\r\n"                                 // 10 two corners
    "sl 0 60 20 60 20 80\r\n"                           // 11 three
    "sl 30 60 50 60 50 80 30 80\r\n"                    // 12 four
    "lc4\r\n"
    "sl 60 60 70 60 70 70 60 70\r\n"                    // 13 four, colour 4
    "lc10 65280\r\n"
    "sc 100 60 10 1 0 0 3.14159265358979 0\r\n"         // 14 half-disc sector
    "se 130 80 10 1 0 0 1 100\r\n"                      // 15 whole ellipse
    "sc 100 80 10 1 0 0 3.14159265358979 -1\r\n"        // 16 segment
    "so 130 60 10 1 0 0 6.28318530717959 5\r\n"         // 17 ring
    "sg 160 60 10 1 0 0 1.5707963267949 5\r\n";         // 18 quarter of a ring

constexpr double kTolerance = 1e-3;

// The commands and numbers of SVG path data.
std::vector<std::string> PathTokens(const std::string& d) {
  std::vector<std::string> tokens;
  std::string number;
  auto flush = [&] {
    if (!number.empty()) tokens.push_back(number);
    number.clear();
  };
  for (char c : d) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z' && c != 'e')) {
      flush();
      tokens.push_back(std::string(1, c));
    } else if (c == ' ' || c == ',') {
      flush();
    } else {
      number += c;
    }
  }
  flush();
  return tokens;
}

// True when the bytes are UTF-8 of characters XML 1.0 allows.
bool OnlyXmlCharacters(const std::string& bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const unsigned char* end = p + bytes.size();
  while (p < end) {
    unsigned char b = *p;
    int length = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 ? 2 : 0;
    if (length == 0 || end - p < length) return false;
    char32_t c = length == 1 ? b : length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k < length; ++k) {
      if ((p[k] & 0xC0) != 0x80) return false;
      c = (c << 6) | (p[k] & 0x3F);
    }
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
    if ((c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF || c > 0x10FFFF) return false;
    p += length;
  }
  return true;
}

class SvgDocument : public ::testing::Test {
 protected:
  void Draw(const DrawOptions& options = {}) {
    drawing = DrawSvg(g, options);
    const pugi::xml_parse_result parsed = doc.load_buffer(drawing.svg.data(), drawing.svg.size());
    ASSERT_TRUE(parsed) << parsed.description() << " at byte " << parsed.offset;
    ASSERT_TRUE(OnlyXmlCharacters(drawing.svg));
    root = doc.child("svg");
    ASSERT_TRUE(root);
    left = root.attribute("data-left").as_double();
    top = root.attribute("data-top").as_double();
    scale = root.attribute("data-scale").as_double();
  }
  void Load(const char* text, const DrawOptions& options = {}) {
    const std::u16string path = dir.File(u"JWC_TEMP.TXT");
    WriteBytes(path, text);
    ASSERT_TRUE(g.OpenTempFile(path));
    Draw(options);
  }

  pugi::xml_node Entity(int index) const {
    const std::string query =
        "//*[@data-index='" + std::to_string(index) + "' and @data-kind!='indicated-point']";
    return root.select_node(query.c_str()).node();
  }
  // SVG user coordinates of a drawing point.
  double UX(double x) const { return x - left; }
  double UY(double y) const { return top - y; }

  static double Num(const pugi::xml_node& n, const char* name) {
    return n.attribute(name).as_double(std::numeric_limits<double>::quiet_NaN());
  }
  static std::string Text(const pugi::xml_node& n, const char* name) {
    return n.attribute(name).as_string();
  }
  // The font-family of a text, from the style sheet's rule of its class.
  std::string FamilyOf(const pugi::xml_node& text) const {
    const std::string style = root.child_value("style");
    const std::string rule = "." + Text(text, "class") + "{font-family:";
    const std::size_t at = style.find(rule);
    if (at == std::string::npos) return "(no rule for class " + Text(text, "class") + ")";
    const std::size_t from = at + rule.size();
    return style.substr(from, style.find('}', from) - from);
  }
  void ExpectAt(const pugi::xml_node& n, const char* nx, const char* ny, double x, double y) const {
    EXPECT_NEAR(Num(n, nx), UX(x), kTolerance) << nx << " of " << n.name();
    EXPECT_NEAR(Num(n, ny), UY(y), kTolerance) << ny << " of " << n.name();
  }
  // Path data token k and k + 1 as a drawing point.
  void ExpectPoint(const std::vector<std::string>& t, std::size_t k, double x, double y) const {
    ASSERT_LT(k + 1, t.size());
    EXPECT_NEAR(std::stod(t[k]), UX(x), kTolerance) << "token " << k;
    EXPECT_NEAR(std::stod(t[k + 1]), UY(y), kTolerance) << "token " << k + 1;
  }

  ScratchDir dir;
  TJGdata g;
  Drawing drawing;
  pugi::xml_document doc;
  pugi::xml_node root;
  double left = 0, top = 0, scale = 0;
};

TEST_F(SvgDocument, GroupsEveryLayerGroupAndLayerWithIdAndTitle) {
  Load(kKinds);
  EXPECT_TRUE(drawing.findings.empty());
  EXPECT_EQ(Num(root, "width"), 1600);
  EXPECT_EQ(root.attribute("height").as_int(), drawing.view.height);
  EXPECT_DOUBLE_EQ(scale, drawing.view.scale);
  std::istringstream viewBox(Text(root, "viewBox"));
  double vx, vy, vw, vh;
  viewBox >> vx >> vy >> vw >> vh;
  EXPECT_NEAR(vw * scale, 1600, 1e-6);
  EXPECT_NEAR(vh * scale, drawing.view.height, 1e-6);

  const pugi::xml_node entities = root.select_node("//g[@id='entities']").node();
  ASSERT_TRUE(entities);
  int groups = 0;
  for (pugi::xml_node group : entities.children("g")) {
    const std::string id = "lg" + std::to_string(groups);
    EXPECT_EQ(Text(group, "id"), id);
    EXPECT_EQ(std::string(group.child_value("title")).rfind("Layer group " + std::to_string(groups), 0), 0u);
    int layers = 0;
    for (pugi::xml_node layer : group.children("g")) {
      EXPECT_EQ(Text(layer, "id"), id + "-ly" + std::to_string(layers++));
      EXPECT_TRUE(layer.child("title"));
    }
    EXPECT_EQ(layers, 16);
    ++groups;
  }
  EXPECT_EQ(groups, 16);

  const pugi::xml_node group3 = entities.find_child_by_attribute("id", "lg3");
  EXPECT_STREQ(group3.child_value("title"), "Layer group 3 (3): 詳細");
  EXPECT_EQ(group3.attribute("data-state").as_int(), 2);
  for (int index = 0; index <= 9; ++index) {
    const pugi::xml_node layer = Entity(index).parent();
    EXPECT_EQ(Text(layer, "id"), "lg3-ly5") << index;
    EXPECT_STREQ(layer.child_value("title"), "Layer 3-5 (3-5): 壁");
    EXPECT_EQ(layer.attribute("data-state").as_int(), 1);
  }
  for (int index = 10; index <= 18; ++index) EXPECT_EQ(Text(Entity(index).parent(), "id"), "lg0-ly0");

  // Entities of layers outside 0 to 15 get a group of their own.
  g.A_LGrp(20);
  g.A_Line(0, 0, 1, 1);
  Draw();
  EXPECT_EQ(Text(Entity(19).parent(), "id"), "lg-other");
}

TEST_F(SvgDocument, DrawsLinesCirclesAndArcsWithYUp) {
  Load(kKinds);
  const pugi::xml_node line = Entity(0);
  EXPECT_STREQ(line.name(), "line");
  EXPECT_EQ(Text(line, "data-kind"), "line");
  ExpectAt(line, "x1", "y1", 0, 0);
  ExpectAt(line, "x2", "y2", 10, 5);
  EXPECT_EQ(Text(line, "stroke"), "#00c000");
  // Line type 2: 3 mm and 1 mm on paper, width 50: 0.5 mm; both at 1/2.
  EXPECT_EQ(Text(line, "stroke-dasharray"), "6 2");
  EXPECT_EQ(Num(line, "stroke-width"), 1.0);

  const pugi::xml_node circle = Entity(1);
  EXPECT_STREQ(circle.name(), "circle");
  ExpectAt(circle, "cx", "cy", 20, 10);
  EXPECT_NEAR(Num(circle, "r"), 5, kTolerance);
  EXPECT_FALSE(circle.attribute("stroke-dasharray"));
  EXPECT_FALSE(circle.attribute("stroke-width"));

  // From 0 to 90 degrees, counter-clockwise: SVG sweep flag 0 once y points down.
  std::vector<std::string> t = PathTokens(Text(Entity(2), "d"));
  ASSERT_EQ(t.size(), 11u);
  EXPECT_EQ(t[0], "M");
  ExpectPoint(t, 1, 45, 10);
  EXPECT_EQ(std::vector<std::string>(t.begin() + 3, t.begin() + 9),
            (std::vector<std::string>{"A", "5", "5", "0", "0", "0"}));
  ExpectPoint(t, 9, 40, 15);

  // From 90 to 0 degrees is three quarters, on an ellipse half as high,
  // tilted by 30 degrees.
  t = PathTokens(Text(Entity(3), "d"));
  ASSERT_EQ(t.size(), 11u);
  const double turn = std::acos(-1.0) / 6, c = std::cos(turn), s = std::sin(turn);
  ExpectPoint(t, 1, 60 - 2.5 * s, 10 + 2.5 * c);
  EXPECT_EQ(std::vector<std::string>(t.begin() + 3, t.begin() + 9),
            (std::vector<std::string>{"A", "5", "2.5", "-30", "1", "0"}));
  ExpectPoint(t, 9, 60 + 5 * c, 10 + 5 * s);
}

TEST_F(SvgDocument, DrawsTextsUprightAlongTheirDirection) {
  Load(kKinds);
  const pugi::xml_node text = Entity(4);
  EXPECT_STREQ(text.name(), "text");
  EXPECT_STREQ(text.child_value(), "縦 <&> 'q'");
  ExpectAt(text, "x", "y", 10, 30);
  // Text kind 4 at 1/2: 4 mm high; a full-width character and eight
  // half-width ones 3 mm wide, with 0.5 mm between characters.
  EXPECT_NEAR(Num(text, "font-size"), 8, kTolerance);
  EXPECT_NEAR(Num(text, "textLength"), (3 * 5 + 0.5 * 8) * 2, kTolerance);
  EXPECT_EQ(Text(text, "fill"), "#c0c000");
  const std::string family = FamilyOf(text);
  EXPECT_EQ(family.rfind("'ＭＳ 明朝', ", 0), 0u) << family;
  EXPECT_EQ(family.substr(family.size() - 7), ", serif");
  EXPECT_EQ(FamilyOf(Entity(9).child("text")), "'MS Gothic', 'Noto Sans CJK JP', 'IPAGothic', sans-serif");
  // The direction (0, 1) points up the page: a quarter turn counter-clockwise.
  std::ostringstream rotate;
  rotate << "rotate(-90 " << Text(text, "x") << ' ' << Text(text, "y") << ")";
  EXPECT_EQ(Text(text, "transform"), rotate.str());

  const pugi::xml_node dimension = Entity(8);
  EXPECT_STREQ(dimension.name(), "g");
  EXPECT_EQ(Text(dimension, "data-kind"), "dimension");
  const pugi::xml_node line = dimension.child("line");
  ExpectAt(line, "x1", "y1", 0, -5);
  ExpectAt(line, "x2", "y2", 30, -5);
  EXPECT_EQ(Text(line, "stroke"), "#00c000");
  const pugi::xml_node value = dimension.child("text");
  EXPECT_STREQ(value.child_value(), "30");
  ExpectAt(value, "x", "y", 12, -7);
  EXPECT_EQ(Text(value, "fill"), "#c0c000");
  EXPECT_FALSE(value.attribute("transform"));
}

TEST_F(SvgDocument, DrawsPointsMarksBlocksAndIndicatedPoints) {
  Load(kKinds);
  const pugi::xml_node point = Entity(5);
  EXPECT_STREQ(point.name(), "circle");
  ExpectAt(point, "cx", "cy", 15, 35);
  EXPECT_EQ(Text(point, "fill"), "#0000ff");
  EXPECT_NEAR(Num(point, "r") * scale, 2, 0.01);

  const pugi::xml_node mark = Entity(6);
  EXPECT_EQ(Text(mark, "data-kind"), "mark");
  EXPECT_EQ(Text(mark, "data-code"), "20");
  EXPECT_EQ(Text(mark, "stroke"), "#0000ff");
  // A code outside -7 to 11 is drawn as -3, as the builders store it.
  EXPECT_EQ(Text(mark, "d"), Text(Entity(7), "d"));
  const std::vector<std::string> t = PathTokens(Text(mark, "d"));
  ASSERT_GT(t.size(), 3u);
  EXPECT_EQ(t[0], "M");

  const pugi::xml_node block = Entity(9);
  EXPECT_EQ(Text(block, "data-kind"), "block");
  EXPECT_STREQ(block.child_value("text"), "門&扉");
  EXPECT_EQ(Text(block.child("path"), "stroke"), "#00c000");
  // The insertion mark's square is centred on the insertion point.
  const std::vector<std::string> square = PathTokens(Text(block.child("path"), "d"));
  ASSERT_GT(square.size(), 6u);
  const double half = 3 / scale;
  ExpectPoint(square, 1, 50 - half, 40 + half);

  const pugi::xml_node points = root.select_node("//g[@id='indicated-points']").node();
  ASSERT_TRUE(points);
  EXPECT_STREQ(points.child_value("title"), "Indicated points");
  const pugi::xml_node second = points.find_child_by_attribute("data-index", "2");
  EXPECT_EQ(Text(second, "data-marker"), "ln");
  ExpectAt(second.child("circle"), "cx", "cy", 30, 40);
  EXPECT_STREQ(second.child_value("text"), "2ln");

  const pugi::xml_node paper = root.select_node("//g[@id='paper']/rect").node();
  ExpectAt(paper, "x", "y", 0, 200);  // 200 x 100 mm at the scale of layer group 3, 1/2
  EXPECT_NEAR(Num(paper, "width"), 400, kTolerance);
  EXPECT_NEAR(Num(paper, "height"), 200, kTolerance);
  const pugi::xml_node area = root.select_node("//g[@id='selected-area']/rect").node();
  ExpectAt(area, "x", "y", 0, 50);
  EXPECT_NEAR(Num(area, "width"), 100, kTolerance);
  EXPECT_NEAR(Num(area, "height"), 60, kTolerance);
}

TEST_F(SvgDocument, FillsSolidsByTheSolidColourRules) {
  Load(kKinds);
  struct Case {
    int index;
    const char* element;
    const char* kind;
    const char* colourAttribute;
    const char* colour;
  } cases[] = {
      {10, "line", "solid2", "stroke", "#ff0000"},  {11, "polygon", "solid3", "fill", "#ff0000"},
      {12, "polygon", "solid4", "fill", "#ff0000"}, {13, "polygon", "solid4", "fill", "#c0c000"},
      {14, "path", "solidC", "fill", "#00ff00"},    {15, "path", "solidE", "fill", "#00ff00"},
      {16, "path", "solidC", "fill", "#00ff00"},    {17, "path", "solidO", "fill", "#00ff00"},
      {18, "path", "solidG", "fill", "#00ff00"},
  };
  for (const Case& c : cases) {
    const pugi::xml_node e = Entity(c.index);
    EXPECT_STREQ(e.name(), c.element) << c.index;
    EXPECT_EQ(Text(e, "data-kind"), c.kind) << c.index;
    EXPECT_EQ(Text(e, c.colourAttribute), c.colour) << c.index;
  }
  ExpectAt(Entity(10), "x1", "y1", 0, 60);
  std::istringstream points(Text(Entity(12), "points"));
  const double corners[][2] = {{30, 60}, {50, 60}, {50, 80}, {30, 80}};
  for (const auto& corner : corners) {
    double x, y;
    char comma;
    points >> x >> comma >> y;
    EXPECT_NEAR(x, UX(corner[0]), kTolerance);
    EXPECT_NEAR(y, UY(corner[1]), kTolerance);
  }

  // The sector: from the centre to the start, half a turn counter-clockwise.
  std::vector<std::string> t = PathTokens(Text(Entity(14), "d"));
  ASSERT_EQ(t.size(), 15u);
  ExpectPoint(t, 1, 100, 60);
  ExpectPoint(t, 4, 110, 60);
  EXPECT_EQ(t[10], "0");  // half a turn is not the large arc
  EXPECT_EQ(t[11], "0");
  ExpectPoint(t, 12, 90, 60);
  EXPECT_EQ(t[14], "Z");
  // The segment starts on the arc; the whole ellipse is two halves.
  t = PathTokens(Text(Entity(16), "d"));
  EXPECT_EQ(t[0], "M");
  ExpectPoint(t, 1, 110, 80);
  EXPECT_EQ(t[3], "A");
  t = PathTokens(Text(Entity(15), "d"));
  EXPECT_EQ(std::count(t.begin(), t.end(), "A"), 2);
  // Rings: two whole ellipses for the hole, or out and back along both arcs.
  EXPECT_EQ(Text(Entity(17), "fill-rule"), "evenodd");
  t = PathTokens(Text(Entity(17), "d"));
  EXPECT_EQ(std::count(t.begin(), t.end(), "A"), 4);
  t = PathTokens(Text(Entity(18), "d"));
  ASSERT_EQ(t.size(), 23u);
  ExpectPoint(t, 1, 170, 60);
  ExpectPoint(t, 9, 160, 70);
  EXPECT_EQ(t[11], "L");
  ExpectPoint(t, 12, 160, 65);
  EXPECT_EQ(t[19], "1");  // the inner arc runs back, clockwise
  ExpectPoint(t, 20, 165, 60);
}

TEST_F(SvgDocument, StaysValidAndReportsBadInput) {
  g.A_Text(0, 0, 0, 1, 0, u"a\x01<]]></text>&\xD800\xFFFF\xD83D\xDE00z");
  g.A_Font(u"x'\"><script>");
  g.A_Text(0, 0, 10, 1, 0, u"font");
  g.A_Line(0, 0, 100, 100);
  g.A_Line(0, 0, 1, 1);
  g.EntLine[1].x1 = std::numeric_limits<double>::quiet_NaN();
  g.A_Circle(1e300, 0, 1);
  g.ZumenFile = u"\x02<file>";
  g.LGrpName[0] = u"\xDC00&";
  DrawOptions options;
  options.background = "#fff\"><script";
  Draw(options);

  EXPECT_STREQ(Entity(0).child_value(), "a\xEF\xBF\xBD<]]></text>&\xEF\xBF\xBD\xEF\xBF\xBD\xF0\x9F\x98\x80z");
  EXPECT_EQ(FamilyOf(Entity(1)).rfind("'xscript', ", 0), 0u) << FamilyOf(Entity(1));
  EXPECT_STREQ(root.child_value("title"), "\xEF\xBF\xBD<file>");
  EXPECT_STREQ(root.select_node("//g[@id='lg0']/title").node().child_value(),
               "Layer group 0 (0): \xEF\xBF\xBD&");
  EXPECT_EQ(Text(root.find_child_by_attribute("id", "background"), "fill"), "#fff\"><script");
  EXPECT_FALSE(root.select_node("//script"));
  EXPECT_FALSE(Entity(3));
  EXPECT_FALSE(Entity(4));
  ASSERT_EQ(drawing.findings.size(), 2u);
  EXPECT_EQ(drawing.findings[0].entity, 3);
  EXPECT_EQ(drawing.findings[0].code, "non-finite");
  EXPECT_EQ(drawing.findings[1].entity, 4);
  EXPECT_EQ(drawing.findings[1].code, "huge-value");
  // The view fits what was drawn, not the far circle.
  EXPECT_LT(std::fabs(left), 10);
  EXPECT_GT(scale, 1);
}

}  // namespace
