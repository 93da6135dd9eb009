/*
 * Checks TGraph: building and deleting, queries, structure tests, cleaning, complement and
 * copying. Vertices and edges are shared handles kept in V and E from slot 1 on, with slot 0 as
 * scratch, so a number is a slot and 0 means not found. Graphs can hold the same vertex objects
 * while keeping separate lists, and several tests watch which of the two is shared. Random graphs
 * are then compared with plain scans from the reference code, and the flat vertex index with Num.
 */
#include "core/model/graph.h"

#include <gtest/gtest.h>

#include <random>

#include "reference/graph_reference.h"
#include "support/graph_builder.h"

namespace uz {
namespace {

TEST(TGraphCreate, NewGraphHasScratchSlotsOnly) {
  TGraph g;
  ASSERT_EQ(g.V.size(), 1u);
  ASSERT_EQ(g.E.size(), 1u);
  EXPECT_NE(g.V[0], nullptr);
  EXPECT_NE(g.E[0], nullptr);
  EXPECT_EQ(g.E[0]->p1, nullptr);
  EXPECT_FALSE(g.Orgraph || g.Vzves || g.Web);
  EXPECT_EQ(g.comment, "");
  EXPECT_EQ(g.service, 0);
}

// Create without arguments empties the graph in place: the lists and `service` are reset, while
// flags and caption stay.
TEST(TGraphCreate, InPlaceKeepsFlagsAndCaption) {
  TGraph b = test::Graph(3, {{1, 2}});
  b.Orgraph = b.Vzves = b.Web = true;
  b.comment = "x";
  b.service = 7;
  // Holding the old scratch vertex keeps it alive, so the new one cannot take its address and pass
  // for the same object.
  const TV old_scratch = b.V[0];
  b.Create();
  EXPECT_EQ(b.VCount(), 0);
  EXPECT_EQ(b.ECount(), 0);
  EXPECT_TRUE(b.Orgraph && b.Vzves && b.Web);
  EXPECT_EQ(b.comment, "x");
  EXPECT_EQ(b.service, 0);
  EXPECT_NE(b.V[0], old_scratch);
}

TEST(TGraphCreate, VertexDefaultsComeFromSettings) {
  Colorarray settings;
  settings.colorV = 123;
  settings.colore = 456;
  TGraph g(settings);
  TV v = g.Create(5, 6);
  TV w = g.Create(7, 8);
  TR e = g.Create(v, w);
  EXPECT_EQ(v->x, 5);
  EXPECT_EQ(v->y, 6);
  EXPECT_EQ(v->color, kWhite);
  // The colour from the settings goes into `status`; `color` starts as white whatever the settings
  // say.
  EXPECT_EQ(v->status, 123);
  EXPECT_FALSE(v->move);
  EXPECT_EQ(e->status, 456);
  EXPECT_EQ(e->ves, 0);
  EXPECT_EQ(e->potok, 0);
  EXPECT_TRUE(e->nasi6());
}

// Two edges tried in turn on three vertices; the first must be made, the second only if
// `second_made`.
struct EdgeCase {
  const char* name;
  bool directed;
  std::pair<int, int> first;
  std::pair<int, int> second;
  bool second_made;
};

class TGraphEdgeRefusal : public testing::TestWithParam<EdgeCase> {};

TEST_P(TGraphEdgeRefusal, SecondEdgeMadeOnlyWhenAllowed) {
  const EdgeCase& c = GetParam();
  TGraph b = test::Graph(3, {}, {.directed = c.directed});
  ASSERT_NE(b.Create(b.V[c.first.first], b.V[c.first.second]), nullptr);
  const TR second = b.Create(b.V[c.second.first], b.V[c.second.second]);
  EXPECT_EQ(second != nullptr, c.second_made);
  EXPECT_EQ(b.ECount(), c.second_made ? 2 : 1);
}

// Direction decides about the reverse edge: 2-1 after 1-2 is a duplicate in an undirected graph
// and a new edge in a directed one. A repeat in the same direction is refused in both.
INSTANTIATE_TEST_SUITE_P(Cases, TGraphEdgeRefusal,
                         testing::Values(EdgeCase{"UndirectedSame", false, {1, 2}, {1, 2}, false},
                                         EdgeCase{
                                             "UndirectedReverse", false, {1, 2}, {2, 1}, false},
                                         EdgeCase{"DirectedSame", true, {1, 2}, {1, 2}, false},
                                         EdgeCase{"DirectedReverse", true, {1, 2}, {2, 1}, true},
                                         EdgeCase{"Other", false, {1, 2}, {2, 3}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TGraphCreate, LoopIsRefused) {
  TGraph b = test::Graph(1);
  EXPECT_EQ(b.Create(b.V[1], b.V[1]), nullptr);
  EXPECT_EQ(b.ECount(), 0);
}

TEST(TGraphDelete, VertexTakesItsEdgesAndRenumbers) {
  TGraph b = test::Graph(4, {{1, 2}, {2, 3}, {3, 4}, {4, 2}, {1, 3}});
  const TV v2 = b.V[2];
  const TV v3 = b.V[3];
  const TR e13 = b.E[5];
  const TR e12 = b.E[1];
  // Edges 1-2, 2-3 and 4-2 go with the vertex. 3-4 and 1-3 stay in order, so 1-3 moves from slot 5
  // to slot 2, and the old vertex 3 becomes number 2.
  ASSERT_TRUE(b.Delete(v2));
  EXPECT_EQ(b.VCount(), 3);
  EXPECT_EQ(b.Num(v3), 2);
  ASSERT_EQ(b.ECount(), 2);
  EXPECT_EQ(b.E[2], e13);
  // The objects live on for whoever still holds them.
  EXPECT_EQ(e12->p2, v2);
  EXPECT_EQ(v2->x, 20);
  // A vertex already taken out is refused, although its handle is still valid.
  EXPECT_FALSE(b.Delete(v2));
}

TEST(TGraphDelete, EdgeKeepsOrderAndAbsentIsRefused) {
  TGraph b = test::Graph(3, {{1, 2}, {2, 3}, {1, 3}});
  const TR e2 = b.E[2];
  const TR e3 = b.E[3];
  EXPECT_TRUE(b.Delete(e2));
  EXPECT_EQ(b.Num(e3), 2);
  EXPECT_FALSE(b.Delete(e2));
  // A null handle is answered with false, as an absent edge is.
  EXPECT_FALSE(b.Delete(TR{}));
}

TEST(TGraphQueries, ScratchAndForeignHandlesAreNotFound) {
  TGraph a = test::Graph(2, {{1, 2}});
  TGraph other = test::Graph(1);
  // The scratch slot is left out of the search, so its own handle gives 0, the same answer as a
  // foreign one.
  EXPECT_EQ(a.Num(a.V[0]), 0);
  EXPECT_EQ(a.Num(a.E[0]), 0);
  EXPECT_FALSE(a.ExistV(a.V[0]));
  EXPECT_FALSE(a.ExistV(other.V[1]));
  EXPECT_FALSE(a.ExistE(a.E[0]));
}

TEST(TGraphQueries, DirectedPairDegreesAndNeighbours) {
  // Two opposite edges between the same vertices. The argument -1 picks the edges ending at the
  // vertex, here E[2], and 0 takes both directions, so the neighbour V[2] is listed twice.
  TGraph b = test::Graph(2, {{1, 2}, {2, 1}}, {.directed = true});
  const TV a = b.V[1];
  EXPECT_EQ(b.DegV(a, 1), 1);
  EXPECT_EQ(b.DegV(a, -1), 1);
  EXPECT_EQ(b.DegV(a, 0), 2);
  const TArrV n = b.GetIncV2(a, 0);
  ASSERT_EQ(n.size(), 3u);
  // GetIncV2 and GetIncE2 keep slot 0 free as the graph's own lists do, so their size is one more
  // than the count; GetIncV starts at index 0.
  EXPECT_EQ(n[0], nullptr);
  EXPECT_EQ(n[1], b.V[2]);
  EXPECT_EQ(n[2], b.V[2]);
  const TarrE e = b.GetIncE2(a, -1);
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[1], b.E[2]);
  EXPECT_EQ(b.GetIncV(a, -1), std::vector<TV>{b.V[2]});
  EXPECT_EQ(b.GetE(b.V[2], a), b.E[2]);
}

TEST(TGraphQueries, GetEFindsReverseOnlyWhenUndirected) {
  TGraph b = test::Graph(2, {{1, 2}});
  EXPECT_EQ(b.GetE(b.V[2], b.V[1]), b.E[1]);
  // The flag is read at each query, so changing it on a built graph changes the answer without
  // touching the edges.
  b.Orgraph = true;
  EXPECT_EQ(b.GetE(b.V[2], b.V[1]), nullptr);
}

// `regular` and `complete` are separate answers: the cycle of five is regular without being
// complete.
struct StructureCase {
  const char* name;
  int n;
  test::Arcs edges;
  bool directed;
  bool regular;
  bool complete;
};

class TGraphStructure : public testing::TestWithParam<StructureCase> {};

TEST_P(TGraphStructure, RegularAndComplete) {
  const StructureCase& c = GetParam();
  const TGraph g = test::Graph(c.n, c.edges, {.directed = c.directed});
  EXPECT_EQ(g.Odnorod(), c.regular);
  EXPECT_EQ(g.klika(), c.complete);
  EXPECT_TRUE(g.Svyaz());
}

// Graphs of no vertices or one vertex count as both regular and complete. A directed graph is
// complete when each pair is joined both ways, so a single edge between two vertices is not
// enough, and its unequal out-degrees also make it irregular.
INSTANTIATE_TEST_SUITE_P(
    Cases, TGraphStructure,
    testing::Values(
        StructureCase{"Empty", 0, {}, false, true, true},
        StructureCase{"OneVertex", 1, {}, false, true, true},
        StructureCase{"TwoIsolated", 2, {}, false, true, false},
        StructureCase{"Cycle5", 5, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}}, false, true, false},
        StructureCase{"K4", 4, {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}}, false, true, true},
        StructureCase{"Path3", 3, {{1, 2}, {2, 3}}, false, false, false},
        StructureCase{"DirectedOneWay", 2, {{1, 2}}, true, false, false},
        StructureCase{"DirectedBothWays", 2, {{1, 2}, {2, 1}}, true, true, true},
        // Out-degrees all 1 but not every pair joined both ways.
        StructureCase{"DirectedCycle3", 3, {{1, 2}, {2, 3}, {3, 1}}, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TGraphCheckGraph, UndirectedKeepsFirstOfEachPair) {
  // Built as directed because an undirected graph would refuse 2-1 after 1-2. Clearing the flag
  // afterwards leaves a duplicate for CheckGraph to remove; the earlier edge of the pair is kept.
  TGraph b = test::Graph(3, {{1, 2}, {2, 3}, {2, 1}}, {.directed = true});
  const TR e1 = b.E[1];
  const TR e2 = b.E[2];
  b.CheckGraph();
  EXPECT_EQ(b.ECount(), 3);  // directed: nothing happens
  b.Orgraph = false;
  b.CheckGraph();
  ASSERT_EQ(b.ECount(), 2);
  EXPECT_EQ(b.E[1], e1);
  EXPECT_EQ(b.E[2], e2);
}

TEST(TGraphCheckGraph, DropsEdgesWithMissingEnd) {
  TGraph b = test::Graph(2, {{1, 2}});
  auto broken = std::make_shared<TRC>();
  // The second end stays null. Add accepts such an edge, and CheckGraph removes it.
  broken->p1 = b.V[1];
  b.Add(broken);
  b.CheckGraph();
  EXPECT_EQ(b.ECount(), 1);
}

TEST(TGraphInvert, CompleteGivesNoEdgesAndEmptyGivesAllPairs) {
  TGraph k4 = test::Graph(4, {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}});
  TGraph c;
  c.Invert(k4);
  EXPECT_EQ(c.VCount(), 4);
  EXPECT_EQ(c.ECount(), 0);

