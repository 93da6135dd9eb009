/*
 * Holds an INI file in memory as an ordered list of sections and lines, with lookup tables of
 * lowercased names beside it. Parsing fills both, lookups go through the tables, and Text walks
 * the lists, so comments, blank lines and the order of entries survive a load and a save. Changes
 * stay in memory until UpdateFile writes the whole text. The tables hold positions in the vectors,
 * so code that inserts or removes an element must keep them in step.
 */
#include "core/ini_file.h"

#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

#include "core/atomic_file.h"
#include "core/captions.h"
#include "core/text_encoding.h"

namespace uz {

namespace {

// Folds only A to Z; other bytes stay as they are, so names in Cyrillic, for one, match only in
// the same case.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The caption must contain "%s": without it `find` gives npos and `replace` throws
// std::out_of_range.
std::string WriteErrorText(const std::string& filename) {
  std::string text = captions::kUnableToWrite;
  text.replace(text.find("%s"), 2, filename);
  return text;
}

}  // namespace

IniWriteError::IniWriteError(const std::string& filename)
    : std::runtime_error(WriteErrorText(filename)) {}

// Takes blanks around the number, one sign, and decimal or hexadecimal digits after "$" or "0x".
// Anything else in the text gives nullopt, as does a number out of range: "12a" is refused whole,
// not read as 12.
std::optional<std::int32_t> ParseIniInteger(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  bool hex = false;
  if (text.front() == '$') {
    hex = true;
    text.remove_prefix(1);
  } else if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    hex = true;
    text.remove_prefix(2);
  }
  if (text.empty()) return std::nullopt;
  if (hex) {
    // Eight digits fill 32 bits, so `v` cannot overflow; leading zeros count towards the eight.
    if (text.size() > 8) return std::nullopt;
    std::uint32_t v = 0;
    for (char c : text) {
      const int d = HexDigit(c);
      if (d < 0) return std::nullopt;
      v = v * 16 + static_cast<std::uint32_t>(d);
    }
    if (negative) v = 0u - v;
    // The bits are taken as a signed number: "$FFFFFFFF" gives -1, and "-$10" gives -16.
    return static_cast<std::int32_t>(v);
  }
  std::int64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
    // Lets 2147483648 through for now, as it is valid after a minus sign; the check after the loop
    // refuses it without one. Testing at each digit also keeps a long run of digits from
    // overflowing `v`.
    if (v > static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1)
      return std::nullopt;
  }
  if (negative) v = -v;
  if (v > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(v);
}

// A file that cannot be opened or read leaves the object empty but with its name kept, so it can
// still be filled and written by UpdateFile.
TIniFile::TIniFile(std::string filename) : filename_(std::move(filename)) {
  std::ifstream in(filename_, std::ios::binary);
  if (!in) return;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) return;
  const std::string raw = buffer.str();
  // Noted from the raw bytes, before decoding, so that Text can put the mark back.
  bom_ = raw.compare(0, 3, "\xEF\xBB\xBF") == 0;
  Parse(DecodeText(raw));
}

TIniFile TIniFile::FromText(std::string_view text, std::string filename) {
  TIniFile ini{std::string()};
  ini.filename_ = std::move(filename);
  ini.bom_ = text.substr(0, 3) == "\xEF\xBB\xBF";
  ini.Parse(DecodeText(text));
  return ini;
}

// Splits the text at "\n" and sorts each line into a section header, a key with its value, or a
// line kept as it is. A "[" without a closing "]" is no header and is treated like any other line.
void TIniFile::Parse(std::string_view text) {
  std::size_t pos = 0;
  bool first_line = true;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
      // The first line alone decides the line ending that Text uses for the whole file.
      if (first_line) crlf_ = true;
    }
    first_line = false;
    const std::string_view trimmed = Trim(line);
    if (!trimmed.empty() && trimmed.front() == '[') {
      const std::size_t close = trimmed.find(']');
      if (close != std::string_view::npos) {
        Section s;
        s.name = std::string(Trim(trimmed.substr(1, close - 1)));
        // `emplace` keeps an existing entry, so of two sections with one name lookups see the
        // first; the second still stays in the list and is written out.
        index_.emplace(Lower(s.name), sections_.size());
        sections_.push_back(std::move(s));
        continue;
      }
    }
    Line l;
    const std::size_t eq = line.find('=');
    const bool comment = !trimmed.empty() && trimmed.front() == ';';
    if (eq != std::string_view::npos && !comment && !Trim(line.substr(0, eq)).empty()) {
      l.key = std::string(Trim(line.substr(0, eq)));
      // The key is trimmed but the value is not: " a = 1" gives the key "a" and the value " 1". A
      // later "=" belongs to the value.
      l.value = std::string(line.substr(eq + 1));
    } else {
      l.value = std::string(line);
    }
    if (sections_.empty()) {
      // Lines before the first header belong to no section: lookups cannot find them, but Text
      // writes them back.
      preamble_.push_back(l.key.empty() ? l.value : l.key + "=" + l.value);
      continue;
    }
    Section& s = sections_.back();
    // The first of several equal keys wins here too.
    if (!l.key.empty()) s.keys.emplace(Lower(l.key), s.lines.size());
    s.lines.push_back(std::move(l));
  }
}

