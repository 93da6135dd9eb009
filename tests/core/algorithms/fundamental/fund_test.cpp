/*
 * Checks SearchFundCycles and SearchFundRazrez on hand-worked graphs, on random ones, and on a
 * triangle with edge ends outside the graph, where neighbouring algorithms are checked as well.
 * Both searches return a count and append result graphs to a list whose slot 0 stays null, so
 * results are read from slot 1. NumbersOf turns such a list into vertex and edge numbers of the
 * source graph, which lets lists holding different objects be compared by value. On random graphs
 * the expected answer comes from the step-by-step methods in namespace reference, and the counts
 * are also checked against the number of components.
 */
#include "core/algorithms/fundamental/fund.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/algorithms/connectivity/blocks.h"
#include "core/algorithms/connectivity/components.h"
#include "core/algorithms/connectivity/strong_components.h"
#include "core/algorithms/spanning/ostov.h"
#include "core/captions.h"
#include "reference/connectivity_reference.h"
#include "reference/fund_reference.h"
#include "reference/ostov_reference.h"
#include "reference/route_random.h"
#include "support/component_checks.h"
#include "support/graph_builder.h"

namespace uz {
namespace {

using test::Numbers;

// The three expectations run for whichever search filled the list, the reference included: a
// result has no comment, service 0, and is undirected even when g is directed. A list of size 0 or
// 1 gives an empty answer.
std::vector<Numbers> NumbersOf(const TGraph& g, const TArrG& list) {
  std::vector<Numbers> out;
  for (std::size_t k = 1; k < list.size(); ++k) {
    EXPECT_TRUE(list[k]->comment.empty());
    EXPECT_EQ(list[k]->service, 0);
    EXPECT_FALSE(list[k]->Orgraph);
    out.push_back(test::NumbersIn(g, *list[k]));
  }
  return out;
}

struct FundCase {
  const char* name;
  int n;
  bool directed;
  test::Arcs edges;
  std::vector<Numbers> cycles;  // vertices and edges of each cycle
  // Edge numbers of each cut, one cut per forest edge, in the order the forest took them. In
  // WeightedSquare the forest is e5 e2 e3, so the first cut belongs to e5: without it vertex 1
  // stands alone, and e1, e4 and e5 cross.
  std::vector<std::vector<int>> cuts;
};

void PrintTo(const FundCase& c, std::ostream* os) {
  *os << c.name;
}

class FundCases : public testing::TestWithParam<FundCase> {};

TEST_P(FundCases, GraphGivesCyclesAndCutsOfItsForest) {
  const FundCase& c = GetParam();
  const TGraph g = test::Graph(c.n, c.edges, {.directed = c.directed});
  TArrG cycles, cuts;
  EXPECT_EQ(SearchFundCycles(g, cycles), static_cast<int>(c.cycles.size()));
  EXPECT_EQ(NumbersOf(g, cycles), c.cycles);
  EXPECT_EQ(SearchFundRazrez(g, cuts), static_cast<int>(c.cuts.size()));
  std::vector<std::vector<int>> cutEdges;
  for (const auto& n : NumbersOf(g, cuts)) {
    // A cut carries edges only, so its numbers must show no vertices.
    EXPECT_TRUE(n.v.empty());
    cutEdges.push_back(n.e);
  }
  EXPECT_EQ(cutEdges, c.cuts);
}

// The order of the numbers matters: a cycle ends with its chord, while a cut runs in increasing
// edge number. In Triangle the forest is e1 and e3, so the cycle reads 1, 3, 2 with chord e2 last;
// removing e1 leaves vertex 2 alone, which gives the cut 1, 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, FundCases,
    testing::Values(
        FundCase{"Empty", 0, false, {}, {}, {}}, FundCase{"IsolatedVertices", 3, false, {}, {}, {}},
        FundCase{"Triangle",
                 3,
                 false,
                 {{1, 2}, {2, 3}, {3, 1}},
                 {{{1, 2, 3}, {1, 3, 2}}},
                 {{1, 2}, {2, 3}}},
        FundCase{"Path", 4, false, {{1, 2}, {2, 3}, {3, 4}}, {}, {{1}, {2}, {3}}},
        FundCase{"TwoTriangles",
                 6,
                 false,
                 {{1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 6}, {6, 4}},
                 {{{1, 2, 3}, {1, 3, 2}}, {{4, 5, 6}, {4, 6, 5}}},
                 {{1, 2}, {2, 3}, {4, 5}, {5, 6}}},
        FundCase{"DirectedAntiparallel", 2, true, {{1, 2}, {2, 1}}, {{{1, 2}, {1, 2}}}, {{1, 2}}},
        // Weighted square with diagonal: tree e5 e2 e3; the cycles follow the tree order.
        FundCase{"WeightedSquare",
                 4,
                 false,
                 {{1, 2, 4}, {2, 3, 1}, {3, 4, 2}, {4, 1, 3}, {1, 3, 1}},
                 {{{1, 3, 2}, {5, 2, 1}}, {{1, 3, 4}, {5, 3, 4}}},
                 {{1, 4, 5}, {1, 2}, {3, 4}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SearchFundCycles, ListIsAppendedNotCleared) {
  const TGraph g = test::Graph(3, {{1, 2}, {2, 3}, {3, 1}});
  auto earlier = std::make_shared<TGraph>();
  // Starts with the null slot and one earlier result, so one cycle and two cuts bring the size
  // from 2 to 5. A list with no slots at all first gains the null slot, and its single cycle lands
  // at index 1.
  TArrG list{nullptr, earlier};
  EXPECT_EQ(SearchFundCycles(g, list), 1);
  EXPECT_EQ(SearchFundRazrez(g, list), 2);
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(list[1], earlier);
  TArrG empty;
  SearchFundCycles(g, empty);
  ASSERT_EQ(empty.size(), 2u);
  EXPECT_EQ(empty[0], nullptr);
}

TEST(SearchFundCycles, ListLinesAreTheFixedTexts) {
  EXPECT_STREQ(captions::kFundCycle, "Фундаментальный цикл ");
  EXPECT_STREQ(captions::kFundRazrez, "Фундаментальный разрез ");
}

TEST(SearchFundCycles, RandomGraphsMatchStepByStepMethod) {
  for (const test::Seed seed : test::Seeds(3000, 3299)) {
    reference::RandomGraphOptions o;
    // The remainder can be 0, so the empty graph is among the cases.
    o.vertices = static_cast<int>(seed % 13);
    o.edgePercent = 10 + static_cast<int>(seed % 6) * 14;
    o.directed = seed % 2 == 1;
    o.weighted = true;
    // A limit of 1 makes equal weights common, so the choice between equally light edges has to
    // agree with the reference too.
    o.maxWeight = seed % 3 == 0 ? 1 : 20;
    const TGraph g = test::RandomGraph(seed, o);
    SCOPED_TRACE(testing::Message() << seed << ": " << test::Describe(g));
    TArrG fast, slow;
    const int cycles = SearchFundCycles(g, fast);
    EXPECT_EQ(cycles, reference::SearchFundCycles(g, slow));
    EXPECT_EQ(NumbersOf(g, fast), NumbersOf(g, slow));
    TArrG fastCuts, slowCuts;
    const int cuts = SearchFundRazrez(g, fastCuts);
    EXPECT_EQ(cuts, reference::SearchFundRazrez(g, slowCuts));
    EXPECT_EQ(NumbersOf(g, fastCuts), NumbersOf(g, slowCuts));
    // m − n + k and n − k.
    int components = 0;
    {
      // Disjoint sets over vertex numbers, which start at 1; each vertex begins as its own root.
      // This counts the components without using the searches under test.
      std::vector<int> part(static_cast<std::size_t>(g.VCount()) + 1);
      for (int v = 0; v <= g.VCount(); ++v) part[v] = v;
      auto find = [&](int v) {
        while (part[v] != v) v = part[v];
        return v;
      };
      // Joins the two roots. An edge inside one component sets a root to itself, so chords and
      // parallel edges change nothing.
      for (int j = 1; j <= g.ECount(); ++j) part[find(g.Num(g.E[j]->p1))] = find(g.Num(g.E[j]->p2));
      // One root remains per component.
      for (int v = 1; v <= g.VCount(); ++v) components += find(v) == v;
    }
    // For a connected triangle this gives 3 - 3 + 1 = 1 cycle and 3 - 1 = 2 cuts.
    EXPECT_EQ(cycles, g.ECount() - g.VCount() + components);
    EXPECT_EQ(cuts, g.VCount() - components);
  }
}

// Deeper trees, where the tree paths of the chords are long and merge from both ends.
TEST(SearchFundRazrez, RandomSparseGraphsOf40VerticesMatchStepByStepMethod) {
  for (const test::Seed seed : test::Seeds(4000, 4015)) {
    reference::RandomGraphOptions o;
    o.vertices = 30 + static_cast<int>(seed % 11);
    o.edgePercent = 6 + static_cast<int>(seed % 3) * 2;
    o.directed = seed % 2 == 1;
    o.weighted = true;
    o.maxWeight = seed % 4 == 0 ? 1 : 50;
    const TGraph g = test::RandomGraph(seed, o);
    SCOPED_TRACE(testing::Message() << seed << ": " << test::Describe(g));
    TArrG fast, slow;
    EXPECT_EQ(SearchFundCycles(g, fast), reference::SearchFundCycles(g, slow));
    EXPECT_EQ(NumbersOf(g, fast), NumbersOf(g, slow));
    TArrG fastCuts, slowCuts;
    EXPECT_EQ(SearchFundRazrez(g, fastCuts), reference::SearchFundRazrez(g, slowCuts));
    EXPECT_EQ(NumbersOf(g, fastCuts), NumbersOf(g, slowCuts));
  }
}

// Edges whose end is not a vertex of the graph (a foreign vertex, no vertex at all) belong
// to no component, tree, block, cycle or cut, and crash nothing.
TEST(ForeignEdgeEnds, TriangleWithForeignEdgesMatchesStepByStepMethods) {
  TGraph g = test::Graph(3, {{1, 2, 5}, {2, 3, 5}, {3, 1, 5}});
  TGraph other = test::Graph(1);
  auto foreign = std::make_shared<TRC>();
  foreign->p1 = g.V[1];
  foreign->p2 = other.V[1];
  // An algorithm that let this edge in would pick it first, so the spanning tree check below would
  // notice.
  foreign->ves = -100;  // the lightest edge at vertex 1
  auto loose = std::make_shared<TRC>();
  loose->p2 = g.V[2];
  // Inserted after the unused slot 0, the foreign edge becomes e1 and shifts the triangle's edges
  // to e2, e3 and e4; the loose edge, with only p2 set, becomes e5.
  g.E.insert(g.E.begin() + 1, foreign);
  g.E.push_back(loose);
  for (bool directed : {false, true}) {
    g.Orgraph = directed;
    SCOPED_TRACE(directed ? "directed" : "undirected");
    TArrG fast, slow;
    SearchComponents(g, fast);
    reference::SearchComponents(g, slow);
    EXPECT_EQ(test::ListIn(g, fast), test::ListIn(g, slow));
    SearchStrongComponents(g, fast);
    reference::SearchStrongComponents(g, slow);
    EXPECT_EQ(test::ListIn(g, fast), test::ListIn(g, slow));
    SearchDvusvyaz(g, fast);
    reference::SearchDvusvyaz(g, slow);
    ASSERT_EQ(fast.size(), 2u);
    EXPECT_EQ(fast[1]->comment, slow[1]->comment);
    TResultStore trees;
    SearchOstovs(g, SearchControl{}, trees);
    reference::SearchOstovs(g, slow);
    // The store counts from 0 and the reference list from 1, hence the size less one here and the
    // shift by one in the texts.
    ASSERT_EQ(trees.size(), slow.size() - 1);
    for (std::size_t i = 0; i < trees.size(); ++i) EXPECT_EQ(trees.Text(i), slow[i + 1]->comment);
    // The triangle's weights are all 5, so the two edges at vertex 1 make the tree: e2 joins
    // vertex 2 and e4 joins vertex 3.
    EXPECT_EQ(SearchMinOstov(g)->comment, " e2 e4");
    // The fundamental searches append, so results left from the previous algorithm must go before
    // the lists are compared.
    fast.clear();
    slow.clear();
    EXPECT_EQ(SearchFundCycles(g, fast), reference::SearchFundCycles(g, slow));
    EXPECT_EQ(NumbersOf(g, fast), NumbersOf(g, slow));
    fast.clear();
    slow.clear();
    EXPECT_EQ(SearchFundRazrez(g, fast), reference::SearchFundRazrez(g, slow));
    EXPECT_EQ(NumbersOf(g, fast), NumbersOf(g, slow));
  }
}

}  // namespace
}  // namespace uz
