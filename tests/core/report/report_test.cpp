/*
 * Tests the report layer, which turns a graph into the captions, lists and grids of each tab.
 * Analyse takes the graph, the Compute functions derive one tab from that analysis, and
 * BuildReport runs the tabs named in a request, while StartReport with ComputeTab does it step by
 * step. List entries give text and numbers at once and build a graph when asked, from handles they
 * keep, so they must survive edits of the source graph. Long searches also take a SearchControl,
 * whose pump callback may change the graph in mid-search and whose stop callback ends the work.
 */
#include "core/report/report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/captions.h"
#include "core/report/course_report.h"
#include "reference/route_random.h"
#include "support/graph_builder.h"

namespace uz {
namespace {

// Keeps the list order, so comparing the result checks the order of the entries as well as their
// texts.
std::vector<std::string> Texts(const TEntryList& list) {
  std::vector<std::string> t;
  for (std::size_t i = 0; i < list.size(); ++i) t.push_back(list.Text(i));
  return t;
}

// Neither callback is set, so searches given this control run to their end.
const SearchControl kNoControl;

TEST(ComputeAction, EmptyGraph) {
  TGraph g;
  const TActionReport r = ComputeAction(Analyse(g), kNoControl);
  EXPECT_EQ(r.completeCaption, "Не Клика");
  EXPECT_EQ(r.regularCaption, "Не однородный");
  EXPECT_EQ(r.componentCountCaption, "Количество компонент связности 0");
  // The connected caption is filled for one component only; zero components leave it empty, just
  // as two do further down.
  EXPECT_EQ(r.connectedCaption, "");
  EXPECT_EQ(r.vertexCount, 0);
  EXPECT_EQ(r.edgeCount, 0);
  EXPECT_TRUE(r.components.empty());
  EXPECT_TRUE(r.blocks.empty());
  const TMatrixTab m = ComputeMatrixTab(g);
  // The headers remain without vertices: one header row, and two columns for the row headings and
  // the degree. The incidence grid has no degree column, hence 1 by 1.
  EXPECT_EQ(m.adjacency.rows, 1);
  EXPECT_EQ(m.adjacency.cols, 2);
  EXPECT_EQ(m.adjacency.Cell(0, 1), "deg");
  EXPECT_EQ(m.adjacency.Cell(0, 0), "");
  EXPECT_EQ(m.incidence.Cell(0, 0), "");
  EXPECT_EQ(m.incidence.rows, 1);
  EXPECT_EQ(m.incidence.cols, 1);
  EXPECT_EQ(ComputePlanarTab(Analyse(g), kNoControl).verdict, "Граф может быть планарен");
}

TEST(ComputeAction, SingleVertex) {
  TGraph g;
  g.Create(5, 5);
  const TActionReport r = ComputeAction(Analyse(g), kNoControl);
  // A lone vertex counts as complete, as regular of degree 0 and as a block of its own.
  EXPECT_EQ(r.completeCaption, "Клика 1");
  EXPECT_EQ(r.regularCaption, "0 однородный");
  EXPECT_EQ(r.connectedCaption, "Граф связен");
  EXPECT_EQ(r.components.size(), 1u);
  EXPECT_EQ(r.blocks.size(), 1u);
}

TEST(ComputeAction, Cycle4ThenSplitByDeletingEdges) {
  TGraph g = test::Graph(4, test::CycleArcs(4));
  TActionReport r = ComputeAction(Analyse(g), kNoControl);
  EXPECT_EQ(r.completeCaption, "Не Клика");
  EXPECT_EQ(r.regularCaption, "2 однородный");
  EXPECT_EQ(r.connectedCaption, "Граф связен");
  EXPECT_EQ(r.minTreesCaption, "Cлучайный Остов");
  const TSetsTab sets = ComputeSetsTab(Analyse(g), kNoControl);
  // In the cycle 1-2-3-4 only opposite vertices are not adjacent, so there are two maximal
  // independent sets. Both have two members, which makes the largest list equal to the full one.
  EXPECT_EQ(Texts(sets.independentSets), (std::vector<std::string>{"v1 v3", "v2 v4"}));
  EXPECT_EQ(Texts(sets.largestIndependentSets), Texts(sets.independentSets));
  // One vertex covers itself and two neighbours, three of the four, so no single vertex dominates
  // the cycle.
  for (std::size_t i = 0; i < sets.smallestDominatingSets.size(); ++i)
    EXPECT_EQ(sets.smallestDominatingSets.VertexNumbers(i).size(), 2u);

  // Removing any two edges of a cycle leaves exactly two pieces, so the result does not depend on
  // how edges are renumbered after the first deletion.
  g.Delete(g.E[1]);
  g.Delete(g.E[2]);
  r = ComputeAction(Analyse(g), kNoControl);
  EXPECT_EQ(r.connectedCaption, "");
  EXPECT_EQ(r.componentCountCaption, "Количество компонент связности 2");
  EXPECT_TRUE(r.blocks.empty());
}

TEST(ComputeAction, DirectedListsComponentsThenStrongOnes) {
  const TGraph g = test::Graph(3, {{1, 2}, {2, 1}, {2, 3}}, {.directed = true});
  const TActionReport r = ComputeAction(Analyse(g), kNoControl);
  // The list mixes both kinds of component: one when directions are ignored, then the strong ones
  // {1, 2} and {3}. The count and the connected caption below follow the strong components, so the
  // graph is not reported as connected.
  EXPECT_EQ(Texts(r.components),
            (std::vector<std::string>{"Компонента связности 1", "Сильно связная компонента 1",
                                      "Сильно связная компонента 2"}));
  EXPECT_EQ(r.componentCount, 2);
  EXPECT_EQ(r.connectedCaption, "");
  EXPECT_FALSE(r.enabled.planarTab || r.enabled.ostovTab || r.enabled.coloring ||
               r.enabled.independent);
  EXPECT_TRUE(r.enabled.reverseEdges);
  const TSetsTab sets = ComputeSetsTab(Analyse(g), kNoControl);
  // Independent sets are not listed for a directed graph, while dominating sets still are.
  EXPECT_TRUE(sets.independentSets.empty());
  EXPECT_FALSE(sets.dominatingSets.empty());
}

TEST(ComputeAction, WeightedAndNetworkSwitchTheShortestPathControls) {
  TGraph g = test::Graph(3, test::CycleArcs(3));
  g.Vzves = true;
  EXPECT_TRUE(ComputeAction(Analyse(g), kNoControl).enabled.minPath);
  EXPECT_EQ(ComputeAction(Analyse(g), kNoControl).minTreesCaption, "Минимальный Остов");
  // The weighted flag stays on; the network flag alone switches the shortest path off and the
  // network tab on.
  g.Web = true;
  const TActionReport r = ComputeAction(Analyse(g), kNoControl);
  EXPECT_FALSE(r.enabled.minPath);
  EXPECT_TRUE(r.enabled.webTab);
}

using Cells = std::vector<std::vector<std::string>>;

// Reads every cell through Cell, headers included, so a comparison covers the whole grid.
Cells AllCells(const TGrid& grid) {
  Cells out(static_cast<std::size_t>(grid.rows));
  for (int r = 0; r < grid.rows; ++r)
    for (int c = 0; c < grid.cols; ++c) out[static_cast<std::size_t>(r)].push_back(grid.Cell(r, c));
  return out;
}

// The grids as the dense matrices give them: headers "v<i>", "e<j>", "deg", the matrices'
// entries, the degree as the number of edges at the vertex (a loop once).
Cells DenseAdjacency(const TGraph& g) {
  const int n = g.VCount();
  const TMatrixC a = g.GetMatrixSm();
  const TMatrixC b = g.GetMatrixInc();
  // The extra columns are the row heading at 0 and the degree at n + 1.
  Cells cells(static_cast<std::size_t>(n) + 1, std::vector<std::string>(n + 2));
  cells[0][n + 1] = "deg";
  for (int i = 1; i <= n; ++i) {
    cells[0][i] = cells[i][0] = "v" + std::to_string(i);
    int deg = 0;
    // Counting non-zero entries, not summing them, keeps the 1 and -1 of arcs from cancelling, and
    // counts a loop once.
    for (int j = 1; j <= g.ECount(); ++j) deg += b(i, j) != 0;
    cells[i][n + 1] = std::to_string(deg);
    for (int j = 1; j <= n; ++j) cells[i][j] = std::to_string(a(i, j));
  }
  return cells;
}

Cells DenseIncidence(const TGraph& g) {
  const int n = g.VCount();
  const int m = g.ECount();
  const TMatrixC b = g.GetMatrixInc();
  Cells cells(static_cast<std::size_t>(n) + 1, std::vector<std::string>(m + 1));
  for (int j = 1; j <= m; ++j) cells[0][j] = "e" + std::to_string(j);
  for (int i = 1; i <= n; ++i) {
    cells[i][0] = "v" + std::to_string(i);
    for (int j = 1; j <= m; ++j) cells[i][j] = std::to_string(b(i, j));
  }
  return cells;
}

// Random graphs with loops and parallel edges added, directed and undirected.
class MatrixTab : public ::testing::TestWithParam<bool> {};

TEST_P(MatrixTab, RandomGraphsGridsEqualTheDenseMatrices) {
  for (const test::Seed seed : test::Seeds(1, 40)) {
    SCOPED_TRACE(seed);
    reference::RandomGraphOptions options;
    // Sizes cycle through 1 to 9 vertices and the edge percentage stays within 10 to 69. Seed 9
    // gives 1 vertex and 10 + 63 % 60 = 13 percent.
    options.vertices = 1 + static_cast<int>(seed % 9);
    options.edgePercent = static_cast<int>(10 + seed * 7 % 60);
    options.directed = GetParam();
    TGraph g = test::RandomGraph(seed, options);
    // Seeded from the same number as the graph, so the seed in the trace is enough to repeat a
    // failure.
    std::mt19937 random(seed);
    const int n = g.VCount();
    // Edges no editor makes, which the matrices still read: loops, parallel edges and an
    // end that is not a vertex of the graph.
    const auto edge = [&g](TV a, TV b) { g.E.push_back(std::make_shared<TRC>(TRC{a, b})); };
    for (int k = 0; k < 3; ++k) {
      const int a = 1 + static_cast<int>(random() % static_cast<unsigned>(n));
      const int b = 1 + static_cast<int>(random() % static_cast<unsigned>(n));
      // Each round adds a sure loop and a free pair, which may repeat an existing edge or be a
      // loop too.
      edge(g.V[a], g.V[a]);
      edge(g.V[a], g.V[b]);
    }
    // One edge has its unknown end second and the other has it first, so both ends are tried.
    edge(g.V[1], std::make_shared<TVC>());
    edge(std::make_shared<TVC>(), g.V[n]);
    const TMatrixTab tab = ComputeMatrixTab(g);
    EXPECT_EQ(AllCells(tab.adjacency), DenseAdjacency(g));
    EXPECT_EQ(AllCells(tab.incidence), DenseIncidence(g));
    EXPECT_EQ(tab.adjacency.fixedRows, 1);
    EXPECT_EQ(tab.adjacency.fixedCols, 1);
    EXPECT_EQ(tab.incidence.fixedRows, 1);
    EXPECT_EQ(tab.incidence.fixedCols, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Directions, MatrixTab, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Directed" : "Undirected"; });

// The grids hold O(n + m) data whatever their size: 10⁴ × 10⁵ incidence cells made on
// demand, each the same as a small graph's (a cell outside the grid is empty).
TEST(ComputeMatrixTab, LargestGraphGridsAreMadeCellByCell) {
  TGraph g;
  g.Orgraph = true;
  // Remainder and quotient by 300 give every vertex its own point; vertex 301, for example, lands
  // on (1, 1).
  for (int i = 1; i <= kMaxVertices; ++i) g.Create(i % 300, i / 300);
  // Edges are pushed directly into E. The first, j = 0, runs from v1 to v(1 + 3) = v4.
  for (int j = 0; j < kMaxEdges; ++j)
    g.E.push_back(
        std::make_shared<TRC>(TRC{g.V[1 + j % kMaxVertices], g.V[1 + (j * 7 + 3) % kMaxVertices]}));
  const TMatrixTab tab = ComputeMatrixTab(g);
  EXPECT_EQ(tab.incidence.rows, kMaxVertices + 1);
  EXPECT_EQ(tab.incidence.cols, kMaxEdges + 1);
  EXPECT_EQ(tab.incidence.Cell(0, kMaxEdges), "e100000");
  EXPECT_EQ(tab.incidence.Cell(kMaxVertices, 0), "v10000");
  // Edge 100000 (j = 99999) leaves v10000 for v(1 + (699993 + 3) % 10000) = v9997.
  EXPECT_EQ(tab.incidence.Cell(kMaxVertices, kMaxEdges), "1");
  EXPECT_EQ(tab.incidence.Cell(9997, kMaxEdges), "-1");
  EXPECT_EQ(tab.incidence.Cell(1, kMaxEdges), "0");
  // Ten parallel arcs run from v10000 to v9997: j = 9999 gives (69993 + 3) % 10000 = 9996, and
  // adding 10000 to j changes nothing. The adjacency cell still holds 1, not 10.
  EXPECT_EQ(tab.adjacency.Cell(kMaxVertices, 9997), "1");
  EXPECT_EQ(tab.adjacency.Cell(9997, kMaxVertices), "0");
  EXPECT_EQ(tab.adjacency.Cell(0, kMaxVertices + 1), "deg");
  // One row past the last and column -1 both lie outside the grid and must read as empty text.
  EXPECT_EQ(tab.incidence.Cell(kMaxVertices + 1, 0), "");
  EXPECT_EQ(tab.incidence.Cell(0, -1), "");
  EXPECT_EQ(TGrid{}.Cell(0, 0), "") << "a grid without a cell function is empty";
}

TEST(VertexChoices, StartChoiceSortsByText) {
  TGraph g;
  for (int i = 1; i <= 10; ++i) g.Create(i, i);
  std::vector<std::string> sorted, plain;
  for (const auto& c : VertexChoices(g, true)) sorted.push_back(c.text);
  for (const auto& c : VertexChoices(g, false)) plain.push_back(c.text);
  // Sorting compares characters, which puts v10 between v1 and v2; the unsorted choice keeps the
  // vertex numbers in order.
  EXPECT_EQ(sorted, (std::vector<std::string>{"v1", "v10", "v2", "v3", "v4", "v5", "v6", "v7", "v8",
                                              "v9"}));
  EXPECT_EQ(plain.front(), "v1");
  EXPECT_EQ(plain.back(), "v10");
}

TEST(ComputeSetsTab, DominatingListIsSortedAndSmallestKeepDiscoveryOrder) {
  TGraph g;
  g.Create(3);
  const TSetsTab sets = ComputeSetsTab(Analyse(g), kNoControl);
  const auto texts = Texts(sets.dominatingSets);
  EXPECT_TRUE(std::is_sorted(texts.begin(), texts.end()));
  // Texts of dominating sets start with a space, unlike those of independent sets, so expected
  // strings must keep it.
  EXPECT_EQ(texts.front(), " v1");
  // Removing members from the whole set, first the lowest: {2, 3} before {1, 3}…, so the
  // single vertices come up as v3, v2, v1.
  EXPECT_EQ(Texts(sets.smallestDominatingSets), (std::vector<std::string>{" v3", " v2", " v1"}));
}

// The graph is made by a plain function pointer, called inside the test body. Lambdas in the table
// must therefore capture nothing, or they will not convert.
struct SetsTabCase {
  const char* name;
  TGraph (*graph)();
  std::vector<std::string> independentSets, largestIndependentSets, dominatingSets,
      smallestDominatingSets;
};

void PrintTo(const SetsTabCase& c, std::ostream* os) {
  *os << c.name;
}

// Independent sets are maximal ones: {1, 3} and {2} in the path, but not {1} alone. The dominating
// lists leave out the set of all vertices, so two isolated vertices, which need both members, give
// two empty lists.
const SetsTabCase kSetsTabs[] = {
    // dominating sets found as {2, 3}, {2}, {1, 3}, {1, 2}: the list sorts them by text, the
    // smallest is {2} alone
    {"Path3",
     [] {
       return test::Graph(3, {{1, 2}, {2, 3}});
     },
     {"v1 v3", "v2"},
     {"v1 v3"},
     {" v1 v2", " v1 v3", " v2", " v2 v3"},
     {" v2"}},
    // the largest independent set comes second and replaces the first
    {"StarAtV1",
     [] {
       // Each proper subset with the centre dominates, which makes 15 sets, and the four leaves
       // together are the sixteenth.
       return test::Graph(5, {{1, 2}, {1, 3}, {1, 4}, {1, 5}});
     },
     {"v1", "v2 v3 v4 v5"},
     {"v2 v3 v4 v5"},
     {" v1", " v1 v2", " v1 v2 v3", " v1 v2 v3 v4", " v1 v2 v3 v5", " v1 v2 v4", " v1 v2 v4 v5",
      " v1 v2 v5", " v1 v3", " v1 v3 v4", " v1 v3 v4 v5", " v1 v3 v5", " v1 v4", " v1 v4 v5",
      " v1 v5", " v2 v3 v4 v5"},
     {" v1"}},
    // directed: no independent sets; both dominating sets are smallest, in discovery order
    {"DirectedPath3",
     [] {
       // A vertex covers itself and the heads of its arcs. Nothing points to v1, so it must be a
       // member, and v3 needs itself or v2. Removing the lowest member first finds {1, 3} before
       // {1, 2}, while the sorted list reverses them.
       return test::Graph(3, {{1, 2}, {2, 3}}, {.directed = true});
     },
     {},
     {},
     {" v1 v2", " v1 v3"},
     {" v1 v3", " v1 v2"}},
    {"TwoIsolated", [] { return test::Graph(2); }, {"v1 v2"}, {"v1 v2"}, {}, {}},
};

class SetsTab : public testing::TestWithParam<SetsTabCase> {};

TEST_P(SetsTab, GraphFillsTheFourLists) {
  const SetsTabCase& c = GetParam();
  const TGraph g = c.graph();
  const TSetsTab tab = ComputeSetsTab(Analyse(g), kNoControl);
  EXPECT_EQ(Texts(tab.independentSets), c.independentSets);
  EXPECT_EQ(Texts(tab.largestIndependentSets), c.largestIndependentSets);
  EXPECT_EQ(Texts(tab.dominatingSets), c.dominatingSets);
  EXPECT_EQ(Texts(tab.smallestDominatingSets), c.smallestDominatingSets);
  // every entry shows the working graph's own vertices
  for (const TEntryList* list : {&tab.independentSets, &tab.largestIndependentSets,
                                 &tab.dominatingSets, &tab.smallestDominatingSets})
    for (std::size_t i = 0; i < list->size(); ++i) {
      const PGraph set = list->Graph(i);
      // The graph is built on demand and carries the entry's text as its comment.
      EXPECT_EQ(set->comment, list->Text(i));
      for (int k = 1; k <= set->VCount(); ++k) EXPECT_TRUE(g.ExistV(set->V[k])) << list->Text(i);
    }
}

INSTANTIATE_TEST_SUITE_P(Graphs, SetsTab, testing::ValuesIn(kSetsTabs),
                         [](const auto& info) { return std::string(info.param.name); });

struct PlanarTabCase {
  const char* name;
  TGraph (*graph)();
  std::vector<std::string> cliques;
  const char* verdict;
};

void PrintTo(const PlanarTabCase& c, std::ostream* os) {
  *os << c.name;
}

// The verdict here rests on cliques alone: K5 rules planarity out, while K3,3 has no clique worth
// listing and stays undecided. The exact verdict is a separate field with its own cases further
// down.
const PlanarTabCase kPlanarTabs[] = {
    {"Empty", [] { return test::Graph(0); }, {}, "Граф может быть планарен"},
    {"K4ThenSmallerTriangle",
     [] {
       // The triangle {4, 5, 6} shares v4 with the clique {1, 2, 3, 4} but is not larger, so it
       // adds no entry.
       return test::Graph(6,
                          {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}, {4, 5}, {4, 6}, {5, 6}});
     },
     {"Клика 4"},
     "Граф может быть планарен"},
    {"TriangleThenK4",
     [] {
       // Here the triangle {1, 5, 6} comes first, and the larger {2, 3, 4, 5} is added after it,
       // so both are listed.
       return test::Graph(6,
                          {{1, 5}, {1, 6}, {5, 6}, {2, 3}, {2, 4}, {2, 5}, {3, 4}, {3, 5}, {4, 5}});
     },
     {"Клика 3", "Клика 4"},
     "Граф может быть планарен"},
    {"K5",
     [] {
       TGraph g;
       g.Create(5);
       return g;
     },
     {"Клика 5"},
     "Граф не планарен"},
    {"K33",
     [] { return std::move(*CreateKlika33(StandardColors(), false, false)); },
     {},
     "Граф может быть планарен"},
};

class PlanarTab : public testing::TestWithParam<PlanarTabCase> {};

TEST_P(PlanarTab, GraphGivesTheCliquesAndTheVerdict) {
  const PlanarTabCase& c = GetParam();
  const TGraph g = c.graph();
  const TPlanarTab tab = ComputePlanarTab(Analyse(g), kNoControl);
  EXPECT_EQ(Texts(tab.cliques), c.cliques);
  EXPECT_EQ(tab.verdict, c.verdict);
  // a clique entry holds the working graph's edges between all its members
  for (std::size_t i = 0; i < tab.cliques.size(); ++i) {
    const PGraph k = tab.cliques.Graph(i);
    const int size = k->VCount();
    // A clique of 4 members must hold 4 * 3 / 2 = 6 edges; fewer would mean that an edge between
    // members was lost.
    EXPECT_EQ(k->ECount(), size * (size - 1) / 2) << tab.cliques.Text(i);
    for (int j = 1; j <= k->ECount(); ++j) EXPECT_TRUE(g.ExistE(k->E[j]));
  }
}

INSTANTIATE_TEST_SUITE_P(Graphs, PlanarTab, testing::ValuesIn(kPlanarTabs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ComputeMinOstovTab, WeightedTextsCarryTheWeightAndWorkingGraphNumbers) {
  // e1 (weight 5) in the second component, e2 (weight 2) in the first.
  const TGraph g = test::Graph(4, {{3, 4, 5}, {1, 2, 2}}, {.weighted = true});
  TActionReport action = ComputeAction(Analyse(g), kNoControl);
  const TEntryList trees = ComputeMinTrees(action);
  // Trees follow the order of the components, not of the edges, so the one holding v1 comes first
  // with e2. The names are numbers in the whole graph, not inside a component.
  EXPECT_EQ(Texts(trees), (std::vector<std::string>{" e2 Вес 2", " e1 Вес 5"}));
  // List positions start at 0 while edge numbers start at 1, so the second entry holds edge 1.
  EXPECT_EQ(trees.EdgeNumbers(1), std::vector<int>{1});
}

TEST(TEntryList, StaleEntriesKeepTheirHandlesAlive) {
  auto g = std::make_unique<TGraph>();
  g->Create(4);
  const TOstovSearchReport ostovs = RunOstovSearch(*g, kNoControl);
  // Cayley's formula gives 4^(4 - 2) = 16 spanning trees for K4.
  ASSERT_EQ(ostovs.trees.size(), 16u);
  const TV v1 = g->V[1];
  // The graph loses a vertex, is emptied in place and is then destroyed. Only after that is an
  // entry's graph built, so it can rely on nothing but the handles kept by the list.
  g->Delete(g->V[1]);
  g->Create();
  g.reset();
  const PGraph tree = ostovs.trees.Graph(0);
  ASSERT_EQ(tree->VCount(), 4);
  EXPECT_EQ(tree->V[1], v1);
  // The first vertex of the K4 layout has x = 150, which shows that the vertex's data is still
  // intact.
  EXPECT_EQ(tree->V[1]->x, 150);
}

TEST(RunRouteSearch, LabelsAndRouteGraphs) {
  TGraph g = test::Graph(3, test::CycleArcs(3));
  const TRouteSearchReport r = RunRouteSearch(g, 3, kNoControl);
  // A route of three edges goes once round the triangle: three starting vertices times two
  // directions make 6.
  EXPECT_EQ(r.foundCaption, "Найдено 6 маршрутов");
  EXPECT_EQ(r.listedCaption, "Выведено 6");
  const PGraph route = r.routes.Graph(0);
  EXPECT_EQ(route->comment, r.routes.Text(0));
  EXPECT_EQ(route->ECount(), 3);
  EXPECT_EQ(route->V[1], g.V[1]);
}

// The long searches pump messages, and a message may replace the graph in place: the report
// still names the graph as it was when the search began.
struct SearchUnderReplacement {
  const char* name;
  int vertices;    // searched: the complete graph on this many vertices
  int entryEdges;  // edges of every entry
  // Returns the number of entries found and fills firstEntries only if there are some.
  std::size_t (*run)(const TGraph& g, const SearchControl& control,
                     std::vector<PGraph>& firstEntries);
};

void PrintTo(const SearchUnderReplacement& c, std::ostream* os) {
  *os << c.name;
}

class SearchSnapshot : public ::testing::TestWithParam<SearchUnderReplacement> {};

TEST_P(SearchSnapshot, CompleteGraphReplacedDuringTheSearchKeepsTheEntriesOfTheSearchedGraph) {
  const SearchUnderReplacement& c = GetParam();
  TGraph g;
  g.Create(c.vertices);
  // A copy of the handles keeps the old vertices alive and comparable after the pump has replaced
  // the contents of g.
  const TArrV searched = g.V;
  int pumps = 0;
  SearchControl control;
  // The first message round replaces the graph by two isolated vertices, the second stops.
  control.pump = [&] {
    if (++pumps == 1) {
      g.Create();
      g.Create(1, 1);
      g.Create(2, 2);
    }
  };
  // Stopping at the second round leaves the search some time to work after the replacement, when
  // reading g again would show up as wrong vertices.
  control.stopRequested = [&] { return pumps >= 2; };
  std::vector<PGraph> entries;
  const std::size_t found = c.run(g, control, entries);
  // Without a pump the graph is never replaced, and the checks below would pass without testing
  // anything.
  ASSERT_GE(pumps, 1) << "the search never pumped";
  ASSERT_GT(found, 0u);
  for (const PGraph& entry : entries) {
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->ECount(), c.entryEdges);
    // The search range starts at begin() + 1 because slot 0 holds no vertex.
    for (int i = 1; i <= entry->VCount(); ++i)
      EXPECT_NE(std::find(searched.begin() + 1, searched.end(), entry->V[i]), searched.end())
          << "entry vertex " << i << " is not of the searched graph";
  }
}

// First and last entries of each list, built as a hover builds them.
std::vector<PGraph> Ends(const TEntryList& list) {
  // The list must not be empty, since size() - 1 would wrap around; both callers check that first.
  return {list.Graph(0), list.Graph(list.size() - 1)};
}

// The sizes must be large enough for the search to pump before it ends. K8 has 8^6 = 262144
// spanning trees of 7 edges each, and the routes in K7 are 10 edges long.
INSTANTIATE_TEST_SUITE_P(
    LongSearches, SearchSnapshot,
    ::testing::Values(SearchUnderReplacement{"SpanningTrees", 8, 7,
                                             [](const TGraph& g, const SearchControl& control,
                                                std::vector<PGraph>& entries) {
                                               const TOstovSearchReport r =
                                                   RunOstovSearch(g, control);
                                               if (!r.trees.empty()) entries = Ends(r.trees);
                                               return r.trees.size();
                                             }},
                      SearchUnderReplacement{"Routes", 7, 10,
                                             [](const TGraph& g, const SearchControl& control,
                                                std::vector<PGraph>& entries) {
                                               const TRouteSearchReport r =
                                                   RunRouteSearch(g, 10, control);
                                               if (!r.routes.empty()) entries = Ends(r.routes);
                                               return r.routes.size();
                                             }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RunMaxFlow, SourceOutsideTheGraphChangesNothing) {
  TGraph g = test::Graph(3, test::CycleArcs(3));
  g.Web = true;
  // Vertex numbers start at 1, so source 0 names no vertex; the caption then stays unset instead
  // of reporting a flow of zero.
  const TMaxFlowReport r = RunMaxFlow(g, 0, 2);
  EXPECT_FALSE(r.flowCaption.has_value());
  EXPECT_TRUE(r.cut.empty());
}

TEST(ComputeMinTrees, ComponentsKeepNoTreeSoTheActionStaysAsFound) {
  TGraph g = test::Graph(4, test::CycleArcs(4));
  const TActionReport action = ComputeAction(Analyse(g), kNoControl);
  const TEntryList trees = ComputeMinTrees(action);
  ASSERT_EQ(trees.size(), 1u);
  EXPECT_EQ(trees.Graph(0)->ECount(), 3);
  // The tree must not be stored in the component graph, because the same action serves again in
  // the second call below.
  EXPECT_EQ(action.componentGraphs[1]->minOstov, nullptr);
  EXPECT_EQ(Texts(ComputeMinTrees(action)), Texts(trees)) << "the same trees again";
}

TEST(Tabs, TableIsInTheWindowsOrderWithTheWindowsCaptions) {
  const std::vector<std::string> captions = {
      "Матрицы", "Маршруты",  "Эйлер, Гамильтон", "Обходы",  "Расстояния", "Планарность",
      "Остовы",  "Связность", "Фунд. множества",  "Шаблоны", "Настройки",  "Печать",
      "Сеть",    "Параметры", "Незав. Домин. мн"};
  // The sizes must match before the loop, which indexes the table by the position of each caption.
  ASSERT_EQ(Tabs().size(), captions.size());
  for (std::size_t i = 0; i < captions.size(); ++i) {
    const TTab& tab = Tabs()[i];
    EXPECT_EQ(tab.caption, captions[i]);
    // Comparing addresses shows that Tab returns the table's own entry and not an equal one
    // elsewhere.
    EXPECT_EQ(&Tab(tab.id), &tab) << "indexed by its identifier";
  }
}

// The distances and Euler cost nothing in a report that does not name their tabs; the
// traversals and Hamilton come with their requests.
TEST(BuildReport, CycleOnRequestPartsOnlyWhenAsked) {
  TGraph g = test::Graph(5, test::CycleArcs(5));
  const TFullReport plain = BuildReport(g, TRequests{});
  // Each part is an optional result, so this tests whether it was computed at all.
  EXPECT_FALSE(plain.distances || plain.euler || plain.traversal || plain.hamilton);
  TRequests asked;
  asked.tabs = {TTabId::kDistances, TTabId::kCycles};
  // The number is the vertex where the traversals start, as the start of 2 below confirms.
  asked.traverse = 2;
  asked.hamilton = true;
  const TFullReport r = BuildReport(g, asked);
  ASSERT_TRUE(r.distances && r.euler && r.traversal && r.hamilton);
  EXPECT_FALSE(r.matrices || r.sets) << "only the tabs named";
  // In a cycle of five, the farthest vertex from any other is two steps away.
  EXPECT_EQ(r.distances->summary.radius, 2);
  EXPECT_EQ(r.distances->matrix.Cell(1, 3), "2");
  EXPECT_EQ(r.distances->matrix.Cell(3, 1), "2") << "another row, read again";
  EXPECT_EQ(r.euler->euler.kind, EulerKind::kCycle);
  EXPECT_EQ(r.traversal->traversal.start, 2);
  // From v2 the neighbours v1 and v3 come first in number order; v1 then brings in v5, and v3
  // brings in v4.
  EXPECT_EQ(r.traversal->bfs.Text(0), "Порядок обхода в ширину: v2 v1 v3 v5 v4");
  EXPECT_EQ(r.hamilton->entries.Text(0), "Гамильтонов цикл: v1 v2 v3 v4 v5 v1");
}

// Every tab's part comes from the one snapshot of the report, so all lists number the same
// vertices and edges.
TEST(BuildReport, EveryTabFilledFromOneSnapshot) {
  TGraph g = test::Graph(5, test::CycleArcs(5));
  // A default request names no tabs and still fills these six parts, while those that need a
  // request of their own stay empty.
  const TFullReport r = BuildReport(g, TRequests{});
  ASSERT_TRUE(r.action && r.matrices && r.planar && r.minTrees && r.fund && r.sets);
  EXPECT_EQ(r.action->analysed, r.analysed);
  EXPECT_EQ(r.graph.vertexCount, 5);
  EXPECT_EQ(r.matrices->adjacency.rows, 6);
  // The number is edges minus vertices plus components: 5 - 5 + 1 = 1.
  EXPECT_EQ(r.fund->cyclomaticCaption, "Цикломатическое число 1");
  // Each maximal independent set of the 5-cycle is a pair of vertices that are not adjacent, and
  // there are 10 - 5 = 5 such pairs.
  EXPECT_EQ(Texts(r.sets->independentSets).size(), 5u);
  EXPECT_EQ(r.minTrees->size(), 1u);
  EXPECT_FALSE(r.coloring || r.ostovs || r.routes || r.minpath || r.maxflow);
  // The stepwise way starts with no tab filled and must end with the same lists as BuildReport.
  TFullReport started = StartReport(g, kNoControl);
  EXPECT_FALSE(started.sets);
  ComputeTab(TTabId::kConnectivity, started, kNoControl);
  EXPECT_FALSE(started.sets) << "a tab without a computation leaves the report";
  ComputeTab(TTabId::kSets, started, kNoControl);
  ASSERT_TRUE(started.sets);
  EXPECT_EQ(Texts(started.sets->dominatingSets), Texts(r.sets->dominatingSets));
}

struct ExactPlanarCase {
  const char* name;
  TGraph (*graph)();
  const char* exactVerdict;
  std::vector<std::string> kuratowski;  // the list's texts
};

// An empty Kuratowski list stands for a planar graph. Petersen can give only K3,3: a subdivision
// of K5 needs vertices of degree 4, and here each has degree 3.
const ExactPlanarCase kExactPlanarCases[] = {
    {"K4",
     [] {
       return test::Graph(4, {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}});
     },
     "Граф планарен",
     {}},
    {"Empty", [] { return TGraph(); }, "Граф планарен", {}},
    {"K5",
     [] {
       TGraph g;
       g.Create(5);
       return g;
     },
     "Граф не планарен",
     {"Подграф Куратовского (K5)"}},
    {"K33",
     [] { return std::move(*CreateKlika33(StandardColors(), false, false)); },
     "Граф не планарен",
     {"Подграф Куратовского (K3,3)"}},
    {"Petersen",
     [] { return std::move(*CreatePetersen(StandardColors(), false, false)); },
     "Граф не планарен",
     {"Подграф Куратовского (K3,3)"}},
    // Directions are ignored: K5 made of arcs, one pair of them opposite.
    {"DirectedK5WithOppositeArcs",
     [] {
       // Eleven arcs cover the ten pairs of K5, since 1-2 is present both ways; the second arc
       // must not disturb the result.
       return test::Graph(
           5,
           {{1, 2}, {2, 1}, {1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {2, 5}, {3, 4}, {3, 5}, {5, 4}},
           {.directed = true});
     },
     "Граф не планарен",
     {"Подграф Куратовского (K5)"}},
};

class ExactPlanarTab : public testing::TestWithParam<ExactPlanarCase> {};

TEST_P(ExactPlanarTab, GraphGivesTheExactVerdictAndItsKuratowskiEntry) {
  const ExactPlanarCase& c = GetParam();
  const TGraph g = c.graph();
  const TPlanarTab tab = ComputePlanarTab(Analyse(g), kNoControl);
  EXPECT_EQ(tab.exactVerdict, c.exactVerdict);
  EXPECT_EQ(tab.exact.planar, c.kuratowski.empty());
  EXPECT_EQ(Texts(tab.kuratowski), c.kuratowski);
  // Planar cases end here, as there is no certificate to compare.
  if (tab.kuratowski.empty()) return;
  ASSERT_TRUE(tab.exact.kuratowski);
  // The entry is the certificate: the same numbers, and a graph of the working graph's edges.
  EXPECT_EQ(tab.kuratowski.VertexNumbers(0), tab.exact.kuratowski->vertices);
  EXPECT_EQ(tab.kuratowski.EdgeNumbers(0), tab.exact.kuratowski->edges);
  const PGraph k = tab.kuratowski.Graph(0);
  ASSERT_TRUE(k);
  EXPECT_EQ(k->ECount(), static_cast<int>(tab.exact.kuratowski->edges.size()));
  for (int j = 1; j <= k->ECount(); ++j) EXPECT_TRUE(g.ExistE(k->E[j]));
}

INSTANTIATE_TEST_SUITE_P(Graphs, ExactPlanarTab, testing::ValuesIn(kExactPlanarCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EntryTextWithEdges, FundamentalLinesGetTheirEdgesOthersABlankFirstMessagesNothing) {
  // A triangle with a tail from v3 has 4 - 4 + 1 = 1 independent cycle, and the tail's edge lies
  // on none.
  const TGraph g = test::Graph(4, {{1, 2}, {2, 3}, {1, 3}, {3, 4}});
  const PAnalysed analysed = Analyse(g);
  const TFundTab fund = ComputeFundTab(analysed, kNoControl);
  ASSERT_EQ(fund.cycles.size(), 1u);
  // Calling rfind with position 0 looks only at the start of the text, so a result of 0 means that
  // it begins with these words.
  EXPECT_EQ(EntryTextWithEdges(fund.cycles, 0).rfind("Фундаментальный цикл e", 0), 0u);
  // The expected line is built from the entry's own edge order, so the check fixes the format and
  // not which edge comes first.
  std::vector<int> edges = fund.cycles.EdgeNumbers(0);
  std::string expected = "Фундаментальный цикл";
  for (int e : edges) expected += " e" + std::to_string(e);
  EXPECT_EQ(EntryTextWithEdges(fund.cycles, 0), expected);
  const TPlanarTab planar = ComputePlanarTab(analysed, kNoControl);
  ASSERT_EQ(Texts(planar.cliques), std::vector<std::string>{"Клика 3"});
  EXPECT_EQ(EntryTextWithEdges(planar.cliques, 0).rfind("Клика 3 e", 0), 0u);
  TEntryList message;
  message.AddMessage("Нет пути");
  // A message carries no edges, so nothing, not even a space, is added to it.
  EXPECT_EQ(EntryTextWithEdges(message, 0), "Нет пути");
}

TEST(ComputeTab, GridGivesKirchhoffsCountAndMatricesOfItsLists) {
  // The grid has 5 * 5 = 25 vertices and 2 * 5 * 4 = 40 edges, which is also the column count of
  // both matrices.
  const TGraph g = test::Graph(5 * 5, test::GridArcs(5, 5));
  TFullReport r = StartReport(g, kNoControl);
  ComputeTab(TTabId::kSpanningTrees, r, kNoControl);
  ComputeTab(TTabId::kFundamental, r, kNoControl);
  ASSERT_TRUE(r.treeCount);
  EXPECT_EQ(r.treeCount->end, SearchEnd::kComplete);
  EXPECT_EQ(r.treeCount->count, "557568000");
  // A row per list entry, its non-zero columns exactly the entry's edges.
  for (const auto& [matrix, list] :
       {std::pair{&r.fund->cycleMatrix, &r.fund->cycles}, {&r.fund->cutMatrix, &r.fund->cuts}}) {
    EXPECT_EQ(matrix->columns, 40);
    ASSERT_EQ(matrix->rows.size(), list->size());
    for (std::size_t i = 0; i < list->size(); ++i) {
      std::vector<int> edges = list->EdgeNumbers(i), columns;
      // An entry may list its edges in any order, while the columns of a matrix row are expected
      // in ascending order.
      std::sort(edges.begin(), edges.end());
      for (const FundMatrixEntry& e : matrix->rows[i]) {
        columns.push_back(e.edge);
        EXPECT_EQ(e.value, 1) << "undirected";
      }
      EXPECT_EQ(columns, edges) << list->Text(i) << " " << i;
    }
  }
  // A spanning tree has 25 - 1 = 24 edges. Each of the other 40 - 24 = 16 closes one fundamental
  // cycle, and each tree edge gives one cut.
  EXPECT_EQ(r.fund->cycleMatrix.rows.size(), 16u);
  EXPECT_EQ(r.fund->cutMatrix.rows.size(), 24u);
}

TEST(ComputeTab, SpanningTreesPumpMessagesWhileCountingAndStopOnRequest) {
  TGraph g = test::Graph(8 * 8, test::GridArcs(8, 8));
  int pumps = 0;
  SearchControl control;
  control.pump = [&pumps] { ++pumps; };
  TFullReport r = StartReport(g, control);
  // Starting the report may pump as well, so only the calls made after this point count for the
  // tab.
  const int before = pumps;
  ComputeTab(TTabId::kSpanningTrees, r, control);
  ASSERT_TRUE(r.treeCount);
  EXPECT_EQ(r.treeCount->end, SearchEnd::kComplete);
  EXPECT_GE(pumps - before, 60) << "about one pump per pivot row of the 63 × 63 determinant";
  control.stopRequested = [] { return true; };
  // The tab is computed again into the same report and must replace the finished count; a stopped
  // count leaves empty text, not a partial number.
  ComputeTab(TTabId::kSpanningTrees, r, control);
  EXPECT_EQ(r.treeCount->end, SearchEnd::kStopped);
  EXPECT_EQ(r.treeCount->count, "");
}

// Only the asked tabs run, and within the sets tab only the asked search; the action always.
TEST(BuildReport, RequestedTabsAndSearchesOnly) {
  TGraph g = test::Graph(5, test::CycleArcs(5));
  TRequests requests;
  requests.tabs = {TTabId::kSets, TTabId::kMatrices};
  requests.sets.independent = false;
  const TFullReport r = BuildReport(g, requests);
  ASSERT_TRUE(r.action && r.matrices && r.sets);
  EXPECT_FALSE(r.planar || r.minTrees || r.fund);
  EXPECT_EQ(r.action->components.size(), 1u);
  // The sets tab itself is present, but the search that was switched off leaves both of its lists
  // empty.
  EXPECT_TRUE(r.sets->independentSets.empty());
  EXPECT_TRUE(r.sets->largestIndependentSets.empty());
  const TSetsTab all = ComputeSetsTab(Analyse(g), kNoControl);
  EXPECT_EQ(Texts(r.sets->dominatingSets), Texts(all.dominatingSets));
  EXPECT_EQ(Texts(r.sets->smallestDominatingSets), Texts(all.smallestDominatingSets));
  // An empty list asks for no tabs, whereas a default request leaves the choice open and gets
  // them; the action is computed in both cases.
  requests.tabs = std::vector<TTabId>{};
  const TFullReport bare = BuildReport(g, requests);
  EXPECT_FALSE(bare.matrices || bare.planar || bare.minTrees || bare.fund || bare.sets);
  EXPECT_EQ(bare.action->componentCount, 1);
  const TSetsTab independentOnly =
      ComputeSetsTab(Analyse(g), kNoControl, TSetsSearches{true, false});
  EXPECT_EQ(Texts(independentOnly.independentSets), Texts(all.independentSets));
  // The first flag is for independent sets and the second for dominating sets; each search gives
  // the same lists whether or not the other runs.
  EXPECT_TRUE(independentOnly.dominatingSets.empty());
}

}  // namespace
}  // namespace uz
