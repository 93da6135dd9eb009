#pragma once
// Whole numbers as the file formats write them: the one decimal reader of the edge list, the
// adjacency structure, the matrices and the INI files.

#include <cstdint>
#include <optional>
#include <string_view>

namespace uz {

/// `token` as a 32-bit decimal integer: an optional "+" or "-", then digits, nothing else
/// (no blanks). Nothing for an empty token, any other character, or a value outside
/// −2^31 … 2^31 − 1. O(size).
std::optional<std::int32_t> ParseDecimalInt32(std::string_view token);

}  // namespace uz
