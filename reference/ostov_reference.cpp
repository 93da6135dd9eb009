/*
 * Finds spanning trees in two ways. SearchOstovs walks through all sets of n − 1 edges and keeps
 * those that SearchComponents finds connected, while SearchMinOstov grows one tree from V[1] by
 * the lightest frontier edge. Both name the chosen edges in the comment and put the weight sum in
 * service, added unsigned so that an overflow wraps.
 */
#include "reference/ostov_reference.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/captions.h"
#include "reference/connectivity_reference.h"

namespace uz::reference {

int LastSelected(const std::vector<bool>& selected, int p) {
  for (int q = p; q >= 1; --q)
    if (selected[q]) return q;
  return 0;
}

int NextCombination(std::vector<bool>& selected, int k, int p) {
  const int q = LastSelected(selected, p);
  if (k < 2 || q < p) {
    if (q >= p) return -1;
    selected[q] = false;
    selected[q + 1] = true;
    return 1;
  }
  // Position p is taken, so it is freed, the other k − 1 advance within 1..p − 1, and it returns
  // right after the last of them. For p = 4, {1, 4} becomes {2} and then {2, 3}.
  selected[p] = false;
  const int r = NextCombination(selected, k - 1, p - 1);
  selected[LastSelected(selected, p) + 1] = true;
  return r;
}

void SearchOstovs(const TGraph& g, TArrG& list) {
  list.assign(1, nullptr);
  const int n = g.VCount();
  const int m = g.ECount();
  std::vector<bool> selected(static_cast<std::size_t>(m) + 2, false);
  if (n - 1 > m) return;
  for (int j = 1; j <= n - 1; ++j) selected[j] = true;
  while (true) {
    TGraph t(*g.col);
    std::uint32_t service = 0;
    for (int j = 1; j <= m; ++j) {
      if (!selected[j]) continue;
      t.E.push_back(g.E[j]);
      t.comment += " e" + std::to_string(j);
      service += static_cast<std::uint32_t>(g.E[j]->ves);
    }
    t.service = static_cast<std::int32_t>(service);
    // Every vertex goes in, so one that no chosen edge touches counts as a component of its own.
    // With n − 1 edges, being connected is enough to be a tree.
    for (int v = 1; v <= n; ++v) t.V.push_back(g.V[v]);
    TArrG comps;
    SearchComponents(t, comps);
    if (comps.size() - 1 == 1) {
      auto tree = std::make_shared<TGraph>(*g.col);
      tree->assign(t);
      list.push_back(tree);
    }
    if (NextCombination(selected, n - 1, m) == -1) break;
  }
}

PGraph SearchMinOstov(TGraph& g) {
  auto t = std::make_shared<TGraph>(*g.col);
  g.minOstov.reset();
  if (g.VCount() == 0) return t;
  t->Add(g.V[1]);
  TarrE frontier = g.GetIncE2(g.V[1], 0);
  t->service = 0;
  std::uint32_t service = 0;
  while (true) {
    if (t->VCount() == g.VCount()) {
      g.minOstov = t;
      if (t->comment.empty()) t->comment = captions::kOstov;
      break;
    }
    // The frontier ran out before all vertices were reached: the partial tree is returned and
    // g.minOstov stays null, which callers can use as a connectivity test.
    if (frontier.size() <= 1) break;
    std::size_t best = 1;
    // The strict comparison gives ties to the earliest entry: weights 4, 2, 2 pick the second.
    for (std::size_t k = 2; k < frontier.size(); ++k)
      if (frontier[k]->ves < frontier[best]->ves) best = k;
    const TR e = frontier[best];
    t->Add(e);
    t->comment += " e" + std::to_string(g.Num(e));
    service += static_cast<std::uint32_t>(e->ves);
    t->service = static_cast<std::int32_t>(service);
    t->Add(e->p1);
    t->Add(e->p2);
    for (int j = 1; j <= g.ECount(); ++j) {
      const TR& f = g.E[j];
      if ((t->ExistV(f->p1) || t->ExistV(f->p2)) &&
          std::find(frontier.begin() + 1, frontier.end(), f) == frontier.end())
        frontier.push_back(f);
    }
    // Drops edges with both ends in the tree, the one just added among them; picking such an edge
    // later would close a cycle.
    frontier.erase(
        std::remove_if(frontier.begin() + 1, frontier.end(),
                       [&](const TR& f) { return t->ExistV(f->p1) && t->ExistV(f->p2); }),
        frontier.end());
  }
  return t;
}

}  // namespace uz::reference
