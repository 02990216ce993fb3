# Archive writers for the install tests. They write any header, including the
# hostile ones real tools refuse to make, so each test shows the bytes it feeds
# onnx_install().

as_bytes <- function(x) if (is.character(x)) charToRaw(enc2utf8(x)) else x %||% raw()

# Tar ---------------------------------------------------------------------------------

tar_type_flags <- c(
  file = "0", hardlink = "1", symlink = "2", chardev = "3", blockdev = "4", dir = "5",
  fifo = "6", pax = "x", pax_global = "g", long_name = "L", long_link = "K"
)

# One tar member. `size` overrides the declared size (the data written stays
# `data`); `magic` is "ustar", "gnu" (old GNU) or "none"; `prefix` fills the
# ustar prefix field, which old GNU headers use for times.
tar_entry <- function(name, type = "file", data = NULL, link = "", size = NULL,
                      magic = "ustar", prefix = "", checksum_delta = 0) {
  list(
    name = name, type = type, data = as_bytes(data), link = link, size = size,
    magic = magic, prefix = prefix, checksum_delta = checksum_delta
  )
}

tar_field <- function(text, width) {
  bytes <- as_bytes(text)
  stopifnot(length(bytes) <= width)
  c(bytes, raw(width - length(bytes)))
}

# Octal when it fits the field, else base-256 with the high bit set.
tar_size_field <- function(size) {
  if (size < 0) {
    return(as.raw(rep(0xff, 12)))
  }
  if (size < 8^11) {
    return(tar_field(octal_text(size, 11), 12))
  }
  digits <- numeric(12)
  for (i in 12:1) {
    digits[i] <- size %% 256
    size <- size %/% 256
  }
  digits[1] <- digits[1] + 128
  as.raw(digits)
}

octal_text <- function(n, width) {
  digits <- character()
  repeat {
    digits <- c(as.character(n %% 8), digits)
    n <- n %/% 8
    if (n == 0) break
  }
  paste0(strrep("0", max(0, width - length(digits))), paste(digits, collapse = ""))
}

tar_header <- function(entry) {
  flag <- if (entry$type %in% names(tar_type_flags)) tar_type_flags[[entry$type]] else entry$type
  magic <- switch(entry$magic,
    ustar = c(charToRaw("ustar"), as.raw(0), charToRaw("00")),
    gnu = c(charToRaw("ustar  "), as.raw(0)),
    none = raw(8)
  )
  header <- c(
    tar_field(entry$name, 100), tar_field("0000644", 8), tar_field("0000000", 8),
    tar_field("0000000", 8), tar_size_field(entry$size %||% length(entry$data)),
    tar_field("00000000000", 12), charToRaw("        "), charToRaw(flag),
    tar_field(entry$link, 100), magic, raw(32 + 32 + 8 + 8), tar_field(entry$prefix, 155), raw(12)
  )
  checksum <- sum(as.integer(header)) + entry$checksum_delta
  header[149:156] <- c(charToRaw(sprintf("%06o", checksum)), as.raw(0), charToRaw(" "))
  header
}

tar_bytes <- function(entries, end = TRUE) {
  block <- function(entry) {
    data <- entry$data
    c(tar_header(entry), data, raw((512 - length(data) %% 512) %% 512))
  }
  blocks <- lapply(entries, function(entry) {
    # As GNU tar does, names and links past 100 bytes go in long-name entries first.
    long <- list()
    if (nchar(entry$name, "bytes") > 100) {
      long <- c(long, list(gnu_long_name(entry$name)))
      entry$name <- substr(entry$name, 1, 100)
    }
    if (nchar(entry$link, "bytes") > 100) {
      long <- c(long, list(gnu_long_link(entry$link)))
      entry$link <- substr(entry$link, 1, 100)
    }
    c(unlist(lapply(long, block)), block(entry))
  })
  c(unlist(blocks), if (end) raw(1024))
}

# Writes `entries` as a .tgz (or a plain .tar) and returns its path.
write_tar <- function(entries, path = tempfile(fileext = ".tgz"), compress = TRUE, end = TRUE) {
  bytes <- tar_bytes(entries, end)
  con <- if (compress) gzfile(path, "wb", compression = 1) else file(path, "wb")
  on.exit(close(con))
  writeBin(bytes, con)
  path
}

# A pax record, whose length counts its own digits and the value's bytes.
pax_record <- function(key, value, count = c("bytes", "chars")) {
  count <- match.arg(count)
  body <- sprintf(" %s=%s\n", key, value)
  n <- nchar(body, type = count)
  length <- n + nchar(n)
  if (nchar(length) > nchar(n)) length <- length + 1
  paste0(length, body)
}

pax_entry <- function(..., global = FALSE, records = NULL) {
  values <- list(...)
  text <- records %||% paste(mapply(pax_record, names(values), values), collapse = "")
  tar_entry("././@PaxHeader", if (global) "pax_global" else "pax", data = text)
}

gnu_long_name <- function(name) tar_entry("././@LongLink", "long_name", data = c(charToRaw(name), as.raw(0)))
gnu_long_link <- function(link) tar_entry("././@LongLink", "long_link", data = c(charToRaw(link), as.raw(0)))

# Zip ---------------------------------------------------------------------------------

# Raw deflate data and the CRC-32 of `data`, taken from a gzip stream R writes.
deflate_raw <- function(data) {
  path <- tempfile(fileext = ".gz")
  on.exit(unlink(path))
  con <- gzfile(path, "wb", compression = 1)
  writeBin(data, con)
  close(con)
  gz <- readBin(path, "raw", file.size(path))
  n <- length(gz)
  list(data = gz[11:(n - 8)], crc = sum(as.numeric(gz[(n - 7):(n - 4)]) * 256^(0:3)))
}

