#pragma once
// How the full report of a graph (`TFullReport`, built by the core) is printed for people or
// as JSON.

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/report_catalogue.h"
#include "core/report/report.h"
#include "core/steps/steps.h"

namespace uz::cli {

/// Entries of each list (rows of each grid and matrix) `report` writes unless `--limit` says
/// otherwise, and the bytes each list may begin an entry within: enough for every list of a
/// small graph, and at most some 60 MiB for the dozen lists of any accepted graph.
inline constexpr std::size_t kDefaultListEntries = 10'000;
inline constexpr std::size_t kDefaultListBytes = std::size_t{4} << 20;

/// The output limit of `report --limit entries`: the default (`kDefaultListEntries` within
/// `kDefaultListBytes`) when absent, `entries` alone when given, none for 0.
OutputLimit ReportLimit(std::optional<std::size_t> entries);

/// Which of the report's results are computed and printed: all of them, or those named by
/// their JSON keys (`report --only blocks,components`). The results `ResultUse::kAlways` are
/// always printed; the buttons' results are asked for by their own options and, when `--only`
/// is given, printed only when it names them too.
class TReportSelection {
 public:
  /// Every result.
  TReportSelection() = default;
  /// The results named in `list` (catalogue keys separated by commas). Nullopt, with a
  /// one-line reason in `error`, for an empty or unknown name or a result always printed.
  static std::optional<TReportSelection> Parse(std::string_view list, std::string& error);
  /// Whether `row`'s result is printed from `report`.
  bool Prints(const ResultRow& row, const TFullReport& report) const;
  /// False, with a one-line reason in `error`, when a button's result is named but `requests`
  /// do not ask for it (its option is missing).
  bool Check(const TRequests& requests, std::string& error) const;
  /// The tabs and set searches the selected results need (`TRequests::tabs`, `::sets`); the
  /// buttons not named are taken back.
  void Restrict(TRequests& requests) const;

 private:
  bool Selected(const ResultRow& row) const;
  std::optional<std::vector<std::string>> names_;
};

/// The report as one JSON object on one line: the printed results' members in catalogue order,
/// written entry by entry and grid row by grid row; the lists of the rows that can be cut
/// (`ResultRow::cut`) stop at `limit`, and "truncated" names each list cut there or stopped by
/// its search. Throws `WriteError` when `out` fails.
void PrintReportJson(const TFullReport& report, std::ostream& out,
                     const TReportSelection& only = {}, const OutputLimit& limit = {});
/// The report for people: the printed results by text section (`TextSection` order), each
/// section but the summary under its heading, the results under the window's captions, grids
/// written row by row; the lists of the rows that can be cut stop at `limit`, a line after
/// each cut one says so. Throws `WriteError` when `out` fails.
void PrintReportText(const TFullReport& report, std::ostream& out,
                     const TReportSelection& only = {}, const OutputLimit& limit = {});

/// The steps of `record`, recorded from `g`, for people: a numbered sentence per step, then
/// the method's outcome lines and the state after the last step (labels of the vertices;
/// each edge's flow over its capacity and the cut; the trees' edges). Throws `WriteError`
/// when `out` fails, as does `PrintStepsJson`.
void PrintStepsText(const TGraph& g, const StepRecord& record, std::ostream& out);
/// The steps as one JSON object on one line: "method", "result", "limited", "outcome" and
/// "steps", an array of {"kind", "vertex", "other", "edge", "amount", "text", "changes":
/// [{"field", "index", "before", "after"}]}; a label of "∞" is null.
void PrintStepsJson(const StepRecord& record, std::ostream& out);

}  // namespace uz::cli
