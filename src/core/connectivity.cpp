#include "core/connectivity.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <deque>
#include <numeric>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "core/captions.h"

namespace uz {

namespace {

PGraph NumbersToGraph(const TGraph& g, const std::vector<int>& vertices,
                      const std::vector<int>& edges, std::string comment) {
  auto c = std::make_shared<TGraph>(*g.col);
  c->V.reserve(vertices.size() + 1);
  c->E.reserve(edges.size() + 1);
  for (int v : vertices) c->V.push_back(g.V[v]);
  for (int e : edges) c->E.push_back(g.E[e]);
  c->comment = std::move(comment);
  return c;
}

// --- Connected components ---

// A neighbour of a vertex and the first edge from the vertex to it (0 when every edge
// between them starts at the neighbour).
struct Link {
  int to;
  int edge;
};

// Neighbour lists in increasing number, flat: the links of vertex v are
// links[start[v] … start[v + 1]]. A loop makes a vertex its own neighbour in an undirected
// graph only, as the adjacency matrix of a directed graph is read without its diagonal.
struct ComponentLinkLists {
  std::vector<int> start;
  std::vector<Link> links;
};

ComponentLinkLists ComponentLinks(const TGraph& g, const EdgeEnds& ends) {
  const int n = g.VCount();
  const auto each = [&](auto&& add) {
    for (int j = 1; j <= g.ECount(); ++j) {
      const int a = ends.p1[j];
      const int b = ends.p2[j];
      if (a == 0 || b == 0) continue;
      if (a == b) {
        if (!g.Orgraph) add(a, Link{a, j});
        continue;
      }
      add(a, Link{b, j});
      add(b, Link{a, 0});
    }
  };
  ComponentLinkLists out;
  std::vector<int> fill(static_cast<std::size_t>(n) + 2, 0);
  each([&](int v, Link) { ++fill[v + 1]; });
  for (int v = 1; v <= n; ++v) fill[v + 1] += fill[v];
  out.links.resize(static_cast<std::size_t>(fill[n + 1]));
  std::vector<int> first(fill.begin(), fill.end() - 1);
  each([&](int v, Link l) { out.links[first[v]++] = l; });
  // Each list sorted and cut to the first link to each neighbour, moved down in place.
  out.start.assign(static_cast<std::size_t>(n) + 2, 0);
  const auto key = [](const Link& l) {
    return std::make_pair(l.to, l.edge == 0 ? INT_MAX : l.edge);
  };
  int kept = 0;
  for (int v = 0; v <= n; ++v) {
    out.start[v] = kept;
    const auto from = out.links.begin() + fill[v], to = out.links.begin() + fill[v + 1];
    std::sort(from, to, [&](const Link& x, const Link& y) { return key(x) < key(y); });
    for (auto it = from; it != to; ++it)
      if (it == from || it->to != (it - 1)->to) out.links[kept++] = *it;
  }
  out.start[n + 1] = kept;
  out.links.resize(static_cast<std::size_t>(kept));
  return out;
}

// --- Strong components ---

// Strongly connected class of every vertex (Tarjan, iterative so that long paths cannot
// exhaust the stack); class ids in order of completion.
std::vector<int> StrongClasses(int n, const std::vector<std::vector<int>>& out) {
  std::vector<int> index(static_cast<std::size_t>(n) + 1, 0);
  std::vector<int> low(index.size(), 0);
  std::vector<int> cls(index.size(), -1);
  std::vector<char> onStack(index.size(), 0);
  std::vector<int> stack;
  std::vector<std::pair<int, std::size_t>> frames;
  int counter = 0;
  int classes = 0;
  for (int s = 1; s <= n; ++s) {
    if (index[s] != 0) continue;
    auto enter = [&](int v) {
      index[v] = low[v] = ++counter;
      stack.push_back(v);
      onStack[v] = 1;
      frames.emplace_back(v, 0);
    };
    enter(s);
    while (!frames.empty()) {
      auto& [v, k] = frames.back();
      if (k < out[v].size()) {
        const int w = out[v][k++];
        if (index[w] == 0)
          enter(w);
        else if (onStack[w])
          low[v] = std::min(low[v], index[w]);
        continue;
      }
      const int done = v;
      frames.pop_back();
      if (low[done] == index[done]) {
        int w;
        do {
          w = stack.back();
          stack.pop_back();
          onStack[w] = 0;
          cls[w] = classes;
        } while (w != done);
        ++classes;
      }
      if (!frames.empty()) low[frames.back().first] = std::min(low[frames.back().first], low[done]);
    }
  }
  return cls;
}

// --- Blocks ---

// The blocks of the part of a graph reachable from `root` (Hopcroft–Tarjan, explicit stacks so
// that long paths cannot exhaust the call stack). `nbr` holds the neighbours of every vertex
// 0 … size − 1 (no loops). Every block lists its vertices as they leave the stack, then the
// vertex it hangs from; `poppedIn` is the block a vertex left the stack in (−1 for the root),
// `index` the preorder number from 1 (0: not reached). O(n + m).
struct BlockPass {
  std::vector<std::vector<int>> members;
  std::vector<int> poppedIn;
  std::vector<int> index;
  int reached = 0;
};

BlockPass FindBlockPass(const std::vector<std::vector<int>>& nbr, int root) {
  const std::size_t size = nbr.size();
  BlockPass pass;
  pass.index.assign(size, 0);
  pass.poppedIn.assign(size, -1);
  std::vector<int>& index = pass.index;
  std::vector<int> low(size, 0), vstack;
  std::vector<std::pair<int, std::size_t>> frames;
  index[root] = low[root] = ++pass.reached;
  vstack.push_back(root);
  frames.emplace_back(root, 0);
  while (!frames.empty()) {
    auto& [v, k] = frames.back();
    if (k < nbr[v].size()) {
      const int w = nbr[v][k++];
      if (index[w] == 0) {
        index[w] = low[w] = ++pass.reached;
        vstack.push_back(w);
        frames.emplace_back(w, 0);
      } else {
        low[v] = std::min(low[v], index[w]);
      }
      continue;
    }
    const int w = v;
    frames.pop_back();
    if (frames.empty()) break;
    const int u = frames.back().first;
    low[u] = std::min(low[u], low[w]);
    if (low[w] >= index[u]) {
      const int b = static_cast<int>(pass.members.size());
      pass.members.emplace_back();
      int x;
      do {
        x = vstack.back();
        vstack.pop_back();
        pass.poppedIn[x] = b;
        pass.members.back().push_back(x);
      } while (x != w);
      pass.members.back().push_back(u);
    }
  }
  return pass;
}

// A set of vertex numbers of the analysed graph, one bit each.
using VertexSet = std::vector<std::uint64_t>;

struct VertexSetHash {
  std::size_t operator()(const VertexSet& s) const {
    std::size_t h = 0x9e3779b97f4a7c15ull;
    for (std::uint64_t w : s) h = (h ^ w) * 0x100000001b3ull + (h >> 29);
    return h;
  }
};

// The recursive splitting at cut vertices, run on vertex numbers.
//
// A piece is the subgraph the splitting examines: its vertex order and its vertex set. In
// an undirected graph every piece is the subgraph induced by its vertex set, so the blocks
// a piece leads to depend on its set alone. A piece is therefore split only when it may
// still lead to an unlisted block: not when a piece of the same set was split before, and
// not when it is connected and all its blocks (which are then exactly what splitting it
// lists) are listed already. The pieces that are split are split exactly as the step-by-step
// method splits them, so the blocks are listed in the same order.
//
// A directed graph is split by its underlying graph, but the first pieces cut off at a cut
// vertex c join c only through the arcs that leave c; each such c has its own adjacency
// ("context"), and all pieces below it are induced subgraphs of that adjacency.
class BlockSplitter {
 public:
  BlockSplitter(const TGraph& g, const SearchControl& control, TArrG& list)
      : g_(g), list_(list), pacer_(control), n_(g.VCount()), ends_(NumberEdgeEnds(g)) {
    words_ = static_cast<std::size_t>(n_) / 64 + 1;
    position_.assign(static_cast<std::size_t>(n_) + 1, -1);
    contextOfCut_.assign(static_cast<std::size_t>(n_) + 1, 0);
    Context base;
    base.nbr.resize(static_cast<std::size_t>(n_) + 1);
    for (int j = 1; j <= g.ECount(); ++j) {
      const int a = ends_.p1[j];
      const int b = ends_.p2[j];
      if (a == 0 || b == 0 || a == b) continue;
      base.nbr[a].push_back(b);
      base.nbr[b].push_back(a);
    }
    for (auto& l : base.nbr) {
      std::sort(l.begin(), l.end());
      l.erase(std::unique(l.begin(), l.end()), l.end());
    }
    contexts_.push_back(std::move(base));
  }

