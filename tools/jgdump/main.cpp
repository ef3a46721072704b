// jgdump: shows what the exchange library reads from an exchange file, or
// checks it.
//
//   jgdump [--json] [FILE]
//   jgdump --check [--answer] [--notes] [--json] [FILE]
//   jgdump --help | --version
//
// FILE defaults to JWC_TEMP.TXT in the current folder. The report is UTF-8
// text, or JSON with --json. --check lists the findings instead (notes only
// with --notes) and ends with status 1 when there are warnings or errors, 0
// when there are none (notes never count). Every error (a usage error, a file
// that is missing or cannot be read, a report that cannot be written) is told
// on standard error and ends with status 2, in either mode.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CheckReport.h"
#include "DescribeExchange.h"
#include "common/CommandLine.h"
#include "common/ToolMain.h"
#include "MyFunc/MyFunc.h"
#include "RirEvade/Diagnostics.h"
#include "RirEvade/RirEvade.h"

namespace {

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
  std::optional<std::u16string> file;
  // Options that imply --check.
  const auto checking = [&check](bool& flag) {
    return [&check, &flag](const std::u16string&) {
      check = flag = true;
      return std::string();
    };
  };
  const tools::Tool tool{"jgdump", {{
      "", "[--json] [FILE]\n--check [--answer] [--notes] [--json] [FILE]", "",
      "Shows what the exchange library reads from FILE (default: JWC_TEMP.TXT in the\n"
      "current folder): header values, attributes, layers, indicated points and entities.\n"
      "Exit status 2 for every error (usage, a file that cannot be read).\n",
      {
          {"--json", "", "write JSON instead of readable text", tools::Set(json)},
          {"--check", "",
           "list what the reader passes over, replaces or cannot decode in FILE as "
           "FILE:LINE:ITEM: severity: code: message (ITEM counts from 1, the key being 1), then "
           "the number of findings; exit status 1 when there are warnings or errors",
           tools::Set(check)},
          {"--answer", "", "check FILE as a plug-in's answer to the host (implies --check)",
           checking(answer)},
          {"--notes", "",
           "also list notes: forms the host writes on purpose that the reader normalises (they "
           "never change the exit status; implies --check)",
           checking(notes)},
      },
      tools::StoreOne(file, "file"),
      ""}}};
  if (const auto done = tools::ReadCommandLine(tool, args).exitStatus) return *done;
  const std::u16string path = file.value_or(u"JWC_TEMP.TXT");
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
