// Running a session (inference.cpp).
#pragma once

#include "cpp11/sexp.hpp"

// `inputs` and `shapes` are lists, `input_names` and `output_names` character vectors and
// `input_types` an integer vector; onnx_run_ checks their storage types first.
SEXP onnx_run_(SEXP session, SEXP inputs, SEXP shapes, SEXP input_names, SEXP input_types,
               SEXP output_names);
