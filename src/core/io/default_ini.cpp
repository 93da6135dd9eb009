#include "core/io/default_ini.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <utility>

#include "core/io/ini_file.h"
#include "core/io/input_file.h"

namespace uz {

namespace {

constexpr const char* kOptions = "options";
constexpr const char* kOpenFiles = "OpenFiles";
constexpr const char* kMissing = "error";

// The index i when `key` is exactly what "file" followed by i in decimal would be looked
// up as (letter case aside); -1 for every other key.
int FileKeyIndex(const std::string& key) {
  if (key.size() < 5) return -1;
  for (int k = 0; k < 4; ++k)
    if ((key[k] | 0x20) != "file"[k]) return -1;
  const char* first = key.data() + 4;
  const char* last = key.data() + key.size();
  if (*first == '0' && last - first > 1) return -1;  // "file01" is not "file1"
  int index = -1;
  const auto [end, ec] = std::from_chars(first, last, index);
  if (ec != std::errc() || end != last || index < 0) return -1;
  return index;
}

}  // namespace

AppState ReadDefaultIni(const std::string& filename) {
  return ReadDefaultIni(TIniFile::ForSettings(filename));
}

AppState ReadDefaultIniBytes(std::string_view bytes) {
  return ReadDefaultIni(TIniFile::FromBytes(std::string(), bytes));
}

AppState ReadDefaultIni(const TIniFile& ini) {
  AppState state;
  state.fileopt = ini.ReadString(kOptions, "fileopt", "");
  const std::int32_t count = ini.ReadInteger(kOptions, "openfilecount", -1);
  // Reading "file0" … "file<count>" one by one would take billions of lookups for a large
  // count; the keys that exist are the only ones that do not read as "error". The first
  // line of a key is the one a lookup finds.
  std::vector<std::pair<int, std::string>> entries;
  for (auto& [key, value] : ini.ReadSectionValues(kOpenFiles)) {
    const int i = FileKeyIndex(key);
    if (i >= 0 && i <= count) entries.emplace_back(i, std::move(value));
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t k = 0; k < entries.size(); ++k) {
    if (k > 0 && entries[k].first == entries[k - 1].first) continue;
    if (entries[k].second != kMissing) state.recent.push_back(std::move(entries[k].second));
  }
  return state;
}

void WriteDefaultIni(const std::string& filename, const AppState& state) {
  TIniFile ini = TIniFile::ForUpdate(filename, kMaxSettingsInputBytes);
  StoreDefaultIni(state, ini);
  ini.UpdateFile();
}

void StoreDefaultIni(const AppState& state, TIniFile& ini) {
  ini.WriteString(kOptions, "fileopt", state.fileopt);
  ini.WriteInteger(kOptions, "openfilecount", static_cast<std::int32_t>(state.recent.size()) - 1);
  for (std::size_t i = 0; i < state.recent.size(); ++i)
    ini.WriteString(kOpenFiles, "file" + std::to_string(i), state.recent[i]);
}

}  // namespace uz
