/*
 * Turns a graph into INI text and back by way of a TIniFile.
 */
#include "core/graph_text.h"

#include "core/ini_file.h"

namespace uz {

std::string GraphFileText(const TGraph& g) {
  TIniFile ini = TIniFile::FromText({});
  g.WriteTo(ini);
  return ini.Text();
}

void ReadGraphFileText(TGraph& g, std::string_view text) {
  g.Create(TIniFile::FromText(text));
}

}  // namespace uz
