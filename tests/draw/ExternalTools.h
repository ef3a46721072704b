// Programs the drawing tests run (rsvg-convert, chromium, ImageMagick's
// convert) and the pictures they make.
#ifndef RIREVADE_TESTS_DRAW_EXTERNALTOOLS_H
#define RIREVADE_TESTS_DRAW_EXTERNALTOOLS_H

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace drawtests {

// The program `name` on PATH, or empty.
std::string FindProgram(const std::string& name);

// Runs argv (argv[0] a path) with its output into logPath; its exit status,
// or -1 when it could not start, died or ran longer than timeoutSeconds.
int RunProgram(const std::vector<std::string>& argv, const std::string& logPath,
               int timeoutSeconds);

struct Rgb {
  int r, g, b;
};

struct Image {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;

  Rgb At(int x, int y) const {
    const std::size_t k = (static_cast<std::size_t>(y) * width + x) * 3;
    return {rgb[k], rgb[k + 1], rgb[k + 2]};
  }
};

// Reads a PNG, through ImageMagick's convert at `convert`, which writes it as
// a binary PPM into scratchPpm.
bool LoadPng(const std::string& convert, const std::string& png, const std::string& scratchPpm,
             Image& image);

inline bool InCi() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && *ci != '\0' && std::string(ci) != "false";
}

}  // namespace drawtests

// Declares `var` as the path of program `name`. A missing program skips the
// test, except in CI, which installs it: there it fails.
#define REQUIRE_PROGRAM(var, name)                                                          \
  const std::string var = drawtests::FindProgram(name);                                     \
  if (var.empty()) {                                                                        \
    if (drawtests::InCi()) FAIL() << name << " is not on PATH (scripts/install-deps.sh)";   \
    GTEST_SKIP() << name << " is not on PATH; install it to run this test";                 \
  }

#endif  // RIREVADE_TESTS_DRAW_EXTERNALTOOLS_H
