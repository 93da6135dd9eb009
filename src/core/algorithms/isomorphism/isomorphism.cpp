#include "core/algorithms/isomorphism/isomorphism.h"

#include <algorithm>
#include <span>
#include <utility>

#include "core/model/graph_numbers.h"
#include "core/model/walk.h"

namespace uz {

namespace {

// One graph as the comparison reads it. Undirected: `out` and `in` both hold every edge.
struct Side {
  int n = 0;
  int edges = 0;
  TLinks out;   // by neighbour
  TLinks in;    // by neighbour
  TLinks both;  // directions ignored, by neighbour
  std::vector<int> loops;
  std::vector<int> colour;                // refinement class of each vertex
  std::vector<std::vector<int>> members;  // the vertices of each class, increasing
};

Side Prepare(const TGraph& g) {
  Side s;
  s.n = g.VCount();
  const EdgeEnds ends = NumberEdgeEnds(g);
  for (int j = 1; j <= g.ECount(); ++j)
    if (ends.p1[j] != 0 && ends.p2[j] != 0) ++s.edges;
  s.out = NumberedLinks(g, ends, LinkSide::kOut, LinkOrder::kByNeighbour);
  s.in = g.Orgraph ? NumberedLinks(g, ends, LinkSide::kIn, LinkOrder::kByNeighbour) : s.out;
  s.both = g.Orgraph ? NumberedLinks(g, ends, LinkSide::kBoth, LinkOrder::kByNeighbour) : s.out;
  s.loops.assign(static_cast<std::size_t>(s.n) + 1, 0);
  for (int v = 1; v <= s.n; ++v)
    for (const TLink& l : s.both.Of(v))
      if (l.to == v) ++s.loops[v];
  s.colour.assign(static_cast<std::size_t>(s.n) + 1, 0);
  return s;
}

// Degrees: (edges at v with a loop counted twice, 0) undirected; (out, in) directed.
std::vector<std::pair<int, int>> Degrees(const Side& s, bool directed) {
  std::vector<std::pair<int, int>> d;
  for (int v = 1; v <= s.n; ++v) {
    if (directed)
      d.emplace_back(static_cast<int>(s.out.Of(v).size()), static_cast<int>(s.in.Of(v).size()));
    else
      d.emplace_back(static_cast<int>(s.both.Of(v).size()) + s.loops[v], 0);
  }
  std::sort(d.begin(), d.end());
  return d;
}

// (vertices, edges) of each component, sorted.
std::vector<std::pair<int, int>> Components(const Side& s) {
  std::vector<std::pair<int, int>> sizes;
  std::vector<char> seen(static_cast<std::size_t>(s.n) + 1, 0);
  std::vector<int> queue;
  for (int r = 1; r <= s.n; ++r) {
    if (seen[r]) continue;
    seen[r] = 1;
    queue.assign(1, r);
    int ends = 0;  // every non-loop edge is met from both ends, a loop once
    for (std::size_t h = 0; h < queue.size(); ++h) {
      const int v = queue[h];
      ends += static_cast<int>(s.both.Of(v).size()) + s.loops[v];
      for (const TLink& l : s.both.Of(v))
        if (!seen[l.to]) {
          seen[l.to] = 1;
          queue.push_back(l.to);
        }
    }
    sizes.emplace_back(static_cast<int>(queue.size()), ends / 2);
  }
  std::sort(sizes.begin(), sizes.end());
  return sizes;
}

// Colour refinement of both graphs at once, so that a colour means the same in both: the new
// colours are numbered in the order of the sorted signatures, which neither graph's vertex
// order affects. False as soon as the two graphs' class sizes differ; true once no class splits.
class Refinement {
 public:
  Refinement(Side& g, Side& h, bool directed, SearchPacer& pacer)
      : sides_{&g, &h}, directed_(directed), pacer_(pacer) {}

