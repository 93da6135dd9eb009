#include "core/algorithms/connectivity/blocks.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/algorithms/connectivity/block_tree.h"
#include "core/model/graph_numbers.h"

namespace uz {

namespace {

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
  SplitOnBlockTree(g, ends, nbr, control, list);
  return true;
}

}  // namespace

void SearchDvusvyaz(const TGraph& g, const SearchControl& control, TArrG& list) {
  control.PumpMessages();
  list.assign(1, nullptr);
  if (!ListBlocksByFirstCuts(g, control, list)) BlockSplitter(g, control, list).Run();
}

void SearchDvusvyaz(const TGraph& g, TArrG& list) {
  SearchDvusvyaz(g, SearchControl{}, list);
}

}  // namespace uz
