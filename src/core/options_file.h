#pragma once
// The options file: the display settings of the "Настройки" tab and the skin in use, kept
// in an INI text with the sections "chk", "color", "num" and "skin".

#include <string>

#include "core/colorarray.h"

namespace uz {

/// Ranges of the three numeric settings; a value outside is taken as the nearer bound.
inline constexpr int kDeltaMin = 0, kDeltaMax = 7;
inline constexpr int kRadMin = 7, kRadMax = 20;
inline constexpr int kSizeFontMin = 7, kSizeFontMax = 42;
/// The font size a file without a readable "num"/"sizefont" gives (the standard is 12).
inline constexpr int kSizeFontOnReading = 18;

/// Sets the sixteen stored settings of `settings` to the standard values ("Стандартные");
/// every other field (sizes of the drawing area, `filesave`, …) is left as it is. O(1).
void SetStandardOptions(Colorarray& settings);

/// Puts `delta`, `rad` and `sizefont` into their ranges (the nearer bound). O(1).
void ClampOptionRanges(Colorarray& settings);

/// Reads the options file `filename` into the sixteen stored settings of `settings`, each
/// key with its default on reading when it is missing or not a number (a missing or
/// unreadable file gives every default, the font size 18), the numbers put into their
/// ranges; other fields are left as they are. Returns the skin file name ("skin"/"file",
/// empty when missing). Never fails. O(file size).
std::string ReadOptionsFile(const std::string& filename, Colorarray& settings);

/// Writes the sixteen stored settings and the skin file name into `filename` in the fixed
/// key order (check boxes, colours, numbers, the two highlight colours, skin), updating an
/// existing file in place and keeping its other content. Throws IniWriteError
/// ("Unable to write to <filename>") when the file cannot be written; the old file then
/// stays as it was. O(file size).
void WriteOptionsFile(const std::string& filename, const Colorarray& settings,
                      const std::string& skinFile);

}  // namespace uz
