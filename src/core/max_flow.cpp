/*
 * Computes a maximum flow between two vertices of a network and a cut that limits it. The graph is
 * turned into numbered neighbour lists with parallel arrays for capacity, flow and the position of
 * the reverse entry. Each round labels vertices outward from the source until the sink has a
 * label, then follows the labels back to change the flow; once the counted work passes a limit,
 * layered shortest paths continue from the flow reached. A last labelling round that misses the
 * sink leaves the labels that define the cut, and the flows are written back into the edges.
 */
#include "core/max_flow.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <queue>
#include <unordered_map>

#include "core/captions.h"

namespace uz {

namespace {

using VertexNumbers = std::unordered_map<const TVC*, std::int32_t>;

// Numbers start at 1, so 0 is free to mean "not in the graph". emplace keeps the first number of a
// handle held twice.
VertexNumbers NumberVertices(const TGraph& graph) {
  VertexNumbers num;
  num.reserve(graph.V.size());
  for (int i = 1; i <= graph.VCount(); ++i) num.emplace(graph.V[i].get(), i);
  return num;
}

std::int32_t Lookup(const VertexNumbers& num, const TV& v) {
  auto it = num.find(v.get());
  return it == num.end() ? 0 : it->second;
}

std::uint64_t PairKey(std::int32_t a, std::int32_t b) {
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32 |
         static_cast<std::uint32_t>(b);
}

// The first edge stored for each ordered pair (both orders for an undirected graph), as
// GetE finds it.
std::unordered_map<std::uint64_t, std::int32_t> FirstEdges(const TGraph& graph,
                                                           const VertexNumbers& num) {
  std::unordered_map<std::uint64_t, std::int32_t> first;
  for (int j = 1; j <= graph.ECount(); ++j) {
    const std::int32_t a = Lookup(num, graph.E[j]->p1);
    const std::int32_t b = Lookup(num, graph.E[j]->p2);
    if (a == 0 || b == 0) continue;
    // emplace does not overwrite, so the lowest edge number stays. In an undirected graph both
    // orders lead to one edge, which lends its capacity to either direction.
    first.emplace(PairKey(a, b), j);
    if (!graph.Orgraph) first.emplace(PairKey(b, a), j);
  }
  return first;
}

// Binary search, so near[i] must be sorted. When j is no neighbour this is only its insertion
// place, which Capacity and Flow check for.
std::size_t Place(const TStreamNetwork& net, std::int32_t i, std::int32_t j) {
  const auto& near = net.near[i];
  return static_cast<std::size_t>(std::lower_bound(near.begin(), near.end(), j) - near.begin());
}

// Shortest augmenting paths in layers (Dinic) from the current flows to a maximum flow.
// Pushing along x → j first takes back flow from j to x, then adds flow from x to j.
class ShortestPaths {
 public:
  ShortestPaths(TStreamNetwork& net, std::int32_t s, std::int32_t t) : net_(net), s_(s), t_(t) {}

  void Run() {
    while (Layer()) {
      next_.assign(net_.near.size(), 0);
      while (Push(s_, std::numeric_limits<std::int64_t>::max()) > 0) {
      }
    }
  }

 private:
  // Room from x to j is unused capacity plus flow from j to x that can be taken back. Capacity 5
  // with flow 3 out and 2 in gives 5 - 3 + 2 = 4.
  std::int64_t Residual(std::int32_t x, std::size_t k) const {
    const std::int32_t j = net_.near[x][k];
    return std::max<std::int64_t>(net_.C[x][k], 0) - net_.F[x][k] + net_.F[j][net_.back[x][k]];
  }

  bool Layer() {
    level_.assign(net_.near.size(), -1);
    std::queue<std::int32_t> queue;
    level_[s_] = 0;
    queue.push(s_);
    while (!queue.empty()) {
      const std::int32_t x = queue.front();
      queue.pop();
      for (std::size_t k = 0; k < net_.near[x].size(); ++k) {
        const std::int32_t j = net_.near[x][k];
        if (level_[j] < 0 && Residual(x, k) > 0) {
          level_[j] = level_[x] + 1;
          queue.push(j);
        }
      }
    }
    return level_[t_] >= 0;
  }

  std::int64_t Push(std::int32_t x, std::int64_t limit) {
    if (x == t_) return limit;
    // k is a reference into next_, so a neighbour that failed stays skipped until new layers are
    // made. A successful push returns before k advances, and the same edge is tried again.
    for (std::size_t& k = next_[x]; k < net_.near[x].size(); ++k) {
      const std::int32_t j = net_.near[x][k];
      const std::int64_t room = Residual(x, k);
      if (level_[j] != level_[x] + 1 || room <= 0) continue;
      const std::int64_t sent = Push(j, std::min(limit, room));
      if (sent == 0) continue;
      std::int64_t& backward = net_.F[j][net_.back[x][k]];
      // With 4 to send and 3 flowing from j to x, 3 are taken back and 1 is added forward.
      const std::int64_t taken = std::min(sent, backward);
      backward -= taken;
      net_.F[x][k] += sent - taken;
      return sent;
    }
    return 0;
  }

