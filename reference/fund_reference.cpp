/*
 * Derives fundamental cycles and cuts one component at a time, from the minimal spanning tree that
 * SearchMinOstov leaves in a copy of the component. Each edge outside the tree gives one cycle and
 * each tree edge gives one cut. Results are appended, and the count covers only those added by the
 * call.
 */
#include "reference/fund_reference.h"

#include "reference/connectivity_reference.h"
#include "reference/ostov_reference.h"

namespace uz::reference {

namespace {

// Runs visit(component, its minimal spanning tree) for every component of g in order.
template <typename Visit>
void ForEachComponentTree(const TGraph& g, Visit visit) {
  TArrG comps;
  SearchComponents(g, comps);
  for (std::size_t d = 1; d < comps.size(); ++d) {
    TGraph c(*g.col);
    c.assign(*comps[d]);
    SearchMinOstov(c);
    visit(c, c.minOstov);
  }
}

}  // namespace

int SearchFundCycles(const TGraph& g, TArrG& list) {
  if (list.empty()) list.push_back(nullptr);
  int count = 0;
  ForEachComponentTree(g, [&](const TGraph& c, const PGraph& t) {
    for (int k = 1; k <= c.ECount(); ++k) {
      const TR& e = c.E[k];
      if (t->ExistE(e)) continue;
      TGraph h(*g.col);
      h.assign(*t);
      h.E.push_back(e);
      TArrG trees;
      SearchOstovs(h, trees);
      auto z = std::make_shared<TGraph>(*g.col);
      // The tree with one chord has a single cycle, and an edge lies on it exactly when some
      // spanning tree lacks that edge. With tree 1-2, 2-3, 3-4 and chord 1-3, edge 3-4 is in all
      // three trees and stays out.
      for (int j = 1; j <= h.ECount(); ++j)
        for (std::size_t i = 1; i < trees.size(); ++i)
          if (!trees[i]->ExistE(h.E[j])) {
            z->E.push_back(h.E[j]);
            break;
          }
      for (int j = 1; j <= z->ECount(); ++j) {
        z->Add(z->E[j]->p1);
        z->Add(z->E[j]->p2);
      }
      list.push_back(z);
      ++count;
    }
  });
  return count;
}

int SearchFundRazrez(const TGraph& g, TArrG& list) {
  if (list.empty()) list.push_back(nullptr);
  int count = 0;
  ForEachComponentTree(g, [&](const TGraph& c, const PGraph& t) {
    for (int r = 1; r <= t->ECount(); ++r) {
      TGraph h(*g.col);
      h.assign(*t);
      h.Delete(t->E[r]);
      auto cut = std::make_shared<TGraph>(*g.col);
      for (int k = 1; k <= c.ECount(); ++k) {
        TGraph h2(*g.col);
        h2.assign(h);
        h2.Add(c.E[k]);
        h2.minOstov.reset();
        SearchMinOstov(h2);
        // SearchMinOstov sets minOstov only when it reaches every vertex, so this asks whether
        // edge k rejoins the two halves. The removed tree edge does so itself and is in its own
        // cut.
        if (h2.minOstov) cut->E.push_back(c.E[k]);
      }
      list.push_back(cut);
      ++count;
    }
  });
  return count;
}

}  // namespace uz::reference
