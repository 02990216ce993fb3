// Session creation: options, the model file, its external data files and the
// execution provider.
#include <cstdio>
#include <vector>

#include "external_data.h"
#include "platform.h"
#include "quarn.h"

namespace {

using byte_buffer = std::vector<char>;

GraphOptimizationLevel graph_optimization_level(int opt_level) {
  switch (opt_level) {
    case 0:
      return ORT_DISABLE_ALL;
    case 1:
      return ORT_ENABLE_BASIC;
    default:
      return ORT_ENABLE_ALL;
  }
}

// Text from R or from the model, UTF-8, as the runtime's path characters.
std::basic_string<ORTCHAR_T> to_ort_string(const std::string& path) {
  return quarn::platform::to_native_string(path);
}

// Reads a whole file; false when it cannot be opened, is no regular file, or shrinks
// while it is read.
bool read_whole_file(const std::string& path, byte_buffer& out) {
  const quarn::platform::file_ptr file = quarn::platform::open_regular_file(path);
  if (!file) return false;
  const std::int64_t size = quarn::platform::file_size(file.get());
  if (size < 0 || static_cast<std::uint64_t>(size) > out.max_size()) return false;
  out.assign(static_cast<std::size_t>(size), 0);
  return std::fread(out.data(), 1, out.size(), file.get()) == out.size();
}

// Reads every external data file the model names and registers the copies with the
// session options. The runtime reads them while it creates the session, so `buffers`
// belongs to the caller and must outlive CreateSession.
void add_external_data(Ort::SessionOptions& options, const byte_buffer& model_bytes,
                       const std::string& model_path, std::vector<byte_buffer>& buffers) {
  const std::vector<std::string> locations = quarn::find_external_data_locations(
      reinterpret_cast<const std::uint8_t*>(model_bytes.data()), model_bytes.size());
  if (locations.empty()) return;

  // A location comes from the model file, so it must not lead outside the model's
  // folder: refuse them all before any file is opened.
  for (const std::string& location : locations) {
    if (!quarn::is_contained_location(location)) {
      cpp11::stop(
          "Model references external data file outside its folder: %s. Locations must "
          "be relative paths without `..`.",
          location.c_str());
    }
  }

  const std::string dir = quarn::model_dir(model_path);
  // Sized first: the buffers must not move while their addresses are collected.
  buffers.resize(locations.size());
  std::vector<std::basic_string<ORTCHAR_T>> names;
  std::vector<char*> addresses;
  std::vector<std::size_t> lengths;
  names.reserve(locations.size());
  addresses.reserve(locations.size());
  lengths.reserve(locations.size());

  for (std::size_t i = 0; i < locations.size(); ++i) {
    const std::string path = dir + locations[i];
    if (!read_whole_file(path, buffers[i])) {
      cpp11::stop("Model references external data file not found: %s", path.c_str());
    }
    names.push_back(to_ort_string(locations[i]));
    addresses.push_back(buffers[i].data());
    lengths.push_back(buffers[i].size());
  }
  options.AddExternalInitializersFromFilesInMemory(names, addresses, lengths);
}

void append_provider(Ort::SessionOptions& options, const std::string& provider,
                     const std::string& cache_dir) {
  if (provider == "cpu") return;

  std::vector<const char*> keys;
  std::vector<const char*> values;
  const char* name = provider.c_str();
  if (provider == "coreml") {
    name = "CoreML";
    keys = {"ModelFormat", "MLComputeUnits"};
    values = {"MLProgram", "CPUAndNeuralEngine"};
    if (!cache_dir.empty()) {
      keys.push_back("ModelCacheDirectory");
      values.push_back(cache_dir.c_str());
    }
  } else if (provider == "cuda") {
    name = "CUDA";
  } else if (provider == "xnnpack") {
    name = "XNNPACK";
  } else if (provider == "openvino") {
    name = "OpenVINO";
  }
  Ort::ThrowOnError(Ort::GetApi().SessionOptionsAppendExecutionProvider(
      options, name, keys.empty() ? nullptr : keys.data(),
      values.empty() ? nullptr : values.data(), keys.size()));
}

}  // namespace

[[cpp11::register]] SEXP onnx_create_session(SEXP env, std::string model_path,
                                             std::string provider, std::string cache_dir,
                                             SEXP num_threads, SEXP opt_level) {
  const int threads = quarn::as_int_argument(num_threads);
  const int level = quarn::as_int_argument(opt_level);
  onnx_check_api();
  quarn::check_is_external_pointer(env);

  // Declared first so that it outlives CreateSession below.
  std::vector<byte_buffer> external_buffers;

  Ort::SessionOptions options;
  if (threads > 0) {
    options.SetIntraOpNumThreads(threads);
    options.SetInterOpNumThreads(threads);
  }
  options.SetGraphOptimizationLevel(graph_optimization_level(level));

  {
    byte_buffer model_bytes;
    if (!read_whole_file(model_path, model_bytes)) {
      cpp11::stop("Failed to read model file: %s", model_path.c_str());
    }
    add_external_data(options, model_bytes, model_path, external_buffers);
  }

  append_provider(options, provider, cache_dir);

  const std::basic_string<ORTCHAR_T> path = to_ort_string(model_path);
  quarn::env_object& env_object = quarn::handle_object<quarn::env_object>(env);
  auto session = std::make_unique<quarn::session_object>();
  // The session keeps the environment alive, whatever becomes of the env handle.
  session->env = env_object.env;
  session->session = Ort::Session(env_object.env->env, path.c_str(), options);
  return quarn::make_handle(std::move(session));
}
