#include "core/algorithms/hamilton/hamilton.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "core/model/graph_numbers.h"
#include "core/search_control.h"

namespace uz {

namespace {

// The pacer the cycle and the path search share, and whether it was asked to stop.
struct Pace {
  SearchPacer pacer;
  bool longSteps = false;  // each step counts as a long one
  bool stopped = false;
  /// Counts a step; true once the search is to stop.
  bool Stop() {
    if (!stopped) stopped = longSteps ? pacer.LongTick(0) : pacer.Tick(0);
    return stopped;
  }
};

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
bool Subsets(const Simple& s, bool cycle, Pace& clock, std::vector<std::uint32_t>& ends,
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
    if (clock.Stop()) return false;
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

enum class Outcome {
  kFinished,  ///< `order` holds the cycle, or is empty when there is none
  kStopped,   ///< the caller asked to stop
  kBudget,    ///< the step budget ran out first
};

// One search for a cycle through every vertex of `s` from `start`, within `budget` steps
// (0: no limit).
class CycleSearch {
 public:
  CycleSearch(const Simple& s, int start, Pace& clock)
      : s_(s), n_(s.n), start_(start), clock_(clock) {
    onPath_.assign(static_cast<std::size_t>(n_), 0);
    seen_.assign(static_cast<std::size_t>(n_), 0);
    countIn_.assign(static_cast<std::size_t>(n_), 0);
    countOut_.assign(static_cast<std::size_t>(n_), 0);
    stampOf_.assign(static_cast<std::size_t>(n_), 0);
    disc_.assign(static_cast<std::size_t>(n_), 0);
    low_.assign(static_cast<std::size_t>(n_), 0);
    succ_.assign(static_cast<std::size_t>(n_), -1);
    pred_.assign(static_cast<std::size_t>(n_), -1);
    free_.resize(static_cast<std::size_t>(n_));
    freeOut_.resize(static_cast<std::size_t>(n_));
    for (int v = 0; v < n_; ++v) {
      free_[v] = static_cast<int>(s.in[v].size());
      freeOut_[v] = static_cast<int>(s.out[v].size());
    }
  }

  Outcome Run(std::vector<int>& order, std::uint64_t budget) {
    order.clear();
    onPath_[start_] = 1;
    path_.assign(1, start_);
    left_ = n_ - 1;
    for (int v = 0; v < n_; ++v)
      if (v != start_ && !Enough(v)) return Outcome::kFinished;
    if (!Forced() || !Reachable()) return Outcome::kFinished;
    struct Frame {
      int vertex;
      std::vector<int> candidates;
      std::size_t next = 0;
      bool descended = false;  // the path runs on through candidates[next − 1]
    };
    std::vector<Frame> frames;
    frames.push_back({start_, Candidates(start_)});
    while (!frames.empty()) {
      if (clock_.Stop()) return Outcome::kStopped;
      if (budget && budget-- == 1) return Outcome::kBudget;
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
          return Outcome::kFinished;
        }
        Retreat(u, w);
        continue;
      }
      f.descended = true;
      frames.push_back({w, Candidates(w)});
    }
    return Outcome::kFinished;
  }

 private:
  // Whether v, not on the path, can still be entered and left.
  bool Enough(int v) const {
    if (s_.directed) return free_[v] >= 1 && freeOut_[v] >= 1;
    return free_[v] >= 2;
  }
  bool Closes(int end) const { return s_.Joined(end, start_) && (s_.directed || end > first_); }