  bool Run(bool& stopped) {
    int classes = 1;
    for (;;) {
      if (pacer_.LongTick(0)) {
        stopped = true;
        return true;
      }
      int next = 0;
      if (!Round(next)) return false;
      if (next == classes) break;
      classes = next;
    }
    for (Side* s : sides_) {
      s->members.assign(static_cast<std::size_t>(classes), {});
      for (int v = 1; v <= s->n; ++v) s->members[s->colour[v]].push_back(v);
    }
    return true;
  }

 private:
  struct Entry {
    std::vector<int> signature;
    int side;
    int vertex;
  };

  bool Round(int& classes) {
    std::vector<Entry> all;
    for (int k = 0; k < 2; ++k) {
      const Side& s = *sides_[k];
      for (int v = 1; v <= s.n; ++v) {
        Entry e{{s.colour[v]}, k, v};
        Append(s, s.out.Of(v), e.signature);
        if (directed_) {
          e.signature.push_back(-1);
          Append(s, s.in.Of(v), e.signature);
        }
        all.push_back(std::move(e));
      }
    }
    std::sort(all.begin(), all.end(),
              [](const Entry& a, const Entry& b) { return a.signature < b.signature; });
    classes = 0;
    for (std::size_t i = 0; i < all.size();) {
      std::size_t j = i;
      int count[2] = {0, 0};
      for (; j < all.size() && all[j].signature == all[i].signature; ++j) ++count[all[j].side];
      if (count[0] != count[1]) return false;
      for (std::size_t k = i; k < j; ++k) sides_[all[k].side]->colour[all[k].vertex] = classes;
      ++classes;
      i = j;
    }
    return true;
  }

  static void Append(const Side& s, std::span<const TLink> links, std::vector<int>& out) {
    const std::size_t from = out.size();
    for (const TLink& l : links) out.push_back(s.colour[l.to]);
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(from), out.end());
  }

  Side* sides_[2];
  bool directed_;
  SearchPacer& pacer_;
};

// Edges from v to w in links ordered by neighbour.
int Multiplicity(const TLinks& links, int v, int w) {
  const std::span<const TLink> of = links.Of(v);
  const auto range = std::equal_range(of.begin(), of.end(), TLink{w, 0},
                                      [](const TLink& a, const TLink& b) { return a.to < b.to; });
  return static_cast<int>(range.second - range.first);
}

class Matcher {
 public:
  Matcher(const Side& g, const Side& h, bool directed, SearchPacer& pacer)
      : g_(g), h_(h), directed_(directed), pacer_(pacer) {}

  // The mapping, or empty when none exists; `stopped` set on request.
  std::vector<int> Run(bool& stopped) {
    const int n = g_.n;
    std::vector<int> order, parent(static_cast<std::size_t>(n) + 1, 0);
    Order(order, parent);
    image_.assign(static_cast<std::size_t>(n) + 1, 0);
    preimage_.assign(static_cast<std::size_t>(n) + 1, 0);
    std::vector<std::size_t> at(static_cast<std::size_t>(n) + 1, 0);
    int i = 0;
    while (i < n) {
      const int u = order[i];
      const int p = parent[u];
      bool placed = false;
      if (p != 0) {
        const std::span<const TLink> near = h_.both.Of(image_[p]);
        while (at[i] < near.size() && !placed) {
          const std::size_t k = at[i]++;
          if (k > 0 && near[k - 1].to == near[k].to) continue;  // a further edge to the same
          if (pacer_.Tick(0)) return Stop(stopped);
          placed = Fits(u, near[k].to);
        }
        if (placed) Map(u, near[at[i] - 1].to);
      } else {
        const std::vector<int>& same = h_.members[g_.colour[u]];
        while (at[i] < same.size() && !placed) {
          if (pacer_.Tick(0)) return Stop(stopped);
          placed = Fits(u, same[at[i]++]);
        }
        if (placed) Map(u, same[at[i] - 1]);
      }
      if (placed) {
        ++i;
        if (i < n) at[i] = 0;
        continue;
      }
      at[i] = 0;
      if (i == 0) return {};
      --i;
      preimage_[image_[order[i]]] = 0;
      image_[order[i]] = 0;
    }
    return image_;
  }

