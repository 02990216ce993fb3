// The handles R holds for runtime objects, and what each owns (runtime.cpp).
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "cpp11/sexp.hpp"
#include "ort.h"
#include "runtime.h"

namespace quarn {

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
