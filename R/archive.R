# Reading ONNX Runtime release archives
#
# quarn reads .tgz, .tar and .zip archives itself, once and front to back, and
# writes out only the few regular files it needs: the runtime library and the
# licence and version files beside it. No other program ever reads the archive,
# so no other reading of an odd header can put a file where quarn did not mean
# to, and the archive's links, folders and devices never reach the disk.
#
# Every problem is raised with refuse_archive(), which onnx_install() turns into
# a quarn error naming the archive.

# Bounds on what an archive may declare. Official archives stay far below them;
# anything past them is refused before it is read.
archive_limits <- list(
  header = 65536, # one pax extended header or GNU long name
  records = 1000, # records in one pax header
  members = 100000,
  member = 2^31, # bytes in one member
  total = 2^33, # bytes in all members together
  candidates = 16, # members written out before the choice is made
  notice = 2^24, # LICENSE and ThirdPartyNotices.txt
  version = 256, # VERSION_NUMBER
  trailing = 2^24 # padding after a tar archive's end marker
)

chunk_size <- 2^20

refuse_archive <- function(reason) {
  stop(structure(
    class = c("quarn_archive_problem", "error", "condition"),
    list(message = reason, call = NULL)
  ))
}

# Reads `archive` and writes the members quarn may want into `staging`. Returns one
# row per member: its normalised name, its kind ("file", "dir", "symlink",
# "hardlink" or "other") and the staged copy of a wanted regular file (NA for
# the rest).
read_archive <- function(archive, staging) {
  switch(archive_format(archive),
    zip = read_zip(archive, staging),
    gzip = read_tar(gzfile(archive, "rb"), staging),
    tar = read_tar(file(archive, "rb"), staging)
  )
}

archive_format <- function(archive) {
  con <- file(archive, "rb")
  on.exit(close(con))
  start <- readBin(con, "raw", 512L)
  if (length(start) >= 4 && identical(start[1:4], as.raw(c(0x50, 0x4b, 0x03, 0x04)))) {
    return("zip")
  }
  if (length(start) >= 4 && identical(start[1:4], as.raw(c(0x50, 0x4b, 0x05, 0x06)))) {
    refuse_archive("It is an empty zip file.")
  }
  if (length(start) >= 2 && identical(start[1:2], as.raw(c(0x1f, 0x8b)))) {
    return("gzip")
  }
  if (length(start) == 512 && identical(rawToChar(start[258:262]), "ustar")) {
    return("tar")
  }
  refuse_archive("It isn't a .tgz, .tar or .zip file.")
}

# Which file of a release archive a member is, from its name alone. A release
# archive holds one top folder (optional here) with lib/ and the notices in it.
member_roles <- function(names, os = runtime_os()) {
  top <- "([A-Za-z0-9_+-][A-Za-z0-9._+-]*/)?"
  library <- switch(os,
    windows = "onnxruntime\\.dll",
    macos = "libonnxruntime(\\.[0-9]+\\.[0-9]+\\.[0-9]+)?\\.dylib",
    "libonnxruntime\\.so(\\.1|\\.[0-9]+\\.[0-9]+\\.[0-9]+)?"
  )
  role <- rep(NA_character_, length(names))
  role[grepl(sprintf("^%slib/%s$", top, library), names, useBytes = TRUE)] <- "library"
  role[grepl(sprintf("^%s(LICENSE|ThirdPartyNotices\\.txt)$", top), names, useBytes = TRUE)] <- "notice"
  role[grepl(sprintf("^%sVERSION_NUMBER$", top), names, useBytes = TRUE)] <- "version"
  role
}

# The top folder of wanted members, "" for those at the archive's root.
member_tops <- function(names, roles) {
  depth <- ifelse(roles == "library", 3L, 2L)
  parts <- strsplit(names, "/", fixed = TRUE)
  vapply(seq_along(names), function(i) {
    if (length(parts[[i]]) == depth[i]) parts[[i]][1] else ""
  }, "")
}

