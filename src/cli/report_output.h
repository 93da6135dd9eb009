#pragma once
// How the full report of a graph (`TFullReport`, built by the core) is printed for people or
// as JSON.

#include <nlohmann/json.hpp>
#include <ostream>

#include "core/report.h"

namespace uz::cli {

/// The report as one JSON object on one line, written entry by entry so that lists of a
/// million results need no document in memory.
void PrintReportJson(const TFullReport& report, std::ostream& out);
/// The report for people: a section per tab under its caption, the results under the
/// window's captions.
void PrintReportText(const TFullReport& report, std::ostream& out);

}  // namespace uz::cli
