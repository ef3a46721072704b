// Drawing an exchange as SVG: what is left out and reported, the fit of the
// view, and the pieces the document is written with. The document's
// elements are checked with an XML parser in tests/draw/.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "Fonts.h"
#include "Geometry.h"
#include "Styles.h"
#include "SvgOut.h"
#include "View.h"
#include "RirEvade/Draw.h"
#include "RirEvade/RirEvade.h"

namespace {

using namespace RirEvade;

// Poison values written straight into stored records or header fields, so the drawer itself has to
// catch them.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Returns the finding codes in report order; when `entities` is given, it appends each finding's
// entity index in the same order, without clearing what is already there.
std::vector<std::string> Codes(const Drawing& d, std::vector<std::int32_t>* entities = nullptr) {
  std::vector<std::string> codes;
  for (const Finding& f : d.findings) {
    codes.push_back(f.code);
    if (entities) entities->push_back(f.entity);
  }
  return codes;
}

// Each bad entity is left out with one finding, and drawing goes on with the rest. The expected
// codes and indices follow entity order 1, 2, 3, 4, 5, 7.
TEST(DrawSvg, LeavesOutAndReportsEntitiesItCannotDraw) {
  TJGdata g;
  g.A_Line(0, 0, 10, 10);            // 0: drawn
  g.A_Line(0, 0, 1, 1);              // 1: a coordinate becomes NaN
  g.A_Circle(5, 5, 1);               // 2: its centre lies beyond 1e12
  g.A_Circle(5, 5, 1);               // 3: centre and radius fine, its extent is not
  g.A_Text(0, 5, 5, 1, 0, u"abc");   // 4: an infinite height
  g.A_Arc(5, 5, 3, 0, 90, 1, 0);     // 5: a NaN angle
  g.A_Line(2, 2, 8, 8);              // 6: drawn
  // The bad values are written into the records after the builders have stored them.
  g.EntLine[1].y2 = kNaN;
  // -2e12 lies beyond the 1e12 limit, so the finding is "huge-value", not "non-finite".
  g.EntCirc[0].cx = -2e12;
  // A centre of 9e11 and a radius of 9e11 are each under 1e12, but the circle reaches 1.8e12.
  g.EntCirc[1].cx = 9e11;
  g.EntCirc[1].cr = 9e11;
  g.EntText[0].mh = kInf;
  g.EntArc[0].ea = kNaN;
  // Adds an eighth entity naming circle record 5000, though only two circle records exist. Raising
  // EntN makes the drawer visit it.
  g.EntNo[static_cast<std::size_t>(g.EntN)] = {EntKind::Circle, 5000};  // 7: names no record
  ++g.EntN;

  const Drawing d = DrawSvg(g);
  std::vector<std::int32_t> entities;
  EXPECT_EQ(Codes(d, &entities), (std::vector<std::string>{"non-finite", "huge-value", "huge-value",
                                                           "non-finite", "non-finite", "bad-index"}));
  EXPECT_EQ(entities, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 7}));
  // The view fits the two lines that were drawn, from (0, 0) to (10, 10).
  EXPECT_DOUBLE_EQ(d.view.scale, (1600 - 2 * 16) / 10.0);
  EXPECT_NEAR(d.view.left, -16 / d.view.scale, 1e-9);
  EXPECT_NEAR(d.view.top, 10 + 16 / d.view.scale, 1e-9);
  for (int index : {0, 6}) {
    EXPECT_NE(d.svg.find("data-index=\"" + std::to_string(index) + "\""), std::string::npos);
  }
  for (int index : {1, 2, 3, 4, 5, 7}) {
    EXPECT_EQ(d.svg.find("data-index=\"" + std::to_string(index) + "\""), std::string::npos);
  }
  // Numbers are written in plain decimals, so no NaN, infinity or exponent form may reach the
  // text.
  for (const char* word : {"nan", "inf", "e+"}) EXPECT_EQ(d.svg.find(word), std::string::npos) << word;
}

