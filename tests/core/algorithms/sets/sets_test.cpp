/*
 * Runs three graph searches, for maximal independent sets, dominating sets and cliques, and checks
 * the result store each one fills. Small graphs have their captions written out; random graphs go
 * through the fast search and a reference one, and the two lists are compared slot by slot. Graphs
 * too wide for that are checked by properties, counts or a plain exhaustive search kept here.
 * Other tests use a SearchControl to limit, stop or observe a search. The rest cover the helpers
 * that read a finished store: the planarity verdict, sorting by caption and picking sets by size.
 */
#include "core/algorithms/sets/sets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/algorithms/planarity/planarity.h"
#include "core/captions.h"
#include "reference/route_random.h"
#include "reference/sets_reference.h"
#include "support/graph_builder.h"

namespace uz {
namespace {

using Search = void (*)(const TGraph&, TResultStore&);
using ReferenceSearch = void (*)(const TGraph&, TArrG&);

// Results in the store are numbered from 0, unlike those in a TArrG.
std::vector<std::string> Texts(const TResultStore& list) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < list.size(); ++i) texts.push_back(list.Text(i));
  return texts;
}

// Slot 0 of a TArrG holds no result, so reading starts at 1, and a list with only that slot gives
// no texts.
std::vector<std::string> Texts(const TArrG& list) {
  std::vector<std::string> texts;
  for (std::size_t i = 1; i < list.size(); ++i) texts.push_back(list[i]->comment);
  return texts;
}

// Results of the fast search and of the reference one agree in every field a caller sees:
// the same handles in the same slots, captions, codes and flags.
void ExpectSameLists(const TGraph& g, const TResultStore& fast, const TArrG& reference) {
  // A failed ASSERT leaves only this helper, not the test that called it. Callers that loop over
  // seeds therefore look at HasFailure() themselves.
  ASSERT_EQ(fast.end, SearchEnd::kComplete);
  const TArrG shown = SetsToArrG(g, fast);
  // This also settles that both lists have the same number of results, so the loop below may index
  // both with i.
  ASSERT_EQ(Texts(shown), Texts(reference));
  for (std::size_t i = 1; i < reference.size(); ++i) {
    SCOPED_TRACE("result " + std::to_string(i));
    EXPECT_EQ(shown[i]->V.size(), reference[i]->V.size());
    // A size mismatch above is reported without leaving the function, so the loop stops at the
    // shorter of the two lists and never reads past an end. Slot 0 is skipped, as vertices and
    // edges are stored from 1.
    for (std::size_t k = 1; k < std::min(shown[i]->V.size(), reference[i]->V.size()); ++k)
      EXPECT_EQ(shown[i]->V[k], reference[i]->V[k]) << "vertex slot " << k;
    EXPECT_EQ(shown[i]->E.size(), reference[i]->E.size());
    for (std::size_t k = 1; k < std::min(shown[i]->E.size(), reference[i]->E.size()); ++k)
      EXPECT_EQ(shown[i]->E[k], reference[i]->E[k]) << "edge slot " << k;
    EXPECT_EQ(shown[i]->service, reference[i]->service);
    EXPECT_FALSE(shown[i]->Orgraph);
    EXPECT_FALSE(shown[i]->Vzves);
    EXPECT_FALSE(shown[i]->Web);
  }
}

// --- Worked examples and edge cases ---

struct ExampleCase {
  // Becomes the suffix of the test name, so it must be unique in its table and made of letters,
  // digits and underscores, or GoogleTest rejects it.
  const char* name;
  // A function rather than a graph, so that the graph is built inside the running test and not
  // while the static table is initialised.
  std::function<TGraph()> graph;
  Search search;
  // Expected captions in the order the search finds them; a different order fails the test as
  // well.
  std::vector<std::string> texts;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name in its messages;
// without it a case would be shown as raw bytes.
void PrintTo(const ExampleCase& c, std::ostream* os) {
  *os << c.name;
}

// Counterpart of TriangleAndK4: in both, a K4 and a triangle share one vertex, but the numbering
// changes which clique is met first. Here the K4 comes first and the expected list holds it alone;
// there the triangle comes first and both are expected.
TGraph K4AndTriangle() {
  // K4 on 1..4, then the triangle 4, 5, 6
  return test::Graph(6, {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}, {4, 5}, {4, 6}, {5, 6}});
}

TGraph TriangleAndK4() {
  // the triangle 1, 5, 6, then K4 on 2..5
  return test::Graph(6, {{1, 5}, {1, 6}, {5, 6}, {2, 3}, {2, 4}, {2, 5}, {3, 4}, {3, 5}, {4, 5}});
}