  // The vertices the end may go to, those with the fewest free neighbours first; only the
  // one that has no other way in, when there is one.
  std::vector<int> Candidates(int end) const {
    std::vector<int> c;
    if (forcedNext_ >= 0) return {forcedNext_};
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
    if (ok) ok = Forced() && Reachable();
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
  // Whether the edges that some vertex off the path cannot do without ask no vertex for more
  // than it can give: a vertex off the path has two places for an edge (undirected) or one
  // way in and one way out (directed); the end one way out, the start one way in. An
  // undirected vertex whose only two free neighbours are the end and the start would close
  // the cycle too early. Sets `forcedNext_` to the vertex the end must go to, if any.
  bool Forced() {
    ++stamp_;
    forcedNext_ = -1;
    const int end = path_.back();
    const auto free = [&](int y) { return !onPath_[y] || y == end || y == start_; };
    const auto claim = [&](std::vector<int>& count, int y, int x, int room) {
      if (stampOf_[y] != stamp_) stampOf_[y] = stamp_, countIn_[y] = 0, countOut_[y] = 0;
      if (++count[y] > room) return false;
      if (y == end && &count == &countIn_ && (s_.directed || end != start_)) forcedNext_ = x;
      return true;
    };
    for (int x = 0; x < n_; ++x) {
      if (onPath_[x]) continue;
      if (!s_.directed) {
        if (free_[x] != 2) continue;
        int ends = 0;
        for (int y : s_.out[x]) {
          if (!free(y) || (y == start_ && first_ >= 0 && x < first_)) continue;
          if (y == end || y == start_) ++ends;
          const int room = !onPath_[y] ? 2 : (end == start_ ? 2 : 1);
          if (!claim(countIn_, y, x, room)) return false;
        }
        if (ends == 2 && end != start_ && left_ > 1) return false;
        continue;
      }
      if (free_[x] == 1)
        for (int y : s_.in[x])
          if (!onPath_[y] || y == end)
            if (!claim(countIn_, y, x, 1)) return false;
      if (freeOut_[x] == 1)
        for (int y : s_.out[x])
          if (!onPath_[y] || y == start_)
            if (!claim(countOut_, y, x, 1)) return false;
    }
    return true;
  }

  // Whether the vertices off the path can all be reached from its end through one another,
  // one of them leading back to the start, and (directed) all reach the start.
  bool Reachable() {
    if (left_ == 0) return true;
    if (!s_.directed) return Biconnected();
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
    return !s_.directed || Matchable();
  }

  // Directed: the rest of the cycle gives every vertex that still needs a way out (those off
  // the path and the end) a different successor among those that still need a way in (those
  // off the path and the start), so such a matching must exist. The matching of the previous
  // step is kept where it still holds and completed by augmenting paths (Kuhn).
  bool Matchable() {
    const int end = path_.back();
    const auto needsOut = [&](int x) { return !onPath_[x] || x == end; };
    const auto needsIn = [&](int y) { return !onPath_[y] || y == start_; };
    // The end may not close the cycle while vertices are left off it.
    const auto allowed = [&](int x, int y) {
      return needsOut(x) && needsIn(y) && !(x == end && y == start_ && left_ > 0);
    };
    for (int x = 0; x < n_; ++x) {
      const int y = succ_[x];
      if (y >= 0 && !allowed(x, y)) succ_[x] = -1, pred_[y] = -1;
    }
    for (int y = 0; y < n_; ++y)
      if (pred_[y] >= 0 && succ_[pred_[y]] != y) pred_[y] = -1;
    for (int x = 0; x < n_; ++x) {
      if (!needsOut(x) || succ_[x] >= 0) continue;
      ++stamp_;
      // Depth-first search for an augmenting path from x, iterative.
      augment_.assign(1, {x, -1, 0});
      bool found = false;
      while (!augment_.empty() && !found) {
        DfsFrame& f = augment_.back();
        const auto& list = s_.out[f.v];
        if (f.next == list.size()) {
          augment_.pop_back();
          continue;
        }
        const int y = list[f.next++];
        if (!allowed(f.v, y) || seen_[y] == stamp_) continue;
        seen_[y] = stamp_;
        f.parent = y;  // the vertex this level is trying
        if (pred_[y] < 0) {
          found = true;
        } else {
          augment_.push_back({pred_[y], -1, 0});
        }
      }
      if (!found) return false;
      for (const DfsFrame& f : augment_) succ_[f.v] = f.parent, pred_[f.parent] = f.v;
    }
    return true;
  }

  // Undirected: the rest of the cycle is a path from the end to the start through every
  // vertex off the path, so those vertices with the end and the start, joined by one more
  // edge, have a Hamiltonian cycle: they must hang together without a cut vertex.
  bool Biconnected() {
    const int end = path_.back();
    const int size = left_ + (end == start_ ? 1 : 2);
    ++stamp_;
    int clock = 0;
    std::vector<DfsFrame>& stack = dfs_;
    stack.assign(1, {end, -1, 0});
    seen_[end] = stamp_;
    disc_[end] = low_[end] = ++clock;
    int rootChildren = 0;
    // The neighbours of v in that graph: the next from position k on, -1 when none is left.
    const auto neighbour = [&](int v, std::size_t& k) {
      const auto& list = s_.out[v];
      const bool joined = end != start_ && (v == end || v == start_);
      for (; k < list.size(); ++k) {
        const int y = list[k];
        if (onPath_[y] && y != end && y != start_) continue;
        if (joined && (y == end || y == start_)) continue;
        // The cycle comes back to the start from above its first step.
        if (first_ >= 0 && ((v == start_ && y < first_) || (y == start_ && v < first_))) continue;
        return list[k++];
      }
      if (joined && k == list.size()) {
        ++k;
        return v == end ? start_ : end;
      }
      return -1;
    };
    while (!stack.empty()) {
      DfsFrame& f = stack.back();
      const int y = neighbour(f.v, f.next);
      if (y < 0) {
        const int v = f.v, parent = f.parent;
        stack.pop_back();
        if (parent >= 0) {
          low_[parent] = std::min(low_[parent], low_[v]);
          if (stack.size() > 1 && low_[v] >= disc_[parent]) return false;  // a cut vertex
        }
        continue;
      }
      if (y == f.parent) continue;
      if (seen_[y] == stamp_) {
        low_[f.v] = std::min(low_[f.v], disc_[y]);
        continue;
      }
      seen_[y] = stamp_;
      disc_[y] = low_[y] = ++clock;
      if (stack.size() == 1 && ++rootChildren > 1) return false;
      stack.push_back({y, f.v, 0});
    }
    return clock == size;
  }

  const Simple& s_;
  int n_;
  int start_;
  Pace& clock_;
  std::vector<char> onPath_;
  std::vector<int> seen_;
  int stamp_ = 0;
  std::vector<int> queue_;
  std::vector<int> free_;     // undirected: neighbours not inside the path; directed: ways in
  std::vector<int> freeOut_;  // directed: ways out, to vertices off the path or the start
  std::vector<int> path_;
  int left_ = 0;
  int first_ = -1;  // the vertex after the start
  // `Forced`: how many vertices off the path need an edge from each vertex (undirected: any
  // edge; directed: its way out) and into it (directed), valid where stampOf_ = stamp_.
  std::vector<int> countIn_, countOut_, stampOf_;
  std::vector<int> disc_, low_;  // `Biconnected`
  struct DfsFrame {
    int v;
    int parent;
    std::size_t next;
  };
  std::vector<DfsFrame> dfs_;
  std::vector<int> succ_, pred_;   // `Matchable`: the matching, −1 where none
  std::vector<DfsFrame> augment_;  // `Matchable`: the augmenting path being searched
  int forcedNext_ = -1;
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

// Steps the backtracking takes on a graph the subset method could take before that method
// is used instead (about 30 ms; the subset method takes at most about 60 ms).
constexpr std::uint64_t kBacktrackingBudget = 1 << 15;

// A cycle through every vertex of s (for a path: of s with the hub), by `method`.
Outcome SearchCycle(const Simple& s, bool forPath, HamiltonMethod method, Pace& clock,
                    std::vector<int>& order) {
  const bool small = s.n <= kHamiltonSubsetLimit;
  const auto subsets = [&] {
    std::vector<std::uint32_t> ends;
    return Subsets(s, !forPath, clock, ends, order) ? Outcome::kFinished : Outcome::kStopped;
  };
  if (small && method == HamiltonMethod::kSubsets) return subsets();
  const std::uint64_t budget =
      small && method == HamiltonMethod::kAuto ? kBacktrackingBudget : std::uint64_t{0};
  Outcome outcome;
  if (forPath) {
    outcome = CycleSearch(WithHub(s), s.n, clock).Run(order, budget);
    if (!order.empty()) order.erase(order.begin());  // the hub
  } else {
    outcome = CycleSearch(s, LeastDegree(s), clock).Run(order, budget);
  }
  return outcome == Outcome::kBudget ? subsets() : outcome;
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
  // A backtracking step on a large graph takes long itself.
  Pace clock{SearchPacer(control), s.n > 1000};
  bool cycle = s.directed || s.n >= 3;
  bool path = true;
  int a = 0, b = 0;
  if (!s.directed && BipartiteSides(s, a, b)) {
    cycle = cycle && a == b;
    path = std::abs(a - b) <= 1;
  }
  std::vector<int> order;
  if (cycle) {
    const Outcome outcome = SearchCycle(s, false, method, clock, order);
    if (!order.empty()) {
      r.cycle = ToWalk(s, CanonicalCycle(s, order), true);
      r.path = r.cycle;
      r.path.vertices.pop_back();
      r.path.edges.pop_back();
      return r;
    }
    if (outcome == Outcome::kStopped) {
      r.end = SearchEnd::kStopped;
      return r;
    }
  }
  if (!path) return r;
  if (SearchCycle(s, true, method, clock, order) == Outcome::kStopped) r.end = SearchEnd::kStopped;
  if (!order.empty()) r.path = ToWalk(s, CanonicalPath(s, order), false);
  return r;
}

}  // namespace uz
