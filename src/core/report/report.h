#pragma once
// The analysis refresh as data: what the status panel, every result tab and the on-demand
// buttons show for a graph, with the table of tabs (`Tabs`) that the window's pages, the
// command-line tool's text and JSON and the tests read. The window displays it; the
// command-line tool prints it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/algorithms/fundamental/fund_matrix.h"
#include "core/algorithms/planarity/planarity.h"
#include "core/algorithms/spanning/spanning_count.h"
#include "core/model/graph.h"
#include "core/report/result_store.h"
#include "core/search_control.h"

namespace uz {

/// The graph a set of lists was computed from: a copy that holds the working graph's handles
/// (so the lists' graphs stay valid whatever happens to the working graph later) and the
/// numbers of its vertices and edges.
class TAnalysed {
 public:
  explicit TAnalysed(const TGraph& g);
  const TGraph& graph() const { return graph_; }
  /// Number (from 1) of a vertex or edge in the analysed graph; 0 when absent. O(1).
  int Num(const TV& v) const;
  int Num(const TR& e) const;

 private:
  TGraph graph_;
  TVertexIndex vnum_;
  std::unordered_map<const TRC*, int> enum_;
};

/// One result list: entries with a text and, for all but message lines, a result graph.
/// Entries are kept either as graphs or, for long lists, as positions in a compact store
/// whose graphs are built only when asked for.
class TEntryList {
 public:
  TEntryList() = default;
  explicit TEntryList(std::shared_ptr<const TAnalysed> analysed) : analysed_(std::move(analysed)) {}

  /// Appends a graph entry; the text is `text` or, when absent, the graph's `comment`.
  void AddGraph(PGraph graph, std::optional<std::string> text = std::nullopt);
  /// Appends a line without a graph.
  void AddMessage(std::string text);
  /// Shows the results of `store` after the entries added so far: the results at the
  /// positions `order` when `useOrder`, otherwise every result in store order. The list's
  /// `end` becomes the store's.
  void SetStore(std::shared_ptr<const TResultStore> store, std::vector<std::size_t> order = {},
                bool useOrder = false);
  /// Text appended to every store caption (" Вес 7" …), made from result k of the store.
  std::function<std::string(const TResultStore& store, std::size_t k)> storeSuffix;
  /// Builds a store result's graph when the family has its own form (routes keep their end
  /// in slot 0); `TResultStore::Materialize` otherwise.
  std::function<PGraph(const TGraph& analysed, const TResultStore& store, std::size_t i)>
      storeGraph;

  /// Number of entries. O(1).
  std::size_t size() const;
  bool empty() const { return size() == 0; }
  /// Entry i (from 0): its text, whether it has a graph, the graph (built on demand for
  /// store entries; nullptr for a message).
  std::string Text(std::size_t i) const;
  bool HasGraph(std::size_t i) const;
  PGraph Graph(std::size_t i) const;
  /// The entry graph's V[1..] and E[1..] as numbers of the analysed graph. Empty for a
  /// message line.
  std::vector<int> VertexNumbers(std::size_t i) const;
  std::vector<int> EdgeNumbers(std::size_t i) const;
  /// How the search that filled the list ended (kLimit: the list holds only the first
  /// results).
  SearchEnd end = SearchEnd::kComplete;

