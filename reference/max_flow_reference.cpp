/*
 * Finds a maximum flow by repeated labelling. MarkStream spreads labels from the source over edges
 * that can still change their flow, and AddStream follows them back from the sink and shifts the
 * flow. When the sink can no longer be labelled, that last labelling separates the two sides of
 * the cut and the flows are copied from the matrix to the edges. Index 0 stays unused because 0
 * means no label.
 */
#include "reference/max_flow_reference.h"

#include <algorithm>

namespace uz::reference {

namespace {

constexpr std::int64_t kMaxInt = 2147483647;

// ist is 0 for an unlabelled vertex, +x when it was reached along x→j with capacity left, and −x
// when flow on j→x can be taken back. stream is the amount that can be brought this far.
struct TP {
  std::int64_t ist = 0;
  std::int64_t stream = 0;
};

using Matrix = std::vector<std::vector<std::int64_t>>;

// P must come in cleared. False means that no labelled vertex is left to scan; the labels are then
// kept for the cut.
bool MarkStream(int n, int si, int ti, const Matrix& C, const Matrix& F, std::vector<TP>& P) {
  std::vector<bool> scanned(static_cast<std::size_t>(n) + 1);
  P[si] = {si, kMaxInt};
  int x = si;
  while (P[ti].ist == 0) {
    for (int j = 1; j <= n; ++j) {
      if (P[j].ist != 0 || (C[x][j] == 0 && C[j][x] == 0)) continue;
      // With capacity 5, flow 3 and 4 available at x, j gets min(4, 5 − 3) = 2.
      if (F[x][j] < C[x][j])
        P[j] = {x, std::min(P[x].stream, C[x][j] - F[x][j])};
      else if (F[j][x] > 0)
        P[j] = {-x, std::min(P[x].stream, F[j][x])};
    }
    scanned[x] = true;
    x = 0;
    for (int i = 1; i <= n && x == 0; ++i)
      if (P[i].ist != 0 && !scanned[i]) x = i;
    if (x == 0) return false;
  }
  return true;
}

void AddStream(int si, int ti, Matrix& F, const std::vector<TP>& P) {
  const std::int64_t d = P[ti].stream;
  std::int64_t k = ti;
  for (;;) {
    const std::int64_t ist = P[k].ist;
    // A positive label adds flow to the edge into k; a negative one lowers the flow that leaves k.
    if (ist > 0)
      F[ist][k] += d;
    else
      F[k][-ist] -= d;
    const std::int64_t from = ist > 0 ? ist : -ist;
    if (from == si) return;
    k = from;
  }
}

}  // namespace

std::int8_t SearchMaxStreamAndRazrez(TGraph& graph, const TV& s, const TV& t, PGraph& Razr,
                                     std::int64_t& MaxStream, std::int64_t maxAugmentations,
                                     MaxStreamTrace* trace) {
  if (!graph.Web) return -1;
  if (!graph.IsPath(s, t)) return -2;
  const int n = graph.VCount();
  const std::size_t size = static_cast<std::size_t>(n) + 1;
  Matrix C(size, std::vector<std::int64_t>(size, 0));
  Matrix F = C;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      if (const TR e = graph.GetE(graph.V[i], graph.V[j])) C[i][j] = e->ves;
  const int si = graph.Num(s), ti = graph.Num(t);
  std::vector<TP> P;
  std::int64_t augmentations = 0;
  for (;;) {
    P.assign(size, TP{});
    if (!MarkStream(n, si, ti, C, F, P)) break;
    if (++augmentations > maxAugmentations) return kMaxStreamNoEnd;
    AddStream(si, ti, F, P);
  }
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      if (const TR e = graph.GetE(graph.V[i], graph.V[j]))
        e->potok = static_cast<std::int32_t>(F[i][j]);
  // Reads the flows just written, so it must follow the loop above.
  std::int64_t sum = 0;
  const TarrE in = graph.GetIncE2(t, -1);
  for (std::size_t j = 1; j < in.size(); ++j) sum += in[j]->potok;
  auto cut = std::make_shared<TGraph>(*graph.col);
  for (int j = 1; j <= graph.ECount(); ++j) {
    // An edge is in the cut when exactly one end is labelled, whichever way it points.
    const bool a = P[graph.Num(graph.E[j]->p1)].ist != 0;
    const bool b = P[graph.Num(graph.E[j]->p2)].ist != 0;
    if (a != b) cut->E.push_back(graph.E[j]);
  }
  Razr = cut;
  MaxStream = sum;
  if (trace) {
    trace->F = F;
    trace->labelled.assign(size, false);
    for (int i = 1; i <= n; ++i) trace->labelled[i] = P[i].ist != 0;
    trace->augmentations = augmentations;
  }
  return 1;
}

}  // namespace uz::reference
