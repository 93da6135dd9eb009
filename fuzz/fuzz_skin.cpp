// libFuzzer target: the skin file reader over arbitrary bytes, read both as an uncompressed
// (".ini") and as a compressed (".skn") skin. The reader needs no QApplication and must keep
// within its bounds: at most kMaxSkinFileBytes of file and kMaxSkinTextBytes once unpacked.
//
// Build with Debian's clang, from the repository's top folder:
//   clang++ -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -Isrc \
//     fuzz/fuzz_skin.cpp src/app/skin.cpp $(pkg-config --cflags --libs Qt6Widgets zlib) \
//     -o build/fuzz_skin
// Run, with the shipped skins as seeds; -max_len past 16 KiB feeds the size bounds, and
// -malloc_limit_mb=1 fails any single allocation above 1 MiB:
//   mkdir -p build/fuzz_skin_corpus && build/fuzz_skin -max_len=20000 -malloc_limit_mb=1 \
//     build/fuzz_skin_corpus skins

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
