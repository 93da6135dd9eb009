#include "core/io/graph6.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/captions.h"

namespace uz {

namespace {

constexpr std::string_view kHeader = ">>graph6<<";
// The largest vertex count the three-character size form holds; above it six characters.
constexpr std::uint64_t kShortSizeMax = 258047;

// The six-bit value of a graph6 character; -1 outside '?' … '~'.
int SixBits(char c) {
  const int v = static_cast<unsigned char>(c) - 63;
  return v >= 0 && v <= 63 ? v : -1;
}

bool Fail(ImportError* error, ImportFault fault, std::size_t line) {
  if (error) *error = {.fault = fault, .line = line};
  return false;
}

// The vertex count at the start of `line`, and where the triangle begins; false when the
// size is malformed.
bool ReadSize(std::string_view line, std::uint64_t& n, std::size_t& start) {
  if (line.empty() || SixBits(line[0]) < 0) return false;
  if (line[0] != '~') {
    n = static_cast<std::uint64_t>(SixBits(line[0]));
    start = 1;
    return true;
  }
  const bool wide = line.size() > 1 && line[1] == '~';
  start = wide ? 8 : 4;
  if (line.size() < start) return false;
  n = 0;
  for (std::size_t k = wide ? 2 : 1; k < start; ++k) {
    const int v = SixBits(line[k]);
    if (v < 0) return false;
    n = n << 6 | static_cast<std::uint64_t>(v);
  }
  return true;
}

void AppendSize(std::string& out, std::uint64_t n) {
  if (n < 63) {
    out += static_cast<char>(63 + n);
    return;
  }
  const int groups = n <= kShortSizeMax ? 3 : 6;
  out.append(groups == 3 ? 1 : 2, '~');
  for (int k = groups - 1; k >= 0; --k) out += static_cast<char>(63 + (n >> (6 * k) & 63));
}

}  // namespace

bool ReadGraph6(TGraph& g, std::string_view text, ImportError* error) {
  if (text.starts_with(kHeader)) text.remove_prefix(kHeader.size());
  const std::size_t end = text.find('\n');
  std::string_view line = text.substr(0, end);
  if (line.ends_with('\r')) line.remove_suffix(1);
  // Only blank lines may follow: a file of several graphs is not cut to its first.
  std::size_t number = 1;
  for (std::size_t pos = end; pos != std::string_view::npos && pos < text.size();) {
    const std::size_t next = text.find('\n', pos + 1);
    ++number;
    for (char c : text.substr(pos + 1, next == std::string_view::npos ? next : next - pos - 1))
      if (c != ' ' && c != '\t' && c != '\r')
        return Fail(error, ImportFault::kSeveralGraphs, number);
    pos = next;
  }
  std::uint64_t n = 0;
  std::size_t start = 0;
  if (!ReadSize(line, n, start)) return Fail(error, ImportFault::kSyntax, 1);
  if (n > static_cast<std::uint64_t>(kMaxVertices)) return Fail(error, ImportFault::kTooLarge, 1);
  const std::uint64_t bits = n * (n - (n > 0 ? 1 : 0)) / 2;
  if (line.size() - start != (bits + 5) / 6) return Fail(error, ImportFault::kSyntax, 1);

  std::vector<ImportedEdge> edges;
  int i = 0, j = 1;  // the pair of the next bit, in graph6's numbers: x(i, j), i < j
  std::uint64_t k = 0;
  for (std::size_t c = start; c < line.size(); ++c) {
    const int v = SixBits(line[c]);
    if (v < 0) return Fail(error, ImportFault::kSyntax, 1);
    for (int b = 5; b >= 0; --b, ++k) {
      const bool set = (v >> b & 1) != 0;
      // The padding after the triangle is zero, so that a graph has one text.
      if (k >= bits) {
        if (set) return Fail(error, ImportFault::kSyntax, 1);
        continue;
      }
      if (set) {
        if (edges.size() == static_cast<std::size_t>(kMaxEdges))
          return Fail(error, ImportFault::kTooLarge, 1);
        edges.push_back({i + 1, j + 1});
      }
      if (++i == j) i = 0, ++j;
    }
  }
  RebuildGraph(g, static_cast<int>(n), {}, edges);
  g.Orgraph = g.Vzves = g.Web = false;
  if (error) *error = {};
  return true;
}

std::string WriteGraph6(const TGraph& g) {
  const int n = g.VCount();
  const TVertexIndex number(g);
  // Column j of the triangle starts at bit j (j − 1) / 2 (graph6's numbers, from 0).
  const auto bit = [](std::uint64_t i, std::uint64_t j) { return j * (j - 1) / 2 + i; };
  const std::uint64_t bits = static_cast<std::uint64_t>(n) * (n > 0 ? n - 1 : 0) / 2;
  std::vector<std::uint8_t> values((bits + 5) / 6, 0);
  for (int e = 1; e <= g.ECount(); ++e) {
    const int a = number.Of(g.E[e]->p1), b = number.Of(g.E[e]->p2);
    if (a == 0 || b == 0 || a == b) continue;
    const std::uint64_t k = bit(std::min(a, b) - 1, std::max(a, b) - 1);
    values[k / 6] |= static_cast<std::uint8_t>(1 << (5 - k % 6));
  }
  std::string out;
  AppendSize(out, static_cast<std::uint64_t>(n));
  for (std::uint8_t v : values) out += static_cast<char>(63 + v);
  out += '\n';
  return out;
}

const char* Graph6CannotHold(const TGraph& g) {
  if (g.Orgraph) return captions::kGraph6Directed;
  bool weights = g.Vzves || g.Web;
  for (int j = 1; j <= g.ECount() && !weights; ++j)
    weights = g.E[j]->ves != 0 || g.E[j]->potok != 0;
  return weights ? captions::kGraph6Weights : nullptr;
}

}  // namespace uz
