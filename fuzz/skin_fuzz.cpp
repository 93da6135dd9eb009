// libFuzzer target: the skin file reader over arbitrary bytes, read both as an uncompressed
// (".ini") and as a compressed (".skn") skin. The reader needs no QApplication and must keep
// within its bounds: at most kMaxSkinFileBytes of file and kMaxSkinTextBytes once unpacked.
//
// Built where Qt 6 is found (fuzz/CMakeLists.txt); `scripts/fuzz SECONDS skin` runs it with the
// shipped skins and broken ones as seeds, inputs past 16 KiB to reach the size bounds and no
// single allocation above 1 MiB.

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/skin.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes =
      QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  for (const bool compressed : {false, true}) {
    QString error;
    const auto skin = uz::app::DecodeSkin(bytes, compressed, &error);
    // Exactly one of a skin and a reason; a skin has every colour, opaque.
    if (skin.has_value() == !error.isEmpty()) std::abort();
    if (skin) {
      for (const QColor& c : skin->colours)
        if (!c.isValid() || c.alpha() != 255) std::abort();
      (void)uz::app::SkinTextPairs(*skin);
    }
  }
  return 0;
}