  void Run() {
    std::vector<int> order(static_cast<std::size_t>(n_));
    for (int i = 0; i < n_; ++i) order[i] = i + 1;
    std::vector<int> edges;
    for (int j = 1; j <= g_.ECount(); ++j)
      if (ends_.p1[j] != 0 && ends_.p2[j] != 0) edges.push_back(j);
    Split(0, {order, edges}, true);
  }

 private:
  struct Context {
    std::vector<std::vector<int>> nbr;  // neighbour numbers, increasing
  };
  // Neighbours of every piece position, as positions in increasing order.
  using Local = std::vector<std::vector<int>>;

  // A piece as the splitting holds it: its vertex order and its edges (numbers of g) in
  // the order of the copy it is; a block is listed as a copy of its piece.
  struct Piece {
    std::vector<int> order;
    std::vector<int> edges;
  };

  // The piece's edges seen from its positions, for the component search over the piece
  // without one vertex and for the cut vertex's edges (`GetE` in the piece).
  struct PieceEdges {
    std::vector<std::pair<int, int>> ends;  // positions of both ends of every piece edge
    // For every position p: (q, k) for the first piece edge k stored from p to q, by q.
    std::vector<std::vector<std::pair<int, int>>> firstOut;
    std::vector<char> loop;  // position p has a loop, which makes p its own neighbour

    int FirstFrom(int p, int q) const {
      const auto& l = firstOut[p];
      auto it = std::lower_bound(l.begin(), l.end(), std::make_pair(q, 0));
      return it != l.end() && it->first == q ? it->second : -1;
    }
  };

  PieceEdges MakePieceEdges(const Piece& piece) {
    const int h = static_cast<int>(piece.order.size());
    for (int p = 0; p < h; ++p) position_[piece.order[p]] = p;
    PieceEdges pe;
    pe.firstOut.resize(static_cast<std::size_t>(h));
    pe.loop.assign(static_cast<std::size_t>(h), 0);
    for (std::size_t k = 0; k < piece.edges.size(); ++k) {
      const int e = piece.edges[k];
      const int a = position_[ends_.p1[e]];
      const int b = position_[ends_.p2[e]];
      pe.ends.emplace_back(a, b);
      if (a < 0 || b < 0) continue;
      pe.firstOut[a].emplace_back(b, static_cast<int>(k));
      if (a == b) pe.loop[a] = 1;
    }
    for (auto& l : pe.firstOut) {
      std::sort(l.begin(), l.end());
      l.erase(std::unique(l.begin(), l.end(),
                          [](const auto& x, const auto& y) { return x.first == y.first; }),
              l.end());
    }
    for (int v : piece.order) position_[v] = -1;
    return pe;
  }

  VertexSet SetOf(const std::vector<int>& order) const {
    VertexSet s(words_, 0);
    for (int v : order) s[v / 64] |= std::uint64_t{1} << (v % 64);
    return s;
  }

  Local BuildLocal(int ctx, const std::vector<int>& order) {
    const int h = static_cast<int>(order.size());
    for (int p = 0; p < h; ++p) position_[order[p]] = p;
    Local local(static_cast<std::size_t>(h));
    for (int p = 0; p < h; ++p) {
      for (int w : contexts_[ctx].nbr[order[p]])
        if (position_[w] >= 0) local[p].push_back(position_[w]);
      std::sort(local[p].begin(), local[p].end());
    }
    for (int v : order) position_[v] = -1;
    return local;
  }

  // Components of the piece without position `skip`, as the component search lists them:
  // by lowest position, each in depth-first preorder, neighbours in increasing position.
  static std::vector<std::vector<int>> ComponentsWithout(const Local& local, int skip) {
    const int h = static_cast<int>(local.size());
    std::vector<char> seen(static_cast<std::size_t>(h), 0);
    std::vector<std::vector<int>> comps;
    std::vector<std::pair<int, std::size_t>> frames;
    if (skip >= 0) seen[skip] = 1;
    for (int r = 0; r < h; ++r) {
      if (seen[r]) continue;
      comps.emplace_back();
      seen[r] = 1;
      comps.back().push_back(r);
      frames.emplace_back(r, 0);
      while (!frames.empty()) {
        auto& [v, k] = frames.back();
        if (k == local[v].size()) {
          frames.pop_back();
          continue;
        }
        const int w = local[v][k++];
        if (seen[w]) continue;
        seen[w] = 1;
        comps.back().push_back(w);
        frames.emplace_back(w, 0);
      }
    }
    return comps;
  }

  // The edges of one such component, as the component search takes them: at each visited
  // position, for every neighbour in increasing position (itself too when it has a loop and
  // the piece is undirected), the first piece edge stored from it to that neighbour, before
  // the visit descends. Piece edge indices.
  static std::vector<int> ComponentEdges(const Local& local, const PieceEdges& pe, int skip,
                                         int root, bool directed) {
    const int h = static_cast<int>(local.size());
    std::vector<char> seen(static_cast<std::size_t>(h), 0);
    std::vector<int> edges;
    seen[skip] = 1;
    // Neighbour lists with the loop's own position merged in, in increasing position.
    auto neighbours = [&](int v) {
      std::vector<int> l = local[v];
      if (!directed && pe.loop[v]) l.insert(std::lower_bound(l.begin(), l.end(), v), v);
      return l;
    };
    std::vector<std::pair<std::vector<int>, std::size_t>> frames;
    seen[root] = 1;
    frames.emplace_back(neighbours(root), 0);
    std::vector<int> at{root};
    while (!frames.empty()) {
      auto& [l, k] = frames.back();
      const int v = at.back();
      if (k == l.size()) {
        frames.pop_back();
        at.pop_back();
        continue;
      }
      const int w = l[k++];
      if (w == skip) continue;
      const int e = pe.FirstFrom(v, w);
      if (e >= 0) edges.push_back(e);
      if (seen[w]) continue;
      seen[w] = 1;
      frames.emplace_back(neighbours(w), 0);
      at.push_back(w);
    }
    return edges;
  }