// The whole vertex set is not listed among the dominating sets. That is why one vertex, or four
// vertices without edges, give an empty list: nothing can be removed from the whole set there.
// Cliques count from three vertices up, so K33, which has edges but no triangle, gives none.
const ExampleCase kExamples[] = {
    {"NezavEmpty", [] { return test::Graph(0); }, SearchNezav, {}},
    {"NezavOneVertex", [] { return test::Graph(1); }, SearchNezav, {"v1"}},
    {"NezavPath",
     [] {
       return test::Graph(3, {{1, 2}, {2, 3}});
     },
     SearchNezav,
     {"v1 v3", "v2"}},
    {"NezavCycle4",
     [] {
       return test::Graph(4, {{1, 2}, {2, 3}, {3, 4}, {4, 1}});
     },
     SearchNezav,
     {"v1 v3", "v2 v4"}},
    {"NezavTwoIsolated", [] { return test::Graph(2); }, SearchNezav, {"v1 v2"}},
    {"DominEmpty", [] { return test::Graph(0); }, SearchDomin, {}},
    {"DominOneVertex", [] { return test::Graph(1); }, SearchDomin, {}},
    {"DominNoEdges", [] { return test::Graph(4); }, SearchDomin, {}},
    {"DominPath",
     [] {
       // Removing v1 from the whole set leaves v2 v3, and removing v3 from that leaves v2, which
       // covers both neighbours. Back at the whole set, removing v2 gives v1 v3 and removing v3
       // gives v1 v2.
       return test::Graph(3, {{1, 2}, {2, 3}});
     },
     SearchDomin,
     {" v2 v3", " v2", " v1 v3", " v1 v2"}},
    {"DominDirectedPath",
     [] {
       // No arc enters v1, so it can be covered only by being in the set. Of the four sets of the
       // undirected path, v2 v3 and v2 therefore drop out.
       return test::Graph(3, {{1, 2}, {2, 3}}, {.directed = true});
     },
     SearchDomin,
     {" v1 v3", " v1 v2"}},
    {"KlikiEmpty", [] { return test::Graph(0); }, SearchKliki, {}},
    {"KlikiOneVertex", [] { return test::Graph(1); }, SearchKliki, {}},
    {"KlikiK4ThenSmallerTriangle", K4AndTriangle, SearchKliki, {"Клика 4"}},
    {"KlikiTriangleThenK4", TriangleAndK4, SearchKliki, {"Клика 3", "Клика 4"}},
    {"KlikiK33NoTriangle",
     [] { return std::move(*CreateKlika33(StandardColors(), false, false)); },
     SearchKliki,
     {}},
    {"KlikiK5", [] { return test::Graph(5, test::CompleteArcs(5)); }, SearchKliki, {"Клика 5"}},
};

class SetsExample : public testing::TestWithParam<ExampleCase> {};

TEST_P(SetsExample, GraphGivesTheListedTexts) {
  const TGraph g = GetParam().graph();
  TResultStore list;
  GetParam().search(g, list);
  EXPECT_EQ(list.end, SearchEnd::kComplete);
  EXPECT_EQ(Texts(list), GetParam().texts);
}

INSTANTIATE_TEST_SUITE_P(Examples, SetsExample, testing::ValuesIn(kExamples),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SearchNezav, PathSetsShareHandlesAndCarryTheCode) {
  const TGraph g = test::Graph(3, {{1, 2}, {2, 3}});
  TResultStore list;
  SearchNezav(g, list);
  const TArrG shown = SetsToArrG(g, list);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0], nullptr);
  EXPECT_EQ(shown[1]->V.size(), 3u);
  // The result refers to the vertices of g itself, not to copies: slot 2 holds the handle of v3.
  EXPECT_EQ(shown[1]->V[1], g.V[1]);
  EXPECT_EQ(shown[1]->V[2], g.V[3]);
  // Bit v of the code stands for vertex v, so v1 and v3 give 2 + 8 = 10, and v2 alone gives 4 in
  // the next line. Bit 0 stays unused.
  EXPECT_EQ(shown[1]->service, 2 + 8);
  EXPECT_EQ(shown[2]->service, 4);
  EXPECT_EQ(shown[1]->ECount(), 0);
}

TEST(SearchKliki, K5CliqueHoldsAllTenEdgesInPairOrder) {
  const TGraph g = test::Graph(5, test::CompleteArcs(5));
  TResultStore list;
  SearchKliki(g, list);
  ASSERT_EQ(list.size(), 1u);
  const PGraph k = list.Materialize(g, 0);
  ASSERT_EQ(k->ECount(), 10);
  // Edges are ordered by their larger end, then by the smaller one: slot 1 is 2-1, slot 2 is 3-1,
  // slot 3 is 3-2, and slot 10 is 5-4.
  int slot = 1;
  for (int b = 2; b <= 5; ++b)
    for (int a = 1; a < b; ++a) EXPECT_EQ(k->E[slot++], g.GetE(g.V[b], g.V[a]));
  EXPECT_EQ(k->service, 2 + 4 + 8 + 16 + 32);
  EXPECT_STREQ(PlanarVerdict(list), captions::kNotPlanar);
}

struct VerdictCase {
  const char* name;
  std::function<TGraph()> graph;
  // True when the graph holds a clique of five or more vertices. False does not mean planar, only
  // that the cliques prove nothing.
  bool notPlanar;
};

void PrintTo(const VerdictCase& c, std::ostream* os) {
  *os << c.name;
}

