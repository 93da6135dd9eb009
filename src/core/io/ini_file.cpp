/*
 * Loads an INI text and keeps it whole in memory, with the offset of every section header and a
 * hash table from names to section numbers. Reads look up the section, then scan its lines for the
 * key. Writes leave the loaded text alone: they go into a record of edits per section, which
 * lookups consult too. Text() merges loaded lines and edits, so that untouched lines keep their
 * bytes, and UpdateFile() saves the result. Section numbers are positions in `headers_` and stay
 * fixed, even after an erase, because the edits and the table refer to them.
 */
#include "core/io/ini_file.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>

#include "core/captions.h"
#include "core/io/atomic_file.h"
#include "core/io/integer_text.h"
#include "core/io/text_encoding.h"

namespace uz {

namespace {

constexpr std::size_t kNoSection = std::numeric_limits<std::size_t>::max();

// Folds ASCII letters only. Bytes of other letters pass unchanged, so names in them match only in
// the same case.
char LowerChar(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = LowerChar(c);
  return out;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (LowerChar(a[i]) != LowerChar(b[i])) return false;
  return true;
}

std::string_view Trim(std::string_view s, std::string_view blanks = " \t") {
  const std::size_t first = s.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The file name is spliced in by hand in place of "%s", so a percent sign inside the name does no
// harm.
std::string WriteErrorText(const std::string& filename) {
  const std::string_view text = captions::kUnableToWrite;
  const std::size_t at = text.find("%s");
  return std::string(text.substr(0, at)) + filename + std::string(text.substr(at + 2));
}

// One line of the text: [begin, next) with the line feed, `content` without the line end.
struct TextLine {
  std::size_t begin;
  std::size_t next;
  std::string_view content;
};

// The line starting at `begin` (< text.size()).
TextLine LineAt(std::string_view text, std::size_t begin) {
  const std::size_t feed = text.find('\n', begin);
  // The last line without a line feed keeps a final carriage return as content; LineEnd relies on
  // this rule. For "a=1\r\nb" the line at 0 is {0, 5, "a=1"} and the line at 5 is {5, 6, "b"}.
  if (feed == std::string_view::npos) return {begin, text.size(), text.substr(begin)};
  std::size_t end = feed;
  // Only a carriage return right before the line feed is part of the line end.
  if (end > begin && text[end - 1] == '\r') --end;
  return {begin, feed + 1, text.substr(begin, end - begin)};
}

// Calls visit(offset, first) for every line in [begin, end) that holds more than blanks,
// with its offset and its first character that is no blank. Blank lines cost a step each
// and the rest of a line one memchr, so that a section of millions of lines is scanned fast.
template <typename Visit>
void ForEachLineStart(std::string_view text, std::size_t begin, std::size_t end, Visit&& visit) {
  const char* data = text.data();
  for (std::size_t pos = begin; pos < end;) {
    std::size_t p = pos;
    while (p < end && (data[p] == ' ' || data[p] == '\t')) ++p;
    // A blank line that ends in CRLF is not caught here: its carriage return is no blank, so visit
    // gets it as the first character.
    if (p < end && data[p] == '\n') {
      pos = p + 1;
      continue;
    }
    if (p == end) return;
    visit(pos, data[p]);
    const void* feed = std::memchr(data + p, '\n', end - p);
    pos = feed ? static_cast<std::size_t>(static_cast<const char*>(feed) - data) + 1 : end;
  }
}

// The section name of a header line "[name]", or nothing.
std::optional<std::string_view> HeaderName(std::string_view content) {
  // "[ a ] x" gives "a", as text after the bracket is ignored. "[]" gives an empty name, which
  // still counts as a header, while "[a" is no header at all.
  const std::string_view trimmed = Trim(content);
  if (trimmed.empty() || trimmed.front() != '[') return std::nullopt;
  const std::size_t close = trimmed.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(trimmed.substr(1, close - 1));
}

// The key of a "key=value" line (not a comment), or empty.
std::string_view KeyOf(std::string_view content) {
  // For "k = v" the key is "k" and ValueOf returns " v" with its blank, since only keys are
  // trimmed. A line "=v" has an empty key and so counts as no key line.
  const std::string_view trimmed = Trim(content);
  if (trimmed.empty() || trimmed.front() == ';') return {};
  const std::size_t eq = content.find('=');
  if (eq == std::string_view::npos) return {};
  return Trim(content.substr(0, eq));
}

std::string_view ValueOf(std::string_view content) {
  // Meant for lines that KeyOf accepted: without a "=" the whole line would come back.
  return content.substr(content.find('=') + 1);
}

}  // namespace

IniWriteError::IniWriteError(const std::string& filename, std::string reason)
    : std::runtime_error(WriteErrorText(filename)), reason_(std::move(reason)) {}

std::string IniWriteError::WithReason() const {
  return reason_.empty() ? std::string(what()) : std::string(what()) + ": " + reason_;
}

// Accepts decimal numbers and hexadecimal ones after "$" or "0x", each with an optional sign:
// "$FF" is 255, "-0x10" is -16. Nothing is returned for text that does not parse, so that callers
// can fall back on their default.
std::optional<std::int32_t> ParseIniInteger(std::string_view text) {
  text = Trim(text, " \t\r");
  std::string_view digits = text;
  bool negative = false;
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  std::size_t prefix = 0;
  if (!digits.empty() && digits.front() == '$')
    prefix = 1;
  else if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
    prefix = 2;
  if (prefix == 0) return ParseDecimalInt32(text);
  digits.remove_prefix(prefix);
  // Eight digits fill 32 bits exactly, so the loop below cannot overflow.
  if (digits.empty() || digits.size() > 8) return std::nullopt;
  std::uint32_t v = 0;
  for (char c : digits) {
    const int d = HexDigit(c);
    if (d < 0) return std::nullopt;
    v = v * 16 + static_cast<std::uint32_t>(d);
  }
  // Unsigned arithmetic wraps, so "$FFFFFFFF" becomes -1 and "-$80000000" the smallest integer,
  // without signed overflow.
  if (negative) v = 0u - v;
  return static_cast<std::int32_t>(v);
}

// A failed read does not throw: the object has no sections, reads give their defaults, and `load_`
// keeps the error for UpdateFile.
TIniFile::TIniFile(std::string filename, std::size_t maxBytes) : filename_(std::move(filename)) {
  load_ = ReadInputFile(filename_, maxBytes);
  if (!load_.ok()) return;
  std::string raw = std::move(load_.bytes);
  load_.bytes = std::string();
  // Noted from the raw bytes, before they are handed to the decoder, so that Text can put the mark
  // back.
  bom_ = raw.compare(0, 3, "\xEF\xBB\xBF") == 0;
  Parse(DecodeOwnText(std::move(raw)));
}

TIniFile TIniFile::FromBytes(std::string filename, std::string_view bytes) {
  TIniFile ini;
  ini.filename_ = std::move(filename);
  ini.bom_ = bytes.substr(0, 3) == "\xEF\xBB\xBF";
  ini.Parse(DecodeText(bytes));
  return ini;
}

// Reports before any edit is made what would make saving fail: a target that cannot be saved to,
// or an existing file that cannot be read. A missing file passes and is created by UpdateFile.
TIniFile TIniFile::ForUpdate(std::string filename, std::size_t maxBytes) {
  try {
    (void)CheckSaveTarget(filename);
  } catch (const std::system_error& e) {
    throw IniWriteError(filename, e.code().message());
  }
  TIniFile ini(std::move(filename), maxBytes);
  const Input& load = ini.load_;
  if (load.error == InputError::kTooLarge)
    throw IniWriteError(ini.filename_, make_error_code(SaveErrc::kOldFileTooLarge).message());
  if (!load.ok() && !(load.error == InputError::kSystem && load.errorNumber == ENOENT))
    throw IniWriteError(ini.filename_, load.Reason());
  return ini;
}

// Reads regular files only, so that a path naming a directory or a pipe is not opened. The
// overload of status with an error code reports failure through the type instead of throwing.
TIniFile TIniFile::ForSettings(std::string filename) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(filename, error);
  if (std::filesystem::is_regular_file(status))
    return TIniFile(std::move(filename), kMaxSettingsInputBytes);
  // Not read, as UpdateFile then knows: a missing file may be made anew, nothing else.
  TIniFile ini;
  ini.filename_ = std::move(filename);
  ini.load_.error = InputError::kSystem;
  // UpdateFile lets ENOENT through and refuses EINVAL, so a failed status query also blocks
  // writing.
  ini.load_.errorNumber = status.type() == std::filesystem::file_type::not_found ? ENOENT : EINVAL;
  return ini;
}

void TIniFile::Parse(std::string text) {
  // Offsets are 32-bit; the readers' bounds keep every file far below 4 GiB.
  if (text.size() >= kNone) {
    load_.error = InputError::kTooLarge;
    return;
  }
  text_ = std::move(text);
  // Must be set before Reindex and not changed afterwards: the slots hold hashes made with it, and
  // another seed would make FindSection miss them.
  seed_ = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(this)) ^
          static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  // The first line end decides for every line written later; a file without line feeds gets plain
  // "\n".
  const std::size_t feed = text_.find('\n');
  crlf_ = feed != std::string::npos && feed > 0 && text_[feed - 1] == '\r';
  // Twice over the lines: first counting the headers, so that their offsets take exactly
  // 4 bytes each rather than up to twice that while a vector grows.
  for (int pass = 0; pass < 2; ++pass) {
    std::size_t count = 0;
    ForEachLineStart(text_, 0, text_.size(), [&](std::size_t pos, char first) {
      if (first != '[' || !HeaderName(LineAt(text_, pos).content)) return;
      if (pass == 1) headers_.push_back(static_cast<std::uint32_t>(pos));
      ++count;
    });
    if (pass == 0) headers_.reserve(count);
  }
  // Sections from this number on are added by WriteString and have no place in the text.
  original_ = headers_.size();
  Reindex();
}

