/*
 * Prints a finished report or a recorded run of a method, as text or as JSON, without computing
 * graph results itself. TReportSelection holds the --only list: Parse checks it, Restrict narrows
 * the requests before the report is built, and Has then guards each part in both report printers,
 * so a result that was not computed is not dereferenced. The report printers and PrintStepsText
 * write through OutBuffer, which hands large pieces to the stream. The JSON report is streamed
 * member by member by JsonWriter, while PrintStepsJson builds a whole document first.
 */
#include "cli/report_output.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iterator>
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
  // The spare 4096 bytes leave room for the string that crosses kChunk, so the buffer seldom has
  // to grow.
  explicit OutBuffer(std::ostream& out) : out_(out) { buffer_.reserve(kChunk + 4096); }
  // What is left in the buffer reaches the stream only here, so the state of the stream says
  // nothing final until the printer has returned.
  ~OutBuffer() { Flush(); }
  // The size is tested after the append, so a string longer than kChunk is held whole and then
  // written at once.
  OutBuffer& operator<<(std::string_view s) {
    buffer_.append(s);
    if (buffer_.size() >= kChunk) Flush();
    return *this;
  }
  // A single character does not trigger a write; the next string or number does.
  OutBuffer& operator<<(char c) {
    buffer_.push_back(c);
    return *this;
  }
  OutBuffer& operator<<(long long v) {
    // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
    // room and its error code is not looked at.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    return *this << std::string_view(digits, static_cast<std::size_t>(end - digits));
  }
  // Without an overload of its own an int would be ambiguous between char, long long and size_t.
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
  // Start of the run of characters not yet written. For a"b the quote at index 1 writes "a", moves
  // `plain` to 2 and adds the escaped quote; the line after the loop writes "b".
  std::size_t plain = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Where char is signed, the bytes of a Cyrillic letter are negative and would pass for control
    // characters, hence the cast.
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
  // Runs before the member out_ is destroyed, so the closing brace is still in the buffer when
  // OutBuffer flushes. The document is complete only once the writer is gone.
  ~JsonWriter() { out_ << "}\n"; }
  // For small values, which are built as a document and dumped in one piece. Long lists go through
  // Entries, Grid or Matrix, which do not hold the whole output in memory.
  void Member(const char* key, const json& value) {
    Key(key);
    out_ << value.dump();
  }
  void Entries(const char* key, const TEntryList& list) {
    Key(key);
    WriteEntries(list);
  }
  // A grid as an array of rows, each an array of its cells' texts, made cell by cell.
  void Grid(const char* key, const TGrid& grid) {
    Key(key);
    out_ << '[';
    for (int r = 0; r < grid.rows; ++r) {
      if (r) out_ << ',';
      out_ << '[';
      for (int c = 0; c < grid.cols; ++c) {
        if (c) out_ << ',';
        JsonString(out_, grid.Cell(r, c));
      }
      out_ << ']';
    }
    out_ << ']';
  }
  // An object of a few members, given as (key, value) pairs, where a value may be a list.
  void Open(const char* key) {
    // The key is written while first_ still belongs to the outer object, and only then does first_
    // start afresh for the inner one. Every Open needs its Close, or the braces do not match.
    Key(key);
    out_ << '{';
    first_ = true;
  }
  void Close() {
    out_ << '}';
    // Not restored but set: the object just closed is itself a member of the outer one, so
    // whatever follows needs a comma, even if the inner object was empty.
    first_ = false;
  }
  // A matrix as an array of rows of integers, each written out from its non-zero entries.
  void Matrix(const char* key, const FundMatrix& matrix) {
    Key(key);
    out_ << '[';
    for (std::size_t r = 0; r < matrix.rows.size(); ++r) {
      if (r) out_ << ',';
      out_ << '[';
      const auto row = matrix.rows[r];
      // Walks the stored entries alongside the columns, which count from 1. With 4 columns and
      // entries (2, 1) and (4, -1) the row comes out as 0,1,0,-1. The entries must be in ascending
      // order of edge: one that is out of order would block the walk, and zeros would be written
      // from there on.
      auto entry = row.begin();
      for (int j = 1; j <= matrix.columns; ++j) {
        if (j > 1) out_ << ',';
        if (entry != row.end() && entry->edge == j)
          out_ << (entry++)->value;
        else
          out_ << '0';
      }
      out_ << ']';
    }
    out_ << ']';
  }

 private:
  // Writes the comma before each member but the first, so every method that adds a member has to
  // go through here.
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
  // True while the object being written has no member yet. One flag serves all levels, because
  // Open and Close reset it.
  bool first_ = true;
};