// K33 and the Petersen graph are not planar, yet false is expected for them: neither contains five
// mutually joined vertices, so the verdict stays at "maybe". K6 is found as one clique of six and
// still counts.
const VerdictCase kVerdicts[] = {
    {"Empty", [] { return test::Graph(0); }, false},
    {"K4", [] { return test::Graph(4, test::CompleteArcs(4)); }, false},
    {"K5", [] { return test::Graph(5, test::CompleteArcs(5)); }, true},
    {"K6", [] { return test::Graph(6, test::CompleteArcs(6)); }, true},
    {"K33", [] { return std::move(*CreateKlika33(StandardColors(), false, false)); }, false},
    {"Petersen", [] { return std::move(*CreatePetersen(StandardColors(), false, false)); }, false},
    // a triangle listed first, the five-clique later: the filter keeps both
    {"TriangleThenK5",
     [] {
       return test::Graph(8, {{1, 7},
                              {1, 8},
                              {7, 8},
                              {2, 3},
                              {2, 4},
                              {2, 5},
                              {2, 6},
                              {3, 4},
                              {3, 5},
                              {3, 6},
                              {4, 5},
                              {4, 6},
                              {5, 6}});
     },
     true},
};

class PlanarVerdictCase : public testing::TestWithParam<VerdictCase> {};

TEST_P(PlanarVerdictCase, GraphGivesTheVerdict) {
  const TGraph g = GetParam().graph();
  TResultStore cliques;
  SearchKliki(g, cliques);
  EXPECT_EQ(HasKlika5(cliques), GetParam().notPlanar);
  EXPECT_STREQ(PlanarVerdict(cliques),
               GetParam().notPlanar ? captions::kNotPlanar : captions::kMaybePlanar);
}

