/*
 * Computes what the report's tabs, lists, captions and searches on request show, numbering the
 * results by a snapshot of the graph. StartReport takes the snapshot and fills the action part;
 * ComputeTab then looks a tab up in the Tabs table and fills its part, and BuildReport does both
 * and adds the requested searches. StartReport has to come first, because the tab functions read
 * the snapshot and, for the spanning trees, the action. A TEntryList holds ready entries followed
 * by results kept as numbers in a shared TResultStore, whose texts and graphs are made only when a
 * line is asked for. The matrix grids work out their cells on demand in the same way.
 */
#include "core/report/report.h"

#include <algorithm>

#include "core/algorithms/coloring/coloring.h"
#include "core/algorithms/connectivity/blocks.h"
#include "core/algorithms/connectivity/components.h"
#include "core/algorithms/connectivity/strong_components.h"
#include "core/algorithms/flow/max_flow.h"
#include "core/algorithms/fundamental/fund.h"
#include "core/algorithms/paths/min_path.h"
#include "core/algorithms/planarity/planarity.h"
#include "core/algorithms/routes/route.h"
#include "core/algorithms/sets/sets.h"
#include "core/algorithms/spanning/ostov.h"
#include "core/captions.h"
#include "core/report/course_report.h"

namespace uz {

// --- TAnalysed ---

TAnalysed::TAnalysed(const TGraph& g) : graph_(*g.col), vnum_(g) {
  graph_.assign(g);
  graph_.Web = g.Web;
  // Edges are keyed by the address of the edge object in g. emplace keeps the first entry for a
  // key, so an edge held in slots 2 and 5 gets number 2.
  enum_.reserve(g.E.size());
  for (int j = 1; j <= g.ECount(); ++j) enum_.emplace(g.E[j].get(), j);
}

int TAnalysed::Num(const TV& v) const {
  return vnum_.Of(v);
}

// Gives 0 for an edge the graph does not hold; real numbers start from 1, so 0 is free to mean
// this.
int TAnalysed::Num(const TR& e) const {
  auto it = enum_.find(e.get());
  return it == enum_.end() ? 0 : it->second;
}

// --- TEntryList ---

void TEntryList::AddGraph(PGraph graph, std::optional<std::string> text) {
  // Without a text the line takes the graph's comment, so the graph must not be null then. The
  // text is read before the graph is moved into the entry. An empty text that was given stays
  // empty and is not replaced by the comment.
  std::string t = text ? std::move(*text) : graph->comment;
  items_.push_back({std::move(t), std::move(graph)});
}

void TEntryList::AddMessage(std::string text) {
  // The null graph is what marks a message: HasGraph tests for it, and the number lists of such a
  // line are empty.
  items_.push_back({std::move(text), nullptr});
}

// Puts the store's results after the entries added one by one. The flag is separate from the order
// because an empty order is meaningful: with useOrder it shows none of the results, without it all
// of them.
void TEntryList::SetStore(std::shared_ptr<const TResultStore> store, std::vector<std::size_t> order,
                          bool useOrder) {
  store_ = std::move(store);
  order_ = std::move(order);
  use_order_ = useOrder;
  // Copied at this moment, so the search that fills the store must have ended before the store is
  // set. A null store counts as complete.
  end = store_ ? store_->end : SearchEnd::kComplete;
}

std::size_t TEntryList::size() const {
  std::size_t stored = 0;
  if (store_) stored = use_order_ ? order_.size() : store_->size();
  return items_.size() + stored;
}

std::size_t TEntryList::StorePosition(std::size_t i) const {
  const std::size_t k = i - items_.size();
  return use_order_ ? order_[k] : k;
}

std::string TEntryList::Text(std::size_t i) const {
  if (i < items_.size()) return items_[i].text;
  const std::size_t k = StorePosition(i);
  std::string text = store_->Text(k);
  // The suffix is made from the position in the store, not the line index, so it belongs to the
  // right result when the list is reordered.
  if (storeSuffix) text += storeSuffix(*store_, k);
  return text;
}

// A stored result counts as having a graph without building it; only ready entries can be
// messages.
bool TEntryList::HasGraph(std::size_t i) const {
  return i < items_.size() ? items_[i].graph != nullptr : true;
}

// A ready entry hands out the graph it holds, the same one at each call. A stored result is turned
// into a graph on request, by storeGraph when the list has one and by the store's Materialize
// otherwise. Its comment is then set to the full line, suffix included.
PGraph TEntryList::Graph(std::size_t i) const {
  if (i < items_.size()) return items_[i].graph;
  const std::size_t k = StorePosition(i);
  PGraph g = storeGraph ? storeGraph(analysed_->graph(), *store_, k)
                        : store_->Materialize(analysed_->graph(), k);
  g->comment = Text(i);
  return g;
}

// Stored results give their numbers directly. For a ready entry the vertices of the highlighting
// graph are looked up in the snapshot one by one, and a message gives an empty list.
std::vector<int> TEntryList::VertexNumbers(std::size_t i) const {
  if (i >= items_.size()) {
    const auto v = store_->Vertices(StorePosition(i));
    return {v.begin(), v.end()};
  }
  std::vector<int> out;
  if (const PGraph& g = items_[i].graph)
    for (int k = 1; k <= g->VCount(); ++k) out.push_back(analysed_->Num(g->V[k]));
  return out;
}

// Works as VertexNumbers does; an edge of the entry's graph that the snapshot does not know
// appears as 0.
std::vector<int> TEntryList::EdgeNumbers(std::size_t i) const {
  if (i >= items_.size()) {
    const auto e = store_->Edges(StorePosition(i));
    return {e.begin(), e.end()};
  }
  std::vector<int> out;
  if (const PGraph& g = items_[i].graph)
    for (int k = 1; k <= g->ECount(); ++k) out.push_back(analysed_->Num(g->E[k]));
  return out;
}

// --- The refresh ---

namespace {

// Starts at slot 1 by default, because the search results leave slot 0 unused, and skips null
// slots. No text is passed, so each line reads as its graph's comment.
TEntryList ListOfGraphs(const std::shared_ptr<const TAnalysed>& analysed, const TArrG& graphs,
                        std::size_t from = 1) {
  TEntryList list(analysed);
  for (std::size_t k = from; k < graphs.size(); ++k)
    if (graphs[k]) list.AddGraph(graphs[k]);
  return list;
}

std::string WeightSuffix(std::int64_t weight) {
  return captions::kVes + std::to_string(weight);
}

}  // namespace

// Each call makes a new snapshot, so lists that are to share one numbering must be given the same
// pointer.
PAnalysed Analyse(const TGraph& g) {
  return std::make_shared<TAnalysed>(g);
}

// Fills the report from the snapshot alone. The order matters: the component graphs give the
// count, the count gives its caption, and both the count and the list decide whether blocks are
// searched.
void ComputeAction(const PAnalysed& analysed, const SearchControl& control, TActionReport& r) {
  const TGraph& g = analysed->graph();
  r.analysed = analysed;
  const int n = g.VCount();
  r.enabled.planarTab = r.enabled.ostovTab = !g.Orgraph;
  r.enabled.webTab = g.Web;
  r.enabled.minPath = g.Vzves && !g.Web;
  r.enabled.independent = r.enabled.coloring = !g.Orgraph;
  r.enabled.reverseEdges = g.Orgraph;

  r.completeCaption =
      n > 0 && g.klika() ? captions::kKlika + std::to_string(n) : captions::kNotKlika;
  // The n > 0 test also guards g.V[1], since an empty graph has no vertex 1 whose degree could be
  // printed.
  r.regularCaption = n > 0 && g.Odnorod()
                         ? std::to_string(g.DegV(g.V[1], g.Orgraph ? 1 : 0)) + captions::kOdnorod
                         : captions::kNotOdnorod;

  SearchComponents(g, control, r.componentGraphs);
  // Slot 0 is not a component: an array of 4 slots means 3 components.
  r.componentCount = static_cast<int>(r.componentGraphs.size()) - 1;
  // A directed graph is counted by its strong components, while the list keeps the graphs of both
  // searches. One component and 3 strong ones give 4 lines and a count of 3. The strong ones are
  // appended from slot 1, so that their unused slot 0 does not land in the middle of the list.
  if (g.Orgraph) {
    TArrG strong;
    SearchStrongComponents(g, control, strong);
    r.componentCount = static_cast<int>(strong.size()) - 1;
    r.componentGraphs.insert(r.componentGraphs.end(), strong.begin() + 1, strong.end());
  }
  r.components = ListOfGraphs(analysed, r.componentGraphs);
  r.componentCountCaption = captions::kComponentCount + std::to_string(r.componentCount);

  r.blocks = TEntryList(analysed);
  if (r.componentCount == 1) {
    r.connectedCaption = captions::kConnected;
    // For a directed graph the list also holds the graphs of the first search. With one graph from
    // each search it has two lines, so the blocks stay empty although the count is 1.
    if (r.components.size() == 1) {
      TArrG blocks;
      SearchDvusvyaz(g, control, blocks);
      r.blocks = ListOfGraphs(analysed, blocks);
    }
  }
  r.minTreesCaption = g.Vzves ? captions::kMinOstovCaption : captions::kRandomOstovCaption;
  r.vertexCount = n;
  r.edgeCount = g.ECount();
}

TActionReport ComputeAction(const PAnalysed& analysed, const SearchControl& control) {
  TActionReport r;
  ComputeAction(analysed, control, r);
  return r;
}

// Builds one line per component from the graphs kept in the action, so ComputeAction must have
// filled it.
TEntryList ComputeMinTrees(const TActionReport& action) {
  const TGraph& g = action.analysed->graph();
  TEntryList list(action.analysed);
  for (std::size_t k = 1; k < action.componentGraphs.size(); ++k) {
    // The tree of each component, left out of the component, so the action stays as found.
    const PGraph tree = MinimalSpanningTree(*action.componentGraphs[k], g);
    // A component for which no tree is returned gets no line.
    if (!tree) continue;
    std::string text = tree->comment;
    if (g.Vzves) text += WeightSuffix(TreeWeight(*tree));
    list.AddGraph(tree, std::move(text));
  }
  return list;
}

namespace {

// The number in the analysed graph of every edge slot, when one differs from its slot (an
// edge held in two slots is numbered by the first); empty otherwise. O(m) lookups.
std::vector<std::int32_t> AnalysedEdgeNumbers(const TAnalysed& analysed) {
  // The table is indexed by slot, with slot 0 unused. For an edge held in slots 2 and 5, entry 5
  // becomes 2, which differs from its slot, so the table is kept.
  const TGraph& g = analysed.graph();
  std::vector<std::int32_t> number(g.E.size(), 0);
  bool same = true;
  for (int j = 1; j <= g.ECount(); ++j) {
    number[j] = analysed.Num(g.E[j]);
    same = same && number[j] == j;
  }
  // An empty table tells the callers that slot and number agree, and they can then pass the edges
  // on without translating them.
  if (same) number.clear();
  return number;
}

// A list whose every line reads `caption`, its results kept as numbers.
TEntryList FundList(const PAnalysed& analysed, const char* caption,
                    std::shared_ptr<TResultStore> store) {
  // The formatter keeps only the pointer, so the caption must outlive the list, as a constant
  // does. It is set before the store is handed over, because the list holds the store as const.
  store->formatter = [caption](const TResultStore&, std::size_t) { return std::string(caption); };
  TEntryList list(analysed);
  list.SetStore(std::move(store));
  return list;
}

}  // namespace

TFundTab ComputeFundTab(const PAnalysed& analysed, const SearchControl& control) {
  const TGraph& g = analysed->graph();
  // Found once and shared: the two lists copy their numbers from the sets into stores, and the two
  // matrices are given the sets themselves.
  auto sets = std::make_shared<const FundSets>(FundamentalSets(g, control));
  const std::vector<std::int32_t> number = AnalysedEdgeNumbers(*analysed);
  // Translates slots into the snapshot's edge numbers. An empty table gives an empty result here,
  // not the edges unchanged, so the callers test the table before they call.
  const auto numbered = [&](std::span<const std::int32_t> edges) {
    if (number.empty()) return std::vector<std::int32_t>();
    std::vector<std::int32_t> out;
    for (std::int32_t e : edges) out.push_back(number[static_cast<std::size_t>(e)]);
    return out;
  };
  TFundTab tab;
  tab.cyclomaticCaption = captions::kCyclomatic + std::to_string(sets->CycleCount());
  tab.cocyclomaticCaption = captions::kCocyclomatic + std::to_string(sets->CutCount());
  auto cycles = std::make_shared<TResultStore>();
  for (std::size_t k = 0; k < sets->CycleCount(); ++k)
    cycles->Add(sets->CycleVertices(k),
                number.empty() ? sets->CycleEdges(k) : numbered(sets->CycleEdges(k)));
  tab.cycles = FundList(analysed, captions::kFundCycle, std::move(cycles));
  // A cut is stored with its edges and no vertices, unlike a cycle, which has both.
  auto cuts = std::make_shared<TResultStore>();
  for (std::size_t k = 0; k < sets->CutCount(); ++k)
    cuts->Add({}, number.empty() ? sets->CutEdges(k) : numbered(sets->CutEdges(k)));
  tab.cuts = FundList(analysed, captions::kFundRazrez, std::move(cuts));
  tab.cycleMatrix = FundCycleMatrix(g, sets, number);
  // The last use of the sets, so the pointer is moved here; anything that reads them has to come
  // earlier.
  tab.cutMatrix = FundCutMatrix(g, std::move(sets), number);
  return tab;
}

// Checks the range for every grid, so the cell functions can index their arrays without tests of
// their own. A grid without a function gives empty text.
std::string TGrid::Cell(int row, int col) const {
  if (!cell || row < 0 || col < 0 || row >= rows || col >= cols) return {};
  return cell(row, col);
}

namespace {

// What both grids of "Матрицы" are made from: the vertex numbers of the edges' ends (0 for an
// end that is not a vertex of the graph, as the matrices skip it), the degrees and the sorted
// successors of each vertex. O(n + m) numbers instead of n² and n·m cells.
struct TMatrixData {
  int n = 0;
  int m = 0;
  bool directed = false;
  std::vector<std::pair<int, int>> ends;  ///< [j], j = 1..m: tail and head numbers
  std::vector<int> degree;                ///< [i]: non-zero incidence entries of row i
  std::vector<int> rowStart;              ///< successors of i: [rowStart[i], rowStart[i + 1])
  std::vector<int> successors;

