#include "cli/cli_app.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <new>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>

#include "cli/bash_completion.h"
#include "cli/report_output.h"
#include "core/coloring.h"
#include "core/edge_list.h"
#include "core/graphml.h"
#include "core/ini_file.h"
#include "core/input_file.h"
#include "core/options_file.h"

#ifdef UZLOVIK_WITH_RENDER
#include <QGuiApplication>

#include "render/save_image.h"
#endif

namespace uz::cli {

namespace {

// A failure that ends the run with exit code 2 and this one-line message.
struct BadInput : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The whole input a file argument names ("-" the standard input), read once: a pipe such as
// <(cat g.bin) cannot be opened twice. Unlike the window, which reads a missing graph file as
// an empty graph, the tool says what is wrong.
class Inputs {
 public:
  std::string Read(const std::string& path, const char* what, std::size_t bound) {
    if (path == "-") {
      if (stdinUsed_) throw BadInput("стандартный ввод («-») можно прочитать только один раз");
      stdinUsed_ = true;
    }
    Input in = ReadInput(path, bound);
    switch (in.error) {
      case InputError::kNone:
        return std::move(in.bytes);
      case InputError::kIsDirectory:
        throw BadInput(std::string(what) + " — это папка: " + path);
      case InputError::kTooLarge:
        throw BadInput(std::string(what) + " больше " + std::to_string(bound >> 20) +
                       " МиБ: " + path);
      case InputError::kSystem:
        break;
    }
    throw BadInput(std::string("не удаётся прочитать ") + what + ": " + path + " (" + in.Reason() +
                   ")");
  }

