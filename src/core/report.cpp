/*
 * Turns a graph into what the result tabs show: captions, grids and lists of entries. Analyse
 * takes a snapshot that maps handles to numbers, and the lists hold on to it, so an entry can be
 * given as text, as a graph or as vertex and edge numbers. An entry is either a ready item or a
 * position in a result store, expanded on request. StartReport has to run before ComputeTab,
 * because the tabs read the snapshot and the action it sets. BuildReport runs that sequence and
 * then the requested searches.
 */
#include "core/report.h"

#include <algorithm>

#include "core/captions.h"
#include "core/coloring.h"
#include "core/connectivity.h"
#include "core/fund.h"
#include "core/max_flow.h"
#include "core/min_path.h"
#include "core/ostov.h"
#include "core/route.h"
#include "core/sets.h"

namespace uz {

// --- TAnalysed ---

TAnalysed::TAnalysed(const TGraph& g) : graph_(*g.col) {
  graph_.assign(g);
  graph_.Web = g.Web;
  vnum_.reserve(g.V.size());
  enum_.reserve(g.E.size());
  // Keyed by handle address, so result graphs that hold the same handles can be numbered later.
  // `emplace` keeps the first entry of a key: a handle held twice gets its first slot.
  for (int i = 1; i <= g.VCount(); ++i) vnum_.emplace(g.V[i].get(), i);
  for (int j = 1; j <= g.ECount(); ++j) enum_.emplace(g.E[j].get(), j);
}

int TAnalysed::Num(const TV& v) const {
  // The identity of the handle decides, not its contents; 0 means it is not in the analysed graph.
  auto it = vnum_.find(v.get());
  return it == vnum_.end() ? 0 : it->second;
}

int TAnalysed::Num(const TR& e) const {
  auto it = enum_.find(e.get());
  return it == enum_.end() ? 0 : it->second;
}

// --- TEntryList ---

void TEntryList::AddGraph(PGraph graph, std::optional<std::string> text) {
  // The caption has to be taken here, before the graph is moved into the item.
  std::string t = text ? std::move(*text) : graph->comment;
  items_.push_back({std::move(t), std::move(graph)});
}

void TEntryList::AddMessage(std::string text) {
  // The null graph is what marks a message; HasGraph tests for it.
  items_.push_back({std::move(text), nullptr});
}

void TEntryList::SetStore(std::shared_ptr<const TResultStore> store, std::vector<std::size_t> order,
                          bool useOrder) {
  store_ = std::move(store);
  order_ = std::move(order);
  // The flag tells an empty selection from no selection: with it set, an empty order shows no
  // stored entries, while without it the whole store is shown.
  use_order_ = useOrder;
  end = store_ ? store_->end : SearchEnd::kComplete;
}

std::size_t TEntryList::size() const {
  std::size_t stored = 0;
  if (store_) stored = use_order_ ? order_.size() : store_->size();
  return items_.size() + stored;
}

std::size_t TEntryList::StorePosition(std::size_t i) const {
  // Callers must have checked that i is past the ready items, or the unsigned subtraction wraps.
  // With 2 items and order {4, 0}, entry 3 gives k = 1 and so store position 0.
  const std::size_t k = i - items_.size();
  return use_order_ ? order_[k] : k;
}

std::string TEntryList::Text(std::size_t i) const {
  if (i < items_.size()) return items_[i].text;
  const std::size_t k = StorePosition(i);
  std::string text = store_->Text(k);
  // The suffix is built at each call from the stored service value, so it can be set before or
  // after SetStore.
  if (storeSuffix) text += storeSuffix(store_->Service(k));
  return text;
}

bool TEntryList::HasGraph(std::size_t i) const {
  return i < items_.size() ? items_[i].graph != nullptr : true;
}

PGraph TEntryList::Graph(std::size_t i) const {
  // A ready item hands out the list's own shared graph, not a copy, and null for a message.
  if (i < items_.size()) return items_[i].graph;
  const std::size_t k = StorePosition(i);
  // `storeGraph`, when set, replaces the store's own way of building the graph. Either way it is
  // built anew at each call and not kept in the list.
  PGraph g = storeGraph ? storeGraph(analysed_->graph(), *store_, k)
                        : store_->Materialize(analysed_->graph(), k);
  // Gives the graph the same caption as its line in the list, suffix included. Ready items
  // returned above keep their own comment, which may differ from their text.
  g->comment = Text(i);
  return g;
}

std::vector<int> TEntryList::VertexNumbers(std::size_t i) const {
  // The store already holds numbers; a ready item holds handles, which are looked up one by one. A
  // message has no graph and gives an empty vector.
  if (i >= items_.size()) {
    const auto v = store_->Vertices(StorePosition(i));
    return {v.begin(), v.end()};
  }
  std::vector<int> out;
  if (const PGraph& g = items_[i].graph)
    for (int k = 1; k <= g->VCount(); ++k) out.push_back(analysed_->Num(g->V[k]));
  return out;
}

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

TEntryList ListOfGraphs(const std::shared_ptr<const TAnalysed>& analysed, const TArrG& graphs,
                        std::size_t from = 1) {
  TEntryList list(analysed);
  // Slot 0 of these arrays holds no result, hence the default start at 1. Null graphs are skipped,
  // so list positions need not follow the array's slots.
  for (std::size_t k = from; k < graphs.size(); ++k)
    if (graphs[k]) list.AddGraph(graphs[k]);
  return list;
}

std::string WeightSuffix(std::int64_t weight) {
  return captions::kVes + std::to_string(weight);
}

}  // namespace

