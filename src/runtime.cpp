// Runtime binding: opening and closing the ONNX Runtime library, the OrtGetApiBase
// forwarder, the API table, and the handles R holds for runtime objects.
#include "runtime.h"

#include <cctype>
#include <cstdlib>
#include <unordered_map>

#include "cpp11/protect.hpp"
#include "cpp11/r_vector.hpp"
#include "handles.h"
#include "logging.h"
#include "platform.h"

namespace {

using get_api_base_fn = const OrtApiBase*(ORT_API_CALL*)();
using quarn::platform::close_library;
using quarn::platform::find_symbol;
using quarn::platform::library_handle;
using quarn::platform::open_library;

library_handle ort_lib_handle = nullptr;
get_api_base_fn ort_get_api_base_ptr = nullptr;

// Set with the two above: the loaded runtime's API table (null when it does not offer
// our version), its version text, and the generation of this load. The R side keeps no
// copy: it asks onnx_is_loaded() and onnx_version().
const OrtApi* loaded_api = nullptr;
std::string loaded_version;
quarn::runtime_generation generation_counter = 0;
// Made on first use, released before its runtime is closed.
OrtMemoryInfo* cpu_memory = nullptr;

const char* const not_loaded_message =
    "ONNX Runtime not loaded. Run onnx_install() to download it, or install ORT "
    "system-wide.";

}  // namespace

// The forwarder: the runtime wrapper compiled into this library reaches the runtime
// through OrtGetApiBase, which we define instead of linking the runtime. Our own code
// calls it under a hidden name, so a runtime preloaded into the global namespace, with
// an OrtGetApiBase of its own, can never stand in for it.
extern "C" __attribute__((visibility("hidden"))) const OrtApiBase* ORT_API_CALL
quarn_forward_api_base(void) NO_EXCEPTION {
  return ort_get_api_base_ptr ? ort_get_api_base_ptr() : nullptr;
}

#if defined(__ELF__)
extern "C" const OrtApiBase* ORT_API_CALL OrtGetApiBase(void) NO_EXCEPTION
    __attribute__((alias("quarn_forward_api_base")));
#else
extern "C" const OrtApiBase* ORT_API_CALL OrtGetApiBase(void) NO_EXCEPTION {
  return quarn_forward_api_base();
}
#endif

namespace {

const OrtApiBase* forward_api_base() { return quarn_forward_api_base(); }

// Whether a runtime's version text ("1.24.3") shows it older than 1.<api>, the release
// that first offers API version `api`. Such a runtime is never asked for that table: it
// would refuse by writing to stderr, where R can't catch it. A text that is not a
// version shows nothing, and the runtime is asked.
bool predates_api(const char* version, int api) {
  auto read_number = [](const char*& text, long& number) {
    if (!std::isdigit(static_cast<unsigned char>(*text))) return false;
    char* end = nullptr;
    number = std::strtol(text, &end, 10);
    text = end;
    return true;
  };
  long major = 0;
  long minor = 0;
  const char* text = version;
  if (!text || !read_number(text, major) || *text++ != '.' || !read_number(text, minor)) {
    return false;
  }
  return major < 1 || (major == 1 && minor < api);
}

// Whether an entry found in a library is our own forwarder (the library opened is
// quarn itself): using it as the runtime would make it call itself without end.
bool is_own_forwarder(get_api_base_fn entry) {
#if defined(__ELF__)
  // An ELF reference to OrtGetApiBase may bind to another library's; the alias target
  // always names ours.
  return entry == &quarn_forward_api_base;
#else
  return entry == &quarn_forward_api_base || entry == &OrtGetApiBase;
#endif
}

}  // namespace

[[cpp11::register]] bool onnx_load_lib(std::string path) {
  if (ort_lib_handle) return true;

  library_handle lib = open_library(path);
  if (!lib) return false;

  auto entry = reinterpret_cast<get_api_base_fn>(find_symbol(lib, "OrtGetApiBase"));
  if (!entry || is_own_forwarder(entry)) {
    close_library(lib);
    return false;
  }

  ort_lib_handle = lib;
  ort_get_api_base_ptr = entry;
  const OrtApiBase* base = forward_api_base();
  const char* version = base->GetVersionString();
  loaded_version = version ? version : "";
  loaded_api = predates_api(version, QUARN_ORT_API_VERSION)
                   ? nullptr
                   : base->GetApi(QUARN_ORT_API_VERSION);
  ++generation_counter;
  if (loaded_api) Ort::InitApi(loaded_api);
  return true;
}

