#include "core/algorithms/flow/max_flow.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <limits>
#include <queue>
#include <unordered_map>

#include "core/captions.h"

namespace uz {

namespace {

std::uint64_t PairKey(std::int32_t a, std::int32_t b) {
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32 |
         static_cast<std::uint32_t>(b);
}

// The first edge stored for each ordered pair (both orders for an undirected graph), as
// GetE finds it.
std::unordered_map<std::uint64_t, std::int32_t> FirstEdges(const TGraph& graph,
                                                           const TVertexIndex& num) {
  std::unordered_map<std::uint64_t, std::int32_t> first;
  for (int j = 1; j <= graph.ECount(); ++j) {
    const std::int32_t a = num.Of(graph.E[j]->p1);
    const std::int32_t b = num.Of(graph.E[j]->p2);
    if (a == 0 || b == 0) continue;
    first.emplace(PairKey(a, b), j);
    if (!graph.Orgraph) first.emplace(PairKey(b, a), j);
  }
  return first;
}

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
      while (PushOne()) {
      }
    }
  }

 private:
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

  // One path from s to t along the current arcs (an explicit stack of (vertex, arc)), its
  // least residual sent along it; false when the layering holds no path any more.
  bool PushOne() {
    std::vector<std::pair<std::int32_t, std::size_t>> path;
    std::int32_t x = s_;
    while (x != t_) {
      std::size_t& k = next_[x];
      while (k < net_.near[x].size() &&
             (level_[net_.near[x][k]] != level_[x] + 1 || Residual(x, k) <= 0))
        ++k;
      if (k < net_.near[x].size()) {
        path.emplace_back(x, k);
        x = net_.near[x][k];
        continue;
      }
      if (path.empty()) return false;
      x = path.back().first;  // a dead end: its parent moves on to its next arc
      path.pop_back();
      ++next_[x];
    }
    std::int64_t sent = std::numeric_limits<std::int64_t>::max();
    for (const auto& [v, k] : path) sent = std::min(sent, Residual(v, k));
    for (const auto& [v, k] : path) {
      std::int64_t& backward = net_.F[net_.near[v][k]][net_.back[v][k]];
      const std::int64_t taken = std::min(sent, backward);
      backward -= taken;
      net_.F[v][k] += sent - taken;
    }
    return true;
  }

  TStreamNetwork& net_;
  std::int32_t s_, t_;
  std::vector<int> level_;
  std::vector<std::size_t> next_;
};