INSTANTIATE_TEST_SUITE_P(Graphs, PlanarVerdictCase, testing::ValuesIn(kVerdicts),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Reference against fast ---

struct Differential {
  const char* name;
  Search fast;
  ReferenceSearch reference;
  // Chooses the kind of random graph. Both searches get the same graph, so each pair of functions
  // is entered twice in the table, once for each value.
  bool directed;
};

void PrintTo(const Differential& c, std::ostream* os) {
  *os << c.name;
}

class SetsDifferential : public testing::TestWithParam<Differential> {};

TEST_P(SetsDifferential, RandomGraphsMatchTheReferenceMethod) {
  const Differential& c = GetParam();
  constexpr int kPercents[] = {0, 15, 35, 60, 85, 100};
  for (const test::Seed seed : test::Seeds(1, 240)) {
    reference::RandomGraphOptions options;
    // 13 and 6 have no common factor, so any 78 consecutive seeds pair each vertex count with each
    // edge percentage once.
    options.vertices = static_cast<int>(seed % 13);  // 0 to 12 vertices
    options.edgePercent = kPercents[seed % 6];
    options.directed = c.directed;
    // The parity of the seed is also that of seed % 6, so weighted graphs are the ones with 0, 35
    // or 85 percent, and the others have 15, 60 or 100.
    options.weighted = seed % 2 == 0;
    const TGraph g = test::RandomGraph(seed, options);
    SCOPED_TRACE(testing::PrintToString(seed) + ", " + std::to_string(options.vertices) +
                 " vertices, " + std::to_string(options.edgePercent) + " %");
    TResultStore fast;
    c.fast(g, fast);
    TArrG slow;
    c.reference(g, slow);
    ExpectSameLists(g, fast, slow);
    // Ends at the first seed that differs, so the log shows one graph to look into instead of a
    // failure for each later seed too.
    if (HasFailure()) return;
  }
}

const Differential kDifferentials[] = {
    {"Nezav", SearchNezav, reference::SearchNezav, false},
    {"NezavDirected", SearchNezav, reference::SearchNezav, true},
    {"Domin", SearchDomin, reference::SearchDomin, false},
    {"DominDirected", SearchDomin, reference::SearchDomin, true},
    {"Kliki", SearchKliki, reference::SearchKliki, false},
    {"KlikiDirected", SearchKliki, reference::SearchKliki, true},
};

INSTANTIATE_TEST_SUITE_P(Searches, SetsDifferential, testing::ValuesIn(kDifferentials),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SearchNezav, RandomGraphsWithPendantsMatchTheReferenceMethod) {
  // a random core with leaves hung on some core vertices: many forced vertices, long
  // chains of single choices and dead branches
  for (const test::Seed seed : test::Seeds(1, 40)) {
    std::mt19937 random(seed);
    // The core has 4 to 12 vertices and there are 0 to 8 leaves, so a graph has at most 20
    // vertices, within reach of the reference search.
    const int core = 4 + static_cast<int>(random() % 9);
    const int leaves = static_cast<int>(random() % 9);
    test::Arcs edges;
    for (int a = 1; a <= core; ++a)
      for (int b = a + 1; b <= core; ++b)
        if (random() % 100 < 35) edges.push_back({a, b});
    // leaves get the numbers after the core or, for odd seeds, are mixed in before it
    const int n = core + leaves;
    for (int k = 1; k <= leaves; ++k)
      edges.push_back({1 + static_cast<int>(random() % core), core + k});
    if (seed % 2 == 1)
      for (test::Arc& e : edges) {
        // Mirrors the numbering, v becoming n + 1 − v. With a core of 5 and 2 leaves, n is 7, and
        // leaves 6 and 7 become 2 and 1, so the search meets the leaves before the core.
        e.tail = n + 1 - e.tail;
        e.head = n + 1 - e.head;
      }
    const TGraph g = test::Graph(n, edges);
    SCOPED_TRACE(seed);
    TResultStore fast;
    SearchNezav(g, fast);
    TArrG slow;
    reference::SearchNezav(g, slow);
    ExpectSameLists(g, fast, slow);
    // The two lists are reused on purpose of the same graph: they still hold the independent sets
    // when the clique searches start.
    SearchKliki(g, fast);
    reference::SearchKliki(g, slow);
    ExpectSameLists(g, fast, slow);
    if (HasFailure()) return;
  }
}

TEST(SearchDomin, TemplatesMatchTheReferenceMethod) {
  for (int n = 3; n <= 6; ++n) {
    SCOPED_TRACE("K" + std::to_string(n));
    TGraph g;
    g.Create(n);
    TResultStore fast;
    SearchDomin(g, fast);
    TArrG slow;
    reference::SearchDomin(g, slow);
    ExpectSameLists(g, fast, slow);
    // In a complete graph one vertex dominates all the others, so only the empty set fails, and
    // the whole set is not listed: K3 gives 8 − 2 = 6.
    EXPECT_EQ(fast.size(), (std::size_t{1} << n) - 2);  // every nonempty proper subset
  }
  const PGraph petersen = CreatePetersen(StandardColors(), false, false);
  TResultStore fast;
  SearchDomin(*petersen, fast);
  TArrG slow;
  reference::SearchDomin(*petersen, slow);
  ExpectSameLists(*petersen, fast, slow);
}

// --- More than 30 vertices: the searches use wide sets, results stay exact ---

bool Independent(const TGraph& g, std::span<const std::int32_t> set) {
  // Both directions of a pair are tried, so one arc either way is enough to make the set
  // dependent. Sets with fewer than two vertices pass.
  for (std::size_t b = 0; b < set.size(); ++b)
    for (std::size_t a = 0; a < b; ++a)
      if (g.GetE(g.V[set[a]], g.V[set[b]]) || g.GetE(g.V[set[b]], g.V[set[a]])) return false;
  return true;
}

bool Dominates(const TGraph& g, std::span<const std::int32_t> set) {
  std::vector<bool> covered(g.V.size());
  for (std::int32_t v : set) {
    // A vertex covers itself, which is the only way an isolated vertex can be covered.
    covered[v] = true;
    for (const TV& u : g.GetIncV(g.V[v], g.Orgraph ? 1 : 0)) covered[g.Num(u)] = true;
  }
  // Entry 0 is skipped because vertices are numbered from 1; counting it would shift the
  // comparison with VCount().
  return std::count(covered.begin() + 1, covered.end(), true) == g.VCount();
}

TEST(SearchNezav, Path34GivesEveryMaximalSetInOrder) {
  constexpr int n = 34;
  test::Arcs edges;
  for (int i = 1; i < n; ++i) edges.push_back({i, i + 1});
  const TGraph g = test::Graph(n, edges);
  TResultStore list;
  SearchNezav(g, list);
  // maximal independent sets of a path: p(k) = p(k − 2) + p(k − 3), p(1..3) = 1, 2, 2
  std::vector<std::size_t> p = {0, 1, 2, 2};
  // Neighbouring members of a maximal set on a path are 2 or 3 apart, which gives the two terms.
  // For example p(4) = p(2) + p(1) = 3: the sets v1 v3, v1 v4 and v2 v4.
  for (int k = 4; k <= n; ++k) p.push_back(p[k - 2] + p[k - 3]);
  ASSERT_EQ(list.size(), p[n]);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto set = list.Vertices(i);
    ASSERT_TRUE(Independent(g, set)) << list.Text(i);
    // maximal: every vertex outside has a neighbour inside
    for (int v = 1; v <= n; ++v) {
      // On a path the neighbours of v are v − 1 and v + 1. At the ends these become 0 and 35,
      // which are in no set, so no special case is needed.
      const bool in = std::find(set.begin(), set.end(), v) != set.end();
      const bool near = std::find(set.begin(), set.end(), v - 1) != set.end() ||
                        std::find(set.begin(), set.end(), v + 1) != set.end();
      ASSERT_TRUE(in || near) << list.Text(i) << " misses v" << v;
    }
    // Strictly rising order also rules out repeated sets. Together with the exact count and the
    // two checks above, this shows that the list is the complete family.
    if (i > 0) {
      const auto before = list.Vertices(i - 1);
      EXPECT_TRUE(
          std::lexicographical_compare(before.begin(), before.end(), set.begin(), set.end()));
    }
  }
}

