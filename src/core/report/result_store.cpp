/*
 * Packs lists of vertex and edge numbers, with a service and a tag number, into one growing byte
 * array and reads them back by position. Adding appends a record made of its length, a header
 * byte, the two counts, the optional numbers, the vertices and the edges; the header tells which
 * forms were used. Records differ in size, so the start of one in every kStoreStride is noted, and
 * a lookup jumps to the nearest noted start before it and hops over lengths from there. The
 * encoder and the several readers walk the same field order, so a change to the format has to be
 * made in each of them.
 */
#include "core/report/result_store.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>

namespace uz {

namespace {

// Header byte of a record.
constexpr std::uint8_t kServiceZero = 0;
// A service number equal to this code takes no bytes: the reader computes it again from the
// decoded vertices.
constexpr std::uint8_t kServiceCode = 1;  // the vertex-set code of the vertices
constexpr std::uint8_t kServiceOwn = 2;   // written out
// Bits 0 and 1 of the header hold the service form, bit 2 the presence of a tag, bits 3 and 4 the
// vertex form. A header of 9, for example, is kServiceCode with kVerticesBits and no tag.
constexpr std::uint8_t kServiceMask = 3;
constexpr std::uint8_t kTagOwn = 4;
constexpr std::uint8_t kVerticesRising = 0 << 3;  // first, then each difference − 1
constexpr std::uint8_t kVerticesBits = 1 << 3;    // first, then a bit map of the rest
constexpr std::uint8_t kVerticesAny = 2 << 3;     // signed differences
constexpr std::uint8_t kVerticesMask = 3 << 3;

// Maps signed to unsigned so that numbers near zero stay short as variable-length integers: 0, -1,
// 1, -2 become 0, 1, 2, 3.
std::uint64_t Zigzag(std::int64_t v) {
  return (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63);
}
std::int64_t Unzigzag(std::uint64_t u) {
  return static_cast<std::int64_t>(u >> 1) ^ -static_cast<std::int64_t>(u & 1);
}

// Counts the bytes `Writer::Varint` would write, seven bits of value to a byte: 127 takes one, 128
// takes two. The two must agree, since lengths are reserved from this count.
std::size_t VarintSize(std::uint64_t value) {
  std::size_t size = 1;
  while (value >= 0x80) {
    value >>= 7;
    ++size;
  }
  return size;
}

// The low 32 bits of the sum of 2^v over the members 0 ≤ v < 32.
std::int32_t SetCode(std::span<const std::int32_t> vertices) {
  std::uint32_t code = 0;
  for (std::int32_t v : vertices)
    if (v >= 0 && v < 32) code |= std::uint32_t{1} << v;
  return static_cast<std::int32_t>(code);
}

// Writes a record at a place with room for it.
struct Writer {
  // Moves on past each byte written, so the distance from its start is the size of what was
  // written.
  std::uint8_t* at;

