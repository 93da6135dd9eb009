/*
 * Checks the step-by-step records of three graph methods (shortest path, maximum flow, minimal
 * spanning trees) against the results those methods give directly. Replay is the common path: it
 * applies a record's changes to a copy of its start state, cross-checks a StepPlayer on the same
 * record and returns the end state, which the tests compare with the search's marks, labels, flows
 * and totals. Random graphs test the agreement, two large graphs test the step bound, and a table
 * of small graphs gives the exact sentences. Vertices and edges are numbered from 1, so the
 * helpers skip slot 0. The flow search writes into the graph's edges, so recording comes before
 * searching.
 */
#include "core/steps/steps.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/algorithms/flow/max_flow.h"
#include "core/algorithms/paths/min_path.h"
#include "core/report/report.h"
#include "reference/max_flow_reference.h"
#include "reference/route_random.h"
#include "support/graph_builder.h"

namespace uz {
namespace {

using test::Arcs;

// Returns a reference so that Replay can use one lookup both to compare the old value and to store
// the new one. The fields ending in an index are vectors addressed by vertex or edge number;
// current and value are single numbers, so c.index plays no part for them. The default branch
// stands for value, which means that a new StepField needs a case of its own here, or its changes
// would land in value.
std::int64_t& At(StepState& s, const StepChange& c) {
  switch (c.field) {
    case StepField::kLabel:
      return s.label[c.index];
    case StepField::kPermanent:
      return s.permanent[c.index];
    case StepField::kIst:
      return s.ist[c.index];
    case StepField::kStream:
      return s.stream[c.index];
    case StepField::kVertexMark:
      return s.vertexMark[c.index];
    case StepField::kFlow:
      return s.flow[c.index];
    case StepField::kEdgeMark:
      return s.edgeMark[c.index];
    case StepField::kCurrent:
      return s.current;
    default:
      return s.value;
  }
}

// Replays the record step by step: every change starts from the value the state holds and
// changes it; every step has a sentence; stepping back from the end ends in the start, and a
// position reached forwards equals the same position reached backwards. Returns the end.
StepState Replay(const StepRecord& record) {
  // A copy, because record.start is needed untouched at the end to compare with the state reached
  // by stepping back.
  StepState state = record.start;
  for (std::size_t k = 0; k < record.steps.size(); ++k) {
    EXPECT_FALSE(record.steps[k].text.empty()) << "step " << k;
    // Changes are applied in their stored order, also inside one step. If a step changes the same
    // slot twice, the second change must therefore start from the value the first one left.
    for (const StepChange& c : record.Changes(k)) {
      EXPECT_EQ(At(state, c), c.before) << "step " << k;
      EXPECT_NE(c.before, c.after) << "step " << k;
      At(state, c) = c.after;
    }
  }
  // The bound is inclusive: a record cut short has exactly kStepLimit steps.
  EXPECT_LE(record.steps.size(), kStepLimit);
  // The player is compared with the state built by hand above, so an error in either way of
  // applying changes shows up as a difference.
  StepPlayer player(record);
  player.ToEnd();
  EXPECT_EQ(player.State(), state);
  EXPECT_EQ(player.Position(), record.steps.size());
  EXPECT_FALSE(player.Forward());
  // The new player reaches the middle from the start, the old one from the end. For 7 steps both
  // go to position 3, one by applying three steps and the other by undoing four, and the states
  // must be equal.
  StepPlayer forward(record);
  forward.Seek(record.steps.size() / 2);
  player.Seek(record.steps.size() / 2);
  EXPECT_EQ(player.State(), forward.State());
  // Back does the work in the condition: it returns false once nothing is left to undo, which ends
  // the loop at position 0.
  while (player.Back()) {
  }
  EXPECT_EQ(player.Position(), 0u);
  EXPECT_EQ(player.State(), record.start);
  // Last has no step to point to at position 0, so it must give null there.
  EXPECT_EQ(player.Last(), nullptr);
  return state;
}

// Collects the texts in step order, so that one vector comparison notices a missing, extra,
// changed or reordered sentence.
std::vector<std::string> Sentences(const StepRecord& record) {
  std::vector<std::string> out;
  for (const Step& step : record.steps) out.push_back(step.text);
  return out;
}

// Turns a list of vertices or edges into their numbers in g, keeping the list's order. The slots
// may come from a path or cut graph; the numbers are still those of g, which is what makes them
// comparable with the marks in a StepState.
template <typename T>
std::vector<int> Numbers(const TGraph& g, const std::vector<T>& slots) {
  std::vector<int> out;
  for (std::size_t k = 1; k < slots.size(); ++k) out.push_back(g.Num(slots[k]));
  return out;
}

// Walks the slots upwards, so the result is ascending whatever order the steps set the marks in.
// Lists that have an order of their own, such as a path, must go through Sorted before they are
// compared with it.
std::vector<int> Marked(const std::vector<std::int64_t>& marks, std::int64_t mark) {
  std::vector<int> out;
  for (std::size_t k = 1; k < marks.size(); ++k)
    if (marks[k] == mark) out.push_back(static_cast<int>(k));
  return out;
}

// Takes the vector by value, so sorting leaves the caller's list alone.
std::vector<int> Sorted(std::vector<int> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// --- Replays end in the method's results ---

// The shortest-path replay ends with the search's path walked back (in its order), its
// length, and permanent labels that are least weights; the start has every label "∞".
TEST(RecordMinPath, RandomGraphsReplayToTheSearchResult) {
  // Counters for the three situations the random graphs must reach; they are checked after the
  // loops.
  int found = 0, negative = 0, cycles = 0;
  for (const test::Seed seed : test::Seeds(1, 300)) {
    SCOPED_TRACE(seed);
    reference::RandomGraphOptions options;
    // Gives 1 to 11 vertices; seed 11 gives a single vertex, where start and end can only
    // coincide.
    options.vertices = 1 + static_cast<int>(seed % 11);
    options.directed = true;
    options.weighted = true;
    // Cycles through 20, 35, 50 and 65 percent; seed 7 gives 20 + 3 * 15 = 65.
    options.edgePercent = 20 + static_cast<int>(seed % 4) * 15;
    // Every fourth seed permits negative weights, which brings in the Bellman–Ford labelling and
    // negative cycles.
    options.minWeight = seed % 4 == 0 ? -3 : 0;
    // With weights up to 60000 two edges can pass the 100000 mark (60000 + 60000 = 120000), beyond
    // which labelling has to start again without that limit.
    options.maxWeight = seed % 7 == 0 ? 60000 : 8;
    const TGraph g = test::RandomGraph(seed, options);
    const int n = g.VCount();
    bool anyNegative = false;
    // Looks at the weights actually drawn, since a minimum of -3 permits a negative edge but does
    // not guarantee one.
    for (int j = 1; j <= g.ECount(); ++j) anyNegative = anyNegative || g.E[j]->ves < 0;
    // Strides of 2 and 3 thin out the pairs yet keep s equal to f among them: 11 vertices give 6
    // starts and 4 ends, 24 pairs instead of 121.
    for (int s = 1; s <= n; s += 2)
      for (int f = 1; f <= n; f += 3) {
        SCOPED_TRACE("v" + std::to_string(s) + " → v" + std::to_string(f));
        const StepRecord record = RecordMinPath(g, s, f);
        PGraph path;
        std::int64_t length = 0;
        const auto code = SearchMinPath(g, g.V[s], g.V[f], path, length);
        // An assertion, because everything below reads path and length according to this code.
        ASSERT_EQ(record.result, code);
        EXPECT_EQ(record.outcome,
                  std::vector<std::string>{BtnMinPathClick(g, g.V[s], g.V[f])[0].text});
        for (int v = 1; v <= n; ++v) EXPECT_EQ(record.start.label[v], kStepNoLabel);
        const StepState end = Replay(record);
        // Without a path the record must be empty. Leaving here also protects the later uses of
        // path and of the first and last step.
        if (code == kMinPathNoPath) {
          EXPECT_TRUE(record.steps.empty());
          continue;
        }
        // Checked before the negative-cycle branch, so for a cycle too the value and the marks
        // must agree with the length and the graph the search returned.
        EXPECT_EQ(end.value, length);
        // The marked edges are the path's, and the walk took them in the path's order.
        EXPECT_EQ(Sorted(Marked(end.edgeMark, kStepPath)), Sorted(Numbers(g, path->E)));
        EXPECT_EQ(Sorted(Marked(end.vertexMark, kStepPath)), Sorted(Numbers(g, path->V)));
        if (code == kMinPathNegativeCycle) {
          ++cycles;
          EXPECT_EQ(record.steps.back().kind, StepKind::kNegativeCycle);
          continue;
        }
        ++found;
        std::vector<int> walked;
        for (const Step& step : record.steps) {
          // A walk back may be started twice, and only the last attempt is the path. In
          // ZeroCycleWalksByPredecessors the back steps are e2, then after the restart e2 and e3;
          // clearing leaves {2, 3} instead of {2, 2, 3}.
          if (step.kind == StepKind::kWalk) walked.clear();
          if (step.kind == StepKind::kBack) walked.push_back(step.edge);
        }
        // Compared without sorting: the back steps must take the edges in the same order as the
        // search's path lists them.
        EXPECT_EQ(walked, Numbers(g, path->E));
        EXPECT_EQ(end.label[f], length);
        EXPECT_EQ(record.steps.back().kind, StepKind::kPathFound);
        // Permanent labels are least weights (from a plain labelling: Bellman–Ford rounds).
        std::vector<std::int64_t> d(static_cast<std::size_t>(n) + 1,
                                    std::numeric_limits<std::int64_t>::max());
        d[s] = 0;
        // Without a negative cycle a least-weight path has at most n - 1 edges, so n rounds are
        // enough for the distances to settle whatever order the edges come in.
        for (int round = 0; round < n; ++round)
          for (int j = 1; j <= g.ECount(); ++j) {
            const int a = g.Num(g.E[j]->p1), b = g.Num(g.E[j]->p2);
            // Unreached vertices are skipped. Adding a positive weight to the maximum would
            // overflow, and adding a negative one would make an unreached vertex look reached.
            if (d[a] != std::numeric_limits<std::int64_t>::max() && d[a] + g.E[j]->ves < d[b])
              d[b] = d[a] + g.E[j]->ves;
          }
        // An amount of 1 in the first step tells that the record used the Bellman–Ford labelling
        // and not the one with permanent labels.
        const bool bellmanFord = record.steps.front().amount == 1;
        // The bool counts as 0 or 1, so this counts start and end pairs, not graphs.
        negative += bellmanFord;
        // A vertex can be made permanent while its label is still ∞, as v1 is in the StartIsEnd
        // case, so unset labels are left out. Outside Bellman–Ford the comparison is also limited
        // to graphs without negative edges and to distances below 100000, because the bounded
        // labelling does not tell larger labels from ∞.
        for (int v = 1; v <= n; ++v)
          if (end.permanent[v] && end.label[v] != kStepNoLabel &&
              (bellmanFord || (!anyNegative && d[v] < 100000))) {
            EXPECT_EQ(end.label[v], d[v]) << "v" << v;
          }
      }
  }
  // These lower limits keep the test from passing emptily: if the generator stopped producing
  // paths, Bellman–Ford runs or cycles, the checks above would hold without being exercised.
  EXPECT_GT(found, 500);
  EXPECT_GT(negative, 50);
  EXPECT_GT(cycles, 20);
}

// A source equal to the sink, capacity 0, undirected pairs and flows left in edges the method
// does not write: the replay ends in the flows, the value and the cut the method writes, and
// (directed) the vertices the reference method's last labelling marks. The graph is unchanged.
TEST(RecordMaxFlow, RandomNetworksReplayToTheSearchResult) {
  int done = 0, limited = 0;
  for (const test::Seed seed : test::Seeds(1, 300)) {
    SCOPED_TRACE(seed);
    reference::RandomGraphOptions options;
    // At least 2 vertices, so that the pairs {2, 2} and {1, 2} below name existing vertices.
    options.vertices = 2 + static_cast<int>(seed % 10);
    // Seeds divisible by 3 are undirected. The edge percentage also comes from seed % 3, so
    // undirected networks get 25 percent and directed ones 45 or 65.
    options.directed = seed % 3 != 0;
    options.weighted = true;
    options.web = true;
    options.edgePercent = 25 + static_cast<int>(seed % 3) * 20;
    options.minWeight = seed % 5 == 0 ? -2 : 0;
    options.maxWeight = seed % 11 == 0 ? 400 : 9;
    TGraph g = test::RandomGraph(seed, options);
    // Stale flows: the search writes first edges only, and sums every edge into the sink.
    for (int j = 1; j <= g.ECount(); ++j) g.E[j]->potok = static_cast<std::int32_t>(j % 4);
    // A seed divisible by 6 is also divisible by 3, so the twin appears in undirected networks
    // only. It goes straight into g.E, and its flow of 5 lies outside the 0 to 3 given to the
    // other edges.
    if (seed % 6 == 0 && g.ECount() > 0) {
      // A second edge between the same two vertices, which only files make.
      auto twin = std::make_shared<TRC>(*g.E[1]);
      twin->potok = 5;
      g.E.push_back(twin);
    }
    const int n = g.VCount();
    // Both directions between the first and last vertex, a source equal to the sink, and a
    // neighbouring pair of numbers; with 2 vertices the first and last pairs are the same.
    for (auto [s, t] : {std::pair{1, n}, {n, 1}, {2, 2}, {1, 2}}) {
      SCOPED_TRACE("v" + std::to_string(s) + " → v" + std::to_string(t));
      // Counted from 0, unlike the edges: before[j - 1] belongs to edge j.
      std::vector<std::int32_t> before;
      for (int j = 1; j <= g.ECount(); ++j) before.push_back(g.E[j]->potok);
      const StepRecord record = RecordMaxFlow(g, s, t);
      std::vector<std::int32_t> after;
      for (int j = 1; j <= g.ECount(); ++j) after.push_back(g.E[j]->potok);
      // Recording must leave the flows as they were. The search below starts from these same
      // flows, so a change here would make the two results incomparable.
      ASSERT_EQ(after, before);
      const StepState end = Replay(record);
      PGraph cut;
      std::int64_t value = 0;
      // Runs after the recording because it writes its flows into g, which are then the expected
      // values.
      const auto code = SearchMaxStreamAndRazrez(g, g.V[s], g.V[t], cut, value);
      ASSERT_EQ(record.result, code);
      if (code != kStreamDone) {
        EXPECT_TRUE(record.steps.empty());
        continue;
      }
      ++done;
      limited += record.limited;
      for (int j = 1; j <= g.ECount(); ++j) EXPECT_EQ(end.flow[j], g.E[j]->potok) << "e" << j;
      EXPECT_EQ(end.value, value);
      // Marked gives ascending numbers and neither side is sorted, so the cut has to list its
      // edges in ascending order too.
      EXPECT_EQ(Marked(end.edgeMark, kStepCut), Numbers(g, cut->E));
      EXPECT_EQ(record.outcome, (std::vector<std::string>{"Макс поток: " + std::to_string(value),
                                                          "Мин разрез с пропускной способностью" +
                                                              std::to_string(value)}));
      // Leaving here keeps the search's flows in the edges, so the next pair of an undirected
      // network starts from them as its stale flows.
      if (s == t || !g.Orgraph) continue;
      // Puts back the flows the recorded run started from, so that the reference method begins
      // with the same input.
      for (int j = 1; j <= g.ECount(); ++j) g.E[j]->potok = before[j - 1];
      PGraph slowCut;
      std::int64_t slowValue = 0;
      reference::MaxStreamTrace trace;
      ASSERT_EQ(reference::SearchMaxStreamAndRazrez(g, g.V[s], g.V[t], slowCut, slowValue, 100000,
                                                    &trace),
                1);
      // Only whether ist is zero matters here: a non-zero entry at the end means that the last
      // labelling reached the vertex.
      for (int v = 1; v <= n; ++v) EXPECT_EQ(end.ist[v] != 0, trace.labelled[v]) << "v" << v;
      // The reference search may have written flows as well; the next pair starts again from the
      // saved ones.
      for (int j = 1; j <= g.ECount(); ++j) g.E[j]->potok = before[j - 1];
    }
  }
  // Four pairs are tried for each seed, and more than 900 in all must get as far as a flow. None
  // may reach the step bound, since a shortened record would replace part of the steps by the
  // result.
  EXPECT_GT(done, 900);
  EXPECT_EQ(limited, 0);
}

// Each tree the "Остовы" tab lists, grown edge by edge in its order, with the tab's caption.
TEST(RecordMinOstov, RandomGraphsReplayToTheTabsTrees) {
  for (const test::Seed seed : test::Seeds(1, 300)) {
    SCOPED_TRACE(seed);
    reference::RandomGraphOptions options;
    // Gives 0 to 12 vertices; multiples of 13 give the empty graph, the one case in which a record
    // without steps is right.
    options.vertices = static_cast<int>(seed % 13);
    options.weighted = seed % 4 != 0;
    options.edgePercent = 10 + static_cast<int>(seed % 5) * 15;
    options.minWeight = -3;
    // Odd seeds draw weights from -3 to 3, where ties are frequent, so the choice among equally
    // light edges has to match the tab's as well.
    options.maxWeight = seed % 2 ? 3 : 40;
    const TGraph g = test::RandomGraph(seed, options);
    const StepRecord record = RecordMinOstov(g);
    const StepState end = Replay(record);
    TFullReport report = StartReport(g, SearchControl{});
    ComputeTab(TTabId::kSpanningTrees, report, SearchControl{});
    // An assertion, because minTrees is dereferenced on the next line.
    ASSERT_TRUE(report.minTrees);
    const TEntryList& tab = *report.minTrees;
    ASSERT_EQ(record.outcome.size(), tab.size());
    // Both lists run through all trees one after another. Comparing them unsorted checks the order
    // of growth inside a tree and the order of the trees.
    std::vector<int> tabEdges, grown;
    for (std::size_t k = 0; k < tab.size(); ++k) {
      EXPECT_EQ(record.outcome[k], tab.Text(k));
      for (int e : tab.EdgeNumbers(k)) tabEdges.push_back(e);
    }
    for (const Step& step : record.steps)
      if (step.kind == StepKind::kTreeEdge) grown.push_back(step.edge);
    EXPECT_EQ(grown, tabEdges);
    EXPECT_EQ(Sorted(Marked(end.edgeMark, kStepTree)), Sorted(tabEdges));
    // Every vertex ends up marked, an isolated one included, because it forms a tree of its own.
    EXPECT_EQ(Marked(end.vertexMark, kStepTree).size(), static_cast<std::size_t>(g.VCount()));
    EXPECT_EQ(record.steps.empty(), g.VCount() == 0);
  }
}

// --- The bound ---

// More steps than the bound: the record stops at it, says so in its last step, and that
// step still ends in the method's result.
TEST(RecordMaxFlow, ManyParallelRoutesStopAtTheBoundWithTheResult) {
  // Each middle vertex gives one route of capacity 1, so 300 labellings each raise the flow by 1.
  // Labelling k marks the source, the 301 - k middle vertices still open and the sink, and then
  // augments: 304 - k steps, about 46000 in all, far above the bound of 20000.
  const int middle = 300;
  TGraph g = test::Graph(middle + 2, {}, {.directed = true, .weighted = true, .web = true});
  const int t = middle + 2;
  for (int k = 2; k <= middle + 1; ++k) {
    g.Create(g.V[1], g.V[k])->ves = 1;
    g.Create(g.V[k], g.V[t])->ves = 1;
  }
  const StepRecord record = RecordMaxFlow(g, 1, t);
  EXPECT_TRUE(record.limited);
  // An assertion, because the last step is read next.
  ASSERT_EQ(record.steps.size(), kStepLimit);
  EXPECT_EQ(record.steps.back().kind, StepKind::kResult);
  EXPECT_EQ(record.steps.back().text,
            "Предел в 20000 шагов: дальше сразу итог — Макс поток: 300, Мин разрез с "
            "пропускной способностью300");
  // The last step must carry the changes from wherever recording stopped to the final flows and
  // cut; Replay checks that they start from the values the state holds.
  const StepState end = Replay(record);
  PGraph cut;
  std::int64_t value = 0;
  ASSERT_EQ(SearchMaxStreamAndRazrez(g, g.V[1], g.V[t], cut, value), kStreamDone);
  EXPECT_EQ(end.value, 300);
  for (int j = 1; j <= g.ECount(); ++j) EXPECT_EQ(end.flow[j], g.E[j]->potok);
  EXPECT_EQ(Marked(end.edgeMark, kStepCut), Numbers(g, cut->E));
}

// A chain of n vertices needs one opening step, n - 1 label changes, n - 1 permanent labels, one
// step to begin the walk, n - 1 steps back and a closing one: 3n, here 24000. Labelling ends at
// step 15999, so the bound falls inside the walk back and the last step has to mark the rest of
// the path.
TEST(RecordMinPath, LongChainStopsAtTheBoundWithThePath) {
  const int n = 8000;
  TGraph g = test::Graph(n, {}, {.directed = true, .weighted = true});
  // Weight 2 gives a length of 2 * 7999 = 15998, which stays below 100000 and so avoids a second
  // labelling.
  for (int k = 1; k < n; ++k) g.Create(g.V[k], g.V[k + 1])->ves = 2;
  const StepRecord record = RecordMinPath(g, 1, n);
  EXPECT_TRUE(record.limited);
  ASSERT_EQ(record.steps.size(), kStepLimit);
  EXPECT_EQ(record.steps.back().text, "Предел в 20000 шагов: дальше сразу итог — Мин путь длины " +
                                          std::to_string(2 * (n - 1)));
  const StepState end = Replay(record);
  EXPECT_EQ(end.label[n], 2 * (n - 1));
  EXPECT_EQ(Marked(end.edgeMark, kStepPath).size(), static_cast<std::size_t>(n - 1));
  EXPECT_EQ(end.permanent[n], 1);
}

// --- Sentences ---

struct SentenceCase {
  // Becomes the end of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  StepMethod method;
  int n;
  // The order sets the edge numbers: the first arc is e1 in the sentences.
  Arcs arcs;
  bool directed, weighted;
  // Both are 0 for the spanning tree, which has no start or end to choose.
  int s, t;
  // The full list in order; an empty one means that the method refuses the graph and records no
  // step.
  std::vector<std::string> sentences;
};

class StepSentences : public testing::TestWithParam<SentenceCase> {};

TEST_P(StepSentences, SayWhatEachStepDoes) {
  const SentenceCase& c = GetParam();
  // Only the flow method gets a graph marked as a network.
  const TGraph g = test::Graph(
      c.n, c.arcs,
      {.directed = c.directed, .weighted = c.weighted, .web = c.method == StepMethod::kMaxFlow});
  const StepRecord record = RecordSteps(g, c.method, c.s, c.t);
  EXPECT_EQ(Sentences(record), c.sentences);
  // The returned state is not needed; the checks inside Replay are the point.
  Replay(record);
}

// The sentences must match character by character. A backward flow label uses the sign − while
// negative weights use the plain hyphen, as in 5 + -10. To work out a case, follow the edges by
// number: in DetourIsShorter e1 gives v2 the label 5, e2 gives v3 the label 2, v3 becomes
// permanent as the smallest, and e3 lowers v2 to 2 + 1 = 3. The walk back then takes e3 and e2,
// and the closing sentence names the vertices from the start.
INSTANTIATE_TEST_SUITE_P(
    Steps, StepSentences,
    testing::Values(
        SentenceCase{
            "DetourIsShorter",
            StepMethod::kMinPath,
            3,
            {{1, 2, 5}, {1, 3, 2}, {3, 2, 1}},
            true,
            true,
            1,
            2,
            {"Метка v1 равна 0 и постоянна, метки остальных вершин ∞; v1 — текущая вершина",
             "Ребро e1 из v1: 0 + 5 = 5 меньше ∞, метка v2 теперь 5",
             "Ребро e2 из v1: 0 + 2 = 2 меньше ∞, метка v3 теперь 2",
             "Наименьшая временная метка — 2 у v3: она становится постоянной, v3 — "
             "текущая вершина",
             "Ребро e3 из v3: 2 + 1 = 3 меньше 5, метка v2 теперь 3",
             "Наименьшая временная метка — 3 у v2: она становится постоянной, v2 — "
             "текущая вершина",
             "Метка v2 окончательна, длина пути 3: путь восстанавливается от v2 назад",
             "Назад из v2 в v3 по ребру e3: 2 + 1 = 3", "Назад из v3 в v1 по ребру e2: 0 + 2 = 2",
             "Путь v1 v3 v2 построен: Мин путь длины 3"}},
        // v2 and v3 tie at 1: the lower number becomes permanent first; an equal label
        // through v2 is no step.
        SentenceCase{
            "TieGoesToLowestNumber",
            StepMethod::kMinPath,
            3,
            {{1, 3, 1}, {1, 2, 1}, {2, 3, 0}},
            true,
            true,
            1,
            3,
            {"Метка v1 равна 0 и постоянна, метки остальных вершин ∞; v1 — текущая вершина",
             "Ребро e1 из v1: 0 + 1 = 1 меньше ∞, метка v3 теперь 1",
             "Ребро e2 из v1: 0 + 1 = 1 меньше ∞, метка v2 теперь 1",
             "Наименьшая временная метка — 1 у v2: она становится постоянной, v2 — "
             "текущая вершина",
             "Наименьшая временная метка — 1 у v3: она становится постоянной, v3 — "
             "текущая вершина",
             "Метка v3 окончательна, длина пути 1: путь восстанавливается от v3 назад",
             "Назад из v3 в v1 по ребру e1: 0 + 1 = 1", "Путь v1 v3 построен: Мин путь длины 1"}},
        // Nothing leaves v2: the minimum search keeps its starting vertex 1 before the end
        // label is seen to be permanent.
        SentenceCase{
            "StartIsEnd",
            StepMethod::kMinPath,
            2,
            {{1, 2, 4}},
            true,
            true,
            2,
            2,
            {"Метка v2 равна 0 и постоянна, метки остальных вершин ∞; v2 — текущая вершина",
             "Временных меток меньше 100000 нет: метка v1 становится постоянной, v1 — "
             "текущая вершина",
             "Метка v2 окончательна, длина пути 0: путь восстанавливается от v2 назад",
             "Путь v2 построен: Мин путь длины 0"}},
        // Nothing below 100000 is left before v3: the labelling starts again without that
        // bound.
        SentenceCase{
            "HeavyPathRelabels",
            StepMethod::kMinPath,
            3,
            {{1, 2, 150000}, {2, 3, 1}},
            true,
            true,
            1,
            3,
            {"Метка v1 равна 0 и постоянна, метки остальных вершин ∞; v1 — текущая вершина",
             "Метку 100000 и больше не отличить от ∞: разметка начинается заново без "
             "этого предела; метка v1 равна 0, остальные ∞",
             "Ребро e1 из v1: 0 + 150000 = 150000 меньше ∞, метка v2 теперь 150000",
             "Наименьшая временная метка — 150000 у v2: она становится постоянной, v2 — "
             "текущая вершина",
             "Ребро e2 из v2: 150000 + 1 = 150001 меньше ∞, метка v3 теперь 150001",
             "Наименьшая временная метка — 150001 у v3: она становится постоянной, v3 — "
             "текущая вершина",
             "Метка v3 окончательна, длина пути 150001: путь восстанавливается от v3 назад",
             "Назад из v3 в v2 по ребру e2: 150000 + 1 = 150001",
             "Назад из v2 в v1 по ребру e1: 0 + 150000 = 150000",
             "Путь v1 v2 v3 построен: Мин путь длины 150001"}},
        // The walk by the labels would go back from v2 to v3 over e1 (weight 0): the walk
        // starts again along the predecessors.
        SentenceCase{
            "ZeroCycleWalksByPredecessors",
            StepMethod::kMinPath,
            3,
            {{3, 2, 0}, {2, 3, 0}, {1, 2, 0}},
            true,
            true,
            1,
            3,
            {"Метка v1 равна 0 и постоянна, метки остальных вершин ∞; v1 — текущая вершина",
             "Ребро e3 из v1: 0 + 0 = 0 меньше ∞, метка v2 теперь 0",
             "Наименьшая временная метка — 0 у v2: она становится постоянной, v2 — "
             "текущая вершина",
             "Ребро e2 из v2: 0 + 0 = 0 меньше ∞, метка v3 теперь 0",
             "Наименьшая временная метка — 0 у v3: она становится постоянной, v3 — "
             "текущая вершина",
             "Метка v3 окончательна, длина пути 0: путь восстанавливается от v3 назад",
             "Назад из v3 в v2 по ребру e2: 0 + 0 = 0",
             "Обратный ход по меткам не дойдёт до начала: путь идёт от v3 назад по "
             "вершинам, которые последними изменили метки",
             "Назад из v3 в v2 по ребру e2, которое последним изменило метку v3",
             "Назад из v2 в v1 по ребру e3, которое последним изменило метку v2",
             "Путь v1 v2 v3 построен: Мин путь длины 0"}},
        // The example of a student: 1 → 4 → 3 weighs 5 − 10 = −5.
        SentenceCase{"NegativeWeightByPasses",
                     StepMethod::kMinPath,
                     4,
                     {{1, 2, 1}, {2, 3, 1}, {1, 4, 5}, {4, 3, -10}},
                     true,
                     true,
                     1,
                     3,
                     {"Есть ребро отрицательного веса, поэтому метки уточняются проходами по "
                      "рёбрам (Беллман — Форд): метка v1 равна 0, остальные ∞",
                      "Ребро e1 из v1: 0 + 1 = 1 меньше ∞, метка v2 теперь 1",
                      "Ребро e3 из v1: 0 + 5 = 5 меньше ∞, метка v4 теперь 5",
                      "Ребро e2 из v2: 1 + 1 = 2 меньше ∞, метка v3 теперь 2",
                      "Ребро e4 из v4: 5 + -10 = -5 меньше 2, метка v3 теперь -5",
                      "Проход 1 окончен: метки уменьшались, нужен ещё проход",
                      "Проход 2 ничего не изменил: метки окончательные",
                      "Метка v3 окончательна, длина пути -5: путь восстанавливается от v3 назад",
                      "Назад из v3 в v4 по ребру e4: 5 + -10 = -5",
                      "Назад из v4 в v1 по ребру e3: 0 + 5 = 5",
                      "Путь v1 v4 v3 построен: Мин путь длины -5"}},
        SentenceCase{"NegativeCycle",
                     StepMethod::kMinPath,
                     3,
                     {{1, 2, 1}, {2, 3, 2}, {3, 2, -5}},
                     true,
                     true,
                     1,
                     3,
                     {"Есть ребро отрицательного веса, поэтому метки уточняются проходами по "
                      "рёбрам (Беллман — Форд): метка v1 равна 0, остальные ∞",
                      "Ребро e1 из v1: 0 + 1 = 1 меньше ∞, метка v2 теперь 1",
                      "Ребро e2 из v2: 1 + 2 = 3 меньше ∞, метка v3 теперь 3",
                      "Ребро e3 из v3: 3 + -5 = -2 меньше 1, метка v2 теперь -2",
                      "Проход 1 окончен: метки уменьшались, нужен ещё проход",
                      "После прохода 1 метки уменьшаются по кругу: цикл v3 v2 v3 имеет вес -3 "
                      "и лежит на пути из v1 в v3, поэтому наименьшего веса нет"}},
        SentenceCase{
            "UndirectedIsRefused", StepMethod::kMinPath, 2, {{1, 2, -1}}, false, true, 1, 2, {}},
        SentenceCase{"FlowThroughTwoEdges",
                     StepMethod::kMaxFlow,
                     3,
                     {{1, 2, 3}, {2, 3, 2}},
                     true,
                     true,
                     1,
                     3,
                     {"Расстановка меток 1: источник v1 получает метку [v1, ∞]",
                      "Из v1 вперёд по ребру e1 (поток 0 из 3): v2 получает метку [+v1, 3]",
                      "Из v2 вперёд по ребру e2 (поток 0 из 2): v3 получает метку [+v2, 2]",
                      "Сток помечен: по пути v1 v2 v3 поток растёт на 2 и становится 2",
                      "Расстановка меток 2: источник v1 получает метку [v1, ∞]",
                      "Из v1 вперёд по ребру e1 (поток 2 из 3): v2 получает метку [+v1, 1]",
                      "Сток не помечен: поток 2 максимален; рёбра между помеченными и "
                      "непомеченными вершинами — минимальный разрез e2"}},
        // The second augmenting path takes back the flow of e2 (v2 → v3) by a backward label.
        SentenceCase{"FlowTakenBack",
                     StepMethod::kMaxFlow,
                     6,
                     {{1, 2, 1}, {2, 3, 1}, {3, 5, 1}, {1, 4, 1}, {4, 3, 1}, {2, 6, 1}, {6, 5, 1}},
                     true,
                     true,
                     1,
                     5,
                     {"Расстановка меток 1: источник v1 получает метку [v1, ∞]",
                      "Из v1 вперёд по ребру e1 (поток 0 из 1): v2 получает метку [+v1, 1]",
                      "Из v1 вперёд по ребру e4 (поток 0 из 1): v4 получает метку [+v1, 1]",
                      "Из v2 вперёд по ребру e2 (поток 0 из 1): v3 получает метку [+v2, 1]",
                      "Из v2 вперёд по ребру e6 (поток 0 из 1): v6 получает метку [+v2, 1]",
                      "Из v3 вперёд по ребру e3 (поток 0 из 1): v5 получает метку [+v3, 1]",
                      "Сток помечен: по пути v1 v2 v3 v5 поток растёт на 1 и становится 1",
                      "Расстановка меток 2: источник v1 получает метку [v1, ∞]",
                      "Из v1 вперёд по ребру e4 (поток 0 из 1): v4 получает метку [+v1, 1]",
                      "Из v4 вперёд по ребру e5 (поток 0 из 1): v3 получает метку [+v4, 1]",
                      "Из v3 назад по ребру e2 (поток 1): v2 получает метку [−v3, 1]",
                      "Из v2 вперёд по ребру e6 (поток 0 из 1): v6 получает метку [+v2, 1]",
                      "Из v6 вперёд по ребру e7 (поток 0 из 1): v5 получает метку [+v6, 1]",
                      "Сток помечен: по пути v1 v4 v3 v2 v6 v5 поток растёт на 1 и становится 2",
                      "Расстановка меток 3: источник v1 получает метку [v1, ∞]",
                      "Сток не помечен: поток 2 максимален; рёбра между помеченными и "
                      "непомеченными вершинами — минимальный разрез e1 e4"}},
        SentenceCase{"SourceIsSink",
                     StepMethod::kMaxFlow,
                     2,
                     {{1, 2, 3}},
                     true,
                     true,
                     2,
                     2,
                     {"Источник совпадает со стоком: поток 0, разрез пуст"}},
        SentenceCase{"SquareWithDiagonal",
                     StepMethod::kMinOstov,
                     4,
                     {{1, 2, 4}, {2, 3, 1}, {3, 4, 2}, {4, 1, 3}, {1, 3, 1}},
                     false,
                     true,
                     0,
                     0,
                     {"Дерево растёт из вершины v1",
                      "Самое лёгкое ребро из дерева наружу — e5 (вес 1): v3 присоединяется к "
                      "дереву",
                      "Самое лёгкое ребро из дерева наружу — e2 (вес 1): v2 присоединяется к "
                      "дереву",
                      "Самое лёгкое ребро из дерева наружу — e3 (вес 2): v4 присоединяется к "
                      "дереву",
                      "Остов построен: e5 e2 e3 Вес 4"}},
        SentenceCase{
            "ComponentsUnweighted",
            StepMethod::kMinOstov,
            5,
            {{2, 1, 0}, {3, 4, 0}},
            false,
            false,
            0,
            0,
            {"Дерево растёт из вершины v1",
             "Ребро из дерева наружу — e1: v2 присоединяется к дереву", "Остов построен: e1",
             "Следующая компонента: дерево растёт из вершины v3",
             "Ребро из дерева наружу — e2: v4 присоединяется к дереву", "Остов построен: e2",
             "Следующая компонента: дерево растёт из вершины v5", "Остов из одной вершины v5"}}),
    [](const testing::TestParamInfo<SentenceCase>& info) { return std::string(info.param.name); });

// The labels as the drawing shows them.
TEST(StepLabelText, LabelsShowInfinityAndFlowLabels) {
  const TGraph path =
      test::Graph(3, {{1, 2, 5}, {1, 3, 2}, {3, 2, 1}}, {.directed = true, .weighted = true});
  const StepRecord minPath = RecordMinPath(path, 1, 2);
  StepPlayer player(minPath);
  EXPECT_EQ(StepLabelText(minPath, player.State(), 1), "∞");
  // After two steps v1 has its 0 and e1 has given v2 the label 5; e2 has not been looked at, so v3
  // still shows ∞.
  player.Seek(2);
  EXPECT_EQ(StepLabelText(minPath, player.State(), 1), "0");
  EXPECT_EQ(StepLabelText(minPath, player.State(), 2), "5");
  EXPECT_EQ(StepLabelText(minPath, player.State(), 3), "∞");
  // A number beyond the graph's vertices gives an empty text.
  EXPECT_EQ(StepLabelText(minPath, player.State(), 4), "");

  // The same network as in the FlowTakenBack case, whose sentences can be counted to find the
  // positions used below.
  const TGraph net =
      test::Graph(6, {{1, 2, 1}, {2, 3, 1}, {3, 5, 1}, {1, 4, 1}, {4, 3, 1}, {2, 6, 1}, {6, 5, 1}},
                  {.directed = true, .weighted = true, .web = true});
  const StepRecord flow = RecordMaxFlow(net, 1, 5);
  StepPlayer step(flow);
  step.Seek(11);  // v2 labelled backward from v3
  EXPECT_EQ(StepLabelText(flow, step.State(), 1), "[v1, ∞]");
  EXPECT_EQ(StepLabelText(flow, step.State(), 3), "[+v4, 1]");
  EXPECT_EQ(StepLabelText(flow, step.State(), 2), "[−v3, 1]");
  // v6 was labelled during the first labelling (step 5). The second one has not reached it yet, so
  // the old label must be gone.
  EXPECT_EQ(StepLabelText(flow, step.State(), 6), "");
  // e2 lay on the first augmenting path v1 v2 v3 v5; its path mark must not outlive the start of
  // the second labelling.
  EXPECT_EQ(step.State().edgeMark[2], kStepUnmarked);
  step.Seek(14);  // the second augmentation: its path marked, e2 emptied again
  // The path v1 v4 v3 v2 v6 v5 uses e4, e5, e2, e6 and e7. e2 is walked against its direction, so
  // its flow goes from 1 back to 0 while the total becomes 2.
  EXPECT_EQ(Marked(step.State().edgeMark, kStepPath), (std::vector<int>{2, 4, 5, 6, 7}));
  EXPECT_EQ(step.State().flow[2], 0);
  EXPECT_EQ(step.State().value, 2);
}

TEST(StepMethodFromName, CommandLineNamesRoundTrip) {
  for (StepMethod m : {StepMethod::kMinPath, StepMethod::kMaxFlow, StepMethod::kMinOstov})
    EXPECT_EQ(StepMethodFromName(StepMethodName(m)), m);
  // Names are matched exactly: another spelling and the empty string give no method instead of a
  // default one.
  EXPECT_EQ(StepMethodFromName("MinPath"), std::nullopt);
  EXPECT_EQ(StepMethodFromName(""), std::nullopt);
  EXPECT_STREQ(StepKindName(StepKind::kResult), "result");
  EXPECT_STREQ(StepKindName(StepKind::kLabelBackward), "labelBackward");
  EXPECT_STREQ(StepFieldName(StepField::kValue), "value");
}

TEST(RecordMaxFlow, RefusedSearchHasNoStepsAndSaysWhy) {
  // Only the edge from v1 to v2 exists, so v3 cannot be reached.
  TGraph g = test::Graph(3, {{1, 2, 3}}, {.directed = true, .weighted = true, .web = true});
  EXPECT_EQ(RecordMaxFlow(g, 1, 3).outcome,
            std::vector<std::string>{"Отсутствует маршрут из источника в сток"});
  EXPECT_TRUE(RecordMaxFlow(g, 1, 3).steps.empty());
  // Vertex 9 does not exist in a graph of 3; the call must yield an empty record.
  EXPECT_TRUE(RecordMaxFlow(g, 1, 9).steps.empty());
  // The edge from v1 to v2 is still there, so this refusal comes from the missing network flag
  // alone.
  g.Web = false;
  EXPECT_EQ(RecordMaxFlow(g, 1, 2).outcome, std::vector<std::string>{"Граф не является сетью"});
}

}  // namespace
}  // namespace uz
