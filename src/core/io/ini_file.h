#pragma once
// INI-structured text files: the graph file, the options file and Default.ini.
//
// Rules: sections "[name]", lines "key=value". Section and key names match without regard
// to letter case (ASCII letters); the first of repeated sections or keys is the one read
// and written. A value is the text after the first "=" exactly as it stands; integers may
// carry blanks around them. Lines end at a line feed; a carriage return just before it
// belongs to the line end, any other one to the text, so a value ending in carriage returns
// reads back exactly as it was written. A value holding a line feed is written up to it.
// The file is read once into memory and written once by `UpdateFile`, which replaces it
// whole; every line that the program did not write stays exactly as it was, comments and
// unknown lines included.
// Text is UTF-8; a file that is not valid UTF-8 is read as Windows-1251. CRLF and LF line
// ends and a UTF-8 byte-order mark are accepted; new lines take the line end of the file's
// first line.
//
// Memory: the text once, plus 4 bytes per section and 16 per distinct section name, plus
// what the program writes; nothing per line, so a file of empty sections or blank lines
// costs a few times its size. A key lookup scans its section's lines: O(section size).

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/io/input_file.h"

namespace uz {

/// The error of a file that could not be written: what() is "Unable to write to <file name>"
/// (the platform's message the window shows); `reason()` says why in the system's words
/// ("Not a regular file", "Permission denied"), empty when unknown.
class IniWriteError : public std::runtime_error {
 public:
  explicit IniWriteError(const std::string& filename, std::string reason = {});
  const std::string& reason() const { return reason_; }
  /// what(), then ": " and the reason when there is one.
  std::string WithReason() const;

 private:
  std::string reason_;
};

/// Parses an INI integer: decimal with an optional sign, or hexadecimal after "$" or "0x"
/// (up to 8 digits, read as a 32-bit pattern); blanks (spaces, tabs, carriage returns) around
/// it are allowed. Empty optional for anything else, also a decimal outside the 32-bit range.
std::optional<std::int32_t> ParseIniInteger(std::string_view text);

/// One INI file held in memory; see the rules at the top of this header.
class TIniFile {
 public:
  /// Loads `filename` (once, up to `maxBytes`; see ReadInputFile). A file that is missing,
  /// cannot be read or is larger gives no sections; `UpdateFile` then refuses to replace a
  /// file it could not read (only a missing one is made anew).
  explicit TIniFile(std::string filename, std::size_t maxBytes = kMaxGraphInputBytes);
  /// The file from bytes already read; `filename` is where `UpdateFile` writes.
  static TIniFile FromBytes(std::string filename, std::string_view bytes);
  /// Loads `filename` for an update that must keep its other content: refuses at once,
  /// before reading, what a save may not replace (CheckSaveTarget: a device, a pipe, a folder,
  /// a file the user may not write), and a file that cannot be read whole within `maxBytes`.
  /// A missing file gives no sections. Throws IniWriteError with the reason.
  static TIniFile ForUpdate(std::string filename, std::size_t maxBytes);
  /// Loads a settings file (the options file, Default.ini) within kMaxSettingsInputBytes. Only
  /// a regular file (or a link to one) is read: anything else, a pipe or a device that could
  /// hold the caller up or never end, gives no sections, as a missing file does, without
  /// being opened. O(file size).
  static TIniFile ForSettings(std::string filename);

  const std::string& FileName() const { return filename_; }

  /// True when the section exists.
  bool SectionExists(std::string_view section) const;
  /// True when the key exists in the section.
  bool ValueExists(std::string_view section, std::string_view key) const;
  /// The value, or `def` when the key is missing.
  std::string ReadString(std::string_view section, std::string_view key,
                         const std::string& def) const;
  /// The value as an integer (see ParseIniInteger), or `def`.
  std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t def) const;
  /// The integer value ≠ 0, or `def` when missing or not a number.
  bool ReadBool(std::string_view section, std::string_view key, bool def) const;
  /// The key names of a section in file order.
  std::vector<std::string> ReadSection(std::string_view section) const;
  /// Every key line of a section as (key, value) in file order, repeated keys included.
  std::vector<std::pair<std::string, std::string>> ReadSectionValues(
      std::string_view section) const;
  /// The number of section headers in the file, repeated names included, plus the sections
  /// written since. O(1).
  std::size_t SectionCount() const { return headers_.size(); }

  /// Replaces the key's value in its section, or adds the key after the section's last
  /// key, or adds the section at the end of the file. In memory until `UpdateFile`.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
  void WriteBool(std::string_view section, std::string_view key, bool value);
  /// Removes a section with all its keys (the first of that name; a later one of the same
  /// name is then the one read).
  void EraseSection(std::string_view section);

  /// The whole file text as it would be written.
  std::string Text() const;
  /// Writes the file, replacing it whole (AtomicFile); throws IniWriteError with the reason
  /// on failure, leaving the old file untouched.
  void UpdateFile() const;

 private:
  struct Line {
    std::string key;
    std::string value;
  };
  // What the program wrote into one section.
  struct Edit {
    std::string name;  // the name of a section added by a write
    bool erased = false;
    std::unordered_map<std::uint32_t, std::string> replaced;  // key line's offset → value
    std::vector<Line> added;                                  // new keys in order
    std::unordered_map<std::string, std::size_t> addedIndex;  // lower-case key → added
  };
  // A key line found: its offset in the text, or its place among the added keys.
  struct Found {
    std::uint32_t offset = kNone;
    std::size_t added = 0;
    bool found = false;
  };
  static constexpr std::uint32_t kNone = UINT32_MAX;

  TIniFile() = default;
  void Parse(std::string text);
  std::string_view Name(std::size_t s) const;
  std::size_t BodyBegin(std::size_t s) const;
  std::size_t BodyEnd(std::size_t s) const;
  std::size_t FindSection(std::string_view section) const;
  Found FindKey(std::size_t s, std::string_view key) const;
  std::string ValueAt(std::size_t s, const Found& f) const;
  void IndexSection(std::size_t s, std::string_view name);
  void Reindex();
  std::uint32_t Hash(std::string_view name) const;
  std::string LineEnd(std::string_view content) const;

  std::string filename_;
  std::string text_;                    // the file's text as read (UTF-8, no byte-order mark)
  std::vector<std::uint32_t> headers_;  // per section: offset of its header line, kNone if added
  std::size_t original_ = 0;            // sections read from the file: headers_[0, original_)
  std::vector<std::uint64_t> slots_;    // open hash of names: hash << 32 | section + 1; 0 free
  std::size_t named_ = 0;               // names in slots_
  std::uint64_t seed_ = 0;
  std::unordered_map<std::size_t, Edit> edits_;  // section number → what was written there
  bool crlf_ = false;
  bool bom_ = false;
  Input load_;  // how the file was read: UpdateFile keeps files it could not read
};

}  // namespace uz
