/*
 * Turns edge-list and adjacency-list text into a graph, turns a graph back into either text, and
 * saves such text to disk. Both readers pull lines from Lines, split them with Numbers and pass
 * each pair to EdgeCollector, while n tracks the largest vertex number seen. RebuildGraph is
 * called only after the last line, so every refusal returns before the graph is changed. Both
 * writers first translate edge ends from handles to vertex numbers with EndNumbers, then build the
 * text in memory.
 */
#include "core/io/edge_list.h"

#include <algorithm>
#include <cstdint>
#include <system_error>
#include <vector>

#include "core/io/atomic_file.h"
#include "core/io/ini_file.h"
#include "core/io/integer_text.h"
#include "core/model/pair_set.h"

namespace uz {

namespace {

bool IsSeparator(char c) {
  return IsTextBlank(c) || c == ',';
}

// The text line by line, without the byte-order mark, comments and line ends.
class Lines {
 public:
  explicit Lines(std::string_view text) : text_(text) {
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") text_.remove_prefix(3);
  }
  bool Next(std::string_view& line) {
    // The test is > and not >=, so text ending in a line feed yields one last empty line: for "1
    // 2\n" (size 4) pos_ goes 0, 4, 5. The readers skip that line as blank, and empty text
    // likewise gives one blank line.
    if (pos_ > text_.size()) return false;
    const std::size_t end = std::min(text_.find('\n', pos_), text_.size());
    line = text_.substr(pos_, end - pos_);
    pos_ = end + 1;
    ++number_;
    line = line.substr(0, line.find('#'));
    return true;
  }
  std::size_t number() const { return number_; }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t number_ = 0;
};

// The numbers of a piece of a line; false at a token that is not an integer.
bool Numbers(std::string_view part, std::vector<std::int32_t>& out) {
  out.clear();
  std::size_t i = 0;
  while (true) {
    while (i < part.size() && IsSeparator(part[i])) ++i;
    // Running out of text after separators is success, so a blank part returns true with an empty
    // out; callers must test for that themselves.
    if (i >= part.size()) return true;
    const std::size_t start = i;
    while (i < part.size() && !IsSeparator(part[i])) ++i;
    const auto value = ParseDecimalInt32(part.substr(start, i - start));
    if (!value) return false;
    out.push_back(*value);
  }
}

bool Fail(ImportError* error, ImportFault fault, std::size_t line) {
  if (error) *error = {fault, line, 0, {}};
  return false;
}

bool ValidVertex(std::int32_t v) {
  return v >= 1 && v <= kMaxVertices;
}

// Collects the edges of a reader, dropping loops and duplicates as Create(p1, p2) would.
class EdgeCollector {
 public:
  explicit EdgeCollector(bool directed) : made_(directed) {}
  // False when the graph would get more than kMaxEdges edges.
  bool Add(int from, int to, std::int32_t ves) {
    // Loops and duplicates count as success and are tested before the limit, so a repeated edge is
    // still accepted when kMaxEdges edges are already held.
    if (from == to || !made_.Insert(from, to)) return true;
    if (edges_.size() >= static_cast<std::size_t>(kMaxEdges)) return false;
    edges_.push_back({from, to, ves, 0});
    return true;
  }
  const std::vector<ImportedEdge>& edges() const { return edges_; }

