#pragma once
// The catalogue of the report's results: one row per result with its JSON key, the tab that
// computes it, where and under which caption the text prints it, its text and JSON writers and
// whether its list can stop at a limit. The tool's JSON and text output, `report --only`, its
// help and the bash completion are all read from it.

#include <optional>
#include <string>
#include <vector>

#include "cli/streamed_output.h"
#include "core/report/report.h"

namespace uz::cli {

/// How a result comes into a report.
enum class ResultUse {
  kAlways,      ///< in every report ("graph", "truncated")
  kSelectable,  ///< in every report that `--only` does not narrow to other results
  kNamed,       ///< only in a report whose `--only` names it (its tab is on request)
  kButton,  ///< only when its own option asks for it (`--ostovs` …) and `--only`, if given, names
            ///< it
};

/// The sections of the text report, in the order they are printed.
enum class TextSection {
  kSummary,  ///< the graph and the status panel, without a heading
  kMatrices,
  kConnectivity,
  kSpanningForest,
  kFundamental,
  kPlanarity,
  kSets,
  kColoring,
  kSpanningTrees,
  kRoutes,
  kShortestPath,
  kMaxFlow,
  kCycles,
  kTraversals,
  kDistances,
};
/// The heading of `section`; null for the summary.
const char* SectionHeading(TextSection section);

/// The report's JSON object while it is written; `limit` is the output limit of the row being
/// written (none for a row that cannot be cut).
using ReportJson = JsonWriter;

/// The report's text while it is written, with the output limit of the row being written.
class ReportText : public OutBuffer {
 public:
  using OutBuffer::OutBuffer;
  OutputLimit limit;
};

/// One result of the report.
struct ResultRow {
  const char* key;  ///< its JSON key, also its name for `--only`
  ResultUse use;
  const char* option = nullptr;  ///< for a button's result: the option that asks for it
  /// The tab whose computation makes it; none for the summary, the action's results (computed
  /// in every report) and the buttons' results.
  std::optional<TTabId> tab = std::nullopt;
  /// The set search it needs when its tab runs; null for all but the sets.
  bool TSetsSearches::*search = nullptr;
  TextSection section = TextSection::kSummary;
  const char* caption = nullptr;  ///< the caption of its lines in the text, where it is fixed
  /// Its list, for a result that has one: null when the result has none or was not computed.
  const TEntryList* (*list)(const TFullReport& report) = nullptr;
  /// Whether its lists, grids and matrices stop at the output limit (`report --limit`);
  /// "truncated" names each one cut there, and each whose search stopped at its own limit.
  bool cut = false;
  /// For a button's result: whether its option asked for it.
  bool (*asked)(const TFullReport& report) = nullptr;
  /// For a button's result: whether `requests` ask for it, and the request taken back.
  bool (*requested)(const TRequests& requests) = nullptr;
  void (*drop)(TRequests& requests) = nullptr;
  /// Its lines in its text section; null for a result the text does not show.
  void (*text)(const ResultRow& row, const TFullReport& report, ReportText& out) = nullptr;
  /// Its member of the JSON object.
  void (*json)(const ResultRow& row, const TFullReport& report, ReportJson& out) = nullptr;
};

/// Every result, in the order of the JSON object's members.
const std::vector<ResultRow>& Catalogue();
/// The results `--only` names: every row, in catalogue order (those `ResultUse::kAlways` are
/// printed whatever it names, those `kNamed` only when it names them).
std::vector<const ResultRow*> SelectableResults();

}  // namespace uz::cli
