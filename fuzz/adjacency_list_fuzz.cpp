// The adjacency structure ("Структура смежности"): any bytes read as an undirected and as a
// directed graph; a refused text leaves the graph as it was; a read graph written and read
// again has the same vertices and the same edges (numbered in the order of the lines, so
// compared as sets), and writing that again gives the same text for a directed graph.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "core/edge_list.h"
#include "core/graph.h"
#include "fuzz_check.h"
#include "graph_checks.h"

namespace {

uz::TGraph Start(bool directed) {
  uz::TGraph g;
  g.Create(3);
  g.Orgraph = directed;
  return g;
}

// The edges by their ends' numbers, an undirected edge with the smaller number first.
std::set<std::pair<int, int>> EdgeSet(const uz::TGraph& g) {
  std::set<std::pair<int, int>> edges;
  for (int j = 1; j <= g.ECount(); ++j) {
    int from = g.Num(g.E[j]->p1), to = g.Num(g.E[j]->p2);
    if (!g.Orgraph && from > to) std::swap(from, to);
    FUZZ_CHECK(from != to);
    FUZZ_CHECK(edges.emplace(from, to).second);  // no edge twice
  }
  return edges;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const bool directed : {false, true}) {
    uz::TGraph g = Start(directed);
    uz::ImportError error;
    if (!uz::ReadAdjacencyList(g, text, &error)) {
      FUZZ_CHECK(error.fault != uz::ImportFault::kNone);
      FUZZ_CHECK(!uz::ImportErrorText(error).empty());
      uz::fuzz::CheckUntouchedTriangle(g);
      continue;
    }
    FUZZ_CHECK(g.VCount() <= uz::kMaxVertices && g.ECount() <= uz::kMaxEdges);
    const std::string written = uz::WriteAdjacencyList(g);
    uz::TGraph again = Start(directed);
    FUZZ_CHECK(uz::ReadAdjacencyList(again, written, &error));
    FUZZ_CHECK(again.VCount() == g.VCount());
    FUZZ_CHECK(EdgeSet(again) == EdgeSet(g));
    if (directed) FUZZ_CHECK(uz::WriteAdjacencyList(again) == written);
  }
  return 0;
}
