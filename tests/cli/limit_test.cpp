// The report's output limit (`report --limit`), `--only` over every result and write errors:
// each case's exit code, message, printed members, the lists "truncated" names and the text's
// line after a cut list.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "run_cli.h"

namespace {

using uz::cli_test::Quote;
using uz::cli_test::RunCli;
using uz::cli_test::RunCommand;
using uz::cli_test::RunResult;

struct LimitCase {
  const char* name;
  std::vector<std::string> args;
  /// For a JSON report: its members in order and its "truncated" member; empty for a text one.
  std::vector<std::string> keys;
  const char* truncated = "[]";
  /// A line the text holds (for a text report).
  const char* line = "";
};

class CliLimit : public testing::TestWithParam<LimitCase> {};

TEST_P(CliLimit, CutListsMarkedWithTheirCounts) {
  const LimitCase& c = GetParam();
  const RunResult r = RunCli(c.args);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  if (c.keys.empty()) {
    EXPECT_NE(r.out.find(std::string("\n") + c.line + "\n"), std::string::npos) << r.out;
    return;
  }
  const auto report = nlohmann::ordered_json::parse(r.out);
  std::vector<std::string> keys;
  for (auto it = report.begin(); it != report.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, c.keys);
  EXPECT_EQ(report["truncated"], nlohmann::ordered_json::parse(c.truncated));
}

const std::vector<std::string> kK4Lists = {
    "report",
    "--template",
    "K4",
    "--only",
    "fundamental,cliques,independent_sets,dominating_sets,adjacency_grid",
    "--limit",
    "2",
    "--format",
    "json"};

INSTANTIATE_TEST_SUITE_P(
    Cases, CliLimit,
    testing::Values(
        // K4: 3 fundamental cycles and cuts, one clique, 4 independent sets, 14 dominating
        // sets, 5 grid rows.
        LimitCase{"ListsAndGridsCutWithCounts",
                  kK4Lists,
                  {"graph", "fundamental", "cliques", "independent_sets", "dominating_sets",
                   "adjacency_grid", "truncated"},
                  R"([{"list":"fundamental.cycles","shown":2,"count":3},
                      {"list":"fundamental.cuts","shown":2,"count":3},
                      {"list":"fundamental.cycle_matrix","shown":2,"count":3},
                      {"list":"fundamental.cut_matrix","shown":2,"count":3},
                      {"list":"independent_sets","shown":2,"count":4},
                      {"list":"dominating_sets","shown":2,"count":14},
                      {"list":"adjacency_grid","shown":2,"count":5}])"},
        LimitCase{"LimitZeroWritesEverything",
                  {"report", "--template", "K4", "--limit", "0", "--format", "json"},
                  {"graph", "status", "components", "blocks", "spanning_forest", "fundamental",
                   "cliques", "planarity", "planarity_exact", "independent_sets",
                   "largest_independent_sets", "dominating_sets", "smallest_dominating_sets",
                   "adjacency_grid", "incidence_grid", "truncated"}},
        // The search stops at the limit: the count is Kirchhoff's when the spanning forest
        // is computed, unknown otherwise.
        LimitCase{"SpanningTreesCountedByKirchhoff",
                  {"report", "--template", "K4", "--ostovs", "--limit", "3", "--only",
                   "spanning_forest,spanning_trees", "--format", "json"},
                  {"graph", "spanning_forest", "spanning_trees", "truncated"},
                  R"([{"list":"spanning_trees.entries","shown":3,"count":16}])"},
        LimitCase{"RoutesStoppedWithoutCount",
                  {"report", "--template", "K4", "--routes", "3", "--limit", "5", "--only",
                   "routes", "--format", "json"},
                  {"graph", "routes", "truncated"},
                  R"([{"list":"routes.entries","shown":5,"count":null}])"},
        // 16 384 maximal independent sets, all of them largest: the default limit.
        LimitCase{"DefaultLimitCutsLongLists",
                  {"report", "--edge-list", "@data/disjoint_edges_14.txt", "--only",
                   "independent_sets,largest_independent_sets", "--format", "json"},
                  {"graph", "independent_sets", "largest_independent_sets", "truncated"},
                  R"([{"list":"independent_sets","shown":10000,"count":16384},
                      {"list":"largest_independent_sets","shown":10000,"count":16384}])"},
        LimitCase{"OnlyGraphLeavesOutRoutesAndColouring",
                  {"report", "--template", "K4", "--routes", "3", "--coloring", "--only", "graph",
                   "--format", "json"},
                  {"graph", "truncated"}},
        LimitCase{
            "OnlyColouringWithItsOption",
            {"report", "--template", "K4", "--coloring", "--only", "coloring", "--format", "json"},
            {"graph", "coloring", "truncated"}},
        LimitCase{"TextSaysHowManyEntriesOfHowMany",
                  {"report", "--template", "K4", "--limit", "2", "--only", "independent_sets"},
                  {},
                  "",
                  "  … показано записей: 2 из 4 (все — с --limit 0)"},
        LimitCase{"TextSaysHowManyGridRowsOfHowMany",
                  {"report", "--template", "K4", "--limit", "3", "--only", "incidence_grid"},
                  {},
                  "",
                  "  … показано строк: 3 из 5 (все — с --limit 0)"},
        LimitCase{
            "TextSaysTheSearchStopped",
            {"report", "--template", "K4", "--routes", "3", "--limit", "5", "--only", "routes"},
            {},
            "",
            "  … (список остановлен на пределе)"}),
    [](const auto& info) { return std::string(info.param.name); });

// A write error ends the run with exit 1 and the system's reason, in text and JSON, whatever
// the limit.
class CliWriteError : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(CliWriteError, FullDeviceEndsTheRunWithTheReason) {
  std::string cmd = Quote(UZLOVIK_CLI);
  for (const std::string& a : GetParam()) cmd += " " + Quote(a);
  const RunResult r = RunCommand(cmd + " >/dev/full");
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "uzlovik-cli: Ошибка записи: No space left on device\n");
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, CliWriteError,
    testing::Values(std::vector<std::string>{"report", "--template", "K6", "--routes", "10"},
                    std::vector<std::string>{"report", "--template", "K6", "--routes", "10",
                                             "--limit", "0", "--format", "json"},
                    std::vector<std::string>{"report", "--template", "K3"},
                    std::vector<std::string>{"report", "--template", "K3", "--steps", "minostov"}));

}  // namespace
