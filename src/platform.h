// The operating system services quarn needs: opening a shared library by path, looking
// up a symbol in it and closing it; turning UTF-8 paths into the system's path
// characters; the process id. Plain C++ with no R or runtime dependency,
// so a small program can drive it on its own (tools/check-windows-wine).
#pragma once

#include <cstdint>
#include <string>

namespace quarn {
namespace platform {

// An opened shared library (a module handle on Windows); null for none.
using library_handle = void*;

// Opens the shared library at a UTF-8 path; null when it cannot be opened, whatever
// the reason (a path that is not valid UTF-8 included).
library_handle open_library(const std::string& utf8_path);
// The address of an exported symbol, or null.
void* find_symbol(library_handle library, const char* name);
void close_library(library_handle library);

// Path text as the system's wide file functions and ONNX Runtime's ORTCHAR_T take it:
// UTF-16 on Windows, the UTF-8 bytes unchanged elsewhere.
#ifdef _WIN32
using native_string = std::wstring;
#else
using native_string = std::string;
#endif

// Throws std::invalid_argument when `utf8` is not valid UTF-8: a path must never be
// turned into another one by replacing what cannot be converted.
native_string to_native_string(const std::string& utf8);

// This process's id: a child forked from it has another.
std::int64_t current_process_id();

}  // namespace platform
}  // namespace quarn
