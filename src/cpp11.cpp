// The .Call routines R registers, in the form cpp11::cpp_register() generates, except
// that int arguments go through as_int_arg() and onnx_run_'s vectors through as_view()
// (see below).
// clang-format off

#include "cpp11/declarations.hpp"
#include <R_ext/Visibility.h>

#include "quarn.h"

// cpp11's BEGIN_CPP11 zero-fills its 8 KB message buffer on every call, a cost every
// run would pay; a message needs only the first byte and the last to start as zero.
#undef BEGIN_CPP11
// Opens the try block that END_CPP11 closes, so a wrapper needs both. END_CPP11 copies an
// exception's message into buf and raises an R error when buf[0] is no longer zero; the zero in
// the last byte ends a message that fills the buffer. err holds the token of an R unwind that has
// to continue once the C++ destructors have run.
#define BEGIN_CPP11                     \
  SEXP err = R_NilValue;                \
  char buf[CPP11_ERROR_BUFSIZE];        \
  buf[0] = '\0';                        \
  buf[CPP11_ERROR_BUFSIZE - 1] = '\0';  \
  try {

namespace {
// cpp11's int conversion, refusing doubles it would otherwise narrow with undefined
// behaviour: infinities and whole numbers outside R's integer range.
int as_int_arg(SEXP x) {
  // Other types and lengths go straight to cpp11, which converts them or raises its own error.
  if (Rf_isReal(x) && Rf_xlength(x) == 1) {
    const double value = REAL_ELT(x, 0);
    // NA and NaN fail every comparison, so they are let through first and left to cpp11. The
    // negated range then catches both infinities as well. The lower bound is -INT_MAX because R
    // keeps INT_MIN for NA_integer_: 2147483647 passes, while 2147483648 and -2147483648 throw.
    if (!ISNAN(value) && !(value >= -INT_MAX && value <= INT_MAX)) {
      throw std::length_error("Expected single integer value within R's integer range");
    }
  }
  return cpp11::as_cpp<cpp11::decay_t<int>>(x);
}

// cpp11's view check (list, character, integer) without the view: onnx_run_ reads the
// vectors directly, which spares each run the views' protection.
SEXP as_view(SEXP x, SEXPTYPE type) {
  // The match is exact, with no coercion: a double vector is refused where INTSXP is asked for,
  // and NULL does not pass as an empty list.
  if (TYPEOF(x) != type) throw cpp11::type_error(type, TYPEOF(x));
  // Returned without protection of its own: x is an argument of the .Call, which R keeps alive
  // until the call returns.
  return x;
}
}  // namespace

// runtime.cpp
SEXP onnx_create_env();
// C linkage stops the C++ exception specification of names, and the try block keeps C++ exceptions
// from crossing into R's C code.
extern "C" SEXP _quarn_onnx_create_env() {
  BEGIN_CPP11
    return cpp11::as_sexp(onnx_create_env());
  END_CPP11
}
// session.cpp
extern "C" SEXP _quarn_onnx_create_session(SEXP env, SEXP model_path, SEXP provider, SEXP cache_dir, SEXP num_threads, SEXP opt_level) {
  // The conversions run inside the try block, so an unsuitable string or number becomes an R error
  // before onnx_create_session is entered. C++ doesn't fix the order in which arguments are
  // evaluated, so with two bad arguments either may be the one reported.
  BEGIN_CPP11
    return cpp11::as_sexp(onnx_create_session(cpp11::as_cpp<cpp11::decay_t<SEXP>>(env), cpp11::as_cpp<cpp11::decay_t<std::string>>(model_path), cpp11::as_cpp<cpp11::decay_t<std::string>>(provider), cpp11::as_cpp<cpp11::decay_t<std::string>>(cache_dir), as_int_arg(num_threads), as_int_arg(opt_level)));
  END_CPP11
}
// runtime.cpp
extern "C" SEXP _quarn_onnx_is_loaded() {
  BEGIN_CPP11
    return cpp11::as_sexp(onnx_is_loaded());
  END_CPP11
}
// runtime.cpp
extern "C" SEXP _quarn_onnx_load_lib(SEXP path) {
  BEGIN_CPP11
    return cpp11::as_sexp(onnx_load_lib(cpp11::as_cpp<cpp11::decay_t<std::string>>(path)));
  END_CPP11
}
// inference.cpp
extern "C" SEXP _quarn_onnx_run_(SEXP session, SEXP inputs, SEXP shapes, SEXP input_names, SEXP input_types, SEXP output_names) {
  // Only the storage type of the five vectors is checked at this point; their lengths and the
  // contents of the lists pass through unexamined.
  BEGIN_CPP11
    return cpp11::as_sexp(onnx_run_(cpp11::as_cpp<cpp11::decay_t<SEXP>>(session), as_view(inputs, VECSXP), as_view(shapes, VECSXP), as_view(input_names, STRSXP), as_view(input_types, INTSXP), as_view(output_names, STRSXP)));
  END_CPP11
}
// introspection.cpp
extern "C" SEXP _quarn_onnx_session_input_count(SEXP session) {
  // The session handle is handed on as the SEXP it came in as, here and in the other session
  // queries below, so this layer does not check it.
  BEGIN_CPP11
    return cpp11::as_sexp(onnx_session_input_count(cpp11::as_cpp<cpp11::decay_t<SEXP>>(session)));
  END_CPP11
}
// introspection.cpp
extern "C" SEXP _quarn_onnx_session_input_names(SEXP session) {
  BEGIN_CPP11
    return cpp11::as_sexp(onnx_session_input_names(cpp11::as_cpp<cpp11::decay_t<SEXP>>(session)));
  END_CPP11
}
// introspection.cpp
extern "C" SEXP _quarn_onnx_session_input_optional(SEXP session) {
  BEGIN_CPP11
    return cpp11::as_sexp(onnx_session_input_optional(cpp11::as_cpp<cpp11::decay_t<SEXP>>(session)));
  END_CPP11
}
// introspection.cpp
extern "C" SEXP _quarn_onnx_session_input_shapes(SEXP session) {
  BEGIN_CPP11
    return cpp11::as_sexp(onnx_session_input_shapes(cpp11::as_cpp<cpp11::decay_t<SEXP>>(session)));
  END_CPP11
}
// introspection.cpp
extern "C" SEXP _quarn_onnx_session_input_types(SEXP session) {
  BEGIN_CPP11
    return cpp11::as_sexp(onnx_session_input_types(cpp11::as_cpp<cpp11::decay_t<SEXP>>(session)));
  END_CPP11
}
// introspection.cpp
extern "C" SEXP _quarn_onnx_session_output_count(SEXP session) {
  BEGIN_CPP11
    return cpp11::as_sexp(onnx_session_output_count(cpp11::as_cpp<cpp11::decay_t<SEXP>>(session)));
  END_CPP11
}
// introspection.cpp
extern "C" SEXP _quarn_onnx_session_output_names(SEXP session) {
  BEGIN_CPP11
    return cpp11::as_sexp(onnx_session_output_names(cpp11::as_cpp<cpp11::decay_t<SEXP>>(session)));
  END_CPP11
}
// introspection.cpp
extern "C" SEXP _quarn_onnx_session_output_shapes(SEXP session) {
  BEGIN_CPP11
    return cpp11::as_sexp(onnx_session_output_shapes(cpp11::as_cpp<cpp11::decay_t<SEXP>>(session)));
  END_CPP11
}
// introspection.cpp
extern "C" SEXP _quarn_onnx_session_output_types(SEXP session) {
  BEGIN_CPP11
    return cpp11::as_sexp(onnx_session_output_types(cpp11::as_cpp<cpp11::decay_t<SEXP>>(session)));
  END_CPP11
}
// runtime.cpp
extern "C" SEXP _quarn_onnx_unload_lib() {
  BEGIN_CPP11
    onnx_unload_lib();
    // onnx_unload_lib has no result to convert, but a .Call routine must return a SEXP, so success
    // gives NULL.
    return R_NilValue;
  END_CPP11
}
// runtime.cpp
extern "C" SEXP _quarn_onnx_version() {
  BEGIN_CPP11
    return cpp11::as_sexp(onnx_version());
  END_CPP11
}

extern "C" {
// The number in each row must equal the wrapper's parameter count, such as 6 for _quarn_onnx_run_,
// because R checks calls against it. The cast to DL_FUNC drops the signature, so the compiler
// can't notice a mismatch. R reads rows until the NULL name, which must stay last.
static const R_CallMethodDef CallEntries[] = {
    {"_quarn_onnx_create_env",              (DL_FUNC) &_quarn_onnx_create_env,              0},
    {"_quarn_onnx_create_session",          (DL_FUNC) &_quarn_onnx_create_session,          6},
    {"_quarn_onnx_is_loaded",               (DL_FUNC) &_quarn_onnx_is_loaded,               0},
    {"_quarn_onnx_load_lib",                (DL_FUNC) &_quarn_onnx_load_lib,                1},
    {"_quarn_onnx_run_",                    (DL_FUNC) &_quarn_onnx_run_,                    6},
    {"_quarn_onnx_session_input_count",     (DL_FUNC) &_quarn_onnx_session_input_count,     1},
    {"_quarn_onnx_session_input_names",     (DL_FUNC) &_quarn_onnx_session_input_names,     1},
    {"_quarn_onnx_session_input_optional",  (DL_FUNC) &_quarn_onnx_session_input_optional,  1},
    {"_quarn_onnx_session_input_shapes",    (DL_FUNC) &_quarn_onnx_session_input_shapes,    1},
    {"_quarn_onnx_session_input_types",     (DL_FUNC) &_quarn_onnx_session_input_types,     1},
    {"_quarn_onnx_session_output_count",    (DL_FUNC) &_quarn_onnx_session_output_count,    1},
    {"_quarn_onnx_session_output_names",    (DL_FUNC) &_quarn_onnx_session_output_names,    1},
    {"_quarn_onnx_session_output_shapes",   (DL_FUNC) &_quarn_onnx_session_output_shapes,   1},
    {"_quarn_onnx_session_output_types",    (DL_FUNC) &_quarn_onnx_session_output_types,    1},
    {"_quarn_onnx_unload_lib",              (DL_FUNC) &_quarn_onnx_unload_lib,              0},
    {"_quarn_onnx_version",                 (DL_FUNC) &_quarn_onnx_version,                 0},
    {NULL, NULL, 0}
};
}

// R finds this function by name when it loads the library, so the part after R_init_ must match
// the library's name, and the symbol must stay visible even when others are hidden by default.
extern "C" attribute_visible void R_init_quarn(DllInfo* dll){
  // The NULLs stand for the .C, .Fortran and .External tables, which have no entries.
  R_registerRoutines(dll, NULL, CallEntries, NULL, NULL);
  // Turns off the search through the library's exported symbols, so a routine missing from
  // CallEntries can't be found by name.
  R_useDynamicSymbols(dll, FALSE);
  // Makes .Call accept these routines only as symbol objects, not as character strings.
  R_forceSymbols(dll, TRUE);
}
