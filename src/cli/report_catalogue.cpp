/*
 * Turns a computed `TFullReport` into the lines of the text report and the members of the JSON
 * report, driven by one table of rows. Small accessors pick a list or grid out of the report, and
 * a row joins such an accessor with its key, its caption and two writers. The row is handed back
 * to its writers, so writers such as `ListText` and `GridText` serve several results. Text lists
 * pass through `Lines`, which obeys `out.limit` and explains a shortened list, while the JSON
 * writer gathers its cuts in `out.cuts`. The writers follow the report's parts without testing
 * them, so a result must have been computed, or its `asked` be true, before its writers run.
 */
#include "cli/report_catalogue.h"

#include "core/captions.h"
#include "core/report/course_report.h"

namespace uz::cli {

namespace {

using json = nlohmann::ordered_json;

// --- Text pieces ---

// The line after a list or grid that shows `shown` of its `size` entries (or rows), when it
// does not show them all or its search ended early (`end`).
void CutNote(ReportText& out, std::size_t shown, std::size_t size, SearchEnd end,
             std::string_view what) {
  // `early` stays null for a search that ran to its end, and the branches below use that as their
  // test.
  const char* early = end == SearchEnd::kLimit ? "список остановлен на пределе"
                      : end == SearchEnd::kStopped ? "поиск остановлен по времени"
                                                   : nullptr;
  // Everything held is on show, so a note is due only when the search itself ended early. That
  // also covers 0 of 0: a stopped search that found nothing still gets its note, and its empty
  // list is not taken for proof that there is nothing to find.
  if (shown == size) {
    if (early) out << "  … (" << early << ")\n";
    return;
  }
  // The limit hid something. With 100 shown of 250 after a complete search the line reads "…
  // показано записей: 100 из 250", followed by the hint on `--limit 0`.
  out << "  … показано " << what << ": " << shown;
  // After an early end the total is replaced by the reason, because `size` then counts only what
  // had been found by that moment, not how many there are.
  if (early)
    out << "; " << early;
  else
    out << " из " << size;
  out << " (все — с --limit 0)\n";
}

// The list's lines under `title`, as far as the limit goes; with `withEdges` each line
// followed by its edges.
void Lines(ReportText& out, std::string_view title, const TEntryList& list,
           bool withEdges = false) {
  // The title is printed even for an empty list, which becomes "title: —" on one line, so the
  // reader can tell an empty result from one left out.
  out << title << ":";
  if (list.empty()) out << " —";
  out << "\n";
  // The text of an entry is made inside the callback, one entry at a time. The returned number of
  // written entries is what `CutNote` compares with the full size.
  const std::size_t shown = WriteLimited(out, out.limit, list.size(), [&](std::size_t i) {
    out << "  " << (withEdges ? EntryTextWithEdges(list, i) : list.Text(i)) << "\n";
  });
  CutNote(out, shown, list.size(), list.end, "записей");
}

const char* YesNo(bool b) {
  return b ? "да" : "нет";
}

// --- Writers shared by the rows of one shape ---

// A list under the row's caption; in JSON an array under its key.
void ListText(const ResultRow& row, const TFullReport& r, ReportText& out) {
  // The list is dereferenced without a test: a row that uses this writer needs `list` set, and for
  // a button's result the accessor gives null until the button was asked for.
  Lines(out, row.caption, *row.list(r));
}
void ListJson(const ResultRow& row, const TFullReport& r, ReportJson& out) {
  // The same precondition as in `ListText` holds; the value is a bare array, unlike the object
  // that `EntriesJson` makes.
  out.Entries(row.key, *row.list(r));
}

// A grid row by row under the row's caption, as far as the limit goes, each cell made as it
// is written.
template <const TGrid& (*grid)(const TFullReport&)>
void GridText(const ResultRow& row, const TFullReport& r, ReportText& out) {
  // The grid accessor is a template argument because `ResultRow::text` is a plain function pointer
  // and cannot carry captured state; `GridText<AdjacencyGrid>` has exactly the signature that
  // field needs.
  const TGrid& g = grid(r);
  out << row.caption << ":\n";
  const auto rows = static_cast<std::size_t>(g.rows);
  // The limit counts rows, not cells, so a row that is begun is written to its last column. The
  // first cell follows a two-space indent and the others a tab.
  const std::size_t shown = WriteLimited(out, out.limit, rows, [&](std::size_t i) {
    for (int j = 0; j < g.cols; ++j) out << (j ? "\t" : "  ") << g.Cell(static_cast<int>(i), j);
    out << "\n";
  });
  // A grid is not the outcome of a search, so it passes `kComplete` and gets a note only when the
  // limit held rows back.
  CutNote(out, shown, rows, SearchEnd::kComplete, "строк");
}
template <const TGrid& (*grid)(const TFullReport&)>
void GridJson(const ResultRow& row, const TFullReport& r, ReportJson& out) {
  out.Grid(row.key, grid(r));
}

// --- Each result's data ---

const TEntryList* Components(const TFullReport& r) {
  // The accessors hand out pointers and references into the report's own data and copy nothing, so
  // what they return must not outlive the report. This one and those for blocks, cliques and sets
  // expect their part to be there and do not test it.
  return &r.action->components;
}
const TEntryList* Blocks(const TFullReport& r) {
  return &r.action->blocks;
}
const TEntryList* Cliques(const TFullReport& r) {
  // The cliques are kept with the planarity data, which is why their row names the planarity tab.
  return &r.planar->cliques;
}
const TEntryList* IndependentSets(const TFullReport& r) {
  return &r.sets->independentSets;
}
const TEntryList* LargestIndependentSets(const TFullReport& r) {
  return &r.sets->largestIndependentSets;
}
const TEntryList* DominatingSets(const TFullReport& r) {
  return &r.sets->dominatingSets;
}
const TEntryList* SmallestDominatingSets(const TFullReport& r) {
  return &r.sets->smallestDominatingSets;
}
const TGrid& AdjacencyGrid(const TFullReport& r) {
  return r.matrices->adjacency;
}
const TGrid& IncidenceGrid(const TFullReport& r) {
  return r.matrices->incidence;
}
const TEntryList* FoundSpanningTrees(const TFullReport& r) {
  // Null here means that the button was not asked for. `ListAsked` relies on this, so the test
  // must stay even though the writers run only for a result that is there.
  return r.ostovs ? &r.ostovs->trees : nullptr;
}
const TEntryList* FoundRoutes(const TFullReport& r) {
  return r.routes ? &r.routes->routes : nullptr;
}
const TEntryList* ShortestPath(const TFullReport& r) {
  // The result is itself the list, so `&*` turns its holder into the plain pointer that
  // `ResultRow::list` returns.
  return r.minpath ? &*r.minpath : nullptr;
}
const TEntryList* MinCut(const TFullReport& r) {
  // The cut is part of the flow result, so a cut list that is there, even an empty one, stands for
  // the whole max flow result having been computed.
  return r.maxflow ? &r.maxflow->cut : nullptr;
}
bool ColoringAsked(const TFullReport& r) {
  // A colouring has no `TEntryList` to test for null, so it cannot use `ListAsked`.
  return r.coloring.has_value();
}
// A button with a list was asked for when its list is there.
template <const TEntryList* (*list)(const TFullReport&)>
bool ListAsked(const TFullReport& r) {
  // Presence is tested, not content: a search that was asked for and found nothing gives an empty
  // list, and the result is still reported.
  return list(r) != nullptr;
}
// A button's request: a flag or an optional member of `TRequests`.
template <auto member>
bool Requested(const TRequests& requests) {
  // The explicit cast lets one template serve both kinds of member: a flag gives its value, an
  // optional gives whether it holds a request, whatever that request contains.
  return static_cast<bool>(requests.*member);
}
template <auto member>
void Drop(TRequests& requests) {
  // Assigning `{}` makes a flag false and an optional empty, so `Requested` for the same member is
  // false afterwards.
  requests.*member = {};
}

// --- The writers of the results of their own shape ---

void GraphText(const ResultRow&, const TFullReport& r, ReportText& out) {
  out << "Граф \"" << r.graph.comment << "\": вершин " << r.graph.vertexCount << ", рёбер "
      << r.graph.edgeCount << "; ориентированный: " << YesNo(r.graph.directed)
      << ", взвешенный: " << YesNo(r.graph.weighted) << ", сеть: " << YesNo(r.graph.network)
      << "\n";
}
void GraphJson(const ResultRow& row, const TFullReport& r, ReportJson& out) {
  out.Member(row.key, {{"vertices", r.graph.vertexCount},
                       {"edges", r.graph.edgeCount},
                       {"Orgraph", r.graph.directed},
                       {"Vzves", r.graph.weighted},
                       {"Web", r.graph.network},
                       {"comment", r.graph.comment}});
}

void StatusText(const ResultRow&, const TFullReport& r, ReportText& out) {
  const TActionReport& action = *r.action;
  out << action.completeCaption << "\n" << action.regularCaption << "\n";
  // The connectivity caption can be empty, and writing it regardless would leave a blank line in
  // the panel.
  if (!action.connectedCaption.empty()) out << action.connectedCaption << "\n";
  out << action.componentCountCaption << "\n";
}
void StatusJson(const ResultRow& row, const TFullReport& r, ReportJson& out) {
  const TActionReport& action = *r.action;
  // All four keys are written every time, so a caption that the text skips shows up here as an
  // empty string.
  out.Member(row.key, {{"complete", action.completeCaption},
                       {"regular", action.regularCaption},
                       {"connected", action.connectedCaption},
                       {"components", action.componentCountCaption}});
}

// The count, null or "—" when its computation stopped.
bool TreeCountKnown(const TFullReport& r) {
  // `treeCount` is dereferenced at once, so a caller that may lack it has to test it first, as
  // `SpanningTreesJson` does.
  return r.treeCount->end == SearchEnd::kComplete;
}
void SpanningForestText(const ResultRow& row, const TFullReport& r, ReportText& out) {
  // Two captions are at work: the list's title comes from the report, while the fixed caption of
  // the row introduces the count below it.
  Lines(out, r.action->minTreesCaption, *r.minTrees);
  // Nothing is put between caption and count, so the caption has to end with its own separator.
  out << row.caption << (TreeCountKnown(r) ? r.treeCount->count : std::string("—")) << "\n";
}
void SpanningForestJson(const ResultRow& row, const TFullReport& r, ReportJson& out) {
  // Members written between `Open` and `Close` belong to the object under this key, so every
  // `Open` needs its `Close` before the next row is written.
  out.Open(row.key);
  out.Member("caption", r.action->minTreesCaption);
  out.Entries("entries", *r.minTrees);
  out.Member("spanning_tree_count", TreeCountKnown(r) ? json(r.treeCount->count) : json(nullptr));
  out.Close();
}

void FundamentalText(const ResultRow&, const TFullReport& r, ReportText& out) {
  // The last argument puts the edges after each cycle and cut. The two matrices are not printed in
  // the text; they appear in the JSON alone.
  Lines(out, r.fund->cyclomaticCaption, r.fund->cycles, true);
  Lines(out, r.fund->cocyclomaticCaption, r.fund->cuts, true);
}
void FundamentalJson(const ResultRow& row, const TFullReport& r, ReportJson& out) {
  out.Open(row.key);
  out.Entries("cycles", r.fund->cycles);
  out.Entries("cuts", r.fund->cuts);
  out.Member("cyclomatic", r.fund->cyclomaticCaption);
  out.Member("cocyclomatic", r.fund->cocyclomaticCaption);
  out.Matrix("cycle_matrix", r.fund->cycleMatrix);
  out.Matrix("cut_matrix", r.fund->cutMatrix);
  out.Close();
}

void PlanarityText(const ResultRow&, const TFullReport& r, ReportText& out) {
  out << r.planar->verdict << "\n";
}
void PlanarityJson(const ResultRow& row, const TFullReport& r, ReportJson& out) {
  out.Member(row.key, r.planar->verdict);
}

void ExactPlanarityText(const ResultRow&, const TFullReport& r, ReportText& out) {
  out << r.planar->exactVerdict << "\n";
  // Written without `Lines`, so that a graph with no such subgraph prints just the verdict and no
  // title with a dash.
  for (std::size_t i = 0; i < r.planar->kuratowski.size(); ++i)
    out << "  " << EntryTextWithEdges(r.planar->kuratowski, i) << "\n";
}
void ExactPlanarityJson(const ResultRow& row, const TFullReport& r, ReportJson& out) {
  // The object starts with the verdict alone; "kuratowski" is added only when a subgraph was
  // found, so readers of the JSON must expect the key to be absent.
  json exact = {{"planar", r.planar->exact.planar}};
  if (const auto& k = r.planar->exact.kuratowski)
    exact["kuratowski"] = {{"kind", k->kind == KuratowskiSubgraph::Kind::kK5 ? "K5" : "K33"},
                           {"vertices", k->vertices},
                           {"edges", k->edges}};
  out.Member(row.key, exact);
}

void ColoringText(const ResultRow&, const TFullReport& r, ReportText& out) {
  out << r.coloring->caption << "\n";
  // One line per colour class. The single space here and the one before each vertex make up the
  // usual indent: a class of vertices 1 and 4 prints as "  v1 v4".
  for (const auto& cls : r.coloring->classes) {
    out << " ";
    for (int v : cls) out << " v" << v;
    out << "\n";
  }
}
void ColoringJson(const ResultRow& row, const TFullReport& r, ReportJson& out) {
  out.Member(row.key, {{"label", r.coloring->caption}, {"classes", r.coloring->classes}});
}

void SpanningTreesText(const ResultRow& row, const TFullReport& r, ReportText& out) {
  out << r.ostovs->countCaption << "\n";
  Lines(out, row.caption, r.ostovs->trees);
}
void SpanningTreesJson(const ResultRow& row, const TFullReport& r, ReportJson& out) {
  out.Open(row.key);
  out.Member("count", r.ostovs->countCaption);
  // The number of cuts is remembered before the list is written, because `cuts` also holds those
  // of earlier results. If it grows from 2 to 3, the last cut belongs to this list; without the
  // comparison the tree count could land on another result's cut.
  const std::size_t cuts = out.cuts.size();
  out.Entries("entries", r.ostovs->trees);
  // A search stopped early does not know how many trees there are; Kirchhoff's count does.
  if (out.cuts.size() > cuts && out.cuts.back().count.empty() && r.treeCount && TreeCountKnown(r))
    out.cuts.back().count = r.treeCount->count;
  out.Close();
}

void RoutesText(const ResultRow& row, const TFullReport& r, ReportText& out) {
  out << r.routes->foundCaption << "\n" << r.routes->listedCaption << "\n";
  Lines(out, row.caption, r.routes->routes);
}
void RoutesJson(const ResultRow& row, const TFullReport& r, ReportJson& out) {
  out.Open(row.key);
  out.Member("found", r.routes->foundCaption);
  out.Member("listed", r.routes->listedCaption);
  out.Entries("entries", r.routes->routes);
  out.Close();
}

// A button's list as an object with the list as "entries".
void EntriesJson(const ResultRow& row, const TFullReport& r, ReportJson& out) {
  // Gives a list without further members the same outer shape as the other button results that
  // carry "entries".
  out.Open(row.key);
  out.Entries("entries", *row.list(r));
  out.Close();
}

void MaxFlowText(const ResultRow& row, const TFullReport& r, ReportText& out) {
  // The flow caption is optional: the text leaves its line out, while the JSON keeps "label" and
  // sets it to null.
  if (r.maxflow->flowCaption) out << *r.maxflow->flowCaption << "\n";
  Lines(out, row.caption, r.maxflow->cut);
  out << "Потоки:";
  // The vector counts from 0 and the edges from 1, so `flows[0]` equal to 3 prints as "e1=3".
  for (std::size_t j = 0; j < r.flows.size(); ++j) out << " e" << j + 1 << "=" << r.flows[j];
  out << "\n";
}
void MaxFlowJson(const ResultRow& row, const TFullReport& r, ReportJson& out) {
  out.Open(row.key);
  out.Member("label", r.maxflow->flowCaption ? json(*r.maxflow->flowCaption) : json(nullptr));
  out.Entries("entries", r.maxflow->cut);
  // Here the edge number is only implied by position: element 0 is the flow of edge 1.
  out.Member("flows", r.flows);
  out.Close();
}

// --- Traversals, distances, Euler and Hamilton ---

// A walk as {"vertices", "edges"}; null for an empty walk.
json WalkJson(const TWalk& walk) {
  // An empty walk means that none was found, and null says so more clearly than an object with two
  // empty arrays.
  if (walk.vertices.empty()) return nullptr;
  return {{"vertices", walk.vertices}, {"edges", walk.edges}};
}
// Index 1..n of `values` as an array from vertex 1, `none` as null.
template <typename T>
json ByVertex(const std::vector<T>& values, T none) {
  // Created as an array explicitly, since a default `json` is null and would stay null when there
  // are no vertices.
  json out = json::array();
  // Slot 0 is a placeholder and is skipped; an empty vector is fine too, as the loop then does not
  // start. With `none` = 0 the values {0, 5, 0, 2} become [5, null, 2]. `T` is deduced from both
  // arguments, so `none` must have exactly the element type.
  for (std::size_t v = 1; v < values.size(); ++v)
    out.push_back(values[v] == none ? json(nullptr) : json(values[v]));
  return out;
}
const char* EdgeClassName(EdgeClass c) {
  switch (c) {
    case EdgeClass::kNone:
      // Null stands for an edge without a class, and `TraversalJson` turns it into a JSON null.
      return nullptr;
    case EdgeClass::kTree:
      return "tree";
    case EdgeClass::kBack:
      return "back";
    case EdgeClass::kForward:
      return "forward";
    case EdgeClass::kCross:
      return "cross";
  }
  return nullptr;
}

bool TraversalAsked(const TFullReport& r) {
  return r.traversal != nullptr;
}
void TraversalText(const ResultRow&, const TFullReport& r, ReportText& out) {
  out << captions::kStartVertex << " v" << r.traversal->traversal.start << "\n";
  Lines(out, captions::kBfs, r.traversal->bfs);
  Lines(out, captions::kDfs, r.traversal->dfs);
  // These entries are whole lines of their own, written without title or indent; when there are
  // none, nothing is printed.
  for (std::size_t i = 0; i < r.traversal->unreached.size(); ++i)
    out << r.traversal->unreached.Text(i) << "\n";
}
void TraversalJson(const ResultRow& row, const TFullReport& r, ReportJson& out) {
  const TTraversal& t = r.traversal->traversal;
  json classes = json::array();
  // Slot 0 is skipped as in `ByVertex`, so element 0 of the JSON array is the class of edge 1.
  for (std::size_t e = 1; e < t.dfs.edgeClass.size(); ++e) {
    const char* name = EdgeClassName(t.dfs.edgeClass[e]);
    // The null has to be caught here: building a `json` straight from a null `const char*` would
    // try to make a string out of it.
    classes.push_back(name ? json(name) : json(nullptr));
  }
  // The orders and trees go out as they are stored, whereas discovery and finish pass through
  // `ByVertex`, where a time of 0 means that there is none and becomes null.
  out.Member(
      row.key,
      {{"start", t.start},
       {"bfs", {{"order", t.bfs.order}, {"levels", t.bfs.levels}, {"tree_edges", t.bfs.treeEdges}}},
       {"dfs",
        {{"order", t.dfs.order},
         {"tree_edges", t.dfs.treeEdges},
         {"edge_classes", classes},
         {"discovery", ByVertex(t.dfs.discovery, 0)},
         {"finish", ByVertex(t.dfs.finish, 0)}}},
       {"unreached", t.unreached}});
}

bool TopologicalAsked(const TFullReport& r) {
  // The same option also asks for the traversal, so a traversal that is there is not enough: an
  // undirected graph has no topological order and this result is left out. A directed graph with a
  // cycle still counts, as the cycle is then reported.
  return r.traversal && r.traversal->topological.status != TopologicalStatus::kUndirected;
}
// Each line of `list`, without a caption of its own.
void EachLine(ReportText& out, const TEntryList& list) {
  for (std::size_t i = 0; i < list.size(); ++i) out << list.Text(i) << "\n";
}
void TopologicalText(const ResultRow&, const TFullReport& r, ReportText& out) {
  EachLine(out, r.traversal->topologicalLines);
}
void TopologicalJson(const ResultRow& row, const TFullReport& r, ReportJson& out) {
  const TTopological& t = r.traversal->topological;
  // Exactly one of "order" and "cycle" is written. The else branch takes every other status, so it
  // depends on `TopologicalAsked` having ruled out an undirected graph.
  if (t.status == TopologicalStatus::kOrder)
    out.Member(row.key, {{"order", t.order}});
  else
    out.Member(row.key, {{"cycle", WalkJson(t.cycle)}});
}

const TGrid& DistanceGrid(const TFullReport& r) {
  // Exists as a function so that it can be the template argument of `GridText`, which
  // `DistancesText` calls directly.
  return r.distances->matrix;
}
void DistancesText(const ResultRow& row, const TFullReport& r, ReportText& out) {
  // With a negative cycle, going round it again keeps lowering the length, so shortest distances
  // are not defined and a message takes the place of the grid. The measures are listed in either
  // case.
  if (r.distances->summary.verdict == DistanceVerdict::kNegativeCycle)
    out << row.caption << ": " << captions::kNegativeCycle << "\n";
  else
    GridText<DistanceGrid>(row, r, out);
  Lines(out, captions::kDistanceMeasures, r.distances->measures);
}
json Optional(const std::optional<std::int64_t>& value) {
  return value ? json(*value) : json(nullptr);
}
void DistancesJson(const ResultRow& row, const TFullReport& r, ReportJson& out) {
  const TDistanceTab& d = *r.distances;
  const TDistanceSummary& s = d.summary;
  out.Open(row.key);
  // "matrix" is written as null, not dropped, when there are no distances to give, so the object
  // keeps this key.
  if (s.verdict == DistanceVerdict::kNegativeCycle || !d.prepared) {
    out.Member("matrix", nullptr);
  } else {
    // The rows are computed on demand, one per call, so this writer does not build the whole
    // matrix first. The callback's index starts at 0 and `Row` takes vertex numbers from 1, hence
    // `k + 1`.
    out.NumberRows(
        "matrix", d.prepared->VertexCount(),
        [&d](int k, std::vector<std::int64_t>& values) { d.prepared->Row(k + 1, values); }, kNoWay);
  }
  // A vertex whose eccentricity is `kNoWay` gets null, so the marker value does not pass for a
  // real distance.
  out.Member("eccentricity", ByVertex(s.eccentricity, kNoWay));
  out.Member("radius", Optional(s.radius));
  out.Member("diameter", Optional(s.diameter));
  out.Member("center", s.center);
  out.Member("periphery", s.periphery);
  out.Member("girth", s.girth ? json(*s.girth) : json(nullptr));
  out.Member("shortest_cycle", WalkJson(s.shortestCycle));
  // This key is present only for that verdict, unlike "shortest_cycle", which is there always and
  // may be null.
  if (s.verdict == DistanceVerdict::kNegativeCycle)
    out.Member("negative_cycle", {{"weight", s.negativeCycleWeight},
                                  {"vertices", s.negativeCycle.vertices},
                                  {"edges", s.negativeCycle.edges}});
  out.Close();
}

void EulerText(const ResultRow& row, const TFullReport& r, ReportText& out) {
  Lines(out, row.caption, r.euler->entries);
}
void EulerJson(const ResultRow& row, const TFullReport& r, ReportJson& out) {
  const TEuler& e = r.euler->euler;
  // Every kind other than a cycle or a path is written as "none".
  const char* kind = e.kind == EulerKind::kCycle  ? "cycle"
                     : e.kind == EulerKind::kPath ? "path"
                                                  : "none";
  json reason = nullptr;
  // `reason` stays null when a cycle or path exists; otherwise it tells what stands in the way.
  if (e.kind == EulerKind::kNone) {
    reason = {{"no_edges", e.noEdges}, {"outside_edges", e.outsideEdges}};
    // One vector is written under two names, since the condition differs: in an undirected graph
    // the degree of a vertex must be even, in a directed one its in-degree and out-degree must
    // match.
    reason[r.graph.directed ? "unbalanced_vertices" : "odd_vertices"] = e.oddVertices;
  }
  // "vertices" and "edges" are written for every kind, so it is "kind" that tells whether there is
  // a walk.
  out.Member(
      row.key,
      {{"kind", kind}, {"vertices", e.walk.vertices}, {"edges", e.walk.edges}, {"reason", reason}});
}

bool HamiltonAsked(const TFullReport& r) {
  return r.hamilton != nullptr;
}
const TEntryList* HamiltonList(const TFullReport& r) {
  return r.hamilton ? &r.hamilton->entries : nullptr;
}
void HamiltonJson(const ResultRow& row, const TFullReport& r, ReportJson& out) {
  const THamilton& h = r.hamilton->hamilton;
  // "finished" is needed to read the nulls: a null cycle with "finished" false means only that the
  // search ended before it found one, not that the graph has none.
  out.Member(row.key, {{"cycle", WalkJson(h.cycle)},
                       {"path", WalkJson(h.path)},
                       {"finished", h.end == SearchEnd::kComplete}});
}

// The lists that hold only their first entries: cut at the output limit, or their search
// stopped at its own.
void TruncatedJson(const ResultRow& row, const TFullReport&, ReportJson& out) {
  // Writes what `out.cuts` has gathered so far, so this row must come after every row that can be
  // cut.
  out.Cuts(row.key);
}

}  // namespace

const char* SectionHeading(TextSection section) {
  // Most headings are tab captions, so the text report and the tabs use the same words. Mind the
  // similar names: `kSpanningForest` takes the caption of the tab `kSpanningTrees`, while the
  // section `kSpanningTrees` belongs to the button that lists the trees.
  switch (section) {
    case TextSection::kSummary:
      return nullptr;
    case TextSection::kMatrices:
      return Tab(TTabId::kMatrices).caption;
    case TextSection::kConnectivity:
      return Tab(TTabId::kConnectivity).caption;
    case TextSection::kSpanningForest:
      return Tab(TTabId::kSpanningTrees).caption;
    case TextSection::kFundamental:
      return Tab(TTabId::kFundamental).caption;
    case TextSection::kPlanarity:
      return Tab(TTabId::kPlanarity).caption;
    case TextSection::kSets:
      return Tab(TTabId::kSets).caption;
    case TextSection::kColoring:
      return "Раскраска";
    case TextSection::kSpanningTrees:
      return captions::kFindSpanningTrees;
    case TextSection::kRoutes:
      return captions::kFindRoutes;
    case TextSection::kShortestPath:
      return captions::kMinPath;
    case TextSection::kMaxFlow:
      return Tab(TTabId::kNetwork).caption;
    case TextSection::kCycles:
      return Tab(TTabId::kCycles).caption;
    case TextSection::kTraversals:
      return Tab(TTabId::kTraversals).caption;
    case TextSection::kDistances:
      return Tab(TTabId::kDistances).caption;
  }
  // Reached only by a value outside the enumerators, since each of them returns above.
  return nullptr;
}

// The order of the rows is the order of the JSON members, and "truncated" has to stay last because
// it reports the cuts made by the rows before it. A `kButton` row sets `option`, `asked`,
// `requested` and `drop` together. "traversal" and "topological_order" share one option and one
// request, so dropping the request through either row drops it for both.
const std::vector<ResultRow>& Catalogue() {
  using enum ResultUse;
  using S = TextSection;
  // Built once, on the first call, and constant from then on, so pointers to its rows stay valid.
  // The designated initializers must follow the order of the fields in `ResultRow`; a field left
  // out keeps its default, such as no tab or a null `list`.
  static const std::vector<ResultRow> rows = {
      {.key = "graph", .use = kAlways, .text = GraphText, .json = GraphJson},
      {.key = "status", .use = kSelectable, .text = StatusText, .json = StatusJson},
      {.key = "components",
       .use = kSelectable,
       .section = S::kConnectivity,
       .caption = captions::kComponents,
       .list = Components,
       .text = ListText,
       .json = ListJson},
      {.key = "blocks",
       .use = kSelectable,
       .section = S::kConnectivity,
       .caption = captions::kBlocks,
       .list = Blocks,
       .text = ListText,
       .json = ListJson},
      {.key = Tab(TTabId::kSpanningTrees).jsonKey,
       .use = kSelectable,
       .tab = TTabId::kSpanningTrees,
       .section = S::kSpanningForest,
       .caption = captions::kKirchhoffCount,
       .text = SpanningForestText,
       .json = SpanningForestJson},
      {.key = Tab(TTabId::kFundamental).jsonKey,
       .use = kSelectable,
       .tab = TTabId::kFundamental,
       .section = S::kFundamental,
       .cut = true,
       .text = FundamentalText,
       .json = FundamentalJson},
      {.key = "cliques",
       .use = kSelectable,
       .tab = TTabId::kPlanarity,
       .section = S::kPlanarity,
       .caption = captions::kCliques,
       .list = Cliques,
       .cut = true,
       .text = ListText,
       .json = ListJson},
      {.key = "planarity",
       .use = kSelectable,
       .tab = TTabId::kPlanarity,
       .section = S::kPlanarity,
       .text = PlanarityText,
       .json = PlanarityJson},
      {.key = "planarity_exact",
       .use = kSelectable,
       .tab = TTabId::kPlanarity,
       .section = S::kPlanarity,
       .text = ExactPlanarityText,
       .json = ExactPlanarityJson},
      {.key = "independent_sets",
       .use = kSelectable,
       .tab = TTabId::kSets,
       .search = &TSetsSearches::independent,
       .section = S::kSets,
       .caption = captions::kIndependentSets,
       .list = IndependentSets,
       .cut = true,
       .text = ListText,
       .json = ListJson},
      {.key = "largest_independent_sets",
       .use = kSelectable,
       .tab = TTabId::kSets,
       .search = &TSetsSearches::independent,
       .section = S::kSets,
       .caption = captions::kLargestIndependentSets,
       .list = LargestIndependentSets,
       .cut = true,
       .text = ListText,
       .json = ListJson},
      {.key = "dominating_sets",
       .use = kSelectable,
       .tab = TTabId::kSets,
       .search = &TSetsSearches::dominating,
       .section = S::kSets,
       .caption = captions::kDominatingSets,
       .list = DominatingSets,
       .cut = true,
       .text = ListText,
       .json = ListJson},
      {.key = "smallest_dominating_sets",
       .use = kSelectable,
       .tab = TTabId::kSets,
       .search = &TSetsSearches::dominating,
       .section = S::kSets,
       .caption = captions::kSmallestDominatingSets,
       .list = SmallestDominatingSets,
       .cut = true,
       .text = ListText,
       .json = ListJson},
      {.key = "adjacency_grid",
       .use = kSelectable,
       .tab = TTabId::kMatrices,
       .section = S::kMatrices,
       .caption = captions::kAdjacencyMatrix,
       .cut = true,
       .text = GridText<AdjacencyGrid>,
       .json = GridJson<AdjacencyGrid>},
      {.key = "incidence_grid",
       .use = kSelectable,
       .tab = TTabId::kMatrices,
       .section = S::kMatrices,
       .caption = captions::kIncidenceMatrix,
       .cut = true,
       .text = GridText<IncidenceGrid>,
       .json = GridJson<IncidenceGrid>},
      {.key = "coloring",
       .use = kButton,
       .option = "--coloring",
       .section = S::kColoring,
       .asked = ColoringAsked,
       .requested = Requested<&TRequests::coloring>,
       .drop = Drop<&TRequests::coloring>,
       .text = ColoringText,
       .json = ColoringJson},
      {.key = "spanning_trees",
       .use = kButton,
       .option = "--ostovs",
       .section = S::kSpanningTrees,
       .caption = captions::kSpanningTrees,
       .list = FoundSpanningTrees,
       .cut = true,
       .asked = ListAsked<FoundSpanningTrees>,
       .requested = Requested<&TRequests::ostovs>,
       .drop = Drop<&TRequests::ostovs>,
       .text = SpanningTreesText,
       .json = SpanningTreesJson},
      {.key = "routes",
       .use = kButton,
       .option = "--routes",
       .section = S::kRoutes,
       .caption = captions::kRoutes,
       .list = FoundRoutes,
       .cut = true,
       .asked = ListAsked<FoundRoutes>,
       .requested = Requested<&TRequests::routes>,
       .drop = Drop<&TRequests::routes>,
       .text = RoutesText,
       .json = RoutesJson},
      {.key = "shortest_path",
       .use = kButton,
       .option = "--minpath",
       .section = S::kShortestPath,
       .caption = "Результат",
       .list = ShortestPath,
       .asked = ListAsked<ShortestPath>,
       .requested = Requested<&TRequests::minpath>,
       .drop = Drop<&TRequests::minpath>,
       .text = ListText,
       .json = EntriesJson},
      {.key = "max_flow",
       .use = kButton,
       .option = "--maxflow",
       .section = S::kMaxFlow,
       .caption = captions::kMinCut,
       .list = MinCut,
       .asked = ListAsked<MinCut>,
       .requested = Requested<&TRequests::maxflow>,
       .drop = Drop<&TRequests::maxflow>,
       .text = MaxFlowText,
       .json = MaxFlowJson},
      {.key = "traversal",
       .use = kButton,
       .option = "--traverse",
       .section = S::kTraversals,
       .asked = TraversalAsked,
       .requested = Requested<&TRequests::traverse>,
       .drop = Drop<&TRequests::traverse>,
       .text = TraversalText,
       .json = TraversalJson},
      {.key = "topological_order",
       .use = kButton,
       .option = "--traverse",
       .section = S::kTraversals,
       .asked = TopologicalAsked,
       .requested = Requested<&TRequests::traverse>,
       .drop = Drop<&TRequests::traverse>,
       .text = TopologicalText,
       .json = TopologicalJson},
      {.key = "distances",
       .use = kNamed,
       .tab = TTabId::kDistances,
       .section = S::kDistances,
       .caption = captions::kDistanceMatrix,
       .text = DistancesText,
       .json = DistancesJson},
      {.key = "euler",
       .use = kNamed,
       .tab = TTabId::kCycles,
       .section = S::kCycles,
       .caption = captions::kEuler,
       .text = EulerText,
       .json = EulerJson},
      {.key = "hamilton",
       .use = kButton,
       .option = "--hamilton",
       .section = S::kCycles,
       .caption = captions::kHamilton,
       .list = HamiltonList,
       .asked = HamiltonAsked,
       .requested = Requested<&TRequests::hamilton>,
       .drop = Drop<&TRequests::hamilton>,
       .text = ListText,
       .json = HamiltonJson},
      {.key = "truncated", .use = kAlways, .json = TruncatedJson},
  };
  return rows;
}

std::vector<const ResultRow*> SelectableResults() {
  std::vector<const ResultRow*> rows;
  // The loop variable must be a reference: the stored addresses then point into the static table,
  // whereas the address of a copy would dangle after each step.
  for (const ResultRow& row : Catalogue()) rows.push_back(&row);
  return rows;
}

}  // namespace uz::cli
