// End-to-end runs of the command-line tool: exit codes, stdout, stderr, files it writes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "run_cli.h"

namespace {

namespace fs = std::filesystem;
using uz::cli_test::ReadAll;
using uz::cli_test::RunCli;
using uz::cli_test::RunResult;

// Runs the command-line tool through RunCli with many argument lists and checks the exit code and
// the two output streams that come back. Tables of cases feed shared test bodies: one compares
// reports with stored files, one checks refusals, and two convert a graph and read the result
// back. Other tests parse the JSON report and check it against known graph facts or against a
// second run of the tool. Tests that need files write them to the temporary folder under names
// holding the process id and remove them as their last step, so an assertion that stops a test
// early leaves its files behind.
bool Regenerate() {
  // The variable's presence is what counts: an empty value or "0" also switches regeneration on.
  return std::getenv("UZLOVIK_REGENERATE_EXPECTED") != nullptr;
}

// Compares output with an expected file, or writes the file when regenerating.
void ExpectMatchesFile(const std::string& actual, const std::string& name) {
  const fs::path path = fs::path(UZLOVIK_CLI_EXPECTED) / name;
  if (Regenerate()) {
    // The temporary stream closes at the end of the statement, which flushes the file. Binary mode
    // keeps line ends as the tool wrote them. Nothing is compared on this path, so a regenerating
    // run accepts whatever the tool printed.
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  // A fatal assertion returns from this helper, which is why it must stay void; the calling test
  // goes on.
  ASSERT_TRUE(fs::exists(path)) << path << " is missing; run with UZLOVIK_REGENERATE_EXPECTED=1";
  EXPECT_EQ(actual, ReadAll(path))
      << "differs from " << path << " (regenerate with UZLOVIK_REGENERATE_EXPECTED=1)";
}

struct GoldenCase {
  const char* name;  // also the expected file's name
  std::vector<std::string> args;
};

// Four instantiations below share this fixture and its one test body. A new case in any of them
// needs a file of the same name among the expected ones, which a regenerating run creates.
class CliReport : public testing::TestWithParam<GoldenCase> {};

TEST_P(CliReport, OutputMatchesExpectedFile) {
  const RunResult r = RunCli(GetParam().args);
  // Fatal, because the JSON parse below would throw on the output of a failed run and hide the
  // message in stderr.
  ASSERT_EQ(r.code, 0) << r.err;
  // A successful report must also be silent on stderr, so a new warning there fails each of these
  // cases.
  EXPECT_EQ(r.err, "");
  // The tool writes JSON on one line; the expected files hold it indented, for review.
  const std::string name = GetParam().name;
  // The length test comes first so that the subtraction cannot wrap around on a short name.
  // "k3.txt" has six characters and passes it, but its last five are "3.txt", so it is compared as
  // plain text.
  const bool isJson = name.size() > 5 && name.substr(name.size() - 5) == ".json";
  // ordered_json keeps members in the order the tool printed them, so a changed order shows up as
  // a difference; plain json would sort the keys and hide it. dump adds no final newline, hence
  // the one appended here.
  ExpectMatchesFile(isJson ? nlohmann::ordered_json::parse(r.out).dump(2) + "\n" : r.out, name);
}

INSTANTIATE_TEST_SUITE_P(
    Golden, CliReport,
    testing::Values(
        GoldenCase{"k3.txt", {"report", "--template", "K3"}},
        GoldenCase{"k4_weighted_buttons.txt",
                   {"report", "--template", "K4", "--weighted", "--coloring", "--ostovs",
                    "--routes", "2", "--minpath", "1", "3"}},
        GoldenCase{"k33_directed.json",
                   {"report", "--template", "K33", "--directed", "--format", "json"}},
        GoldenCase{"network_flow.json",
                   {"report", "@data/network.bin", "--maxflow", "1", "4", "--format", "json"}},
        GoldenCase{
            "weighted_windows_minpath.txt",
            {"report", "@data/weighted_windows.bin", "--minpath", "1", "3", "--routes", "3"}},
        GoldenCase{
            "adjacency_directed.json",
            {"report", "--adjacency", "@data/adjacency.txt", "--directed", "--format", "json"}},
        GoldenCase{"incidence.txt", {"report", "--incidence", "@data/incidence.txt", "--weighted"}},
        GoldenCase{"edge_list_weighted.txt",
                   {"report", "--edge-list", "@data/edge_list.txt", "--weighted"}},
        GoldenCase{"adjacency_list_directed.json",
                   {"report", "--adjacency-list", "@data/adjacency_list.txt", "--directed",
                    "--format", "json"}}),
    [](const auto& info) {
      // GoogleTest takes only letters, digits and underscores in these names and needs them unique
      // within a suite. "k33_directed.json" becomes "k33_directed_json".
      std::string n = info.param.name;
      // The cast matters because isalnum is undefined for negative values, which a plain char may
      // hold.
      for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

// `--steps`: one small case of each method.
INSTANTIATE_TEST_SUITE_P(
    Steps, CliReport,
    testing::Values(GoldenCase{"steps_minpath.txt",
                               {"report", "@data/directed_weighted.bin", "--minpath", "1", "3",
                                "--steps", "minpath"}},
                    GoldenCase{"steps_maxflow.json",
                               {"report", "@data/network.bin", "--maxflow", "1", "4", "--steps",
                                "maxflow", "--format", "json"}},
                    GoldenCase{"steps_minostov.txt",
                               {"report", "@data/weighted_windows.bin", "--steps", "minostov"}}),
    [](const auto& info) {
      // Works as in the suite above; the extension stays in the name as a suffix.
      std::string n = info.param.name;
      for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

// A test name made of the expected file's name.
std::string GoldenName(const testing::TestParamInfo<GoldenCase>& info) {
  // Copies the name into a string that can be edited. Keeping the extension matters here:
  // GoldenCourse has the same stem once as .txt and once as .json, and without the suffix the two
  // test names would collide.
  std::string n = info.param.name;
  for (char& c : n)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
}

// The results `--only` names, and only those, with the requested buttons.
INSTANTIATE_TEST_SUITE_P(
    GoldenOnly, CliReport,
    testing::Values(GoldenCase{"petersen_only_blocks_components.txt",
                               {"report", "--template", "petersen", "--only", "blocks,components"}},
                    GoldenCase{"k4_only_grids_and_sets.txt",
                               {"report", "--template", "K4", "--directed", "--only",
                                "incidence_grid,smallest_dominating_sets,status,coloring",
                                "--coloring", "--seed", "1"}},
                    GoldenCase{"network_only_grids.json",
                               {"report", "@data/network.bin", "--only",
                                "adjacency_grid,incidence_grid", "--format", "json"}}),
    GoldenName);

// The traversals, distances, Euler and Hamilton: asked by `--traverse`, `--hamilton` and by
// name in `--only`, directed and undirected, with a negative cycle and without edges.
INSTANTIATE_TEST_SUITE_P(
    GoldenCourse, CliReport,
    testing::Values(
        GoldenCase{"petersen_course.json",
                   {"report", "--template", "petersen", "--traverse", "1", "--hamilton", "--only",
                    "distances,euler,traversal,topological_order,hamilton", "--format", "json"}},
        GoldenCase{
            "adjacency_list_directed_course.txt",
            {"report", "--adjacency-list", "@data/adjacency_list.txt", "--directed", "--traverse",
             "1", "--hamilton", "--only", "euler,distances,traversal,topological_order,hamilton"}},
        GoldenCase{
            "adjacency_list_directed_course.json",
            {"report", "--adjacency-list", "@data/adjacency_list.txt", "--directed", "--traverse",
             "2", "--only", "distances,traversal,topological_order", "--format", "json"}},
        GoldenCase{"negative_cycle_course.txt",
                   {"report", "--edge-list", "@data/negative_cycle.txt", "--weighted", "--directed",
                    "--traverse", "2", "--only", "distances,euler,traversal,topological_order"}},
        GoldenCase{"negative_cycle_course.json",
                   {"report", "--edge-list", "@data/negative_cycle.txt", "--weighted", "--directed",
                    "--only", "distances", "--format", "json"}},
        GoldenCase{"no_edges_course.txt",
                   {"report", "--adjacency-list", "@data/no_edges.txt", "--traverse", "2",
                    "--hamilton", "--only", "distances,euler,traversal,hamilton"}},
        GoldenCase{"k33_weighted_distances.txt",
                   {"report", "--edge-list", "@data/edge_list.txt", "--weighted", "--hamilton",
                    "--only", "distances,euler,status,hamilton"}}),
    GoldenName);

struct ErrorCase {
  // Used unchanged as the test's name, so it must consist of letters, digits and underscores and
  // be unique in the table.
  const char* name;
  std::vector<std::string> args;
};

// Holds command lines the tool must refuse. They all go through one body, so a refusal has the
// same shape whatever the cause: a bad file, a bad option or a vertex out of range.
class CliBadInput : public testing::TestWithParam<ErrorCase> {};

TEST_P(CliBadInput, ExitsTwoWithOneLineAndNoOutput) {
  const RunResult r = RunCli(GetParam().args);
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.out, "");
  // Must be fatal and come before the newline check. On an empty string find returns npos and
  // size() - 1 wraps to the same value, so that check would pass with no message at all.
  ASSERT_FALSE(r.err.empty());
  // The first newline has to be the last character, which proves both that the message is one line
  // and that the line is ended.
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
  // rfind with position 0 can match only at the start, so this is a prefix test that does not
  // search the whole message.
  EXPECT_EQ(r.err.rfind("uzlovik-cli: ", 0), 0u) << r.err;
}

// Vertices count from 1, so for K3 the values 0 and 4 lie just outside the valid range at either
// end. The unwritable and missing paths rely on there being no /nonexistent folder on the machine.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliBadInput,
    testing::Values(
        ErrorCase{"MissingFile", {"report", "/nonexistent/graph.bin"}},
        ErrorCase{"Folder", {"report", "/tmp"}},
        ErrorCase{"BadMatrix", {"report", "--adjacency", "@data/bad_matrix.txt"}},
        ErrorCase{"MissingMatrix", {"report", "--incidence", "/nonexistent.txt"}},
        ErrorCase{"RoutesTooLong", {"report", "--template", "K3", "--routes", "11"}},
        ErrorCase{"RoutesZero", {"report", "--template", "K3", "--routes", "0"}},
        ErrorCase{"MinPathVertex", {"report", "--template", "K3", "--minpath", "1", "4"}},
        ErrorCase{"MaxFlowVertex", {"report", "--template", "K3", "--maxflow", "0", "1"}},
        ErrorCase{"TraverseVertex", {"report", "--template", "K3", "--traverse", "4"}},
        ErrorCase{"TraverseZero", {"report", "--template", "K3", "--traverse", "0"}},
        ErrorCase{"TraverseEmptyGraph",
                  {"report", "--adjacency-list", "@data/no_edges.txt", "--traverse", "4"}},
        ErrorCase{"OnlyTraversal", {"report", "--template", "K3", "--only", "traversal"}},
        ErrorCase{"FlagsWithFile", {"report", "@data/network.bin", "--directed"}},
        ErrorCase{"NetworkWithTemplate", {"report", "--template", "K4", "--network"}},
        ErrorCase{"UnknownTemplate", {"report", "--template", "K7"}},
        ErrorCase{"TwoSources", {"report", "@data/network.bin", "--template", "K3"}},
        ErrorCase{"NoSource", {"report"}},
        ErrorCase{"UnknownOption", {"report", "--template", "K3", "--frobnicate"}},
        ErrorCase{"StepsWithoutVertices", {"report", "--template", "K3", "--steps", "minpath"}},
        ErrorCase{"StepsUnknownMethod", {"report", "--template", "K3", "--steps", "prim"}},
        ErrorCase{"StepsVertex",
                  {"report", "@data/network.bin", "--maxflow", "1", "9", "--steps", "maxflow"}},
        ErrorCase{"BadFormat", {"report", "--template", "K3", "--format", "xml"}},
        ErrorCase{"NoCommand", {}},
        ErrorCase{"ConvertWithoutMatrix", {"convert", "-o", "/tmp/x.bin"}},
        ErrorCase{"ConvertUnwritable",
                  {"convert", "--adjacency", "@data/adjacency.txt", "-o", "/nonexistent/x.bin"}},
        ErrorCase{"BadEdgeList", {"report", "--edge-list", "@data/bad_edge_list.txt"}},
        ErrorCase{"MissingAdjacencyList", {"report", "--adjacency-list", "/nonexistent.txt"}},
        ErrorCase{"EdgeListAndTemplate",
                  {"report", "--edge-list", "@data/edge_list.txt", "--template", "K3"}},
        ErrorCase{"GraphmlWithFlags", {"report", "--graphml", "@data/edge_list.txt", "--directed"}},
        ErrorCase{"EdgeListAsGraphml", {"report", "--graphml", "@data/edge_list.txt"}},
        ErrorCase{"ConvertToUnknownFormat",
                  {"convert", "--edge-list", "@data/edge_list.txt", "--to", "xml", "-o", "/tmp/x"}},
        ErrorCase{"OnlyUnknownName", {"report", "--template", "K3", "--only", "blocks,bloks"}},
        ErrorCase{"OnlyEmptyList", {"report", "--template", "K3", "--only", ""}},
        ErrorCase{"OnlyTrailingComma", {"report", "--template", "K3", "--only", "blocks,"}},
        ErrorCase{"OnlyButtonResult", {"report", "--template", "K3", "--only", "coloring"}},
        ErrorCase{"LimitNegative", {"report", "--template", "K3", "--limit", "-1"}},
        ErrorCase{"LimitNotANumber", {"report", "--template", "K3", "--limit", "all"}},
        ErrorCase{"RenderMissing", {"render", "/nonexistent.bin", "/tmp/x.jpg"}},
        ErrorCase{"RenderUnwritable", {"render", "@data/network.bin", "/nonexistent/x.jpg"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Both options must refuse a bad start vertex in the same words, apart from the option's own name.
// The messages are compared in full, so rewording one of them means changing both here.
TEST(CliTraverse, K3StartOutOfRangeRefusedAsTheShortestPathsStart) {
  const RunResult traverse = RunCli({"report", "--template", "K3", "--traverse", "4"});
  const RunResult minpath = RunCli({"report", "--template", "K3", "--minpath", "4", "1"});
  EXPECT_EQ(traverse.code, minpath.code);
  EXPECT_EQ(traverse.err, "uzlovik-cli: --traverse: нет вершины 4 (вершин 3)\n");
  EXPECT_EQ(minpath.err, "uzlovik-cli: --minpath: нет вершины 4 (вершин 3)\n");
}

TEST(CliHelp, HelpAndVersionExitZero) {
  RunResult r = RunCli({"--help"});
  EXPECT_EQ(r.code, 0);
  // Looks for a single command name, which leaves the rest of the help text free to change.
  EXPECT_NE(r.out.find("report"), std::string::npos);
  r = RunCli({"--version"});
  EXPECT_EQ(r.code, 0);
  // The version macro has to expand to a string literal, since it is joined to its neighbours at
  // compile time.
  EXPECT_EQ(r.out, "uzlovik-cli " UZLOVIK_PROJECT_VERSION "\n");
}

// Runs the tool and parses its stdout. The keys end up sorted, so comparisons made through this
// helper ignore member order; tests that care about order parse with ordered_json themselves.
nlohmann::json Json(const std::vector<std::string>& args) {
  const RunResult r = RunCli(args);
  // A fatal assertion is not allowed in a function that returns a value. After a failed run with
  // no output the parse below throws, which fails the calling test as well.
  EXPECT_EQ(r.code, 0) << r.err;
  return nlohmann::json::parse(r.out);
}

// Each entry must be an object with a string under "text"; a value of another type throws during
// the conversion.
std::vector<std::string> Texts(const nlohmann::json& entries) {
  std::vector<std::string> t;
  for (const auto& e : entries) t.push_back(e["text"]);
  return t;
}

TEST(CliReportJson, TemplatesGiveTextbookResults) {
  const auto k5 = Json({"report", "--template", "K5", "--format", "json"});
  // K5 has 10 edges, one more than the 3 * 5 - 6 = 9 that a planar graph on five vertices can
  // have.
  EXPECT_EQ(k5["planarity"], "Граф не планарен");
  EXPECT_EQ(k5["status"]["complete"], "Клика 5");
  // With 10 edges, 5 vertices and one component the cyclomatic number is 10 - 5 + 1 = 6 and the
  // cocyclomatic number is 5 - 1 = 4.
  EXPECT_EQ(k5["fundamental"]["cyclomatic"], "Цикломатическое число 6");
  EXPECT_EQ(k5["fundamental"]["cocyclomatic"], "Коцикломатическое число 4");

  const auto p =
      Json({"report", "--template", "petersen", "--ostovs", "--coloring", "--format", "json"});
  EXPECT_EQ(p["spanning_trees"]["count"], "Количество остовов 2000");
  // With --ostovs the trees are listed as well as counted, so the list has to be as long as the
  // number in the label.
  EXPECT_EQ(p["spanning_trees"]["entries"].size(), 2000u);
  EXPECT_EQ(p["status"]["regular"], "3 однородный");
  EXPECT_EQ(p["status"]["complete"], "Не Клика");
  // This member says only that the graph may be planar, although the Petersen graph is not: its 15
  // edges are under the bound of 3 * 10 - 6 = 24. The definite answer is in "planarity_exact",
  // which a later test checks.
  EXPECT_EQ(p["planarity"], "Граф может быть планарен");
  // Pins one particular 3-colouring, covering the ten vertices once each as 4 + 3 + 3. A colouring
  // method that visits vertices in another order could give a different valid answer and still
  // fail here.
  EXPECT_EQ(p["coloring"]["classes"], nlohmann::json::parse("[[1,3,9,10],[4,7,8],[2,5,6]]"));
  EXPECT_EQ(p["coloring"]["label"], "Полученное хроматическое число: 3");
  // In the Petersen graph a largest independent set has 4 vertices and a smallest dominating set
  // has 3.
  for (const auto& s : p["largest_independent_sets"]) EXPECT_EQ(s["vertices"].size(), 4u);
  for (const auto& s : p["smallest_dominating_sets"]) EXPECT_EQ(s["vertices"].size(), 3u);

  const auto k6 = Json({"report", "--template", "K6", "--ostovs", "--format", "json"});
  // Cayley's formula gives 6^(6-2) = 1296 spanning trees for K6.
  EXPECT_EQ(k6["spanning_trees"]["count"], "Количество остовов 1296");
}

TEST(CliReportJson, DirectedColoringAndFlowOnNonNetwork) {
  const auto d = Json({"report", "--template", "K4", "--directed", "--coloring", "--maxflow", "1",
                       "2", "--format", "json"});
  // For a directed graph the label stays without a number and the list of classes is empty, yet
  // the run still succeeds.
  EXPECT_EQ(d["coloring"]["label"], "Полученное хроматическое число:");
  EXPECT_TRUE(d["coloring"]["classes"].empty());
  // Asking for a flow in a graph that is not a network is no error either: the label is null and
  // the one entry carries the explanation.
  EXPECT_TRUE(d["max_flow"]["label"].is_null());
  EXPECT_EQ(Texts(d["max_flow"]["entries"]), std::vector<std::string>{"Граф не является сетью"});
  // Direction affects the two kinds of set differently: independent sets come out empty while
  // dominating sets are still listed.
  EXPECT_TRUE(d["independent_sets"].empty());
  EXPECT_FALSE(d["dominating_sets"].empty());
}

// Each name of `--only` gives its member exactly as the whole report has it, besides
// "graph" and "truncated" only; the text keeps the sections of the named results.
TEST(CliReportOnly, EachNameGivesItsMemberAsTheWholeReport) {
  // The shared start of both halves of the test: the JSON runs add a format and a name to it, and
  // the text run at the end adds just --only.
  const std::vector<std::string> graph = {"report", "--template", "K4", "--weighted"};
  auto args = graph;
  args.insert(args.end(), {"--format", "json"});
  const auto whole = Json(args);
  const char* const names[] = {"status",
                               "components",
                               "blocks",
                               "spanning_forest",
                               "fundamental",
                               "cliques",
                               "planarity",
                               "independent_sets",
                               "largest_independent_sets",
                               "dominating_sets",
                               "smallest_dominating_sets",
                               "adjacency_grid",
                               "incidence_grid"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    // Starts from a fresh copy for each name, so that the --only options do not pile up.
    auto only = args;
    only.insert(only.end(), {"--only", name});
    const RunResult run = RunCli(only);
    ASSERT_EQ(run.code, 0) << run.err;
    const auto narrowed = nlohmann::json::parse(run.out);
    // The same output is parsed twice: this copy keeps the printed order for the key check, and
    // the sorted one is compared with the whole report.
    const auto ordered = nlohmann::ordered_json::parse(run.out);
    std::vector<std::string> keys;
    for (auto it = ordered.begin(); it != ordered.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"graph", name, "truncated"}));
    EXPECT_EQ(narrowed[name], whole[name]);
    EXPECT_EQ(narrowed["graph"], whole["graph"]);
  }
  auto text = graph;
  text.insert(text.end(), {"--only", "planarity,fundamental"});
  const RunResult r = RunCli(text);
  ASSERT_EQ(r.code, 0) << r.err;
  // The match includes the line after the heading, so a heading with an empty section would not
  // pass.
  EXPECT_NE(r.out.find("== Планарность ==\nГраф может быть планарен\n"), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("== Фунд. множества =="), std::string::npos);
  EXPECT_EQ(r.out.find("Клики"), std::string::npos) << "cliques were not asked for";
  EXPECT_EQ(r.out.find("== Матрицы =="), std::string::npos);
}

TEST(CliReportOnly, UnknownNameListsTheKnownOnes) {
  const RunResult r = RunCli({"report", "--template", "K3", "--only", "components,grid"});
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("grid"), std::string::npos) << r.err;
  // Two neighbouring names with their separator show that the message lists the known names,
  // without pinning the full list.
  EXPECT_NE(r.err.find("adjacency_grid, incidence_grid"), std::string::npos) << r.err;
  const RunResult button = RunCli({"report", "--template", "K3", "--only", "routes"});
  EXPECT_NE(button.err.find("--routes"), std::string::npos) << button.err;
}

// A button's result named by `--only` without its option: the message names the option that
// asks for it. With the option, `--only` prints the result when it names it, and only then.
TEST(CliReportOnly, ButtonResultNamesTheOptionThatGivesIt) {
  // Pairs the name of a result, which is also its JSON key, with the option and arguments that ask
  // for it. All the vertex numbers used exist in K4.
  const std::pair<const char*, std::vector<std::string>> buttons[] = {
      {"coloring", {"--coloring"}},
      {"spanning_trees", {"--ostovs"}},
      {"routes", {"--routes", "2"}},
      {"shortest_path", {"--minpath", "1", "2"}},
      {"max_flow", {"--maxflow", "1", "2"}}};
  for (const auto& [key, option] : buttons) {
    SCOPED_TRACE(key);
    const RunResult r = RunCli({"report", "--template", "K4", "--only", key});
    EXPECT_EQ(r.code, 2);
    // The leading blank and the newline make the option the last word of the message. For "routes"
    // the text looked for is " --routes" followed by the line's end.
    EXPECT_NE(r.err.find(" " + option[0] + "\n"), std::string::npos) << r.err;
    for (const bool named : {true, false}) {
      // The option is given in both rounds and only the list changes. With "status,coloring" the
      // report holds both members; with "status" the colouring is left out although --coloring was
      // passed.
      std::vector<std::string> args = {"report", "--template", "K4", "--only",
                                       named ? std::string("status,") + key : "status"};
      args.insert(args.end(), option.begin(), option.end());
      args.insert(args.end(), {"--format", "json"});
      const auto report = nlohmann::ordered_json::parse(RunCli(args).out);
      std::vector<std::string> keys;
      for (auto it = report.begin(); it != report.end(); ++it) keys.push_back(it.key());
      const std::vector<std::string> expected =
          named ? std::vector<std::string>{"graph", "status", key, "truncated"}
                : std::vector<std::string>{"graph", "status", "truncated"};
      EXPECT_EQ(keys, expected);
    }
  }
}

TEST(CliConvert, SavedMatrixReadsBackAsTheSameGraph) {
  const fs::path out =
      fs::temp_directory_path() / ("uzlovik-cli-convert-" + std::to_string(::getpid()) + ".bin");
  // --directed is given here but not when the saved file is read, so the direction has to come
  // from the file itself.
  RunResult r =
      RunCli({"convert", "--incidence", "@data/incidence.txt", "--directed", "-o", out.string()});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "");
  const auto fromFile = Json({"report", out.string(), "--format", "json"});
  const auto direct =
      Json({"report", "--incidence", "@data/incidence.txt", "--directed", "--format", "json"});
  EXPECT_EQ(fromFile["incidence_grid"], direct["incidence_grid"]);
  EXPECT_EQ(fromFile["graph"]["Orgraph"], true);
  fs::remove(out);
}

TEST(CliRender, WritesJpeg) {
  const fs::path out =
      fs::temp_directory_path() / ("uzlovik-cli-render-" + std::to_string(::getpid()) + ".jpg");
  // Without UZLOVIK_CLI_RENDERS the block below checks the refusal and returns, so the JPEG checks
  // are not reached in such a build.
  const RunResult r = RunCli({"render", "@data/network.bin", out.string()});
#ifndef UZLOVIK_CLI_RENDERS
  // A build without Qt says so and writes nothing.
  EXPECT_NE(r.code, 0);
  EXPECT_NE(r.err.find("без Qt"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(out));
  return;
#endif
  ASSERT_EQ(r.code, 0) << r.err;
  const std::string jpeg = ReadAll(out);
  ASSERT_GE(jpeg.size(), 4u);
  // FF D8 is the marker that starts every JPEG stream; the picture itself is not checked.
  EXPECT_EQ(jpeg.substr(0, 2), "\xFF\xD8");
  fs::remove(out);
}

// Checks that `k` (the "kuratowski" member) is a subdivision of K5 or K3,3 inside the graph
// whose incidence grid is `incidence`: its edges are the graph's, the branch vertices have
// degree 4 (K5) or 3 (K3,3) in it and the others 2, and following the paths from the branch
// vertices joins every pair of them (K5) or every pair across the two sides (K3,3) once.
void ExpectKuratowskiSubgraph(const nlohmann::json& k, const nlohmann::json& incidence) {
  // Row 0 and column 0 of the grid are headers, hence the minus one here and below. Vertices and
  // edges are therefore numbered from 1, and the grid can be indexed by those numbers directly.
  const int n = static_cast<int>(incidence.size()) - 1;
  const int m = n > 0 ? static_cast<int>(incidence[0].size()) - 1 : 0;
  // One extra slot lets an edge's number serve as its index. A 0 means an end not found yet, which
  // is unambiguous because no vertex has that number.
  std::vector<std::pair<int, int>> ends(static_cast<std::size_t>(m) + 1, {0, 0});
  for (int j = 1; j <= m; ++j)
    for (int v = 1; v <= n; ++v)
      if (incidence[v][j] != "0") (ends[j].first ? ends[j].second : ends[j].first) = v;
  const bool k5 = k["kind"] == "K5";
  ASSERT_TRUE(k5 || k["kind"] == "K33") << k;
  const std::vector<int> vertices = k["vertices"], edges = k["edges"];
  // The list of vertices must begin with the branch vertices, 5 for K5 or 6 for K3,3; those on the
  // paths between them follow.
  const std::size_t branches = k5 ? 5 : 6;
  ASSERT_GE(vertices.size(), branches);
  std::map<int, std::vector<int>> incident;  // vertex → its edges in the subgraph
  for (int v : vertices) {
    // The range checks here and on the edges come before the numbers are used as keys and indexes.
    ASSERT_TRUE(v >= 1 && v <= n) << v;
    ASSERT_TRUE(incident.emplace(v, std::vector<int>{}).second) << "vertex twice: " << v;
  }
  std::set<int> edgeSet;
  for (int e : edges) {
    ASSERT_TRUE(e >= 1 && e <= m) << e;
    ASSERT_TRUE(edgeSet.insert(e).second) << "edge twice: " << e;
    for (int v : {ends[e].first, ends[e].second}) {
      // Both ends of each edge must be among the listed vertices; an end still at 0 fails here as
      // well.
      ASSERT_TRUE(incident.count(v)) << "e" << e << " leaves the subgraph at v" << v;
      incident[v].push_back(e);
    }
  }
  const std::set<int> branch(vertices.begin(), vertices.begin() + branches);
  // A branch vertex needs 5 - 1 = 4 edges in K5 and 6 - 3 = 3 in K3,3, one for each vertex it is
  // joined to.
  for (const auto& [v, es] : incident)
    EXPECT_EQ(es.size(), branch.count(v) ? branches - (k5 ? 1 : 3) : 2u) << "degree of v" << v;
  // Walk each path from a branch vertex to the branch vertex at its other end.
  std::set<std::pair<int, int>> joined;
  // Counts edge steps over all walks. Each path is walked once from either end, so a valid
  // subgraph gives exactly twice its number of edges.
  std::size_t walked = 0;
  for (int b : branch)
    for (int first : incident[b]) {
      int at = b, e = first;
      for (;;) {
        ++walked;
        at = ends[e].first == at ? ends[e].second : ends[e].first;
        // Has to come before the next edge is picked, because the choice below assumes a vertex
        // with just two edges.
        if (branch.count(at)) break;
        const auto& es = incident[at];
        // A vertex inside a path has two edges, so the way on is the one the walk did not arrive
        // by.
        e = es[0] == e ? es[1] : es[0];
        // Turns a walk that would go round forever into a failure, since valid walks together
        // never take more steps than this.
        ASSERT_LE(walked, 2 * edges.size()) << "a path runs in a circle";
      }
      ASSERT_NE(at, b) << "a path returns to v" << b;
      // Ordering the pair makes the walks from both ends give the same entry. Two paths between
      // the same two vertices also merge into one, which then leaves the total below too small.
      joined.insert({std::min(b, at), std::max(b, at)});
    }
  EXPECT_EQ(walked, 2 * edges.size()) << "every edge on one path";
  if (k5) {
    // Five branch vertices form 5 * 4 / 2 = 10 pairs; in the other case three on each side form 3
    // * 3 = 9.
    EXPECT_EQ(joined.size(), 10u);
  } else {
    EXPECT_EQ(joined.size(), 9u);
    // The first three vertices are one side of K3,3 and the next three the other, so exactly one
    // end of each joined pair must be in this set.
    const std::set<int> side(vertices.begin(), vertices.begin() + 3);
    for (const auto& [a, b] : joined) EXPECT_NE(side.count(a), side.count(b)) << a << "-" << b;
  }
}

TEST(CliReportJson, NonPlanarGraphsCarryAValidKuratowskiSubgraph) {
  for (const char* t : {"K5", "K33", "petersen"}) {
    SCOPED_TRACE(t);
    const auto r = Json({"report", "--template", t, "--directed", "--format", "json"});
    // Fatal, since the certificate read on the next line is expected only for a graph that is not
    // planar.
    ASSERT_EQ(r["planarity_exact"]["planar"], false);
    ExpectKuratowskiSubgraph(r["planarity_exact"]["kuratowski"], r["incidence_grid"]);
  }
  const auto k4 = Json({"report", "--template", "K4", "--format", "json"});
  // Comparing the whole member also proves that a planar graph carries no "kuratowski" key.
  EXPECT_EQ(k4["planarity_exact"], nlohmann::json::parse(R"({"planar":true})"));
  // Random graphs of 7 to 12 vertices, about half of all pairs joined.
  const fs::path file =
      fs::temp_directory_path() / ("uzlovik-cli-random-" + std::to_string(::getpid()) + ".txt");
  int nonPlanar = 0;
  for (unsigned seed = 1; seed <= 24; ++seed) {
    // The sequence of mt19937 is fixed by the C++ standard, and plain remainders are used instead
    // of a distribution, whose results may differ between libraries. Each seed thus gives the same
    // graph everywhere.
    std::mt19937 rng(seed);
    const int n = 7 + static_cast<int>(rng() % 6);
    std::ostringstream text;
    int m = 0;
    for (int a = 1; a <= n; ++a)
      for (int b = a + 1; b <= n; ++b)
        if (rng() % 100 < 45) text << a << ' ' << b << '\n', ++m;
    // A line with n alone names the last vertex even when the random draw gave it no edge.
    text << n << '\n';
    std::ofstream(file) << text.str();
    const auto r = Json({"report", "--edge-list", file.string(), "--format", "json"});
    // Puts the seed and the whole edge list into any failure message, enough to repeat the run by
    // hand.
    SCOPED_TRACE("seed " + std::to_string(seed) + "\n" + text.str());
    if (r["planarity_exact"]["planar"] == true) {
      EXPECT_FALSE(r["planarity_exact"].contains("kuratowski"));
      // Holds for simple graphs with at least three vertices, which these are. With 7 vertices a
      // planar answer allows at most 3 * 7 - 6 = 15 edges.
      EXPECT_LE(m, 3 * n - 6) << "Euler's bound";
      continue;
    }
    ++nonPlanar;
    ExpectKuratowskiSubgraph(r["planarity_exact"]["kuratowski"], r["incidence_grid"]);
  }
  fs::remove(file);
  // Guards the test itself: if nearly all the graphs were planar, the certificate check would
  // hardly run.
  EXPECT_GE(nonPlanar, 8) << "the table tests certificates";
}

TEST(CliReportJson, SpanningTreeCountAndFundamentalMatrices) {
  const auto p = Json({"report", "--template", "petersen", "--format", "json"});
  // The number is given without --ostovs here, so it does not depend on the trees being listed.
  EXPECT_EQ(p["spanning_forest"]["spanning_tree_count"], "2000");
  const auto& fund = p["fundamental"];
  // Fatal, because the loop below uses a row's number as the index into the list of cycles or
  // cuts.
  ASSERT_EQ(fund["cycle_matrix"].size(), fund["cycles"].size());
  ASSERT_EQ(fund["cut_matrix"].size(), fund["cuts"].size());
  for (const char* kind : {"cycle", "cut"}) {
    const auto& rows = fund[std::string(kind) + "_matrix"];
    const auto& list = fund[std::string(kind) + "s"];
    for (std::size_t r = 0; r < rows.size(); ++r) {
      // The Petersen graph has 15 edges, and each row has one column for each of them.
      ASSERT_EQ(rows[r].size(), 15u);
      std::set<int> ones, listed(list[r]["edges"].begin(), list[r]["edges"].end());
      for (std::size_t j = 0; j < rows[r].size(); ++j) {
        // Columns count from 0 and edges from 1, so ones in columns 0 and 4 stand for edges 1 and
        // 5.
        if (rows[r][j] != 0) ones.insert(static_cast<int>(j) + 1);
        EXPECT_TRUE(rows[r][j] == 0 || rows[r][j] == 1) << kind << " " << r;
      }
      EXPECT_EQ(ones, listed) << kind << " row " << r;
    }
  }
  // Directed: the chord of each cycle is +1, edges against it −1.
  const auto d = Json({"report", "--template", "K4", "--directed", "--format", "json"});
  bool againstSeen = false;
  // Asks only that some edge runs against its cycle, since which ones do depends on the chosen
  // spanning tree.
  for (const auto& row : d["fundamental"]["cycle_matrix"])
    for (const auto& v : row) againstSeen |= v == -1;
  EXPECT_TRUE(againstSeen);
}

struct ConvertCase {
  const char* to;
  const char* readOption;  // empty: the file itself
  bool keepsWeights;
};

class CliConvertTo : public testing::TestWithParam<ConvertCase> {};

TEST_P(CliConvertTo, EdgeListConvertedReadsBackAsTheSameGraph) {
  const ConvertCase& c = GetParam();
  // The format is part of the name as well as the process id, so the cases do not share a file.
  const fs::path out =
      fs::temp_directory_path() / ("uzlovik-cli-to-" + std::to_string(::getpid()) + "-" + c.to);
  const RunResult r = RunCli({"convert", "--edge-list", "@data/edge_list.txt", "--weighted", "--to",
                              c.to, "-o", out.string()});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "");
  std::vector<std::string> args = {"report", "--format", "json"};
  // Tests the first character, which is the terminator for an empty string. In that case the path
  // goes in alone as the positional argument; otherwise it must directly follow its option.
  if (*c.readOption) args.push_back(c.readOption);
  args.push_back(out.string());
  // The two text lists are told again to read weights. A GraphML or binary file gets no such flag;
  // the refused cases above show that --directed is not accepted with either.
  if (*c.readOption && std::string(c.readOption) != "--graphml") args.push_back("--weighted");
  const auto back = Json(args);
  const auto direct =
      Json({"report", "--edge-list", "@data/edge_list.txt", "--weighted", "--format", "json"});
  EXPECT_EQ(back["incidence_grid"], direct["incidence_grid"]);
  // The adjacency list drops the weights, so for it the comparison ends with the incidence grid,
  // which does not depend on them.
  if (c.keepsWeights) {
    EXPECT_EQ(back["graph"], direct["graph"]);
    EXPECT_EQ(back["spanning_forest"], direct["spanning_forest"]) << "the weights are kept";
  }
  fs::remove(out);
}

INSTANTIATE_TEST_SUITE_P(Formats, CliConvertTo,
                         testing::Values(ConvertCase{"edge-list", "--edge-list", true},
                                         ConvertCase{"adjacency-list", "--adjacency-list", false},
                                         ConvertCase{"graphml", "--graphml", true},
                                         ConvertCase{"bin", "", true}),
                         [](const auto& info) {
                           std::string n = info.param.to;
                           // The hyphen is the one character in these format names that a test
                           // name may not contain: "edge-list" becomes "edge_list".
                           for (char& ch : n)
                             if (ch == '-') ch = '_';
                           return n;
                         });

// graph6 holds undirected graphs without weights: such a graph converts and reads back; any
// other is refused with the reason and exit status 2, and no file is written.
struct Graph6Case {
  const char* name;
  std::vector<std::string> flags;  // how the edge list is read
  const char* text;                // the edge list
  int code;
  // The whole of stderr, compared exactly; empty for the case that succeeds.
  const char* err;
};

class CliGraph6 : public testing::TestWithParam<Graph6Case> {};

TEST_P(CliGraph6, EdgeListConvertsOrIsRefused) {
  const Graph6Case& c = GetParam();
  // A folder of its own holds both input and output, so one call at the end clears everything,
  // whether or not the output was written.
  const fs::path dir = fs::temp_directory_path() / ("uzlovik-g6-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string in = (dir / "g.txt").string(), out = (dir / "g.g6").string();
  std::ofstream(in) << c.text;
  std::vector<std::string> args = {"convert", "--edge-list", in};
  args.insert(args.end(), c.flags.begin(), c.flags.end());
  args.insert(args.end(), {"--to", "graph6", "-o", out});
  const RunResult r = RunCli(args);
  EXPECT_EQ(r.code, c.code) << r.err;
  EXPECT_EQ(r.err, c.err);
  if (c.code == 0) {
    // In graph6 the first character is the vertex count plus 63, so 4 gives "C". All six edges of
    // K4 are present, which makes the bits 111111, or 63, and adding 63 again gives 126, "~".
    EXPECT_EQ(ReadAll(out), "C~\n");
    const auto back = Json({"report", "--graph6", out, "--format", "json"});
    const auto direct = Json({"report", "--template", "K4", "--format", "json"});
    EXPECT_EQ(back["incidence_grid"], direct["incidence_grid"]);
  } else {
    // A refusal must leave no output behind, not even an empty file.
    EXPECT_FALSE(fs::exists(out));
  }
  fs::remove_all(dir);
}

// The weighted case passes no flag: the third number on its line is enough for the conversion to
// be refused because of weights.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliGraph6,
    testing::Values(
        Graph6Case{"Undirected", {}, "1 2\n1 3\n2 3\n1 4\n2 4\n3 4\n", 0, ""},
        Graph6Case{
            "Directed",
            {"--directed"},
            "1 2\n",
            2,
            "uzlovik-cli: graph6 хранит только неориентированные графы: ориентированный граф "
            "не записан\n"},
        Graph6Case{"Weighted",
                   {},
                   "1 2 5\n",
                   2,
                   "uzlovik-cli: graph6 не хранит веса и потоки: граф с весами не записан\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