TEST(SearchKliki, FiveCliqueAboveVertex30IsFound) {
  // vertices 1..30 isolated, K5 on 31..35
  test::Arcs edges;
  for (int a = 31; a <= 35; ++a)
    for (int b = a + 1; b <= 35; ++b) edges.push_back({a, b});
  const TGraph g = test::Graph(35, edges);
  TResultStore list;
  SearchKliki(g, list);
  ASSERT_EQ(Texts(list), std::vector<std::string>{"Клика 5"});
  const auto first = list.Vertices(0);
  EXPECT_EQ(std::vector<std::int32_t>(first.begin(), first.end()),
            (std::vector<std::int32_t>{31, 32, 33, 34, 35}));
  EXPECT_EQ(list.Edges(0).size(), 10u);
  // The code has 32 bits and bit v stands for vertex v, so v31 takes the top bit, which makes the
  // signed value negative, and v32 to v35 leave no trace. Above 31 vertices the code cannot
  // identify a set; Vertices() can.
  EXPECT_EQ(list.Service(0), static_cast<std::int32_t>(0x80000000u));  // only v31 fits
  EXPECT_STREQ(PlanarVerdict(list), captions::kNotPlanar);
}

TEST(SearchDomin, Star33GivesCentreWithLeafSubsetsAndTheLeaves) {
  // centre 33 joined to 1..32: the dominating sets are the leaves alone and the centre with
  // any leaves; with a small limit, the first ones are checked
  test::Arcs edges;
  for (int i = 1; i <= 32; ++i) edges.push_back({i, 33});
  const TGraph g = test::Graph(33, edges);
  SearchControl control;
  // Unlimited, the search would have to list 2^32 sets: the centre with any leaves, less the whole
  // set, plus the leaves alone.
  control.resultLimit = 5000;
  TResultStore list;
  SearchDomin(g, control, list);
  EXPECT_EQ(list.end, SearchEnd::kLimit);
  ASSERT_EQ(list.size(), 5000u);
  // first discovery: without v1 (v1 is dominated by the centre), then without v2, …
  EXPECT_EQ(list.Text(0), [] {
    std::string t;
    for (int v = 2; v <= 33; ++v) t += " v" + std::to_string(v);
    return t;
  }());
  std::vector<std::string> texts = Texts(list);
  for (std::size_t i = 0; i < list.size(); ++i) ASSERT_TRUE(Dominates(g, list.Vertices(i)));
  // Sorting puts equal captions side by side, so adjacent_find is enough to detect a set listed
  // twice.
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(std::adjacent_find(texts.begin(), texts.end()), texts.end()) << "a set twice";
}

// The dominating sets in the order of the search that starts from the whole vertex set,
// removes one member at a time and keeps a table of the sets seen: the method the fast
// search answers for, on exact vertex sets of any width.
std::vector<std::vector<std::int32_t>> DominatingSetsBySeenTable(const TGraph& g) {
  std::vector<std::vector<std::int32_t>> found;
  std::set<std::vector<std::int32_t>> seen;
  // A std::function because the lambda has to call itself by name. The recursion goes one level
  // deeper for each vertex removed.
  std::function<void(const std::vector<std::int32_t>&)> reduce =
      [&](const std::vector<std::int32_t>& set) {
        for (std::size_t k = 0; k < set.size(); ++k) {
          std::vector<std::int32_t> smaller = set;
          smaller.erase(smaller.begin() + static_cast<std::ptrdiff_t>(k));
          // Giving up on a set that does not dominate loses nothing: removing more vertices cannot
          // make it dominate. Every dominating set is thus still reached from the whole set, and
          // the table keeps it from being listed again by another order of removals.
          if (!Dominates(g, smaller) || !seen.insert(smaller).second) continue;
          // Recorded before going deeper, which fixes the order the fast search must match: a set
          // comes ahead of those reached from it.
          found.push_back(smaller);
          // Passes the local copy, not the element of found, because found may reallocate while
          // the recursion adds to it.
          reduce(smaller);
        }
      };
  std::vector<std::int32_t> all(static_cast<std::size_t>(g.VCount()));
  for (int v = 1; v <= g.VCount(); ++v) all[v - 1] = v;
  // The starting set is only reduced, never recorded, in line with the searches, which leave out
  // the whole vertex set.
  reduce(all);
  return found;
}