  // Vertex sets of the blocks of a piece; empty when the piece is not connected.
  static std::vector<std::vector<int>> BlocksOf(const Local& local) {
    const int h = static_cast<int>(local.size());
    if (h == 0) return {};
    if (h == 1) return {{0}};
    BlockPass pass = FindBlockPass(local, 0);
    if (pass.reached < h) return {};
    return std::move(pass.members);
  }

  int ContextOfCut(int c) {
    if (contextOfCut_[c] != 0) return contextOfCut_[c];
    Context k = contexts_[0];
    std::vector<int> out;
    for (int j = 1; j <= g_.ECount(); ++j)
      if (ends_.p1[j] == c && ends_.p2[j] != 0 && ends_.p2[j] != c) out.push_back(ends_.p2[j]);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    for (int w : k.nbr[c])
      if (!std::binary_search(out.begin(), out.end(), w))
        k.nbr[w].erase(std::find(k.nbr[w].begin(), k.nbr[w].end(), c));
    k.nbr[c] = out;
    contexts_.push_back(std::move(k));
    contextOfCut_[c] = static_cast<int>(contexts_.size()) - 1;
    return contextOfCut_[c];
  }

  VertexSet ProcessedKey(int ctx, VertexSet set) const {
    set.push_back(static_cast<std::uint64_t>(ctx));
    return set;
  }

  bool NeedsSplit(int ctx, const std::vector<int>& order) {
    const VertexSet set = SetOf(order);
    if (processed_.count(ProcessedKey(ctx, set))) return false;
    const auto blocks = BlocksOf(BuildLocal(ctx, order));
    if (blocks.empty()) return true;
    for (const auto& b : blocks) {
      VertexSet s(words_, 0);
      for (int p : b) s[order[p] / 64] |= std::uint64_t{1} << (order[p] % 64);
      if (!listed_.count(s)) return true;
    }
    return false;
  }

  // The piece cut off at position `cut` with component `d`: the component's vertices and
  // edges, then the cut vertex, then for each of those vertices in order the first piece
  // edge joining the cut vertex to it (only the arcs out of it in a directed piece).
  Piece ChildPiece(const Piece& piece, const Local& local, const PieceEdges& pe, int cut,
                   const std::vector<int>& d, bool directed) const {
    Piece child;
    child.order.reserve(d.size() + 1);
    for (int p : d) child.order.push_back(piece.order[p]);
    child.order.push_back(piece.order[cut]);
    for (int k : ComponentEdges(local, pe, cut, d.front(), directed))
      child.edges.push_back(piece.edges[k]);
    const int h = static_cast<int>(piece.order.size());
    std::vector<int> joining(static_cast<std::size_t>(h), -1);
    for (int k = static_cast<int>(pe.ends.size()) - 1; k >= 0; --k) {
      const auto [a, b] = pe.ends[k];
      if (a == cut && b >= 0) joining[b] = k;
      if (!directed && b == cut && a >= 0) joining[a] = k;
    }
    auto join = [&](int p) {
      if (joining[p] >= 0) child.edges.push_back(piece.edges[joining[p]]);
    };
    for (int p : d) join(p);
    join(cut);
    return child;
  }

  // One piece being split: its cut-vertex candidate i and, once i splits it, the pieces
  // below i still to be visited.
  struct Frame {
    int ctx = 0;
    Piece piece;
    Local local;
    bool top = false;
    bool directed = false;
    PieceEdges pe;
    bool split = false;
    int i = -1;
    std::vector<std::vector<int>> comps;
    std::size_t next = 0;
    int childCtx = 0;
  };

  Frame MakeFrame(int ctx, Piece piece, bool top) {
    Frame f;
    f.ctx = ctx;
    f.piece = std::move(piece);
    f.local = BuildLocal(ctx, f.piece.order);
    f.top = top;
    f.directed = top && g_.Orgraph;
    return f;
  }

  // The recursive splitting with an explicit stack: a piece's children are split in turn,
  // each tested when its turn comes (earlier siblings may have listed its blocks).
  // Only the analysed graph itself is split as a directed graph; every piece cut off from
  // it is a fresh, undirected graph.
  void Split(int ctx, const Piece& top, bool isTop) {
    std::vector<Frame> stack;
    stack.push_back(MakeFrame(ctx, top, isTop));
    while (!stack.empty()) {
      Frame& f = stack.back();
      if (f.next < f.comps.size()) {
        const std::vector<int>& d = f.comps[f.next++];
        std::vector<int> child;
        child.reserve(d.size() + 1);
        for (int p : d) child.push_back(f.piece.order[p]);
        child.push_back(f.piece.order[f.i]);
        if (NeedsSplit(f.childCtx, child)) {
          Piece piece = ChildPiece(f.piece, f.local, f.pe, f.i, d, f.directed);
          const int childCtx = f.childCtx;
          stack.push_back(MakeFrame(childCtx, std::move(piece), false));
        }
        continue;
      }
      const int h = static_cast<int>(f.piece.order.size());
      f.comps.clear();
      while (++f.i < h) {
        pacer_.LongTick(list_.size() - 1);  // the splitting runs to its end
        auto comps = ComponentsWithout(f.local, f.i);
        if (comps.size() < 2) continue;
        if (!f.split) f.pe = MakePieceEdges(f.piece);
        f.split = true;
        f.childCtx = f.directed ? ContextOfCut(f.piece.order[f.i]) : f.ctx;
        f.comps = std::move(comps);
        f.next = 0;
        break;
      }
      if (f.i < h) continue;
      VertexSet set = SetOf(f.piece.order);
      if (!f.split) ListBlock(f.piece, set, f.top);
      processed_.insert(ProcessedKey(f.ctx, std::move(set)));
      stack.pop_back();
    }
  }

  void ListBlock(const Piece& piece, const VertexSet& set, bool top) {
    if (!listed_.insert(set).second) return;
    auto in = [&](int v) { return v != 0 && (set[v / 64] >> (v % 64) & 1) != 0; };
    std::string comment;
    for (int v = 1; v <= n_; ++v)
      if (in(v)) comment += " v" + std::to_string(v);
    PGraph block = NumbersToGraph(g_, piece.order, piece.edges, std::move(comment));
    if (top) {
      block->Orgraph = g_.Orgraph;
      block->Vzves = g_.Vzves;
    }
    list_.push_back(std::move(block));
  }

