// Finding a model's external data files in its bytes. Plain C++ with no R or runtime
// dependency, so the fuzzer can build it on its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quarn {

// An ONNX StringStringEntryProto whose key is "location", up to the value's length:
// field 1 (key, length 8) "location", then field 2 (value) tag.
constexpr unsigned char LOCATION_ENTRY_PREFIX[11] = {0x0A, 0x08, 'l', 'o', 'c', 'a',
                                                     't',  'i',  'o', 'n', 0x12};
// Longer location values are ignored.
constexpr std::size_t MAX_LOCATION_LENGTH = 1023;

// The distinct location values named in the model's bytes, in order of first
// appearance. A byte scan, not a protobuf parse: every "location" entry counts.
std::vector<std::string> find_external_data_locations(const std::uint8_t* bytes,
                                                      std::size_t size);

// The directory part of a model path, through its last slash or backslash; empty when
// there is none.
std::string model_dir(const std::string& model_path);

// Whether a location taken from a model stays inside the model's directory: not
// absolute (no leading slash or backslash, no drive letter), no ".." component and no
// zero byte.
bool is_contained_location(const std::string& location);

}  // namespace quarn
