/*
 * Checks SpanningTreeCount against known values, against a full enumeration of the trees, and at
 * the points where it gives up. Graphs are built from edge lists whose vertices are numbered from
 * 1. The count comes back as a decimal string, so values wider than 64 bits are compared exactly.
 * The end code says whether counting finished, and the string is empty when the search was stopped
 * or the graph refused.
 */
#include "core/spanning_count.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/ostov.h"
#include "core/result_store.h"
#include "literal/route_random.h"
#include "small_graphs.h"

namespace uz {
namespace {

using namespace testing_graphs;

// Numbers the side × side vertices row by row from 1 and adds each edge from its left or upper
// end, so none appears twice. Grid(5) gives 25 vertices and 2 · 5 · 4 = 40 edges.
Pairs Grid(int side) {
  Pairs e;
  auto at = [&](int r, int c) { return r * side + c + 1; };
  for (int r = 0; r < side; ++r)
    for (int c = 0; c < side; ++c) {
      if (c + 1 < side) e.emplace_back(at(r, c), at(r, c + 1));
      if (r + 1 < side) e.emplace_back(at(r, c), at(r + 1, c));
    }
  return e;
}

struct CountCase {
  const char* name;
  int n;
  Pairs edges;
  bool directed;
  std::string count;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const CountCase& c, std::ostream* os) {
  *os << c.name;
}

class KirchhoffCount : public testing::TestWithParam<CountCase> {};

TEST_P(KirchhoffCount, GraphGivesTextbookCount) {
  const CountCase& c = GetParam();
  const SpanningTreeCountResult r = SpanningTreeCount(Make(c.n, c.edges, c.directed));
  EXPECT_EQ(r.end, SearchEnd::kComplete);
  EXPECT_EQ(r.count, c.count);
}

Pairs Petersen() {
  Pairs e;
  for (int k = 1; k <= 5; ++k) e.emplace_back(k, k % 5 + 1);
  for (int k = 1; k <= 5; ++k) e.emplace_back(k, k + 5);
  // The inner star joins vertices two apart: k = 1 gives 6–8, and k = 4 wraps round to 9–6. Adding
  // 6 after the remainder keeps the head in 6..10.
  for (int k = 1; k <= 5; ++k) e.emplace_back(k + 5, (k + 1) % 5 + 6);
  return e;
}

INSTANTIATE_TEST_SUITE_P(
    SpanningTreeCount, KirchhoffCount,
    testing::Values(
        CountCase{"NoVertex", 0, {}, false, "0"}, CountCase{"SingleVertex", 1, {}, false, "1"},
        CountCase{"TwoIsolatedVertices", 2, {}, false, "0"},
        CountCase{"TwoSeparateEdges", 4, {{1, 2}, {3, 4}}, false, "0"},
        CountCase{"Path", 4, {{1, 2}, {2, 3}, {3, 4}}, false, "1"},
        CountCase{"Triangle", 3, {{1, 2}, {2, 3}, {3, 1}}, false, "3"},
        CountCase{"SquareWithDiagonal", 4, {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 3}}, false, "8"},
        CountCase{"K5", 5, Complete(5), false, "125"},
        CountCase{"Petersen", 10, Petersen(), false, "2000"},
        CountCase{"Grid5x5", 25, Grid(5), false, "557568000"},
        // n^(n − 2): 30^28, far beyond 64 bits.
        CountCase{"K30", 30, Complete(30), false, "228767924549610000000000000000000000000000"},
        // Directions ignored; opposite arcs are two edges, each a tree of its own.
        CountCase{"DirectedArcsIntoOneVertex", 3, {{1, 2}, {3, 2}}, true, "1"},
        CountCase{"DirectedOppositeArcs", 2, {{1, 2}, {2, 1}}, true, "2"},
        CountCase{"DirectedTriangleBothWays",
                  3,
                  {{1, 2}, {2, 1}, {2, 3}, {3, 2}, {3, 1}, {1, 3}},
                  true,
                  "12"}),
    [](const auto& info) { return std::string(info.param.name); });

// SearchOstovs stores every spanning tree, so the size of the store is the expected count. Graphs
// have 1 to 8 vertices, which keeps that list small. A disconnected graph must give "0" on both
// sides.
TEST(SpanningTreeCount, RandomGraphsMatchEnumeration) {
  int connected = 0;
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    literal::RandomGraphOptions o;
    o.vertices = 1 + static_cast<int>(seed % 8);
    o.edgePercent = 20 + static_cast<int>(seed * 7 % 60);
    o.directed = seed % 4 == 0;
    const TGraph g = literal::RandomGraph(seed, o);
    TResultStore trees;
    ASSERT_EQ(SearchOstovs(g, SearchControl{}, trees), SearchEnd::kComplete) << "seed " << seed;
    EXPECT_EQ(SpanningTreeCount(g).count, std::to_string(trees.size())) << "seed " << seed;
    connected += !trees.empty();
  }
  // Fails if too many graphs are disconnected, since the comparison above would then mostly be
  // between zeros.
  EXPECT_GT(connected, 150);
}

TEST(SpanningTreeCount, StopRequestEndsWithoutCount) {
  SearchControl control;
  control.stopRequested = [] { return true; };
  // K5 is a single block with cycles, so there is elimination work for the stop request to
  // interrupt.
  const SpanningTreeCountResult stopped = SpanningTreeCount(Make(5, Complete(5)), control);
  EXPECT_EQ(stopped.end, SearchEnd::kStopped);
  EXPECT_EQ(stopped.count, "");
  // A tree is all bridges: nothing to eliminate, nothing to stop.
  EXPECT_EQ(SpanningTreeCount(Make(3, {{1, 2}, {2, 3}}), control).count, "1");
}

// Blocks joined at cut vertices multiply: two triangles sharing v3, a square hung on v5 by a
// bridge, and a pendant path.
TEST(SpanningTreeCount, BlocksMultiply) {
  const TGraph g = Make(10, {{1, 2},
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
  const int n = kSpanningCountBlockLimit + 1;
  Pairs cycle;
  // v % n + 1 leads from n back to 1, so all n vertices lie in one block, one vertex over the
  // limit.
  for (int v = 1; v <= n; ++v) cycle.emplace_back(v, v % n + 1);
  const SpanningTreeCountResult r = SpanningTreeCount(Make(n, cycle));
  EXPECT_EQ(r.end, SearchEnd::kLimit);
  EXPECT_EQ(r.count, "");
  // The same number of vertices in small blocks is counted: a chain of triangles.
  Pairs chain;
  for (int v = 1; v + 2 <= 2 * n + 1; v += 2)
    chain.insert(chain.end(), {{v, v + 1}, {v + 1, v + 2}, {v + 2, v}});
  const SpanningTreeCountResult c = SpanningTreeCount(Make(2 * n + 1, chain));
  EXPECT_EQ(c.end, SearchEnd::kComplete);
  // The chain holds n triangles, so the count is 3^n and the digit count depends on
  // kSpanningCountBlockLimit: 240 belongs to a limit of 500.
  EXPECT_EQ(c.count.size(), 240u);  // 3^501 has 240 digits
}

}  // namespace
}  // namespace uz
