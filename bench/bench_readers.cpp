// The graph readers on large and hostile inputs: each must take time linear in its input, and
// the largest input any of them accepts (just under kMaxGraphInputBytes) in well under 5 s.
#include <benchmark/benchmark.h>

#include <functional>
#include <random>
#include <string>

#include "core/io/edge_list.h"
#include "core/io/graph_text.h"
#include "core/io/graphml.h"
#include "core/io/input_file.h"
#include "core/model/graph.h"

namespace {

// The inputs fill the bound up to this many bytes: every reader accepts them whole.
constexpr std::size_t kLargeInput = uz::kMaxGraphInputBytes - 4096;

// GraphML with `keys` node keys that all have a default (so every node and edge meets every
// key's default unless the reader indexes them), min(keys, 10 000) nodes with positions, and
// `keys` edges: a path with a loop at every vertex, whose loops are skipped.
std::string GraphmlWithKeys(int keys) {
  std::string text =
      "<graphml><key id='x' for='node' attr.name='x'/>"
      "<key id='y' for='node' attr.name='y'/>\n";
  for (int k = 0; k < keys; ++k)
    text += "<key id='k" + std::to_string(k) + "' for='all' attr.name='k" + std::to_string(k) +
            "'><default>" + std::to_string(k) + "</default></key>\n";
  text += "<graph edgedefault='undirected'>\n";
  const int nodes = std::min(keys, uz::kMaxVertices);
  for (int i = 1; i <= nodes; ++i)
    text += "<node id='n" + std::to_string(i) + "'><data key='x'>" + std::to_string(i % 300) +
            "</data><data key='y'>" + std::to_string(i % 200) + "</data></node>\n";
  for (int j = 1; j <= keys; ++j) {
    const int a = 1 + (j / 2) % nodes, b = j % 2 ? a : 1 + (a % nodes);
    text += "<edge source='n" + std::to_string(a) + "' target='n" + std::to_string(b) + "'/>\n";
  }
  return text + "</graph></graphml>\n";
}

// Appends what `line` makes until the text holds about kLargeInput bytes.
std::string Fill(std::string text, const std::function<std::string()>& line) {
  while (text.size() < kLargeInput - 256) text += line();
  return text;
}

// Edge lines among 400 vertices (fewer pairs than kMaxEdges, so every line is accepted; most
// are duplicates) with ten-digit weights and comments.
std::string LargeEdgeList() {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> vertex(1, 400), weight(-2000000000, 2000000000);
  return Fill("# random edges\n", [&] {
    return std::to_string(vertex(rng)) + "," + std::to_string(vertex(rng)) + "\t" +
           std::to_string(weight(rng)) + " # e\n";
  });
}

// kMaxVertices lines, each with thousands of successors among vertices 1 … 9.
std::string LargeAdjacencyList() {
  std::mt19937 rng(8);
  std::uniform_int_distribution<int> successor(1, 9);
  const std::size_t perLine = kLargeInput / uz::kMaxVertices - 16;
  std::string text;
  for (int v = 1; v <= uz::kMaxVertices; ++v) {
    text += std::to_string(v) + ":";
    const std::size_t end = text.size() + perLine;
    while (text.size() < end) text += " " + std::to_string(successor(rng));
    text += "\n";
  }
  return text;
}

// The largest adjacency matrix that fits: 5 700 × 5 700 entries, a cycle of ones.
std::string LargeAdjacencyMatrix() {
  const int n = 5700;
  std::string text = std::to_string(n) + "\n";
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) text += c == r % n + 1 ? "1 " : "0 ";
    text += "\n";
  }
  return text;
}

// kMaxEdges columns by 330 vertex rows, two non-zero entries a column.
std::string LargeIncidenceMatrix() {
  const int m = uz::kMaxEdges, n = 330;
  std::string text = std::to_string(m) + " " + std::to_string(n) + "\n";
  for (int v = 1; v <= n; ++v) {
    for (int e = 1; e <= m; ++e) {
      const int a = 1 + e % n, b = 1 + (e / n + e + 1) % n;
      text += v == a ? "1 " : v == b && a != b ? "-1 " : "0 ";
    }
    text += "\n";
  }
  return text;
}