PAnalysed Analyse(const TGraph& g) {
  return std::make_shared<TAnalysed>(g);
}

void ComputeAction(const PAnalysed& analysed, const SearchControl& control, TActionReport& r) {
  const TGraph& g = analysed->graph();
  r.analysed = analysed;
  const int n = g.VCount();
  r.enabled.planarTab = r.enabled.ostovTab = !g.Orgraph;
  r.enabled.webTab = g.Web;
  r.enabled.minPath = g.Vzves && !g.Web;
  r.enabled.independent = r.enabled.coloring = !g.Orgraph;
  r.enabled.reverseEdges = g.Orgraph;

  // The test of n comes first, so an empty graph gets the negative caption whatever klika() says.
  r.completeCaption =
      n > 0 && g.klika() ? captions::kKlika + std::to_string(n) : captions::kNotKlika;
  // Here n > 0 also protects the access to V[1], whose degree stands for all the vertices.
  r.regularCaption = n > 0 && g.Odnorod()
                         ? std::to_string(g.DegV(g.V[1], g.Orgraph ? 1 : 0)) + captions::kOdnorod
                         : captions::kNotOdnorod;

  SearchComponents(g, control, r.componentGraphs);
  // Slot 0 is not a component: four slots mean three components.
  r.componentCount = static_cast<int>(r.componentGraphs.size()) - 1;
  if (g.Orgraph) {
    TArrG strong;
    SearchStrongComponents(g, control, strong);
    // For a directed graph the strong components replace the count, while the list keeps both
    // kinds.
    r.componentCount = static_cast<int>(strong.size()) - 1;
    // Appended without their own slot 0. Two components and three strong ones fill slots 1 to 5,
    // and the count shown is 3.
    r.componentGraphs.insert(r.componentGraphs.end(), strong.begin() + 1, strong.end());
  }
  r.components = ListOfGraphs(analysed, r.componentGraphs);
  r.componentCountCaption = captions::kComponentCount + std::to_string(r.componentCount);

  r.blocks = TEntryList(analysed);
  if (r.componentCount == 1) {
    r.connectedCaption = captions::kConnected;
    // A directed graph with one plain and one strong component has a count of 1 but two entries
    // here, so it gets the caption and no search for blocks.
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

TEntryList ComputeMinTrees(const TActionReport& action) {
  const TGraph& g = action.analysed->graph();
  TEntryList list(action.analysed);
  for (std::size_t k = 1; k < action.componentGraphs.size(); ++k) {
    // The tree of each component, left out of the component, so the action stays as found.
    const PGraph tree = MinimalSpanningTree(*action.componentGraphs[k], g);
    // A component without a tree adds no line, so lines and components may not match by position.
    if (!tree) continue;
    std::string text = tree->comment;
    // The tree carries its weight in `service`; it is shown only when the graph has weights.
    if (g.Vzves) text += WeightSuffix(tree->service);
    list.AddGraph(tree, std::move(text));
  }
  return list;
}

TFundTab ComputeFundTab(const PAnalysed& analysed, const SearchControl& control) {
  const TGraph& g = analysed->graph();
  TFundTab tab;
  TArrG cycles, cuts;
  tab.cyclomaticCaption =
      captions::kCyclomatic + std::to_string(SearchFundCycles(g, control, cycles));
  tab.cocyclomaticCaption =
      captions::kCocyclomatic + std::to_string(SearchFundRazrez(g, control, cuts));
  tab.cycles = TEntryList(analysed);
  for (std::size_t k = 1; k < cycles.size(); ++k)
    tab.cycles.AddGraph(cycles[k], captions::kFundCycle);
  tab.cuts = TEntryList(analysed);
  for (std::size_t k = 1; k < cuts.size(); ++k) tab.cuts.AddGraph(cuts[k], captions::kFundRazrez);
  tab.cycleMatrix = FundCycleMatrix(g, cycles);
  // Needs the cycles as well as the cuts, so both searches have to come before it.
  tab.cutMatrix = FundCutMatrix(g, cuts, cycles);
  return tab;
}

namespace {

TGrid MakeGrid(int rows, int cols) {
  TGrid grid;
  grid.rows = rows;
  grid.cols = cols;
  grid.cells.assign(static_cast<std::size_t>(rows), std::vector<std::string>(cols));
  return grid;
}

}  // namespace

TMatrixTab ComputeMatrixTab(const TGraph& g) {
  const int n = g.VCount();
  const int m = g.ECount();
  const TMatrixC a = g.GetMatrixSm();
  const TMatrixC b = g.GetMatrixInc();
  TMatrixTab tab;
  // Row 0 and column 0 hold the names and column n + 1 the degrees: n = 3 gives 4 rows by 5
  // columns. The corner cell stays empty.
  tab.adjacency = MakeGrid(n + 1, n + 2);
  tab.adjacency.cells[0][n + 1] = captions::kDeg;
  if (n > 0) tab.adjacency.fixedRows = tab.adjacency.fixedCols = 1;
  // Degrees counted in both directions, in one pass over the edges.
  std::vector<int> deg(static_cast<std::size_t>(n) + 1);
  // Counts nonzero cells, so the sign of an arc does not matter. A loop has one such cell in its
  // column and adds 1, not 2.
  for (int j = 1; j <= m; ++j)
    for (int v = 1; v <= n; ++v)
      if (b(v, j) != 0) ++deg[v];
  for (int i = 1; i <= n; ++i) {
    const std::string name = "v" + std::to_string(i);
    tab.adjacency.cells[i][0] = name;
    tab.adjacency.cells[0][i] = name;
    tab.adjacency.cells[i][n + 1] = std::to_string(deg[i]);
    for (int j = 1; j <= n; ++j) tab.adjacency.cells[i][j] = std::to_string(a(i, j));
  }
  tab.incidence = MakeGrid(n + 1, m + 1);
  // A header is fixed only when something follows it: with n = 0 the grid has just the header row
  // and fixes none.
  tab.incidence.fixedRows = n + 1 > 1 ? 1 : 0;
  tab.incidence.fixedCols = m + 1 > 1 ? 1 : 0;
  for (int i = 1; i <= n; ++i) tab.incidence.cells[i][0] = "v" + std::to_string(i);
  for (int j = 1; j <= m; ++j) tab.incidence.cells[0][j] = "e" + std::to_string(j);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= m; ++j) tab.incidence.cells[i][j] = std::to_string(b(i, j));
  return tab;
}

TPlanarTab ComputePlanarTab(const PAnalysed& analysed, const SearchControl& control) {
  auto store = std::make_shared<TResultStore>();
  SearchKliki(analysed->graph(), control, *store);
  TPlanarTab tab;
  // Reads the store, so it has to come before the store is moved into the list below.
  tab.verdict = PlanarVerdict(*store);
  tab.cliques = TEntryList(analysed);
  tab.cliques.SetStore(std::move(store));
  const TGraph& g = analysed->graph();
  tab.exact = TestPlanarity(g);
  tab.exactVerdict = tab.exact.planar ? captions::kPlanar : captions::kNotPlanar;
  tab.kuratowski = TEntryList(analysed);
  // Without a subgraph the list gets no store and stays empty; otherwise a store with a single
  // entry is made, so it is shown by the same path as search results.
  if (const auto& k = tab.exact.kuratowski) {
    auto subgraph = std::make_shared<TResultStore>();
    const std::vector<std::int32_t> vertices(k->vertices.begin(), k->vertices.end());
    const std::vector<std::int32_t> edges(k->edges.begin(), k->edges.end());
    subgraph->Add(vertices, edges);
    const char* caption = k->kind == KuratowskiSubgraph::Kind::kK5 ? captions::kKuratowskiK5
                                                                   : captions::kKuratowskiK33;
    // The formatter is called after this function has returned, so the caption pointer is captured
    // by value; a reference to the local would dangle.
    subgraph->formatter = [caption](const TResultStore&, std::size_t) { return caption; };
    // No search fills this store, so the graph's flags are set by hand.
    subgraph->orgraph = g.Orgraph;
    subgraph->vzves = g.Vzves;
    tab.kuratowski.SetStore(std::move(subgraph));
  }
  return tab;
}

TSetsTab ComputeSetsTab(const PAnalysed& analysed, const SearchControl& control) {
  const TGraph& g = analysed->graph();
  TSetsTab tab{TEntryList(analysed), TEntryList(analysed), TEntryList(analysed),
               TEntryList(analysed)};
  // For a directed graph both lists of independent sets stay without a store and have size 0.
  if (!g.Orgraph) {
    auto nezav = std::make_shared<TResultStore>();
    SearchNezav(g, control, *nezav);
    auto largest = LargestSets(*nezav);
    // Copies the pointer, which the next line moves away, so the two must keep this order. Both
    // lists share one store; this one shows only the chosen positions.
    tab.largestIndependentSets.SetStore(nezav, std::move(largest), true);
    tab.independentSets.SetStore(std::move(nezav));
  }
  auto domin = std::make_shared<TResultStore>();
  SearchDomin(g, control, *domin);
  // The smallest of the found sets: each is a proper subset, so smaller than the whole
  // vertex set the choice starts from.
  auto smallest = SmallestSets(*domin);
  tab.smallestDominatingSets.SetStore(domin, std::move(smallest), true);
  // Sorting yields positions and leaves the shared store as found, so the positions held by the
  // list of smallest sets stay valid.
  auto sorted = SortedByText(*domin);
  tab.dominatingSets.SetStore(std::move(domin), std::move(sorted), true);
  return tab;
}

std::vector<TVertexChoice> VertexChoices(const TGraph& g, bool sortedByText) {
  std::vector<TVertexChoice> choices;
  for (int i = 1; i <= g.VCount(); ++i) choices.push_back({"v" + std::to_string(i), i});
  // By text v10 comes before v2, so the place in the list is not the vertex number; that is why
  // each choice carries its own.
  if (sortedByText)
    std::stable_sort(
        choices.begin(), choices.end(),
        [](const TVertexChoice& a, const TVertexChoice& b) { return a.text < b.text; });
  return choices;
}

std::string EntryTextWithEdges(const TEntryList& list, std::size_t i) {
  std::string text = list.Text(i);
  for (const int e : list.EdgeNumbers(i)) {
    // Adds a space only where one is missing: "v1 v2" and "v1 v2 " with edges 3 and 5 both give
    // "v1 v2 e3 e5".
    if (!text.empty() && text.back() != ' ') text += ' ';
    text += 'e';
    text += std::to_string(e);
  }
  return text;
}

// --- Buttons ---

TColoringReport RunColoring(TGraph& g, std::uint64_t seed, const SearchControl& control) {
  TColoringReport r;
  // Stays as the caption when the colouring does not finish.
  r.caption = captions::kChromaticNumberEmpty;
  std::int32_t colours = 0;
  r.result = Coloring(g, seed, control, colours, &r.classes);
  if (r.result != kColoringDone) {
    // Classes from an unfinished run are dropped, so the report never pairs them with the empty
    // caption.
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
  // The size is read before the store is moved into the list at the end.
  r.countCaption = captions::kOstovCount + std::to_string(store->size());
  r.trees = TEntryList(std::move(analysed));
  if (g.Vzves) r.trees.storeSuffix = [](std::int32_t w) { return WeightSuffix(w); };
  r.trees.SetStore(std::move(store));
  return r;
}

TRouteSearchReport RunRouteSearch(const TGraph& g, int L, const SearchControl& control) {
  PAnalysed analysed = Analyse(g);  // before the search, as for the spanning trees
  auto store = std::make_shared<TResultStore>();
  SearchRoutes(analysed->graph(), L, control, *store);
  TRouteSearchReport r;
  r.foundCaption = captions::kRoutesFound + std::to_string(store->size()) + captions::kRoutesWord;
  r.listedCaption = captions::kRoutesListed + std::to_string(store->size());
  r.routes = TEntryList(std::move(analysed));
  // Makes Graph(i) build a route with this function instead of the store's Materialize.
  r.routes.storeGraph = MaterializeRoute;
  r.routes.SetStore(std::move(store));
  return r;
}

TEntryList RunMinPath(const TGraph& g, int s, int t) {
  TEntryList list(Analyse(g));
  // A number outside 1 to n, 0 included, becomes a null handle instead of an index past V.
  const TV start = s >= 1 && s <= g.VCount() ? g.V[s] : nullptr;
  const TV end = t >= 1 && t <= g.VCount() ? g.V[t] : nullptr;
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
  // The snapshot is taken before the click, which receives g itself and not a const view of it.
  r.cut = TEntryList(Analyse(g));
  const TV source = s >= 1 && s <= g.VCount() ? g.V[s] : nullptr;
  const TV sink = t >= 1 && t <= g.VCount() ? g.V[t] : nullptr;
  WebClickResult click = BtnWebClick(g, source, sink);
  // When nothing was run, the flow caption is left unset and the cut list has no entries.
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

template <typename Part>
std::shared_ptr<const Part> Shared(Part part) {
  // The part is moved, not copied, and becomes const: copies of a report share it and cannot
  // change it through this pointer.
  return std::make_shared<const Part>(std::move(part));
}

void ComputeMatrices(TFullReport& r, const SearchControl&) {
  r.matrices = Shared(ComputeMatrixTab(r.analysed->graph()));
}
void ComputePlanarity(TFullReport& r, const SearchControl& control) {
  r.planar = Shared(ComputePlanarTab(r.analysed, control));
}
void ComputeSpanningTrees(TFullReport& r, const SearchControl& control) {
  r.minTrees = Shared(ComputeMinTrees(*r.action));
  // The count asks only for a stop, after every pivot row: the messages are pumped there too,
  // so a block of hundreds of vertices leaves the window responsive.
  SearchControl counting = control;
  // Asks the caller's `control`, not the copy: calling StopRequested on `counting` would lead back
  // into this lambda. The reference is needed only while the count below runs.
  counting.stopRequested = [&control] {
    control.PumpMessages();
    return control.StopRequested();
  };
  r.treeCount = Shared(SpanningTreeCount(r.analysed->graph(), counting));
}
void ComputeFundamental(TFullReport& r, const SearchControl& control) {
  r.fund = Shared(ComputeFundTab(r.analysed, control));
}
void ComputeSets(TFullReport& r, const SearchControl& control) {
  r.sets = Shared(ComputeSetsTab(r.analysed, control));
}

}  // namespace

const std::vector<TTab>& Tabs() {
  // In the order of `TTabId`, which is the window's order.
  static const std::vector<TTab> tabs = {
      {TTabId::kMatrices, captions::kTabMatrices, nullptr, ComputeMatrices},
      {TTabId::kRoutes, captions::kTabRoutes, nullptr, nullptr},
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

const TTab& Tab(TTabId id) {
  // The id is used directly as an index, so a tab added to `TTabId` needs its row at the same
  // place in the table; otherwise later ids would fetch the wrong row.
  return Tabs()[static_cast<std::size_t>(id)];
}

TFullReport StartReport(const TGraph& g, const SearchControl& control) {
  TFullReport r;
  r.graph = {g.VCount(), g.ECount(), g.Orgraph, g.Vzves, g.Web, g.comment};
  r.analysed = Analyse(g);
  // Filled in place: the report is made once per edit, and its lists are not moved.
  auto action = std::make_shared<TActionReport>();
  ComputeAction(r.analysed, control, *action);
  // The report holds its action as const, so it is filled through the local pointer first and
  // handed over when complete.
  r.action = std::move(action);
  return r;
}

void ComputeTab(TTabId id, TFullReport& report, const SearchControl& control) {
  // Tabs with a null `compute` have nothing to work out in advance and leave the report as it is.
  if (const auto compute = Tab(id).compute) compute(report, control);
}

TFullReport BuildReport(TGraph& g, const TRequests& requests) {
  const SearchControl control;
  TFullReport r = StartReport(g, control);
  // The tabs work on the snapshot taken by StartReport, before the button searches below are given
  // g itself.
  for (const TTab& tab : Tabs()) ComputeTab(tab.id, r, control);
  if (requests.coloring) r.coloring = RunColoring(g, requests.seed, control);
  if (requests.ostovs) r.ostovs = RunOstovSearch(g, control);
  if (requests.routes) r.routes = RunRouteSearch(g, *requests.routes, control);
  if (requests.minpath)
    r.minpath = RunMinPath(g, requests.minpath->first, requests.minpath->second);
  if (requests.maxflow)
    r.maxflow = RunMaxFlow(g, requests.maxflow->first, requests.maxflow->second);
  // Read last, after RunMaxFlow has had its chance to change g. The result counts from 0: flows[0]
  // belongs to edge 1.
  for (int j = 1; j <= g.ECount(); ++j) r.flows.push_back(g.E[j]->potok);
  return r;
}

}  // namespace uz