# The name other tools would extract a member to: "./" and empty or "."
# components removed. Used to find members that would meet on disk.
normalise_member_name <- function(names) {
  names <- gsub("/+", "/", names, useBytes = TRUE)
  names <- gsub("(^|/)(\\./)+", "\\1", names, useBytes = TRUE)
  names <- sub("/\\.?$", "", names, useBytes = TRUE)
  names
}

# Growing the member table one row at a time without copying it each time.
member_table <- function() {
  rows <- new.env(parent = emptyenv())
  rows$n <- 0L
  rows$name <- rows$kind <- rows$role <- rows$file <- character(64)
  rows$add <- function(name, kind, role, file = NA_character_) {
    rows$n <- rows$n + 1L
    if (rows$n > archive_limits$members) {
      refuse_archive(sprintf("It has more than %d members.", archive_limits$members))
    }
    if (rows$n > length(rows$name)) {
      grow <- length(rows$name)
      rows$name <- c(rows$name, character(grow))
      rows$kind <- c(rows$kind, character(grow))
      rows$role <- c(rows$role, character(grow))
      rows$file <- c(rows$file, character(grow))
    }
    rows$name[rows$n] <- name
    rows$kind[rows$n] <- kind
    rows$role[rows$n] <- role
    rows$file[rows$n] <- file
  }
  rows$staged <- 0L
  # A file for the next wanted member, within the bound on how many are kept.
  rows$next_file <- function(staging) {
    rows$staged <- rows$staged + 1L
    if (rows$staged > archive_limits$candidates) {
      refuse_archive("It has too many members named like the runtime's files.")
    }
    file.path(staging, sprintf(".member-%d", rows$staged))
  }
  rows$result <- function() {
    keep <- seq_len(rows$n)
    data.frame(
      name = rows$name[keep], kind = rows$kind[keep], role = rows$role[keep],
      file = rows$file[keep],
      stringsAsFactors = FALSE
    )
  }
  rows
}

# The largest size a member with this role may have.
role_limit <- function(role) {
  switch(role,
    library = archive_limits$member,
    notice = archive_limits$notice,
    version = archive_limits$version
  )
}

check_member_size <- function(name, size, role) {
  limit <- if (is.na(role)) archive_limits$member else role_limit(role)
  if (size > limit) {
    refuse_archive(sprintf(
      "Its member '%s' declares %s bytes, more than the %s a release archive needs.",
      name, format_bytes(size), format_bytes(limit)
    ))
  }
}

format_bytes <- function(n) {
  format(n, big.mark = ",", scientific = FALSE, trim = TRUE)
}

# Exactly `n` bytes from `con`, or the archive is refused as cut short.
read_exactly <- function(con, n) {
  data <- readBin(con, "raw", n)
  if (length(data) < n) refuse_archive("It ends early: it is truncated or corrupt.")
  data
}

# Copies `n` bytes from `from` to the connection `to` (NULL to discard them), in
# bounded chunks.
copy_bytes <- function(from, to, n) {
  while (n > 0) {
    chunk <- readBin(from, "raw", min(n, chunk_size))
    if (length(chunk) == 0) refuse_archive("It ends early: it is truncated or corrupt.")
    if (!is.null(to)) writeBin(chunk, to)
    n <- n - length(chunk)
  }
}

copy_to_file <- function(from, path, n) {
  out <- file(path, "wb")
  on.exit(close(out))
  copy_bytes(from, out, n)
}

# Tar --------------------------------------------------------------------------------

read_tar <- function(con, staging) {
  on.exit(close(con))
  # A gzip stream that fails its CRC or can't be inflated shows only as a warning.
  withCallingHandlers(
    read_tar_members(con, staging),
    warning = function(w) {
      refuse_archive(sprintf("Its compressed data is corrupt (%s).", conditionMessage(w)))
    }
  )
}

