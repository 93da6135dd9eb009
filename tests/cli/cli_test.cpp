// End-to-end runs of the command-line tool: exit codes, stdout, stderr, files it writes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct RunResult {
  int code = -1;
  std::string out;
  std::string err;
};

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Quote(const std::string& arg) {
  std::string q = "'";
  for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Runs the tool with `args` (words; "@data/" at the start of one names a test data file).
RunResult RunCli(const std::vector<std::string>& args) {
  const fs::path errFile =
      fs::temp_directory_path() / ("uzlovik-cli-err-" + std::to_string(::getpid()));
  std::string cmd = Quote(UZLOVIK_CLI);
  for (const auto& a : args) {
    const std::string prefix = "@data/";
    cmd += " " + Quote(a.rfind(prefix, 0) == 0
                           ? std::string(UZLOVIK_CLI_DATA) + "/" + a.substr(prefix.size())
                           : a);
  }
  cmd += " 2>" + Quote(errFile.string());
  RunResult r;
  FILE* pipe = ::popen(cmd.c_str(), "r");
  if (!pipe) return r;
  char buffer[65536];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) r.out.append(buffer, n);
  const int status = ::pclose(pipe);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.err = ReadAll(errFile);
  fs::remove(errFile);
  return r;
}

bool Regenerate() {
  return std::getenv("UZLOVIK_REGENERATE_EXPECTED") != nullptr;
}

// Compares output with an expected file, or writes the file when regenerating.
void ExpectMatchesFile(const std::string& actual, const std::string& name) {
  const fs::path path = fs::path(UZLOVIK_CLI_EXPECTED) / name;
  if (Regenerate()) {
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  ASSERT_TRUE(fs::exists(path)) << path << " is missing; run with UZLOVIK_REGENERATE_EXPECTED=1";
  EXPECT_EQ(actual, ReadAll(path))
      << "differs from " << path << " (regenerate with UZLOVIK_REGENERATE_EXPECTED=1)";
}

struct GoldenCase {
  const char* name;  // also the expected file's name
  std::vector<std::string> args;
};

class CliReport : public testing::TestWithParam<GoldenCase> {};

TEST_P(CliReport, OutputMatchesExpectedFile) {
  const RunResult r = RunCli(GetParam().args);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // The tool writes JSON on one line; the expected files hold it indented, for review.
  const std::string name = GetParam().name;
  const bool isJson = name.size() > 5 && name.substr(name.size() - 5) == ".json";
  ExpectMatchesFile(isJson ? nlohmann::ordered_json::parse(r.out).dump(2) + "\n" : r.out, name);
}

INSTANTIATE_TEST_SUITE_P(
    Golden, CliReport,
    testing::Values(GoldenCase{"k3.txt", {"report", "--template", "K3"}},
                    GoldenCase{"k4_weighted_buttons.txt",
                               {"report", "--template", "K4", "--weighted", "--coloring",
                                "--ostovs", "--routes", "2", "--minpath", "1", "3"}},
                    GoldenCase{"k33_directed.json",
                               {"report", "--template", "K33", "--directed", "--format", "json"}},
                    GoldenCase{
                        "network_flow.json",
                        {"report", "@data/network.bin", "--maxflow", "1", "4", "--format", "json"}},
                    GoldenCase{"weighted_windows_minpath.txt",
                               {"report", "@data/weighted_windows.bin", "--minpath", "1", "3",
                                "--routes", "3"}},
                    GoldenCase{"adjacency_directed.json",
                               {"report", "--adjacency", "@data/adjacency.txt", "--directed",
                                "--format", "json"}},
                    GoldenCase{"incidence.txt",
                               {"report", "--incidence", "@data/incidence.txt", "--weighted"}}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

// A test name made of the expected file's name.
std::string GoldenName(const testing::TestParamInfo<GoldenCase>& info) {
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
                                "incidence_grid,smallest_dominating_sets,status", "--coloring",
                                "--seed", "1"}},
                    GoldenCase{"network_only_grids.json",
                               {"report", "@data/network.bin", "--only",
                                "adjacency_grid,incidence_grid", "--format", "json"}}),
    GoldenName);

struct ErrorCase {
  const char* name;
  std::vector<std::string> args;
};

class CliBadInput : public testing::TestWithParam<ErrorCase> {};

