#pragma once
// The full report of a graph, and how it is printed for people or as JSON.

#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "core/graph.h"
#include "core/report.h"

namespace uz::cli {

/// Which on-demand analyses to run after the tab refreshes, in the order listed here.
struct TRequests {
  bool coloring = false;
  bool ostovs = false;
  std::optional<int> routes;                   ///< the length L
  std::optional<std::pair<int, int>> minpath;  ///< start, end vertex numbers
  std::optional<std::pair<int, int>> maxflow;  ///< source, sink vertex numbers
  std::uint64_t seed = 0;                      ///< colouring generator seed
};

/// Everything the window's tabs would show for the graph, and the requested buttons.
struct TFullReport {
  int vertices = 0;
  int edges = 0;
  bool Orgraph = false, Vzves = false, Web = false;
  std::string comment;
  TActionReport action;
  TEntryList minOstovs;
  TFundTab fund;
  TPlanarTab planar;
  TSetsTab sets;
  TMatrixTab matrices;
  std::optional<TColoringReport> coloring;
  std::optional<TOstovSearchReport> ostovs;
  std::optional<TRouteSearchReport> routes;
  std::optional<TEntryList> minpath;
  std::optional<TMaxFlowReport> maxflow;
  std::vector<std::int32_t> flows;  ///< `potok` of edges 1..m after all analyses
};

/// Runs every tab refresh and the requested analyses on g (the colouring and the flow
/// change g's vertices and edges as the buttons do).
TFullReport BuildReport(TGraph& g, const TRequests& requests);

/// The report as one JSON object on one line, written entry by entry so that lists of a
/// million results need no document in memory.
void PrintReportJson(const TFullReport& report, std::ostream& out);
/// The report for people, with the window's captions.
void PrintReportText(const TFullReport& report, std::ostream& out);

}  // namespace uz::cli
