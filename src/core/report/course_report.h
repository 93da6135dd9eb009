#pragma once
// The report's results of the traversals, the distances, Euler and Hamilton: the numbers the
// searches found (for the command-line tool's JSON) and the list entries the window and the
// text show, each entry with the graph it highlights.

#include <memory>
#include <span>
#include <string>

#include "core/algorithms/distances/distances.h"
#include "core/algorithms/euler/euler.h"
#include "core/algorithms/hamilton/hamilton.h"
#include "core/algorithms/traversal/traversal.h"
#include "core/report/report.h"

namespace uz {

/// "Обходы" from one start vertex.
struct TTraversalReport {
  TTraversal traversal;      ///< empty (start 0) when the start is not a vertex
  TTopological topological;  ///< kUndirected for an undirected graph
  /// The order (its graph: the vertices in order with the tree), one line per level, the tree.
  TEntryList bfs;
  /// The order, the tree, one line per edge class that occurs, one line per reached vertex
  /// with its discovery and finish times.
  TEntryList dfs;
  /// The vertices not reached (or that all were); "В графе нет вершин" for an empty graph.
  TEntryList unreached;
  /// The topological order or the cycle that rules it out; that an undirected graph has none.
  TEntryList topologicalLines;
};
/// The traversals of g from vertex `start` (a number from 1) and its topological order. A
/// start outside 1..n gives no traversal lines. O((n + m) log n).
TTraversalReport RunTraversal(const TGraph& g, int start);

/// "Расстояния".
struct TDistanceTab {
  TDistanceSummary summary;
  /// The prepared graph the rows are read from; null when the measure was stopped.
  std::shared_ptr<const TDistances> prepared;
  /// n + 1 rows and columns, the first of each the vertices' names; a cell is the distance,
  /// "∞" where no way leads. Made row by row from the prepared graph (the last row is kept),
  /// so the grid holds O(n + m), never n² texts. With a cycle of negative weight: no rows.
  TGrid matrix;
  /// The eccentricities, then the radius, diameter, centre and periphery (or that the graph
  /// is not connected, or the negative cycle), then the girth with its cycle.
  TEntryList measures;
};
/// "Расстояния" for the snapshot: `MeasureDistances` and the grid's prepared graph. Pumps
/// and stops as `MeasureDistances`; a stopped measure leaves the lists empty.
TDistanceTab ComputeDistanceTab(const PAnalysed& analysed, const SearchControl& control);

/// "Эйлер, Гамильтон": the Eulerian cycle, path or the reasons there is none.
struct TEulerReport {
  TEuler euler;
  /// One line for the walk, or one line per reason (with its vertices or edges).
  TEntryList entries;
};
/// Euler for the snapshot. O(n + m).
TEulerReport ComputeEulerReport(const PAnalysed& analysed);

/// "Найти гамильтонов цикл и путь".
struct THamiltonReport {
  THamilton hamilton;
  /// The cycle's line and the path's line: the walk, that there is none (the search
  /// finished), or that none was found (stopped).
  TEntryList entries;
};
/// The Hamilton search on a snapshot of g (see `FindHamilton`); stops on the control's request.
THamiltonReport RunHamilton(const TGraph& g, const SearchControl& control);

/// " v1 v2 v3": the vertices, each after a blank. O(size).
std::string VertexText(std::span<const int> vertices);
/// " e1 e2": the edges, each after a blank. O(size).
std::string EdgeText(std::span<const int> edges);

}  // namespace uz
