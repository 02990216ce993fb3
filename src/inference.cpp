// Inference: R vectors into tensors, one run of a session, output tensors back into R
// arrays.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "arguments.h"
#include "element_types.h"
#include "handles.h"
#include "inference.h"
#include "interrupts.h"
#include "reorder.h"
#include "runtime.h"
#include "runtime_calls.h"

namespace quarn {

void* input_buffers::reserve(std::size_t position, std::size_t bytes) {
  if (position >= buffers_.size()) buffers_.resize(position + 1);
  buffer& b = buffers_[position];
  bytes = std::max<std::size_t>(bytes, 1);
  if (b.capacity < bytes) {
    // Released first, so the old and the new never take memory at once.
    b.data.reset();
    b.capacity = 0;
    b.data.reset(new unsigned char[bytes]);
    b.capacity = bytes;
  }
  return b.data.get();
}

void input_buffers::trim(std::size_t limit) noexcept {
  std::size_t kept = 0;
  for (buffer& b : buffers_) {
    if (b.capacity > limit - kept) {
      b.data.reset();
      b.capacity = 0;
    }
    kept += b.capacity;
  }
}

}  // namespace quarn

namespace {

// A session keeps at most this much conversion memory between runs: enough for a batch
// of images, not so much that one unusually large run holds memory for the session's
// whole life.
constexpr std::size_t kept_buffer_bytes = std::size_t{128} << 20;

// A session's buffers, lent to one run and given back, trimmed, when it ends however it
// ends. Should a run ever start on the same session while another is under way (R code
// called back from inside a run), it finds none and uses buffers of its own, as does a
// run on a handle that is no longer live (null here), which fails once its inputs are
// checked. The object lives as long as the handle the .Call holds.
class borrowed_buffers {
 public:
  explicit borrowed_buffers(quarn::session_object* object) : object_(object) {
    if (object_) {
      buffers_ = std::move(object_->run_buffers);
      object_->run_buffers = quarn::input_buffers();
    }
  }
  borrowed_buffers(const borrowed_buffers&) = delete;
  borrowed_buffers& operator=(const borrowed_buffers&) = delete;
  // Not into an object whose runtime was unloaded meanwhile (by R code the run called).
  ~borrowed_buffers() {
    if (object_ && quarn::is_current_runtime(object_->generation)) {
      buffers_.trim(kept_buffer_bytes);
      object_->run_buffers = std::move(buffers_);
    }
  }
  void* reserve(std::size_t position, std::size_t bytes) {
    return buffers_.reserve(position, bytes);
  }

 private:
  quarn::session_object* object_;
  quarn::input_buffers buffers_;
};

// Names in UTF-8 or plain ASCII, nearly all of them, need no translation and so none of
// the protection a translation's allocation needs.
bool is_utf8_as_is(SEXP string) {
  if (Rf_getCharCE(string) == CE_UTF8) return true;
  for (const char* c = CHAR(string); *c; ++c) {
    if (static_cast<unsigned char>(*c) >= 0x80) return false;
  }
  return true;
}

// A run's per-input or per-output entries: inline for the few that nearly every model
// has, so that a run's bookkeeping allocates nothing.
template <typename T>
class run_array {
 public:
  explicit run_array(R_xlen_t n)
      : heap_(n > inline_capacity ? new T[n]() : nullptr),
        data_(heap_ ? heap_.get() : inline_) {}
  run_array(const run_array&) = delete;
  run_array& operator=(const run_array&) = delete;
  T* data() { return data_; }
  T& operator[](R_xlen_t i) { return data_[i]; }

 private:
  static constexpr R_xlen_t inline_capacity = 8;
  T inline_[inline_capacity] = {};
  std::unique_ptr<T[]> heap_;
  T* data_;
};

// Runtime values owned by a run, released when it ends however it ends.
class value_array {
 public:
  explicit value_array(R_xlen_t n) : values_(n), size_(n) {}
  ~value_array() {
    for (R_xlen_t i = 0; i < size_; ++i) Ort::GetApi().ReleaseValue(values_[i]);
  }
  OrtValue** data() { return values_.data(); }
  OrtValue*& operator[](R_xlen_t i) { return values_[i]; }