TEST_P(CliBadInput, ExitsTwoWithOneLineAndNoOutput) {
  const RunResult r = RunCli(GetParam().args);
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.out, "");
  ASSERT_FALSE(r.err.empty());
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
  EXPECT_EQ(r.err.rfind("uzlovik-cli: ", 0), 0u) << r.err;
}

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
        ErrorCase{"FlagsWithFile", {"report", "@data/network.bin", "--directed"}},
        ErrorCase{"NetworkWithTemplate", {"report", "--template", "K4", "--network"}},
        ErrorCase{"UnknownTemplate", {"report", "--template", "K7"}},
        ErrorCase{"TwoSources", {"report", "@data/network.bin", "--template", "K3"}},
        ErrorCase{"NoSource", {"report"}},
        ErrorCase{"UnknownOption", {"report", "--template", "K3", "--frobnicate"}},
        ErrorCase{"BadFormat", {"report", "--template", "K3", "--format", "xml"}},
        ErrorCase{"NoCommand", {}},
        ErrorCase{"ConvertWithoutMatrix", {"convert", "-o", "/tmp/x.bin"}},
        ErrorCase{"ConvertUnwritable",
                  {"convert", "--adjacency", "@data/adjacency.txt", "-o", "/nonexistent/x.bin"}},
        ErrorCase{"OnlyUnknownName", {"report", "--template", "K3", "--only", "blocks,bloks"}},
        ErrorCase{"OnlyEmptyList", {"report", "--template", "K3", "--only", ""}},
        ErrorCase{"OnlyTrailingComma", {"report", "--template", "K3", "--only", "blocks,"}},
        ErrorCase{"OnlyButtonResult", {"report", "--template", "K3", "--only", "coloring"}},
        ErrorCase{"RenderMissing", {"render", "/nonexistent.bin", "/tmp/x.jpg"}},
        ErrorCase{"RenderUnwritable", {"render", "@data/network.bin", "/nonexistent/x.jpg"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CliHelp, HelpAndVersionExitZero) {
  RunResult r = RunCli({"--help"});
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.out.find("report"), std::string::npos);
  r = RunCli({"--version"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "uzlovik-cli " UZLOVIK_PROJECT_VERSION "\n");
}

nlohmann::json Json(const std::vector<std::string>& args) {
  const RunResult r = RunCli(args);
  EXPECT_EQ(r.code, 0) << r.err;
  return nlohmann::json::parse(r.out);
}

std::vector<std::string> Texts(const nlohmann::json& entries) {
  std::vector<std::string> t;
  for (const auto& e : entries) t.push_back(e["text"]);
  return t;
}

TEST(CliReportJson, TemplatesGiveTextbookResults) {
  const auto k5 = Json({"report", "--template", "K5", "--format", "json"});
  EXPECT_EQ(k5["planarity"], "Граф не планарен");
  EXPECT_EQ(k5["status"]["complete"], "Клика 5");
  EXPECT_EQ(k5["fundamental"]["cyclomatic"], "Цикломатическое число 6");
  EXPECT_EQ(k5["fundamental"]["cocyclomatic"], "Коцикломатическое число 4");

  const auto p =
      Json({"report", "--template", "petersen", "--ostovs", "--coloring", "--format", "json"});
  EXPECT_EQ(p["spanning_trees"]["count"], "Количество остовов 2000");
  EXPECT_EQ(p["spanning_trees"]["entries"].size(), 2000u);
  EXPECT_EQ(p["status"]["regular"], "3 однородный");
  EXPECT_EQ(p["status"]["complete"], "Не Клика");
  EXPECT_EQ(p["planarity"], "Граф может быть планарен");
  EXPECT_EQ(p["coloring"]["classes"], nlohmann::json::parse("[[1,3,9,10],[4,7,8],[2,5,6]]"));
  EXPECT_EQ(p["coloring"]["label"], "Полученное хроматическое число: 3");
  for (const auto& s : p["largest_independent_sets"]) EXPECT_EQ(s["vertices"].size(), 4u);
  for (const auto& s : p["smallest_dominating_sets"]) EXPECT_EQ(s["vertices"].size(), 3u);

  const auto k6 = Json({"report", "--template", "K6", "--ostovs", "--format", "json"});
  EXPECT_EQ(k6["spanning_trees"]["count"], "Количество остовов 1296");
}

TEST(CliReportJson, DirectedColoringAndFlowOnNonNetwork) {
  const auto d = Json({"report", "--template", "K4", "--directed", "--coloring", "--maxflow", "1",
                       "2", "--format", "json"});
  EXPECT_EQ(d["coloring"]["label"], "Полученное хроматическое число:");
  EXPECT_TRUE(d["coloring"]["classes"].empty());
  EXPECT_TRUE(d["max_flow"]["label"].is_null());
  EXPECT_EQ(Texts(d["max_flow"]["entries"]), std::vector<std::string>{"Граф не является сетью"});
  EXPECT_TRUE(d["independent_sets"].empty());
  EXPECT_FALSE(d["dominating_sets"].empty());
}

// Each name of `--only` gives its member exactly as the whole report has it, besides
// "graph" and "truncated" only; the text keeps the sections of the named results.
TEST(CliReportOnly, EachNameGivesItsMemberAsTheWholeReport) {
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
    auto only = args;
    only.insert(only.end(), {"--only", name});
    const RunResult run = RunCli(only);
    ASSERT_EQ(run.code, 0) << run.err;
    const auto part = nlohmann::json::parse(run.out);
    const auto ordered = nlohmann::ordered_json::parse(run.out);
    std::vector<std::string> keys;
    for (auto it = ordered.begin(); it != ordered.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"graph", name, "truncated"}));
    EXPECT_EQ(part[name], whole[name]);
    EXPECT_EQ(part["graph"], whole["graph"]);
  }
  auto text = graph;
  text.insert(text.end(), {"--only", "planarity,fundamental"});
  const RunResult r = RunCli(text);
  ASSERT_EQ(r.code, 0) << r.err;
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
  EXPECT_NE(r.err.find("adjacency_grid, incidence_grid"), std::string::npos) << r.err;
  const RunResult button = RunCli({"report", "--template", "K3", "--only", "routes"});
  EXPECT_NE(button.err.find("--routes"), std::string::npos) << button.err;
}

TEST(CliConvert, SavedMatrixReadsBackAsTheSameGraph) {
  const fs::path out =
      fs::temp_directory_path() / ("uzlovik-cli-convert-" + std::to_string(::getpid()) + ".bin");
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
  EXPECT_EQ(jpeg.substr(0, 2), "\xFF\xD8");
  fs::remove(out);
}

}  // namespace
