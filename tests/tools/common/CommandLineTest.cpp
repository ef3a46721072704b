// The tools' command line read from its table: both forms of a value, what
// is refused and how, the help made from the table, --version, and tools with
// commands.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "common/CommandLine.h"

namespace {

// A tool like jgdraw: options with and without a value, one operand.
struct Drawer {
  std::u16string out;
  bool paper = false;
  std::int32_t width = 0;
  std::optional<std::u16string> file;

  tools::Tool Table() {
    return {"jgtool",
            {{"", "[options] [FILE]", "", "Draws FILE.\n",
              {{"-o", "OUT.svg", "write the SVG into OUT.svg", tools::Store(out)},
               {"--paper", "", "fit the paper frame", tools::Set(paper)},
               {"--width", "N",
                "picture width in pixels, a long help that goes on and on so that it has to "
                "wrap onto a second line of its own",
                [this](const std::u16string& text) {
                  const auto n = tools::WholeNumber(text, 99999);
                  if (!n) return std::string("--width takes a number of pixels");
                  width = static_cast<std::int32_t>(*n);
                  return std::string();
                }}},
              tools::StoreOne(file, "file"),
              "Exit status 2 for every error.\n"}}};
  }
};

struct Outcome {
  std::optional<int> exitStatus;
  std::string out, err;
};

Outcome Read(const tools::Tool& tool, const std::vector<std::u16string>& args) {
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  const tools::ReadResult r = tools::ReadCommandLine(tool, args);
  Outcome o{r.exitStatus, ::testing::internal::GetCapturedStdout(),
            ::testing::internal::GetCapturedStderr()};
  return o;
}

// Arguments a tool refuses, and the message why.
struct Refusal {
  std::vector<std::u16string> args;
  const char* message;
};

void ExpectRefused(const tools::Tool& tool, const std::vector<Refusal>& refusals) {
  for (const Refusal& r : refusals) {
    const Outcome o = Read(tool, r.args);
    EXPECT_EQ(o.exitStatus, 2) << r.message;
    EXPECT_EQ(o.err, "jgtool: " + std::string(r.message) + " (jgtool --help tells the usage)\n");
    EXPECT_EQ(o.out, "");
  }
}

TEST(ToolCommandLine, ValuesFollowTheirOptionOrJoinItAfterEquals) {
  struct Case {
    std::vector<std::u16string> args;
    std::u16string out;
    bool paper;
    std::int32_t width;
    std::optional<std::u16string> file;
  } cases[] = {
      {{u"--width", u"800"}, u"", false, 800, std::nullopt},
      {{u"--width=800", u"a.txt"}, u"", false, 800, u"a.txt"},
      {{u"-o", u"-dash.svg", u"--paper"}, u"-dash.svg", true, 0, std::nullopt},  // a value may begin with '-'
      {{u"-o", u"x=y.svg"}, u"x=y.svg", false, 0, std::nullopt},
      {{u"-"}, u"", false, 0, u"-"},                                             // "-" is an operand
      {{u"--", u"--paper"}, u"", false, 0, u"--paper"},                          // and so is all after "--"
  };
  for (const Case& c : cases) {
    Drawer d;
    const Outcome o = Read(d.Table(), c.args);
    const std::string shown = testsupport::Utf8(c.args[0]);
    EXPECT_EQ(o.exitStatus, std::nullopt) << shown << ": " << o.err;
    EXPECT_EQ(d.out, c.out) << shown;
    EXPECT_EQ(d.paper, c.paper) << shown;
    EXPECT_EQ(d.width, c.width) << shown;
    EXPECT_EQ(d.file, c.file) << shown;
  }
}

TEST(ToolCommandLine, UsageErrorsEndWithStatusTwoAndTellWhy) {
  Drawer d;
  ExpectRefused(d.Table(), {
      {{u"--width"}, "--width needs a value"},
      {{u"--paper", u"-o"}, "-o needs a value"},
      {{u"--width=wide"}, "--width takes a number of pixels"},
      {{u"--width="}, "--width takes a number of pixels"},
      {{u"--paper=yes"}, "--paper takes no value"},
      {{u"--help=me"}, "--help takes no value"},
      {{u"--bogus"}, "unknown option --bogus"},
      {{u"--bogus=1"}, "unknown option --bogus"},
      {{u"-o=x.svg"}, "unknown option -o=x.svg"},  // only a name with "--" takes "="
      {{u"a.txt", u"b.txt"}, "more than one file given (a.txt, b.txt)"},
  });
}

TEST(ToolCommandLine, HelpIsMadeFromTheTable) {
  for (const char16_t* help : {u"--help", u"-h"}) {
    Drawer d;
    const Outcome o = Read(d.Table(), {u"--paper", help, u"--bogus"});  // ends the reading
    EXPECT_EQ(o.exitStatus, 0);
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.out,
              "usage: jgtool [options] [FILE]\n"
              "Draws FILE.\n"
              "  -o OUT.svg  write the SVG into OUT.svg\n"
              "  --paper     fit the paper frame\n"
              "  --width N   picture width in pixels, a long help that goes on and on so that\n"
              "              it has to wrap onto a second line of its own\n"
              "  -h, --help  show this help\n"
              "  --version   show the tool's name and version\n"
              "Exit status 2 for every error.\n"
              "A value follows its option (--width N) or joins it after \"=\" (--width=N).\n");
  }
}

