// The tools' command lines, each declared once as a table per tool: every
// option with its name, the name of its value (or none), its help and what
// it does; the operands. Reading takes "--name value" and "--name=value",
// "--" before operands that begin with "-", --help (-h) with the help made
// from the table, and --version ("jgdump 1.2.3", the library's version).
// Every usage error is told as "TOOL: message (TOOL --help tells the usage)"
// and ends with kErrorStatus (ToolMain.h).
#ifndef RIREVADE_TOOLS_COMMANDLINE_H
#define RIREVADE_TOOLS_COMMANDLINE_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

// What an option or an operand does with its text (the empty text for an
// option that takes no value): the empty string when it took it, otherwise
// the message of the usage error ("--width takes a number of pixels").
using Take = std::function<std::string(const std::u16string& text)>;

// One option of a table.
struct Option {
  std::string name;   // "--width" or "-o"; only a name with "--" takes "=value"
  std::string value;  // the value's name in the help ("N"); empty when it takes none
  std::string help;   // what it does, for --help, which wraps it
  Take take;
};

// The options and operands of a tool, or of one of its commands.
struct OptionTable {
  std::string command;   // the command word ("run"); empty for a tool without commands
  std::string synopsis;  // what follows the tool's name (and the command) in the usage
                         // lines, one line each, apart by '\n': "[options] [FILE]"
  std::string summary;   // for a tool with commands: the command's job, beside its usage
  std::string about;     // the help's paragraph before the options ('\n' ends each line)
  std::vector<Option> options;
  Take operand;          // each argument that is not an option; none is taken when empty
  std::string after;     // the help's paragraph after the options
};

// A tool's command line: one table, or one per command (then the first
// argument names the command, and none, "help", --help or --version ask for
// the help or the version).
struct Tool {
  std::string name;  // "jgdraw"
  std::vector<OptionTable> tables;
};

// What reading a command line came to: end at once with exitStatus (the help
// or the version written, or a usage error told), or go on with the table of
// the command given.
struct ReadResult {
  std::optional<int> exitStatus;
  std::size_t table = 0;
};

// Reads the arguments (without the program's name) in order, giving each
// option's value and each operand to its Take; --help and --version end the
// reading when they come.
ReadResult ReadCommandLine(const Tool& tool, const std::vector<std::u16string>& args);

// The help: the usage lines, then each table's paragraphs and options (their
// help wrapped to 80 columns), --help and --version, and how a value is given.
std::string HelpText(const Tool& tool);

// "NAME VERSION" and a line end: the tool's name and the library's version.
std::string VersionText(const Tool& tool);

// Tells "TOOL: message (TOOL --help tells the usage)" on standard error and
// returns the status of every error.
int UsageError(const Tool& tool, const std::string& message);

// A Take that stores the value in target.
Take Store(std::u16string& target);
Take Store(std::optional<std::u16string>& target);
// A Take of an option without a value that sets flag.
Take Set(bool& flag);
// A Take of the one operand a command takes: stores it in target, and refuses
// a second one ("more than one file given (a.txt, b.txt)" for the noun "file").
Take StoreOne(std::optional<std::u16string>& target, const std::string& noun);

// The value of text made of the digits 0 to 9 only, when it is at most max.
std::optional<std::uint64_t> WholeNumber(std::u16string_view text, std::uint64_t max);

}  // namespace tools

#endif  // RIREVADE_TOOLS_COMMANDLINE_H
