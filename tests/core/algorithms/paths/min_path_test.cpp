#include "core/algorithms/paths/min_path.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "reference/min_path_reference.h"
#include "reference/route_random.h"
#include "support/graph_builder.h"

namespace uz {
namespace {

using test::Arcs;

// A directed graph weighted by the edges' `ves`.
const test::Shape kNetwork{.directed = true, .weighted = true};

// A found path: from F back to S over edges of the graph that run from V[k + 1] to V[k],
// sharing the graph's handles, with the reported weight.
void ExpectPath(const TGraph& g, const TGraph& path, const TV& S, const TV& F,
                std::int64_t length) {
  ASSERT_GE(path.VCount(), 1);
  ASSERT_EQ(path.ECount(), path.VCount() - 1);
  EXPECT_EQ(path.V[1], F);
  EXPECT_EQ(path.V[path.VCount()], S);
  std::int64_t sum = 0;
  for (int k = 1; k <= path.ECount(); ++k) {
    ASSERT_TRUE(g.ExistE(path.E[k]));
    EXPECT_EQ(path.E[k]->p1, path.V[k + 1]);
    EXPECT_EQ(path.E[k]->p2, path.V[k]);
    sum += path.E[k]->ves;
  }
  EXPECT_EQ(sum, length);
  EXPECT_TRUE(path.comment.empty());
  EXPECT_EQ(path.service, 0);
  EXPECT_FALSE(path.Orgraph);
  EXPECT_FALSE(path.Vzves);
}

struct PathCase {
  const char* name;
  int n;
  Arcs arcs;
  int s, f;
  std::int8_t code;
  std::int64_t length;
  std::vector<int> vertices;  // the path from F back to S
  std::vector<int> edges;
};

class MinPathExamples : public testing::TestWithParam<PathCase> {};

TEST_P(MinPathExamples, FindsPathAndLength) {
  const PathCase& c = GetParam();
  const TGraph g = test::Graph(c.n, c.arcs, kNetwork);
  PGraph path;
  std::int64_t length = -7;
  ASSERT_EQ(SearchMinPath(g, g.V[c.s], g.V[c.f], path, length), c.code);
  if (c.code != kMinPathFound && c.code != kMinPathNegativeCycle) {
    EXPECT_EQ(path, nullptr);
    EXPECT_EQ(length, -7);
    return;
  }
  EXPECT_EQ(length, c.length);
  if (c.code == kMinPathFound) ExpectPath(g, *path, g.V[c.s], g.V[c.f], length);
  std::vector<int> vertices, edges;
  for (int i = 1; i <= path->VCount(); ++i) vertices.push_back(g.Num(path->V[i]));
  for (int j = 1; j <= path->ECount(); ++j) edges.push_back(g.Num(path->E[j]));
  EXPECT_EQ(vertices, c.vertices);
  EXPECT_EQ(edges, c.edges);
}

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

INSTANTIATE_TEST_SUITE_P(
    SearchMinPath, MinPathExamples,
    testing::Values(
        PathCase{
            "DetourIsShorter", 3, {{1, 2, 5}, {1, 3, 2}, {3, 2, 1}}, 1, 2, 1, 3, {2, 3, 1}, {3, 2}},
        // Two equal paths: the walk back takes the tail of the first stored edge into v4.
        PathCase{"EqualPathsTakeFirstStoredEdge",
                 4,
                 {{1, 2, 1}, {1, 3, 1}, {2, 4, 1}, {3, 4, 1}},
                 1,
                 4,
                 1,
                 2,
                 {4, 2, 1},
                 {3, 1}},
        PathCase{"EqualPathsOtherStoreOrder",
                 4,
                 {{1, 2, 1}, {1, 3, 1}, {3, 4, 1}, {2, 4, 1}},
                 1,
                 4,
                 1,
                 2,
                 {4, 3, 1},
                 {3, 2}},
        // The cycle v2 → v3 → v2 weighs −2 and lies on every way from v1 to v3: no least
        // weight (the labelling method gave 0 here). The cycle comes back as the path graph.
        PathCase{"NegativeCycleOnTheWay",
                 3,
                 {{1, 3, 1}, {1, 2, 1}, {2, 3, -1}, {3, 2, -1}},
                 1,
                 3,
                 kMinPathNegativeCycle,
                 -2,
                 {2, 3},
                 {4, 3}},
        // A negative cycle reached from the start that does not lead to the end, and one that
        // leads to the end but cannot be reached: the path is found as without them.
        PathCase{"NegativeCycleOffTheWay",
                 4,
                 {{1, 2, 1}, {2, 3, 1}, {3, 4, -5}, {4, 3, 1}},
                 1,
                 2,
                 1,
                 1,
                 {2, 1},
                 {1}},
        PathCase{"NegativeCycleThatCannotBeReached",
                 4,
                 {{3, 4, -5}, {4, 3, 1}, {4, 2, 1}, {1, 2, 7}},
                 1,
                 2,
                 1,
                 7,
                 {2, 1},
                 {4}},
        PathCase{"StartIsEndOnNegativeCycle", 2, {{1, 2, -3}, {2, 1, 1}}, 1, 1, 1, 0, {1}, {}},
        // The example of a student: v1 → v4 → v3 weighs 5 − 10 = −5, less than v1 → v2 → v3.
        PathCase{"NegativeWeightMakesDetourLighter",
                 4,
                 {{1, 2, 1}, {2, 3, 1}, {1, 4, 5}, {4, 3, -10}},
                 1,
                 3,
                 1,
                 -5,
                 {3, 4, 1},
                 {4, 3}},
        // A cycle of weight 0 beside a negative edge: the walk back by the labels would go
        // v3 → v2 → v3; the predecessors give the path.
        PathCase{"NegativeWeightZeroCycle",
                 3,
                 {{3, 2, -1}, {2, 3, 1}, {1, 2, -1}},
                 1,
                 3,
                 1,
                 0,
                 {3, 2, 1},
                 {2, 3}},
        PathCase{"AgainstArcDirection", 2, {{1, 2, 1}}, 2, 1, -2, 0, {}, {}},
        PathCase{"StartIsEnd", 3, {{1, 2, 4}}, 2, 2, 1, 0, {2}, {}},
        PathCase{"IsolatedStartIsEnd", 1, {}, 1, 1, 1, 0, {1}, {}},
        // Paths of weight 100000 and more, which the start labels cannot tell from none.
        PathCase{"WeightOfStartLabel", 2, {{1, 2, 100000}}, 1, 2, 1, 100000, {2, 1}, {1}},
        PathCase{"WeightAboveStartLabel",
                 3,
                 {{1, 2, 150000}, {2, 3, 1}},
                 1,
                 3,
                 1,
                 150001,
                 {3, 2, 1},
                 {2, 1}},
        PathCase{"ShorterOfTwoHeavyPaths",
                 4,
                 {{1, 2, 90000}, {2, 4, 90000}, {1, 3, 60000}, {3, 4, 70000}},
                 1,
                 4,
                 1,
                 130000,
                 {4, 3, 1},
                 {4, 3}},
        PathCase{"SumBeyond32Bits",
                 4,
                 {{1, 2, kMax}, {2, 3, kMax}, {3, 4, kMax}},
                 1,
                 4,
                 1,
                 3 * std::int64_t{kMax},
                 {4, 3, 2, 1},
                 {3, 2, 1}},
        // The start label of v1 taken for a length: v1 is chosen by default with 100000
        // and lends v3 the label 99995; the real path weighs 199995.
        PathCase{"DefaultChoiceOfVertexOne",
                 3,
                 {{2, 1, 200000}, {1, 3, -5}},
                 2,
                 3,
                 1,
                 199995,
                 {3, 1, 2},
                 {2, 1}},
        // Zero weights: the walk back from v2 would return to v3 over e1.
        PathCase{
            "ZeroWeightCycle", 3, {{3, 2, 0}, {2, 3, 0}, {1, 2, 0}}, 1, 3, 1, 0, {3, 2, 1}, {2, 3}},
        // The first edge into v3 fits the labels but v4 has no edge in: the remembered
        // predecessor is taken instead.
        PathCase{"WalkFindsNoEdge", 4, {{4, 3, -99999}, {1, 3, 1}}, 1, 3, 1, 1, {3, 1}, {2}},
        // Negative weights: the least weight, where the labelling method would give 1.
        PathCase{"NegativeWeightIsLeastWeight",
                 3,
                 {{1, 2, 5}, {1, 3, 1}, {2, 3, -10}},
                 1,
                 3,
                 1,
                 -5,
                 {3, 2, 1},
                 {3, 1}}),
    [](const testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

TEST(SearchMinPath, UnsuitableGraphIsWrongWhateverTheVertices) {
  for (auto [directed, weighted] : {std::pair{false, true}, {true, false}, {false, false}}) {
    const TGraph g = test::Graph(2, {{1, 2, 1}}, {.directed = directed, .weighted = weighted});
    PGraph path;
    std::int64_t length = 0;
    EXPECT_EQ(SearchMinPath(g, g.V[1], g.V[2], path, length), kMinPathWrongGraph);
    EXPECT_EQ(SearchMinPath(g, g.V[2], g.V[2], path, length), kMinPathWrongGraph);
  }
}

TEST(SearchMinPath, VertexOfAnotherGraphIsUnreachable) {
  const TGraph g = test::Graph(2, {{1, 2, 1}}, kNetwork);
  const TGraph other = test::Graph(1, {}, kNetwork);
  PGraph path;
  std::int64_t length = 0;
  EXPECT_EQ(SearchMinPath(g, g.V[1], other.V[1], path, length), kMinPathNoPath);
  EXPECT_EQ(SearchMinPath(g, nullptr, g.V[1], path, length), kMinPathNoPath);
}

struct LineCase {
  const char* name;
  bool directed, weighted;
  int s, f;  // 0: no vertex chosen
  std::vector<std::string> lines;
  bool withPath;
};

class MinPathLines : public testing::TestWithParam<LineCase> {};

TEST_P(MinPathLines, ShowsOutcome) {
  const LineCase& c = GetParam();
  const TGraph g = test::Graph(3, {{1, 2, 5}, {1, 3, 2}, {3, 2, 1}},
                               {.directed = c.directed, .weighted = c.weighted});
  const auto lines = BtnMinPathClick(g, c.s ? g.V[c.s] : nullptr, c.f ? g.V[c.f] : nullptr);
  std::vector<std::string> texts;
  for (const auto& line : lines) texts.push_back(line.text);
  EXPECT_EQ(texts, c.lines);
  if (!lines.empty()) {
    EXPECT_EQ(lines[0].graph != nullptr, c.withPath);
  }
}

INSTANTIATE_TEST_SUITE_P(
    BtnMinPathClick, MinPathLines,
    testing::Values(LineCase{"Found", true, true, 1, 2, {"Мин путь длины 3"}, true},
                    LineCase{"StartIsEnd", true, true, 3, 3, {"Мин путь длины 0"}, true},
                    LineCase{"Undirected", false, true, 1, 2, {"Не подходящий граф"}, false},
                    LineCase{"Unweighted", true, false, 1, 2, {"Не подходящий граф"}, false},
                    LineCase{"Unreachable", true, true, 2, 1, {"Отсутствует путь"}, false},
                    LineCase{"NoStart", true, true, 0, 2, {}, false},
                    LineCase{"NoEnd", true, true, 1, 0, {}, false}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// Least path weights by Bellman–Ford, for graphs without negative cycles.
std::vector<std::int64_t> Distances(const TGraph& g, int s) {
  constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::max();
  std::vector<std::int64_t> d(static_cast<std::size_t>(g.VCount()) + 1, kNone);
  d[s] = 0;
  for (int round = 0; round < g.VCount(); ++round)
    for (int j = 1; j <= g.ECount(); ++j) {
      const int a = g.Num(g.E[j]->p1), b = g.Num(g.E[j]->p2);
      if (d[a] != kNone && d[a] + g.E[j]->ves < d[b]) d[b] = d[a] + g.E[j]->ves;
    }
  return d;
}

// Slots 1.. of V or E (slot 0 is each graph's own scratch element).
template <typename T>
std::vector<T> Elements(const std::vector<T>& slots) {
  return {slots.begin() + 1, slots.end()};
}

// Shortest walks between every two vertices (Floyd–Warshall) and reachability; a vertex
// with a closed walk of negative weight has walk[c][c] < 0.
struct AllPairs {
  std::vector<std::vector<std::int64_t>> walk;
  std::vector<std::vector<bool>> reach;
};

AllPairs Walks(const TGraph& g) {
  constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::max();
  const std::size_t size = static_cast<std::size_t>(g.VCount()) + 1;
  AllPairs all{std::vector(size, std::vector<std::int64_t>(size, kNone)),
               std::vector(size, std::vector<bool>(size, false))};
  for (std::size_t v = 1; v < size; ++v) all.reach[v][v] = true;
  for (int j = 1; j <= g.ECount(); ++j) {
    const auto a = static_cast<std::size_t>(g.Num(g.E[j]->p1));
    const auto b = static_cast<std::size_t>(g.Num(g.E[j]->p2));
    all.walk[a][b] = std::min<std::int64_t>(all.walk[a][b], g.E[j]->ves);
    all.reach[a][b] = true;
  }
  for (std::size_t k = 1; k < size; ++k)
    for (std::size_t i = 1; i < size; ++i)
      for (std::size_t j = 1; j < size; ++j) {
        all.reach[i][j] = all.reach[i][j] || (all.reach[i][k] && all.reach[k][j]);
        if (all.walk[i][k] != kNone && all.walk[k][j] != kNone)
          all.walk[i][j] = std::min(all.walk[i][j], all.walk[i][k] + all.walk[k][j]);
      }
  return all;
}

// Where the stated method ends, the same path; where it does not, a path of the reported
// weight, and with non-negative weights the least one. With negative weights: the least
// weight, or a negative cycle exactly when one lies on a way from the start to the end.
TEST(SearchMinPath, RandomGraphsMatchReferenceMethodOrEndSoundly) {
  int referenceEnded = 0, referenceRunsOn = 0, negativeFound = 0, negativeCycles = 0;
  for (const test::Seed seed : test::Seeds(1, 300)) {
    reference::RandomGraphOptions options;
    options.vertices = 1 + static_cast<int>(seed % 12);
    options.directed = true;
    options.weighted = true;
    options.edgePercent = 15 + static_cast<int>(seed % 4) * 15;
    const bool negative = seed % 5 == 0;
    options.minWeight = negative ? -4 : 0;
    options.maxWeight = seed % 3 == 0 ? 70000 : 6;
    const TGraph g = test::RandomGraph(seed, options);
    const AllPairs all = Walks(g);
    for (int s = 1; s <= g.VCount(); ++s) {
      const auto distance = Distances(g, s);
      for (int f = 1; f <= g.VCount(); ++f) {
        SCOPED_TRACE(testing::PrintToString(seed) + " v" + std::to_string(s) + " → v" +
                     std::to_string(f));
        PGraph fast, slow;
        std::int64_t fastLength = 0, slowLength = 0;
        const auto code = SearchMinPath(g, g.V[s], g.V[f], fast, fastLength);
        if (negative) {
          bool cycleOnWay = false;
          for (int c = 1; c <= g.VCount(); ++c)
            cycleOnWay =
                cycleOnWay || (s != f && all.walk[c][c] < 0 && all.reach[s][c] && all.reach[c][f]);
          if (!all.reach[s][f]) {
            EXPECT_EQ(code, kMinPathNoPath);
          } else if (cycleOnWay) {
            ++negativeCycles;
            ASSERT_EQ(code, kMinPathNegativeCycle);
            // A cycle of the graph of the reported negative weight, on a way from s to f.
            ASSERT_GE(fast->VCount(), 2);
            ASSERT_EQ(fast->ECount(), fast->VCount());
            std::int64_t sum = 0;
            for (int k = 1; k <= fast->ECount(); ++k) {
              const TV& from = fast->V[k == fast->VCount() ? 1 : k + 1];
              EXPECT_EQ(fast->E[k]->p1, from);
              EXPECT_EQ(fast->E[k]->p2, fast->V[k]);
              sum += fast->E[k]->ves;
            }
            EXPECT_EQ(sum, fastLength);
            EXPECT_LT(fastLength, 0);
            const int c = g.Num(fast->V[1]);
            EXPECT_TRUE(all.reach[s][c] && all.reach[c][f]);
          } else {
            ++negativeFound;
            ASSERT_EQ(code, kMinPathFound);
            ExpectPath(g, *fast, g.V[s], g.V[f], fastLength);
            EXPECT_EQ(fastLength, s == f ? 0 : all.walk[s][f]);
          }
          continue;
        }
        const auto slowCode = reference::SearchMinPath(g, g.V[s], g.V[f], slow, slowLength);
        if (slowCode == reference::kMinPathNoEnd) {
          ++referenceRunsOn;
          ASSERT_EQ(code, kMinPathFound);
        } else {
          ++referenceEnded;
          ASSERT_EQ(code, slowCode);
          if (code != kMinPathFound) continue;
          EXPECT_EQ(fastLength, slowLength);
          EXPECT_EQ(Elements(fast->V), Elements(slow->V));
          EXPECT_EQ(Elements(fast->E), Elements(slow->E));
        }
        ExpectPath(g, *fast, g.V[s], g.V[f], fastLength);
        EXPECT_EQ(fastLength, distance[f]);
      }
    }
  }
  // Every kind of ending is exercised.
  EXPECT_GT(referenceEnded, 1000);
  EXPECT_GT(referenceRunsOn, 50);
  EXPECT_GT(negativeFound, 100);
  EXPECT_GT(negativeCycles, 100);
}

// An undirected edge of negative weight would be a negative cycle by itself (there and back),
// and undirected graphs are not searched at all: they stay "Не подходящий граф".
TEST(BtnMinPathClick, UndirectedNegativeWeightIsStillUnsuitable) {
  const TGraph g = test::Graph(3, {{1, 2, -4}, {2, 3, 1}}, {.weighted = true});
  const auto lines = BtnMinPathClick(g, g.V[1], g.V[3]);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "Не подходящий граф");
}

TEST(BtnMinPathClick, NegativeCycleLineCarriesTheCycle) {
  const TGraph g = test::Graph(3, {{1, 2, 1}, {2, 3, 2}, {3, 2, -5}}, kNetwork);
  const auto lines = BtnMinPathClick(g, g.V[1], g.V[3]);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "Мин пути нет: цикл отрицательного веса -3");
  ASSERT_NE(lines[0].graph, nullptr);
  EXPECT_EQ(Elements(lines[0].graph->V), (std::vector<TV>{g.V[2], g.V[3]}));
  EXPECT_EQ(Elements(lines[0].graph->E), (std::vector<TR>{g.E[3], g.E[2]}));
}

}  // namespace
}  // namespace uz