TEST(ToolCommandLine, VersionIsTheToolsNameAndTheProjectVersion) {
  Drawer d;
  const Outcome o = Read(d.Table(), {u"--version"});
  EXPECT_EQ(o.exitStatus, 0);
  EXPECT_EQ(o.out, "jgtool " RIREVADE_PROJECT_VERSION "\n");
  EXPECT_EQ(tools::VersionText(d.Table()), o.out);
}

// A tool like jgbench: the first argument names a command, each with its own
// table.
struct Bench {
  bool keep = false;
  std::optional<std::u16string> plugin, output;

  tools::Tool Table() {
    return {"jgtool",
            {{"run", "PLUGIN [options]", "run a plug-in", "run: runs it.\n",
              {{"--keep", "", "keep the scratch folder", tools::Set(keep)}},
              tools::StoreOne(plugin, "plug-in"), ""},
             {"drawing", "[options]", "write a drawing", "drawing: writes one.\n",
              {{"-o", "FILE", "write it into FILE", tools::Store(output)}}, nullptr, ""}}};
  }
};

TEST(ToolCommandLine, AToolWithCommandsReadsTheTableOfTheCommandGiven) {
  Bench b;
  Outcome o = Read(b.Table(), {u"run", u"p", u"--keep"});
  EXPECT_EQ(o.exitStatus, std::nullopt);
  EXPECT_EQ(tools::ReadCommandLine(b.Table(), {u"drawing", u"-o", u"x"}).table, 1u);
  EXPECT_TRUE(b.keep);
  EXPECT_EQ(b.plugin, u"p");
  EXPECT_EQ(b.output, u"x");

  Bench fresh;
  ExpectRefused(fresh.Table(), {
      {{u"draw"}, "unknown command draw (run or drawing)"},
      {{u"run", u"--bogus"}, "unknown option --bogus of run"},
      {{u"run", u"p", u"q"}, "more than one plug-in given (p, q)"},
      {{u"drawing", u"--keep"}, "unknown option --keep of drawing"},
      {{u"drawing", u"x"}, "unknown argument x of drawing"},
  });

  const std::string help =
      "usage: jgtool run PLUGIN [options]   run a plug-in\n"
      "       jgtool drawing [options]      write a drawing\n"
      "       jgtool --help | --version\n"
      "\n"
      "run: runs it.\n"
      "  --keep   keep the scratch folder\n"
      "\n"
      "drawing: writes one.\n"
      "  -o FILE  write it into FILE\n";
  for (const std::vector<std::u16string>& args :
       {std::vector<std::u16string>{}, {u"help"}, {u"--help"}, {u"run", u"-h"}}) {
    o = Read(b.Table(), args);
    EXPECT_EQ(o.exitStatus, 0);
    EXPECT_EQ(o.out, help);
  }
  o = Read(b.Table(), {u"--version"});
  EXPECT_EQ(o.out, "jgtool " RIREVADE_PROJECT_VERSION "\n");
}

TEST(ToolCommandLine, WholeNumbersAreDigitsUpToTheirLimit) {
  struct Case {
    std::u16string text;
    std::uint64_t max;
    std::optional<std::uint64_t> value;
  } cases[] = {
      {u"0", 10, 0},
      {u"007", 10, 7},
      {u"10", 10, 10},
      {u"11", 10, std::nullopt},
      {u"18446744073709551615", UINT64_MAX, UINT64_MAX},
      {u"18446744073709551616", UINT64_MAX, std::nullopt},  // beyond 64 bits
      {u"", 10, std::nullopt},
      {u"+1", 10, std::nullopt},
      {u"-1", 10, std::nullopt},
      {u" 1", 10, std::nullopt},
      {u"1.0", 10, std::nullopt},
      {u"\uFF11", 10, std::nullopt},  // a full-width digit
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tools::WholeNumber(c.text, c.max), c.value) << testsupport::Utf8(c.text);
  }
}

}  // namespace
