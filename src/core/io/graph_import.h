#pragma once
// What the readers of every graph format share: why a reading failed (the one failure type of
// graph_format.h), and the whole file as text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/io/input_file.h"
#include "core/model/graph.h"

namespace uz {

/// Why an import refused its input. A refused import leaves the graph exactly as it was.
enum class ImportFault {
  kNone,
  kUnreadable,      ///< the file cannot be opened or read
  kSyntax,          ///< a token that is not a number, or a line of the wrong shape
  kVertexNumber,    ///< a vertex number below 1 or above kMaxVertices
  kTooLarge,        ///< more than kMaxVertices vertices or kMaxEdges edges
  kRepeatedVertex,  ///< a vertex given two lines (adjacency structure) or two nodes (GraphML)
  kXml,             ///< not well-formed XML
  kNotGraphml,      ///< no <graphml> element with a <graph> in it
  kUnknownNode,     ///< an edge names a node that is not declared
  kNoGraph,         ///< a graph file without its "graph" section
  kSeveralGraphs,   ///< a second graph where a format holds one (graph6)
};

/// Which bound a kTooLarge refusal passed, when the reader tells it.
enum class ImportLimit {
  kUnnamed,   ///< not told
  kVertices,  ///< more than kMaxVertices vertices
  kEdges,     ///< more than kMaxEdges edges
};

/// The fault and where it is: the line (from 1) of a text format, the byte offset of the
/// offending element or XML error of GraphML; 0 when there is none or it is unknown. For
/// kUnreadable, `input` tells how the input failed and `reason` says why in the words of
/// `Input::Reason` ("File too large"). For kTooLarge, `limit` names the bound where the reader
/// tells it (the matrices do).
struct ImportError {
  ImportFault fault = ImportFault::kNone;
  std::size_t line = 0;
  std::size_t offset = 0;
  std::string reason = {};
  InputError input = InputError::kNone;
  ImportLimit limit = ImportLimit::kUnnamed;
};

/// The kUnreadable error of an input that was not read whole (`in.ok()` false). O(1).
ImportError UnreadableInput(const Input& in);

/// The fault as the user reads it, in Russian, with its line or offset when known: for example
/// "Недопустимый номер вершины, строка 3"; an unreadable file with its reason after a colon
/// ("Не удалось прочитать файл: File too large"), a named bound after the fault ("Слишком
/// большой граф (рёбер больше 100000), строка 2"). Empty for kNone.
std::string ImportErrorText(const ImportError& error);

/// Reads the input `filename` of an import once, within kMaxGraphInputBytes, into `text`
/// ("-" names the standard input; pipes and devices are read as `ReadInput` reads them).
/// False, with `error` (when given) `UnreadableInput`, when it cannot be read whole.
bool ReadImportInput(const std::string& filename, std::string& text, ImportError* error);

/// An edge read from a file: vertex numbers from 1, its weight (or capacity) and flow.
struct ImportedEdge {
  int from;
  int to;
  std::int32_t ves = 0;
  std::int32_t potok = 0;
};
/// Replaces g's vertices and edges (what `Create` keeps stays: flags, caption, settings) by n
/// new vertices at `positions[1..n]` (on the circle of the matrix import when `positions` is
/// empty) and `edges` (already free of loops and duplicates). The new elements look as
/// `Create(x, y)` and `Create(p1, p2)` make them. O(n + m).
void RebuildGraph(TGraph& g, int n, const std::vector<TPoint>& positions,
                  const std::vector<ImportedEdge>& edges);

}  // namespace uz
