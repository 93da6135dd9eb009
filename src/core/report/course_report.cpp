/*
 * Turns the results of the traversal, distance, Euler and Hamilton searches into lines of a
 * TEntryList, each a plain message or a text paired with a graph that highlights what the text
 * names. A public function runs its search on an analysed snapshot and hands the numbers found to
 * the Add and Fill helpers, which append the lines. RunTraversal and RunHamilton make that
 * snapshot themselves; ComputeDistanceTab and ComputeEulerReport share the caller's. Vertices and
 * edges are numbered from 1, so loops over arrays indexed by these numbers skip slot 0.
 */
#include "core/report/course_report.h"

#include <algorithm>

#include "core/captions.h"
#include "core/model/graph_numbers.h"

namespace uz {

// The leading blank lets a caption be joined directly in front; an empty span gives an empty
// string, so the caption then stands alone.
std::string VertexText(std::span<const int> vertices) {
  std::string text;
  for (int v : vertices) text += " v" + std::to_string(v);
  return text;
}

std::string EdgeText(std::span<const int> edges) {
  std::string text;
  for (int e : edges) text += " e" + std::to_string(e);
  return text;
}

namespace {

// A line of vertices: `caption` and the vertices, highlighting them.
void AddVertices(TEntryList& list, const TGraph& g, const char* caption,
                 std::span<const int> vertices) {
  std::string text = caption + VertexText(vertices);
  list.AddGraph(NumbersGraph(g, vertices, {}, text), text);
}

// A line of edges: `caption` and the edges, highlighting them with their ends.
void AddEdges(TEntryList& list, const TGraph& g, const EdgeEnds& ends, const char* caption,
              std::span<const int> edges) {
  // Both ends of each edge are pushed without removing repeats: edges v1-v2 and v2-v3 give 1, 2,
  // 2, 3.
  std::vector<int> vertices;
  for (int e : edges) {
    vertices.push_back(ends.p1[static_cast<std::size_t>(e)]);
    vertices.push_back(ends.p2[static_cast<std::size_t>(e)]);
  }
  std::string text = caption + EdgeText(edges);
  list.AddGraph(NumbersGraph(g, vertices, edges, text), text);
}

// A tree's line: `caption` and its edges, highlighting them with the tree's vertices.
void AddTree(TEntryList& list, const TGraph& g, const char* caption, std::span<const int> vertices,
             std::span<const int> edges) {
  // The text names edges only. A tree of one vertex therefore reads as the bare caption, but its
  // vertex is still highlighted because the vertices are passed separately.
  std::string text = caption + EdgeText(edges);
  list.AddGraph(NumbersGraph(g, vertices, edges, text), text);
}

// A walk's line: `caption` and its vertices, highlighting the walk.
void AddWalk(TEntryList& list, const TGraph& g, const std::string& caption, const TWalk& walk) {
  std::string text = caption + VertexText(walk.vertices);
  list.AddGraph(WalkGraph(g, walk, text), text);
}

void FillBfs(const TGraph& g, const TBfsResult& bfs, TEntryList& list) {
  AddVertices(list, g, captions::kBfsOrder, bfs.order);
  for (std::size_t k = 0; k < bfs.levels.size(); ++k) {
    // The index itself is printed, so the first line is level 0.
    const std::string caption = captions::kBfsLevel + std::to_string(k) + ":";
    AddVertices(list, g, caption.c_str(), bfs.levels[k]);
  }
  AddTree(list, g, captions::kBfsTree, bfs.order, bfs.treeEdges);
}

void FillDfs(const TGraph& g, const TDfsResult& dfs, TEntryList& list) {
  AddVertices(list, g, captions::kDfsOrder, dfs.order);
  AddTree(list, g, captions::kDfsTree, dfs.order, dfs.treeEdges);
  // Computed once here and reused for each of the edge classes below.
  const EdgeEnds ends = NumberEdgeEnds(g);
  // The tree edges are the tree's line.
  const std::pair<EdgeClass, const char*> classes[] = {
      {EdgeClass::kBack, captions::kBackEdges},
      {EdgeClass::kForward, captions::kForwardEdges},
      {EdgeClass::kCross, captions::kCrossEdges}};
  // The lines come in the order of this table, and a class that has no edges gets no line.
  for (const auto& [kind, caption] : classes) {
    std::vector<int> edges;
    for (std::size_t e = 1; e < dfs.edgeClass.size(); ++e)
      if (dfs.edgeClass[e] == kind) edges.push_back(static_cast<int>(e));
    if (!edges.empty()) AddEdges(list, g, ends, caption, edges);
  }
  // The lines follow the order of discovery, not the numbers: an order of 1, 3, 2 gives v1, v3,
  // v2. The two time arrays are indexed by vertex number, hence the lookup through i. Vertices
  // that were not reached are not in the order and get no line.
  for (int v : dfs.order) {
    const auto i = static_cast<std::size_t>(v);
    std::string text = "v" + std::to_string(v) + captions::kDiscovery +
                       std::to_string(dfs.discovery[i]) + captions::kFinish +
                       std::to_string(dfs.finish[i]);
    const int one[] = {v};
    list.AddGraph(NumbersGraph(g, one, {}, text), text);
  }
}

}  // namespace

TTraversalReport RunTraversal(const TGraph& g, int start) {
  TTraversalReport r;
  const PAnalysed analysed = Analyse(g);
  const TGraph& a = analysed->graph();
  // Four empty lists that share one snapshot, so the numbers in their lines all refer to the same
  // graph.
  r.bfs = r.dfs = r.unreached = r.topologicalLines = TEntryList(analysed);
  // Returns before any search, so for an empty graph the only line is the message among the
  // unreached, and the numeric results keep their initial values.
  if (a.VCount() == 0) {
    r.unreached.AddMessage(captions::kNoVertices);
    return r;
  }
  // The topological order does not depend on the start, so it is found even when Traverse rejects
  // the start and the traversal lines stay empty.
  r.topological = TopologicalOrder(a);
  if (Traverse(a, start, r.traversal)) {
    FillBfs(a, r.traversal.bfs, r.bfs);
    FillDfs(a, r.traversal.dfs, r.dfs);
    if (r.traversal.unreached.empty())
      r.unreached.AddMessage(captions::kAllReached);
    else
      AddVertices(r.unreached, a, captions::kUnreached, r.traversal.unreached);
  }
  switch (r.topological.status) {
    case TopologicalStatus::kOrder:
      AddVertices(r.topologicalLines, a, captions::kTopologicalOrder, r.topological.order);
      break;
    case TopologicalStatus::kCycle:
      AddWalk(r.topologicalLines, a, captions::kNoTopologicalOrder, r.topological.cycle);
      break;
    case TopologicalStatus::kUndirected:
      r.topologicalLines.AddMessage(captions::kUndirectedNoOrder);
      break;
  }
  return r;
}

namespace {

// The matrix grid over the prepared graph: the row last asked for is kept, so a grid read
// row by row (the screen, the text, the JSON) measures each row once.
TGrid DistanceGrid(std::shared_ptr<const TDistances> distances) {
  TGrid grid;
  const int n = distances->VertexCount();
  // The grid returned here has no cell function, and TGrid::Cell answers such a grid with empty
  // text.
  if (distances->HasNegativeCycle()) return grid;
  // One more row and column than vertices, for the names: 3 vertices give a 4 by 4 grid whose row
  // 0 and column 0 are fixed.
  grid.rows = grid.cols = n + 1;
  grid.fixedRows = grid.fixedCols = 1;
  // Row 0 means that nothing is kept yet. It cannot clash with a real row, because the header row
  // is answered before the cache is looked at.
  struct Cache {
    int row = 0;
    std::vector<std::int64_t> values;
  };
  // Held by pointer so that copies of the cell function share one kept row, and so that the
  // lambda, whose captures are const, can still change it.
  auto cache = std::make_shared<Cache>();
  grid.cell = [distances, cache](int row, int col) -> std::string {
    if (row == 0) return col == 0 ? std::string() : "v" + std::to_string(col);
    if (col == 0) return "v" + std::to_string(row);
    // The row number is stored only after Row succeeds, so a row that failed gives empty text and
    // is asked for again at the next cell.
    if (cache->row != row) {
      if (!distances->Row(row, cache->values)) return std::string();
      cache->row = row;
    }
    const std::int64_t d = cache->values[static_cast<std::size_t>(col)];
    return d == kNoWay ? captions::kInfinity : std::to_string(d);
  };
  return grid;
}

// kNoWay is a marker and not a length, so it has to be tested before the number is printed.
std::string DistanceText(std::int64_t d) {
  return d == kNoWay ? captions::kInfinity : std::to_string(d);
}

// An empty graph or a negative cycle gives a single line and ends the list. The other two verdicts
// share the eccentricities and the girth and differ only in the lines between them.
void FillMeasures(const TGraph& g, const TDistanceSummary& s, TEntryList& list) {
  switch (s.verdict) {
    case DistanceVerdict::kNoVertices:
      list.AddMessage(captions::kNoVertices);
      return;
    case DistanceVerdict::kNegativeCycle:
      AddWalk(list, g, captions::kNegativeCycleLine + std::to_string(s.negativeCycleWeight) + ":",
              s.negativeCycle);
      return;
    case DistanceVerdict::kConnected:
    case DistanceVerdict::kDisconnected:
      break;
  }
  for (std::size_t v = 1; v < s.eccentricity.size(); ++v) {
    std::string text = captions::kEccentricity + ("v" + std::to_string(v)) + ": " +
                       DistanceText(s.eccentricity[v]);
    const int one[] = {static_cast<int>(v)};
    list.AddGraph(NumbersGraph(g, one, {}, text), text);
  }
  // Radius and diameter are optional values dereferenced without a test, so a kConnected verdict
  // must come with both of them set.
  if (s.verdict == DistanceVerdict::kDisconnected) {
    list.AddMessage(g.Orgraph ? captions::kDisconnectedDirected : captions::kDisconnected);
  } else {
    list.AddMessage(captions::kRadius + std::to_string(*s.radius));
    list.AddMessage(captions::kDiameter + std::to_string(*s.diameter));
    AddVertices(list, g, captions::kCenter, s.center);
    AddVertices(list, g, captions::kPeriphery, s.periphery);
  }
  // The girth does not depend on the verdict, so it closes the list for connected and disconnected
  // graphs alike.
  if (s.girth)
    AddWalk(list, g, captions::kGirth + std::to_string(*s.girth) + ":", s.shortestCycle);
  else
    list.AddMessage(captions::kNoCycleGirth);
}

}  // namespace

TDistanceTab ComputeDistanceTab(const PAnalysed& analysed, const SearchControl& control) {
  TDistanceTab tab;
  tab.measures = TEntryList(analysed);
  const TGraph& g = analysed->graph();
  tab.summary = MeasureDistances(g, control);
  // A stopped measure leaves here with an empty list bound to the snapshot, a null prepared graph
  // and a grid without cells.
  if (tab.summary.end == SearchEnd::kStopped) return tab;
  tab.prepared = std::make_shared<const TDistances>(g);
  tab.matrix = DistanceGrid(tab.prepared);
  FillMeasures(g, tab.summary, tab.measures);
  return tab;
}

// A walk gives one line and returns at once. Without one, each reason is tested on its own, so
// several lines can appear together.
TEulerReport ComputeEulerReport(const PAnalysed& analysed) {
  TEulerReport r;
  r.entries = TEntryList(analysed);
  const TGraph& g = analysed->graph();
  r.euler = FindEuler(g);
  switch (r.euler.kind) {
    case EulerKind::kCycle:
      AddWalk(r.entries, g, captions::kEulerCycle, r.euler.walk);
      return r;
    case EulerKind::kPath:
      AddWalk(r.entries, g, captions::kEulerPath, r.euler.walk);
      return r;
    case EulerKind::kNone:
      break;
  }
  if (r.euler.noEdges) r.entries.AddMessage(captions::kEulerNoEdges);
  if (!r.euler.oddVertices.empty())
    AddVertices(r.entries, g, g.Orgraph ? captions::kEulerUnbalanced : captions::kEulerOdd,
                r.euler.oddVertices);
  if (!r.euler.outsideEdges.empty())
    AddEdges(r.entries, g, NumberEdgeEnds(g), captions::kEulerOutside, r.euler.outsideEdges);
  return r;
}

THamiltonReport RunHamilton(const TGraph& g, const SearchControl& control) {
  THamiltonReport r;
  const PAnalysed analysed = Analyse(g);  // before the search, as for the routes
  const TGraph& a = analysed->graph();
  r.entries = TEntryList(analysed);
  r.hamilton = FindHamilton(a, control);
  // A missing walk proves that there is none only when the search ran to its end; otherwise the
  // message says that the answer is unknown. A walk found before a stop is shown all the same.
  const bool finished = r.hamilton.end == SearchEnd::kComplete;
  if (!r.hamilton.cycle.vertices.empty())
    AddWalk(r.entries, a, captions::kHamiltonCycle, r.hamilton.cycle);
  else
    r.entries.AddMessage(finished ? captions::kNoHamiltonCycle : captions::kHamiltonCycleUnknown);
  if (!r.hamilton.path.vertices.empty())
    AddWalk(r.entries, a, captions::kHamiltonPath, r.hamilton.path);
  else
    r.entries.AddMessage(finished ? captions::kNoHamiltonPath : captions::kHamiltonPathUnknown);
  // AddGraph and AddMessage do not touch the list's end state, so it is copied by hand here;
  // SetStore does it for lists backed by a store.
  r.entries.end = r.hamilton.end;
  return r;
}

}  // namespace uz
