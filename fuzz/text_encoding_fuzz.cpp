// Text decoding: any bytes give valid UTF-8; UTF-8 stays as it is (without a byte-order
// mark); Windows-1251 gives one character per byte; both forms of DecodeText agree.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/io/text_encoding.h"
#include "fuzz_check.h"

namespace {

std::size_t CodePoints(std::string_view utf8) {
  std::size_t n = 0;
  for (char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string decoded = uz::DecodeText(bytes);
  FUZZ_CHECK(uz::IsValidUtf8(decoded));
  FUZZ_CHECK(uz::DecodeOwnText(std::string(bytes)) == decoded);
  const std::string_view body = bytes.substr(0, 3) == "\xEF\xBB\xBF" ? bytes.substr(3) : bytes;
  if (uz::IsValidUtf8(body)) FUZZ_CHECK(decoded == body);
  const std::string cp1251 = uz::Cp1251ToUtf8(bytes);
  FUZZ_CHECK(uz::IsValidUtf8(cp1251));
  FUZZ_CHECK(CodePoints(cp1251) == size);
  return 0;
}
