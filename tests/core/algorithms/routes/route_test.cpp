/*
 * Checks the search that lists the routes of exactly L edges, in a fixed order and with a class
 * name for each. Small graphs are compared with written-out lists, random ones with a reference
 * method that must give the same routes in the same order. A test builds a graph, lets
 * SearchRoutes fill a TResultStore, and reads it back as text or as graphs through
 * MaterializeRoute. The store counts from 0 and the reference list from 1, so index i is always
 * set against i + 1. Further tests cover the result limit, stop requests, progress reports and
 * very long routes on a small stack.
 */
#include "core/algorithms/routes/route.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "reference/route_random.h"
#include "reference/route_reference.h"
#include "support/graph_builder.h"

namespace uz {
namespace {

using Edges = test::Arcs;

// Keeps the order of the store, so comparing two of these lists also compares the order in which
// routes were found.
std::vector<std::string> Texts(const TResultStore& routes) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < routes.size(); ++i) texts.push_back(routes.Text(i));
  return texts;
}

// count is the full number of routes, while first may hold just the beginning of the list and must
// not be longer than count.
struct RouteCase {
  const char* name;
  int n;
  Edges edges;
  bool directed;
  int L;
  std::size_t count;
  std::vector<std::string> first;  // the first routes in order
};

class RouteExamples : public testing::TestWithParam<RouteCase> {};

TEST_P(RouteExamples, ListsRoutesInOrderWithClass) {
  const RouteCase& c = GetParam();
  const TGraph g = test::Graph(c.n, c.edges, {.directed = c.directed});
  TResultStore routes;
  EXPECT_EQ(SearchRoutes(g, c.L, {}, routes), SearchEnd::kComplete);
  const auto texts = Texts(routes);
  // An ASSERT, since the loop below indexes texts on the strength of this size.
  ASSERT_EQ(texts.size(), c.count);
  for (std::size_t i = 0; i < c.first.size(); ++i) EXPECT_EQ(texts[i], c.first[i]) << i;
}

// Edge numbers follow the list: e1 joins v1 and v2, e2 joins v2 and v3, e3 joins v3 and v1. In the
// square below, e5 is the diagonal v1–v3.
const Edges kTriangle = {{1, 2}, {2, 3}, {3, 1}};
const Edges kSquareDiagonal = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 3}};

