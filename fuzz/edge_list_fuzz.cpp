// The edge list ("Список ребер"): any bytes read as an undirected and as a directed graph; a
// refused text leaves the graph as it was; a read graph written and read again is the same
// graph, its edges in the same order with the same weights.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "graph_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const bool directed : {false, true}) {
    const auto read =
        uz::fuzz::ReadAndReadBack(text, directed, uz::ReadEdgeList, uz::WriteEdgeList);
    if (!read) continue;
    const auto& [g, again] = *read;
    uz::fuzz::CheckSameGraph(g, again);
    FUZZ_CHECK(uz::WriteEdgeList(again) == uz::WriteEdgeList(g));
  }
  return 0;
}
