// The bash completion the tool writes (`--bash-completion`, installed by the build) against
// its help: every command and option the help lists, the values of each option's set, every
// `--only` key after each comma, and for each file the help names, the files of its extension.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "run_cli.h"

namespace {

namespace fs = std::filesystem;
using uz::cli_test::Quote;
using uz::cli_test::RunCli;
using uz::cli_test::RunCommand;
using uz::cli_test::RunResult;
using Words = std::set<std::string>;

// An option or positional as a command's help lists it.
struct HelpEntry {
  std::vector<std::string> names;  // "-o", "--output"; the positional's name
  std::string type;                // "TEXT:{text,json}", "INT"; "" for a flag
  std::string description;
};

// What `uzlovik-cli [command] --help` lists.
struct Help {
  std::vector<HelpEntry> options;
  std::vector<HelpEntry> positionals;
  std::vector<std::string> commands;
};

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
    pieces.push_back(text.substr(start, end - start));
  pieces.push_back(text.substr(start));
  return pieces;
}

// The help's layout: entries indented by two blanks, descriptions from column 30, on the
// next line when the names and type do not leave room.
Help ReadHelp(const std::string& command) {
  const RunResult r = RunCli(command.empty() ? std::vector<std::string>{"--help"}
                                             : std::vector<std::string>{command, "--help"});
  EXPECT_EQ(r.code, 0) << r.err;
  const std::vector<std::string> lines = Split(r.out, '\n');
  constexpr std::size_t kColumn = 30;
  Help help;
  std::string section;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (!line.empty() && line.back() == ':' && line[0] != ' ') section = line;
    if (line.size() < 3 || line.compare(0, 2, "  ") != 0 || line[2] == ' ') continue;
    const std::string head = line.substr(2, line.find(' ', 2) - 2);
    if (section == "Subcommands:") {
      help.commands.push_back(head);
      continue;
    }
    HelpEntry entry;
    entry.names = Split(head, ',');
    const std::size_t typeStart = 2 + head.size() + 1;
    if (typeStart < line.size() && line[typeStart] != ' ')
      entry.type = line.substr(typeStart, line.find(' ', typeStart) - typeStart);
    const bool below = i + 1 < lines.size() && lines[i + 1].size() > kColumn &&
                       lines[i + 1].find_first_not_of(' ') == kColumn;
    entry.description = below                   ? lines[i + 1].substr(kColumn)
                        : line.size() > kColumn ? line.substr(kColumn)
                                                : "";
    (section == "Positionals:" ? help.positionals : help.options).push_back(entry);
  }
  return help;
}

// The words of a type's set: "TEXT:{text,json}" → text, json.
Words SetWords(const std::string& type) {
  const std::size_t open = type.find('{');
  if (open == std::string::npos) return {};
  const auto words = Split(type.substr(open + 1, type.find('}') - open - 1), ',');
  return Words(words.begin(), words.end());
}

// The extension a description gives in "(.ext)"; "" for none.
std::string Extension(const std::string& description) {
  const std::size_t open = description.rfind("(.");
  if (open == std::string::npos) return "";
  return description.substr(open + 2, description.find(')', open) - open - 2);
}

class CliCompletion : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    script_ = new fs::path(fs::temp_directory_path() /
                           ("uzlovik-cli-completion-" + std::to_string(::getpid())));
    const RunResult r = RunCli({"--bash-completion"});
    ASSERT_EQ(r.code, 0) << r.err;
    std::ofstream(*script_) << r.out;
  }
  static void TearDownTestSuite() {
    fs::remove(*script_);
    delete script_;
  }

  // What bash offers for the last of `words` (after "uzlovik-cli"), through the function the
  // script registers for the tool.
  static Words Complete(std::vector<std::string> words) {
    words.insert(words.begin(), "uzlovik-cli");
    std::string cmd =
        "bash --norc --noprofile -c " +
        Quote(
            "source \"$0\" || exit 1; registered=$(complete -p uzlovik-cli) || exit 1; "
            "f=${registered##*-F }; f=${f%% *}; COMP_WORDS=(\"$@\"); "
            "COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); COMPREPLY=(); \"$f\" || exit 1; "
            "for w in \"${COMPREPLY[@]}\"; do printf '%s\\n' \"$w\"; done") +
        " " + Quote(script_->string());
    for (const std::string& w : words) cmd += " " + Quote(w);
    const RunResult r = RunCommand(cmd);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    Words offered;
    for (const std::string& w : Split(r.out, '\n'))
      if (!w.empty()) offered.insert(w);
    return offered;
  }

  // The tool's commands: "" for the tool itself, then those its help lists.
  static std::vector<std::string> Commands() {
    std::vector<std::string> commands = {""};
    const Help top = ReadHelp("");
    commands.insert(commands.end(), top.commands.begin(), top.commands.end());
    return commands;
  }

  // The words before the one completed: the command, when there is one.
  static std::vector<std::string> Before(const std::string& command) {
    return command.empty() ? std::vector<std::string>{} : std::vector<std::string>{command};
  }

 private:
  static fs::path* script_;
};

fs::path* CliCompletion::script_ = nullptr;