// Wide graphs (one word of 64 vertices and more): a random core of a few vertices around the
// word boundaries, the other vertices isolated (in every set), directed and undirected.
TEST(SearchDomin, WideGraphsMatchTheSearchWithATableOfSeenSets) {
  for (const test::Seed seed : test::Seeds(1, 24)) {
    std::mt19937 random(seed);
    constexpr int kSizes[] = {63, 64, 65, 70, 128, 131};
    const int n = kSizes[seed % 6];
    std::vector<int> core;
    // Vertices outside the core have no edges and so belong to each dominating set. With eight
    // core vertices at most 2^8 − 1 sets remain to list, which keeps the plain search usable even
    // at 131 vertices.
    while (core.size() < 8) {
      // One of the last twelve vertices, n − 11 to n. About half of the draws come from here, so
      // that edges cross or touch the word boundary in sizes such as 64, 65 and 131.
      const int near = n - static_cast<int>(random() % 12);
      const int v = random() % 2 ? near : 1 + static_cast<int>(random() % n);
      if (std::find(core.begin(), core.end(), v) == core.end()) core.push_back(v);
    }
    test::Arcs edges;
    for (int a : core)
      for (int b : core)
        if (a != b && random() % 100 < 30) edges.push_back({a, b});
    // Undirected, the later of a → b and b → a is refused: the pair is one edge.
    const TGraph g = test::Graph(n, edges, {.directed = seed % 2 == 0, .skipRefused = true});
    SCOPED_TRACE(testing::PrintToString(seed) + ", " + std::to_string(n) + " vertices");
    TResultStore list;
    SearchDomin(g, list);
    const auto expected = DominatingSetsBySeenTable(g);
    ASSERT_EQ(list.size(), expected.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
      const auto set = list.Vertices(i);
      ASSERT_EQ(std::vector<std::int32_t>(set.begin(), set.end()), expected[i]) << "set " << i;
    }
  }
}

// --- Limits and stop requests ---

TEST(SearchDomin, ResultLimitKeepsTheFirstResultsInOrder) {
  const TGraph g = test::Graph(10, test::CompleteArcs(10));
  TResultStore all;
  SearchDomin(g, all);
  ASSERT_EQ(all.size(), 1022u);
  SearchControl control;
  control.resultLimit = 100;
  TResultStore cut;
  SearchDomin(g, control, cut);
  EXPECT_EQ(cut.end, SearchEnd::kLimit);
  ASSERT_EQ(cut.size(), 100u);
  for (std::size_t i = 0; i < cut.size(); ++i) EXPECT_EQ(cut.Text(i), all.Text(i));
  control.resultLimit = 1022;  // exactly all: complete, not cut
  // Reuses the store that holds the 100 results of the limited run; a size of 1022 and not 1122
  // shows that it was emptied first.
  SearchDomin(g, control, cut);
  EXPECT_EQ(cut.end, SearchEnd::kComplete);
  EXPECT_EQ(cut.size(), 1022u);
}

TEST(SearchNezav, ResultLimitEndsWithLimit) {
  // 12 disjoint edges: 4096 maximal independent sets
  test::Arcs edges;
  for (int i = 1; i <= 24; i += 2) edges.push_back({i, i + 1});
  const TGraph g = test::Graph(24, edges);
  SearchControl control;
  control.resultLimit = 10;
  TResultStore list;
  SearchNezav(g, control, list);
  EXPECT_EQ(list.end, SearchEnd::kLimit);
  EXPECT_EQ(list.size(), 10u);
  // The overload without a control is not bound by the limit of 10. Each edge contributes exactly
  // one of its ends, hence 2^12 = 4096 sets.
  SearchNezav(g, list);
  EXPECT_EQ(list.end, SearchEnd::kComplete);
  EXPECT_EQ(list.size(), 4096u);
}

TEST(SearchDomin, StopRequestEndsTheSearch) {
  const TGraph g = test::Graph(18, test::CompleteArcs(18));
  int asked = 0;
  std::size_t reported = 0;
  SearchControl control;
  // True on the third call only. If the search asked again after that, asked would pass 3 and the
  // check below would fail, so the first true answer must end it.
  control.stopRequested = [&] { return ++asked == 3; };
  control.progress = [&](std::size_t found) { reported = found; };
  TResultStore list;
  SearchDomin(g, control, list);
  EXPECT_EQ(list.end, SearchEnd::kStopped);
  EXPECT_EQ(asked, 3);
  // Progress must have been reported with some sets found before the stop, while the list stays
  // short of the 262142 sets of K18.
  EXPECT_GT(reported, 0u);
  EXPECT_LT(list.size(), (std::size_t{1} << 18) - 2);
}

TEST(SearchKliki, StopRequestEndsTheSearch) {
  // 40 vertices joined except within the pairs (1, 2), (3, 4), …: 2^20 cliques of 20
  test::Arcs edges;
  for (int a = 1; a <= 40; ++a)
    for (int b = a + 1; b <= 40; ++b)
      if (!(a % 2 == 1 && b == a + 1)) edges.push_back({a, b});
  const TGraph g = test::Graph(40, edges);
  SearchControl control;
  // Says stop at the first question. A clique takes one vertex from each of the 20 pairs, so a
  // search that never asked would go through 1048576 of them.
  control.stopRequested = [] { return true; };
  TResultStore list;
  SearchKliki(g, control, list);
  EXPECT_EQ(list.end, SearchEnd::kStopped);
}

TEST(SearchDomin, ListIsFilledAnewEachCall) {
  TResultStore list;
  // The graph is a temporary, gone when this statement ends. The store must therefore be able to
  // give its captions without it.
  SearchDomin(test::Graph(3, {{1, 2}, {2, 3}}), list);
  SearchDomin(test::Graph(2, {{1, 2}}), list);
  EXPECT_EQ(Texts(list), (std::vector<std::string>{" v2", " v1"}));
}

