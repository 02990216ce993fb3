// Declarations shared by quarn's native sources: the operations behind the registered
// routines, the handle types R holds, and the runtime guard every operation starts with.
#pragma once

// The runtime is opened at run time, so the C++ wrapper must never initialise its API
// table on its own: the loader installs the table of the library it opened.
#define ORT_API_MANUAL_INIT
#include <onnxruntime_cxx_api.h>
#undef ORT_API_MANUAL_INIT

#include <cstddef>
#include <cstdint>
#ifndef _WIN32
#include <signal.h>
#endif
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "cpp11/integers.hpp"
#include "cpp11/list.hpp"
#include "cpp11/logicals.hpp"
#include "cpp11/sexp.hpp"
#include "cpp11/strings.hpp"

// The API version the library is written against. Runtimes from 1.25 on offer it; the
// header may be newer, so no wrapper call that needs a later version may be used.
#define QUARN_ORT_API_VERSION 25

// ---- Argument conversions (arguments.cpp) ---------------------------------------------

namespace quarn {

// cpp11's int conversion, refusing doubles outside R's integer range and infinities.
int as_int_argument(SEXP x);
// cpp11's type error unless `x` has storage type `type`.
void check_storage_type(SEXP x, SEXPTYPE type);

}  // namespace quarn

// ---- Runtime loader (runtime.cpp) ----------------------------------------------------

bool onnx_load_lib(std::string path);
bool onnx_is_loaded();
void onnx_unload_lib();
std::string onnx_version();

// Raises the not-loaded error unless a runtime library is open.
void onnx_check_loaded();
// onnx_check_loaded(), then refuses a runtime that does not offer our API version.
// Every operation that makes runtime calls starts here.
void onnx_check_api();

namespace quarn {

// Each successful load gets a new generation; runtime objects remember theirs so that
// nothing is ever released into, or called in, a library that has since been unloaded.
using runtime_generation = std::uint64_t;
runtime_generation current_generation();
bool is_current_runtime(runtime_generation generation);

// The process objects were made in: after a fork the child holds copies of the parent's
// runtime objects, whose threads it does not have, and must never release or use them.
using process_id = std::int64_t;
process_id current_process();

// The CPU memory description every run's input tensors share; one per loaded runtime.
const OrtMemoryInfo* cpu_memory_info();

// ---- Handles (runtime.cpp) -----------------------------------------------------------

enum class handle_kind { env, session };

// The runtime environment. Environment handles and the sessions made in them share it,
// so it lives until the last of them is gone, whatever order R finalizes them in.
struct runtime_env {
  Ort::Env env{nullptr};
  runtime_generation generation = current_generation();
  process_id made_in = current_process();
  ~runtime_env();
};
using shared_env = std::shared_ptr<runtime_env>;

// What an environment handle owns.
struct env_object {
  static constexpr handle_kind kind = handle_kind::env;
  shared_env env;  // null once its runtime has been unloaded
  runtime_generation generation = current_generation();
};

// The memory a session's runs convert their inputs into, one buffer per input position
// (inference.cpp). Kept between runs so that runs of the same shapes neither allocate
// nor touch fresh pages, which for large arrays cost more than the conversion itself.
class input_buffers {
 public:
  // At least `bytes` (and never no memory) for input `position`; the contents left by
  // an earlier run are not kept.
  void* reserve(std::size_t position, std::size_t bytes);
  // Keeps buffers, in input order, while their total stays within `limit` bytes and
  // releases the rest.
  void trim(std::size_t limit) noexcept;

 private:
  struct buffer {
    std::unique_ptr<unsigned char[]> data;
    std::size_t capacity = 0;
  };
  std::vector<buffer> buffers_;
};

// What a session handle owns. Members are destroyed in reverse order, so the session
// is released before its share of the environment.
struct session_object {
  static constexpr handle_kind kind = handle_kind::session;
  shared_env env;                 // null once its runtime has been unloaded
  Ort::Session session{nullptr};  // likewise
  runtime_generation generation = current_generation();
  process_id made_in = current_process();
  // Plain memory, released with the session whatever became of the runtime.
  input_buffers run_buffers;
  ~session_object();
};

// Releases the runtime objects of every live handle, while their runtime's library is
// still open; the handles stay, and report their runtime unloaded.
void release_live_objects() noexcept;

// Wraps a new object in an R external pointer that owns it; R's garbage collector (or
// R's exit) runs its finalizer.
template <typename T>
SEXP make_handle(std::unique_ptr<T> object);

// Refuses anything that is not an external pointer, with cpp11's type error.
void check_is_external_pointer(SEXP x);

// The object behind a handle: "bad_weak_ptr" for a cleared handle, a clear error for a
// handle of another kind or of an unloaded runtime. The .Call argument keeps the
// handle, and so the object, alive for the whole call.
template <typename T>
T& handle_object(SEXP handle);

// The object behind a live handle of this kind and of the loaded runtime, or null for
// anything else; never raises.
template <typename T>
T* find_handle_object(SEXP handle) noexcept;

extern template SEXP make_handle<env_object>(std::unique_ptr<env_object>);
extern template SEXP make_handle<session_object>(std::unique_ptr<session_object>);
extern template env_object& handle_object<env_object>(SEXP);
extern template session_object& handle_object<session_object>(SEXP);
extern template session_object* find_handle_object<session_object>(SEXP) noexcept;

}  // namespace quarn

