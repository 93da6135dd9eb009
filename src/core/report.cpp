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
  for (int i = 1; i <= g.VCount(); ++i) vnum_.emplace(g.V[i].get(), i);
  for (int j = 1; j <= g.ECount(); ++j) enum_.emplace(g.E[j].get(), j);
}

int TAnalysed::Num(const TV& v) const {
  auto it = vnum_.find(v.get());
  return it == vnum_.end() ? 0 : it->second;
}

int TAnalysed::Num(const TR& e) const {
  auto it = enum_.find(e.get());
  return it == enum_.end() ? 0 : it->second;
}

// --- TEntryList ---

void TEntryList::AddGraph(PGraph graph, std::optional<std::string> text) {
  std::string t = text ? std::move(*text) : graph->comment;
  items_.push_back({std::move(t), std::move(graph)});
}

void TEntryList::AddMessage(std::string text) {
  items_.push_back({std::move(text), nullptr});
}

void TEntryList::SetStore(std::shared_ptr<const TResultStore> store, std::vector<std::size_t> order,
                          bool useOrder) {
  store_ = std::move(store);
  order_ = std::move(order);
  use_order_ = useOrder;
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
  if (storeSuffix) text += storeSuffix(store_->Service(k));
  return text;
}

bool TEntryList::HasGraph(std::size_t i) const {
  return i < items_.size() ? items_[i].graph != nullptr : true;
}

PGraph TEntryList::Graph(std::size_t i) const {
  if (i < items_.size()) return items_[i].graph;
  const std::size_t k = StorePosition(i);
  PGraph g = storeGraph ? storeGraph(analysed_->graph(), *store_, k)
                        : store_->Materialize(analysed_->graph(), k);
  g->comment = Text(i);
  return g;
}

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
  for (std::size_t k = from; k < graphs.size(); ++k)
    if (graphs[k]) list.AddGraph(graphs[k]);
  return list;
}

std::string WeightSuffix(std::int64_t weight) {
  return captions::kVes + std::to_string(weight);
}

}  // namespace

TActionReport ComputeAction(const TGraph& g, const SearchControl& control) {
  TActionReport r;
  r.analysed = std::make_shared<TAnalysed>(g);
  const int n = g.VCount();
  r.enabled.planarTab = r.enabled.ostovTab = !g.Orgraph;
  r.enabled.webTab = g.Web;
  r.enabled.minPath = g.Vzves && !g.Web;
  r.enabled.independent = r.enabled.coloring = !g.Orgraph;
  r.enabled.reverseEdges = g.Orgraph;

  r.lblClicka = n > 0 && g.klika() ? captions::kKlika + std::to_string(n) : captions::kNotKlika;
  r.lblOdnorod = n > 0 && g.Odnorod()
                     ? std::to_string(g.DegV(g.V[1], g.Orgraph ? 1 : 0)) + captions::kOdnorod
                     : captions::kNotOdnorod;

  SearchComponents(g, control, r.componentGraphs);
  r.componentCount = static_cast<int>(r.componentGraphs.size()) - 1;
  if (g.Orgraph) {
    TArrG strong;
    SearchStrongComponents(g, control, strong);
    r.componentCount = static_cast<int>(strong.size()) - 1;
    r.componentGraphs.insert(r.componentGraphs.end(), strong.begin() + 1, strong.end());
  }
  r.lbSvaznost = ListOfGraphs(r.analysed, r.componentGraphs);
  r.lblSvyazCount = captions::kComponentCount + std::to_string(r.componentCount);

  r.lbDvusvyaz = TEntryList(r.analysed);
  if (r.componentCount == 1) {
    r.lblSvyaz1 = captions::kConnected;
    if (r.lbSvaznost.size() == 1) {
      TArrG blocks;
      SearchDvusvyaz(g, control, blocks);
      r.lbDvusvyaz = ListOfGraphs(r.analysed, blocks);
    }
  }
  r.lblMinOstov = g.Vzves ? captions::kMinOstovCaption : captions::kRandomOstovCaption;
  r.edtKolV = n;
  r.edtkole = g.ECount();
  return r;
}

TEntryList ComputeMinOstovTab(const TGraph& g, TActionReport& action) {
  TEntryList list(action.analysed);
  for (std::size_t k = 1; k < action.componentGraphs.size(); ++k) {
    TGraph& component = *action.componentGraphs[k];
    const PGraph tree = SearchMinOstov(component, g);
    if (!tree) continue;
    std::string text = tree->comment;
    if (g.Vzves) text += WeightSuffix(tree->service);
    list.AddGraph(tree, std::move(text));
  }
  return list;
}

