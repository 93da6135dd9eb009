/*
 * Checks that the search for a trail through every edge finds a closed one, an open one, or the
 * reasons why there is none. A table of small graphs pins the exact walk and reasons. For seeded
 * random graphs, where many walks may be right, only the kind is compared, with an exhaustive
 * search and with networkx, and the walk itself is then verified edge by edge. Edges and vertices
 * are numbered from 1 in walks and reasons alike.
 */
#include "core/algorithms/euler/euler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "reference/route_random.h"
#include "support/course_graphs.h"

namespace uz {
namespace {

using course_test::Arc;
using course_test::Build;

// The two reason lists are filled only when no walk exists: PathFromLowerOddVertex has the odd
// vertices 1 and 3, yet expects an empty list. In a directed graph oddVertices holds the vertices
// whose arcs in and out differ in number. outsideEdges are those not in the component of the first
// edge in these cases.
struct EulerCase {
  const char* name;
  int n;
  bool directed;
  std::vector<Arc> edges;
  EulerKind kind;
  TWalk walk;
  std::vector<int> oddVertices;
  std::vector<int> outsideEdges;
};

void PrintTo(const EulerCase& c, std::ostream* os) {
  *os << c.name;
}

class FindEulerCases : public testing::TestWithParam<EulerCase> {};

TEST_P(FindEulerCases, GraphGivesWalkOrReason) {
  const EulerCase& c = GetParam();
  const TEuler e = FindEuler(Build(c.n, c.edges, c.directed));
  EXPECT_EQ(e.kind, c.kind);
  EXPECT_EQ(e.walk, c.walk);
  EXPECT_EQ(e.oddVertices, c.oddVertices);
  EXPECT_EQ(e.outsideEdges, c.outsideEdges);
  // A graph without edges is kNone with both lists empty, so this flag is what tells the caller
  // why.
  EXPECT_EQ(e.noEdges, c.edges.empty());
}

// Several cases turn on where the walk starts. PathFromLowerOddVertex begins at 1, the lower of
// the odd vertices 1 and 3, and so uses edge 2 before edge 1. DirectedPathFromSurplusVertex must
// begin at 2, which has one arc out and none in, although 1 is lower. A loop adds two to the
// degree: in LoopIsWalkedOnce vertex 2 has 1 + 2 + 1 = 4, so the cycle exists. In
// DirectedUnbalanced vertex 1 has 2 arcs out and 0 in, vertices 2 and 3 have 1 out and 2 in, so
// all three are listed.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindEulerCases,
    testing::Values(EulerCase{"Empty", 0, false, {}, EulerKind::kNone, {}, {}, {}},
                    EulerCase{"NoEdges", 3, true, {}, EulerKind::kNone, {}, {}, {}},
                    EulerCase{"TriangleIsCycle",
                              3,
                              false,
                              {{1, 2}, {2, 3}, {3, 1}},
                              EulerKind::kCycle,
                              {{1, 2, 3, 1}, {1, 2, 3}},
                              {},
                              {}},
                    // The walk closes at 1 too early; the detour round 3–4–5 is spliced in at 3.
                    EulerCase{"BowtieSplicesDetour",
                              5,
                              false,
                              {{1, 2}, {2, 3}, {3, 1}, {3, 4}, {4, 5}, {5, 3}},
                              EulerKind::kCycle,
                              {{1, 2, 3, 4, 5, 3, 1}, {1, 2, 4, 5, 6, 3}},
                              {},
                              {}},
                    EulerCase{"IsolatedVertexIgnored",
                              4,
                              false,
                              {{2, 3}, {3, 4}, {4, 2}},
                              EulerKind::kCycle,
                              {{2, 3, 4, 2}, {1, 2, 3}},
                              {},
                              {}},
                    EulerCase{"LoopIsWalkedOnce",
                              3,
                              false,
                              {{1, 2}, {2, 2}, {2, 3}, {3, 1}},
                              EulerKind::kCycle,
                              {{1, 2, 2, 3, 1}, {1, 2, 3, 4}},
                              {},
                              {}},
                    EulerCase{"PathFromLowerOddVertex",
                              3,
                              false,
                              {{2, 3}, {1, 2}},
                              EulerKind::kPath,
                              {{1, 2, 3}, {2, 1}},
                              {},
                              {}},
                    EulerCase{"StarHasFourOddVertices",
                              4,
                              false,
                              {{1, 2}, {1, 3}, {1, 4}},
                              EulerKind::kNone,
                              {},
                              {1, 2, 3, 4},
                              {}},
                    EulerCase{"TwoTrianglesLeaveEdgesOutside",
                              6,
                              false,
                              {{1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 6}, {6, 4}},
                              EulerKind::kNone,
                              {},
                              {},
                              {4, 5, 6}},
                    EulerCase{"BothReasonsAtOnce",
                              6,
                              false,
                              {{1, 2}, {3, 4}, {4, 5}, {4, 6}},
                              EulerKind::kNone,
                              {},
                              {1, 2, 3, 4, 5, 6},
                              {2, 3, 4}},
                    EulerCase{"DirectedCycle",
                              3,
                              true,
                              {{1, 2}, {2, 3}, {3, 1}},
                              EulerKind::kCycle,
                              {{1, 2, 3, 1}, {1, 2, 3}},
                              {},
                              {}},
                    EulerCase{"DirectedBothWaysIsCycle",
                              2,
                              true,
                              {{2, 1}, {1, 2}},
                              EulerKind::kCycle,
                              {{1, 2, 1}, {2, 1}},
                              {},
                              {}},
                    EulerCase{"DirectedPathFromSurplusVertex",
                              3,
                              true,
                              {{2, 1}, {1, 3}},
                              EulerKind::kPath,
                              {{2, 1, 3}, {1, 2}},
                              {},
                              {}},
                    // Even degrees do not help a directed graph: 1 has two arcs out, none in.
                    EulerCase{"DirectedUnbalanced",
                              3,
                              true,
                              {{1, 2}, {1, 3}, {2, 3}, {3, 2}},
                              EulerKind::kNone,
                              {},
                              {1, 2, 3},
                              {}},
                    // Weakly connected is enough for the component.
                    EulerCase{"DirectedAgainstArcsStillOneComponent",
                              3,
                              true,
                              {{1, 2}, {3, 2}},
                              EulerKind::kNone,
                              {},
                              {1, 2, 3},
                              {}}),
    [](const testing::TestParamInfo<EulerCase>& info) { return info.param.name; });

// --- Differential: every trail by brute force, and networkx ---

TGraph RandomGraph(std::uint32_t seed) {
  // Gives 1 to 7 vertices and 20 to 89 percent edges, directed for even seeds. Seed 5 asks for 6
  // vertices, 20 + 145 % 70 = 25 percent, undirected.
  reference::RandomGraphOptions o;
  o.vertices = 1 + static_cast<int>(seed % 7);
  o.edgePercent = 20 + static_cast<int>(seed * 29 % 70);
  o.directed = seed % 2 == 0;
  return reference::RandomGraph(seed, o);
}

// Whether a trail through every edge exists: closed, open (and no closed one) or none.
EulerKind BruteForce(const TGraph& g) {
  // Extends a trail edge by edge from each start and backtracks, so the time can grow factorially
  // with the edges; callers must keep the graph small. With no edges the trail is complete at once
  // and counts as closed, unlike in FindEuler, so such graphs must be left out.
  const int m = g.ECount();
  std::vector<char> used(m + 1, 0);
  bool closed = false, open = false;
  // A std::function rather than a plain lambda, because the body calls itself by name.
  std::function<void(int, int, int)> walk = [&](int start, int at, int done) {
    if (done == m) {
      (at == start ? closed : open) = true;
      return;
    }
    // Only a closed trail ends the search early; after an open one a closed one may still turn up.
    for (int j = 1; j <= m && !closed; ++j) {
      if (used[j]) continue;
      const int a = g.Num(g.E[j]->p1), b = g.Num(g.E[j]->p2);
      // The far end of the edge, or 0 if it cannot be taken from here; 0 is free because vertices
      // start at 1. Arcs are entered only at their tail, undirected edges at either end, and a
      // loop leads back to the same vertex.
      const int to = a == at ? b : (!g.Orgraph && b == at ? a : 0);
      if (!to) continue;
      used[j] = 1;
      walk(start, to, done + 1);
      // Releases the edge again, so that other orders can use it.
      used[j] = 0;
    }
  };
  for (int s = 1; s <= g.VCount() && !closed; ++s) walk(s, s, 0);
  return closed ? EulerKind::kCycle : open ? EulerKind::kPath : EulerKind::kNone;
}

// The walk runs along g's edges (arcs forward), each edge exactly once.
void ExpectEulerWalk(const TGraph& g, const TEuler& e, std::uint32_t seed) {
  const TWalk& w = e.walk;
  // Fatal, so that sorted[j - 1] below stays within the vector.
  ASSERT_EQ(static_cast<int>(w.edges.size()), g.ECount()) << "seed " << seed;
  ASSERT_EQ(w.vertices.size(), w.edges.size() + 1) << "seed " << seed;
  std::vector<int> sorted = w.edges;
  std::sort(sorted.begin(), sorted.end());
  // With exactly as many entries as edges, a sorted list equal to 1, 2, 3 and so on has each edge
  // once; a repeat would push another number out.
  for (int j = 1; j <= g.ECount(); ++j) EXPECT_EQ(sorted[j - 1], j) << "seed " << seed;
  course_test::ExpectWalk(g, w, "seed " + std::to_string(seed));
  // Tests both directions: a cycle must end where it began, and a path must not.
  EXPECT_EQ(w.vertices.front() == w.vertices.back(), e.kind == EulerKind::kCycle)
      << "seed " << seed;
}

TEST(FindEuler, RandomGraphsMatchBruteForce) {
  int checked = 0;
  // Seeds are tried until 400 graphs pass the filter; the upper bound ends the loop if too few do.
  for (std::uint32_t seed = 1; seed <= 2000 && checked < 400; ++seed) {
    const TGraph g = RandomGraph(seed);
    // Leaves out graphs without edges, on which the brute force answers differently, and those too
    // large for it.
    if (g.ECount() == 0 || g.ECount() > 10) continue;
    ++checked;
    const TEuler e = FindEuler(g);
    EXPECT_EQ(e.kind, BruteForce(g)) << "seed " << seed;
    if (e.kind != EulerKind::kNone) ExpectEulerWalk(g, e, seed);
    if (e.kind == EulerKind::kNone) {
      // At least one reason must be given. This can be asked of each kNone here because graphs
      // without edges, which have neither, were skipped.
      EXPECT_FALSE(e.oddVertices.empty() && e.outsideEdges.empty()) << "seed " << seed;
    }
  }
  // Guards against a change of the generator or filter that would quietly leave fewer graphs
  // tested.
  EXPECT_EQ(checked, 400);
}

TEST(FindEuler, RandomGraphsMatchNetworkx) {
  std::vector<TGraph> graphs;
  // Seeds 5, 10 and so on up to 1500. No limit on edges is needed here, since the brute force is
  // not used.
  for (std::uint32_t seed = 1; seed <= 300; ++seed) graphs.push_back(RandomGraph(seed * 5));
  std::vector<const TGraph*> ptrs;
  for (const auto& g : graphs) ptrs.push_back(&g);
  const auto answers = course_test::Networkx(ptrs, std::vector<int>(graphs.size(), 0));
  ASSERT_EQ(answers.size(), graphs.size()) << "python3-networkx is needed";
  // Indexed by the value of EulerKind, so the order must follow the enum: cycle 0, path 1, none 2.
  // Reordering the enum means reordering this list.
  const char* names[] = {"cycle", "path", "none"};
  for (std::size_t k = 0; k < graphs.size(); ++k) {
    // Recovers the seed from the index, so a failure names the graph to rebuild: k = 0 is seed 5.
    const std::uint32_t seed = static_cast<std::uint32_t>(5 * (k + 1));
    const TEuler e = FindEuler(graphs[k]);
    EXPECT_EQ(names[static_cast<int>(e.kind)], answers[k].find("euler")->second.at(0))
        << "seed " << seed;
    if (e.kind != EulerKind::kNone) ExpectEulerWalk(graphs[k], e, seed);
  }
}

}  // namespace
}  // namespace uz
