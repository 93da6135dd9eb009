#include "core/io/graphml.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <locale>
#include <optional>
#include <pugixml.hpp>
#include <sstream>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/io/text_encoding.h"
#include "core/model/pair_set.h"

namespace uz {

namespace {

constexpr const char* kNamespace = "http://graphml.graphdrawing.org/xmlns";
// The graph data that keeps a caption XML cannot hold whole.
constexpr const char* kEncodedCaption = "caption_encoded";

// An element's name without its namespace prefix.
std::string_view LocalName(const pugi::xml_node& node) {
  std::string_view name = node.name();
  const std::size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

pugi::xml_node Child(const pugi::xml_node& parent, std::string_view name) {
  for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element && LocalName(c) == name) return c;
  return {};
}

// Strings looked up by a view, without a copy per lookup.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const {
    return std::hash<std::string_view>{}(text);
  }
};
template <class T>
using TextMap = std::unordered_map<std::string, T, TextHash, std::equal_to<>>;

// The data of one element by name: its own <data> children, then the keys' defaults.
// The keys are read once, so that a lookup costs the element's own data and no more: a file
// of many keys stays linear in its size.
class DataReader {
 public:
  explicit DataReader(const pugi::xml_node& root) {
    struct Key {
      std::string name;
      std::string domain;  // "node", "edge", "graph" or "all"
      std::optional<std::string> fallback;
      std::size_t place = 0;  // in document order
    };
    // A key id declared twice is the later declaration.
    TextMap<Key> keys;
    std::size_t place = 0;
    for (pugi::xml_node k = root.first_child(); k; k = k.next_sibling()) {
      if (k.type() != pugi::node_element || LocalName(k) != "key") continue;
      Key key;
      key.name =
          k.attribute("attr.name") ? k.attribute("attr.name").value() : k.attribute("id").value();
      key.domain = k.attribute("for") ? k.attribute("for").value() : "all";
      if (const pugi::xml_node d = Child(k, "default")) key.fallback = d.text().get();
      key.place = place++;
      keys.insert_or_assign(k.attribute("id").value(), std::move(key));
    }
    for (auto& [id, key] : keys) {
      if (key.fallback) {
        TextMap<Fallback>& byName = fallbacks_[key.domain];
        const auto [it, made] = byName.try_emplace(key.name, Fallback{*key.fallback, key.place});
        if (!made && key.place < it->second.place) it->second = {*key.fallback, key.place};
      }
      names_.emplace(id, std::move(key.name));
    }
  }
  // The value named `name` for an element of kind `domain`: among several keys of that name
  // with a default, the first declared.
  std::optional<std::string> Get(const pugi::xml_node& element, std::string_view domain,
                                 std::string_view name) const {
    for (pugi::xml_node d = element.first_child(); d; d = d.next_sibling()) {
      if (d.type() != pugi::node_element || LocalName(d) != "data") continue;
      const std::string_view id = d.attribute("key").value();
      const auto it = names_.find(id);
      if ((it != names_.end() ? std::string_view(it->second) : id) == name)
        return std::string(d.text().get());
    }
    const Fallback* own = Find(domain, name);
    const Fallback* any = Find("all", name);
    if (own && any) return own->place < any->place ? own->value : any->value;
    if (own || any) return (own ? own : any)->value;
    return std::nullopt;
  }

 private:
  struct Fallback {
    std::string value;
    std::size_t place;
  };
  const Fallback* Find(std::string_view domain, std::string_view name) const {
    const auto byName = fallbacks_.find(domain);
    if (byName == fallbacks_.end()) return nullptr;
    const auto it = byName->second.find(name);
    return it == byName->second.end() ? nullptr : &it->second;
  }

  TextMap<std::string> names_;            // key id → the name its data go by
  TextMap<TextMap<Fallback>> fallbacks_;  // domain → name → the first default
};

// A number as GraphML tools write it ("5", "5.0", "-2.5e1"), rounded to a 32-bit integer.
bool ParseNumber(const std::string& text, std::int32_t& value) {
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  double v = 0;
  if (!(in >> v)) return false;
  in >> std::ws;
  if (!in.eof() || !std::isfinite(v)) return false;
  const double lo = std::numeric_limits<std::int32_t>::min();
  const double hi = std::numeric_limits<std::int32_t>::max();
  value = static_cast<std::int32_t>(RoundHalfEven(std::min(std::max(v, lo), hi)));
  return true;
}

std::optional<bool> ParseBool(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  std::string t;
  for (char c : *text)
    if (static_cast<unsigned char>(c) > 32)
      t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return t == "true" || t == "1";
}

bool Fail(ImportError* error, ImportFault fault) {
  if (error) *error = {fault, 0, 0, {}};
  return false;
}

