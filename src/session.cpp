// Session creation: options, the model file, its external data files and the
// execution provider.
#include "session.h"

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

#include "arguments.h"
#include "external_data.h"
#include "handles.h"
#include "interrupts.h"
#include "mapped_file.h"
#include "platform.h"
#include "runtime.h"
#include "runtime_calls.h"

namespace {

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

// Errors are thrown, not raised in R at once: R code that handles them (a calling
// handler) then runs only after every file has been unmapped.
template <typename... Args>
[[noreturn]] void fail(const char* format, Args... args) {
  const int n = std::snprintf(nullptr, 0, format, args...);
  std::string message(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
  std::snprintf(&message[0], message.size() + 1, format, args...);
  throw std::runtime_error(message);
}

using file_reason = quarn::file_error::reason;

[[noreturn]] void stop_model_file(const std::string& model_path,
                                  const quarn::file_error& error) {
  const char* path = model_path.c_str();
  switch (error.why) {
    case file_reason::missing:
      fail("Failed to read model file: %s", path);
    case file_reason::not_regular:
      fail("Failed to read model file: %s is %s, not a regular file.", path,
           quarn::describe_file_kind(error.kind));
    case file_reason::too_big:
      fail("Failed to read model file: %s is too big to map into memory (%s).", path,
           error.what());
    case file_reason::unmappable:
      fail("Failed to read model file: %s can't be mapped into memory (%s).", path,
           error.what());
    case file_reason::replaced:
      fail("Failed to read model file: %s changed while it was being opened.", path);
    default:
      fail("Failed to read model file: %s (%s)", path, error.what());
  }
}

// `mapped` of the model's `count` data files were mapped before this one.
[[noreturn]] void stop_data_file(const std::string& path, const quarn::file_error& error,
                                 std::size_t mapped, std::size_t count) {
  switch (error.why) {
    case file_reason::missing:
      fail("Model references external data file not found: %s", path.c_str());
    case file_reason::not_regular:
      fail("Model references external data file that is not a regular file: %s is %s.",
           path.c_str(), quarn::describe_file_kind(error.kind));
    case file_reason::too_big:
      fail("Model references external data file too big to map into memory: %s (%s).",
           path.c_str(), error.what());
    case file_reason::unmappable:
      fail(
          "Model references external data file that can't be mapped into memory: %s "
          "(%s), after %zu of its %zu data files were mapped.",
          path.c_str(), error.what(), mapped, count);
    case file_reason::replaced:
      fail(
          "Model references external data file that changed while it was being opened: "
          "%s",
          path.c_str());
    default:
      fail("Model references external data file that can't be read: %s (%s)",
           path.c_str(), error.what());
  }
}

// The files a session is made from, as they were when they were opened. The views of
// the data files must outlive CreateSession, which copies them.
struct source_files {
  quarn::file_signature model;
  std::vector<quarn::mapped_file> data;
  std::vector<std::string> data_paths;  // as joined, for messages
};

// The model's external data locations, and where the model file really is. The file is
// mapped only while it is scanned; the runtime reads it again itself from its path.
std::vector<std::string> scan_model_file(const std::string& model_path,
                                         std::string& real_path,
                                         quarn::file_signature& signature) {
  try {
    real_path = quarn::canonical_path(model_path);
    const quarn::mapped_file model(real_path);
    signature = model.signature();
    return quarn::find_external_data_locations(
        reinterpret_cast<const std::uint8_t*>(model.data()), model.size());
  } catch (const quarn::file_error& error) {
    stop_model_file(model_path, error);
  }
}

// The folders external data may lie in, canonical: the folder holding the model file as
// given (which may be a link, or lie behind one), and the folder the model file really
// is in. A model in a Hugging Face cache is a link snapshots/<rev>/model.onnx into
// blobs/, its data a link beside it into blobs/ as well. Both are real folders, found by
// the system's own separators, whatever the join of a location takes for the model's
// directory.
std::vector<std::string> data_folders(const std::string& model_path,
                                      const std::string& real_path) {
  std::vector<std::string> folders{quarn::containing_folder(real_path)};
  const std::string given = quarn::containing_folder(model_path);
  try {
    folders.push_back(quarn::canonical_path(given.empty() ? "." : given));
  } catch (const quarn::file_error&) {
    // Gone since the model was read: the real folder alone counts.
  }
  return folders;
}

bool is_in_any(const std::vector<std::string>& folders, const std::string& path) {
  for (const std::string& folder : folders) {
    if (quarn::is_within_folder(folder, path)) return true;
  }
  return false;
}

// Scans the model, maps every external data file it names and registers the views with
// the session options. The runtime copies the bytes while it creates the session, so
// `files` belongs to the caller and must outlive CreateSession.
void add_external_data(Ort::SessionOptions& options, const std::string& model_path,
                       source_files& files) {
  std::string real_path;
  const std::vector<std::string> locations =
      scan_model_file(model_path, real_path, files.model);
  if (locations.empty()) return;

  // A location comes from the model file, so it must not lead outside the model's
  // folder: refuse them all before any file is opened.
  for (const std::string& location : locations) {
    if (!quarn::is_contained_location(location)) {
      fail(
          "Model references external data file outside its folder: %s. Locations must "
          "be relative paths without `..`.",
          location.c_str());
    }
  }

  const std::vector<std::string> folders = data_folders(model_path, real_path);
  const std::string dir = quarn::model_dir(model_path);
  files.data.reserve(locations.size());
  std::vector<std::basic_string<ORTCHAR_T>> names;
  std::vector<char*> addresses;
  std::vector<std::size_t> lengths;
  for (const std::string& location : locations) {
    const std::string path = dir + location;
    try {
      // Links are followed, but only to files in the folders above.
      const std::string real = quarn::canonical_path(path);
      if (!is_in_any(folders, real)) {
        fail(
            "Model references external data file outside its folder: %s. It leads to %s, "
            "outside the model's folder.",
            location.c_str(), real.c_str());
      }
      files.data.emplace_back(real);
      // The runtime only reads the views.
      addresses.push_back(const_cast<char*>(files.data.back().data()));
      lengths.push_back(files.data.back().size());
    } catch (const quarn::file_error& error) {
      stop_data_file(path, error, files.data.size(), locations.size());
    }
    files.data_paths.push_back(path);
    names.push_back(to_ort_string(location));
  }
  options.AddExternalInitializersFromFilesInMemory(names, addresses, lengths);
}

bool is_unchanged(const std::string& path, const quarn::file_signature& before) {
  try {
    return quarn::signature_of(path) == before;
  } catch (const quarn::file_error&) {
    return false;  // gone, or no longer reachable
  }
}

// A file written while the runtime read it may have given it a mix of old and new
// bytes. Each file must still be the one that was opened, with the same size and the
// same times of its last write and last change. The paths are those the runtime and
// the views were given, links followed.
void check_unchanged(const std::string& model_path, const source_files& files) {
  if (!is_unchanged(model_path, files.model)) {
    fail(
        "Failed to read model file: %s changed while the session was being created. "
        "Create the session again once nothing writes to it.",
        model_path.c_str());
  }
  for (std::size_t i = 0; i < files.data.size(); ++i) {
    if (!is_unchanged(files.data_paths[i], files.data[i].signature())) {
      fail(
          "Model references external data file that changed while the session was "
          "being created: %s. Create the session again once nothing writes to it.",
          files.data_paths[i].c_str());
    }
  }
}

// The generic entry knows no CUDA: it has its own, with its own options object. A
// runtime built without CUDA says so here, and one that can't find its CUDA provider
// library or NVIDIA's libraries says "Failed to load shared library": what a user
// needs then is not in the runtime's message.
void append_cuda(Ort::SessionOptions& options) {
  try {
    Ort::CUDAProviderOptions cuda;
    options.AppendExecutionProvider_CUDA_V2(*cuda);
  } catch (const Ort::Exception& error) {
    throw Ort::Exception(
        std::string(error.what()) +
            " (the CUDA provider needs a GPU build of ONNX Runtime with its CUDA "
            "provider "
            "library, and NVIDIA's CUDA and cuDNN libraries; see ?onnx_session)",
        error.GetOrtErrorCode());
  }
}

void append_provider(Ort::SessionOptions& options, const std::string& provider,
                     const std::string& cache_dir) {
  if (provider == "cpu") return;
  if (provider == "cuda" || provider == "CUDA") return append_cuda(options);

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
  } else if (provider == "xnnpack") {
    name = "XNNPACK";
  } else if (provider == "openvino") {
    name = "OpenVINO";
  }
  Ort::ThrowOnError(Ort::GetApi().SessionOptionsAppendExecutionProvider(
      options, name, keys.empty() ? nullptr : keys.data(),
      values.empty() ? nullptr : values.data(), keys.size()));
}

// Loading a large model takes a while; Ctrl-C meanwhile cancels it.
Ort::Session create_session_interruptibly(const Ort::Env& env,
                                          const std::basic_string<ORTCHAR_T>& path,
                                          Ort::SessionOptions& options) {
  quarn::interrupt_guard guard(nullptr, options);
  try {
    Ort::Session session(env, path.c_str(), options);
    if (guard.interrupted()) throw quarn::interrupted();
    return session;
  } catch (const Ort::Exception&) {
    if (guard.interrupted()) throw quarn::interrupted();
    throw;
  }
}

// Session creation once the arguments are converted and the runtime is loaded.
SEXP create_session(SEXP env, const std::string& model_path, const std::string& provider,
                    const std::string& cache_dir, int threads, int level) {
  quarn::check_is_external_pointer(env);
  // Each thread is started up front, and spins while it waits for work.
  if (threads > quarn::max_threads) {
    fail("Thread count %d is more than the %d a session can use.", threads,
         quarn::max_threads);
  }

  // Declared first so that the views outlive CreateSession below.
  source_files files;

  Ort::SessionOptions options;
  if (threads > 0) {
    options.SetIntraOpNumThreads(threads);
    options.SetInterOpNumThreads(threads);
  }
  options.SetGraphOptimizationLevel(graph_optimization_level(level));
  add_external_data(options, model_path, files);
  append_provider(options, provider, cache_dir);

  const std::basic_string<ORTCHAR_T> path = to_ort_string(model_path);
  quarn::env_object& env_object = quarn::handle_object<quarn::env_object>(env);
  auto session = std::make_unique<quarn::session_object>();
  // The session keeps the environment alive, whatever becomes of the env handle.
  session->env = env_object.env;
  session->session = create_session_interruptibly(env_object.env->env, path, options);
  check_unchanged(model_path, files);
  // The runtime holds its own copy of the weights now.
  files.data.clear();
  return quarn::make_handle(std::move(session));
}

}  // namespace

[[cpp11::register]] SEXP onnx_create_session(SEXP env, std::string model_path,
                                             std::string provider, std::string cache_dir,
                                             SEXP num_threads, SEXP opt_level) {
  const int threads = quarn::as_int_argument(num_threads);
  const int level = quarn::as_int_argument(opt_level);
  onnx_check_api();
  // The runtime's log reaches R once create_session() has returned or thrown, so after
  // every file it mapped is unmapped.
  return quarn::calling_runtime([&] {
    return create_session(env, model_path, provider, cache_dir, threads, level);
  });
}