// The lists that stopped at a limit or on request, by their JSON names.
void NoteEnd(json& truncated, const char* name, const TEntryList& list) {
  // Any end other than kComplete counts here, whereas the text output marks only kLimit.
  if (list.end != SearchEnd::kComplete) truncated.push_back(name);
}

// The results `--only` may name, by their JSON keys, with the tab whose computation makes
// each (none: the summary's and the action's, always computed).
struct TPart {
  // Points to a string that is not copied, so it must outlive the table; literals do.
  const char* name;
  std::optional<TTabId> tab;
};

// The order of this table is the order of the names in the error message of Parse and of the tabs
// that Restrict requests. A name added here also needs its Has test in the printers.
const std::vector<TPart>& Parts() {
  // Built on the first call, so Tab() is not needed during static initialization.
  static const std::vector<TPart> parts = {
      {"graph", std::nullopt},
      {"status", std::nullopt},
      {"components", std::nullopt},
      {"blocks", std::nullopt},
      {Tab(TTabId::kSpanningTrees).jsonKey, TTabId::kSpanningTrees},
      {Tab(TTabId::kFundamental).jsonKey, TTabId::kFundamental},
      {"cliques", TTabId::kPlanarity},
      {"planarity", TTabId::kPlanarity},
      {"planarity_exact", TTabId::kPlanarity},
      {"independent_sets", TTabId::kSets},
      {"largest_independent_sets", TTabId::kSets},
      {"dominating_sets", TTabId::kSets},
      {"smallest_dominating_sets", TTabId::kSets},
      {"adjacency_grid", TTabId::kMatrices},
      {"incidence_grid", TTabId::kMatrices},
      {"truncated", std::nullopt},
  };
  return parts;
}

// The buttons' results and the options that ask for them.
constexpr std::pair<std::string_view, const char*> kButtonParts[] = {{"coloring", "--coloring"},
                                                                     {"spanning_trees", "--ostovs"},
                                                                     {"routes", "--routes"},
                                                                     {"shortest_path", "--minpath"},
                                                                     {"max_flow", "--maxflow"}};

}  // namespace

// Returns nothing and fills `error` on the first bad name; on success `error` is left alone. For
// "blocks,status" the first pass stores "blocks" and cuts the list to "status", and the second
// finds no comma and returns. "blocks," leaves an empty rest, which is refused as an empty name.
std::optional<TReportSelection> TReportSelection::Parse(std::string_view list, std::string& error) {
  TReportSelection selection;
  // From here on the selection is a restriction. Without this step names_ has no value, and Has
  // would admit everything.
  selection.names_.emplace();
  for (;;) {
    const std::size_t comma = list.find(',');
    // Without a comma the length is npos, and substr then takes the whole rest.
    const std::string_view name = list.substr(0, comma);
    const auto& parts = Parts();
    if (name.empty()) {
      error = "--only: пустое имя в списке";
      return std::nullopt;
    }
    // Tested before the table, so that such a name leads to its option rather than to the "unknown
    // name" message.
    for (const auto& [button, option] : kButtonParts)
      if (name == button) {
        error = "--only: " + std::string(name) + " выводится по своему ключу " + option;
        return std::nullopt;
      }
    if (std::none_of(parts.begin(), parts.end(), [&](const TPart& p) { return name == p.name; })) {
      error = "--only: неизвестное имя " + std::string(name) + "; допустимы:";
      for (std::size_t k = 0; k < parts.size(); ++k)
        error += (k ? ", " : " ") + std::string(parts[k].name);
      return std::nullopt;
    }
    // Stored as a string of its own, since `name` only points into the caller's list. A repeated
    // name is stored twice with no effect, because Has only looks for its presence.
    selection.names_->emplace_back(name);
    if (comma == std::string_view::npos) return selection;
    list.remove_prefix(comma + 1);
  }
}

bool TReportSelection::Has(std::string_view name) const {
  // "graph" and "truncated" are admitted under any selection, so `--only graph` prints these two
  // members and the results of any button options.
  if (!names_ || name == "graph" || name == "truncated") return true;
  return std::find(names_->begin(), names_->end(), name) != names_->end();
}

