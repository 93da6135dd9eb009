#include "core/route.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/captions.h"

namespace uz {

namespace {

// The graph in index form: ends of every edge by vertex number, and for every vertex the
// edges a route may leave it by, in edge order, with the vertex each one leads to.
struct RouteIndex {
  struct Step {
    std::int32_t edge;
    std::int32_t to;
  };
  std::vector<std::int32_t> p1, p2;     // by edge number, 0 for an end outside the graph
  std::vector<std::vector<Step>> next;  // by vertex number
};

RouteIndex BuildIndex(const TGraph& G) {
  std::unordered_map<const TVC*, std::int32_t> number;
  number.reserve(G.V.size());
  for (int i = 1; i <= G.VCount(); ++i) number.emplace(G.V[i].get(), i);
  auto lookup = [&](const TV& v) -> std::int32_t {
    auto it = number.find(v.get());
    return it == number.end() ? 0 : it->second;
  };
  RouteIndex index;
  const int m = G.ECount();
  index.p1.assign(static_cast<std::size_t>(m) + 1, 0);
  index.p2.assign(static_cast<std::size_t>(m) + 1, 0);
  index.next.resize(static_cast<std::size_t>(G.VCount()) + 1);
  for (int j = 1; j <= m; ++j) {
    const std::int32_t a = lookup(G.E[j]->p1);
    const std::int32_t b = lookup(G.E[j]->p2);
    index.p1[j] = a;
    index.p2[j] = b;
    if (a == 0 || b == 0) continue;
    index.next[a].push_back({j, b});
    // An undirected edge is left from either end; a loop is listed once, as GetIncE does.
    if (!G.Orgraph && b != a) index.next[b].push_back({j, a});
  }
  return index;
}

// What the caption of a stored route needs: the edge ends, to walk the route again.
struct RouteText {
  std::vector<std::int32_t> p1, p2;
  bool directed = false;

  std::string operator()(const TResultStore& store, std::size_t i) const {
    std::string text = RouteClassName(store.Tag(i), directed);
    std::int32_t x = store.Vertices(i)[0];
    text += 'v';
    text += std::to_string(x);
    for (std::int32_t e : store.Edges(i)) {
      x = (p1[e] == x) ? p2[e] : p1[e];
      text += " e";
      text += std::to_string(e);
      text += " v";
      text += std::to_string(x);
    }
    return text;
  }
};

// Asks for a stop often, pumps and reports progress about every 10 ms.
class Watch {
 public:
  explicit Watch(const SearchControl& control) : control_(control), last_(Clock::now()) {}
  // True when the search is to stop now.
  bool Tick(std::size_t found) {
    if (++steps_ % 4096 != 0) return false;
    const auto now = Clock::now();
    if (now - last_ >= std::chrono::milliseconds(10)) {
      last_ = now;
      control_.PumpMessages();
      control_.Progress(found);
    }
    return control_.StopRequested();
  }

 private:
  using Clock = std::chrono::steady_clock;
  const SearchControl& control_;
  Clock::time_point last_;
  std::uint32_t steps_ = 0;
};

// The continuations of a route, in edge order, from incidence lists and used-edge flags;
// for graphs of any size.
class ListFrontier {
 public:
  ListFrontier(const RouteIndex& index, int L)
      : index_(index), tryNext_(static_cast<std::size_t>(L) + 1), used_(index.p1.size(), 0) {}
  void Enter(int depth, std::int32_t) { tryNext_[depth] = 0; }
  // Takes the next unused edge at x (the route's end at this depth); false when none is left.
  bool Next(int depth, std::int32_t x, RouteIndex::Step& step) {
    const auto& steps = index_.next[x];
    std::uint32_t k = tryNext_[depth];
    while (k < steps.size() && used_[steps[k].edge]) ++k;
    if (k == steps.size()) return false;
    tryNext_[depth] = k + 1;
    step = steps[k];
    used_[step.edge] = 1;
    return true;
  }
  void Release(std::int32_t edge) { used_[edge] = 0; }

