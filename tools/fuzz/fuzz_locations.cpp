// libFuzzer target for the external data scan, the one parser that reads model bytes
// before the runtime does. Besides memory errors it aborts on any broken promise of
// external_data.h, checked here by code written independently of the scanner.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_set>
#include <vector>

#include "external_data.h"

namespace {

constexpr std::size_t prefix_size = sizeof(quarn::LOCATION_ENTRY_PREFIX);

[[noreturn]] void fail(const char* what, const std::string& value) {
  std::fprintf(stderr, "\ninvariant broken: %s\nvalue (%zu bytes):", what, value.size());
  for (unsigned char c : value) std::fprintf(stderr, " %02x", c);
  std::fprintf(stderr, "\n");
  std::abort();
}

void require(bool ok, const char* what, const std::string& value) {
  if (!ok) fail(what, value);
}

bool prefix_at(const std::uint8_t* data, std::size_t size, std::size_t at) {
  if (size - at < prefix_size) return false;
  for (std::size_t i = 0; i < prefix_size; ++i) {
    if (data[at + i] != quarn::LOCATION_ENTRY_PREFIX[i]) return false;
  }
  return true;
}

// The length that follows a prefix ending at `at`: up to five base-128 bytes, the
// fifth ending it whatever its high bit, as the scanner promises. Sets `after` to the
// first byte of the value.
bool length_at(const std::uint8_t* data, std::size_t size, std::size_t at,
               std::uint64_t& length, std::size_t& after) {
  length = 0;
  for (std::size_t k = 0; k < 5; ++k) {
    if (at + k == size) {
      after = size;
      return k > 0;
    }
    length |= static_cast<std::uint64_t>(data[at + k] & 0x7F) << (7 * k);
    if (!(data[at + k] & 0x80) || k == 4) {
      after = at + k + 1;
      return true;
    }
  }
  return false;
}

// Whether `value` appears in the input as a whole entry: prefix, its length, itself.
bool occurs_as_entry(const std::uint8_t* data, std::size_t size, const std::string& value) {
  for (std::size_t at = 0; at + prefix_size < size; ++at) {
    if (!prefix_at(data, size, at)) continue;
    std::uint64_t length;
    std::size_t after;
    if (!length_at(data, size, at + prefix_size, length, after)) continue;
    if (length != value.size() || size - after < value.size()) continue;
    if (value.compare(0, std::string::npos, reinterpret_cast<const char*>(data + after),
                      value.size()) == 0) {
      return true;
    }
  }
  return false;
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
    require(!contained, "is_contained_location accepts a location that escapes", location);
  } else if (location.find('\0') == std::string::npos) {
    require(contained, "is_contained_location refuses a plain relative location", location);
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

// When the input opens with a complete entry, the scanner must report it first.
void check_leading_entry(const std::uint8_t* data, std::size_t size,
                         const std::vector<std::string>& found) {
  if (!prefix_at(data, size, 0)) return;
  std::uint64_t length;
  std::size_t after;
  if (!length_at(data, size, prefix_size, length, after)) return;
  if (length < 1 || length > quarn::MAX_LOCATION_LENGTH || size - after < length) return;
  const std::string expected(reinterpret_cast<const char*>(data + after), length);
  require(!found.empty() && found[0] == expected, "leading entry not reported first",
          expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> found = quarn::find_external_data_locations(data, size);

  std::unordered_set<std::string> distinct;
  for (const std::string& location : found) {
    require(location.size() >= 1 && location.size() <= quarn::MAX_LOCATION_LENGTH,
            "location length out of range", location);
    require(distinct.insert(location).second, "location reported twice", location);
    require(occurs_as_entry(data, size, location), "location not in the input as an entry",
            location);
    check_containment(location);
    check_model_dir(location);
  }
  check_leading_entry(data, size, found);

  // Found locations are rare; the whole input as a path reaches the path checks' corners.
  const std::string as_path(reinterpret_cast<const char*>(data), size);
  check_containment(as_path);
  check_model_dir(as_path);
  return 0;
}
