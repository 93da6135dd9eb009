#include "core/algorithms/connectivity/block_tree.h"

#include <algorithm>
#include <deque>
#include <numeric>
#include <string>
#include <tuple>
#include <utility>

namespace uz {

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

namespace {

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

// --- The block tree ---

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
// A block of the tree and how the splitting last visited it.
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

// The blocks of the graph and what the splitting has done at their vertices so far.
struct BlockTree {
  std::vector<Block> blocks;
  std::vector<std::vector<std::pair<int, int>>> blocksOf;  // (block, local id) of a vertex
  std::vector<char> cut;
  std::vector<char> split;
  std::vector<int> parentBlock;               // a cut vertex's block towards the start
  std::vector<std::vector<int>> childBlocks;  // its blocks away from it, in visit order
  int orderVersions = 0;                      // the last version given to an order

  bool Open(int v) const { return cut[v] && !split[v]; }
};

// Scratch of `MakeEntries` by vertex and by edge number, kept from one block to the next:
// `mark` is all −1 between blocks, `local` is read only at the block's own vertices.
struct EntryScratch {
  std::vector<int> local, mark, entryAtP1, entryAtP2;
};

// The neighbour entries of block blk from its edges: the incident edges of every local id,
// then one entry per neighbour (both edges of a pair stored both ways in one entry), then
// the mates through the edges. O(size of the block).
void MakeEntries(Block& blk, const std::vector<int>& edges, const EdgeEnds& ends,
                 EntryScratch& scratch) {
  std::vector<int>& local = scratch.local;
  std::vector<int>& mark = scratch.mark;
  std::vector<int>& entryAtP1 = scratch.entryAtP1;
  std::vector<int>& entryAtP2 = scratch.entryAtP2;
  const int k = static_cast<int>(blk.verts.size());
  for (int l = 0; l < k; ++l) local[blk.verts[l]] = l;
  std::vector<int> degree(static_cast<std::size_t>(k) + 1, 0);
  for (int j : edges) {
    ++degree[local[ends.p1[j]] + 1];
    ++degree[local[ends.p2[j]] + 1];
  }
  for (int l = 0; l < k; ++l) degree[l + 1] += degree[l];
  std::vector<int> incident(static_cast<std::size_t>(degree[k]));
  {
    std::vector<int> fill(degree.begin(), degree.end() - 1);
    for (int j : edges) {
      incident[fill[local[ends.p1[j]]]++] = j;
      incident[fill[local[ends.p2[j]]]++] = j;
    }
  }
  blk.start.assign(static_cast<std::size_t>(k) + 1, 0);
  for (int l = 0; l < k; ++l) {
    blk.start[l] = static_cast<int>(blk.entries.size());
    for (int i = degree[l]; i < degree[l + 1]; ++i) {
      const int j = incident[i];
      const bool stored = local[ends.p1[j]] == l;
      const int to = local[stored ? ends.p2[j] : ends.p1[j]];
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
  for (int j : edges) {
    blk.entries[entryAtP1[j]].mate = entryAtP2[j];
    blk.entries[entryAtP2[j]].mate = entryAtP1[j];
  }
  blk.links.reserve(blk.entries.size());
  for (const Entry& e : blk.entries) blk.links.push_back({e.to, e.mate});
}

// The block tree of the graph: Hopcroft–Tarjan from vertex 1 with explicit stacks; each
// block gets its vertices in increasing number and its entries. Without a cut vertex only
// the blocks' member lists are made (the graph is one block).
BlockTree MakeBlockTree(const TGraph& g, const EdgeEnds& ends,
                        const std::vector<std::vector<int>>& nbr) {
  BlockTree tree;
  const int n = g.VCount();
  const std::size_t size = static_cast<std::size_t>(n) + 1;
  BlockPass pass = FindBlockPass(nbr, 1);
  const std::vector<std::vector<int>>& members = pass.members;
  const std::vector<int>& index = pass.index;
  const std::vector<int>& poppedIn = pass.poppedIn;
  const int count = static_cast<int>(members.size());
  tree.blocks.resize(static_cast<std::size_t>(count));
  tree.blocksOf.assign(size, {});
  for (int b = 0; b < count; ++b)
    for (int v : members[b]) tree.blocksOf[v].push_back({b, 0});
  tree.cut.assign(size, 0);
  tree.split.assign(size, 0);
  tree.parentBlock.assign(size, -1);
  tree.childBlocks.assign(size, {});
  bool anyCut = false;
  for (int v = 1; v <= n; ++v) anyCut = anyCut || tree.blocksOf[v].size() >= 2;
  if (!anyCut) return tree;  // one block: the graph itself
  for (int v = 1; v <= n; ++v) {
    tree.cut[v] = tree.blocksOf[v].size() >= 2;
    for (auto& [b, local] : tree.blocksOf[v]) {
      local = static_cast<int>(tree.blocks[b].verts.size());
      tree.blocks[b].verts.push_back(v);
      if (tree.cut[v]) ++tree.blocks[b].cutsLeft;
    }
  }
  // Edges grouped by block: an edge lies in the block its later-visited end was popped in.
  std::vector<std::vector<int>> edgesOf(static_cast<std::size_t>(count));
  for (int j = 1; j <= g.ECount(); ++j) {
    const int a = ends.p1[j], b = ends.p2[j];
    edgesOf[poppedIn[index[a] > index[b] ? a : b]].push_back(j);
  }
  EntryScratch scratch{std::vector<int>(size, -1), std::vector<int>(size, -1),
                       std::vector<int>(static_cast<std::size_t>(g.ECount()) + 1, -1),
                       std::vector<int>(static_cast<std::size_t>(g.ECount()) + 1, -1)};
  for (int b = 0; b < count; ++b) MakeEntries(tree.blocks[b], edgesOf[b], ends, scratch);
  return tree;
}

// --- Visits of a block of any shape ---
//
// The small helpers of the visits are `inline`, so that the visits take them in as their
// own code (a visit runs once per split vertex of a block).

// Stamps of b's order numbered anew 0, 1, … after a visit.
inline void Restamp(Block& b) {
  b.stamp.resize(b.order.size());
  for (std::size_t p = 0; p < b.order.size(); ++p) b.stamp[b.order[p]] = static_cast<int>(p);
  b.lastStamp = static_cast<int>(b.order.size()) - 1;
}

// Keeps one of the two edges stored both ways between local id c and each neighbour: the
// first of them in the piece being split, whose edge order is the edge numbers for the
// analysed graph and otherwise its visit's: the edge from an end to its child in the
// visit's tree comes before the edge back, any other edge from the later end first.
inline void KeepFirstEdges(Block& b, int c, bool top) {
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

// Whether b's order is one path of its visit's tree, not counting a split vertex put last.
inline bool IsChain(const Block& b, bool lastPutLast) {
  const std::size_t end = b.order.size() - (lastPutLast && !b.order.empty() ? 1 : 0);
  for (std::size_t p = 1; p < end; ++p)
    if (b.parent[b.order[p]] != b.order[p - 1]) return false;
  return true;
}
inline bool IsChain(const Block& b) {
  return IsChain(b, b.dirty >= 0);
}

// The visits of the blocks again, each from a vertex and without one, by a ranking of their
// neighbours; every visit is a long step of the pacer.
class BlockVisits {
 public:
  BlockVisits(BlockTree& tree, SearchPacer& pacer, const TArrG& list)
      : tree_(tree), pacer_(pacer), list_(list) {}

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
    b.orderVersion = ++tree_.orderVersions;
    std::swap(b.parent, parent);
    Restamp(b);
    b.chain = IsChain(b, skip >= 0);
    if (!edges) UpdateSlots(b, blockId, skip);
  }

 private:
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
          e.slot = static_cast<int>(tree_.childBlocks[b.verts[y]].size());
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
      return !tree_.Open(v) || tree_.parentBlock[v] != blockId;
    });
    return b.slotted;
  }

