/*
 * Maps a regular file read-only so that its bytes can be read as plain memory, with one
 * implementation for POSIX and one for Windows. The constructor checks what the path names, opens
 * it, checks its size, records a signature and only then maps, and what goes wrong on the way is
 * thrown as a file_error with a reason. signature_of() takes the same kind of signature from a
 * path alone, for comparing with a recorded one. canonical_path() belongs before the constructor,
 * which on POSIX refuses a path ending in a link.
 */
#include "mapped_file.h"

#include <cstdint>
#include <cstring>

#include "platform.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quarn {

// The phrases carry their article so that they fit into a sentence as they are. They are string
// literals, so callers never free them, and a value without a case still gets text rather than
// null.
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

// All five fields must agree. A file rewritten in place at the same size differs by its times, and
// one swapped for another of equal size and times differs by its inode.
bool file_signature::operator==(const file_signature& other) const {
  return device == other.device && inode == other.inode && size == other.size &&
         modified_ns == other.modified_ns && changed_ns == other.changed_ns;
}

#ifndef _WIN32

// ---- POSIX: a plain read-only mapping -------------------------------------------

namespace {

file_kind kind_of(mode_t mode) {
  if (S_ISREG(mode)) return file_kind::regular;
  if (S_ISDIR(mode)) return file_kind::directory;
  if (S_ISFIFO(mode)) return file_kind::fifo;
  if (S_ISCHR(mode)) return file_kind::character_device;
  if (S_ISBLK(mode)) return file_kind::block_device;
  if (S_ISSOCK(mode)) return file_kind::socket;
  return file_kind::other;
}

// Takes the error code as an argument so that errno is read before another call can overwrite it.
// ENOTDIR counts as missing: if a.bin is a file, nothing can exist at a.bin/b.
[[noreturn]] void throw_system_error(int error) {
  const auto why = error == ENOENT || error == ENOTDIR ? file_error::reason::missing
                                                       : file_error::reason::unreadable;
  throw file_error(why, std::strerror(error));
}

// Closes the descriptor on every way out of the constructor, throws included. Don't copy one: both
// copies would close the same number.
struct file_descriptor {
  int fd;
  ~file_descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// The seconds are widened before multiplying, so the product is made in 64 bits: 2 s and 5 ns give
// 2000000005.
std::int64_t nanoseconds(const struct timespec& t) {
  return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

file_signature signature_from(const struct stat& st) {
  file_signature s;
  s.device = static_cast<std::uint64_t>(st.st_dev);
  s.inode = static_cast<std::uint64_t>(st.st_ino);
  s.size = static_cast<std::uint64_t>(st.st_size);
#ifdef __APPLE__
  s.modified_ns = nanoseconds(st.st_mtimespec);
  s.changed_ns = nanoseconds(st.st_ctimespec);
#else
  s.modified_ns = nanoseconds(st.st_mtim);
  s.changed_ns = nanoseconds(st.st_ctim);
#endif
  return s;
}

}  // namespace

// Follows links, so the signature is that of the file behind them. The file isn't opened, so it
// needn't be readable.
file_signature signature_of(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) throw_system_error(errno);
  return signature_from(st);
}

std::string canonical_path(const std::string& path) {
  // Every part of the path has to exist, or this fails. Given no buffer, realpath() allocates the
  // result, which has to be freed once copied.
  char* resolved = realpath(path.c_str(), nullptr);
  if (resolved == nullptr) throw_system_error(errno);
  std::string out(resolved);
  free(resolved);
  return out;
}

// The kind is checked before opening, because merely opening a pipe or a device can block or have
// effects of its own.
mapped_file::mapped_file(const std::string& path) {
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
  // With O_NOFOLLOW, ELOOP means that the last part of the path is a link. A canonical path had
  // none there, so something has taken the file's place.
  if (file.fd < 0) {
    if (errno == ELOOP) throw file_error(file_error::reason::replaced, "");
    throw_system_error(errno);
  }
  struct stat opened;
  if (fstat(file.fd, &opened) != 0) throw_system_error(errno);
  // Inode numbers are unique only within a device, so both are compared: inode 40 when named but
  // 41 when opened means another file. The kind is tested again because a freed inode number can
  // go to a new file of another kind.
  if (!S_ISREG(opened.st_mode) || opened.st_dev != named.st_dev ||
      opened.st_ino != named.st_ino) {
    throw file_error(file_error::reason::replaced, "");
  }
  // Beyond PTRDIFF_MAX, pointer differences within the mapping could not be represented. In a
  // 32-bit process a 3 GiB file is refused here, rather than mapped short.
  if (opened.st_size < 0 || static_cast<std::uint64_t>(opened.st_size) >
                                static_cast<std::uint64_t>(PTRDIFF_MAX)) {
    throw file_error(file_error::reason::too_big, "larger than the address space");
  }
  // Size and signature come from the open descriptor, not from the earlier stat(), so they
  // describe the very file that gets mapped.
  size_ = static_cast<std::size_t>(opened.st_size);
  signature_ = signature_from(opened);
  // mmap() refuses a length of zero, so an empty file is done here, with its size and signature
  // set.
  if (size_ == 0) return;

  void* base = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, file.fd, 0);
  if (base == MAP_FAILED) {
    // Out of address space, or of mappings (Linux allows a process vm.max_map_count).
    throw file_error(file_error::reason::unmappable, std::strerror(errno));
  }
  base_ = static_cast<char*>(base);
  // The runtime copies the file front to back: read ahead, and let pages behind go
  // first. Only a hint; nothing depends on it.
  madvise(base_, size_, MADV_SEQUENTIAL);
  // The descriptor is closed here; the mapping keeps the file's pages reachable.
}

