#include "reference/min_path_reference.h"

#include <vector>

namespace uz::reference {

namespace {

struct TLabels {
  std::int64_t L = 100000;
  bool ConstL = false;
};

}  // namespace

std::int8_t SearchMinPath(const TGraph& graph, const TV& S, const TV& F, PGraph& G,
                          std::int64_t& LengthMinPath) {
  if (!graph.Vzves || !graph.Orgraph) return -1;
  if (!graph.IsPath(S, F)) return -2;
  const int n = graph.VCount();
  std::vector<TLabels> labels(static_cast<std::size_t>(n) + 1);
  labels[graph.Num(S)] = {0, true};
  TV x = S;
  // Every round that does not repeat the one before makes one more label permanent, so
  // after n + 1 rounds the method only repeats itself.
  for (int round = 0;; ++round) {
    if (round > n + 1) return kMinPathNoEnd;
    const TArrV next = graph.GetIncV2(x, 1);
    for (std::size_t j = 1; j < next.size(); ++j) {
      const TV w = next[j];
      TLabels& lw = labels[graph.Num(w)];
      if (lw.ConstL) continue;
      const std::int64_t c = graph.GetE(x, w)->ves;
      if (c + labels[graph.Num(x)].L <= lw.L) lw.L = c + labels[graph.Num(x)].L;
    }
    std::int64_t minimum = 100000;
    int chosen = 1;
    for (int i = 1; i <= n; ++i)
      if (!labels[i].ConstL && labels[i].L < minimum) {
        chosen = i;
        minimum = labels[i].L;
      }
    x = graph.V[chosen];
    labels[chosen].ConstL = true;
    if (labels[graph.Num(F)].ConstL) break;
  }
  const std::int64_t length = labels[graph.Num(F)].L;
  auto path = std::make_shared<TGraph>(*graph.col);
  path->V.push_back(F);
  TV y = F;
  while (y != S) {
    // A path holds each vertex once; more steps than vertices means the walk goes round.
    if (path->VCount() > n) return kMinPathNoEnd;
    const TArrV from = graph.GetIncV2(y, -1);
    bool stepped = false;
    for (std::size_t j = 1; j < from.size(); ++j) {
      const TV u = from[j];
      const TR e = graph.GetE(u, y);
      if (labels[graph.Num(u)].L + e->ves == labels[graph.Num(y)].L) {
        path->V.push_back(u);
        path->E.push_back(e);
        y = u;
        stepped = true;
        break;
      }
    }
    if (!stepped) return kMinPathNoEnd;
  }
  G = path;
  LengthMinPath = length;
  return 1;
}

}  // namespace uz::reference
