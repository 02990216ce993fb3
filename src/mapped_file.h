// The files a session is made from, read without copying: the model file and the
// external data files it names are mapped read-only for the length of one session
// creation. Only regular files are read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace quarn {

enum class file_kind {
  regular,
  directory,
  fifo,
  character_device,
  block_device,
  socket,
  other
};

// For messages: "a directory", "a named pipe (FIFO)", ...
const char* describe_file_kind(file_kind kind);

// Why a file can't be used. what() holds the system's explanation where there is one.
class file_error : public std::runtime_error {
 public:
  enum class reason {
    missing,      // nothing at the path, or a folder on the way is missing
    unreadable,   // there, but the system refuses it (what() says why)
    not_regular,  // a folder, pipe, device or socket: `kind` says which
    too_big,      // more than the address space can hold
    unmappable,   // the system refused the mapping (what() says why)
    replaced      // swapped for another file while it was being opened
  };
  file_error(reason why, const std::string& detail, file_kind kind = file_kind::other)
      : std::runtime_error(detail), why(why), kind(kind) {}
  reason why;
  file_kind kind;
};

// What a write, a truncation or a replacement of a file changes, read without reading
// the file: which file it is, its size, and when its contents and its metadata last
// changed.
struct file_signature {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t modified_ns = 0;
  std::int64_t changed_ns = 0;
  bool operator==(const file_signature& other) const;
  bool operator!=(const file_signature& other) const { return !(*this == other); }
};

// The signature of the file at `path` now, links followed. Throws file_error.
file_signature signature_of(const std::string& path);

// The canonical form of an existing path: absolute, with every link, "." and ".."
// resolved. Throws file_error (missing or unreadable).
std::string canonical_path(const std::string& path);

// A read-only view of a whole regular file, released with the object.
//
// On POSIX systems the view is a plain private mapping: the file's pages are the
// system's file cache, shared with every other reader and given back by the kernel
// when it needs the room, so a reader copying the bytes pays for its copy alone. A
// file cut short by another program while it is mapped ends the process on a read
// past its new end, as with any mapping; the views live only while session creation
// copies them. On Windows the file stays open without write or delete sharing while it is
// mapped, so nobody can change it meanwhile.
class mapped_file {
 public:
  // Maps the regular file at `path`, a canonical path (see canonical_path). Throws
  // file_error.
  explicit mapped_file(const std::string& path);
  ~mapped_file();
  mapped_file(mapped_file&& other) noexcept;
  mapped_file(const mapped_file&) = delete;
  mapped_file& operator=(const mapped_file&) = delete;
  mapped_file& operator=(mapped_file&&) = delete;

  // The first byte; never null, not even for an empty file.
  const char* data() const;
  std::size_t size() const { return size_; }
  // The file as it was when it was opened.
  const file_signature& signature() const { return signature_; }

 private:
  char* base_ = nullptr;  // null for an empty file
  std::size_t size_ = 0;
  file_signature signature_;
#ifdef _WIN32
  void* file_ = nullptr;  // the open file's HANDLE, which keeps writers out
#endif
};

}  // namespace quarn
