#include "core/hamilton.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/connectivity.h"
#include "core/search_clock.h"

namespace uz {

namespace {

// The graph as simple neighbour lists from 0: out[v] the vertices an edge leads to from v
// (every neighbour when undirected), in[v] those it comes from; loops and repeats dropped.
struct Simple {
  int n = 0;
  bool directed = false;
  std::vector<std::vector<int>> out;
  std::vector<std::vector<int>> in;
  std::unordered_map<std::uint64_t, int> edge;  // (from, to) → its lowest-numbered edge

  int EdgeOf(int a, int b) const {
    if (!directed && a > b) std::swap(a, b);
    return edge.at((static_cast<std::uint64_t>(a) << 32) | static_cast<std::uint32_t>(b));
  }
  bool Joined(int a, int b) const {
    if (!directed && a > b) std::swap(a, b);
    return edge.count((static_cast<std::uint64_t>(a) << 32) | static_cast<std::uint32_t>(b)) != 0;
  }
};

Simple MakeSimple(const TGraph& g) {
  Simple s;
  s.n = g.VCount();
  s.directed = g.Orgraph;
  s.out.resize(static_cast<std::size_t>(s.n));
  s.in.resize(static_cast<std::size_t>(s.n));
  const EdgeEnds ends = NumberEdgeEnds(g);
  for (int j = 1; j <= g.ECount(); ++j) {
    int a = ends.p1[j] - 1, b = ends.p2[j] - 1;
    if (a < 0 || b < 0 || a == b) continue;
    if (!s.directed && a > b) std::swap(a, b);
    if (!s.edge.emplace((static_cast<std::uint64_t>(a) << 32) | static_cast<std::uint32_t>(b), j)
             .second)
      continue;
    s.out[a].push_back(b);
    s.in[b].push_back(a);
    if (!s.directed) s.out[b].push_back(a), s.in[a].push_back(b);
  }
  for (auto& l : s.out) std::sort(l.begin(), l.end());
  for (auto& l : s.in) std::sort(l.begin(), l.end());
  return s;
}

// Vertices from 0 as a walk of the graph's numbers, with the edges between them.
TWalk ToWalk(const Simple& s, const std::vector<int>& order, bool closed) {
  TWalk w;
  for (std::size_t i = 0; i < order.size(); ++i) {
    w.vertices.push_back(order[i] + 1);
    if (i + 1 < order.size()) w.edges.push_back(s.EdgeOf(order[i], order[i + 1]));
  }
  if (closed && !order.empty()) {
    w.edges.push_back(s.EdgeOf(order.back(), order.front()));
    w.vertices.push_back(order.front() + 1);
  }
  return w;
}

// A cycle from vertex 0, undirected towards the lower neighbour.
std::vector<int> CanonicalCycle(const Simple& s, std::vector<int> order) {
  std::rotate(order.begin(), std::min_element(order.begin(), order.end()), order.end());
  if (!s.directed && order.size() > 2 && order[1] > order.back())
    std::reverse(order.begin() + 1, order.end());
  return order;
}

std::vector<int> CanonicalPath(const Simple& s, std::vector<int> order) {
  if (!s.directed && !order.empty() && order.front() > order.back())
    std::reverse(order.begin(), order.end());
  return order;
}

// --- Dynamic programming over vertex sets ---

// ends[mask]: bit v set when some path through exactly the vertices of mask ends at v (from
// vertex 0 for a cycle, from anywhere for a path). False when stopped.
bool Subsets(const Simple& s, bool cycle, SearchClock& clock, std::vector<std::uint32_t>& ends,
             std::vector<int>& order) {
  const int n = s.n;
  const std::uint32_t full = (n == 32) ? ~0u : ((1u << n) - 1);
  std::vector<std::uint32_t> outMask(static_cast<std::size_t>(n), 0), inMask(outMask);
  for (int v = 0; v < n; ++v) {
    for (int w : s.out[v]) outMask[v] |= 1u << w;
    for (int w : s.in[v]) inMask[v] |= 1u << w;
  }
  ends.assign(std::size_t{1} << n, 0);
  if (cycle) {
    ends[1] = 1;
  } else {
    for (int v = 0; v < n; ++v) ends[std::size_t{1} << v] = 1u << v;
  }
  for (std::uint32_t mask = 1; mask <= full; ++mask) {
    if (!clock.Tick()) return false;
    std::uint32_t at = ends[mask];
    while (at) {
      const int v = std::countr_zero(at);
      at &= at - 1;
      std::uint32_t next = outMask[v] & ~mask;
      while (next) {
        const int w = std::countr_zero(next);
        next &= next - 1;
        ends[mask | (1u << w)] |= 1u << w;
      }
    }
    if (mask == full) break;
  }
  order.clear();
  std::uint32_t last = ends[full];
  if (cycle) last &= inMask[0] & ~1u;
  if (!last) return true;
  std::uint32_t mask = full;
  int v = std::countr_zero(last);
  order.push_back(v);
  while (std::popcount(mask) > 1) {
    const std::uint32_t before = mask & ~(1u << v);
    const int u = std::countr_zero(ends[before] & inMask[v]);
    order.push_back(u);
    mask = before;
    v = u;
  }
  std::reverse(order.begin(), order.end());
  return true;
}

// --- Backtracking ---

// One search for a cycle through every vertex of `s` from `start`. Run is false when stopped;
// `order` then or otherwise holds the cycle when one was found, and is empty when there is
// none.
class CycleSearch {
 public:
  CycleSearch(const Simple& s, int start, SearchClock& clock)
      : s_(s), n_(s.n), start_(start), clock_(clock) {
    onPath_.assign(static_cast<std::size_t>(n_), 0);
    seen_.assign(static_cast<std::size_t>(n_), 0);
    free_.resize(static_cast<std::size_t>(n_));
    freeOut_.resize(static_cast<std::size_t>(n_));
    for (int v = 0; v < n_; ++v) {
      free_[v] = static_cast<int>(s.in[v].size());
      freeOut_[v] = static_cast<int>(s.out[v].size());
    }
  }