  // Low seven bits go first and the top bit says that more bytes follow: 300 is written as 0xAC,
  // 0x02.
  void Varint(std::uint64_t value) {
    while (value >= 0x80) {
      *at++ = static_cast<std::uint8_t>(value | 0x80);
      value >>= 7;
    }
    *at++ = static_cast<std::uint8_t>(value);
  }
  // The first number is taken as a difference from 0. Signed differences let the numbers come in
  // any order and repeat, which edge lists and unsorted vertex lists need.
  void Differences(std::span<const std::int32_t> numbers) {
    std::int64_t last = 0;
    for (std::int32_t v : numbers) {
      Varint(Zigzag(v - last));
      last = v;
    }
  }
};

// An upper bound of a record's size with its length: the header, four variable-length
// integers of at most five bytes each, at most five bytes per number (a bit map is chosen
// only when shorter than the differences), and room for a length of up to five bytes.
std::size_t RecordBound(std::size_t numbers) {
  return 1 + 4 * 5 + 5 * numbers + 5;
}

// Writes a record without its length. Vertices 3, 4, 6, 9 without edges or tag and with service
// 600 (8 + 16 + 64 + 512, their set code) become five bytes: header 9, counts 4 and 0, 6 for the
// first vertex, and the map 0x25.
void Encode(Writer& out, std::span<const std::int32_t> vertices,
            std::span<const std::int32_t> edges, std::int32_t service, std::int32_t tag) {
  // Strictly rising: an equal neighbour also fails the test, because a difference of 0 less 1
  // could not be stored unsigned and a bit map cannot hold a vertex twice. An empty list counts as
  // rising.
  const bool rising = std::adjacent_find(vertices.begin(), vertices.end(),
                                         std::greater_equal<>()) == vertices.end();
  std::uint8_t header = 0;
  if (service == 0)
    header |= kServiceZero;
  else if (service == SetCode(vertices))
    header |= kServiceCode;
  else
    header |= kServiceOwn;
  if (tag != 0) header |= kTagOwn;
  std::size_t risingBytes = 0;
  std::size_t bitBytes = 0;
  // Both costs leave out the first vertex, which either form writes alike. For 3, 4, 6, 9 the
  // differences take three bytes, while the map covers the six numbers 4 to 9 in one. On a tie the
  // differences are kept.
  if (rising && vertices.size() >= 2) {
    for (std::size_t k = 1; k < vertices.size(); ++k)
      risingBytes += VarintSize(static_cast<std::uint64_t>(vertices[k]) - vertices[k - 1] - 1);
    bitBytes = (static_cast<std::uint64_t>(vertices.back()) - vertices.front() + 7) / 8;
  }
  if (!rising)
    header |= kVerticesAny;
  else if (bitBytes < risingBytes)
    header |= kVerticesBits;
  else
    header |= kVerticesRising;
  *out.at++ = header;
  out.Varint(vertices.size());
  out.Varint(edges.size());
  // Service comes before tag; `Record`, `Tag` and `VertexBits` rely on this order.
  if ((header & kServiceMask) == kServiceOwn) out.Varint(Zigzag(service));
  if (header & kTagOwn) out.Varint(Zigzag(tag));
  switch (header & kVerticesMask) {
    case kVerticesRising:
      if (!vertices.empty()) out.Varint(Zigzag(vertices.front()));
      for (std::size_t k = 1; k < vertices.size(); ++k)
        out.Varint(static_cast<std::uint64_t>(vertices[k]) - vertices[k - 1] - 1);
      break;
    case kVerticesBits: {
      out.Varint(Zigzag(vertices.front()));
      // The bits are set with |= below and the place may hold old bytes, so the map must be zeroed
      // first.
      std::fill(out.at, out.at + bitBytes, 0);
      for (std::size_t k = 1; k < vertices.size(); ++k) {
        // Bit 0 stands for the number after the first vertex: with a first vertex of 3, vertex 6
        // is bit 2.
        const std::uint64_t bit = static_cast<std::uint64_t>(vertices[k]) - vertices.front() - 1;
        out.at[bit / 8] |= static_cast<std::uint8_t>(1u << (bit % 8));
      }
      out.at += bitBytes;
      break;
    }
    default:
      out.Differences(vertices);
      break;
  }
  out.Differences(edges);
}

}  // namespace

// A read position inside the store's bytes. It holds a bare pointer, so it is good only until the
// next addition, which may move the array.
struct TResultStore::Decoder {
  const std::uint8_t* at;

  std::uint64_t Varint() {
    std::uint64_t value = 0;
    for (int shift = 0;; shift += 7) {
      const std::uint8_t b = *at++;
      value |= static_cast<std::uint64_t>(b & 0x7f) << shift;
      if (b < 0x80) return value;
    }
  }

