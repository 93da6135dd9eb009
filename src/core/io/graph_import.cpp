/*
 * Gives the import readers their common first and last steps, and turns their failures into
 * messages. ReadImportInput fetches the whole input; a reader parses it into plain positions and
 * edges, and only when all of it is accepted does RebuildGraph replace the graph's contents. That
 * order is what lets a refused import leave the graph unchanged.
 */
#include "core/io/graph_import.h"

#include <memory>
#include <utility>

#include "core/captions.h"
#include "core/io/input_file.h"

namespace uz {

std::string ImportErrorText(const ImportError& error) {
  const char* text = "";
  switch (error.fault) {
    case ImportFault::kNone:
      return {};
    case ImportFault::kUnreadable:
      text = captions::kImportUnreadable;
      break;
    case ImportFault::kSyntax:
      text = captions::kImportSyntax;
      break;
    case ImportFault::kVertexNumber:
      text = captions::kImportVertexNumber;
      break;
    case ImportFault::kTooLarge:
      text = captions::kImportTooLarge;
      break;
    case ImportFault::kRepeatedVertex:
      text = captions::kImportRepeatedVertex;
      break;
    case ImportFault::kXml:
      text = captions::kImportXml;
      break;
    case ImportFault::kNotGraphml:
      text = captions::kImportNotGraphml;
      break;
    case ImportFault::kUnknownNode:
      text = captions::kImportUnknownNode;
      break;
    case ImportFault::kNoGraph:
      text = captions::kImportNoGraph;
      break;
    case ImportFault::kSeveralGraphs:
      text = captions::kImportSeveralGraphs;
      break;
  }
  std::string out = text;
  if (error.fault == ImportFault::kTooLarge && error.limit != ImportLimit::kUnnamed)
    out += error.limit == ImportLimit::kVertices
               ? captions::kImportVertexLimit + std::to_string(kMaxVertices) + ")"
               : captions::kImportEdgeLimit + std::to_string(kMaxEdges) + ")";
  if (error.line > 0) out += captions::kImportLine + std::to_string(error.line);
  if (error.offset > 0) out += captions::kImportOffset + std::to_string(error.offset);
  if (!error.reason.empty()) out += ": " + error.reason;
  return out;
}

ImportError UnreadableInput(const Input& in) {
  return {ImportFault::kUnreadable, 0, 0, in.Reason(), in.error};
}

// On failure `text` is not touched; on success the bytes are moved, not copied, since an input may
// be large.
bool ReadImportInput(const std::string& filename, std::string& text, ImportError* error) {
  Input in = ReadInput(filename, kMaxGraphInputBytes);
  if (!in.ok()) {
    if (error) *error = UnreadableInput(in);
    return false;
  }
  text = std::move(in.bytes);
  return true;
}

// Numbers in `edges` must lie in 1 … n, as they index g.V directly. The caller sets flags and
// caption itself, as ReadGraphml does just before the call.
void RebuildGraph(TGraph& g, int n, const std::vector<TPoint>& positions,
                  const std::vector<ImportedEdge>& edges) {
  g.Create();
  g.V.reserve(static_cast<std::size_t>(n) + 1);
  for (int k = 1; k <= n; ++k) {
    // A non-empty `positions` needs n + 1 entries, slot 0 being unused: three vertices take
    // positions[1] to positions[3].
    const TPoint p = positions.empty() ? CirclePoint(k, n) : positions[k];
    g.Create(p.x, p.y);
  }
  // Create(p1, p2) would search the edges made so far for a duplicate; the readers have
  // already dropped duplicates, so the edges are appended as it would append them.
  g.E.reserve(edges.size() + 1);
  for (const ImportedEdge& edge : edges) {
    auto e = std::make_shared<TRC>();
    e->p1 = g.V[edge.from];
    e->p2 = g.V[edge.to];
    e->ves = edge.ves;
    e->potok = edge.potok;
    // A new edge starts in the graph's current colour setting, which Create() has kept.
    e->status = g.col->colore;
    g.E.push_back(std::move(e));
  }
}

}  // namespace uz