 private:
  VertexPairSet made_;
  std::vector<ImportedEdge> edges_;
};

}  // namespace

bool ReadEdgeList(TGraph& g, std::string_view text, ImportError* error) {
  Lines lines(text);
  EdgeCollector edges(g.Orgraph);
  int n = 0;
  std::vector<std::int32_t> numbers;
  std::string_view line;
  while (lines.Next(line)) {
    if (!Numbers(line, numbers) || numbers.size() > 3)
      return Fail(error, ImportFault::kSyntax, lines.number());
    if (numbers.empty()) continue;
    // Only the first two numbers are vertices; a third is a weight and may be zero or negative. "5
    // 7 -2" raises n to 7 and stores weight -2.
    const std::size_t ends = std::min<std::size_t>(numbers.size(), 2);
    for (std::size_t k = 0; k < ends; ++k) {
      if (!ValidVertex(numbers[k])) return Fail(error, ImportFault::kVertexNumber, lines.number());
      n = std::max(n, numbers[k]);
    }
    // A loop such as "4 4" adds no edge, but n has already been raised to 4, so the vertex is
    // kept.
    if (numbers.size() >= 2 &&
        !edges.Add(numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 0))
      return Fail(error, ImportFault::kTooLarge, lines.number());
  }
  RebuildGraph(g, n, {}, edges.edges());
  if (error) *error = {};
  return true;
}

bool ReadAdjacencyList(TGraph& g, std::string_view text, ImportError* error) {
  Lines lines(text);
  EdgeCollector edges(g.Orgraph);
  int n = 0;
  std::vector<char> given;
  std::vector<std::int32_t> head, successors;
  std::string_view line;
  while (lines.Next(line)) {
    const std::size_t colon = line.find(':');
    // Without a colon only a blank or comment line passes; numbers alone are as much a syntax
    // error here as an unreadable token.
    if (colon == std::string_view::npos) {
      if (!Numbers(line, head)) return Fail(error, ImportFault::kSyntax, lines.number());
      if (head.empty()) continue;  // blank or comment
      return Fail(error, ImportFault::kSyntax, lines.number());
    }
    if (!Numbers(line.substr(0, colon), head) || head.size() != 1 ||
        !Numbers(line.substr(colon + 1), successors))
      return Fail(error, ImportFault::kSyntax, lines.number());
    const int v = head[0];
    if (!ValidVertex(v)) return Fail(error, ImportFault::kVertexNumber, lines.number());
    // The range check above must come first, because v becomes an index. For v = 5 the vector
    // grows to 6 slots, new ones zero and slot 0 unused.
    if (given.size() <= static_cast<std::size_t>(v)) given.resize(static_cast<std::size_t>(v) + 1);
    if (given[v]) return Fail(error, ImportFault::kRepeatedVertex, lines.number());
    given[v] = 1;
    n = std::max(n, v);
    for (std::int32_t w : successors) {
      if (!ValidVertex(w)) return Fail(error, ImportFault::kVertexNumber, lines.number());
      // A successor need not have a line of its own, so it can raise n too.
      n = std::max(n, w);
      // In an undirected graph "1: 2" followed by "2: 1" gives one edge, as the second mention is
      // dropped as a duplicate.
      if (!edges.Add(v, w, 0)) return Fail(error, ImportFault::kTooLarge, lines.number());
    }
  }
  RebuildGraph(g, n, {}, edges.edges());
  if (error) *error = {};
  return true;
}

namespace {

// Vertex numbers of every edge's tail (or head): the first slot holding a handle gives its
// number.
std::vector<int> EndNumbers(const TGraph& g, bool head) {
  const TVertexIndex number(g);
  std::vector<int> out(static_cast<std::size_t>(g.ECount()) + 1, 0);
  for (int j = 1; j <= g.ECount(); ++j) {
    const TR& e = g.E[j];
    out[j] = number.Of(head ? e->p2 : e->p1);
  }
  return out;
}

}  // namespace

std::string WriteEdgeList(const TGraph& g) {
  const std::vector<int> from = EndNumbers(g, false), to = EndNumbers(g, true);
  // Weights go on all lines or none. Leaving them out loses nothing, since the reader takes a
  // missing weight as 0.
  bool weights = g.Vzves || g.Web;
  for (int j = 1; j <= g.ECount() && !weights; ++j) weights = g.E[j]->ves != 0;
  std::vector<char> touched(static_cast<std::size_t>(g.VCount()) + 1, 0);
  std::string out;
  for (int j = 1; j <= g.ECount(); ++j) {
    // A zero means the end has no vertex number, so the edge cannot be written; its other end
    // stays untouched and may still get a line below.
    if (from[j] == 0 || to[j] == 0) continue;
    touched[from[j]] = touched[to[j]] = 1;
    out += std::to_string(from[j]) + ' ' + std::to_string(to[j]);
    if (weights) out += ' ' + std::to_string(g.E[j]->ves);
    out += '\n';
  }
  // These single-number lines keep the vertex count: with 4 vertices and the one edge 1 2, lines
  // "3" and "4" follow.
  for (int v = 1; v <= g.VCount(); ++v)
    if (!touched[v]) out += std::to_string(v) + '\n';
  return out;
}

std::string WriteAdjacencyList(const TGraph& g) {
  const std::vector<int> from = EndNumbers(g, false), to = EndNumbers(g, true);
  std::vector<std::vector<int>> successors(static_cast<std::size_t>(g.VCount()) + 1);
  for (int j = 1; j <= g.ECount(); ++j) {
    if (from[j] == 0 || to[j] == 0) continue;
    successors[from[j]].push_back(to[j]);
    // An undirected edge between 1 and 3 is listed under both vertices; reading it back keeps only
    // the first mention.
    if (!g.Orgraph) successors[to[j]].push_back(from[j]);
  }
  std::string out;
  for (int v = 1; v <= g.VCount(); ++v) {
    out += std::to_string(v) + ':';
    for (int w : successors[v]) out += ' ' + std::to_string(w);
    out += '\n';
  }
  return out;
}

void SaveTextFile(const std::string& filename, const std::string& text) {
  try {
    // Only std::system_error is translated, with its reason's message passed along; other
    // exceptions reach the caller unchanged.
    WriteFileAtomically(filename, text);
  } catch (const std::system_error& e) {
    throw IniWriteError(filename, e.code().message());
  }
}

}  // namespace uz
