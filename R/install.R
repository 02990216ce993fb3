#' Download and install ONNX Runtime
#'
#' Downloads the official ONNX Runtime release archive for this platform from
#' the ONNX Runtime project's GitHub releases and installs its shared library
#' into `dir`, where [onnx_load()] finds it. Release archives exist for Linux
#' (x86-64 and ARM64), macOS (ARM64) and Windows (x86-64).
#'
#' quarn reads the archive itself (zip files with R's own unzip) and takes
#' only what it needs from it: the shared library from its `lib/` folder and
#' the `LICENSE`, `ThirdPartyNotices.txt` and `VERSION_NUMBER` files beside
#' it. Nothing else in the archive, links and folders included, is ever
#' written to disk, and what is written may add up to at most
#' `getOption("quarn.install_max_bytes")` bytes, 4 GiB unless set: far more
#' than any release needs, GPU builds included. The library must be one for
#' this platform, and the archive's version (from `VERSION_NUMBER`, the
#' library's file name or the archive's top folder) must be `version`.
#'
#' From a folder an archive was unpacked to, the same files are copied, by
#' their names in the folder and its `lib/`, and only regular files: links in
#' it are not followed (the real library sits beside its links), so nothing
#' outside the folder is read.
#'
#' The runtime is put together in a hidden folder inside `dir` and moved into
#' place in one step, so a failed install leaves `dir` as it was. An install
#' that is killed part-way may leave its hidden folders behind; the next
#' `onnx_install()` or [onnx_load()] deletes them once their process is gone,
#' and puts back a version folder that `force = TRUE` had moved aside.
#'
#' When `version` is already installed in `dir` and `url` is `NULL`, nothing is
#' downloaded. An existing `dir/<version>` is never replaced unless
#' `force = TRUE`, and then only if it holds nothing but a runtime's files.
#'
#' @param version The ONNX Runtime version to install, such as `"1.30.0"`.
#'   quarn needs 1.25 or newer. When `url` is given and `version` is not, the
#'   version the archive holds is installed; if the archive names none, the
#'   version the Linux library declares for its symbols is taken, and
#'   otherwise `version` must be given.
#' @param dir The folder to install into. Each version goes into a folder of
#'   its own, `dir/<version>`. The default is the folder [onnx_load()] looks in.
#' @param url Where to get the archive instead: the URL of a mirror, or the path
#'   of an archive on this machine for offline installs. It must have the layout
#'   of the official release archives (a `.tgz`, `.tar` or `.zip` file with the
#'   library in `lib/`). It may also be the folder such an archive unpacks to,
#'   such as `onnxruntime-linux-x64-1.30.0`.
#' @param force Whether to replace `dir/<version>` when it exists. The old
#'   folder is removed only once the new runtime is in place.
#' @returns The path of the installed library, invisibly.
#' @seealso [onnx_load()] to load the installed runtime.
#' @export
#' @examplesIf interactive()
#' onnx_install()
#' onnx_load()
onnx_install <- function(version = "1.30.0", dir = tools::R_user_dir("quarn", "data"),
                         url = NULL, force = FALSE) {
  call <- sys.call()
  check_version_string(version, call = call)
  check_string(dir)
  check_optional_string(url)
  check_flag(force)
  limit <- install_max_bytes(call = call)
  # With an archive of their own, users who name no version take the archive's.
  wanted <- if (missing(version) && !is.null(url)) NULL else version
  if (!is.null(wanted)) check_supported_version(wanted, call = call)
  dir <- path.expand(dir)
  check_install_dir(dir, call = call)
  recover_install_dir(dir)

  if (is.null(url)) {
    installed <- find_library_in(file.path(dir, version), version)
    if (!is.null(installed) && !force) {
      message(sprintf("ONNX Runtime %s is already installed in '%s'.", version, dirname(installed)))
      return(invisible(installed))
    }
    url <- runtime_release_url(version, call = call)
  }
  if (!is.null(wanted)) check_destination(dir, wanted, force, call = call)

  archive <- fetch_archive(url, call = call)
  # A download goes once installed; the user's own archive stays.
  if (!is_local_path(url)) on.exit(unlink(archive), add = TRUE)

  created <- create_install_dir(dir, call = call)
  staging <- work_folder(dir, "staging")
  done <- FALSE
  on.exit(
    {
      unlink(staging, recursive = TRUE)
      if (!done) remove_empty_folders(created)
    },
    add = TRUE
  )
  if (!dir.create(staging, showWarnings = FALSE)) {
    abort_install_dir(sprintf("Can't create a folder in '%s'.", dir), call = call)
  }

  staged <- stage_runtime(archive, staging, url, limit, call = call)
  staged$version <- check_archive_version(staged, wanted, url, call = call)
  finish_staging(staging, staged, call = call)
  path <- move_into_place(staging, dir, staged$version, force, call = call)
  done <- TRUE
  message(sprintf("Installed ONNX Runtime %s in '%s'.", staged$version, dirname(path)))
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
      call = call,
      class = "quarn_error_argument"
    )
  }
}