 private:
  const RouteIndex& index_;
  std::vector<std::uint32_t> tryNext_;
  std::vector<std::uint8_t> used_;
};

// The same for graphs of at most 64 edges, with edge e as bit e − 1: the edges at each
// vertex and the used ones are masks, so the next continuation is the lowest bit left.
class MaskFrontier {
 public:
  MaskFrontier(const RouteIndex& index, int L)
      : ends_(index.p1.size()),
        at_(index.next.size(), 0),
        left_(static_cast<std::size_t>(L) + 1, 0) {
    for (std::size_t e = 1; e < ends_.size(); ++e) ends_[e] = index.p1[e] ^ index.p2[e];
    for (std::size_t x = 1; x < index.next.size(); ++x)
      for (const auto& step : index.next[x]) at_[x] |= Bit(step.edge);
  }
  void Enter(int depth, std::int32_t x) { left_[depth] = at_[x] & ~used_; }
  bool Next(int depth, std::int32_t x, RouteIndex::Step& step) {
    std::uint64_t& left = left_[depth];
    if (left == 0) return false;
    const auto edge = static_cast<std::int32_t>(std::countr_zero(left)) + 1;
    left &= left - 1;
    used_ |= Bit(edge);
    step = {edge, ends_[edge] ^ x};  // the end of the edge that is not x
    return true;
  }
  void Release(std::int32_t edge) { used_ &= ~Bit(edge); }