  const TGraph& g_;
  TArrG& list_;
  SearchPacer pacer_;
  int n_;
  EdgeEnds ends_;
  std::size_t words_ = 1;
  std::vector<int> position_;  // scratch of BuildLocal: position of a vertex in the piece
  std::vector<Context> contexts_;
  std::vector<int> contextOfCut_;
  std::unordered_set<VertexSet, VertexSetHash> listed_;
  std::unordered_set<VertexSet, VertexSetHash> processed_;
};

// The splitting of a connected undirected graph without loops and without a second edge in
// the same stored direction, on vertex numbers, without copying the pieces.
//
// In such a graph every piece is connected and holds the subgraph its vertex set induces
// (apart from which of two edges stored both ways between a split vertex and a neighbour
// it kept), and a vertex of the piece is a cut vertex of the piece exactly when it is a cut
// vertex of the graph that was not yet split at. The splitting lists all blocks of a piece
// below its first cut vertex c, each once, and every later cut vertex of the piece only
// leads to blocks listed already; so only the first cut vertex of each piece is split at.
//
// A piece below the analysed graph is its component's depth-first preorder from its first
// vertex r (neighbours by their position in the piece it was cut from), with its cut vertex
// last. Seen from one block of the piece that order is the block's own depth-first preorder
// from the block's vertex nearest to r, neighbours by the block's previous order; a second
// such visit with unchanged start gives the same order and tree. So a piece is not held as a
// list: each block keeps its order and tree, and a block is visited again only when a piece
// is split at one of its vertices or starts inside it. What the piece order decides beyond
// one block is read from the fixed shape of the block tree:
// - the first cut vertex of a piece is the first cut vertex in the order of the block of r
//   (r itself when r is a cut vertex);
// - the pieces below c are c's own block towards r first (it holds r), then c's blocks
//   away from r in the order the visit entered them, each starting at the vertex after c in
//   that block;
// - where a piece starts at a cut vertex x of such a block, the block joins x's other
//   blocks at the place the visit of the earlier piece reached it, kept for every cut vertex
//   as the number of its blocks away from r entered before each neighbour in its own block
//   towards r (a "slot").
// A block is revisited for each of its vertices split at and once to settle an order with
// its cut vertex last: O(Σ (size of a block) · (1 + cut vertices in it)), O(n + m) for
// chains of small blocks and for graphs with few cut vertices per block. A block whose
// visit runs along one path (every cycle) needs no revisit when it is split at its first
// vertex or settled: the visit from the second vertex walks the same path and takes the
// vertex put last at the end, so the order turns by one (`RotateChain`, `SettleChain`), O(1)
// per split beyond the split vertex's neighbours. Other blocks keep the full revisit: the
// order after a split at one vertex differs from the one before in a share of the block that
// does not shrink with its size (random blocks of 300 to 1 000 vertices: about half of it,
// in over a hundred separate runs), so no cheaper update of one stored order gives it.
class BlockTreeSplit {
 public:
  BlockTreeSplit(const TGraph& g, const EdgeEnds& ends, const std::vector<std::vector<int>>& nbr,
                 const SearchControl& control, TArrG& list)
      : g_(g), ends_(ends), nbr_(nbr), list_(list), pacer_(control), n_(g.VCount()) {}

  void Run() {
    FindBlocks();
    int first = 0;
    for (int v = 1; v <= n_ && first == 0; ++v)
      if (cut_[v]) first = v;
    if (first == 0) {
      ListWhole();
      return;
    }
    std::vector<Piece> stack;
    SplitTop(first, stack);
    while (!stack.empty()) {
      Piece p = std::move(stack.back());
      stack.pop_back();
      if (p.ready) {
        list_.push_back(std::move(p.ready));
        continue;
      }
      Split(p, stack);
    }
  }

 private:
  // A neighbour in a block: its local id, the edge stored from the entry's vertex to it and
  // the edge stored from it to that vertex (−1 when absent), the entry of the reverse
  // direction, and the slot (see above).
  struct Entry {
    int to;
    int out;
    int in;
    int mate;
    int slot;
  };
  // Neighbour entries of a block sorted by a ranking (`SortedEntries`): for each local id
  // l, at start[l] … start[l + 1], the entries from l and their targets.
  struct SortedLinks {
    std::vector<int> entry, to;
    int version = 0;  // the block order they follow, 0: another ranking
    bool withEntries = false;
  };
  struct Block {
    std::vector<int> verts;  // vertex numbers by local id, increasing
    std::vector<int> start;  // neighbour entries of local id l: start[l] … start[l + 1]
    std::vector<Entry> entries;
    std::vector<std::pair<int, int>> links;  // to and mate of every entry, read by each sort
    std::vector<int> slotted;                // see `Slotted`
    std::deque<int> order;                   // local ids in the block's order in its piece
    int orderVersion = 0;                    // changes with `order`; never 0 once the order is made
    SortedLinks sorted;      // the entries by `order`, when its version is orderVersion
    std::vector<int> stamp;  // increasing along `order`: compares two positions in it
    int lastStamp = 0;
    std::vector<int> parent;  // tree parent of every local id in the visit that made it
    int dirty = -1;           // the piece whose order puts a split vertex last; −1 when settled
    int cutsLeft = 0;         // cut vertices not split at
    // Every vertex of the order (but a split vertex put last) is the visit's child of the one
    // before it: the visit is one path, and the next visits of a split at the first vertex or
    // a settling are known without visiting (`RotateChain`, `SettleChain`).
    bool chain = false;
  };
  // A piece: its first vertex and the block holding it (−1 when that vertex is a cut vertex
  // not split at), or a finished block.
  struct Piece {
    int id = -1;
    int root = 0;
    int rootBlock = -1;
    PGraph ready;
  };

  bool Open(int v) const { return cut_[v] && !split_[v]; }

  // Hopcroft–Tarjan from vertex 1 with explicit stacks; each block gets its vertices in
  // increasing number and its entries.
  void FindBlocks() {
    const std::size_t size = static_cast<std::size_t>(n_) + 1;
    BlockPass pass = FindBlockPass(nbr_, 1);
    const std::vector<std::vector<int>>& members = pass.members;
    const std::vector<int>& index = pass.index;
    const std::vector<int>& poppedIn = pass.poppedIn;
    const int count = static_cast<int>(members.size());
    blocks_.resize(static_cast<std::size_t>(count));
    blocksOf_.assign(size, {});
    for (int b = 0; b < count; ++b)
      for (int v : members[b]) blocksOf_[v].push_back({b, 0});
    cut_.assign(size, 0);
    split_.assign(size, 0);
    parentBlock_.assign(size, -1);
    childBlocks_.assign(size, {});
    bool anyCut = false;
    for (int v = 1; v <= n_; ++v) anyCut = anyCut || blocksOf_[v].size() >= 2;
    if (!anyCut) return;  // one block: the graph itself
    for (int v = 1; v <= n_; ++v) {
      cut_[v] = blocksOf_[v].size() >= 2;
      for (auto& [b, local] : blocksOf_[v]) {
        local = static_cast<int>(blocks_[b].verts.size());
        blocks_[b].verts.push_back(v);
        if (cut_[v]) ++blocks_[b].cutsLeft;
      }
    }
    // Edges grouped by block: an edge lies in the block its later-visited end was popped in.
    std::vector<std::vector<int>> edgesOf(static_cast<std::size_t>(count));
    for (int j = 1; j <= g_.ECount(); ++j) {
      const int a = ends_.p1[j], b = ends_.p2[j];
      edgesOf[poppedIn[index[a] > index[b] ? a : b]].push_back(j);
    }
    std::vector<int> local(size, -1), mark(size, -1);
    std::vector<int> entryAtP1(static_cast<std::size_t>(g_.ECount()) + 1, -1);
    std::vector<int> entryAtP2(entryAtP1.size(), -1);
    for (int b = 0; b < count; ++b) {
      Block& blk = blocks_[b];
      const int k = static_cast<int>(blk.verts.size());
      for (int l = 0; l < k; ++l) local[blk.verts[l]] = l;
      // Incident edges of every local id, then one entry per neighbour (both edges of a
      // pair stored both ways in one entry), then the mates through the edges.
      std::vector<int> degree(static_cast<std::size_t>(k) + 1, 0);
      for (int j : edgesOf[b]) {
        ++degree[local[ends_.p1[j]] + 1];
        ++degree[local[ends_.p2[j]] + 1];
      }
      for (int l = 0; l < k; ++l) degree[l + 1] += degree[l];
      std::vector<int> incident(static_cast<std::size_t>(degree[k]));
      {
        std::vector<int> fill(degree.begin(), degree.end() - 1);
        for (int j : edgesOf[b]) {
          incident[fill[local[ends_.p1[j]]]++] = j;
          incident[fill[local[ends_.p2[j]]]++] = j;
        }
      }
      blk.start.assign(static_cast<std::size_t>(k) + 1, 0);
      for (int l = 0; l < k; ++l) {
        blk.start[l] = static_cast<int>(blk.entries.size());
        for (int i = degree[l]; i < degree[l + 1]; ++i) {
          const int j = incident[i];
          const bool stored = local[ends_.p1[j]] == l;
          const int to = local[stored ? ends_.p2[j] : ends_.p1[j]];
          if (mark[to] < 0) {
            mark[to] = static_cast<int>(blk.entries.size());
            blk.entries.push_back({to, -1, -1, -1, 0});
          }
          Entry& e = blk.entries[mark[to]];
          (stored ? e.out : e.in) = j;
          (stored ? entryAtP1 : entryAtP2)[j] = mark[to];
        }
        for (int i = blk.start[l]; i < static_cast<int>(blk.entries.size()); ++i)
          mark[blk.entries[i].to] = -1;
      }
      blk.start[k] = static_cast<int>(blk.entries.size());
      for (int j : edgesOf[b]) {
        blk.entries[entryAtP1[j]].mate = entryAtP2[j];
        blk.entries[entryAtP2[j]].mate = entryAtP1[j];
      }
      blk.links.reserve(blk.entries.size());
      for (const Entry& e : blk.entries) blk.links.push_back({e.to, e.mate});
    }
  }