// ---- Runtime log (logging.cpp) -------------------------------------------------------

namespace quarn {

// Thrown when a runtime call ended because of an interrupt (interrupt.cpp); never
// reaches R.
struct interrupted {};

// The environment's logging function: queues the line for relay_runtime_logs(). Safe on
// any thread; never touches R.
void ORT_API_CALL log_to_queue(void* param, OrtLoggingLevel severity,
                               const char* category, const char* logid,
                               const char* code_location,
                               const char* message) NO_EXCEPTION;
bool runtime_logs_waiting();
// Signals each queued line as an R message of class quarn_runtime_log. R's main thread
// only; a message handler may jump out of it.
void relay_runtime_logs();
// Drops the lines waiting: what the runtime says about a call the user interrupted
// (that it was told to stop) is no news to them.
void discard_runtime_logs() noexcept;
// The level the option quarn.log_level asks for; warning when it is unset.
OrtLoggingLevel log_level_option();

inline void relay_runtime_logs_keeping(SEXP result) {
  if (!runtime_logs_waiting()) return;
  cpp11::sexp kept(result);  // R code runs below, and the result is not yet R's
  relay_runtime_logs();
}
template <typename T>
void relay_runtime_logs_keeping(const T&) {
  relay_runtime_logs();  // cpp11's vectors protect themselves; scalars need nothing
}

// Runs an operation's body, then relays the runtime's log lines to R: after its result,
// or before its failure reaches R, so that the runtime's own account comes first. An R
// error already under way is left to unwind: its lines wait for the next operation.
template <typename Body>
decltype(auto) relaying_runtime_logs(Body&& body) {
  try {
    if constexpr (std::is_void_v<decltype(body())>) {
      body();
      relay_runtime_logs();
    } else {
      auto result = body();
      relay_runtime_logs_keeping(result);
      return result;
    }
  } catch (const cpp11::unwind_exception&) {
    throw;
  } catch (const interrupted&) {
    discard_runtime_logs();
    throw;
  } catch (...) {
    relay_runtime_logs();
    throw;
  }
}

}  // namespace quarn

// ---- Interrupts (interrupt.cpp) -----------------------------------------------------

namespace quarn {

// While alive, Ctrl-C stops the runtime call it guards rather than waiting for it to
// end: it sets the terminate flag of `run` or the cancellation flag of `load`, and
// nothing else. Once the guard is gone, interrupts are R's again. R's main thread only.
class interrupt_guard {
 public:
  explicit interrupt_guard(OrtRunOptions* run, OrtSessionOptions* load = nullptr);
  ~interrupt_guard();
  interrupt_guard(const interrupt_guard&) = delete;
  interrupt_guard& operator=(const interrupt_guard&) = delete;
  // Whether an interrupt came while the guard was alive.
  bool interrupted() const;

 private:
  OrtRunOptions* previous_run_ = nullptr;
  OrtSessionOptions* previous_load_ = nullptr;
  bool previous_came_ = false;
#ifdef _WIN32
  bool installed_ = false;
#else
  // In front of a handler that ours can't stand in front of for good: put back at the end.
  bool restore_ = false;
  struct sigaction replaced_ = {};
#endif
};

// Hands the interrupt to R, which jumps to its top level or to the user's handler from
// here. Call it only once every native object of the call has been released.
void pass_interrupt_to_r();

// Runs `body`, and turns an interrupted runtime call into R's interrupt once body's
// objects are gone.
template <typename Body>
SEXP passing_interrupts(Body&& body) {
  try {
    return body();
  } catch (const interrupted&) {
  }
  pass_interrupt_to_r();
  // Reached only while R holds interrupts off.
  cpp11::stop("The call was interrupted.");
}

}  // namespace quarn

// ---- Environment (runtime.cpp) -------------------------------------------------------

SEXP onnx_create_env();

// ---- Sessions (session.cpp) ----------------------------------------------------------

namespace quarn {
// The most threads a session may be given: more logical processors than any system
// Linux (8192) or Windows (2048) runs on, so that no real machine is limited by it.
// R's onnx_session() checks the same bound.
constexpr int max_threads = 8192;
}  // namespace quarn

// `num_threads` and `opt_level` are ints, converted by quarn::as_int_argument().
SEXP onnx_create_session(SEXP env, std::string model_path, std::string provider,
                         std::string cache_dir, SEXP num_threads, SEXP opt_level);

// ---- Introspection (introspection.cpp) -----------------------------------------------

int onnx_session_input_count(SEXP session);
int onnx_session_output_count(SEXP session);
cpp11::writable::strings onnx_session_input_names(SEXP session);
cpp11::writable::strings onnx_session_output_names(SEXP session);
cpp11::writable::integers onnx_session_input_types(SEXP session);
cpp11::writable::integers onnx_session_output_types(SEXP session);
cpp11::writable::list onnx_session_input_shapes(SEXP session);
cpp11::writable::list onnx_session_output_shapes(SEXP session);
cpp11::writable::logicals onnx_session_input_optional(SEXP session);

// ---- Inference (inference.cpp) -------------------------------------------------------

// `inputs` and `shapes` are lists, `input_names` and `output_names` character vectors and
// `input_types` an integer vector; onnx_run_ checks their storage types first.
SEXP onnx_run_(SEXP session, SEXP inputs, SEXP shapes, SEXP input_names, SEXP input_types,
               SEXP output_names);