// --- The list helpers of the sets tab ---

// Captions " v1 v3", as the dominating sets have them, for lists made by hand.
std::string SpacedCaption(const TResultStore& s, std::size_t i) {
  // The space before each number matters for sorting: it is smaller than any digit, so " v1 v2"
  // comes before " v10".
  std::string t;
  for (auto v : s.Vertices(i)) t += " v" + std::to_string(v);
  return t;
}

TEST(SortedByText, RandomDominatingSetsSortAsTheirCaptions) {
  for (const test::Seed seed : test::Seeds(1, 30)) {
    reference::RandomGraphOptions options;
    options.vertices = 9 + static_cast<int>(seed % 6);  // two-digit numbers from 10 on
    options.edgePercent = 30 + static_cast<int>(seed % 4) * 15;
    options.directed = seed % 3 == 0;
    const TGraph g = test::RandomGraph(seed, options);
    SCOPED_TRACE(seed);
    // The two kinds of caption differ: dominating sets have a space before each vertex,
    // independent sets only between vertices.
    const Search searches[] = {SearchDomin, SearchNezav};
    for (Search search : searches) {
      TResultStore list;
      search(g, list);
      std::vector<std::size_t> expected(list.size());
      for (std::size_t i = 0; i < expected.size(); ++i) expected[i] = i;
      // The expected answer is a list of positions, not of captions. The stable sort keeps sets
      // with equal captions in list order, and SortedByText has to do the same.
      std::stable_sort(expected.begin(), expected.end(),
                       [&](std::size_t a, std::size_t b) { return list.Text(a) < list.Text(b); });
      EXPECT_EQ(SortedByText(list), expected);
    }
  }
}

// Lists sorted in blocks of one to a few sets and merged, or in one block, sort alike: wide
// sets around word boundaries and two-digit numbers, equal sets in list order.
TEST(SortedByText, BlocksMergeAsOneSort) {
  for (const test::Seed seed : test::Seeds(1, 12)) {
    std::mt19937 random(seed);
    const int n = 60 + static_cast<int>(random() % 80);
    TResultStore list;
    list.formatter = SpacedCaption;
    std::vector<std::vector<std::int32_t>> sets;
    for (int k = 0; k < 300; ++k) {
      std::vector<std::int32_t> set;
      // Drawn anew for each set, so one list mixes nearly empty and nearly full sets. A value of 0
      // gives the empty set.
      const int percent = static_cast<int>(random() % 100);
      for (int v = 1; v <= n; ++v)
        if (static_cast<int>(random() % 100) < percent) set.push_back(v);
      sets.push_back(set);
      if (k % 7 == 0) sets.push_back(set);
    }
    for (const auto& set : sets) list.Add(set, {});
    std::vector<std::size_t> expected(list.size());
    for (std::size_t i = 0; i < expected.size(); ++i) expected[i] = i;
    std::stable_sort(expected.begin(), expected.end(),
                     [&](std::size_t a, std::size_t b) { return list.Text(a) < list.Text(b); });
    // Bytes for one set at one bit per vertex, rounded up to whole 64-bit words: 8 for n = 60, 16
    // for n = 65, 24 for n = 139.
    const std::size_t row = (static_cast<std::size_t>(n) + 63) / 64 * 8;
    // The first size leaves one set to a block, so the order comes from merging alone. Blocks of 3
    // and 64 sets mix sorting and merging.
    for (const std::size_t blockBytes : {row, 3 * row, 64 * row, kSortBlockBytes}) {
      SCOPED_TRACE(testing::PrintToString(seed) + ", blocks of " +
                   std::to_string(blockBytes / row) + " sets");
      EXPECT_EQ(SortedByText(list, blockBytes), expected);
    }
  }
}

// Random families at widths around the digit change (9, 10, 11), the byte and word
// boundaries and the widest set sorted by place: sparse and nearly full sets, sets that start
// above 9 or skip 9, and sets twice.
TEST(SortedByText, FamiliesOfEveryWidthSortAsTheirCaptions) {
  for (const int n : {1, 2, 8, 9, 10, 11, 12, 16, 17, 19, 20, 31, 32, 33, 63, 64, 65, 77, 95, 96}) {
    std::mt19937 random(static_cast<std::uint32_t>(n));
    TResultStore list;
    list.formatter = SpacedCaption;
    for (int k = 0; k < 400; ++k) {
      std::vector<std::int32_t> set;
      // The remainder by 101 lets 100 occur, which takes every vertex the two exclusions below
      // allow.
      const int percent = static_cast<int>(random() % 101);
      // Every fifth set starts at 10. For widths under 10 the loop then adds nothing and the set
      // is empty.
      const int from = k % 5 == 0 ? 10 : 1;
      for (int v = from; v <= n; ++v)
        if (static_cast<int>(random() % 100) < percent && !(k % 3 == 0 && v == 9)) set.push_back(v);
      list.Add(set, {});
      if (k % 11 == 0) list.Add(set, {});
    }
    std::vector<std::size_t> expected(list.size());
    for (std::size_t i = 0; i < expected.size(); ++i) expected[i] = i;
    std::stable_sort(expected.begin(), expected.end(),
                     [&](std::size_t a, std::size_t b) { return list.Text(a) < list.Text(b); });
    SCOPED_TRACE("vertices 1 … " + std::to_string(n) + ", seed " + std::to_string(n));
    EXPECT_EQ(SortedByText(list), expected);
  }
}