// A fault at byte `offset` of `text` (negative: unknown), with the line it is on.
bool Fail(ImportError* error, ImportFault fault, std::string_view text, std::ptrdiff_t offset) {
  if (!error) return false;
  *error = {fault, 0, 0, {}};
  if (offset < 0) return false;
  const std::size_t at = std::min(static_cast<std::size_t>(offset), text.size());
  error->offset = at;
  error->line = 1 + static_cast<std::size_t>(std::count(
                        text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
  return false;
}

// A caption as UTF-8: the writer takes bytes that are not UTF-8 as Windows-1251, and the
// reader the same way, so that a saved caption reads back as it was. A leading U+FEFF is a
// character of the caption, not a byte-order mark: it is kept both ways.
std::string CaptionText(std::string_view text) {
  return IsValidUtf8(text) ? std::string(text) : Cp1251ToUtf8(text);
}

// The bytes at `at` of UTF-8 text that form a character XML 1.0 cannot hold, 0 when they
// form one it can: a C0 control other than tab, line feed and carriage return, U+FFFE or
// U+FFFF (the only ones valid UTF-8 can hold).
std::size_t UnfitLength(std::string_view text, std::size_t at) {
  const auto c = static_cast<unsigned char>(text[at]);
  if (c < 0x20) return c == '\t' || c == '\n' || c == '\r' ? 0 : 1;
  const std::string_view three = text.substr(at, 3);
  return three == "\xEF\xBF\xBE" || three == "\xEF\xBF\xBF" ? 3 : 0;
}

bool FitsXml(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    if (UnfitLength(text, i) != 0) return false;
  return true;
}

// The caption other tools read: every character XML cannot hold as U+FFFD.
std::string FitCaption(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    if (const std::size_t unfit = UnfitLength(text, i)) {
      out += "\xEF\xBF\xBD";
      i += unfit;
    } else {
      out += text[i++];
    }
  }
  return out;
}

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// The caption as "caption_encoded" keeps it: every byte of a character XML cannot hold, and
// every "%", as "%" and two hexadecimal digits.
std::string EncodeCaption(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t bytes = UnfitLength(text, i);
    if (bytes == 0 && text[i] != '%') {
      out += text[i++];
      continue;
    }
    for (bytes = std::max<std::size_t>(bytes, 1); bytes > 0; --bytes, ++i) {
      const auto c = static_cast<unsigned char>(text[i]);
      out += '%';
      out += kHexDigits[c >> 4];
      out += kHexDigits[c & 15];
    }
  }
  return out;
}

int HexValue(char c) {
  const std::size_t at =
      kHexDigits.find(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// `EncodeCaption` undone; a "%" without two hexadecimal digits after it stands for itself.
std::string DecodeCaption(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int high = text[i] == '%' && i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
    const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
    if (low < 0) {
      out += text[i];
      continue;
    }
    out += static_cast<char>(high << 4 | low);
    i += 2;
  }
  return out;
}

}  // namespace

bool ReadGraphml(TGraph& g, std::string_view text, ImportError* error) {
  pugi::xml_document doc;
  // The default parse reads no DTD and expands only the predefined entities. A text of
  // blanks alone (a caption " ") is kept where it is an element's only content.
  const pugi::xml_parse_result parsed =
      doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single,
                      pugi::encoding_auto);
  if (!parsed) return Fail(error, ImportFault::kXml, text, parsed.offset);
  const pugi::xml_node root = doc.document_element();
  if (!root || LocalName(root) != "graphml") return Fail(error, ImportFault::kNotGraphml);
  const pugi::xml_node graph = Child(root, "graph");
  if (!graph) return Fail(error, ImportFault::kNotGraphml);
  const DataReader data(root);
  const bool directed = std::string_view(graph.attribute("edgedefault").value()) == "directed";

  TextMap<int> ids;
  std::vector<TPoint> positions(1, TPoint{0, 0});
  bool placed = true;
  int n = 0;
  for (pugi::xml_node v = graph.first_child(); v; v = v.next_sibling()) {
    if (v.type() != pugi::node_element || LocalName(v) != "node") continue;
    if (n >= kMaxVertices) return Fail(error, ImportFault::kTooLarge);
    if (!ids.emplace(v.attribute("id").value(), n + 1).second)
      return Fail(error, ImportFault::kRepeatedVertex, text, v.offset_debug());
    ++n;
    const auto x = data.Get(v, "node", "x"), y = data.Get(v, "node", "y");
    TPoint p{0, 0};
    if (x && y) {
      if (!ParseNumber(*x, p.x) || !ParseNumber(*y, p.y))
        return Fail(error, ImportFault::kSyntax, text, v.offset_debug());
    } else {
      placed = false;
    }
    positions.push_back(p);
  }

  VertexPairSet made(directed);
  std::vector<ImportedEdge> edges;
  bool anyWeight = false, anyCapacity = false;
  for (pugi::xml_node e = graph.first_child(); e; e = e.next_sibling()) {
    if (e.type() != pugi::node_element || LocalName(e) != "edge") continue;
    const std::ptrdiff_t where = e.offset_debug();
    const auto from = ids.find(std::string_view(e.attribute("source").value()));
    const auto to = ids.find(std::string_view(e.attribute("target").value()));
    if (from == ids.end() || to == ids.end())
      return Fail(error, ImportFault::kUnknownNode, text, where);
    ImportedEdge edge{from->second, to->second, 0, 0};
    const auto weight = data.Get(e, "edge", "weight");
    const auto capacity = data.Get(e, "edge", "capacity");
    const auto flow = data.Get(e, "edge", "flow");
    anyWeight = anyWeight || weight.has_value();
    anyCapacity = anyCapacity || capacity.has_value();
    if (const auto& ves = weight ? weight : capacity; ves && !ParseNumber(*ves, edge.ves))
      return Fail(error, ImportFault::kSyntax, text, where);
    if (flow && !ParseNumber(*flow, edge.potok))
      return Fail(error, ImportFault::kSyntax, text, where);
    if (edge.from == edge.to || !made.Insert(edge.from, edge.to)) continue;
    if (edges.size() >= static_cast<std::size_t>(kMaxEdges))
      return Fail(error, ImportFault::kTooLarge, text, where);
    edges.push_back(edge);
  }

  const std::optional<bool> weighted = ParseBool(data.Get(graph, "graph", "weighted"));
  const std::optional<bool> network = ParseBool(data.Get(graph, "graph", "flow_network"));
  const std::optional<std::string> encoded = data.Get(graph, "graph", kEncodedCaption);
  const std::optional<std::string> caption =
      encoded ? DecodeCaption(*encoded) : data.Get(graph, "graph", "caption");
  g.Orgraph = directed;
  g.Vzves = weighted.value_or(anyWeight);
  g.Web = network.value_or(anyCapacity);
  g.comment = CaptionText(caption.value_or(""));
  RebuildGraph(g, n, placed ? positions : std::vector<TPoint>{}, edges);
  if (error) *error = {};
  return true;
}