[[cpp11::register]] bool onnx_is_loaded() { return ort_lib_handle != nullptr; }

[[cpp11::register]] void onnx_unload_lib() {
  if (!ort_lib_handle) return;
  quarn::release_live_objects();
  if (cpu_memory) loaded_api->ReleaseMemoryInfo(cpu_memory);
  cpu_memory = nullptr;
  close_library(ort_lib_handle);
  ort_lib_handle = nullptr;
  ort_get_api_base_ptr = nullptr;
  loaded_api = nullptr;
  loaded_version.clear();
}

void onnx_check_loaded() {
  if (!ort_lib_handle) cpp11::stop(not_loaded_message);
}

void onnx_check_api() {
  onnx_check_loaded();
  if (!loaded_api) {
    cpp11::stop(
        "ONNX Runtime %s does not offer API version %d; quarn needs ONNX Runtime 1.25 or "
        "newer. Run onnx_install() to download a newer one.",
        loaded_version.c_str(), QUARN_ORT_API_VERSION);
  }
}

[[cpp11::register]] std::string onnx_version() {
  onnx_check_loaded();
  return forward_api_base()->GetVersionString();
}

// Each call makes a new environment handle. The runtime itself keeps one environment per
// process, which every handle shares, with the logging function of the first.
[[cpp11::register]] SEXP onnx_create_env() {
  onnx_check_api();
  const OrtLoggingLevel level = quarn::log_level_option();
  return quarn::relaying_runtime_logs([&] {
    const OrtApi& api = Ort::GetApi();
    auto env = std::make_shared<quarn::runtime_env>();
    OrtEnv* raw = nullptr;
    Ort::ThrowOnError(api.CreateEnvWithCustomLogger(quarn::log_to_queue, nullptr, level,
                                                    "quarn", &raw));
    env->env = Ort::Env(raw);  // owned from here, so a failure below releases it
    // An environment that existed already keeps its level unless told.
    Ort::ThrowOnError(api.UpdateEnvWithCustomLogLevel(env->env, level));
    Ort::ThrowOnError(api.SetLanguageProjection(env->env, ORT_PROJECTION_CPLUSPLUS));

    auto object = std::make_unique<quarn::env_object>();
    object->env = std::move(env);
    return quarn::make_handle(std::move(object));
  });
}

