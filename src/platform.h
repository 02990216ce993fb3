// The operating system services quarn needs: opening a shared library by path, looking
// up a symbol in it and closing it; turning UTF-8 paths into the system's path
// characters; opening files by UTF-8 path. Plain C++ with no R or runtime dependency,
// so a small program can drive it on its own (tools/check-windows-wine).
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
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

struct file_closer {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using file_ptr = std::unique_ptr<std::FILE, file_closer>;

// Opens a regular file by UTF-8 path for reading bytes. Null when it cannot be opened
// or is no regular file: a directory opens as a stream on some systems, and opening a
// named pipe would wait for a writer.
file_ptr open_regular_file(const std::string& utf8_path);
// The size in bytes of an opened file, or -1.
std::int64_t file_size(std::FILE* file);

// This process's id: a child forked from it has another.
std::int64_t current_process_id();

}  // namespace platform
}  // namespace quarn
