#include "mapped_file.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>

#include "platform.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quarn {

const char* describe_file_kind(file_kind kind) {
  switch (kind) {
    case file_kind::regular:
      return "a regular file";
    case file_kind::directory:
      return "a directory";
    case file_kind::fifo:
      return "a named pipe (FIFO)";
    case file_kind::character_device:
      return "a character device";
    case file_kind::block_device:
      return "a block device";
    case file_kind::socket:
      return "a socket";
    default:
      return "a special file";
  }
}

namespace {
// An empty file has no mapping; its views point here, so that data() is never null.
const char empty_file_byte = 0;
}  // namespace

#ifndef _WIN32

// ---- POSIX: mmap, paged in by a fault handler -----------------------------------

namespace {

// Views are made readable a chunk at a time, and at most `window_chunks` chunks are
// readable at once: the oldest is given back when another is needed. A reader copying
// a file sequentially so holds at most a megabyte of it; the handler runs once per
// chunk. A multiple of every page size in use (4, 16 and 64 KB).
constexpr std::size_t chunk_size = 256 * 1024;
constexpr std::size_t window_chunks = 4;

file_kind kind_of(mode_t mode) {
  if (S_ISREG(mode)) return file_kind::regular;
  if (S_ISDIR(mode)) return file_kind::directory;
  if (S_ISFIFO(mode)) return file_kind::fifo;
  if (S_ISCHR(mode)) return file_kind::character_device;
  if (S_ISBLK(mode)) return file_kind::block_device;
  if (S_ISSOCK(mode)) return file_kind::socket;
  return file_kind::other;
}

[[noreturn]] void throw_system_error(int error) {
  const auto why = error == ENOENT || error == ENOTDIR ? file_error::reason::missing
                                                       : file_error::reason::unreadable;
  throw file_error(why, std::strerror(error));
}

struct file_descriptor {
  int fd;
  ~file_descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

struct view {
  std::string path;
  char* base = nullptr;  // null for an empty file
  std::size_t size = 0;  // the file's size when it was mapped
  std::size_t mapped = 0;
  dev_t device = 0;
  ino_t inode = 0;
  // Set by the fault handler when a page lay past the file's end.
  std::atomic<bool> shrunk{false};
};

struct chunk_ref {
  std::size_t view;
  std::size_t chunk;
};

// A lock the fault handler may take: no system call, no allocation.
class spin_guard {
 public:
  explicit spin_guard(std::atomic_flag& flag) : flag_(flag) {
    while (flag_.test_and_set(std::memory_order_acquire)) {
    }
  }
  ~spin_guard() { flag_.clear(std::memory_order_release); }

 private:
  std::atomic_flag& flag_;
};

// What SIGSEGV and SIGBUS did before our handler; faults that are not ours go there.
struct sigaction previous_segv;
struct sigaction previous_bus;

}  // namespace

struct mapped_files::impl {
  std::unique_ptr<view[]> views;
  std::size_t capacity;
  std::atomic<std::size_t> count{0};
  std::size_t page_size;

  // The readable chunks, a ring whose `window_next` slot is the oldest once full.
  chunk_ref window[window_chunks];
  std::size_t window_used = 0;
  std::size_t window_next = 0;
  std::atomic_flag lock = ATOMIC_FLAG_INIT;
  // A fault on a chunk that is already readable is a thread that lost the race to page
  // it in, and simply retries; the same address failing again is a genuine fault.
  char* stale_address = nullptr;
  int stale_faults = 0;

