#include "cli/cli_app.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "cli/report_output.h"
#include "core/coloring.h"
#include "core/ini_file.h"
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

// Graph and options files must exist and be readable files: unlike the window, which reads
// a missing graph file as an empty graph, the tool says so.
void RequireReadableFile(const std::string& path, const char* what) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec))
    throw BadInput(std::string(what) + " — это папка: " + path);
  std::ifstream in(path, std::ios::binary);
  if (in.is_open()) in.peek();
  if (!in.is_open() || in.bad())
    throw BadInput(std::string("не удаётся прочитать ") + what + ": " + path);
}

struct GraphSource {
  std::string file;
  std::string adjacency;
  std::string incidence;
  std::string templ;
  bool directed = false;
  bool weighted = false;
  bool network = false;
};

void AddSourceOptions(CLI::App& cmd, GraphSource& src, bool withTemplate) {
  auto* adj = cmd.add_option("--adjacency", src.adjacency, "файл матрицы смежности (.txt)");
  auto* inc = cmd.add_option("--incidence", src.incidence, "файл матрицы инциденции (.txt)");
  adj->excludes(inc);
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

// The working graph the input names, built as the window would build it.
void LoadGraph(const GraphSource& src, const Colorarray& settings, TGraph& g) {
  const int sources =
      !src.file.empty() + !src.adjacency.empty() + !src.incidence.empty() + !src.templ.empty();
  if (sources != 1)
    throw BadInput(
        "укажите ровно один источник графа: FILE.bin, --adjacency, --incidence или --template");
  const bool flags = src.directed || src.weighted || src.network;
  if (!src.file.empty()) {
    if (flags)
      throw BadInput(
          "--directed, --weighted и --network не сочетаются с файлом графа: его признаки берутся "
          "из файла");
    RequireReadableFile(src.file, "файл графа");
    g.Create(src.file);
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
  RequireReadableFile(path, "файл матрицы");
  const bool ok = src.adjacency.empty() ? g.CreatewithInc(path) : g.CreatewithSm(path);
  if (!ok) throw BadInput("не удалось прочитать матрицу: " + path);
}

void CheckVertex(int v, const TGraph& g, const char* option) {
  if (v < 1 || v > g.VCount())
    throw BadInput(std::string(option) + ": нет вершины " + std::to_string(v) + " (вершин " +
                   std::to_string(g.VCount()) + ")");
}

int Report(const GraphSource& src, const TRequests& requests, const std::string& format,
           const std::vector<int>& minpath, const std::vector<int>& maxflow,
           const TReportSelection& only, std::ostream& out) {
  const Colorarray settings = StandardColors();
  TGraph g(settings);
  LoadGraph(src, settings, g);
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
  only.Restrict(req);
  const TFullReport report = BuildReport(g, req);
  if (format == "json")
    PrintReportJson(report, out, only);
  else
    PrintReportText(report, out, only);
  return kExitOk;
}

int Render(const std::string& file, const std::string& jpeg, const std::string& options,
           char* argv0) {
#ifdef UZLOVIK_WITH_RENDER
  Colorarray settings = StandardColors();
  if (!options.empty()) {
    RequireReadableFile(options, "файл настроек");
    ReadOptionsFile(options, settings);
  }
  TGraph g(settings);
  RequireReadableFile(file, "файл графа");
  g.Create(file);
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

int Convert(const GraphSource& src, const std::string& output) {
  if (src.adjacency.empty() == src.incidence.empty())
    throw BadInput("укажите одну матрицу: --adjacency или --incidence");
  TGraph g;
  LoadGraph(src, StandardColors(), g);
  try {
    g.SaveTofile(output);
  } catch (const IniWriteError& e) {
    throw BadInput(e.what());
  }
  return kExitOk;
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
  report->add_option("--format", format, "text или json")->check(CLI::IsMember({"text", "json"}));
  std::uint64_t seed = 0;
  auto* seedOpt = report->add_option("--seed", seed, "зерно генератора цветов раскраски");
  std::string onlyList;
  auto* onlyOpt = report->add_option(
      "--only", onlyList, "только эти результаты: ключи JSON через запятую (blocks,components)");

  std::string renderFile, renderJpeg, renderOptions;
  auto* render = app.add_subcommand("render", "сохранить рисунок графа в JPEG");
  render->add_option("FILE", renderFile, "файл графа (.bin)")->required();
  render->add_option("OUT", renderJpeg, "файл рисунка (.jpg)")->required();
  render->add_option("--options", renderOptions, "файл настроек (.ini)");

  GraphSource convSrc;
  std::string convOut;
  auto* convert = app.add_subcommand("convert", "сохранить матрицу как файл графа");
  AddSourceOptions(*convert, convSrc, false);
  convert->add_option("-o,--output", convOut, "файл графа (.bin)")->required();

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) return app.exit(e, out, err);
    err << "uzlovik-cli: " << e.what() << "\n";
    return kExitBadInput;
  }
  try {
    if (report->parsed()) {
      if (routesOpt->count() > 0) requests.routes = routes;
      requests.seed = seedOpt->count() > 0 ? seed : ColoringSeedFromClock();
      TReportSelection only;
      if (onlyOpt->count() > 0) {
        std::string error;
        auto parsed = TReportSelection::Parse(onlyList, error);
        if (!parsed) throw BadInput(error);
        only = std::move(*parsed);
      }
      // Every check of the input comes before the first line of output, so a failure prints
      // nothing on stdout.
      return Report(src, requests, format, minpath, maxflow, only, out);
    }
    if (render->parsed()) return Render(renderFile, renderJpeg, renderOptions, argv[0]);
    return Convert(convSrc, convOut);
  } catch (const BadInput& e) {
    err << "uzlovik-cli: " << e.what() << "\n";
    return kExitBadInput;
  }
}

}  // namespace uz::cli