  // Searches row a by halving, which needs the successors of each row sorted, as MatrixData leaves
  // them.
  bool Adjacent(int a, int b) const {
    const auto first = successors.begin() + rowStart[a];
    const auto last = successors.begin() + rowStart[a + 1];
    return std::binary_search(first, last, b);
  }
  // The incidence entry of vertex v and edge j: a directed edge's head is −1, its tail 1 (a
  // loop's one entry is its head's).
  int Incidence(int v, int j) const {
    // Rows are asked from 1 on, so an end stored as 0 matches no row and the entry is 0.
    const auto [a, b] = ends[j];
    if (directed) return v == b ? -1 : v == a ? 1 : 0;
    return v == a || v == b ? 1 : 0;
  }
};

// Copies what the cells need into plain numbers, so the grids keep no reference to the graph. An
// edge with only one end in the graph still counts in that end's degree but makes no arc.
std::shared_ptr<const TMatrixData> MatrixData(const TGraph& g) {
  auto d = std::make_shared<TMatrixData>();
  d->n = g.VCount();
  d->m = g.ECount();
  d->directed = g.Orgraph;
  const TVertexIndex number(g);
  const auto lookup = [&](const TV& v) { return number.Of(v); };
  d->ends.resize(static_cast<std::size_t>(d->m) + 1);
  d->degree.assign(static_cast<std::size_t>(d->n) + 1, 0);
  std::vector<std::pair<int, int>> arcs;
  arcs.reserve(static_cast<std::size_t>(d->m) * (d->directed ? 1 : 2));
  for (int j = 1; j <= d->m; ++j) {
    const int a = lookup(g.E[j]->p1);
    const int b = lookup(g.E[j]->p2);
    d->ends[j] = {a, b};
    // The second test keeps a loop from counting twice: a loop at v1 adds 1 to the degree of v1,
    // in step with its single incidence entry.
    if (a) ++d->degree[a];
    if (b && b != a) ++d->degree[b];
    if (a == 0 || b == 0) continue;
    arcs.emplace_back(a, b);
    // An undirected edge is entered both ways, so Adjacent finds it from either end.
    if (!d->directed) arcs.emplace_back(b, a);
  }
  // Sorting groups the arcs by tail with rising heads, which the binary search needs, and brings
  // equal arcs together so that unique can drop them. Parallel edges and the doubled arc of an
  // undirected loop thus leave one successor.
  std::sort(arcs.begin(), arcs.end());
  arcs.erase(std::unique(arcs.begin(), arcs.end()), arcs.end());
  d->rowStart.assign(static_cast<std::size_t>(d->n) + 2, 0);
  d->successors.reserve(arcs.size());
  for (const auto& [a, b] : arcs) {
    // Counts the arcs of row a one place further on, so that the running sum below turns the
    // counts into starts. For the arcs 1-2, 1-3 and 2-3 of a directed graph on 3 vertices,
    // rowStart ends as 0, 0, 2, 3, 3: row 1 is [0, 2), row 2 is [2, 3) and row 3 is empty.
    ++d->rowStart[a + 1];
    d->successors.push_back(b);
  }
  for (int i = 1; i <= d->n + 1; ++i) d->rowStart[i] += d->rowStart[i - 1];
  return d;
}

std::string Numbered(char letter, int k) {
  return letter + std::to_string(k);
}

}  // namespace

TMatrixTab ComputeMatrixTab(const TGraph& g) {
  const auto data = MatrixData(g);
  const int n = data->n;
  const int m = data->m;
  TMatrixTab tab;
  // The adjacency grid has one column more than the names need, for the degrees: with 3 vertices
  // it is 4 rows by 5 columns, and column 4 holds the degrees. Both grids share the same data.
  tab.adjacency = {n + 1, n + 2, n > 0 ? 1 : 0, n > 0 ? 1 : 0, [data](int r, int c) {
                     const int n = data->n;
                     if (r == 0) {
                       if (c == 0) return std::string();
                       return c <= n ? Numbered('v', c) : std::string(captions::kDeg);
                     }
                     if (c == 0) return Numbered('v', r);
                     // Has to come before Adjacent, because column n + 1 is not a vertex.
                     if (c == n + 1) return std::to_string(data->degree[r]);
                     return std::string(data->Adjacent(r, c) ? "1" : "0");
                   }};
  tab.incidence = {n + 1, m + 1, n > 0 ? 1 : 0, m > 0 ? 1 : 0, [data](int r, int c) {
                     if (r == 0) return c == 0 ? std::string() : Numbered('e', c);
                     if (c == 0) return Numbered('v', r);
                     return std::to_string(data->Incidence(r, c));
                   }};
  return tab;
}

// Gives two verdicts side by side: one drawn from the cliques the search stored, the other from
// the exact test, which takes no control and so is not subject to a stop request.
TPlanarTab ComputePlanarTab(const PAnalysed& analysed, const SearchControl& control) {
  auto store = std::make_shared<TResultStore>();
  SearchKliki(analysed->graph(), control, *store);
  TPlanarTab tab;
  // Read from the store before the store is moved into the list.
  tab.verdict = PlanarVerdict(*store);
  tab.cliques = TEntryList(analysed);
  tab.cliques.SetStore(std::move(store));
  const TGraph& g = analysed->graph();
  tab.exact = TestPlanarity(g);
  tab.exactVerdict = tab.exact.planar ? captions::kPlanar : captions::kNotPlanar;
  tab.kuratowski = TEntryList(analysed);
  // Present only when the exact test returned such a subgraph; the list then has one line,
  // otherwise it stays empty.
  if (const auto& k = tab.exact.kuratowski) {
    auto subgraph = std::make_shared<TResultStore>();
    const std::vector<std::int32_t> vertices(k->vertices.begin(), k->vertices.end());
    const std::vector<std::int32_t> edges(k->edges.begin(), k->edges.end());
    subgraph->Add(vertices, edges);
    const char* caption = k->kind == KuratowskiSubgraph::Kind::kK5 ? captions::kKuratowskiK5
                                                                   : captions::kKuratowskiK33;
    subgraph->formatter = [caption](const TResultStore&, std::size_t) { return caption; };
    subgraph->orgraph = g.Orgraph;
    subgraph->vzves = g.Vzves;
    tab.kuratowski.SetStore(std::move(subgraph));
  }
  return tab;
}

TSetsTab ComputeSetsTab(const PAnalysed& analysed, const SearchControl& control,
                        TSetsSearches searches) {
  const TGraph& g = analysed->graph();
  TSetsTab tab{TEntryList(analysed), TEntryList(analysed), TEntryList(analysed),
               TEntryList(analysed)};
  // A search that is not asked for leaves its lists empty, though they are still bound to the
  // snapshot.
  if (searches.dominating) {
    auto domin = std::make_shared<TResultStore>();
    SearchDomin(g, control, *domin);
    // The smallest of the found sets: each is a proper subset, so smaller than the whole
    // vertex set the choice starts from.
    auto smallest = SmallestSets(*domin);
    tab.smallestDominatingSets.SetStore(domin, std::move(smallest), true);
    // Made in a statement of its own because the next one moves the pointer: the order in which
    // arguments are evaluated is not fixed, so the store could be gone before it was sorted.
    auto sorted = SortedByText(*domin);
    tab.dominatingSets.SetStore(std::move(domin), std::move(sorted), true);
  }
  // The independent sets are searched only in an undirected graph, in line with the flag
  // ComputeAction sets. The full list keeps the order of the search; only the largest ones need an
  // order.
  if (!g.Orgraph && searches.independent) {
    auto nezav = std::make_shared<TResultStore>();
    SearchNezav(g, control, *nezav);
    auto largest = LargestSets(*nezav);
    tab.largestIndependentSets.SetStore(nezav, std::move(largest), true);
    tab.independentSets.SetStore(std::move(nezav));
  }
  return tab;
}

// Sorting by text puts v10 before v2, so each choice carries its number beside the text and the
// number, not the position, identifies the vertex.
std::vector<TVertexChoice> VertexChoices(const TGraph& g, bool sortedByText) {
  std::vector<TVertexChoice> choices;
  for (int i = 1; i <= g.VCount(); ++i) choices.push_back({"v" + std::to_string(i), i});
  if (sortedByText)
    std::stable_sort(
        choices.begin(), choices.end(),
        [](const TVertexChoice& a, const TVertexChoice& b) { return a.text < b.text; });
  return choices;
}

std::string EntryTextWithEdges(const TEntryList& list, std::size_t i) {
  std::string text = list.Text(i);
  for (const int e : list.EdgeNumbers(i)) {
    // Adds a blank only where one is needed: a text ending in a colon with edges 1 and 2 ends in
    // ": e1 e2", a text that already ends in a blank gets no second one, and an empty text starts
    // directly with the first edge.
    if (!text.empty() && text.back() != ' ') text += ' ';
    text += 'e';
    text += std::to_string(e);
  }
  return text;
}

// --- Buttons ---

TColoringReport RunColoring(TGraph& g, std::uint64_t seed, const SearchControl& control) {
  // Works on g itself and not on a snapshot. Unless the colouring is done, the classes gathered so
  // far are dropped and the caption stays the empty one, so no partial result is shown.
  TColoringReport r;
  r.caption = captions::kChromaticNumberEmpty;
  std::int32_t colours = 0;
  r.result = Coloring(g, seed, control, colours, &r.classes);
  if (r.result != kColoringDone) {
    r.classes.clear();
    return r;
  }
  r.caption = captions::kChromaticNumber + std::to_string(colours);
  return r;
}

TOstovSearchReport RunOstovSearch(const TGraph& g, const SearchControl& control) {
  // The snapshot first: the results are numbers of the graph as it was searched, whatever
  // the messages processed meanwhile do to g.
  PAnalysed analysed = Analyse(g);
  auto store = std::make_shared<TResultStore>();
  SearchOstovs(analysed->graph(), control, *store);
  TOstovSearchReport r;
  // Counted before the store is moved into the list at the end.
  r.countCaption = captions::kOstovCount + std::to_string(store->size());
  r.trees = TEntryList(std::move(analysed));
  // The weight is worked out when a line's text is asked for, so a long list costs nothing up
  // front.
  if (g.Vzves)
    r.trees.storeSuffix = [](const TResultStore& trees, std::size_t k) {
      return WeightSuffix(OstovWeight(trees, k));
    };
  r.trees.SetStore(std::move(store));
  return r;
}

TRouteSearchReport RunRouteSearch(const TGraph& g, int L, const SearchControl& control) {
  PAnalysed analysed = Analyse(g);  // before the search, as for the spanning trees
  auto store = std::make_shared<TResultStore>();
  SearchRoutes(analysed->graph(), L, control, *store);
  TRouteSearchReport r;
  // Both captions need the number of routes, so they are made while the store is still held here.
  r.foundCaption = captions::kRoutesFound + std::to_string(store->size()) + captions::kRoutesWord;
  r.listedCaption = captions::kRoutesListed + std::to_string(store->size());
  r.routes = TEntryList(std::move(analysed));
  // Routes are turned into graphs by their own function in place of the store's Materialize;
  // TEntryList::Graph calls it for each line.
  r.routes.storeGraph = MaterializeRoute;
  r.routes.SetStore(std::move(store));
  return r;
}

TEntryList RunMinPath(const TGraph& g, int s, int t) {
  TEntryList list(Analyse(g));
  // A number outside 1..n becomes a null vertex, such as 7 in a graph of 5 vertices, so the array
  // is not read out of range.
  const TV start = s >= 1 && s <= g.VCount() ? g.V[s] : nullptr;
  const TV end = t >= 1 && t <= g.VCount() ? g.V[t] : nullptr;
  // The search runs on g, while the list numbers the result by the snapshot, which keys g's own
  // edge objects.
  for (auto& line : BtnMinPathClick(g, start, end)) {
    if (line.graph)
      list.AddGraph(line.graph, line.text);
    else
      list.AddMessage(line.text);
  }
  return list;
}

TMaxFlowReport RunMaxFlow(TGraph& g, int s, int t) {
  TMaxFlowReport r;
  // The snapshot is taken before the run, which is given g itself and not a copy.
  r.cut = TEntryList(Analyse(g));
  const TV source = s >= 1 && s <= g.VCount() ? g.V[s] : nullptr;
  const TV sink = t >= 1 && t <= g.VCount() ? g.V[t] : nullptr;
  WebClickResult click = BtnWebClick(g, source, sink);
  // When nothing was run, the caption and the cut list stay empty.
  if (!click.run) return r;
  r.flowCaption = click.label;
  if (click.cut)
    r.cut.AddGraph(click.cut, click.line);
  else
    r.cut.AddMessage(click.line);
  return r;
}

// --- The table of tabs ---

namespace {

// Moves a finished result into a shared constant, so the report can be copied without copying the
// lists and nobody can change a part once it is published.
template <typename Results>
std::shared_ptr<const Results> Shared(Results results) {
  return std::make_shared<const Results>(std::move(results));
}

// This and the functions below share one signature so that the Tabs table can hold them; the
// control is unused where a tab has no search to stop.
void ComputeMatrices(TFullReport& r, const SearchControl&) {
  r.matrices = Shared(ComputeMatrixTab(r.analysed->graph()));
}
void ComputePlanarity(TFullReport& r, const SearchControl& control) {
  r.planar = Shared(ComputePlanarTab(r.analysed, control));
}
void ComputeSpanningTrees(TFullReport& r, const SearchControl& control) {
  // Reads the action, so StartReport must have run.
  r.minTrees = Shared(ComputeMinTrees(*r.action));
  // The count asks only for a stop, after every pivot row: the messages are pumped there too,
  // so a block of hundreds of vertices leaves the window responsive.
  SearchControl counting = control;
  // Only the local copy is changed. The function it gets asks the caller's control, not the copy,
  // whose own stopRequested it replaces.
  counting.stopRequested = [&control] {
    control.PumpMessages();
    return control.StopRequested();
  };
  r.treeCount = Shared(SpanningTreeCount(r.analysed->graph(), counting));
}
void ComputeFundamental(TFullReport& r, const SearchControl& control) {
  r.fund = Shared(ComputeFundTab(r.analysed, control));
}
// Uses the default choice of searches; BuildReport passes the requested one by calling
// ComputeSetsTab directly.
void ComputeSets(TFullReport& r, const SearchControl& control) {
  r.sets = Shared(ComputeSetsTab(r.analysed, control));
}
void ComputeCycles(TFullReport& r, const SearchControl&) {
  r.euler = Shared(ComputeEulerReport(r.analysed));
}
void ComputeDistances(TFullReport& r, const SearchControl& control) {
  r.distances = Shared(ComputeDistanceTab(r.analysed, control));
}

}  // namespace

// A null function means that the tab has nothing to compute for the report. The table is built at
// the first call and shared by later ones.
const std::vector<TTab>& Tabs() {
  // In the order of `TTabId`, which is the window's order.
  static const std::vector<TTab> tabs = {
      {TTabId::kMatrices, captions::kTabMatrices, nullptr, ComputeMatrices},
      {TTabId::kRoutes, captions::kTabRoutes, nullptr, nullptr},
      {TTabId::kCycles, captions::kTabCycles, nullptr, ComputeCycles, true},
      {TTabId::kTraversals, captions::kTabTraversals, nullptr, nullptr},
      {TTabId::kDistances, captions::kTabDistances, nullptr, ComputeDistances, true},
      {TTabId::kPlanarity, captions::kTabPlanarity, nullptr, ComputePlanarity},
      {TTabId::kSpanningTrees, captions::kTabSpanningTrees, "spanning_forest",
       ComputeSpanningTrees},
      {TTabId::kConnectivity, captions::kTabConnectivity, nullptr, nullptr},
      {TTabId::kFundamental, captions::kTabFundamental, "fundamental", ComputeFundamental},
      {TTabId::kTemplates, captions::kTabTemplates, nullptr, nullptr},
      {TTabId::kSettings, captions::kTabSettings, nullptr, nullptr},
      {TTabId::kPrint, captions::kTabPrint, nullptr, nullptr},
      {TTabId::kNetwork, captions::kTabNetwork, nullptr, nullptr},
      {TTabId::kParameters, captions::kTabParameters, nullptr, nullptr},
      {TTabId::kSets, captions::kTabSets, nullptr, ComputeSets},
  };
  return tabs;
}

// The identifier's value is the index, so a row out of place in the table would make this return
// another tab.
const TTab& Tab(TTabId id) {
  return Tabs()[static_cast<std::size_t>(id)];
}

TFullReport StartReport(const TGraph& g, const SearchControl& control) {
  TFullReport r;
  // The sizes and flags are read from g before any search runs.
  r.graph = {g.VCount(), g.ECount(), g.Orgraph, g.Vzves, g.Web, g.comment};
  r.analysed = Analyse(g);
  // Filled in place: the report is made once per edit, and its lists are not moved.
  auto action = std::make_shared<TActionReport>();
  ComputeAction(r.analysed, control, *action);
  r.action = std::move(action);
  return r;
}

// A tab without a function leaves the report as it is.
void ComputeTab(TTabId id, TFullReport& report, const SearchControl& control) {
  if (const auto compute = Tab(id).compute) compute(report, control);
}

TFullReport BuildReport(TGraph& g, const TRequests& requests, const SearchControl& control) {
  TFullReport r = StartReport(g, control);
  const auto asked = [&](TTabId id) {
    // Without a list of tabs, all are computed but those marked onRequest. A given list is
    // followed exactly, so it can name a marked tab, and an empty list computes none.
    if (!requests.tabs) return !Tab(id).onRequest;
    return std::find(requests.tabs->begin(), requests.tabs->end(), id) != requests.tabs->end();
  };
  // The set searches first: their working memory (up to twice their limit) is freed when
  // they end, before the other tabs' lists are held, so the peaks do not add up.
  if (asked(TTabId::kSets)) r.sets = Shared(ComputeSetsTab(r.analysed, control, requests.sets));
  // The sets are skipped here because they were computed above, with the requested choice of
  // searches.
  for (const TTab& tab : Tabs())
    if (tab.id != TTabId::kSets && asked(tab.id)) ComputeTab(tab.id, r, control);
  if (requests.coloring) r.coloring = RunColoring(g, requests.seed, control);
  if (requests.ostovs) r.ostovs = RunOstovSearch(g, control);
  if (requests.routes) r.routes = RunRouteSearch(g, *requests.routes, control);
  if (requests.minpath)
    r.minpath = RunMinPath(g, requests.minpath->first, requests.minpath->second);
  if (requests.maxflow)
    r.maxflow = RunMaxFlow(g, requests.maxflow->first, requests.maxflow->second);
  if (requests.traverse) r.traversal = Shared(RunTraversal(g, *requests.traverse));
  if (requests.hamilton) r.hamilton = Shared(RunHamilton(g, control));
  // Read last, after the maximum flow has worked on g, so the list holds what the edges carry at
  // the end. Edge j lands at index j - 1.
  for (int j = 1; j <= g.ECount(); ++j) r.flows.push_back(g.E[j]->potok);
  return r;
}

}  // namespace uz
