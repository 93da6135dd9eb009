/*
 * Checks that adjacency and incidence matrices become graphs, and that a refused matrix leaves the
 * graph as it was. One table goes through files and the graph's own CreatewithSm and
 * CreatewithInc, comparing vertices, edge order and kept flags. A second calls the readers on text
 * directly and checks the fault, the limit passed and the message with its line number. Both start
 * from a graph that already has content, so an unwanted change would show.
 */
#include <gtest/gtest.h>

#include "core/io/graph_import.h"
#include "core/model/graph.h"
#include "support/temp_dir.h"

namespace uz {
namespace {

using testing_support::TempDir;
using testing_support::WriteFile;
using Pairs = std::vector<std::pair<int, int>>;

// Lists the edges as pairs of 1-based vertex numbers in the order the graph holds them. The
// comparison is on whole vectors, so the tables fix the order and direction of edges too.
Pairs Edges(const TGraph& g) {
  Pairs e;
  for (int j = 1; j <= g.ECount(); ++j) e.emplace_back(g.Num(g.E[j]->p1), g.Num(g.E[j]->p2));
  return e;
}

enum class Kind { kAdjacency, kIncidence };

// For a refused text, `vertices` and `edges` are not looked at; the test then expects the two
// vertices it started with.
struct ImportCase {
  const char* name;
  Kind kind;
  std::string text;
  bool directed;
  bool ok;
  int vertices;
  Pairs edges;
};

class MatrixImport : public testing::TestWithParam<ImportCase> {};

TEST_P(MatrixImport, BuildsOrLeavesGraphUnchanged) {
  const ImportCase& c = GetParam();
  TempDir dir;
  const std::string path = dir.File("m.txt");
  WriteFile(path, c.text);
  TGraph g;
  g.Orgraph = c.directed;
  g.Vzves = true;
  g.comment = "before";
  g.Create(2);  // what a failed import must leave alone
  // Holding the handle lets the test see that the very same vertex is still there after a refusal,
  // not a fresh one like it.
  const TV kept = g.V[1];
  const bool ok = c.kind == Kind::kAdjacency ? g.CreatewithSm(path) : g.CreatewithInc(path);
  EXPECT_EQ(ok, c.ok);
  if (!c.ok) {
    EXPECT_EQ(g.VCount(), 2);
    EXPECT_EQ(g.V[1], kept);
    return;
  }
  EXPECT_EQ(g.VCount(), c.vertices);
  EXPECT_EQ(Edges(g), c.edges);
  // The direction flag and Vzves belong to the graph and survive the import; the caption is
  // replaced even when the matrix gives no vertices.
  EXPECT_EQ(g.Orgraph, c.directed);
  EXPECT_TRUE(g.Vzves);
  EXPECT_EQ(g.comment, "Клика 2");
  for (int j = 1; j <= g.ECount(); ++j) EXPECT_EQ(g.E[j]->ves, 0);
}

// A 1 in row r, column c makes an edge from c to r, and the edges come column by column: column 2
// gives 2-1, then column 3 gives 3-1 and 3-2.
const char* const kExample = "3\n0 1 1\n0 0 1\n0 0 0\n";

// Adjacency: the value 1 off the diagonal makes an edge and other numbers do not. Missing values
// count as 0, so "4\n0 1" still gives 2-1. In the symmetric undirected case column 1 comes first,
// so 1-2 stays and 2-1 is its duplicate. Incidence: the header is edges, then vertices; rows are
// vertices and columns are edges. An edge runs from the 1 to the -1, so "-1 0 1" down a column
// gives 3-1. Entries after the second nonzero are ignored, and a column with a single one makes no
// edge.
INSTANTIATE_TEST_SUITE_P(
    Cases, MatrixImport,
    testing::Values(
        ImportCase{"AdjDirectedExample",
                   Kind::kAdjacency,
                   kExample,
                   true,
                   true,
                   3,
                   {{2, 1}, {3, 1}, {3, 2}}},
        ImportCase{"AdjUndirectedExample",
                   Kind::kAdjacency,
                   kExample,
                   false,
                   true,
                   3,
                   {{2, 1}, {3, 1}, {3, 2}}},
        ImportCase{
            "AdjSymmetricUndirected", Kind::kAdjacency, "2\n0 1\n1 0\n", false, true, 2, {{1, 2}}},
        ImportCase{"AdjSymmetricDirected",
                   Kind::kAdjacency,
                   "2\n0 1\n1 0\n",
                   true,
                   true,
                   2,
                   {{1, 2}, {2, 1}}},
        ImportCase{"AdjOtherValuesAndDiagonal",
                   Kind::kAdjacency,
                   "3\n1 2 -1\n0 1 0\n0 0 1\n",
                   true,
                   true,
                   3,
                   {}},
        ImportCase{"AdjCutShort", Kind::kAdjacency, "4\n0 1", true, true, 4, {{2, 1}}},
        ImportCase{"AdjLetter", Kind::kAdjacency, "2\n0 x\n1 0\n", true, false, 0, {}},
        ImportCase{"AdjTrailingJunkIgnored", Kind::kAdjacency, "1\n0 junk", true, true, 1, {}},
        ImportCase{"AdjZero", Kind::kAdjacency, "0", true, true, 0, {}},
        ImportCase{"AdjMinusOne", Kind::kAdjacency, "-1", true, true, 0, {}},
        ImportCase{"AdjBelowMinusOne", Kind::kAdjacency, "-2", true, false, 0, {}},
        ImportCase{"AdjHuge", Kind::kAdjacency, "99999999", true, false, 0, {}},
        ImportCase{"AdjEmptyFile", Kind::kAdjacency, "", true, true, 0, {}},
        ImportCase{"AdjByteOrderMark",
                   Kind::kAdjacency,
                   "\xEF\xBB\xBF"
                   "2\n0 1\n0 0\n",
                   true,
                   true,
                   2,
                   {{2, 1}}},
        ImportCase{"AdjOverflow", Kind::kAdjacency, "99999999999999999999", true, false, 0, {}},
        ImportCase{"IncExample",
                   Kind::kIncidence,
                   "3 3\n1 1 0\n-1 0 1\n0 -1 -1\n",
                   true,
                   true,
                   3,
                   {{1, 2}, {1, 3}, {2, 3}}},
        ImportCase{
            "IncNegativeFirst", Kind::kIncidence, "1 3\n-1\n0\n1\n", true, true, 3, {{3, 1}}},
        ImportCase{
            "IncOnlyFirstTwoCount", Kind::kIncidence, "1 4\n0\n1\n5\n1\n", true, true, 4, {{2, 3}}},
        ImportCase{"IncSingleEntry", Kind::kIncidence, "1 2\n1\n0\n", true, true, 2, {}},
        ImportCase{"IncDuplicateUndirected",
                   Kind::kIncidence,
                   "2 2\n1 -1\n-1 1\n",
                   false,
                   true,
                   2,
                   {{1, 2}}},
        ImportCase{"IncDuplicateDirected",
                   Kind::kIncidence,
                   "2 2\n1 -1\n-1 1\n",
                   true,
                   true,
                   2,
                   {{1, 2}, {2, 1}}},
        ImportCase{"IncLetter", Kind::kIncidence, "1 2\n1 a\n", true, false, 0, {}},
        ImportCase{"IncHugeEdges", Kind::kIncidence, "999999999 2\n", true, false, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// An adjacency matrix of n vertices with a 1 at every place off the diagonal but the first
// `zeros` of them (row by row).
std::string FullMatrix(int n, int zeros) {
  std::string text = std::to_string(n) + "\n";
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) {
      // The counter moves just for places off the diagonal, because `&&` stops before it when c
      // equals r. FullMatrix(317, 172) thus has exactly 172 zeros besides its diagonal.
      const bool one = c != r && zeros-- <= 0;
      // One operand must be a std::string, since two character pointers cannot be added.
      text += (c == 1 ? "" : " ") + std::string(one ? "1" : "0");
    }
    text += '\n';
  }
  return text;
}

// Expected outcome of one text given straight to a reader; `edges` counts when the text is read,
// the limit when the fault is kTooLarge.
struct MatrixReadCase {
  const char* name;
  Kind kind;
  std::string text;
  bool directed;
  ImportFault fault;  // kNone: read
  ImportLimit limit;
  std::string message;  // ImportErrorText of the refusal
  int edges = 0;        // of a read matrix
};

class MatrixReasons : public testing::TestWithParam<MatrixReadCase> {};

// A refusal names its fault, the bound it passed and its line; the graph stays as it was.
TEST_P(MatrixReasons, MatrixReadsOrSaysWhyNot) {
  const MatrixReadCase& c = GetParam();
  TGraph g;
  g.Orgraph = c.directed;
  // Three vertices joined by three edges, which is the edge count expected again after a refusal.
  g.Create(3);
  ImportError error;
  const bool read = c.kind == Kind::kAdjacency ? ReadAdjacencyMatrix(c.text, g, &error)
                                               : ReadIncidenceMatrix(c.text, g, &error);
  EXPECT_EQ(read, c.fault == ImportFault::kNone);
  EXPECT_EQ(error.fault, c.fault);
  EXPECT_EQ(error.limit, c.limit);
  EXPECT_EQ(ImportErrorText(error), c.message);
  EXPECT_EQ(g.ECount(), read ? c.edges : 3);
}

constexpr ImportLimit kUnnamed = ImportLimit::kUnnamed;

INSTANTIATE_TEST_SUITE_P(
    Cases, MatrixReasons,
    testing::Values(
        MatrixReadCase{"AdjacencyBlanksTabsCarriageReturns", Kind::kAdjacency,
                       "2\r\n0\t1\r\n 1 \r0\r\n", true, ImportFault::kNone, kUnnamed, "", 2},
        MatrixReadCase{"AdjacencyNul", Kind::kAdjacency,
                       std::string("2\n0 1\n1\0"
                                   "0\n",
                                   11),
                       true, ImportFault::kSyntax, kUnnamed, "Неверная запись, строка 3"},
        MatrixReadCase{"AdjacencyFormFeed", Kind::kAdjacency, "2\n0 1\f1 0\n", true,
                       ImportFault::kSyntax, kUnnamed, "Неверная запись, строка 2"},
        MatrixReadCase{"AdjacencyVerticalTabAfterCount", Kind::kAdjacency, "2\v\n0 1\n1 0\n", true,
                       ImportFault::kSyntax, kUnnamed, "Неверная запись, строка 1"},
        MatrixReadCase{"IncidenceStartOfHeading", Kind::kIncidence, "1 2\n1\n\x01-1\n", true,
                       ImportFault::kSyntax, kUnnamed, "Неверная запись, строка 3"},
        MatrixReadCase{"AdjacencyAboveVertexLimit", Kind::kAdjacency, "10001\n", true,
                       ImportFault::kTooLarge, ImportLimit::kVertices,
                       "Слишком большой граф (вершин больше 10000), строка 1"},
        MatrixReadCase{"IncidenceAboveVertexLimit", Kind::kIncidence, "1\n10001\n", true,
                       ImportFault::kTooLarge, ImportLimit::kVertices,
                       "Слишком большой граф (вершин больше 10000), строка 2"},
        MatrixReadCase{"IncidenceAboveEdgeLimit", Kind::kIncidence, "100001 2\n", true,
                       ImportFault::kTooLarge, ImportLimit::kEdges,
                       "Слишком большой граф (рёбер больше 100000), строка 1"},
        // 317 · 316 = 100 172 places off the diagonal.
        MatrixReadCase{"DirectedAtTheEdgeLimit", Kind::kAdjacency, FullMatrix(317, 172), true,
                       ImportFault::kNone, kUnnamed, "", 100000},
        MatrixReadCase{"DirectedOneEdgeAboveTheLimit", Kind::kAdjacency, FullMatrix(317, 171), true,
                       ImportFault::kTooLarge, ImportLimit::kEdges,
                       "Слишком большой граф (рёбер больше 100000), строка 318"},
        // Both halves mark the same 124 750 edges of an undirected graph.
        MatrixReadCase{"UndirectedAboveTheEdgeLimit", Kind::kAdjacency, FullMatrix(500, 0), false,
                       ImportFault::kTooLarge, ImportLimit::kEdges,
                       "Слишком большой граф (рёбер больше 100000), строка 501"},
        // 700 · 699 marks: refused in row 573, where they pass four times the edge limit.
        MatrixReadCase{"MarksFarAboveTheEdgeLimit", Kind::kAdjacency, FullMatrix(700, 0), false,
                       ImportFault::kTooLarge, ImportLimit::kEdges,
                       "Слишком большой граф (рёбер больше 100000), строка 574"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MatrixImport, MissingFileFails) {
  TGraph g;
  g.Create(3);
  // Both importers report a missing file by returning false and do not touch the three vertices.
  EXPECT_FALSE(g.CreatewithSm("/nonexistent/m.txt"));
  EXPECT_FALSE(g.CreatewithInc("/nonexistent/m.txt"));
  EXPECT_EQ(g.VCount(), 3);
}

TEST(MatrixImport, VerticesStandOnTheCircle) {
  TempDir dir;
  const std::string path = dir.File("m.txt");
  // The header promises three edges but no entries follow; they count as 0, so four vertices are
  // made without edges.
  WriteFile(path, "3 4\n");
  TGraph g;
  ASSERT_TRUE(g.CreatewithInc(path));
  ASSERT_EQ(g.VCount(), 4);
  // Vertex i of n stands at angle i · 360° / n on a circle of radius 100 around (150, 150). For n
  // = 4, vertex 1 is at 90°, giving (150, 250), and vertex 4 at 360°, giving (250, 150).
  const std::vector<std::pair<int, int>> expected{{150, 250}, {50, 150}, {150, 50}, {250, 150}};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(g.V[i]->x, expected[i - 1].first);
    EXPECT_EQ(g.V[i]->y, expected[i - 1].second);
  }
}

}  // namespace
}  // namespace uz