  BlockTree& tree_;
  SearchPacer& pacer_;
  const TArrG& list_;
  // Scratch of the visits, kept between them to spare an allocation per visit.
  SortedLinks scratchSorted_;
  std::vector<int> fill_, parent_;
  std::deque<int> order_;
  std::vector<char> seen_;
  std::vector<std::pair<int, int>> frames_;
};

// --- Chain blocks: a visit along one path (every cycle), turned instead of visited ---

// The vertex z put last joins the visit of a chain where the visit along the path, having
// no other vertex left, backs up to: the deepest vertex of the path joined to z (in b all
// vertices are joined to the rest twice, so there is one below `skip`).
inline int DeepestNeighbour(const Block& b, int z, int skip) {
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
void RejoinSlots(BlockTree& tree, Block& b, int blockId, int z) {
  for (int i = b.start[z]; i < b.start[z + 1]; ++i) {
    const int y = b.entries[i].to;
    if (!tree.Open(b.verts[y]) || tree.parentBlock[b.verts[y]] != blockId) continue;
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
void SettleChain(BlockTree& tree, Block& b, int blockId) {
  const int k = static_cast<int>(b.order.size());
  const int z = b.order[k - 1];
  b.parent[z] = DeepestNeighbour(b, z, -1);
  b.chain = b.parent[z] == b.order[k - 2];
  RejoinSlots(tree, b, blockId, z);
}

// `Revisit` of a chain split at its first vertex c, from the second: the visit walks the
// path, then takes a vertex put last, so the order turns by one with c last. Slots as
// `UpdateSlots` with c last.
void RotateChain(BlockTree& tree, Block& b, int blockId) {
  const int k = static_cast<int>(b.order.size());
  const int c = b.order[0];
  const bool settled = b.dirty < 0;
  b.order.pop_front();
  b.order.push_back(c);
  b.orderVersion = ++tree.orderVersions;
  b.stamp[c] = ++b.lastStamp;
  b.parent[b.order[0]] = -1;
  b.parent[c] = -1;
  if (!settled) {
    const int z = b.order[k - 2];
    b.parent[z] = DeepestNeighbour(b, z, c);
    b.chain = b.parent[z] == b.order[k - 3];
    RejoinSlots(tree, b, blockId, z);
  }
  for (int i = b.start[c]; i < b.start[c + 1]; ++i) {
    const int y = b.entries[i].to;
    if (!tree.Open(b.verts[y]) || tree.parentBlock[b.verts[y]] != blockId) continue;
    b.entries[b.entries[i].mate].slot = static_cast<int>(tree.childBlocks[b.verts[y]].size());
  }
}

// --- The analysed graph split at its first cut vertex ---

// The visit of the analysed graph without its cut vertex c: the components by lowest vertex,
// each in depth-first preorder by number (neighbours in increasing number), then c.
struct TopVisit {
  std::vector<int> pos;        // place of every vertex in `preorder`; n + 1 for c
  std::vector<int> parent;     // parent in the visit; 0 for the first vertex of a component
  std::vector<int> component;  // component of every vertex; −1 for c
  std::vector<int> roots;      // first vertex of every component
  std::vector<int> preorder;
};

TopVisit VisitWithout(const std::vector<std::vector<int>>& nbr, int n, int c) {
  const std::size_t size = static_cast<std::size_t>(n) + 1;
  TopVisit top;
  top.pos.assign(size, n + 1);
  top.parent.assign(size, 0);
  top.component.assign(size, -1);
  std::vector<int>& pos = top.pos;
  std::vector<int>& parent = top.parent;
  std::vector<int>& component = top.component;
  std::vector<int>& roots = top.roots;
  std::vector<int>& preorder = top.preorder;
  preorder.reserve(size);
  std::vector<std::pair<int, std::size_t>> frames;
  for (int r = 1; r <= n; ++r) {
    if (r == c || component[r] >= 0) continue;
    const int id = static_cast<int>(roots.size());
    roots.push_back(r);
    component[r] = id;
    pos[r] = static_cast<int>(preorder.size());
    preorder.push_back(r);
    frames.emplace_back(r, 0);
    while (!frames.empty()) {
      auto& [v, k] = frames.back();
      if (k == nbr[v].size()) {
        frames.pop_back();
        continue;
      }
      const int w = nbr[v][k++];
      if (w == c || component[w] >= 0) continue;
      component[w] = id;
      parent[w] = v;
      pos[w] = static_cast<int>(preorder.size());
      preorder.push_back(w);
      frames.emplace_back(w, 0);
    }
  }
  preorder.push_back(c);
  return top;
}

// Every block's order and tree from that visit, c last, the blocks away from the start of
// each cut vertex in the order the visit entered them, and the blocks holding c dirty.
void OrderByTopVisit(BlockTree& tree, const TopVisit& top, int c) {
  const std::vector<int>& pos = top.pos;
  const std::vector<int>& parent = top.parent;
  const std::vector<int>& component = top.component;
  const std::vector<int>& preorder = top.preorder;
  for (int v : preorder)
    for (auto [b, local] : tree.blocksOf[v]) tree.blocks[b].order.push_back(local);
  std::vector<int> local(top.pos.size(), -1);
  std::vector<std::pair<int, int>> keyed;  // (position of the vertex after the entry, block)
  for (int id = 0; id < static_cast<int>(tree.blocks.size()); ++id) {
    Block& b = tree.blocks[id];
    const int k = static_cast<int>(b.verts.size());
    for (int l = 0; l < k; ++l) local[b.verts[l]] = l;
    b.parent.assign(static_cast<std::size_t>(k), -1);
    for (int p = 1; p < k; ++p) {
      const int v = b.verts[b.order[p]];
      if (v != c) b.parent[b.order[p]] = local[parent[v]];
    }
    const int entry = b.verts[b.order[0]];
    if (tree.Open(entry)) keyed.emplace_back(pos[b.verts[b.order[1]]], id);
    for (int v : b.verts)
      if (v != entry && tree.Open(v)) tree.parentBlock[v] = id;
  }
  for (auto [id, l] : tree.blocksOf[c]) {
    Block& b = tree.blocks[id];
    b.dirty = component[b.verts[b.order[0]]];
    KeepFirstEdges(b, l, true);
  }
  for (Block& b : tree.blocks) {
    Restamp(b);
    b.chain = IsChain(b);
    b.orderVersion = ++tree.orderVersions;
  }
  std::sort(keyed.begin(), keyed.end());
  for (auto [key, id] : keyed)
    tree.childBlocks[tree.blocks[id].verts[tree.blocks[id].order[0]]].push_back(id);
}

// The slots of the cut vertices after that visit.
void SlotByTopVisit(BlockTree& tree, const TopVisit& top) {
  const std::vector<int>& pos = top.pos;
  // The blocks away from the start entered before each neighbour.
  for (int id = 0; id < static_cast<int>(tree.blocks.size()); ++id) {
    Block& b = tree.blocks[id];
    for (int y = 0; y < static_cast<int>(b.verts.size()); ++y) {
      const int v = b.verts[y];
      if (!tree.Open(v) || tree.parentBlock[v] != id) continue;
      b.slotted.push_back(y);
      std::vector<int> keys;
      for (int child : tree.childBlocks[v])
        keys.push_back(pos[tree.blocks[child].verts[tree.blocks[child].order[1]]]);
      for (int i = b.start[y]; i < b.start[y + 1]; ++i) {
        Entry& e = b.entries[i];
        e.slot = static_cast<int>(std::lower_bound(keys.begin(), keys.end(), pos[b.verts[e.to]]) -
                                  keys.begin());
      }
    }
  }
}

// --- The pieces below the analysed graph, each split at its first cut vertex ---

// The splitting of the analysed graph and of every piece below it at its first cut vertex.
class BlockTreeSplit {
 public:
  BlockTreeSplit(const TGraph& g, const EdgeEnds& ends, const std::vector<std::vector<int>>& nbr,
                 const SearchControl& control, TArrG& list)
      : g_(g),
        nbr_(nbr),
        list_(list),
        pacer_(control),
        n_(g.VCount()),
        tree_(MakeBlockTree(g, ends, nbr)),
        visits_(tree_, pacer_, list_) {}

  void Run() {
    int first = 0;
    for (int v = 1; v <= n_ && first == 0; ++v)
      if (tree_.cut[v]) first = v;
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
  // A piece: its first vertex and the block holding it (−1 when that vertex is a cut vertex
  // not split at), or a finished block.
  struct Piece {
    int id = -1;
    int root = 0;
    int rootBlock = -1;
    PGraph ready;
  };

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

  // Settles the order of a block whose split vertex was put last once a later piece has
  // visited it (from its first vertex, which is still its nearest vertex to the start).
  void Settle(int blockId, int pieceId) {
    Block& b = tree_.blocks[blockId];
    if (b.dirty < 0 || b.dirty == pieceId) return;
    if (b.chain && b.order.size() >= 3)
      SettleChain(tree_, b, blockId);
    else
      visits_.Revisit(b, blockId, b.order.front(), -1, b.order, nullptr);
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
    Block& b = tree_.blocks[blockId];
    KeepFirstEdges(b, c, false);
    Piece piece;
    if (b.cutsLeft == 0) {
      std::vector<int> edges;
      visits_.Revisit(b, blockId, root, c, b.order, &edges);
      piece.ready = Finished(b, edges);
      return piece;
    }
    const int r = b.verts[root];
    const bool rootIsCut = tree_.Open(r);
    int slotOfNext = -1;
    if (rootIsCut) tree_.parentBlock[r] = -1;
    if (b.chain && b.order.size() >= 3 && c == b.order[0] && root == b.order[1])
      RotateChain(tree_, b, blockId);
    else
      visits_.Revisit(b, blockId, root, c, b.order, nullptr);
    b.dirty = pieceId;
    piece.id = pieceId;
    piece.root = r;
    piece.rootBlock = blockId;
    if (rootIsCut) {
      // b becomes one of r's blocks away from the start, where the earlier piece's visit
      // went on in b from r; with b = {c, r} only c is left there, at the end.
      auto& children = tree_.childBlocks[r];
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
    const TopVisit top = VisitWithout(nbr_, n_, c);
    tree_.split[c] = 1;
    for (auto [b, local] : tree_.blocksOf[c]) --tree_.blocks[b].cutsLeft;
    nextPiece_ = static_cast<int>(top.roots.size());
    OrderByTopVisit(tree_, top, c);
    SlotByTopVisit(tree_, top);
    std::vector<Piece> pieces;
    for (int id = 0; id < static_cast<int>(top.roots.size()); ++id) {
      const int r = top.roots[id];
      Piece p;
      p.id = id;
      p.root = r;
      if (!tree_.Open(r)) {
        p.rootBlock = tree_.blocksOf[r].front().first;
        Block& b = tree_.blocks[p.rootBlock];
        if (b.cutsLeft == 0) {
          std::deque<int> ranked(b.verts.size());
          std::vector<int> edges;
          std::iota(ranked.begin(), ranked.end(), 0);
          int cl = -1;
          for (auto [blk, l] : tree_.blocksOf[c])
            if (blk == p.rootBlock) cl = l;
          visits_.Revisit(b, p.rootBlock, tree_.blocksOf[r].front().second, cl, ranked, &edges);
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
      const Block& b = tree_.blocks[p.rootBlock];
      for (int v : b.order)
        if (tree_.Open(b.verts[v])) {
          inRoot = v;
          break;
        }
      c = b.verts[inRoot];
    }
    tree_.split[c] = 1;
    const std::vector<int> children = std::move(tree_.childBlocks[c]);
    if (p.rootBlock >= 0) --tree_.blocks[p.rootBlock].cutsLeft;
    for (int id : children) --tree_.blocks[id].cutsLeft;
    std::vector<Piece> pieces;
    if (p.rootBlock >= 0)
      pieces.push_back(
          Cut(p.rootBlock, inRoot, tree_.blocks[p.rootBlock].order.front(), nextPiece_++));
    for (int id : children) {
      Settle(id, p.id);
      const Block& b = tree_.blocks[id];
      pieces.push_back(Cut(id, b.order[0], b.order[1], nextPiece_++));
    }
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) stack.push_back(std::move(*it));
  }

  const TGraph& g_;
  const std::vector<std::vector<int>>& nbr_;
  TArrG& list_;
  SearchPacer pacer_;
  int n_;
  BlockTree tree_;
  BlockVisits visits_;
  int nextPiece_ = 0;
};

}  // namespace

void SplitOnBlockTree(const TGraph& g, const EdgeEnds& ends,
                      const std::vector<std::vector<int>>& nbr, const SearchControl& control,
                      TArrG& list) {
  BlockTreeSplit(g, ends, nbr, control, list).Run();
}

}  // namespace uz
