/*
 * Checks all-pairs distances and the measures drawn from them (eccentricity, radius, center,
 * periphery, girth, negative cycles) against answers worked by hand and answers computed another
 * way. Two tables of small graphs pin exact results; each graph is built once and then asked both
 * through TDistances, which serves rows, and through MeasureDistances, which serves the summary.
 * Seeded random graphs are then compared with a plain Floyd–Warshall, a girth found by edge
 * removal, and networkx. Vertices and edges are numbered from 1, so slot 0 of rows and
 * eccentricities is skipped, while the expected matrices are 0-based.
 */
#include "core/algorithms/distances/distances.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "reference/route_random.h"
#include "support/course_graphs.h"

namespace uz {
namespace {

using course_test::Arc;
using course_test::Build;

// The reference matrices use the same value for "unreachable", so they compare directly with the
// rows under test. Taking minima and maxima over it relies on its being larger than every real
// distance.
constexpr std::int64_t kInf = kNoWay;

// Asks for the rows of vertices 1..n in turn and drops slot 0 of each, so the distance from s to t
// lands in m[s - 1][t - 1]. Call it only for a graph without a negative cycle: Row then refuses
// and leaves the buffer as it was, so there would be no slot 0 to skip.
std::vector<std::vector<std::int64_t>> Matrix(const TDistances& d) {
  std::vector<std::vector<std::int64_t>> m;
  std::vector<std::int64_t> row;
  for (int s = 1; s <= d.VertexCount(); ++s) {
    EXPECT_TRUE(d.Row(s, row));
    m.emplace_back(row.begin() + 1, row.end());
  }
  return m;
}

// A graph with its expected answers. The matrix is indexed from 0, but center, periphery and
// shortestCycle hold vertex and edge numbers from 1, an edge's number being its place in `edges`.
// In shortestCycle the vertices come first, then the edges between them, one fewer. A graph
// without a cycle has girth nullopt and an empty walk.
struct DistanceCase {
  const char* name;
  int n;
  bool directed;
  bool weighted;
  std::vector<Arc> edges;
  std::vector<std::vector<std::int64_t>> matrix;
  DistanceVerdict verdict;
  std::vector<std::int64_t> eccentricity;  // vertices 1..n
  std::vector<int> center;
  std::vector<int> periphery;
  std::optional<int> girth;
  TWalk shortestCycle;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in its messages instead
// of the raw bytes of the struct.
void PrintTo(const DistanceCase& c, std::ostream* os) {
  *os << c.name;
}

class DistanceCases : public testing::TestWithParam<DistanceCase> {};

TEST_P(DistanceCases, GraphGivesMatrixAndMeasures) {
  const DistanceCase& c = GetParam();
  const TGraph g = Build(c.n, c.edges, c.directed, c.weighted);
  EXPECT_EQ(Matrix(TDistances(g)), c.matrix);
  const TDistanceSummary s = MeasureDistances(g, SearchControl{});
  EXPECT_EQ(s.end, SearchEnd::kComplete);
  EXPECT_EQ(s.verdict, c.verdict);
  // Without vertices there may be no slot 0 either, and begin() + 1 would step past the end.
  if (c.n > 0) {
    EXPECT_EQ(std::vector<std::int64_t>(s.eccentricity.begin() + 1, s.eccentricity.end()),
              c.eccentricity);
  }
  EXPECT_EQ(s.center, c.center);
  EXPECT_EQ(s.periphery, c.periphery);
  // The table fixes only whether a radius is present; its value is compared in the random test
  // below.
  EXPECT_EQ(s.radius.has_value(), c.verdict == DistanceVerdict::kConnected);
  EXPECT_EQ(s.girth, c.girth);
  EXPECT_EQ(s.shortestCycle, c.shortestCycle);
}

// DirectedNegativeArcExact shows how the fields hang together. From 1, vertex 3 costs min(2, 4 -
// 3) = 1 and vertex 2 costs 4, so the eccentricity is 4. From 2 the others cost -3 and -3 + 2 =
// -1, so the vertex's own 0 is the largest. From 3 they cost 2 and 2 + 4 = 6. The least of {4, 0,
// 6} puts 2 in the center, the greatest puts 3 in the periphery. Girth counts edges even with
// weights: arcs 4 and 3 close 1→3→1, hence 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, DistanceCases,
    testing::Values(
        DistanceCase{"Empty",
                     0,
                     false,
                     false,
                     {},
                     {},
                     DistanceVerdict::kNoVertices,
                     {},
                     {},
                     {},
                     std::nullopt,
                     {}},
        DistanceCase{"NoEdgesIsDisconnected",
                     2,
                     false,
                     false,
                     {},
                     {{0, kInf}, {kInf, 0}},
                     DistanceVerdict::kDisconnected,
                     {kInf, kInf},
                     {},
                     {},
                     std::nullopt,
                     {}},
        DistanceCase{"SingleVertexIsConnected",
                     1,
                     false,
                     false,
                     {},
                     {{0}},
                     DistanceVerdict::kConnected,
                     {0},
                     {1},
                     {1},
                     std::nullopt,
                     {}},
        // Edge counts, whatever the weights of an unweighted graph.
        DistanceCase{"PathCountsEdges",
                     4,
                     false,
                     false,
                     {{1, 2, 7}, {2, 3, 7}, {3, 4, 7}},
                     {{0, 1, 2, 3}, {1, 0, 1, 2}, {2, 1, 0, 1}, {3, 2, 1, 0}},
                     DistanceVerdict::kConnected,
                     {3, 2, 2, 3},
                     {2, 3},
                     {1, 4},
                     std::nullopt,
                     {}},
        // A shortest cycle of 4 edges among longer ones, from its lowest vertex.
        DistanceCase{
            "SquareWithTailGirthFour",
            5,
            false,
            false,
            {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {4, 5}},
            {{0, 1, 2, 1, 2}, {1, 0, 1, 2, 3}, {2, 1, 0, 1, 2}, {1, 2, 1, 0, 1}, {2, 3, 2, 1, 0}},
            DistanceVerdict::kConnected,
            {2, 3, 2, 2, 3},
            {1, 3, 4},
            {2, 5},
            4,
            {{1, 4, 3, 2, 1}, {4, 3, 2, 1}}},
        // Weights, not edge counts: the way round is lighter than the direct edge.
        DistanceCase{"WeightedPrefersLighterWay",
                     3,
                     false,
                     true,
                     {{1, 2, 1}, {2, 3, 1}, {1, 3, 5}},
                     {{0, 1, 2}, {1, 0, 1}, {2, 1, 0}},
                     DistanceVerdict::kConnected,
                     {2, 1, 2},
                     {2},
                     {1, 3},
                     3,
                     {{1, 2, 3, 1}, {1, 2, 3}}},
        // Arcs: one way only; not strongly connected.
        DistanceCase{"DirectedChainIsDisconnected",
                     3,
                     true,
                     false,
                     {{1, 2}, {2, 3}},
                     {{0, 1, 2}, {kInf, 0, 1}, {kInf, kInf, 0}},
                     DistanceVerdict::kDisconnected,
                     {2, kInf, kInf},
                     {},
                     {},
                     std::nullopt,
                     {}},
        // A negative arc without a negative cycle: exact distances (Johnson's reweighting).
        DistanceCase{"DirectedNegativeArcExact",
                     3,
                     true,
                     true,
                     {{1, 2, 4}, {2, 3, -3}, {3, 1, 2}, {1, 3, 2}},
                     {{0, 4, 1}, {-1, 0, -3}, {2, 6, 0}},
                     DistanceVerdict::kConnected,
                     {4, 0, 6},
                     {2},
                     {3},
                     2,
                     {{1, 3, 1}, {4, 3}}},
        // Two arcs between the same vertices make a directed cycle of 2; a loop one of 1.
        DistanceCase{"DirectedLoopGirthOne",
                     2,
                     true,
                     false,
                     {{1, 2}, {2, 1}, {2, 2}},
                     {{0, 1}, {1, 0}},
                     DistanceVerdict::kConnected,
                     {1, 1},
                     {1, 2},
                     {1, 2},
                     1,
                     {{2, 2}, {3}}},
        DistanceCase{"UndirectedParallelEdgesGirthTwo",
                     3,
                     false,
                     false,
                     {{1, 2}, {2, 3}, {3, 2}},
                     {{0, 1, 2}, {1, 0, 1}, {2, 1, 0}},
                     DistanceVerdict::kConnected,
                     {2, 1, 2},
                     {2},
                     {1, 3},
                     2,
                     {{2, 3, 2}, {3, 2}}}),
    [](const testing::TestParamInfo<DistanceCase>& info) { return info.param.name; });

// No `weighted` flag is needed, since the test builds each of these graphs as weighted. `weight`
// sums the cycle's edges once per passage, so an edge walked there and back counts twice.
struct NegativeCase {
  const char* name;
  int n;
  bool directed;
  std::vector<Arc> edges;
  TWalk cycle;
  std::int64_t weight;
};

void PrintTo(const NegativeCase& c, std::ostream* os) {
  *os << c.name;
}

class NegativeCycleCases : public testing::TestWithParam<NegativeCase> {};

// Once a negative cycle exists there are no shortest distances, so TDistances must refuse rows and
// the summary must leave eccentricity and radius empty. Both have to name the same cycle with the
// same weight.
TEST_P(NegativeCycleCases, GraphReportsTheCycleAndNoRows) {
  const NegativeCase& c = GetParam();
  const TGraph g = Build(c.n, c.edges, c.directed, true);
  const TDistances d(g);
  ASSERT_TRUE(d.HasNegativeCycle());
  EXPECT_EQ(d.NegativeCycle(), c.cycle);
  EXPECT_EQ(d.NegativeCycleWeight(), c.weight);
  // A marker value, so that a refused Row that still wrote to the buffer would be noticed.
  std::vector<std::int64_t> row{42};
  EXPECT_FALSE(d.Row(1, row));
  EXPECT_EQ(row, std::vector<std::int64_t>{42});
  const TDistanceSummary s = MeasureDistances(g, SearchControl{});
  EXPECT_EQ(s.verdict, DistanceVerdict::kNegativeCycle);
  EXPECT_EQ(s.negativeCycle, c.cycle);
  EXPECT_EQ(s.negativeCycleWeight, c.weight);
  EXPECT_TRUE(s.eccentricity.empty());
  EXPECT_FALSE(s.radius.has_value());
}

// In DirectedCycleFromLowest the walk 2→4→3→2 takes arcs 4, 2 and 3 and weighs -1 - 2 + 1 = -2; it
// is told from 2, the lowest vertex on it. UndirectedNegativeEdge has two negative edges, and the
// expected answer is edge 2, the lower number, not the lighter edge 3. It is walked from its first
// stored end, 3→2→3, for -1 - 1 = -2.
INSTANTIATE_TEST_SUITE_P(
    Cases, NegativeCycleCases,
    testing::Values(
        // Reached from nowhere else: vertex 1 is cut off, the cycle is still found.
        NegativeCase{"DirectedCycleFromLowest",
                     4,
                     true,
                     {{1, 2, 5}, {4, 3, -2}, {3, 2, 1}, {2, 4, -1}},
                     {{2, 4, 3, 2}, {4, 2, 3}},
                     -2},
        NegativeCase{"DirectedNegativeLoop", 2, true, {{1, 2, 1}, {2, 2, -1}}, {{2, 2}, {2}}, -1},
        // An undirected edge of negative weight, there and back.
        NegativeCase{"UndirectedNegativeEdge",
                     3,
                     false,
                     {{1, 2, 3}, {3, 2, -1}, {1, 3, -5}},
                     {{3, 2, 3}, {2, 2}},
                     -2}),
    [](const testing::TestParamInfo<NegativeCase>& info) { return info.param.name; });

// Vertices are 1 and 2, so 0 and 3 are the nearest numbers outside on either side. The buffer must
// keep its content after both refusals.
TEST(TDistances, RowOfVertexOutOfRangeIsRefused) {
  const TDistances d(Build(2, {{1, 2}}));
  std::vector<std::int64_t> row{5};
  EXPECT_FALSE(d.Row(0, row));
  EXPECT_FALSE(d.Row(3, row));
  EXPECT_EQ(row, std::vector<std::int64_t>{5});
}

TEST(MeasureDistances, StopRequestEndsTheSearch) {
  // A long path: 3000 breadth-first rows take well over the clock's 5 ms.
  std::vector<Arc> edges;
  // Joins v to v + 1, which gives 2999 edges and no cycle.
  for (int v = 1; v < 3000; ++v) edges.push_back({v, v + 1});
  const TGraph g = Build(3000, edges);
  int asked = 0;
  SearchControl control;
  // The first question already gets the answer "stop", and the counter shows how often it was
  // asked.
  control.stopRequested = [&] { return ++asked > 0; };
  const TDistanceSummary s = MeasureDistances(g, control);
  EXPECT_EQ(s.end, SearchEnd::kStopped);
  // Eccentricities of the rows finished before the stop must not be handed out as a result.
  EXPECT_TRUE(s.eccentricity.empty());
  // One question exactly: the search has to ask at all, and must not ask again after a yes. This
  // has to be checked before ShortestCycle, which shares the control and would raise the counter.
  EXPECT_EQ(asked, 1);
  // Starts out non-empty, so the comparison with an empty walk proves that a stopped ShortestCycle
  // clears its output.
  TWalk cycle{{1}, {}};
  EXPECT_EQ(ShortestCycle(g, control, cycle), SearchEnd::kStopped);
  EXPECT_EQ(cycle, TWalk{});
}

// --- Differential: Floyd–Warshall, a girth from removing each edge, and networkx ---

TGraph RandomGraph(std::uint32_t seed, bool negative) {
  // Spreads the options over the residues of the seed: 1 to 9 vertices, 10 to 59 percent edges,
  // directed for even seeds, unweighted for multiples of 3. Seed 4, for example, asks for 5
  // vertices, 10 + 52 % 50 = 12 percent, directed and weighted.
  reference::RandomGraphOptions o;
  o.vertices = 1 + static_cast<int>(seed % 9);
  o.edgePercent = 10 + static_cast<int>(seed * 13 % 50);
  o.directed = seed % 2 == 0;
  o.weighted = seed % 3 != 0;
  o.minWeight = negative ? -3 : 0;
  o.maxWeight = 9;
  return reference::RandomGraph(seed, o);
}

// Floyd–Warshall over the edges (edge counts when unweighted); nullopt when some vertex lies
// on a cycle of negative weight (a negative undirected edge counts, there and back).
std::optional<std::vector<std::vector<std::int64_t>>> FloydWarshall(const TGraph& g) {
  const int n = g.VCount();
  std::vector<std::vector<std::int64_t>> d(n, std::vector<std::int64_t>(n, kInf));
  // Set before the edges are read, so a loop of weight 0 or more cannot raise the diagonal, while
  // a negative loop pulls it below 0 and is caught at the end.
  for (int i = 0; i < n; ++i) d[i][i] = 0;
  for (int j = 1; j <= g.ECount(); ++j) {
    const int a = g.Num(g.E[j]->p1) - 1, b = g.Num(g.E[j]->p2) - 1;
    const std::int64_t w = g.Vzves ? g.E[j]->ves : 1;
    // Walking such an edge there and back costs 2w, which is below 0, so no distances exist.
    if (!g.Orgraph && w < 0) return std::nullopt;
    // The minimum keeps the lightest of several parallel edges.
    d[a][b] = std::min(d[a][b], w);
    if (!g.Orgraph) d[b][a] = std::min(d[b][a], w);
  }
  // The intermediate vertex k must be the outermost loop: after its round, d[i][j] is the least
  // over ways passing only through vertices up to k. The kInf checks keep missing ways out of the
  // sum; otherwise kInf - 3 would count as shorter than kInf and make an unreachable vertex look
  // reachable.
  for (int k = 0; k < n; ++k)
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j)
        if (d[i][k] != kInf && d[k][j] != kInf) d[i][j] = std::min(d[i][j], d[i][k] + d[k][j]);
  // A diagonal entry below 0 is a closed walk from i of negative weight.
  for (int i = 0; i < n; ++i)
    if (d[i][i] < 0) return std::nullopt;
  return d;
}

// The girth by removing each edge in turn: the edge plus a shortest way back between its
// ends without it (breadth-first), the least over all edges.
std::optional<int> GirthByRemoval(const TGraph& g) {
  std::optional<int> best;
  for (int skip = 1; skip <= g.ECount(); ++skip) {
    const int a = g.Num(g.E[skip]->p1), b = g.Num(g.E[skip]->p2);
    std::vector<int> dist(g.VCount() + 1, -1);
    // The search runs from the second end back to the first, because a cycle through the arc a→b
    // needs a way from b to a. For a loop a equals b, so the distance is 0 at once and the girth
    // 1.
    std::vector<int> queue{b};
    dist[b] = 0;
    // An index, not an iterator, since push_back inside the loop may reallocate the vector.
    for (std::size_t h = 0; h < queue.size(); ++h)
      for (int j = 1; j <= g.ECount(); ++j) {
        // Without this an undirected edge would serve as its own way back, and a single edge 1–2
        // would pass for a cycle of 2.
        if (j == skip) continue;
        const int x = g.Num(g.E[j]->p1), y = g.Num(g.E[j]->p2);
        for (auto [from, to] : {std::pair{x, y}, std::pair{y, x}}) {
          // Both directions of an edge are tried; for a directed graph the one against the arc is
          // dropped here. A vertex with a distance is not entered again, which keeps its first and
          // therefore shortest one.
          if (from != queue[h] || dist[to] >= 0 || (g.Orgraph && from != x)) continue;
          dist[to] = dist[from] + 1;
          queue.push_back(to);
        }
      }
    // The removed edge adds the 1: in a triangle the way back has 2 edges, giving 3. If no edge
    // has a way back, the result stays empty.
    if (dist[a] >= 0 && (!best || dist[a] + 1 < *best)) best = dist[a] + 1;
  }
  return best;
}

// A cycle of g: consecutive along its edges (arcs forward), no vertex twice but the ends.
void ExpectCycle(const TGraph& g, const TWalk& c, std::uint32_t seed) {
  // Fatal, because the lines below need at least one vertex, and edges + 1 guarantees it.
  ASSERT_EQ(c.vertices.size(), c.edges.size() + 1) << "seed " << seed;
  EXPECT_EQ(c.vertices.front(), c.vertices.back()) << "seed " << seed;
  // Leaves out the closing vertex, the one permitted repeat. Sorting brings other repeats side by
  // side, where adjacent_find sees them; a loop {2, 2} leaves just {2}.
  std::vector<int> inner(c.vertices.begin(), c.vertices.end() - 1);
  std::sort(inner.begin(), inner.end());
  EXPECT_EQ(std::adjacent_find(inner.begin(), inner.end()), inner.end()) << "seed " << seed;
  course_test::ExpectWalk(g, c, "seed " + std::to_string(seed));
}

TEST(MeasureDistances, RandomGraphsMatchFloydWarshall) {
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    // Multiples of 4 are even, so weights below 0 are asked for only with directed graphs here.
    const TGraph g = RandomGraph(seed, seed % 4 == 0);
    const auto expected = FloydWarshall(g);
    const TDistances d(g);
    // Has to hold before going on, since the branches below follow the reference and read either
    // rows or a cycle.
    ASSERT_EQ(d.HasNegativeCycle(), !expected.has_value()) << "seed " << seed;
    const TDistanceSummary s = MeasureDistances(g, SearchControl{});
    if (expected) {
      EXPECT_EQ(Matrix(d), *expected) << "seed " << seed;
      // Starting the diameter at 0 is sound: without a negative cycle each row contains the
      // vertex's own distance 0, so no maximum is lower.
      std::int64_t radius = kInf, diameter = 0;
      for (int v = 1; v <= g.VCount(); ++v) {
        const auto& row = (*expected)[v - 1];
        // A single unreachable vertex makes this kInf, so a diameter of kInf below means that the
        // graph is not (strongly) connected.
        const std::int64_t e = *std::max_element(row.begin(), row.end());
        EXPECT_EQ(s.eccentricity[v], e) << "seed " << seed << " v" << v;
        radius = std::min(radius, e);
        diameter = std::max(diameter, e);
      }
      EXPECT_EQ(s.verdict == DistanceVerdict::kConnected, diameter != kInf) << "seed " << seed;
      if (diameter != kInf) {
        // An empty optional equals no number, so this also demands that the radius is present.
        EXPECT_EQ(s.radius, radius) << "seed " << seed;
        EXPECT_EQ(s.diameter, diameter) << "seed " << seed;
      }
    } else {
      // The cycle is one of g's and weighs what is said, below 0.
      const TWalk& c = d.NegativeCycle();
      std::int64_t weight = 0;
      for (int e : c.edges) weight += g.E[e]->ves;
      EXPECT_EQ(weight, d.NegativeCycleWeight()) << "seed " << seed;
      EXPECT_LT(weight, 0) << "seed " << seed;
      if (g.Orgraph) ExpectCycle(g, c, seed);
    }
    // Checked with and without a negative cycle, because girth counts edges and does not depend on
    // weights.
    EXPECT_EQ(s.girth, GirthByRemoval(g)) << "seed " << seed;
    if (s.girth) ExpectCycle(g, s.shortestCycle, seed);
  }
}