// Dereferencing is sound because Parse stores only offsets of lines that HeaderName accepted.
std::string_view TIniFile::Name(std::size_t s) const {
  if (headers_[s] == kNone) return edits_.at(s).name;
  return *HeaderName(LineAt(text_, headers_[s]).content);
}

// An added section gets 0 here and in BodyEnd, an empty range, so scans of the text find nothing
// in it.
std::size_t TIniFile::BodyBegin(std::size_t s) const {
  if (headers_[s] == kNone) return 0;
  return LineAt(text_, headers_[s]).next;
}

std::size_t TIniFile::BodyEnd(std::size_t s) const {
  if (headers_[s] == kNone) return 0;
  // Compared with `original_`, not headers_.size(): after the last loaded section may come an
  // added one, whose kNone is no offset. An erased neighbour still ends the body.
  return s + 1 < original_ ? headers_[s + 1] : text_.size();
}

// Folds case just as EqualNoCase does; names that are equal there must hash alike, or lookups
// would miss them.
std::uint32_t TIniFile::Hash(std::string_view name) const {
  std::uint64_t h = seed_ ^ 0xcbf29ce484222325ull;
  for (char c : name) h = (h ^ static_cast<unsigned char>(LowerChar(c))) * 0x100000001b3ull;
  h ^= h >> 29;
  h *= 0xbf58476d1ce4e5b9ull;
  return static_cast<std::uint32_t>(h >> 32);
}