// The largest graph (kMaxVertices vertices, kMaxEdges edges), its "graph" section padded with
// lines the reader does not know, so that every lookup in it meets them.
std::string LargeGraphFile() {
  uz::TGraph g;
  std::mt19937 rng(9);
  std::uniform_int_distribution<int> coord(10, 350), pick(1, uz::kMaxVertices);
  for (int i = 1; i <= uz::kMaxVertices; ++i) g.Create(coord(rng), coord(rng));
  while (g.ECount() < uz::kMaxEdges) g.Create(g.V[pick(rng)], g.V[pick(rng)]);
  const std::string file = uz::GraphFileText(g);
  const std::size_t body = file.find('\n') + 1;  // after "[graph]"
  std::string padding;
  for (int k = 0; padding.size() < kLargeInput - file.size() - 256; ++k)
    padding += "note" + std::to_string(k) + "=unknown to the reader\n";
  return file.substr(0, body) + padding + file.substr(body);
}

// 1 000 keys with defaults, kMaxVertices nodes, and edges among the first 400 nodes (most of
// them duplicates, a loop every tenth) up to the bound.
std::string LargeGraphml() {
  std::string text = GraphmlWithKeys(1000);
  text.resize(text.rfind("</graph>"));
  std::mt19937 rng(10);
  std::uniform_int_distribution<int> node(1, 400);
  int j = 0;
  return Fill(std::move(text),
              [&] {
                const int a = node(rng), b = ++j % 10 == 0 ? a : node(rng);
                return "<edge source='n" + std::to_string(a) + "' target='n" + std::to_string(b) +
                       "'><data key='k3'>" + std::to_string(j) + "</data></edge>\n";
              }) +
         "</graph></graphml>\n";
}

void Measure(benchmark::State& state, const std::string& text,
             const std::function<bool(std::string_view, uz::TGraph&)>& read) {
  uz::TGraph g;
  for (auto _ : state)
    if (!read(text, g)) {
      state.SkipWithError("the input was refused");
      return;
    }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["bytes"] = static_cast<double>(text.size());
  state.counters["edges"] = g.ECount();
}

bool Graphml(std::string_view text, uz::TGraph& g) {
  return uz::ReadGraphml(g, text);
}

// Growing numbers of keys: the time per byte stays the same.
void BM_ReadGraphmlKeys(benchmark::State& state) {
  Measure(state, GraphmlWithKeys(static_cast<int>(state.range(0))), Graphml);
}
BENCHMARK(BM_ReadGraphmlKeys)->Arg(10)->Arg(1000)->Arg(30000)->Unit(benchmark::kMillisecond);

void BM_ReadLargeEdgeList(benchmark::State& state) {
  Measure(state, LargeEdgeList(),
          [](std::string_view text, uz::TGraph& g) { return uz::ReadEdgeList(g, text); });
}
void BM_ReadLargeAdjacencyList(benchmark::State& state) {
  Measure(state, LargeAdjacencyList(),
          [](std::string_view text, uz::TGraph& g) { return uz::ReadAdjacencyList(g, text); });
}
void BM_ReadLargeAdjacencyMatrix(benchmark::State& state) {
  Measure(state, LargeAdjacencyMatrix(), [](std::string_view text, uz::TGraph& g) {
    return uz::ReadAdjacencyMatrix(text, g, nullptr);
  });
}
void BM_ReadLargeIncidenceMatrix(benchmark::State& state) {
  Measure(state, LargeIncidenceMatrix(), [](std::string_view text, uz::TGraph& g) {
    return uz::ReadIncidenceMatrix(text, g, nullptr);
  });
}
void BM_ReadLargeGraphFile(benchmark::State& state) {
  Measure(state, LargeGraphFile(), uz::ReadGraphBytes);
}
void BM_ReadLargeGraphml(benchmark::State& state) {
  Measure(state, LargeGraphml(), Graphml);
}
BENCHMARK(BM_ReadLargeEdgeList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLargeAdjacencyList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLargeAdjacencyMatrix)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLargeIncidenceMatrix)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLargeGraphFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLargeGraphml)->Unit(benchmark::kMillisecond);

}  // namespace
