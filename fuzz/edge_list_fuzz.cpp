// The edge list ("Список ребер"): any bytes read as an undirected and as a directed graph; a
// refused text leaves the graph as it was; a read graph written and read again is the same
// graph, its edges in the same order with the same weights.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/edge_list.h"
#include "core/graph.h"
#include "fuzz_check.h"
#include "graph_checks.h"

namespace {

// The graph a reading starts from: a triangle, directed or not.
uz::TGraph Start(bool directed) {
  uz::TGraph g;
  g.Create(3);
  g.Orgraph = directed;
  return g;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const bool directed : {false, true}) {
    uz::TGraph g = Start(directed);
    uz::ImportError error;
    if (!uz::ReadEdgeList(g, text, &error)) {
      FUZZ_CHECK(error.fault != uz::ImportFault::kNone);
      FUZZ_CHECK(!uz::ImportErrorText(error).empty());
      uz::fuzz::CheckUntouchedTriangle(g);
      continue;
    }
    FUZZ_CHECK(g.VCount() <= uz::kMaxVertices && g.ECount() <= uz::kMaxEdges);
    const std::string written = uz::WriteEdgeList(g);
    uz::TGraph again = Start(directed);
    FUZZ_CHECK(uz::ReadEdgeList(again, written, &error));
    uz::fuzz::CheckSameGraph(g, again);
    FUZZ_CHECK(uz::WriteEdgeList(again) == written);
  }
  return 0;
}