// A slot holds the name's 32-bit hash above the section number + 1, so that probing and
// growing compare hashes and read a name from the text only when the hashes agree.
void TIniFile::IndexSection(std::size_t s, std::string_view name) {
  // At most half the slots are in use, so each probe meets an empty one and ends. 16 slots take 8
  // names; the ninth makes them 32. The size stays a power of two, as the masks require.
  if ((named_ + 1) * 2 > slots_.size()) {
    std::vector<std::uint64_t> old;
    old.swap(slots_);
    slots_.assign(std::max<std::size_t>(16, old.size() * 2), 0);
    const std::size_t mask = slots_.size() - 1;
    for (std::uint64_t v : old) {
      if (v == 0) continue;
      // The hash stored in the slot is enough to place it again. The old entries are all different
      // names, so none are compared.
      std::size_t i = (v >> 32) & mask;
      while (slots_[i] != 0) i = (i + 1) & mask;
      slots_[i] = v;
    }
  }
  const std::uint64_t hash = Hash(name);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const std::uint64_t v = slots_[i];
    if (v == 0) {
      // The + 1 keeps 0 free to mean an empty slot, even for section 0 with hash 0.
      slots_[i] = hash << 32 | (s + 1);
      ++named_;
      return;
    }
    // Every name is in the table once: the first section of that name.
    if (v >> 32 == hash && EqualNoCase(Name((v & 0xFFFFFFFFu) - 1), name)) return;
  }
}

// Rebuilds the whole table, as emptying a single slot could cut the probe path to names behind it.
// Going in ascending order makes the first section that is not erased own its name.
void TIniFile::Reindex() {
  slots_.clear();
  named_ = 0;
  for (std::size_t s = 0; s < headers_.size(); ++s) {
    const auto e = edits_.find(s);
    if (e == edits_.end() || !e->second.erased) IndexSection(s, Name(s));
  }
}