TEST(MeasureDistances, RandomGraphsMatchNetworkx) {
  std::vector<TGraph> graphs;
  for (std::uint32_t seed = 1; seed <= 150; ++seed)
    graphs.push_back(RandomGraph(seed, seed % 3 == 0));
  // Pointers are taken only after the vector has its final size; growing it could move the graphs
  // and leave them dangling.
  std::vector<const TGraph*> ptrs;
  for (const auto& g : graphs) ptrs.push_back(&g);
  const auto answers = course_test::Networkx(ptrs, std::vector<int>(graphs.size(), 0));
  ASSERT_EQ(answers.size(), graphs.size()) << "python3-networkx is needed";
  for (std::size_t k = 0; k < graphs.size(); ++k) {
    const std::uint32_t seed = static_cast<std::uint32_t>(k + 1);
    const TDistances d(graphs[k]);
    // Answers are in the order of the graphs, so index k belongs to seed k + 1. A key may occur
    // several times, and a negative cycle is told by the mere presence of "negcycle".
    const auto& a = answers[k];
    ASSERT_EQ(d.HasNegativeCycle(), a.count("negcycle") == 1) << "seed " << seed;
    if (!d.HasNegativeCycle()) {
      std::vector<std::vector<std::string>> rows;
      // Each "row" entry is the row of one vertex. They are compared by position, so they must
      // come in vertex order.
      for (auto [it, end] = a.equal_range("row"); it != end; ++it) rows.push_back(it->second);
      std::vector<std::vector<std::string>> ours;
      for (const auto& row : Matrix(d)) {
        ours.emplace_back();
        // The comparison is on text, so numbers and the unreachable mark must be spelled as in the
        // answers.
        for (std::int64_t x : row) ours.back().push_back(x == kInf ? "inf" : std::to_string(x));
      }
      EXPECT_EQ(ours, rows) << "seed " << seed;
    }
    if (!graphs[k].Orgraph) {
      const TDistanceSummary s = MeasureDistances(graphs[k], SearchControl{});
      EXPECT_EQ(s.girth ? std::to_string(*s.girth) : "inf", a.find("girth")->second.at(0))
          << "seed " << seed;
    }
  }
}

}  // namespace
}  // namespace uz
