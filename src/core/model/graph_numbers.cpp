/*
 * Translates between a graph's shared handles and its vertex and edge numbers, one way for the
 * ends of edges, the other way for a graph built from chosen numbers.
 */
#include "core/model/graph_numbers.h"

#include <utility>

namespace uz {

EdgeEnds NumberEdgeEnds(const TGraph& g) {
  const TVertexIndex number(g);
  EdgeEnds ends;
  ends.p1.assign(g.E.size(), 0);
  ends.p2.assign(g.E.size(), 0);
  for (int j = 1; j <= g.ECount(); ++j) {
    // An empty slot keeps 0 for both ends, so indices still match edge numbers.
    if (!g.E[j]) continue;
    ends.p1[j] = number.Of(g.E[j]->p1);
    ends.p2[j] = number.Of(g.E[j]->p2);
  }
  return ends;
}

PGraph NumbersToGraph(const TGraph& g, const std::vector<int>& vertices,
                      const std::vector<int>& edges, std::string comment) {
  auto c = std::make_shared<TGraph>(*g.col);
  c->V.reserve(vertices.size() + 1);
  c->E.reserve(edges.size() + 1);
  for (int v : vertices) c->V.push_back(g.V[v]);
  for (int e : edges) c->E.push_back(g.E[e]);
  c->comment = std::move(comment);
  return c;
}

}  // namespace uz