  // Decodes the record at `at` (past its length).
  void Record(std::vector<std::int32_t>& vertices, std::vector<std::int32_t>& edges,
              std::int32_t& service, std::int32_t& tag) {
    const std::uint8_t header = *at++;
    const std::size_t vcount = Varint();
    const std::size_t ecount = Varint();
    // Reads the service only if it was written out; for kServiceCode the 0 set here is replaced
    // once the vertices are known.
    service =
        (header & kServiceMask) == kServiceOwn ? static_cast<std::int32_t>(Unzigzag(Varint())) : 0;
    tag = header & kTagOwn ? static_cast<std::int32_t>(Unzigzag(Varint())) : 0;
    vertices.resize(vcount);
    switch (header & kVerticesMask) {
      case kVerticesRising:
        // Undoes the "difference less 1" form: a first vertex 5 followed by 1 and 0 gives 5, 7, 8.
        for (std::size_t k = 0; k < vcount; ++k)
          vertices[k] = k == 0 ? static_cast<std::int32_t>(Unzigzag(Varint()))
                               : static_cast<std::int32_t>(vertices[k - 1] + 1 + Varint());
        break;
      case kVerticesBits: {
        const std::int64_t first = Unzigzag(Varint());
        vertices[0] = static_cast<std::int32_t>(first);
        std::size_t k = 1;
        std::int64_t base = first + 1;
        // The map's length is not stored. Its last byte holds the last vertex, so when vcount
        // members are found `at` stands just behind the map, where the edges begin.
        while (k < vcount) {
          for (unsigned bits = *at++; bits != 0 && k < vcount; bits &= bits - 1)
            vertices[k++] = static_cast<std::int32_t>(base + std::countr_zero(bits));
          base += 8;
        }
        break;
      }
      default:
        Differences(vertices);
        break;
    }
    // Must follow the vertex decoding, as the code is computed from the finished list.
    if ((header & kServiceMask) == kServiceCode) service = SetCode(vertices);
    edges.resize(ecount);
    Differences(edges);
  }