read_tar_members <- function(con, staging) {
  members <- member_table()
  pending <- list() # what extended headers say about the next member
  total <- 0
  repeat {
    header <- readBin(con, "raw", 512L)
    if (length(header) < 512L) {
      refuse_archive("It ends before its end-of-archive marker: it is truncated or corrupt.")
    }
    if (all(header == 0)) break
    format <- tar_header_format(header)
    type <- tar_type(header)

    if (type %in% c("x", "g", "L", "K")) {
      size <- tar_number(header[125:136], "size")
      data <- read_tar_extension(con, type, size)
      pending <- apply_tar_extension(pending, type, data)
      next
    }

    size <- pending$size %||% tar_number(header[125:136], "size")
    name <- pending$path %||% tar_header_name(header, format)
    kind <- tar_kind(type, name)
    if (kind != "file" && size > 0) {
      refuse_archive(sprintf("Its member '%s' is a %s that declares data.", name, kind))
    }
    name <- normalise_member_name(name)
    role <- member_roles(name)
    check_member_size(name, size, role)
    total <- total + size
    if (total > archive_limits$total) {
      refuse_archive(sprintf("Its members add up to more than %s bytes.", format_bytes(archive_limits$total)))
    }

    file <- NA_character_
    if (kind == "file" && !is.na(role)) {
      file <- members$next_file(staging)
      copy_to_file(con, file, size)
    } else {
      copy_bytes(con, NULL, size)
    }
    copy_bytes(con, NULL, tar_padding(size))
    members$add(name, kind, role, file)
    pending <- list()
  }
  if (length(pending) > 0) {
    refuse_archive("It ends with an extended header that belongs to no member.")
  }
  read_tar_trailer(con)
  members$result()
}

tar_padding <- function(size) (512 - size %% 512) %% 512

# POSIX ustar ("ustar\0") or old GNU ("ustar  \0", whose bytes after the link
# name are times, not a name prefix); anything else is refused.
tar_header_format <- function(header) {
  stored <- tar_number(header[149:156], "checksum")
  blank <- header
  blank[149:156] <- as.raw(0x20)
  unsigned <- sum(as.integer(blank))
  signed <- unsigned - 256 * sum(as.integer(blank) >= 128)
  if (stored != unsigned && stored != signed) {
    refuse_archive("One of its tar headers fails its checksum: the archive is corrupt.")
  }
  magic <- header[258:265]
  if (identical(magic, c(charToRaw("ustar  "), as.raw(0)))) {
    return("gnu")
  }
  if (identical(magic[1:6], c(charToRaw("ustar"), as.raw(0)))) {
    return("ustar")
  }
  refuse_archive("It has a tar header in a format quarn doesn't read (neither ustar nor GNU).")
}

tar_type <- function(header) {
  if (header[157] == 0) "0" else rawToChar(header[157])
}

tar_kind <- function(type, name) {
  kind <- switch(type,
    "0" = ,
    "7" = "file",
    "1" = "hardlink",
    "2" = "symlink",
    "5" = "dir",
    "3" = ,
    "4" = ,
    "6" = "other",
    NA_character_
  )
  if (is.na(kind)) {
    refuse_archive(sprintf("Its member '%s' has the tar type '%s', which quarn doesn't read.", name, type))
  }
  kind
}

tar_header_name <- function(header, format) {
  name <- tar_string(header[1:100])
  if (format == "ustar") {
    prefix <- tar_string(header[346:500])
    if (nzchar(prefix)) name <- paste0(prefix, "/", name)
  }
  if (!nzchar(name)) refuse_archive("It has a member without a name.")
  name
}

tar_string <- function(bytes) {
  end <- match(as.raw(0), bytes, nomatch = length(bytes) + 1L)
  rawToChar(bytes[seq_len(end - 1L)])
}

