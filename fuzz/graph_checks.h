#pragma once
// What the graph targets share: two graphs agree in everything a graph file keeps.

#include "core/graph.h"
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

}  // namespace uz::fuzz