 private:
  run_array<OrtValue*> values_;
  R_xlen_t size_;
};

const char* utf8_name(SEXP string) {
  return is_utf8_as_is(string) ? CHAR(string) : cpp11::safe[Rf_translateCharUTF8](string);
}

// ---- Element conversions -------------------------------------------------------------

// Integer and logical data: R's NA is a value like any other to the copy loop, so it
// is noted here and reported once the loop is done.
template <typename To>
struct from_int {
  bool saw_na = false;
  To operator()(int v) {
    saw_na |= (v == NA_INTEGER);
    return static_cast<To>(v);
  }
};

struct int_to_bool {
  bool saw_na = false;
  bool operator()(int v) {
    saw_na |= (v == NA_INTEGER);
    // The low eight bits decide, as a byte would; but a bool byte must be 0 or 1,
    // or the runtime's kernels compute garbage from it.
    return (v & 0xFF) != 0;
  }
};

template <typename To>
struct from_double {
  To operator()(double v) { return static_cast<To>(v); }
};

// Doubles into integer tensors truncate toward zero; NaN, infinities and values out of
// range have no integer to become, so they are noted and refused.
template <typename To>
struct double_to_integer {
  static bool valid(double v) {
    constexpr double lower = static_cast<double>(std::numeric_limits<To>::min());
    constexpr double upper = -lower;  // the first value past the top of the range
    return (v >= lower || v > lower - 1) && v < upper;
  }
  bool saw_invalid = false;
  To operator()(double v) {
    const bool ok = valid(v);
    saw_invalid |= !ok;
    return ok ? static_cast<To>(v) : To(0);
  }
};

template <typename From, typename To, typename Convert>
void fill_row_major(SEXP data, From* (*r_data)(SEXP), void* buffer,
                    const std::vector<std::int64_t>& shape, Convert& convert) {
  quarn::column_to_row_major(r_data(data), static_cast<To*>(buffer), shape.data(),
                             shape.size(), convert);
}

std::string format_double(double v) {
  if (ISNA(v)) return "NA";
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Inf" : "-Inf";
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", v);
  return text;
}

template <typename To>
[[noreturn]] void stop_invalid_integer(SEXP data, const char* type, const char* name) {
  const double* values = REAL(data);
  const double* bad =
      std::find_if_not(values, values + Rf_xlength(data), double_to_integer<To>::valid);
  cpp11::stop(
      "Input '%s' holds %s, which has no %s value. Values for an %s input must be finite "
      "and within its range.",
      name, format_double(*bad).c_str(), type, type);
}

const char* const na_message = "NA values are not supported in ONNX model inputs.";

bool has_na(SEXP data) {
  if (TYPEOF(data) != INTSXP && TYPEOF(data) != LGLSXP) return false;
  const int* values = TYPEOF(data) == INTSXP ? INTEGER(data) : LOGICAL(data);
  const R_xlen_t n = Rf_xlength(data);
  return std::find(values, values + n, NA_INTEGER) != values + n;
}

// A failed element type or R type check; missing values are reported first.
template <typename... Args>
[[noreturn]] void stop_after_na_check(SEXP data, const char* message, Args... args) {
  if (has_na(data)) cpp11::stop(na_message);
  cpp11::stop(message, args...);
}

// Calls `f` with a value of the C++ type that holds one element of a `code` tensor, for
// the types quarn converts; returns false, without calling it, for the others.
template <typename F>
constexpr bool visit_element_cpp_type(int code, F&& f) {
  switch (code) {
    case ONNX_TENSOR_ELEMENT_DATA_TYPE_FLOAT:
      f(float{});
      return true;
    case ONNX_TENSOR_ELEMENT_DATA_TYPE_DOUBLE:
      f(double{});
      return true;
    case ONNX_TENSOR_ELEMENT_DATA_TYPE_INT32:
      f(std::int32_t{});
      return true;
    case ONNX_TENSOR_ELEMENT_DATA_TYPE_INT64:
      f(std::int64_t{});
      return true;
    case ONNX_TENSOR_ELEMENT_DATA_TYPE_BOOL:
      f(bool{});
      return true;
    default:
      return false;
  }
}

constexpr std::size_t element_cpp_size(int code) {
  std::size_t size = 0;
  visit_element_cpp_type(code, [&size](auto element) { size = sizeof element; });
  return size;
}

// The table decides which types are converted; the visitor above must agree with it.
constexpr bool cpp_types_match_table() {
  for (const quarn::element_type& type : quarn::element_types) {
    const bool converted = type.feedable || quarn::is_returnable(type);
    const std::size_t size = element_cpp_size(type.code);
    if (converted ? size != type.size : size != 0) return false;
  }
  return true;
}
static_assert(
    cpp_types_match_table(),
    "visit_element_cpp_type() must handle exactly the types element_types converts");

const std::string& feedable_type_list() {
  static const std::string list =
      quarn::list_element_types([](const quarn::element_type& t) { return t.feedable; });
  return list;
}

const std::string& returnable_type_list() {
  static const std::string list = quarn::list_element_types(quarn::is_returnable);
  return list;
}

// Converts R data into `buffer` in row-major order; throws on NA or invalid values.
void convert_input(SEXP data, const quarn::element_type& type, void* buffer,
                   const std::vector<std::int64_t>& shape, const char* name) {
  bool saw_na = false;
  visit_element_cpp_type(type.code, [&](auto element) {
    using T = decltype(element);
    if constexpr (std::is_same_v<T, bool>) {
      int_to_bool convert;
      fill_row_major<int, bool>(data, TYPEOF(data) == LGLSXP ? LOGICAL : INTEGER, buffer,
                                shape, convert);
      saw_na = convert.saw_na;
    } else if (TYPEOF(data) == REALSXP) {
      if constexpr (std::is_integral_v<T>) {
        double_to_integer<T> convert;
        fill_row_major<double, T>(data, REAL, buffer, shape, convert);
        if (convert.saw_invalid) stop_invalid_integer<T>(data, type.name, name);
      } else {
        from_double<T> convert;
        fill_row_major<double, T>(data, REAL, buffer, shape, convert);
      }
    } else {
      from_int<T> convert;
      fill_row_major<int, T>(data, INTEGER, buffer, shape, convert);
      saw_na = convert.saw_na;
    }
  });
  if (saw_na) cpp11::stop(na_message);
}

// Integers feed every type; numbers the numeric ones, logicals bool.
bool accepts_r_type(const quarn::element_type& type, SEXP data) {
  const int r_type = TYPEOF(data);
  if (r_type == INTSXP) return true;
  return r_type == (type.kind == quarn::element_kind::boolean ? LGLSXP : REALSXP);
}

// One R input vector as a tensor over buffer `position` of `buffers`, which the caller
// keeps alive as long as the tensor.
Ort::Value r_to_tensor(SEXP data, const std::vector<std::int64_t>& shape, int type_code,
                       const OrtMemoryInfo* memory_info, borrowed_buffers& buffers,
                       std::size_t position, const char* name) {
  std::int64_t expected = 1;
  bool too_many = false;
  for (std::int64_t dim : shape)
    too_many |= __builtin_mul_overflow(expected, dim, &expected);
  if (too_many) cpp11::stop("Input shape has more elements than can be addressed.");

  const R_xlen_t actual = Rf_xlength(data);
  if (actual != expected) {
    cpp11::stop("Input has %lld elements but shape requires %lld.",
                static_cast<long long>(actual), static_cast<long long>(expected));
  }
  for (std::size_t k = 0; k < shape.size(); ++k) {
    if (shape[k] < 0) {
      cpp11::stop("Input shape must not have negative sizes, but dimension %d is %lld.",
                  static_cast<int>(k + 1), static_cast<long long>(shape[k]));
    }
  }

  const quarn::element_type* type = quarn::find_element_type(type_code);
  if (!type || !type->feedable) {
    stop_after_na_check(data, "Unsupported input tensor type (code %d). Supported: %s.",
                        type_code, feedable_type_list().c_str());
  }
  if (!accepts_r_type(*type, data)) {
    stop_after_na_check(data, type->kind == quarn::element_kind::boolean
                                  ? "Input must be logical or integer."
                                  : "Input must be numeric or integer.");
  }

  const std::size_t bytes = static_cast<std::size_t>(expected) * type->size;
  void* buffer = buffers.reserve(position, bytes);
  convert_input(data, *type, buffer, shape, name);

  return Ort::Value::CreateTensor(memory_info, buffer, bytes, shape.data(), shape.size(),
                                  static_cast<ONNXTensorElementDataType>(type_code));
}

// ---- Outputs -------------------------------------------------------------------------

// What one output becomes; gathered, and every refusal raised, before any R object is
// made, so that making them needs no C++ exception.
struct output_plan {
  int code;
  SEXPTYPE r_type;
  std::vector<std::int64_t> shape;
  R_xlen_t count;
  const void* data;
};

output_plan plan_output(Ort::ConstValue value) {
  const Ort::TensorTypeAndShapeInfo info = value.GetTensorTypeAndShapeInfo();
  output_plan plan{static_cast<int>(info.GetElementType()), NILSXP, info.GetShape(), 1,
                   nullptr};
  for (std::int64_t dim : plan.shape) {
    if (dim < 0 || dim > INT_MAX) {
      cpp11::stop("Output has a dimension of size %lld, which an R array can't hold.",
                  static_cast<long long>(dim));
    }
    plan.count *= dim;
  }
  const quarn::element_type* type = quarn::find_element_type(plan.code);
  if (!type || !quarn::is_returnable(*type)) {
    cpp11::stop("Unsupported output tensor type (code %d). Supported: %s.", plan.code,
                returnable_type_list().c_str());
  }
  plan.r_type = type->r_type;
  plan.data = value.GetTensorRawData();
  return plan;
}

// A large R vector often lies on pages the system has yet to provide, and providing
// them one fault at a time costs more than filling them. Asking for them all at once
// is cheaper; where the system can't, the writes fault them in as before.
void prefault_for_writing(void* data, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
  constexpr std::size_t min_bytes = std::size_t{1} << 20;
  if (bytes < min_bytes) return;
  const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const std::uintptr_t begin = reinterpret_cast<std::uintptr_t>(data);
  // Only whole pages inside the vector.
  const std::uintptr_t first = (begin + page - 1) & ~(page - 1);
  const std::uintptr_t last = (begin + bytes) & ~(page - 1);
  if (first < last)
    madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE);
#else
  (void)data;
  (void)bytes;
#endif
}