  TStreamNetwork& net_;
  std::int32_t s_, t_;
  std::vector<int> level_;
  std::vector<std::size_t> next_;
};

}  // namespace

TStreamNetwork::TStreamNetwork(const TGraph& graph) {
  const VertexNumbers num = NumberVertices(graph);
  const auto first = FirstEdges(graph, num);
  const std::size_t size = static_cast<std::size_t>(graph.VCount()) + 1;
  near.resize(size);
  for (const auto& [key, edge] : first) {
    const auto a = static_cast<std::int32_t>(key >> 32);
    const auto b = static_cast<std::int32_t>(key & 0xffffffffu);
    // Both ends list each other even for a directed edge, since flow may have to be withdrawn
    // against its direction. Sorting and unique remove the repeats.
    near[a].push_back(b);
    near[b].push_back(a);
  }
  C.resize(size);
  F.resize(size);
  back.resize(size);
  for (std::size_t i = 1; i < size; ++i) {
    auto& list = near[i];
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
    C[i].resize(list.size(), 0);
    F[i].assign(list.size(), 0);
    for (std::size_t k = 0; k < list.size(); ++k) {
      auto it = first.find(PairKey(static_cast<std::int32_t>(i), list[k]));
      if (it != first.end()) C[i][k] = graph.E[it->second]->ves;
    }
  }
  // Needs its own pass: finding i in a neighbour's list works only once that list is sorted and
  // free of repeats. Afterwards F[near[i][k]][back[i][k]] is the flow from that neighbour to i.
  for (std::size_t i = 1; i < size; ++i) {
    back[i].resize(near[i].size());
    for (std::size_t k = 0; k < near[i].size(); ++k)
      back[i][k] =
          static_cast<std::int32_t>(Place(*this, near[i][k], static_cast<std::int32_t>(i)));
  }
  labels.resize(size);
}

std::int64_t TStreamNetwork::Capacity(std::int32_t i, std::int32_t j) const {
  const std::size_t k = Place(*this, i, j);
  return k < near[i].size() && near[i][k] == j ? C[i][k] : 0;
}

std::int64_t TStreamNetwork::Flow(std::int32_t i, std::int32_t j) const {
  const std::size_t k = Place(*this, i, j);
  return k < near[i].size() && near[i][k] == j ? F[i][k] : 0;
}

bool MarkStream(TStreamNetwork& net, std::int32_t s, std::int32_t t) {
  for (std::int32_t v : net.labelled) net.labels[v] = {};
  net.labelled.clear();
  auto label = [&](std::int32_t v, std::int32_t ist, std::int64_t stream) {
    net.labels[v] = {ist, stream};
    net.labelled.push_back(v);
  };
  // Labelled vertices not yet scanned; each is labelled once, so each comes up once.
  std::priority_queue<std::int32_t, std::vector<std::int32_t>, std::greater<>> unscanned;
  label(s, s, kStreamUnbounded);
  unscanned.push(s);
  while (net.labels[t].ist == 0) {
    if (unscanned.empty()) return false;
    const std::int32_t x = unscanned.top();
    unscanned.pop();
    ++net.work;
    const auto& near = net.near[x];
    for (std::size_t k = 0; k < near.size(); ++k) {
      ++net.work;
      const std::int32_t j = near[k];
      if (net.labels[j].ist != 0) continue;
      const std::int64_t forward = net.C[x][k], backward = net.C[j][net.back[x][k]];
      if (forward == 0 && backward == 0) continue;
      const std::int64_t reverse = net.F[j][net.back[x][k]];
      // Unused capacity is preferred and recorded as x; otherwise flow from j to x can be
      // withdrawn, recorded as -x. If x can pass on 5 and the edge has capacity 7 and flow 4, j
      // gets min(5, 3) = 3.
      if (net.F[x][k] < forward)
        label(j, x, std::min(net.labels[x].stream, forward - net.F[x][k]));
      else if (reverse > 0)
        label(j, -x, std::min(net.labels[x].stream, reverse));
      else
        continue;
      unscanned.push(j);
    }
  }
  return true;
}

void AddStream(TStreamNetwork& net, std::int32_t s, std::int32_t t) {
  if (s == t) return;  // nothing can be sent from a vertex to itself
  const std::int64_t d = net.labels[t].stream;
  std::int32_t k = t;
  // A label chain is at most n long; the bound guards a chain that was never labelled.
  for (std::size_t steps = 0; steps < net.near.size(); ++steps) {
    // With ist = 3 the flow from 3 to k grows by d; with ist = -3 the flow from k to 3 shrinks by
    // d.
    const std::int32_t ist = net.labels[k].ist;
    if (ist == 0) return;
    if (ist > 0)
      net.F[ist][Place(net, ist, k)] += d;
    else
      net.F[k][Place(net, k, -ist)] -= d;
    const std::int32_t from = ist > 0 ? ist : -ist;
    if (from == s) return;
    k = from;
  }
}

std::int8_t SearchMaxStreamAndRazrez(TGraph& graph, const TV& s, const TV& t,
                                     std::int64_t literalWork, PGraph& Razr,
                                     std::int64_t& MaxStream) {
  if (!graph.Web) return kStreamNotWeb;
  // IsPath is also false for a vertex outside the graph, so both at() calls below find a number.
  if (!graph.IsPath(s, t)) return kStreamNoRoute;
  const VertexNumbers num = NumberVertices(graph);
  const std::int32_t si = num.at(s.get());
  const std::int32_t ti = num.at(t.get());
  TStreamNetwork net(graph);
  // With equal ends each labelling would succeed at once and AddStream would change nothing, so
  // the loop would not end.
  if (si != ti) {
    while (MarkStream(net, si, ti)) {
      AddStream(net, si, ti);
      // The labelling method may need as many augmentations as the flow is large.
      if (net.work > literalWork) ShortestPaths(net, si, ti).Run();
    }
  }

  const auto first = FirstEdges(graph, num);
  std::int64_t value = 0;
  for (int j = 1; j <= graph.ECount(); ++j) {
    TRC& e = *graph.E[j];
    const std::int32_t a = Lookup(num, e.p1);
    const std::int32_t b = Lookup(num, e.p2);
    // The network took each pair's capacity from its first edge, so that edge receives the flow.
    // The tests for 0 must come first, as at() throws for a pair without an entry.
    if (a == 0 || b == 0 || first.at(PairKey(a, b)) != j) continue;
    // An undirected edge gets the net flow, negative when it runs from p2 to p1: 1 forward and 4
    // back give -3.
    const std::int64_t flow = graph.Orgraph ? net.Flow(a, b) : net.Flow(a, b) - net.Flow(b, a);
    e.potok = static_cast<std::int32_t>(flow);
  }
  if (si == ti) {
    value = 0;
  } else if (graph.Orgraph) {
    for (int j = 1; j <= graph.ECount(); ++j)
      if (graph.E[j]->p2 == t) value += graph.E[j]->potok;
  } else {
    for (std::size_t k = 0; k < net.near[ti].size(); ++k)
      value += net.F[net.near[ti][k]][net.back[ti][k]] - net.F[ti][k];
  }

  auto cut = std::make_shared<TGraph>(*graph.col);
  if (si != ti) {
    // These labels come from the final, failed search: vertices that could still receive flow from
    // the source have one, the sink has none. An edge with exactly one labelled end joins the cut.
    auto marked = [&](const TV& v) {
      const std::int32_t i = Lookup(num, v);
      return i != 0 && net.labels[i].ist != 0;
    };
    for (int j = 1; j <= graph.ECount(); ++j)
      if (marked(graph.E[j]->p1) != marked(graph.E[j]->p2)) cut->E.push_back(graph.E[j]);
  }
  Razr = cut;
  MaxStream = value;
  return kStreamDone;
}

std::int8_t SearchMaxStreamAndRazrez(TGraph& graph, const TV& s, const TV& t, PGraph& Razr,
                                     std::int64_t& MaxStream) {
  return SearchMaxStreamAndRazrez(graph, s, t, kStreamLiteralWork, Razr, MaxStream);
}

WebClickResult BtnWebClick(TGraph& graph, const TV& s, const TV& t) {
  WebClickResult result;
  if (!s || !t) return result;
  result.run = true;
  PGraph cut;
  std::int64_t value = 0;
  switch (SearchMaxStreamAndRazrez(graph, s, t, cut, value)) {
    case kStreamDone:
      result.label = captions::kMaxStream + std::to_string(value);
      result.clearList = true;
      result.line = captions::kMinRazrez + std::to_string(value);
      result.cut = cut;
      break;
    case kStreamNotWeb:
      result.line = captions::kWebNotNetwork;
      break;
    default:
      result.line = captions::kWebNoRoute;
      break;
  }
  return result;
}

}  // namespace uz
