/*
 * Tests FindIsomorphism: whether it decides correctly that two graphs agree up to renumbering,
 * which difference it reports, and how it ends when told to stop. Expected answers come from a
 * table of known pairs, from trying every permutation on small graphs and from networkx on larger
 * ones. The table and random tests also check the returned mapping by comparing edge counts, so a
 * right verdict with a wrong mapping still fails. Random partners are made by renumbering a graph,
 * by swapping edge ends or by drawing afresh.
 */
#include "core/algorithms/isomorphism/isomorphism.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "support/course_graphs.h"
#include "support/graph_builder.h"

namespace uz {
namespace {

using course_test::Arc;

// The edges a→b of g counted by pair (both ways round when undirected).
std::vector<std::vector<int>> Counts(const TGraph& g) {
  // Vertices are numbered from 1, so row and column 0 stay zero and vertex numbers index the table
  // directly.
  std::vector<std::vector<int>> c(static_cast<std::size_t>(g.VCount()) + 1,
                                  std::vector<int>(static_cast<std::size_t>(g.VCount()) + 1, 0));
  for (int j = 1; j <= g.ECount(); ++j) {
    const int a = g.Num(g.E[j]->p1), b = g.Num(g.E[j]->p2);
    ++c[a][b];
    // A loop is counted once even when undirected. Undirected edges 1–2, 1–2 and 2–2 give c[1][2]
    // = c[2][1] = 2 and c[2][2] = 1.
    if (!g.Orgraph && a != b) ++c[b][a];
  }
  return c;
}

// The mapping is a bijection carrying every edge of g onto an edge of h, as many each time.
void ExpectMappingHolds(const TGraph& g, const TGraph& h, const std::vector<int>& f) {
  // Slot 0 of the mapping is unused. The ASSERT comes before any f[v] is read, and it leaves only
  // this helper: the calling test runs on.
  ASSERT_EQ(f.size(), static_cast<std::size_t>(g.VCount()) + 1);
  std::vector<char> hit(f.size(), 0);
  for (int v = 1; v <= g.VCount(); ++v) {
    // The range is asserted first because f[v] becomes an index into hit just below.
    ASSERT_GE(f[v], 1);
    ASSERT_LE(f[v], h.VCount());
    ASSERT_FALSE(hit[f[v]]) << "two vertices go to " << f[v];
    hit[f[v]] = 1;
  }
  // Pairs with no edge are compared as well, so an edge of h without a counterpart in g fails too.
  // The diagonal a = b covers loops.
  const auto cg = Counts(g), ch = Counts(h);
  for (int a = 1; a <= g.VCount(); ++a)
    for (int b = 1; b <= g.VCount(); ++b)
      EXPECT_EQ(cg[a][b], ch[f[a]][f[b]]) << "edges " << a << "→" << b;
}

// Decides by trying every renumbering p of the vertices and comparing the edge counts of all
// pairs. The cost grows as n!, which is bearable for the at most 7 vertices used here (5040
// permutations).
bool BruteIsomorphic(const TGraph& g, const TGraph& h) {
  // Equal vertex counts are also what lets p index both tables below.
  if (g.Orgraph != h.Orgraph || g.VCount() != h.VCount() || g.ECount() != h.ECount()) return false;
  const auto cg = Counts(g), ch = Counts(h);
  std::vector<int> p(static_cast<std::size_t>(g.VCount()) + 1);
  // next_permutation reaches every order only when it starts from the sorted one. Slot 0 is kept
  // out of the permuted range, so p[0] stays 0.
  std::iota(p.begin(), p.end(), 0);
  // The body runs before the first permutation step, so the identity is tried too, and two empty
  // graphs come out isomorphic.
  do {
    bool all = true;
    for (int a = 1; a <= g.VCount() && all; ++a)
      for (int b = 1; b <= g.VCount() && all; ++b) all = cg[a][b] == ch[p[a]][p[b]];
    if (all) return true;
  } while (std::next_permutation(p.begin() + 1, p.end()));
  return false;
}

// g with its vertices renumbered by a random permutation and its edges shuffled.
TGraph Relabelled(const TGraph& g, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<int> p(static_cast<std::size_t>(g.VCount()) + 1);
  std::iota(p.begin(), p.end(), 0);
  std::shuffle(p.begin() + 1, p.end(), random);
  std::vector<Arc> arcs;
  // Tails stay tails and heads stay heads, so a directed graph keeps the direction of its arcs.
  for (int j = 1; j <= g.ECount(); ++j)
    arcs.push_back({p[g.Num(g.E[j]->p1)], p[g.Num(g.E[j]->p2)]});
  // Shuffling the stored order keeps the edge numbers from hinting at the mapping.
  std::shuffle(arcs.begin(), arcs.end(), random);
  return course_test::Build(g.VCount(), arcs, g.Orgraph);
}

// g after random swaps of the ends of two edges (a–b, c–d to a–d, c–b): the same degrees.
TGraph Swapped(const TGraph& g, std::uint32_t seed, int swaps) {
  std::mt19937 random(seed);
  std::vector<Arc> arcs;
  for (int j = 1; j <= g.ECount(); ++j) arcs.push_back({g.Num(g.E[j]->p1), g.Num(g.E[j]->p2)});
  // Exchanging heads keeps every in- and out-degree: 1→2 and 3→4 become 1→4 and 3→2. Both draws
  // may pick the same arc, which changes nothing, and a swap may create a loop or a parallel edge.
  // The result can therefore still be isomorphic to g, so callers must not assume a difference.
  for (int s = 0; s < swaps && arcs.size() >= 2; ++s) {
    Arc& x = arcs[random() % arcs.size()];
    Arc& y = arcs[random() % arcs.size()];
    std::swap(x.head, y.head);
  }
  return course_test::Build(g.VCount(), arcs, g.Orgraph);
}

// One row of the table. The invariant is kNone both for isomorphic pairs and for pairs that only
// the search separates, so it has to be read together with isomorphic.
struct PairCase {
  std::string name;
  int n;
  std::vector<Arc> g;
  int m;  // vertices of the second graph
  std::vector<Arc> h;
  bool directed;
  bool isomorphic;
  IsoInvariant invariant;
};

// GoogleTest finds this overload through the namespace of PairCase and names the case in failure
// messages instead of dumping its bytes.
void PrintTo(const PairCase& c, std::ostream* os) {
  *os << c.name;
}

class KnownPairs : public testing::TestWithParam<PairCase> {};

TEST_P(KnownPairs, GiveMappingOrFirstDifference) {
  const PairCase& c = GetParam();
  const TGraph g = course_test::Build(c.n, c.g, c.directed);
  const TGraph h = course_test::Build(c.m, c.h, c.directed);
  const TIsomorphism r = FindIsomorphism(g, h, SearchControl{});
  EXPECT_EQ(r.end, SearchEnd::kComplete);
  EXPECT_EQ(r.isomorphic, c.isomorphic);
  EXPECT_EQ(r.invariant, c.invariant);
  if (r.isomorphic) ExpectMappingHolds(g, h, r.mapping);
}

// Triangles 1–2–3 and 4–5–6 joined by the rungs i–(i + 3). The triangles are what K33 lacks, since
// a bipartite graph has no odd cycle.
std::vector<Arc> Prism() {
  return {{1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 6}, {6, 4}, {1, 4}, {2, 5}, {3, 6}};
}
std::vector<Arc> K33() {
  return {{1, 4}, {1, 5}, {1, 6}, {2, 4}, {2, 5}, {2, 6}, {3, 4}, {3, 5}, {3, 6}};
}

// Each unequal pair agrees on the simpler properties, so the expected invariant is the one that
// has to tell. Hexagon and two triangles both have six vertices of degree 2 but one component
// against two. In ArcsTurnedAround and LoopsCounted the total degrees agree, and only in- and
// out-degrees taken apart differ: vertex 1 with two arcs out stands against vertex 1 with two arcs
// in. ParallelEdgesCounted holds by exchanging vertices 1 and 3, which carries the double edge 1–2
// onto 2–3.
INSTANTIATE_TEST_SUITE_P(
    Isomorphism, KnownPairs,
    testing::Values(
        PairCase{"Empty", 0, {}, 0, {}, false, true, IsoInvariant::kNone},
        PairCase{"TriangleTurned",
                 3,
                 {{1, 2}, {2, 3}, {3, 1}},
                 3,
                 {{2, 1}, {3, 2}, {1, 3}},
                 false,
                 true,
                 IsoInvariant::kNone},
        PairCase{"VertexCount", 3, {}, 4, {}, false, false, IsoInvariant::kVertexCount},
        PairCase{
            "EdgeCount", 3, {{1, 2}}, 3, {{1, 2}, {2, 3}}, false, false, IsoInvariant::kEdgeCount},
        PairCase{"StarAgainstPath",
                 4,
                 {{1, 2}, {1, 3}, {1, 4}},
                 4,
                 {{1, 2}, {2, 3}, {3, 4}},
                 false,
                 false,
                 IsoInvariant::kDegreeSequence},
        PairCase{"HexagonAgainstTwoTriangles",
                 6,
                 {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 1}},
                 6,
                 {{1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 6}, {6, 4}},
                 false,
                 false,
                 IsoInvariant::kComponents},
        // Trees with the same degrees: the vertex of degree 3 has different neighbours.
        PairCase{"PendantMoved",
                 6,
                 {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {2, 6}},
                 6,
                 {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {3, 6}},
                 false,
                 false,
                 IsoInvariant::kColourRefinement},
        // Both cubic and connected: only the search tells them apart.
        PairCase{"PrismAgainstK33", 6, Prism(), 6, K33(), false, false, IsoInvariant::kNone},
        PairCase{"CycleAgainstTransitive",
                 3,
                 {{1, 2}, {2, 3}, {3, 1}},
                 3,
                 {{1, 2}, {2, 3}, {1, 3}},
                 true,
                 false,
                 IsoInvariant::kDegreeSequence},
        PairCase{"ArcsTurnedAround",
                 3,
                 {{1, 2}, {1, 3}},
                 3,
                 {{2, 1}, {3, 1}},
                 true,
                 false,
                 IsoInvariant::kDegreeSequence},
        PairCase{"ParallelEdgesCounted",
                 3,
                 {{1, 2}, {1, 2}, {2, 3}},
                 3,
                 {{2, 3}, {1, 2}, {3, 2}},
                 false,
                 true,
                 IsoInvariant::kNone},
        PairCase{"LoopsCounted",
                 2,
                 {{1, 1}, {1, 2}},
                 2,
                 {{1, 2}, {2, 2}},
                 true,
                 false,
                 IsoInvariant::kDegreeSequence}));

TEST(FindIsomorphism, DirectedAgainstUndirectedDiffer) {
  const TGraph g = test::Graph(2, {{1, 2}});
  const TGraph h = test::Graph(2, {{1, 2}}, {.directed = true});
  EXPECT_EQ(FindIsomorphism(g, h, SearchControl{}).invariant, IsoInvariant::kDirected);
}

// Every vertex of the Petersen graph looks like every other, so degrees give no hint and the
// mapping has to be searched for.
TEST(FindIsomorphism, PetersenRenumberedIsFound) {
  const TGraph g = test::Graph(10, test::PetersenArcs());
  const TGraph h = Relabelled(g, 5);
  const TIsomorphism r = FindIsomorphism(g, h, SearchControl{});
  ASSERT_TRUE(r.isomorphic);
  ExpectMappingHolds(g, h, r.mapping);
}

// The prism over a 500-gon and the Möbius ladder of 1 000 vertices: cubic, alike everywhere
// but for the twist, which a long search meets.
TEST(FindIsomorphism, StopRequestEndsALongSearch) {
  std::vector<Arc> prism, ladder;
  const int k = 500;
  // The remainder closes both rings: i = 500 gives the edges 500–1 and 1000–501. The third edge is
  // the rung between the rings.
  for (int i = 1; i <= k; ++i) {
    prism.push_back({i, i % k + 1});
    prism.push_back({k + i, k + i % k + 1});
    prism.push_back({i, k + i});
  }
  // One ring of 1000 vertices, then chords between opposite ones. That makes 1500 edges, as many
  // as the prism's 3 · 500, so the counts do not settle the pair.
  for (int i = 1; i <= 2 * k; ++i) ladder.push_back({i, i % (2 * k) + 1});
  for (int i = 1; i <= k; ++i) ladder.push_back({i, i + k});
  const TGraph g = course_test::Build(2 * k, prism), h = course_test::Build(2 * k, ladder);
  SearchControl stop;
  stop.stopRequested = [] { return true; };
  const TIsomorphism r = FindIsomorphism(g, h, stop);
  EXPECT_EQ(r.end, SearchEnd::kStopped);
  // After a stop, false means only that no mapping was found; end has to be read before isomorphic
  // is taken as an answer.
  EXPECT_FALSE(r.isomorphic);
  EXPECT_TRUE(r.mapping.empty());
}

// --- Differential: brute force over every permutation, and networkx ---

TGraph RandomMultigraph(std::uint32_t seed, int n, int m, bool directed) {
  std::mt19937 random(seed);
  std::vector<Arc> arcs;
  for (int j = 0; j < m; ++j) {
    const int a = 1 + static_cast<int>(random() % n);
    int b = 1 + static_cast<int>(random() % n);
    // Five times in six an accidental loop is moved on to the next vertex, wrapping at n: with n =
    // 5, a = b = 5 becomes 5→1. With n = 1 it stays a loop, as 1 % 1 + 1 = 1.
    if (random() % 6 != 0 && a == b) b = b % n + 1;
    arcs.push_back({a, b});
  }
  return course_test::Build(n, arcs, directed);
}

TEST(FindIsomorphism, RandomSmallPairsMatchBruteForce) {
  for (const test::Seed seed : test::Seeds(1, 300)) {
    SCOPED_TRACE(seed);
    // The remainders give 1 to 7 vertices and 0 to 10 edges, small enough for BruteIsomorphic.
    const int n = 1 + static_cast<int>(seed % 7);
    const bool directed = seed % 3 == 0;
    const int m = static_cast<int>(seed % 11);
    const TGraph g = RandomMultigraph(seed, n, m, directed);
    SCOPED_TRACE(test::Describe(g));
    const TGraph same = Relabelled(g, seed + 1000);
    const TIsomorphism r = FindIsomorphism(g, same, SearchControl{});
    ASSERT_TRUE(r.isomorphic);
    ExpectMappingHolds(g, same, r.mapping);
    // The first partner shares all degrees with g, the second only the vertex and edge counts and
    // the direction. Either may happen to be isomorphic, so the verdict is left to brute force.
    for (const TGraph& other : {Swapped(g, seed, 2), RandomMultigraph(seed + 7, n, m, directed)}) {
      SCOPED_TRACE("against " + test::Describe(other));
      const TIsomorphism q = FindIsomorphism(g, other, SearchControl{});
      EXPECT_EQ(q.end, SearchEnd::kComplete);
      EXPECT_EQ(q.isomorphic, BruteIsomorphic(g, other));
      if (q.isomorphic) ExpectMappingHolds(g, other, q.mapping);
    }
  }
}

TEST(FindIsomorphism, RandomPairsWithEqualDegreesMatchNetworkx) {
  std::vector<TGraph> graphs;
  for (const test::Seed seed : test::Seeds(1, 60)) {
    reference::RandomGraphOptions o;
    // With 8 to 32 vertices these graphs are beyond trying every permutation.
    o.vertices = 8 + static_cast<int>(seed % 25);
    o.edgePercent = 10 + static_cast<int>(seed * 11 % 40);
    o.directed = seed % 4 == 0;
    TGraph g = test::RandomGraph(seed, o);
    // Every third seed gives a pair that is surely isomorphic; the others get 2 or 3 swaps. The
    // partner is built before g is moved into the list below.
    TGraph other = seed % 3 == 0 ? Relabelled(g, seed) : Swapped(g, seed, 1 + seed % 3);
    graphs.push_back(std::move(g));
    graphs.push_back(std::move(other));
  }
  // Pointers are taken only once the list is complete, since a growing vector may move its
  // elements.
  std::vector<const TGraph*> ptrs;
  for (const TGraph& g : graphs) ptrs.push_back(&g);
  const auto answers =
      course_test::NetworkxScript("matching_networkx.py", ptrs, std::vector<int>(ptrs.size(), 1));
  ASSERT_EQ(answers.size(), graphs.size()) << "python3-networkx is needed";
  // Pairs lie side by side, g at the even index and its partner at the odd one. The verdict on a
  // pair is read from the answer of its second graph.
  for (std::size_t k = 1; k < graphs.size(); k += 2) {
    const TGraph& g = graphs[k - 1];
    const TGraph& h = graphs[k];
    SCOPED_TRACE(test::Describe(g) + " against " + test::Describe(h));
    const TIsomorphism r = FindIsomorphism(g, h, SearchControl{});
    EXPECT_EQ(r.end, SearchEnd::kComplete);
    EXPECT_EQ(r.isomorphic ? "1" : "0", answers[k].find("isomorphic")->second.at(0));
    if (r.isomorphic) ExpectMappingHolds(g, h, r.mapping);
  }
}

}  // namespace
}  // namespace uz
