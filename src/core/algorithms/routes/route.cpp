#include "core/algorithms/routes/route.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <span>
#include <string>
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
  const TVertexIndex number(G);
  auto lookup = [&](const TV& v) -> std::int32_t { return number.Of(v); };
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

// Where finished routes go. They wait in a block and move into the store together, one
// append per block instead of six per route. Between steps it watches the caller: asks
// for a stop every few thousand steps, pumps and reports progress about every 10 ms, with
// the block moved into the store first so that the caller always sees every route found.
class RouteOutput {
 public:
  // Numbers a row may be overwritten past its end (CopyRow copies whole chunks).
  static constexpr std::size_t kSlack = 8;

  RouteOutput(TResultStore& store, const SearchControl& control, int L, std::size_t maxVertices)
      : store_(store),
        pacer_(control),
        watched_(control.pump || control.progress),
        L_(static_cast<std::uint32_t>(L)),
        numbers_(kBlock * (maxVertices + static_cast<std::size_t>(L)) + kSlack),
        vcounts_(kBlock),
        ecounts_(kBlock, static_cast<std::uint32_t>(L)),
        services_(kBlock),
        tags_(kBlock),
        cursor_(numbers_.data()),
        room_(control.resultLimit > store.size() ? control.resultLimit - store.size() : 0) {}

  // True when the store holds as many routes as the caller allows.
  bool Full() const { return room_ == 0; }

  // True when the search is to stop now.
  bool Tick() { return pacer_.Step() && Check(); }

  // A new route of `vcount` vertices and L edges: the caller writes its vertex numbers and
  // then its edge numbers to the row returned, which may be overwritten kSlack numbers
  // past its end until the next route.
  std::int32_t* Add(std::uint32_t vcount, std::int32_t service, std::int32_t tag) {
    if (pending_ == kBlock) Flush();
    vcounts_[pending_] = vcount;
    services_[pending_] = service;
    tags_[pending_] = tag;
    ++pending_;
    --room_;
    pacer_.Step();  // a finished route counts as a step, too; the next Tick checks
    std::int32_t* row = cursor_;
    cursor_ += vcount + L_;
    return row;
  }

  // A caller that pumps or hears the progress may look at the store: the routes are flushed
  // before such a check, so that it holds those reported. Out of line, as `SearchPacer::Check`.
  [[gnu::noinline]] bool Check() {
    if (watched_) Flush();
    return pacer_.Check(store_.size() + pending_);
  }

  void Flush() {
    if (pending_ == 0) return;
    store_.AddBlock({numbers_.data(), static_cast<std::size_t>(cursor_ - numbers_.data())},
                    {vcounts_.data(), pending_}, {ecounts_.data(), pending_},
                    {services_.data(), pending_}, {tags_.data(), pending_});
    pending_ = 0;
    cursor_ = numbers_.data();
  }

 private:
  static constexpr std::size_t kBlock = 256;

  TResultStore& store_;
  SearchPacer pacer_;
  bool watched_;
  std::uint32_t L_;
  std::vector<std::int32_t> numbers_;
  std::vector<std::uint32_t> vcounts_, ecounts_;
  std::vector<std::int32_t> services_, tags_;
  std::size_t pending_ = 0;
  std::int32_t* cursor_;
  std::size_t room_;  // routes the caller's limit still allows
};

// Copies k numbers in whole chunks of RouteOutput::kSlack: `to` and `from` must have room
// for k rounded up to a chunk.
void CopyRow(std::int32_t* to, const std::int32_t* from, std::uint32_t k) {
  constexpr std::uint32_t chunk = RouteOutput::kSlack;
  for (std::uint32_t i = 0; i < k; i += chunk) std::memcpy(to + i, from + i, chunk * sizeof *to);
}

// The continuations of a route, in edge order, from incidence lists and used-edge flags;
// for graphs of any size.
class ListFrontier {
 public:
  struct Used {};  // the flags are kept here, not passed along

  // A place among the continuations of one vertex.
  struct Cursor {
    std::int32_t x;
    std::size_t k;
  };

  explicit ListFrontier(const RouteIndex& index) : index_(index), used_(index.p1.size(), 0) {}
  Cursor Begin(std::int32_t x, Used) const { return {x, 0}; }
  // The next unused edge at the cursor's vertex, taken (until `Release`); false when none is
  // left.
  bool Next(Cursor& c, Used, RouteIndex::Step& step, Used&) {
    const auto& next = index_.next[c.x];
    while (c.k < next.size()) {
      step = next[c.k++];
      if (used_[step.edge]) continue;
      used_[step.edge] = 1;
      return true;
    }
    return false;
  }
  void Release(RouteIndex::Step step) { used_[step.edge] = 0; }
  // Hands every unused edge at x, in edge order, to `go` with that edge taken; false as
  // soon as `go` is.
  template <typename Go>
  bool ForEach(std::int32_t x, Used used, Go&& go) {
    for (const RouteIndex::Step& step : index_.next[x]) {
      if (used_[step.edge]) continue;
      used_[step.edge] = 1;
      const bool more = go(step, used);
      used_[step.edge] = 0;
      if (!more) return false;
    }
    return true;
  }

