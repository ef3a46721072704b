// Reading a command line against its table, and the help made from it.
#include "CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "MyFunc/MyFunc.h"
#include "RirEvade/RirEvade.h"
#include "ToolMain.h"

namespace tools {
namespace {

// Wrapped help lines stay within 80 columns unless a single word is longer.
constexpr std::size_t kHelpWidth = 80;

// --help and --version, which every table takes.
const Option kHelp{"--help", "", "show this help", nullptr};
// Neither option has a Take; reading returns for them before any take would be called.
const Option kVersion{"--version", "", "show the tool's name and version", nullptr};

std::string Utf8(std::u16string_view s) { return MyFunc::Utf16ToUtf8(s); }

// Only the first table decides: a tool with commands names a command in table 0.
bool HasCommands(const Tool& tool) { return !tool.tables.empty() && !tool.tables[0].command.empty(); }

// The option's name and value as the help shows them: "-h, --help", "--width N".
std::string Label(const Option& o) {
  // The comparison is by address, so only kHelp itself gets the "-h, " alias, not a table option
  // that is also named "--help".
  std::string label = &o == &kHelp ? "-h, " + o.name : o.name;
  if (!o.value.empty()) label += " " + o.value;
  return label;
}

// The help's lines of one option: its label, then its help from column
// `column` (on a line of its own after a longer label), wrapped at blanks.
void AppendOption(std::string& out, const Option& o, std::size_t column) {
  std::string line = "  " + Label(o);
  // The label needs two blanks before the help column, or it takes a line of its own. For example,
  // with column 28, "  --output DIR" is 14 characters, and 14 + 2 ≤ 28 keeps the help on the same
  // line.
  if (line.size() + 2 > column) {
    out += line + "\n";
    line.clear();
  }
  line.resize(column, ' ');
  bool words = false;  // the line holds a word of the help
  std::size_t from = 0;
  while (from < o.help.size()) {
    std::size_t to = o.help.find(' ', from);
    if (to == std::string::npos) to = o.help.size();
    const std::string_view word(o.help.data() + from, to - from);
    // A line breaks only once it holds a word, so a word longer than the width still lands on a
    // line by itself instead of looping.
    if (words && line.size() + 1 + word.size() > kHelpWidth) {
      out += line + "\n";
      line.assign(column, ' ');
      words = false;
    }
    if (words) line += ' ';
    line += word;
    words = true;
    // This skips the blank. At the end, to equals the size, so from passes it and the loop stops;
    // two blanks in a row give an empty word.
    from = to + 1;
  }
  out += line + "\n";
}

bool WriteOut(const Tool& tool, const std::string& text, const char* what) {
  // fflush catches write errors that fputs left in the buffer.
  if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "%s: cannot write the %s to standard output\n", tool.name.c_str(), what);
    return false;
  }
  return true;
}

// The table index 0 means nothing when exitStatus is set.
ReadResult Exit(int status) { return ReadResult{status, 0}; }

ReadResult ShowHelp(const Tool& tool) {
  return Exit(WriteOut(tool, HelpText(tool), "usage") ? 0 : kErrorStatus);
}

ReadResult ShowVersion(const Tool& tool) {
  return Exit(WriteOut(tool, VersionText(tool), "version") ? 0 : kErrorStatus);
}

ReadResult Refuse(const Tool& tool, const std::string& message) {
  return Exit(UsageError(tool, message));
}

// " of run" behind a message about a command's arguments.
std::string Of(const OptionTable& table) {
  return table.command.empty() ? std::string() : " of " + table.command;
}

ReadResult ReadTable(const Tool& tool, std::size_t index, const std::vector<std::u16string>& args,
                     std::size_t first) {
  const OptionTable& table = tool.tables[index];
  bool operandsOnly = false;
  for (std::size_t k = first; k < args.size(); ++k) {
    const std::u16string& arg = args[k];
    // Only the first "--" switches to operands; any later one is an operand itself.
    if (!operandsOnly && arg == u"--") {
      operandsOnly = true;
      continue;
    }
    // A lone "-" counts as an operand.
    if (operandsOnly || arg.size() < 2 || arg[0] != u'-') {
      if (!table.operand) return Refuse(tool, "unknown argument " + Utf8(arg) + Of(table));
      const std::string error = table.operand(arg);
      if (!error.empty()) return Refuse(tool, error);
      continue;
    }
    // "--name=value" or "--name" / "-n", whose value (if it takes one) follows.
    const std::size_t equals = arg.compare(0, 2, u"--") == 0 ? arg.find(u'=') : std::u16string::npos;
    const std::string name = Utf8(std::u16string_view(arg).substr(0, equals));
    const Option* option = nullptr;
    if (name == "-h" || name == kHelp.name) {
      option = &kHelp;
    } else if (name == kVersion.name) {
      option = &kVersion;
    }
    // A table option with the same name as --help or --version replaces it; among duplicates, the
    // last one wins.
    for (const Option& o : table.options) {
      if (o.name == name) option = &o;
    }
    if (option == nullptr) return Refuse(tool, "unknown option " + name + Of(table));
    std::u16string value;
    if (option->value.empty()) {
      if (equals != std::u16string::npos) return Refuse(tool, name + " takes no value");
    } else if (equals != std::u16string::npos) {
      value = arg.substr(equals + 1);
    } else if (k + 1 < args.size()) {
      // The next argument is taken as the value even when it begins with "-".
      value = args[++k];
    } else {
      return Refuse(tool, name + " needs a value");
    }
    // Help and version end the reading at once. Options before them have already been taken, and
    // later arguments are never checked.
    if (option == &kHelp) return ShowHelp(tool);
    if (option == &kVersion) return ShowVersion(tool);
    const std::string error = option->take(value);
    if (!error.empty()) return Refuse(tool, error);
  }
  return ReadResult{std::nullopt, index};
}

}  // namespace

