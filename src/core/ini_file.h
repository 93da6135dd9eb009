#pragma once
// INI-structured text files: the graph file, the options file and Default.ini.
//
// Rules: sections "[name]", lines "key=value". Section and key names match without regard
// to letter case (ASCII letters). A value is the text after the first "=" exactly as it
// stands; integers may carry blanks around them. The file is read once into memory and
// written once by `UpdateFile`, which replaces it whole; every section and key that the
// program did not write stays as it was, comments and unknown lines included.
// Text is UTF-8; a file that is not valid UTF-8 is read as Windows-1251. CRLF and LF line
// ends and a UTF-8 byte-order mark are accepted, and an updated file keeps its line ends.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace uz {

/// The error of a file that could not be written: "Unable to write to <file name>".
class IniWriteError : public std::runtime_error {
 public:
  explicit IniWriteError(const std::string& filename);
};

/// Parses an INI integer: decimal with an optional sign, or hexadecimal after "$" or "0x"
/// (up to 8 digits, read as a 32-bit pattern); blanks around it are allowed. Empty
/// optional for anything else, also a decimal outside the 32-bit range.
std::optional<std::int32_t> ParseIniInteger(std::string_view text);

/// One INI file held in memory; see the rules at the top of this header.
class TIniFile {
 public:
  /// Loads `filename`; a file that is missing or cannot be read gives no sections.
  explicit TIniFile(std::string filename);

  /// An INI text held in memory as a file named `filename` would hold it (no file is read).
  static TIniFile FromText(std::string_view text, std::string filename = {});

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

  /// Replaces the key's value in its section, or adds the key after the section's last
  /// key, or adds the section at the end of the file. In memory until `UpdateFile`.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
  void WriteBool(std::string_view section, std::string_view key, bool value);
  /// Removes a section with all its keys.
  void EraseSection(std::string_view section);

  /// The whole file text as it would be written.
  std::string Text() const;
  /// Writes the file, replacing it whole; throws IniWriteError on failure, leaving the old
  /// file untouched.
  void UpdateFile() const;

 private:
  struct Line {
    std::string key;    // empty for a line that is not key=value
    std::string value;  // the value, or the whole raw line
  };
  struct Section {
    std::string name;
    std::vector<Line> lines;
    std::unordered_map<std::string, std::size_t> keys;  // lower-case key → first line
  };
  const Section* Find(std::string_view section) const;
  const Line* FindLine(std::string_view section, std::string_view key) const;
  void Parse(std::string_view text);

  std::string filename_;
  std::vector<std::string> preamble_;  // lines before the first section
  std::vector<Section> sections_;
  std::unordered_map<std::string, std::size_t> index_;  // lower-case name → first section
  bool crlf_ = false;
  bool bom_ = false;
};

}  // namespace uz
