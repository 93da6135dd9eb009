#pragma once
// The two plain text formats of a graph: the edge list ("Список ребер") and the adjacency
// structure ("Структура смежности"). docs/formats.md describes them for users.
//
// Both readers take the file's text and build the graph only once all of it has been read:
// a refused text leaves the graph exactly as it was. Like the matrix import they place the
// vertices on the circle of the complete-graph templates, make every edge with flow 0, skip
// loops and edges that already exist (the first one stays; "already" in the sense of the
// graph's `Orgraph`), and keep `Orgraph`, `Vzves`, `Web` and `comment`.

#include <string>
#include <string_view>

#include "core/io/graph_import.h"
#include "core/model/graph.h"

namespace uz {

/// Reads an edge list: one edge a line, "<from> <to>" or "<from> <to> <weight>"; a line with a
/// single number names a vertex; "#" starts a comment to the end of the line; blank lines,
/// blanks, tabs and commas separate. The vertices are 1 … the largest number named. A UTF-8
/// byte-order mark is skipped. False (and `error`, when given, says why and on which line) for
/// a token that is not a 32-bit integer, a line of more than three numbers, a vertex number
/// outside 1..kMaxVertices or more than kMaxEdges edge lines. O(size + n).
bool ReadEdgeList(TGraph& g, std::string_view text, ImportError* error = nullptr);

/// Reads an adjacency structure: one line per vertex, "<vertex>: <successor> <successor> …"
/// (the successors may be none), with the comments and separators of the edge list. The edges
/// are made line by line, each line's successors in order: from the line's vertex to each
/// successor. The vertices are 1 … the largest number named. Refused as `ReadEdgeList`, and
/// also for a line without its colon or a vertex given a second line (kRepeatedVertex).
/// O(size + n).
bool ReadAdjacencyList(TGraph& g, std::string_view text, ImportError* error = nullptr);

/// g as an edge list: one line "<p1> <p2>" per edge in edge order, with " <weight>" on every
/// line when g is weighted or a flow network or any weight is not 0; then a line "<v>" for each
/// vertex without edges. Reading it back gives g's vertices, edges (in order) and weights.
/// O(n + m).
std::string WriteEdgeList(const TGraph& g);

/// g as an adjacency structure: a line per vertex in order; the successors are, in edge
/// order, the heads of its out-edges for a directed graph and all its neighbours for an
/// undirected one (so each edge is listed at both ends). Reading it back gives the same edges,
/// numbered in the order of the lines. O(n + m).
std::string WriteAdjacencyList(const TGraph& g);

/// Writes `text` to `filename`, replacing it whole or not at all. Throws IniWriteError
/// ("Unable to write to <filename>") when it cannot be written.
void SaveTextFile(const std::string& filename, const std::string& text);

}  // namespace uz
