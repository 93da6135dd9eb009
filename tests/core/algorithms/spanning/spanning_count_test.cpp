/*
 * Checks the count of spanning trees, which is returned as a decimal string together with the way
 * the computation ended. Known counts and the length of the enumerated tree list serve as the
 * expected values. The remaining tests cover the product over blocks, a stop request and the size
 * limit for one block; a computation that does not complete leaves the count empty.
 */
#include "core/algorithms/spanning/spanning_count.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/algorithms/spanning/ostov.h"
#include "core/report/result_store.h"
#include "reference/route_random.h"
#include "support/graph_builder.h"

namespace uz {
namespace {

using test::Arcs;
using test::CompleteArcs;

// One graph with its expected count. The count is text because it can exceed every built-in
// integer type.
struct CountCase {
  const char* name;
  int n;
  Arcs edges;
  bool directed;
  std::string count;
};

void PrintTo(const CountCase& c, std::ostream* os) {
  *os << c.name;
}

class KirchhoffCount : public testing::TestWithParam<CountCase> {};

// The end state is checked too, so an empty count from a stopped run is told apart from the answer
// "0" for a graph without a spanning tree.
TEST_P(KirchhoffCount, GraphGivesTextbookCount) {
  const CountCase& c = GetParam();
  const SpanningTreeCountResult r =
      SpanningTreeCount(test::Graph(c.n, c.edges, {.directed = c.directed}));
  EXPECT_EQ(r.end, SearchEnd::kComplete);
  EXPECT_EQ(r.count, c.count);
}

// A graph that is not connected gives "0", and so does one without vertices, while a single vertex
// gives "1". In the triangle with arcs both ways each of the 3 trees uses two sides, and each side
// can be either of two arcs: 3 · 2 · 2 = 12.
INSTANTIATE_TEST_SUITE_P(
    SpanningTreeCount, KirchhoffCount,
    testing::Values(
        CountCase{"NoVertex", 0, {}, false, "0"}, CountCase{"SingleVertex", 1, {}, false, "1"},
        CountCase{"TwoIsolatedVertices", 2, {}, false, "0"},
        CountCase{"TwoSeparateEdges", 4, {{1, 2}, {3, 4}}, false, "0"},
        CountCase{"Path", 4, {{1, 2}, {2, 3}, {3, 4}}, false, "1"},
        CountCase{"Triangle", 3, {{1, 2}, {2, 3}, {3, 1}}, false, "3"},
        CountCase{"SquareWithDiagonal", 4, {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 3}}, false, "8"},
        CountCase{"K5", 5, CompleteArcs(5), false, "125"},
        CountCase{"Petersen", 10, test::PetersenArcs(), false, "2000"},
        CountCase{"Grid5x5", 25, test::GridArcs(5, 5), false, "557568000"},
        // n^(n − 2): 30^28, far beyond 64 bits.
        CountCase{"K30", 30, CompleteArcs(30), false, "228767924549610000000000000000000000000000"},
        // Directions ignored; opposite arcs are two edges, each a tree of its own.
        CountCase{"DirectedArcsIntoOneVertex", 3, {{1, 2}, {3, 2}}, true, "1"},
        CountCase{"DirectedOppositeArcs", 2, {{1, 2}, {2, 1}}, true, "2"},
        CountCase{"DirectedTriangleBothWays",
                  3,
                  {{1, 2}, {2, 1}, {2, 3}, {3, 2}, {3, 1}, {1, 3}},
                  true,
                  "12"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpanningTreeCount, RandomGraphsMatchEnumeration) {
  int connected = 0;
  for (const test::Seed seed : test::Seeds(1, 300)) {
    reference::RandomGraphOptions o;
    // One to eight vertices keep the full enumeration short enough to serve as the expected value.
    o.vertices = 1 + static_cast<int>(seed % 8);
    o.edgePercent = 20 + static_cast<int>(seed * 7 % 60);
    o.directed = seed % 4 == 0;
    const TGraph g = test::RandomGraph(seed, o);
    TResultStore trees;
    ASSERT_EQ(SearchOstovs(g, SearchControl{}, trees), SearchEnd::kComplete) << seed;
    EXPECT_EQ(SpanningTreeCount(g).count, std::to_string(trees.size())) << seed;
    // A graph has a spanning tree exactly when it is connected, so this counts the connected
    // graphs.
    connected += !trees.empty();
  }
  // Without enough connected graphs the test would mostly compare zero with zero.
  EXPECT_GT(connected, 150);
}

TEST(SpanningTreeCount, StopRequestEndsWithoutCount) {
  SearchControl control;
  // Asks for a stop at the first question, so K5 cannot be finished.
  control.stopRequested = [] { return true; };
  const SpanningTreeCountResult stopped =
      SpanningTreeCount(test::Graph(5, CompleteArcs(5)), control);
  EXPECT_EQ(stopped.end, SearchEnd::kStopped);
  EXPECT_EQ(stopped.count, "");
  // A tree is all bridges: nothing to eliminate, nothing to stop.
  EXPECT_EQ(SpanningTreeCount(test::Graph(3, {{1, 2}, {2, 3}}), control).count, "1");
}

// Blocks joined at cut vertices multiply: two triangles sharing v3, a square hung on v5 by a
// bridge, and a pendant path.
TEST(SpanningTreeCount, BlocksMultiply) {
  // A cycle has as many trees as edges, since leaving out any one edge gives a tree; a bridge has
  // one. The factors below follow the vertex numbers: triangle 1-2-3, triangle 3-4-5, bridge 5-6,
  // square 6-7-8-9, bridge 9-10.
  const TGraph g = test::Graph(10, {{1, 2},
                                    {2, 3},
                                    {3, 1},
                                    {3, 4},
                                    {4, 5},
                                    {5, 3},
                                    {5, 6},
                                    {6, 7},
                                    {7, 8},
                                    {8, 9},
                                    {9, 6},
                                    {9, 10}});
  EXPECT_EQ(SpanningTreeCount(g).count, "36");  // 3 · 3 · 1 · 4 · 1
}

TEST(SpanningTreeCount, HugeBlockIsRefused) {
  // A cycle is a single block, so this one exceeds the limit by exactly one vertex.
  const int n = kSpanningCountBlockLimit + 1;
  const SpanningTreeCountResult r = SpanningTreeCount(test::Graph(n, test::CycleArcs(n)));
  EXPECT_EQ(r.end, SearchEnd::kLimit);
  EXPECT_EQ(r.count, "");
  // The same number of vertices in small blocks is counted: a chain of triangles.
  Arcs chain;
  // Vertex v takes the odd values 1 to 2n − 1, which gives n triangles, each sharing its last
  // vertex with the next. Every triangle contributes the factor 3, so the count is 3^n.
  for (int v = 1; v + 2 <= 2 * n + 1; v += 2)
    chain.insert(chain.end(), {{v, v + 1}, {v + 1, v + 2}, {v + 2, v}});
  // This graph has 2n + 1 vertices, more than the refused cycle, yet no block has more than three:
  // the limit applies to a block and not to the graph.
  const SpanningTreeCountResult c = SpanningTreeCount(test::Graph(2 * n + 1, chain));
  EXPECT_EQ(c.end, SearchEnd::kComplete);
  EXPECT_EQ(c.count.size(), 240u);  // 3^501 has 240 digits
}

}  // namespace
}  // namespace uz