namespace quarn {

runtime_generation current_generation() { return generation_counter; }

const OrtMemoryInfo* cpu_memory_info() {
  if (!cpu_memory) {
    Ort::ThrowOnError(Ort::GetApi().CreateCpuMemoryInfo(OrtArenaAllocator,
                                                        OrtMemTypeDefault, &cpu_memory));
  }
  return cpu_memory;
}

bool is_current_runtime(runtime_generation generation) {
  return ort_lib_handle != nullptr && generation == generation_counter;
}

process_id current_process() { return platform::current_process_id(); }

// Objects of an unloaded runtime, or of the process this one was forked from, are
// abandoned: their memory belongs to a library we no longer call into, or their threads
// to another process. Unloading releases the current ones first, so only those made in
// another process are ever abandoned with the runtime loaded.
namespace {
bool may_release(runtime_generation generation, process_id made_in) {
  return is_current_runtime(generation) && made_in == current_process();
}
}  // namespace

runtime_env::~runtime_env() {
  if (!may_release(generation, made_in)) env.release();
}

session_object::~session_object() {
  if (!may_release(generation, made_in)) session.release();
}

namespace {

// Live handle objects by address. Handles carry no mark of their kind, and the address
// of a foreign external pointer must never be read as one of our objects; looking it
// up here tells kinds apart without touching it.
std::unordered_map<const void*, handle_kind>& live_handles() {
  static auto* handles = new std::unordered_map<const void*, handle_kind>();
  return *handles;
}

const char* kind_name(handle_kind kind) {
  return kind == handle_kind::env ? "an environment" : "a session";
}

void release_runtime_objects(session_object& object) {
  if (!may_release(object.generation, object.made_in)) object.session.release();
  object.session = Ort::Session(nullptr);
  object.run_buffers = input_buffers();
  object.env.reset();
}

void release_runtime_objects(env_object& object) { object.env.reset(); }

template <typename T>
void finalize_handle(SEXP handle) {
  if (TYPEOF(handle) != EXTPTRSXP) return;
  auto* object = static_cast<T*>(R_ExternalPtrAddr(handle));
  if (!object) return;
  // Cleared first, so a second run or any later use sees a null address.
  R_ClearExternalPtr(handle);
  live_handles().erase(object);
  delete object;
}

}  // namespace

// Sessions first: each holds a share of its environment, which is released with the
// last share (or abandoned, if made in another process).
void release_live_objects() noexcept {
  for (handle_kind kind : {handle_kind::session, handle_kind::env}) {
    for (const auto& [address, object_kind] : live_handles()) {
      if (object_kind != kind) continue;
      void* object = const_cast<void*>(address);
      if (kind == handle_kind::session) {
        release_runtime_objects(*static_cast<session_object*>(object));
      } else {
        release_runtime_objects(*static_cast<env_object*>(object));
      }
    }
  }
}

template <typename T>
SEXP make_handle(std::unique_ptr<T> object) {
  T* address = object.get();
  cpp11::sexp handle = cpp11::safe[R_MakeExternalPtr](address, R_NilValue, R_NilValue);
  live_handles().emplace(address, T::kind);
  try {
    // <windows.h> redefines TRUE as an int, which is no Rboolean.
    cpp11::safe[R_RegisterCFinalizerEx](handle, finalize_handle<T>,
                                        static_cast<Rboolean>(TRUE));
  } catch (...) {
    live_handles().erase(address);
    R_ClearExternalPtr(handle);
    throw;
  }
  object.release();  // the handle's finalizer owns it now
  return handle;
}

void check_is_external_pointer(SEXP x) {
  if (TYPEOF(x) != EXTPTRSXP) throw cpp11::type_error(EXTPTRSXP, TYPEOF(x));
}

template <typename T>
T* find_handle_object(SEXP handle) noexcept {
  if (TYPEOF(handle) != EXTPTRSXP) return nullptr;
  void* address = R_ExternalPtrAddr(handle);
  if (!address) return nullptr;
  auto found = live_handles().find(address);
  if (found == live_handles().end() || found->second != T::kind) return nullptr;
  T* object = static_cast<T*>(address);
  return is_current_runtime(object->generation) ? object : nullptr;
}

template <typename T>
T& handle_object(SEXP handle) {
  if (T* object = find_handle_object<T>(handle)) return *object;

  // Not a live handle of this kind and runtime: say which of those it is not.
  check_is_external_pointer(handle);
  void* address = R_ExternalPtrAddr(handle);
  if (!address) throw std::bad_weak_ptr();
  auto found = live_handles().find(address);
  if (found == live_handles().end()) {
    cpp11::stop("Expected %s handle, got an external pointer that quarn did not make.",
                kind_name(T::kind));
  }
  if (found->second != T::kind) {
    cpp11::stop("Expected %s handle, got %s handle.", kind_name(T::kind),
                kind_name(found->second));
  }
  cpp11::stop(
      "This %s handle belongs to an ONNX Runtime that has been unloaded. Create it "
      "again now that a runtime is loaded.",
      T::kind == handle_kind::env ? "environment" : "session");
}

template SEXP make_handle<env_object>(std::unique_ptr<env_object>);
template SEXP make_handle<session_object>(std::unique_ptr<session_object>);
template env_object& handle_object<env_object>(SEXP);
template session_object& handle_object<session_object>(SEXP);
template session_object* find_handle_object<session_object>(SEXP) noexcept;

}  // namespace quarn