  bool Run(std::vector<int>& order) {
    order.clear();
    onPath_[start_] = 1;
    path_.assign(1, start_);
    left_ = n_ - 1;
    for (int v = 0; v < n_; ++v)
      if (v != start_ && !Enough(v)) return true;
    if (!Reachable()) return true;
    struct Frame {
      int vertex;
      std::vector<int> candidates;
      std::size_t next = 0;
      bool descended = false;  // the path runs on through candidates[next − 1]
    };
    std::vector<Frame> frames;
    frames.push_back({start_, Candidates(start_)});
    while (!frames.empty()) {
      if (!clock_.Tick()) return false;
      Frame& f = frames.back();
      if (f.descended) {
        Retreat(f.vertex, f.candidates[f.next - 1]);
        f.descended = false;
      }
      if (f.next == f.candidates.size()) {
        frames.pop_back();
        continue;
      }
      const int u = f.vertex;
      const int w = f.candidates[f.next++];
      if (!Advance(u, w)) continue;
      if (left_ == 0) {
        if (Closes(w)) {
          order = path_;
          return true;
        }
        Retreat(u, w);
        continue;
      }
      f.descended = true;
      frames.push_back({w, Candidates(w)});
    }
    return true;
  }

 private:
  // Whether v, not on the path, can still be entered and left.
  bool Enough(int v) const {
    if (s_.directed) return free_[v] >= 1 && freeOut_[v] >= 1;
    return free_[v] >= 2;
  }
  bool Closes(int end) const { return s_.Joined(end, start_) && (s_.directed || end > first_); }

  // The vertices the end may go to, those with the fewest free neighbours first.
  std::vector<int> Candidates(int end) const {
    std::vector<int> c;
    for (int w : s_.out[end])
      if (!onPath_[w]) c.push_back(w);
    std::stable_sort(c.begin(), c.end(), [&](int a, int b) { return free_[a] < free_[b]; });
    return c;
  }

  // The vertices whose counts change when the end moves from u to w: u's neighbours lose u
  // (inside the path now; at the start, an undirected cycle's neighbours of the start below
  // the first step lose the start, as the cycle must come back from above), and in a directed
  // graph the vertices before w lose their way out into it.
  template <class Visit>
  void Affected(int u, int w, Visit visit) {
    if (s_.directed || u != start_) {
      for (int x : s_.out[u]) visit(free_[x]);
    } else {
      for (int x : s_.out[u])
        if (x < w) visit(free_[x]);
    }
    if (s_.directed)
      for (int x : s_.in[w]) visit(freeOut_[x]);
  }
  // The path goes on from its end u to w; false, and nothing changed, when that leaves no
  // way through the vertices off the path.
  bool Advance(int u, int w) {
    onPath_[w] = 1;
    path_.push_back(w);
    --left_;
    if (u == start_) first_ = w;
    Affected(u, w, [](int& count) { --count; });
    bool ok = true;
    const auto check = [&](const std::vector<int>& list) {
      for (int x : list)
        if (!onPath_[x] && !Enough(x)) ok = false;
    };
    check(s_.out[u]);
    if (s_.directed) check(s_.in[w]);
    if (ok) ok = Reachable();
    if (!ok) Retreat(u, w);
    return ok;
  }
  void Retreat(int u, int w) {
    Affected(u, w, [](int& count) { ++count; });
    if (u == start_) first_ = -1;
    ++left_;
    path_.pop_back();
    onPath_[w] = 0;
  }
  // Whether the vertices off the path can all be reached from its end through one another,
  // one of them leading back to the start, and (directed) all reach the start.
  bool Reachable() {
    if (left_ == 0) return true;
    const auto sweep = [&](int from, const std::vector<std::vector<int>>& links, bool& closes) {
      ++stamp_;
      queue_.assign(1, from);
      int count = 0;
      closes = false;
      for (std::size_t head = 0; head < queue_.size(); ++head) {
        for (int x : links[queue_[head]]) {
          if (x == start_ && head > 0) closes = true;
          if (onPath_[x] || seen_[x] == stamp_) continue;
          seen_[x] = stamp_;
          ++count;
          queue_.push_back(x);
        }
      }
      return count;
    };
    bool closes = false;
    if (sweep(path_.back(), s_.out, closes) != left_ || !closes) return false;
    if (s_.directed && sweep(start_, s_.in, closes) != left_) return false;
    return true;
  }

