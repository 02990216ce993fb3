# Reading ONNX Runtime release archives
#
# quarn takes from an archive only the few regular files it needs: the runtime
# library and the licence and version files beside it. Each is written under a
# name of quarn's own in a private folder, so a member's name never becomes a
# path, and the archive's links, folders and devices are never written. Tar
# archives are read here, front to back, in the forms release archives use
# (ustar and GNU headers, pax `path` and `size`, GNU long names); anything else
# is refused. Zip archives are read by R's own unzip, one named member at a
# time.
#
# Every problem is raised with refuse_archive(), which onnx_install() turns into
# a quarn error naming the archive.

# Bounds on what an archive may declare. Official archives stay far below them;
# anything past them is refused before it is read.
archive_limits <- list(
  header = 65536, # one pax header or GNU long name
  records = 1000, # records in one pax header
  members = 100000,
  member = 2^31, # bytes in one member
  total = 2^33, # bytes in all members together
  candidates = 16, # members named like the runtime's files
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

# Reads `archive` and stages the members quarn may want in `staging`, at most
# `limit` bytes in all. Returns one row per member named like one of the runtime's
# files: its name, its kind ("file", "dir", "symlink", "hardlink" or "other"), its
# role and the staged copy of a regular file (NA for the rest).
read_archive <- function(archive, staging, limit) {
  if (dir.exists(archive)) {
    return(read_folder(archive, staging, limit))
  }
  switch(archive_format(archive),
    zip = read_zip(archive, staging, limit),
    gzip = read_tar(gzfile(archive, "rb"), staging, limit),
    tar = read_tar(file(archive, "rb"), staging, limit)
  )
}

archive_format <- function(archive) {
  start <- readBin(archive, "raw", 512L)
  starts_with <- function(bytes) length(start) >= length(bytes) && identical(start[seq_along(bytes)], bytes)
  if (starts_with(as.raw(c(0x50, 0x4b, 0x03, 0x04)))) {
    return("zip")
  }
  if (starts_with(as.raw(c(0x50, 0x4b, 0x05, 0x06)))) {
    refuse_archive("It is an empty zip file.")
  }
  if (starts_with(as.raw(c(0x1f, 0x8b)))) {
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

wanted_members <- function(name = character(), kind = character(), role = character(),
                           size = numeric(), file = character()) {
  data.frame(name = name, kind = kind, role = role, size = size, file = file, stringsAsFactors = FALSE)
}

# A member named like one of the runtime's files, checked before any of its
# bytes are staged: a name seen before, one candidate too many or bytes past the
# install's bound would let a small archive fill the disk with copies.
check_candidate <- function(wanted, name, size, limit) {
  if (name %in% wanted$name) {
    refuse_archive(sprintf("It has more than one member named '%s'.", name))
  }
  if (nrow(wanted) >= archive_limits$candidates) {
    refuse_archive("It has too many members named like the runtime's files.")
  }
  if (sum(wanted$size) + size > limit) {
    refuse_archive(sprintf(
      "Its runtime files add up to more than the %s bytes one install may write (the option `quarn.install_max_bytes`).",
      format_bytes(limit)
    ))
  }
}

check_member_size <- function(name, size, role) {
  limit <- switch(if (is.na(role)) "other" else role,
    notice = archive_limits$notice,
    version = archive_limits$version,
    archive_limits$member
  )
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
    chunk <- read_exactly(from, min(n, chunk_size))
    if (!is.null(to)) writeBin(chunk, to)
    n <- n - length(chunk)
  }
}

copy_to_file <- function(from, path, n) {
  out <- file(path, "wb")
  on.exit(close(out))
  copy_bytes(from, out, n)
}

le_number <- function(bytes, at, width) {
  sum(as.numeric(bytes[at:(at + width - 1L)]) * 256^(seq_len(width) - 1))
}

# Tar --------------------------------------------------------------------------------

read_tar <- function(con, staging, limit) {
  on.exit(close(con))
  # A gzip stream that fails its CRC or can't be inflated shows only as a warning.
  withCallingHandlers(
    read_tar_members(con, staging, limit),
    warning = function(w) {
      refuse_archive(sprintf("Its compressed data is corrupt (%s).", conditionMessage(w)))
    }
  )
}

read_tar_members <- function(con, staging, limit) {
  wanted <- wanted_members()
  pending <- list() # the name and size that extended headers give the next member
  members <- 0
  total <- 0
  repeat {
    header <- readBin(con, "raw", 512L)
    if (length(header) < 512L) {
      refuse_archive("It ends before its end-of-archive marker: it is truncated or corrupt.")
    }
    if (all(header == 0)) break
    format <- tar_header_format(header)
    type <- tar_type(header)
    size <- tar_number(header[125:136], "size")

    if (type %in% c("x", "g", "L", "K")) {
      data <- read_tar_extension(con, size)
      # A later header wins. Global pax headers and long link targets name nothing quarn reads.
      if (type == "L") pending$path <- tar_string(data)
      if (type == "x") pending <- utils::modifyList(pending, pax_records(data))
      next
    }

    members <- members + 1
    if (members > archive_limits$members) {
      refuse_archive(sprintf("It has more than %d members.", archive_limits$members))
    }
    size <- pending$size %||% size
    name <- pending$path %||% tar_header_name(header, format)
    pending <- list()
    kind <- tar_kind(type, name)
    if (kind != "file" && size > 0) {
      refuse_archive(sprintf("Its member '%s' is a %s that declares data.", name, kind))
    }
    role <- member_roles(name)
    check_member_size(name, size, role)
    total <- total + size
    if (total > archive_limits$total) {
      refuse_archive(sprintf("Its members add up to more than %s bytes.", format_bytes(archive_limits$total)))
    }

    file <- NA_character_
    if (!is.na(role)) {
      check_candidate(wanted, name, size, limit)
      if (kind == "file") file <- file.path(staging, sprintf(".member-%d", nrow(wanted) + 1L))
      wanted <- rbind(wanted, wanted_members(name, kind, role, size, file))
    }
    if (is.na(file)) copy_bytes(con, NULL, size) else copy_to_file(con, file, size)
    copy_bytes(con, NULL, tar_padding(size))
  }
  if (length(pending) > 0) {
    refuse_archive("It ends with an extended header that belongs to no member.")
  }
  read_tar_trailer(con)
  wanted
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

tar_kinds <- c(
  "0" = "file", "7" = "file", "1" = "hardlink", "2" = "symlink", "5" = "dir",
  "3" = "other", "4" = "other", "6" = "other"
)

tar_kind <- function(type, name) {
  if (!type %in% names(tar_kinds)) {
    refuse_archive(sprintf("Its member '%s' has the tar type '%s', which quarn doesn't read.", name, type))
  }
  tar_kinds[[type]]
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

read_tar_extension <- function(con, size) {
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

# The `path` and `size` of pax records, "<length> <key>=<value>\n", where the
# length counts bytes; other keys change nothing quarn reads. Sparse files, whose
# data isn't the file's bytes, are refused.
pax_records <- function(data) {
  malformed <- function() refuse_archive("It has a malformed pax header.")
  records <- list()
  pos <- 1L
  count <- 0L
  while (pos <= length(data)) {
    count <- count + 1L
    if (count > archive_limits$records) {
      refuse_archive(sprintf("It has a pax header of more than %d records.", archive_limits$records))
    }
    space <- match(as.raw(0x20), data[pos:min(length(data), pos + 20L)], nomatch = 0L)
    digits <- data[pos - 1L + seq_len(max(0L, space - 1L))]
    if (length(digits) == 0 || any(digits < as.raw(0x30) | digits > as.raw(0x39))) malformed()
    end <- pos + as.numeric(rawToChar(digits)) - 1
    if (end < pos + space + 1L || end > length(data) || data[end] != as.raw(0x0a)) malformed()
    body <- data[(pos + space):(end - 1)]
    equals <- match(as.raw(0x3d), body)
    if (is.na(equals) || equals < 2L || any(body == 0)) malformed()
    key <- rawToChar(body[seq_len(equals - 1L)])
    value <- rawToChar(body[-seq_len(equals)])
    if (startsWith(key, "GNU.sparse")) refuse_archive("It holds a sparse file, which quarn doesn't read.")
    if (key == "path") records$path <- value
    if (key == "size") {
      if (!grepl("^[0-9]{1,19}$", value)) refuse_archive("One of its pax headers has an unreadable size.")
      records$size <- as.numeric(value)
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

# R's unzip lists the members and extracts each wanted one by its exact name into
# a folder of its own, without its path. R's internal unzip writes every member as
# a regular file (a link's target becomes its content) but doesn't compare what it
# extracts with the CRC-32 the zip directory records, so quarn does.
read_zip <- function(archive, staging, limit) {
  listing <- tryCatch(
    utils::unzip(archive, list = TRUE),
    error = function(e) NULL,
    warning = function(w) NULL
  )
  if (is.null(listing)) refuse_archive("It has no zip directory quarn can read: it is truncated or corrupt.")
  if (nrow(listing) > archive_limits$members) {
    refuse_archive(sprintf("It has more than %d members.", archive_limits$members))
  }
  roles <- member_roles(listing$Name)
  wanted <- wanted_members()
  # R's unzip writes no more of a member than the size the directory records.
  for (i in which(!is.na(roles))) {
    check_member_size(listing$Name[i], listing$Length[i], roles[i])
    check_candidate(wanted, listing$Name[i], listing$Length[i], limit)
    wanted <- rbind(wanted, wanted_members(listing$Name[i], "file", roles[i], listing$Length[i], NA_character_))
  }
  if (nrow(wanted) == 0) {
    return(wanted)
  }
  crcs <- zip_crcs(archive, listing$Name)
  for (i in seq_len(nrow(wanted))) {
    at <- match(wanted$name[i], listing$Name)
    wanted$file[i] <- extract_zip_member(archive, wanted$name[i], listing$Length[at], crcs[at],
                                         file.path(staging, sprintf(".member-%d", i)))
  }
  wanted
}

extract_zip_member <- function(archive, name, size, crc, folder) {
  dir.create(folder)
  suppressWarnings(tryCatch(
    utils::unzip(archive, files = name, exdir = folder, junkpaths = TRUE, unzip = "internal"),
    error = function(e) NULL
  ))
  path <- file.path(folder, basename(name))
  extracted <- list.files(folder, all.files = TRUE, no.. = TRUE, full.names = TRUE)
  if (!identical(extracted, path) || dir.exists(path) || is_symlink(path)) {
    refuse_archive(sprintf("Its member '%s' can't be extracted: the archive is corrupt.", name))
  }
  if (file.size(path) != size) {
    refuse_archive(sprintf("Its member '%s' doesn't have the size its zip directory records.", name))
  }
  if (file_crc32(path, tempfile(".crc-", tmpdir = folder)) != crc) {
    refuse_archive(sprintf("Its member '%s' fails its CRC check: the archive is corrupt.", name))
  }
  path
}

# The CRC-32 of each member in the zip directory, which must list the members that
# R's unzip lists.
zip_crcs <- function(archive, names) {
  corrupt <- function() refuse_archive("Its zip directory is corrupt.")
  con <- file(archive, "rb")
  on.exit(close(con))
  size <- file.size(archive)
  seek(con, size - min(size, 22 + 65535))
  end <- read_exactly(con, min(size, 22 + 65535))
  at <- utils::tail(grepRaw(as.raw(c(0x50, 0x4b, 0x05, 0x06)), end, fixed = TRUE, all = TRUE), 1)
  if (length(at) == 0 || at + 21L > length(end)) corrupt()
  entries <- le_number(end, at + 10L, 2L)
  cd_size <- le_number(end, at + 12L, 4L)
  cd_offset <- le_number(end, at + 16L, 4L)
  if (entries == 0xFFFF || cd_offset == 0xFFFFFFFF) {
    refuse_archive("It is a ZIP64 archive, which quarn doesn't read.")
  }
  if (entries != length(names) || cd_size > size) corrupt()
  seek(con, cd_offset)
  cd <- read_exactly(con, cd_size)
  crcs <- numeric(entries)
  pos <- 1L
  for (i in seq_len(entries)) {
    if (pos + 45L > length(cd) || !identical(cd[pos:(pos + 3L)], as.raw(c(0x50, 0x4b, 0x01, 0x02)))) corrupt()
    name_length <- le_number(cd, pos + 28L, 2L)
    next_pos <- pos + 46L + name_length + le_number(cd, pos + 30L, 2L) + le_number(cd, pos + 32L, 2L)
    if (next_pos - 1L > length(cd) ||
      !identical(cd[pos + 45L + seq_len(name_length)], charToRaw(names[i]))) {
      corrupt()
    }
    crcs[i] <- le_number(cd, pos + 16L, 4L)
    pos <- next_pos
  }
  crcs
}

# zlib computes the CRC-32 of what it compresses and writes it at the end of a gzip
# stream; level 0 only stores the data, so this costs little more than a copy.
file_crc32 <- function(path, scratch) {
  on.exit(unlink(scratch))
  input <- file(path, "rb")
  output <- gzfile(scratch, "wb", compression = 0)
  repeat {
    chunk <- readBin(input, "raw", chunk_size)
    if (length(chunk) == 0) break
    writeBin(chunk, output)
  }
  close(input)
  close(output)
  trailer <- file(scratch, "rb")
  seek(trailer, file.size(scratch) - 8)
  crc <- le_number(readBin(trailer, "raw", 4L), 1L, 4L)
  close(trailer)
  crc
}

# Folders ------------------------------------------------------------------------------

# An archive unpacked: the folder that holds `lib/` and the notices. Only the names a
# release archive gives the runtime's files are looked at, in the folder and in its
# `lib/`, and of those only regular files are copied. Links are never followed (the
# official layout's real library sits beside its links), so nothing outside the
# folder is read.
read_folder <- function(folder, staging, limit) {
  names <- list.files(folder, all.files = TRUE, no.. = TRUE)
  lib <- file.path(folder, "lib")
  if (dir.exists(lib) && !is_symlink(lib)) {
    names <- c(names, paste0("lib/", list.files(lib, all.files = TRUE, no.. = TRUE)))
  }
  if (length(names) > archive_limits$members) {
    refuse_archive(sprintf("It has more than %d files.", archive_limits$members))
  }
  roles <- member_roles(names)
  wanted <- wanted_members()
  for (i in which(!is.na(roles))) {
    path <- file.path(folder, names[i])
    kind <- folder_entry_kind(path)
    size <- if (kind == "file") file.size(path) else 0
    check_member_size(names[i], size, roles[i])
    check_candidate(wanted, names[i], size, limit)
    file <- NA_character_
    if (kind == "file") {
      file <- file.path(staging, sprintf(".member-%d", nrow(wanted) + 1L))
      copy_from_folder(path, file, size)
    }
    wanted <- rbind(wanted, wanted_members(names[i], kind, roles[i], size, file))
  }
  wanted
}

copy_from_folder <- function(path, to, size) {
  con <- file(path, "rb")
  on.exit(close(con))
  copy_to_file(con, to, size)
}

# R tells a link, a folder and other files apart, but not a regular file from a pipe
# or a device; those report no size, so a file of no bytes is never opened (a pipe
# would block), and no runtime file is empty.
folder_entry_kind <- function(path) {
  if (is_symlink(path)) {
    return("link")
  }
  if (dir.exists(path)) {
    return("folder")
  }
  size <- file.size(path)
  if (is.na(size) || size == 0) "pipe, device or empty file" else "file"
}

# Choosing the runtime's files ----------------------------------------------------------

# The library and the notices beside it, as rows of the wanted members with their
# staged copies.
choose_runtime_members <- function(wanted) {
  wanted$top <- member_tops(wanted$name, wanted$role)
  libraries <- wanted[wanted$role == "library" & wanted$kind == "file", , drop = FALSE]
  if (nrow(libraries) == 0) {
    not_files <- wanted[wanted$role == "library", , drop = FALSE]
    refuse_archive(paste0(
      "It holds no ONNX Runtime library file",
      if (nrow(not_files)) sprintf(" ('%s' is a %s).", not_files$name[1], not_files$kind[1]) else "."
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
  notices <- wanted[wanted$role != "library" & wanted$kind == "file" & wanted$top == library$top, , drop = FALSE]
  list(library = library, notices = notices)
}