TEST(SortedByText, NumbersSortAsTexts) {
  // " v1 v10" < " v1 v2" < " v10" < " v2"
  const TGraph g = test::Graph(12);
  TResultStore list;
  list.formatter = SpacedCaption;
  const std::vector<std::vector<std::int32_t>> sets = {{2}, {10}, {1, 2}, {1, 10}, {1}};
  for (const auto& s : sets) list.Add(s, {});
  // By position the captions are " v2", " v10", " v1 v2", " v1 v10" and " v1". As texts they sort
  // in exactly the reverse order, since a prefix comes first and '1' is below '2'.
  EXPECT_EQ(SortedByText(list), (std::vector<std::size_t>{4, 3, 2, 1, 0}));
}

// A dense family (every subset of 11 vertices, shuffled, some twice, the empty set too) and
// a sparse one: equal captions keep list order, the empty caption sorts first.
TEST(SortedByText, DenseAndSparseFamiliesSortAsTheirCaptions) {
  for (const bool dense : {true, false}) {
    SCOPED_TRACE(dense ? "dense" : "sparse");
    std::mt19937 random(11);
    std::vector<std::uint32_t> masks;
    // The dense family takes all 2048 masks, the sparse one about one in 64. The 300 repeats added
    // next then outnumber the different sets of the sparse family, so many captions tie.
    for (std::uint32_t m = 0; m < (1u << 11); ++m)
      if (dense || random() % 64 == 0) masks.push_back(m);
    for (int k = 0; k < 300; ++k) masks.push_back(masks[random() % masks.size()]);
    std::shuffle(masks.begin(), masks.end(), random);
    TResultStore list;
    list.formatter = SpacedCaption;
    for (std::uint32_t m : masks) {
      std::vector<std::int32_t> set;
      // Bit v − 1 stands for vertex v here, one lower than in the service code: mask 5 is the set
      // v1 v3.
      for (int v = 1; v <= 11; ++v)
        if (m >> (v - 1) & 1) set.push_back(v);
      list.Add(set, {});
    }
    std::vector<std::size_t> expected(list.size());
    for (std::size_t i = 0; i < expected.size(); ++i) expected[i] = i;
    std::stable_sort(expected.begin(), expected.end(),
                     [&](std::size_t a, std::size_t b) { return list.Text(a) < list.Text(b); });
    EXPECT_EQ(SortedByText(list), expected);
  }
}

TEST(LargestSets, StarAndCycle4PickTheExtremeSizesInListOrder) {
  TResultStore independent;
  SearchNezav(test::Graph(5, {{1, 2}, {1, 3}, {1, 4}, {1, 5}}), independent);  // star at v1
  ASSERT_EQ(Texts(independent), (std::vector<std::string>{"v1", "v2 v3 v4 v5"}));
  // The result is a list of positions, so 1 means the second set, the four leaves.
  EXPECT_EQ(LargestSets(independent), std::vector<std::size_t>{1});

  TResultStore dominating;
  SearchDomin(test::Graph(4, {{1, 2}, {2, 3}, {3, 4}, {4, 1}}), dominating);
  const auto smallest = SmallestSets(dominating);
  std::vector<std::string> texts;
  for (std::size_t i : smallest) texts.push_back(dominating.Text(i));
  // C4 is dominated by any two of its vertices and by no single one
  EXPECT_EQ(texts.size(), 6u);
  // Strictly rising positions show both list order and that no set is picked twice.
  for (std::size_t k = 1; k < smallest.size(); ++k) EXPECT_LT(smallest[k - 1], smallest[k]);
  for (std::size_t i : smallest) EXPECT_EQ(dominating.Vertices(i).size(), 2u);

  EXPECT_TRUE(LargestSets(TResultStore{}).empty());
  EXPECT_TRUE(SmallestSets(TResultStore{}).empty());
}

}  // namespace
}  // namespace uz

namespace uz {
namespace {

TEST(SearchDomin, K16PumpsTheWindowsMessagesWhileItRuns) {
  TGraph g;
  g.Create(16);
  int pumps = 0;
  SearchControl control;
  control.pump = [&] { ++pumps; };
  TResultStore list;
  SearchDomin(g, control, list);
  // The callback must not disturb the result: K16 still gives all 2^16 − 2 sets. How often it is
  // called is left open, as long as it happens at least once.
  EXPECT_EQ(list.size(), 65534u);
  EXPECT_GT(pumps, 0);
}

}  // namespace
}  // namespace uz
