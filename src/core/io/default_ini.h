#pragma once
// Default.ini: the state that outlives a run of the window — the options file in use and
// the recently opened graph files.

#include <string>
#include <string_view>
#include <vector>

namespace uz {

class TIniFile;

/// What Default.ini holds.
struct AppState {
  std::string fileopt;              ///< full name of the options file in use
  std::vector<std::string> recent;  ///< recently opened graph files, oldest first
};

/// Reads "options"/"fileopt" (default empty) and, for i = 0 … "options"/"openfilecount"
/// (default −1) in order, "OpenFiles"/"file<i>" (default "error"), keeping every value
/// other than "error" in that order; no limit and no test that the files exist. Only
/// keys that are present are visited, so a huge count costs nothing. A missing file, one that
/// is not a regular file (a pipe, a device: never opened) or one larger than
/// kMaxSettingsInputBytes gives an empty state. Never fails. O(file size · log).
AppState ReadDefaultIni(const std::string& filename);
/// The same from the bytes of the file already read.
AppState ReadDefaultIniBytes(std::string_view bytes);
/// The same from an INI file held in memory.
AppState ReadDefaultIni(const TIniFile& ini);

/// Writes "fileopt", "openfilecount" (= number of entries − 1) and "file0" … in list order
/// into `filename`, keeping every other key of an existing file (keys left from a longer
/// list stay and are bounded away by the count). Throws IniWriteError
/// ("Unable to write to <filename>", with its reason()) when it cannot be written (see
/// WriteOptionsFile); the old file then stays as it was. O(file size + entries).
void WriteDefaultIni(const std::string& filename, const AppState& state);
/// Writes the keys of WriteDefaultIni into ini in memory.
void StoreDefaultIni(const AppState& state, TIniFile& ini);

}  // namespace uz
