/*
 * Cleans, complements, classifies and reads graphs using element-by-element scans. Positions run
 * from 1, and edges are compared by the vertex handles at their ends. The completeness test builds
 * on the regularity test, which lets it look at one vertex only.
 */
#include "reference/graph_reference.h"

#include <algorithm>

#include "core/io/ini_file.h"

namespace uz::reference {

void CheckGraph(TGraph& g) {
  if (g.Orgraph) return;
  int i = 1;
  while (i <= g.ECount()) {
    // A copy of the handle, since Delete changes g.E while e is in use.
    const TR e = g.E[i];
    if (!e->p1 || !e->p2) {
      g.Delete(e);
      continue;
    }
    bool twin = false;
    // Only earlier edges are compared, so the first of a set of twins survives. With edges 1-2,
    // 2-1, 2-3 the second goes, 2-3 moves to position 2, and i stays there to test it.
    for (int j = 1; j < i && !twin; ++j) {
      const TRC& f = *g.E[j];
      twin = (f.p1 == e->p1 && f.p2 == e->p2) || (f.p1 == e->p2 && f.p2 == e->p1);
    }
    if (twin)
      g.Delete(e);
    else
      ++i;
  }
}

void Invert(const TGraph& G, TGraph& out) {
  out.Create();
  out.Orgraph = false;
  out.Vzves = false;
  out.Web = false;
  out.comment.clear();
  const int n = G.VCount();
  out.V.resize(static_cast<std::size_t>(n) + 1);
  for (int i = 1; i <= n; ++i) {
    // The vertices are shared with G. V[i] is placed before its edges are made, and j < i, so both
    // ends are already in out.
    out.V[i] = G.V[i];
    for (int j = 1; j < i; ++j)
      if (!G.GetE(G.V[i], G.V[j])) out.Create(G.V[j], G.V[i]);
  }
}

namespace {

int Deg(const TGraph& g, const TV& v) {
  return g.DegV(v, g.Orgraph ? 1 : 0);
}

}  // namespace

bool Odnorod(const TGraph& g) {
  if (g.VCount() <= 1) return true;
  for (int i = 2; i <= g.VCount(); ++i)
    if (Deg(g, g.V[i]) != Deg(g, g.V[1])) return false;
  return true;
}

bool klika(const TGraph& g) {
  if (!Odnorod(g)) return false;
  if (g.VCount() <= 1) return true;
  // All degrees are equal here, so one is enough: in a triangle it is 2 = 3 − 1.
  return Deg(g, g.V[1]) == g.VCount() - 1;
}

void ReadGraphFile(TGraph& g, const std::string& filename) {
  g.Create();
  const TIniFile ini(filename);
  // A missing count reads as −1, so its loop does not run; min limits only the upper side.
  const int n = std::min(ini.ReadInteger("graph", "Vount", -1), kMaxVertices);
  const int m = std::min(ini.ReadInteger("graph", "Eount", -1), kMaxEdges);
  g.Orgraph = ini.ReadBool("graph", "Orgraph", false);
  g.Vzves = ini.ReadBool("graph", "Vzves", false);
  g.Web = ini.ReadBool("graph", "Web", false);
  g.comment = ini.ReadString("graph", "Comment", "");
  for (int i = 1; i <= n; ++i) {
    const std::string section = "V" + std::to_string(i);
    const int y = ini.ReadInteger(section, "y", 0);
    const int x = ini.ReadInteger(section, "X", 0);
    g.Create(x, y);
  }
  for (int j = 1; j <= m; ++j) {
    const std::string section = "E" + std::to_string(j);
    const int b = ini.ReadInteger(section, "P2", -1);
    const int a = ini.ReadInteger(section, "P1", -1);
    // A missing end reads as −1 and fails this test too. Edges made before it stay in g.
    if (a < 1 || a > g.VCount() || b < 1 || b > g.VCount()) return;
    const TR e = g.Create(g.V[a], g.V[b]);
    if (!e) return;
    e->ves = ini.ReadInteger(section, "Ves", 0);
    e->potok = ini.ReadInteger(section, "Potok", 0);
  }
}

}  // namespace uz::reference
