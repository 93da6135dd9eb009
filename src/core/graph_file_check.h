#pragma once
// A look at a graph file before it replaces the working graph: whether it can be read at all,
// whether it holds a graph, and how many edges it declares, so that the window can refuse a
// file that is no graph and tell the user when a graph file ends before its edge list does.

#include <string>

namespace uz {

/// What a graph file is, as far as opening it is concerned.
enum class GraphFileKind {
  kGraph,       ///< a "graph" section is there: TGraph::Create(filename) reads it
  kUnreadable,  ///< no regular file of that name, or it cannot be read
  kNoGraph,     ///< readable, but without a "graph" section (random bytes, another INI file)
};

/// The kind of a graph file and its declared edge count.
struct GraphFileCheck {
  GraphFileKind kind = GraphFileKind::kUnreadable;
  /// "graph"/"Eount" as TGraph::Create reads it: cut to kMaxEdges, 0 when missing or negative.
  int declaredEdges = 0;
};

/// Looks at the graph file `filename` through the INI engine: kUnreadable unless it is a
/// regular file (a link followed) that opens for reading, kNoGraph when it has no "graph"
/// section, else kGraph with the declared edge count. Comparing the count with the edges
/// TGraph::Create then made tells whether the edge list ended early. Never throws.
/// O(file size).
GraphFileCheck CheckGraphFile(const std::string& filename);

}  // namespace uz