  // True when the fault at `address` was ours and has been dealt with, so that the
  // faulting instruction can run again.
  bool resolve_fault(int signal, char* address);
  bool window_holds(std::size_t view_index, std::size_t chunk) const;
  bool page_in(std::size_t view_index, std::size_t chunk);
  void give_back(const chunk_ref& ref);
  bool zero_past_end(view& v, char* address, std::size_t chunk);
  std::size_t chunk_length(const view& v, std::size_t chunk) const {
    return std::min(chunk_size, v.mapped - chunk * chunk_size);
  }
};

namespace {

std::atomic<mapped_files::impl*> active_files{nullptr};

void forward_fault(int signal, siginfo_t* info, void* context) {
  struct sigaction& previous = signal == SIGBUS ? previous_bus : previous_segv;
  if (previous.sa_flags & SA_SIGINFO) {
    previous.sa_sigaction(signal, info, context);
  } else if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
    previous.sa_handler(signal);
  } else {
    // The default action: put it back and let the fault recur, this time for good.
    struct sigaction fallback = {};
    fallback.sa_handler = SIG_DFL;
    sigaction(signal, &fallback, nullptr);
    if (info->si_code <= 0) raise(signal);  // sent, not a fault: it would not recur
  }
}

void on_fault(int signal, siginfo_t* info, void* context) {
  const int saved_errno = errno;
  mapped_files::impl* files = active_files.load(std::memory_order_acquire);
  const bool resolved =
      files != nullptr && files->resolve_fault(signal, static_cast<char*>(info->si_addr));
  errno = saved_errno;
  if (!resolved) forward_fault(signal, info, context);
}

void install_fault_handler() {
  struct sigaction action = {};
  action.sa_sigaction = on_fault;
  sigemptyset(&action.sa_mask);
  sigaddset(&action.sa_mask, SIGSEGV);
  sigaddset(&action.sa_mask, SIGBUS);
  // On the alternate stack where there is one: R catches C stack overflows there, and
  // such faults are passed on to it.
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigaction(SIGSEGV, &action, &previous_segv);
  sigaction(SIGBUS, &action, &previous_bus);
}

void remove_fault_handler() {
  sigaction(SIGSEGV, &previous_segv, nullptr);
  sigaction(SIGBUS, &previous_bus, nullptr);
}

}  // namespace

bool mapped_files::impl::resolve_fault(int signal, char* address) {
  spin_guard guard(lock);
  const std::size_t n = count.load(std::memory_order_acquire);
  for (std::size_t i = 0; i < n; ++i) {
    view& v = views[i];
    if (v.base == nullptr || address < v.base || address >= v.base + v.mapped) continue;
    const std::size_t chunk = static_cast<std::size_t>(address - v.base) / chunk_size;
    if (!window_holds(i, chunk)) {
      stale_faults = 0;
      return page_in(i, chunk);
    }
    if (signal == SIGBUS) {
      stale_faults = 0;
      return zero_past_end(v, address, chunk);
    }
    if (address != stale_address) {
      stale_address = address;
      stale_faults = 0;
    }
    return ++stale_faults <= 3;
  }
  return false;
}

bool mapped_files::impl::window_holds(std::size_t view_index, std::size_t chunk) const {
  for (std::size_t k = 0; k < window_used; ++k) {
    if (window[k].view == view_index && window[k].chunk == chunk) return true;
  }
  return false;
}

bool mapped_files::impl::page_in(std::size_t view_index, std::size_t chunk) {
  view& v = views[view_index];
  if (mprotect(v.base + chunk * chunk_size, chunk_length(v, chunk), PROT_READ) != 0) {
    return false;
  }
  if (window_used == window_chunks) {
    give_back(window[window_next]);
  } else {
    ++window_used;
  }
  window[window_next] = chunk_ref{view_index, chunk};
  window_next = (window_next + 1) % window_chunks;
  return true;
}

// The pages stay in the system's file cache; only this process lets go of them.
void mapped_files::impl::give_back(const chunk_ref& ref) {
  view& v = views[ref.view];
  char* start = v.base + ref.chunk * chunk_size;
  const std::size_t length = chunk_length(v, ref.chunk);
  mprotect(start, length, PROT_NONE);
  madvise(start, length, MADV_DONTNEED);
}

