#include "platform.h"

#include <atomic>
#include <climits>
#include <stdexcept>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <dlfcn.h>
#include <pthread.h>
#include <unistd.h>
#endif

namespace quarn {
namespace platform {

#ifdef _WIN32

namespace {

// False when `utf8` is not valid UTF-8 or too long for the conversion call.
bool utf8_to_wide(const std::string& utf8, std::wstring& wide) {
  wide.clear();
  if (utf8.empty()) return true;
  if (utf8.size() > static_cast<std::size_t>(INT_MAX)) return false;
  const int length = static_cast<int>(utf8.size());
  const int n =
      MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, nullptr, 0);
  if (n <= 0) return false;
  wide.resize(static_cast<std::size_t>(n));
  return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, &wide[0],
                             n) == n;
}

}  // namespace

// The wide call: LoadLibraryA would read the UTF-8 bytes in the ANSI code page and
// miss (or find another) library whenever the path is not plain ASCII.
library_handle open_library(const std::string& utf8_path) {
  std::wstring wide;
  if (!utf8_to_wide(utf8_path, wide)) return nullptr;
  return reinterpret_cast<library_handle>(LoadLibraryW(wide.c_str()));
}

void* find_symbol(library_handle library, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

void close_library(library_handle library) { FreeLibrary(static_cast<HMODULE>(library)); }

std::int64_t current_process_id() { return GetCurrentProcessId(); }

native_string to_native_string(const std::string& utf8) {
  std::wstring wide;
  if (!utf8_to_wide(utf8, wide)) {
    throw std::invalid_argument("Path is not valid UTF-8: " + utf8);
  }
  return wide;
}

#else

library_handle open_library(const std::string& utf8_path) {
  // RTLD_LOCAL keeps the runtime's symbols out of the global namespace, so they never
  // stand in for ours. RTLD_NODELETE keeps its code mapped after dlclose(): the
  // runtime's worker threads and thread-local destructors may still run it, and objects
  // of an unloaded runtime are only ever abandoned, never touched.
  return dlopen(utf8_path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
}

void* find_symbol(library_handle library, const char* name) {
  return dlsym(library, name);
}

void close_library(library_handle library) { dlclose(library); }

namespace {

// The id is asked for on every run, and a system call costs more than a small model's
// run; it changes only in a forked child, which the fork handler tells. The handler
// goes with this library should it ever be closed.
std::atomic<std::int64_t> process_id_cache{getpid()};
void refresh_process_id() { process_id_cache.store(getpid()); }
const bool process_id_tracked = pthread_atfork(nullptr, nullptr, refresh_process_id) == 0;

}  // namespace

std::int64_t current_process_id() {
  return process_id_tracked ? process_id_cache.load(std::memory_order_relaxed) : getpid();
}

native_string to_native_string(const std::string& utf8) { return utf8; }

#endif

}  // namespace platform
}  // namespace quarn