 private:
  struct Item {
    std::string text;
    PGraph graph;
  };
  std::size_t StorePosition(std::size_t i) const;
  std::shared_ptr<const TAnalysed> analysed_;
  std::vector<Item> items_;
  std::shared_ptr<const TResultStore> store_;
  std::vector<std::size_t> order_;
  bool use_order_ = false;
};

/// Which tabs and controls of the window apply to the graph.
struct ApplicableControls {
  bool planarTab = false;     ///< "Планарность": not directed
  bool ostovTab = false;      ///< "Остовы": not directed
  bool webTab = false;        ///< "Сеть": a network
  bool minPath = false;       ///< the shortest-path controls: weighted and not a network
  bool independent = false;   ///< the independent-set labels and lists: not directed
  bool coloring = false;      ///< "Раскрасить граф": not directed
  bool reverseEdges = false;  ///< "Создать обратные ребра": directed
};

/// The snapshot every computation of one refresh reads: a copy of the graph that holds its
/// handles, so the results stay valid whatever happens to the graph later.
using PAnalysed = std::shared_ptr<const TAnalysed>;
/// The snapshot of g. O(n + m).
PAnalysed Analyse(const TGraph& g);

/// What the refresh computes before the tabs: the status panel, the counts and the component
/// lists.
struct TActionReport {
  PAnalysed analysed;
  ApplicableControls enabled;
  std::string completeCaption;   ///< "Клика <n>" / "Не Клика"
  std::string regularCaption;    ///< "<d> однородный" / "Не однородный"
  std::string connectedCaption;  ///< "Граф связен" / ""
  std::string componentCountCaption;  ///< "Количество компонент связности <c>"
  std::string minTreesCaption;  ///< "Минимальный Остов" / "Cлучайный Остов"
  int componentCount = 0;       ///< c: strong components when directed, components otherwise
  TArrG componentGraphs;        ///< the graphs of `components` (slot 0 empty)
  TEntryList components;        ///< components, then strongly connected components
  TEntryList blocks;            ///< biconnected components (connected undirected graph only)
  int vertexCount = 0;          ///< n
  int edgeCount = 0;            ///< m
};

/// The refresh's first step for the snapshot: applicable controls, status captions, component
/// and block lists. Pumps messages (through the searches). O(components + blocks).
TActionReport ComputeAction(const PAnalysed& analysed, const SearchControl& control);
/// `ComputeAction` into `out`, an empty report.
void ComputeAction(const PAnalysed& analysed, const SearchControl& control, TActionReport& out);

/// "Остовы": for each entry of `action.components` in order, the minimal spanning tree of its
/// component; text the tree's caption, followed by " Вес " and its weight when the graph is
/// weighted. The components are left as they are.
TEntryList ComputeMinTrees(const TActionReport& action);

/// "Фунд. множества".
struct TFundTab {
  std::string cyclomaticCaption;    ///< "Цикломатическое число <k>"
  std::string cocyclomaticCaption;  ///< "Коцикломатическое число <k>"
  TEntryList cycles;
  TEntryList cuts;
  FundMatrix cycleMatrix;  ///< a row per entry of `cycles`, a column per edge
  FundMatrix cutMatrix;    ///< a row per entry of `cuts`, a column per edge
};
/// "Фунд. множества" for the snapshot: the counts' captions, the cycle and cut lists (every
/// line with the fixed text of its kind, the results kept as numbers and made graphs when
/// asked for) and both matrices. Cost of `FundamentalSets` plus O(m) and the rows' sorting.
TFundTab ComputeFundTab(const PAnalysed& analysed, const SearchControl& control);

/// A grid of texts made on demand: `rows` × `cols` cells numbered from 0, of which the first
/// `fixedRows` rows and `fixedCols` columns are headers. No grid is held as texts (an
/// incidence grid of the largest graphs has 10⁹ cells): `cell` makes the text of one cell
/// when it is shown or written, from data the function itself keeps alive.
struct TGrid {
  int rows = 0;
  int cols = 0;
  int fixedRows = 0;
  int fixedCols = 0;
  /// The text of cell (row, col) for 0 ≤ row < rows, 0 ≤ col < cols; "" for an empty cell.
  std::function<std::string(int row, int col)> cell;
  /// `cell(row, col)`; "" outside the grid or without a cell function.
  std::string Cell(int row, int col) const;
};
/// "Матрицы": the adjacency grid with degrees (n + 1 rows, n + 2 columns) and the incidence
/// grid (n + 1 rows, m + 1 columns).
struct TMatrixTab {
  TGrid adjacency;
  TGrid incidence;
};
/// "Матрицы" for g. O(n + m log m) and O(n + m) memory; an adjacency cell costs
/// O(log deg), an incidence cell O(1).
TMatrixTab ComputeMatrixTab(const TGraph& g);

/// "Планарность": cliques and the verdict, then the exact verdict with its certificate.
struct TPlanarTab {
  TEntryList cliques;
  std::string verdict;
  PlanarityResult exact;     ///< `TestPlanarity` of the graph (directions ignored)
  std::string exactVerdict;  ///< "Граф планарен" / "Граф не планарен"
  TEntryList kuratowski;  ///< one entry "Подграф Куратовского (K5)"/"(K3,3)" when not planar
};
/// "Планарность" for the snapshot: the listed cliques and the verdict, the exact verdict and
/// the Kuratowski subgraph. Time of `SearchKliki` plus that of `TestPlanarity`.
TPlanarTab ComputePlanarTab(const PAnalysed& analysed, const SearchControl& control);

/// "Незав. Домин. мн": the maximal independent sets (undirected graphs only) with the largest
/// of them, the dominating sets sorted by text with the smallest in order of discovery.
struct TSetsTab {
  TEntryList independentSets;
  TEntryList largestIndependentSets;
  TEntryList dominatingSets;
  TEntryList smallestDominatingSets;
};
/// The searches of "Незав. Домин. мн" to run; a list whose search does not run stays empty.
struct TSetsSearches {
  bool independent = true;  ///< the maximal independent sets and the largest of them
  bool dominating = true;   ///< the dominating sets and the smallest of them
};
/// "Незав. Домин. мн" for the snapshot (no independent sets when it is directed). Time of the
/// two searches plus O(r log r) for the sorted list of r dominating sets.
TSetsTab ComputeSetsTab(const PAnalysed& analysed, const SearchControl& control,
                        TSetsSearches searches = {});

/// One entry of a vertex choice: "v<i>" and the vertex number i.
struct TVertexChoice {
  std::string text;
  int vertex = 0;
};
/// The vertex choices of "Маршруты" and "Сеть": one per vertex in vertex order, or sorted by
/// text (the start-vertex choice: "v1", "v10", "v2", …). O(n log n).
std::vector<TVertexChoice> VertexChoices(const TGraph& g, bool sortedByText);

/// Entry i's text followed by the numbers of its edges, " e<j>" each in the entry's order (the
/// text of a fundamental cycle or cut, which ends in a blank, gets them without a second
/// one); the text alone for a message line. O(size of the entry).
std::string EntryTextWithEdges(const TEntryList& list, std::size_t i);

// --- The on-demand buttons ---

/// "Раскрасить граф" on g (which it colours): the caption and the colour classes in the order
/// they were coloured, each in increasing vertex number. Directed graphs: caption
/// "Полученное хроматическое число:" unchanged and no classes.
struct TColoringReport {
  std::string caption;
  std::vector<std::vector<int>> classes;
  std::int8_t result = 0;
};
/// Colours g's vertices (see `Coloring`) with the generator seeded by `seed`.
TColoringReport RunColoring(TGraph& g, std::uint64_t seed, const SearchControl& control);

/// "Найти остовы" run to its end.
struct TOstovSearchReport {
  std::string countCaption;  ///< "Количество остовов <found>"
  TEntryList trees;
};
/// Every spanning tree of g (see `SearchOstovs`); the list's `end` tells a cut list. The search
/// runs on a snapshot of g taken first, so what the pumped messages do to g meanwhile changes
/// neither the search nor the graphs its entries name.
TOstovSearchReport RunOstovSearch(const TGraph& g, const SearchControl& control);

/// "Найти маршруты" with length L run to its end.
struct TRouteSearchReport {
  std::string foundCaption;   ///< "Найдено <found> маршрутов"
  std::string listedCaption;  ///< "Выведено <listed>"
  TEntryList routes;
};
/// Every route of L edges of g (see `SearchRoutes`); the list's `end` tells a cut list. Runs on
/// a snapshot of g taken first, as `RunOstovSearch`.
TRouteSearchReport RunRouteSearch(const TGraph& g, int L, const SearchControl& control);

/// "Найти минимальный путь" from vertex s to vertex t (numbers from 1): the path's lines.
TEntryList RunMinPath(const TGraph& g, int s, int t);

/// "Найти максимальный поток и минимальный разрез" (writes the flows into g's edges): the
/// flow caption when the search succeeded, and the cut's lines.
struct TMaxFlowReport {
  std::optional<std::string> flowCaption;
  TEntryList cut;
};
/// The flow button with source s and sink t (numbers from 1; outside 1..n: not chosen, nothing
/// happens). Time of `SearchMaxStreamAndRazrez`.
TMaxFlowReport RunMaxFlow(TGraph& g, int s, int t);

// --- The whole report: every tab, described once ---

/// The tabs of the window, in their order.
enum class TTabId {
  kMatrices,
  kRoutes,
  kCycles,
  kTraversals,
  kDistances,
  kPlanarity,
  kSpanningTrees,
  kConnectivity,
  kFundamental,
  kTemplates,
  kSettings,
  kPrint,
  kNetwork,
  kParameters,
  kSets,
};

/// The graph a report was made for.
struct TGraphSummary {
  int vertexCount = 0;
  int edgeCount = 0;
  bool directed = false;
  bool weighted = false;
  bool network = false;
  std::string comment;
};

/// Which on-demand analyses to run after the tabs, in the order listed here.
struct TRequests {
  bool coloring = false;
  bool ostovs = false;
  std::optional<int> routes;                   ///< the length L
  std::optional<std::pair<int, int>> minpath;  ///< start, end vertex numbers
  std::optional<std::pair<int, int>> maxflow;  ///< source, sink vertex numbers
  std::uint64_t seed = 0;                      ///< colouring generator seed
  /// The tabs whose computations run, in the window's order whatever the order here; every
  /// tab but those on request (`TTab::onRequest`) when absent. The action (status, components,
  /// blocks) is always computed.
  std::optional<std::vector<TTabId>> tabs;
  /// The searches of "Незав. Домин. мн" when that tab runs.
  TSetsSearches sets;
  std::optional<int> traverse;  ///< the traversals' start vertex number
  bool hamilton = false;        ///< "Найти гамильтонов цикл и путь"
};

struct TDistanceTab;
struct TEulerReport;
struct TTraversalReport;
struct THamiltonReport;

/// Everything the tabs show for one snapshot of a graph, and the requested buttons. Each
/// tab's results are null until its computation has run; they are shared, so a list shown
/// from them keeps them alive while the next refresh makes new ones.
struct TFullReport {
  TGraphSummary graph;
  PAnalysed analysed;
  std::shared_ptr<const TActionReport> action;
  std::shared_ptr<const TMatrixTab> matrices;
  std::shared_ptr<const TPlanarTab> planar;
  std::shared_ptr<const TEntryList> minTrees;
  /// Kirchhoff's count of the spanning trees, computed with "Остовы".
  std::shared_ptr<const SpanningTreeCountResult> treeCount;
  std::shared_ptr<const TFundTab> fund;
  std::shared_ptr<const TSetsTab> sets;
  std::shared_ptr<const TEulerReport> euler;  ///< "Эйлер, Гамильтон" (core/course_report.h)
  std::shared_ptr<const TDistanceTab> distances;      ///< "Расстояния"
  std::shared_ptr<const TTraversalReport> traversal;  ///< the traversals' request
  std::shared_ptr<const THamiltonReport> hamilton;    ///< the Hamilton request
  std::optional<TColoringReport> coloring;
  std::optional<TOstovSearchReport> ostovs;
  std::optional<TRouteSearchReport> routes;
  std::optional<TEntryList> minpath;
  std::optional<TMaxFlowReport> maxflow;
  std::vector<std::int32_t> flows;  ///< `potok` of edges 1..m after all analyses
};

/// One tab: what the window's page, the command-line tool's text and JSON and the tests know
/// of it.
struct TTab {
  TTabId id;
  const char* caption;  ///< the tab's caption, also the heading of its section in the text
  /// The JSON object the tab's results are grouped in; null when each of its results is a
  /// member of the report itself.
  const char* jsonKey;
  /// Fills the tab's results in the report from its snapshot and action; null for a tab that
  /// computes nothing when it is refreshed.
  void (*compute)(TFullReport& report, const SearchControl& control);
  /// True for a tab whose computation `BuildReport` runs only when `TRequests::tabs` names
  /// it (the window runs it when the tab is opened): its results are not in the default
  /// report, so a report without them costs nothing more.
  bool onRequest = false;
};

/// Every tab, in the window's order (indexed by `TTabId`).
const std::vector<TTab>& Tabs();
/// The tab `id`. O(1).
const TTab& Tab(TTabId id);

/// The snapshot of g, its summary and the action; no tab's results yet.
TFullReport StartReport(const TGraph& g, const SearchControl& control);
/// Runs tab `id`'s computation into `report` (nothing for a tab without one).
void ComputeTab(TTabId id, TFullReport& report, const SearchControl& control);
/// The report of every tab but those on request (or of `requests.tabs`) and the requested
/// buttons on g (the colouring and the flow change g's vertices and edges as the buttons do);
/// every search runs under `control`.
TFullReport BuildReport(TGraph& g, const TRequests& requests, const SearchControl& control = {});

}  // namespace uz
