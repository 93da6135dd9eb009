/*
 * Checks FindHamilton, which looks for a Hamiltonian cycle and a Hamiltonian path, by the subset
 * method, by backtracking and with the method left to it. ExpectAnswer compares whether each walk
 * exists with the expected answer and passes the walks found to ExpectHamiltonian, which checks
 * them vertex by vertex, so most tests do not depend on which walk is returned. Expected answers
 * come from known graphs, from trying the orders of up to 8 vertices, or, on larger random graphs,
 * from the other method. Separate tests fix the exact walk and the effect of a stop request.
 */
#include "core/algorithms/hamilton/hamilton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "reference/route_random.h"
#include "support/course_graphs.h"

namespace uz {
namespace {

using course_test::Arc;
using course_test::Build;

// The cycle 1 … n with a chord from each vertex i to i + lcf[(i − 1) mod |lcf|] (mod n),
// every chord once.
std::vector<Arc> Lcf(int n, const std::vector<int>& lcf) {
  std::vector<Arc> edges;
  for (int i = 0; i < n; ++i) edges.push_back({i + 1, (i + 1) % n + 1});
  for (int i = 0; i < n; ++i) {
    // The remainder of a negative number is negative in C++, so n is added before the second one.
    // In the dodecahedron i = 3 takes -4: -1 stays -1 after the first remainder and becomes 19.
    const int j = ((i + lcf[i % lcf.size()]) % n + n) % n;
    // A chord turns up from both ends and is kept from the lower one: 3 gives 19 and is stored as
    // 4–20, while 19 with shift 4 comes back to 3 and is skipped. The shifts must therefore pair
    // up this way.
    if (i < j) edges.push_back({i + 1, j + 1});
  }
  return edges;
}

// The ten shifts are used twice round the ring, giving 20 ring edges and 10 chords. The ring
// itself is a Hamiltonian cycle, so the expected answer holds by construction.
std::vector<Arc> Dodecahedron() {
  return Lcf(20, {10, 7, 4, -4, -7, 10, -4, 7, -7, 4});
}

// The Coxeter graph: 28 vertices, cubic, with a Hamiltonian path and no Hamiltonian cycle.
// a_i = i, b_i = 7 + i, c_i = 14 + i, d_i = 21 + i (i from 1 to 7).
std::vector<Arc> Coxeter() {
  std::vector<Arc> edges;
  for (int i = 0; i < 7; ++i) {
    // The a, b and c vertices form three rings of 7 with steps 1, 2 and 3, and each d_i joins the
    // three rings at index i: 21 + 21 = 42 edges. The remainder closes a ring, for example 14 to 9
    // in the second.
    edges.push_back({1 + i, 1 + (i + 1) % 7});
    edges.push_back({8 + i, 8 + (i + 2) % 7});
    edges.push_back({15 + i, 15 + (i + 3) % 7});
    for (int base : {1, 8, 15}) edges.push_back({22 + i, base + i});
  }
  return edges;
}

// The walk visits every vertex of g once (a cycle returns to its first) along g's edges.
void ExpectHamiltonian(const TGraph& g, const TWalk& w, bool closed, const std::string& what) {
  // A failed ASSERT leaves this helper only; the calling test goes on to its next check.
  ASSERT_EQ(w.vertices.size(), w.edges.size() + 1) << what;
  ASSERT_EQ(static_cast<int>(w.vertices.size()), g.VCount() + (closed ? 1 : 0)) << what;
  if (closed) {
    EXPECT_EQ(w.vertices.front(), w.vertices.back()) << what;
  }
  // Drops the repeated last vertex of a cycle. The sorted rest must equal 1 … n, which rules out
  // both a missed and a repeated vertex.
  std::vector<int> seen(w.vertices.begin(), w.vertices.end() - (closed ? 1 : 0));
  std::sort(seen.begin(), seen.end());
  std::vector<int> all(g.VCount());
  std::iota(all.begin(), all.end(), 1);
  EXPECT_EQ(seen, all) << what;
  course_test::ExpectWalk(g, w, what);
}

void ExpectAnswer(const TGraph& g, HamiltonMethod method, bool cycle, bool path,
                  const std::string& what) {
  const THamilton h = FindHamilton(g, SearchControl{}, method);
  EXPECT_EQ(h.end, SearchEnd::kComplete) << what;
  // An empty vertex list means that no such walk was found.
  EXPECT_EQ(!h.cycle.vertices.empty(), cycle) << what;
  EXPECT_EQ(!h.path.vertices.empty(), path) << what;
  if (cycle) ExpectHamiltonian(g, h.cycle, true, what + " cycle");
  if (path) ExpectHamiltonian(g, h.path, false, what + " path");
}

struct HamiltonCase {
  const char* name;
  int n;
  bool directed;
  std::vector<Arc> edges;
  bool cycle;
  bool path;
};

void PrintTo(const HamiltonCase& c, std::ostream* os) {
  *os << c.name;
}

class FindHamiltonCases : public testing::TestWithParam<HamiltonCase> {};

TEST_P(FindHamiltonCases, GraphGivesSameAnswerByBothMethods) {
  const HamiltonCase& c = GetParam();
  const TGraph g = Build(c.n, c.edges, c.directed);
  for (HamiltonMethod m : {HamiltonMethod::kSubsets, HamiltonMethod::kBacktracking})
    ExpectAnswer(g, m, c.cycle, c.path, m == HamiltonMethod::kSubsets ? "subsets" : "backtracking");
}

// Reads the grid back as number pairs so that it fits the case table. Neighbouring cells alternate
// in colour, so a cycle needs as many cells of one colour as of the other: 3 × 3 has 5 and 4 and
// allows only a path.
std::vector<Arc> Grid(int rows, int cols) {
  const TGraph g = reference::GridGraph(rows, cols);
  std::vector<Arc> edges;
  for (int j = 1; j <= g.ECount(); ++j) edges.push_back({g.Num(g.E[j]->p1), g.Num(g.E[j]->p2)});
  return edges;
}

std::vector<Arc> Petersen() {
  const PGraph g = CreatePetersen(StandardColors(), false, false);
  std::vector<Arc> edges;
  for (int j = 1; j <= g->ECount(); ++j)
    edges.push_back({g->Num(g->E[j]->p1), g->Num(g->E[j]->p2)});
  return edges;
}

// The two-vertex cases mark the border between the kinds of graph: parallel undirected edges make
// no cycle, while two opposite arcs do. A single vertex counts as a path with no edges, but the
// empty graph has neither walk.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindHamiltonCases,
    testing::Values(
        HamiltonCase{"Empty", 0, false, {}, false, false},
        HamiltonCase{"SingleVertexIsPath", 1, false, {}, false, true},
        HamiltonCase{"EdgeIsPathNotCycle", 2, false, {{1, 2}, {2, 1}}, false, true},
        HamiltonCase{"DirectedBothWaysIsCycle", 2, true, {{1, 2}, {2, 1}}, true, true},
        HamiltonCase{"DirectedChainIsPathOnly", 3, true, {{2, 3}, {1, 2}}, false, true},
        HamiltonCase{"DirectedAgainstTheArcsNothing", 3, true, {{1, 2}, {3, 2}}, false, false},
        HamiltonCase{"StarHasNoPath", 4, false, {{1, 2}, {1, 3}, {1, 4}}, false, false},
        HamiltonCase{"DisconnectedHasNothing", 4, false, {{1, 2}, {3, 4}}, false, false},
        HamiltonCase{"LoopsIgnored", 3, false, {{1, 1}, {1, 2}, {2, 3}, {3, 3}}, false, true},
        HamiltonCase{"PetersenHasPathOnly", 10, false, Petersen(), false, true},
        HamiltonCase{"DodecahedronHasCycle", 20, false, Dodecahedron(), true, true},
        HamiltonCase{"OddGridHasPathOnly", 9, false, Grid(3, 3), false, true},
        HamiltonCase{"EvenGridHasCycle", 12, false, Grid(3, 4), true, true}),
    [](const testing::TestParamInfo<HamiltonCase>& info) { return info.param.name; });

// Larger than the subset method takes.
TEST(FindHamilton, CoxeterGraphHasPathOnly) {
  ExpectAnswer(Build(28, Coxeter()), HamiltonMethod::kAuto, false, true, "coxeter");
}

TEST(FindHamilton, SixBySixGridHasCycle) {
  ExpectAnswer(Build(36, Grid(6, 6)), HamiltonMethod::kAuto, true, true, "grid");
}

TEST(FindHamilton, CycleStartsAtOneTowardsLowerNeighbour) {
  // 1–4–2–3–1 is the only cycle; a path is the cycle without its last edge.
  const TGraph g = Build(4, {{1, 4}, {4, 2}, {2, 3}, {3, 1}});
  for (HamiltonMethod m : {HamiltonMethod::kSubsets, HamiltonMethod::kBacktracking}) {
    const THamilton h = FindHamilton(g, SearchControl{}, m);
    // The second list holds edge numbers: 1–3 is e4, 3–2 is e3, 2–4 is e2 and 4–1 is e1. Vertex 1
    // has neighbours 3 and 4, and the walk leaves towards 3.
    EXPECT_EQ(h.cycle, (TWalk{{1, 3, 2, 4, 1}, {4, 3, 2, 1}}));
    EXPECT_EQ(h.path, (TWalk{{1, 3, 2, 4}, {4, 3, 2}}));
  }
}

TEST(FindHamilton, PathOfUndirectedGraphStartsAtLowerEnd) {
  // The ends of this chain are 1 and 4, and either direction would be a valid path; both methods
  // must report the one from 1.
  const TGraph g = Build(4, {{4, 2}, {2, 3}, {3, 1}});
  for (HamiltonMethod m : {HamiltonMethod::kSubsets, HamiltonMethod::kBacktracking})
    EXPECT_EQ(FindHamilton(g, SearchControl{}, m).path, (TWalk{{1, 3, 2, 4}, {3, 2, 1}}));
}

TEST(FindHamilton, StopRequestEndsTheSearch) {
  // No cycle (ends of degree 1, refused at once); the path search takes thousands of steps
  // of thousands of operations each, well over the clock's 5 ms.
  std::vector<Arc> edges;
  for (int v = 1; v < 3000; ++v) edges.push_back({v, v + 1});
  const TGraph g = Build(3000, edges);
  SearchControl control;
  int pumped = 0;
  control.pump = [&] { ++pumped; };
  control.stopRequested = [] { return true; };
  const THamilton h = FindHamilton(g, control);
  EXPECT_EQ(h.end, SearchEnd::kStopped);
  // The stop is honoured at the first time the search pumps, with no second call afterwards.
  EXPECT_EQ(pumped, 1);
  EXPECT_TRUE(h.cycle.vertices.empty());
  EXPECT_TRUE(h.path.vertices.empty());
  // Without the request the same search finds the path.
  EXPECT_EQ(FindHamilton(g, SearchControl{}).path.vertices.size(), 3000u);
}

// --- Differential: every order of the vertices, on random graphs of up to 8 vertices ---

TGraph RandomGraph(std::uint32_t seed) {
  reference::RandomGraphOptions o;
  // Size and direction both follow the seed's parity: even seeds give directed graphs of 1, 3, 5
  // or 7 vertices, odd ones undirected graphs of 2, 4, 6 or 8.
  o.vertices = 1 + static_cast<int>(seed % 8);
  o.edgePercent = 20 + static_cast<int>(seed * 31 % 60);
  o.directed = seed % 2 == 0;
  return reference::RandomGraph(seed, o);
}

// Whether some order of the vertices is a Hamiltonian path, and a cycle.
std::pair<bool, bool> ByPermutations(const TGraph& g) {
  const int n = g.VCount();
  auto joined = [&](int a, int b) {
    for (int j = 1; j <= g.ECount(); ++j) {
      const int x = g.Num(g.E[j]->p1), y = g.Num(g.E[j]->p2);
      if ((x == a && y == b) || (!g.Orgraph && x == b && y == a)) return true;
    }
    return false;
  };
  std::vector<int> p(n);
  // next_permutation reaches all orders only when it starts from the sorted one; 8 vertices make
  // at most 40320.
  std::iota(p.begin(), p.end(), 1);
  bool path = false, cycle = false;
  do {
    bool ok = true;
    for (int i = 0; i + 1 < n && ok; ++i) ok = joined(p[i], p[i + 1]);
    // In a do-while loop continue jumps to the condition, so the next order is still generated.
    if (!ok) continue;
    path = true;
    // An undirected cycle needs 3 vertices, since with 2 the same edge would serve there and back;
    // two opposite arcs are enough in a directed graph.
    if (n >= (g.Orgraph ? 2 : 3) && joined(p[n - 1], p[0])) cycle = true;
  } while (!cycle && std::next_permutation(p.begin(), p.end()));
  // With no vertices the empty order passes the check above, so n > 0 turns that into no path.
  // Leaving the loop early on a cycle loses nothing, as path is set before cycle.
  return {cycle, path && n > 0};
}

TEST(FindHamilton, RandomGraphsMatchPermutationSearch) {
  for (std::uint32_t seed = 1; seed <= 500; ++seed) {
    const TGraph g = RandomGraph(seed);
    const auto [cycle, path] = ByPermutations(g);
    for (HamiltonMethod m : {HamiltonMethod::kSubsets, HamiltonMethod::kBacktracking})
      ExpectAnswer(g, m, cycle, path,
                   "seed " + std::to_string(seed) +
                       (m == HamiltonMethod::kSubsets ? " subsets" : " backtracking"));
  }
}

// Both methods agree on random graphs of 12 to 20 vertices, sparse and dense.
TEST(FindHamilton, RandomLargerGraphsDifferentialBetweenMethods) {
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    reference::RandomGraphOptions o;
    o.vertices = 12 + static_cast<int>(seed % 9);
    o.edgePercent = 10 + static_cast<int>(seed * 7 % 25);
    o.directed = seed % 3 == 0;
    const TGraph g = reference::RandomGraph(seed, o);
    const THamilton a = FindHamilton(g, SearchControl{}, HamiltonMethod::kSubsets);
    const std::string what = "seed " + std::to_string(seed);
    // Only the existence of each walk is taken from the subset method; backtracking may return a
    // different walk, which is checked on its own.
    ExpectAnswer(g, HamiltonMethod::kBacktracking, !a.cycle.vertices.empty(),
                 !a.path.vertices.empty(), what);
  }
}

}  // namespace
}  // namespace uz
