// The INI engine: a file from any bytes, then writes and section removals driven by the
// input. The text it writes reads back to every value written, exactly (carriage returns
// and blanks included), and reading that text and writing it again changes nothing.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/io/ini_file.h"
#include "core/io/text_encoding.h"
#include "fuzz_check.h"

namespace {

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

bool Blank(char c) {
  return c == ' ' || c == '\t';
}

// A name the file can hold: UTF-8, not empty, no line feed, no blanks at its ends, and
// for a section no "]", for a key no "=" and no start that makes a comment or a header.
bool UsableName(const std::string& s, bool section) {
  if (s.empty() || Blank(s.front()) || Blank(s.back()) || !uz::IsValidUtf8(s)) return false;
  if (s.find('\n') != std::string::npos) return false;
  if (section) return s.find(']') == std::string::npos;
  return s.find('=') == std::string::npos && s.front() != ';' && s.front() != '[';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const std::string file = in.ConsumeRandomLengthString(8192);
  uz::TIniFile ini = uz::TIniFile::FromBytes("a.ini", file);
  {
    const std::string text = ini.Text();
    FUZZ_CHECK(uz::TIniFile::FromBytes("a.ini", text).Text() == text);
  }
  // (lower-case section, lower-case key) → the value last written
  std::map<std::pair<std::string, std::string>, std::string> written;
  std::vector<std::string> names{"graph", "V1", "E1"};
  while (in.remaining_bytes() > 0) {
    const int op = in.ConsumeIntegralInRange(0, 3);
    std::string section = in.ConsumeBool()
                              ? names[in.ConsumeIntegralInRange<std::size_t>(0, names.size() - 1)]
                              : in.ConsumeRandomLengthString(16);
    if (!UsableName(section, true)) continue;
    names.push_back(section);
    if (op == 3) {
      ini.EraseSection(section);
      const std::string lower = Lower(section);
      for (auto it = written.begin(); it != written.end();)
        it = it->first.first == lower ? written.erase(it) : std::next(it);
      continue;
    }
    const std::string key = in.ConsumeRandomLengthString(12);
    std::string value = in.ConsumeRandomLengthString(24);
    if (!UsableName(key, false) || !uz::IsValidUtf8(value)) continue;
    ini.WriteString(section, key, value);
    value = value.substr(0, value.find('\n'));
    written[{Lower(section), Lower(key)}] = value;
    FUZZ_CHECK(ini.ReadString(section, key, "\n") == value);
  }
  const std::string text = ini.Text();
  const uz::TIniFile again = uz::TIniFile::FromBytes("a.ini", text);
  FUZZ_CHECK(again.Text() == text);
  for (const auto& [where, value] : written) {
    FUZZ_CHECK(ini.ReadString(where.first, where.second, "\n") == value);
    FUZZ_CHECK(again.ReadString(where.first, where.second, "\n") == value);
  }
  return 0;
}
