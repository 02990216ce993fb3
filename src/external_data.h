// Finding a model's external data files in its bytes, and the path rules they must
// follow. Plain C++ with no R or runtime dependency, so the fuzzer can build it on its
// own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quarn {

// Longer location values are ignored.
constexpr std::size_t MAX_LOCATION_LENGTH = 1023;

// The distinct "location" values of the external data entries of the model's tensors,
// in order of first appearance. The bytes are read as a serialised ModelProto and only
// tensors the runtime loads count: initializers (dense and sparse) of the main graph
// and of every subgraph, tensors held by node attributes, and those of model-local
// functions. A "location" key anywhere else (metadata, attribute strings, raw tensor
// bytes) is not a reference. Malformed input ends the walk; what was found before it
// is returned, and the runtime reports the model itself.
std::vector<std::string> find_external_data_locations(const std::uint8_t* bytes,
                                                      std::size_t size);

// The directory part of a model path, through its last slash or backslash; empty when
// there is none.
std::string model_dir(const std::string& model_path);

// The folder that really holds `path`: through its last separator of this system (a
// backslash is part of a name outside Windows); empty when there is none.
std::string containing_folder(const std::string& path);

// Whether a location taken from a model stays inside the model's directory: not
// absolute (no leading slash or backslash, no drive letter), no ".." component and no
// zero byte.
bool is_contained_location(const std::string& location);

// Whether the canonical path `path` lies inside the canonical folder `folder`: the
// folder's components are a leading part of the path's.
bool is_within_folder(const std::string& folder, const std::string& path);

}  // namespace quarn
