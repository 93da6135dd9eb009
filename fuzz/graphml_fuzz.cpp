// GraphML: any bytes read as a graph; a refused document leaves the graph as it was; a read
// graph written and read again is the same graph (flags, caption, positions, edges in order
// with their weights and flows), and writing that again gives the same document, which holds
// only characters XML 1.0 allows (no control character, raw or as a reference, but tab, line
// feed and the carriage return written as "&#13;"; no U+FFFE or U+FFFF).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/graph.h"
#include "core/graphml.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  uz::TGraph g;
  g.Create(3);
  uz::ImportError error;
  if (!uz::ReadGraphml(g, text, &error)) {
    FUZZ_CHECK(error.fault != uz::ImportFault::kNone);
    FUZZ_CHECK(!uz::ImportErrorText(error).empty());
    uz::fuzz::CheckUntouchedTriangle(g);
    return 0;
  }
  FUZZ_CHECK(g.VCount() <= uz::kMaxVertices && g.ECount() <= uz::kMaxEdges);
  const std::string written = uz::WriteGraphml(g);
  FUZZ_CHECK(OnlyXmlCharacters(written));
  uz::TGraph again;
  FUZZ_CHECK(uz::ReadGraphml(again, written, &error));
  uz::fuzz::CheckSameGraph(g, again);
  FUZZ_CHECK(uz::WriteGraphml(again) == written);
  return 0;
}