TFundTab ComputeFundTab(const TGraph& g, const SearchControl& control) {
  const auto analysed = std::make_shared<TAnalysed>(g);
  TFundTab tab;
  TArrG cycles, cuts;
  tab.lblCikl = captions::kCyclomatic + std::to_string(SearchFundCycles(g, control, cycles));
  tab.lblKocikl = captions::kCocyclomatic + std::to_string(SearchFundRazrez(g, control, cuts));
  tab.lbfundcycle = TEntryList(analysed);
  for (std::size_t k = 1; k < cycles.size(); ++k)
    tab.lbfundcycle.AddGraph(cycles[k], captions::kFundCycle);
  tab.lbfundKocycle = TEntryList(analysed);
  for (std::size_t k = 1; k < cuts.size(); ++k)
    tab.lbfundKocycle.AddGraph(cuts[k], captions::kFundRazrez);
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
  tab.SGSm = MakeGrid(n + 1, n + 2);
  tab.SGSm.cells[0][n + 1] = captions::kDeg;
  if (n > 0) tab.SGSm.fixedRows = tab.SGSm.fixedCols = 1;
  // Degrees counted in both directions, in one pass over the edges.
  std::vector<int> deg(static_cast<std::size_t>(n) + 1);
  for (int j = 1; j <= m; ++j)
    for (int v = 1; v <= n; ++v)
      if (b(v, j) != 0) ++deg[v];
  for (int i = 1; i <= n; ++i) {
    const std::string name = "v" + std::to_string(i);
    tab.SGSm.cells[i][0] = name;
    tab.SGSm.cells[0][i] = name;
    tab.SGSm.cells[i][n + 1] = std::to_string(deg[i]);
    for (int j = 1; j <= n; ++j) tab.SGSm.cells[i][j] = std::to_string(a(i, j));
  }
  tab.SgIn = MakeGrid(n + 1, m + 1);
  tab.SgIn.fixedRows = n + 1 > 1 ? 1 : 0;
  tab.SgIn.fixedCols = m + 1 > 1 ? 1 : 0;
  for (int i = 1; i <= n; ++i) tab.SgIn.cells[i][0] = "v" + std::to_string(i);
  for (int j = 1; j <= m; ++j) tab.SgIn.cells[0][j] = "e" + std::to_string(j);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= m; ++j) tab.SgIn.cells[i][j] = std::to_string(b(i, j));
  return tab;
}

TPlanarTab ComputePlanarTab(const TGraph& g, const SearchControl& control) {
  auto store = std::make_shared<TResultStore>();
  SearchKliki(g, control, *store);
  TPlanarTab tab;
  tab.lblPlanar = PlanarVerdict(*store);
  tab.lbKliki = TEntryList(std::make_shared<TAnalysed>(g));
  tab.lbKliki.SetStore(std::move(store));
  return tab;
}

TSetsTab ComputeSetsTab(const TGraph& g, const SearchControl& control) {
  const auto analysed = std::make_shared<TAnalysed>(g);
  TSetsTab tab{TEntryList(analysed), TEntryList(analysed), TEntryList(analysed),
               TEntryList(analysed)};
  if (!g.Orgraph) {
    auto nezav = std::make_shared<TResultStore>();
    SearchNezav(g, control, *nezav);
    auto largest = LargestSets(*nezav);
    tab.LbNezavMax.SetStore(nezav, std::move(largest), true);
    tab.LbNazav.SetStore(std::move(nezav));
  }
  auto domin = std::make_shared<TResultStore>();
  SearchDomin(g, control, *domin);
  // The smallest of the found sets: each is a proper subset, so smaller than the whole
  // vertex set the choice starts from.
  auto smallest = SmallestSets(*domin);
  tab.LBDominMin.SetStore(domin, std::move(smallest), true);
  auto sorted = SortedByText(*domin);
  tab.lbDomin.SetStore(std::move(domin), std::move(sorted), true);
  return tab;
}

std::vector<TVertexChoice> VertexChoices(const TGraph& g, bool sortedByText) {
  std::vector<TVertexChoice> choices;
  for (int i = 1; i <= g.VCount(); ++i) choices.push_back({"v" + std::to_string(i), i});
  if (sortedByText)
    std::stable_sort(
        choices.begin(), choices.end(),
        [](const TVertexChoice& a, const TVertexChoice& b) { return a.text < b.text; });
  return choices;
}

// --- Buttons ---

TColoringReport RunColoring(TGraph& g, std::uint64_t seed, const SearchControl& control) {
  TColoringReport r;
  r.label = captions::kChromaticNumberEmpty;
  std::int32_t colours = 0;
  r.result = Coloring(g, seed, control, colours, &r.classes);
  if (r.result != kColoringDone) {
    r.classes.clear();
    return r;
  }
  r.label = captions::kChromaticNumber + std::to_string(colours);
  return r;
}

TOstovSearchReport RunOstovSearch(const TGraph& g, const SearchControl& control) {
  auto store = std::make_shared<TResultStore>();
  SearchOstovs(g, control, *store);
  TOstovSearchReport r;
  r.LblOstovCount = captions::kOstovCount + std::to_string(store->size());
  r.LbOstov = TEntryList(std::make_shared<TAnalysed>(g));
  if (g.Vzves) r.LbOstov.storeSuffix = [](std::int32_t w) { return WeightSuffix(w); };
  r.LbOstov.SetStore(std::move(store));
  return r;
}

TRouteSearchReport RunRouteSearch(const TGraph& g, int L, const SearchControl& control) {
  auto store = std::make_shared<TResultStore>();
  SearchRoutes(g, L, control, *store);
  TRouteSearchReport r;
  r.lblRoutecount = captions::kRoutesFound + std::to_string(store->size()) + captions::kRoutesWord;
  r.lblRouteInfo = captions::kRoutesListed + std::to_string(store->size());
  r.LBRoute = TEntryList(std::make_shared<TAnalysed>(g));
  r.LBRoute.storeGraph = MaterializeRoute;
  r.LBRoute.SetStore(std::move(store));
  return r;
}

TEntryList RunMinPath(const TGraph& g, int s, int t) {
  TEntryList list(std::make_shared<TAnalysed>(g));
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
  r.LBMinRazrez = TEntryList(std::make_shared<TAnalysed>(g));
  const TV source = s >= 1 && s <= g.VCount() ? g.V[s] : nullptr;
  const TV sink = t >= 1 && t <= g.VCount() ? g.V[t] : nullptr;
  WebClickResult click = BtnWebClick(g, source, sink);
  if (!click.run) return r;
  r.label = click.label;
  if (click.cut)
    r.LBMinRazrez.AddGraph(click.cut, click.line);
  else
    r.LBMinRazrez.AddMessage(click.line);
  return r;
}

}  // namespace uz
