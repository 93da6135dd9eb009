/*
 * Checks the enumeration of spanning trees and the search for one minimal tree against
 * hand-written tables, known tree counts and slower reference methods. Small tables fix exact
 * captions and order, and seeded random graphs then compare the fast and the reference result
 * entry by entry. Enumerated trees go into a TResultStore, read from index 0, while the reference
 * fills a TArrG whose entries are read from index 1, so comparisons shift by one. Further tests
 * stop or limit the enumeration and expect the result to be a prefix of the full list.
 */
#include "core/algorithms/spanning/ostov.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "core/algorithms/connectivity/components.h"
#include "core/model/graph_numbers.h"
#include "reference/ostov_reference.h"
#include "reference/route_random.h"
#include "support/component_checks.h"
#include "support/graph_builder.h"

namespace uz {
namespace {

using test::Numbers;

// Every listed tree: all vertices in order, n − 1 increasing edges without a cycle, the
// weight as service, the caption; the list strictly increasing in lexicographic order.
void ExpectValidTreeList(const TGraph& g, const TResultStore& list) {
  // With n = 0 the check on n − 1 edges could not hold, so a graph without vertices passes only
  // with an empty list.
  const int n = g.VCount();
  std::vector<int> all(static_cast<std::size_t>(n));
  std::iota(all.begin(), all.end(), 1);
  const EdgeEnds ends = NumberEdgeEnds(g);
  std::vector<std::int32_t> previous;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const PGraph t = list.Materialize(g, i);
    const Numbers numbers = test::NumbersIn(g, *t);
    // A failed ASSERT leaves this helper only; the calling test goes on after it.
    ASSERT_EQ(numbers.v, all) << "tree " << i;
    ASSERT_EQ(static_cast<int>(numbers.e.size()), n - 1) << "tree " << i;
    // Parent links of a union-find over the vertices, rebuilt for each tree. Every vertex starts
    // as its own root; slot 0 is unused because vertices count from 1.
    std::vector<int> part(static_cast<std::size_t>(n) + 1);
    std::iota(part.begin(), part.end(), 0);
    auto find = [&](int v) {
      while (part[v] != v) v = part[v];
      return v;
    };
    std::int32_t weight = 0;
    std::string caption;
    for (int e : numbers.e) {
      const int a = find(ends.p1[e]);
      const int b = find(ends.p2[e]);
      ASSERT_NE(a, b) << "tree " << i << " closes a cycle at e" << e;
      // Hangs one root under the other. Together with the count above this proves a spanning tree:
      // n − 1 edges that each join two separate parts leave exactly one part of n vertices.
      part[a] = b;
      weight += g.E[e]->ves;
      // Each edge adds a leading space, so the edges 1 and 2 give " e1 e2" and a tree without
      // edges gives an empty caption.
      caption += " e" + std::to_string(e);
    }
    EXPECT_EQ(t->service, weight);
    EXPECT_EQ(t->comment, caption);
    EXPECT_FALSE(t->Orgraph);
    const auto edges = list.Edges(i);
    std::vector<std::int32_t> current(edges.begin(), edges.end());
    EXPECT_TRUE(std::is_sorted(current.begin(), current.end()));
    // The comparison is strict, so a tree listed twice in a row fails as well as one out of order.
    // The first tree has no predecessor to compare with.
    if (i > 0) {
      EXPECT_LT(previous, current) << "tree " << i << " out of order";
    }
    previous = std::move(current);
  }
}

// Reads the text of each entry from index 0, so the result lines up with the overload for TArrG
// and the two can be compared as plain vectors.
std::vector<std::string> Captions(const TResultStore& list) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < list.size(); ++i) out.push_back(list.Text(i));
  return out;
}

// Starts at index 1, as slot 0 holds no result; an empty array gives an empty vector.
std::vector<std::string> Captions(const TArrG& list) {
  std::vector<std::string> out;
  for (std::size_t k = 1; k < list.size(); ++k) out.push_back(list[k]->comment);
  return out;
}

// --- The enumeration ---

