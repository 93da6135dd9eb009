#pragma once
// The options file: the display settings of the "Настройки" tab and the skin in use, kept
// in an INI text with the sections "chk", "color", "num" and "skin".

#include <string>
#include <string_view>

#include "core/model/colorarray.h"

namespace uz {

class TIniFile;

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
/// empty when missing). The file is read once, up to kMaxSettingsInputBytes (a larger one,
/// and anything but a regular file, such as a pipe, reads as missing, the latter unopened).
/// Never fails. O(file size).
std::string ReadOptionsFile(const std::string& filename, Colorarray& settings);
/// The same from the bytes of an options file already read (see ReadInput).
std::string ReadOptionsBytes(std::string_view bytes, Colorarray& settings);
/// The same from an INI file held in memory.
std::string ReadOptions(const TIniFile& ini, Colorarray& settings);

/// Writes the sixteen stored settings and the skin file name into `filename` in the fixed
/// key order (check boxes, colours, numbers, the two highlight colours, skin), updating an
/// existing file in place and keeping its other content. Throws IniWriteError
/// ("Unable to write to <filename>", with its reason()) when the file cannot be written (also when
/// it is no regular file, or an old file larger than kMaxSettingsInputBytes that could not be
/// kept); the old file then stays as it was. O(file size).
void WriteOptionsFile(const std::string& filename, const Colorarray& settings,
                      const std::string& skinFile);
/// Writes the keys of WriteOptionsFile into ini in memory. O(file size).
void StoreOptions(const Colorarray& settings, const std::string& skinFile, TIniFile& ini);

}  // namespace uz
