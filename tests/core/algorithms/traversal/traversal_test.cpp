/*
 * Checks breadth-first and depth-first traversal from a start vertex, and the topological order of
 * directed graphs. Tables fix small results by hand; random graphs are then compared with a
 * recursive depth-first search written here and with answers from networkx. Exact comparison is
 * possible because neighbours are taken by ascending number, which leaves one valid visiting
 * order. Vertices and edges count from 1, so slot 0 of the per-vertex and per-edge arrays is
 * skipped when tables are compared.
 */
#include "core/algorithms/traversal/traversal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "reference/route_random.h"
#include "support/course_graphs.h"

namespace uz {
namespace {

using course_test::Arc;
using course_test::Build;
using course_test::Words;

// Edge classes as one letter each, edge 1 first: T tree, B back, F forward, C cross, - none.
std::string Classes(const TDfsResult& dfs) {
  std::string s;
  // The numeric value of the class picks the letter, so the string must keep the order of the
  // enumeration's values, from 0 for none to 4 for cross.
  for (std::size_t j = 1; j < dfs.edgeClass.size(); ++j)
    s += "-TBFC"[static_cast<int>(dfs.edgeClass[j])];
  return s;
}

// One graph and start vertex with everything that both traversals should report. Lists of tree
// edges stand in the order in which the edges were taken, so they also fix which edge reached each
// vertex.
struct TraverseCase {
  const char* name;
  int n;
  bool directed;
  std::vector<Arc> edges;
  int start;
  std::vector<int> bfsOrder;
  // Vertices grouped by distance from the start, which alone forms the first group.
  std::vector<std::vector<int>> levels;
  std::vector<int> bfsTree;
  std::vector<int> dfsOrder;
  std::vector<int> dfsTree;
  std::string classes;
  // Discovery and finish times come from one clock that starts at 1 and ticks at both events, so r
  // reached vertices use up the times 1 to 2r. Zero marks a vertex that was not reached.
  std::vector<int> discovery;  // vertices 1..n
  std::vector<int> finish;
  // In ascending order; together with the visited vertices it covers the whole graph.
  std::vector<int> unreached;
};

void PrintTo(const TraverseCase& c, std::ostream* os) {
  *os << c.name;
}

class TraverseCases : public testing::TestWithParam<TraverseCase> {};

TEST_P(TraverseCases, GraphGivesBothTraversals) {
  const TraverseCase& c = GetParam();
  const TGraph g = Build(c.n, c.edges, c.directed);
  TTraversal t;
  ASSERT_TRUE(Traverse(g, c.start, t));
  EXPECT_EQ(t.start, c.start);
  EXPECT_EQ(t.bfs.order, c.bfsOrder);
  EXPECT_EQ(t.bfs.levels, c.levels);
  EXPECT_EQ(t.bfs.treeEdges, c.bfsTree);
  EXPECT_EQ(t.dfs.order, c.dfsOrder);
  EXPECT_EQ(t.dfs.treeEdges, c.dfsTree);
  EXPECT_EQ(Classes(t.dfs), c.classes);
  // Drops slot 0 so that the tables can list the times from vertex 1 on.
  EXPECT_EQ(std::vector<int>(t.dfs.discovery.begin() + 1, t.dfs.discovery.end()), c.discovery);
  EXPECT_EQ(std::vector<int>(t.dfs.finish.begin() + 1, t.dfs.finish.end()), c.finish);
  EXPECT_EQ(t.unreached, c.unreached);
  for (int v = 1; v <= c.n; ++v) {
    // The expected order decides which vertices count as reached; the others must have a negative
    // level.
    const bool reached = std::find(c.bfsOrder.begin(), c.bfsOrder.end(), v) != c.bfsOrder.end();
    EXPECT_EQ(t.bfs.level[v] >= 0, reached) << "v" << v;
  }
}

// In the path from v2 the clock runs: v2 opens at 1, v1 opens at 2 and closes at 3, v3 opens at 4,
// v4 opens at 5 and closes at 6, v3 closes at 7, v2 at 8. In the case with every class 3→1 meets
// an open vertex and is a back arc. 1→3 leads to a closed vertex opened later than v1 (3 > 1), so
// it is forward; 4→2 leads to a closed one opened earlier than v4 (2 < 6), so it is a cross arc.
INSTANTIATE_TEST_SUITE_P(
    Cases, TraverseCases,
    testing::Values(TraverseCase{"PathFromMiddle",
                                 4,
                                 false,
                                 {{1, 2}, {2, 3}, {3, 4}},
                                 2,
                                 {2, 1, 3, 4},
                                 {{2}, {1, 3}, {4}},
                                 {1, 2, 3},
                                 {2, 1, 3, 4},
                                 {1, 2, 3},
                                 "TTT",
                                 {2, 1, 4, 5},
                                 {3, 8, 7, 6},
                                 {}},
                    // The closing edge of a cycle is a back edge; the tree edge is not seen again.
                    TraverseCase{"TriangleHasOneBackEdge",
                                 3,
                                 false,
                                 {{1, 2}, {2, 3}, {1, 3}},
                                 1,
                                 {1, 2, 3},
                                 {{1}, {2, 3}},
                                 {1, 3},
                                 {1, 2, 3},
                                 {1, 2},
                                 "TTB",
                                 {1, 2, 3},
                                 {6, 5, 4},
                                 {}},
                    // Neighbours by number, whatever the edge order.
                    TraverseCase{"StarTakesNeighboursByNumber",
                                 4,
                                 false,
                                 {{1, 4}, {2, 1}, {1, 3}},
                                 1,
                                 {1, 2, 3, 4},
                                 {{1}, {2, 3, 4}},
                                 {2, 3, 1},
                                 {1, 2, 3, 4},
                                 {2, 3, 1},
                                 "TTT",
                                 {1, 2, 4, 6},
                                 {8, 3, 5, 7},
                                 {}},
                    TraverseCase{"DirectedHasEveryClass",
                                 4,
                                 true,
                                 {{1, 2}, {2, 3}, {3, 1}, {1, 3}, {1, 4}, {4, 2}},
                                 1,
                                 {1, 2, 3, 4},
                                 {{1}, {2, 3, 4}},
                                 {1, 4, 5},
                                 {1, 2, 3, 4},
                                 {1, 2, 5},
                                 "TTBFTC",
                                 {1, 2, 3, 6},
                                 {8, 5, 4, 7},
                                 {}},
                    // An arc into the start from a vertex it cannot reach is never examined.
                    TraverseCase{"DirectedLeavesUnreached",
                                 3,
                                 true,
                                 {{1, 2}, {3, 1}},
                                 1,
                                 {1, 2},
                                 {{1}, {2}},
                                 {1},
                                 {1, 2},
                                 {1},
                                 "T-",
                                 {1, 2, 0},
                                 {4, 3, 0},
                                 {3}},
                    // A second edge to the parent and a loop are back edges.
                    TraverseCase{"ParallelEdgeAndLoopAreBack",
                                 2,
                                 false,
                                 {{1, 2}, {2, 1}, {2, 2}},
                                 1,
                                 {1, 2},
                                 {{1}, {2}},
                                 {1},
                                 {1, 2},
                                 {1},
                                 "TBB",
                                 {1, 2},
                                 {4, 3},
                                 {}},
                    TraverseCase{"NoEdgesReachesStartOnly",
                                 3,
                                 false,
                                 {},
                                 2,
                                 {2},
                                 {{2}},
                                 {},
                                 {2},
                                 {},
                                 "",
                                 {0, 1, 0},
                                 {0, 2, 0},
                                 {1, 3}}),
    [](const testing::TestParamInfo<TraverseCase>& info) { return info.param.name; });

TEST(Traverse, StartOutOfRangeIsRefused) {
  const TGraph g = Build(3, {{1, 2}});
  const TGraph empty;
  // Valid starts are 1 to 3; these values lie just below, further below and just above.
  for (int start : {0, -1, 4}) {
    TTraversal t;
    // A marker value: a refused call must leave the result as it was.
    t.start = 77;
    EXPECT_FALSE(Traverse(g, start, t)) << start;
    EXPECT_EQ(t.start, 77);
  }
  TTraversal t;
  // Without vertices even 1 is out of range.
  EXPECT_FALSE(Traverse(empty, 1, t));
}

// --- Differential: a recursive textbook depth-first search and networkx ---

struct Reference {
  // d and f hold the discovery and finish times by vertex, with 0 for a vertex that was not
  // reached.
  std::vector<int> order, tree, d, f;
  std::vector<EdgeClass> cls;
};

// Depth-first search straight from the definition, used as the expected result. It first builds
// sorted neighbour lists, then visits recursively, stamping times and classing each edge the first
// time it is met. Only what s reaches is visited; the rest keeps time 0 and class kNone. The
// recursion can go as deep as the number of vertices, which is harmless for the graphs of at most
// nine used here.
Reference RecursiveDfs(const TGraph& g, int s) {
  const int n = g.VCount(), m = g.ECount();
  std::vector<std::vector<std::pair<int, int>>> out(n + 1);  // (neighbour, edge)
  for (int j = 1; j <= m; ++j) {
    const int a = g.Num(g.E[j]->p1), b = g.Num(g.E[j]->p2);
    out[a].push_back({b, j});
    // An undirected edge stands in the lists of both ends. A loop is entered once only, as both
    // its ends are the same list.
    if (!g.Orgraph && a != b) out[b].push_back({a, j});
  }
  // Sorts by neighbour and then by edge number, so of several parallel edges the lowest becomes
  // the tree edge.
  for (auto& l : out) std::sort(l.begin(), l.end());
  Reference r;
  r.d.assign(n + 1, 0);
  r.f.assign(n + 1, 0);
  r.cls.assign(m + 1, EdgeClass::kNone);
  int clock = 0;
  // The function object is captured by reference, which lets the lambda call itself.
  std::function<void(int)> visit = [&](int u) {
    r.d[u] = ++clock;
    r.order.push_back(u);
    for (auto [w, e] : out[u]) {
      // Skips an edge already classed from its other end. Without this an undirected tree edge
      // would be seen again from the child and turn into a back edge; a second parallel edge has
      // its own number and still gets its class.
      if (r.cls[e] != EdgeClass::kNone) continue;
      if (!r.d[w]) {
        // Must be set before the recursive call, since the child finds the same edge in its own
        // list.
        r.cls[e] = EdgeClass::kTree;
        r.tree.push_back(e);
        visit(w);
      } else if (!r.f[w] || !g.Orgraph) {
        // The neighbour is still open, so it is an ancestor or, for a loop, the vertex itself.
        // Undirected graphs know only tree and back edges.
        r.cls[e] = EdgeClass::kBack;
      } else {
        // The neighbour is closed. If it was discovered after u it lies below u and the arc is a
        // shortcut; otherwise it belongs to a branch finished before u was opened.
        r.cls[e] = r.d[w] > r.d[u] ? EdgeClass::kForward : EdgeClass::kCross;
      }
    }
    r.f[u] = ++clock;
  };
  visit(s);
  return r;
}

// Sizes run from 1 to 9, never 0, so callers may take a remainder by the vertex count to choose a
// start. Even seeds give directed graphs, a fact the topological test relies on.
TGraph RandomGraph(std::uint32_t seed) {
  reference::RandomGraphOptions o;
  o.vertices = 1 + static_cast<int>(seed % 9);
  o.edgePercent = 10 + static_cast<int>(seed * 13 % 50);
  o.directed = seed % 2 == 0;
  return reference::RandomGraph(seed, o);
}

// The times obey the parenthesis rule and every class agrees with them.
void ExpectTimesAgree(const TGraph& g, const TDfsResult& dfs, std::uint32_t seed) {
  for (int j = 1; j <= g.ECount(); ++j) {
    const int u = g.Num(g.E[j]->p1), w = g.Num(g.E[j]->p2);
    // A reached vertex owns the interval from discovery to finish; two such intervals are either
    // nested or disjoint.
    const auto du = dfs.discovery[u], fu = dfs.finish[u], dw = dfs.discovery[w], fw = dfs.finish[w];
    switch (dfs.edgeClass[j]) {
      case EdgeClass::kNone:
        // An edge stays without a class only if its first end was not reached, since a visited
        // vertex examines all its edges.
        EXPECT_EQ(du, 0) << "seed " << seed << " e" << j;
        break;
      case EdgeClass::kTree:
      case EdgeClass::kForward:
        // Which end is the upper one is known only for an arc. An undirected edge may be stored
        // either way round, so it gets the symmetric check after the switch.
        if (g.Orgraph) {
          EXPECT_TRUE(du < dw && fw < fu) << "seed " << seed << " e" << j;
        }
        break;
      case EdgeClass::kBack:
        if (g.Orgraph) {
          // Equality is allowed because both ends of a loop have the same times.
          EXPECT_TRUE(dw <= du && fu <= fw) << "seed " << seed << " e" << j;
        }
        break;
      case EdgeClass::kCross:
        // The target closed before the source opened, so the intervals are disjoint; this cannot
        // happen in an undirected graph.
        EXPECT_TRUE(g.Orgraph && fw < du) << "seed " << seed << " e" << j;
        break;
    }
    // Undirected: one end is an ancestor of the other.
    if (!g.Orgraph && du) {
      EXPECT_TRUE((du <= dw && fw <= fu) || (dw <= du && fu <= fw)) << "seed " << seed;
    }
  }
}

TEST(Traverse, RandomGraphsMatchRecursiveSearch) {
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    const TGraph g = RandomGraph(seed);
    // Gives a start from 1 to n, so the traversal must accept it.
    const int s = 1 + static_cast<int>(seed % g.VCount());
    TTraversal t;
    ASSERT_TRUE(Traverse(g, s, t));
    const Reference ref = RecursiveDfs(g, s);
    EXPECT_EQ(t.dfs.order, ref.order) << "seed " << seed;
    EXPECT_EQ(t.dfs.treeEdges, ref.tree) << "seed " << seed;
    EXPECT_EQ(t.dfs.discovery, ref.d) << "seed " << seed;
    EXPECT_EQ(t.dfs.finish, ref.f) << "seed " << seed;
    EXPECT_EQ(t.dfs.edgeClass, ref.cls) << "seed " << seed;
    ExpectTimesAgree(g, t.dfs, seed);
    // Breadth-first: every tree edge goes one level down from a vertex reached before.
    ASSERT_EQ(t.bfs.treeEdges.size() + 1, t.bfs.order.size());
    for (std::size_t k = 0; k < t.bfs.treeEdges.size(); ++k) {
      const TRC& e = *g.E[t.bfs.treeEdges[k]];
      const int v = t.bfs.order[k + 1];
      // The edge may be stored in either direction, so the parent is whichever end is not the new
      // vertex.
      const int from = g.Num(e.p2) == v ? g.Num(e.p1) : g.Num(e.p2);
      EXPECT_EQ(t.bfs.level[v], t.bfs.level[from] + 1) << "seed " << seed;
    }
  }
}

TEST(Traverse, RandomGraphsMatchNetworkx) {
  std::vector<TGraph> graphs;
  std::vector<int> starts;
  for (std::uint32_t seed = 1; seed <= 150; ++seed) {
    graphs.push_back(RandomGraph(seed));
    starts.push_back(1 + static_cast<int>(seed * 7 % graphs.back().VCount()));
  }
  // Pointers are taken only after all graphs are stored; a later push_back could move the elements
  // and leave the pointers dangling.
  std::vector<const TGraph*> ptrs;
  for (const auto& g : graphs) ptrs.push_back(&g);
  // All graphs go over in one call, and the answers come back in the same order.
  const auto answers = course_test::Networkx(ptrs, starts);
  ASSERT_EQ(answers.size(), graphs.size()) << "python3-networkx is needed";
  for (std::size_t k = 0; k < graphs.size(); ++k) {
    // The seeds began at 1, so graph k was made from seed k + 1.
    const std::uint32_t seed = static_cast<std::uint32_t>(k + 1);
    TTraversal t;
    ASSERT_TRUE(Traverse(graphs[k], starts[k], t));
    const auto& a = answers[k];
    EXPECT_EQ(Words(t.bfs.order), a.find("bfs")->second) << "seed " << seed;
    std::vector<std::vector<std::string>> levels;
    // The key repeats, with one entry for each level, so the entries are collected into a list
    // before the comparison.
    for (auto [it, end] = a.equal_range("level"); it != end; ++it) levels.push_back(it->second);
    std::vector<std::vector<std::string>> ours;
    for (const auto& l : t.bfs.levels) ours.push_back(Words(l));
    EXPECT_EQ(ours, levels) << "seed " << seed;
    EXPECT_EQ(Words(t.dfs.order), a.find("dfs")->second) << "seed " << seed;
    // Visited vertices sorted by finish time give the postorder. Starting from the visiting order
    // keeps out unreached vertices, whose time 0 would put them in front.
    std::vector<int> byFinish = t.dfs.order;
    std::sort(byFinish.begin(), byFinish.end(),
              [&](int x, int y) { return t.dfs.finish[x] < t.dfs.finish[y]; });
    EXPECT_EQ(Words(byFinish), a.find("post")->second) << "seed " << seed;
    // The topological comparison makes sense for directed graphs only.
    if (graphs[k].Orgraph) {
      const TTopological topo = TopologicalOrder(graphs[k]);
      const auto& expected = a.find("topo")->second;
      // The single word stands in place of an order when the graph has a cycle; then only the
      // status is compared.
      if (expected == std::vector<std::string>{"cycle"})
        EXPECT_EQ(topo.status, TopologicalStatus::kCycle) << "seed " << seed;
      else
        EXPECT_EQ(Words(topo.order), expected) << "seed " << seed;
    }
  }
}

// --- Topological order ---

struct TopoCase {
  const char* name;
  int n;
  bool directed;
  std::vector<Arc> edges;
  TopologicalStatus status;
  // Empty unless the status is kOrder.
  std::vector<int> order;
  // Vertices first, with the starting one repeated at the end, then the edge numbers, one fewer
  // than the vertices. Empty unless the status is kCycle.
  TWalk cycle;
};

void PrintTo(const TopoCase& c, std::ostream* os) {
  *os << c.name;
}

class TopologicalCases : public testing::TestWithParam<TopoCase> {};

TEST_P(TopologicalCases, GraphGivesOrderOrCycle) {
  const TopoCase& c = GetParam();
  const TTopological t = TopologicalOrder(Build(c.n, c.edges, c.directed));
  // Status, order and cycle are all compared, so a cycle must come without a partial order and an
  // order without a cycle.
  EXPECT_EQ(t.status, c.status);
  EXPECT_EQ(t.order, c.order);
  EXPECT_EQ(t.cycle, c.cycle);
}

// With the arcs 4→2 and 3→1 the vertices 3 and 4 are free at first. Taking 3 frees 1, which is
// smaller than 4 and goes next; then come 4 and 2. The cycle 2, 3, 2 uses edge 3 for 2→3 and edge
// 2 for 3→2, so the edges stand in walking order and not by number.
INSTANTIATE_TEST_SUITE_P(
    Cases, TopologicalCases,
    testing::Values(
        TopoCase{"SmallestAvailableFirst",
                 4,
                 true,
                 {{4, 2}, {3, 1}},
                 TopologicalStatus::kOrder,
                 {3, 1, 4, 2},
                 {}},
        TopoCase{"EmptyDirected", 0, true, {}, TopologicalStatus::kOrder, {}, {}},
        TopoCase{"NoArcs", 3, true, {}, TopologicalStatus::kOrder, {1, 2, 3}, {}},
        // Vertex 4 is left over too, behind the cycle; the cycle starts at its lowest vertex.
        TopoCase{"CycleBehindAnArc",
                 4,
                 true,
                 {{1, 3}, {3, 2}, {2, 3}, {3, 4}},
                 TopologicalStatus::kCycle,
                 {},
                 {{2, 3, 2}, {3, 2}}},
        TopoCase{"LongerCycleFromLowest",
                 5,
                 true,
                 {{5, 3}, {3, 4}, {4, 5}, {1, 2}},
                 TopologicalStatus::kCycle,
                 {},
                 {{3, 4, 5, 3}, {2, 3, 1}}},
        TopoCase{"LoopIsACycle",
                 2,
                 true,
                 {{1, 2}, {2, 2}},
                 TopologicalStatus::kCycle,
                 {},
                 {{2, 2}, {2}}},
        TopoCase{"UndirectedHasNone", 3, false, {{1, 2}}, TopologicalStatus::kUndirected, {}, {}}),
    [](const testing::TestParamInfo<TopoCase>& info) { return info.param.name; });

TEST(TopologicalOrder, RandomGraphsGiveValidOrderOrCycle) {
  // Only even seeds, which make directed graphs, so the result is either an order or a cycle.
  for (std::uint32_t seed = 2; seed <= 400; seed += 2) {
    const TGraph g = RandomGraph(seed);
    const TTopological t = TopologicalOrder(g);
    if (t.status == TopologicalStatus::kOrder) {
      // Position of each vertex in the order, the inverse of t.order. Every arc must lead to a
      // later position; a loop cannot satisfy this, so a graph with one has to report a cycle.
      std::vector<int> place(g.VCount() + 1, -1);
      ASSERT_EQ(static_cast<int>(t.order.size()), g.VCount()) << "seed " << seed;
      for (std::size_t i = 0; i < t.order.size(); ++i) place[t.order[i]] = static_cast<int>(i);
      for (int j = 1; j <= g.ECount(); ++j)
        EXPECT_LT(place[g.Num(g.E[j]->p1)], place[g.Num(g.E[j]->p2)]) << "seed " << seed;
    } else {
      ASSERT_EQ(t.status, TopologicalStatus::kCycle) << "seed " << seed;
      const TWalk& c = t.cycle;
      // Checked first because the lines below read the first and last vertex of the walk.
      ASSERT_FALSE(c.edges.empty()) << "seed " << seed;
      ASSERT_EQ(c.vertices.size(), c.edges.size() + 1);
      EXPECT_EQ(c.vertices.front(), c.vertices.back()) << "seed " << seed;
      course_test::ExpectWalk(g, c, "seed " + std::to_string(seed));
      // The lowest vertex of the cycle comes first, which makes the reported rotation unique.
      EXPECT_EQ(c.vertices.front(), *std::min_element(c.vertices.begin(), c.vertices.end()));
    }
  }
}

}  // namespace
}  // namespace uz