 private:
  const RouteIndex& index_;
  std::vector<std::uint8_t> used_;
};

// The same for graphs of at most 64 edges, with edge e as bit e − 1: the edges at each
// vertex and the used ones are masks, and the continuations are the bits left.
class MaskFrontier {
 public:
  using Used = std::uint64_t;

  explicit MaskFrontier(const RouteIndex& index)
      : ends_(index.p1.size()), at_(index.next.size(), 0) {
    for (std::size_t e = 1; e < ends_.size(); ++e) ends_[e] = index.p1[e] ^ index.p2[e];
    for (std::size_t x = 1; x < index.next.size(); ++x)
      for (const auto& step : index.next[x]) at_[x] |= std::uint64_t{1} << (step.edge - 1);
  }
  struct Cursor {
    std::int32_t x;
    std::uint64_t left;  // the continuations not yet handed out
  };

  Cursor Begin(std::int32_t x, Used used) const { return {x, at_[x] & ~used}; }
  bool Next(Cursor& c, Used used, RouteIndex::Step& step, Used& with) const {
    if (c.left == 0) return false;
    const std::uint64_t bit = c.left & (~c.left + 1);
    c.left &= c.left - 1;
    const auto edge = static_cast<std::int32_t>(std::countr_zero(bit)) + 1;
    step = RouteIndex::Step{edge, ends_[edge] ^ c.x};
    with = used | bit;
    return true;
  }
  void Release(RouteIndex::Step) const {}
  template <typename Go>
  bool ForEach(std::int32_t x, Used used, Go&& go) const {
    for (std::uint64_t left = at_[x] & ~used; left != 0; left &= left - 1) {
      const auto edge = static_cast<std::int32_t>(std::countr_zero(left)) + 1;
      // The route goes on to the end of the edge that is not x.
      if (!go(RouteIndex::Step{edge, ends_[edge] ^ x}, used | (left & (~left + 1)))) return false;
    }
    return true;
  }

 private:
  std::vector<std::int32_t> ends_;  // p1 xor p2 of each edge
  std::vector<std::uint64_t> at_;
};

// The depth-first enumeration itself, for either frontier. A route may have as many edges as
// the graph, far more levels than recursion allows, so only the last levels recurse and the
// ones above them are a loop over an explicit stack. Each level keeps the route's used edges,
// vertex count and repeat flag as values, so going back needs no undo but for the vertices
// it holds and the edge it took.
template <typename Frontier>
class RouteSearch {
  using Used = typename Frontier::Used;
  static constexpr int kRecursiveLevels = 16;

 public:
  RouteSearch(const RouteIndex& index, int L, RouteOutput& output)
      : frontier_(index),
        output_(output),
        n_(static_cast<std::int32_t>(index.next.size()) - 1),
        last_(L - 1),
        edges_(static_cast<std::size_t>(L) + RouteOutput::kSlack),
        vertices_(static_cast<std::size_t>(std::min(n_, L + 1)) + 1 + RouteOutput::kSlack),
        inRoute_(static_cast<std::size_t>(n_) + 1, 0) {
    const bool allEdges = L == static_cast<int>(index.p1.size()) - 1;
    for (int k = 0; k < 8; ++k) kinds_[k] = ClassifyRoute(k & 4, k & 2, k & 1, allEdges);
    stack_.reserve(static_cast<std::size_t>(std::max(last_ - kRecursiveLevels, 0)));
  }

  SearchEnd Run(const RouteIndex& index) {
    for (start_ = 1; start_ <= n_; ++start_) {
      if (index.next[start_].empty()) continue;
      vertices_[0] = start_;
      inRoute_[start_] = 1;
      if (!Walk()) return end_;
      inRoute_[start_] = 0;
    }
    return SearchEnd::kComplete;
  }

 private:
  // One level of the route being extended: the route of `depth` edges (its place on the
  // stack) ending at the cursor's vertex, and the continuation being followed below it.
  struct Level {
    typename Frontier::Cursor cursor;
    Used used;
    std::uint32_t count;  // vertices of the route
    bool repeat;
    bool below = false;  // a continuation is being followed one level down
    bool fresh = false;  // whether its end was new to the route
    RouteIndex::Step step{};
  };