# Octal text (padded with spaces or NULs), or big-endian base-256 when the first
# byte's high bit is set. Negative base-256 numbers and stray characters are refused.
tar_number <- function(bytes, what) {
  first <- as.integer(bytes[1])
  if (first >= 128) {
    if (first >= 192) refuse_archive(sprintf("One of its tar headers has a negative %s.", what))
    values <- c(first - 128, as.integer(bytes[-1]))
    return(sum(values * 256^(rev(seq_along(values)) - 1)))
  }
  text <- rawToChar(bytes[bytes != 0])
  if (!grepl("^ *[0-7]* *$", text, useBytes = TRUE)) {
    refuse_archive(sprintf("One of its tar headers has an unreadable %s.", what))
  }
  digits <- as.integer(strsplit(gsub(" ", "", text), "")[[1]])
  sum(digits * 8^(rev(seq_along(digits)) - 1))
}

read_tar_extension <- function(con, type, size) {
  if (size > archive_limits$header) {
    refuse_archive(sprintf(
      "It has an extended header of %s bytes; quarn reads at most %s.",
      format_bytes(size), format_bytes(archive_limits$header)
    ))
  }
  data <- read_exactly(con, size)
  copy_bytes(con, NULL, tar_padding(size))
  data
}

# Extended headers name the next member (pax "x" records, GNU "L" and "K") or set
# defaults for all that follow (pax "g"). Where tools differ on which of two
# sources wins, the archive is refused rather than read one way.
apply_tar_extension <- function(pending, type, data) {
  if (type == "L" || type == "K") {
    key <- if (type == "L") "path" else "linkpath"
    if (!is.null(pending[[key]])) refuse_archive("It gives one member two long names.")
    pending[[key]] <- tar_string(data)
    return(pending)
  }
  records <- pax_records(data)
  if (type == "g") {
    if (any(c("path", "linkpath", "size") %in% names(records))) {
      refuse_archive("It has a global pax header that sets a name, link or size for every member.")
    }
    return(pending)
  }
  if (isTRUE(pending$pax)) refuse_archive("It gives one member two pax headers.")
  pending$pax <- TRUE
  for (key in intersect(c("path", "linkpath"), names(records))) {
    if (!is.null(pending[[key]])) refuse_archive("It gives one member two long names.")
    pending[[key]] <- records[[key]]
  }
  if (!is.null(records$size)) {
    if (!grepl("^[0-9]{1,19}$", records$size)) refuse_archive("One of its pax headers has an unreadable size.")
    pending$size <- as.numeric(records$size)
  }
  pending
}

# pax records, "<length> <key>=<value>\n", where the length counts bytes. Only the
# keys quarn uses are kept; sparse files, which it doesn't read, are refused.
pax_records <- function(data) {
  malformed <- function() refuse_archive("It has a malformed pax header.")
  records <- list()
  n <- length(data)
  pos <- 1L
  count <- 0L
  while (pos <= n) {
    count <- count + 1L
    if (count > archive_limits$records) {
      refuse_archive(sprintf("It has a pax header of more than %d records.", archive_limits$records))
    }
    window <- data[pos:min(n, pos + 20L)]
    space <- match(as.raw(0x20), window)
    if (is.na(space) || space < 2L) malformed()
    digits <- window[seq_len(space - 1L)]
    if (any(digits < as.raw(0x30) | digits > as.raw(0x39))) malformed()
    length <- as.numeric(rawToChar(digits))
    end <- pos + length - 1
    if (length < space + 2L || end > n || data[end] != as.raw(0x0a)) malformed()
    body <- data[(pos + space):(end - 1)]
    equals <- match(as.raw(0x3d), body)
    if (is.na(equals) || equals < 2L || any(body == 0)) malformed()
    key <- rawToChar(body[seq_len(equals - 1L)])
    if (startsWith(key, "GNU.sparse")) {
      refuse_archive("It holds a sparse file, which quarn doesn't read.")
    }
    if (key %in% c("path", "linkpath", "size")) {
      if (!is.null(records[[key]])) refuse_archive(sprintf("One of its pax headers sets '%s' twice.", key))
      value <- body[-seq_len(equals)]
      records[[key]] <- if (length(value)) rawToChar(value) else ""
    }
    pos <- end + 1
  }
  records
}