template <typename From, typename To, typename Convert>
void fill_column_major(const output_plan& plan, To* out, Convert convert) {
  quarn::row_to_column_major(static_cast<const From*>(plan.data), out, plan.shape.data(),
                             plan.shape.size(), convert);
}

// Plain R API calls only: the caller runs this under one unwind_protect.
SEXP plan_to_r(const output_plan& plan) {
  SEXP out = PROTECT(Rf_allocVector(plan.r_type, plan.count));
  prefault_for_writing(DATAPTR(out),
                       static_cast<std::size_t>(plan.count) *
                           (plan.r_type == REALSXP ? sizeof(double) : sizeof(int)));
  visit_element_cpp_type(plan.code, [&](auto element) {
    using T = decltype(element);
    switch (plan.r_type) {
      case REALSXP:
        fill_column_major<T>(plan, REAL(out), [](T v) { return static_cast<double>(v); });
        break;
      case INTSXP:
        fill_column_major<T>(plan, INTEGER(out), [](T v) { return static_cast<int>(v); });
        break;
      case LGLSXP:
        // Read as bytes: any byte but 0 must become TRUE, never another integer.
        fill_column_major<std::uint8_t>(
            plan, LOGICAL(out), [](std::uint8_t v) { return static_cast<int>(v != 0); });
        break;
    }
  });
  // A scalar stays a plain length-one vector: R has no zero-length dim.
  if (!plan.shape.empty()) {
    SEXP dim = PROTECT(Rf_allocVector(INTSXP, static_cast<R_xlen_t>(plan.shape.size())));
    int* dims = INTEGER(dim);
    for (std::size_t k = 0; k < plan.shape.size(); ++k) {
      dims[k] = static_cast<int>(plan.shape[k]);
    }
    Rf_setAttrib(out, R_DimSymbol, dim);
    UNPROTECT(1);
  }
  UNPROTECT(1);
  return out;
}

