#include "cli/report_output.h"

#include <charconv>
#include <cstdio>
#include <string_view>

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

// Output gathered in large pieces: a million list lines through the stream's own
// formatting cost more than the searches that made them.
class OutBuffer {
 public:
  explicit OutBuffer(std::ostream& out) : out_(out) { buffer_.reserve(kChunk + 4096); }
  ~OutBuffer() { Flush(); }
  OutBuffer& operator<<(std::string_view s) {
    buffer_.append(s);
    if (buffer_.size() >= kChunk) Flush();
    return *this;
  }
  OutBuffer& operator<<(char c) {
    buffer_.push_back(c);
    return *this;
  }
  OutBuffer& operator<<(long long v) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    return *this << std::string_view(digits, static_cast<std::size_t>(end - digits));
  }
  OutBuffer& operator<<(int v) { return *this << static_cast<long long>(v); }
  OutBuffer& operator<<(std::size_t v) { return *this << static_cast<long long>(v); }
  void Flush() {
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
  }

 private:
  static constexpr std::size_t kChunk = 1 << 16;
  std::ostream& out_;
  std::string buffer_;
};

// A JSON string literal. Texts are valid UTF-8 (files are decoded on reading), so only the
// quote, the backslash and control characters need escapes.
void JsonString(OutBuffer& out, std::string_view text) {
  out << '"';
  std::size_t plain = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out << text.substr(plain, i - plain);
    plain = i + 1;
    if (c == '"' || c == '\\') {
      out << '\\' << static_cast<char>(c);
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", c);
      out << std::string_view(escape);
    }
  }
  out << text.substr(plain) << '"';
}

// A streamed JSON object: members are written as they come, lists entry by entry.
class JsonWriter {
 public:
  explicit JsonWriter(std::ostream& out) : out_(out) { out_ << '{'; }
  ~JsonWriter() { out_ << "}\n"; }
  void Member(const char* key, const json& value) {
    Key(key);
    out_ << value.dump();
  }
  void Entries(const char* key, const TEntryList& list) {
    Key(key);
    WriteEntries(list);
  }
  // An object of a few members, given as (key, value) pairs, where a value may be a list.
  void Open(const char* key) {
    Key(key);
    out_ << '{';
    first_ = true;
  }
  void Close() {
    out_ << '}';
    first_ = false;
  }

 private:
  void Key(const char* key) {
    if (!first_) out_ << ',';
    first_ = false;
    JsonString(out_, key);
    out_ << ':';
  }
  void WriteEntries(const TEntryList& list) {
    out_ << '[';
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (i) out_ << ',';
      // Written by hand: a document per entry would cost more than the whole search.
      out_ << "{\"text\":";
      JsonString(out_, list.Text(i));
      out_ << ",\"vertices\":";
      Numbers(list.VertexNumbers(i));
      out_ << ",\"edges\":";
      Numbers(list.EdgeNumbers(i));
      out_ << '}';
    }
    out_ << ']';
  }
  void Numbers(const std::vector<int>& numbers) {
    out_ << '[';
    for (std::size_t k = 0; k < numbers.size(); ++k) {
      if (k) out_ << ',';
      out_ << numbers[k];
    }
    out_ << ']';
  }
  OutBuffer out_;
  bool first_ = true;
};

// The lists that stopped at a limit or on request, by their JSON names.
void NoteEnd(json& truncated, const char* name, const TEntryList& list) {
  if (list.end != SearchEnd::kComplete) truncated.push_back(name);
}

}  // namespace

void PrintReportJson(const TFullReport& r, std::ostream& out) {
  JsonWriter w(out);
  w.Member("graph", {{"vertices", r.vertices},
                     {"edges", r.edges},
                     {"Orgraph", r.Orgraph},
                     {"Vzves", r.Vzves},
                     {"Web", r.Web},
                     {"comment", r.comment}});
  w.Member("status", {{"complete", r.action.lblClicka},
                      {"regular", r.action.lblOdnorod},
                      {"connected", r.action.lblSvyaz1},
                      {"components", r.action.lblSvyazCount}});
  w.Entries("components", r.action.lbSvaznost);
  w.Entries("blocks", r.action.lbDvusvyaz);
  w.Open("spanning_forest");
  w.Member("caption", r.action.lblMinOstov);
  w.Entries("entries", r.minOstovs);
  w.Close();
  w.Open("fundamental");
  w.Entries("cycles", r.fund.lbfundcycle);
  w.Entries("cuts", r.fund.lbfundKocycle);
  w.Member("cyclomatic", r.fund.lblCikl);
  w.Member("cocyclomatic", r.fund.lblKocikl);
  w.Close();
  w.Entries("cliques", r.planar.lbKliki);
  w.Member("planarity", r.planar.lblPlanar);
  w.Entries("independent_sets", r.sets.LbNazav);
  w.Entries("largest_independent_sets", r.sets.LbNezavMax);
  w.Entries("dominating_sets", r.sets.lbDomin);
  w.Entries("smallest_dominating_sets", r.sets.LBDominMin);
  w.Member("adjacency_grid", r.matrices.SGSm.cells);
  w.Member("incidence_grid", r.matrices.SgIn.cells);
  json truncated = json::array();
  NoteEnd(truncated, "cliques", r.planar.lbKliki);
  NoteEnd(truncated, "independent_sets", r.sets.LbNazav);
  NoteEnd(truncated, "dominating_sets", r.sets.lbDomin);
  if (r.coloring)
    w.Member("coloring", {{"label", r.coloring->label}, {"classes", r.coloring->classes}});
  if (r.ostovs) {
    w.Open("spanning_trees");
    w.Member("count", r.ostovs->LblOstovCount);
    w.Entries("entries", r.ostovs->LbOstov);
    w.Close();
    NoteEnd(truncated, "spanning_trees", r.ostovs->LbOstov);
  }
  if (r.routes) {
    w.Open("routes");
    w.Member("found", r.routes->lblRoutecount);
    w.Member("listed", r.routes->lblRouteInfo);
    w.Entries("entries", r.routes->LBRoute);
    w.Close();
    NoteEnd(truncated, "routes", r.routes->LBRoute);
  }
  if (r.minpath) {
    w.Open("shortest_path");
    w.Entries("entries", *r.minpath);
    w.Close();
  }
  if (r.maxflow) {
    w.Open("max_flow");
    w.Member("label", r.maxflow->label ? json(*r.maxflow->label) : json(nullptr));
    w.Entries("entries", r.maxflow->LBMinRazrez);
    w.Member("flows", r.flows);
    w.Close();
  }
  // Lists that hold only their first results because a search stopped at its limit.
  w.Member("truncated", truncated);
}

namespace {

void Section(OutBuffer& out, const std::string& title) {
  out << "\n== " << title << " ==\n";
}

void Lines(OutBuffer& out, const std::string& title, const TEntryList& list) {
  out << title << ":";
  if (list.empty()) out << " —";
  out << "\n";
  for (std::size_t i = 0; i < list.size(); ++i) out << "  " << list.Text(i) << "\n";
  if (list.end == SearchEnd::kLimit) out << "  … (список остановлен на пределе)\n";
}

void PrintGrid(OutBuffer& out, const TGrid& grid) {
  for (const auto& row : grid.cells) {
    for (std::size_t c = 0; c < row.size(); ++c) out << (c ? "\t" : "  ") << row[c];
    out << "\n";
  }
}

const char* YesNo(bool b) {
  return b ? "да" : "нет";
}

}  // namespace

void PrintReportText(const TFullReport& r, std::ostream& stream) {
  OutBuffer out(stream);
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
