#include "external_data.h"

#include <unordered_set>

namespace quarn {

namespace {

// The messages on the way from a model to its tensors' external data entries.
enum class message {
  model,
  graph,
  node,
  attribute,
  function,
  tensor,
  sparse_tensor,
  entry,
  other
};

struct nested_field {
  message parent;
  std::uint64_t number;
  message child;
};

// The fields through which the runtime reaches tensors, numbered as in onnx.proto.
// Everything else (metadata_props, doc strings, value infos, training info, the
// tensors' own data) is skipped unread.
constexpr nested_field nested_fields[] = {
    {message::model, 7, message::graph},               // ModelProto.graph
    {message::model, 25, message::function},           // ModelProto.functions
    {message::graph, 1, message::node},                // GraphProto.node
    {message::graph, 5, message::tensor},              // GraphProto.initializer
    {message::graph, 15, message::sparse_tensor},      // GraphProto.sparse_initializer
    {message::node, 5, message::attribute},            // NodeProto.attribute
    {message::function, 7, message::node},             // FunctionProto.node
    {message::function, 11, message::attribute},       // FunctionProto.attribute_proto
    {message::attribute, 5, message::tensor},          // AttributeProto.t
    {message::attribute, 6, message::graph},           // AttributeProto.g
    {message::attribute, 10, message::tensor},         // AttributeProto.tensors
    {message::attribute, 11, message::graph},          // AttributeProto.graphs
    {message::attribute, 22, message::sparse_tensor},  // AttributeProto.sparse_tensor
    {message::attribute, 23, message::sparse_tensor},  // AttributeProto.sparse_tensors
    {message::sparse_tensor, 1, message::tensor},      // SparseTensorProto.values
    {message::sparse_tensor, 2, message::tensor},      // SparseTensorProto.indices
    {message::tensor, 13, message::entry},             // TensorProto.external_data
};

message nested_message(message parent, std::uint64_t number) {
  for (const nested_field& field : nested_fields) {
    if (field.parent == parent && field.number == number) return field.child;
  }
  return message::other;
}

// Protocol buffers' own default nesting limit: the runtime refuses deeper models.
constexpr int max_depth = 100;
constexpr std::uint64_t max_field_number = (1u << 29) - 1;

enum wire_type : unsigned {
  varint = 0,
  fixed64 = 1,
  length_delimited = 2,
  start_group = 3,
  end_group = 4,
  fixed32 = 5
};

// One serialised message, read from `p` up to `end`. Every read checks the bounds;
// a false return means the bytes are not a valid message.
struct cursor {
  const std::uint8_t* p;
  const std::uint8_t* end;

  bool at_end() const { return p == end; }

  // Base-128, at most ten bytes.
  bool read_varint(std::uint64_t& value) {
    value = 0;
    for (unsigned shift = 0; shift < 64; shift += 7) {
      if (p == end) return false;
      const std::uint8_t c = *p++;
      value |= static_cast<std::uint64_t>(c & 0x7F) << shift;
      if (!(c & 0x80)) return true;
    }
    return false;
  }

  bool read_tag(std::uint64_t& number, unsigned& wire) {
    std::uint64_t tag;
    if (!read_varint(tag)) return false;
    number = tag >> 3;
    wire = static_cast<unsigned>(tag & 7);
    return number >= 1 && number <= max_field_number;
  }

  // A length-delimited value: the cursor moves past it, `value` covers it.
  bool read_length_delimited(cursor& value) {
    std::uint64_t length;
    if (!read_varint(length)) return false;
    if (length > static_cast<std::uint64_t>(end - p)) return false;
    value = cursor{p, p + length};
    p += length;
    return true;
  }

  bool skip(std::size_t n) {
    if (static_cast<std::size_t>(end - p) < n) return false;
    p += n;
    return true;
  }

  // Moves past the value of a field that is not walked into.
  bool skip_value(std::uint64_t number, unsigned wire, int depth) {
    switch (wire) {
      case varint: {
        std::uint64_t ignored;
        return read_varint(ignored);
      }
      case fixed64:
        return skip(8);
      case length_delimited: {
        cursor ignored;
        return read_length_delimited(ignored);
      }
      case start_group:
        return skip_group(number, depth + 1);
      case fixed32:
        return skip(4);
      default:  // a group's end outside its group, or no wire type at all
        return false;
    }
  }