// Header problems are reported with entity -1. The order here is the two layer group scales, the
// paper width, the selected area, then indicated point 7.
TEST(DrawSvg, ReportsHeaderValuesItCannotUse) {
  TJGdata g;
  g.A_Line(0, 0, 10, 10);
  g.LGrpScale[3] = kNaN;
  g.LGrpScale[4] = -100;
  g.ZumenXsize = kInf;
  g.AreaX2 = 5e12;
  // Indicated point 7 has a NaN coordinate and is reported. Point 8 is valid and is still drawn.
  g.IPoints[7] = {true, kNaN, 0, 0};
  g.IPoints[8] = {true, 1, 2, 0};

  // A paper fit is asked for, but the infinite paper width leaves no paper, so the view falls back
  // to the entities' extent.
  DrawOptions paper;
  paper.fit = DrawOptions::Fit::Paper;
  const Drawing d = DrawSvg(g, paper);
  EXPECT_EQ(Codes(d), (std::vector<std::string>{"bad-scale", "bad-scale", "non-finite", "huge-value",
                                                 "non-finite"}));
  for (const Finding& f : d.findings) EXPECT_EQ(f.entity, -1) << f.code;
  // Without a paper the view fits the entities.
  EXPECT_DOUBLE_EQ(d.view.scale, (1600 - 2 * 16) / 10.0);
  EXPECT_EQ(d.svg.find("id=\"paper\""), std::string::npos);
  EXPECT_EQ(d.svg.find("id=\"selected-area\""), std::string::npos);
  EXPECT_NE(d.svg.find("data-kind=\"indicated-point\" data-index=\"8\""), std::string::npos);

  // In drawing size the scales are not used, so not reported either.
  g.Zusun = true;
  // With Zusun set, the bad scales of groups 3 and 4 give no findings, so the paper's "non-finite"
  // comes first.
  EXPECT_EQ(Codes(DrawSvg(g, paper)).front(), "non-finite");
}

// The paper is 400 x 100 and host layer group 2 has scale 50, so the paper spans 20000 x 5000
// drawing units.
TEST(DrawSvg, FitsThePaperAtTheScaleOfTheHostsLayerGroup) {
  TJGdata g;
  g.ZumenXsize = 400;
  g.ZumenYsize = 100;
  g.LGrpScale[2] = 50;
  g.CurLGrp = 2;
  // This line does not widen the view, because a paper fit ignores the entities' extent.
  g.A_Line(-1e6, 0, 1e6, 0);  // far outside the paper
  DrawOptions paper;
  paper.fit = DrawOptions::Fit::Paper;
  // 432 less two margins of 16 leaves 400 pixels for 20000 units, a scale of 0.02. The height is
  // 5000 x 0.02 plus 32, which is 132.
  paper.width = 432;
  const Drawing d = DrawSvg(g, paper);
  // The paper is 20000 x 5000 drawing units from (0, 0); 400 pixels wide.
  EXPECT_DOUBLE_EQ(d.view.scale, 400 / 20000.0);
  EXPECT_EQ(d.view.height, 100 + 32);
  EXPECT_NEAR(d.view.left, -16 / d.view.scale, 1e-6);
  EXPECT_NEAR(d.view.top, 5000 + 16 / d.view.scale, 1e-6);
  // The line crosses the paper, so it is drawn.
  EXPECT_NE(d.svg.find("data-kind=\"line\""), std::string::npos);
}

TEST(DrawView, FitsBoxesIntoThePicture) {
  struct Case {
    const char* what;
    double x0, y0, x1, y1;
    std::int32_t width, height, margin;
    double scale, left, top;
    std::int32_t pictureHeight;
  } cases[] = {
      {"wide box, height from it", 0, 0, 100, 50, 400, 0, 0, 4, 0, 50, 200},
      {"wide box in a tall picture: centred", 0, 0, 100, 50, 400, 400, 0, 4, 0, 75, 400},
      {"with a margin", 0, 0, 100, 50, 420, 0, 10, 4, -2.5, 52.5, 220},
      {"tall box: at most four widths high", 0, 0, 10, 1000, 100, 0, 0, 0.4, -120, 1000, 400},
      {"vertical line", 0, 0, 0, 100, 400, 0, 0, 16, -12.5, 100, 1600},
      {"single point", 5, 5, 5, 5, 400, 0, 0, 400, 4.5, 5.5, 400},
  };
  for (const Case& c : cases) {
    draw::Box box;
    box.Add(c.x0, c.y0);
    box.Add(c.x1, c.y1);
    DrawOptions o;
    o.width = c.width;
    o.height = c.height;
    o.margin = c.margin;
    const DrawView v = draw::FitView(box, o);
    EXPECT_DOUBLE_EQ(v.scale, c.scale) << c.what;
    EXPECT_NEAR(v.left, c.left, 1e-9) << c.what;
    EXPECT_NEAR(v.top, c.top, 1e-9) << c.what;
    EXPECT_EQ(v.height, c.pictureHeight) << c.what;
    EXPECT_EQ(v.width, c.width) << c.what;
  }
}