ReadResult ReadCommandLine(const Tool& tool, const std::vector<std::u16string>& args) {
  // Without commands, the first argument is already an option or an operand.
  if (!HasCommands(tool)) return ReadTable(tool, 0, args, 0);
  if (args.empty() || args[0] == u"help" || args[0] == u"-h" || args[0] == u"--help") {
    return ShowHelp(tool);
  }
  if (args[0] == u"--version") return ShowVersion(tool);
  std::string commands;
  for (std::size_t k = 0; k < tool.tables.size(); ++k) {
    if (Utf8(args[0]) == tool.tables[k].command) return ReadTable(tool, k, args, 1);
    // The list reads "a", "a or b", or "a, b or c": a comma before each middle command, and "or"
    // before the last.
    commands += (k == 0 ? "" : k + 1 == tool.tables.size() ? " or " : ", ") + tool.tables[k].command;
  }
  return Refuse(tool, "unknown command " + Utf8(args[0]) + " (" + commands + ")");
}

std::string HelpText(const Tool& tool) {
  const bool commands = HasCommands(tool);
  // The usage lines, each command's summary in one column beside them.
  std::vector<std::string> usages, summaries;
  for (const OptionTable& table : tool.tables) {
    std::size_t from = 0;
    // Using <= gives an empty synopsis one usage line, and a trailing '\n' one more line with no
    // text behind the name.
    while (from <= table.synopsis.size()) {
      std::size_t to = table.synopsis.find('\n', from);
      if (to == std::string::npos) to = table.synopsis.size();
      std::string usage = tool.name;
      if (!table.command.empty()) usage += " " + table.command;
      if (to > from) usage += " " + table.synopsis.substr(from, to - from);
      usages.push_back(usage);
      // A table's summary stands only beside its first usage line.
      summaries.push_back(from == 0 ? table.summary : std::string());
      from = to + 1;
    }
  }
  if (commands) {
    usages.push_back(tool.name + " --help | --version");
    summaries.emplace_back();
  }
  std::size_t usageWidth = 0;
  for (const std::string& usage : usages) usageWidth = std::max(usageWidth, usage.size());
  std::string out;
  for (std::size_t k = 0; k < usages.size(); ++k) {
    std::string line = (k == 0 ? "usage: " : "       ") + usages[k];
    // Summaries start three blanks past the longest usage, so they line up in one column.
    if (!summaries[k].empty()) line += std::string(usageWidth - usages[k].size() + 3, ' ') + summaries[k];
    out += line + "\n";
  }

  // The options' help starts in one column for the whole tool.
  std::size_t column = commands ? 0 : std::max(Label(kHelp).size(), Label(kVersion).size());
  for (const OptionTable& table : tool.tables) {
    for (const Option& o : table.options) column = std::max(column, Label(o).size());
  }
  column = std::min<std::size_t>(column + 4, 28);
  const Option* example = nullptr;  // an option with a value, for the last line
  for (const OptionTable& table : tool.tables) {
    if (commands) out += "\n";
    out += table.about;
    for (const Option& o : table.options) {
      AppendOption(out, o, column);
      // The example must take a value and have a "--" name, because only such an option accepts
      // "=value".
      if (example == nullptr && !o.value.empty() && o.name.compare(0, 2, "--") == 0) example = &o;
    }
    if (!commands) {
      AppendOption(out, kHelp, column);
      AppendOption(out, kVersion, column);
    }
    out += table.after;
  }
  if (example != nullptr) {
    out += "A value follows its option (" + example->name + " " + example->value + ") or joins it after \"=\" (" +
           example->name + "=" + example->value + ").\n";
  }
  return out;
}

std::string VersionText(const Tool& tool) {
  return tool.name + " " + std::string(RirEvade::LibraryVersion()) + "\n";
}

int UsageError(const Tool& tool, const std::string& message) {
  std::fprintf(stderr, "%s: %s (%s --help tells the usage)\n", tool.name.c_str(), message.c_str(),
               tool.name.c_str());
  return kErrorStatus;
}

Take Store(std::u16string& target) {
  return [&target](const std::u16string& text) {
    target = text;
    return std::string();
  };
}

Take Store(std::optional<std::u16string>& target) {
  return [&target](const std::u16string& text) {
    target = text;
    return std::string();
  };
}

Take Set(bool& flag) {
  return [&flag](const std::u16string&) {
    flag = true;
    return std::string();
  };
}

Take StoreOne(std::optional<std::u16string>& target, const std::string& noun) {
  return [&target, noun](const std::u16string& text) {
    // The message names both values, the one kept and the one refused.
    if (target) return "more than one " + noun + " given (" + Utf8(*target) + ", " + Utf8(text) + ")";
    target = text;
    return std::string();
  };
}

// Anything but ASCII digits is refused, including a sign or a blank.
std::optional<std::uint64_t> WholeNumber(std::u16string_view text, std::uint64_t max) {
  std::string digits;
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') return std::nullopt;
    digits += static_cast<char>(c);
  }
  std::uint64_t value = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value);
  // An empty text, a value that overflows 64 bits (from_chars reports out of range) or one above
  // max gives no value.
  if (digits.empty() || error != std::errc() || stop != end || value > max) return std::nullopt;
  return value;
}

}  // namespace tools
