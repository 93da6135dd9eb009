/*
 * Reads a graph file once, under a size bound, and parses it with ReadGraph, which leaves g alone
 * when it fails. OpenGraphFile keeps the parsed INI so that it can also report the declared edge
 * count.
 */
#include "core/io/graph_file_open.h"

#include <algorithm>

#include "core/io/ini_file.h"
#include "core/io/input_file.h"

namespace uz {

GraphFileOpen OpenGraphFile(const std::string& filename, TGraph& g) {
  GraphFileOpen open;
  const Input in = ReadInputFile(filename, kMaxGraphInputBytes);
  if (!in.ok()) {
    open.error = UnreadableInput(in);
    return open;
  }
  const TIniFile ini = TIniFile::FromBytes(filename, in.bytes);
  if (!ReadGraph(ini, g)) {
    open.error = {.fault = ImportFault::kNoGraph};
    return open;
  }
  open.error = {};
  // The same cap as in ReadGraph, so a count above kMaxEdges does not by itself look like a list
  // cut short; -5 gives 0.
  open.declaredEdges = std::clamp(ini.ReadInteger("graph", "Eount", 0), 0, kMaxEdges);
  return open;
}

ImportError ReadGraphFile(const std::string& filename, TGraph& g) {
  const Input in = ReadInputFile(filename, kMaxGraphInputBytes);
  if (!in.ok()) return UnreadableInput(in);
  if (!ReadGraphBytes(in.bytes, g)) return {.fault = ImportFault::kNoGraph};
  return {};
}

}  // namespace uz