const TIniFile::Section* TIniFile::Find(std::string_view section) const {
  auto it = index_.find(Lower(section));
  return it == index_.end() ? nullptr : &sections_[it->second];
}

const TIniFile::Line* TIniFile::FindLine(std::string_view section, std::string_view key) const {
  const Section* s = Find(section);
  if (!s) return nullptr;
  auto it = s->keys.find(Lower(key));
  return it == s->keys.end() ? nullptr : &s->lines[it->second];
}

bool TIniFile::SectionExists(std::string_view section) const {
  return Find(section) != nullptr;
}

bool TIniFile::ValueExists(std::string_view section, std::string_view key) const {
  return FindLine(section, key) != nullptr;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 const std::string& def) const {
  const Line* l = FindLine(section, key);
  return l ? l->value : def;
}

// The default stands in both for a missing key and for a value that is not a number.
std::int32_t TIniFile::ReadInteger(std::string_view section, std::string_view key,
                                   std::int32_t def) const {
  const Line* l = FindLine(section, key);
  if (!l) return def;
  return ParseIniInteger(l->value).value_or(def);
}

// Any nonzero number is true; a word such as "true" is not a number and gives `def`.
bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

// Keys come in file order and in their original case, repeated ones included.
std::vector<std::string> TIniFile::ReadSection(std::string_view section) const {
  std::vector<std::string> keys;
  if (const Section* s = Find(section))
    for (const Line& l : s->lines)
      if (!l.key.empty()) keys.push_back(l.key);
  return keys;
}

// Creates a missing section at the end of the file. For an existing key only the value changes, so
// the line keeps its place and the spelling of its key.
void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  const std::string lower = Lower(section);
  auto it = index_.find(lower);
  if (it == index_.end()) {
    Section s;
    s.name = std::string(section);
    it = index_.emplace(lower, sections_.size()).first;
    sections_.push_back(std::move(s));
  }
  Section& s = sections_[it->second];
  const std::string lkey = Lower(key);
  auto k = s.keys.find(lkey);
  if (k != s.keys.end()) {
    s.lines[k->second].value = std::string(value);
    return;
  }
  // A new key goes after the last key of the section, before trailing blank or comment lines.
  std::size_t at = s.lines.size();
  while (at > 0 && s.lines[at - 1].key.empty()) --at;
  if (at < s.lines.size()) {
    for (auto& entry : s.keys)
      if (entry.second >= at) ++entry.second;
  }
  // With the lines "a=1", "b=2" and a blank one, `at` is 2: the new key lands after "b=2" and the
  // blank line still closes the section.
  s.lines.insert(s.lines.begin() + static_cast<std::ptrdiff_t>(at),
                 Line{std::string(key), std::string(value)});
  s.keys.emplace(lkey, at);
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
  WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

void TIniFile::EraseSection(std::string_view section) {
  auto it = index_.find(Lower(section));
  if (it == index_.end()) return;
  const std::size_t erased = it->second;
  sections_.erase(sections_.begin() + static_cast<std::ptrdiff_t>(erased));
  // Each section after the erased one has moved down by one, so the old positions no longer hold.
  index_.clear();
  for (std::size_t i = 0; i < sections_.size(); ++i) index_.emplace(Lower(sections_[i].name), i);
}

// Each line gets an ending, the last one too, even if the text that was parsed had none there.
std::string TIniFile::Text() const {
  const char* eol = crlf_ ? "\r\n" : "\n";
  std::string out;
  if (bom_) out += "\xEF\xBB\xBF";
  for (const auto& l : preamble_) out.append(l).append(eol);
  for (const Section& s : sections_) {
    out.append("[").append(s.name).append("]").append(eol);
    for (const Line& l : s.lines) {
      if (!l.key.empty()) out.append(l.key).append("=");
      out.append(l.value).append(eol);
    }
  }
  return out;
}

// Callers need to handle only IniWriteError for a failed write; exceptions other than
// std::system_error pass through unchanged.
void TIniFile::UpdateFile() const {
  try {
    WriteFileAtomically(filename_, Text());
  } catch (const std::system_error&) {
    throw IniWriteError(filename_);
  }
}

}  // namespace uz
