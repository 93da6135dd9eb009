#pragma once
// How the full report of a graph (`TFullReport`, built by the core) is printed for people or
// as JSON.

#include <nlohmann/json.hpp>
#include <ostream>

#include "core/report.h"
#include "core/steps.h"

namespace uz::cli {

/// The report as one JSON object on one line, written entry by entry so that lists of a
/// million results need no document in memory.
void PrintReportJson(const TFullReport& report, std::ostream& out);
/// The report for people: a section per tab under its caption, the results under the
/// window's captions.
void PrintReportText(const TFullReport& report, std::ostream& out);

/// The steps of `record`, recorded from `g`, for people: a numbered sentence per step, then
/// the method's outcome lines and the state after the last step (labels of the vertices;
/// each edge's flow over its capacity and the cut; the trees' edges).
void PrintStepsText(const TGraph& g, const StepRecord& record, std::ostream& out);
/// The steps as one JSON object on one line: "method", "result", "limited", "outcome" and
/// "steps", an array of {"kind", "vertex", "other", "edge", "amount", "text", "changes":
/// [{"field", "index", "before", "after"}]}; a label of "∞" is null.
void PrintStepsJson(const StepRecord& record, std::ostream& out);

}  // namespace uz::cli
