// Adjacency, incidence and reachability matrices of a graph.

#include "core/model/graph.h"

namespace uz {

namespace {

// Out-neighbours of every vertex by number (both ends for an undirected graph).
std::vector<std::vector<int>> Successors(const TGraph& g) {
  const TVertexIndex number(g);
  std::vector<std::vector<int>> next(static_cast<std::size_t>(g.VCount()) + 1);
  for (int j = 1; j <= g.ECount(); ++j) {
    const int a = number.Of(g.E[j]->p1);
    const int b = number.Of(g.E[j]->p2);
    // An end that is no vertex of g is numbered 0; the edge then links nothing and is dropped.
    if (a == 0 || b == 0) continue;
    next[a].push_back(b);
    // An undirected loop lists its vertex twice here, which Reach absorbs by testing `seen`.
    if (!g.Orgraph) next[b].push_back(a);
  }
  return next;
}

// Marks every vertex reachable from root in `seen` (root included).
void Reach(const std::vector<std::vector<int>>& next, int root, std::vector<bool>& seen) {
  std::vector<int> stack{root};
  seen[root] = true;
  while (!stack.empty()) {
    const int v = stack.back();
    stack.pop_back();
    for (int k : next[v])
      if (!seen[k]) {
        // Marked on pushing, not on popping, so a vertex enters the stack once and cycles come to
        // an end.
        seen[k] = true;
        stack.push_back(k);
      }
  }
}

}  // namespace

TMatrixC TGraph::GetMatrixSm() const {
  const int n = VCount();
  TMatrixC m(n, n);
  const TVertexIndex number(*this);
  for (int j = 1; j <= ECount(); ++j) {
    const int a = number.Of(E[j]->p1);
    const int b = number.Of(E[j]->p2);
    if (a == 0 || b == 0) continue;
    // Set, not added: parallel edges still give 1.
    m(a, b) = 1;
    if (!Orgraph) m(b, a) = 1;
  }
  return m;
}

TMatrixC TGraph::GetMatrixInc() const {
  TMatrixC m(VCount(), ECount());
  const TVertexIndex number(*this);
  for (int j = 1; j <= ECount(); ++j) {
    const int a = number.Of(E[j]->p1);
    const int b = number.Of(E[j]->p2);
    // A known end is entered even when the other is 0. On a loop both writes hit one cell and the
    // later one stays: -1 if directed, 1 if not.
    if (Orgraph) {
      if (a) m(a, j) = 1;
      if (b) m(b, j) = -1;
    } else {
      if (b) m(b, j) = 1;
      if (a) m(a, j) = 1;
    }
  }
  return m;
}

TBoolMatrix TGraph::SearchReachMatrix() const {
  const int n = VCount();
  const auto next = Successors(*this);
  TBoolMatrix r(static_cast<std::size_t>(n) + 1,
                std::vector<bool>(static_cast<std::size_t>(n) + 1));
  for (int s = 1; s <= n; ++s) {
    // A fresh row per source; Reach marks s itself, so the diagonal is true even without edges.
    std::vector<bool> seen(static_cast<std::size_t>(n) + 1);
    Reach(next, s, seen);
    r[s] = std::move(seen);
  }
  return r;
}

bool TGraph::IsPath(const TV& S, const TV& F) const {
  const int s = Num(S);
  const int f = Num(F);
  if (s == 0 || f == 0) return false;
  std::vector<bool> seen(static_cast<std::size_t>(VCount()) + 1);
  Reach(Successors(*this), s, seen);
  // A vertex reaches itself, so S equal to F gives true without a loop.
  return seen[f];
}

}  // namespace uz