// The network of one search in flat arrays: for every ordered pair of vertices that an edge
// joins an arc with its capacity C and flow F, the arcs of each vertex together and by
// increasing head (its neighbours in increasing number), each with the place of its reverse.
// The labelling and the shortest augmenting paths below count their work and choose exactly
// as TStreamNetwork's MarkStream and AddStream and the layered search do; only the layout
// differs.
class FlatNetwork {
 public:
  explicit FlatNetwork(const TGraph& graph) : n_(graph.VCount()) {
    NumberVertices(graph);
    const int m = graph.ECount();
    ends.assign(static_cast<std::size_t>(m) + 1, {0, 0});
    // (tail, head, edge, stored): one entry per edge end order; the first edge of a pair
    // gives its capacity, `stored` tells whether an edge runs that way (for reachability).
    struct Entry {
      std::uint64_t key;
      std::int32_t edge;
      bool capacity;
    };
    std::vector<Entry> entries;
    entries.reserve(static_cast<std::size_t>(m) * 2);
    for (int j = 1; j <= m; ++j) {
      const std::int32_t a = Number(graph.E[j]->p1);
      const std::int32_t b = Number(graph.E[j]->p2);
      ends[j] = {a, b};
      if (a == 0 || b == 0) continue;
      entries.push_back({PairKey(a, b), j, true});
      entries.push_back({PairKey(b, a), j, !graph.Orgraph});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& x, const Entry& y) { return x.key < y.key; });
    start.assign(static_cast<std::size_t>(n_) + 2, 0);
    firstArcOfEdge.assign(static_cast<std::size_t>(m) + 1, -1);
    for (std::size_t k = 0; k < entries.size();) {
      const std::uint64_t key = entries[k].key;
      const auto tail = static_cast<std::int32_t>(key >> 32);
      const auto head = static_cast<std::int32_t>(key & 0xffffffffu);
      std::int32_t edge = 0;  // the first edge that runs (or, undirected, lies) tail → head
      bool runs = false;
      for (; k < entries.size() && entries[k].key == key; ++k) {
        if (entries[k].capacity && (edge == 0 || entries[k].edge < edge)) edge = entries[k].edge;
        if (entries[k].capacity) runs = true;
      }
      const auto arc = static_cast<std::int32_t>(head_.size());
      head_.push_back(head);
      runs_.push_back(runs);
      capacity.push_back(edge ? graph.E[edge]->ves : 0);
      // GetE finds the first edge of the pair; in an undirected graph it serves both arcs,
      // its flow written from the arc along its stored direction.
      if (edge && ends[edge].first == tail && firstArcOfEdge[edge] < 0) firstArcOfEdge[edge] = arc;
      ++start[tail + 1];
    }
    for (int i = 1; i <= n_ + 1; ++i) start[i] += start[i - 1];
    flow.assign(head_.size(), 0);
    reverse.resize(head_.size());
    for (std::int32_t i = 1; i <= n_; ++i)
      for (std::int32_t a = start[i]; a < start[i + 1]; ++a) reverse[a] = Find(head_[a], i);
    ist.assign(static_cast<std::size_t>(n_) + 1, 0);
    stream.assign(static_cast<std::size_t>(n_) + 1, 0);
    words_ = static_cast<std::size_t>(n_) / 64 + 1;
    unscanned_.assign(words_, 0);
    summary_.assign(words_ / 64 + 1, 0);
  }

  // The vertex number of a handle (its first slot), 0 when it is not a vertex of the graph.
  std::int32_t Number(const TV& v) const {
    auto it = std::lower_bound(number_.begin(), number_.end(), std::make_pair(v.get(), 0),
                               [](const auto& x, const auto& y) { return x.first < y.first; });
    return it != number_.end() && it->first == v.get() ? it->second : 0;
  }

  // Whether t is reached from s along the stored directions (any direction when
  // undirected), as IsPath finds it.
  bool Reaches(std::int32_t s, std::int32_t t) const {
    std::vector<char> seen(static_cast<std::size_t>(n_) + 1, 0);
    std::vector<std::int32_t> todo{s};
    seen[s] = 1;
    while (!todo.empty()) {
      const std::int32_t v = todo.back();
      todo.pop_back();
      for (std::int32_t a = start[v]; a < start[v + 1]; ++a)
        if (runs_[a] && !seen[head_[a]]) {
          seen[head_[a]] = 1;
          todo.push_back(head_[a]);
        }
    }
    return seen[t] != 0;
  }

  // MarkStream on these arrays.
  bool Mark(std::int32_t s, std::int32_t t) {
    for (std::int32_t v : labelled_) ist[v] = 0, stream[v] = 0;
    labelled_.clear();
    Label(s, s, kStreamUnbounded);
    while (ist[t] == 0) {
      const std::int32_t x = PopLowest();
      if (x == 0) return false;
      ++work;
      const std::int64_t here = stream[x];
      for (std::int32_t a = start[x]; a < start[x + 1]; ++a) {
        ++work;
        const std::int32_t j = head_[a];
        if (ist[j] != 0) continue;
        const std::int64_t forward = capacity[a], backward = capacity[reverse[a]];
        if (forward == 0 && backward == 0) continue;
        if (flow[a] < forward)
          Label(j, x, std::min(here, forward - flow[a]));
        else if (flow[reverse[a]] > 0)
          Label(j, -x, std::min(here, flow[reverse[a]]));
      }
    }
    // The vertices left unscanned are not scanned by this labelling.
    std::fill(unscanned_.begin(), unscanned_.end(), 0);
    std::fill(summary_.begin(), summary_.end(), 0);
    return true;
  }

  // AddStream on these arrays.
  void Augment(std::int32_t s, std::int32_t t) {
    if (s == t) return;
    const std::int64_t d = stream[t];
    std::int32_t k = t;
    for (int steps = 0; steps <= n_; ++steps) {
      const std::int32_t from = ist[k] > 0 ? ist[k] : -ist[k];
      if (from == 0) return;
      if (ist[k] > 0)
        flow[Find(from, k)] += d;
      else
        flow[Find(k, from)] -= d;
      if (from == s) return;
      k = from;
    }
  }

  // Shortest augmenting paths in layers from the current flows to a maximum flow; a path is
  // sought depth first along the current arc of every vertex, with an explicit stack.
  void ShortestPaths(std::int32_t s, std::int32_t t) {
    std::vector<std::int32_t> level, queue, next, path;
    while (true) {
      level.assign(static_cast<std::size_t>(n_) + 1, -1);
      queue.assign(1, s);
      level[s] = 0;
      for (std::size_t q = 0; q < queue.size(); ++q) {
        const std::int32_t x = queue[q];
        for (std::int32_t a = start[x]; a < start[x + 1]; ++a)
          if (level[head_[a]] < 0 && Residual(a) > 0) {
            level[head_[a]] = level[x] + 1;
            queue.push_back(head_[a]);
          }
      }
      if (level[t] < 0) return;
      next.assign(start.begin(), start.end() - 1);
      while (true) {
        // One path from s to t, or none left in this layering.
        path.clear();
        std::int32_t x = s;
        bool found = false;
        while (true) {
          if (x == t) {
            found = true;
            break;
          }
          std::int32_t& a = next[x];
          while (a < start[x + 1] && (level[head_[a]] != level[x] + 1 || Residual(a) <= 0)) ++a;
          if (a < start[x + 1]) {
            path.push_back(a);
            x = head_[a];
            continue;
          }
          if (path.empty()) break;
          // x is a dead end: its parent moves on to its next arc.
          x = Tail(path.back());
          path.pop_back();
          ++next[x];
        }
        if (!found) break;
        std::int64_t sent = std::numeric_limits<std::int64_t>::max();
        for (std::int32_t a : path) sent = std::min(sent, Residual(a));
        for (std::int32_t a : path) {
          std::int64_t& backward = flow[reverse[a]];
          const std::int64_t taken = std::min(sent, backward);
          backward -= taken;
          flow[a] += sent - taken;
        }
      }
    }
  }

  std::vector<std::pair<std::int32_t, std::int32_t>> ends;  // vertex numbers of edge ends
  std::vector<std::int32_t> start;                          // arcs of vertex i: start[i]…
  std::vector<std::int32_t> reverse;
  std::vector<std::int64_t> capacity, flow;
  std::vector<std::int32_t> firstArcOfEdge;  // the arc whose flow edge j gets, or −1
  std::vector<std::int32_t> ist;
  std::vector<std::int64_t> stream;
  std::int64_t work = 0;

 private:
  void NumberVertices(const TGraph& graph) {
    number_.reserve(static_cast<std::size_t>(n_));
    for (int i = 1; i <= n_; ++i) number_.emplace_back(graph.V[i].get(), i);
    // The first slot of a handle held twice wins, as in Num.
    std::stable_sort(number_.begin(), number_.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    number_.erase(std::unique(number_.begin(), number_.end(),
                              [](const auto& x, const auto& y) { return x.first == y.first; }),
                  number_.end());
  }

  std::int64_t Residual(std::int32_t a) const {
    return std::max<std::int64_t>(capacity[a], 0) - flow[a] + flow[reverse[a]];
  }
  std::int32_t Tail(std::int32_t a) const { return head_[reverse[a]]; }
  std::int32_t Find(std::int32_t i, std::int32_t j) const {
    return static_cast<std::int32_t>(
        std::lower_bound(head_.begin() + start[i], head_.begin() + start[i + 1], j) -
        head_.begin());
  }
  void Label(std::int32_t v, std::int32_t from, std::int64_t amount) {
    ist[v] = from;
    stream[v] = amount;
    labelled_.push_back(v);
    unscanned_[v / 64] |= std::uint64_t{1} << (v % 64);
    summary_[v / 4096] |= std::uint64_t{1} << (v / 64 % 64);
  }
  // The lowest-numbered labelled vertex not yet scanned, taken out; 0 when there is none.
  std::int32_t PopLowest() {
    for (std::size_t s = 0; s < summary_.size(); ++s) {
      if (summary_[s] == 0) continue;
      const std::size_t w = s * 64 + static_cast<std::size_t>(std::countr_zero(summary_[s]));
      const int bit = std::countr_zero(unscanned_[w]);
      unscanned_[w] &= unscanned_[w] - 1;
      if (unscanned_[w] == 0) summary_[s] &= summary_[s] - 1;
      return static_cast<std::int32_t>(w * 64 + static_cast<std::size_t>(bit));
    }
    return 0;
  }

  int n_;
  std::vector<std::pair<const TVC*, std::int32_t>> number_;
  std::vector<std::int32_t> head_;
  std::vector<char> runs_;
  std::vector<std::int32_t> labelled_;
  std::size_t words_ = 1;
  std::vector<std::uint64_t> unscanned_, summary_;
};

}  // namespace