// Routes come by start vertex and then by the lowest edge number at each step, and no edge is used
// twice, so PathL3 finds nothing on two edges. A closed route is listed from each position and, if
// undirected, both ways: the triangle gives 3 × 2 = 6. The undirected bowtie has two circuits, as
// its second triangle can be run either way, hence 2 × 6 × 2 = 24; the directed one has a single
// circuit and gives 6. Directed rows say Контур and Орпуть where the others say Цикл and Путь.
INSTANTIATE_TEST_SUITE_P(
    SearchRoutes, RouteExamples,
    testing::Values(
        RouteCase{"TriangleL3",
                  3,
                  kTriangle,
                  false,
                  3,
                  6,
                  {"ГаЦикл, ЭйЦикл v1 e1 v2 e2 v3 e3 v1", "ГаЦикл, ЭйЦикл v1 e3 v3 e2 v2 e1 v1",
                   "ГаЦикл, ЭйЦикл v2 e1 v1 e3 v3 e2 v2", "ГаЦикл, ЭйЦикл v2 e2 v3 e3 v1 e1 v2",
                   "ГаЦикл, ЭйЦикл v3 e2 v2 e1 v1 e3 v3", "ГаЦикл, ЭйЦикл v3 e3 v1 e1 v2 e2 v3"}},
        RouteCase{"TriangleL2",
                  3,
                  kTriangle,
                  false,
                  2,
                  6,
                  {"Гамильтонов Путь v1 e1 v2 e2 v3", "Гамильтонов Путь v1 e3 v3 e2 v2",
                   "Гамильтонов Путь v2 e1 v1 e3 v3", "Гамильтонов Путь v2 e2 v3 e3 v1",
                   "Гамильтонов Путь v3 e2 v2 e1 v1", "Гамильтонов Путь v3 e3 v1 e1 v2"}},
        RouteCase{"PathL1",
                  3,
                  {{1, 2}, {2, 3}},
                  false,
                  1,
                  4,
                  {"Простой Путь v1 e1 v2", "Простой Путь v2 e1 v1", "Простой Путь v2 e2 v3",
                   "Простой Путь v3 e2 v2"}},
        RouteCase{"PathL2",
                  3,
                  {{1, 2}, {2, 3}},
                  false,
                  2,
                  2,
                  {"ГаПуть, ЭйПуть v1 e1 v2 e2 v3", "ГаПуть, ЭйПуть v3 e2 v2 e1 v1"}},
        RouteCase{"PathL3", 3, {{1, 2}, {2, 3}}, false, 3, 0, {}},
        RouteCase{"SquareWithDiagonalL4",
                  4,
                  kSquareDiagonal,
                  false,
                  4,
                  24,
                  {"Гамильтонов Цикл v1 e1 v2 e2 v3 e3 v4 e4 v1", "Путь v1 e1 v2 e2 v3 e5 v1 e4 v4",
                   "Гамильтонов Цикл v1 e4 v4 e3 v3 e2 v2 e1 v1"}},
        // Through v1 in the middle and back to it at the end: a repeat, so not simple.
        RouteCase{"BowtieL6",
                  5,
                  {{1, 2}, {2, 3}, {3, 1}, {1, 4}, {4, 5}, {5, 1}},
                  false,
                  6,
                  24,
                  {"Эйлеров Цикл v1 e1 v2 e2 v3 e3 v1 e4 v4 e5 v5 e6 v1"}},
        RouteCase{"StarL2",
                  4,
                  {{1, 2}, {1, 3}, {1, 4}},
                  false,
                  2,
                  6,
                  {"Простой Путь v2 e1 v1 e2 v3", "Простой Путь v2 e1 v1 e3 v4",
                   "Простой Путь v3 e2 v1 e1 v2"}},
        RouteCase{
            "DirectedTriangleL3",
            3,
            kTriangle,
            true,
            3,
            3,
            {"ГаКонтур, ЭйКонтур v1 e1 v2 e2 v3 e3 v1", "ГаКонтур, ЭйКонтур v2 e2 v3 e3 v1 e1 v2",
             "ГаКонтур, ЭйКонтур v3 e3 v1 e1 v2 e2 v3"}},
        RouteCase{"DirectedTwoArcsL2",
                  2,
                  {{1, 2}, {2, 1}},
                  true,
                  2,
                  2,
                  {"ГаКонтур, ЭйКонтур v1 e1 v2 e2 v1", "ГаКонтур, ЭйКонтур v2 e2 v1 e1 v2"}},
        RouteCase{"DirectedPathL2",
                  3,
                  {{1, 2}, {2, 3}},
                  true,
                  2,
                  1,
                  {"ГаОрпуть, ЭйОрпуть v1 e1 v2 e2 v3"}},
        RouteCase{
            "DirectedSquareWithDiagonalL3",
            4,
            kSquareDiagonal,
            true,
            3,
            7,
            {"Гамильтонов Орпуть v1 e1 v2 e2 v3 e3 v4", "Простой Контур v1 e5 v3 e3 v4 e4 v1",
             "Гамильтонов Орпуть v2 e2 v3 e3 v4 e4 v1", "Гамильтонов Орпуть v3 e3 v4 e4 v1 e1 v2",
             "Простой Контур v3 e3 v4 e4 v1 e5 v3", "Гамильтонов Орпуть v4 e4 v1 e1 v2 e2 v3",
             "Простой Контур v4 e4 v1 e5 v3 e3 v4"}},
        RouteCase{"DirectedBowtieL6",
                  5,
                  {{1, 2}, {2, 3}, {3, 1}, {1, 4}, {4, 5}, {5, 1}},
                  true,
                  6,
                  6,
                  {"Эйлеров Контур v1 e1 v2 e2 v3 e3 v1 e4 v4 e5 v5 e6 v1"}},
        RouteCase{"IsolatedVertexAndEdgeL1",
                  3,
                  {{2, 3}},
                  false,
                  1,
                  2,
                  {"Эйлеров Путь v2 e1 v3", "Эйлеров Путь v3 e1 v2"}},
        RouteCase{"EmptyGraphL1", 0, {}, false, 1, 0, {}},
        RouteCase{"TriangleL0", 3, kTriangle, false, 0, 0, {}},
        RouteCase{"TriangleNegativeL", 3, kTriangle, false, -3, 0, {}}),
    [](const testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.name); });

