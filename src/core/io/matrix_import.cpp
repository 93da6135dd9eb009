// Graphs from adjacency-matrix and incidence-matrix text files.
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "core/io/graph_import.h"
#include "core/io/input_file.h"
#include "core/io/integer_text.h"
#include "core/model/graph.h"
#include "core/model/pair_set.h"

namespace uz {

namespace {

// The file as a stream of integers separated by blanks (IsTextBlank) and line feeds; any
// other control byte belongs to its token, which is then no number. Past the end every number
// reads as 0.
class IntegerStream {
 public:
  explicit IntegerStream(std::string_view text) : text_(text) {
    // Editors on Windows put a byte-order mark in front of UTF-8 text; it is not a number.
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
  }
  bool AtEnd() {
    SkipBlanks();
    return pos_ >= text_.size();
  }
  /// The line (from 1) the next token stands on.
  std::size_t line() const { return line_; }
  /// The next number; false for a token that is not a 32-bit decimal integer.
  bool Next(std::int32_t& value) {
    value = 0;
    if (AtEnd()) return true;
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !IsSeparator(text_[pos_])) ++pos_;
    const auto parsed = ParseDecimalInt32(text_.substr(start, pos_ - start));
    if (!parsed) return false;
    value = *parsed;
    return true;
  }

 private:
  static bool IsSeparator(char c) { return c == '\n' || IsTextBlank(c); }
  void SkipBlanks() {
    for (; pos_ < text_.size() && IsSeparator(text_[pos_]); ++pos_) line_ += text_[pos_] == '\n';
  }
  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t line_ = 1;
};

bool Fail(ImportError* error, ImportFault fault, std::size_t line = 0) {
  if (error) *error = {fault, line, 0};
  return false;
}

// A matrix above one of the graph's bounds, with the bound it passed.
bool FailTooLarge(ImportError* error, ImportLimit limit, std::size_t line) {
  if (error) *error = {.fault = ImportFault::kTooLarge, .line = line, .limit = limit};
  return false;
}

// The file's bytes, read once within the bound; nothing when it cannot be read whole.
std::optional<std::string> ReadMatrixFile(const std::string& filename) {
  Input in = ReadInputFile(filename, kMaxGraphInputBytes);
  if (!in.ok()) return std::nullopt;
  return std::move(in.bytes);
}

}  // namespace

bool TGraph::CreatewithSm(const std::string& filename) {
  const auto bytes = ReadMatrixFile(filename);
  return bytes && ReadAdjacencyMatrix(*bytes, *this);
}

bool TGraph::CreatewithInc(const std::string& filename) {
  const auto bytes = ReadMatrixFile(filename);
  return bytes && ReadIncidenceMatrix(*bytes, *this);
}

bool ReadAdjacencyMatrix(std::string_view bytes, TGraph& g, ImportError* error) {
  IntegerStream in(bytes);
  std::int32_t n = 0;
  if (!in.Next(n) || n < -1) return Fail(error, ImportFault::kSyntax, in.line());
  if (n > kMaxVertices) return FailTooLarge(error, ImportLimit::kVertices, in.line());
  // Only the entries that ask for an edge are kept: (from c, to r) for a 1 at group r,
  // place c off the diagonal.
  std::vector<std::pair<int, int>> ones;
  for (int r = 1; r <= n && !in.AtEnd(); ++r)
    for (int c = 1; c <= n && !in.AtEnd(); ++c) {
      std::int32_t value;
      if (!in.Next(value)) return Fail(error, ImportFault::kSyntax, in.line());
      if (value == 1 && c != r) ones.emplace_back(c, r);
      // More marks than any graph could hold: refused rather than sorted.
      if (ones.size() > 4u * kMaxEdges) return FailTooLarge(error, ImportLimit::kEdges, in.line());
    }
  std::sort(ones.begin(), ones.end());
  VertexPairSet made(g.Orgraph);
  std::vector<ImportedEdge> edges;
  for (const auto& [a, b] : ones)
    if (made.Insert(a, b)) edges.push_back({a, b});
  // Refused whole rather than cut: the line is that of the last entry read.
  if (edges.size() > static_cast<std::size_t>(kMaxEdges))
    return FailTooLarge(error, ImportLimit::kEdges, in.line());
  RebuildGraph(g, n, {}, edges);
  if (error) *error = {};
  return true;
}

bool ReadIncidenceMatrix(std::string_view bytes, TGraph& g, ImportError* error) {
  IntegerStream in(bytes);
  std::int32_t m = 0;
  std::int32_t n = 0;
  if (!in.Next(m) || !in.Next(n) || m < -1 || n < -1)
    return Fail(error, ImportFault::kSyntax, in.line());
  if (n > kMaxVertices) return FailTooLarge(error, ImportLimit::kVertices, in.line());
  if (m > kMaxEdges) return FailTooLarge(error, ImportLimit::kEdges, in.line());
  // Per column, the first two non-zero entries from the top: the first one's vertex and
  // sign, the second one's vertex.
  struct Column {
    int first = 0;
    bool positive = false;
    int second = 0;
  };
  std::vector<Column> columns(static_cast<std::size_t>(std::max(m, 0)) + 1);
  for (int v = 1; v <= n && !in.AtEnd(); ++v)
    for (int e = 1; e <= m && !in.AtEnd(); ++e) {
      std::int32_t value;
      if (!in.Next(value)) return Fail(error, ImportFault::kSyntax, in.line());
      if (value == 0) continue;
      Column& column = columns[e];
      if (column.first == 0) {
        column.first = v;
        column.positive = value > 0;
      } else if (column.second == 0) {
        column.second = v;
      }
    }
  VertexPairSet made(g.Orgraph);
  std::vector<ImportedEdge> edges;
  for (int e = 1; e <= m; ++e) {
    const Column& column = columns[e];
    if (column.second == 0) continue;
    const int from = column.positive ? column.first : column.second;
    const int to = column.positive ? column.second : column.first;
    if (made.Insert(from, to)) edges.push_back({from, to});
  }
  RebuildGraph(g, n, {}, edges);
  if (error) *error = {};
  return true;
}

}  // namespace uz