 private:
  static std::uint64_t Bit(std::int32_t edge) { return std::uint64_t{1} << (edge - 1); }
  std::vector<std::int32_t> ends_;  // p1 xor p2 of each edge
  std::vector<std::uint64_t> at_;
  std::vector<std::uint64_t> left_;  // by depth: the continuations not yet tried
  std::uint64_t used_ = 0;
};

// The depth-first enumeration itself, for either frontier.
template <typename Frontier>
SearchEnd Enumerate(const RouteIndex& index, int L, Frontier& frontier,
                    const SearchControl& control, TResultStore& routes) {
  const auto n = static_cast<std::int32_t>(index.next.size()) - 1;
  const auto m = static_cast<int>(index.p1.size()) - 1;
  // The route being extended: its ends by depth and what each step changed, so that going
  // back undoes exactly that.
  std::vector<std::int32_t> at(static_cast<std::size_t>(L) + 1);
  std::vector<std::uint8_t> appended(static_cast<std::size_t>(L) + 1);
  std::vector<std::uint8_t> repeatBefore(static_cast<std::size_t>(L) + 1);
  std::vector<std::int32_t> edges(static_cast<std::size_t>(L));
  // The route's vertices in the order first reached; `count` of them are in use.
  std::vector<std::int32_t> vertices(static_cast<std::size_t>(std::min(n, L + 1)) + 1);
  std::size_t count = 0;
  std::vector<std::uint8_t> inRoute(static_cast<std::size_t>(n) + 1, 0);
  Watch watch(control);

  // The steps below avoid branches where they can: which way a depth-first search goes is
  // hard to predict.
  for (std::int32_t s = 1; s <= n; ++s) {
    if (index.next[s].empty()) continue;
    vertices[0] = s;
    count = 1;
    inRoute[s] = 1;
    bool repeat = false;
    int depth = 0;
    at[0] = s;
    frontier.Enter(0, s);
    for (;;) {
      if (watch.Tick(routes.size())) return SearchEnd::kStopped;
      RouteIndex::Step step;
      if (depth == L) {
        if (routes.size() >= control.resultLimit) return SearchEnd::kLimit;
        const bool closed = at[L] == s;
        const bool allVertices = static_cast<int>(count) == n;
        routes.Add(std::span<const std::int32_t>(vertices.data(), count), edges, repeat ? 1 : 0,
                   ClassifyRoute(closed, repeat, allVertices, L == m));
      } else if (frontier.Next(depth, at[depth], step)) {
        const std::int32_t y = step.to;
        const bool fresh = !inRoute[y];
        edges[depth] = step.edge;
        repeatBefore[depth] = repeat;
        appended[depth] = fresh;
        inRoute[y] = 1;
        vertices[count] = y;
        count += fresh;
        // The edge that closes the cycle on the start is no repeat.
        repeat |= !fresh & !(y == s && depth + 1 == L);
        ++depth;
        at[depth] = y;
        frontier.Enter(depth, y);
        continue;
      }
      // This route is finished or cannot go on: take back its last edge.
      if (depth == 0) break;
      --depth;
      frontier.Release(edges[depth]);
      inRoute[at[depth + 1]] &= static_cast<std::uint8_t>(!appended[depth]);
      count -= appended[depth];
      repeat = repeatBefore[depth];
    }
    inRoute[s] = 0;
  }
  return SearchEnd::kComplete;
}

}  // namespace

std::int32_t ClassifyRoute(bool closed, bool repeat, bool allVertices, bool allEdges) {
  std::int32_t kind;
  if (repeat)
    kind = allEdges ? kRouteEulerian : kRouteRepeating;
  else if (allVertices)
    kind = allEdges ? kRouteHamEulerian : kRouteHamiltonian;
  else
    kind = allEdges ? kRouteEulerian : kRouteSimple;
  return closed ? kind : kind + kRouteOpen;
}

const char* RouteClassName(std::int32_t routeClass, bool directed) {
  using namespace captions;
  static constexpr const char* kUndirected[] = {
      kRouteEulerCycle, kRouteCycle, kRouteHamEulerCycle, kRouteHamCycle, kRouteSimpleCycle,
      kRouteEulerPath,  kRoutePath,  kRouteHamEulerPath,  kRouteHamPath,  kRouteSimplePath};
  static constexpr const char* kDirected[] = {
      kRouteEulerContour,  kRouteContour,     kRouteHamEulerContour, kRouteHamContour,
      kRouteSimpleContour, kRouteEulerOrPath, kRouteOrPath,          kRouteHamEulerOrPath,
      kRouteHamOrPath,     kRouteSimpleOrPath};
  if (routeClass < 0 || routeClass >= 2 * kRouteOpen) return "";
  return directed ? kDirected[routeClass] : kUndirected[routeClass];
}

SearchEnd SearchRoutes(const TGraph& G, int L, const SearchControl& control, TResultStore& routes) {
  routes.clear();
  routes.orgraph = false;
  routes.vzves = false;
  RouteIndex index = BuildIndex(G);
  auto text = std::make_shared<RouteText>();
  text->p1 = index.p1;
  text->p2 = index.p2;
  text->directed = G.Orgraph;
  routes.formatter = [text](const TResultStore& store, std::size_t i) { return (*text)(store, i); };

  const int m = G.ECount();
  if (L < 1 || L > m) return routes.end = SearchEnd::kComplete;
  if (m <= 64) {
    MaskFrontier frontier(index, L);
    return routes.end = Enumerate(index, L, frontier, control, routes);
  }
  ListFrontier frontier(index, L);
  return routes.end = Enumerate(index, L, frontier, control, routes);
}

PGraph MaterializeRoute(const TGraph& G, const TResultStore& routes, std::size_t i) {
  PGraph route = routes.Materialize(G, i);
  const auto vertices = routes.Vertices(i);
  const auto edges = routes.Edges(i);
  // The end is the head of the last edge or, in an undirected route, its end that is not
  // the vertex before; walk the route to find it.
  std::int32_t x = vertices.empty() ? 0 : vertices[0];
  for (std::int32_t e : edges) {
    const TRC& edge = *G.E[e];
    x = (edge.p1 == G.V[x]) ? G.Num(edge.p2) : G.Num(edge.p1);
  }
  if (x > 0) route->V[0] = G.V[x];
  return route;
}

}  // namespace uz
