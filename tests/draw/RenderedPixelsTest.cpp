// The SVG rendered by rsvg-convert and by headless Chromium: the colours of
// pixels where known entities must be, and must not be. A flipped or
// mirrored axis, or a wrong transform, puts them elsewhere.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ExternalTools.h"
#include "RirEvade/Draw.h"
#include "RirEvade/RirEvade.h"
#include "TestSupport.h"

namespace {

using drawtests::Image;
using drawtests::Rgb;
using testsupport::ScratchDir;
using testsupport::WriteBytes;

// Solids of three colours in three corners of a 100 x 100 drawing: a red
// square top left, a blue triangle below the diagonal of the bottom right
// corner, a green half-disc on the upper side of (80, 80).
const char kCorners[] =
    "bz\r\n"
    "lc10 255\r\nsl 0 60 40 60 40 100 0 100\r\n"
    "lc10 16711680\r\nsl 60 0 100 0 100 40\r\n"
    "lc10 65280\r\nsc 80 80 15 1 0 0 3.14159265358979 0\r\n";

// Probe colours are compared per channel within 40, so edge smoothing and small colour shifts
// still match.
constexpr Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0}, kWhite{255, 255, 255};
constexpr Rgb kOrange{255, 128, 0};  // the sample's solid colour 33023

struct Probe {
  double x, y;  // drawing coordinates
  Rgb colour;
  const char* what;
};

// Pairs of probes sit on either side of each shape's edge or axis, so a flipped y or a mirrored x
// turns a coloured probe white or the reverse.
const std::vector<Probe> kCornerProbes = {
    {20, 80, kRed, "square, top left"},
    {20, 20, kWhite, "bottom left (the square with y flipped)"},
    {80, 85, kGreen, "upper half of the disc"},
    {80, 75, kWhite, "lower half of the disc"},
    {90, 10, kBlue, "triangle, below its diagonal"},
    {65, 35, kWhite, "above the triangle's diagonal"},
    {50, 50, kWhite, "middle"},
};

// Coordinates refer to the sample exchange file under RIREVADE_SAMPLES_DIR.
const std::vector<Probe> kSampleProbes = {
    {5, 5, kOrange, "four-corner solid from (0, 0) to (10, 10)"},
    {22, 7, kOrange, "three-corner solid, above its diagonal"},
    {28, 2, kWhite, "three-corner solid, below its diagonal"},
    {200, 60, kOrange, "half-disc sector, upper half"},
    {200, 40, kWhite, "half-disc sector, lower half"},
    {200, 115, kOrange, "ring"},
    {200, 100, kWhite, "the ring's hole"},
};

struct Picture {
  const char* name;
  RirEvade::Drawing drawing;
  std::vector<Probe> probes;
};

class RenderedPixels : public ::testing::Test {
 protected:
  using DrawOptions = RirEvade::DrawOptions;

  // The corners file is drawn 400 pixels wide, so its 100 units give a scale of about 3.68 after
  // the margins. The sample uses default options.
  void SetUp() override {
    const std::u16string corners = dir.File(u"corners.txt");
    WriteBytes(corners, kCorners);
    DrawOptions small;
    small.width = 400;
    pictures.push_back({"corners", DrawFile(corners, small), kCornerProbes});
    const std::filesystem::path sample =
        std::filesystem::path(RIREVADE_SAMPLES_DIR) / "utf8" / "JWC_TEMP.TXT";
    pictures.push_back({"sample", DrawFile(sample.u16string(), {}), kSampleProbes});
  }

  // EXPECT_TRUE rather than ASSERT_TRUE, because this static helper must return a Drawing. A
  // failed open is reported and the drawing is still made.
  static RirEvade::Drawing DrawFile(const std::u16string& path, const DrawOptions& options) {
    RirEvade::TJGdata g;
    EXPECT_TRUE(g.OpenTempFile(path));
    return RirEvade::DrawSvg(g, options);
  }

  std::string Scratch(const std::string& name) const { return (dir.path() / name).string(); }

  // Checks the colours of a rendered picture of p.
  void Check(const Picture& p, const std::string& png, const std::string& convert) {
    Image image;
    ASSERT_TRUE(drawtests::LoadPng(convert, png, png + ".ppm", image)) << png;
    const RirEvade::DrawView& v = p.drawing.view;
    ASSERT_EQ(image.width, v.width) << p.name;
    ASSERT_EQ(image.height, v.height) << p.name;
    for (const Probe& probe : p.probes) {
      // Maps drawing coordinates to pixels with the view the SVG was written with, flipping y.
      // Floor selects the pixel containing the point.
      const int px = static_cast<int>(std::floor((probe.x - v.left) * v.scale));
      const int py = static_cast<int>(std::floor((v.top - probe.y) * v.scale));
      // Image::At does no bounds check, so probes outside the picture stop the test here.
      ASSERT_TRUE(px >= 0 && px < image.width && py >= 0 && py < image.height) << probe.what;
      const Rgb seen = image.At(px, py);
      const bool close = std::abs(seen.r - probe.colour.r) <= 40 &&
                         std::abs(seen.g - probe.colour.g) <= 40 &&
                         std::abs(seen.b - probe.colour.b) <= 40;
      EXPECT_TRUE(close) << p.name << ": " << probe.what << " at pixel (" << px << ", " << py
                         << ") is (" << seen.r << ", " << seen.g << ", " << seen.b
                         << "), expected (" << probe.colour.r << ", " << probe.colour.g << ", "
                         << probe.colour.b << ")";
    }
  }

  ScratchDir dir;
  std::vector<Picture> pictures;
};

TEST_F(RenderedPixels, RsvgConvertDrawsKnownEntitiesWhereTheyBelong) {
  REQUIRE_PROGRAM(rsvg, "rsvg-convert");
  REQUIRE_PROGRAM(convert, "convert");
  for (const Picture& p : pictures) {
    const std::string svg = Scratch(std::string(p.name) + ".svg");
    const std::string png = Scratch(std::string(p.name) + "-rsvg.png");
    WriteBytes(std::filesystem::path(svg).u16string(), p.drawing.svg);
    // rsvg-convert renders at the SVG's own width and height, which Check then compares with the
    // view.
    ASSERT_EQ(drawtests::RunProgram({rsvg, "-o", png, svg}, png + ".log", 120), 0) << p.name;
    Check(p, png, convert);
  }
}

TEST_F(RenderedPixels, ChromiumDrawsKnownEntitiesWhereTheyBelong) {
  REQUIRE_PROGRAM(chromium, "chromium");
  REQUIRE_PROGRAM(convert, "convert");
  for (const Picture& p : pictures) {
    const std::string svg = Scratch(std::string(p.name) + ".svg");
    const std::string png = Scratch(std::string(p.name) + "-chromium.png");
    WriteBytes(std::filesystem::path(svg).u16string(), p.drawing.svg);
    // The window size equals the view size so the screenshot matches it pixel for pixel. The
    // profile directory lives in scratch space.
    const std::vector<std::string> command = {
        chromium, "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
        "--no-first-run", "--disable-background-networking", "--disable-component-update",
        "--disable-sync", "--hide-scrollbars", "--user-data-dir=" + Scratch("profile"),
        "--screenshot=" + png,
        "--window-size=" + std::to_string(p.drawing.view.width) + "," +
            std::to_string(p.drawing.view.height),
        "file://" + svg};
    ASSERT_EQ(drawtests::RunProgram(command, png + ".log", 180), 0) << p.name << ", see " << png << ".log";
    Check(p, png, convert);
  }
}

}  // namespace
