#pragma once
// Opening a graph file for the window: the reader's status, and for a graph read the edge
// count the file declares, so that the window can tell the user when an edge list ended
// before that count (a file cut short, or an entry the reader refused).

#include <string>

#include "core/graph.h"

namespace uz {

/// What opening a graph file found.
struct GraphFileOpen {
  GraphFileStatus status = GraphFileStatus::kUnreadable;
  /// "graph"/"Eount" as the reader takes it: cut to kMaxEdges, 0 when missing or negative;
  /// 0 unless `status` is kRead.
  int declaredEdges = 0;
};

/// Reads the graph file `filename` into g exactly as ReadGraphFile does (the file read once,
/// the same statuses; g left as it was unless kRead) and gives the declared edge count beside
/// it: g.ECount() below it means the edge list ended early. O(file size).
GraphFileOpen OpenGraphFile(const std::string& filename, TGraph& g);

}  // namespace uz
