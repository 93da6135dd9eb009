#include "cli/report_output.h"

#include "core/search_control.h"

namespace uz::cli {

TFullReport BuildReport(TGraph& g, const TRequests& requests) {
  const SearchControl control;
  TFullReport r;
  r.vertices = g.VCount();
  r.edges = g.ECount();
  r.Orgraph = g.Orgraph;
  r.Vzves = g.Vzves;
  r.Web = g.Web;
  r.comment = g.comment;
  r.action = ComputeAction(g, control);
  r.minOstovs = ComputeMinOstovTab(g, r.action);
  r.fund = ComputeFundTab(g, control);
  r.planar = ComputePlanarTab(g, control);
  r.sets = ComputeSetsTab(g, control);
  r.matrices = ComputeMatrixTab(g);
  if (requests.coloring) r.coloring = RunColoring(g, requests.seed, control);
  if (requests.ostovs) r.ostovs = RunOstovSearch(g, control);
  if (requests.routes) r.routes = RunRouteSearch(g, *requests.routes, control);
  if (requests.minpath)
    r.minpath = RunMinPath(g, requests.minpath->first, requests.minpath->second);
  if (requests.maxflow)
    r.maxflow = RunMaxFlow(g, requests.maxflow->first, requests.maxflow->second);
  for (int j = 1; j <= g.ECount(); ++j) r.flows.push_back(g.E[j]->potok);
  return r;
}

namespace {

using json = nlohmann::ordered_json;

json Entries(const TEntryList& list) {
  json out = json::array();
  for (std::size_t i = 0; i < list.size(); ++i)
    out.push_back({{"text", list.Text(i)},
                   {"vertices", list.VertexNumbers(i)},
                   {"edges", list.EdgeNumbers(i)}});
  return out;
}

json Grid(const TGrid& grid) {
  return grid.cells;
}

// The lists that stopped at a limit or on request, by their JSON names.
void NoteEnd(json& truncated, const char* name, const TEntryList& list) {
  if (list.end != SearchEnd::kComplete) truncated.push_back(name);
}

}  // namespace

json ReportJson(const TFullReport& r) {
  json j;
  j["graph"] = {{"vertices", r.vertices}, {"edges", r.edges}, {"Orgraph", r.Orgraph},
                {"Vzves", r.Vzves},       {"Web", r.Web},     {"comment", r.comment}};
  j["status"] = {{"complete", r.action.lblClicka},
                 {"regular", r.action.lblOdnorod},
                 {"connected", r.action.lblSvyaz1},
                 {"components", r.action.lblSvyazCount}};
  j["components"] = Entries(r.action.lbSvaznost);
  j["blocks"] = Entries(r.action.lbDvusvyaz);
  j["spanning_forest"] = {{"caption", r.action.lblMinOstov}, {"entries", Entries(r.minOstovs)}};
  j["fundamental"] = {{"cycles", Entries(r.fund.lbfundcycle)},
                      {"cuts", Entries(r.fund.lbfundKocycle)},
                      {"cyclomatic", r.fund.lblCikl},
                      {"cocyclomatic", r.fund.lblKocikl}};
  j["cliques"] = Entries(r.planar.lbKliki);
  j["planarity"] = r.planar.lblPlanar;
  j["independent_sets"] = Entries(r.sets.LbNazav);
  j["largest_independent_sets"] = Entries(r.sets.LbNezavMax);
  j["dominating_sets"] = Entries(r.sets.lbDomin);
  j["smallest_dominating_sets"] = Entries(r.sets.LBDominMin);
  j["adjacency_grid"] = Grid(r.matrices.SGSm);
  j["incidence_grid"] = Grid(r.matrices.SgIn);
  json truncated = json::array();
  NoteEnd(truncated, "cliques", r.planar.lbKliki);
  NoteEnd(truncated, "independent_sets", r.sets.LbNazav);
  NoteEnd(truncated, "dominating_sets", r.sets.lbDomin);
  if (r.coloring) j["coloring"] = {{"label", r.coloring->label}, {"classes", r.coloring->classes}};
  if (r.ostovs) {
    j["spanning_trees"] = {{"count", r.ostovs->LblOstovCount},
                           {"entries", Entries(r.ostovs->LbOstov)}};
    NoteEnd(truncated, "spanning_trees", r.ostovs->LbOstov);
  }
  if (r.routes) {
    j["routes"] = {{"found", r.routes->lblRoutecount},
                   {"listed", r.routes->lblRouteInfo},
                   {"entries", Entries(r.routes->LBRoute)}};
    NoteEnd(truncated, "routes", r.routes->LBRoute);
  }
  if (r.minpath) j["shortest_path"] = {{"entries", Entries(*r.minpath)}};
  if (r.maxflow) {
    j["max_flow"] = {{"label", r.maxflow->label ? json(*r.maxflow->label) : json(nullptr)},
                     {"entries", Entries(r.maxflow->LBMinRazrez)},
                     {"flows", r.flows}};
  }
  // Lists that hold only their first results because a search stopped at its limit.
  j["truncated"] = truncated;
  return j;
}

namespace {

void Section(std::ostream& out, const std::string& title) {
  out << "\n== " << title << " ==\n";
}

void Lines(std::ostream& out, const std::string& title, const TEntryList& list) {
  out << title << ":";
  if (list.empty()) out << " —";
  out << "\n";
  for (std::size_t i = 0; i < list.size(); ++i) out << "  " << list.Text(i) << "\n";
  if (list.end == SearchEnd::kLimit) out << "  … (список остановлен на пределе)\n";
}

void PrintGrid(std::ostream& out, const TGrid& grid) {
  for (const auto& row : grid.cells) {
    for (std::size_t c = 0; c < row.size(); ++c) out << (c ? "\t" : "  ") << row[c];
    out << "\n";
  }
}

const char* YesNo(bool b) {
  return b ? "да" : "нет";
}

}  // namespace

void PrintReportText(const TFullReport& r, std::ostream& out) {
  out << "Граф \"" << r.comment << "\": вершин " << r.vertices << ", рёбер " << r.edges
      << "; ориентированный: " << YesNo(r.Orgraph) << ", взвешенный: " << YesNo(r.Vzves)
      << ", сеть: " << YesNo(r.Web) << "\n";
  out << r.action.lblClicka << "\n" << r.action.lblOdnorod << "\n";
  if (!r.action.lblSvyaz1.empty()) out << r.action.lblSvyaz1 << "\n";
  out << r.action.lblSvyazCount << "\n";

  Section(out, "Матрицы");
  out << "Матрица смежности:\n";
  PrintGrid(out, r.matrices.SGSm);
  out << "Матрица инцидентности:\n";
  PrintGrid(out, r.matrices.SgIn);

  Section(out, "Связность");
  Lines(out, "Компоненты", r.action.lbSvaznost);
  Lines(out, "Двусвязные компоненты", r.action.lbDvusvyaz);

  Section(out, "Остовы");
  Lines(out, r.action.lblMinOstov, r.minOstovs);

  Section(out, "Фунд. множества");
  Lines(out, r.fund.lblCikl, r.fund.lbfundcycle);
  Lines(out, r.fund.lblKocikl, r.fund.lbfundKocycle);

  Section(out, "Планарность");
  Lines(out, "Клики", r.planar.lbKliki);
  out << r.planar.lblPlanar << "\n";

  Section(out, "Незав. Домин. мн");
  Lines(out, "Максимальные независимые множества", r.sets.LbNazav);
  Lines(out, "Наибольшее из максимальных...", r.sets.LbNezavMax);
  Lines(out, "Доминирующие множества", r.sets.lbDomin);
  Lines(out, "Наименьшие доминирующие множества", r.sets.LBDominMin);

  if (r.coloring) {
    Section(out, "Раскраска");
    out << r.coloring->label << "\n";
    for (const auto& cls : r.coloring->classes) {
      out << " ";
      for (int v : cls) out << " v" << v;
      out << "\n";
    }
  }
  if (r.ostovs) {
    Section(out, "Найти остовы");
    out << r.ostovs->LblOstovCount << "\n";
    Lines(out, "Остовы", r.ostovs->LbOstov);
  }
  if (r.routes) {
    Section(out, "Найти маршруты");
    out << r.routes->lblRoutecount << "\n" << r.routes->lblRouteInfo << "\n";
    Lines(out, "Маршруты", r.routes->LBRoute);
  }
  if (r.minpath) {
    Section(out, "Минимальный путь");
    Lines(out, "Результат", *r.minpath);
  }
  if (r.maxflow) {
    Section(out, "Сеть");
    if (r.maxflow->label) out << *r.maxflow->label << "\n";
    Lines(out, "Минимальный разрез", r.maxflow->LBMinRazrez);
    out << "Потоки:";
    for (std::size_t j = 0; j < r.flows.size(); ++j) out << " e" << j + 1 << "=" << r.flows[j];
    out << "\n";
  }
}

}  // namespace uz::cli