TStreamNetwork::TStreamNetwork(const TGraph& graph) {
  const TVertexIndex num(graph);
  const auto first = FirstEdges(graph, num);
  const std::size_t size = static_cast<std::size_t>(graph.VCount()) + 1;
  near.resize(size);
  for (const auto& [key, edge] : first) {
    const auto a = static_cast<std::int32_t>(key >> 32);
    const auto b = static_cast<std::int32_t>(key & 0xffffffffu);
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
                                     std::int64_t labellingWork, PGraph& Razr,
                                     std::int64_t& MaxStream) {
  if (!graph.Web) return kStreamNotWeb;
  FlatNetwork net(graph);
  const std::int32_t si = net.Number(s);
  const std::int32_t ti = net.Number(t);
  if (si == 0 || ti == 0 || !net.Reaches(si, ti)) return kStreamNoRoute;
  if (si != ti) {
    while (net.Mark(si, ti)) {
      net.Augment(si, ti);
      // The labelling method may need as many augmentations as the flow is large.
      if (net.work > labellingWork) net.ShortestPaths(si, ti);
    }
  }

  for (int j = 1; j <= graph.ECount(); ++j) {
    const std::int32_t arc = net.firstArcOfEdge[j];
    if (arc < 0) continue;
    const std::int64_t flow =
        graph.Orgraph ? net.flow[arc] : net.flow[arc] - net.flow[net.reverse[arc]];
    graph.E[j]->potok = static_cast<std::int32_t>(flow);
  }
  std::int64_t value = 0;
  if (si == ti) {
    value = 0;
  } else if (graph.Orgraph) {
    for (int j = 1; j <= graph.ECount(); ++j)
      if (graph.E[j]->p2 == t) value += graph.E[j]->potok;
  } else {
    for (std::int32_t a = net.start[ti]; a < net.start[ti + 1]; ++a)
      value += net.flow[net.reverse[a]] - net.flow[a];
  }

  auto cut = std::make_shared<TGraph>(*graph.col);
  if (si != ti) {
    auto marked = [&](std::int32_t i) { return i != 0 && net.ist[i] != 0; };
    for (int j = 1; j <= graph.ECount(); ++j)
      if (marked(net.ends[j].first) != marked(net.ends[j].second)) cut->E.push_back(graph.E[j]);
  }
  Razr = cut;
  MaxStream = value;
  return kStreamDone;
}

std::int8_t SearchMaxStreamAndRazrez(TGraph& graph, const TV& s, const TV& t, PGraph& Razr,
                                     std::int64_t& MaxStream) {
  return SearchMaxStreamAndRazrez(graph, s, t, kStreamLabellingWork, Razr, MaxStream);
}

void ShortestAugmentingPaths(TStreamNetwork& net, std::int32_t s, std::int32_t t) {
  if (s != t) ShortestPaths(net, s, t).Run();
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
