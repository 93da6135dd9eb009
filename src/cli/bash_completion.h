#pragma once
// The tool's bash completion, written from its own command-line definition, so that it offers
// every command, option and value its help lists.

#include <ostream>
#include <vector>

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace uz::cli {

/// An option whose value is a list of these words separated by commas (`--only`).
struct ListOption {
  const CLI::Option* option;
  std::vector<std::string> words;
};

/// Writes the bash completion script of `app`, for the command `app.get_name()`: its visible
/// subcommands and, for each command, its visible options (all their names). After an option
/// the script offers the words of its set (the help's "TEXT:{a,b}"), the words of `lists`
/// after the last comma, file names when its description names a file ("файл"), only those
/// of the extension it gives ("(.txt)"), and nothing for other values (numbers, seeds). Other
/// words complete as the command's positionals (files, as their descriptions say), or as its
/// options when it has none. Hidden commands and options (of no group) are left out.
void WriteBashCompletion(const CLI::App& app, const std::vector<ListOption>& lists,
                         std::ostream& out);

}  // namespace uz::cli