TEST(SearchRoutes, SquareWithDiagonalRepeatFlagAndClosingEdge) {
  const TGraph g = test::Graph(4, kSquareDiagonal);
  TResultStore routes;
  SearchRoutes(g, 4, {}, routes);
  // The lines below read routes 0 and 1, which must exist.
  ASSERT_GE(routes.size(), 3u);
  // The closing edge back to the start is no repeat; passing v1 in the middle is.
  EXPECT_EQ(routes.Service(0), 0);
  // Service is the repeat flag. This route is v1 e1 v2 e2 v3 e5 v1 e4 v4, with v1 visited again on
  // the way.
  EXPECT_EQ(routes.Service(1), 1);
  PGraph cycle = MaterializeRoute(g, routes, 0);
  EXPECT_EQ(cycle->comment, "Гамильтонов Цикл v1 e1 v2 e2 v3 e3 v4 e4 v1");
  ASSERT_EQ(cycle->VCount(), 4);
  // Slot 0 of V holds the last vertex of the route: v1 for this closed one, v4 for the path below.
  // Slots 1 to 4 hold the vertices before it, so VCount is 4 although five are visited.
  EXPECT_EQ(cycle->V[0], g.V[1]);
  // These are the graph's own vertex handles, not new vertices with the same numbers.
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(cycle->V[i], g.V[i]);
  PGraph path = MaterializeRoute(g, routes, 1);
  EXPECT_EQ(path->service, 1);
  EXPECT_EQ(path->V[0], g.V[4]);
  ASSERT_EQ(path->ECount(), 4);
  EXPECT_EQ(path->E[3], g.E[5]);
  EXPECT_FALSE(path->Orgraph);
}

// Every field the window shows or saves: text, repeat flag, the shared handles (slot 0 of V
// included) and the flags.
void ExpectSameRoutes(const TGraph& g, const TResultStore& fast, const TArrG& reference) {
  // The reference list has an unused slot 0, hence the + 1 here and in the index below.
  ASSERT_EQ(fast.size() + 1, reference.size());
  for (std::size_t i = 0; i < fast.size(); ++i) {
    SCOPED_TRACE(i);
    const PGraph a = MaterializeRoute(g, fast, i);
    const TGraph& b = *reference[i + 1];
    ASSERT_EQ(a->comment, b.comment);
    EXPECT_EQ(a->service, b.service);
    EXPECT_EQ(a->V, b.V);
    // Unlike V, the edge arrays are compared from slot 1, as slot 0 belongs to no edge of the
    // route.
    EXPECT_EQ(std::vector<TR>(a->E.begin() + 1, a->E.end()),
              std::vector<TR>(b.E.begin() + 1, b.E.end()));
    EXPECT_EQ(a->Orgraph, b.Orgraph);
    EXPECT_EQ(a->Vzves, b.Vzves);
  }
}

TEST(SearchRoutes, RandomGraphsMatchReferenceMethod) {
  for (const test::Seed seed : test::Seeds(1, 320)) {
    reference::RandomGraphOptions options;
    // Runs from 0 to 12 vertices, so the empty graph and the single vertex are among the cases.
    options.vertices = static_cast<int>(seed % 13);
    options.directed = seed % 2 == 0;
    options.weighted = seed % 3 == 0;
    options.minWeight = -5;
    // The number of routes grows quickly with the degree, so graphs of more than 8 vertices get
    // fewer edges.
    options.edgePercent = options.vertices > 8 ? 22 : 45;
    // Halving the seed first separates L from the parity that picks directed: seeds 2 and 3 both
    // get L = 2, one directed and one not.
    const int L = 1 + static_cast<int>(seed / 2 % 5);
    const TGraph g = test::RandomGraph(seed, options);
    SCOPED_TRACE(testing::PrintToString(seed) + ", L " + std::to_string(L));
    TResultStore fast;
    ASSERT_EQ(SearchRoutes(g, L, {}, fast), SearchEnd::kComplete);
    TArrG slow;
    reference::SearchRoutes(g, L, slow);
    ExpectSameRoutes(g, fast, slow);
  }
}

