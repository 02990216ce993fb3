// What a session's inputs and outputs are (introspection.cpp).
#pragma once

#include "cpp11/integers.hpp"
#include "cpp11/list.hpp"
#include "cpp11/logicals.hpp"
#include "cpp11/strings.hpp"

// Each function takes a session handle, asks the runtime at the time of the call, and returns
// either a count or an R vector or list with one element per input or output, in the session's own
// order.
int onnx_session_input_count(SEXP session);
int onnx_session_output_count(SEXP session);
cpp11::writable::strings onnx_session_input_names(SEXP session);
cpp11::writable::strings onnx_session_output_names(SEXP session);
cpp11::writable::integers onnx_session_input_types(SEXP session);
cpp11::writable::integers onnx_session_output_types(SEXP session);
cpp11::writable::list onnx_session_input_shapes(SEXP session);
cpp11::writable::list onnx_session_output_shapes(SEXP session);
cpp11::writable::logicals onnx_session_input_optional(SEXP session);
