// jgdump: shows what the exchange library reads from an exchange file, or
// checks it.
//
//   jgdump [--json] [FILE]
//   jgdump --check [--answer] [--notes] [--json] [FILE]
//
// FILE defaults to JWC_TEMP.TXT in the current folder. The report is UTF-8
// text, or JSON with --json. --check lists the findings instead (notes only
// with --notes) and ends with status 1 when there are warnings or errors, 0
// when there are none (notes never count). Every error (a usage error, a file
// that is missing or cannot be read, a report that cannot be written) is told
// on standard error and ends with status 2, in either mode.
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CheckReport.h"
#include "DescribeExchange.h"
#include "common/ToolMain.h"
#include "MyFunc/MyFunc.h"
#include "RirEvade/Diagnostics.h"
#include "RirEvade/RirEvade.h"

namespace {

constexpr char kUsage[] =
    "usage: jgdump [--json] [FILE]\n"
    "       jgdump --check [--answer] [--notes] [--json] [FILE]\n"
    "Shows what the exchange library reads from FILE (default: JWC_TEMP.TXT in the\n"
    "current folder): header values, attributes, layers, indicated points and entities.\n"
    "Exit status 2 for every error (usage, a file that cannot be read).\n"
    "  --json    write JSON instead of readable text\n"
    "  --check   list what the reader passes over, replaces or cannot decode in FILE\n"
    "            as FILE:LINE:ITEM: severity: code: message (ITEM counts from 1,\n"
    "            the key being 1), then the number of findings; exit status 1 when\n"
    "            there are warnings or errors\n"
    "  --answer  check FILE as a plug-in's answer to the host (implies --check)\n"
    "  --notes   also list notes: forms the host writes on purpose that the reader\n"
    "            normalises (they never change the exit status; implies --check)\n";

// The findings of FILE as the reader or as the host reads it; the exit status.
int Check(const std::u16string& path, bool answer, bool json, bool notes) {
  const std::string shown = MyFunc::Utf16ToUtf8(path);
  if (!MyFunc::FileFound(path)) {
    std::fprintf(stderr, "jgdump: %s: not found, or not a file\n", shown.c_str());
    return 2;
  }
  std::vector<RirEvade::Finding> findings;
  bool read = false;
  if (answer) {
    read = RirEvade::AuditAnswerFile(path, findings);
  } else {
    auto g = std::make_unique<RirEvade::TJGdata>();
    RirEvade::FindingList list;
    read = g->OpenTempFile(path, list);
    findings = std::move(list.items);
  }
  if (!read) {
    std::fprintf(stderr, "jgdump: %s: cannot be read\n", shown.c_str());
    return 2;
  }
  const bool written = json ? jgdump::WriteFindingsJson(stdout, findings, notes)
                            : jgdump::WriteFindingsText(stdout, shown, findings, notes);
  if (!written) {
    std::fprintf(stderr, "jgdump: writing the report failed\n");
    return 2;
  }
  return jgdump::AnyWarningOrError(findings) ? 1 : 0;
}

int Run(const std::vector<std::u16string>& args) {
  bool json = false;
  bool check = false;
  bool answer = false;
  bool notes = false;
  std::u16string path = u"JWC_TEMP.TXT";
  bool havePath = false;
  for (const auto& arg : args) {
    if (arg == u"--json") {
      json = true;
    } else if (arg == u"--check") {
      check = true;
    } else if (arg == u"--answer") {
      check = answer = true;
    } else if (arg == u"--notes") {
      check = notes = true;
    } else if (arg == u"-h" || arg == u"--help") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (!arg.empty() && arg[0] == u'-' && arg != u"-") {
      std::fprintf(stderr, "jgdump: unknown option %s\n%s",
                   MyFunc::Utf16ToUtf8(arg).c_str(), kUsage);
      return 2;
    } else if (havePath) {
      std::fprintf(stderr, "jgdump: more than one file given\n%s", kUsage);
      return 2;
    } else {
      path = arg;
      havePath = true;
    }
  }
  if (check) return Check(path, answer, json, notes);

  const std::string shown = MyFunc::Utf16ToUtf8(path);
  if (!MyFunc::FileFound(path)) {
    std::fprintf(stderr, "jgdump: %s: not found, or not a file\n", shown.c_str());
    return 2;
  }
  auto g = std::make_unique<RirEvade::TJGdata>();
  if (!g->OpenTempFile(path)) {
    std::fprintf(stderr, "jgdump: %s: cannot be read\n", shown.c_str());
    return 2;
  }
  auto writer = json ? jgdump::MakeJsonWriter(stdout) : jgdump::MakeTextWriter(stdout);
  jgdump::DescribeExchange(*g, path, *writer);
  if (!writer->Finish()) {
    std::fprintf(stderr, "jgdump: writing the report failed\n");
    return 2;
  }
  return 0;
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) { return tools::ToolMain("jgdump", argc, argv, Run); }
#else
int main(int argc, char** argv) { return tools::ToolMain("jgdump", argc, argv, Run); }
#endif