struct OstovCase {
  const char* name;
  int n;
  bool directed;
  test::Arcs edges;
  // Expected captions in list order, so a case fixes the order as well as the set of trees.
  std::vector<std::string> trees;
};

void PrintTo(const OstovCase& c, std::ostream* os) {
  *os << c.name;
}

class SearchOstovsCases : public testing::TestWithParam<OstovCase> {};

TEST_P(SearchOstovsCases, GraphListsTreesInLexicographicOrder) {
  const OstovCase& c = GetParam();
  const TGraph g = test::Graph(c.n, c.edges, {.directed = c.directed});
  TResultStore list;
  list.Add(std::vector<std::int32_t>{1}, {});  // stale content is dropped
  EXPECT_EQ(SearchOstovs(g, SearchControl{}, list), SearchEnd::kComplete);
  EXPECT_EQ(Captions(list), c.trees);
  ExpectValidTreeList(g, list);
}

// No vertices give no tree, but a single vertex gives one tree without edges, hence the one empty
// caption. The square with diagonal has C(5, 3) = 10 sets of three edges; e1 e2 e5 and e3 e4 e5
// are triangles, which leaves the eight trees listed.
INSTANTIATE_TEST_SUITE_P(
    Cases, SearchOstovsCases,
    testing::Values(
        OstovCase{"Empty", 0, false, {}, {}}, OstovCase{"SingleVertex", 1, false, {}, {""}},
        OstovCase{"TwoIsolated", 2, false, {}, {}},
        OstovCase{"Triangle", 3, false, {{1, 2}, {2, 3}, {3, 1}}, {" e1 e2", " e1 e3", " e2 e3"}},
        OstovCase{"SquareWithDiagonal",
                  4,
                  false,
                  {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 3}},
                  {" e1 e2 e3", " e1 e2 e4", " e1 e3 e4", " e1 e3 e5", " e1 e4 e5", " e2 e3 e4",
                   " e2 e3 e5", " e2 e4 e5"}},
        OstovCase{"TwoSeparateEdges", 4, false, {{1, 2}, {3, 4}}, {}},
        OstovCase{"DirectedArcsIntoOneVertex", 3, true, {{1, 2}, {3, 2}}, {" e1 e2"}},
        // Edges that cannot connect the rest are left out at once, not after every subset.
        OstovCase{"PendantVertexLast",
                  4,
                  false,
                  {{1, 2}, {2, 3}, {3, 1}, {3, 4}},
                  {" e1 e2 e4", " e1 e3 e4", " e2 e3 e4"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SearchOstovs, SquareWithDiagonalSkipsTheTwoTriangles) {
  // The reference method's order of the eight trees of the square with diagonal.
  const TGraph g = test::Graph(4, {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 3}});
  TArrG oracle;
  reference::SearchOstovs(g, oracle);
  TResultStore list;
  SearchOstovs(g, SearchControl{}, list);
  EXPECT_EQ(Captions(list), Captions(oracle));
  EXPECT_EQ(list.size(), 8u);
}

// A graph template with its known number of trees. The graph comes from a plain function pointer,
// so it is built when the test runs, and a lambda passed here must not capture anything.
struct CountCase {
  const char* name;
  TGraph (*make)();
  std::size_t trees;
};

void PrintTo(const CountCase& c, std::ostream* os) {
  *os << c.name;
}

class SearchOstovsCounts : public testing::TestWithParam<CountCase> {};

TEST_P(SearchOstovsCounts, TemplateHasTextbookTreeCount) {
  const TGraph g = GetParam().make();
  TResultStore list;
  EXPECT_EQ(SearchOstovs(g, SearchControl{}, list), SearchEnd::kComplete);
  EXPECT_EQ(list.size(), GetParam().trees);
  ExpectValidTreeList(g, list);
}

// The expected counts rest on Create(n) giving the complete graph, with an edge between every two
// vertices.
TGraph Klika(int n) {
  TGraph g;
  g.Create(n);
  return g;
}

// Turns the pointer returned by the template builders into a graph by value, as the make signature
// requires.
TGraph MoveOut(const PGraph& p) {
  TGraph g;
  g.assign(*p);
  return g;
}

// The complete graphs follow n^(n − 2), for instance 6^4 = 1296 for K6. K33 follows 3^2 · 3^2 =
// 81.
INSTANTIATE_TEST_SUITE_P(
    Templates, SearchOstovsCounts,
    testing::Values(
        CountCase{"K3", [] { return Klika(3); }, 3}, CountCase{"K4", [] { return Klika(4); }, 16},
        CountCase{"K5", [] { return Klika(5); }, 125},
        CountCase{"K6", [] { return Klika(6); }, 1296},
        CountCase{"K33", [] { return MoveOut(CreateKlika33(StandardColors(), false, false)); }, 81},
        CountCase{"Petersen", [] { return MoveOut(CreatePetersen(StandardColors(), true, false)); },
                  2000},
        CountCase{"Grid3x3", [] { return test::Graph(3 * 3, test::GridArcs(3, 3)); }, 192}),
    [](const auto& info) { return std::string(info.param.name); });

// K6 has 15 edges, so the reference tests C(15, 5) = 3003 edge sets to find the 1296 trees.
TEST(SearchOstovs, K6ListEqualsAllEdgeSetsTested) {
  const TGraph g = Klika(6);
  TArrG oracle;
  reference::SearchOstovs(g, oracle);
  TResultStore list;
  SearchOstovs(g, SearchControl{}, list);
  EXPECT_EQ(Captions(list), Captions(oracle));
}

TEST(SearchOstovs, RandomGraphsMatchAllEdgeSetsTested) {
  int compared = 0;
  for (const test::Seed seed : test::Seeds(7000, 7399)) {
    reference::RandomGraphOptions o;
    // Sizes run from 0 to 12 vertices, so the empty graph and the single vertex are drawn as well.
    o.vertices = static_cast<int>(seed % 13);
    o.edgePercent = 25 + static_cast<int>(seed % 4) * 15;
    o.directed = seed % 3 == 0;
    o.weighted = true;
    // Negative weights make the sums in service mix signs.
    o.minWeight = -5;
    const TGraph g = test::RandomGraph(seed, o);
    // The step-by-step method tests C(m, n − 1) sets; keep it to a few thousand.
    double sets = 1;
    const int n = g.VCount(), m = g.ECount();
    // After step k the value is C(m, k): with m = 5 and n = 4 it goes 5, 10, 10. With fewer than n
    // − 1 edges the loop ends at k = m with the value 1, so such graphs are kept and must give an
    // empty list.
    for (int k = 1; k <= n - 1 && k <= m; ++k) sets = sets * (m - k + 1) / k;
    if (sets > 5000) continue;
    ++compared;
    SCOPED_TRACE(testing::Message() << seed << ": " << test::Describe(g));
    TArrG oracle;
    reference::SearchOstovs(g, oracle);
    TResultStore list;
    SearchOstovs(g, SearchControl{}, list);
    ASSERT_EQ(Captions(list), Captions(oracle));
    // The captions were asserted equal above, so both lists have the same length and oracle[i + 1]
    // exists.
    for (std::size_t i = 0; i < list.size(); ++i) {
      EXPECT_EQ(list.Service(i), oracle[i + 1]->service);
      EXPECT_EQ(test::NumbersIn(g, *list.Materialize(g, i)), test::NumbersIn(g, *oracle[i + 1]));
    }
  }
  // Guards against a filter that skips so many graphs that the comparison proves little.
  EXPECT_GE(compared, 250);
}

// --- Stop, limit, pump ---

TEST(SearchOstovs, K8StopRequestEndsWithAPrefix) {
  const TGraph g = Klika(8);
  TResultStore full;
  SearchOstovs(g, SearchControl{}, full);
  // 8^6 = 262144 trees, by the formula n^(n − 2).
  ASSERT_EQ(full.size(), 262144u);
  SearchControl control;
  int pumps = 0;
  std::size_t reported = 0;
  control.pump = [&] { ++pumps; };
  control.progress = [&](std::size_t found) { reported = found; };
  // Asks for a stop only once progress has reported at least one tree, so the search is cut in the
  // middle and not before it starts.
  control.stopRequested = [&] { return reported > 0; };
  TResultStore list;
  EXPECT_EQ(SearchOstovs(g, control, list), SearchEnd::kStopped);
  EXPECT_EQ(list.end, SearchEnd::kStopped);
  EXPECT_GE(pumps, 2);
  // Must hold before the loop, which indexes the full list with positions of the shorter one.
  ASSERT_LT(list.size(), full.size());
  for (std::size_t i = 0; i < list.size(); ++i) ASSERT_EQ(list.Text(i), full.Text(i));
}

TEST(SearchOstovs, K5LimitKeepsTheFirstTrees) {
  const TGraph g = Klika(5);
  TResultStore full;
  SearchOstovs(g, SearchControl{}, full);
  SearchControl control;
  control.resultLimit = 10;
  TResultStore list;
  EXPECT_EQ(SearchOstovs(g, control, list), SearchEnd::kLimit);
  ASSERT_EQ(list.size(), 10u);
  for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(list.Text(i), full.Text(i));
  // A limit equal to the count is not reached: nothing is missing.
  control.resultLimit = 125;
  // The list still holds ten trees from the run before; 125 and not 135 entries show that they
  // were dropped.
  EXPECT_EQ(SearchOstovs(g, control, list), SearchEnd::kComplete);
  EXPECT_EQ(list.size(), 125u);
}

TEST(SearchOstovs, MillionTreesFitInAFewHundredMiB) {
  // K9 has 9^7 = 4 782 969 trees; a million of them is the limit here.
  const TGraph g = Klika(9);
  SearchControl control;
  control.resultLimit = 1'000'000;
  TResultStore list;
  EXPECT_EQ(SearchOstovs(g, control, list), SearchEnd::kLimit);
  EXPECT_EQ(list.size(), 1'000'000u);
  // The bound is 314 572 800 bytes, about 314 bytes for each tree of eight edges.
  EXPECT_LT(list.MemoryBytes(), 300u << 20);
}

// --- The minimal tree ---

struct MinCase {
  const char* name;
  int n;
  bool directed;
  test::Arcs edges;
  // Edges in the order in which the tree took them, not sorted by number.
  std::string caption;
  // Vertices in the order they joined the tree, then edges in the order they were taken.
  Numbers numbers;
  std::int32_t service;
  // Whether the tree reaches all vertices; only then is it kept in the graph's minOstov.
  bool spanning;
};

void PrintTo(const MinCase& c, std::ostream* os) {
  *os << c.name;
}

class SearchMinOstovCases : public testing::TestWithParam<MinCase> {};

TEST_P(SearchMinOstovCases, GraphGrowsTreeFromVertex1) {
  const MinCase& c = GetParam();
  TGraph g = test::Graph(c.n, c.edges, {.directed = c.directed});
  g.minOstov = std::make_shared<TGraph>();  // an earlier tree is released in any case
  const PGraph t = SearchMinOstov(g);
  EXPECT_EQ(t->comment, c.caption);
  EXPECT_EQ(test::NumbersIn(g, *t), c.numbers);
  EXPECT_EQ(t->service, c.service);
  // The graph must hold the very object that was returned. The next check adds that a tree that
  // does not span leaves the pointer null, not on the earlier tree.
  EXPECT_EQ(g.minOstov == t, c.spanning);
  EXPECT_EQ(g.minOstov != nullptr, c.spanning);
  EXPECT_FALSE(t->Orgraph);
  EXPECT_FALSE(t->Vzves);
}

// In the weighted square e5 (weight 1) leads from v1 to v3, e2 (1) to v2 and e3 (2) to v4, in sum
// 4. In the tie case e2 comes first and brings e3 into the frontier; e4 has been there since v1,
// so it goes before e3 although its number is higher. Two separate edges give the partial tree of
// the part around v1.
INSTANTIATE_TEST_SUITE_P(
    Cases, SearchMinOstovCases,
    testing::Values(
        MinCase{"Empty", 0, false, {}, "", {}, 0, false},
        MinCase{"SingleVertex", 1, false, {}, "Остов", {{1}, {}}, 0, true},
        MinCase{"WeightedSquare",
                4,
                false,
                {{1, 2, 4}, {2, 3, 1}, {3, 4, 2}, {4, 1, 3}, {1, 3, 1}},
                " e5 e2 e3",
                {{1, 3, 2, 4}, {5, 2, 3}},
                4,
                true},
        MinCase{"TwoSeparateEdges", 4, false, {{1, 2}, {3, 4}}, " e1", {{1, 2}, {1}}, 0, false},
        // Equal weights: the edge that entered the frontier first, then edge order.
        MinCase{"TiesByFrontierEntry",
                4,
                false,
                {{3, 4, 1}, {1, 2, 1}, {2, 4, 1}, {1, 3, 1}},
                " e2 e4 e3",
                {{1, 2, 3, 4}, {2, 4, 3}},
                3,
                true},
        MinCase{"DirectionIgnored",
                3,
                true,
                {{2, 1, 5}, {3, 2, 1}},
                " e1 e2",
                {{1, 2, 3}, {1, 2}},
                6,
                true},
        MinCase{"NegativeWeights",
                3,
                false,
                {{1, 2, -1}, {2, 3, 7}, {1, 3, -4}},
                " e3 e1",
                {{1, 3, 2}, {3, 1}},
                -5,
                true}),
    [](const auto& info) { return std::string(info.param.name); });

// An unweighted graph whose edges still carry weights gets a minimal tree.
TEST(SearchMinOstov, UnweightedGraphStillComparesWeights) {
  // From v1 the edge e3 with weight 2 beats e1 with weight 9, then e2 with weight 1 reaches v2.
  TGraph g = test::Graph(3, {{1, 2, 9}, {2, 3, 1}, {1, 3, 2}});
  ASSERT_FALSE(g.Vzves);
  EXPECT_EQ(SearchMinOstov(g)->comment, " e3 e2");
}

// The tree of a component names its edges as the working graph numbers them.
TEST(SearchMinOstov, ComponentTreeNumbersEdgesAsTheWorkingGraph) {
  const TGraph g = test::Graph(5, {{1, 2}, {3, 4}, {4, 5}, {5, 3}});
  TArrG comps;
  SearchComponents(g, comps);
  // Two components and the unused slot 0.
  ASSERT_EQ(comps.size(), 3u);
  TGraph& second = *comps[2];
  // The second argument supplies the edge numbers. Without it, as in the last check, the
  // component's own numbers are used.
  const PGraph tree = SearchMinOstov(second, g);
  EXPECT_EQ(second.minOstov, tree);
  // The component's own edge order is e2, e3, e4; the tree takes its first and third edge.
  EXPECT_EQ(test::NumbersIn(g, *tree).e, (std::vector<int>{2, 4}));
  EXPECT_EQ(tree->comment, " e2 e4");
  EXPECT_EQ(SearchMinOstov(second)->comment, " e1 e3");
}

TEST(SearchMinOstov, RandomGraphsMatchFrontierListMethod) {
  for (const test::Seed seed : test::Seeds(9000, 9299)) {
    reference::RandomGraphOptions o;
    o.vertices = static_cast<int>(seed % 13);
    o.edgePercent = 15 + static_cast<int>(seed % 5) * 15;
    o.directed = seed % 2 == 0;
    o.weighted = seed % 3 != 0;
    o.maxWeight = seed % 4 == 0 ? 1 : 9;  // many ties
    TGraph g = test::RandomGraph(seed, o);
    SCOPED_TRACE(testing::Message() << seed << ": " << test::Describe(g));
    const PGraph fast = SearchMinOstov(g);
    // Read before the reference runs, because that call works on the same graph and sets minOstov
    // anew.
    const bool fastSpanning = g.minOstov != nullptr;
    const PGraph slow = reference::SearchMinOstov(g);
    EXPECT_EQ(fast->comment, slow->comment);
    EXPECT_EQ(test::NumbersIn(g, *fast), test::NumbersIn(g, *slow));
    EXPECT_EQ(fast->service, slow->service);
    EXPECT_EQ(fastSpanning, g.minOstov != nullptr);
  }
}

}  // namespace
}  // namespace uz
