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

/// Which of the report's results are computed and printed: all of them, or those named by
/// their JSON keys (`report --only blocks,components`). The results `ResultUse::kAlways` are
/// always printed; the buttons' results are asked for by their own options.
class TReportSelection {
 public:
  /// Every result.
  TReportSelection() = default;
  /// The results named in `list` (catalogue keys separated by commas). Nullopt, with a
  /// one-line reason in `error`, for an empty or unknown name or a button's result.
  static std::optional<TReportSelection> Parse(std::string_view list, std::string& error);
  /// Whether `row`'s result is printed from `report`.
  bool Prints(const ResultRow& row, const TFullReport& report) const;
  /// The tabs and set searches the selected results need (`TRequests::tabs`, `::sets`).
  void Restrict(TRequests& requests) const;

 private:
  bool Selected(const ResultRow& row) const;
  std::optional<std::vector<std::string>> names_;
};

/// The report as one JSON object on one line: the printed results' members in catalogue order,
/// written entry by entry and grid row by grid row.
void PrintReportJson(const TFullReport& report, std::ostream& out,
                     const TReportSelection& only = {});
/// The report for people: the printed results by text section (`TextSection` order), each
/// section but the summary under its heading, the results under the window's captions, grids
/// written row by row.
void PrintReportText(const TFullReport& report, std::ostream& out,
                     const TReportSelection& only = {});

/// The steps of `record`, recorded from `g`, for people: a numbered sentence per step, then
/// the method's outcome lines and the state after the last step (labels of the vertices;
/// each edge's flow over its capacity and the cut; the trees' edges).
void PrintStepsText(const TGraph& g, const StepRecord& record, std::ostream& out);
/// The steps as one JSON object on one line: "method", "result", "limited", "outcome" and
/// "steps", an array of {"kind", "vertex", "other", "edge", "amount", "text", "changes":
/// [{"field", "index", "before", "after"}]}; a label of "∞" is null.
void PrintStepsJson(const StepRecord& record, std::ostream& out);

}  // namespace uz::cli
