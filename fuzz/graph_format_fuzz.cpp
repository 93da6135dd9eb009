// Every format of the registry that is written as well as read (core/graph_format.h): any
// bytes read as an undirected and as a directed graph (once for a format that carries its
// flags); a refused text says why and leaves the graph as it was; a read graph is within the
// limits, without loops or repeated edges, and its written text reads back as the same graph.
// A format that keeps the edges' order gives the same graph edge by edge and the same text
// again; any other gives the same vertices and edges (compared as sets) and, written once
// more, a text that reads back to itself. Written GraphML holds only characters XML 1.0
// allows (no control character, raw or as a reference, but tab, line feed and the carriage
// return written as "&#13;"; no U+FFFE or U+FFFF).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/io/graph_format.h"
#include "fuzz_check.h"
#include "graph_checks.h"

namespace {

bool OnlyXmlCharacters(std::string_view xml) {
  for (std::size_t i = 0; i < xml.size(); ++i) {
    const auto c = static_cast<unsigned char>(xml[i]);
    if (c < 0x20 && c != '\t' && c != '\n') return false;
    if (xml.compare(i, 2, "&#") == 0 && xml.compare(i, 5, "&#13;") != 0) return false;
    if (xml.compare(i, 3, "\xEF\xBF\xBE") == 0 || xml.compare(i, 3, "\xEF\xBF\xBF") == 0)
      return false;
  }
  return true;
}

// A graph read back from its text, the same as `g` in everything the format keeps.
void CheckReadBack(const uz::GraphFormat& format, const uz::TGraph& g, bool directed) {
  const std::string written = format.write(g);
  if (std::string_view(format.convertName) == "graphml") FUZZ_CHECK(OnlyXmlCharacters(written));
  uz::TGraph again = uz::fuzz::Triangle(directed);
  uz::ImportError error;
  FUZZ_CHECK(format.read(again, written, &error));
  if (format.keepsEdgeOrder) {
    uz::fuzz::CheckSameGraph(g, again);
    FUZZ_CHECK(format.write(again) == written);
    return;
  }
  FUZZ_CHECK(again.Orgraph == g.Orgraph && again.Vzves == g.Vzves && again.Web == g.Web);
  FUZZ_CHECK(again.comment == g.comment && again.VCount() == g.VCount());
  FUZZ_CHECK(uz::fuzz::SimpleEdgeSet(again) == uz::fuzz::SimpleEdgeSet(g));
  // A directed graph lists each edge once, so its text is read back exactly.
  const std::string rewritten = format.write(again);
  if (g.Orgraph) FUZZ_CHECK(rewritten == written);
  uz::TGraph third = uz::fuzz::Triangle(directed);
  FUZZ_CHECK(format.read(third, rewritten, &error));
  FUZZ_CHECK(format.write(third) == rewritten);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const uz::GraphFormat& format : uz::GraphFormats()) {
    if (!format.write) continue;
    for (const bool directed : {false, true}) {
      if (directed && format.flagsFromFile) break;
      uz::TGraph g = uz::fuzz::Triangle(directed);
      uz::ImportError error;
      if (!format.read(g, text, &error)) {
        FUZZ_CHECK(error.fault != uz::ImportFault::kNone);
        FUZZ_CHECK(!uz::ImportErrorText(error).empty());
        uz::fuzz::CheckUntouchedTriangle(g);
        continue;
      }
      FUZZ_CHECK(g.VCount() <= uz::kMaxVertices && g.ECount() <= uz::kMaxEdges);
      uz::fuzz::SimpleEdgeSet(g);
      CheckReadBack(format, g, directed);
    }
  }
  return 0;
}
