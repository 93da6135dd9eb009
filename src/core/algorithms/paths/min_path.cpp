#include "core/algorithms/paths/min_path.h"

#include <functional>
#include <queue>
#include <span>
#include <utility>

#include "core/captions.h"

namespace uz {

namespace {

// The graph in index form. For every vertex the edges leaving it and those entering it, in
// edge order, each paired with the first edge stored between the same two vertices (whose
// weight the method uses, as GetE finds it); both lists are flat, vertex x's part running
// from start[x] to start[x + 1].
struct PathIndex {
  struct Arc {
    std::int32_t other;  // head of a leaving edge, tail of an entering one
    std::int32_t first;  // number of the first edge from the tail to the head
  };
  std::vector<std::uint32_t> outStart, inStart;
  std::vector<Arc> out, in;
  std::vector<std::int64_t> weight;  // by edge number

  std::span<const Arc> Out(std::int32_t x) const {
    return {out.data() + outStart[x], outStart[x + 1] - outStart[x]};
  }
  std::span<const Arc> In(std::int32_t y) const {
    return {in.data() + inStart[y], inStart[y + 1] - inStart[y]};
  }
};

PathIndex BuildIndex(const TGraph& g, const TVertexIndex& num) {
  auto lookup = [&](const TV& v) -> std::int32_t { return num.Of(v); };
  const int n = g.VCount();
  const int m = g.ECount();
  PathIndex index;
  index.weight.resize(static_cast<std::size_t>(m) + 1);
  std::vector<std::int32_t> tail(static_cast<std::size_t>(m) + 1), head(tail.size());
  index.outStart.assign(static_cast<std::size_t>(n) + 2, 0);
  index.inStart.assign(static_cast<std::size_t>(n) + 2, 0);
  for (int j = 1; j <= m; ++j) {
    index.weight[j] = g.E[j]->ves;
    tail[j] = lookup(g.E[j]->p1);
    head[j] = lookup(g.E[j]->p2);
    if (tail[j] == 0 || head[j] == 0) continue;  // an end outside the graph: no label
    ++index.outStart[tail[j] + 1];
    ++index.inStart[head[j] + 1];
  }
  for (int x = 1; x <= n; ++x) {
    index.outStart[x + 1] += index.outStart[x];
    index.inStart[x + 1] += index.inStart[x];
  }
  index.out.resize(index.outStart[n + 1]);
  index.in.resize(index.inStart[n + 1]);
  std::vector<std::uint32_t> outFill(index.outStart.begin(), index.outStart.end() - 1);
  std::vector<std::uint32_t> inFill(index.inStart.begin(), index.inStart.end() - 1);
  for (int j = 1; j <= m; ++j)
    if (tail[j] != 0 && head[j] != 0) index.out[outFill[tail[j]]++] = {head[j], j};
  // The first edge of each pair: per tail, the earliest of its leaving edges to each head.
  std::vector<std::int32_t> firstTo(static_cast<std::size_t>(n) + 1, 0), first(tail.size(), 0);
  for (std::int32_t x = 1; x <= n; ++x) {
    auto arcs = std::span<PathIndex::Arc>(index.out.data() + index.outStart[x],
                                          index.outStart[x + 1] - index.outStart[x]);
    for (auto& arc : arcs) {
      if (firstTo[arc.other] == 0) firstTo[arc.other] = arc.first;
      first[arc.first] = firstTo[arc.other];
      arc.first = firstTo[arc.other];
    }
    for (const auto& arc : arcs) firstTo[arc.other] = 0;
  }
  for (int j = 1; j <= m; ++j)
    if (tail[j] != 0 && head[j] != 0) index.in[inFill[head[j]]++] = {tail[j], first[j]};
  return index;
}

// True when f can be reached from s along the arcs.
bool Reachable(const PathIndex& index, int n, std::int32_t s, std::int32_t f) {
  std::vector<std::uint8_t> seen(static_cast<std::size_t>(n) + 1, 0);
  std::vector<std::int32_t> stack{s};
  seen[s] = 1;
  while (!stack.empty()) {
    const std::int32_t x = stack.back();
    stack.pop_back();
    for (const auto& arc : index.Out(x))
      if (!seen[arc.other]) {
        seen[arc.other] = 1;
        stack.push_back(arc.other);
      }
  }
  return seen[f] != 0;
}

// One run of the labelling method. Bounded: labels start at kMinPathNoLabel and only labels
// below it are chosen, as the method states. Unbounded: a vertex without a label is never
// chosen and labels have no upper limit.
struct Labelling {
  std::vector<std::int64_t> L;
  std::vector<std::uint8_t> known, permanent;
  std::vector<std::int32_t> pred, predEdge;  // the relaxation that last set each label
  bool ended = false;                        // false: the bounded method would run forever
};

Labelling Label(const PathIndex& index, int n, std::int32_t s, std::int32_t f, bool bounded,
                MinPathTrace* trace) {
  if (trace) trace->Start(s, false, bounded);
  Labelling lab;
  const std::size_t size = static_cast<std::size_t>(n) + 1;
  lab.L.assign(size, kMinPathNoLabel);
  lab.known.assign(size, bounded ? 1 : 0);
  lab.permanent.assign(size, 0);
  lab.pred.assign(size, 0);
  lab.predEdge.assign(size, 0);
  lab.L[s] = 0;
  lab.known[s] = 1;
  lab.permanent[s] = 1;
  // Tentative labels by (label, number): the top is what the scan in vertex order would
  // choose, the lowest label and among equal ones the lowest number. Stale entries are
  // skipped when they come up.
  using Entry = std::pair<std::int64_t, std::int32_t>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> tentative;
  std::int32_t x = s;
  for (;;) {
    for (const auto& arc : index.Out(x)) {
      const std::int32_t w = arc.other;
      if (lab.permanent[w]) continue;
      const std::int64_t candidate = index.weight[arc.first] + lab.L[x];
      if (lab.known[w] && candidate > lab.L[w]) continue;
      lab.L[w] = candidate;
      lab.known[w] = 1;
      lab.pred[w] = x;
      lab.predEdge[w] = arc.first;
      tentative.push({candidate, w});
      if (trace) trace->Relaxed(x, w, arc.first, candidate);
    }
    while (!tentative.empty() && (lab.permanent[tentative.top().second] ||
                                  lab.L[tentative.top().second] != tentative.top().first))
      tentative.pop();
    std::int32_t chosen = 0;
    if (!tentative.empty() && (!bounded || tentative.top().first < kMinPathNoLabel))
      chosen = tentative.top().second;
    else if (bounded && !lab.permanent[1])
      chosen = 1;  // the scan found nothing and keeps its starting index
    if (chosen != 0) {
      lab.permanent[chosen] = 1;
      x = chosen;
      if (trace) trace->Selected(chosen, lab.L[chosen] >= kMinPathNoLabel && bounded);
    } else if (!lab.permanent[f]) {
      // Nothing can change any more: the bounded method would choose vertex 1 for ever.
      // (Unbounded, this cannot happen while f is reachable.)
      return lab;
    }
    if (lab.permanent[f]) {
      lab.ended = true;
      return lab;
    }
  }
}

struct Path {
  std::vector<std::int32_t> vertices;  // f first
  std::vector<std::int32_t> edges;
};

// The walk back as the method states; false where it would go on for ever.
bool WalkBack(const PathIndex& index, const Labelling& lab, std::int32_t s, std::int32_t f,
              Path& path, MinPathTrace* trace) {
  if (trace) trace->Walk(false);
  std::vector<std::uint8_t> held(lab.L.size(), 0);
  path.vertices.assign(1, f);
  path.edges.clear();
  held[f] = 1;
  for (std::int32_t y = f; y != s;) {
    std::int32_t from = 0, edge = 0;
    for (const auto& arc : index.In(y))
      if (lab.known[arc.other] && lab.L[arc.other] + index.weight[arc.first] == lab.L[y]) {
        from = arc.other;
        edge = arc.first;
        break;
      }
    if (from == 0 || held[from]) return false;
    held[from] = 1;
    path.vertices.push_back(from);
    path.edges.push_back(edge);
    if (trace) trace->Back(y, from, edge);
    y = from;
  }
  return true;
}

// The path along the remembered predecessors; false when the chain breaks off at a vertex
// whose label no relaxation set.
bool FollowPredecessors(const Labelling& lab, std::int32_t s, std::int32_t f, Path& path,
                        MinPathTrace* trace) {
  if (trace) trace->Walk(true);
  path.vertices.assign(1, f);
  path.edges.clear();
  for (std::int32_t y = f; y != s; y = lab.pred[y]) {
    // Each predecessor became permanent before the vertex it labels, so the chain has no
    // cycle; the bound only guards against a broken invariant.
    if (lab.pred[y] == 0 || path.edges.size() >= lab.L.size()) return false;
    path.vertices.push_back(lab.pred[y]);
    path.edges.push_back(lab.predEdge[y]);
    if (trace) trace->Back(y, lab.pred[y], lab.predEdge[y]);
  }
  return true;
}

// The vertices on a way from s to f: reached from s and reaching f.
std::vector<std::uint8_t> OnAWay(const PathIndex& index, int n, std::int32_t s, std::int32_t f) {
  auto sweep = [&](std::int32_t from, bool forward) {
    std::vector<std::uint8_t> seen(static_cast<std::size_t>(n) + 1, 0);
    std::vector<std::int32_t> stack{from};
    seen[from] = 1;
    while (!stack.empty()) {
      const std::int32_t x = stack.back();
      stack.pop_back();
      for (const auto& arc : forward ? index.Out(x) : index.In(x))
        if (!seen[arc.other]) {
          seen[arc.other] = 1;
          stack.push_back(arc.other);
        }
    }
    return seen;
  };
  std::vector<std::uint8_t> way = sweep(s, true);
  const std::vector<std::uint8_t> back = sweep(f, false);
  for (std::size_t v = 0; v < way.size(); ++v) way[v] &= back[v];
  return way;
}

bool HasNegativeWeight(const PathIndex& index) {
  for (const auto& arc : index.out)
    if (index.weight[arc.first] < 0) return true;
  return false;
}

// Bellman–Ford over the vertices on a way from s to f. Every vertex on a way is reached from
// s, so a pass that still lowers a label after as many passes as those vertices means a
// negative cycle among them; so does a cycle of the predecessor chains, looked for after every
// pass. `cycle` then holds it (vertices and edges backwards).
struct BellmanFord {
  Labelling lab;
  bool negativeCycle = false;
  Path cycle;
  std::int64_t cycleWeight = 0;
};

BellmanFord LabelBellmanFord(const PathIndex& index, int n, std::int32_t s, std::int32_t f,
                             MinPathTrace* trace) {
  if (trace) trace->Start(s, true, false);
  BellmanFord bf;
  Labelling& lab = bf.lab;
  const std::size_t size = static_cast<std::size_t>(n) + 1;
  lab.L.assign(size, kMinPathNoLabel);
  lab.known.assign(size, 0);
  lab.permanent.assign(size, 0);
  lab.pred.assign(size, 0);
  lab.predEdge.assign(size, 0);
  lab.L[s] = 0;
  lab.known[s] = 1;
  const std::vector<std::uint8_t> way = OnAWay(index, n, s, f);
  std::vector<std::int32_t> members;
  for (std::int32_t v = 1; v <= n; ++v)
    if (way[v]) members.push_back(v);
  const int passes = static_cast<int>(members.size());
  // A vertex whose label has not gone down since its edges were last taken cannot lower any
  // head now: skipping it changes no step of the pass.
  std::vector<std::uint8_t> lowered(size, 0);
  lowered[s] = 1;
  std::vector<std::int32_t> seenIn(size, 0);  // the round of the cycle search that saw a vertex
  std::int32_t onCycle = 0;
  for (int pass = 1; pass <= passes && onCycle == 0; ++pass) {
    bool changed = false;
    std::int32_t last = 0;  // the last vertex whose label went down
    for (std::int32_t x : members) {
      if (!lowered[x]) continue;
      lowered[x] = 0;
      for (const auto& arc : index.Out(x)) {
        const std::int32_t w = arc.other;
        if (!way[w]) continue;
        const std::int64_t candidate = lab.L[x] + index.weight[arc.first];
        if (lab.known[w] && candidate >= lab.L[w]) continue;
        lab.L[w] = candidate;
        lab.known[w] = 1;
        lab.pred[w] = x;
        lab.predEdge[w] = arc.first;
        lowered[w] = 1;
        changed = true;
        last = w;
        if (trace) trace->Relaxed(x, w, arc.first, candidate);
      }
    }
    if (trace) trace->Pass(pass, changed);
    if (!changed) {
      for (std::int32_t v : members) lab.permanent[v] = lab.known[v];
      lab.ended = true;
      return bf;
    }
    // A cycle of the predecessor chains always weighs less than 0, and one closes at the
    // latest when the last pass still lowers a label: then `passes` predecessors back from the
    // last lowered vertex lie on it. Looking after every pass finds most cycles far earlier.
    if (pass == passes) {
      onCycle = last;
      for (int k = 0; k < passes && onCycle != 0; ++k) onCycle = lab.pred[onCycle];
      break;
    }
    for (std::int32_t v : members) {
      std::int32_t y = v;
      while (y != 0 && seenIn[y] == 0) {
        seenIn[y] = v;
        y = lab.pred[y];
      }
      if (y != 0 && seenIn[y] == v) {
        onCycle = y;
        break;
      }
    }
    for (std::int32_t v : members) seenIn[v] = 0;
  }
  bf.negativeCycle = true;
  if (onCycle == 0) return bf;  // not reached: see above
  std::int32_t v = onCycle;
  do {
    bf.cycle.vertices.push_back(v);
    bf.cycle.edges.push_back(lab.predEdge[v]);
    bf.cycleWeight += index.weight[lab.predEdge[v]];
    v = lab.pred[v];
  } while (v != onCycle && bf.cycle.vertices.size() <= size);
  if (trace) trace->NegativeCycle(bf.cycle.vertices, bf.cycle.edges, bf.cycleWeight);
  return bf;
}

PGraph MakePathGraph(const TGraph& graph, const Path& path) {
  auto result = std::make_shared<TGraph>(*graph.col);
  for (std::int32_t v : path.vertices) result->V.push_back(graph.V[v]);
  for (std::int32_t e : path.edges) result->E.push_back(graph.E[e]);
  return result;
}

// The labelling (or Bellman–Ford), the walk back and the path graph, for s and f of the
// index.
std::int8_t Search(const TGraph& graph, const PathIndex& index, std::int32_t s, std::int32_t f,
                   PGraph& G, std::int64_t& LengthMinPath, MinPathTrace* trace) {
  const int n = graph.VCount();
  Path path;
  auto walk = [&](const Labelling& lab) {
    return lab.ended &&
           (WalkBack(index, lab, s, f, path, trace) || FollowPredecessors(lab, s, f, path, trace));
  };
  if (s != f && HasNegativeWeight(index)) {
    BellmanFord bf = LabelBellmanFord(index, n, s, f, trace);
    if (bf.negativeCycle) {
      G = MakePathGraph(graph, bf.cycle);
      LengthMinPath = bf.cycleWeight;
      return kMinPathNegativeCycle;
    }
    if (!walk(bf.lab)) return kMinPathNoPath;  // not reached: f is on the way
    G = MakePathGraph(graph, path);
    LengthMinPath = bf.lab.L[f];
    return kMinPathFound;
  }
  Labelling lab = Label(index, n, s, f, true, trace);
  bool found = walk(lab);
  if (!found) {
    // The bounded labels mistook a path of kMinPathNoLabel or more for none: label again
    // without the bound, where every label comes from a relaxation.
    lab = Label(index, n, s, f, false, trace);
    found = walk(lab);
  }
  if (!found) return kMinPathNoPath;  // unreachable after IsPath; kept for safety
  G = MakePathGraph(graph, path);
  LengthMinPath = lab.L[f];
  return kMinPathFound;
}

}  // namespace

std::int8_t SearchMinPath(const TGraph& graph, const TV& S, const TV& F, PGraph& G,
                          std::int64_t& LengthMinPath, MinPathTrace* trace) {
  if (!graph.Vzves || !graph.Orgraph) return kMinPathWrongGraph;
  const TVertexIndex num(graph);
  const std::int32_t s = num.Of(S), f = num.Of(F);
  if (s == 0 || f == 0) return kMinPathNoPath;
  const PathIndex index = BuildIndex(graph, num);
  const int n = graph.VCount();
  // Reachability as IsPath decides it, on the index already built.
  if (!Reachable(index, n, s, f)) return kMinPathNoPath;
  return Search(graph, index, s, f, G, LengthMinPath, trace);
}

std::int8_t SearchMinPath(const TGraph& graph, const TV& S, const TV& F, PGraph& G,
                          std::int64_t& LengthMinPath) {
  return SearchMinPath(graph, S, F, G, LengthMinPath, nullptr);
}

MinPathLine MinPathResultLine(std::int8_t code, const PGraph& G, std::int64_t length) {
  switch (code) {
    case kMinPathFound:
      return {captions::kMinPathLength + std::to_string(length), G};
    case kMinPathNegativeCycle:
      return {captions::kMinPathNegativeCycle + std::to_string(length), G};
    case kMinPathWrongGraph:
      return {captions::kMinPathWrongGraph, nullptr};
    default:
      return {captions::kMinPathNoPath, nullptr};
  }
}

std::vector<MinPathLine> BtnMinPathClick(const TGraph& graph, const TV& start, const TV& end) {
  if (!start || !end) return {};
  PGraph path;
  std::int64_t length = 0;
  const std::int8_t code = SearchMinPath(graph, start, end, path, length);
  return {MinPathResultLine(code, path, length)};
}

}  // namespace uz