  const Simple& s_;
  int n_;
  int start_;
  SearchClock& clock_;
  std::vector<char> onPath_;
  std::vector<int> seen_;
  int stamp_ = 0;
  std::vector<int> queue_;
  std::vector<int> free_;     // undirected: neighbours not inside the path; directed: ways in
  std::vector<int> freeOut_;  // directed: ways out, to vertices off the path or the start
  std::vector<int> path_;
  int left_ = 0;
  int first_ = -1;  // the vertex after the start
};

// Sides of a connected undirected graph when it is bipartite; false otherwise or when it is
// not connected.
bool BipartiteSides(const Simple& s, int& a, int& b) {
  std::vector<int> side(static_cast<std::size_t>(s.n), -1);
  std::vector<int> stack{0};
  side[0] = 0;
  int reached = 1;
  bool bipartite = true;
  while (!stack.empty()) {
    const int u = stack.back();
    stack.pop_back();
    for (int w : s.out[u]) {
      if (side[w] < 0) {
        side[w] = 1 - side[u], ++reached, stack.push_back(w);
      } else if (side[w] == side[u]) {
        bipartite = false;
      }
    }
  }
  a = static_cast<int>(std::count(side.begin(), side.end(), 0));
  b = s.n - a;
  return bipartite && reached == s.n;
}

// The graph with one more vertex, joined both ways to every other: its Hamiltonian cycles
// are the Hamiltonian paths of `s` closed through it.
Simple WithHub(const Simple& s) {
  Simple h = s;
  const int hub = s.n;
  h.n = s.n + 1;
  h.out.emplace_back();
  h.in.emplace_back();
  for (int v = 0; v < s.n; ++v) {
    h.out[v].push_back(hub), h.in[v].push_back(hub);
    h.out[hub].push_back(v), h.in[hub].push_back(v);
    h.edge[(static_cast<std::uint64_t>(v) << 32) | static_cast<std::uint32_t>(hub)] = 0;
    if (s.directed)
      h.edge[(static_cast<std::uint64_t>(hub) << 32) | static_cast<std::uint32_t>(v)] = 0;
  }
  return h;
}

int LeastDegree(const Simple& s) {
  int best = 0;
  for (int v = 1; v < s.n; ++v)
    if (s.out[v].size() + s.in[v].size() < s.out[best].size() + s.in[best].size()) best = v;
  return best;
}

}  // namespace

THamilton FindHamilton(const TGraph& g, const SearchControl& control, HamiltonMethod method) {
  THamilton r;
  const Simple s = MakeSimple(g);
  if (s.n == 0) return r;
  if (s.n == 1) {
    r.path.vertices = {1};
    return r;
  }
  SearchClock clock(control);
  const bool subsets = s.n <= kHamiltonSubsetLimit && method != HamiltonMethod::kBacktracking;
  bool cycle = s.directed || s.n >= 3;
  bool path = true;
  int a = 0, b = 0;
  if (!s.directed) {
    if (BipartiteSides(s, a, b)) {
      cycle = cycle && a == b;
      path = std::abs(a - b) <= 1;
    }
  }
  std::vector<int> order;
  if (cycle) {
    bool done;
    if (subsets) {
      std::vector<std::uint32_t> ends;
      done = Subsets(s, true, clock, ends, order);
    } else {
      done = CycleSearch(s, LeastDegree(s), clock).Run(order);
    }
    if (!order.empty()) {
      order = CanonicalCycle(s, order);
      r.cycle = ToWalk(s, order, true);
      r.path = r.cycle;
      r.path.vertices.pop_back();
      r.path.edges.pop_back();
      return r;
    }
    if (!done) {
      r.end = SearchEnd::kStopped;
      return r;
    }
  }
  if (!path) return r;
  bool done;
  if (subsets) {
    std::vector<std::uint32_t> ends;
    done = Subsets(s, false, clock, ends, order);
  } else {
    const Simple h = WithHub(s);
    done = CycleSearch(h, s.n, clock).Run(order);
    if (!order.empty()) {
      order.erase(order.begin());  // the hub
    }
  }
  if (!order.empty()) r.path = ToWalk(s, CanonicalPath(s, order), false);
  if (!done) r.end = SearchEnd::kStopped;
  return r;
}

}  // namespace uz
