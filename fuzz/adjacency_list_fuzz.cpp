// The adjacency structure ("Структура смежности"): any bytes read as an undirected and as a
// directed graph; a refused text leaves the graph as it was; a read graph written and read
// again has the same vertices and the same edges (numbered in the order of the lines, so
// compared as sets), and writing that again gives the same text for a directed graph.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "graph_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const bool directed : {false, true}) {
    const auto read =
        uz::fuzz::ReadAndReadBack(text, directed, uz::ReadAdjacencyList, uz::WriteAdjacencyList);
    if (!read) continue;
    const auto& [g, again] = *read;
    FUZZ_CHECK(again.VCount() == g.VCount());
    FUZZ_CHECK(uz::fuzz::SimpleEdgeSet(again) == uz::fuzz::SimpleEdgeSet(g));
    if (directed) FUZZ_CHECK(uz::WriteAdjacencyList(again) == uz::WriteAdjacencyList(g));
  }
  return 0;
}