# Reading to the end makes gzip check its CRC; the padding tar writes after its end
# marker is bounded.
read_tar_trailer <- function(con) {
  left <- archive_limits$trailing
  repeat {
    chunk <- readBin(con, "raw", chunk_size)
    if (length(chunk) == 0) break
    left <- left - length(chunk)
    if (left < 0) refuse_archive("It has more data after its end-of-archive marker.")
  }
}

# Zip ----------------------------------------------------------------------------------

read_zip <- function(archive, staging) {
  con <- file(archive, "rb")
  on.exit(close(con))
  size <- file.size(archive)
  end <- zip_end_record(con, size)
  entries <- zip_central_directory(con, end, size)
  members <- member_table()
  for (i in seq_len(nrow(entries))) {
    name <- normalise_member_name(entries$name[i])
    role <- member_roles(name)
    kind <- entries$kind[i]
    file <- NA_character_
    if (kind == "file" && !is.na(role)) {
      check_member_size(name, entries$size[i], role)
      file <- members$next_file(staging)
      extract_zip_member(con, entries[i, ], end$cd_offset, file, staging)
    }
    members$add(name, kind, role, file)
  }
  members$result()
}

le_number <- function(bytes, at, width) {
  sum(as.numeric(bytes[at:(at + width - 1L)]) * 256^(seq_len(width) - 1))
}

read_at <- function(con, where, n) {
  seek(con, where)
  read_exactly(con, n)
}

# The end-of-central-directory record: the last one whose comment ends the file.
zip_end_record <- function(con, size) {
  tail_size <- min(size, 22 + 65535)
  tail <- read_at(con, size - tail_size, tail_size)
  signature <- as.raw(c(0x50, 0x4b, 0x05, 0x06))
  starts <- which(tail[seq_len(max(0, tail_size - 21))] == signature[1])
  for (at in rev(starts)) {
    if (identical(tail[at:(at + 3L)], signature) &&
      at + 21 + le_number(tail, at + 20L, 2L) == tail_size) {
      record <- tail[at:(at + 21L)]
      end <- list(
        offset = size - tail_size + at - 1,
        disk = le_number(record, 5L, 2L), cd_disk = le_number(record, 7L, 2L),
        disk_entries = le_number(record, 9L, 2L), entries = le_number(record, 11L, 2L),
        cd_size = le_number(record, 13L, 4L), cd_offset = le_number(record, 17L, 4L)
      )
      zip64_locator <- at > 20 && identical(tail[(at - 20L):(at - 17L)], as.raw(c(0x50, 0x4b, 0x06, 0x07)))
      if (zip64_locator || end$entries == 0xFFFF || end$cd_size == 0xFFFFFFFF || end$cd_offset == 0xFFFFFFFF) {
        refuse_archive("It is a ZIP64 archive, which quarn doesn't read.")
      }
      if (end$disk != 0 || end$cd_disk != 0 || end$disk_entries != end$entries) {
        refuse_archive("It is one part of a split zip archive.")
      }
      if (end$cd_offset + end$cd_size > end$offset) {
        refuse_archive("Its zip directory lies outside the file: it is corrupt.")
      }
      return(end)
    }
  }
  refuse_archive("It has no zip directory: it is truncated or not a zip file.")
}