  // The graph without a cut vertex: one block, a copy of the graph.
  void ListWhole() {
    std::vector<int> order(static_cast<std::size_t>(n_)), edges;
    for (int v = 1; v <= n_; ++v) order[v - 1] = v;
    for (int j = 1; j <= g_.ECount(); ++j) edges.push_back(j);
    std::string comment;
    for (int v = 1; v <= n_; ++v) comment += " v" + std::to_string(v);
    PGraph block = NumbersToGraph(g_, order, edges, std::move(comment));
    block->Orgraph = g_.Orgraph;
    block->Vzves = g_.Vzves;
    list_.push_back(std::move(block));
  }

  // The neighbours of every local id in the order of their targets in `ranked` (all local
  // ids), and with `withEntries` the entries to them: each id is appended, in that order, to
  // the lists of its neighbours. O(size). Lists by the block's own order are kept with the
  // block until that order changes, as the next split of a block visits it by the order the
  // last visit made; lists by another ranking go to scratch.
  const SortedLinks& SortedEntries(Block& b, const std::deque<int>& ranked, bool withEntries) {
    const bool own = &ranked == &b.order;
    SortedLinks& out = own ? b.sorted : scratchSorted_;
    if (own && b.orderVersion != 0 && out.version == b.orderVersion &&
        (out.withEntries || !withEntries))
      return out;
    out.version = own ? b.orderVersion : 0;
    out.withEntries = withEntries;
    out.to.resize(b.entries.size());
    fill_.assign(b.start.begin(), b.start.end() - 1);
    if (withEntries) {
      out.entry.resize(b.entries.size());
      for (int v : ranked)
        for (int i = b.start[v]; i < b.start[v + 1]; ++i) {
          const auto [to, mate] = b.links[i];
          const int at = fill_[to]++;
          out.entry[at] = mate;
          out.to[at] = v;
        }
    } else {
      for (int v : ranked)
        for (int i = b.start[v]; i < b.start[v + 1]; ++i) out.to[fill_[b.links[i].first]++] = v;
    }
    return out;
  }

  // Stamps of b's order numbered anew 0, 1, … after a visit.
  static void Restamp(Block& b) {
    b.stamp.resize(b.order.size());
    for (std::size_t p = 0; p < b.order.size(); ++p) b.stamp[b.order[p]] = static_cast<int>(p);
    b.lastStamp = static_cast<int>(b.order.size()) - 1;
  }

  // Keeps one of the two edges stored both ways between local id c and each neighbour: the
  // first of them in the piece being split, whose edge order is the edge numbers for the
  // analysed graph and otherwise its visit's: the edge from an end to its child in the
  // visit's tree comes before the edge back, any other edge from the later end first.
  void KeepFirstEdges(Block& b, int c, bool top) {
    const std::vector<int>& pos = b.stamp;
    for (int i = b.start[c]; i < b.start[c + 1]; ++i) {
      Entry& e = b.entries[i];
      if (e.out < 0 || e.in < 0) continue;
      bool keepOut;  // keep the edge stored from c
      if (top) {
        keepOut = e.out < e.in;
      } else {
        const bool cFirst = pos[c] < pos[e.to];
        const int later = cFirst ? e.to : c;
        const int earlier = cFirst ? c : e.to;
        const bool downFirst = b.parent[later] == earlier;
        keepOut = downFirst == cFirst;
      }
      Entry& m = b.entries[e.mate];
      if (keepOut) {
        e.in = m.out = -1;
      } else {
        e.out = m.in = -1;
      }
    }
  }

  // Visits block b again from local id `root` without local id `skip` (−1: none), the
  // neighbours taken by the order `ranked`; the new order puts `skip` last. With `edges`
  // it also gives the edges of the copy of the finished block: at each visited vertex its
  // edge stored to each neighbour in turn, then skip's edge to each vertex in the new
  // order. Otherwise the slots of the cut vertices whose block towards the first vertex
  // is b follow the new order. `ranked` may be b's own order.
  void Revisit(Block& b, int blockId, int root, int skip, const std::deque<int>& ranked,
               std::vector<int>* edges) {
    pacer_.LongTick(list_.size() - 1);  // the splitting runs to its end
    const int k = static_cast<int>(b.verts.size());
    const SortedLinks& sorted = SortedEntries(b, ranked, edges != nullptr);
    std::deque<int>& order = order_;
    std::vector<int>& parent = parent_;
    order.clear();
    parent.assign(static_cast<std::size_t>(k), -1);
    std::vector<char>& seen = seen_;
    seen.assign(static_cast<std::size_t>(k), 0);
    if (skip >= 0) seen[skip] = 1;
    // The frames below the vertex being visited (local id, next index into `sorted`); that
    // vertex and its next entry are held apart.
    std::vector<std::pair<int, int>>& frames = frames_;
    frames.resize(static_cast<std::size_t>(k));
    std::size_t depth = 0;
    seen[root] = 1;
    order.push_back(root);
    char* const isSeen = seen.data();
    int* const parentOf = parent.data();
    const int* const start = b.start.data();
    const int* const to = sorted.to.data();
    int v = root, i = start[root], end = start[root + 1];
    for (;;) {
      if (i == end) {
        if (depth == 0) break;
        std::tie(v, i) = frames[--depth];
        end = start[v + 1];
        continue;
      }
      const int at = i++;
      const int w = to[at];
      if (edges && w != skip) {
        const int out = b.entries[sorted.entry[at]].out;
        if (out >= 0) edges->push_back(out);
      }
      if (isSeen[w]) continue;  // skip is seen from the start
      isSeen[w] = 1;
      parentOf[w] = v;
      order.push_back(w);
      frames[depth++] = {v, i};
      v = w;
      i = start[w];
      end = start[w + 1];
    }
    if (skip >= 0) order.push_back(skip);
    if (edges && skip >= 0) {
      std::vector<int>& joining = fill_;
      joining.assign(static_cast<std::size_t>(k), -1);
      for (int i = b.start[skip]; i < b.start[skip + 1]; ++i) {
        const Entry& e = b.entries[i];
        joining[e.to] = e.out >= 0 ? e.out : e.in;
      }
      for (int v : order)
        if (joining[v] >= 0) edges->push_back(joining[v]);
    }
    std::swap(b.order, order);
    b.orderVersion = ++orderVersions_;
    std::swap(b.parent, parent);
    Restamp(b);
    b.chain = IsChain(b, skip >= 0);
    if (!edges) UpdateSlots(b, blockId, skip);
  }

