#include "external_data.h"

#include <cstring>
#include <unordered_set>

namespace quarn {

namespace {

constexpr std::size_t prefix_size = sizeof(LOCATION_ENTRY_PREFIX);

bool prefix_at(const std::uint8_t* bytes) {
  return bytes[0] == LOCATION_ENTRY_PREFIX[0] &&
         std::memcmp(bytes, LOCATION_ENTRY_PREFIX, prefix_size) == 0;
}

// A base-128 length of at most five bytes starting at `pos`, which is advanced past
// it. A fifth byte that still has its high bit set ends the length all the same.
std::uint64_t read_varint(const std::uint8_t* bytes, std::size_t size, std::size_t& pos) {
  std::uint64_t value = 0;
  for (unsigned shift = 0;; shift += 7) {
    const std::uint8_t c = bytes[pos++];
    value |= static_cast<std::uint64_t>(c & 0x7F) << shift;
    if (!(c & 0x80) || pos == size || shift + 7 == 35) return value;
  }
}

bool is_separator(char c) { return c == '/' || c == '\\'; }

}  // namespace

std::vector<std::string> find_external_data_locations(const std::uint8_t* bytes,
                                                      std::size_t size) {
  std::vector<std::string> found;
  if (size < prefix_size + 1) return found;
  // A hostile model can name millions of locations; repeats are found by hash.
  std::unordered_set<std::string> seen;

  std::size_t j = 0;
  while (j + prefix_size < size) {
    if (!prefix_at(bytes + j)) {
      ++j;
      continue;
    }
    std::size_t pos = j + prefix_size;
    const std::uint64_t length = read_varint(bytes, size, pos);
    const bool fits = length <= size - pos;
    if (length >= 1 && length <= MAX_LOCATION_LENGTH && fits) {
      std::string location(reinterpret_cast<const char*>(bytes + pos), length);
      if (seen.insert(location).second) found.push_back(std::move(location));
    }
    // Continue past the value, read or not; a value reaching past the end ends the scan.
    if (!fits) break;
    j = pos + length;
  }
  return found;
}

std::string model_dir(const std::string& model_path) {
  const std::size_t last = model_path.find_last_of("/\\");
  return last == std::string::npos ? std::string() : model_path.substr(0, last + 1);
}

bool is_contained_location(const std::string& location) {
  if (location.empty() || is_separator(location[0])) return false;
  // A zero byte would end the path early, after the checks below had passed.
  if (location.find('\0') != std::string::npos) return false;
  const bool has_drive = location.size() >= 2 && location[1] == ':' &&
                         ((location[0] >= 'A' && location[0] <= 'Z') ||
                          (location[0] >= 'a' && location[0] <= 'z'));
  if (has_drive) return false;

  std::size_t start = 0;
  while (start <= location.size()) {
    std::size_t end = start;
    while (end < location.size() && !is_separator(location[end])) ++end;
    if (location.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

}  // namespace quarn