 private:
  std::vector<int> Stop(bool& stopped) {
    stopped = true;
    return {};
  }

  void Map(int u, int w) {
    image_[u] = w;
    preimage_[w] = u;
  }

  // Breadth-first over g, each component from a vertex of the smallest class (the lowest).
  void Order(std::vector<int>& order, std::vector<int>& parent) const {
    const int n = g_.n;
    std::vector<char> seen(static_cast<std::size_t>(n) + 1, 0);
    for (;;) {
      int root = 0;
      for (int v = 1; v <= n; ++v)
        if (!seen[v] &&
            (root == 0 || g_.members[g_.colour[v]].size() < g_.members[g_.colour[root]].size()))
          root = v;
      if (root == 0) return;
      seen[root] = 1;
      const std::size_t first = order.size();
      order.push_back(root);
      for (std::size_t h = first; h < order.size(); ++h)
        for (const TLink& l : g_.both.Of(order[h]))
          if (!seen[l.to]) {
            seen[l.to] = 1;
            parent[l.to] = order[h];
            order.push_back(l.to);
          }
    }
  }

  // Whether u may go to w: same class, w free, as many loops, and along `links` as many edges
  // to each mapped neighbour and none to other mapped vertices.
  bool Fits(int u, int w) const {
    if (preimage_[w] != 0 || g_.colour[u] != h_.colour[w] || g_.loops[u] != h_.loops[w])
      return false;
    if (!Agrees(g_.out, h_.out, u, w)) return false;
    return !directed_ || Agrees(g_.in, h_.in, u, w);
  }

  bool Agrees(const TLinks& gl, const TLinks& hl, int u, int w) const {
    int mapped = 0;
    const std::span<const TLink> of = gl.Of(u);
    for (std::size_t k = 0; k < of.size();) {
      std::size_t end = k;
      while (end < of.size() && of[end].to == of[k].to) ++end;
      const int x = of[k].to;
      if (x != u && image_[x] != 0) {
        const int count = static_cast<int>(end - k);
        if (Multiplicity(hl, w, image_[x]) != count) return false;
        mapped += count;
      }
      k = end;
    }
    for (const TLink& l : hl.Of(w))
      if (l.to != w && preimage_[l.to] != 0) --mapped;
    return mapped == 0;
  }

  const Side& g_;
  const Side& h_;
  bool directed_;
  SearchPacer& pacer_;
  std::vector<int> image_;
  std::vector<int> preimage_;
};

}  // namespace

TIsomorphism FindIsomorphism(const TGraph& g, const TGraph& h, const SearchControl& control) {
  TIsomorphism r;
  const auto differ = [&](IsoInvariant which) {
    r.invariant = which;
    return r;
  };
  if (g.Orgraph != h.Orgraph) return differ(IsoInvariant::kDirected);
  if (g.VCount() != h.VCount()) return differ(IsoInvariant::kVertexCount);
  Side a = Prepare(g), b = Prepare(h);
  if (a.edges != b.edges) return differ(IsoInvariant::kEdgeCount);
  if (Degrees(a, g.Orgraph) != Degrees(b, g.Orgraph)) return differ(IsoInvariant::kDegreeSequence);
  if (Components(a) != Components(b)) return differ(IsoInvariant::kComponents);
  SearchPacer pacer(control);
  bool stopped = false;
  const bool alike = Refinement(a, b, g.Orgraph, pacer).Run(stopped);
  if (stopped) {
    r.end = SearchEnd::kStopped;
    return r;
  }
  if (!alike) return differ(IsoInvariant::kColourRefinement);
  r.mapping = Matcher(a, b, g.Orgraph, pacer).Run(stopped);
  if (stopped) {
    r.mapping.clear();
    r.end = SearchEnd::kStopped;
    return r;
  }
  r.isomorphic = !r.mapping.empty() || g.VCount() == 0;
  if (g.VCount() == 0) r.mapping.assign(1, 0);
  return r;
}

}  // namespace uz
