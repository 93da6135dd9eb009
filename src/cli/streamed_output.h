#pragma once
// The tool's output written as it is made: a buffered text stream and a JSON object written
// member by member, so that neither lists of a million results nor grids of 10⁹ cells need a
// document in memory.

#include <charconv>
#include <cstddef>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/algorithms/fundamental/fund_matrix.h"
#include "core/report/report.h"

namespace uz::cli {

/// Text gathered in pieces of 64 KiB before it goes to the stream: a million list lines through
/// the stream's own formatting cost more than the searches that made them. Flushed when
/// destroyed.
class OutBuffer {
 public:
  explicit OutBuffer(std::ostream& out) : out_(out) { buffer_.reserve(kChunk + 4096); }
  ~OutBuffer() { Flush(); }
  OutBuffer(const OutBuffer&) = delete;
  OutBuffer& operator=(const OutBuffer&) = delete;
  // Inline: they are called once per cell and per number of the largest outputs.
  OutBuffer& operator<<(std::string_view s) {
    buffer_.append(s);
    if (buffer_.size() >= kChunk) Flush();
    return *this;
  }
  OutBuffer& operator<<(char c) {
    buffer_.push_back(c);
    return *this;
  }
  OutBuffer& operator<<(long long v) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    return *this << std::string_view(digits, static_cast<std::size_t>(end - digits));
  }
  OutBuffer& operator<<(int v) { return *this << static_cast<long long>(v); }
  OutBuffer& operator<<(std::size_t v) { return *this << static_cast<long long>(v); }
  void Flush();

 private:
  static constexpr std::size_t kChunk = 1 << 16;
  std::ostream& out_;
  std::string buffer_;
};

/// "\n== title ==\n": the heading of a section of the text.
void WriteSection(OutBuffer& out, std::string_view title);

/// One JSON object on one line, written member by member; "}" and a line end when destroyed.
/// Texts are valid UTF-8 (files are decoded on reading), so only the quote, the backslash and
/// control characters are escaped.
class JsonWriter {
 public:
  explicit JsonWriter(std::ostream& out);
  ~JsonWriter();
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;
  /// A member whose value is a small document.
  void Member(const char* key, const nlohmann::ordered_json& value);
  /// A list as an array of {"text", "vertices", "edges"}, entry by entry.
  void Entries(const char* key, const TEntryList& list);
  /// A grid as an array of rows, each an array of its cells' texts, made cell by cell.
  void Grid(const char* key, const TGrid& grid);
  /// A matrix as an array of rows of integers, each written out from its non-zero entries.
  void Matrix(const char* key, const FundMatrix& matrix);
  /// `rows` arrays of integers, row r (from 0) the values 1.. that `row(r, values)` puts in
  /// `values` (slot 0 unused); a value equal to `none` is null. One row is held at a time.
  void NumberRows(const char* key, int rows,
                  const std::function<void(int row, std::vector<std::int64_t>& values)>& row,
                  std::int64_t none);
  /// Opens and closes a member that is an object of its own; members between go into it.
  void Open(const char* key);
  void Close();

 private:
  void Key(const char* key);
  void Numbers(const std::vector<int>& numbers);
  OutBuffer out_;
  bool first_ = true;
};

}  // namespace uz::cli