// Markup characters become entities, and tab, newline and carriage return become character
// references. Other C0 controls, U+FFFE, U+FFFF and each unpaired surrogate become U+FFFD. DEL and
// a valid surrogate pair, which becomes four UTF-8 bytes, pass through.
TEST(DrawSvgOut, EscapesTextsIntoValidXml) {
  struct Case {
    std::u16string text;
    std::string xml;
  } cases[] = {
      {u"a&b<c>d\"e'f", "a&amp;b&lt;c&gt;d&quot;e&apos;f"},
      {u"\t\n\r", "&#9;&#10;&#13;"},
      {u"\x01x\x1F\x7F", "\xEF\xBF\xBDx\xEF\xBF\xBD\x7F"},
      {u"\xFFFE\xFFFF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {std::u16string(1, u'\0') + u"z", "\xEF\xBF\xBDz"},
      {u"\xD83D\xDE00", "\xF0\x9F\x98\x80"},
      {u"a\xD800z", "a\xEF\xBF\xBDz"},
      {u"\xDC00\xD800", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {u"\xD800", "\xEF\xBF\xBD"},
      {u"平面図 ｶﾞ", "平面図 ｶﾞ"},
  };
  for (const Case& c : cases) {
    std::string out;
    draw::AppendXmlText(out, c.text);
    EXPECT_EQ(out, c.xml);
  }
  // UTF-8 input, such as a background colour given on a command line.
  std::string out;
  // Malformed UTF-8 bytes become U+FFFD while the valid character after them is kept.
  draw::AppendXmlText(out, std::string_view("#fff\"/><x a=\xC0\xAF\xED\xA0\x80\xE6\x97\xA5"));
  EXPECT_EQ(out, "#fff&quot;/&gt;&lt;x a=\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xE6\x97\xA5");
}

// At three decimals, trailing zeros and the point are dropped, -0.0001 becomes "0", and 1e12 and
// 1e16 are written digit by digit. At zero decimals, 2.5 rounds to 3 and -0.4 to 0. Fixed uses its
// own decimals. Colour reads red from the low byte: 0x00C0C000 gives #00c0c0.
TEST(DrawSvgOut, WritesNumbersAtTheirResolution) {
  std::string s;
  draw::SvgOut out(s);
  out.SetDecimals(3);
  for (double v : {1.5, 2.0, -0.0001, 123.4567, 1e12, -7.25, 1e16}) out.Num(v).Raw(' ');
  out.SetDecimals(0);
  out.Num(2.5).Raw(' ').Num(-0.4).Raw(' ').Fixed(0.05, 3).Raw(' ').Fixed(-0.0049, 3).Raw(' ');
  out.Colour(192 * 256 + 192 * 65536).Raw(' ').Colour(255 + 128 * 256);
  // `s` is read only after Flush here, and in the next test only after the writer's scope has
  // closed.
  out.Flush();
  EXPECT_EQ(s, "1.5 2 0 123.457 1000000000000 -7.25 10000000000000000 3 0 0.05 -0.005 #00c0c0 #ff8000");
}

// The fixed seed 7 makes the 20000 cases repeat. Decimals run from 0 to 12 and magnitudes from
// 1e-4 to about 1e11.
TEST(DrawSvgOut, NumbersReadBackWithinHalfTheirLastDigit) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  for (int n = 0; n < 20000; ++n) {
    const int decimals = static_cast<int>(random() % 13);
    const double v = mantissa(random) * std::pow(10.0, static_cast<int>(random() % 15) - 4);
    std::string s;
    {
      draw::SvgOut out(s);
      out.Fixed(v, decimals);
    }
    const double back = std::strtod(s.c_str(), nullptr);
    const double half = 0.5 * std::pow(10.0, -decimals);
    // Slack is allowed for rounding at half the last digit and for the double's own relative
    // error.
    ASSERT_LE(std::fabs(back - v), half * (1 + 1e-9) + std::fabs(v) * 1e-15) << s << " for " << v;
    // The output must be plain digits, with no exponent, no trailing zero after a point, and never
    // "-0".
    ASSERT_EQ(s.find_first_not_of("-0123456789."), std::string::npos) << s;
    if (s.find('.') != std::string::npos) {
      ASSERT_NE(s.back(), '0') << s;
    }
    ASSERT_NE(s, "-0");
  }
}

TEST(DrawStyles, ColoursLineTypesAndWidths) {
  // Codes 0, 10, 100, 117 and -1 are unknown to HostColour. SolidColour uses the given RGB only
  // with code 10, turning -1 into white.
  EXPECT_EQ(draw::HostColour(2), 0);
  EXPECT_EQ(draw::HostColour(102), 255);
  for (std::int32_t unknown : {0, 10, 100, 117, -1}) {
    EXPECT_EQ(draw::HostColour(unknown), draw::kUnknownColour) << unknown;
  }
  EXPECT_EQ(draw::SolidColour(10, 33023), 33023);
  EXPECT_EQ(draw::SolidColour(10, -1), 0xFFFFFF);
  EXPECT_EQ(draw::SolidColour(3, 33023), HostColourRGB(3));

  EXPECT_EQ(draw::LineTypeDashes(2).count, 2);
  EXPECT_EQ(draw::LineTypeDashes(2).lengths[0], 3);
  // Line type 15 has four dash lengths, the first twice that of type 5. Types 1, 0, 10, 11, 20, 31
  // and -2 are solid.
  const draw::DashPattern doubled = draw::LineTypeDashes(15);
  ASSERT_EQ(doubled.count, 4);
  EXPECT_EQ(doubled.lengths[0], 2 * draw::LineTypeDashes(5).lengths[0]);
  for (std::int32_t solid : {1, 0, 10, 11, 20, 31, -2}) {
    EXPECT_EQ(draw::LineTypeDashes(solid).count, 0) << solid;
  }
  // Widths are in hundredths of a millimetre. Both 0 and 30001 give no width.
  EXPECT_EQ(draw::LineWidthMillimetres(50), 0.5);
  EXPECT_EQ(draw::LineWidthMillimetres(0), 0);
  EXPECT_EQ(draw::LineWidthMillimetres(30001), 0);
}

TEST(DrawFonts, FamiliesAndTextWidths) {
  // Angle brackets are dropped and a generic family closes the list: serif for the 明朝 name,
  // sans-serif for the ゴシック one. An empty name falls back to 'MS Gothic'.
  const std::string mincho = draw::FontFamily(u"<ＭＳ 明朝>");
  EXPECT_EQ(mincho.rfind("'ＭＳ 明朝', ", 0), 0u) << mincho;
  EXPECT_EQ(mincho.substr(mincho.size() - 7), ", serif");
  const std::string gothic = draw::FontFamily(u"<ＭＳ ゴシック>");
  EXPECT_EQ(gothic.rfind("'ＭＳ ゴシック', ", 0), 0u) << gothic;
  EXPECT_EQ(gothic.substr(gothic.size() - 12), ", sans-serif");
  EXPECT_EQ(draw::FontFamily(u"Century Schoolbook Serif").substr(0, 28), "'Century Schoolbook Serif', ");
  // Nothing in a name can close its quotes or the attribute.
  EXPECT_EQ(draw::FontFamily(u"A'b\"c;d\\e<f>&\x01").substr(0, 10), "'Abcdef', ");
  EXPECT_EQ(draw::FontFamily(u"<>").rfind("'MS Gothic'", 0), 0u);

  struct Case {
    std::u16string text;
    double advance;
    int characters;
  } cases[] = {
      {u"abc", 1.5, 3},      {u"漢字", 2, 2},           {u"ｶﾞｲﾄﾞ", 2.5, 5},
      {u"A 図", 2, 3},       {u"\xD840\xDC0B", 1, 1},    {u"", 0, 0},
  };
  // Half-width letters, kana and the space advance 0.5, and full-width characters advance 1. A
  // surrogate pair counts as one character. `characters` is overwritten even for empty text.
  for (const Case& c : cases) {
    int characters = -1;
    EXPECT_EQ(draw::TextAdvance(c.text, characters), c.advance);
    EXPECT_EQ(characters, c.characters);
  }
}

// "Over the top" runs from 45 to 135 degrees, so y reaches the full radius of 10 at 90 degrees.
// Turning the 10 x 5 ellipse by a quarter swaps its spans around (1, 2). A negative fourth field
// puts the half ellipse below the centre.
TEST(DrawGeometry, ExtentOfEllipticArcs) {
  struct Case {
    const char* what;
    draw::EllipseArc arc;
    double x0, y0, x1, y1;
  } cases[] = {
      {"quarter circle", {0, 0, 10, 10, 0, 0, draw::kPi / 2}, 0, 0, 10, 10},
      {"over the top", {0, 0, 10, 10, 0, draw::kPi / 4, draw::kPi / 2}, -7.0710678, 7.0710678,
       7.0710678, 10},
      {"clockwise from the top", {0, 0, 10, 10, 0, draw::kPi / 2, -draw::kPi / 2}, 0, 0, 10, 10},
      {"whole ellipse turned upright", {1, 2, 10, 5, draw::kPi / 2, 0, 2 * draw::kPi}, -4, -8, 6,
       12},
      {"mirrored ellipse, half", {0, 0, 10, -5, 0, 0, draw::kPi}, -10, -5, 10, 0},
  };
  for (const Case& c : cases) {
    draw::Box box;
    c.arc.AddExtent(box);
    EXPECT_NEAR(box.x0, c.x0, 1e-6) << c.what;
    EXPECT_NEAR(box.y0, c.y0, 1e-6) << c.what;
    EXPECT_NEAR(box.x1, c.x1, 1e-6) << c.what;
    EXPECT_NEAR(box.y1, c.y1, 1e-6) << c.what;
  }
}

}  // namespace