// More than 64 edges: the continuations come from the incidence lists instead of masks.
TEST(SearchRoutes, RandomGraphsOverSixtyFourEdgesMatchReferenceMethod) {
  for (const test::Seed seed : test::Seeds(1, 12)) {
    reference::RandomGraphOptions options;
    options.vertices = 12;
    options.directed = seed % 2 == 0;
    // Undirected, 12 vertices have at most 12 · 11 / 2 = 66 edges, so nothing short of nearly all
    // of them gets past 64.
    options.edgePercent = options.directed ? 65 : 100;
    const TGraph g = test::RandomGraph(seed, options);
    // Without this a sparser graph would quietly test the other way of listing continuations.
    ASSERT_GT(g.ECount(), 64);
    SCOPED_TRACE(seed);
    TResultStore fast;
    SearchRoutes(g, 3, {}, fast);
    TArrG slow;
    reference::SearchRoutes(g, 3, slow);
    ExpectSameRoutes(g, fast, slow);
  }
}

// Long routes on small graphs: the routes finished one edge before the last level, the
// closing-edge exception and routes that use every edge.
TEST(SearchRoutes, RandomGraphsLongRoutesMatchReferenceMethod) {
  for (const test::Seed seed : test::Seeds(1, 60)) {
    reference::RandomGraphOptions options;
    options.vertices = 3 + static_cast<int>(seed % 4);
    options.directed = seed % 2 == 0;
    options.edgePercent = 55;
    // The offset keeps these seeds apart from those of the random tests above.
    const TGraph g = test::RandomGraph(1000 + seed, options);
    // L runs from 6 to 10, which on 3 to 6 vertices comes close to the number of edges or passes
    // it. Finding no route is then a valid answer too, and both methods must agree on it.
    const int L = 6 + static_cast<int>(seed / 2 % 5);
    SCOPED_TRACE("seed " + std::to_string(1000 + seed) + ", L " + std::to_string(L));
    TResultStore fast;
    ASSERT_EQ(SearchRoutes(g, L, {}, fast), SearchEnd::kComplete);
    TArrG slow;
    reference::SearchRoutes(g, L, slow);
    ExpectSameRoutes(g, fast, slow);
  }
}

// Routes longer than the levels the search runs recursively: the levels above them go over
// its explicit stack. Sparse graphs under and over 64 edges (both ways of listing
// continuations).
TEST(SearchRoutes, RandomGraphsRoutesOverSixteenEdgesMatchReferenceMethod) {
  std::size_t total = 0;
  for (const test::Seed seed : test::Seeds(1, 16)) {
    // The cycle alone has as many edges as vertices, so 66 is over 64 before any chord. The small
    // graphs have 16 to 18 vertices and at most 4 chords, which stays well under.
    const bool many = seed % 4 == 0;
    const int n = many ? 66 : 15 + static_cast<int>(seed % 4);
    // A cycle through every vertex and a few chords from a fixed seed.
    TGraph g = test::Graph(n, test::CycleArcs(n), {.directed = seed % 2 == 0});
    std::mt19937 rng(2000 + seed);
    for (int k = 0; k < 4; ++k)
      g.Create(g.V[1 + static_cast<int>(rng() % static_cast<unsigned>(n))],
               g.V[1 + static_cast<int>(rng() % static_cast<unsigned>(n))]);
    // Between 18 and 21, so every search here goes beyond sixteen levels.
    const int L = 18 + static_cast<int>(seed / 4 % 4);
    SCOPED_TRACE("seed " + std::to_string(2000 + seed) + ", L " + std::to_string(L) + ", " +
                 std::to_string(g.ECount()) + " edges");
    TResultStore fast;
    ASSERT_EQ(SearchRoutes(g, L, {}, fast), SearchEnd::kComplete);
    TArrG slow;
    reference::SearchRoutes(g, L, slow);
    total += fast.size();
    ExpectSameRoutes(g, fast, slow);
  }
  // Two empty lists also match, so the total shows that long routes were really found and
  // compared.
  EXPECT_GT(total, 1000u);
}

