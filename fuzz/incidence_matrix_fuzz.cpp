// The incidence-matrix import: any bytes give a graph within the limits, without loops or
// repeated edges, or leave the graph exactly as it was.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "graph_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  uz::fuzz::CheckMatrixImport(bytes, size % 2 == 1, uz::ReadIncidenceMatrix);
  return 0;
}
