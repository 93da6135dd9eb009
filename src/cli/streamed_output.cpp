/*
 * Gathers output in a buffer, passes it to a stream in checked pieces, and builds a JSON object on
 * top of that without holding it whole. Members start with `Key`, which places the commas by
 * `first_`; lists, grids and matrices then go through `WriteLimited` and report to `NoteCut`,
 * which fills `cuts`. So `Cuts` has to follow the lists it is to name, and `Finish` comes last.
 */
#include "cli/streamed_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace uz::cli {

// Relies on `errno` still being that of the failed write; when it is 0, a general phrase takes the
// place of the system's reason.
WriteError::WriteError()
    : std::runtime_error(std::string("Ошибка записи: ") +
                         (errno != 0 ? std::strerror(errno) : "поток вывода не принимает данные")) {
}

void CheckWritten(const std::ostream& out) {
  if (!out) throw WriteError();
}

OutBuffer::~OutBuffer() {
  try {
    Flush();
  } catch (const WriteError&) {
    // A destructor cannot throw; the failure stays in the stream's state for its owner.
  }
}

void OutBuffer::Flush() {
  if (buffer_.empty()) return;
  // Cleared so that an error left by some earlier call is not reported as the reason for this
  // write.
  errno = 0;
  out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  // Bytes move from the buffer's size to `flushed_`, so `Written` is the same before and after a
  // flush and `WriteLimited` can measure a list across several of them.
  flushed_ += buffer_.size();
  // Emptied before the check: if that throws, the destructor finds nothing to write a second time.
  buffer_.clear();
  CheckWritten(out_);
}

void WriteSection(OutBuffer& out, std::string_view title) {
  out << "\n== " << title << " ==\n";
}

namespace {

void JsonString(OutBuffer& out, std::string_view text) {
  out << '"';
  // Start of the run not yet written. Plain characters go out in one piece: for a"b the quote at 1
  // writes a, then the escaped quote, and sets `plain` to 2; b follows after the loop.
  std::size_t plain = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Unsigned, since bytes of UTF-8 letters from 0x80 up would be negative in a signed char and
    // be taken for control characters.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out << text.substr(plain, i - plain);
    plain = i + 1;
    if (c == '"' || c == '\\') {
      out << '\\' << static_cast<char>(c);
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", c);
      out << std::string_view(escape);
    }
  }
  out << text.substr(plain) << '"';
}

}  // namespace

JsonWriter::JsonWriter(std::ostream& out) : out_(out) {
  out_ << '{';
}

JsonWriter::~JsonWriter() {
  // Closes the object when `Finish` was not reached, as when an exception passes; `out_` is
  // destroyed afterwards and flushes it.
  if (!finished_) out_ << "}\n";
}

void JsonWriter::Finish() {
  out_ << "}\n";
  // Set before the flush, so that if the flush throws the destructor adds no second brace.
  finished_ = true;
  out_.Flush();
}

void JsonWriter::NoteCut(const char* key, std::size_t shown, std::size_t size, bool complete) {
  if (shown == size && complete) return;
  // With 10000 of 25000 entries written, the count is "25000" if the search finished and empty if
  // it did not, as the total is then unknown; `Cuts` writes the empty one as null.
  CutList cut{.name = object_ ? std::string(object_) + "." + key : std::string(key),
              .shown = shown,
              .count = complete ? std::to_string(size) : std::string()};
  cuts.push_back(std::move(cut));
}

void JsonWriter::Cuts(const char* key) {
  Key(key);
  out_ << '[';
  for (std::size_t i = 0; i < cuts.size(); ++i) {
    if (i) out_ << ',';
    out_ << "{\"list\":";
    JsonString(out_, cuts[i].name);
    out_ << ",\"shown\":" << cuts[i].shown << ",\"count\":";
    // Decimal digits written as they are: a count may pass 2^64.
    out_ << (cuts[i].count.empty() ? std::string_view("null") : std::string_view(cuts[i].count));
    out_ << '}';
  }
  out_ << ']';
}

void JsonWriter::Member(const char* key, const nlohmann::ordered_json& value) {
  Key(key);
  out_ << value.dump();
}

