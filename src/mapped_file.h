// The files a session is made from, read without copying: the model file and the
// external data files it names are mapped read-only for the length of one session
// creation. Only regular files are read, and a file that shrinks or grows meanwhile is
// reported rather than crashing R.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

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
    too_big,      // more than the address space can map
    replaced      // swapped for another file while it was being opened
  };
  file_error(reason why, const std::string& detail, file_kind kind = file_kind::other)
      : std::runtime_error(detail), why(why), kind(kind) {}
  reason why;
  file_kind kind;
};

// The canonical form of an existing path: absolute, with every link, "." and ".."
// resolved. Throws file_error (missing or unreadable).
std::string canonical_path(const std::string& path);

// Read-only views of whole files, all released with the object. On POSIX systems the
// views are paged in on demand, a few hundred kilobytes at a time, and pages already
// read are given back, so that a reader copying the files holds little more than its
// copy; bytes past the end of a file that shrank read as zeros and mark it changed. A
// process has one such object at a time.
class mapped_files {
 public:
  explicit mapped_files(std::size_t capacity);
  ~mapped_files();
  mapped_files(const mapped_files&) = delete;
  mapped_files& operator=(const mapped_files&) = delete;

  // Maps the regular file at `path`, a canonical path (see canonical_path), and
  // returns its index. Throws file_error.
  std::size_t add(const std::string& path);

  // The first byte of file `i`; never null, not even for an empty file.
  const char* data(std::size_t i) const;
  std::size_t size(std::size_t i) const;
  // Whether file `i` no longer has the size it had when it was mapped.
  bool changed(std::size_t i) const;

  struct impl;

 private:
  std::unique_ptr<impl> impl_;
};

}  // namespace quarn
