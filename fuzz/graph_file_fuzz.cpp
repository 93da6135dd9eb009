// The graph file: any bytes read as a graph, saved over the same text and read again give
// the same graph; saved into an empty file, the same again. No more vertices than sections.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/io/ini_file.h"
#include "core/model/graph.h"
#include "fuzz_check.h"
#include "graph_checks.h"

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
  uz::fuzz::CheckSameGraph(g, again);

  uz::TIniFile fresh = uz::TIniFile::FromBytes("new.bin", "");
  uz::StoreGraph(g, fresh);
  uz::TGraph third;
  FUZZ_CHECK(uz::ReadGraphBytes(fresh.Text(), third));
  uz::fuzz::CheckSameGraph(g, third);
  return 0;
}
