#' Download and install ONNX Runtime
#'
#' Downloads the official ONNX Runtime release archive for this platform from
#' the ONNX Runtime project's GitHub releases and installs its shared library
#' into `dir`, where [onnx_load()] finds it. Release archives exist for Linux
#' (x86-64 and ARM64), macOS (ARM64) and Windows (x86-64).
#'
#' The archive is checked before anything is extracted: one with members that
#' would land outside the folder it is extracted into (absolute paths, `..`
#' components, paths through a symbolic link, or symbolic links pointing out)
#' is refused whole.
#'
#' When `url` is `NULL` and `version` is already installed in `dir`, nothing is
#' downloaded. To reinstall, delete the version's folder first.
#'
#' @param version The ONNX Runtime version to install, such as `"1.30.0"`.
#'   quarn needs 1.25 or newer.
#' @param dir The folder to install into. Each version goes into a folder of
#'   its own, `dir/<version>`. The default is the folder [onnx_load()] looks in.
#' @param url Where to get the archive instead: the URL of a mirror, or the path
#'   of an archive on this machine for offline installs. It must have the layout
#'   of the official release archives (a `.tgz` or `.zip` file with the library
#'   in `lib/`).
#' @returns The path of the installed library, invisibly.
#' @seealso [onnx_load()] to load the installed runtime.
#' @export
#' @examplesIf interactive()
#' onnx_install()
#' onnx_load()
onnx_install <- function(version = "1.30.0", dir = tools::R_user_dir("quarn", "data"),
                         url = NULL) {
  call <- sys.call()
  check_version_string(version, call = call)
  check_string(dir)
  check_optional_string(url)
  dir <- path.expand(dir)

  if (is.null(url)) {
    installed <- find_library_in(file.path(dir, version), version)
    if (!is.null(installed)) {
      message(sprintf("ONNX Runtime %s is already installed in '%s'.", version, dirname(installed)))
      return(invisible(normalizePath(installed)))
    }
    url <- runtime_release_url(version, call = call)
  }

  archive <- fetch_archive(url, call = call)
  if (!identical(archive, url)) on.exit(unlink(archive), add = TRUE)
  check_archive_members(archive, call = call)

  dir.create(dir, recursive = TRUE, showWarnings = FALSE)
  staging <- tempfile(".staging-", tmpdir = dir)
  on.exit(unlink(staging, recursive = TRUE), add = TRUE)
  extract_archive(archive, staging)
  path <- install_from_staging(staging, dir, version, call = call)
  message(sprintf("Installed ONNX Runtime in '%s'.", dirname(path)))
  invisible(path)
}

check_version_string <- function(version, call = NULL) {
  ok <- is.character(version) && length(version) == 1 && !is.na(version) &&
    grepl("^[0-9]+(\\.[0-9]+)+$", version)
  if (!ok) {
    quarn_abort(
      sprintf(
        "`version` must be a version number such as \"1.30.0\", not %s.",
        if (is.character(version) && length(version) == 1) sprintf('"%s"', version) else describe_type(version)
      ),
      call = call
    )
  }
}

# The release archive's file name for this platform.
runtime_asset <- function(version, os = runtime_os(), arch = R.version$arch, call = NULL) {
  arch <- switch(arch,
    x86_64 = ,
    amd64 = "x64",
    aarch64 = ,
    arm64 = "arm64",
    arch
  )
  platform <- paste(os, arch)
  asset <- switch(platform,
    "linux x64" = "onnxruntime-linux-x64-%s.tgz",
    "linux arm64" = "onnxruntime-linux-aarch64-%s.tgz",
    "macos arm64" = "onnxruntime-osx-arm64-%s.tgz",
    "windows x64" = "onnxruntime-win-x64-%s.zip",
    quarn_abort(
      c(
        sprintf("ONNX Runtime has no release archive for %s on %s.", os, arch),
        i = "Give `url` the path or URL of an archive built for this machine."
      ),
      call = call
    )
  )
  sprintf(asset, version)
}

runtime_release_url <- function(version, call = NULL) {
  sprintf(
    "https://github.com/microsoft/onnxruntime/releases/download/v%s/%s",
    version, runtime_asset(version, call = call)
  )
}