le <- function(value, width) as.raw((value %/% 256^(seq_len(width) - 1)) %% 256)

# One zip member. `kind` "symlink" or "dir" sets Unix file-type bits; `crc`, `size`
# and `local_name` override what is written, for corrupt archives.
zip_entry <- function(name, data = NULL, kind = "file", method = "deflate", crc = NULL,
                      size = NULL, local_name = NULL) {
  list(
    name = name, data = as_bytes(data), kind = kind, method = method, crc = crc,
    size = size, local_name = local_name %||% name
  )
}

write_zip <- function(entries, path = tempfile(fileext = ".zip")) {
  con <- file(path, "wb")
  on.exit(close(con))
  central <- list()
  offset <- 0
  for (entry in entries) {
    packed <- deflate_raw(entry$data)
    stored <- entry$method == "stored"
    body <- if (stored) entry$data else packed$data
    crc <- entry$crc %||% packed$crc
    size <- entry$size %||% length(entry$data)
    fields <- c(
      le(20, 2), le(0, 2), le(if (stored) 0 else 8, 2), le(0, 2), le(0x21, 2), le(crc, 4),
      le(length(body), 4), le(size, 4)
    )
    local_name <- charToRaw(entry$local_name)
    local <- c(as.raw(c(0x50, 0x4b, 0x03, 0x04)), fields, le(length(local_name), 2), le(0, 2), local_name)
    writeBin(c(local, body), con)
    mode <- switch(entry$kind, file = 0x81a4, symlink = 0xa1ff, dir = 0x41ed, fifo = 0x11a4)
    name <- charToRaw(entry$name)
    central[[length(central) + 1]] <- c(
      as.raw(c(0x50, 0x4b, 0x01, 0x02)), le(0x031e, 2), fields, le(length(name), 2), le(0, 2),
      le(0, 2), le(0, 2), le(0, 2), le(mode * 65536, 4), le(offset, 4), name
    )
    offset <- offset + length(local) + length(body)
  }
  directory <- unlist(central)
  writeBin(c(
    directory, as.raw(c(0x50, 0x4b, 0x05, 0x06)), le(0, 2), le(0, 2), le(length(entries), 2),
    le(length(entries), 2), le(length(directory), 4), le(offset, 4), le(0, 2)
  ), con)
  path
}

# Release layouts -------------------------------------------------------------------------

# The first bytes of a shared library for this machine: all that onnx_install()
# checks before it installs one. `machine` picks another processor.
fake_library <- function(machine = NULL) {
  machine <- machine %||% if (R.version$arch %in% c("aarch64", "arm64")) 183 else 62
  header <- c(
    as.raw(c(0x7f, 0x45, 0x4c, 0x46, 2, 1, 1, 0)), raw(8), le(3, 2), le(machine, 2),
    le(1, 4), raw(64 - 24)
  )
  c(header, charToRaw("a stand-in for libonnxruntime\n"))
}

release_top <- function(version = "1.30.0") sprintf("onnxruntime-linux-x64-%s", version)

# The members of an official Linux release archive, as tar entries.
official_entries <- function(library = fake_library(), version = "1.30.0",
                             top = release_top(version), magic = "ustar") {
  lib <- paste0(top, "/lib/")
  so <- sprintf("libonnxruntime.so.%s", version)
  entries <- list(
    tar_entry(paste0(top, "/"), "dir"),
    tar_entry(paste0(top, "/LICENSE"), data = "MIT License\n"),
    tar_entry(paste0(top, "/ThirdPartyNotices.txt"), data = "Notices\n"),
    tar_entry(paste0(top, "/VERSION_NUMBER"), data = paste0(version, "\n")),
    tar_entry(paste0(top, "/include/"), "dir"),
    tar_entry(paste0(top, "/include/onnxruntime_c_api.h"), data = "// header\n"),
    tar_entry(lib, "dir"),
    tar_entry(paste0(lib, so), data = library),
    tar_entry(paste0(lib, "libonnxruntime.so.1"), "symlink", link = so),
    tar_entry(paste0(lib, "libonnxruntime.so"), "symlink", link = "libonnxruntime.so.1"),
    tar_entry(paste0(lib, "pkgconfig/"), "dir"),
    tar_entry(paste0(lib, "pkgconfig/libonnxruntime.pc"), data = "Name: onnxruntime\n")
  )
  lapply(entries, function(e) {
    e$magic <- magic
    e
  })
}

# The official layout as zip entries (regular files only, as zip tools store it).
official_zip_entries <- function(library = fake_library(), version = "1.30.0", method = "deflate") {
  top <- release_top(version)
  list(
    zip_entry(paste0(top, "/"), kind = "dir"),
    zip_entry(paste0(top, "/LICENSE"), "MIT License\n", method = method),
    zip_entry(paste0(top, "/VERSION_NUMBER"), paste0(version, "\n"), method = method),
    zip_entry(paste0(top, "/lib/libonnxruntime.so.", version), library, method = method),
    zip_entry(paste0(top, "/include/onnxruntime_c_api.h"), "// header\n", method = method)
  )
}

# Every path below `root` with what it is: folder, link target or checksum.
tree_state <- function(root) {
  paths <- list.files(root, recursive = TRUE, all.files = TRUE, include.dirs = TRUE, no.. = TRUE)
  full <- file.path(root, paths)
  links <- Sys.readlink(full)
  files <- !dir.exists(full) & !nzchar(links)
  md5 <- rep("", length(full))
  md5[files] <- unname(tools::md5sum(full[files]))
  data.frame(path = paths, link = links, dir = dir.exists(full) & !nzchar(links), md5 = md5,
             stringsAsFactors = FALSE
  )[order(paths), , drop = FALSE]
}