 private:
  bool stdinUsed_ = false;
};

// A graph file's bytes as a graph; a file without a graph says so.
void ReadGraphInput(Inputs& inputs, const std::string& path, TGraph& g) {
  if (!ReadGraphBytes(inputs.Read(path, "файл графа", kMaxGraphInputBytes), g))
    throw BadInput("в файле нет графа (нет раздела [graph]): " + path);
}

// The value of `option` ("--seed", "--limit") as an unsigned 64-bit number, said so when it
// is anything else ("-1" included, which an unsigned conversion would take as 2^64 − 1).
std::uint64_t ParseUnsigned(const std::string& text, const char* option) {
  std::uint64_t value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  const auto [end, ec] = std::from_chars(first, last, value);
  if (text.empty() || text.front() == '-' || text.front() == '+' || ec != std::errc() ||
      end != last)
    throw BadInput(std::string(option) + ": нужно целое число от 0 до " +
                   std::to_string(std::numeric_limits<std::uint64_t>::max()) + ": " + text);
  return value;
}

struct GraphSource {
  std::string file;
  std::string adjacency;
  std::string incidence;
  std::string edgeList;
  std::string adjacencyList;
  std::string graphml;
  std::string templ;
  bool directed = false;
  bool weighted = false;
  bool network = false;
};

void AddSourceOptions(CLI::App& cmd, GraphSource& src, bool withTemplate) {
  auto* adj = cmd.add_option("--adjacency", src.adjacency, "файл матрицы смежности (.txt)");
  auto* inc = cmd.add_option("--incidence", src.incidence, "файл матрицы инциденции (.txt)");
  adj->excludes(inc);
  cmd.add_option("--edge-list", src.edgeList, "файл списка рёбер (.txt)");
  cmd.add_option("--adjacency-list", src.adjacencyList, "файл структуры смежности (.txt)");
  cmd.add_option("--graphml", src.graphml, "файл GraphML (.graphml)");
  if (withTemplate) {
    auto* t = cmd.add_option("--template", src.templ, "шаблон: K3, K4, K5, K6, K33, petersen")
                  ->check(CLI::IsMember({"K3", "K4", "K5", "K6", "K33", "petersen"}));
    t->excludes(adj);
    t->excludes(inc);
  }
  cmd.add_flag("--directed", src.directed, "ориентированный граф");
  cmd.add_flag("--weighted", src.weighted, "взвешенный граф");
  cmd.add_flag("--network", src.network, "сеть");
}

// The text and GraphML imports: false when the input is none of them. The text formats
// take the switches as the matrices do; GraphML carries its own.
bool LoadTextGraph(const GraphSource& src, bool flags, Inputs& inputs, TGraph& g) {
  const bool graphml = !src.graphml.empty();
  const std::string& path = graphml                 ? src.graphml
                            : !src.edgeList.empty() ? src.edgeList
                                                    : src.adjacencyList;
  if (path.empty()) return false;
  if (graphml && flags)
    throw BadInput(
        "--directed, --weighted и --network не сочетаются с --graphml: его признаки "
        "берутся из файла");
  const std::string text = inputs.Read(path, "файл графа", kMaxGraphInputBytes);
  g.Orgraph = src.directed;
  g.Vzves = src.weighted;
  g.Web = src.network;
  ImportError error;
  const bool ok = graphml                 ? ReadGraphml(g, text, &error)
                  : !src.edgeList.empty() ? ReadEdgeList(g, text, &error)
                                          : ReadAdjacencyList(g, text, &error);
  if (!ok) throw BadInput("не удалось прочитать граф: " + path + ": " + ImportErrorText(error));
  return true;
}

// The working graph the input names, built as the window would build it.
void LoadGraph(const GraphSource& src, const Colorarray& settings, Inputs& inputs, TGraph& g) {
  const int sources = !src.file.empty() + !src.adjacency.empty() + !src.incidence.empty() +
                      !src.edgeList.empty() + !src.adjacencyList.empty() + !src.graphml.empty() +
                      !src.templ.empty();
  if (sources != 1)
    throw BadInput(
        "укажите ровно один источник графа: FILE.bin, --adjacency, --incidence, --edge-list, "
        "--adjacency-list, --graphml или --template");
  const bool flags = src.directed || src.weighted || src.network;
  if (LoadTextGraph(src, flags, inputs, g)) return;
  if (!src.file.empty()) {
    if (flags)
      throw BadInput(
          "--directed, --weighted и --network не сочетаются с файлом графа: его признаки берутся "
          "из файла");
    ReadGraphInput(inputs, src.file, g);
    return;
  }
  g.Orgraph = src.directed;
  g.Vzves = src.weighted;
  if (!src.templ.empty()) {
    if (src.network) throw BadInput("--network не сочетается с --template");
    if (src.templ == "K33" || src.templ == "petersen") {
      const PGraph t = src.templ == "K33" ? CreateKlika33(settings, src.directed, src.weighted)
                                          : CreatePetersen(settings, src.directed, src.weighted);
      g = std::move(*t);
    } else {
      g.Create(src.templ[1] - '0');
    }
    return;
  }
  g.Web = src.network;
  const std::string& path = src.adjacency.empty() ? src.incidence : src.adjacency;
  const std::string bytes = inputs.Read(path, "файл матрицы", kMaxGraphInputBytes);
  const bool ok =
      src.adjacency.empty() ? ReadIncidenceMatrix(bytes, g) : ReadAdjacencyMatrix(bytes, g);
  if (!ok) throw BadInput("не удалось прочитать матрицу: " + path);
}

void CheckVertex(int v, const TGraph& g, const char* option) {
  if (v < 1 || v > g.VCount())
    throw BadInput(std::string(option) + ": нет вершины " + std::to_string(v) + " (вершин " +
                   std::to_string(g.VCount()) + ")");
}

// `report --steps METHOD`: the steps of one method instead of the report, from the vertices
// the method's button takes.
int Steps(const TGraph& g, const std::string& method, const std::string& format,
          const std::vector<int>& minpath, const std::vector<int>& maxflow, std::ostream& out) {
  const StepMethod m = *StepMethodFromName(method);
  const std::vector<int>& ends = m == StepMethod::kMinPath ? minpath : maxflow;
  if (m != StepMethod::kMinOstov && ends.empty())
    throw BadInput("--steps " + method + ": укажите вершины " +
                   (m == StepMethod::kMinPath ? "--minpath S T" : "--maxflow S T"));
  const StepRecord record =
      RecordSteps(g, m, ends.empty() ? 0 : ends[0], ends.empty() ? 0 : ends[1]);
  if (format == "json")
    PrintStepsJson(record, out);
  else
    PrintStepsText(g, record, out);
  return kExitOk;
}

// How long the tabs' searches of a report with an output limit may run, and then the buttons'
// searches: a search still running then stops, and its lists say so.
constexpr std::chrono::seconds kSearchTime{3};

// A control that stops the searches kSearchTime from now, with `resultLimit` results each.
SearchControl TimedControl(std::size_t resultLimit) {
  SearchControl control;
  const auto deadline = std::chrono::steady_clock::now() + kSearchTime;
  control.stopRequested = [deadline] { return std::chrono::steady_clock::now() > deadline; };
  control.resultLimit = resultLimit;
  return control;
}

// The work (results times the square of the vertex count) a set search of a report with an
// output limit may spend: a set of n vertices costs up to n² to find and to sort, so
// 2 000 000 sets are kept up to 158 vertices, 500 of 10 000 vertices (some 3 s at most).
constexpr double kSetSearchWork = 5e10;

// The report `requests` ask for. With a `limit`, the searches stop after kSearchTime (the tabs'
// together, then the spanning-tree and route searches together), and the spanning-tree and
// route searches, whose first results do not depend on where they stop, keep only the entries
// the output shows; the tabs' searches keep up to their own limit, or fewer on a large graph
// by kSetSearchWork, as the lists made from all their results (the largest and smallest sets,
// the sorted dominating sets, the planarity verdict) need. The colouring has its own bound on
// work.
TFullReport BuildBoundedReport(TGraph& g, TRequests requests, const OutputLimit& limit) {
  const bool coloring = std::exchange(requests.coloring, false);
  const bool ostovs = std::exchange(requests.ostovs, false);
  const std::optional<int> routes = std::exchange(requests.routes, std::nullopt);
  const bool timed = limit.entries > 0;
  const double n = std::max(1, g.VCount());
  const auto setResults = static_cast<std::size_t>(
      std::clamp(kSetSearchWork / (n * n), 1.0, static_cast<double>(kDefaultResultLimit)));
  TFullReport report = BuildReport(g, requests, timed ? TimedControl(setResults) : SearchControl{});
  if (coloring) report.coloring = RunColoring(g, requests.seed, SearchControl{});
  const SearchControl control =
      timed ? TimedControl(std::min(limit.entries, kDefaultResultLimit)) : SearchControl{};
  if (ostovs) report.ostovs = RunOstovSearch(g, control);
  if (routes) report.routes = RunRouteSearch(g, *routes, control);
  return report;
}

int Report(const GraphSource& src, const TRequests& requests, const std::string& format,
           const std::vector<int>& minpath, const std::vector<int>& maxflow,
           const std::string& steps, const TReportSelection& only, const OutputLimit& limit,
           std::ostream& out) {
  const Colorarray settings = StandardColors();
  TGraph g(settings);
  Inputs inputs;
  LoadGraph(src, settings, inputs, g);
  TRequests req = requests;
  if (req.routes && (*req.routes < 1 || *req.routes > 10))
    throw BadInput("--routes: длина маршрута должна быть от 1 до 10");
  if (!minpath.empty()) {
    CheckVertex(minpath[0], g, "--minpath");
    CheckVertex(minpath[1], g, "--minpath");
    req.minpath = std::make_pair(minpath[0], minpath[1]);
  }
  if (!maxflow.empty()) {
    CheckVertex(maxflow[0], g, "--maxflow");
    CheckVertex(maxflow[1], g, "--maxflow");
    req.maxflow = std::make_pair(maxflow[0], maxflow[1]);
  }
  if (!steps.empty()) return Steps(g, steps, format, minpath, maxflow, out);
  std::string error;
  if (!only.Check(req, error)) throw BadInput(error);
  only.Restrict(req);
  const TFullReport report = BuildBoundedReport(g, req, limit);
  if (format == "json")
    PrintReportJson(report, out, only, limit);
  else
    PrintReportText(report, out, only, limit);
  return kExitOk;
}

int Render(const std::string& file, const std::string& jpeg, const std::string& options,
           char* argv0) {
#ifdef UZLOVIK_WITH_RENDER
  Colorarray settings = StandardColors();
  Inputs inputs;
  if (!options.empty())
    ReadOptionsBytes(inputs.Read(options, "файл настроек", kMaxSettingsInputBytes), settings);
  TGraph g(settings);
  ReadGraphInput(inputs, file, g);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt's own notes about the environment (a missing runtime folder…) are not errors of the
  // run; the tool's stderr carries only its one-line messages.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(msg));
  });
  int qargc = 1;
  char* qargv[] = {argv0, nullptr};
  QGuiApplication app(qargc, qargv);
  try {
    SaveImage(g, jpeg);
  } catch (const std::exception& e) {
    throw BadInput(std::string("не удалось сохранить изображение: ") + e.what());
  }
  return kExitOk;
#else
  (void)file, (void)jpeg, (void)options, (void)argv0;
  throw BadInput("эта сборка не умеет рисовать (собрана без Qt)");
#endif
}

