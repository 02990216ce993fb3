// Drives quarn's platform layer (src/platform.cpp) on Windows against the real Windows
// build of ONNX Runtime: opens onnxruntime.dll by its UTF-8 path, reaches OrtGetApiBase,
// gets API version 25 and the version text, reads the model by its UTF-8 path (and maps
// it as session creation does, src/mapped_file.cpp), creates
// an environment and a session from that path, runs the model (an identity on three
// floats) and closes the library. tools/check-windows-wine builds it with MinGW-w64 and
// runs it under Wine.
//
//   wine-smoke.exe PATHS_FILE     (prints "wine-smoke: ok" last on success)
//
// PATHS_FILE holds two lines of UTF-8, the path of onnxruntime.dll and that of the
// model, which may hold any characters: the platform layer gets them as UTF-8, as R
// hands them to quarn.
#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "external_data.h"
#include "mapped_file.h"
#include "onnxruntime_c_api.h"
#include "platform.h"

namespace {

const OrtApi* api = nullptr;

// Runtime objects released by their owners, as quarn's wrappers do.
template <typename T, void (ORT_API_CALL* OrtApi::*release)(T*)>
struct releaser {
  void operator()(T* object) const { (api->*release)(object); }
};
template <typename T, void (ORT_API_CALL* OrtApi::*release)(T*)>
using owned = std::unique_ptr<T, releaser<T, release>>;
using env_ptr = owned<OrtEnv, &OrtApi::ReleaseEnv>;
using options_ptr = owned<OrtSessionOptions, &OrtApi::ReleaseSessionOptions>;
using session_ptr = owned<OrtSession, &OrtApi::ReleaseSession>;
using memory_info_ptr = owned<OrtMemoryInfo, &OrtApi::ReleaseMemoryInfo>;
using value_ptr = owned<OrtValue, &OrtApi::ReleaseValue>;

void check(OrtStatus* status, const char* what) {
  if (!status) return;
  std::string message = std::string(what) + ": " + api->GetErrorMessage(status);
  api->ReleaseStatus(status);
  throw std::runtime_error(message);
}

// Read the plain way, through the wide path, to compare with the mapped view.
std::vector<char> read_model(const std::string& path) {
  std::FILE* file = _wfopen(quarn::platform::to_native_string(path).c_str(), L"rb");
  if (!file) throw std::runtime_error("can't open the model: " + path);
  std::vector<char> bytes;
  char chunk[4096];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
  std::fclose(file);
  if (bytes.empty()) throw std::runtime_error("the model file is empty");
  return bytes;
}

// How session creation reads files: the model by its canonical path, through a file
// mapping, with the same bytes; the canonical path inside the canonical folder; the
// folder itself refused for what it is.
void check_mapped_files(const std::string& model_path, const std::vector<char>& bytes) {
  const std::string model = quarn::canonical_path(model_path);
  const std::string folder =
      quarn::canonical_path(model_path.substr(0, model_path.find_last_of('\\')));
  if (!quarn::is_within_folder(folder, model)) {
    throw std::runtime_error("canonical model path " + model + " is not in " + folder);
  }
  const quarn::mapped_file file(model);
  if (std::string(file.data(), file.size()) != std::string(bytes.begin(), bytes.end())) {
    throw std::runtime_error("the mapped model differs from the file read");
  }
  try {
    quarn::mapped_file refused(folder);
  } catch (const quarn::file_error& error) {
    if (error.why != quarn::file_error::reason::not_regular ||
        error.kind != quarn::file_kind::directory) {
      throw std::runtime_error(std::string("mapping a folder failed otherwise: ") +
                               error.what());
    }
    std::printf("wine-smoke: mapped %zu bytes of %s\n", file.size(), model.c_str());
    return;
  }
  throw std::runtime_error("mapped a folder: " + folder);
}

// The platform layer refuses what it cannot convert rather than guessing.
void check_refusals() {
  const std::string invalid = "C:\\quarn-\xff\xfe.dll";
  if (quarn::platform::open_library(invalid)) {
    throw std::runtime_error("open_library accepted a path that is not UTF-8");
  }
  try {
    quarn::platform::to_native_string(invalid);
  } catch (const std::invalid_argument&) {
    return;
  }
  throw std::runtime_error("to_native_string accepted text that is not UTF-8");
}

void run_identity(const std::string& model_path) {
  env_ptr env;
  {
    OrtEnv* raw = nullptr;
    check(api->CreateEnv(ORT_LOGGING_LEVEL_WARNING, "quarn", &raw), "CreateEnv");
    env.reset(raw);
  }
  options_ptr options;
  {
    OrtSessionOptions* raw = nullptr;
    check(api->CreateSessionOptions(&raw), "CreateSessionOptions");
    options.reset(raw);
  }
  check(api->SetIntraOpNumThreads(options.get(), 1), "SetIntraOpNumThreads");
  session_ptr session;
  {
    const quarn::platform::native_string path =
        quarn::platform::to_native_string(model_path);
    OrtSession* raw = nullptr;
    check(api->CreateSession(env.get(), path.c_str(), options.get(), &raw),
          "CreateSession");
    session.reset(raw);
  }
  std::printf("wine-smoke: session created from %s\n", model_path.c_str());

  memory_info_ptr memory;
  {
    OrtMemoryInfo* raw = nullptr;
    check(api->CreateCpuMemoryInfo(OrtArenaAllocator, OrtMemTypeDefault, &raw),
          "CreateCpuMemoryInfo");
    memory.reset(raw);
  }
  float input[3] = {1.5f, -2.0f, 42.0f};
  const int64_t shape[1] = {3};
  value_ptr x;
  {
    OrtValue* raw = nullptr;
    check(api->CreateTensorWithDataAsOrtValue(memory.get(), input, sizeof input, shape, 1,
                                              ONNX_TENSOR_ELEMENT_DATA_TYPE_FLOAT, &raw),
          "CreateTensorWithDataAsOrtValue");
    x.reset(raw);
  }
  const char* input_names[] = {"x"};
  const char* output_names[] = {"y"};
  const OrtValue* inputs[] = {x.get()};
  OrtValue* output = nullptr;
  check(
      api->Run(session.get(), nullptr, input_names, inputs, 1, output_names, 1, &output),
      "Run");
  value_ptr y(output);
  float* data = nullptr;
  check(api->GetTensorMutableData(y.get(), reinterpret_cast<void**>(&data)),
        "GetTensorMutableData");
  for (int i = 0; i < 3; ++i) {
    if (data[i] != input[i]) throw std::runtime_error("the identity changed its input");
  }
  std::printf("wine-smoke: run gave %g %g %g\n", data[0], data[1], data[2]);
}

void smoke(const std::string& dll_path, const std::string& model_path) {
  check_refusals();

  quarn::platform::library_handle library = quarn::platform::open_library(dll_path);
  if (!library) {
    throw std::runtime_error("open_library failed on " + dll_path);
  }
  using get_api_base_fn = const OrtApiBase*(ORT_API_CALL*)();
  auto get_api_base = reinterpret_cast<get_api_base_fn>(
      quarn::platform::find_symbol(library, "OrtGetApiBase"));
  if (!get_api_base) throw std::runtime_error("find_symbol found no OrtGetApiBase");
  if (quarn::platform::find_symbol(library, "NoSuchSymbol")) {
    throw std::runtime_error("find_symbol found a symbol that does not exist");
  }
  const OrtApiBase* base = get_api_base();
  std::printf("wine-smoke: ONNX Runtime %s\n", base->GetVersionString());
  api = base->GetApi(25);
  if (!api) throw std::runtime_error("the runtime does not offer API version 25");
  std::printf("wine-smoke: API version 25\n");

  const std::vector<char> model_bytes = read_model(model_path);
  std::printf("wine-smoke: model file of %zu bytes\n", model_bytes.size());
  check_mapped_files(model_path, model_bytes);
  run_identity(model_path);

  api = nullptr;
  quarn::platform::close_library(library);
  std::printf("wine-smoke: library closed\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: wine-smoke.exe PATHS_FILE\n");
    return 2;
  }
  std::ifstream paths(argv[1], std::ios::binary);
  std::string dll_path, model_path;
  if (!std::getline(paths, dll_path) || !std::getline(paths, model_path)) {
    std::fprintf(stderr, "wine-smoke: %s must hold two lines\n", argv[1]);
    return 2;
  }
  try {
    smoke(dll_path, model_path);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "wine-smoke: FAILED: %s\n", e.what());
    return 1;
  }
  std::printf("wine-smoke: ok\n");
  return 0;
}
