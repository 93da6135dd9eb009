#include "cli/report_output.h"

#include <charconv>
#include <cstdio>
#include <string_view>

#include "core/captions.h"
#include "core/steps_draw.h"

namespace uz::cli {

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
  // A matrix as an array of rows of integers, each written out from its non-zero entries.
  void Matrix(const char* key, const FundMatrix& matrix) {
    Key(key);
    out_ << '[';
    for (std::size_t r = 0; r < matrix.rows.size(); ++r) {
      if (r) out_ << ',';
      out_ << '[';
      auto entry = matrix.rows[r].begin();
      for (int j = 1; j <= matrix.columns; ++j) {
        if (j > 1) out_ << ',';
        if (entry != matrix.rows[r].end() && entry->edge == j)
          out_ << (entry++)->value;
        else
          out_ << '0';
      }
      out_ << ']';
    }
    out_ << ']';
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
  const TActionReport& action = *r.action;
  w.Member("graph", {{"vertices", r.graph.vertexCount},
                     {"edges", r.graph.edgeCount},
                     {"Orgraph", r.graph.directed},
                     {"Vzves", r.graph.weighted},
                     {"Web", r.graph.network},
                     {"comment", r.graph.comment}});
  w.Member("status", {{"complete", action.completeCaption},
                      {"regular", action.regularCaption},
                      {"connected", action.connectedCaption},
                      {"components", action.componentCountCaption}});
  w.Entries("components", action.components);
  w.Entries("blocks", action.blocks);
  w.Open(Tab(TTabId::kSpanningTrees).jsonKey);
  w.Member("caption", action.minTreesCaption);
  w.Entries("entries", *r.minTrees);
  w.Member("spanning_tree_count",
           r.treeCount->end == SearchEnd::kComplete ? json(r.treeCount->count) : json(nullptr));
  w.Close();
  w.Open(Tab(TTabId::kFundamental).jsonKey);
  w.Entries("cycles", r.fund->cycles);
  w.Entries("cuts", r.fund->cuts);
  w.Member("cyclomatic", r.fund->cyclomaticCaption);
  w.Member("cocyclomatic", r.fund->cocyclomaticCaption);
  w.Matrix("cycle_matrix", r.fund->cycleMatrix);
  w.Matrix("cut_matrix", r.fund->cutMatrix);
  w.Close();
  w.Entries("cliques", r.planar->cliques);
  w.Member("planarity", r.planar->verdict);
  json exact = {{"planar", r.planar->exact.planar}};
  if (const auto& k = r.planar->exact.kuratowski)
    exact["kuratowski"] = {{"kind", k->kind == KuratowskiSubgraph::Kind::kK5 ? "K5" : "K33"},
                           {"vertices", k->vertices},
                           {"edges", k->edges}};
  w.Member("planarity_exact", exact);
  w.Entries("independent_sets", r.sets->independentSets);
  w.Entries("largest_independent_sets", r.sets->largestIndependentSets);
  w.Entries("dominating_sets", r.sets->dominatingSets);
  w.Entries("smallest_dominating_sets", r.sets->smallestDominatingSets);
  w.Member("adjacency_grid", r.matrices->adjacency.cells);
  w.Member("incidence_grid", r.matrices->incidence.cells);
  json truncated = json::array();
  NoteEnd(truncated, "cliques", r.planar->cliques);
  NoteEnd(truncated, "independent_sets", r.sets->independentSets);
  NoteEnd(truncated, "dominating_sets", r.sets->dominatingSets);
  if (r.coloring)
    w.Member("coloring", {{"label", r.coloring->caption}, {"classes", r.coloring->classes}});
  if (r.ostovs) {
    w.Open("spanning_trees");
    w.Member("count", r.ostovs->countCaption);
    w.Entries("entries", r.ostovs->trees);
    w.Close();
    NoteEnd(truncated, "spanning_trees", r.ostovs->trees);
  }
  if (r.routes) {
    w.Open("routes");
    w.Member("found", r.routes->foundCaption);
    w.Member("listed", r.routes->listedCaption);
    w.Entries("entries", r.routes->routes);
    w.Close();
    NoteEnd(truncated, "routes", r.routes->routes);
  }
  if (r.minpath) {
    w.Open("shortest_path");
    w.Entries("entries", *r.minpath);
    w.Close();
  }
  if (r.maxflow) {
    w.Open("max_flow");
    w.Member("label", r.maxflow->flowCaption ? json(*r.maxflow->flowCaption) : json(nullptr));
    w.Entries("entries", r.maxflow->cut);
    w.Member("flows", r.flows);
    w.Close();
  }
  // Lists that hold only their first results because a search stopped at its limit.
  w.Member("truncated", truncated);
}

namespace {

void Section(OutBuffer& out, std::string_view title) {
  out << "\n== " << title << " ==\n";
}

// A tab's section, under the tab's caption.
void Section(OutBuffer& out, TTabId tab) {
  Section(out, Tab(tab).caption);
}

// The list's lines under `title`; with `withEdges` each line followed by its edges.
void Lines(OutBuffer& out, std::string_view title, const TEntryList& list, bool withEdges = false) {
  out << title << ":";
  if (list.empty()) out << " —";
  out << "\n";
  for (std::size_t i = 0; i < list.size(); ++i)
    out << "  " << (withEdges ? EntryTextWithEdges(list, i) : list.Text(i)) << "\n";
  if (list.end == SearchEnd::kLimit) out << "  … (список остановлен на пределе)\n";
}

void Grid(OutBuffer& out, std::string_view title, const TGrid& grid) {
  out << title << ":\n";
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
  const TActionReport& action = *r.action;
  out << "Граф \"" << r.graph.comment << "\": вершин " << r.graph.vertexCount << ", рёбер "
      << r.graph.edgeCount << "; ориентированный: " << YesNo(r.graph.directed)
      << ", взвешенный: " << YesNo(r.graph.weighted) << ", сеть: " << YesNo(r.graph.network)
      << "\n";
  out << action.completeCaption << "\n" << action.regularCaption << "\n";
  if (!action.connectedCaption.empty()) out << action.connectedCaption << "\n";
  out << action.componentCountCaption << "\n";

  Section(out, TTabId::kMatrices);
  Grid(out, captions::kAdjacencyMatrix, r.matrices->adjacency);
  Grid(out, captions::kIncidenceMatrix, r.matrices->incidence);

  Section(out, TTabId::kConnectivity);
  Lines(out, captions::kComponents, action.components);
  Lines(out, captions::kBlocks, action.blocks);

  Section(out, TTabId::kSpanningTrees);
  Lines(out, action.minTreesCaption, *r.minTrees);
  out << captions::kKirchhoffCount
      << (r.treeCount->end == SearchEnd::kComplete ? r.treeCount->count : std::string("—")) << "\n";

  Section(out, TTabId::kFundamental);
  Lines(out, r.fund->cyclomaticCaption, r.fund->cycles, true);
  Lines(out, r.fund->cocyclomaticCaption, r.fund->cuts, true);

  Section(out, TTabId::kPlanarity);
  Lines(out, captions::kCliques, r.planar->cliques);
  out << r.planar->verdict << "\n";
  out << r.planar->exactVerdict << "\n";
  for (std::size_t i = 0; i < r.planar->kuratowski.size(); ++i)
    out << "  " << EntryTextWithEdges(r.planar->kuratowski, i) << "\n";

  Section(out, TTabId::kSets);
  Lines(out, captions::kIndependentSets, r.sets->independentSets);
  Lines(out, captions::kLargestIndependentSets, r.sets->largestIndependentSets);
  Lines(out, captions::kDominatingSets, r.sets->dominatingSets);
  Lines(out, captions::kSmallestDominatingSets, r.sets->smallestDominatingSets);

  if (r.coloring) {
    Section(out, "Раскраска");
    out << r.coloring->caption << "\n";
    for (const auto& cls : r.coloring->classes) {
      out << " ";
      for (int v : cls) out << " v" << v;
      out << "\n";
    }
  }
  if (r.ostovs) {
    Section(out, captions::kFindSpanningTrees);
    out << r.ostovs->countCaption << "\n";
    Lines(out, captions::kSpanningTrees, r.ostovs->trees);
  }
  if (r.routes) {
    Section(out, captions::kFindRoutes);
    out << r.routes->foundCaption << "\n" << r.routes->listedCaption << "\n";
    Lines(out, captions::kRoutes, r.routes->routes);
  }
  if (r.minpath) {
    Section(out, captions::kMinPath);
    Lines(out, "Результат", *r.minpath);
  }
  if (r.maxflow) {
    Section(out, TTabId::kNetwork);
    if (r.maxflow->flowCaption) out << *r.maxflow->flowCaption << "\n";
    Lines(out, captions::kMinCut, r.maxflow->cut);
    out << "Потоки:";
    for (std::size_t j = 0; j < r.flows.size(); ++j) out << " e" << j + 1 << "=" << r.flows[j];
    out << "\n";
  }
}

void PrintStepsText(const TGraph& g, const StepRecord& record, std::ostream& stream) {
  OutBuffer out(stream);
  Section(out, std::string(captions::kStepsButton) + ": " + StepMethodName(record.method));
  for (std::size_t k = 0; k < record.steps.size(); ++k)
    out << k + 1 << ". " << record.steps[k].text << "\n";
  out << "\n";
  for (const std::string& line : record.outcome) out << line << "\n";
  StepPlayer player(record);
  player.ToEnd();
  const StepState& state = player.State();
  out << captions::kStepsFinalState << ":\n";
  const auto at = [](const std::vector<std::int64_t>& field, int i) {
    return static_cast<std::size_t>(i) < field.size() ? field[static_cast<std::size_t>(i)] : 0;
  };
  for (int v = 1; v <= g.VCount(); ++v) {
    const std::string label = StepLabelText(record, state, v);
    if (label.empty()) continue;
    out << "  v" << v << ": " << label;
    if (at(state.permanent, v) != 0) out << " (" << captions::kStepsPermanent << ")";
    out << "\n";
  }
  if (record.method == StepMethod::kMaxFlow) {
    for (int e = 1; e <= g.ECount(); ++e) {
      out << "  e" << e << ": " << StepFlowText(state, *g.E[static_cast<std::size_t>(e)], e);
      if (at(state.edgeMark, e) == kStepCut) out << " (" << captions::kStepsInCut << ")";
      out << "\n";
    }
  }
  if (record.method == StepMethod::kMinOstov) {
    out << "  " << captions::kStepsTreeEdges;
    for (int e = 1; e <= g.ECount(); ++e)
      if (at(state.edgeMark, e) == kStepTree) out << " e" << e;
    out << "\n";
  }
}

void PrintStepsJson(const StepRecord& record, std::ostream& stream) {
  json steps = json::array();
  for (std::size_t k = 0; k < record.steps.size(); ++k) {
    const Step& step = record.steps[k];
    json changes = json::array();
    for (const StepChange& c : record.Changes(k)) {
      const auto value = [&c](std::int64_t v) {
        return c.field == StepField::kLabel && v == kStepNoLabel ? json(nullptr) : json(v);
      };
      changes.push_back({{"field", StepFieldName(c.field)},
                         {"index", c.index},
                         {"before", value(c.before)},
                         {"after", value(c.after)}});
    }
    steps.push_back({{"kind", StepKindName(step.kind)},
                     {"vertex", step.vertex},
                     {"other", step.other},
                     {"edge", step.edge},
                     {"amount", step.amount},
                     {"text", step.text},
                     {"changes", std::move(changes)}});
  }
  const json doc = {{"method", StepMethodName(record.method)},
                    {"result", static_cast<int>(record.result)},
                    {"limited", record.limited},
                    {"outcome", record.outcome},
                    {"steps", std::move(steps)}};
  stream << doc.dump() << "\n";
}

}  // namespace uz::cli