// The file shrank under a readable chunk: from the faulting page to the chunk's end,
// the view becomes zeros, and the file is marked changed.
bool mapped_files::impl::zero_past_end(view& v, char* address, std::size_t chunk) {
  char* page =
      v.base + static_cast<std::size_t>(address - v.base) / page_size * page_size;
  char* chunk_end = v.base + chunk * chunk_size + chunk_length(v, chunk);
  void* zeros = mmap(page, static_cast<std::size_t>(chunk_end - page), PROT_READ,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
  if (zeros == MAP_FAILED) return false;
  v.shrunk.store(true);
  return true;
}

std::string canonical_path(const std::string& path) {
  char* resolved = realpath(path.c_str(), nullptr);
  if (resolved == nullptr) throw_system_error(errno);
  std::string out(resolved);
  free(resolved);
  return out;
}

mapped_files::mapped_files(std::size_t capacity) : impl_(new impl) {
  impl_->views.reset(new view[capacity]);
  impl_->capacity = capacity;
  impl_->page_size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  impl* expected = nullptr;
  if (!active_files.compare_exchange_strong(expected, impl_.get())) {
    throw std::logic_error("only one set of mapped files may exist at a time");
  }
  install_fault_handler();
}

mapped_files::~mapped_files() {
  remove_fault_handler();
  active_files.store(nullptr);
  const std::size_t n = impl_->count.load();
  for (std::size_t i = 0; i < n; ++i) {
    view& v = impl_->views[i];
    if (v.base != nullptr) munmap(v.base, v.mapped);
  }
}

std::size_t mapped_files::add(const std::string& path) {
  impl& files = *impl_;
  const std::size_t index = files.count.load();
  if (index == files.capacity) throw std::logic_error("more mapped files than announced");

  struct stat named;
  if (stat(path.c_str(), &named) != 0) throw_system_error(errno);
  const file_kind kind = kind_of(named.st_mode);
  if (kind != file_kind::regular) {
    throw file_error(file_error::reason::not_regular, "", kind);
  }
  // Non-blocking, so that a pipe put in the file's place after the check above can't
  // hang the call; no links, since a canonical path has none.
  file_descriptor file{
      ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC)};
  if (file.fd < 0) {
    if (errno == ELOOP) throw file_error(file_error::reason::replaced, "");
    throw_system_error(errno);
  }
  struct stat opened;
  if (fstat(file.fd, &opened) != 0) throw_system_error(errno);
  if (!S_ISREG(opened.st_mode) || opened.st_dev != named.st_dev ||
      opened.st_ino != named.st_ino) {
    throw file_error(file_error::reason::replaced, "");
  }
  const std::uint64_t size = static_cast<std::uint64_t>(opened.st_size);
  const std::uint64_t largest = static_cast<std::uint64_t>(PTRDIFF_MAX) - files.page_size;
  if (opened.st_size < 0 || size > largest) {
    throw file_error(file_error::reason::too_big, "larger than the address space");
  }

  view& v = files.views[index];
  v.path = path;
  v.size = static_cast<std::size_t>(size);
  v.device = opened.st_dev;
  v.inode = opened.st_ino;
  if (v.size > 0) {
    v.mapped = (v.size + files.page_size - 1) / files.page_size * files.page_size;
    // Nothing readable yet: the fault handler pages it in as it is read.
    void* base = mmap(nullptr, v.mapped, PROT_NONE, MAP_PRIVATE, file.fd, 0);
    if (base == MAP_FAILED) {
      const int error = errno;
      // EINVAL: a length the address space can't take (valgrind's, for one).
      if (error == ENOMEM || error == EOVERFLOW || error == EFBIG || error == EINVAL) {
        throw file_error(file_error::reason::too_big, std::strerror(error));
      }
      throw_system_error(error);
    }
    v.base = static_cast<char*>(base);
  }
  files.count.store(index + 1, std::memory_order_release);
  return index;
}

const char* mapped_files::data(std::size_t i) const {
  const view& v = impl_->views[i];
  return v.base != nullptr ? v.base : &empty_file_byte;
}

std::size_t mapped_files::size(std::size_t i) const { return impl_->views[i].size; }

bool mapped_files::changed(std::size_t i) const {
  const view& v = impl_->views[i];
  if (v.shrunk.load()) return true;
  struct stat now;
  // Removed or replaced since: the mapping still holds the file that was opened.
  if (stat(v.path.c_str(), &now) != 0) return false;
  if (now.st_dev != v.device || now.st_ino != v.inode) return false;
  return static_cast<std::uint64_t>(now.st_size) != v.size;
}

#else

// ---- Windows: file mappings; the share mode keeps writers out while mapped ---------

namespace {

// A path that is not UTF-8 can't name a file: it would be turned into another one.
std::wstring to_wide(const std::string& utf8) {
  try {
    return platform::to_native_string(utf8);
  } catch (const std::invalid_argument& error) {
    throw file_error(file_error::reason::unreadable, error.what());
  }
}

std::string to_utf8(const std::wstring& wide) {
  if (wide.empty()) return std::string();
  const int n =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr,
                          0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), &utf8[0], n,
                      nullptr, nullptr);
  return utf8;
}

std::string system_message(DWORD error) {
  char* text = nullptr;
  const DWORD n =
      FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                         FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  std::string out = n > 0 && text != nullptr ? std::string(text, n) : "system error";
  if (text != nullptr) LocalFree(text);
  while (!out.empty() &&
         (out.back() == '\n' || out.back() == '\r' || out.back() == '.')) {
    out.pop_back();
  }
  return out;
}

