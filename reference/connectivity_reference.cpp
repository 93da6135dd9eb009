/*
 * Searches components, strong components and blocks with plain matrix and copy methods. Each
 * search resets the list to one null slot, so results start at index 1, and the graphs put there
 * hold the handles of the vertices and edges of g. The block search leans on the component search:
 * it removes a vertex from a copy, counts the components left, and recurses into each piece until
 * no removal splits it.
 */
#include "reference/connectivity_reference.h"

#include <set>
#include <string>

#include "core/captions.h"

namespace uz::reference {

namespace {

struct ComponentVisit {
  const TGraph& g;
  const TMatrixC& a;
  const std::vector<std::vector<bool>>& s;
  std::vector<int>& mark;
  int c;
  TGraph& comp;

  // For a directed graph s holds the arcs both ways, so arcs are followed against their direction
  // too and the components are the weak ones.
  bool Adjacent(int r, int i) const { return g.Orgraph ? s[r][i] : a(r, i) == 1; }

  void Visit(int r) {
    mark[r] = c;
    comp.V.push_back(g.V[r]);
    for (int i = 1; i <= g.VCount(); ++i) {
      if (!Adjacent(r, i)) continue;
      // An edge is matched only from its p1 side, so it is stored once although both of its ends
      // get visited.
      for (int j = 1; j <= g.ECount(); ++j)
        if (g.E[j]->p1 == g.V[r] && g.E[j]->p2 == g.V[i]) {
          comp.E.push_back(g.E[j]);
          break;
        }
      if (mark[i] == 0) Visit(i);
    }
  }
};

}  // namespace

void SearchComponents(const TGraph& g, TArrG& list) {
  list.assign(1, nullptr);
  const int n = g.VCount();
  std::vector<int> mark(static_cast<std::size_t>(n) + 1, 0);
  const TMatrixC a = g.GetMatrixSm();
  std::vector<std::vector<bool>> s(static_cast<std::size_t>(n) + 1,
                                   std::vector<bool>(static_cast<std::size_t>(n) + 1, false));
  if (g.Orgraph)
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
        if (i != j && a(i, j) == 1) s[i][j] = s[j][i] = true;
  int c = 0;
  for (int r = 1; r <= n; ++r) {
    if (mark[r] != 0) continue;
    ++c;
    auto comp = std::make_shared<TGraph>(*g.col);
    ComponentVisit{g, a, s, mark, c, *comp}.Visit(r);
    comp->comment = captions::kComponent + std::to_string(c);
    list.push_back(comp);
  }
}

void SearchStrongComponents(const TGraph& g, TArrG& list) {
  list.assign(1, nullptr);
  if (!g.Orgraph) return;
  const int n = g.VCount();
  const TBoolMatrix r = g.SearchReachMatrix();
  std::vector<std::vector<unsigned char>> rows;
  for (int i = 1; i <= n; ++i) {
    std::vector<unsigned char> row(static_cast<std::size_t>(n) + 1, 0);
    for (int j = 1; j <= n; ++j) row[j] = r[i][j] && r[j][i];
    rows.push_back(row);
  }
  // Vertices of one strong component have equal rows, so the first row stays and later copies go.
  // If only 1 and 3 reach each other, rows 1 and 3 both read {1, 3} and row 3 is erased. After an
  // erase k stays, because the next row has moved into its place.
  for (std::size_t j = 0; j < rows.size(); ++j)
    for (std::size_t k = j + 1; k < rows.size();)
      if (rows[k] == rows[j])
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(k));
      else
        ++k;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    auto comp = std::make_shared<TGraph>(*g.col);
    for (int m = 1; m <= n; ++m) {
      if (!rows[k][m]) continue;
      comp->V.push_back(g.V[m]);
      for (int j = 1; j <= g.ECount(); ++j) {
        if (g.E[j]->p1 != g.V[m]) continue;
        const int head = g.Num(g.E[j]->p2);
        if (head != 0 && rows[k][head]) comp->E.push_back(g.E[j]);
      }
    }
    comp->comment = captions::kStrongComponent + std::to_string(k + 1);
    list.push_back(comp);
  }
}

void SplitDvusvyaz(const TGraph& g, const TGraph& h, TArrG& list) {
  bool split = false;
  for (int i = 1; i <= h.VCount(); ++i) {
    TGraph h2(*g.col);
    h2.assign(h);
    h2.Delete(h.V[i]);
    TArrG comps;
    SearchComponents(h2, comps);
    // Slot 0 is not a component. Fewer than two pieces means that V[i] is no cut vertex of h.
    if (comps.size() - 1 < 2) continue;
    for (std::size_t d = 1; d < comps.size(); ++d) {
      TGraph b(*g.col);
      b.assign(*comps[d]);
      // The cut vertex belongs to every piece, so it returns with its edges into that piece, taken
      // from h because h2 has lost them. On a path 1-2-3, removing 2 gives the pieces {1, 2} and
      // {3, 2}. Each piece lacks the vertices of the others, so the recursion ends.
      b.V.push_back(h.V[i]);
      for (int w = 1; w <= b.VCount(); ++w)
        if (TR e = h.GetE(h.V[i], b.V[w])) b.E.push_back(e);
      SplitDvusvyaz(g, b, list);
    }
    split = true;
  }
  if (split) return;
  // Every cut vertex is tried, so one block can be reached by several routes. Its sorted numbers
  // in g make a caption that does not depend on the route, and the caption serves as the key for
  // dropping repeats.
  std::set<int> numbers;
  for (int v = 1; v <= h.VCount(); ++v) numbers.insert(g.Num(h.V[v]));
  std::string comment;
  for (int v : numbers) comment += " v" + std::to_string(v);
  for (std::size_t k = 1; k < list.size(); ++k)
    if (list[k]->comment == comment) return;
  auto block = std::make_shared<TGraph>(*g.col);
  block->assign(h);
  block->comment = comment;
  block->service = 0;
  list.push_back(block);
}

void SearchDvusvyaz(const TGraph& g, TArrG& list) {
  list.assign(1, nullptr);
  TGraph h(*g.col);
  h.assign(g);
  SplitDvusvyaz(g, h, list);
}

}  // namespace uz::reference