  void Differences(std::vector<std::int32_t>& numbers) {
    std::int64_t last = 0;
    for (auto& v : numbers) {
      last += Unzigzag(Varint());
      v = static_cast<std::int32_t>(last);
    }
  }
};

void TResultStore::Add(std::span<const std::int32_t> vertices, std::span<const std::int32_t> edges,
                       std::int32_t service, std::int32_t tag) {
  // Notes the record's start before anything is appended; entry j of start_ belongs to record j *
  // kStoreStride.
  if (count_ % kStoreStride == 0) start_.push_back(bytes_.size());
  for (std::int32_t v : vertices) highest_ = std::max(highest_, v);
  // The record is written behind one byte kept for its length, which is moved up in the
  // rare case that the length needs more.
  const std::size_t at = bytes_.size();
  // Grows to the upper bound so that the writer needs no checks; the unused tail is cut off at the
  // end.
  bytes_.resize(at + 1 + RecordBound(vertices.size() + edges.size()));
  Writer out{bytes_.data() + at + 1};
  Encode(out, vertices, edges, service, tag);
  const std::size_t length = static_cast<std::size_t>(out.at - (bytes_.data() + at + 1));
  const std::size_t prefix = VarintSize(length);
  // A length of 200, for example, needs two bytes, so the record moves up by one. The ranges
  // overlap, hence memmove; the bound's last five bytes leave the room.
  if (prefix > 1) std::memmove(bytes_.data() + at + prefix, bytes_.data() + at + 1, length);
  Writer{bytes_.data() + at}.Varint(length);
  bytes_.resize(at + prefix + length);
  ++count_;
}

// Stores a set given as a bit array, where bit b stands for vertex b + 1, without edges or tag and
// with its set code as service. Dense sets are copied straight into the map form; others go
// through `Add`.
void TResultStore::AddVertexSet(std::span<const std::uint64_t> members) {
  std::size_t count = 0, firstWord = members.size(), lastWord = 0;
  for (std::size_t w = 0; w < members.size(); ++w)
    if (members[w] != 0) {
      count += static_cast<std::size_t>(std::popcount(members[w]));
      if (firstWord == members.size()) firstWord = w;
      lastWord = w;
    }
  // With fewer than two members there is no map to write, and an empty set has no first word to
  // look into.
  if (count >= 2) {
    const std::size_t first =
        firstWord * 64 + static_cast<std::size_t>(std::countr_zero(members[firstWord]));
    const std::size_t last =
        lastWord * 64 + 63 - static_cast<std::size_t>(std::countl_zero(members[lastWord]));
    const std::size_t bitBytes = (last - first + 7) / 8;
    // Every difference takes a byte at least: the bit map is the shorter one.
    if (bitBytes < count - 1 && last < 0x7fffffff) {
      // This path bypasses `Add`, so it has to keep start_, highest_ and count_ in step itself.
      if (count_ % kStoreStride == 0) start_.push_back(bytes_.size());
      highest_ = std::max(highest_, static_cast<std::int32_t>(last + 1));
      // Vertices 1 … 31 are bits 0 … 30 of the first word.
      const std::uint32_t code = static_cast<std::uint32_t>(members[0] & 0x7fffffff) << 1;
      const std::uint64_t firstNumber = Zigzag(static_cast<std::int64_t>(first) + 1);
      // Header, vertex count, one byte for the edge count 0, first vertex and map. The size is
      // exact, so nothing is moved or trimmed afterwards.
      const std::size_t length = 1 + VarintSize(count) + 1 + VarintSize(firstNumber) + bitBytes;
      const std::size_t at = bytes_.size();
      bytes_.resize(at + VarintSize(length) + length);
      Writer out{bytes_.data() + at};
      out.Varint(length);
      *out.at++ =
          static_cast<std::uint8_t>((code != 0 ? kServiceCode : kServiceZero) | kVerticesBits);
      out.Varint(count);
      out.Varint(0);
      out.Varint(firstNumber);
      // The map holds the bits from position first + 1 on, eight bytes of them at a time.
      for (std::size_t b = 0; b < bitBytes; b += 8) {
        const std::size_t bit = first + 1 + 8 * b;
        const std::size_t w = bit / 64, shift = bit % 64;
        std::uint64_t bits = members[w] >> shift;
        // A group of 64 bits usually straddles two words. The test for shift 0 is needed because
        // shifting a 64-bit value by 64 is undefined, and the last word has no neighbour to take
        // bits from.
        if (shift != 0 && w + 1 < members.size()) bits |= members[w + 1] << (64 - shift);
        for (std::size_t k = b; k < std::min(bitBytes, b + 8); ++k, bits >>= 8)
          *out.at++ = static_cast<std::uint8_t>(bits);
      }
      ++count_;
      return;
    }
  }
  // The scratch list is a member so that its memory is reused from one set to the next.
  vertexScratch_.clear();
  for (std::size_t w = 0; w < members.size(); ++w)
    for (std::uint64_t bits = members[w]; bits != 0; bits &= bits - 1)
      vertexScratch_.push_back(static_cast<std::int32_t>(w * 64 + std::countr_zero(bits) + 1));
  Add(vertexScratch_, {}, SetCode(vertexScratch_));
}

// Adds one record per entry of `vcounts`. In `numbers` each record's vertices are followed
// directly by its edges, so counts 2 and 1, then 3 and 0, take positions 0-1, 2 and 3-5. The other
// spans need an entry for each record.
void TResultStore::AddBlock(std::span<const std::int32_t> numbers,
                            std::span<const std::uint32_t> vcounts,
                            std::span<const std::uint32_t> ecounts,
                            std::span<const std::int32_t> services,
                            std::span<const std::int32_t> tags) {
  std::size_t offset = 0;
  for (std::size_t k = 0; k < vcounts.size(); ++k) {
    Add(numbers.subspan(offset, vcounts[k]), numbers.subspan(offset + vcounts[k], ecounts[k]),
        services[k], tags[k]);
    offset += std::size_t{vcounts[k]} + ecounts[k];
  }
}

// Empties the store for a new search. The direction and weight flags that `Materialize` reads,
// `orgraph` and `vzves`, keep their values.
void TResultStore::clear() {
  bytes_.clear();
  start_.clear();
  count_ = 0;
  highest_ = 0;
  end = SearchEnd::kComplete;
}

// Gives the offset of record i's header, just past its length. Requires i below count_; the cost
// is at most kStoreStride - 1 hops.
std::size_t TResultStore::RecordStart(std::size_t i) const {
  Decoder d{bytes_.data() + start_[i / kStoreStride]};
  for (std::size_t k = i / kStoreStride * kStoreStride; k < i; ++k) {
    const std::size_t length = d.Varint();
    d.at += length;
  }
  d.Varint();
  return static_cast<std::size_t>(d.at - bytes_.data());
}

TNumbers TResultStore::Vertices(std::size_t i) const {
  std::vector<std::int32_t> vertices, edges;
  std::int32_t service, tag;
  Decoder{bytes_.data() + RecordStart(i)}.Record(vertices, edges, service, tag);
  return TNumbers(std::move(vertices));
}

TNumbers TResultStore::Edges(std::size_t i) const {
  std::vector<std::int32_t> vertices, edges;
  std::int32_t service, tag;
  Decoder{bytes_.data() + RecordStart(i)}.Record(vertices, edges, service, tag);
  return TNumbers(std::move(edges));
}

std::int32_t TResultStore::Service(std::size_t i) const {
  std::vector<std::int32_t> vertices, edges;
  std::int32_t service, tag;
  Decoder{bytes_.data() + RecordStart(i)}.Record(vertices, edges, service, tag);
  return service;
}

// Steps over the fields in front of the tag instead of decoding the lists; a record without a tag
// in its header gives 0.
std::int32_t TResultStore::Tag(std::size_t i) const {
  Decoder d{bytes_.data() + RecordStart(i)};
  const std::uint8_t header = *d.at++;
  if (!(header & kTagOwn)) return 0;
  d.Varint();
  d.Varint();
  if ((header & kServiceMask) == kServiceOwn) d.Varint();
  return static_cast<std::int32_t>(Unzigzag(d.Varint()));
}

std::size_t TResultStore::VertexCount(std::size_t i) const {
  Decoder d{bytes_.data() + RecordStart(i) + 1};
  return d.Varint();
}

// Fills one row of `words` words for each record in [from, to), with vertex v at bit v - 1. `bits`
// must have room for (to - from) * words words. Vertices below 1 or beyond the row are left out.
void TResultStore::VertexBits(std::size_t from, std::size_t to, std::size_t words,
                              std::uint64_t* bits) const {
  if (from >= to) return;
  std::fill(bits, bits + (to - from) * words, 0);
  const std::uint64_t limit = std::uint64_t{64} * words;
  Decoder d{bytes_.data() + start_[from / kStoreStride]};
  // The right side runs first, so `d.at` already stands behind the length when the length is added
  // to it.
  for (std::size_t k = from / kStoreStride * kStoreStride; k < from; ++k) d.at += d.Varint();
  for (std::size_t i = from; i < to; ++i, bits += words) {
    const std::size_t length = d.Varint();
    const std::uint8_t* end = d.at + length;
    // The bit of vertex v, when it has one.
    const auto set = [&](std::int64_t v) {
      if (v >= 1 && static_cast<std::uint64_t>(v) <= limit)
        bits[(v - 1) / 64] |= std::uint64_t{1} << ((v - 1) % 64);
    };
    const std::uint8_t header = *d.at++;
    const std::size_t vcount = d.Varint();
    const std::size_t ecount = d.Varint();
    if ((header & kServiceMask) == kServiceOwn) d.Varint();
    if (header & kTagOwn) d.Varint();
    if (vcount > 0) switch (header & kVerticesMask) {
        case kVerticesRising: {
          std::int64_t v = Unzigzag(d.Varint());
          set(v);
          for (std::size_t k = 1; k < vcount; ++k)
            set(v += 1 + static_cast<std::int64_t>(d.Varint()));
          break;
        }
        case kVerticesBits: {
          const std::int64_t first = Unzigzag(d.Varint());
          set(first);
          // Whole bytes of the map at once: the byte at `base` holds vertices base … base + 7.
          // Without edges the map ends with the record; else where the members run out.
          std::int64_t base = first + 1;
          // A map that ends with the record and lies inside the bit set: eight bytes of it
          // at a time.
          if (ecount == 0 && first >= 0 &&
              static_cast<std::uint64_t>(first) + 8 * static_cast<std::uint64_t>(end - d.at) <=
                  limit) {
            // `at` is the row position of the chunk's first bit: bit 0 of the map is vertex first
            // + 1, whose place is bit `first`.
            for (std::uint64_t at = static_cast<std::uint64_t>(first); d.at < end; at += 64) {
              std::uint64_t chunk = 0;
              for (int k = 0; k < 64 && d.at < end; k += 8) chunk |= std::uint64_t{*d.at++} << k;
              bits[at / 64] |= chunk << (at % 64);
              // Carries the chunk's upper bits into the next word. At position 60 the low 4 bits
              // go into this word and the other 60 into the next.
              if (at % 64 != 0 && at / 64 + 1 < words) bits[at / 64 + 1] |= chunk >> (64 - at % 64);
            }
            break;
          }
          // With edges behind the map, the end is found by counting members up to vcount, as the
          // edge bytes must not be read as map.
          for (std::size_t k = 1; ecount == 0 ? d.at < end : k < vcount; base += 8) {
            const unsigned byte = *d.at++;
            if (ecount != 0) k += static_cast<std::size_t>(std::popcount(byte));
            const std::uint64_t at = static_cast<std::uint64_t>(base - 1);
            // A byte wholly inside the row is placed in one go, and at + 8 <= limit also
            // guarantees the next word exists when the byte crosses over. A byte partly outside
            // goes bit by bit through `set`.
            if (base >= 1 && at + 8 <= limit) {
              bits[at / 64] |= std::uint64_t{byte} << (at % 64);
              if (at % 64 > 56) bits[at / 64 + 1] |= std::uint64_t{byte} >> (64 - at % 64);
            } else {
              for (unsigned b = byte; b != 0; b &= b - 1) set(base + std::countr_zero(b));
            }
          }
          break;
        }
        default: {
          std::int64_t v = 0;
          for (std::size_t k = 0; k < vcount; ++k) set(v += Unzigzag(d.Varint()));
          break;
        }
      }
    // Jumps past the edges, which are not decoded, to the next record.
    d.at = end;
  }
}

// Counts reserved capacity, not just the bytes in use.
std::size_t TResultStore::MemoryBytes() const {
  return bytes_.capacity() + start_.capacity() * sizeof(std::uint64_t) +
         vertexScratch_.capacity() * sizeof(std::int32_t);
}

// Walks the records once in store order, which avoids the lookup that `VertexCount` repeats for
// each position.
void TResultStore::ForEachVertexCount(
    const std::function<void(std::size_t, std::size_t)>& visit) const {
  Decoder d{bytes_.data()};
  for (std::size_t i = 0; i < count_; ++i) {
    const std::size_t length = d.Varint();
    const std::uint8_t* next = d.at + length;
    ++d.at;  // the header
    visit(i, d.Varint());
    d.at = next;
  }
}

// The view's spans point into two buffers reused for each record, so `visit` must copy what it
// wants to keep. It must not add to the store either, since the decoder points into its bytes.
void TResultStore::ForEach(const std::function<void(std::size_t, const View&)>& visit) const {
  std::vector<std::int32_t> vertices, edges;
  View view;
  Decoder d{bytes_.data()};
  for (std::size_t i = 0; i < count_; ++i) {
    const std::size_t length = d.Varint();
    const std::uint8_t* next = d.at + length;
    d.Record(vertices, edges, view.service, view.tag);
    d.at = next;
    view.vertices = vertices;
    view.edges = edges;
    visit(i, view);
  }
}

// Builds the result as a graph of `source`'s own vertices and edges. The stored numbers are used
// directly as indexes into V and E, so `source` must have the numbering the results were recorded
// with.
PGraph TResultStore::Materialize(const TGraph& source, std::size_t i) const {
  std::vector<std::int32_t> vertices, edges;
  std::int32_t service, tag;
  Decoder{bytes_.data() + RecordStart(i)}.Record(vertices, edges, service, tag);
  auto g = std::make_shared<TGraph>(*source.col);
  g->Orgraph = orgraph;
  g->Vzves = vzves;
  for (std::int32_t v : vertices) g->V.push_back(source.V[v]);
  for (std::int32_t e : edges) g->E.push_back(source.E[e]);
  g->service = service;
  g->comment = Text(i);
  return g;
}

}  // namespace uz
