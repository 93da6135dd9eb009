/*
 * Tests the numbered link lists of a graph and the small graphs built from lists of vertex and
 * edge numbers. The lists depend on two choices, which side of an arc counts and how links are
 * ordered, and one edge set is run through several combinations as text. The graph builders must
 * share the original handles instead of copying vertices and edges.
 */
#include "core/model/walk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/course_graphs.h"

namespace uz {
namespace {

using course_test::Arc;
using course_test::Build;

// Each vertex's links as "to/edge" words, vertices 1..n separated by "|".
std::string Text(const TLinks& links, int n) {
  // Each link brings its own leading space, so a vertex without links adds nothing between the
  // bars.
  std::string s;
  for (int v = 1; v <= n; ++v) {
    if (v > 1) s += " |";
    for (const TLink& l : links.Of(v))
      s += " " + std::to_string(l.to) + "/" + std::to_string(l.edge);
  }
  return s;
}

struct LinksCase {
  const char* name;
  bool directed;
  LinkSide side;
  LinkOrder order;
  std::string expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in messages
// instead of raw bytes.
void PrintTo(const LinksCase& c, std::ostream* os) {
  *os << c.name;
}

class NumberedLinksCases : public testing::TestWithParam<LinksCase> {};

// Edges out of number order, a parallel pair, a loop at 3.
const std::vector<Arc> kEdges = {{1, 3}, {2, 1}, {1, 2}, {3, 3}, {3, 1}};

TEST_P(NumberedLinksCases, GraphGivesLinksInOrder) {
  const LinksCase& c = GetParam();
  const TGraph g = Build(3, kEdges, c.directed);
  EXPECT_EQ(Text(NumberedLinks(g, NumberEdgeEnds(g), c.side, c.order), 3), c.expected);
}

// Ordering by neighbour breaks ties by edge number. Vertex 1 without direction has edges 1 and 5
// to vertex 3, and 2 and 3 to vertex 2, giving 2/2 2/3 3/1 3/5. Without direction the side makes
// no difference; with it, kIn at vertex 1 keeps only the arcs ending there, edges 2 and 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberedLinksCases,
    testing::Values(
        // A loop is listed once at its vertex.
        LinksCase{"UndirectedByEdge", false, LinkSide::kOut, LinkOrder::kByEdge,
                  " 3/1 2/2 2/3 3/5 | 1/2 1/3 | 1/1 3/4 1/5"},
        LinksCase{"UndirectedByNeighbour", false, LinkSide::kIn, LinkOrder::kByNeighbour,
                  " 2/2 2/3 3/1 3/5 | 1/2 1/3 | 1/1 1/5 3/4"},
        LinksCase{"DirectedOutByEdge", true, LinkSide::kOut, LinkOrder::kByEdge,
                  " 3/1 2/3 | 1/2 | 3/4 1/5"},
        LinksCase{"DirectedOutByNeighbour", true, LinkSide::kOut, LinkOrder::kByNeighbour,
                  " 2/3 3/1 | 1/2 | 1/5 3/4"},
        LinksCase{"DirectedInByNeighbour", true, LinkSide::kIn, LinkOrder::kByNeighbour,
                  " 2/2 3/5 | 1/3 | 1/1 3/4"},
        LinksCase{"DirectedBothByNeighbour", true, LinkSide::kBoth, LinkOrder::kByNeighbour,
                  " 2/2 2/3 3/1 3/5 | 1/2 1/3 | 1/1 1/5 3/4"}),
    [](const testing::TestParamInfo<LinksCase>& info) { return info.param.name; });

TEST(NumberedLinks, EdgeWithEndOutsideIsLeftOut) {
  TGraph g = Build(2, {{1, 2}});
  auto stray = std::make_shared<TRC>();
  stray->p1 = g.V[1];
  stray->p2 = std::make_shared<TVC>();  // a vertex of no graph
  // The edge goes straight into E as edge 2. Its known end, vertex 1, must not list it either,
  // because there is no number for the other end.
  g.E.push_back(stray);
  EXPECT_EQ(Text(NumberedLinks(g, NumberEdgeEnds(g), LinkSide::kOut, LinkOrder::kByEdge), 2),
            " 2/1 | 1/1");
}

TEST(NumberedLinks, EmptyGraphHasNoLinks) {
  const TGraph g;
  const TLinks links = NumberedLinks(g, NumberEdgeEnds(g), LinkSide::kOut, LinkOrder::kByNeighbour);
  EXPECT_TRUE(links.links.empty());
  // The start array keeps two entries even with no vertices.
  EXPECT_EQ(links.start.size(), 2u);
}

TEST(WalkGraph, HoldsTheGraphsHandlesEachVertexOnce) {
  const TGraph g = Build(3, {{1, 2}, {2, 3}, {3, 1}});
  // The closed walk names vertex 1 twice, at its start and its end, yet the result holds three
  // vertices.
  const PGraph r = WalkGraph(g, TWalk{{1, 2, 3, 1}, {1, 2, 3}}, "Цикл");
  ASSERT_EQ(r->VCount(), 3);
  ASSERT_EQ(r->ECount(), 3);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(r->V[i], g.V[i]);
    EXPECT_EQ(r->E[i], g.E[i]);
  }
  EXPECT_EQ(r->comment, "Цикл");
  EXPECT_FALSE(r->Orgraph);
  EXPECT_EQ(r->service, 0);
}

TEST(NumbersGraph, NumbersOutsideTheGraphAreSkipped) {
  const TGraph g = Build(2, {{1, 2}});
  // Only 2 and 1 are valid vertex numbers here, and they keep the order given, so vertex 2 of g
  // becomes vertex 1 of the result. Of the edges only number 1 exists.
  const std::vector<int> vertices{0, 2, 3, -1, 1}, edges{2, 1, 0};
  const PGraph r = NumbersGraph(g, vertices, edges, "");
  ASSERT_EQ(r->VCount(), 2);
  EXPECT_EQ(r->V[1], g.V[2]);
  EXPECT_EQ(r->V[2], g.V[1]);
  ASSERT_EQ(r->ECount(), 1);
  EXPECT_EQ(r->E[1], g.E[1]);
}

}  // namespace
}  // namespace uz