is_local_path <- function(url) {
  !grepl("^[A-Za-z][A-Za-z0-9+.-]*://", url)
}

# A local archive is used where it is; anything else is downloaded.
fetch_archive <- function(url, call = NULL) {
  if (is_local_path(url)) {
    path <- path.expand(url)
    if (!file.exists(path) || dir.exists(path)) {
      quarn_abort(
        c(
          sprintf("Can't find the archive '%s'.", url),
          i = "`url` must be the path of an ONNX Runtime archive or a URL to download one from."
        ),
        call = call
      )
    }
    return(path)
  }

  extension <- if (grepl("\\.zip$", url, ignore.case = TRUE)) ".zip" else ".tgz"
  destination <- tempfile("onnxruntime-", fileext = extension)
  # Runtime archives run to tens of megabytes: R's 60 second default is too short.
  old <- options(timeout = max(3600, getOption("timeout")))
  on.exit(options(old), add = TRUE)
  status <- tryCatch(
    suppressWarnings(utils::download.file(url, destination, mode = "wb", quiet = FALSE)),
    error = function(e) conditionMessage(e)
  )
  if (!identical(status, 0L)) {
    unlink(destination)
    quarn_abort(
      c(
        sprintf("Can't download ONNX Runtime from '%s'.", url),
        x = if (is.character(status)) status else sprintf("The download failed with status %s.", status),
        i = "Check the connection, or download the archive by other means and give its path as `url`."
      ),
      call = call
    )
  }
  destination
}

is_zip <- function(path) {
  con <- file(path, "rb")
  on.exit(close(con))
  identical(readBin(con, "raw", 4L), as.raw(c(0x50, 0x4b, 0x03, 0x04)))
}

extract_archive <- function(archive, exdir) {
  dir.create(exdir, recursive = TRUE, showWarnings = FALSE)
  if (is_zip(archive)) {
    utils::unzip(archive, exdir = exdir)
  } else {
    status <- utils::untar(archive, exdir = exdir)
    if (!identical(as.integer(status), 0L)) {
      stop("Extracting the archive failed with status ", status, call. = FALSE)
    }
  }
}

# Archive members ------------------------------------------------------------------

# One row per member: its name, its kind ("file", "dir", "symlink", "hardlink" or
# "other") and, for links, the target.
archive_members <- function(archive) {
  if (is_zip(archive)) {
    names <- utils::unzip(archive, list = TRUE)$Name
    kind <- ifelse(grepl("/$", names), "dir", "file")
    return(data.frame(name = names, kind = kind, link = "", stringsAsFactors = FALSE))
  }
  tar_members(archive)
}

# Reads tar headers without extracting: untar(list = TRUE) shows no link
# targets. gzfile() also reads bzip2, xz and uncompressed archives.
tar_members <- function(archive) {
  con <- gzfile(archive, "rb")
  on.exit(close(con))
  names <- kinds <- links <- character()
  long_name <- long_link <- NULL

  repeat {
    header <- readBin(con, "raw", 512L)
    if (length(header) < 512L || all(header == 0)) break
    if (!tar_checksum_ok(header)) {
      stop("The archive is not a valid tar file.", call. = FALSE)
    }
    size <- tar_number(header[125:136])
    type <- if (header[157] == 0) "0" else rawToChar(header[157])
    data <- if (type %in% c("L", "K", "x")) read_exactly(con, size) else skip_bytes(con, size)
    skip_bytes(con, (512 - size %% 512) %% 512)

    if (type == "L") {
      long_name <- tar_string(data)
      next
    }
    if (type == "K") {
      long_link <- tar_string(data)
      next
    }
    if (type == "x") {
      pax <- pax_records(data)
      long_name <- pax[["path"]] %||% long_name
      long_link <- pax[["linkpath"]] %||% long_link
      next
    }
    if (type == "g") next

    name <- tar_string(header[1:100])
    if (identical(rawToChar(header[258:262]), "ustar")) {
      prefix <- tar_string(header[346:500])
      if (nzchar(prefix)) name <- paste0(prefix, "/", name)
    }
    names <- c(names, long_name %||% name)
    links <- c(links, long_link %||% tar_string(header[158:257]))
    kinds <- c(kinds, switch(type,
      "0" = ,
      "7" = "file",
      "1" = "hardlink",
      "2" = "symlink",
      "5" = "dir",
      "other"
    ))
    long_name <- long_link <- NULL
  }
  data.frame(name = names, kind = kinds, link = links, stringsAsFactors = FALSE)
}

