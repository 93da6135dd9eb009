#include "core/graph_file_check.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/graph.h"
#include "core/ini_file.h"

namespace uz {

GraphFileCheck CheckGraphFile(const std::string& filename) {
  GraphFileCheck check;
  std::error_code ec;
  // A pipe or a device would block or never end; only a regular file is a graph file.
  if (!std::filesystem::is_regular_file(filename, ec) || ec) return check;
  if (!std::ifstream(filename, std::ios::binary).is_open()) return check;
  const TIniFile ini(filename);
  if (!ini.SectionExists("graph")) {
    check.kind = GraphFileKind::kNoGraph;
    return check;
  }
  check.kind = GraphFileKind::kGraph;
  check.declaredEdges = std::clamp(ini.ReadInteger("graph", "Eount", 0), 0, kMaxEdges);
  return check;
}

}  // namespace uz
