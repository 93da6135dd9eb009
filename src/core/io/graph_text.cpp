#include "core/io/graph_text.h"

#include "core/io/ini_file.h"

namespace uz {

std::string GraphFileText(const TGraph& g) {
  TIniFile ini = TIniFile::FromBytes(std::string(), {});
  StoreGraph(g, ini);
  return ini.Text();
}

void ReadGraphFileText(TGraph& g, std::string_view text) {
  // A text without a graph section reads as an empty graph, as an empty file does.
  if (!ReadGraph(TIniFile::FromBytes(std::string(), text), g)) g.Create();
}

}  // namespace uz