tar_string <- function(bytes) {
  end <- match(as.raw(0), bytes, nomatch = length(bytes) + 1L)
  rawToChar(bytes[seq_len(end - 1L)])
}

# Octal text, or base-256 when the first byte's high bit is set.
tar_number <- function(bytes) {
  if (as.integer(bytes[1]) >= 128) {
    values <- as.integer(bytes)
    values[1] <- values[1] - 128
    return(sum(values * 256^(rev(seq_along(values)) - 1)))
  }
  text <- gsub("[^0-7]", "", tar_string(bytes))
  if (!nzchar(text)) {
    return(0)
  }
  digits <- as.integer(strsplit(text, "")[[1]])
  sum(digits * 8^(rev(seq_along(digits)) - 1))
}

tar_checksum_ok <- function(header) {
  stored <- tar_number(header[149:156])
  header[149:156] <- charToRaw("        ")
  sum(as.integer(header)) == stored
}

read_exactly <- function(con, n) {
  data <- readBin(con, "raw", n)
  if (length(data) < n) stop("The archive ends early.", call. = FALSE)
  data
}

# Streams past member data in bounded chunks.
skip_bytes <- function(con, n) {
  while (n > 0) {
    chunk <- min(n, 2^20)
    got <- length(readBin(con, "raw", chunk))
    if (got < chunk) stop("The archive ends early.", call. = FALSE)
    n <- n - chunk
  }
  invisible(NULL)
}

# Extended headers: records of the form "<length> <key>=<value>\n".
pax_records <- function(data) {
  text <- rawToChar(data[data != 0])
  records <- list()
  while (nzchar(text)) {
    length <- as.integer(sub(" .*", "", text))
    if (is.na(length) || length <= 0) break
    record <- substr(text, nchar(sub(" .*", "", text)) + 2L, length - 1L)
    key <- sub("=.*", "", record)
    records[[key]] <- sub("^[^=]*=", "", record)
    text <- substr(text, length + 1L, nchar(text))
  }
  records
}

# Refuses the archive unless every member would land inside the folder it is
# extracted into.
check_archive_members <- function(archive, call = NULL) {
  members <- tryCatch(archive_members(archive), error = function(e) e)
  if (!inherits(members, "error") && nrow(members) == 0) {
    members <- simpleError("It has no members: it is empty, or not a tar or zip file.")
  }
  if (inherits(members, "error")) {
    quarn_abort(
      c(
        sprintf("Can't read the archive '%s'.", archive),
        x = conditionMessage(members),
        i = "`url` must name a .tgz or .zip ONNX Runtime release archive."
      ),
      call = call
    )
  }
  unsafe <- unsafe_members(members)
  if (length(unsafe) > 0) {
    quarn_abort(
      c(
        "Refusing to extract the archive: it has members that would be written outside the install folder.",
        set_names_x(unsafe),
        i = "Nothing was extracted. Use an official ONNX Runtime release archive."
      ),
      call = call
    )
  }
  invisible(members)
}

set_names_x <- function(x) {
  names(x) <- rep("x", length(x))
  x
}

# Descriptions of the members that escape, or character(0).
unsafe_members <- function(members) {
  links <- members$name[members$kind == "symlink"]
  links <- vapply(path_parts(links), paste, "", collapse = "/")
  problems <- character()
  for (i in seq_len(nrow(members))) {
    name <- members$name[i]
    kind <- members$kind[i]
    where <- resolve_member(character(), name, links)
    if (is.na(where)) {
      problems <- c(problems, sprintf("'%s' has a path that leads outside.", name))
      next
    }
    if (kind == "other") {
      problems <- c(problems, sprintf("'%s' is a device or pipe, not a file.", name))
      next
    }
    if (kind %in% c("symlink", "hardlink")) {
      parts <- path_parts(name)[[1]]
      start <- if (kind == "symlink") parts[-length(parts)] else character()
      target <- resolve_member(start, members$link[i], links)
      if (is.na(target)) {
        problems <- c(problems, sprintf("'%s' links to '%s', outside the archive.", name, members$link[i]))
      }
    }
  }
  problems
}

