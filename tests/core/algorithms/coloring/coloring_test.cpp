#include "core/algorithms/coloring/coloring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/algorithms/sets/sets.h"
#include "core/report/result_store.h"
#include "reference/route_random.h"
#include "reference/sets_reference.h"
#include "support/graph_builder.h"

namespace uz {
namespace {

// The colour classes as sets of vertex numbers (in no particular order).
std::set<std::set<int>> Classes(const TGraph& g) {
  std::map<TColor, std::set<int>> byColor;
  for (int v = 1; v <= g.VCount(); ++v) byColor[g.V[v]->color].insert(v);
  std::set<std::set<int>> classes;
  for (auto& [color, members] : byColor) classes.insert(members);
  return classes;
}

// A colouring result is proper: no edge joins two vertices of one colour, the count is the
// number of colours, and of any two colours one minus the other (the earlier minus the later)
// keeps every byte at least 255 / n.
void ExpectProperColoring(const TGraph& g, std::int32_t chromatic) {
  for (int j = 1; j <= g.ECount(); ++j)
    EXPECT_NE(g.E[j]->p1->color, g.E[j]->p2->color)
        << "edge e" << j << " joins two vertices of one colour";
  std::set<TColor> colors;
  for (int v = 1; v <= g.VCount(); ++v) colors.insert(g.V[v]->color);
  EXPECT_EQ(static_cast<std::int32_t>(colors.size()), chromatic);
  const std::vector<TColor> list(colors.begin(), colors.end());
  for (std::size_t a = 0; a < list.size(); ++a)
    for (std::size_t b = a + 1; b < list.size(); ++b)
      EXPECT_TRUE(ColorKeepsApart({list[a]}, list[b], g.VCount()) ||
                  ColorKeepsApart({list[b]}, list[a], g.VCount()))
          << std::hex << list[a] << " and " << list[b] << " lie too close";
}

struct ClassesCase {
  const char* name;
  std::function<TGraph()> graph;
  std::set<std::set<int>> classes;
};

void PrintTo(const ClassesCase& c, std::ostream* os) {
  *os << c.name;
}

const ClassesCase kClasses[] = {
    {"Path3",
     [] {
       return test::Graph(3, {{1, 2}, {2, 3}});
     },
     {{1, 3}, {2}}},
    {"Cycle5",
     [] {
       return test::Graph(5, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}});
     },
     {{1, 3}, {2, 4}, {5}}},
    {"K4", [] { return test::Graph(4, test::CompleteArcs(4)); }, {{1}, {2}, {3}, {4}}},
    {"ThreeIsolated", [] { return test::Graph(3); }, {{1, 2, 3}}},
    {"Petersen",
     [] { return std::move(*CreatePetersen(StandardColors(), false, false)); },
     {{1, 3, 9, 10}, {4, 7, 8}, {2, 5, 6}}},
    {"OneVertex", [] { return test::Graph(1); }, {{1}}},
};

class ColoringClasses : public testing::TestWithParam<ClassesCase> {};