TEST(SearchRoutes, CompleteGraphK5L8MatchesReferenceMethod) {
  const TGraph g = test::Graph(5, test::CompleteArcs(5));
  TResultStore fast;
  // Eight edges visit nine vertices and K5 has five, so every route here passes some vertex more
  // than once.
  SearchRoutes(g, 8, {}, fast);
  TArrG slow;
  reference::SearchRoutes(g, 8, slow);
  ExpectSameRoutes(g, fast, slow);
}

TEST(SearchRoutes, PetersenL5CountsTwelveSimpleCyclesTenTimes) {
  PGraph g = CreatePetersen(StandardColors(), false, false);
  TResultStore routes;
  SearchRoutes(*g, 5, {}, routes);
  // The Petersen graph has 12 pentagons; each is listed from 5 positions in 2 directions.
  std::size_t cycles = 0;
  // The tag is compared whole. Simple open paths of 5 edges exist in this graph too, and counting
  // them would push the number above 120.
  for (std::size_t i = 0; i < routes.size(); ++i)
    if (routes.Tag(i) == kRouteSimple) ++cycles;
  EXPECT_EQ(cycles, 120u);
}

TEST(SearchRoutes, CompleteGraphK5ResultLimitKeepsFirstRoutes) {
  const TGraph g = test::Graph(5, test::CompleteArcs(5));
  TArrG slow;
  reference::SearchRoutes(g, 4, slow);
  // Leaves out the unused slot 0 of the reference list.
  const std::size_t all = slow.size() - 1;
  // The limits sit on both sides of the edge: at all − 1 a route is left out and the end is
  // kLimit, at all nothing is missing and the end is kComplete. Limit 0 must give an empty store
  // and still report kLimit.
  for (std::size_t limit : {std::size_t{0}, std::size_t{7}, all - 1, all}) {
    SCOPED_TRACE(limit);
    SearchControl control;
    control.resultLimit = limit;
    TResultStore routes;
    const SearchEnd end = SearchRoutes(g, 4, control, routes);
    EXPECT_EQ(end, limit == all ? SearchEnd::kComplete : SearchEnd::kLimit);
    EXPECT_EQ(routes.end, end);
    ASSERT_EQ(routes.size(), limit);
    for (std::size_t i = 0; i < limit; ++i) EXPECT_EQ(routes.Text(i), slow[i + 1]->comment);
  }
}

TEST(SearchRoutes, CompleteGraphK6StopRequestEndsSearchEarly) {
  const TGraph g = test::Graph(6, test::CompleteArcs(6));
  int asked = 0;
  SearchControl control;
  // Says yes on the third question. That asked is still 3 afterwards shows that the search does
  // not ask again once told to stop.
  control.stopRequested = [&] { return ++asked >= 3; };
  TResultStore routes;
  EXPECT_EQ(SearchRoutes(g, 10, control, routes), SearchEnd::kStopped);
  EXPECT_EQ(routes.end, SearchEnd::kStopped);
  EXPECT_EQ(asked, 3);
  // The routes found before the stop are the first ones, in order.
  TResultStore all;
  SearchControl limit;
  // A second search limited to the number found so far gives the first routes in order, which the
  // stopped search must equal.
  limit.resultLimit = routes.size();
  SearchRoutes(g, 10, limit, all);
  EXPECT_EQ(Texts(all), Texts(routes));
}

