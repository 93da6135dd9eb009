#pragma once
// Reading a graph file from disk: what the reading found, and for the window, beside a graph
// read, the edge count the file declares, so that it can tell the user when an edge list
// ended before that count (a file cut short, or an entry the reader refused).

#include <string>

#include "core/io/graph_import.h"
#include "core/model/graph.h"

namespace uz {

/// Reads the graph file `filename` into g, the file read once (a pipe or a device as well
/// as a file) and at most kMaxGraphInputBytes of it. Fault kNone when a graph was read (whole,
/// or up to a faulty entry): g rebuilt in place (the base constructor first; flags and
/// caption from the file or their defaults). Otherwise g is left as it was: kUnreadable
/// (`input` kTooLarge for a file above the bound; missing, a folder or unreadable else) or
/// kNoGraph (no "graph" section: random bytes, an empty file, another kind of INI file).
/// O(file size).
ImportError ReadGraphFile(const std::string& filename, TGraph& g);

/// What opening a graph file found.
struct GraphFileOpen {
  /// The fault, as `ReadGraphFile` gives it; kNone when a graph was read.
  ImportError error = {.fault = ImportFault::kUnreadable};
  /// "graph"/"Eount" as the reader takes it: cut to kMaxEdges, 0 when missing or negative;
  /// 0 unless a graph was read.
  int declaredEdges = 0;
};

/// Reads the graph file `filename` into g exactly as ReadGraphFile does (the file read once,
/// the same faults; g left as it was unless read) and gives the declared edge count beside
/// it: g.ECount() below it means the edge list ended early. O(file size).
GraphFileOpen OpenGraphFile(const std::string& filename, TGraph& g);

}  // namespace uz
