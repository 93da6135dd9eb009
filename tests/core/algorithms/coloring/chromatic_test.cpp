/*
 * Checks FindChromaticNumber in two ways: against graphs whose chromatic number and clique size
 * are known, and against slower counts made here on random graphs. Small graphs are compared with
 * plain backtracking, and those of 10 to 14 vertices with dynamic programming over vertex sets.
 * Results also go through a shared check of the colouring and the clique, which needs no known
 * answer and so also covers stopped searches and graphs too large to recount.
 */
#include "core/algorithms/coloring/chromatic.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/course_graphs.h"
#include "support/graph_builder.h"

namespace uz {
namespace {

// Proper, within `value` colours, each colour used; the clique is one and no larger than value.
void ExpectChromaticHolds(const TGraph& g, const TChromatic& r) {
  // Colours are indexed by vertex number from 1, so slot 0 is spare. The size and range checks are
  // fatal because the indexing after them relies on them.
  ASSERT_EQ(r.colouring.size(), static_cast<std::size_t>(g.VCount()) + 1);
  std::vector<char> used(static_cast<std::size_t>(r.value) + 1, 0);
  for (int v = 1; v <= g.VCount(); ++v) {
    ASSERT_GE(r.colouring[v], 1);
    ASSERT_LE(r.colouring[v], r.value);
    used[r.colouring[v]] = 1;
  }
  for (int c = 1; c <= r.value; ++c) EXPECT_TRUE(used[c]) << "colour " << c << " unused";
  for (int j = 1; j <= g.ECount(); ++j) {
    const int a = g.Num(g.E[j]->p1), b = g.Num(g.E[j]->p2);
    // A loop joins a vertex to itself and would fail the comparison in every colouring.
    if (a != b) {
      EXPECT_NE(r.colouring[a], r.colouring[b]) << "edge " << j;
    }
  }
  EXPECT_LE(static_cast<int>(r.clique.size()), r.value);
  // The clique holds vertex numbers. Each pair is looked up both ways round, so one arc in either
  // direction is enough in a directed graph.
  for (std::size_t i = 0; i < r.clique.size(); ++i)
    for (std::size_t k = i + 1; k < r.clique.size(); ++k)
      EXPECT_TRUE(g.GetE(g.V[r.clique[i]], g.V[r.clique[k]]) ||
                  g.GetE(g.V[r.clique[k]], g.V[r.clique[i]]))
          << r.clique[i] << " and " << r.clique[k] << " are not joined";
}

// The fewest colours by trying every colouring with 1, 2, … colours.
bool Colourable(const TGraph& g, int v, int k, std::vector<int>& colour) {
  if (v > g.VCount()) return true;
  for (int c = 1; c <= k; ++c) {
    bool free = true;
    for (int j = 1; j <= g.ECount() && free; ++j) {
      const int a = g.Num(g.E[j]->p1), b = g.Num(g.E[j]->p2);
      // Only neighbours numbered below v count: they are coloured already, while higher slots may
      // still hold colours from an abandoned branch. That is also why colour[v] needs no reset on
      // backtracking.
      if (a != b && ((a == v && b < v && colour[b] == c) || (b == v && a < v && colour[a] == c)))
        free = false;
    }
    if (!free) continue;
    colour[v] = c;
    if (Colourable(g, v + 1, k, colour)) return true;
  }
  return false;
}

int BruteChromatic(const TGraph& g) {
  std::vector<int> colour(static_cast<std::size_t>(g.VCount()) + 1, 0);
  // Starting at 0 gives the empty graph its 0, as vertex 1 is already past the end. The loop ends
  // by k = n at the latest, when every vertex can have its own colour.
  for (int k = 0;; ++k)
    if (Colourable(g, 1, k, colour)) return k;
}

// The fewest colours by dynamic programming over vertex sets: a set takes one colour more than
// the best of itself less an independent subset. O(3ⁿ).
int SubsetChromatic(const TGraph& g) {
  // Sets are bit masks with vertex v at bit v - 1, so n must stay below the width of unsigned.
  const int n = g.VCount();
  std::vector<unsigned> near(static_cast<std::size_t>(n), 0);
  for (int j = 1; j <= g.ECount(); ++j) {
    const int a = g.Num(g.E[j]->p1) - 1, b = g.Num(g.E[j]->p2) - 1;
    if (a != b) {
      near[a] |= 1u << b;
      near[b] |= 1u << a;
    }
  }
  const unsigned all = (1u << n) - 1;
  std::vector<char> independent(all + 1, 1);
  for (unsigned s = 1; s <= all; ++s) {
    const int v = __builtin_ctz(s);
    const unsigned rest = s & (s - 1);
    // The set without its lowest vertex is a smaller number, so its answer is ready; what remains
    // is that this vertex has no neighbour in it.
    independent[s] = independent[rest] && !(near[v] & rest);
  }
  std::vector<int> colours(all + 1, n + 1);
  colours[0] = 0;
  // t runs through the non-empty subsets of s, and only those with the lowest vertex of s are
  // tried, since some colour class must contain it. For s = 101 in binary, t is 101, 100, 001, and
  // 100 is skipped.
  for (unsigned s = 1; s <= all; ++s)
    for (unsigned t = s; t; t = (t - 1) & s)
      if (independent[t] && (t & (s & -s))) colours[s] = std::min(colours[s], colours[s ^ t] + 1);
  return colours[all];
}

// Mycielski's construction applied to g's edges on n vertices: no new triangle, one colour more.
test::Arcs Mycielski(int n, const test::Arcs& arcs) {
  // Vertex v gets a copy n + v joined to the neighbours of v, and 2n + 1 is joined to all copies.
  // With n = 11 and 20 edges this gives 23 vertices and 20 + 40 + 11 = 71 edges.
  test::Arcs out = arcs;
  for (const test::Arc& e : arcs) {
    out.push_back({e.tail, n + e.head});
    out.push_back({e.head, n + e.tail});
  }
  for (int v = 1; v <= n; ++v) out.push_back({n + v, 2 * n + 1});
  return out;
}

struct ChromaticCase {
  std::string name;
  int n;
  test::Arcs arcs;
  int value;
  std::size_t clique;
};

void PrintTo(const ChromaticCase& c, std::ostream* os) {
  *os << c.name;
}

class KnownChromatic : public testing::TestWithParam<ChromaticCase> {};

TEST_P(KnownChromatic, GivesItsNumberAndClique) {
  const ChromaticCase& c = GetParam();
  const TGraph g = test::Graph(c.n, c.arcs);
  const TChromatic r = FindChromaticNumber(g, SearchControl{});
  EXPECT_EQ(r.end, SearchEnd::kComplete);
  EXPECT_EQ(r.value, c.value);
  EXPECT_EQ(r.clique.size(), c.clique);
  ExpectChromaticHolds(g, r);
}

test::Arcs Wheel(int rim) {
  test::Arcs arcs = test::CycleArcs(rim);
  // The hub rim + 1 touches the whole rim and needs a colour of its own: an odd rim makes 4
  // colours, an even one 3.
  for (int v = 1; v <= rim; ++v) arcs.push_back({v, rim + 1});
  return arcs;
}

// The Grötzsch graph: no triangle, yet four colours.
test::Arcs Groetzsch() {
  test::Arcs arcs = test::CycleArcs(5);
  // Vertex 6 + i is joined to both rim neighbours of 1 + i: for i = 0, vertex 6 goes to 2 and 5,
  // not to 1.
  for (int i = 0; i < 5; ++i) {
    arcs.push_back({6 + i, 1 + (i + 1) % 5});
    arcs.push_back({6 + i, 1 + (i + 4) % 5});
    arcs.push_back({6 + i, 11});
  }
  return arcs;
}

INSTANTIATE_TEST_SUITE_P(
    Chromatic, KnownChromatic,
    testing::Values(ChromaticCase{"Empty", 0, {}, 0, 0}, ChromaticCase{"Isolated", 3, {}, 1, 1},
                    ChromaticCase{"Path", 4, test::PathArcs(4), 2, 2},
                    ChromaticCase{"Pentagon", 5, test::CycleArcs(5), 3, 2},
                    ChromaticCase{"K5", 5, test::CompleteArcs(5), 5, 5},
                    ChromaticCase{"Petersen", 10, test::PetersenArcs(), 3, 2},
                    ChromaticCase{"OddWheel", 6, Wheel(5), 4, 3},
                    ChromaticCase{"EvenWheel", 7, Wheel(6), 3, 3},
                    ChromaticCase{"Groetzsch", 11, Groetzsch(), 4, 2},
                    ChromaticCase{"Mycielski5", 23, Mycielski(11, Groetzsch()), 5, 2}));

TEST(FindChromaticNumber, RandomMiddleGraphsMatchSubsetCount) {
  for (const test::Seed seed : test::Seeds(1, 40)) {
    SCOPED_TRACE(seed);
    reference::RandomGraphOptions o;
    // 10 to 14 vertices keep the subset count affordable: 3 to the power 14 is about 4.8 million
    // steps.
    o.vertices = 10 + static_cast<int>(seed % 5);
    o.edgePercent = 20 + static_cast<int>(seed * 17 % 70);
    const TGraph g = test::RandomGraph(seed, o);
    SCOPED_TRACE(test::Describe(g));
    const TChromatic r = FindChromaticNumber(g, SearchControl{});
    ExpectChromaticHolds(g, r);
    EXPECT_EQ(r.value, SubsetChromatic(g));
  }
}

TEST(FindChromaticNumber, LoopsAndDirectionsPlayNoPart) {
  // A directed triangle with a loop at vertex 2 still needs exactly 3 colours.
  const TGraph g = course_test::Build(3, {{1, 2}, {2, 3}, {3, 1}, {2, 2}}, true);
  const TChromatic r = FindChromaticNumber(g, SearchControl{});
  EXPECT_EQ(r.value, 3);
  ExpectChromaticHolds(g, r);
}

TEST(FindChromaticNumber, StopRequestKeepsAProperColouring) {
  reference::RandomGraphOptions o;
  o.vertices = 70;
  o.edgePercent = 50;
  const TGraph g = test::RandomGraph(3, o);
  SearchControl stop;
  // The request is raised from the first time it is asked, yet the result must still pass the full
  // check.
  stop.stopRequested = [] { return true; };
  const TChromatic r = FindChromaticNumber(g, stop);
  EXPECT_EQ(r.end, SearchEnd::kStopped);
  ExpectChromaticHolds(g, r);
}

// At the largest size a graph may have: memory stays small, and the colouring kept is proper.
TEST(FindChromaticNumber, LargestGraphStopsWithProperColouring) {
  std::mt19937 random(9);
  std::vector<course_test::Arc> arcs;
  // Ends are drawn independently, so loops and repeated edges can occur.
  for (int j = 0; j < kMaxEdges; ++j)
    arcs.push_back({1 + static_cast<int>(random() % kMaxVertices),
                    1 + static_cast<int>(random() % kMaxVertices)});
  const TGraph g = course_test::Build(kMaxVertices, arcs);
  SearchControl stop;
  stop.stopRequested = [] { return true; };
  const TChromatic r = FindChromaticNumber(g, stop);
  EXPECT_EQ(r.end, SearchEnd::kStopped);
  ExpectChromaticHolds(g, r);
}

TEST(FindChromaticNumber, RandomSmallGraphsMatchBruteForce) {
  for (const test::Seed seed : test::Seeds(1, 300)) {
    SCOPED_TRACE(seed);
    reference::RandomGraphOptions o;
    // 1 to 9 vertices, as backtracking grows exponentially; every seventh seed gives a directed
    // graph.
    o.vertices = 1 + static_cast<int>(seed % 9);
    o.edgePercent = 10 + static_cast<int>(seed * 13 % 85);
    o.directed = seed % 7 == 0;
    const TGraph g = test::RandomGraph(seed, o);
    SCOPED_TRACE(test::Describe(g));
    const TChromatic r = FindChromaticNumber(g, SearchControl{});
    EXPECT_EQ(r.end, SearchEnd::kComplete);
    ExpectChromaticHolds(g, r);
    EXPECT_EQ(r.value, BruteChromatic(g));
  }
}

TEST(FindChromaticNumber, RandomDenseGraphsOf50Finish) {
  for (const test::Seed seed : test::Seeds(1, 3)) {
    SCOPED_TRACE(seed);
    reference::RandomGraphOptions o;
    // Too many vertices for either recount, so only completion and the consistency of the result
    // are checked.
    o.vertices = 50;
    o.edgePercent = 50;
    const TGraph g = test::RandomGraph(seed, o);
    const TChromatic r = FindChromaticNumber(g, SearchControl{});
    EXPECT_EQ(r.end, SearchEnd::kComplete);
    ExpectChromaticHolds(g, r);
  }
}

}  // namespace
}  // namespace uz
