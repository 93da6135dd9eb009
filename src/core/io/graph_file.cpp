// The graph file: sections "graph", "V1"…"Vn", "E1"…"Em" of an INI text.
#include <algorithm>
#include <string>

#include "core/io/graph_file_open.h"
#include "core/io/ini_file.h"
#include "core/io/input_file.h"
#include "core/model/graph.h"
#include "core/model/pair_set.h"

namespace uz {

namespace {

std::string VSection(int i) {
  return "V" + std::to_string(i);
}
std::string ESection(int j) {
  return "E" + std::to_string(j);
}

}  // namespace

// Counts first, then elements numbered from 1, as ReadGraph expects. SaveTofile and GraphFileText
// both go through here, so file and in-memory text share one layout.
void StoreGraph(const TGraph& g, TIniFile& ini) {
  ini.WriteInteger("graph", "Vount", g.VCount());
  ini.WriteInteger("graph", "Eount", g.ECount());
  ini.WriteBool("graph", "Orgraph", g.Orgraph);
  ini.WriteBool("graph", "Vzves", g.Vzves);
  ini.WriteBool("graph", "Web", g.Web);
  ini.WriteString("graph", "Comment", g.comment);
  for (int i = 1; i <= g.VCount(); ++i) {
    const std::string section = VSection(i);
    ini.WriteInteger(section, "X", g.V[i]->x);
    ini.WriteInteger(section, "y", g.V[i]->y);
  }
  const TVertexIndex number(g);  // the first slot holding a handle gives its number
  auto num = [&](const TV& v) { return number.Of(v); };
  for (int j = 1; j <= g.ECount(); ++j) {
    const std::string section = ESection(j);
    ini.WriteInteger(section, "P1", num(g.E[j]->p1));
    ini.WriteInteger(section, "P2", num(g.E[j]->p2));
    ini.WriteInteger(section, "Ves", g.E[j]->ves);
    ini.WriteInteger(section, "Potok", g.E[j]->potok);
  }
}

void TGraph::SaveTofile(const std::string& filename) const {
  TIniFile ini = TIniFile::ForUpdate(filename, kMaxGraphInputBytes);
  StoreGraph(*this, ini);
  ini.UpdateFile();
}

bool ReadGraph(const TIniFile& ini, TGraph& g) {
  // Tested before g is touched, so that a false return leaves the old graph whole.
  if (!ini.SectionExists("graph")) return false;
  g.Create();
  // A stored vertex has a section of its own, so the section count bounds n whatever the file
  // declares: with sections graph, V1 and V2, a Vount of 1000000 gives n = 3, and the third vertex
  // takes the default position (0, 0).
  const std::int32_t sections = static_cast<std::int32_t>(
      std::min<std::size_t>(ini.SectionCount(), static_cast<std::size_t>(kMaxVertices)));
  const int n = std::min(ini.ReadInteger("graph", "Vount", -1), sections);
  const int m = std::min(ini.ReadInteger("graph", "Eount", -1), kMaxEdges);
  // Create() keeps the flags and caption, so each is set here, to its default when missing.
  // Orgraph must be known before the pair set below is built from it.
  g.Orgraph = ini.ReadBool("graph", "Orgraph", false);
  g.Vzves = ini.ReadBool("graph", "Vzves", false);
  g.Web = ini.ReadBool("graph", "Web", false);
  g.comment = ini.ReadString("graph", "Comment", "");
  // The max keeps a missing count (-1) from becoming a huge size_t; the extra slot is index 0,
  // since vertices start at 1.
  g.V.reserve(static_cast<std::size_t>(std::max(n, 0)) + 1);
  for (int i = 1; i <= n; ++i) {
    const std::string section = VSection(i);
    const int y = ini.ReadInteger(section, "y", 0);
    const int x = ini.ReadInteger(section, "X", 0);
    g.Create(x, y);
  }
  // The refusals of Create(p1, p2), tested through a set of the pairs made so far so that
  // reading stays linear in the file size.
  VertexPairSet made(g.Orgraph);
  for (int j = 1; j <= m; ++j) {
    const std::string section = ESection(j);
    const int b = ini.ReadInteger(section, "P2", -1);
    const int a = ini.ReadInteger(section, "P1", -1);
    // A missing section reads as -1 and ends the list, as do a loop and a number outside 1 …
    // VCount(). The edges before it stay and the result is still true.
    if (a < 1 || a > g.VCount() || b < 1 || b > g.VCount() || a == b) break;
    if (!made.Insert(a, b)) break;
    const TR e = g.AppendEdge(g.V[a], g.V[b]);
    e->ves = ini.ReadInteger(section, "Ves", 0);
    e->potok = ini.ReadInteger(section, "Potok", 0);
  }
  return true;
}

bool ReadGraphBytes(std::string_view bytes, TGraph& g) {
  return ReadGraph(TIniFile::FromBytes(std::string(), bytes), g);
}

// A failed read leaves the graph as it was, so the old content is dropped here: Create() empties
// vertices and edges, and the flags and caption it keeps are reset one by one.
void TGraph::Create(const std::string& filename) {
  if (ReadGraphFile(filename, *this).fault == ImportFault::kNone) return;
  Create();
  Orgraph = Vzves = Web = false;
  comment.clear();
}

}  // namespace uz
