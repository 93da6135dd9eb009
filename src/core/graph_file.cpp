// The graph file: sections "graph", "V1"…"Vn", "E1"…"Em" of an INI text.
#include <algorithm>
#include <string>
#include <unordered_map>

#include "core/graph.h"
#include "core/ini_file.h"
#include "core/pair_set.h"

namespace uz {

namespace {

std::string VSection(int i) {
  return "V" + std::to_string(i);
}
std::string ESection(int j) {
  return "E" + std::to_string(j);
}

}  // namespace

void TGraph::SaveTofile(const std::string& filename) const {
  TIniFile ini(filename);
  WriteTo(ini);
  ini.UpdateFile();
}

// The key names, odd spellings and mixed case included, are the file format: `Create` reads the
// same ones and `CheckGraphFile` reads "Eount", so a change here has to be made there too.
void TGraph::WriteTo(TIniFile& ini) const {
  ini.WriteInteger("graph", "Vount", VCount());
  ini.WriteInteger("graph", "Eount", ECount());
  ini.WriteBool("graph", "Orgraph", Orgraph);
  ini.WriteBool("graph", "Vzves", Vzves);
  ini.WriteBool("graph", "Web", Web);
  ini.WriteString("graph", "Comment", comment);
  std::unordered_map<const TVC*, int> number;
  number.reserve(V.size());
  for (int i = 1; i <= VCount(); ++i) {
    number.emplace(V[i].get(), i);  // the first slot holding a handle gives its number
    const std::string section = VSection(i);
    ini.WriteInteger(section, "X", V[i]->x);
    ini.WriteInteger(section, "y", V[i]->y);
  }
  // An end that is null or not in `V` is written as 0. No vertex has that number, so `Create`
  // stops reading edges when it meets one.
  auto num = [&](const TV& v) {
    auto it = number.find(v.get());
    return it == number.end() ? 0 : it->second;
  };
  for (int j = 1; j <= ECount(); ++j) {
    const std::string section = ESection(j);
    ini.WriteInteger(section, "P1", num(E[j]->p1));
    ini.WriteInteger(section, "P2", num(E[j]->p2));
    ini.WriteInteger(section, "Ves", E[j]->ves);
    ini.WriteInteger(section, "Potok", E[j]->potok);
  }
}

void TGraph::Create(const std::string& filename) {
  Create(TIniFile(filename));
}

void TGraph::Create(const TIniFile& ini) {
  Create();
  // A missing count reads as -1, so its loop below runs zero times; the upper caps bound the work
  // whatever number the file declares.
  const int n = std::min(ini.ReadInteger("graph", "Vount", -1), kMaxVertices);
  const int m = std::min(ini.ReadInteger("graph", "Eount", -1), kMaxEdges);
  // Has to be read before the edges, because `made` is constructed with it.
  Orgraph = ini.ReadBool("graph", "Orgraph", false);
  Vzves = ini.ReadBool("graph", "Vzves", false);
  Web = ini.ReadBool("graph", "Web", false);
  comment = ini.ReadString("graph", "Comment", "");
  V.reserve(static_cast<std::size_t>(std::max(n, 0)) + 1);
  for (int i = 1; i <= n; ++i) {
    const std::string section = VSection(i);
    const int y = ini.ReadInteger(section, "y", 0);
    const int x = ini.ReadInteger(section, "X", 0);
    Create(x, y);
  }
  // The refusals of Create(p1, p2), tested through a set of the pairs made so far so that
  // reading stays linear in the file size.
  VertexPairSet made(Orgraph);
  for (int j = 1; j <= m; ++j) {
    const std::string section = ESection(j);
    const int b = ini.ReadInteger(section, "P2", -1);
    const int a = ini.ReadInteger(section, "P1", -1);
    // A missing key reads as -1 and fails here too. With 3 vertices, P1 = 4 ends the reading:
    // edges already made stay, and this one and all later ones are left out. The test also guards
    // the indexing of `V` below.
    if (a < 1 || a > VCount() || b < 1 || b > VCount() || a == b) return;
    if (!made.Insert(a, b)) return;
    const TR e = AppendEdge(V[a], V[b]);
    e->ves = ini.ReadInteger(section, "Ves", 0);
    e->potok = ini.ReadInteger(section, "Potok", 0);
  }
}

}  // namespace uz
