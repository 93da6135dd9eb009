#include "cli/cli_app.h"

#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "cli/bash_completion.h"
#include "cli/report_output.h"
#include "cli/streamed_output.h"
#include "core/algorithms/coloring/coloring.h"
#include "core/captions.h"
#include "core/io/graph_format.h"
#include "core/io/ini_file.h"
#include "core/io/input_file.h"
#include "core/io/options_file.h"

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
// an empty graph, the tool says what is wrong. The files read are kept by identity, so that
// no output of the command replaces one of them.
class Inputs {
 public:
  // Throws BadInput when `output` is a file read (by device and inode: another name of it, a
  // link to it or the file the standard input was read from included).
  void CheckNotRead(const std::string& output) const {
    struct stat st {};
    if (::stat(output.c_str(), &st) != 0) return;  // a new file is no input
    for (const ReadFile& file : read_)
      if (file.device == st.st_dev && file.inode == st.st_ino)
        throw BadInput(captions::kCliOutputIsInput + output + captions::kCliOutputIsInputMiddle +
                       file.path + captions::kCliOutputIsInputEnd);
  }

  std::string Read(const std::string& path, const char* what, std::size_t bound) {
    if (path == "-") {
      if (stdinUsed_) throw BadInput("стандартный ввод («-») можно прочитать только один раз");
      stdinUsed_ = true;
    }
    Input in = ReadInput(path, bound);
    switch (in.error) {
      case InputError::kNone:
        Remember(path);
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
  struct ReadFile {
    dev_t device;
    ino_t inode;
    std::string path;
  };
  void Remember(const std::string& path) {
    struct stat st {};
    const int status = path == "-" ? ::fstat(STDIN_FILENO, &st) : ::stat(path.c_str(), &st);
    if (status == 0)
      read_.push_back({st.st_dev, st.st_ino, path == "-" ? captions::kCliStandardInput : path});
  }
  bool stdinUsed_ = false;
  std::vector<ReadFile> read_;
};

// Writes `bytes` to `out`, the standard output (`-o -`); a failed write ends the run with
// exit 1 and the system's reason.
int WriteToOutput(std::string_view bytes, std::ostream& out) {
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.flush();
  CheckWritten(out);
  return kExitOk;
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

// The index of a format's row in the registry.
std::size_t RowOf(const GraphFormat& format) {
  return static_cast<std::size_t>(&format - GraphFormats().data());
}

// "a, b, c" with " или " before the last.
std::string OrList(const std::vector<std::string>& items) {
  std::string out;
  for (std::size_t k = 0; k < items.size(); ++k)
    out += (k == 0 ? "" : k + 1 == items.size() ? captions::kCliOr : ", ") + items[k];
  return out;
}

// A file in `format` as a graph; a refusal says why in the words of the format's kind.
void ReadGraphInput(Inputs& inputs, const GraphFormat& format, const std::string& path, TGraph& g) {
  const bool matrix = format.kind == GraphFormatKind::kMatrix;
  const std::string text = inputs.Read(
      path, matrix ? captions::kCliMatrixInput : captions::kCliGraphInput, kMaxGraphInputBytes);
  ImportError error;
  if (format.read(g, text, &error)) return;
  switch (format.kind) {
    case GraphFormatKind::kGraphFile:
      throw BadInput(captions::kCliNoGraph + path);
    case GraphFormatKind::kMatrix:
      throw BadInput(captions::kCliBadMatrix + path + ": " + ImportErrorText(error));
    case GraphFormatKind::kImport:
      break;
  }
  throw BadInput(captions::kCliBadGraph + path + ": " + ImportErrorText(error));
}

// The graph's source: a file for a row of the registry (the graph file is the FILE
// argument), or a template.
struct GraphSource {
  std::vector<std::string> paths = std::vector<std::string>(GraphFormats().size());
  std::string templ;
  bool directed = false;
  bool weighted = false;
  bool network = false;
  std::string& file() { return paths[RowOf(GraphFileFormat())]; }
};

// The option of every format but the graph file. The matrices exclude one another and the
// template.
void AddSourceOptions(CLI::App& cmd, GraphSource& src, bool withTemplate) {
  std::vector<CLI::Option*> matrices;
  for (const GraphFormat& format : GraphFormats()) {
    if (!format.option) continue;
    CLI::Option* option =
        cmd.add_option(format.option, src.paths[RowOf(format)], format.optionHelp);
    if (format.kind != GraphFormatKind::kMatrix) continue;
    for (CLI::Option* other : matrices) other->excludes(option);
    matrices.push_back(option);
  }
  if (withTemplate) {
    auto* t = cmd.add_option("--template", src.templ, "шаблон: K3, K4, K5, K6, K33, petersen")
                  ->check(CLI::IsMember({"K3", "K4", "K5", "K6", "K33", "petersen"}));
    for (CLI::Option* matrix : matrices) t->excludes(matrix);
  }
  cmd.add_flag("--directed", src.directed, "ориентированный граф");
  cmd.add_flag("--weighted", src.weighted, "взвешенный граф");
  cmd.add_flag("--network", src.network, "сеть");
}

// "укажите ровно один источник графа: FILE.bin, --adjacency, … или --template".
std::string OneSourceText() {
  std::vector<std::string> names = {std::string("FILE.") + GraphFileFormat().extension};
  for (const GraphFormat& format : GraphFormats())
    if (format.option) names.emplace_back(format.option);
  names.emplace_back("--template");
  return captions::kCliOneSource + OrList(names);
}

// The working graph the input names, built as the window would build it.
void LoadGraph(const GraphSource& src, const Colorarray& settings, Inputs& inputs, TGraph& g) {
  const GraphFormat* format = nullptr;
  int sources = !src.templ.empty();
  for (const GraphFormat& row : GraphFormats())
    if (!src.paths[RowOf(row)].empty()) {
      format = &row;
      ++sources;
    }
  if (sources != 1) throw BadInput(OneSourceText());
  const bool flags = src.directed || src.weighted || src.network;
  g.Orgraph = src.directed;
  g.Vzves = src.weighted;
  if (!format) {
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
  if (format->flagsFromFile && flags)
    throw BadInput(captions::kCliFlagsFromFile + std::string(format->flagsSource) +
                   captions::kCliFlagsFromFileEnd);
  // The text formats take the switches as the matrices do; the others carry their own.
  g.Web = src.network;
  ReadGraphInput(inputs, *format, src.paths[RowOf(*format)], g);
}

// Vertices are numbered from 1 to VCount(), so a graph without vertices refuses every number.
// `option` only starts the message.
void CheckVertex(int v, const TGraph& g, const char* option) {
  if (v < 1 || v > g.VCount())
    throw BadInput(std::string(option) + ": нет вершины " + std::to_string(v) + " (вершин " +
                   std::to_string(g.VCount()) + ")");
}

// `report --steps METHOD`: the steps of one method instead of the report, from the vertices
// the method's button takes.
int Steps(const TGraph& g, const std::string& method, const std::string& format,
          const std::vector<int>& minpath, const std::vector<int>& maxflow, std::ostream& out) {
  // The dereference counts on Run having limited --steps to its three names through IsMember.
  const StepMethod m = *StepMethodFromName(method);
  const std::vector<int>& ends = m == StepMethod::kMinPath ? minpath : maxflow;
  // minostov takes no end vertices, and zeros stand in for them below when `ends` is empty. For
  // the other methods a non-empty list has exactly two entries, by expected(2) in Run, and Report
  // has checked both against the graph.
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
  if (req.traverse) CheckVertex(*req.traverse, g, "--traverse");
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
           char* argv0, std::ostream& out) {
#ifdef UZLOVIK_WITH_RENDER
  Colorarray settings = StandardColors();
  Inputs inputs;
  if (!options.empty())
    ReadOptionsBytes(inputs.Read(options, "файл настроек", kMaxSettingsInputBytes), settings);
  TGraph g(settings);
  ReadGraphInput(inputs, GraphFileFormat(), file, g);
  const bool toOutput = jpeg == "-";
  if (!toOutput) inputs.CheckNotRead(jpeg);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt's own notes about the environment (a missing runtime folder…) are not errors of the
  // run; the tool's stderr carries only its one-line messages.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(msg));
  });
  int qargc = 1;
  char* qargv[] = {argv0, nullptr};
  QGuiApplication app(qargc, qargv);
  std::string bytes;
  try {
    if (!toOutput) {
      SaveImage(g, jpeg);
      return kExitOk;
    }
    bytes = EncodeJpeg(RenderImage(g));
  } catch (const std::exception& e) {
    throw BadInput(std::string("не удалось сохранить изображение: ") + e.what());
  }
  return WriteToOutput(bytes, out);
#else
  (void)file, (void)jpeg, (void)options, (void)argv0, (void)out;
  throw BadInput("эта сборка не умеет рисовать (собрана без Qt)");
#endif
}

int Convert(const GraphSource& src, const std::string& output, const std::string& to,
            std::ostream& out) {
  const Colorarray settings = StandardColors();
  TGraph g(settings);
  Inputs inputs;
  LoadGraph(src, settings, inputs, g);
  const GraphFormat& format = *FormatByConvertName(to);
  std::string text;
  try {
    if (output != "-") {
      inputs.CheckNotRead(output);
      SaveGraphFormat(format, g, output);
      return kExitOk;
    }
    text = GraphFormatText(format, g);
  } catch (const IniWriteError& e) {
    throw BadInput(captions::kCliCannotSaveGraph + output +
                   (e.reason().empty() ? "" : ": " + e.reason()));
  } catch (const GraphFormatRefusal& e) {
    throw BadInput(e.what());
  }
  return WriteToOutput(text, out);
}

// The pieces of `message` that stand for the "{}" of `pattern`, in their order; nothing when
// `message` does not have that form. A piece ends where the text after it in `pattern` first
// follows; the last one runs to the pattern's end text at the end of the message.
std::optional<std::vector<std::string>> PatternPieces(std::string_view pattern,
                                                      std::string_view message) {
  std::vector<std::string_view> fixed;  // the pattern around its holes
  for (std::size_t start = 0;;) {
    const std::size_t hole = pattern.find("{}", start);
    fixed.push_back(pattern.substr(start, hole - start));
    if (hole == std::string_view::npos) break;
    start = hole + 2;
  }
  if (!message.starts_with(fixed[0])) return std::nullopt;
  std::vector<std::string> pieces;
  std::size_t pos = fixed[0].size();
  for (std::size_t k = 1; k < fixed.size(); ++k) {
    const std::string_view next = fixed[k];
    std::size_t end = 0;
    if (k + 1 == fixed.size()) {
      if (message.size() < pos + next.size() || !message.ends_with(next)) return std::nullopt;
      end = message.size() - next.size();
    } else {
      end = message.find(next, pos);
      if (end == std::string_view::npos) return std::nullopt;
    }
    pieces.emplace_back(message.substr(pos, end - pos));
    pos = end + next.size();
  }
  return pieces;
}

// `text` with "{1}", "{2}", … replaced by `pieces[0]`, `pieces[1]`, … in one pass, so that a
// piece holding such a mark (a value the user typed) stays as typed.
std::string FillPieces(std::string_view text, const std::vector<std::string>& pieces) {
  std::string out;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const std::size_t index = k + 2 < text.size() && text[k] == '{' && text[k + 2] == '}'
                                  ? static_cast<std::size_t>(text[k + 1] - '1')
                                  : pieces.size();
    if (index < pieces.size()) {
      out += pieces[index];
      k += 2;
    } else {
      out += text[k];
    }
  }
  return out;
}

// "{a,b,c}", CLI11's list of allowed values, as "a, b, c".
std::string AllowedValues(std::string_view set) {
  if (set.size() >= 2 && set.front() == '{' && set.back() == '}')
    set = set.substr(1, set.size() - 2);
  std::string out;
  for (char c : set) out += c == ',' ? std::string(", ") : std::string(1, c);
  return out;
}

// A form of CLI11's (2.x) refusals of the arguments and the program's words for it: the
// pieces of `english` in the order `order` gives (the first part of the Russian text is part
// order[0] of the English one), the last one CLI11's set of allowed values when `lastIsSet`.
struct ParseErrorForm {
  const char* english;
  const char* russian;
  const char* order = "1234";
  bool lastIsSet = false;
};
constexpr ParseErrorForm kParseErrorForms[] = {
    {"Could not convert: {} = {}", captions::kCliNotAnInteger},
    {"The value {} is not an allowed value for {}", captions::kCliNotAllowed, "21"},
    {"{}: too many inputs for a flag", captions::kCliSwitchValue},
    {"{}: Should be true/false or a number", captions::kCliSwitchValue},
    {"{} was given a disallowed flag override", captions::kCliSwitchValue},
    {"{}: Value {} not in range {} to {}", captions::kCliOutOfRange},
    {"{}: {} not in {}", captions::kCliNotAllowedOf, "123", true},
    {"{} is required", captions::kCliRequired},
    {"{}: At least {} required but received {}", captions::kCliValueCount},
    {"{}: At Most {} required but received {}", captions::kCliValueCount},
    {"{}: {} required {} missing", captions::kCliValuesMissing},
    {"Expected exactly {} arguments to {}, got {}", captions::kCliValueCount, "213"},
    {"Expected at least {} arguments to {}, got {}", captions::kCliValueCount, "213"},
    {"{} excludes {}", captions::kCliExcludes},
    {"{} requires {}", captions::kCliRequires},
    {"The following argument was not expected: {}", captions::kCliUnexpected},
    {"The following arguments were not expected: {}", captions::kCliUnexpectedSeveral},
};

// The program's message for a refusal of the arguments: the missing or unknown command, or
// CLI11's message in the program's words (kCliBadArguments for a form not known).
std::string ParseErrorText(const CLI::App& app, const CLI::ParseError& e, int argc, char** argv) {
  if (app.get_subcommands().empty()) {
    std::string names;
    for (const CLI::App* sub : app.get_subcommands({}))
      names += (names.empty() ? "" : ", ") + sub->get_name();
    // The subcommand comes first; a first word that is no option was meant as one.
    if (argc > 1 && argv[1][0] != '-')
      return captions::kCliUnknownCommand + std::string(argv[1]) + captions::kCliCommands + names;
    return captions::kCliNoCommand + names + captions::kCliHelpHint;
  }
  for (const ParseErrorForm& form : kParseErrorForms) {
    const auto pieces = PatternPieces(form.english, e.what());
    if (!pieces) continue;
    std::vector<std::string> ordered;
    for (const char* k = form.order; *k && static_cast<std::size_t>(*k - '1') < pieces->size(); ++k)
      ordered.push_back((*pieces)[static_cast<std::size_t>(*k - '1')]);
    if (form.lastIsSet) ordered.back() = AllowedValues(ordered.back());
    return FillPieces(form.russian, ordered);
  }
  return captions::kCliBadArguments + std::string(captions::kCliHelpHint);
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
  report->add_option("FILE", src.file(), GraphFileFormat().optionHelp);
  AddSourceOptions(*report, src, true);
  report->add_flag("--coloring", requests.coloring, "раскрасить граф");
  report->add_flag("--ostovs", requests.ostovs, "найти все остовы");
  auto* routesOpt = report->add_option("--routes", routes, "найти маршруты длины L (1..10)");
  report->add_option("--minpath", minpath, "минимальный путь из S в T")->expected(2);
  report->add_option("--maxflow", maxflow, "максимальный поток из S в T")->expected(2);
  int traverse = 0;
  auto* traverseOpt =
      report->add_option("--traverse", traverse, "обходы в ширину и в глубину из вершины S");
  report->add_flag("--hamilton", requests.hamilton, "найти гамильтонов цикл и путь");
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
  render->add_option("FILE", renderFile, GraphFileFormat().optionHelp)->required();
  render->add_option("OUT", renderJpeg, "файл рисунка (.jpg)")->required();
  render->add_option("--options", renderOptions, "файл настроек (.ini)");

  GraphSource convSrc;
  std::string convOut, convTo = GraphFileFormat().convertName;
  auto* convert = app.add_subcommand("convert", "сохранить граф в другом формате");
  AddSourceOptions(*convert, convSrc, false);
  convert->add_option("-o,--output", convOut, "выходной файл")->required();
  std::vector<std::string> written;
  for (const GraphFormat& format : GraphFormats())
    if (format.convertName) written.emplace_back(format.convertName);
  convert->add_option("--to", convTo, captions::kCliToHelp + OrList(written))
      ->check(CLI::IsMember(written));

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
      if (traverseOpt->count() > 0) requests.traverse = traverse;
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
    if (render->parsed()) return Render(renderFile, renderJpeg, renderOptions, argv[0], out);
    return Convert(convSrc, convOut, convTo, out);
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
