#pragma once
// graph6, the compact text of an undirected simple graph that nauty, SageMath and networkx
// write (`write_graph6`): one printable line per graph, its vertex count then the upper
// triangle of its adjacency matrix, six bits a character. docs/formats.md describes it for
// users.

#include <string>
#include <string_view>

#include "core/io/graph_import.h"
#include "core/model/graph.h"

namespace uz {

/// Reads a graph6 text: an optional ">>graph6<<" header, one graph line, then nothing but
/// blank lines. The graph is undirected and unweighted (the flags come from the file); its
/// vertices 1 … n are graph6's 0 … n − 1, placed on the circle of the imports; its edges come
/// in the order of the bits, (1,2), (1,3), (2,3), (1,4), … Refused, g unchanged: kSyntax for a
/// character outside '?' … '~', a line of the wrong length or non-zero padding bits (sparse6
/// and digraph6 lines included); kTooLarge above kMaxVertices vertices or kMaxEdges edges;
/// kSeveralGraphs (with its line) for a second graph line. O(size).
bool ReadGraph6(TGraph& g, std::string_view text, ImportError* error = nullptr);

/// g as one graph6 line without the header, ended by a line feed; its vertices in order, each
/// edge a bit of the triangle. Reading it back gives g's vertices and edges, in bit order.
/// Only for a graph `Graph6CannotHold` accepts. O(n² + m).
std::string WriteGraph6(const TGraph& g);

/// Why graph6 cannot hold g: a directed graph, or one with weights (weighted, a flow network
/// or any weight or flow not 0); nullptr when it can. O(m).
const char* Graph6CannotHold(const TGraph& g);

}  // namespace uz
