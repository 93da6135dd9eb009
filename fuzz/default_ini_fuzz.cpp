// Default.ini: any bytes give a state; stored over the same text and read again it is the
// same state.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/io/default_ini.h"
#include "core/io/ini_file.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  uz::TIniFile ini = uz::TIniFile::FromBytes("Default.ini", bytes);
  const uz::AppState state = uz::ReadDefaultIni(ini);
  FUZZ_CHECK(state.recent.size() <= size);
  uz::StoreDefaultIni(state, ini);
  const uz::AppState again = uz::ReadDefaultIniBytes(ini.Text());
  FUZZ_CHECK(again.fileopt == state.fileopt);
  FUZZ_CHECK(again.recent == state.recent);
  return 0;
}
