// The adjacency-matrix import: any bytes give a graph within the limits, without loops or
// repeated edges, or leave the graph exactly as it was.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>
#include <utility>

#include "core/graph.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  uz::TGraph g;
  g.Orgraph = size % 2 == 1;
  const uz::TV before = g.Create(7, 7);
  if (!uz::ReadAdjacencyMatrix(bytes, g)) {
    FUZZ_CHECK(g.VCount() == 1 && g.V[1] == before && g.ECount() == 0);
    return 0;
  }
  FUZZ_CHECK(g.VCount() <= uz::kMaxVertices && g.ECount() <= uz::kMaxEdges);
  std::set<std::pair<int, int>> pairs;
  for (int j = 1; j <= g.ECount(); ++j) {
    int a = g.Num(g.E[j]->p1), b = g.Num(g.E[j]->p2);
    FUZZ_CHECK(a >= 1 && b >= 1 && a != b);
    if (!g.Orgraph && a > b) std::swap(a, b);
    FUZZ_CHECK(pairs.emplace(a, b).second);
  }
  return 0;
}