// Without --only the requests stay untouched. Otherwise the tabs are replaced by those that make
// at least one chosen result.
void TReportSelection::Restrict(TRequests& requests) const {
  if (!names_) return;
  // An empty list is a request of its own kind: `--only blocks` needs no tab, so the list exists
  // but holds nothing.
  requests.tabs.emplace();
  // Several names can share a tab, so each tab is looked up before it is added:
  // "cliques,planarity" requests kPlanarity once.
  for (const TPart& part : Parts())
    if (part.tab && Has(part.name) &&
        std::find(requests.tabs->begin(), requests.tabs->end(), *part.tab) == requests.tabs->end())
      requests.tabs->push_back(*part.tab);
  // The largest sets belong to the same search as the full list, so either name switches it on.
  // The two searches are independent of each other.
  requests.sets.independent = Has("independent_sets") || Has("largest_independent_sets");
  requests.sets.dominating = Has("dominating_sets") || Has("smallest_dominating_sets");
}

// The tab pointers in `r` are dereferenced only behind a Has test, so `only` must be the selection
// that Restrict applied to the requests. r.action is read in any case and has to be set.
void PrintReportJson(const TFullReport& r, std::ostream& out, const TReportSelection& only) {
  JsonWriter w(out);
  const TActionReport& action = *r.action;
  w.Member("graph", {{"vertices", r.graph.vertexCount},
                     {"edges", r.graph.edgeCount},
                     {"Orgraph", r.graph.directed},
                     {"Vzves", r.graph.weighted},
                     {"Web", r.graph.network},
                     {"comment", r.graph.comment}});
  if (only.Has("status"))
    w.Member("status", {{"complete", action.completeCaption},
                        {"regular", action.regularCaption},
                        {"connected", action.connectedCaption},
                        {"components", action.componentCountCaption}});
  if (only.Has("components")) w.Entries("components", action.components);
  if (only.Has("blocks")) w.Entries("blocks", action.blocks);
  // The tab's key serves both as the name accepted by --only and as the name of the JSON member.
  if (const char* key = Tab(TTabId::kSpanningTrees).jsonKey; only.Has(key)) {
    w.Open(key);
    w.Member("caption", action.minTreesCaption);
    w.Entries("entries", *r.minTrees);
    // A count that was not finished is written as null rather than as a partial number.
    w.Member("spanning_tree_count",
             r.treeCount->end == SearchEnd::kComplete ? json(r.treeCount->count) : json(nullptr));
    w.Close();
  }
  if (const char* key = Tab(TTabId::kFundamental).jsonKey; only.Has(key)) {
    w.Open(key);
    w.Entries("cycles", r.fund->cycles);
    w.Entries("cuts", r.fund->cuts);
    w.Member("cyclomatic", r.fund->cyclomaticCaption);
    w.Member("cocyclomatic", r.fund->cocyclomaticCaption);
    w.Matrix("cycle_matrix", r.fund->cycleMatrix);
    w.Matrix("cut_matrix", r.fund->cutMatrix);
    w.Close();
  }
  if (only.Has("cliques")) w.Entries("cliques", r.planar->cliques);
  if (only.Has("planarity")) w.Member("planarity", r.planar->verdict);
  if (only.Has("planarity_exact")) {
    json exact = {{"planar", r.planar->exact.planar}};
    // The subgraph is optional, and without it the member holds just "planar".
    if (const auto& k = r.planar->exact.kuratowski)
      exact["kuratowski"] = {{"kind", k->kind == KuratowskiSubgraph::Kind::kK5 ? "K5" : "K33"},
                             {"vertices", k->vertices},
                             {"edges", k->edges}};
    w.Member("planarity_exact", exact);
  }
  if (only.Has("independent_sets")) w.Entries("independent_sets", r.sets->independentSets);
  if (only.Has("largest_independent_sets"))
    w.Entries("largest_independent_sets", r.sets->largestIndependentSets);
  if (only.Has("dominating_sets")) w.Entries("dominating_sets", r.sets->dominatingSets);
  if (only.Has("smallest_dominating_sets"))
    w.Entries("smallest_dominating_sets", r.sets->smallestDominatingSets);
  if (only.Has("adjacency_grid")) w.Grid("adjacency_grid", r.matrices->adjacency);
  if (only.Has("incidence_grid")) w.Grid("incidence_grid", r.matrices->incidence);
  // Collected while the lists are written and printed as the last member, because the results
  // below can still add to it.
  json truncated = json::array();
  if (only.Has("cliques")) NoteEnd(truncated, "cliques", r.planar->cliques);
  if (only.Has("independent_sets")) NoteEnd(truncated, "independent_sets", r.sets->independentSets);
  if (only.Has("dominating_sets")) NoteEnd(truncated, "dominating_sets", r.sets->dominatingSets);
  // The button results do not look at `only`: they appear whenever their own option filled them.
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
    // An absent caption becomes null, so the key is there whenever the flow was asked for.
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
  // An empty list is shown by a dash after the title, which tells "none found" from a section that
  // was not chosen.
  if (list.empty()) out << " —";
  out << "\n";
  for (std::size_t i = 0; i < list.size(); ++i)
    out << "  " << (withEdges ? EntryTextWithEdges(list, i) : list.Text(i)) << "\n";
  if (list.end == SearchEnd::kLimit) out << "  … (список остановлен на пределе)\n";
}

