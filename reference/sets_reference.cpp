/*
 * Enumerates vertex sets by recursion on graph copies, each carrying its caption in `comment` and
 * a bit code of its vertices in `service`. Independent sets grow from one vertex upwards, while
 * dominating sets shrink from the full vertex set. Cliques are the independent sets of the
 * inverted graph, and the colouring repeatedly takes the independent set that covers the most
 * uncoloured vertices. Result lists keep a null slot 0, so numbering starts at 1.
 */
#include "reference/sets_reference.h"

#include <cmath>
#include <random>
#include <string>

namespace uz::reference {

namespace {

// Vertex k owns bit k and bit 0 stays unused: {v1, v3} has the code 2 + 8 = 10. Bit 31 would make
// the code negative, and the loops that halve a code while it is positive would stop at once.
std::int32_t Power2(int k) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(std::llround(std::pow(2.0, k))));
}

PGraph Copy(const TGraph& g) {
  auto copy = std::make_shared<TGraph>(*g.col);
  copy->assign(g);
  return copy;
}

bool CanAddNezav(const TGraph& G, const TMatrixC& A, const TGraph& S, int j) {
  for (int k = 1; k <= S.VCount(); ++k)
    if (A(G.Num(S.V[k]), j) != 0) return false;
  return true;
}

// Subset test on the vertex-set codes: q of the candidate, r of a listed set.
bool Contained(std::int32_t q, std::int32_t r) {
  // Compares the lowest bits and halves both codes; a bit found in q but not in r leaves q
  // nonzero. For q = 10, r = 14 runs q down to 0 (contained), while r = 6 runs out first and
  // leaves q = 1 (not contained).
  while (r > 0 && q > 0) {
    if (r % 2 == 0 && q % 2 == 1) break;
    r /= 2;
    q /= 2;
  }
  return q == 0;
}

void ExtendNezav(const TGraph& G, const TMatrixC& A, const TGraph& S, int last, TArrG& list) {
  bool extended = false;
  // Trying just the vertices after `last` builds each set once, in ascending order.
  for (int j = last + 1; j <= G.VCount(); ++j) {
    if (!CanAddNezav(G, A, S, j)) continue;
    PGraph T = Copy(S);
    T->Add(G.V[j]);
    T->comment += " v" + std::to_string(j);
    T->service += Power2(j);
    ExtendNezav(G, A, *T, j, list);
    extended = true;
  }
  if (extended) return;
  // A set that cannot grow upwards may still lack a smaller vertex, but then a larger set holding
  // it was found earlier. On the path 1-2-3, {v1, v3} is listed first, so {v3} is dropped here.
  for (std::size_t k = 1; k < list.size(); ++k)
    if (Contained(S.service, list[k]->service)) return;
  list.push_back(Copy(S));
}

void ReduceDomin(const TGraph& G, const TGraph& S, TArrG& list) {
  if (S.VCount() == 0) return;
  const int flag = G.Orgraph ? 1 : 0;
  for (int i = 1; i <= S.VCount(); ++i) {
    PGraph T = Copy(S);
    T->Delete(S.V[i]);
    T->service -= Power2(G.Num(S.V[i]));
    TGraph C(*G.col);
    for (int k = 1; k <= T->VCount(); ++k) {
      const TArrV next = G.GetIncV2(T->V[k], flag);
      for (std::size_t w = 1; w < next.size(); ++w) C.Add(next[w]);
      C.Add(T->V[k]);
    }
    // Once a vertex is left uncovered, removing more vertices cannot cover it again, so this
    // branch ends.
    if (C.VCount() != G.VCount()) continue;
    // Rebuilding the caption from the code puts the vertices in ascending order, so a set reached
    // by different orders of removal gets the same text and is recognised as listed.
    T->comment.clear();
    std::int32_t code = T->service;
    for (int k = 0; code > 0; ++k, code /= 2)
      if (code % 2 == 1) T->comment += " v" + std::to_string(k);
    bool listed = false;
    for (std::size_t k = 1; k < list.size() && !listed; ++k)
      listed = list[k]->comment == T->comment;
    if (listed) continue;
    list.push_back(Copy(*T));
    ReduceDomin(G, *Copy(*T), list);
  }
}

}  // namespace