  // A cut vertex y sees its neighbours in b before it first (slot 0), then each child of y
  // in the visit with everything below it at the slot that child had; the split vertex put
  // last comes after all of y's blocks.
  void UpdateSlots(Block& b, int blockId, int last) {
    const std::vector<int>& slotted = Slotted(b, blockId);
    if (slotted.empty()) return;
    const SortedLinks& sorted = SortedEntries(b, b.order, false);
    const std::vector<int>& pos = b.stamp;
    std::vector<int>& entryTo = fill_;  // y's entry to each neighbour
    entryTo.resize(b.verts.size());
    for (int y : slotted) {
      for (int i = b.start[y]; i < b.start[y + 1]; ++i) entryTo[b.links[i].first] = i;
      int slot = 0;
      for (int i = b.start[y]; i < b.start[y + 1]; ++i) {
        Entry& e = b.entries[entryTo[sorted.to[i]]];
        if (pos[e.to] < pos[y]) {
          e.slot = 0;
          continue;
        }
        if (e.to == last) {
          e.slot = static_cast<int>(childBlocks_[b.verts[y]].size());
          continue;
        }
        if (b.parent[e.to] == y) slot = e.slot;
        e.slot = slot;
      }
    }
  }

  // The local ids of b's cut vertices not split at whose block towards the start is b, in
  // increasing order. A cut vertex only ever leaves that set (once split at, or once a piece
  // starts at it), so the list made with the blocks is thinned as it is read.
  const std::vector<int>& Slotted(Block& b, int blockId) const {
    std::erase_if(b.slotted, [&](int y) {
      const int v = b.verts[y];
      return !Open(v) || parentBlock_[v] != blockId;
    });
    return b.slotted;
  }

  // Whether b's order is one path of its visit's tree, not counting a split vertex put last.
  static bool IsChain(const Block& b, bool lastPutLast) {
    const std::size_t end = b.order.size() - (lastPutLast && !b.order.empty() ? 1 : 0);
    for (std::size_t p = 1; p < end; ++p)
      if (b.parent[b.order[p]] != b.order[p - 1]) return false;
    return true;
  }
  static bool IsChain(const Block& b) { return IsChain(b, b.dirty >= 0); }

  // The vertex z put last joins the visit of a chain where the visit along the path, having
  // no other vertex left, backs up to: the deepest vertex of the path joined to z (in b all
  // vertices are joined to the rest twice, so there is one below `skip`).
  static int DeepestNeighbour(const Block& b, int z, int skip) {
    const std::vector<int>& pos = b.stamp;
    int best = -1;
    for (int i = b.start[z]; i < b.start[z + 1]; ++i) {
      const int w = b.entries[i].to;
      if (w != skip && (best < 0 || pos[w] > pos[best])) best = w;
    }
    return best;
  }

  // The slots of the cut vertices of b that see z as a vertex of the visit again (no longer
  // put last): a child of y keeps its slot, any other vertex after y's path child takes that
  // child's slot (see `UpdateSlots`).
  void RejoinSlots(Block& b, int blockId, int z) {
    for (int i = b.start[z]; i < b.start[z + 1]; ++i) {
      const int y = b.entries[i].to;
      if (!Open(b.verts[y]) || parentBlock_[b.verts[y]] != blockId) continue;
      Entry& e = b.entries[b.entries[i].mate];
      if (b.parent[z] == y) continue;
      int slot = 0;
      for (int j = b.start[y]; j < b.start[y + 1]; ++j) {
        const int w = b.entries[j].to;
        if (w != z && b.parent[w] == y) slot = b.entries[j].slot;
      }
      e.slot = slot;
    }
  }

  // `Settle` of a chain: the visit from its first vertex walks the path and then takes the
  // vertex put last, so the order stays; only that vertex's parent and the slots change.
  void SettleChain(Block& b, int blockId) {
    const int k = static_cast<int>(b.order.size());
    const int z = b.order[k - 1];
    b.parent[z] = DeepestNeighbour(b, z, -1);
    b.chain = b.parent[z] == b.order[k - 2];
    RejoinSlots(b, blockId, z);
  }

  // `Revisit` of a chain split at its first vertex c, from the second: the visit walks the
  // path, then takes a vertex put last, so the order turns by one with c last. Slots as
  // `UpdateSlots` with c last.
  void RotateChain(Block& b, int blockId) {
    const int k = static_cast<int>(b.order.size());
    const int c = b.order[0];
    const bool settled = b.dirty < 0;
    b.order.pop_front();
    b.order.push_back(c);
    b.orderVersion = ++orderVersions_;
    b.stamp[c] = ++b.lastStamp;
    b.parent[b.order[0]] = -1;
    b.parent[c] = -1;
    if (!settled) {
      const int z = b.order[k - 2];
      b.parent[z] = DeepestNeighbour(b, z, c);
      b.chain = b.parent[z] == b.order[k - 3];
      RejoinSlots(b, blockId, z);
    }
    for (int i = b.start[c]; i < b.start[c + 1]; ++i) {
      const int y = b.entries[i].to;
      if (!Open(b.verts[y]) || parentBlock_[b.verts[y]] != blockId) continue;
      b.entries[b.entries[i].mate].slot = static_cast<int>(childBlocks_[b.verts[y]].size());
    }
  }

  // Settles the order of a block whose split vertex was put last once a later piece has
  // visited it (from its first vertex, which is still its nearest vertex to the start).
  void Settle(int blockId, int pieceId) {
    Block& b = blocks_[blockId];
    if (b.dirty < 0 || b.dirty == pieceId) return;
    if (b.chain && b.order.size() >= 3)
      SettleChain(b, blockId);
    else
      Revisit(b, blockId, b.order.front(), -1, b.order, nullptr);
    b.dirty = -1;
  }

  PGraph Finished(const Block& b, const std::vector<int>& edges) const {
    std::vector<int> order;
    order.reserve(b.order.size());
    for (int v : b.order) order.push_back(b.verts[v]);
    std::string comment;
    for (int v : b.verts) comment += " v" + std::to_string(v);
    return NumbersToGraph(g_, order, edges, std::move(comment));
  }