  TGraph empty = test::Graph(4);
  empty.Vzves = true;
  // The same target is filled again, so Invert must replace what an earlier call left there.
  c.Invert(empty);
  ASSERT_EQ(c.ECount(), 6);
  // Pairs are ordered by their higher number first: those ending at 2, then at 3, then at 4, each
  // with the lower number as p1.
  const std::vector<std::pair<int, int>> expected{{1, 2}, {1, 3}, {2, 3}, {1, 4}, {2, 4}, {3, 4}};
  for (int j = 1; j <= 6; ++j) {
    EXPECT_EQ(c.E[j]->p1, empty.V[expected[j - 1].first]) << j;
    EXPECT_EQ(c.E[j]->p2, empty.V[expected[j - 1].second]) << j;
    EXPECT_EQ(c.E[j]->ves, 0);
  }
  // The complement shares the vertex objects of its source but has its own scratch slot, and it
  // does not take over Vzves.
  EXPECT_EQ(c.V[1], empty.V[1]);
  EXPECT_NE(c.V[0], empty.V[0]);
  EXPECT_FALSE(c.Orgraph || c.Vzves || c.Web);
}

TEST(TGraphInvert, PathComplementSkipsJoinedPairsInEitherDirection) {
  // Both edges are stored from the higher number to the lower, so a check of one direction would
  // miss them and join the pairs again.
  TGraph p = test::Graph(3, {{2, 1}, {3, 2}});
  TGraph c;
  c.Invert(p);
  ASSERT_EQ(c.ECount(), 1);
  EXPECT_EQ(c.E[1]->p1, p.V[1]);
  EXPECT_EQ(c.E[1]->p2, p.V[3]);
}

TEST(TGraphAssign, CopySharesHandlesButNotStructure) {
  TGraph b = test::Graph(3, {{1, 2}, {2, 3}});
  b.Web = true;
  b.comment = "c";
  b.service = 9;
  b.minOstov = std::make_shared<TGraph>();
  TGraph copy;
  copy.assign(b);
  ASSERT_EQ(copy.V.size(), b.V.size());
  // Counting from 0 is intended: assign shares the scratch slots too, unlike Invert.
  for (std::size_t i = 0; i < copy.V.size(); ++i) EXPECT_EQ(copy.V[i], b.V[i]);
  for (std::size_t j = 0; j < copy.E.size(); ++j) EXPECT_EQ(copy.E[j], b.E[j]);
  // Web and the spanning graph are not copied, though the source has both set; caption and
  // `service` are.
  EXPECT_FALSE(copy.Web);
  EXPECT_EQ(copy.minOstov, nullptr);
  EXPECT_EQ(copy.comment, "c");
  EXPECT_EQ(copy.service, 9);
  // Deleting changes the lists of the copy alone, whereas the move below changes a vertex object
  // that both graphs hold.
  copy.Delete(copy.V[2]);
  EXPECT_EQ(b.VCount(), 3);
  EXPECT_EQ(b.ECount(), 2);
  b.V[1]->x = 99;
  EXPECT_EQ(copy.V[1]->x, 99);
}

TEST(TGraphAdd, RefusesDuplicatesAndNull) {
  TGraph b = test::Graph(2, {{1, 2}});
  TGraph sub;
  EXPECT_TRUE(sub.Add(b.V[1]));
  EXPECT_FALSE(sub.Add(b.V[1]));
  // The edge is accepted although its second end is not in this graph; Add checks for null and
  // repeats, not for the ends.
  EXPECT_TRUE(sub.Add(b.E[1]));
  EXPECT_FALSE(sub.Add(b.E[1]));
  EXPECT_FALSE(sub.Add(TR{}));
  EXPECT_EQ(sub.VCount(), 1);
  EXPECT_EQ(sub.ECount(), 1);
}

// Random graphs with repeated and reversed edges (added past the refusals of Create), and
// the step-by-step scans as oracles for the set-based duplicate tests.
TGraph RandomMultigraph(std::mt19937& rng, bool directed) {
  TGraph g;
  g.Orgraph = directed;
  const int n = std::uniform_int_distribution<int>(0, 7)(rng);
  for (int i = 1; i <= n; ++i) g.Create(i, i);
  // With no vertices the range 1 to n would be invalid, and with one vertex nothing but loops
  // could be drawn.
  if (n < 2) return g;
  std::uniform_int_distribution<int> vertex(1, n);
  const int m = std::uniform_int_distribution<int>(0, 3 * n)(rng);
  for (int k = 0; k < m; ++k) {
    const int a = vertex(rng), b = vertex(rng);
    // Loops are skipped, so a graph may end up with fewer than m edges.
    if (a == b) continue;
    auto e = std::make_shared<TRC>();
    e->p1 = g.V[a];
    e->p2 = g.V[b];
    g.Add(e);
  }
  return g;
}

TEST(TGraphCheckGraph, RandomMultigraphsMatchTheLinearScan) {
  for (const test::Seed seed : test::Seeds(1, 300)) {
    SCOPED_TRACE(seed);
    std::mt19937 rng(seed);
    // One seed in four gives a directed graph, which CheckGraph must leave as it is.
    TGraph fast = RandomMultigraph(rng, seed % 4 == 0);
    TGraph slow;
    // The copy is made before either scan runs. Both graphs hold the same edge handles, so the
    // lists can be compared directly, order included.
    slow.assign(fast);
    slow.Orgraph = fast.Orgraph;
    fast.CheckGraph();
    reference::CheckGraph(slow);
    EXPECT_EQ(fast.E, slow.E);
  }
}

TEST(TGraphInvert, RandomGraphsMatchTheLinearScan) {
  for (const test::Seed seed : test::Seeds(1, 300)) {
    SCOPED_TRACE(seed);
    std::mt19937 rng(seed);
    TGraph g = RandomMultigraph(rng, seed % 2 == 0);
    // Undirected graphs are cleaned first, while directed ones keep their repeated edges.
    if (!g.Orgraph) g.CheckGraph();
    TGraph fast, slow;
    fast.Invert(g);
    reference::Invert(g, slow);
    // Slot 0 is each complement's own scratch vertex.
    EXPECT_EQ(TArrV(fast.V.begin() + 1, fast.V.end()), TArrV(slow.V.begin() + 1, slow.V.end()));
    // Stops on unequal counts, since the loop below would otherwise index past the shorter list.
    // Each complement makes its own edge objects, so the ends are compared and not the handles.
    ASSERT_EQ(fast.ECount(), slow.ECount());
    for (int j = 1; j <= fast.ECount(); ++j) {
      EXPECT_EQ(fast.E[j]->p1, slow.E[j]->p1) << j;
      EXPECT_EQ(fast.E[j]->p2, slow.E[j]->p2) << j;
    }
  }
}

TEST(TGraphStructure, RandomGraphsMatchTheDegreeScan) {
  int regular = 0;
  for (const test::Seed seed : test::Seeds(1, 400)) {
    SCOPED_TRACE(seed);
    std::mt19937 rng(seed);
    TGraph g = RandomMultigraph(rng, seed % 2 == 0);
    if (!g.Orgraph) g.CheckGraph();
    EXPECT_EQ(g.Odnorod(), reference::Odnorod(g));
    EXPECT_EQ(g.klika(), reference::klika(g));
    // Graphs with fewer than two vertices are left out, as they are regular without any test of
    // degrees.
    regular += g.Odnorod() && g.VCount() > 1;
  }
  // Without this floor, a draw made up of irregular graphs could pass while a true answer was
  // hardly tried.
  EXPECT_GT(regular, 10) << "too few regular graphs drawn to test the positive answer";
}

// The flat index against `Num` on a graph large enough for collisions, with a handle held in
// two slots (the first one's number), a vertex of another graph and null.
TEST(TVertexIndex, GraphOf1000NumbersAsNumDoes) {
  TGraph g;
  for (int i = 0; i < 1000; ++i) g.Create(i % 360, i / 360);
  // Put into the list directly, because Add refuses a vertex already there. V[7] now fills slot
  // 1001 as well, and both Num and the index must answer 7 for it.
  g.V.push_back(g.V[7]);
  TGraph other;
  other.Create(5, 5);
  // Built once the vertices are in place, so the doubled slot is part of what it numbers.
  const TVertexIndex index(g);
  for (int i = 1; i <= g.VCount(); ++i) ASSERT_EQ(index.Of(g.V[i]), g.Num(g.V[i])) << "slot " << i;
  EXPECT_EQ(index.Of(g.V[1001]), 7);
  EXPECT_EQ(index.Of(other.V[1]), 0);
  // The cast gives null the type of a plain vertex pointer; the answer is 0, as for a foreign
  // vertex.
  EXPECT_EQ(index.Of(static_cast<const TVC*>(nullptr)), 0);
}

}  // namespace
}  // namespace uz
