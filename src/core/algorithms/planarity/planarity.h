#pragma once
// Planarity: the verdict read from the cliques, the exact Boyer–Myrvold test, the Kuratowski
// subgraph that proves a graph non-planar, and a straight-line drawing without crossings of a
// planar graph.
//
// Directions are ignored: a directed graph is tested as its underlying undirected graph, in
// which two opposite arcs between the same vertices are one edge (named by the first of them in
// edge order).

#include <optional>
#include <vector>

#include "core/model/colorarray.h"
#include "core/model/graph.h"
#include "core/report/result_store.h"

namespace uz {

/// A subdivision of K5 or K3,3 contained in a graph: its branch vertices joined pairwise (K5) or
/// across the two sides (K3,3) by paths that share nothing but their ends.
struct KuratowskiSubgraph {
  enum class Kind { kK5, kK33 };
  Kind kind = Kind::kK5;
  /// Vertex numbers: first the branch vertices — for K5 the five in increasing order, for K3,3
  /// the side holding the lowest-numbered branch vertex in increasing order, then the other side
  /// in increasing order — then the inner vertices of the paths in increasing order.
  std::vector<int> vertices;
  /// Edge numbers of every path, in increasing order.
  std::vector<int> edges;
  /// The paths between branch vertices, each as its vertex numbers from the lower-numbered
  /// branch vertex to the other; ordered by (first, last) vertex. 10 for K5, 9 for K3,3.
  std::vector<std::vector<int>> paths;
  /// Number of branch vertices at the front of `vertices`: 5 or 6.
  int BranchCount() const { return kind == Kind::kK5 ? 5 : 6; }
};

/// The exact verdict with its certificate.
struct PlanarityResult {
  bool planar = true;
  /// Set exactly when the graph is not planar.
  std::optional<KuratowskiSubgraph> kuratowski;
};

/// True when some listed clique has 5 or more vertices (the graph is then not planar). O(results).
bool HasKlika5(const TResultStore& cliques);
/// The planarity verdict: "Граф не планарен" when `HasKlika5`, else "Граф может быть
/// планарен".
const char* PlanarVerdict(const TResultStore& cliques);

/// Tests g by the Boyer–Myrvold algorithm; for a non-planar graph also isolates a Kuratowski
/// subgraph and classifies it as K5 or K3,3. O(n + m) for the verdict; the isolated subgraph
/// of k edges is thinned to a bare subdivision by O(k²) further tests of its own edges.
PlanarityResult TestPlanarity(const TGraph& g);

/// New positions for g's vertices 1..n (index 0 unused, (0, 0)) that draw g with straight edges
/// and no crossings, inside the drawing area of `settings` (`wi` × `he`) at least `rad` + 10
/// pixels from its border; nullopt when g is not planar. The graph itself is not changed.
/// The first clean drawing (vertices on distinct pixels, no vertex on an edge not at it, edges
/// meeting only at common ends, all after rounding) of: Tutte's barycentric drawing of g made
/// biconnected, its largest face outside and a star inside every other face; Tutte's drawing of g
/// completed to a triangulation, for a few outer faces; the Chrobak–Payne grid drawing, which stays
/// clean after rounding up to about 160 vertices. Each axis is stretched to fill the area. Up to 60
/// vertices the drawing is then relaxed by forces that never let an edge cross another, and
/// kept relaxed when it stays clean. O(n³) up to 300 vertices (the barycentric solves), O(n + m)
/// above; the relaxing O(n · m · degree) per round, 120 rounds.
std::optional<std::vector<TPoint>> PlanarEmbeddingPositions(const TGraph& g,
                                                            const Colorarray& settings);

}  // namespace uz