std::size_t TIniFile::FindSection(std::string_view section) const {
  // Without slots the mask would wrap around and the probe would read outside the vector.
  if (slots_.empty()) return kNoSection;
  const std::uint64_t hash = Hash(section);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask; slots_[i] != 0; i = (i + 1) & mask) {
    const std::uint64_t v = slots_[i];
    if (v >> 32 == hash && EqualNoCase(Name((v & 0xFFFFFFFFu) - 1), section))
      return (v & 0xFFFFFFFFu) - 1;
  }
  return kNoSection;
}

// The first matching line of the text wins over later duplicates, then come the added keys. An
// empty key skips the text, because KeyOf uses empty for "no key here".
TIniFile::Found TIniFile::FindKey(std::size_t s, std::string_view key) const {
  if (!key.empty()) {
    // Only lines that start with the key's first letter are looked at closely.
    const char first = LowerChar(key.front());
    std::size_t found = kNone;
    ForEachLineStart(text_, BodyBegin(s), BodyEnd(s), [&](std::size_t pos, char c) {
      // The scan cannot be stopped from inside, so after a hit the remaining lines are just passed
      // over.
      if (found != kNone || LowerChar(c) != first) return;
      if (EqualNoCase(KeyOf(LineAt(text_, pos).content), key)) found = pos;
    });
    if (found != kNone) return {static_cast<std::uint32_t>(found), 0, true};
  }
  const auto e = edits_.find(s);
  if (e != edits_.end()) {
    const auto a = e->second.addedIndex.find(Lower(key));
    if (a != e->second.addedIndex.end()) return {kNone, a->second, true};
  }
  return {};
}

// `f` must come from the same section. An offset of kNone means an added key, so the section's
// edit record exists; otherwise a replacement is preferred to the loaded line.
std::string TIniFile::ValueAt(std::size_t s, const Found& f) const {
  const auto e = edits_.find(s);
  if (f.offset == kNone) return e->second.added[f.added].value;
  if (e != edits_.end()) {
    const auto r = e->second.replaced.find(f.offset);
    if (r != e->second.replaced.end()) return r->second;
  }
  return std::string(ValueOf(LineAt(text_, f.offset).content));
}

bool TIniFile::SectionExists(std::string_view section) const {
  return FindSection(section) != kNoSection;
}

bool TIniFile::ValueExists(std::string_view section, std::string_view key) const {
  const std::size_t s = FindSection(section);
  return s != kNoSection && FindKey(s, key).found;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 const std::string& def) const {
  const std::size_t s = FindSection(section);
  if (s == kNoSection) return def;
  const Found f = FindKey(s, key);
  return f.found ? ValueAt(s, f) : def;
}

