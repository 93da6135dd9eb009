/*
 * Writes a bash completion script from the program's own CLI11 definitions, so the script follows
 * the options without separate upkeep. The script has two helpers, for files and for comma lists,
 * and a main function that finds the command typed and enters its branch. WriteCommand writes one
 * branch for each visible command and one for the program itself, while ValueAction picks how an
 * option's value is completed. Help texts matter here: sets, files and extensions are read out of
 * them.
 */
#include "cli/bash_completion.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <utility>

namespace uz::cli {

namespace {

// A bash word in single quotes.
std::string Quoted(const std::string& text) {
  std::string q = "'";
  // Nothing can be escaped inside single quotes, so a quote closes the word, adds an escaped quote
  // and opens it again: it's becomes 'it'\''s'.
  for (char c : text) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

std::string Joined(const std::vector<std::string>& words, const char* separator) {
  std::string joined;
  // The separator goes only between words: "-o" and "--output" with " | " give "-o | --output".
  for (const std::string& w : words) joined += (joined.empty() ? "" : separator) + w;
  return joined;
}

// The option's names as typed: "-o", "--output".
std::vector<std::string> Names(const CLI::Option& option) {
  std::vector<std::string> names;
  for (const std::string& s : option.get_snames()) names.push_back("-" + s);
  for (const std::string& l : option.get_lnames()) names.push_back("--" + l);
  return names;
}

// The words of the set the option's value is checked against, as the help shows it after
// the type ("TEXT:{text,json}"); none without a set.
std::vector<std::string> SetWords(const CLI::Option& option) {
  // Kept in a local because the string_view below points into it; the words themselves are copied
  // out.
  const std::string type = option.get_type_name();
  const std::size_t open = type.find('{');
  const std::size_t close = type.find('}', open);
  std::vector<std::string> words;
  if (open == std::string::npos || close == std::string::npos) return words;
  std::string_view set(type.data() + open + 1, close - open - 1);
  while (!set.empty()) {
    // For "text,json" the comma is at 4, so "text" is taken and 5 characters go. For "json" no
    // comma is found, the minimum gives its length 4, and the set ends up empty.
    const std::size_t comma = std::min(set.find(','), set.size());
    words.emplace_back(set.substr(0, comma));
    set.remove_prefix(std::min(comma + 1, set.size()));
  }
  return words;
}

// Whether a description names a file, and the extension it gives in "(.ext)" ("" for none).
bool NamesFile(const CLI::Option& option) {
  // The wording of the help decides this: a description without this lower-case text gets no file
  // completion for its value.
  return option.get_description().find("файл") != std::string::npos;
}
std::string Extension(const CLI::Option& option) {
  const std::string& text = option.get_description();
  const std::size_t open = text.rfind("(.");
  const std::size_t close = text.find(')', open);
  if (open == std::string::npos || close == std::string::npos) return "";
  // Skips the "(." and stops before the bracket: in "(.ini)" the bracket is 5 after the start,
  // which leaves 3 characters, "ini".
  return text.substr(open + 2, close - open - 2);
}

// The completion of words by the helper `files` (see the script's head): directories and the
// files of these extensions, or all files for none.
std::string FilesAction(const std::string& files, const std::vector<std::string>& extensions) {
  // Without extensions the helper is called with no arguments, which the script takes as all
  // files.
  std::string action = files;
  for (const std::string& e : extensions) action += " " + Quoted(e);
  return action;
}

// The bash code that completes the value of `option`; "" when nothing is offered.
std::string ValueAction(const CLI::Option& option, const std::vector<ListOption>& lists,
                        const std::string& function) {
  // An explicit list wins over a set, and a set over a file. Lists are matched by the option's
  // address, so they must point to the options of the very app being written.
  for (const ListOption& list : lists)
    if (list.option == &option) return function + "_list " + Quoted(Joined(list.words, " "));
  if (const auto words = SetWords(option); !words.empty())
    return "COMPREPLY=($(compgen -W " + Quoted(Joined(words, " ")) + " -- \"$cur\"))";
  if (NamesFile(option)) {
    const std::string e = Extension(option);
    return FilesAction(function + "_files",
                       e.empty() ? std::vector<std::string>{} : std::vector<std::string>{e});
  }
  return "";
}

// CLI11 hides an option whose group is empty from the help, and completion leaves it out as well.
bool Visible(const CLI::Option* option) {
  return !option->get_group().empty();
}

// The branch of the script for one command: the values of its options after them, then its
// positionals or its options and `words`.
void WriteCommand(const CLI::App& command, const std::vector<std::string>& words,
                  const std::vector<ListOption>& lists, const std::string& function,
                  std::ostream& out) {
  // Options with the same action are gathered into one case pattern, in the order they first
  // appear.
  std::vector<std::pair<std::string, std::vector<std::string>>> values;  // action, options
  std::vector<std::string> offered;
  bool positionals = false;
  bool anyFile = false;
  std::vector<std::string> extensions;
  for (const CLI::Option* option : command.get_options(Visible)) {
    if (option->get_positional()) {
      positionals = true;
      const std::string e = Extension(*option);
      // One positional without an extension opens the completion to all files, whatever extensions
      // the others name; repeated extensions are kept once.
      if (e.empty()) anyFile = true;
      if (!e.empty() && std::find(extensions.begin(), extensions.end(), e) == extensions.end())
        extensions.push_back(e);
      continue;
    }
    const auto names = Names(*option);
    offered.insert(offered.end(), names.begin(), names.end());
    // A flag is still offered as a word, but takes no value, so the word after it is completed as
    // usual.
    if (option->get_expected_max() == 0) continue;  // a flag
    const std::string action = ValueAction(*option, lists, function);
    auto same = std::find_if(values.begin(), values.end(),
                             [&](const auto& value) { return value.first == action; });
    if (same == values.end()) same = values.insert(values.end(), {action, {}});
    same->second.insert(same->second.end(), names.begin(), names.end());
  }
  offered.insert(offered.end(), words.begin(), words.end());
  const std::string indent = "      ";
  // This case must precede the general completion: after an option that takes a value, its branch
  // returns before option names are offered. An empty action leaves just the return, so nothing is
  // suggested.
  if (!values.empty()) {
    out << indent << "case $prev in\n";
    for (const auto& [action, names] : values)
      out << indent << "  " << Joined(names, " | ") << ") " << (action.empty() ? "" : action + "; ")
          << "return ;;\n";
    out << indent << "esac\n";
  }
  const std::string options =
      "COMPREPLY=($(compgen -W " + Quoted(Joined(offered, " ")) + " -- \"$cur\"))";
  // Without positionals the option names and extra words are offered for any word; with them, only
  // for a word that starts with a dash, and files otherwise.
  if (!positionals) {
    out << indent << options << "\n";
    return;
  }
  out << indent << "if [[ $cur == -* ]]; then\n"
      << indent << "  " << options << "\n"
      << indent << "else\n"
      << indent << "  "
      << FilesAction(function + "_files", anyFile ? std::vector<std::string>{} : extensions) << "\n"
      << indent << "fi\n";
}

}  // namespace

void WriteBashCompletion(const CLI::App& app, const std::vector<ListOption>& lists,
                         std::ostream& out) {
  const std::string name = app.get_name();
  std::string function = "_";
  // Characters that do not fit a function name become underscores: "my-tool" gives "_my_tool". The
  // cast is needed because isalnum is undefined for negative char values.
  for (char c : name) function += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  const auto commands =
      app.get_subcommands([](const CLI::App* sub) { return !sub->get_group().empty(); });
  std::vector<std::string> commandNames;
  for (const CLI::App* sub : commands) commandNames.push_back(sub->get_name());

  // The helpers read `cur` from the main function, as bash locals are visible in the functions it
  // calls. For a list, "a,b,co" splits into the prefix "a,b," and the last part "co"; only the
  // last part is matched, and the prefix is put back before each match. The loop looks only at
  // words before the cursor and stops at the first command name; without one, `cmd` stays empty
  // and the last branch is taken.
  out << "# bash completion for " << name << ", written by `" << name
      << " --bash-completion` from its own options\n"
      << "\n"
      << "# Directories and the files of the extensions given, or all files for none.\n"
      << function << "_files() {\n"
      << "  local ext\n"
      << "  if (($# == 0)); then\n"
      << "    COMPREPLY=($(compgen -f -- \"$cur\"))\n"
      << "    return\n"
      << "  fi\n"
      << "  COMPREPLY=($(compgen -d -- \"$cur\"))\n"
      << "  for ext; do COMPREPLY+=($(compgen -f -X \"!*.$ext\" -- \"$cur\")); done\n"
      << "  return 0\n"
      << "}\n"
      << "\n"
      << "# The words given, after the last comma of a list.\n"
      << function << "_list() {\n"
      << "  COMPREPLY=($(compgen -P \"${cur%\"${cur##*,}\"}\" -W \"$1\" -- \"${cur##*,}\"))\n"
      << "}\n"
      << "\n"
      << function << "() {\n"
      << "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]} cmd= i\n"
      << "  for ((i = 1; i < COMP_CWORD; i++)); do\n"
      << "    case ${COMP_WORDS[i]} in\n"
      << "      " << Joined(commandNames, " | ") << ") cmd=${COMP_WORDS[i]}; break ;;\n"
      << "    esac\n"
      << "  done\n"
      << "  case $cmd in\n";
  for (const CLI::App* sub : commands) {
    out << "    " << sub->get_name() << ")\n";
    WriteCommand(*sub, {}, lists, function, out);
    out << "      ;;\n";
  }
  out << "    *)\n";
  // The default branch serves the line before a command is typed, so the command names are offered
  // along with the program's own options.
  WriteCommand(app, commandNames, lists, function, out);
  // With `-o filenames` bash treats the replies as file names, so directories get a slash and
  // special characters are quoted.
  out << "      ;;\n"
      << "  esac\n"
      << "}\n"
      << "complete -o filenames -F " << function << " " << name << "\n";
}

}  // namespace uz::cli