TEST_P(ColoringClasses, GraphGetsTheGreedyClasses) {
  TGraph g = GetParam().graph();
  for (std::uint64_t seed : {1u, 2u, 99u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::int32_t chromatic = -7;
    ASSERT_EQ(Coloring(g, seed, chromatic), kColoringDone);
    EXPECT_EQ(Classes(g), GetParam().classes);
    EXPECT_EQ(chromatic, static_cast<std::int32_t>(GetParam().classes.size()));
    ExpectProperColoring(g, chromatic);
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, ColoringClasses, testing::ValuesIn(kClasses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Coloring, EmptyGraphUsesNoColour) {
  TGraph g;
  std::int32_t chromatic = -7;
  EXPECT_EQ(Coloring(g, 5, chromatic), kColoringDone);
  EXPECT_EQ(chromatic, 0);
}

TEST(Coloring, DirectedGraphIsRefusedUnchanged) {
  TGraph g = test::Graph(3, {{1, 2}, {2, 3}});
  g.Orgraph = true;
  std::int32_t chromatic = -7;
  EXPECT_EQ(Coloring(g, 5, chromatic), kColoringDirected);
  EXPECT_EQ(chromatic, -7);
  for (int v = 1; v <= 3; ++v) EXPECT_EQ(g.V[v]->color, kWhite);
}

TEST(Coloring, StoppedSetSearchChangesNothing) {
  // 16 disjoint edges: 65536 maximal independent sets, a search long enough to be asked
  test::Arcs edges;
  for (int i = 1; i <= 32; i += 2) edges.push_back({i, i + 1});
  TGraph g = test::Graph(32, edges);
  SearchControl control;
  control.stopRequested = [] { return true; };
  std::int32_t chromatic = -7;
  EXPECT_EQ(Coloring(g, 5, control, chromatic), kColoringStopped);
  EXPECT_EQ(chromatic, -7);
  for (int v = 1; v <= g.VCount(); ++v) EXPECT_EQ(g.V[v]->color, kWhite);
}

TEST(Coloring, SameSeedSameColoursOtherSeedSameClasses) {
  TGraph g = std::move(*CreatePetersen(StandardColors(), false, false));
  std::int32_t chromatic = 0;
  Coloring(g, 42, chromatic);
  std::vector<TColor> first;
  for (int v = 1; v <= g.VCount(); ++v) first.push_back(g.V[v]->color);
  const auto classes = Classes(g);
  Coloring(g, 42, chromatic);
  for (int v = 1; v <= g.VCount(); ++v) EXPECT_EQ(g.V[v]->color, first[v - 1]);
  Coloring(g, 43, chromatic);
  EXPECT_EQ(Classes(g), classes);
  EXPECT_NE(g.V[1]->color, first[0]);
}

TEST(Coloring, RandomGraphsMatchTheReferenceMethod) {
  for (const test::Seed seed : test::Seeds(1, 300)) {
    reference::RandomGraphOptions options;
    options.vertices = static_cast<int>(seed % 13);
    options.edgePercent = static_cast<int>(seed * 37 % 101);
    TGraph g = test::RandomGraph(seed, options);
    SCOPED_TRACE(testing::PrintToString(seed) + ", " + std::to_string(options.vertices) +
                 " vertices, " + std::to_string(options.edgePercent) + " %");
    std::int32_t fast = -1;
    ASSERT_EQ(Coloring(g, seed, fast), kColoringDone);
    ExpectProperColoring(g, fast);
    std::vector<TColor> fastColors;
    for (int v = 1; v <= g.VCount(); ++v) fastColors.push_back(g.V[v]->color);
    std::int32_t slow = -1;
    ASSERT_EQ(reference::Coloring(g, seed, slow), 1);
    EXPECT_EQ(fast, slow);
    for (int v = 1; v <= g.VCount(); ++v) EXPECT_EQ(g.V[v]->color, fastColors[v - 1]);
    if (HasFailure()) return;
  }
}

TEST(Coloring, RandomGraphsKeepEachLaterColourApartFromTheEarlierOnes) {
  // The palette in the order the colours were chosen: the earlier minus the later keeps its
  // three bytes at 255 / n or more (the test is one-sided, so the order matters).
  for (const test::Seed seed : test::Seeds(1, 60)) {
    reference::RandomGraphOptions options;
    options.vertices = 2 + static_cast<int>(seed % 11);
    options.edgePercent = 40 + static_cast<int>(seed % 4) * 20;
    TGraph g = test::RandomGraph(seed, options);
    SCOPED_TRACE(seed);
    std::int32_t chromatic = 0;
    std::vector<std::vector<int>> classes;
    ASSERT_EQ(Coloring(g, seed, SearchControl{}, chromatic, &classes), kColoringDone);
    ASSERT_EQ(static_cast<std::int32_t>(classes.size()), chromatic);
    std::vector<TColor> palette;
    for (const auto& members : classes) {
      ASSERT_FALSE(members.empty());
      palette.push_back(g.V[members.front()]->color);
    }
    for (std::size_t later = 1; later < palette.size(); ++later)
      EXPECT_TRUE(
          ColorKeepsApart({palette.begin(), palette.begin() + later}, palette[later], g.VCount()))
          << "colour " << later + 1 << std::hex << " $" << palette[later];
  }
}

TEST(Coloring, LargeCompleteGraphEndsWithDistinctColours) {
  TGraph g = test::Graph(90, test::CompleteArcs(90));
  std::int32_t chromatic = 0;
  ASSERT_EQ(Coloring(g, 7, chromatic), kColoringDone);
  EXPECT_EQ(chromatic, 90);
  std::set<TColor> colors;
  for (int v = 1; v <= g.VCount(); ++v) colors.insert(g.V[v]->color);
  EXPECT_EQ(colors.size(), 90u);
}

TEST(Coloring, CutSetListStillColoursEveryVertexProperly) {
  // 12 disjoint edges: 4096 maximal independent sets, cut after 3 of them
  test::Arcs edges;
  for (int i = 1; i <= 24; i += 2) edges.push_back({i, i + 1});
  TGraph g = test::Graph(24, edges);
  SearchControl control;
  control.resultLimit = 3;
  std::int32_t chromatic = 0;
  ASSERT_EQ(Coloring(g, 7, control, chromatic), kColoringDone);
  for (int v = 1; v <= g.VCount(); ++v) EXPECT_NE(g.V[v]->color, kWhite) << "v" << v;
  ExpectProperColoring(g, chromatic);
}

// The classes by the whole list: the first set of `SearchNezav`'s complete list with the
// most uncoloured vertices, again and again.
std::vector<std::vector<int>> ClassesByList(const TGraph& g) {
  TResultStore sets;
  SearchNezav(g, sets);
  EXPECT_EQ(sets.end, SearchEnd::kComplete);
  std::vector<char> uncoloured(static_cast<std::size_t>(g.VCount()) + 1, 1);
  int remaining = g.VCount();
  std::vector<std::vector<int>> classes;
  while (remaining > 0) {
    std::size_t most = 0;
    std::vector<int> best;
    sets.ForEach([&](std::size_t, const TResultStore::View& view) {
      std::size_t count = 0;
      for (std::int32_t v : view.vertices) count += uncoloured[v];
      if (count > most) {
        most = count;
        best.assign(view.vertices.begin(), view.vertices.end());
      }
    });
    classes.emplace_back();
    for (int v : best)
      if (uncoloured[v]) {
        uncoloured[v] = 0;
        --remaining;
        classes.back().push_back(v);
      }
  }
  return classes;
}

// Beyond the 30 vertices of the step-by-step method: the search without the list gives the
// list's classes, sparse and dense, also above 64 vertices (two words per set).
TEST(ColourClasses, RandomGraphsMatchTheClassesOfTheWholeList) {
  for (const test::Seed seed : test::Seeds(1, 40)) {
    reference::RandomGraphOptions options;
    options.vertices = 20 + static_cast<int>(seed % 6) * 10;
    options.edgePercent = options.vertices > 50 ? 40 + static_cast<int>(seed % 3) * 20
                                                : 10 + static_cast<int>(seed % 5) * 15;
    TGraph g = test::RandomGraph(seed, options);
    SCOPED_TRACE(testing::PrintToString(seed) + ", " + std::to_string(options.vertices) +
                 " vertices, " + std::to_string(options.edgePercent) + " %");
    ColourClassesEnd how = ColourClassesEnd::kStopped;
    const auto classes = ColourClasses(g, SearchControl{}, kColourClassWork, &how);
    ASSERT_EQ(how, ColourClassesEnd::kExact);
    EXPECT_EQ(classes, ClassesByList(g));
  }
}

// A search cut at its work limit still colours every vertex once and properly.
TEST(ColourClasses, WorkLimitGivesProperColouring) {
  for (const test::Seed seed : test::Seeds(1, 10)) {
    reference::RandomGraphOptions options;
    options.vertices = 150;
    options.edgePercent = 5 + static_cast<int>(seed);
    TGraph g = test::RandomGraph(seed, options);
    SCOPED_TRACE(seed);
    ColourClassesEnd how = ColourClassesEnd::kExact;
    const auto classes = ColourClasses(g, SearchControl{}, 50, &how);
    EXPECT_EQ(how, ColourClassesEnd::kWorkLimit);
    std::vector<int> colour(static_cast<std::size_t>(g.VCount()) + 1, 0);
    for (std::size_t c = 0; c < classes.size(); ++c) {
      ASSERT_FALSE(classes[c].empty());
      for (int v : classes[c]) {
        ASSERT_EQ(colour[v], 0) << "v" << v << " coloured twice";
        colour[v] = static_cast<int>(c) + 1;
      }
    }
    for (int v = 1; v <= g.VCount(); ++v) ASSERT_NE(colour[v], 0) << "v" << v;
    for (int j = 1; j <= g.ECount(); ++j)
      EXPECT_NE(colour[g.Num(g.E[j]->p1)], colour[g.Num(g.E[j]->p2)]) << "e" << j;
  }
}

// --- The colour test ---

struct ApartCase {
  const char* name;
  std::vector<TColor> palette;
  TColor candidate;
  int n;
  bool apart;
};

void PrintTo(const ApartCase& c, std::ostream* os) {
  *os << c.name;
}

const ApartCase kApart[] = {
    {"EmptyPaletteAcceptsAll", {}, 0x123456, 1, true},
    // 0 − 1 wraps to $FFFFFFFF: every byte 255
    {"BorrowFillsEveryByte", {0}, 1, 1, true},
    // the same colour: the difference is 0
    {"SameColourRejected", {0x404040}, 0x404040, 2, false},
    // $000100 − $0000FF = 1: the low byte is 1 after the borrow
    {"BorrowLeavesSmallLowByte", {0x000100}, 0x0000FF, 10, false},
    // difference $00808080: every byte 128 ≥ 255 / 2
    {"HalfwayApartForTwo", {0x808080}, 0, 2, true},
    // byte 16–23 of the difference is 0: rejected whatever the others
    {"HighByteTooClose", {0x10F0F0}, 0x100000, 20, false},
    // with n = 20 the threshold is 12.75: 13 passes, 12 does not
    {"ThresholdPasses", {0x0D0D0D}, 0, 20, true},
    {"ThresholdFails", {0x0D0D0C}, 0, 20, false},
    {"SecondPaletteColourDecides", {0x808080, 0x010101}, 0, 2, false},
};

class ColorKeepsApartCase : public testing::TestWithParam<ApartCase> {};

TEST_P(ColorKeepsApartCase, CandidateIsJudged) {
  const ApartCase& c = GetParam();
  EXPECT_EQ(ColorKeepsApart(c.palette, c.candidate, c.n), c.apart);
}

INSTANTIATE_TEST_SUITE_P(Cases, ColorKeepsApartCase, testing::ValuesIn(kApart),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChooseColor, HopelessPaletteEndsWithTheBestCandidateSeen) {
  // n = 1: every byte of the difference must be 255, which only candidate 1 gives against
  // 0 and only candidate 2 against 1: no candidate passes both
  const std::vector<TColor> palette = {0, 1};
  ColorSource source(3);
  const TColor chosen = ChooseColor(palette, 1, source);
  int smallest = 0;
  EXPECT_FALSE(ColorKeepsApart(palette, chosen, 1, &smallest));
  // the draws cover the colours so well that the best one comes close to the ideal 254
  EXPECT_GE(smallest, 200);
  // the same seed makes the same choice
  ColorSource again(3);
  EXPECT_EQ(ChooseColor(palette, 1, again), chosen);
}

TEST(ColorSource, BytesAreSpreadOverTheirRange) {
  ColorSource source(11);
  std::vector<int> red(256), green(256), blue(256);
  for (int i = 0; i < 256 * 64; ++i) {
    const TColor c = source.Next();
    ASSERT_GE(c, 0);
    ASSERT_LE(c, 0xFFFFFF);
    ++red[c & 0xFF];
    ++green[(c >> 8) & 0xFF];
    ++blue[(c >> 16) & 0xFF];
  }
  for (int b = 0; b < 256; ++b) {
    EXPECT_GT(red[b], 20);
    EXPECT_GT(green[b], 20);
    EXPECT_GT(blue[b], 20);
  }
}

TEST(ColoringSeedFromClock, ChangesBetweenCalls) {
  const std::uint64_t a = ColoringSeedFromClock();
  std::uint64_t b = ColoringSeedFromClock();
  for (int i = 0; i < 1000 && b == a; ++i) b = ColoringSeedFromClock();
  EXPECT_NE(a, b);
}

}  // namespace
}  // namespace uz