int Convert(const GraphSource& src, const std::string& output, const std::string& to) {
  const Colorarray settings = StandardColors();
  TGraph g(settings);
  Inputs inputs;
  LoadGraph(src, settings, inputs, g);
  try {
    if (to == "edge-list")
      SaveTextFile(output, WriteEdgeList(g));
    else if (to == "adjacency-list")
      SaveTextFile(output, WriteAdjacencyList(g));
    else if (to == "graphml")
      SaveTextFile(output, WriteGraphml(g));
    else
      g.SaveTofile(output);
  } catch (const IniWriteError& e) {
    throw BadInput(e.WithReason());
  }
  return kExitOk;
}

// CLI11's message, or a clearer one when the subcommand is missing or unknown.
std::string ParseErrorText(const CLI::App& app, const CLI::ParseError& e, int argc, char** argv) {
  if (app.get_subcommands().empty()) {
    std::string names;
    for (const CLI::App* sub : app.get_subcommands({}))
      names += (names.empty() ? "" : ", ") + sub->get_name();
    // The subcommand comes first; a first word that is no option was meant as one.
    if (argc > 1 && argv[1][0] != '-')
      return std::string("неизвестная команда «") + argv[1] + "»; команды: " + names;
    return "укажите команду первым словом: " + names + " (--help — справка)";
  }
  return e.what();
}

}  // namespace

