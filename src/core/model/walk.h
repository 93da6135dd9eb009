#pragma once
// Walks, cycles and trees as vertex and edge numbers of the analysed graph, the graphs that
// show them, and the numbered neighbour lists the traversal, distance, Euler and Hamilton
// searches read.

#include <span>
#include <string>
#include <vector>

#include "core/model/graph.h"
#include "core/model/graph_numbers.h"

namespace uz {

/// A walk as numbers (from 1) of the analysed graph: `vertices` v0, v1, …, vk and `edges`
/// e1, …, ek, edge ei joining v(i−1) to vi (from tail to head in a directed graph). A closed
/// walk (a cycle) repeats its first vertex last, so `vertices` always holds one entry more
/// than `edges`; an empty walk holds no vertex at all.
struct TWalk {
  std::vector<int> vertices;
  std::vector<int> edges;
  bool operator==(const TWalk&) const = default;
};

/// A neighbour and the edge that leads to it.
struct TLink {
  int to = 0;
  int edge = 0;
};

/// How the links of one vertex are ordered.
enum class LinkOrder {
  kByNeighbour,  ///< by neighbour number, then by edge number
  kByEdge,       ///< by edge number
};

/// The links of every vertex, flat: those of vertex v are `Of(v)`.
struct TLinks {
  std::vector<int> start;  ///< links of v: start[v] … start[v + 1] − 1; size n + 2
  std::vector<TLink> links;
  std::span<const TLink> Of(int v) const {
    return {links.data() + start[v], links.data() + start[v + 1]};
  }
};

/// Which links a vertex gets.
enum class LinkSide {
  kOut,   ///< directed: the arcs leaving it; undirected: every edge at it
  kIn,    ///< directed: the arcs entering it; undirected: every edge at it
  kBoth,  ///< every edge at it, directions ignored
};

/// The links of g's vertices (`ends` from `NumberEdgeEnds(g)`): a loop is listed once at its
/// vertex; an edge with an end that is not a vertex of g is left out. O(n + m).
TLinks NumberedLinks(const TGraph& g, const EdgeEnds& ends, LinkSide side, LinkOrder order);

/// The result graph of a walk, a tree or any set of g's elements given by number: V from slot
/// 1 the vertices in the given order, each once (its first place), E the edges in the given
/// order; the handles are g's own, `comment` as given, flags false, `service` 0. Numbers
/// outside g are skipped. O(n + size).
PGraph NumbersGraph(const TGraph& g, std::span<const int> vertices, std::span<const int> edges,
                    std::string comment);

/// The result graph of a walk (see `NumbersGraph`). O(n + length).
PGraph WalkGraph(const TGraph& g, const TWalk& walk, std::string comment);

}  // namespace uz
