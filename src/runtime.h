// The runtime loader and what it keeps of the loaded runtime (runtime.cpp).
#pragma once

#include <cstdint>
#include <string>

#include "cpp11/sexp.hpp"
#include "ort.h"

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

}  // namespace quarn

// Makes an environment handle.
SEXP onnx_create_env();