  // Cuts block b (local id c the split vertex) into the piece below c that starts at local
  // id `root`, neighbours ranked by the block's order.
  Piece Cut(int blockId, int c, int root, int pieceId) {
    Block& b = blocks_[blockId];
    KeepFirstEdges(b, c, false);
    Piece piece;
    if (b.cutsLeft == 0) {
      std::vector<int> edges;
      Revisit(b, blockId, root, c, b.order, &edges);
      piece.ready = Finished(b, edges);
      return piece;
    }
    const int r = b.verts[root];
    const bool rootIsCut = Open(r);
    int slotOfNext = -1;
    if (rootIsCut) parentBlock_[r] = -1;
    if (b.chain && b.order.size() >= 3 && c == b.order[0] && root == b.order[1])
      RotateChain(b, blockId);
    else
      Revisit(b, blockId, root, c, b.order, nullptr);
    b.dirty = pieceId;
    piece.id = pieceId;
    piece.root = r;
    piece.rootBlock = blockId;
    if (rootIsCut) {
      // b becomes one of r's blocks away from the start, where the earlier piece's visit
      // went on in b from r; with b = {c, r} only c is left there, at the end.
      auto& children = childBlocks_[r];
      slotOfNext = static_cast<int>(children.size());
      if (b.order.size() >= 3)
        for (int i = b.start[root]; i < b.start[root + 1]; ++i)
          if (b.entries[i].to == b.order[1]) slotOfNext = b.entries[i].slot;
      children.insert(children.begin() + slotOfNext, blockId);
      piece.rootBlock = -1;
    }
    return piece;
  }

  // The analysed graph split at its lowest-numbered cut vertex c: the components of the
  // graph without c by lowest vertex, each in depth-first preorder by number.
  void SplitTop(int c, std::vector<Piece>& stack) {
    const std::size_t size = static_cast<std::size_t>(n_) + 1;
    std::vector<int> pos(size, n_ + 1), parent(size, 0), component(size, -1), roots;
    std::vector<int> preorder;
    preorder.reserve(size);
    std::vector<std::pair<int, std::size_t>> frames;
    for (int r = 1; r <= n_; ++r) {
      if (r == c || component[r] >= 0) continue;
      const int id = static_cast<int>(roots.size());
      roots.push_back(r);
      component[r] = id;
      pos[r] = static_cast<int>(preorder.size());
      preorder.push_back(r);
      frames.emplace_back(r, 0);
      while (!frames.empty()) {
        auto& [v, k] = frames.back();
        if (k == nbr_[v].size()) {
          frames.pop_back();
          continue;
        }
        const int w = nbr_[v][k++];
        if (w == c || component[w] >= 0) continue;
        component[w] = id;
        parent[w] = v;
        pos[w] = static_cast<int>(preorder.size());
        preorder.push_back(w);
        frames.emplace_back(w, 0);
      }
    }
    preorder.push_back(c);
    split_[c] = 1;
    for (auto [b, local] : blocksOf_[c]) --blocks_[b].cutsLeft;
    nextPiece_ = static_cast<int>(roots.size());
    // Every block's order and tree: the preorder seen from the block, c last.
    for (int v : preorder)
      for (auto [b, local] : blocksOf_[v]) blocks_[b].order.push_back(local);
    std::vector<int> local(size, -1);
    std::vector<std::pair<int, int>> keyed;  // (position of the vertex after the entry, block)
    for (int id = 0; id < static_cast<int>(blocks_.size()); ++id) {
      Block& b = blocks_[id];
      const int k = static_cast<int>(b.verts.size());
      for (int l = 0; l < k; ++l) local[b.verts[l]] = l;
      b.parent.assign(static_cast<std::size_t>(k), -1);
      for (int p = 1; p < k; ++p) {
        const int v = b.verts[b.order[p]];
        if (v != c) b.parent[b.order[p]] = local[parent[v]];
      }
      const int entry = b.verts[b.order[0]];
      if (Open(entry)) keyed.emplace_back(pos[b.verts[b.order[1]]], id);
      for (int v : b.verts)
        if (v != entry && Open(v)) parentBlock_[v] = id;
    }
    for (auto [id, l] : blocksOf_[c]) {
      Block& b = blocks_[id];
      b.dirty = component[b.verts[b.order[0]]];
      KeepFirstEdges(b, l, true);
    }
    for (Block& b : blocks_) {
      Restamp(b);
      b.chain = IsChain(b);
      b.orderVersion = ++orderVersions_;
    }
    std::sort(keyed.begin(), keyed.end());
    for (auto [key, id] : keyed)
      childBlocks_[blocks_[id].verts[blocks_[id].order[0]]].push_back(id);
    // Slots: the blocks away from the start entered before each neighbour.
    for (int id = 0; id < static_cast<int>(blocks_.size()); ++id) {
      Block& b = blocks_[id];
      for (int y = 0; y < static_cast<int>(b.verts.size()); ++y) {
        const int v = b.verts[y];
        if (!Open(v) || parentBlock_[v] != id) continue;
        b.slotted.push_back(y);
        std::vector<int> keys;
        for (int child : childBlocks_[v])
          keys.push_back(pos[blocks_[child].verts[blocks_[child].order[1]]]);
        for (int i = b.start[y]; i < b.start[y + 1]; ++i) {
          Entry& e = b.entries[i];
          e.slot = static_cast<int>(std::lower_bound(keys.begin(), keys.end(), pos[b.verts[e.to]]) -
                                    keys.begin());
        }
      }
    }
    std::vector<Piece> pieces;
    for (int id = 0; id < static_cast<int>(roots.size()); ++id) {
      const int r = roots[id];
      Piece p;
      p.id = id;
      p.root = r;
      if (!Open(r)) {
        p.rootBlock = blocksOf_[r].front().first;
        Block& b = blocks_[p.rootBlock];
        if (b.cutsLeft == 0) {
          std::deque<int> ranked(b.verts.size());
          std::vector<int> edges;
          std::iota(ranked.begin(), ranked.end(), 0);
          int cl = -1;
          for (auto [blk, l] : blocksOf_[c])
            if (blk == p.rootBlock) cl = l;
          Revisit(b, p.rootBlock, blocksOf_[r].front().second, cl, ranked, &edges);
          p.ready = Finished(b, edges);
        }
      }
      pieces.push_back(std::move(p));
    }
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) stack.push_back(std::move(*it));
  }

  // A piece split at its first cut vertex c: c's block towards the start first, then c's
  // blocks away from it in the order they were entered.
  void Split(const Piece& p, std::vector<Piece>& stack) {
    int c = p.root;
    int inRoot = -1;  // local id of c in the root block
    if (p.rootBlock >= 0) {
      Settle(p.rootBlock, p.id);
      const Block& b = blocks_[p.rootBlock];
      for (int v : b.order)
        if (Open(b.verts[v])) {
          inRoot = v;
          break;
        }
      c = b.verts[inRoot];
    }
    split_[c] = 1;
    const std::vector<int> children = std::move(childBlocks_[c]);
    if (p.rootBlock >= 0) --blocks_[p.rootBlock].cutsLeft;
    for (int id : children) --blocks_[id].cutsLeft;
    std::vector<Piece> pieces;
    if (p.rootBlock >= 0)
      pieces.push_back(Cut(p.rootBlock, inRoot, blocks_[p.rootBlock].order.front(), nextPiece_++));
    for (int id : children) {
      Settle(id, p.id);
      const Block& b = blocks_[id];
      pieces.push_back(Cut(id, b.order[0], b.order[1], nextPiece_++));
    }
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) stack.push_back(std::move(*it));
  }