void JsonWriter::Entries(const char* key, const TEntryList& list) {
  Key(key);
  out_ << '[';
  const std::size_t shown = WriteLimited(out_, limit, list.size(), [&](std::size_t i) {
    if (i) out_ << ',';
    // Written by hand: a document per entry would cost more than the whole search.
    out_ << "{\"text\":";
    JsonString(out_, list.Text(i));
    out_ << ",\"vertices\":";
    Numbers(list.VertexNumbers(i));
    out_ << ",\"edges\":";
    Numbers(list.EdgeNumbers(i));
    out_ << '}';
  });
  out_ << ']';
  NoteCut(key, shown, list.size(), list.end == SearchEnd::kComplete);
}

void JsonWriter::Grid(const char* key, const TGrid& grid) {
  Key(key);
  out_ << '[';
  const auto rows = static_cast<std::size_t>(grid.rows);
  const std::size_t shown = WriteLimited(out_, limit, rows, [&](std::size_t i) {
    const int r = static_cast<int>(i);
    if (r) out_ << ',';
    out_ << '[';
    for (int c = 0; c < grid.cols; ++c) {
      if (c) out_ << ',';
      JsonString(out_, grid.Cell(r, c));
    }
    out_ << ']';
  });
  out_ << ']';
  // A grid has no search behind it, so only `limit` can shorten it.
  NoteCut(key, shown, rows, true);
}

void JsonWriter::Matrix(const char* key, const FundMatrix& matrix) {
  Key(key);
  out_ << '[';
  const std::size_t shown = WriteLimited(out_, limit, matrix.rows.size(), [&](std::size_t r) {
    if (r) out_ << ',';
    out_ << '[';
    const auto row = matrix.rows[r];
    auto entry = row.begin();
    for (int j = 1; j <= matrix.columns; ++j) {
      if (j > 1) out_ << ',';
      // Walks the row's entries alongside the columns, which needs them in increasing edge number:
      // entries at 2 and 5 of 5 columns give 0, value, 0, 0, value. One out of order would never
      // match, nor would those after it.
      if (entry != row.end() && entry->edge == j)
        out_ << (entry++)->value;
      else
        out_ << '0';
    }
    out_ << ']';
  });
  out_ << ']';
  NoteCut(key, shown, matrix.rows.size(), true);
}

void JsonWriter::NumberRows(
    const char* key, int rows,
    const std::function<void(int row, std::vector<std::int64_t>& values)>& row, std::int64_t none) {
  Key(key);
  out_ << '[';
  // Reused from row to row, so `row` must set the size and each slot itself; the previous row's
  // values are still there.
  std::vector<std::int64_t> values;
  for (int r = 0; r < rows; ++r) {
    if (r) out_ << ',';
    row(r, values);
    out_ << '[';
    // With `none` = -1, the values {0, 3, -1} give [3,null]; a vector of one slot or none gives
    // [].
    for (std::size_t k = 1; k < values.size(); ++k) {
      if (k > 1) out_ << ',';
      if (values[k] == none)
        out_ << "null";
      else
        out_ << static_cast<long long>(values[k]);
    }
    out_ << ']';
  }
  out_ << ']';
}

void JsonWriter::Open(const char* key) {
  Key(key);
  out_ << '{';
  first_ = true;
  // The pointer is kept, not the text, so `key` must live until `Close`. Only one name is held:
  // objects are not to be nested.
  object_ = key;
}

void JsonWriter::Close() {
  out_ << '}';
  // The object just closed is itself a member, so whatever follows it needs a comma.
  first_ = false;
  object_ = nullptr;
}

void JsonWriter::Key(const char* key) {
  if (!first_) out_ << ',';
  first_ = false;
  JsonString(out_, key);
  out_ << ':';
}

void JsonWriter::Numbers(const std::vector<int>& numbers) {
  out_ << '[';
  for (std::size_t k = 0; k < numbers.size(); ++k) {
    if (k) out_ << ',';
    out_ << numbers[k];
  }
  out_ << ']';
}

}  // namespace uz::cli
