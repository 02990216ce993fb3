// Session creation (session.cpp).
#pragma once

#include <string>

#include "cpp11/sexp.hpp"

namespace quarn {
// The most threads a session may be given: more logical processors than any system
// Linux (8192) or Windows (2048) runs on, so that no real machine is limited by it.
// R's onnx_session() checks the same bound.
constexpr int max_threads = 8192;
}  // namespace quarn

// `num_threads` and `opt_level` are ints, converted by quarn::as_int_argument().
SEXP onnx_create_session(SEXP env, std::string model_path, std::string provider,
                         std::string cache_dir, SEXP num_threads, SEXP opt_level);
