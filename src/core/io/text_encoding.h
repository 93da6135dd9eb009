#pragma once
// Character encodings of the text files the program reads.

#include <string>
#include <string_view>

namespace uz {

/// True when `text` is well-formed UTF-8. O(size).
bool IsValidUtf8(std::string_view text);
/// Windows-1251 bytes as UTF-8 (an unassigned byte becomes U+FFFD). O(size).
std::string Cp1251ToUtf8(std::string_view text);
/// The text as UTF-8: unchanged when it already is valid UTF-8 (a byte-order mark is
/// dropped), otherwise read as Windows-1251. O(size).
std::string DecodeText(std::string_view text);
/// The same, reusing the buffer of `text` when it already is UTF-8 (no copy of a large file).
std::string DecodeOwnText(std::string&& text);

}  // namespace uz
