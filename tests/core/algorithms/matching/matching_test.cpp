/*
 * Tests two-colouring, maximum matching and maximum-weight matching. Each result first passes
 * checks that need no oracle: sides or an odd cycle that prove the colouring, edges without a
 * common end, and a vertex cover as large as the matching. Size and weight are then compared with
 * a table of known graphs, with brute force on small random graphs and with networkx on larger
 * ones. The edges chosen are not compared, because several matchings can be equally good.
 */
#include "core/algorithms/matching/matching.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/algorithms/matching/two_colouring.h"
#include "support/course_graphs.h"
#include "support/graph_builder.h"

namespace uz {
namespace {

int Tail(const TGraph& g, int e) {
  return g.Num(g.E[e]->p1);
}
int Head(const TGraph& g, int e) {
  return g.Num(g.E[e]->p2);
}

// --- Checks every result must pass, whatever the oracle ---

void ExpectTwoColouringHolds(const TGraph& g, const TTwoColouring& c) {
  // Either answer carries its own proof: two sides that no edge stays within, or a closed walk of
  // odd length, which cannot be coloured alternately. The part that does not apply must be empty.
  if (c.bipartite) {
    EXPECT_TRUE(c.oddCycle.vertices.empty());
    // The value −1 means not yet seen, so a vertex listed twice, even within one side, is caught
    // as well as one left out.
    std::vector<int> side(static_cast<std::size_t>(g.VCount()) + 1, -1);
    for (int s : {0, 1}) {
      EXPECT_TRUE(std::is_sorted(c.sides[s].begin(), c.sides[s].end()));
      for (int v : c.sides[s]) {
        ASSERT_EQ(side[v], -1) << "vertex " << v << " on both sides";
        side[v] = s;
      }
    }
    for (int v = 1; v <= g.VCount(); ++v) EXPECT_NE(side[v], -1) << "vertex " << v << " on no side";
    for (int j = 1; j <= g.ECount(); ++j)
      EXPECT_NE(side[Tail(g, j)], side[Head(g, j)]) << "edge " << j << " inside one side";
  } else {
    EXPECT_TRUE(c.sides[0].empty() && c.sides[1].empty());
    const TWalk& w = c.oddCycle;
    // Asserted before the ends of the walk are read. A loop counts as an odd cycle of one edge.
    ASSERT_FALSE(w.edges.empty());
    EXPECT_EQ(w.edges.size() % 2, 1u) << "the cycle is even";
    EXPECT_EQ(w.vertices.front(), w.vertices.back()) << "the cycle is not closed";
    TGraph plain;
    plain.assign(g);
    plain.Orgraph = false;  // the cycle may run against an arc
    course_test::ExpectWalk(plain, w, "odd cycle");
    // The first vertex is skipped because it equals the last. For the triangle 4, 5, 6, 4 this
    // leaves {5, 6, 4}, three vertices for three edges; a repeated vertex would make the set
    // smaller.
    std::set<int> inner(w.vertices.begin() + 1, w.vertices.end());
    EXPECT_EQ(inner.size(), w.edges.size()) << "the cycle passes a vertex twice";
  }
}

// The edges share no end and are no loops; returns their weight.
std::int64_t ExpectMatchingHolds(const TGraph& g, const std::vector<int>& edges) {
  std::vector<char> used(static_cast<std::size_t>(g.VCount()) + 1, 0);
  std::int64_t weight = 0;
  EXPECT_TRUE(std::is_sorted(edges.begin(), edges.end()));
  for (int e : edges) {
    const int a = Tail(g, e), b = Head(g, e);
    EXPECT_NE(a, b) << "edge " << e << " is a loop";
    EXPECT_FALSE(used[a] || used[b]) << "edge " << e << " shares an end";
    used[a] = used[b] = 1;
    // Summed from the graph itself, so that callers can hold it against the weight a result
    // reports.
    weight += g.E[e]->ves;
  }
  return weight;
}

void ExpectMaximumMatchingHolds(const TGraph& g, const TMatching& m) {
  ExpectMatchingHolds(g, m.edges);
  ASSERT_EQ(m.mate.size(), static_cast<std::size_t>(g.VCount()) + 1);
  int matched = 0;
  // A mate of 0 means unmatched, which works because vertex numbers start at 1. Partners must name
  // each other, so the matched vertices come to twice the number of edges.
  for (int v = 1; v <= g.VCount(); ++v)
    if (m.mate[v]) {
      ++matched;
      EXPECT_EQ(m.mate[m.mate[v]], v);
    }
  EXPECT_EQ(matched, 2 * m.Size());
  for (int e : m.edges) EXPECT_EQ(m.mate[Tail(g, e)], Head(g, e));
  // The empty graph counts as perfect, since 0 = 0.
  EXPECT_EQ(m.perfect, 2 * m.Size() == g.VCount());
  // A cover is expected exactly when the graph is bipartite. This leans on TwoColour, so tests
  // with random graphs check its result first.
  EXPECT_EQ(m.vertexCover.has_value(), TwoColour(g).bipartite);
  if (m.vertexCover) {
    // Any cover needs a separate vertex for each matching edge, so none is smaller than a
    // matching. A cover of equal size thus proves the matching maximum without an oracle.
    EXPECT_EQ(static_cast<int>(m.vertexCover->size()), m.Size()) << "Kőnig's equality fails";
    std::set<int> cover(m.vertexCover->begin(), m.vertexCover->end());
    for (int j = 1; j <= g.ECount(); ++j)
      EXPECT_TRUE(cover.count(Tail(g, j)) || cover.count(Head(g, j)))
          << "edge " << j << " uncovered";
  }
}

// --- Brute force over every set of edges ---

struct Best {
  // Zero stands for the empty matching, so negative weights never pull the best weight below 0.
  int size = 0;
  std::int64_t weight = 0;
};

void Extend(const TGraph& g, int j, std::vector<char>& used, int size, std::int64_t weight,
            Best& best) {
  // Every partial matching is recorded, not only those that cannot grow, and the two maxima are
  // kept apart because different sets may reach them. In HeavyMiddle the two outer edges give size
  // 2 and weight 6, while the middle edge alone weighs 7.
  best.size = std::max(best.size, size);
  best.weight = std::max(best.weight, weight);
  // Edges are added in rising number only, so each set of edges is built once.
  for (int e = j; e <= g.ECount(); ++e) {
    const int a = Tail(g, e), b = Head(g, e);
    if (a == b || used[a] || used[b]) continue;
    used[a] = used[b] = 1;
    Extend(g, e + 1, used, size + 1, weight + g.E[e]->ves, best);
    // Both ends are freed again before the next edge is tried; otherwise later branches would miss
    // matchings.
    used[a] = used[b] = 0;
  }
}

// The work can grow exponentially with the edges; the random test calls it with at most 12.
Best BruteForce(const TGraph& g) {
  std::vector<char> used(static_cast<std::size_t>(g.VCount()) + 1, 0);
  Best best;
  Extend(g, 1, used, 0, 0, best);
  return best;
}

// --- Known graphs ---

struct KnownCase {
  std::string name;
  int n;
  std::vector<course_test::Arc> arcs;  // stored as given: loops and parallel edges too
  bool directed;
  bool bipartite;
  std::size_t cycleEdges;  // of the odd cycle found; 0 when bipartite
  int matchingSize;
  std::int64_t weight;  // of a maximum-weight matching
};

void PrintTo(const KnownCase& c, std::ostream* os) {
  *os << c.name;
}

class KnownGraphs : public testing::TestWithParam<KnownCase> {};

TEST_P(KnownGraphs, GiveTheirPartsMatchingAndWeight) {
  const KnownCase& c = GetParam();
  const TGraph g = course_test::Build(c.n, c.arcs, c.directed, true);
  const TTwoColouring colouring = TwoColour(g);
  EXPECT_EQ(colouring.bipartite, c.bipartite);
  EXPECT_EQ(colouring.oddCycle.edges.size(), c.cycleEdges);
  ExpectTwoColouringHolds(g, colouring);
  const TMatching m = MaximumMatching(g);
  EXPECT_EQ(m.Size(), c.matchingSize);
  ExpectMaximumMatchingHolds(g, m);
  const TWeightMatching w = MaximumWeightMatching(g);
  EXPECT_EQ(w.weight, c.weight);
  // Ties the reported weight to the reported edges; the line above compares it with the known
  // value.
  EXPECT_EQ(ExpectMatchingHolds(g, w.edges), w.weight);
}

// Size and weight are independent answers: in Path4 the outer edges give size 2 but weigh only 2,
// while the middle one weighs 5. In Loop the loop of weight 9 makes an odd cycle of one edge yet
// can never be matched, leaving weight 1. DirectedTriangleAgainstArcs has no directed cycle, so
// its odd cycle must run against an arc. BlossomWithStem reaches size 3 with 1–6, 2–3 and 4–5.
INSTANTIATE_TEST_SUITE_P(
    Matching, KnownGraphs,
    testing::Values(
        KnownCase{"Empty", 0, {}, false, true, 0, 0, 0},
        KnownCase{"Isolated", 3, {}, false, true, 0, 0, 0},
        KnownCase{"Path4", 4, {{1, 2, 1}, {2, 3, 5}, {3, 4, 1}}, false, true, 0, 2, 5},
        KnownCase{"Triangle", 3, {{1, 2, 2}, {2, 3, 3}, {3, 1, 4}}, false, false, 3, 1, 4},
        KnownCase{"Loop", 2, {{1, 2, 1}, {2, 2, 9}}, false, false, 1, 1, 1},
        KnownCase{"ParallelHeavierLater", 2, {{1, 2, 1}, {2, 1, 7}}, false, true, 0, 1, 7},
        KnownCase{"DirectedTriangleAgainstArcs",
                  3,
                  {{1, 2, 1}, {2, 3, 1}, {1, 3, 1}},
                  true,
                  false,
                  3,
                  1,
                  1},
        KnownCase{"NegativeWeightsLeftOut", 3, {{1, 2, -4}, {2, 3, 0}}, false, true, 0, 1, 0},
        // A pentagon with a pendant vertex: the blossom must shrink to match 6 vertices.
        KnownCase{"BlossomWithStem",
                  6,
                  {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {4, 5, 1}, {5, 1, 1}, {1, 6, 1}},
                  false,
                  false,
                  5,
                  3,
                  3},
        // The heavy middle edge beats the two light outer ones.
        KnownCase{"HeavyMiddle", 4, {{1, 2, 3}, {2, 3, 7}, {3, 4, 3}}, false, true, 0, 2, 7}));

TEST(MaximumMatching, PetersenGraphIsPerfectAndNotBipartite) {
  const TGraph g = test::Graph(10, test::PetersenArcs());
  const TMatching m = MaximumMatching(g);
  EXPECT_EQ(m.Size(), 5);
  EXPECT_TRUE(m.perfect);
  EXPECT_FALSE(m.vertexCover);
  ExpectMaximumMatchingHolds(g, m);
}

// Fifteen vertices are an odd number, so one stays unmatched and 7 edges are the most possible.
TEST(MaximumMatching, GridGivesKoenigCoverOfItsSize) {
  const TGraph g = test::Graph(15, test::GridArcs(3, 5));
  const TMatching m = MaximumMatching(g);
  EXPECT_EQ(m.Size(), 7);
  EXPECT_FALSE(m.perfect);
  ASSERT_TRUE(m.vertexCover);
  ExpectMaximumMatchingHolds(g, m);
}

TEST(TwoColour, OddCycleBehindEvenPartIsFound) {
  // A square 1–2–3–4 with a triangle 4–5–6 hanging from it.
  const TGraph g = test::Graph(6, {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {4, 5}, {5, 6}, {6, 4}});
  // The square alone can be coloured, so the conflict arises only in the triangle. Three edges
  // mean that none of the square's has slipped into the cycle.
  const TTwoColouring c = TwoColour(g);
  ASSERT_FALSE(c.bipartite);
  EXPECT_EQ(c.oddCycle.edges.size(), 3u);
  ExpectTwoColouringHolds(g, c);
}

// --- Differential: brute force on small graphs, networkx on larger ones ---

// A random graph with loops and parallel edges now and then, weights −3 … 20.
TGraph RandomMultigraph(test::Seed seed, int n, int m, bool directed) {
  std::mt19937 random(seed);
  std::vector<course_test::Arc> arcs;
  // The test on n keeps the remainders below from dividing by zero.
  for (int j = 0; j < m && n > 0; ++j) {
    const int a = 1 + static_cast<int>(random() % n);
    int b = 1 + static_cast<int>(random() % n);
    if (random() % 8 != 0 && b == a) b = b % n + 1;
    // The cast comes before the subtraction: in unsigned arithmetic 0 − 3 would wrap round instead
    // of giving −3.
    arcs.push_back({a, b, static_cast<int>(random() % 24) - 3});
  }
  return course_test::Build(n, arcs, directed, true);
}

TEST(MaximumMatching, RandomSmallGraphsMatchBruteForce) {
  for (const test::Seed seed : test::Seeds(1, 400)) {
    SCOPED_TRACE(seed);
    // At most 9 vertices and 12 edges, which keeps the brute force quick.
    const int n = 1 + static_cast<int>(seed % 9);
    const TGraph g = RandomMultigraph(seed, n, static_cast<int>(seed % 13), seed % 5 == 0);
    SCOPED_TRACE(test::Describe(g));
    ExpectTwoColouringHolds(g, TwoColour(g));
    const TMatching m = MaximumMatching(g);
    ExpectMaximumMatchingHolds(g, m);
    const TWeightMatching w = MaximumWeightMatching(g);
    EXPECT_EQ(ExpectMatchingHolds(g, w.edges), w.weight);
    const Best best = BruteForce(g);
    EXPECT_EQ(m.Size(), best.size);
    EXPECT_EQ(w.weight, best.weight);
  }
}

TEST(MaximumMatching, RandomGraphsMatchNetworkx) {
  std::vector<TGraph> graphs;
  for (const test::Seed seed : test::Seeds(1, 120)) {
    reference::RandomGraphOptions o;
    o.vertices = 2 + static_cast<int>(seed % 60);
    o.edgePercent = 2 + static_cast<int>(seed * 7 % 30);
    o.weighted = true;
    // Every third seed allows negative weights, which a heaviest matching may have to leave out.
    // The narrow range of every fourth seed makes equal weights common.
    o.minWeight = seed % 3 == 0 ? -5 : 1;
    o.maxWeight = seed % 4 == 0 ? 3 : 1000;
    // Every fourth graph made bipartite: only pairs across an odd/even split survive.
    TGraph g = test::RandomGraph(seed, o);
    // Edges whose end numbers have an even sum are removed: 3–5 goes, 3–4 stays. Going down from
    // the last edge keeps j within the list as it shrinks.
    if (seed % 4 == 1)
      for (int j = g.ECount(); j >= 1; --j)
        if ((Tail(g, j) + Head(g, j)) % 2 == 0) g.Delete(g.E[j]);
    graphs.push_back(std::move(g));
  }
  // Taken after the last push_back, which could otherwise move the graphs and leave the pointers
  // dangling.
  std::vector<const TGraph*> ptrs;
  for (const TGraph& g : graphs) ptrs.push_back(&g);
  const auto answers =
      course_test::NetworkxScript("matching_networkx.py", ptrs, std::vector<int>(ptrs.size(), 1));
  // Stops here when the script gives no answers, before they are indexed.
  ASSERT_EQ(answers.size(), graphs.size()) << "python3-networkx is needed";
  for (std::size_t k = 0; k < graphs.size(); ++k) {
    const TGraph& g = graphs[k];
    SCOPED_TRACE("graph " + std::to_string(k + 1) + ": " + test::Describe(g));
    const auto& nx = answers[k];
    const TTwoColouring c = TwoColour(g);
    ExpectTwoColouringHolds(g, c);
    EXPECT_EQ(c.bipartite ? "1" : "0", nx.find("bipartite")->second.at(0));
    const TMatching m = MaximumMatching(g);
    ExpectMaximumMatchingHolds(g, m);
    // The answers arrive as text, so the numbers are turned into strings for the comparison.
    EXPECT_EQ(std::to_string(m.Size()), nx.find("size")->second.at(0));
    const TWeightMatching w = MaximumWeightMatching(g);
    EXPECT_EQ(ExpectMatchingHolds(g, w.edges), w.weight);
    EXPECT_EQ(std::to_string(w.weight), nx.find("weight")->second.at(0));
  }
}

}  // namespace
}  // namespace uz