# The release archive's file name for this platform.
runtime_asset <- function(version, os = runtime_os(), arch = R.version$arch, call = NULL) {
  arch <- machine_arch(arch)
  asset <- switch(paste(os, arch),
    "linux x86_64" = "onnxruntime-linux-x64-%s.tgz",
    "linux arm64" = "onnxruntime-linux-aarch64-%s.tgz",
    "macos arm64" = "onnxruntime-osx-arm64-%s.tgz",
    "windows x86_64" = "onnxruntime-win-x64-%s.zip",
    quarn_abort(
      c(
        sprintf("ONNX Runtime has no release archive for %s on %s.", os, arch),
        i = "Give `url` the path or URL of an archive built for this machine."
      ),
      call = call,
      class = c("quarn_error_platform", "quarn_error_install")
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

# A local archive, or the folder one unpacks to, is used where it is; anything else
# is downloaded.
fetch_archive <- function(url, call = NULL) {
  if (is_local_path(url)) {
    path <- path.expand(url)
    if (!file.exists(path)) {
      quarn_abort(
        c(
          sprintf("Can't find the archive '%s'.", url),
          i = "`url` must be the path of an ONNX Runtime archive or of the folder it unpacks to, or a URL to download one from."
        ),
        call = call,
        class = "quarn_error_install"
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
    suppressWarnings(utils::download.file(url, destination, mode = "wb", quiet = !interactive())),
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
      call = call,
      class = c("quarn_error_download", "quarn_error_install")
    )
  }
  destination
}

# Arguments and folders ------------------------------------------------------------

check_flag <- function(x, arg = deparse(substitute(x)), call = sys.call(-1)) {
  if (!is.logical(x) || length(x) != 1 || is.na(x)) {
    quarn_abort(
      sprintf("`%s` must be `TRUE` or `FALSE`, not %s.", arg, describe_type(x)),
      call = call,
      class = "quarn_error_argument"
    )
  }
}

check_supported_version <- function(version, call = NULL) {
  if (numeric_version(version) < "1.25") {
    quarn_abort(
      c(
        sprintf("ONNX Runtime %s is too old: quarn needs 1.25 or newer.", version),
        i = "Install 1.25 or newer, such as the default `version`."
      ),
      call = call,
      class = c("quarn_error_version", "quarn_error_install")
    )
  }
}

abort_install_dir <- function(message, hint = "Give `dir` a folder you can write to.", call = NULL) {
  quarn_abort(c(message, i = hint), call = call, class = c("quarn_error_install_dir", "quarn_error_install"))
}

# `dir`, or the nearest folder above it that exists, must be a folder quarn can
# write to.
check_install_dir <- function(dir, call = NULL) {
  if (file.exists(dir) && !dir.exists(dir)) {
    abort_install_dir(sprintf("`dir` names a file, '%s', not a folder.", dir), call = call)
  }
  missing <- missing_folders(dir)
  existing <- if (length(missing) == 0) dir else dirname(missing[[length(missing)]])
  if (!dir.exists(existing)) {
    abort_install_dir(sprintf("Can't create `dir`: '%s' is a file, not a folder.", existing), call = call)
  }
  if (file.access(existing, 2) != 0) {
    abort_install_dir(sprintf("Can't write to '%s'.", existing), call = call)
  }
}

# `dir` and the folders above it that don't exist, deepest first, up to the first
# path that does (a folder, or a file in the way).
missing_folders <- function(dir) {
  missing <- character()
  path <- dir
  while (!file.exists(path) && dirname(path) != path) {
    missing <- c(missing, path)
    path <- dirname(path)
  }
  missing
}

# Makes `dir` and the folders above it that are missing; returns those it made,
# deepest first, so that a failed install can take them away again.
create_install_dir <- function(dir, call = NULL) {
  missing <- missing_folders(dir)
  if (!dir.exists(dir) && !dir.create(dir, recursive = TRUE, showWarnings = FALSE)) {
    remove_empty_folders(missing)
    abort_install_dir(sprintf("Can't create the folder '%s'.", dir), call = call)
  }
  missing
}

remove_empty_folders <- function(folders) {
  for (folder in folders) {
    if (dir.exists(folder) && length(list.files(folder, all.files = TRUE, no.. = TRUE)) == 0) {
      unlink(folder, recursive = TRUE)
    }
  }
}

# Whether `path` is a version folder made by onnx_install(): a real folder holding
# only a runtime's files. Anything else is the user's and is never replaced.
is_runtime_folder <- function(path) {
  if (!dir.exists(path) || is_symlink(path)) {
    return(FALSE)
  }
  entries <- list.files(path, all.files = TRUE, no.. = TRUE, full.names = TRUE)
  names <- basename(entries)
  ours <- grepl("^(libonnxruntime[A-Za-z0-9._-]*|onnxruntime[A-Za-z0-9._-]*\\.dll|LICENSE|ThirdPartyNotices\\.txt|VERSION_NUMBER)$", names)
  all(ours & (!dir.exists(entries) | is_symlink(entries)))
}

path_exists <- function(path) {
  file.exists(path) | is_symlink(path)
}

# Sys.readlink() gives "" for other files and NA where it can't look.
is_symlink <- function(path) {
  target <- Sys.readlink(path)
  !is.na(target) & nzchar(target)
}

check_destination <- function(dir, version, force, call = NULL) {
  destination <- file.path(dir, version)
  if (!path_exists(destination)) {
    return(invisible())
  }
  abort_exists <- function(message, hint) {
    quarn_abort(
      c(message, i = hint),
      call = call,
      class = c("quarn_error_install_exists", "quarn_error_install")
    )
  }
  if (!is_runtime_folder(destination)) {
    abort_exists(
      sprintf("'%s' exists and isn't a runtime folder made by quarn.", destination),
      "quarn leaves it alone: move it away, or install into another `dir`."
    )
  }
  if (!force) {
    abort_exists(
      sprintf("ONNX Runtime %s is already installed in '%s'.", version, destination),
      "Use `force = TRUE` to replace it."
    )
  }
}

install_max_bytes <- function(call = NULL) {
  limit <- getOption("quarn.install_max_bytes", 2^32)
  if (!is.numeric(limit) || length(limit) != 1 || is.na(limit) || limit <= 0) {
    quarn_abort(
      c(
        sprintf("The option `quarn.install_max_bytes` must be a positive number of bytes, not %s.", describe_type(limit)),
        i = "Set it with `options(quarn.install_max_bytes = 8e9)`, or unset it for the default of 4 GiB."
      ),
      call = call,
      class = "quarn_error_argument"
    )
  }
  limit
}

# Staging ----------------------------------------------------------------------------

# Reads the archive into `staging` and picks the runtime's files. Returns the
# chosen members and the version they carry.
stage_runtime <- function(archive, staging, url, limit, call = NULL) {
  abort_archive <- function(e) {
    quarn_abort(
      c(
        sprintf("Can't install ONNX Runtime from '%s'.", url),
        x = conditionMessage(e),
        i = if (dir.exists(archive)) {
          "Nothing was installed. Give the folder an official release archive unpacks to, the one holding `lib/`, or load a library where it is with `onnx_load()`."
        } else {
          "Nothing was installed. Use an official ONNX Runtime release archive, or download it again."
        }
      ),
      call = call,
      class = c("quarn_error_archive", "quarn_error_install")
    )
  }
  tryCatch(
    {
      members <- read_archive(archive, staging, limit)
      chosen <- choose_runtime_members(members)
      check_library_format(chosen$library)
      list(
        library = chosen$library,
        notices = chosen$notices,
        version = archive_version(chosen)
      )
    },
    error = function(e) if (inherits(e, "quarn_error")) stop(e) else abort_archive(e)
  )
}

# The version the archive names. VERSION_NUMBER, the library's file name and the
# top folder's name must agree where they give one; NA when none does.
archive_version <- function(chosen) {
  version_pattern <- "[0-9]+\\.[0-9]+\\.[0-9]+"
  sources <- c(
    VERSION_NUMBER = NA_character_,
    "the library's file name" = extract_version(basename(chosen$library$name), version_pattern),
    "the top folder's name" = extract_version(chosen$library$top, sprintf("^onnxruntime-.+-(%s)$", version_pattern))
  )
  version_file <- chosen$notices$file[chosen$notices$role == "version"]
  if (length(version_file) == 1) {
    bytes <- readBin(version_file, "raw", archive_limits$version)
    text <- if (any(bytes == 0)) "" else trimws(rawToChar(bytes))
    if (!grepl("^[0-9]+(\\.[0-9]+)+$", text)) {
      refuse_archive("Its VERSION_NUMBER file holds no version number.")
    }
    sources[["VERSION_NUMBER"]] <- text
  }
  given <- sources[!is.na(sources)]
  if (length(unique(given)) > 1) {
    refuse_archive(sprintf(
      "It names more than one version: %s.",
      paste(sprintf("%s in %s", given, names(given)), collapse = ", ")
    ))
  }
  if (length(given) == 0) NA_character_ else given[[1]]
}

extract_version <- function(text, pattern) {
  match <- regmatches(text, regexec(sprintf("(%s)", pattern), text))[[1]]
  if (length(match) > 1) match[[length(match)]] else NA_character_
}

# The version to install: the one the archive names, which must be the one asked
# for. An archive that names none holds the version asked for, or else the one its
# library declares; a runtime is never labelled with a default.
check_archive_version <- function(staged, wanted, url, call = NULL) {
  abort_version <- function(message, hint) {
    quarn_abort(
      c(message, i = hint),
      call = call,
      class = c("quarn_error_version", "quarn_error_install")
    )
  }
  found <- staged$version
  if (is.na(found) && !is.null(wanted)) {
    return(wanted)
  }
  if (is.na(found)) found <- library_symbol_version(staged$library$file)
  if (is.na(found)) {
    abort_version(
      sprintf("The archive '%s' doesn't say which version of ONNX Runtime it holds.", url),
      "Nothing was installed. Give `version`, the version the archive holds."
    )
  }
  if (!is.null(wanted) && !identical(found, wanted)) {
    abort_version(
      sprintf("The archive '%s' holds ONNX Runtime %s, not %s.", url, found, wanted),
      sprintf("Nothing was installed. Ask for `version = \"%s\"`, or use an archive of %s.", found, wanted)
    )
  }
  # A version asked for was checked before the download.
  if (is.null(wanted)) check_supported_version(found, call = call)
  found
}

# The version in the name of the one symbol version ONNX Runtime's Linux library
# defines ("VERS_1.30.0"), which lies in its dynamic string table near the start
# of the file; NA where there is no single such name, as in macOS and Windows
# libraries.
library_symbol_version <- function(path) {
  bytes <- readBin(path, "raw", 2^22)
  found <- grepRaw("VERS_[0-9]+\\.[0-9]+\\.[0-9]+", bytes, all = TRUE, value = TRUE)
  versions <- unique(vapply(found, function(x) substring(rawToChar(x), 6), ""))
  if (length(versions) == 1) versions else NA_character_
}

# The platform's shared library format, checked from the file's first bytes: ELF
# on Linux, Mach-O on macOS, PE on Windows, for this machine's processor.
check_library_format <- function(library, os = runtime_os(), arch = machine_arch()) {
  bytes <- readBin(library$file, "raw", 4096L)
  problem <- switch(os,
    windows = pe_problem(bytes, arch),
    macos = mach_o_problem(bytes, arch),
    elf_problem(bytes, arch)
  )
  if (!is.null(problem)) {
    refuse_archive(sprintf("Its '%s' isn't a shared library for this machine: %s.", library$name, problem))
  }
}

# The processor by one name whatever the platform calls it.
machine_arch <- function(arch = R.version$arch) {
  switch(arch,
    x86_64 = ,
    amd64 = "x86_64",
    aarch64 = ,
    arm64 = "arm64",
    arch
  )
}

elf_problem <- function(bytes, arch) {
  if (length(bytes) < 64 || !identical(bytes[1:4], as.raw(c(0x7f, 0x45, 0x4c, 0x46)))) {
    return("it isn't an ELF file")
  }
  if (bytes[5] != 2 || bytes[6] != 1) {
    return("it isn't a 64-bit little-endian ELF file")
  }
  if (le_number(bytes, 17L, 2L) != 3) {
    return("it is an ELF file, but not a shared library")
  }
  machines <- c(x86_64 = 62, arm64 = 183)
  machine <- le_number(bytes, 19L, 2L)
  if (arch %in% names(machines) && machine != machines[[arch]]) {
    return(sprintf("it is built for another processor (ELF machine %d, not %d for %s)", machine, machines[[arch]], arch))
  }
  NULL
}

mach_o_problem <- function(bytes, arch) {
  cpus <- c(x86_64 = 0x01000007, arm64 = 0x0100000c)
  if (length(bytes) >= 8 && identical(bytes[1:4], as.raw(c(0xca, 0xfe, 0xba, 0xbe)))) {
    # A universal binary: big-endian, one 20-byte entry per processor.
    count <- le_number(rev(bytes[5:8]), 1L, 4L)
    if (count < 1 || count > 32 || length(bytes) < 8 + 20 * count) {
      return("its universal header is malformed")
    }
    found <- vapply(seq_len(count), function(i) le_number(rev(bytes[8 + 20 * (i - 1) + 1:4]), 1L, 4L), 0)
    if (arch %in% names(cpus) && !cpus[[arch]] %in% found) {
      return(sprintf("it holds no code for %s", arch))
    }
    return(NULL)
  }
  if (length(bytes) < 32 || !identical(bytes[1:4], as.raw(c(0xcf, 0xfa, 0xed, 0xfe)))) {
    return("it isn't a 64-bit Mach-O file")
  }
  if (le_number(bytes, 13L, 4L) != 6) {
    return("it is a Mach-O file, but not a dynamic library")
  }
  if (arch %in% names(cpus) && le_number(bytes, 5L, 4L) != cpus[[arch]]) {
    return(sprintf("it is built for another processor than %s", arch))
  }
  NULL
}

pe_problem <- function(bytes, arch) {
  if (length(bytes) < 64 || !identical(bytes[1:2], charToRaw("MZ"))) {
    return("it isn't a Windows DLL")
  }
  header <- le_number(bytes, 61L, 4L)
  if (header + 24 > length(bytes) || !identical(bytes[header + 1:4], as.raw(c(0x50, 0x45, 0, 0)))) {
    return("it isn't a Windows DLL")
  }
  if (bitwAnd(as.integer(le_number(bytes, header + 23L, 2L)), 0x2000L) == 0) {
    return("it is a Windows program, but not a DLL")
  }
  machines <- c(x86_64 = 0x8664, arm64 = 0xaa64)
  if (arch %in% names(machines) && le_number(bytes, header + 5L, 2L) != machines[[arch]]) {
    return(sprintf("it is built for another processor than %s", arch))
  }
  NULL
}

# Installing ---------------------------------------------------------------------------

# Gives the chosen files their final names, makes the names onnx_load() looks for,
# and deletes every other staged member.
finish_staging <- function(staging, staged, os = runtime_os(), call = NULL) {
  version <- staged$version
  library <- switch(os,
    windows = "onnxruntime.dll",
    macos = sprintf("libonnxruntime.%s.dylib", version),
    sprintf("libonnxruntime.so.%s", version)
  )
  kept <- c(staged$library$file, staged$notices$file)
  names <- c(library, basename(staged$notices$name))
  if (!all(file.rename(kept, file.path(staging, names)))) {
    abort_install_dir(sprintf("Can't rename the runtime's files in '%s'.", staging), call = call)
  }
  unlink(list.files(staging, pattern = "^\\.member-", all.files = TRUE, full.names = TRUE), recursive = TRUE)
  links <- switch(os,
    windows = character(),
    macos = c(libonnxruntime.dylib = library),
    c(libonnxruntime.so.1 = library, libonnxruntime.so = "libonnxruntime.so.1")
  )
  links <- links[names(links) != library]
  for (link in names(links)) {
    if (!file.symlink(links[[link]], file.path(staging, link))) {
      abort_install_dir(sprintf("Can't make the link '%s' in '%s'.", link, staging), call = call)
    }
  }
}

# Renames the staged folder to `dir/<version>` in one step. A folder it replaces
# is set aside first and deleted only once the new one is in place. Swapping the
# two in one step (renameat2() with RENAME_EXCHANGE on Linux) needs a system call R
# doesn't offer, so a process killed between the two renames leaves the old folder
# aside, and recover_install_dir() puts it back.
move_into_place <- function(staging, dir, version, force, call = NULL) {
  destination <- file.path(dir, version)
  check_destination(dir, version, force, call = call)
  old <- NULL
  if (path_exists(destination)) {
    old <- work_folder(dir, "replaced", version)
    if (!file.rename(destination, old)) {
      abort_install_dir(sprintf("Can't move '%s' aside to replace it.", destination), call = call)
    }
  }
  if (!file.rename(staging, destination)) {
    if (!is.null(old)) file.rename(old, destination)
    abort_install_dir(sprintf("Can't move the runtime into '%s'.", destination), call = call)
  }
  if (!is.null(old)) unlink(old, recursive = TRUE)
  find_library_in(destination, version)
}

# Recovering from killed installs --------------------------------------------------------

# A hidden folder an install works in, named for the process that owns it (and, for
# a version folder set aside, the version), so that once that process is gone
# recover_install_dir() can tell what was left behind.
work_folder <- function(dir, kind, version = NULL) {
  owner <- sprintf("%s-%d-", this_host(), Sys.getpid())
  tempfile(paste0(".quarn-", kind, "-", if (!is.null(version)) paste0(version, "-"), owner), tmpdir = dir)
}

this_host <- function() {
  gsub("[^A-Za-z0-9.-]", "_", Sys.info()[["nodename"]])
}

work_folder_pattern <- "^\\.quarn-(staging|replaced-([0-9]+(\\.[0-9]+)+))-(.+)-([0-9]+)-[0-9a-f]+$"

# Mends what installs killed part-way left in `dir`: a version folder set aside by
# `force = TRUE` goes back if nothing took its place, and the other hidden folders
# of processes that are gone are deleted. Folders of a process that may still run
# (on this machine, or any on another one sharing `dir`) are left alone.
recover_install_dir <- function(dir) {
  entries <- list.files(dir, pattern = "^\\.quarn-(staging|replaced)-", all.files = TRUE)
  parts <- regmatches(entries, regexec(work_folder_pattern, entries))
  for (i in seq_along(entries)) {
    part <- parts[[i]]
    if (length(part) == 0 || process_may_run(part[5], as.integer(part[6]))) next
    folder <- file.path(dir, entries[i])
    version <- part[3]
    if (nzchar(version) && !path_exists(file.path(dir, version))) {
      suppressWarnings(file.rename(folder, file.path(dir, version)))
    } else {
      unlink(folder, recursive = TRUE)
    }
  }
}

# Whether a process of this id may still run on `host`. Only this machine's
# processes can be asked; on Windows, tools::pskill() would end the process
# rather than ask about it.
process_may_run <- function(host, pid) {
  if (!identical(host, this_host()) || is.na(pid) || runtime_os() == "windows") {
    return(TRUE)
  }
  isTRUE(tools::pskill(pid, 0L))
}
