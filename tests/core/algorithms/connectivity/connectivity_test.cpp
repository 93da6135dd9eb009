#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/algorithms/connectivity/blocks.h"
#include "core/algorithms/connectivity/components.h"
#include "core/algorithms/connectivity/strong_components.h"
#include "reference/connectivity_reference.h"
#include "reference/route_random.h"
#include "support/component_checks.h"
#include "support/graph_builder.h"

namespace uz {
namespace {

using test::ListIn;
using test::Numbers;

struct Expected {
  std::string comment;
  Numbers numbers;
};

struct ListCase {
  const char* name;
  int n;
  bool directed;
  test::Arcs edges;
  std::vector<Expected> expected;
};

void PrintTo(const ListCase& c, std::ostream* os) {
  *os << c.name;
}

void ExpectList(const TGraph& g, const TArrG& list, const std::vector<Expected>& expected) {
  const auto got = ListIn(g, list);
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t k = 0; k < got.size(); ++k) {
    EXPECT_EQ(got[k].first, expected[k].comment) << "entry " << k + 1;
    EXPECT_EQ(got[k].second, expected[k].numbers) << "entry " << k + 1;
  }
}

// --- Connected components ---

class SearchComponentsCases : public testing::TestWithParam<ListCase> {};

TEST_P(SearchComponentsCases, GraphGivesComponentsInVisitOrder) {
  const ListCase& c = GetParam();
  const TGraph g = test::Graph(c.n, c.edges, {.directed = c.directed});
  TArrG list{nullptr, nullptr, nullptr};  // stale content is dropped
  SearchComponents(g, list);
  ExpectList(g, list, c.expected);
  for (std::size_t k = 1; k < list.size(); ++k) {
    EXPECT_FALSE(list[k]->Orgraph);
    EXPECT_EQ(list[k]->service, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SearchComponentsCases,
    testing::Values(
        ListCase{"Empty", 0, false, {}, {}},
        ListCase{"TwoEdgesAndIsolated",
                 5,
                 false,
                 {{1, 2}, {3, 4}},
                 {{"Компонента связности 1", {{1, 2}, {1}}},
                  {"Компонента связности 2", {{3, 4}, {2}}},
                  {"Компонента связности 3", {{5}, {}}}}},
        // A directed graph is split by its underlying graph; an arc is taken at its tail.
        ListCase{"DirectedArcs",
                 4,
                 true,
                 {{2, 1}, {1, 3}, {3, 4}},
                 {{"Компонента связности 1", {{1, 2, 3, 4}, {1, 2, 3}}}}},
        // The edge stored as 3–1 is taken when vertex 3 is visited, after e2.
        ListCase{"EdgeTakenAtItsFirstEnd",
                 3,
                 false,
                 {{3, 1}, {1, 2}},
                 {{"Компонента связности 1", {{1, 2, 3}, {2, 1}}}}},
        // Preorder with neighbours in increasing number, edge appended before descending.
        ListCase{"DepthFirstPreorder",
                 5,
                 false,
                 {{1, 4}, {4, 2}, {1, 3}, {2, 5}},
                 {{"Компонента связности 1", {{1, 3, 4, 2, 5}, {3, 1, 2, 4}}}}},
        ListCase{"AntiparallelArcs",
                 2,
                 true,
                 {{1, 2}, {2, 1}},
                 {{"Компонента связности 1", {{1, 2}, {1, 2}}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SearchComponents, GraphPumpsMessagesOnce) {
  const TGraph g = test::Graph(3, {{1, 2}});
  int pumps = 0;
  SearchControl control;
  control.pump = [&] { ++pumps; };
  TArrG list;
  SearchComponents(g, control, list);
  EXPECT_EQ(pumps, 1);
  SearchStrongComponents(g, control, list);
  EXPECT_EQ(pumps, 2);
}

// --- Strong components ---

class SearchStrongComponentsCases : public testing::TestWithParam<ListCase> {};

TEST_P(SearchStrongComponentsCases, GraphGivesClassesByLowestVertex) {
  const ListCase& c = GetParam();
  const TGraph g = test::Graph(c.n, c.edges, {.directed = c.directed});
  TArrG list;
  SearchStrongComponents(g, list);
  ExpectList(g, list, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SearchStrongComponentsCases,
    testing::Values(
        ListCase{"CycleAndTail",
                 4,
                 true,
                 {{1, 2}, {2, 3}, {3, 1}, {3, 4}},
                 {{"Сильно связная компонента 1", {{1, 2, 3}, {1, 2, 3}}},
                  {"Сильно связная компонента 2", {{4}, {}}}}},
        ListCase{"NoArcs",
                 3,
                 true,
                 {},
                 {{"Сильно связная компонента 1", {{1}, {}}},
                  {"Сильно связная компонента 2", {{2}, {}}},
                  {"Сильно связная компонента 3", {{3}, {}}}}},
        ListCase{"UndirectedGivesNothing", 3, false, {{1, 2}, {2, 3}}, {}},
        // Edges grouped by tail in increasing number; the arc 1→2 between classes is in none.
        ListCase{"EdgesGroupedByTail",
                 4,
                 true,
                 {{3, 1}, {1, 3}, {2, 4}, {4, 2}, {1, 2}},
                 {{"Сильно связная компонента 1", {{1, 3}, {2, 1}}},
                  {"Сильно связная компонента 2", {{2, 4}, {3, 4}}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Blocks ---

// Blocks: captions in order, vertex sets and edge sets (orders inside a block are checked
// by SearchDvusvyazOrders).
void ExpectBlocks(const TGraph& g, const TArrG& list, const std::vector<Expected>& expected) {
  const auto got = ListIn(g, list);
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t k = 0; k < got.size(); ++k) {
    EXPECT_EQ(got[k].first, expected[k].comment) << "block " << k + 1;
    EXPECT_EQ(std::multiset<int>(got[k].second.v.begin(), got[k].second.v.end()),
              std::multiset<int>(expected[k].numbers.v.begin(), expected[k].numbers.v.end()))
        << "block " << k + 1;
    EXPECT_EQ(std::multiset<int>(got[k].second.e.begin(), got[k].second.e.end()),
              std::multiset<int>(expected[k].numbers.e.begin(), expected[k].numbers.e.end()))
        << "block " << k + 1;
    EXPECT_EQ(list[k + 1]->service, 0);
  }
}

class SearchDvusvyazCases : public testing::TestWithParam<ListCase> {};

TEST_P(SearchDvusvyazCases, GraphGivesBlocksInSplittingOrder) {
  const ListCase& c = GetParam();
  TGraph g = test::Graph(c.n, c.edges, {.directed = c.directed});
  g.comment = "граф";
  g.service = 77;
  TArrG list;
  SearchDvusvyaz(g, list);
  ExpectBlocks(g, list, c.expected);
  EXPECT_EQ(g.comment, "граф");
  EXPECT_EQ(g.service, 77);
  TArrG oracle;
  reference::SearchDvusvyaz(g, oracle);
  ExpectBlocks(g, oracle, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SearchDvusvyazCases,
    testing::Values(
        ListCase{"Empty", 0, false, {}, {{"", {}}}},
        ListCase{"SingleVertex", 1, false, {}, {{" v1", {{1}, {}}}}},
        ListCase{"Triangle",
                 3,
                 false,
                 {{1, 2}, {2, 3}, {3, 1}},
                 {{" v1 v2 v3", {{1, 2, 3}, {1, 2, 3}}}}},
        ListCase{"TrianglesSharingV3",
                 5,
                 false,
                 {{1, 2}, {2, 3}, {3, 1}, {3, 4}, {4, 5}, {5, 3}},
                 {{" v1 v2 v3", {{1, 2, 3}, {1, 2, 3}}}, {" v3 v4 v5", {{3, 4, 5}, {4, 5, 6}}}}},
        ListCase{"Star",
                 4,
                 false,
                 {{1, 2}, {3, 1}, {1, 4}},
                 {{" v1 v2", {{1, 2}, {1}}}, {" v1 v3", {{1, 3}, {2}}}, {" v1 v4", {{1, 4}, {3}}}}},
        ListCase{"Path",
                 4,
                 false,
                 {{1, 2}, {2, 3}, {3, 4}},
                 {{" v1 v2", {{1, 2}, {1}}}, {" v3 v4", {{3, 4}, {3}}}, {" v2 v3", {{2, 3}, {2}}}}},
        // Three isolated vertices: every vertex splits the others apart.
        ListCase{"ThreeIsolated",
                 3,
                 false,
                 {},
                 {{" v1 v2", {{1, 2}, {}}}, {" v1 v3", {{1, 3}, {}}}, {" v2 v3", {{2, 3}, {}}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A block is a copy of the piece the splitting reached: the piece's component in its visit
// order with the cut vertex last, its edges in visit order, then the cut vertex's edges to
// each of its vertices in that order.
class SearchDvusvyazOrders : public testing::TestWithParam<ListCase> {};

TEST_P(SearchDvusvyazOrders, GraphGivesBlocksAsCopiesOfTheirPieces) {
  const ListCase& c = GetParam();
  const TGraph g = test::Graph(c.n, c.edges, {.directed = c.directed});
  TArrG list;
  SearchDvusvyaz(g, list);
  ExpectList(g, list, c.expected);
  TArrG oracle;
  reference::SearchDvusvyaz(g, oracle);
  ExpectList(g, oracle, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SearchDvusvyazOrders,
    testing::Values(
        ListCase{"Triangle",
                 3,
                 false,
                 {{1, 2}, {2, 3}, {3, 1}},
                 {{" v1 v2 v3", {{1, 2, 3}, {1, 2, 3}}}}},
        ListCase{"TrianglesSharingV3",
                 5,
                 false,
                 {{1, 2}, {2, 3}, {3, 1}, {3, 4}, {4, 5}, {5, 3}},
                 {{" v1 v2 v3", {{1, 2, 3}, {1, 3, 2}}}, {" v3 v4 v5", {{4, 5, 3}, {5, 4, 6}}}}},
        ListCase{"Path",
                 4,
                 false,
                 {{1, 2}, {2, 3}, {3, 4}},
                 {{" v1 v2", {{1, 2}, {1}}}, {" v3 v4", {{4, 3}, {3}}}, {" v2 v3", {{2, 3}, {2}}}}},
        // The edge stored as 4→3 is taken when v4 is visited; v1's edges come last.
        ListCase{"SquareWithPendant",
                 5,
                 false,
                 {{1, 2}, {2, 3}, {4, 3}, {4, 1}, {5, 1}},
                 {{" v1 v2 v3 v4", {{2, 3, 4, 1}, {2, 3, 1, 4}}}, {" v1 v5", {{5, 1}, {5}}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SearchDvusvyaz, GraphWithoutCutVertexKeepsItsFlags) {
  TGraph g = test::Graph(3, {{1, 2}, {2, 3}, {3, 1}});
  g.Vzves = true;
  TArrG list;
  SearchDvusvyaz(g, list);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_TRUE(list[1]->Vzves);
  TGraph path = test::Graph(3, {{1, 2}, {2, 3}});
  path.Vzves = true;
  SearchDvusvyaz(path, list);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_FALSE(list[1]->Vzves);
  EXPECT_FALSE(list[2]->Vzves);
}

// Vertex numbers beyond 30 are named and told apart exactly.
TEST(SearchDvusvyaz, StarOf40LeavesListsEveryLeafInOrder) {
  test::Arcs edges;
  for (int leaf = 2; leaf <= 41; ++leaf) edges.push_back({leaf, 1});
  const TGraph g = test::Graph(41, edges);
  TArrG list;
  SearchDvusvyaz(g, list);
  ASSERT_EQ(list.size(), 41u);
  for (int leaf = 2; leaf <= 41; ++leaf)
    EXPECT_EQ(list[leaf - 1]->comment, " v1 v" + std::to_string(leaf));
}

TEST(SearchDvusvyaz, PathOf60GivesEachEdgeOnce) {
  test::Arcs edges;
  for (int v = 1; v < 60; ++v) edges.push_back({v, v + 1});
  const TGraph g = test::Graph(60, edges);
  TArrG list;
  SearchDvusvyaz(g, list);
  ASSERT_EQ(list.size(), 60u);
  std::set<std::string> seen;
  for (std::size_t k = 1; k < list.size(); ++k) {
    ASSERT_EQ(list[k]->ECount(), 1);
    const Numbers n = test::NumbersIn(g, *list[k]);
    const int a = std::min(n.v[0], n.v[1]);
    EXPECT_EQ(list[k]->comment, " v" + std::to_string(a) + " v" + std::to_string(a + 1));
    EXPECT_EQ(n.e[0], a);
    seen.insert(list[k]->comment);
  }
  EXPECT_EQ(seen.size(), 59u);
  EXPECT_EQ(list[1]->comment, " v1 v2");
}

// --- Fast against step by step on random graphs ---

struct RandomCase {
  std::uint32_t seed;
  reference::RandomGraphOptions options;
};

std::vector<RandomCase> RandomCases(int count) {
  std::vector<RandomCase> cases;
  const int percents[] = {10, 25, 45, 70};
  for (int s = 0; s < count; ++s) {
    reference::RandomGraphOptions o;
    o.vertices = s % 13;
    o.edgePercent = percents[(s / 13) % 4];
    o.directed = (s / 2) % 2 == 1;
    o.weighted = true;
    cases.push_back({static_cast<std::uint32_t>(1000 + s), o});
  }
  return cases;
}

TEST(SearchComponents, RandomGraphsMatchStepByStepMethod) {
  for (const auto& c : RandomCases(300)) {
    const TGraph g = test::RandomGraph(c.seed, c.options);
    SCOPED_TRACE(testing::Message() << test::Seed(c.seed) << ": " << test::Describe(g));
    TArrG fast, slow;
    SearchComponents(g, fast);
    reference::SearchComponents(g, slow);
    EXPECT_EQ(ListIn(g, fast), ListIn(g, slow));
    SearchStrongComponents(g, fast);
    reference::SearchStrongComponents(g, slow);
    EXPECT_EQ(ListIn(g, fast), ListIn(g, slow));
  }
}

TEST(SearchDvusvyaz, RandomGraphsMatchSplittingOrder) {
  for (const auto& c : RandomCases(300)) {
    const TGraph g = test::RandomGraph(c.seed, c.options);
    SCOPED_TRACE(testing::Message() << test::Seed(c.seed) << ": " << test::Describe(g));
    TArrG fast, slow;
    SearchDvusvyaz(g, fast);
    reference::SearchDvusvyaz(g, slow);
    const auto got = ListIn(g, fast);
    const auto want = ListIn(g, slow);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t k = 0; k < got.size(); ++k) {
      // Same caption, vertices and edges in the same order, directed graphs too.
      EXPECT_EQ(got[k], want[k]) << "block " << k + 1;
      EXPECT_EQ(fast[k + 1]->Orgraph, slow[k + 1]->Orgraph);
      EXPECT_EQ(fast[k + 1]->Vzves, slow[k + 1]->Vzves);
    }
  }
}

// The graphs the window splits: connected and undirected, also trees, which the splitting
// revisits most.
TEST(SearchDvusvyaz, RandomConnectedGraphsMatchSplittingOrder) {
  int checked = 0;
  for (std::uint32_t seed = 5000; checked < 150; ++seed) {
    reference::RandomGraphOptions o;
    o.vertices = 2 + static_cast<int>(seed % 10);
    o.edgePercent = 12 + static_cast<int>(seed % 5) * 12;
    const TGraph g = test::RandomGraph(seed, o);
    TArrG comps;
    SearchComponents(g, comps);
    if (comps.size() != 2) continue;
    ++checked;
    SCOPED_TRACE(testing::Message() << test::Seed(seed) << ": " << test::Describe(g));
    TArrG fast, slow;
    SearchDvusvyaz(g, fast);
    reference::SearchDvusvyaz(g, slow);
    EXPECT_EQ(ListIn(g, fast), ListIn(g, slow));
  }
}

// Undirected graphs holding both directions of some pairs (a directed graph switched to
// undirected): the component search takes each direction at its own start, the cut vertex's
// edges only the first of the two.
TEST(SearchDvusvyaz, RandomGraphsWithBothDirectionsMatchSplittingOrder) {
  int checked = 0;
  for (std::uint32_t seed = 7000; checked < 120; ++seed) {
    reference::RandomGraphOptions o;
    o.vertices = 2 + static_cast<int>(seed % 9);
    o.edgePercent = 10 + static_cast<int>(seed % 4) * 10;
    o.directed = true;
    TGraph g = test::RandomGraph(seed, o);
    g.Orgraph = false;
    TArrG comps;
    SearchComponents(g, comps);
    if (comps.size() != 2) continue;
    ++checked;
    SCOPED_TRACE(testing::Message() << test::Seed(seed) << ": " << test::Describe(g));
    TArrG fast, slow;
    SearchDvusvyaz(g, fast);
    reference::SearchDvusvyaz(g, slow);
    EXPECT_EQ(ListIn(g, fast), ListIn(g, slow));
  }
}

// --- Blocks holding many cut vertices ---

// Small graphs of the shapes whose splitting revisits one block at many of its vertices: a
// core block (a cycle, a wheel, a grid, a cycle with chords) with leaves or short pendant
// paths on its vertices, and trees of small blocks; optionally with a second part and an
// isolated vertex (disconnected) or marked directed. Places are numbered by a shuffle of the
// seed, every pair is stored either way round, the edges in shuffled order.
enum class Core { kCycle, kWheel, kGrid, kChords, kTreeOfBlocks };

struct ShapeCase {
  const char* name;
  Core core;
  int pendantPercent;  // chance of a leaf (or, for a wheel, a path of two) on a core vertex
  bool disconnected;
  bool directed;
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
  *os << c.name;
}

using Pairs = std::vector<std::pair<int, int>>;

// The core block on places 0 … k − 1, k from the seed; returns k.
int CorePairs(Core core, std::mt19937& random, int base, Pairs& pairs) {
  auto pick = [&](int lo, int hi) { return lo + static_cast<int>(random() % (hi - lo + 1)); };
  switch (core) {
    case Core::kCycle:
    case Core::kChords: {
      const int k = pick(3, 6);
      for (int i = 0; i < k; ++i) pairs.push_back({base + i, base + (i + 1) % k});
      if (core == Core::kChords)
        for (int i = 0; i < k; ++i)
          for (int j = i + 2; j < k; ++j)
            if (!(i == 0 && j == k - 1) && random() % 3 == 0) pairs.push_back({base + i, base + j});
      return k;
    }
    case Core::kWheel: {
      const int rim = pick(3, 4);
      for (int i = 0; i < rim; ++i) {
        pairs.push_back({base + 1 + i, base + 1 + (i + 1) % rim});
        pairs.push_back({base, base + 1 + i});
      }
      return rim + 1;
    }
    case Core::kGrid: {
      const int cols = pick(2, 3);
      for (int r = 0; r < 2; ++r)
        for (int col = 0; col < cols; ++col) {
          const int p = base + r * cols + col;
          if (col + 1 < cols) pairs.push_back({p, p + 1});
          if (r == 0) pairs.push_back({p, p + cols});
        }
      return 2 * cols;
    }
    case Core::kTreeOfBlocks: {
      // Edges, triangles and squares, each hung from a random place made so far.
      int k = 1;
      while (k < 7) {
        const int at = base + pick(0, k - 1);
        const int size = pick(1, 3);
        const int first = base + k;
        if (size == 1) {
          pairs.push_back({at, first});
        } else {
          pairs.push_back({at, first});
          for (int i = 0; i + 1 < size; ++i) pairs.push_back({first + i, first + i + 1});
          pairs.push_back({first + size - 1, at});
        }
        k += size;
      }
      return k;
    }
  }
  return 0;
}

TGraph MakeShape(const ShapeCase& c, test::Seed seed) {
  std::mt19937 random(seed);
  Pairs pairs;
  int n = CorePairs(c.core, random, 0, pairs);
  const int core = n;
  for (int p = 0; p < core && n < 10; ++p) {
    if (static_cast<int>(random() % 100) >= c.pendantPercent) continue;
    pairs.push_back({p, n++});
    if (c.core == Core::kWheel && n < 10) {
      pairs.push_back({n - 1, n});
      ++n;
    }
  }
  if (c.disconnected) {
    const int second = n;
    n += CorePairs(Core::kCycle, random, second, pairs) + 1;  // and an isolated vertex
    if (n > 12) n = 12;
    pairs.erase(std::remove_if(pairs.begin(), pairs.end(),
                               [&](const auto& q) { return q.first >= n || q.second >= n; }),
                pairs.end());
  }
  std::vector<int> number(static_cast<std::size_t>(n));
  std::iota(number.begin(), number.end(), 1);
  std::shuffle(number.begin(), number.end(), random);
  std::shuffle(pairs.begin(), pairs.end(), random);
  test::Arcs edges;
  for (auto [a, b] : pairs) {
    if (random() % 2) std::swap(a, b);
    edges.push_back({number[a], number[b]});
  }
  return test::Graph(n, edges, {.directed = c.directed});
}

class SearchDvusvyazShapes : public testing::TestWithParam<ShapeCase> {};

TEST_P(SearchDvusvyazShapes, RandomShapesMatchSplittingOrder) {
  for (const test::Seed seed : test::Seeds(9000, 9039)) {
    const TGraph g = MakeShape(GetParam(), seed);
    SCOPED_TRACE(testing::Message() << seed << ": " << test::Describe(g));
    TArrG fast, slow;
    SearchDvusvyaz(g, fast);
    reference::SearchDvusvyaz(g, slow);
    ASSERT_EQ(ListIn(g, fast), ListIn(g, slow));
    for (std::size_t k = 1; k < fast.size(); ++k) {
      EXPECT_EQ(fast[k]->Orgraph, slow[k]->Orgraph) << "block " << k;
      EXPECT_EQ(fast[k]->Vzves, slow[k]->Vzves) << "block " << k;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SearchDvusvyazShapes,
    testing::Values(ShapeCase{"CycleWithLeaves", Core::kCycle, 100, false, false},
                    ShapeCase{"CycleWithSomeLeaves", Core::kCycle, 50, false, false},
                    ShapeCase{"ChordsWithLeaves", Core::kChords, 100, false, false},
                    ShapeCase{"ChordsWithSomeLeaves", Core::kChords, 60, false, false},
                    ShapeCase{"WheelWithPaths", Core::kWheel, 70, false, false},
                    ShapeCase{"GridWithLeaves", Core::kGrid, 80, false, false},
                    ShapeCase{"TreeOfBlocks", Core::kTreeOfBlocks, 30, false, false},
                    ShapeCase{"DisconnectedCycleWithLeaves", Core::kCycle, 60, true, false},
                    ShapeCase{"DisconnectedTreeOfBlocks", Core::kTreeOfBlocks, 0, true, false},
                    ShapeCase{"DirectedCycleWithLeaves", Core::kCycle, 80, false, true},
                    ShapeCase{"DirectedChordsWithLeaves", Core::kChords, 60, false, true},
                    ShapeCase{"DirectedTreeOfBlocks", Core::kTreeOfBlocks, 30, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The splitting cut down to the first cut vertex of every piece, on copies as the step-by-step
// method makes them (every later cut vertex of a piece only reaches blocks listed already):
// an oracle for graphs too large for the full splitting. Checked against it on the small
// shapes above.
void SplitAtFirstCuts(const TGraph& g, const TGraph& h, TArrG& list) {
  for (int i = 1; i <= h.VCount(); ++i) {
    TGraph h2(*g.col);
    h2.assign(h);
    h2.Delete(h.V[i]);
    TArrG comps;
    SearchComponents(h2, comps);
    if (comps.size() - 1 < 2) continue;
    for (std::size_t d = 1; d < comps.size(); ++d) {
      TGraph b(*g.col);
      b.assign(*comps[d]);
      b.V.push_back(h.V[i]);
      for (int w = 1; w <= b.VCount(); ++w)
        if (TR e = h.GetE(h.V[i], b.V[w])) b.E.push_back(e);
      b.Orgraph = false;
      SplitAtFirstCuts(g, b, list);
    }
    return;
  }
  std::set<int> numbers;
  for (int v = 1; v <= h.VCount(); ++v) numbers.insert(g.Num(h.V[v]));
  std::string comment;
  for (int v : numbers) comment += " v" + std::to_string(v);
  for (std::size_t k = 1; k < list.size(); ++k)
    if (list[k]->comment == comment) return;
  auto block = std::make_shared<TGraph>(*g.col);
  block->assign(h);
  block->comment = comment;
  list.push_back(block);
}

TArrG BlocksAtFirstCuts(const TGraph& g) {
  TArrG list{nullptr};
  SplitAtFirstCuts(g, g, list);
  return list;
}

TEST(SearchDvusvyaz, SmallShapesSplitAtFirstCutsAsAtAll) {
  for (const Core core : {Core::kCycle, Core::kChords, Core::kWheel, Core::kTreeOfBlocks})
    for (const test::Seed seed : test::Seeds(9100, 9119)) {
      const TGraph g = MakeShape({"", core, 70, false, false}, seed);
      TArrG comps;
      SearchComponents(g, comps);
      if (comps.size() != 2) continue;
      SCOPED_TRACE(testing::Message() << seed << ": " << test::Describe(g));
      TArrG slow;
      reference::SearchDvusvyaz(g, slow);
      EXPECT_EQ(ListIn(g, BlocksAtFirstCuts(g)), ListIn(g, slow));
    }
}

// Graphs of 30 to 90 vertices: one large block (a cycle with chords, or a grid) holding a
// leaf or a pendant path on most of its vertices, numbered in order or by a shuffle. The
// splitting turns and revisits that block at each of its cut vertices in turn, many times over.
TGraph MakeLargeBlockWithPendants(test::Seed seed) {
  std::mt19937 random(seed);
  Pairs pairs;
  int n;
  if (seed % 3 == 2) {
    const int rows = 3 + static_cast<int>(random() % 3), cols = 4 + static_cast<int>(random() % 4);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) {
        if (c + 1 < cols) pairs.push_back({r * cols + c, r * cols + c + 1});
        if (r + 1 < rows) pairs.push_back({r * cols + c, (r + 1) * cols + c});
      }
    n = rows * cols;
  } else {
    n = 20 + static_cast<int>(random() % 21);
    const int chords = seed % 3 == 0 ? 0 : static_cast<int>(random() % (n / 2 + 1));
    for (int i = 0; i < n; ++i) pairs.push_back({i, (i + 1) % n});
    for (int j = 0; j < chords; ++j) {
      const int a = static_cast<int>(random() % n), b = static_cast<int>(random() % n);
      if (a == b || (a + 1) % n == b || (b + 1) % n == a) continue;
      if (std::find(pairs.begin(), pairs.end(), std::make_pair(std::min(a, b), std::max(a, b))) !=
          pairs.end())
        continue;
      pairs.push_back({std::min(a, b), std::max(a, b)});
    }
  }
  const int core = n;
  const int percent = 50 + static_cast<int>(random() % 51);
  for (int p = 0; p < core; ++p) {
    if (static_cast<int>(random() % 100) >= percent) continue;
    pairs.push_back({p, n++});
    if (random() % 4 == 0) {
      pairs.push_back({n - 1, n});
      ++n;
    }
  }
  std::vector<int> number(static_cast<std::size_t>(n));
  std::iota(number.begin(), number.end(), 1);
  if (seed % 2 == 0) std::shuffle(number.begin(), number.end(), random);
  std::shuffle(pairs.begin(), pairs.end(), random);
  // Every fourth seed stores some pairs both ways round (a directed graph made undirected).
  const bool both = seed % 4 == 1;
  test::Arcs edges;
  for (auto [a, b] : pairs) {
    if (random() % 2) std::swap(a, b);
    edges.push_back({number[a], number[b]});
    if (both && random() % 3 == 0) edges.push_back({number[b], number[a]});
  }
  TGraph g = test::Graph(n, edges, {.directed = both});
  g.Orgraph = false;
  return g;
}

TEST(SearchDvusvyaz, LargeBlocksWithPendantsMatchSplittingAtFirstCuts) {
  for (const test::Seed seed : test::Seeds(9200, 9399)) {
    const TGraph g = MakeLargeBlockWithPendants(seed);
    SCOPED_TRACE(testing::Message() << seed << ": " << test::Describe(g));
    TArrG fast;
    SearchDvusvyaz(g, fast);
    ASSERT_EQ(ListIn(g, fast), ListIn(g, BlocksAtFirstCuts(g)));
  }
}

// A grid of 30 by 30 with a leaf on every vertex: the grid block is visited again at each of
// its 900 cut vertices, and the window's messages are pumped along the way.
TEST(SearchDvusvyaz, GridWithLeavesPumpsWhileItSplits) {
  constexpr int kSide = 30, kCore = kSide * kSide;
  test::Arcs edges;
  for (int r = 0; r < kSide; ++r)
    for (int c = 0; c < kSide; ++c) {
      const int v = r * kSide + c + 1;
      if (c + 1 < kSide) edges.push_back({v, v + 1});
      if (r + 1 < kSide) edges.push_back({v, v + kSide});
      edges.push_back({v, kCore + v});
    }
  const TGraph g = test::Graph(2 * kCore, edges);
  int pumps = 0;
  SearchControl control;
  control.pump = [&] { ++pumps; };
  TArrG list;
  SearchDvusvyaz(g, control, list);
  EXPECT_EQ(list.size(), static_cast<std::size_t>(kCore + 2));  // slot 0, the leaves, the grid
  EXPECT_GE(pumps, kCore / 64);
}

// --- Long chains of blocks ---

// A row of copies of one small graph sharing a vertex with the next: copy i uses the
// places i·k … i·k + k, `links` joins places of a copy. Vertex numbers follow the places
// (`seed` 0) or a shuffle of them with that seed; with `both`, every third pair is also
// stored the other way (an undirected graph holding both directions).
struct ChainCase {
  const char* name;
  int copies;
  int k;
  std::vector<std::pair<int, int>> links;
  std::uint32_t seed;
  bool both;
};

void PrintTo(const ChainCase& c, std::ostream* os) {
  *os << c.name;
}

TGraph MakeChain(const ChainCase& c) {
  const int n = c.copies * c.k + 1;
  std::vector<int> number(static_cast<std::size_t>(n));
  for (int p = 0; p < n; ++p) number[p] = p + 1;
  if (c.seed != 0) {
    std::mt19937 random(c.seed);
    std::shuffle(number.begin(), number.end(), random);
  }
  test::Arcs edges;
  int pair = 0;
  for (int i = 0; i < c.copies; ++i)
    for (auto [a, b] : c.links) {
      edges.push_back({number[i * c.k + a], number[i * c.k + b]});
      if (c.both && ++pair % 3 == 0) edges.push_back({number[i * c.k + b], number[i * c.k + a]});
    }
  TGraph g = test::Graph(n, edges, {.directed = true});
  g.Orgraph = false;
  return g;
}

const std::vector<std::pair<int, int>> kEdge = {{0, 1}};
const std::vector<std::pair<int, int>> kTriangle = {{0, 1}, {1, 2}, {2, 0}};
const std::vector<std::pair<int, int>> kLeafAndSpine = {{0, 1}, {0, 2}};
const std::vector<std::pair<int, int>> kSquareWithLeaf = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {1, 4}};

class SearchDvusvyazChains : public testing::TestWithParam<ChainCase> {};

// Every piece of a chain is cut again at its first cut vertex, so the orders of a block come
// from many splittings in a row.
TEST_P(SearchDvusvyazChains, ChainGivesTheSplittingOrders) {
  const TGraph g = MakeChain(GetParam());
  SCOPED_TRACE(test::Describe(g));
  TArrG fast, slow;
  SearchDvusvyaz(g, fast);
  reference::SearchDvusvyaz(g, slow);
  EXPECT_EQ(ListIn(g, fast), ListIn(g, slow));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SearchDvusvyazChains,
    testing::Values(ChainCase{"Path", 9, 1, kEdge, 0, false},
                    ChainCase{"PathShuffled", 9, 1, kEdge, 11, false},
                    ChainCase{"PathShuffledBothWays", 9, 1, kEdge, 12, true},
                    ChainCase{"Triangles", 5, 2, kTriangle, 0, false},
                    ChainCase{"TrianglesShuffled", 5, 2, kTriangle, 13, false},
                    ChainCase{"TrianglesShuffledBothWays", 5, 2, kTriangle, 14, true},
                    ChainCase{"Caterpillar", 5, 2, kLeafAndSpine, 0, false},
                    ChainCase{"CaterpillarShuffled", 5, 2, kLeafAndSpine, 15, false},
                    ChainCase{"SquaresWithLeaves", 3, 4, kSquareWithLeaf, 0, false},
                    ChainCase{"SquaresWithLeavesShuffled", 3, 4, kSquareWithLeaf, 16, false},
                    ChainCase{"SquaresWithLeavesShuffledBothWays", 3, 4, kSquareWithLeaf, 17,
                              true}),
    [](const auto& info) { return std::string(info.param.name); });

// 5000 triangles in a row: each listed once, in the row's order; the first as the graph
// numbers it, every later one from its middle vertex with the vertex it shares with the
// one before last, the last one ending at that shared vertex.
TEST(SearchDvusvyaz, ChainOf5000TrianglesListsThemInRowOrder) {
  const int t = 5000;
  const TGraph g = MakeChain({"", t, 2, kTriangle, 0, false});
  TArrG list;
  SearchDvusvyaz(g, list);
  ASSERT_EQ(list.size(), static_cast<std::size_t>(t) + 1);
  EXPECT_EQ(test::NumbersIn(g, *list[1]), (Numbers{{1, 2, 3}, {1, 3, 2}}));
  for (int i = 2; i < t; ++i) {
    const int a = 2 * i - 1;
    ASSERT_EQ(test::NumbersIn(g, *list[i]),
              (Numbers{{a + 1, a, a + 2}, {3 * i - 2, 3 * i - 1, 3 * i}}))
        << "block " << i;
  }
  EXPECT_EQ(test::NumbersIn(g, *list[t]),
            (Numbers{{2 * t, 2 * t + 1, 2 * t - 1}, {3 * t - 1, 3 * t - 2, 3 * t}}));
}

// A caterpillar of 5000 spine vertices, each with a leaf: the leaves along the spine, the
// last spine edge, then the spine edges back to the start.
TEST(SearchDvusvyaz, CaterpillarOf10000ListsLeavesThenSpineBack) {
  const int t = 5000;
  const TGraph g = MakeChain({"", t, 2, kLeafAndSpine, 0, false});
  TArrG list;
  SearchDvusvyaz(g, list);
  ASSERT_EQ(list.size(), static_cast<std::size_t>(2 * t) + 1);
  for (int i = 1; i <= t; ++i)
    ASSERT_EQ(list[i]->comment, " v" + std::to_string(2 * i - 1) + " v" + std::to_string(2 * i))
        << "block " << i;
  EXPECT_EQ(list[t + 1]->comment,
            " v" + std::to_string(2 * t - 1) + " v" + std::to_string(2 * t + 1));
  for (int i = t + 2; i <= 2 * t; ++i) {
    const int a = 2 * (2 * t - i) + 1;
    ASSERT_EQ(test::NumbersIn(g, *list[i]), (Numbers{{a, a + 2}, {a + 1}})) << "block " << i;
  }
}

// A path deeper than any call stack would take: blocks " v1 v2", then from the far end back
// to " v2 v3", each piece cut off at its first vertex.
TEST(SearchDvusvyaz, PathOf10000ListsBlocksFromTheFarEnd) {
  const int n = 10000;
  const TGraph g = test::Graph(n, test::PathArcs(n));
  TArrG list;
  SearchDvusvyaz(g, list);
  ASSERT_EQ(list.size(), static_cast<std::size_t>(n));
  EXPECT_EQ(list[1]->comment, " v1 v2");
  for (int k = 2; k < n; ++k)
    ASSERT_EQ(list[k]->comment, " v" + std::to_string(n + 1 - k) + " v" + std::to_string(n + 2 - k))
        << "block " << k;
  EXPECT_EQ(test::NumbersIn(g, *list[2]), (Numbers{{n, n - 1}, {n - 1}}));
}

}  // namespace
}  // namespace uz