  const TGraph& g_;
  const EdgeEnds& ends_;
  const std::vector<std::vector<int>>& nbr_;
  TArrG& list_;
  SearchPacer pacer_;
  int n_;
  std::vector<Block> blocks_;
  std::vector<std::vector<std::pair<int, int>>> blocksOf_;  // (block, local id) of a vertex
  std::vector<char> cut_;
  std::vector<char> split_;
  std::vector<int> parentBlock_;               // a cut vertex's block towards the start
  std::vector<std::vector<int>> childBlocks_;  // its blocks away from it, in visit order
  int nextPiece_ = 0;
  // Scratch of the visits, kept between them to spare an allocation per visit.
  SortedLinks scratchSorted_;
  std::vector<int> fill_, parent_;
  int orderVersions_ = 0;  // the last version given to an order
  std::deque<int> order_;
  std::vector<char> seen_;
  std::vector<std::pair<int, int>> frames_;
};

// The blocks of g by the first cut vertices when g is a connected undirected graph without
// loops and without a second edge in the same stored direction; false (nothing listed)
// for any other graph.
bool ListBlocksByFirstCuts(const TGraph& g, const SearchControl& control, TArrG& list) {
  const int n = g.VCount();
  if (g.Orgraph || n == 0) return false;
  const EdgeEnds ends = NumberEdgeEnds(g);
  std::vector<std::vector<int>> nbr(static_cast<std::size_t>(n) + 1);
  std::vector<std::uint64_t> stored;
  stored.reserve(static_cast<std::size_t>(g.ECount()));
  for (int j = 1; j <= g.ECount(); ++j) {
    const int a = ends.p1[j];
    const int b = ends.p2[j];
    if (a == 0 || b == 0 || a == b) return false;
    stored.push_back(static_cast<std::uint64_t>(a) << 32 | static_cast<std::uint32_t>(b));
    nbr[a].push_back(b);
    nbr[b].push_back(a);
  }
  std::sort(stored.begin(), stored.end());
  if (std::adjacent_find(stored.begin(), stored.end()) != stored.end()) return false;
  for (auto& l : nbr) {
    std::sort(l.begin(), l.end());
    l.erase(std::unique(l.begin(), l.end()), l.end());
  }
  // Connected: one depth-first sweep from vertex 1 reaches every vertex.
  std::vector<char> reached(nbr.size(), 0);
  std::vector<int> todo{1};
  reached[1] = 1;
  int count = 1;
  while (!todo.empty()) {
    const int v = todo.back();
    todo.pop_back();
    for (int w : nbr[v])
      if (!reached[w]) {
        reached[w] = 1;
        ++count;
        todo.push_back(w);
      }
  }
  if (count != n) return false;
  BlockTreeSplit(g, ends, nbr, control, list).Run();
  return true;
}

}  // namespace

EdgeEnds NumberEdgeEnds(const TGraph& g) {
  const TVertexIndex number(g);
  EdgeEnds ends;
  ends.p1.assign(g.E.size(), 0);
  ends.p2.assign(g.E.size(), 0);
  for (int j = 1; j <= g.ECount(); ++j) {
    if (!g.E[j]) continue;
    ends.p1[j] = number.Of(g.E[j]->p1);
    ends.p2[j] = number.Of(g.E[j]->p2);
  }
  return ends;
}

std::vector<ComponentNumbers> ComponentsByNumber(const TGraph& g) {
  const int n = g.VCount();
  const auto links = ComponentLinks(g, NumberEdgeEnds(g));
  std::vector<char> seen(static_cast<std::size_t>(n) + 1, 0);
  std::vector<ComponentNumbers> comps;
  std::vector<std::pair<int, std::size_t>> frames;
  for (int r = 1; r <= n; ++r) {
    if (seen[r]) continue;
    ComponentNumbers c;
    seen[r] = 1;
    c.vertices.push_back(r);
    frames.emplace_back(r, links.start[r]);
    while (!frames.empty()) {
      auto& [v, k] = frames.back();
      if (k == static_cast<std::size_t>(links.start[v + 1])) {
        frames.pop_back();
        continue;
      }
      const Link l = links.links[k++];
      if (l.edge != 0) c.edges.push_back(l.edge);
      if (seen[l.to]) continue;
      seen[l.to] = 1;
      c.vertices.push_back(l.to);
      frames.emplace_back(l.to, links.start[l.to]);
    }
    comps.push_back(std::move(c));
  }
  return comps;
}

void SearchComponents(const TGraph& g, const SearchControl& control, TArrG& list) {
  control.PumpMessages();
  list.assign(1, nullptr);
  int c = 0;
  for (const auto& comp : ComponentsByNumber(g))
    list.push_back(
        NumbersToGraph(g, comp.vertices, comp.edges, captions::kComponent + std::to_string(++c)));
}

void SearchComponents(const TGraph& g, TArrG& list) {
  SearchComponents(g, SearchControl{}, list);
}

void SearchStrongComponents(const TGraph& g, const SearchControl& control, TArrG& list) {
  control.PumpMessages();
  list.assign(1, nullptr);
  if (!g.Orgraph) return;
  const int n = g.VCount();
  const EdgeEnds ends = NumberEdgeEnds(g);
  std::vector<std::vector<int>> out(static_cast<std::size_t>(n) + 1);
  std::vector<std::vector<int>> edgesFrom(out.size());
  for (int j = 1; j <= g.ECount(); ++j)
    if (ends.p1[j] != 0 && ends.p2[j] != 0) out[ends.p1[j]].push_back(ends.p2[j]);
  const std::vector<int> cls = StrongClasses(n, out);
  for (int j = 1; j <= g.ECount(); ++j)
    if (ends.p1[j] != 0 && ends.p2[j] != 0 && cls[ends.p1[j]] == cls[ends.p2[j]])
      edgesFrom[ends.p1[j]].push_back(j);
  // Classes are numbered by their lowest vertex; each gathers its vertices in increasing
  // number and, behind each vertex, the edges that start there.
  std::vector<int> rank(static_cast<std::size_t>(n) + 1, -1);
  std::vector<ComponentNumbers> classes;
  for (int v = 1; v <= n; ++v) {
    int& r = rank[cls[v]];
    if (r < 0) {
      r = static_cast<int>(classes.size());
      classes.emplace_back();
    }
    classes[r].vertices.push_back(v);
    classes[r].edges.insert(classes[r].edges.end(), edgesFrom[v].begin(), edgesFrom[v].end());
  }
  for (std::size_t k = 0; k < classes.size(); ++k)
    list.push_back(NumbersToGraph(g, classes[k].vertices, classes[k].edges,
                                  captions::kStrongComponent + std::to_string(k + 1)));
}

void SearchStrongComponents(const TGraph& g, TArrG& list) {
  SearchStrongComponents(g, SearchControl{}, list);
}

void SearchDvusvyaz(const TGraph& g, const SearchControl& control, TArrG& list) {
  control.PumpMessages();
  list.assign(1, nullptr);
  if (!ListBlocksByFirstCuts(g, control, list)) BlockSplitter(g, control, list).Run();
}

void SearchDvusvyaz(const TGraph& g, TArrG& list) {
  SearchDvusvyaz(g, SearchControl{}, list);
}

}  // namespace uz
