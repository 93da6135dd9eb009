// The graph file: any bytes read as a graph, saved over the same text and read again give
// the same graph; saved into an empty file, the same again. No more vertices than sections.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/graph.h"
#include "core/ini_file.h"
#include "fuzz_check.h"

namespace {

void CheckSame(const uz::TGraph& a, const uz::TGraph& b) {
  FUZZ_CHECK(a.Orgraph == b.Orgraph && a.Vzves == b.Vzves && a.Web == b.Web);
  FUZZ_CHECK(a.comment == b.comment);
  FUZZ_CHECK(a.VCount() == b.VCount() && a.ECount() == b.ECount());
  for (int i = 1; i <= a.VCount(); ++i)
    FUZZ_CHECK(a.V[i]->x == b.V[i]->x && a.V[i]->y == b.V[i]->y);
  for (int j = 1; j <= a.ECount(); ++j) {
    FUZZ_CHECK(a.Num(a.E[j]->p1) == b.Num(b.E[j]->p1));
    FUZZ_CHECK(a.Num(a.E[j]->p2) == b.Num(b.E[j]->p2));
    FUZZ_CHECK(a.E[j]->ves == b.E[j]->ves && a.E[j]->potok == b.E[j]->potok);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  uz::TIniFile ini = uz::TIniFile::FromBytes("g.bin", bytes);
  uz::TGraph g;
  if (!uz::ReadGraph(ini, g)) return 0;
  FUZZ_CHECK(static_cast<std::size_t>(g.VCount()) <= ini.SectionCount());
  FUZZ_CHECK(g.VCount() <= uz::kMaxVertices && g.ECount() <= uz::kMaxEdges);

  uz::StoreGraph(g, ini);
  uz::TGraph again;
  FUZZ_CHECK(uz::ReadGraphBytes(ini.Text(), again));
  CheckSame(g, again);

  uz::TIniFile fresh = uz::TIniFile::FromBytes("new.bin", "");
  uz::StoreGraph(g, fresh);
  uz::TGraph third;
  FUZZ_CHECK(uz::ReadGraphBytes(fresh.Text(), third));
  CheckSame(g, third);
  return 0;
}
