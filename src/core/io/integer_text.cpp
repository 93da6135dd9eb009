#include "core/io/integer_text.h"

namespace uz {

std::optional<std::int32_t> ParseDecimalInt32(std::string_view token) {
  bool negative = false;
  if (!token.empty() && (token.front() == '-' || token.front() == '+')) {
    negative = token.front() == '-';
    token.remove_prefix(1);
  }
  if (token.empty()) return std::nullopt;
  constexpr std::int64_t kBound = std::int64_t{1} << 31;  // |INT32_MIN|
  std::int64_t v = 0;
  for (const char c : token) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
    // Stopping at the bound keeps the sum far from overflowing on long tokens.
    if (v > kBound) return std::nullopt;
  }
  if (negative) v = -v;
  if (v >= kBound) return std::nullopt;
  return static_cast<std::int32_t>(v);
}

}  // namespace uz
