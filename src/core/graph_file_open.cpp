/*
 * Reads a graph file once, fills g from the parsed INI and takes the declared edge count from that
 * same INI, so both come from the same bytes.
 */
#include "core/graph_file_open.h"

#include <algorithm>

#include "core/ini_file.h"
#include "core/input_file.h"

namespace uz {

GraphFileOpen OpenGraphFile(const std::string& filename, TGraph& g) {
  GraphFileOpen open;
  const Input in = ReadInputFile(filename, kMaxGraphInputBytes);
  if (in.error == InputError::kTooLarge) {
    open.status = GraphFileStatus::kTooLarge;
    return open;
  }
  if (!in.ok()) return open;
  const TIniFile ini = TIniFile::FromBytes(filename, in.bytes);
  if (!ReadGraph(ini, g)) {
    open.status = GraphFileStatus::kNoGraph;
    return open;
  }
  open.status = GraphFileStatus::kRead;
  // Matches the reader's limits: -5 gives 0, and a count above kMaxEdges gives kMaxEdges.
  open.declaredEdges = std::clamp(ini.ReadInteger("graph", "Eount", 0), 0, kMaxEdges);
  return open;
}

}  // namespace uz