std::int32_t TIniFile::ReadInteger(std::string_view section, std::string_view key,
                                   std::int32_t def) const {
  const std::size_t s = FindSection(section);
  if (s == kNoSection) return def;
  const Found f = FindKey(s, key);
  if (!f.found) return def;
  // A value that is no integer counts like a missing one. ReadBool builds on this: any nonzero
  // number is true.
  return ParseIniInteger(ValueAt(s, f)).value_or(def);
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

// Unlike FindKey this returns duplicate keys too, each with its own value, in file order with the
// added keys last. Later sections of the same name are not included.
std::vector<std::pair<std::string, std::string>> TIniFile::ReadSectionValues(
    std::string_view section) const {
  std::vector<std::pair<std::string, std::string>> out;
  const std::size_t s = FindSection(section);
  if (s == kNoSection) return out;
  for (std::size_t pos = BodyBegin(s), end = BodyEnd(s); pos < end;) {
    const TextLine line = LineAt(text_, pos);
    const std::string_view k = KeyOf(line.content);
    if (!k.empty()) out.emplace_back(k, ValueAt(s, {static_cast<std::uint32_t>(pos), 0, true}));
    pos = line.next;
  }
  const auto e = edits_.find(s);
  if (e != edits_.end())
    for (const Line& l : e->second.added) out.emplace_back(l.key, l.value);
  return out;
}

std::vector<std::string> TIniFile::ReadSection(std::string_view section) const {
  std::vector<std::string> keys;
  for (auto& [key, value] : ReadSectionValues(section)) keys.push_back(std::move(key));
  return keys;
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  // A line feed would end the line and start whatever follows as a line of its own.
  value = value.substr(0, value.find('\n'));
  std::size_t s = FindSection(section);
  // A name that was erased is not found either, so writing to it starts a new section at the end
  // and the old one stays erased.
  if (s == kNoSection) {
    s = headers_.size();
    headers_.push_back(kNone);
    edits_[s].name = std::string(section);
    IndexSection(s, section);
  }
  Edit& edit = edits_[s];
  const Found f = FindKey(s, key);
  if (f.found && f.offset != kNone) {
    // Keyed by the line's offset, so only the line that reads return is changed and later
    // duplicates stay.
    edit.replaced[f.offset] = std::string(value);
  } else if (f.found) {
    edit.added[f.added].value = std::string(value);
  } else {
    // The index entry comes before push_back, while size() is still the position the new line will
    // get.
    edit.addedIndex.emplace(Lower(key), edit.added.size());
    edit.added.push_back(Line{std::string(key), std::string(value)});
  }
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
  WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

// Erases just the first section of this name. Reindex must follow the flag; it then makes the next
// section of the same name, if there is one, the one that lookups find.
void TIniFile::EraseSection(std::string_view section) {
  const std::size_t s = FindSection(section);
  if (s == kNoSection) return;
  edits_[s].erased = true;
  Reindex();
}

// In a file with "\n" ends, the value "a\r" is written as "a\r\r\n"; reading strips one carriage
// return and gives "a\r" back.
std::string TIniFile::LineEnd(std::string_view content) const {
  // A line whose text ends in a carriage return needs the full CRLF end, or the reader would
  // take that carriage return for part of the line end.
  return crlf_ || (!content.empty() && content.back() == '\r') ? "\r\n" : "\n";
}

std::string TIniFile::Text() const {
  std::string out;
  out.reserve(text_.size() + 64);
  if (bom_) out += "\xEF\xBB\xBF";
  // Lines as they stand; the last line of the file gets a line end when it has none.
  const auto raw = [&](std::size_t begin, std::size_t end) {
    if (begin >= end) return;
    out.append(text_, begin, end - begin);
    if (text_[end - 1] != '\n') out += LineEnd(std::string_view(text_).substr(begin, end - begin));
  };
  const auto keyLine = [&](std::string_view key, std::string_view value) {
    out.append(key).append("=").append(value).append(LineEnd(value));
  };
  // Whatever stands before the first header belongs to no section and is copied as is; without
  // headers that is the whole text.
  raw(0, original_ > 0 ? headers_[0] : text_.size());
  for (std::size_t s = 0; s < headers_.size(); ++s) {
    const auto e = edits_.find(s);
    const Edit* edit = e == edits_.end() ? nullptr : &e->second;
    if (edit && edit->erased) continue;
    if (headers_[s] == kNone) {
      out.append("[").append(edit->name).append("]").append(LineEnd(""));
      for (const Line& l : edit->added) keyLine(l.key, l.value);
      continue;
    }
    const std::size_t begin = BodyBegin(s);
    const std::size_t end = BodyEnd(s);
    raw(headers_[s], begin);
    if (!edit) {
      raw(begin, end);
      continue;
    }
    // New keys go after the section's last key, before its trailing blank or comment lines.
    std::size_t at = begin;
    // For "[a]", "x=1", a blank line and ";c", a new key lands right after "x=1". With no key in
    // the section `at` stays at `begin`, just below the header.
    for (std::size_t pos = begin; pos < end;) {
      const TextLine line = LineAt(text_, pos);
      if (!KeyOf(line.content).empty()) at = line.next;
      pos = line.next;
    }
    for (std::size_t pos = begin; pos < end;) {
      if (pos == at)
        for (const Line& l : edit->added) keyLine(l.key, l.value);
      const TextLine line = LineAt(text_, pos);
      const auto r = edit->replaced.find(static_cast<std::uint32_t>(pos));
      if (r != edit->replaced.end())
        keyLine(KeyOf(line.content), r->second);
      else
        raw(pos, line.next);
      pos = line.next;
    }
    // The loop stops before `end`, so keys due there are written here. This also covers a section
    // with an empty body.
    if (at == end)
      for (const Line& l : edit->added) keyLine(l.key, l.value);
  }
  return out;
}

// Writes the text built from memory without reading the file again. A missing file is no error;
// other failures, in loading or in writing, surface as IniWriteError.
void TIniFile::UpdateFile() const {
  // A file that exists but could not be read would lose its other content.
  if (load_.error == InputError::kTooLarge)
    throw IniWriteError(filename_, make_error_code(SaveErrc::kOldFileTooLarge).message());
  if (!load_.ok() && !(load_.error == InputError::kSystem && load_.errorNumber == ENOENT))
    throw IniWriteError(filename_, load_.Reason());
  try {
    WriteFileAtomically(filename_, Text());
  } catch (const std::system_error& e) {
    throw IniWriteError(filename_, e.code().message());
  }
}

}  // namespace uz
