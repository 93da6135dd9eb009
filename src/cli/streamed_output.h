#pragma once
// The tool's output written as it is made: a buffered text stream and a JSON object written
// member by member, so that neither lists of a million results nor grids of 10⁹ cells need a
// document in memory.

#include <charconv>
#include <cstddef>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/algorithms/fundamental/fund_matrix.h"
#include "core/report/report.h"

namespace uz::cli {

/// A failed write of the output: "Ошибка записи: " and the system's reason.
struct WriteError : std::runtime_error {
  /// The error of the last failed system call (`errno`).
  WriteError();
};

/// Throws `WriteError` when `out` has failed.
void CheckWritten(const std::ostream& out);

/// How much of one list, grid or matrix the output holds: its first `entries` entries (rows),
/// each begun while the list's output is under `bytes` bytes. 0 leaves either unbounded.
struct OutputLimit {
  std::size_t entries = 0;
  std::size_t bytes = 0;
  /// Whether entry `index` (from 0) may follow after `written` bytes of the list. O(1).
  bool Room(std::size_t index, std::size_t written) const {
    return (entries == 0 || index < entries) && (bytes == 0 || written < bytes);
  }
};

/// A list whose output holds only its first entries, or whose search stopped at its limit.
struct CutList {
  std::string name;       ///< its JSON key; "key.member" for a member of a result's object
  std::size_t shown = 0;  ///< entries (rows) written
  std::string count;      ///< all its entries in decimal; "" when unknown
};

/// Text gathered in pieces of 64 KiB before it goes to the stream: a million list lines through
/// the stream's own formatting cost more than the searches that made them. Each piece is
/// checked as it is written: a failed write throws `WriteError` at once. Flushed when
/// destroyed (a failure there is left in the stream's state).
class OutBuffer {
 public:
  explicit OutBuffer(std::ostream& out) : out_(out) { buffer_.reserve(kChunk + 4096); }
  ~OutBuffer();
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
  /// Writes the gathered text to the stream; throws `WriteError` when the stream fails.
  void Flush();
  /// Bytes given so far. O(1).
  std::size_t Written() const { return flushed_ + buffer_.size(); }

 private:
  static constexpr std::size_t kChunk = 1 << 16;
  std::ostream& out_;
  std::string buffer_;
  std::size_t flushed_ = 0;
};

/// Calls `write(i)` for the entries i = 0, 1, … of a list of `size` entries while `limit`
/// leaves room, the bytes counted from the first; returns how many were written.
template <class Write>
std::size_t WriteLimited(const OutBuffer& out, const OutputLimit& limit, std::size_t size,
                         Write write) {
  const std::size_t start = out.Written();
  std::size_t i = 0;
  for (; i < size && limit.Room(i, out.Written() - start); ++i) write(i);
  return i;
}

/// "\n== title ==\n": the heading of a section of the text.
void WriteSection(OutBuffer& out, std::string_view title);

/// One JSON object on one line, written member by member; "}" and a line end by `Finish` (or
/// when destroyed). Texts are valid UTF-8 (files are decoded on reading), so only the quote,
/// the backslash and control characters are escaped. The lists, grids and matrices stop at
/// `limit`; each one cut there, or whose search stopped at its own limit, is added to `cuts`.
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
  /// Writes the closing "}" and the line end and flushes; throws `WriteError` on a failure.
  void Finish();

  /// The limit of the lists written from here on.
  OutputLimit limit;
  /// The lists written so far that hold only their first entries, in order.
  std::vector<CutList> cuts;
  /// Where a cut list is written when `cuts` is written.
  void Cuts(const char* key);

 private:
  void Key(const char* key);
  void Numbers(const std::vector<int>& numbers);
  // Records the list at `key` when `shown` of its `size` entries were written or its search
  // ended early (`complete` false).
  void NoteCut(const char* key, std::size_t shown, std::size_t size, bool complete);
  OutBuffer out_;
  bool first_ = true;
  bool finished_ = false;
  const char* object_ = nullptr;  // the key of the open object member
};

}  // namespace uz::cli