path_parts <- function(paths) {
  lapply(strsplit(gsub("\\\\", "/", paths), "/", fixed = TRUE), function(p) p[nzchar(p) & p != "."])
}

is_absolute_path <- function(path) {
  grepl("^(/|\\\\|[A-Za-z]:)", path)
}

# Where `path` leads from the folder `start` (parts below the archive root),
# walking it one part at a time; NA when it leaves the root, is absolute, or
# passes through one of the archive's symbolic links, whose real destination a
# purely lexical walk can't know.
resolve_member <- function(start, path, links) {
  if (!nzchar(path) || is_absolute_path(path)) {
    return(NA_character_)
  }
  parts <- path_parts(path)[[1]]
  current <- start
  for (part in parts) {
    if (length(current) > 0 && paste(current, collapse = "/") %in% links) {
      return(NA_character_)
    }
    if (part == "..") {
      if (length(current) == 0) {
        return(NA_character_)
      }
      current <- current[-length(current)]
    } else {
      current <- c(current, part)
    }
  }
  paste(current, collapse = "/")
}

# Installing --------------------------------------------------------------------

install_from_staging <- function(staging, dir, version, call = NULL) {
  library <- find_staged_library(staging)
  if (is.null(library)) {
    quarn_abort(
      c(
        "The archive holds no ONNX Runtime library.",
        i = sprintf("Looked for %s.", format_names(runtime_file_names()))
      ),
      call = call
    )
  }
  lib_dir <- dirname(library)
  version <- archive_version(staging, lib_dir) %||% version

  destination <- file.path(dir, version)
  unlink(destination, recursive = TRUE)
  dir.create(destination, recursive = TRUE)
  entries <- list.files(lib_dir, full.names = TRUE, all.files = TRUE, no.. = TRUE)
  # Files and the symbolic links between them; the cmake and pkgconfig folders
  # are of no use to a program that opens the library itself.
  entries <- entries[!dir.exists(entries) | nzchar(Sys.readlink(entries))]
  top <- dirname(lib_dir)
  notices <- file.path(top, c("LICENSE", "ThirdPartyNotices.txt", "VERSION_NUMBER"))
  entries <- c(entries, notices[file.exists(notices)])
  moved <- file.rename(entries, file.path(destination, basename(entries)))
  if (!all(moved)) {
    stop("Can't move the runtime into '", destination, "'.", call. = FALSE)
  }
  normalizePath(find_library_in(destination, version))
}

# The runtime library in the extracted archive, preferring its lib/ folder.
find_staged_library <- function(staging) {
  files <- list.files(staging, recursive = TRUE, full.names = TRUE)
  pattern <- "^(libonnxruntime(\\.so(\\.[0-9.]+)?|(\\.[0-9.]+)?\\.dylib)|onnxruntime\\.dll)$"
  found <- files[grepl(pattern, basename(files))]
  if (length(found) == 0) {
    return(NULL)
  }
  in_lib <- found[basename(dirname(found)) == "lib"]
  if (length(in_lib) > 0) in_lib[[1]] else found[[1]]
}

# The version in the archive's top folder name (onnxruntime-<platform>-<version>)
# or its VERSION_NUMBER file.
archive_version <- function(staging, lib_dir) {
  top <- dirname(lib_dir)
  version_file <- file.path(top, "VERSION_NUMBER")
  if (file.exists(version_file)) {
    text <- trimws(readLines(version_file, n = 1, warn = FALSE))
    if (length(text) == 1 && grepl("^[0-9]+(\\.[0-9]+)+$", text)) {
      return(text)
    }
  }
  match <- regmatches(basename(top), regexec("^onnxruntime-.*-([0-9]+(\\.[0-9]+)+)$", basename(top)))[[1]]
  if (length(match) > 1) match[[2]] else NULL
}