TEST_F(CliCompletion, OffersEveryCommandAndOptionTheHelpLists) {
  const std::vector<std::string> commands = Commands();
  ASSERT_GE(commands.size(), 4u) << "the help lists report, render and convert";
  for (const std::string& command : commands) {
    SCOPED_TRACE("command \"" + command + "\"");
    const Help help = ReadHelp(command);
    ASSERT_FALSE(help.options.empty());
    auto words = Before(command);
    words.push_back("-");
    const Words offered = Complete(words);
    for (const HelpEntry& option : help.options)
      for (const std::string& name : option.names) EXPECT_TRUE(offered.count(name)) << name;
    if (command.empty()) {
      const Words first = Complete({""});
      for (const std::string& sub : help.commands) EXPECT_TRUE(first.count(sub)) << sub;
    }
  }
}

TEST_F(CliCompletion, OffersExactlyTheSetTheHelpListsForEachOption) {
  int sets = 0;
  for (const std::string& command : Commands())
    for (const HelpEntry& option : ReadHelp(command).options) {
      const Words set = SetWords(option.type);
      if (set.empty()) continue;
      ++sets;
      for (const std::string& name : option.names) {
        SCOPED_TRACE(command + " " + name);
        auto words = Before(command);
        words.insert(words.end(), {name, ""});
        EXPECT_EQ(Complete(words), set);
      }
    }
  EXPECT_GE(sets, 4) << "--template, --steps, --format and --to have sets";
}

// The keys the help of `report --only` lists after its colon, each one the tool takes.
TEST_F(CliCompletion, OffersEveryOnlyKeyTheHelpListsAfterEachComma) {
  const Help help = ReadHelp("report");
  const auto only = std::find_if(help.options.begin(), help.options.end(), [](const auto& o) {
    return std::find(o.names.begin(), o.names.end(), "--only") != o.names.end();
  });
  ASSERT_NE(only, help.options.end());
  const std::size_t colon = only->description.rfind(": ");
  ASSERT_NE(colon, std::string::npos) << only->description;
  // A button's result is printed with the button's option, which takes these arguments.
  const std::map<std::string, std::vector<std::string>> buttons = {
      {"--coloring", {}},        {"--ostovs", {}},          {"--routes", {"2"}},
      {"--minpath", {"1", "2"}}, {"--maxflow", {"1", "2"}}, {"--traverse", {"1"}},
      {"--hamilton", {}}};
  Words keys;
  for (const std::string& key : Split(only->description.substr(colon + 2), ',')) {
    const std::string trimmed = key.substr(key.find_first_not_of(' '));
    keys.insert(trimmed);
    std::vector<std::string> args = {"report", "--template", "K3", "--only", trimmed};
    RunResult run = RunCli(args);
    // Refused without its option, the message naming it last.
    const std::size_t last = run.err.rfind(' ');
    const std::string option =
        run.code == 2 && last != std::string::npos ? run.err.substr(last + 1) : "";
    if (!option.empty() && buttons.count(option.substr(0, option.size() - 1))) {
      args.push_back(option.substr(0, option.size() - 1));
      const auto& more = buttons.at(args.back());
      args.insert(args.end(), more.begin(), more.end());
      run = RunCli(args);
    }
    EXPECT_EQ(run.code, 0) << trimmed << ": " << run.err;
  }
  EXPECT_GE(keys.size(), 14u);
  EXPECT_EQ(Complete({"report", "--only", ""}), keys);
  Words afterComma;
  for (const std::string& key : keys) afterComma.insert("blocks,planarity," + key);
  EXPECT_EQ(Complete({"report", "--only", "blocks,planarity,"}), afterComma);
  EXPECT_EQ(Complete({"report", "--only", "blocks,adj"}), Words{"blocks,adjacency_grid"});
}

// Each option and positional whose help names a file offers the folders and, when the help
// gives an extension, only the files of that extension.
TEST_F(CliCompletion, FileOptionsOfferFoldersAndFilesOfTheirExtension) {
  const fs::path dir =
      fs::temp_directory_path() / ("uzlovik-cli-completion-files-" + std::to_string(::getpid()));
  fs::create_directories(dir / "folder");
  const std::vector<std::string> extensions = {"bin", "txt", "graphml", "g6", "ini", "jpg", "dat"};
  for (const std::string& e : extensions) std::ofstream(dir / ("g." + e)) << "";
  const std::string prefix = dir.string() + "/";
  // What the completion of `prefix` should offer for these extensions (all files for none).
  const auto expected = [&](const std::set<std::string>& wanted) {
    Words files = {prefix + "folder"};
    for (const std::string& e : extensions)
      if (wanted.empty() || wanted.count(e)) files.insert(prefix + "g." + e);
    return files;
  };
  int fileOptions = 0;
  for (const std::string& command : Commands()) {
    const Help help = ReadHelp(command);
    for (const HelpEntry& option : help.options) {
      if (option.description.find("файл") == std::string::npos) continue;
      ++fileOptions;
      const std::string e = Extension(option.description);
      for (const std::string& name : option.names) {
        SCOPED_TRACE(command + " " + name);
        auto words = Before(command);
        words.insert(words.end(), {name, prefix});
        EXPECT_EQ(Complete(words),
                  expected(e.empty() ? std::set<std::string>{} : std::set<std::string>{e}));
      }
    }
    std::set<std::string> positional;
    for (const HelpEntry& p : help.positionals) positional.insert(Extension(p.description));
    if (positional.empty() || positional.count("")) continue;
    SCOPED_TRACE(command + " positionals");
    auto words = Before(command);
    words.push_back(prefix);
    EXPECT_EQ(Complete(words), expected(positional));
  }
  EXPECT_GE(fileOptions, 10) << "the graph sources, --options and --output name files";
  fs::remove_all(dir);
}

}  // namespace