zip_central_directory <- function(con, end, size) {
  if (end$entries > archive_limits$members) {
    refuse_archive(sprintf("It has more than %d members.", archive_limits$members))
  }
  cd <- read_at(con, end$cd_offset, end$cd_size)
  n <- end$entries
  out <- data.frame(
    name = character(n), kind = character(n), flags = numeric(n), method = numeric(n),
    crc = numeric(n), compressed = numeric(n), size = numeric(n), offset = numeric(n),
    stringsAsFactors = FALSE
  )
  at <- 1L
  for (i in seq_len(n)) {
    if (at + 45L > length(cd) || !identical(cd[at:(at + 3L)], as.raw(c(0x50, 0x4b, 0x01, 0x02)))) {
      refuse_archive("Its zip directory is corrupt.")
    }
    name_length <- le_number(cd, at + 28L, 2L)
    skip <- name_length + le_number(cd, at + 30L, 2L) + le_number(cd, at + 32L, 2L)
    if (at + 45L + skip > length(cd)) refuse_archive("Its zip directory is corrupt.")
    name_bytes <- cd[at + 46L + seq_len(name_length) - 1L]
    if (name_length == 0 || any(name_bytes == 0)) refuse_archive("Its zip directory has a member without a proper name.")
    out$name[i] <- rawToChar(name_bytes)
    out$flags[i] <- le_number(cd, at + 8L, 2L)
    out$method[i] <- le_number(cd, at + 10L, 2L)
    out$crc[i] <- le_number(cd, at + 16L, 4L)
    out$compressed[i] <- le_number(cd, at + 20L, 4L)
    out$size[i] <- le_number(cd, at + 24L, 4L)
    out$offset[i] <- le_number(cd, at + 42L, 4L)
    out$kind[i] <- zip_kind(out$name[i], host = as.integer(cd[at + 5L]), attributes = le_number(cd, at + 38L, 4L))
    if (any(c(out$compressed[i], out$size[i], out$offset[i]) == 0xFFFFFFFF)) {
      refuse_archive("It is a ZIP64 archive, which quarn doesn't read.")
    }
    at <- at + 46L + skip
  }
  out
}

# Unix hosts keep the file type in the high half of the external attributes.
zip_kind <- function(name, host, attributes) {
  if (endsWith(name, "/")) {
    return("dir")
  }
  if (host != 3) {
    return(if (bitwAnd(as.integer(attributes %% 256), 0x10L) != 0) "dir" else "file")
  }
  switch(as.character((attributes %/% 65536) %/% 4096),
    "0" = ,
    "8" = "file",
    "10" = "symlink",
    "4" = "dir",
    "other"
  )
}

# Writes a member's bytes, checked against the CRC-32 and size the directory
# records. The member's data is framed as a gzip stream (stored members as
# uncompressed deflate blocks) so that R's own inflater verifies the CRC.
extract_zip_member <- function(con, entry, directory_offset, path, staging) {
  if (bitwAnd(as.integer(entry$flags), 1L) != 0) {
    refuse_archive(sprintf("Its member '%s' is encrypted.", entry$name))
  }
  if (!entry$method %in% c(0, 8)) {
    refuse_archive(sprintf("Its member '%s' is compressed with method %d, which quarn doesn't read.", entry$name, entry$method))
  }
  local <- read_at(con, entry$offset, 30)
  name_length <- le_number(local, 27L, 2L)
  data_start <- entry$offset + 30 + name_length + le_number(local, 29L, 2L)
  local_name <- if (name_length > 0) read_at(con, entry$offset + 30, name_length) else raw()
  if (!identical(local[1:4], as.raw(c(0x50, 0x4b, 0x03, 0x04))) ||
    !identical(local_name, charToRaw(entry$name)) ||
    le_number(local, 9L, 2L) != entry$method) {
    refuse_archive(sprintf("Its member '%s' has a local header that disagrees with its zip directory.", entry$name))
  }
  if (data_start + entry$compressed > directory_offset ||
    (entry$method == 0 && entry$compressed != entry$size)) {
    refuse_archive(sprintf("Its member '%s' has sizes that don't fit the file.", entry$name))
  }

  framed <- tempfile(".member-", tmpdir = staging, fileext = ".gz")
  on.exit(unlink(framed), add = TRUE)
  out <- file(framed, "wb")
  writeBin(as.raw(c(0x1f, 0x8b, 0x08, 0, 0, 0, 0, 0, 0, 0xff)), out)
  seek(con, data_start)
  if (entry$method == 8) {
    copy_bytes(con, out, entry$compressed)
  } else {
    write_stored_blocks(con, out, entry$size)
  }
  writeBin(c(le_bytes(entry$crc, 4), le_bytes(entry$size %% 2^32, 4)), out)
  close(out)
  inflate_checked(framed, path, entry$size, entry$name)
}

