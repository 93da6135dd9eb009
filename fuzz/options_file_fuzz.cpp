// The options file: any bytes give settings in their ranges; stored over the same text and
// read again they give the same settings and skin name.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/io/ini_file.h"
#include "core/io/options_file.h"
#include "fuzz_check.h"

namespace {

void CheckSame(const uz::Colorarray& a, const uz::Colorarray& b) {
  FUZZ_CHECK(a.ShowNameV == b.ShowNameV && a.ShownameE == b.ShownameE && a.ShowVes == b.ShowVes);
  FUZZ_CHECK(a.colorV == b.colorV && a.movev == b.movev && a.dragv == b.dragv);
  FUZZ_CHECK(a.delv == b.delv && a.colore == b.colore && a.mevee == b.mevee);
  FUZZ_CHECK(a.dele == b.dele && a.Rect == b.Rect && a.selV == b.selV && a.sele == b.sele);
  FUZZ_CHECK(a.delta == b.delta && a.rad == b.rad && a.sizefont == b.sizefont);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  uz::TIniFile ini = uz::TIniFile::FromBytes("o.ini", bytes);
  uz::Colorarray s = uz::StandardColors();
  const std::string skin = uz::ReadOptions(ini, s);
  FUZZ_CHECK(s.delta >= uz::kDeltaMin && s.delta <= uz::kDeltaMax);
  FUZZ_CHECK(s.rad >= uz::kRadMin && s.rad <= uz::kRadMax);
  FUZZ_CHECK(s.sizefont >= uz::kSizeFontMin && s.sizefont <= uz::kSizeFontMax);
  uz::StoreOptions(s, skin, ini);
  uz::Colorarray again = uz::StandardColors();
  FUZZ_CHECK(uz::ReadOptionsBytes(ini.Text(), again) == skin);
  CheckSame(s, again);
  return 0;
}
