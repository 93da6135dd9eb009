#pragma once
// Maximum flow and minimum cut of a flow network by the labelling method of Ford and
// Fulkerson, and what the flow button shows.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/model/graph.h"

namespace uz {

/// Result codes of SearchMaxStreamAndRazrez.
inline constexpr std::int8_t kStreamDone = 1;
inline constexpr std::int8_t kStreamNotWeb = -1;   ///< `Web` is false
inline constexpr std::int8_t kStreamNoRoute = -2;  ///< t cannot be reached from s

/// The `stream` of the source's label: the largest 32-bit signed integer.
inline constexpr std::int64_t kStreamUnbounded = 2147483647;

/// Label scans the labelling method may spend in one search before it finishes with
/// shortest augmenting paths (about 0.1 s).
inline constexpr std::int64_t kStreamLabellingWork = std::int64_t{1} << 24;

/// A network in index form for one search: capacities C and flows F of the ordered vertex
/// pairs that an edge joins, and the labels of the current labelling. Vertices are numbered
/// from 1 as in the graph.
struct TStreamNetwork {
  /// One label: `ist` 0 not labelled, i > 0 forward from vertex i, −i backward from vertex i
  /// (the source's own number for the source); `stream` what can still be brought along.
  struct TP {
    std::int32_t ist = 0;
    std::int64_t stream = 0;
  };
  /// C (the `ves` of the first edge from i to j, either way round when undirected) and F of
  /// the pair (i, near[i][k]); `back[i][k]` is the place of i in the list of near[i][k].
  std::vector<std::vector<std::int32_t>> near;  ///< neighbours of each vertex, increasing
  std::vector<std::vector<std::int64_t>> C, F;
  std::vector<std::vector<std::int32_t>> back;
  std::vector<TP> labels;              ///< by vertex number
  std::vector<std::int32_t> labelled;  ///< the vertices labelled by the last MarkStream
  std::int64_t work = 0;               ///< label scans spent so far

  /// Builds C and F = 0 from the graph's edges. O(n + m log m).
  explicit TStreamNetwork(const TGraph& graph);
  /// Capacity and flow from i to j (0 when no edge joins them). O(log deg i).
  std::int64_t Capacity(std::int32_t i, std::int32_t j) const;
  std::int64_t Flow(std::int32_t i, std::int32_t j) const;
};

/// One labelling from source s: clears the labels, labels s, then scans the lowest-numbered
/// labelled, unscanned vertex x, labelling in increasing number each unlabelled neighbour j
/// forward when F(x, j) < C(x, j) (stream: the smaller of x's and C − F) or else backward
/// when F(j, x) > 0 (the smaller of x's and F(j, x)), until t is labelled after a scan (true)
/// or no vertex is left to scan (false). O((n + m) log n).
bool MarkStream(TStreamNetwork& net, std::int32_t s, std::int32_t t);

/// One augmentation along the labels from t back to s by t's `stream`: forward labels raise
/// F(ist, k), backward ones lower F(k, −ist). Requires a successful MarkStream. O(path).
void AddStream(TStreamNetwork& net, std::int32_t s, std::int32_t t);

/// Shortest augmenting paths in layers from the current flows F to a maximum flow: per
/// layering (breadth first, neighbours in increasing number), paths along each vertex's
/// current arc, each sending its least residual; pushing along x → j first takes back flow
/// from j to x. Explicit stacks. O(n² · m) at worst.
void ShortestAugmentingPaths(TStreamNetwork& net, std::int32_t s, std::int32_t t);

/// A maximum flow from s to t of the network (`Web` true): the labelling method with
/// MarkStream and AddStream until a labelling fails; when it has spent `labellingWork` label
/// scans it goes on with shortest augmenting paths (the same flow value and the same cut,
/// other flows), so that it ends fast for any capacities.
/// Flows written: in a directed network the first edge from i to j gets `potok` = F(i, j) and
/// MaxStream := the sum of `potok` over the edges into t; in an undirected one the first
/// edge joining two vertices gets the net flow along its stored direction, F(p1, p2) −
/// F(p2, p1) (negative when the flow runs against it), and MaxStream := the net flow into t.
/// Razr := a new graph whose E holds, in edge order, the edges with exactly one end labelled
/// by the last (failed) labelling, and no vertex; it shares the network's handles.
/// A source equal to the sink sends nothing: every first edge gets `potok` 0, MaxStream 0
/// and the cut is empty. Capacities below 0 count as 0; sums are 64-bit. Runs on flat arrays
/// with the same choices as MarkStream, AddStream and ShortestAugmentingPaths.
/// Results: kStreamDone; kStreamNotWeb, kStreamNoRoute (nothing changed; a vertex that is not
/// in the graph counts as unreachable).
/// Time O(min(labellingWork, augmentations · (n + m) log n) + n²·m).
std::int8_t SearchMaxStreamAndRazrez(TGraph& graph, const TV& s, const TV& t,
                                     std::int64_t labellingWork, PGraph& Razr,
                                     std::int64_t& MaxStream);
/// The same with the work limit kStreamLabellingWork.
std::int8_t SearchMaxStreamAndRazrez(TGraph& graph, const TV& s, const TV& t, PGraph& Razr,
                                     std::int64_t& MaxStream);

/// What the button "Найти максимальный поток и минимальный разрез" does to its label and list.
struct WebClickResult {
  bool run = false;                  ///< false: source or sink not chosen; nothing changes
  bool clearList = false;            ///< the list is emptied before the line is added
  std::optional<std::string> label;  ///< the flow label's new caption, when it changes
  std::string line;                  ///< added to the end of the list
  PGraph cut;                        ///< attached to the line; none for a message
};

/// The flow button with source s and sink t (null: not chosen). Done: label "Макс поток: "
/// and the value, list emptied, line "Мин разрез с пропускной способностью" directly followed
/// by the value with the cut. Otherwise the line "Граф не является сетью" or "Отсутствует
/// маршрут из источника в сток" is added to what the list holds. Time of the search.
WebClickResult BtnWebClick(TGraph& graph, const TV& s, const TV& t);

}  // namespace uz
