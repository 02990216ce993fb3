// libFuzzer target for the external data walk, the one parser that reads model bytes
// before the runtime does. Besides memory errors it aborts on any broken promise of
// external_data.h, checked here by code written independently of the walker: a writer
// of its own builds models around fuzzed values.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_set>
#include <vector>

#include "external_data.h"

namespace {

[[noreturn]] void fail(const char* what, const std::string& value) {
  std::fprintf(stderr, "\ninvariant broken: %s\nvalue (%zu bytes):", what, value.size());
  for (unsigned char c : value) std::fprintf(stderr, " %02x", c);
  std::fprintf(stderr, "\n");
  std::abort();
}

void require(bool ok, const char* what, const std::string& value) {
  if (!ok) fail(what, value);
}

// ---- A protobuf writer of our own, to build models around fuzzed values ----

std::string varint(std::uint64_t value) {
  std::string out;
  while (value >= 0x80) {
    out += static_cast<char>((value & 0x7F) | 0x80);
    value >>= 7;
  }
  out += static_cast<char>(value);
  return out;
}

std::string field(unsigned number, const std::string& bytes) {
  return varint(number << 3 | 2) + varint(bytes.size()) + bytes;
}

std::string entry(const std::string& key, const std::string& value) {
  return field(1, key) + field(2, value);
}

// A model whose one initializer names `location`, with `extra` model fields.
std::string model_naming(const std::string& location, const std::string& extra) {
  const std::string tensor = field(8, "w") + field(13, entry("location", location));
  return varint(1 << 3) + varint(8) + field(7, field(5, tensor)) + extra;
}

std::vector<std::string> scan(const std::string& bytes) {
  return quarn::find_external_data_locations(
      reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// Every location the walker reports is the payload of a length-delimited field: its
// bytes follow their own length somewhere in the input.
bool follows_its_length(const std::uint8_t* data, std::size_t size,
                        const std::string& value) {
  const std::string length = varint(value.size());
  const std::string input(reinterpret_cast<const char*>(data), size);
  return input.find(length + value) != std::string::npos;
}

// Fuzzed values placed where locations count, and where they don't.
void check_embedding(const std::string& value) {
  if (value.empty() || value.size() > quarn::MAX_LOCATION_LENGTH) return;
  const std::vector<std::string> named = scan(model_naming(value, ""));
  require(named.size() == 1 && named[0] == value, "initializer location not found",
          value);
  // The same entry as model metadata and as an attribute string names nothing more.
  const std::string node = field(5, field(1, "s") + field(4, entry("location", value)));
  const std::vector<std::string> decoy = scan(model_naming(
      "w.bin", field(14, entry("location", value)) + field(7, field(1, node))));
  require(decoy.size() == 1 && decoy[0] == "w.bin", "a location outside a tensor counted",
          value);
}

bool is_separator(char c) { return c == '/' || c == '\\'; }

bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A location that opening a file would take outside the model's folder. The C library
// sees a path only up to its first NUL, so that is the part judged.
bool escapes_model_dir(const std::string& location) {
  const std::string path = location.substr(0, location.find('\0'));
  if (path.empty() || is_separator(path[0])) return true;
  if (path.size() >= 2 && path[1] == ':' && is_ascii_letter(path[0])) return true;
  std::string component;
  for (std::size_t i = 0; i <= path.size(); ++i) {
    if (i == path.size() || is_separator(path[i])) {
      if (component == "..") return true;
      component.clear();
    } else {
      component += path[i];
    }
  }
  return false;
}

void check_containment(const std::string& location) {
  const bool contained = quarn::is_contained_location(location);
  if (escapes_model_dir(location)) {
    require(!contained, "is_contained_location accepts a location that escapes",
            location);
  } else if (location.find('\0') == std::string::npos) {
    require(contained, "is_contained_location refuses a plain relative location",
            location);
  }
}

void check_model_dir(const std::string& path) {
  const std::string dir = quarn::model_dir(path);
  const std::size_t last = path.find_last_of("/\\");
  if (last == std::string::npos) {
    require(dir.empty(), "model_dir is not empty for a bare file name", path);
  } else {
    require(dir.size() == last + 1 && path.compare(0, dir.size(), dir) == 0,
            "model_dir is not the path through its last separator", path);
  }
}

void check_within_folder(const std::string& path) {
  const bool under_a = path.size() > 3 && path.compare(0, 3, "/a/") == 0;
  require(quarn::is_within_folder("/a", path) == under_a,
          "is_within_folder(\"/a\") wrong", path);
  const bool under_root = path.size() > 1 && path[0] == '/';
  require(quarn::is_within_folder("/", path) == under_root,
          "is_within_folder(\"/\") wrong", path);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> found = quarn::find_external_data_locations(data, size);

  std::unordered_set<std::string> distinct;
  for (const std::string& location : found) {
    require(location.size() >= 1 && location.size() <= quarn::MAX_LOCATION_LENGTH,
            "location length out of range", location);
    require(distinct.insert(location).second, "location reported twice", location);
    require(follows_its_length(data, size, location), "location not a field of the input",
            location);
    check_containment(location);
    check_model_dir(location);
  }

  // Found locations are rare; the whole input as a value and as a path reaches the
  // other checks' corners.
  const std::string as_text(reinterpret_cast<const char*>(data), size);
  check_embedding(as_text);
  check_containment(as_text);
  check_model_dir(as_text);
  check_within_folder(as_text);
  return 0;
}
