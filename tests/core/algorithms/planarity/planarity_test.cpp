/*
 * Puts the planarity test and the crossing-free drawing through cases whose answers can be checked
 * independently. Each test builds a graph from an arc list or from random numbers, calls
 * TestPlanarity or PlanarEmbeddingPositions, and hands the result to ExpectKuratowski, which walks
 * the certificate, or to ExpectCleanDrawing, which compares segments in pairs. Vertices and edges
 * are numbered from 1 throughout, so slot 0 of the arrays is skipped. The drawing tests lean on
 * the verdict tests, because RandomPlanar asks TestPlanarity whether each new edge may stay.
 */
#include "core/algorithms/planarity/planarity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <ostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/model/graph.h"
#include "reference/route_random.h"
#include "support/graph_builder.h"

namespace uz {
namespace {

using test::Arcs;
using test::CompleteArcs;
using Kind = KuratowskiSubgraph::Kind;

// Checks on its own that `k` names a subdivision of K5 or K3,3 contained in g: its edges are
// edges of g, every vertex on them but the branch vertices has degree 2 in the subgraph, and
// walking the paths between branch vertices gives exactly the edges of K5 or of K3,3 on the
// branch vertices (sides as listed).
void ExpectKuratowski(const TGraph& g, const KuratowskiSubgraph& k, const std::string& where) {
  // A failed ASSERT leaves only this helper and the caller carries on, so the trace is what ties a
  // failure to its graph.
  SCOPED_TRACE(where);
  ASSERT_FALSE(k.edges.empty());
  // is_sorted lets equal neighbours through; an edge listed twice is caught below, when its pair
  // of ends is already in the set.
  ASSERT_TRUE(std::is_sorted(k.edges.begin(), k.edges.end()));
  std::map<int, std::vector<int>> incident;  // vertex → edges of the certificate at it
  std::set<std::pair<int, int>> pairs;
  for (int e : k.edges) {
    // The range has to hold before e is used as an index into g.E.
    ASSERT_GE(e, 1);
    ASSERT_LE(e, g.ECount());
    const int a = g.Num(g.E[e]->p1), b = g.Num(g.E[e]->p2);
    // minmax puts the ends in one order, so 2–5 and 5–2 are the same key and two opposite arcs in
    // one certificate fail here.
    ASSERT_TRUE(pairs.insert(std::minmax(a, b)).second) << "two edges join v" << a << " v" << b;
    incident[a].push_back(e);
    incident[b].push_back(e);
  }
  const std::size_t branchCount = k.kind == Kind::kK5 ? 5 : 6;
  ASSERT_EQ(k.BranchCount(), static_cast<int>(branchCount));
  // Needed before the next line, which steps branchCount places into the list.
  ASSERT_GE(k.vertices.size(), branchCount);
  const std::vector<int> branch(k.vertices.begin(), k.vertices.begin() + branchCount);
  std::set<int> listed(k.vertices.begin(), k.vertices.end());
  ASSERT_EQ(listed.size(), k.vertices.size()) << "a vertex listed twice";
  // Together with the loop below this proves the two sets equal: they have the same size, and each
  // vertex on an edge is also listed.
  ASSERT_EQ(listed.size(), incident.size()) << "vertices are not the ends of the edges";
  for (const auto& [v, at] : incident) ASSERT_TRUE(listed.count(v));
  ASSERT_TRUE(std::is_sorted(k.vertices.begin() + branchCount, k.vertices.end()));
  const std::set<int> branchSet(branch.begin(), branch.end());
  for (const auto& [v, at] : incident)
    if (!branchSet.count(v)) {
      // The walk below takes two[0] and two[1] at such a vertex, so any degree but 2 has to end
      // the check first.
      ASSERT_EQ(at.size(), 2u) << "v" << v;
    }
  // Walk from every branch vertex along every edge to the next branch vertex.
  std::set<int> walked;
  // A multiset, so that two paths joining the same pair of branch vertices count twice and no
  // longer match the expected pairs.
  std::multiset<std::pair<int, int>> joined;
  for (int b : branch)
    for (int first : incident[b]) {
      // A path is walked from the first of its ends to come up. From the other end its last edge
      // is already marked, so the path enters joined once.
      if (walked.count(first)) continue;
      int at = b, edge = first;
      while (true) {
        walked.insert(edge);
        const int a = g.Num(g.E[edge]->p1), c = g.Num(g.E[edge]->p2);
        at = at == a ? c : a;
        if (branchSet.count(at)) break;
        const auto& two = incident[at];
        // Leave by the edge the walk did not arrive on; the degree check above guarantees there
        // are just two.
        edge = two[0] == edge ? two[1] : two[0];
        ASSERT_FALSE(walked.count(edge));
      }
      // For the path v1–v6–v7–v2 the walk starts with b = 1, passes 6 and 7, stops at 2 and
      // records the pair (1, 2).
      joined.insert(std::minmax(b, at));
    }
  // A separate ring of degree-2 vertices would pass all the checks so far. No walk from a branch
  // vertex reaches it, so only this count shows it.
  EXPECT_EQ(walked.size(), k.edges.size()) << "edges off the paths";
  std::multiset<std::pair<int, int>> expected;
  if (k.kind == Kind::kK5) {
    EXPECT_TRUE(std::is_sorted(branch.begin(), branch.end()));
    // Every pair i < j of the five branch vertices: 10 pairs.
    for (int i = 0; i < 5; ++i)
      for (int j = i + 1; j < 5; ++j) expected.insert(std::minmax(branch[i], branch[j]));
  } else {
    // Fixes one way to write the branch vertices: each side ascending, and the side with the
    // smallest vertex first.
    EXPECT_TRUE(std::is_sorted(branch.begin(), branch.begin() + 3));
    EXPECT_TRUE(std::is_sorted(branch.begin() + 3, branch.end()));
    EXPECT_EQ(*std::min_element(branch.begin(), branch.end()), branch[0]);
    // Entries 0 to 2 are one side and 3 to 5 the other, which gives 3 × 3 = 9 pairs. A path
    // between two vertices of one side then has no match.
    for (int i = 0; i < 3; ++i)
      for (int j = 3; j < 6; ++j) expected.insert(std::minmax(branch[i], branch[j]));
  }
  EXPECT_EQ(joined, expected);
  EXPECT_EQ(k.paths.size(), expected.size());
  for (const auto& p : k.paths) {
    ASSERT_GE(p.size(), 2u);
    EXPECT_LT(p.front(), p.back());
    // The listed paths are checked by their ends alone, smaller vertex first; the edges themselves
    // were checked by the walk.
    EXPECT_TRUE(expected.count({p.front(), p.back()}));
  }
}

// One row of the table. Planar rows carry a kind as well, but the test returns before reading it.
struct PlanarCase {
  const char* name;
  int n;
  Arcs edges;
  bool directed;
  bool planar;
  Kind kind;  // when not planar
};

// GoogleTest finds this overload by the type's namespace and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const PlanarCase& c, std::ostream* os) {
  *os << c.name;
}

class ExactPlanarity : public testing::TestWithParam<PlanarCase> {};

TEST_P(ExactPlanarity, VerdictAndCertificate) {
  const PlanarCase& c = GetParam();
  const TGraph g = test::Graph(c.n, c.edges, {.directed = c.directed});
  const PlanarityResult r = TestPlanarity(g);
  EXPECT_EQ(r.planar, c.planar);
  // A certificate has to be there exactly when the graph is not planar. This is an ASSERT because
  // the lines below dereference it.
  ASSERT_EQ(r.kuratowski.has_value(), !c.planar);
  if (c.planar) return;
  EXPECT_EQ(r.kuratowski->kind, c.kind);
  ExpectKuratowski(g, *r.kuratowski, c.name);
}

// Sides v1–v3 and v4–v6, listed by the first side: v1–v4, v1–v5, v1–v6, v2–v4 and so on up to
// v3–v6.
Arcs K33() {
  Arcs e;
  for (int a = 1; a <= 3; ++a)
    for (int b = 4; b <= 6; ++b) e.push_back({a, b});
  return e;
}

// K5 with the edge v1–v2 replaced by the path v1–v6–v7–v2, and both directions of every arc.
Arcs SubdividedK5() {
  // One of K5's 10 edges goes and three come in, which makes 12 arcs on 7 vertices.
  Arcs e;
  for (const test::Arc& a : CompleteArcs(5))
    if (!(a.tail == 1 && a.head == 2)) e.push_back(a);
  e.insert(e.end(), {{1, 6}, {6, 7}, {7, 2}});
  return e;
}

// Works on its own copy of the list. The list must not be empty, since erasing begin() of an empty
// vector is undefined.
Arcs WithoutFirst(Arcs edges) {
  edges.erase(edges.begin());
  return edges;
}

Arcs BothWays(const Arcs& edges) {
  Arcs e;
  for (const test::Arc& a : edges) {
    e.push_back(a);
    e.push_back({a.head, a.tail});
  }
  return e;
}

// Petersen can only give K3,3: its vertices have degree 3, while a branch vertex of K5 needs 4. K6
// contains both kinds, so its row pins down which one is reported. The names become part of the
// test names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    TestPlanarity, ExactPlanarity,
    testing::Values(
        PlanarCase{"Empty", 0, {}, false, true, Kind::kK5},
        PlanarCase{"K4", 4, CompleteArcs(4), false, true, Kind::kK5},
        PlanarCase{"K5", 5, CompleteArcs(5), false, false, Kind::kK5},
        PlanarCase{"K5MinusEdge", 5, WithoutFirst(CompleteArcs(5)), false, true, Kind::kK5},
        PlanarCase{"K33", 6, K33(), false, false, Kind::kK33},
        PlanarCase{"Petersen", 10, test::PetersenArcs(), false, false, Kind::kK33},
        PlanarCase{"K6", 6, CompleteArcs(6), false, false, Kind::kK5},
        PlanarCase{"SubdividedK5", 7, SubdividedK5(), false, false, Kind::kK5},
        // Opposite arcs are one edge: K5 both ways is K5.
        PlanarCase{"DirectedK5BothWays", 5, BothWays(CompleteArcs(5)), true, false, Kind::kK5},
        PlanarCase{"DirectedK4BothWays", 4, BothWays(CompleteArcs(4)), true, true, Kind::kK5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TestPlanarity, DirectedOppositeArcsNamedByFirstEdge) {
  // K3,3 drawn with every arc both ways, the reverse arc first: the certificate names the
  // first edge of each pair.
  Arcs reversedFirst;
  for (const test::Arc& a : K33()) {
    reversedFirst.push_back({a.head, a.tail});
    reversedFirst.push_back(a);
  }
  const TGraph g = test::Graph(6, reversedFirst, {.directed = true});
  const PlanarityResult r = TestPlanarity(g);
  ASSERT_TRUE(r.kuratowski);
  EXPECT_EQ(r.kuratowski->kind, Kind::kK33);
  // Pair k of the nine holds edges 2k − 1 and 2k, so the first edges are the odd numbers up to 17.
  // K3,3 has no edge to spare, so all nine must appear.
  EXPECT_EQ(r.kuratowski->edges, (std::vector<int>{1, 3, 5, 7, 9, 11, 13, 15, 17}));
  EXPECT_EQ(r.kuratowski->vertices, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  ExpectKuratowski(g, *r.kuratowski, "K33BothWays");
}

TEST(TestPlanarity, RandomNonPlanarGraphsCertificateIsSubdivision) {
  int nonPlanar = 0;
  for (const test::Seed seed : test::Seeds(1, 400)) {
    reference::RandomGraphOptions o;
    // Gives 6 to 15 vertices and 20 to 69 percent of edges; seed 7, for example, gives 13 vertices
    // and 27 percent.
    o.vertices = 6 + static_cast<int>(seed % 10);
    o.edgePercent = 20 + static_cast<int>(seed % 50);
    o.directed = seed % 3 == 0;
    const TGraph g = test::RandomGraph(seed, o);
    const PlanarityResult r = TestPlanarity(g);
    ASSERT_EQ(r.planar, !r.kuratowski.has_value()) << seed;
    if (r.planar) continue;
    ++nonPlanar;
    ExpectKuratowski(g, *r.kuratowski, testing::PrintToString(seed));
  }
  // Planar graphs are skipped above, so without this floor the test could pass with hardly a
  // certificate checked.
  EXPECT_GT(nonPlanar, 150);
}

// Large sparse graphs (a random tree and a fifth as many chords again), where the isolated
// subgraph runs through thousands of edges and is thinned down to a subdivision.
TEST(TestPlanarity, LargeSparseGraphsCertificateIsSubdivision) {
  for (const test::Seed seed : test::Seeds(1, 6)) {
    std::mt19937 random(seed);
    const int n = 500 * static_cast<int>(seed);
    Arcs edges;
    std::set<std::pair<int, int>> joined;
    // Drops loops and pairs already joined in either direction, so a call may add nothing.
    const auto join = [&](int a, int b) {
      if (a != b && joined.insert(std::minmax(a, b)).second) edges.push_back({a, b});
    };
    // Each vertex joins one with a smaller number, which gives a connected tree of n − 1 edges.
    for (int v = 2; v <= n; ++v) join(v, 1 + static_cast<int>(random() % (v - 1)));
    // Counts edges kept, not attempts. For n = 500 it runs to 600 edges: 499 of the tree and 101
    // chords.
    while (static_cast<int>(edges.size()) < n + n / 5)
      join(1 + static_cast<int>(random() % n), 1 + static_cast<int>(random() % n));
    const TGraph g = test::Graph(n, edges);
    const PlanarityResult r = TestPlanarity(g);
    ASSERT_FALSE(r.planar) << seed;
    ASSERT_TRUE(r.kuratowski.has_value()) << seed;
    ExpectKuratowski(g, *r.kuratowski, testing::PrintToString(seed));
  }
}

// Every graph up to 7 vertices (one per isomorphism class, from networkx's atlas) against
// networkx's own planarity test; the non-planar ones also get their certificate checked.
TEST(TestPlanarity, AtlasUpToSevenVerticesAgreesWithNetworkx) {
  // Error output is merged into the text, so a Python failure shows up in the message of the
  // parsing ASSERT.
  const std::string command =
      std::string("python3 ") + UZLOVIK_TEST_DATA_DIR + "/planarity_atlas.py 2>&1";
  // pclose is the deleter, so the pipe is closed also when an ASSERT returns early.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  ASSERT_TRUE(pipe) << "cannot run " << command;
  std::string text;
  char buffer[4096];
  while (std::size_t got = fread(buffer, 1, sizeof buffer, pipe.get())) text.append(buffer, got);
  std::istringstream in(text);
  std::string line;
  int graphs = 0, nonPlanar = 0;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    // A line holds the vertex count, 1 for planar, the edge count and then the ends of each edge:
    // "3 1 2 1 2 2 3" is the path v1–v2–v3.
    int n = 0, planar = 0, m = 0;
    ASSERT_TRUE(fields >> n >> planar >> m)
        << "python3-networkx is needed (scripts/setup-deps installs it): " << line;
    Arcs edges(static_cast<std::size_t>(m));
    for (test::Arc& e : edges) fields >> e.tail >> e.head;
    const TGraph g = test::Graph(n, edges);
    const PlanarityResult r = TestPlanarity(g);
    ASSERT_EQ(r.planar, planar == 1) << "atlas graph " << graphs << ": " << line;
    if (!r.planar) {
      ++nonPlanar;
      ASSERT_TRUE(r.kuratowski);
      ExpectKuratowski(g, *r.kuratowski, line);
    }
    ++graphs;
  }
  // No output at all would leave the loop without a single check; the exact totals make a short or
  // empty run fail.
  EXPECT_EQ(graphs, 1253);
  EXPECT_EQ(nonPlanar, 237);
}

// --- The drawing without crossings ---

bool Cross(TPoint a, TPoint b, TPoint c, TPoint d) {
  auto orient = [](TPoint o, TPoint p, TPoint q) {
    // Widened before multiplying so that the products do not overflow int. For o (0,0), p (10,0),
    // q (0,5) the value is 50 and the sign 1.
    const long long v = static_cast<long long>(p.x - o.x) * (q.y - o.y) -
                        static_cast<long long>(p.y - o.y) * (q.x - o.x);
    return (v > 0) - (v < 0);
  };
  auto on = [&](TPoint p, TPoint s, TPoint t) {
    return orient(s, t, p) == 0 && std::min(s.x, t.x) <= p.x && p.x <= std::max(s.x, t.x) &&
           std::min(s.y, t.y) <= p.y && p.y <= std::max(s.y, t.y);
  };
  const int o1 = orient(a, b, c), o2 = orient(a, b, d), o3 = orient(c, d, a), o4 = orient(c, d, b);
  // A proper crossing: the ends of each segment lie strictly on opposite sides of the other.
  // (0,0)–(4,4) and (0,4)–(4,0) give the signs 1, −1, −1, 1, so both products are −1.
  if (o1 * o2 < 0 && o3 * o4 < 0) return true;
  // Covers touching and overlapping segments, where some sign is 0 and the products above are not
  // both negative.
  return on(c, a, b) || on(d, a, b) || on(a, c, d) || on(b, c, d);
}

// The positions keep every vertex inside the area and apart from the others, and no two edges
// without a common end meet; an edge passes through no other vertex.
void ExpectCleanDrawing(const TGraph& g, const std::vector<TPoint>& at, const Colorarray& col,
                        const std::string& where) {
  SCOPED_TRACE(where);
  ASSERT_EQ(at.size(), static_cast<std::size_t>(g.VCount()) + 1);
  for (int v = 1; v <= g.VCount(); ++v) {
    EXPECT_GE(at[v].x, col.rad);
    EXPECT_LE(at[v].x, col.wi - col.rad);
    EXPECT_GE(at[v].y, col.rad);
    EXPECT_LE(at[v].y, col.he - col.rad);
    for (int u = 1; u < v; ++u)
      EXPECT_FALSE(at[u].x == at[v].x && at[u].y == at[v].y) << "v" << u << " v" << v;
  }
  for (int i = 1; i <= g.ECount(); ++i) {
    const int a = g.Num(g.E[i]->p1), b = g.Num(g.E[i]->p2);
    for (int v = 1; v <= g.VCount(); ++v)
      if (v != a && v != b) {
        // The vertex goes in as a segment of length zero, which turns Cross into a test of whether
        // the point lies on the edge.
        ASSERT_FALSE(Cross(at[a], at[b], at[v], at[v])) << "v" << v << " on e" << i;
      }
    for (int j = 1; j < i; ++j) {
      const int c = g.Num(g.E[j]->p1), d = g.Num(g.E[j]->p2);
      // Edges with a common end must meet there. If they also ran along each other, the nearer far
      // end would lie on the longer edge, and the vertex check above would catch it.
      if (a == c || a == d || b == c || b == d) continue;
      ASSERT_FALSE(Cross(at[a], at[b], at[c], at[d])) << "e" << i << " crosses e" << j;
    }
  }
}

// A random planar graph: random edges added while the graph stays planar.
TGraph RandomPlanar(test::Seed seed, int n, int tries, bool directed) {
  std::mt19937 random(seed);
  TGraph g;
  g.Orgraph = directed;
  for (int i = 1; i <= n; ++i) g.Create(30, 30);  // all at one point: the drawing must move them
  for (int t = 0; t < tries && n > 1; ++t) {
    const int a = 1 + static_cast<int>(random() % n), b = 1 + static_cast<int>(random() % n);
    // Create can return an empty handle, in which case there is nothing to test or take back.
    TR e = g.Create(g.V[a], g.V[b]);
    // Taking the edge back at once keeps the graph planar before every try, so tries limits the
    // attempts and not the edges.
    if (e && !TestPlanarity(g).planar) g.Delete(e);
  }
  return g;
}

TEST(PlanarEmbeddingPositions, RandomPlanarGraphsDrawWithoutCrossings) {
  const Colorarray& col = StandardColors();
  for (const test::Seed seed : test::Seeds(1, 120)) {
    const int n = 1 + static_cast<int>(seed % 30);
    // The tries range from 3 to 3n + 3, from nearly bare graphs to fuller ones: seed 7 has n = 8
    // and 3 · 8 + 3 = 27 tries.
    const TGraph g = RandomPlanar(seed, n, static_cast<int>(seed % 4) * n + 3, seed % 5 == 0);
    const auto at = PlanarEmbeddingPositions(g, col);
    ASSERT_TRUE(at) << seed;
    ExpectCleanDrawing(g, *at, col, testing::PrintToString(seed));
  }
}

TEST(PlanarEmbeddingPositions, LargeGraphsAndSmallSettingsStayClean) {
  // A copy, so the new radius does not reach the shared standard settings.
  Colorarray col = StandardColors();
  col.rad = 20;
  for (int n : {100, 150}) {
    // With n = 100 that is 400 tries, more than the 3n − 6 = 294 edges a simple planar graph can
    // have.
    const TGraph g = RandomPlanar(static_cast<std::uint32_t>(n), n, 4 * n, false);
    const auto at = PlanarEmbeddingPositions(g, col);
    ASSERT_TRUE(at);
    ExpectCleanDrawing(g, *at, col, "n " + std::to_string(n));
  }
}

TEST(PlanarEmbeddingPositions, NonPlanarGraphHasNone) {
  EXPECT_FALSE(PlanarEmbeddingPositions(test::Graph(6, K33()), StandardColors()));
  EXPECT_FALSE(PlanarEmbeddingPositions(test::Graph(10, test::PetersenArcs()), StandardColors()));
}

TEST(PlanarEmbeddingPositions, TinyGraphsSitInsideMargins) {
  const Colorarray& col = StandardColors();
  // Slot 0 exists even without vertices, so the size is 1 and the result is still present, unlike
  // for a non-planar graph.
  EXPECT_EQ(PlanarEmbeddingPositions(test::Graph(0, {}), col)->size(), 1u);
  // Held by value, because the optional it comes from is gone at the end of the statement.
  const auto one = *PlanarEmbeddingPositions(test::Graph(1, {}), col);
  EXPECT_EQ(one[1].x, 180);
  EXPECT_EQ(one[1].y, 180);
  const auto two = *PlanarEmbeddingPositions(test::Graph(2, {{1, 2}}), col);
  EXPECT_EQ(two[1].x, col.rad + 10);
  EXPECT_EQ(two[2].x, col.wi - col.rad - 10);
}

}  // namespace
}  // namespace uz