// While the window pumps its messages it may show the list: the store then holds exactly the
// routes reported as found.
TEST(SearchRoutes, CompleteGraphK6ProgressSeesEveryRouteFound) {
  const TGraph g = test::Graph(6, test::CompleteArcs(6));
  TResultStore routes;
  // Both numbers are taken at the moment of the report, since the store goes on growing
  // afterwards.
  std::vector<std::pair<std::size_t, std::size_t>> reports;  // found, held in the store
  int asked = 0;
  SearchControl control;
  control.stopRequested = [&] {
    // Slow stop checks let the pump's time come round.
    std::this_thread::sleep_for(std::chrono::milliseconds(11));
    return ++asked >= 6;
  };
  // Reads the store in the middle of the search, so found routes must already be in it when the
  // report is made.
  control.progress = [&](std::size_t found) { reports.emplace_back(found, routes.size()); };
  EXPECT_EQ(SearchRoutes(g, 10, control, routes), SearchEnd::kStopped);
  ASSERT_FALSE(reports.empty());
  for (std::size_t k = 0; k < reports.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(reports[k].first, reports[k].second);
    // Reports must grow strictly: one that repeats the last number fails as well.
    if (k > 0) {
      EXPECT_GT(reports[k].first, reports[k - 1].first);
    }
  }
  // Routes may still be added between the last report and the stop, so the final size can be
  // larger.
  EXPECT_GE(routes.size(), reports.back().first);
}

TEST(SearchRoutes, UnknownClassHasNoName) {
  // An unknown class gives an empty string and not a null pointer, so the result can be used as
  // text directly.
  EXPECT_STREQ(RouteClassName(-1, false), "");
  EXPECT_STREQ(RouteClassName(2 * kRouteOpen, true), "");
  // The name ends in a space because the vertices and edges of the route follow it directly, as in
  // "Простой Путь v1 e1 v2".
  EXPECT_STREQ(RouteClassName(ClassifyRoute(false, true, true, false), true), "Орпуть ");
}

}  // namespace
}  // namespace uz

namespace uz {
namespace {

// Runs `body` on a thread with a stack of `bytes`: a search that recursed once per edge would
// overflow it.
void OnSmallStack(std::size_t bytes, void (*body)(void*), void* arg) {
  pthread_attr_t attr;
  ASSERT_EQ(pthread_attr_init(&attr), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attr, bytes), 0);
  // pthread_create passes on a single pointer, so the function and its argument travel together.
  // The struct lives in this frame, which is sound only because the join below waits before the
  // function returns.
  struct Call {
    void (*body)(void*);
    void* arg;
  } call{body, arg};
  pthread_t thread;
  ASSERT_EQ(pthread_create(
                &thread, &attr,
                [](void* p) -> void* {
                  auto* c = static_cast<Call*>(p);
                  c->body(c->arg);
                  return nullptr;
                },
                &call),
            0);
  // Once this returns the body has finished, and the caller may read what it left in arg.
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
}

// A long path searched for routes of all its edges: 4 999 levels deep, on a stack of 256 KiB
// (recursion takes more than 100 bytes a level).
TEST(SearchRoutes, LongPathFindsItsTwoRoutesOnASmallStack) {
  for (const bool large : {false, true}) {  // over and under 64 edges: both frontiers
    SCOPED_TRACE(large ? "4999 edges" : "40 edges");
    // The path has n − 1 edges: 40 stays under the limit of 64 and 4999 goes far over it.
    const int n = large ? 5000 : 41;
    TGraph g = test::Graph(n, test::PathArcs(n));
    // Carries the input in and the results out through the one pointer. end starts as kStopped, so
    // a body that never ran cannot pass for a complete search.
    struct Job {
      TGraph* g;
      int L;
      TResultStore routes;
      SearchEnd end = SearchEnd::kStopped;
    } job{&g, n - 1, {}};
    OnSmallStack(
        256 * 1024,
        [](void* p) {
          auto* j = static_cast<Job*>(p);
          j->end = SearchRoutes(*j->g, j->L, {}, j->routes);
        },
        &job);
    // Checked here, after the thread has been joined, so the body itself needs no assertions.
    EXPECT_EQ(job.end, SearchEnd::kComplete);
    EXPECT_EQ(job.routes.size(), 2u);  // from either end
  }
}

}  // namespace
}  // namespace uz
