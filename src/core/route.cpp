#include "core/route.h"

#include <algorithm>
#include <chrono>
#include <memory>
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

  const int n = G.VCount();
  const int m = G.ECount();
  if (L < 1 || L > m) return routes.end = SearchEnd::kComplete;

  // The route being extended: its ends by depth, the next continuation to try at each
  // depth, and what each step changed (so that going back undoes exactly that).
  std::vector<std::int32_t> at(static_cast<std::size_t>(L) + 1);
  std::vector<std::uint32_t> tryNext(static_cast<std::size_t>(L) + 1);
  std::vector<std::uint8_t> appended(static_cast<std::size_t>(L) + 1);
  std::vector<std::uint8_t> repeatBefore(static_cast<std::size_t>(L) + 1);
  std::vector<std::int32_t> edges(static_cast<std::size_t>(L));
  std::vector<std::int32_t> vertices;
  vertices.reserve(static_cast<std::size_t>(std::min(n, L + 1)));
  std::vector<std::uint8_t> used(static_cast<std::size_t>(m) + 1, 0);
  std::vector<std::uint8_t> inRoute(static_cast<std::size_t>(n) + 1, 0);
  Watch watch(control);

  for (std::int32_t s = 1; s <= n; ++s) {
    if (index.next[s].empty()) continue;
    vertices.assign(1, s);
    inRoute[s] = 1;
    bool repeat = false;
    int depth = 0;
    at[0] = s;
    tryNext[0] = 0;
    for (;;) {
      if (watch.Tick(routes.size())) return routes.end = SearchEnd::kStopped;
      if (depth == L) {
        if (routes.size() >= control.resultLimit) return routes.end = SearchEnd::kLimit;
        const bool closed = at[L] == s;
        const bool allVertices = static_cast<int>(vertices.size()) == n;
        routes.Add(vertices, edges, repeat ? 1 : 0,
                   ClassifyRoute(closed, repeat, allVertices, L == m));
      } else {
        const auto& steps = index.next[at[depth]];
        std::uint32_t k = tryNext[depth];
        while (k < steps.size() && used[steps[k].edge]) ++k;
        if (k < steps.size()) {
          tryNext[depth] = k + 1;
          const auto [e, y] = steps[k];
          used[e] = 1;
          edges[depth] = e;
          repeatBefore[depth] = repeat;
          appended[depth] = !inRoute[y];
          if (appended[depth]) {
            inRoute[y] = 1;
            vertices.push_back(y);
          } else if (!(y == s && depth + 1 == L)) {
            repeat = true;  // the edge that closes the cycle on the start is no repeat
          }
          ++depth;
          at[depth] = y;
          tryNext[depth] = 0;
          continue;
        }
      }
      // This route is finished or cannot go on: take back its last edge.
      if (depth == 0) break;
      --depth;
      used[edges[depth]] = 0;
      if (appended[depth]) {
        inRoute[at[depth + 1]] = 0;
        vertices.pop_back();
      }
      repeat = repeatBefore[depth];
    }
    inRoute[s] = 0;
  }
  return routes.end = SearchEnd::kComplete;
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