std::string WriteGraphml(const TGraph& g) {
  pugi::xml_document doc;
  pugi::xml_node decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "UTF-8";
  pugi::xml_node root = doc.append_child("graphml");
  root.append_attribute("xmlns") = kNamespace;
  auto key = [&](const char* id, const char* domain, const char* type) {
    pugi::xml_node k = root.append_child("key");
    k.append_attribute("id") = id;
    k.append_attribute("for") = domain;
    k.append_attribute("attr.name") = id;
    k.append_attribute("attr.type") = type;
  };
  key("weighted", "graph", "boolean");
  key("flow_network", "graph", "boolean");
  key("caption", "graph", "string");
  const std::string caption = CaptionText(g.comment);  // XML must be UTF-8 throughout
  const bool fits = FitsXml(caption);
  if (!fits) key(kEncodedCaption, "graph", "string");
  key("x", "node", "int");
  key("y", "node", "int");
  key("weight", "edge", "int");
  key("flow", "edge", "int");
  if (g.Web) key("capacity", "edge", "int");
  pugi::xml_node graph = root.append_child("graph");
  graph.append_attribute("id") = "G";
  graph.append_attribute("edgedefault") = g.Orgraph ? "directed" : "undirected";
  auto put = [](pugi::xml_node element, const char* name, const std::string& value) {
    pugi::xml_node d = element.append_child("data");
    d.append_attribute("key") = name;
    d.text().set(value.c_str());
  };
  put(graph, "weighted", g.Vzves ? "true" : "false");
  put(graph, "flow_network", g.Web ? "true" : "false");
  put(graph, "caption", fits ? caption : FitCaption(caption));
  if (!fits) put(graph, kEncodedCaption, EncodeCaption(caption));
  const TVertexIndex number(g);
  for (int i = 1; i <= g.VCount(); ++i) {
    pugi::xml_node v = graph.append_child("node");
    v.append_attribute("id") = ("n" + std::to_string(i)).c_str();
    put(v, "x", std::to_string(g.V[i]->x));
    put(v, "y", std::to_string(g.V[i]->y));
  }
  for (int j = 1; j <= g.ECount(); ++j) {
    const TR& e = g.E[j];
    const int a = number.Of(e->p1), b = number.Of(e->p2);
    if (a == 0 || b == 0) continue;
    pugi::xml_node x = graph.append_child("edge");
    x.append_attribute("id") = ("e" + std::to_string(j)).c_str();
    x.append_attribute("source") = ("n" + std::to_string(a)).c_str();
    x.append_attribute("target") = ("n" + std::to_string(b)).c_str();
    put(x, "weight", std::to_string(e->ves));
    put(x, "flow", std::to_string(e->potok));
    if (g.Web) put(x, "capacity", std::to_string(e->ves));
  }
  std::ostringstream out;
  doc.save(out, "  ", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
  // A reader turns a raw CR into a line feed (XML's end-of-line rule), and pugixml writes CR
  // raw: written as a character reference it reads back exact. Only the caption can hold one.
  std::string xml;
  for (const char c : out.str()) {
    if (c == '\r')
      xml += "&#13;";
    else
      xml += c;
  }
  return xml;
}

}  // namespace uz