// A grid row by row, each cell made as it is written.
void Grid(OutBuffer& out, std::string_view title, const TGrid& grid) {
  out << title << ":\n";
  for (int r = 0; r < grid.rows; ++r) {
    // The first cell gets the two-space indent and the later ones a tab, so each row can be split
    // at tabs after the indent.
    for (int c = 0; c < grid.cols; ++c) out << (c ? "\t" : "  ") << grid.Cell(r, c);
    out << "\n";
  }
}

const char* YesNo(bool b) {
  return b ? "да" : "нет";
}

}  // namespace

// Prints the parts in an order and grouping of its own, different from the JSON. The same rule on
// tab pointers holds as in PrintReportJson: each is read only when `only` admits a result of that
// tab.
void PrintReportText(const TFullReport& r, std::ostream& stream, const TReportSelection& only) {
  OutBuffer out(stream);
  const TActionReport& action = *r.action;
  out << "Граф \"" << r.graph.comment << "\": вершин " << r.graph.vertexCount << ", рёбер "
      << r.graph.edgeCount << "; ориентированный: " << YesNo(r.graph.directed)
      << ", взвешенный: " << YesNo(r.graph.weighted) << ", сеть: " << YesNo(r.graph.network)
      << "\n";
  if (only.Has("status")) {
    out << action.completeCaption << "\n" << action.regularCaption << "\n";
    // This caption can be empty, and skipping it avoids a blank line.
    if (!action.connectedCaption.empty()) out << action.connectedCaption << "\n";
    out << action.componentCountCaption << "\n";
  }

  // The tab's title is printed once, and only if at least one of its parts was chosen; the groups
  // below follow the same pattern.
  const bool adjacency = only.Has("adjacency_grid");
  const bool incidence = only.Has("incidence_grid");
  if (adjacency || incidence) Section(out, TTabId::kMatrices);
  if (adjacency) Grid(out, captions::kAdjacencyMatrix, r.matrices->adjacency);
  if (incidence) Grid(out, captions::kIncidenceMatrix, r.matrices->incidence);

  const bool components = only.Has("components");
  const bool blocks = only.Has("blocks");
  if (components || blocks) Section(out, TTabId::kConnectivity);
  if (components) Lines(out, captions::kComponents, action.components);
  if (blocks) Lines(out, captions::kBlocks, action.blocks);

  if (only.Has(Tab(TTabId::kSpanningTrees).jsonKey)) {
    Section(out, TTabId::kSpanningTrees);
    Lines(out, action.minTreesCaption, *r.minTrees);
    // An unfinished count is shown as a dash, where the JSON has null.
    out << captions::kKirchhoffCount
        << (r.treeCount->end == SearchEnd::kComplete ? r.treeCount->count : std::string("—"))
        << "\n";
  }

  if (only.Has(Tab(TTabId::kFundamental).jsonKey)) {
    Section(out, TTabId::kFundamental);
    Lines(out, r.fund->cyclomaticCaption, r.fund->cycles, true);
    Lines(out, r.fund->cocyclomaticCaption, r.fund->cuts, true);
  }

  const bool cliques = only.Has("cliques");
  const bool planarity = only.Has("planarity");
  const bool exact = only.Has("planarity_exact");
  if (cliques || planarity || exact) Section(out, TTabId::kPlanarity);
  if (cliques) Lines(out, captions::kCliques, r.planar->cliques);
  if (planarity) out << r.planar->verdict << "\n";
  if (exact) {
    out << r.planar->exactVerdict << "\n";
    // Prints nothing when the list is empty, so the verdict then stands alone.
    for (std::size_t i = 0; i < r.planar->kuratowski.size(); ++i)
      out << "  " << EntryTextWithEdges(r.planar->kuratowski, i) << "\n";
  }

  // The positions matter: the calls below use the indices 0 to 3, so the order must match the
  // lists they print.
  const char* const setNames[] = {"independent_sets", "largest_independent_sets", "dominating_sets",
                                  "smallest_dominating_sets"};
  if (std::any_of(std::begin(setNames), std::end(setNames),
                  [&](const char* name) { return only.Has(name); }))
    Section(out, TTabId::kSets);
  if (only.Has(setNames[0])) Lines(out, captions::kIndependentSets, r.sets->independentSets);
  if (only.Has(setNames[1]))
    Lines(out, captions::kLargestIndependentSets, r.sets->largestIndependentSets);
  if (only.Has(setNames[2])) Lines(out, captions::kDominatingSets, r.sets->dominatingSets);
  if (only.Has(setNames[3]))
    Lines(out, captions::kSmallestDominatingSets, r.sets->smallestDominatingSets);

  if (r.coloring) {
    Section(out, "Раскраска");
    out << r.coloring->caption << "\n";
    for (const auto& cls : r.coloring->classes) {
      // One space here and one before each vertex give the two-space indent: the class {1, 4}
      // prints as "  v1 v4".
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
    // `flows` counts from 0 and edges from 1, so flows[0] is printed as e1.
    for (std::size_t j = 0; j < r.flows.size(); ++j) out << " e" << j + 1 << "=" << r.flows[j];
    out << "\n";
  }
}

// Lists the steps numbered from 1, then the outcome, then the state after the last step. `g` must
// be the graph the record was made from, since its counts and edges index the recorded state.
void PrintStepsText(const TGraph& g, const StepRecord& record, std::ostream& stream) {
  OutBuffer out(stream);
  Section(out, std::string(captions::kStepsButton) + ": " + StepMethodName(record.method));
  for (std::size_t k = 0; k < record.steps.size(); ++k)
    out << k + 1 << ". " << record.steps[k].text << "\n";
  out << "\n";
  for (const std::string& line : record.outcome) out << line << "\n";
  StepPlayer player(record);
  // The final state is obtained by playing the record to its end; it has to happen before the
  // labels and marks are read.
  player.ToEnd();
  const StepState& state = player.State();
  out << captions::kStepsFinalState << ":\n";
  // Reads a field that may be shorter than the graph needs, or empty; a missing entry counts as 0,
  // which means not permanent or not marked.
  const auto at = [](const std::vector<std::int64_t>& field, int i) {
    return static_cast<std::size_t>(i) < field.size() ? field[static_cast<std::size_t>(i)] : 0;
  };
  for (int v = 1; v <= g.VCount(); ++v) {
    const std::string label = StepLabelText(record, state, v);
    // A vertex without a label text is left out rather than printed with an empty value.
    if (label.empty()) continue;
    out << "  v" << v << ": " << label;
    if (at(state.permanent, v) != 0) out << " (" << captions::kStepsPermanent << ")";
    out << "\n";
  }
  // Flows exist for this method only; every edge gets a line, and those marked as part of the cut
  // are noted.
  if (record.method == StepMethod::kMaxFlow) {
    for (int e = 1; e <= g.ECount(); ++e) {
      out << "  e" << e << ": " << StepFlowText(state, *g.E[static_cast<std::size_t>(e)], e);
      if (at(state.edgeMark, e) == kStepCut) out << " (" << captions::kStepsInCut << ")";
      out << "\n";
    }
  }
  if (record.method == StepMethod::kMinOstov) {
    out << "  " << captions::kStepsTreeEdges;
    // Edge numbers and g.E both count from 1, so the loop includes ECount().
    for (int e = 1; e <= g.ECount(); ++e)
      if (at(state.edgeMark, e) == kStepTree) out << " e" << e;
    out << "\n";
  }
}

// Needs no graph, since the record holds all that is written. Each step carries its changes with
// the values before and after, so a reader can go through the run in both directions.
void PrintStepsJson(const StepRecord& record, std::ostream& stream) {
  json steps = json::array();
  for (std::size_t k = 0; k < record.steps.size(); ++k) {
    const Step& step = record.steps[k];
    json changes = json::array();
    for (const StepChange& c : record.Changes(k)) {
      // Only in the label field does kStepNoLabel mean "no label" and become null; the same number
      // in any other field is written as it is.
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
  // The result is written as the number of its enumerator, so reordering that enumeration would
  // change the output. Unlike the report, the document is held whole in memory until it is dumped.
  const json doc = {{"method", StepMethodName(record.method)},
                    {"result", static_cast<int>(record.result)},
                    {"limited", record.limited},
                    {"outcome", record.outcome},
                    {"steps", std::move(steps)}};
  stream << doc.dump() << "\n";
}

}  // namespace uz::cli