void check_length(R_xlen_t length, const char* argument, R_xlen_t n_inputs) {
  if (length < n_inputs) {
    cpp11::stop("`%s` has %lld elements but `inputs` has %lld; give one per input.",
                argument, static_cast<long long>(length),
                static_cast<long long>(n_inputs));
  }
}

// One run, once the arguments have been checked and the runtime is known to be loaded.
SEXP run_session(SEXP session, SEXP inputs, SEXP shapes, SEXP input_names,
                 SEXP input_types, SEXP output_names) {
  quarn::check_is_external_pointer(session);
  // A forked child has the session's memory but none of the runtime's threads: nothing
  // of it is touched there.
  quarn::session_object* object =
      quarn::find_handle_object<quarn::session_object>(session);
  if (object && object->made_in != quarn::current_process()) {
    cpp11::stop(
        "This session handle was made in another process. Create it again in this "
        "process.");
  }

  const R_xlen_t n_in = Rf_xlength(inputs);
  const R_xlen_t n_out = Rf_xlength(output_names);
  // Nothing is read past the end of the per-input arguments.
  check_length(Rf_xlength(shapes), "shapes", n_in);
  check_length(Rf_xlength(input_names), "input_names", n_in);
  check_length(Rf_xlength(input_types), "input_types", n_in);

  const OrtMemoryInfo* memory_info = quarn::cpu_memory_info();

  // Declared before the tensors that refer to them, and the outputs that may (a model
  // can pass an input through), so they are given back after them.
  borrowed_buffers buffers(object);
  value_array input_values(n_in);
  run_array<const char*> input_name_ptrs(n_in);
  std::vector<std::int64_t> shape;

  for (R_xlen_t i = 0; i < n_in; ++i) {
    SEXP data = VECTOR_ELT(inputs, i);
    SEXP r_shape = VECTOR_ELT(shapes, i);
    if (TYPEOF(r_shape) != INTSXP) throw cpp11::type_error(INTSXP, TYPEOF(r_shape));
    const int* dims = INTEGER(r_shape);
    shape.assign(dims, dims + Rf_xlength(r_shape));
    input_name_ptrs[i] = utf8_name(STRING_ELT(input_names, i));
    input_values[i] =
        r_to_tensor(data, shape, INTEGER(input_types)[i], memory_info, buffers,
                    static_cast<std::size_t>(i), input_name_ptrs[i])
            .release();
  }

  run_array<const char*> output_name_ptrs(n_out);
  for (R_xlen_t i = 0; i < n_out; ++i) {
    output_name_ptrs[i] = utf8_name(STRING_ELT(output_names, i));
  }

  Ort::Session& s = quarn::handle_object<quarn::session_object>(session).session;
  value_array outputs(n_out);
  // Run options of its own, so that Ctrl-C can ask this run to stop.
  Ort::RunOptions run_options;
  Ort::Status status{nullptr};  // owned, so a run ended by an interrupt releases it
  bool interrupted = false;
  {
    quarn::interrupt_guard guard(run_options);
    status = Ort::Status(
        Ort::GetApi().Run(s, run_options, input_name_ptrs.data(), input_values.data(),
                          static_cast<std::size_t>(n_in), output_name_ptrs.data(),
                          static_cast<std::size_t>(n_out), outputs.data()));
    interrupted = guard.interrupted();
  }
  // Interrupted, the run gives no result even when it managed to finish.
  if (interrupted) throw quarn::interrupted();
  Ort::ThrowOnError(status.release());

  run_array<output_plan> plans(n_out);
  for (R_xlen_t i = 0; i < n_out; ++i)
    plans[i] = plan_output(Ort::ConstValue{outputs[i]});

  // One protected stretch for every R object of the result: R's errors (running out of
  // memory) still unwind through the tensors above, at the cost of one R context.
  return cpp11::unwind_protect([&] {
    SEXP result = PROTECT(Rf_allocVector(VECSXP, n_out));
    // The names are the very strings given, encoding and all.
    SEXP names = Rf_allocVector(STRSXP, n_out);
    Rf_setAttrib(result, R_NamesSymbol, names);
    for (R_xlen_t i = 0; i < n_out; ++i) {
      SET_STRING_ELT(names, i, STRING_ELT(output_names, i));
      SET_VECTOR_ELT(result, i, plan_to_r(plans[i]));
    }
    UNPROTECT(1);
    return result;
  });
}

}  // namespace

[[cpp11::register]] SEXP onnx_run_(SEXP session, SEXP inputs, SEXP shapes,
                                   SEXP input_names, SEXP input_types,
                                   SEXP output_names) {
  // The arguments stay plain SEXPs, which .Call keeps alive, rather than cpp11 views
  // that would each enter and leave cpp11's protection list on every run; their types
  // are checked as the views would, before anything else.
  quarn::check_storage_type(inputs, VECSXP);
  quarn::check_storage_type(shapes, VECSXP);
  quarn::check_storage_type(input_names, STRSXP);
  quarn::check_storage_type(input_types, INTSXP);
  quarn::check_storage_type(output_names, STRSXP);
  onnx_check_api();
  return quarn::calling_runtime([&] {
    return run_session(session, inputs, shapes, input_names, input_types, output_names);
  });
}