void SearchNezav(const TGraph& G, TArrG& list) {
  list.assign(1, nullptr);
  const TMatrixC A = G.GetMatrixSm();
  for (int i = 1; i <= G.VCount(); ++i) {
    TGraph S(*G.col);
    S.comment = "v" + std::to_string(i);
    S.service = Power2(i);
    S.Add(G.V[i]);
    ExtendNezav(G, A, S, i, list);
  }
}

void SearchDomin(const TGraph& G, TArrG& list) {
  list.assign(1, nullptr);
  TGraph F(*G.col);
  for (int i = 1; i <= G.VCount(); ++i) {
    F.V.push_back(G.V[i]);
    F.service += Power2(i);
  }
  ReduceDomin(G, F, list);
}

void SearchKliki(const TGraph& G, TArrG& list) {
  list.assign(1, nullptr);
  TGraph H(*G.col);
  H.Invert(G);
  TArrG sets;
  SearchNezav(H, sets);
  if (sets.size() < 2) return;
  PGraph R = sets[1];
  for (std::size_t k = 1; k < sets.size(); ++k) {
    const PGraph& s = sets[k];
    // R is the last set accepted, at first sets[1], so the required size never falls: of sizes 3,
    // 4, 3 the last is skipped.
    if (s->VCount() < R->VCount() || s->VCount() < 3) continue;
    PGraph K = Copy(*s);
    K->E.resize(1);
    for (int b = 2; b <= K->VCount(); ++b)
      for (int a = 1; a <= b - 1; ++a) K->Add(G.GetE(K->V[b], K->V[a]));
    K->comment = "Клика " + std::to_string(K->VCount());
    list.push_back(K);
    R = s;
  }
}

std::int8_t Coloring(TGraph& G, std::uint64_t seed, std::int32_t& ChromaticNumber) {
  // A directed graph is refused before its colours or ChromaticNumber are touched.
  if (G.Orgraph) return -1;
  std::mt19937_64 generator(seed);
  const auto random = [&] { return static_cast<std::int32_t>(generator() >> 56); };
  TArrG sets;
  SearchNezav(G, sets);
  const int n = G.VCount();
  const int k = static_cast<int>(sets.size()) - 1;
  std::vector<std::vector<bool>> member(n + 1, std::vector<bool>(k + 1));
  for (int v = 1; v <= n; ++v)
    for (int s = 1; s <= k; ++s) member[v][s] = sets[s]->ExistV(G.V[v]);
  std::vector<bool> uncoloured(n + 1, true);
  int remaining = n;
  std::vector<std::int32_t> palette;
  ChromaticNumber = 0;
  int best = 1;
  while (remaining > 0) {
    int max = 0;
    // On a tie the first set wins. Each vertex starts a search in SearchNezav and so lies in some
    // listed set, which means every round colours at least one vertex and the loop ends.
    for (int s = 1; s <= k; ++s) {
      int count = 0;
      for (int v = 1; v <= n; ++v)
        if (member[v][s] && uncoloured[v]) ++count;
      if (count > max) {
        max = count;
        best = s;
      }
    }
    // The required distance shrinks as the graph grows: 5 vertices give 51. A candidate is drawn
    // again if one of the three low bytes of its difference from a palette colour is below that.
    const double t = 255.0 / n;
    std::int32_t candidate = 0;
    for (bool accepted = false; !accepted;) {
      const std::int32_t red = random();
      const std::int32_t green = random();
      const std::int32_t blue = random();
      candidate = red + 256 * green + 65536 * blue;
      accepted = true;
      for (std::int32_t p : palette) {
        const std::uint32_t d =
            static_cast<std::uint32_t>(p) - static_cast<std::uint32_t>(candidate);
        if ((d & 0xFF) < t || ((d >> 16) & 0xFF) < t || ((d >> 8) & 0xFF) < t) {
          accepted = false;
          break;
        }
      }
    }
    palette.push_back(candidate);
    for (int v = 1; v <= n; ++v)
      if (member[v][best] && uncoloured[v]) {
        G.V[v]->color = candidate;
        uncoloured[v] = false;
        --remaining;
      }
    ++ChromaticNumber;
  }
  return 1;
}

}  // namespace uz::reference