// Only one object may own the mapping, so the other one is emptied and its destructor unmaps
// nothing. The pages stay where they are: pointers taken from data() before the move remain good.
mapped_file::mapped_file(mapped_file&& other) noexcept
    : base_(other.base_), size_(other.size_), signature_(other.signature_) {
  other.base_ = nullptr;
  other.size_ = 0;
}

mapped_file::~mapped_file() {
  // munmap() needs the length that was mapped, so size_ must not change while base_ is set.
  if (base_ != nullptr) munmap(base_, size_);
}

#else

// ---- Windows: file mappings; the share mode keeps writers out while mapped ---------

namespace {

// A path that is not UTF-8 can't name a file: it would be turned into another one.
std::wstring to_wide(const std::string& utf8) {
  // Recast so that a path that can't be converted reaches callers as a file_error, like other
  // failures to open.
  try {
    return platform::to_native_string(utf8);
  } catch (const std::invalid_argument& error) {
    throw file_error(file_error::reason::unreadable, error.what());
  }
}

std::string to_utf8(const std::wstring& wide) {
  if (wide.empty()) return std::string();
  // The first call only measures, the second fills: one wide é needs n = 2 bytes. Empty text is
  // handled above because the conversion treats a length of zero as an error.
  const int n =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr,
                          0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), &utf8[0], n,
                      nullptr, nullptr);
  return utf8;
}

// The system allocates the text, hence LocalFree(). Its messages end in a full stop and a line
// break, which are stripped so that the text fits inside a longer one: "Access is denied.\r\n"
// becomes "Access is denied".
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
  // A name with characters Windows forbids can't belong to any file, so it counts as missing too.
  const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
                       error == ERROR_INVALID_NAME;
  throw file_error(missing ? file_error::reason::missing : file_error::reason::unreadable,
                   system_message(error));
}

[[noreturn]] void throw_unmappable(DWORD error) {
  throw file_error(file_error::reason::unmappable, system_message(error));
}

// Both values are tested because failure looks different by call: CreateFileW() returns
// INVALID_HANDLE_VALUE, CreateFileMappingW() null.
struct handle {
  HANDLE h;
  ~handle() {
    if (h != nullptr && h != INVALID_HANDLE_VALUE) CloseHandle(h);
  }
};

std::int64_t nanoseconds(const FILETIME& t) {
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(t.dwHighDateTime) << 32) |
                                   t.dwLowDateTime) *
         100;
}