  // Groups are long deprecated, but parsers still accept them in unknown fields.
  bool skip_group(std::uint64_t group_number, int depth) {
    if (depth > max_depth) return false;
    for (;;) {
      std::uint64_t number;
      unsigned wire;
      if (!read_tag(number, wire)) return false;
      if (wire == end_group) return number == group_number;
      if (!skip_value(number, wire, depth)) return false;
    }
  }
};

class location_finder {
 public:
  std::vector<std::string> found;

  // False when the bytes stop being a valid message; the walk ends there.
  bool walk(cursor in, message kind, int depth) {
    if (depth > max_depth) return false;
    // In an entry the last key and the last value count, as in any parser.
    cursor key{nullptr, nullptr};
    cursor value{nullptr, nullptr};
    while (!in.at_end()) {
      std::uint64_t number;
      unsigned wire;
      if (!in.read_tag(number, wire)) return false;
      if (wire != length_delimited) {
        if (!in.skip_value(number, wire, depth)) return false;
        continue;
      }
      cursor field;
      if (!in.read_length_delimited(field)) return false;
      if (kind == message::entry) {
        if (number == 1) key = field;
        if (number == 2) value = field;
        continue;
      }
      const message child = nested_message(kind, number);
      if (child != message::other && !walk(field, child, depth + 1)) return false;
    }
    if (kind == message::entry && is_location_key(key)) add(value);
    return true;
  }

 private:
  std::unordered_set<std::string> seen_;

  static bool is_location_key(cursor key) {
    static const char location_key[] = "location";
    const std::size_t n = sizeof location_key - 1;
    if (static_cast<std::size_t>(key.end - key.p) != n) return false;
    for (std::size_t i = 0; i < n; ++i) {
      if (key.p[i] != static_cast<std::uint8_t>(location_key[i])) return false;
    }
    return true;
  }

  void add(cursor value) {
    const std::size_t length = static_cast<std::size_t>(value.end - value.p);
    if (length < 1 || length > MAX_LOCATION_LENGTH) return;
    std::string location(reinterpret_cast<const char*>(value.p), length);
    // A hostile model can name millions of locations; repeats are found by hash.
    if (seen_.insert(location).second) found.push_back(std::move(location));
  }
};

bool is_path_separator(char c) { return c == '/' || c == '\\'; }

// In a canonical path: a backslash is an ordinary character outside Windows.
bool is_canonical_separator(char c) {
#ifdef _WIN32
  return c == '/' || c == '\\';
#else
  return c == '/';
#endif
}

}  // namespace

std::vector<std::string> find_external_data_locations(const std::uint8_t* bytes,
                                                      std::size_t size) {
  location_finder finder;
  if (size > 0) finder.walk(cursor{bytes, bytes + size}, message::model, 0);
  return std::move(finder.found);
}

std::string model_dir(const std::string& model_path) {
  const std::size_t last = model_path.find_last_of("/\\");
  return last == std::string::npos ? std::string() : model_path.substr(0, last + 1);
}

std::string containing_folder(const std::string& path) {
  for (std::size_t i = path.size(); i > 0; --i) {
    if (is_canonical_separator(path[i - 1])) return path.substr(0, i);
  }
  return std::string();
}

bool is_contained_location(const std::string& location) {
  if (location.empty() || is_path_separator(location[0])) return false;
  // A zero byte would end the path early, after the checks below had passed.
  if (location.find('\0') != std::string::npos) return false;
  const bool has_drive = location.size() >= 2 && location[1] == ':' &&
                         ((location[0] >= 'A' && location[0] <= 'Z') ||
                          (location[0] >= 'a' && location[0] <= 'z'));
  if (has_drive) return false;

  std::size_t start = 0;
  while (start <= location.size()) {
    std::size_t end = start;
    while (end < location.size() && !is_path_separator(location[end])) ++end;
    if (location.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

bool is_within_folder(const std::string& folder, const std::string& path) {
  if (folder.empty() || path.compare(0, folder.size(), folder) != 0) return false;
  // "/" and "C:\" end in a separator; other canonical folders do not. Either way a
  // name must follow.
  const std::size_t rest =
      is_canonical_separator(folder.back()) ? folder.size() : folder.size() + 1;
  return path.size() > rest && is_canonical_separator(path[rest - 1]);
}

}  // namespace quarn