int Run(int argc, char** argv, std::ostream& out, std::ostream& err) {
  CLI::App app{"Узловик: анализ графов из командной строки", "uzlovik-cli"};
  app.set_version_flag("--version", std::string("uzlovik-cli ") + UZLOVIK_VERSION);
  app.require_subcommand(1);

  GraphSource src;
  TRequests requests;
  std::string format = "text";
  std::vector<int> minpath, maxflow;
  int routes = 0;
  auto* report = app.add_subcommand("report", "все результаты вкладок для графа");
  report->add_option("FILE", src.file, "файл графа (.bin)");
  AddSourceOptions(*report, src, true);
  report->add_flag("--coloring", requests.coloring, "раскрасить граф");
  report->add_flag("--ostovs", requests.ostovs, "найти все остовы");
  auto* routesOpt = report->add_option("--routes", routes, "найти маршруты длины L (1..10)");
  report->add_option("--minpath", minpath, "минимальный путь из S в T")->expected(2);
  report->add_option("--maxflow", maxflow, "максимальный поток из S в T")->expected(2);
  std::string steps;
  report
      ->add_option("--steps", steps,
                   "шаги метода вместо отчёта: minpath (с --minpath), maxflow (с --maxflow), "
                   "minostov")
      ->check(CLI::IsMember({"minpath", "maxflow", "minostov"}));
  report->add_option("--format", format, "text или json")->check(CLI::IsMember({"text", "json"}));
  std::string seed;
  auto* seedOpt =
      report->add_option("--seed", seed, "зерно генератора цветов раскраски (0…2^64−1)");
  std::string onlyList;
  std::vector<std::string> onlyKeys;
  for (const ResultRow* row : SelectableResults()) onlyKeys.emplace_back(row->key);
  auto* onlyOpt = report->add_option(
      "--only", onlyList,
      "только эти результаты, ключи JSON через запятую: " + CLI::detail::join(onlyKeys, ", "));
  std::string limitEntries;
  auto* limitOpt =
      report
          ->add_option(
              "--limit", limitEntries,
              "записей каждого списка (строк каждой матрицы) в выводе: N; 0 — все; без ключа " +
                  std::to_string(kDefaultListEntries) + " и не больше " +
                  std::to_string(kDefaultListBytes >> 20) +
                  " МиБ на список; с пределом поиски идут не дольше " +
                  std::to_string(kSearchTime.count()) + " с")
          ->type_name("N");

  std::string renderFile, renderJpeg, renderOptions;
  auto* render = app.add_subcommand("render", "сохранить рисунок графа в JPEG");
  render->add_option("FILE", renderFile, "файл графа (.bin)")->required();
  render->add_option("OUT", renderJpeg, "файл рисунка (.jpg)")->required();
  render->add_option("--options", renderOptions, "файл настроек (.ini)");

  GraphSource convSrc;
  std::string convOut, convTo = "bin";
  auto* convert = app.add_subcommand("convert", "сохранить граф в другом формате");
  AddSourceOptions(*convert, convSrc, false);
  convert->add_option("-o,--output", convOut, "выходной файл")->required();
  convert->add_option("--to", convTo, "формат: edge-list, adjacency-list, graphml или bin")
      ->check(CLI::IsMember({"edge-list", "adjacency-list", "graphml", "bin"}));

  // Left out of the help: the build writes the installed completion with it.
  if (argc == 2 && std::string_view(argv[1]) == "--bash-completion") {
    WriteBashCompletion(app, {{onlyOpt, onlyKeys}}, out);
    return kExitOk;
  }

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) return app.exit(e, out, err);
    err << "uzlovik-cli: " << ParseErrorText(app, e, argc, argv) << "\n";
    return kExitBadInput;
  }
  try {
    if (report->parsed()) {
      if (routesOpt->count() > 0) requests.routes = routes;
      requests.seed =
          seedOpt->count() > 0 ? ParseUnsigned(seed, "--seed") : ColoringSeedFromClock();
      TReportSelection only;
      if (onlyOpt->count() > 0) {
        std::string error;
        auto parsed = TReportSelection::Parse(onlyList, error);
        if (!parsed) throw BadInput(error);
        only = std::move(*parsed);
      }
      // Every check of the input comes before the first line of output, so a failure prints
      // nothing on stdout.
      const OutputLimit limit = ReportLimit(
          limitOpt->count() > 0 ? std::optional<std::size_t>(ParseUnsigned(limitEntries, "--limit"))
                                : std::nullopt);
      const int code = Report(src, requests, format, minpath, maxflow, steps, only, limit, out);
      out.flush();
      CheckWritten(out);
      return code;
    }
    if (render->parsed()) return Render(renderFile, renderJpeg, renderOptions, argv[0]);
    return Convert(convSrc, convOut, convTo);
  } catch (const BadInput& e) {
    err << "uzlovik-cli: " << e.what() << "\n";
    return kExitBadInput;
  } catch (const std::bad_alloc&) {
    err << "uzlovik-cli: недостаточно памяти\n";
    return kExitFailure;
  } catch (const std::exception& e) {
    err << "uzlovik-cli: " << e.what() << "\n";
    return kExitFailure;
  }
}

}  // namespace uz::cli