// Windows keeps no change time here; the last write time stands for both.
file_signature signature_from(HANDLE file) {
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(file, &info)) throw_system_error(GetLastError());
  file_signature s;
  s.device = info.dwVolumeSerialNumber;
  // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
  // High 1 and low 0 give 4294967296.
  s.inode = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
  s.size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  s.modified_ns = nanoseconds(info.ftLastWriteTime);
  s.changed_ns = s.modified_ns;
  return s;
}

}  // namespace

file_signature signature_of(const std::string& path) {
  // No access rights are asked for, so this works even while a mapped_file holds the file and
  // shares it for reading only. FILE_FLAG_BACKUP_SEMANTICS lets directories be opened as well.
  handle h{CreateFileW(to_wide(path).c_str(), 0,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)};
  if (h.h == INVALID_HANDLE_VALUE) throw_system_error(GetLastError());
  return signature_from(h.h);
}

std::string canonical_path(const std::string& path) {
  handle h{CreateFileW(to_wide(path).c_str(), 0,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)};
  if (h.h == INVALID_HANDLE_VALUE) throw_system_error(GetLastError());
  // Without a buffer the call returns the size with the terminating null, but on success the
  // length without it: for 20 characters n is 21 and written 20. So written >= n means that the
  // path no longer fitted, as after a rename between the calls.
  const DWORD n = GetFinalPathNameByHandleW(h.h, nullptr, 0, FILE_NAME_NORMALIZED);
  if (n == 0) throw_system_error(GetLastError());
  std::wstring wide(n, L'\0');
  const DWORD written = GetFinalPathNameByHandleW(h.h, &wide[0], n, FILE_NAME_NORMALIZED);
  if (written == 0 || written >= n) throw_system_error(GetLastError());
  wide.resize(written);
  return to_utf8(wide);
}

mapped_file::mapped_file(const std::string& path) {
  const std::wstring wide = to_wide(path);
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) throw_system_error(GetLastError());
  // Caught before opening: CreateFileW() as called below refuses a directory with an access error,
  // which would be reported as unreadable.
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
    throw file_error(file_error::reason::not_regular, "", file_kind::directory);
  }
  // Others may read, but not write, truncate or delete the file while it is mapped.
  handle file{CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)};
  if (file.h == INVALID_HANDLE_VALUE) throw_system_error(GetLastError());
  // A path may also name a pipe or a device: NUL, for one, opens as a character device.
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

  size_ = static_cast<std::size_t>(size.QuadPart);
  signature_ = signature_from(file.h);
  if (size_ > 0) {
    // An empty file is skipped because Windows can't create a mapping of one. The mapping handle
    // may close at the end of this block, since the view keeps the mapping alive.
    handle mapping{CreateFileMappingW(file.h, nullptr, PAGE_READONLY, 0, 0, nullptr)};
    if (mapping.h == nullptr) throw_unmappable(GetLastError());
    void* base = MapViewOfFile(mapping.h, FILE_MAP_READ, 0, 0, 0);
    if (base == nullptr) throw_unmappable(GetLastError());
    base_ = static_cast<char*>(base);
  }
  // Unlike the POSIX descriptor, the handle stays open for the object's life, empty file or not,
  // because the share mode lasts only as long as it does. Ownership passes last, so that a throw
  // above still closes the handle.
  file_ = file.h;
  file.h = INVALID_HANDLE_VALUE;
}

mapped_file::mapped_file(mapped_file&& other) noexcept
    : base_(other.base_),
      size_(other.size_),
      signature_(other.signature_),
      file_(other.file_) {
  other.base_ = nullptr;
  other.size_ = 0;
  other.file_ = nullptr;
}

mapped_file::~mapped_file() {
  // The view goes before the handle, so that writers stay shut out until nothing is mapped.
  if (base_ != nullptr) UnmapViewOfFile(base_);
  if (file_ != nullptr) CloseHandle(static_cast<HANDLE>(file_));
}

#endif

// Good for reading size_ bytes while the object that owns the mapping lives. For an empty file
// that is none, though the pointer is not null.
const char* mapped_file::data() const {
  return base_ != nullptr ? base_ : &empty_file_byte;
}

}  // namespace quarn
