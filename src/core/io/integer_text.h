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

/// True for the blanks between the numbers of a line in the text formats and the matrices: the
/// space, the tab and the carriage return (so a Windows line end reads as a Unix one). Every
/// other control byte (NUL, the form feed, …) is no blank: it makes its token, and so its
/// line, faulty. O(1).
constexpr bool IsTextBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

}  // namespace uz