[[noreturn]] void throw_system_error(DWORD error) {
  const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
                       error == ERROR_INVALID_NAME;
  const bool too_big =
      error == ERROR_NOT_ENOUGH_MEMORY || error == ERROR_COMMITMENT_LIMIT;
  throw file_error(missing   ? file_error::reason::missing
                   : too_big ? file_error::reason::too_big
                             : file_error::reason::unreadable,
                   system_message(error));
}

struct handle {
  HANDLE h;
  ~handle() {
    if (h != nullptr && h != INVALID_HANDLE_VALUE) CloseHandle(h);
  }
};

struct view {
  HANDLE file = INVALID_HANDLE_VALUE;
  char* base = nullptr;
  std::size_t size = 0;
};

}  // namespace

struct mapped_files::impl {
  std::vector<view> views;
  std::size_t capacity;
  ~impl() {
    for (view& v : views) {
      if (v.base != nullptr) UnmapViewOfFile(v.base);
      if (v.file != INVALID_HANDLE_VALUE) CloseHandle(v.file);
    }
  }
};

std::string canonical_path(const std::string& path) {
  handle h{CreateFileW(to_wide(path).c_str(), 0,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)};
  if (h.h == INVALID_HANDLE_VALUE) throw_system_error(GetLastError());
  const DWORD n = GetFinalPathNameByHandleW(h.h, nullptr, 0, FILE_NAME_NORMALIZED);
  if (n == 0) throw_system_error(GetLastError());
  std::wstring wide(n, L'\0');
  const DWORD written = GetFinalPathNameByHandleW(h.h, &wide[0], n, FILE_NAME_NORMALIZED);
  if (written == 0 || written >= n) throw_system_error(GetLastError());
  wide.resize(written);
  return to_utf8(wide);
}

mapped_files::mapped_files(std::size_t capacity) : impl_(new impl) {
  impl_->views.reserve(capacity);
  impl_->capacity = capacity;
}

mapped_files::~mapped_files() = default;

std::size_t mapped_files::add(const std::string& path) {
  impl& files = *impl_;
  if (files.views.size() == files.capacity) {
    throw std::logic_error("more mapped files than announced");
  }
  const std::wstring wide = to_wide(path);
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) throw_system_error(GetLastError());
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
    throw file_error(file_error::reason::not_regular, "", file_kind::directory);
  }
  // Others may read, but not write, truncate or delete the file while it is mapped.
  handle file{CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)};
  if (file.h == INVALID_HANDLE_VALUE) throw_system_error(GetLastError());
  const DWORD type = GetFileType(file.h);
  if (type != FILE_TYPE_DISK) {
    throw file_error(file_error::reason::not_regular, "",
                     type == FILE_TYPE_PIPE   ? file_kind::fifo
                     : type == FILE_TYPE_CHAR ? file_kind::character_device
                                              : file_kind::other);
  }
  LARGE_INTEGER size;
  if (!GetFileSizeEx(file.h, &size)) throw_system_error(GetLastError());
  if (size.QuadPart < 0 || static_cast<std::uint64_t>(size.QuadPart) >
                               static_cast<std::uint64_t>(PTRDIFF_MAX)) {
    throw file_error(file_error::reason::too_big, "larger than the address space");
  }

  view v;
  v.size = static_cast<std::size_t>(size.QuadPart);
  if (v.size > 0) {
    handle mapping{CreateFileMappingW(file.h, nullptr, PAGE_READONLY, 0, 0, nullptr)};
    if (mapping.h == nullptr) throw_system_error(GetLastError());
    void* base = MapViewOfFile(mapping.h, FILE_MAP_READ, 0, 0, 0);
    if (base == nullptr) throw_system_error(GetLastError());
    v.base = static_cast<char*>(base);
  }
  v.file = file.h;
  file.h = INVALID_HANDLE_VALUE;
  files.views.push_back(v);
  return files.views.size() - 1;
}

const char* mapped_files::data(std::size_t i) const {
  const view& v = impl_->views[i];
  return v.base != nullptr ? v.base : &empty_file_byte;
}

std::size_t mapped_files::size(std::size_t i) const { return impl_->views[i].size; }

// Writers are kept out for as long as the file is mapped.
bool mapped_files::changed(std::size_t) const { return false; }

#endif

}  // namespace quarn