  // Every route from start_ in order; false when the search is to end (end_ says why). The
  // last kRecursiveLevels levels, which hold most of the routes, run as recursive calls of
  // Extend (fast, and never deeper than that); the levels above them on an explicit stack.
  bool Walk() {
    const int top = last_ - kRecursiveLevels;
    if (top <= 0) return Extend(0, start_, Used{}, 1, false);
    if (output_.Tick()) {
      end_ = SearchEnd::kStopped;
      return false;
    }
    stack_.clear();
    stack_.push_back(Level{frontier_.Begin(start_, Used{}), Used{}, 1, false});
    while (!stack_.empty()) {
      const auto depth = static_cast<int>(stack_.size()) - 1;
      Level& level = stack_.back();
      if (level.below) {  // back from the level below
        inRoute_[level.step.to] = !level.fresh;
        frontier_.Release(level.step);
        level.below = false;
      }
      RouteIndex::Step step;
      Used with{};
      if (!frontier_.Next(level.cursor, level.used, step, with)) {
        stack_.pop_back();
        continue;
      }
      const std::int32_t y = step.to;
      const bool fresh = !inRoute_[y];
      edges_[depth] = step.edge;
      inRoute_[y] = 1;
      vertices_[level.count] = y;
      // Still short of L edges: any vertex entered again counts as a repeat.
      const std::uint32_t count = level.count + fresh;
      const bool repeat = level.repeat | !fresh;
      if (depth + 1 == top) {
        const bool more = Extend(top, y, with, count, repeat);
        inRoute_[y] = !fresh;
        frontier_.Release(step);
        if (!more) return false;
        continue;
      }
      level.below = true;
      level.fresh = fresh;
      level.step = step;
      if (output_.Tick()) {
        end_ = SearchEnd::kStopped;
        return false;
      }
      stack_.push_back(Level{frontier_.Begin(y, with), with, count, repeat});
    }
    return true;
  }

  // Extends the route of `depth` edges that ends at x by every continuation in order; false
  // when the search is to end (end_ says why). Recurses down to the last level, so it is
  // called only kRecursiveLevels or fewer levels above it.
  bool Extend(int depth, std::int32_t x, Used used, std::uint32_t count, bool repeat) {
    if (output_.Tick()) {
      end_ = SearchEnd::kStopped;
      return false;
    }
    if (depth == last_) return Leaves(x, used, count, repeat);
    return frontier_.ForEach(
        x, used, [this, depth, count, repeat](RouteIndex::Step step, Used with) {
          const std::int32_t y = step.to;
          const bool fresh = !inRoute_[y];
          edges_[depth] = step.edge;
          inRoute_[y] = 1;
          vertices_[count] = y;
          // Still short of L edges: any vertex entered again counts as a repeat. The last level
          // is run here rather than by another call, as it holds most of the routes.
          const bool more = depth + 1 == last_
                                ? Leaves(y, with, count + fresh, repeat | !fresh)
                                : Extend(depth + 1, y, with, count + fresh, repeat | !fresh);
          inRoute_[y] = !fresh;
          return more;
        });
  }

  // The route one edge short of L that ends at x: every continuation finishes a route.
  bool Leaves(std::int32_t x, Used used, std::uint32_t count, bool repeat) {
    return frontier_.ForEach(x, used, [this, count, repeat](RouteIndex::Step step, Used) {
      return Finish(step, count, repeat);
    });
  }

  // Writes out the route of `count` vertices with its last edge, step.
  bool Finish(RouteIndex::Step step, std::uint32_t count, bool repeat) {
    if (output_.Full()) {
      end_ = SearchEnd::kLimit;
      return false;
    }
    const std::int32_t y = step.to;
    const bool fresh = !inRoute_[y];
    const bool closed = y == start_;
    // The edge that closes the cycle on the start is no repeat.
    repeat |= !fresh & !closed;
    const std::uint32_t vcount = count + fresh;
    const bool allVertices = vcount == static_cast<std::uint32_t>(n_);
    std::int32_t* row = output_.Add(vcount, repeat, kinds_[closed * 4 + repeat * 2 + allVertices]);
    const auto last = static_cast<std::uint32_t>(last_);
    CopyRow(row, vertices_.data(), count);
    row[count] = y;  // overwritten by the edges when y is no new vertex
    CopyRow(row + vcount, edges_.data(), last);
    row[vcount + last] = step.edge;
    return true;
  }

  Frontier frontier_;
  RouteOutput& output_;
  const std::int32_t n_;
  const int last_;  // the depth whose continuations finish a route
  // The route being extended: its edges, its vertices in the order first reached and which
  // vertices it holds.
  std::vector<std::int32_t> edges_;
  std::vector<std::int32_t> vertices_;
  std::vector<std::uint32_t> inRoute_;  // not bytes: byte stores would alias everything
  std::int32_t start_ = 0;
  std::int32_t kinds_[8];  // the class by closed · 4 + repeat · 2 + every vertex visited
  SearchEnd end_ = SearchEnd::kComplete;
  std::vector<Level> stack_;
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

  const int m = G.ECount();
  if (L < 1 || L > m) return routes.end = SearchEnd::kComplete;
  const std::size_t maxVertices = std::min<std::size_t>(index.next.size() - 1, L + 1);
  RouteOutput output(routes, control, L, maxVertices);
  SearchEnd end;
  if (m <= 64)
    end = RouteSearch<MaskFrontier>(index, L, output).Run(index);
  else
    end = RouteSearch<ListFrontier>(index, L, output).Run(index);
  output.Flush();
  return routes.end = end;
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
