/*
 * Implements the editing, searching and structure tests of the graph model, and a hash table from
 * vertex objects to their numbers. Elements are compared by address and counted from slot 1; slot
 * 0 holds a scratch element that clearing and filtering must preserve, since the counts are the
 * array sizes less one. Single lookups scan the arrays, while work over all edges uses hashed
 * pairs or the vertex table to stay near linear.
 */
#include "core/model/graph.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <unordered_set>

#include "core/captions.h"

namespace uz {

namespace {

// Unordered pair of vertex objects, for the duplicate tests of undirected graphs.
struct PairHash {
  // The factor makes the hash depend on the order of the pair, so undirected callers must pass
  // both ends through Unordered first.
  std::size_t operator()(const std::pair<const TVC*, const TVC*>& p) const {
    return std::hash<const TVC*>()(p.first) * 31u ^ std::hash<const TVC*>()(p.second);
  }
};

std::pair<const TVC*, const TVC*> Unordered(const TVC* a, const TVC* b) {
  return a < b ? std::make_pair(a, b) : std::make_pair(b, a);
}

bool Follows(const TRC& e, const TV& ver, int flag) {
  if (flag == -1) return e.p2 == ver;
  if (flag == 1) return e.p1 == ver;
  return e.p1 == ver || e.p2 == ver;
}

}  // namespace

int RoundHalfEven(double value) {
  // nearbyint follows the current rounding mode, which is round-to-nearest-even by default.
  // Values beyond the int range (or NaN) are clamped: converting them would be undefined.
  const double r = std::nearbyint(value);
  // Written as a negation so that NaN, for which the comparison is false, also ends here.
  if (!(r > static_cast<double>(INT_MIN))) return INT_MIN;
  if (r > static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(r);
}

// col and row are declared before data_, so the storage uses the clamped sizes. A 2 × 3 matrix
// takes 3 · 4 = 12 cells, with entry (2, 3) last at 2 · 4 + 3 = 11.
TMatrixC::TMatrixC(int m, int n)
    : col(std::max(m, 0)),
      row(std::max(n, 0)),
      data_(static_cast<std::size_t>(col + 1) * static_cast<std::size_t>(row + 1), 0) {}

TGraph::TGraph(const Colorarray& settings) : col(&settings) {
  ResetScratch();
}

void TGraph::ResetScratch() {
  // Fresh objects matter after assign, which makes two graphs share their slot 0 elements.
  V.assign(1, std::make_shared<TVC>());
  E.assign(1, std::make_shared<TRC>());
}

void TGraph::Create() {
  Delete();
  ResetScratch();
  service = 0;
}

void TGraph::Delete() {
  // A moved-from graph can have empty arrays; slot 0 is then restored below, as VCount would
  // otherwise be -1.
  V.resize(std::min<std::size_t>(V.size(), 1));
  E.resize(std::min<std::size_t>(E.size(), 1));
  if (V.empty()) V.push_back(std::make_shared<TVC>());
  if (E.empty()) E.push_back(std::make_shared<TRC>());
}

void TGraph::assign(const TGraph& g) {
  if (&g == this) return;
  Create();
  V = g.V;
  E = g.E;
  Orgraph = g.Orgraph;
  Vzves = g.Vzves;
  comment = g.comment;
  service = g.service;
  Web = false;
  minOstov.reset();
}

void TGraph::Invert(const TGraph& G) {
  // G may be this graph's own source only through a copy; take what is needed first.
  TArrV vertices = G.V;
  const bool directed = G.Orgraph;
  std::unordered_set<std::pair<const TVC*, const TVC*>, PairHash> joined;
  // GetE on an undirected G matches either direction; on a directed G only V[i]→V[j].
  for (std::size_t j = 1; j < G.E.size(); ++j) {
    const TRC& e = *G.E[j];
    if (directed)
      joined.insert({e.p1.get(), e.p2.get()});
    else
      joined.insert(Unordered(e.p1.get(), e.p2.get()));
  }
  // G may be this very graph, so from here on only the copies taken above are used.
  Create();
  Orgraph = false;
  Vzves = false;
  Web = false;
  comment.clear();
  const int n = static_cast<int>(vertices.size()) - 1;
  V.resize(static_cast<std::size_t>(n) + 1);
  for (int i = 1; i <= n; ++i) {
    V[i] = vertices[i];
    // With three vertices and a single undirected edge between 1 and 2, new edges are made for (1,
    // 3) and (2, 3).
    for (int j = 1; j < i; ++j) {
      const auto key =
          directed ? std::make_pair<const TVC*, const TVC*>(vertices[i].get(), vertices[j].get())
                   : Unordered(vertices[i].get(), vertices[j].get());
      if (!joined.count(key)) AppendEdge(vertices[j], vertices[i]);
    }
  }
}

TV TGraph::Create(int x, int y) {
  auto v = std::make_shared<TVC>();
  v->x = x;
  v->y = y;
  v->color = kWhite;
  v->status = col->colorV;
  V.push_back(v);
  return v;
}

TR TGraph::AppendEdge(const TV& p1, const TV& p2) {
  auto e = std::make_shared<TRC>();
  e->p1 = p1;
  e->p2 = p2;
  e->status = col->colore;
  E.push_back(e);
  return e;
}

TR TGraph::Create(const TV& p1, const TV& p2) {
  // GetE matches both directions only when undirected: with 1→2 present, 2→1 is refused there but
  // allowed in a directed graph.
  if (p1 == p2 || GetE(p1, p2)) return nullptr;
  return AppendEdge(p1, p2);
}

bool TGraph::Add(const TV& ver) {
  if (ExistV(ver)) return false;
  V.push_back(ver);
  return true;
}

bool TGraph::Add(const TR& reb) {
  if (!reb || ExistE(reb)) return false;
  E.push_back(reb);
  return true;
}

bool TGraph::Delete(const TV& Ver) {
  const int i = Num(Ver);
  if (i == 0) return false;
  // Ver may refer to its own slot in V, so the edges go first; erasing the vertex earlier could
  // leave Ver naming its successor. The range starts after the scratch edge.
  E.erase(std::remove_if(E.begin() + 1, E.end(),
                         [&](const TR& e) { return e->p1 == Ver || e->p2 == Ver; }),
          E.end());
  V.erase(V.begin() + i);
  return true;
}

bool TGraph::Delete(const TR& Reb) {
  const int j = Num(Reb);
  if (j == 0) return false;
  E.erase(E.begin() + j);
  return true;
}

int TGraph::Num(const TV& ver) const {
  if (!ver) return 0;
  for (int i = 1; i <= VCount(); ++i)
    if (V[i] == ver) return i;
  return 0;
}

int TGraph::Num(const TR& reb) const {
  if (!reb) return 0;
  for (int j = 1; j <= ECount(); ++j)
    if (E[j] == reb) return j;
  return 0;
}

TR TGraph::GetE(const TV& p1, const TV& p2) const {
  for (int j = 1; j <= ECount(); ++j) {
    const TRC& e = *E[j];
    if ((e.p1 == p1 && e.p2 == p2) || (!Orgraph && e.p1 == p2 && e.p2 == p1)) return E[j];
  }
  return nullptr;
}

int TGraph::DegV(const TV& ver, int flag) const {
  int count = 0;
  for (int j = 1; j <= ECount(); ++j)
    if (Follows(*E[j], ver, flag)) ++count;
  return count;
}

std::vector<TR> TGraph::GetIncE(const TV& ver, int flag) const {
  std::vector<TR> result;
  for (int j = 1; j <= ECount(); ++j)
    if (Follows(*E[j], ver, flag)) result.push_back(E[j]);
  return result;
}

std::vector<TV> TGraph::GetIncV(const TV& ver, int flag) const {
  std::vector<TV> result;
  for (int j = 1; j <= ECount(); ++j) {
    const TRC& e = *E[j];
    if (!Follows(e, ver, flag)) continue;
    if (flag == -1)
      result.push_back(e.p1);
    else if (flag == 1)
      result.push_back(e.p2);
    else
      result.push_back(e.p1 == ver ? e.p2 : e.p1);
  }
  return result;
}

TArrV TGraph::GetIncV2(const TV& ver, int flag) const {
  TArrV result(1);
  for (auto& v : GetIncV(ver, flag)) result.push_back(std::move(v));
  return result;
}

TarrE TGraph::GetIncE2(const TV& ver, int flag) const {
  TarrE result(1);
  for (auto& e : GetIncE(ver, flag)) result.push_back(std::move(e));
  return result;
}

namespace {

// deg(v) of the regularity test for every vertex, in vertex order (index 0 unused).
std::vector<int> Degrees(const TGraph& g) {
  // One table for all edge ends keeps this O(n + m); Num would scan the vertices again for each
  // end.
  const TVertexIndex index(g);
  std::vector<int> deg(static_cast<std::size_t>(g.VCount()) + 1, 0);
  auto bump = [&](const TV& v) {
    if (const int i = index.Of(v); i > 0) ++deg[i];
  };
  for (int j = 1; j <= g.ECount(); ++j) {
    const TRC& e = *g.E[j];
    bump(e.p1);
    // An edge counts once at each end; a loop cannot occur.
    if (!g.Orgraph && e.p2 != e.p1) bump(e.p2);
  }
  return deg;
}

}  // namespace

bool TGraph::Odnorod() const {
  // Also covers the empty graph, where deg has only slot 0 and begin() + 2 would lie past its end.
  if (VCount() <= 1) return true;
  const auto deg = Degrees(*this);
  return std::all_of(deg.begin() + 2, deg.end(), [&](int d) { return d == deg[1]; });
}

bool TGraph::klika() const {
  if (!Odnorod()) return false;
  if (VCount() <= 1) return true;
  // Four vertices need degree 3. The degree shows completeness only while no loop or repeated edge
  // is present.
  return Degrees(*this)[1] == VCount() - 1;
}

void TGraph::CheckGraph() {
  if (Orgraph) return;
  std::unordered_set<std::pair<const TVC*, const TVC*>, PairHash> seen;
  TarrE kept(1, E[0]);
  for (int j = 1; j <= ECount(); ++j) {
    const TRC& e = *E[j];
    if (!e.p1 || !e.p2) continue;
    if (!seen.insert(Unordered(e.p1.get(), e.p2.get())).second) continue;
    kept.push_back(E[j]);
  }
  E = std::move(kept);
}

TVertexIndex::TVertexIndex(const TGraph& g) {
  // At most half full, so that a probe meets a free slot soon.
  std::size_t size = 2;
  while (size < 2 * (static_cast<std::size_t>(g.VCount()) + 1)) size *= 2;
  // size is a power of two, so the mask wraps a probe and the shift leaves exactly the index bits:
  // 3 vertices give 8 slots, shift 61 and homes 0 to 7. The minimum size of 2 keeps the shift
  // below 64.
  slots_.assign(size, {nullptr, 0});
  shift_ = 64 - std::countr_zero(size);
  const std::size_t mask = size - 1;
  for (int i = 1; i <= g.VCount(); ++i) {
    const TVC* v = g.V[i].get();
    if (!v) continue;
    for (std::size_t at = Home(v);; at = (at + 1) & mask) {
      if (slots_[at].first == v) break;  // held before: the first slot keeps its number
      if (!slots_[at].first) {
        slots_[at] = {v, i};
        break;
      }
    }
  }
}

std::size_t TVertexIndex::Home(const TVC* v) const {
  // Fibonacci hashing: the product's high bits mix all of the address.
  return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(v) * 0x9E3779B97F4A7C15ull) >>
                                  shift_);
}

// The search for an absent vertex ends at the first free slot, which exists because the table is
// at most half full.
int TVertexIndex::Of(const TVC* v) const {
  if (!v) return 0;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = Home(v);; at = (at + 1) & mask) {
    if (slots_[at].first == v) return slots_[at].second;
    if (!slots_[at].first) return 0;
  }
}

}  // namespace uz
