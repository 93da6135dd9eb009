#pragma once
// What the graph targets share: two graphs agree in everything a graph file keeps; the
// checks of the matrix imports; the graph a text import starts from.

#include <set>
#include <string_view>
#include <utility>

#include "core/io/graph_import.h"
#include "core/model/graph.h"
#include "fuzz_check.h"

namespace uz::fuzz {

// The flags, the caption, the vertices' positions, the edges in order with their ends,
// weights and flows.
inline void CheckSameGraph(const TGraph& a, const TGraph& b) {
  FUZZ_CHECK(a.Orgraph == b.Orgraph && a.Vzves == b.Vzves && a.Web == b.Web);
  FUZZ_CHECK(a.comment == b.comment);
  FUZZ_CHECK(a.VCount() == b.VCount() && a.ECount() == b.ECount());
  for (int i = 1; i <= a.VCount(); ++i)
    FUZZ_CHECK(a.V[i]->x == b.V[i]->x && a.V[i]->y == b.V[i]->y);
  for (int j = 1; j <= a.ECount(); ++j) {
    FUZZ_CHECK(a.Num(a.E[j]->p1) == b.Num(b.E[j]->p1));
    FUZZ_CHECK(a.Num(a.E[j]->p2) == b.Num(b.E[j]->p2));
    FUZZ_CHECK(a.E[j]->ves == b.E[j]->ves && a.E[j]->potok == b.E[j]->potok);
  }
}

// A refused import leaves the graph as it was: `g` still is the K3 `Create(3)` made.
inline void CheckUntouchedTriangle(const TGraph& g) {
  FUZZ_CHECK(g.VCount() == 3 && g.ECount() == 3);
}

// The graph a text import starts from: the K3 `Create(3)` makes, directed or not.
inline TGraph Triangle(bool directed) {
  TGraph g;
  g.Create(3);
  g.Orgraph = directed;
  return g;
}

// The edges by their ends' numbers, an undirected edge with the smaller number first; checks
// that no edge is a loop or comes twice.
inline std::set<std::pair<int, int>> SimpleEdgeSet(const TGraph& g) {
  std::set<std::pair<int, int>> edges;
  for (int j = 1; j <= g.ECount(); ++j) {
    int from = g.Num(g.E[j]->p1), to = g.Num(g.E[j]->p2);
    FUZZ_CHECK(from >= 1 && to >= 1 && from != to);
    if (!g.Orgraph && from > to) std::swap(from, to);
    FUZZ_CHECK(edges.emplace(from, to).second);
  }
  return edges;
}

// A matrix import of any bytes gives a graph within the limits without loops or repeated
// edges, or says why and leaves the graph exactly as it was.
inline void CheckMatrixImport(std::string_view bytes, bool directed,
                              bool (*read)(std::string_view, TGraph&, ImportError*)) {
  TGraph g;
  g.Orgraph = directed;
  const TV before = g.Create(7, 7);
  ImportError error;
  if (!read(bytes, g, &error)) {
    FUZZ_CHECK(error.fault != ImportFault::kNone && !ImportErrorText(error).empty());
    FUZZ_CHECK(g.VCount() == 1 && g.V[1] == before && g.ECount() == 0);
    return;
  }
  FUZZ_CHECK(g.VCount() <= kMaxVertices && g.ECount() <= kMaxEdges);
  SimpleEdgeSet(g);
}

}  // namespace uz::fuzz