le_bytes <- function(value, width) {
  as.raw((value %/% 256^(seq_len(width) - 1)) %% 256)
}

# Deflate's uncompressed blocks carry at most 65535 bytes each.
write_stored_blocks <- function(from, to, n) {
  repeat {
    block <- min(n, 65535)
    last <- block == n
    writeBin(c(as.raw(if (last) 1 else 0), le_bytes(block, 2), le_bytes(65535 - block, 2)), to)
    copy_bytes(from, to, block)
    n <- n - block
    if (last) break
  }
}

inflate_checked <- function(framed, path, size, name) {
  corrupt <- function(...) {
    refuse_archive(sprintf("Its member '%s' fails its CRC check: the archive is corrupt.", name))
  }
  input <- gzfile(framed, "rb")
  on.exit(close(input))
  output <- file(path, "wb")
  on.exit(close(output), add = TRUE)
  written <- 0
  # Reading on to the end of the stream is what makes R compare the CRC.
  withCallingHandlers(
    repeat {
      chunk <- readBin(input, "raw", chunk_size)
      if (length(chunk) == 0) break
      written <- written + length(chunk)
      if (written > size) break
      writeBin(chunk, output)
    },
    warning = corrupt
  )
  if (written != size) {
    refuse_archive(sprintf("Its member '%s' doesn't have the size its zip directory records.", name))
  }
}

# Choosing the runtime's files ----------------------------------------------------------

# The library and the notices beside it, as rows of the member table with their
# staged copies. Refuses archives where two members would meet on disk or the
# chosen files lie below a link, which other tools would follow.
choose_runtime_members <- function(members) {
  wanted <- members[!is.na(members$role), , drop = FALSE]
  wanted$top <- member_tops(wanted$name, wanted$role)

  keys <- tolower(members$name)
  repeated <- wanted$name[tolower(wanted$name) %in% keys[duplicated(keys)]]
  if (length(repeated) > 0) {
    refuse_archive(sprintf("It has more than one member named '%s'.", repeated[1]))
  }

  libraries <- wanted[wanted$role == "library" & wanted$kind == "file", , drop = FALSE]
  if (nrow(libraries) == 0) {
    not_files <- wanted$name[wanted$role == "library"]
    refuse_archive(paste0(
      "It holds no ONNX Runtime library file",
      if (length(not_files)) sprintf(" ('%s' is a %s).", not_files[1], wanted$kind[wanted$role == "library"][1]) else "."
    ))
  }
  if (length(unique(libraries$top)) > 1) {
    refuse_archive(sprintf(
      "It holds more than one ONNX Runtime library: %s.",
      paste0("'", libraries$name, "'", collapse = ", ")
    ))
  }
  # The real file of the official layout is the one with the version in its name.
  library <- libraries[order(-nchar(libraries$name))[1], , drop = FALSE]
  top <- library$top
  notices <- wanted[wanted$role != "library" & wanted$kind == "file" & wanted$top == top, , drop = FALSE]

  folders <- if (nzchar(top)) c(top, paste0(top, "/lib")) else "lib"
  below_link <- members$kind != "dir" & tolower(members$name) %in% tolower(folders)
  if (any(below_link)) {
    refuse_archive(sprintf(
      "Its member '%s' is a %s, not a folder, and the runtime's files lie below it.",
      members$name[below_link][1], members$kind[below_link][1]
    ))
  }
  list(library = library, notices = notices)
}
