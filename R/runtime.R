#' Load the ONNX Runtime library
#'
#' quarn does not link ONNX Runtime: it opens the runtime's shared library when
#' asked to, so one installed package can use whichever runtime a machine has.
#' `onnx_load()` opens it; [onnx_session()] calls it for you the first time it
#' needs a runtime, so most code never calls it directly.
#'
#' With no `path`, `onnx_load()` looks in this order and takes the first
#' library it finds:
#'
#' 1. the option `quarn.runtime`;
#' 2. the environment variable `QUARN_RUNTIME`;
#' 3. the runtimes [onnx_install()] installed in its default folder, newest
#'    version first;
#' 4. the system's library folders: the folders in `LD_LIBRARY_PATH`, then
#'    `/usr/local/lib`, `/usr/lib64`, `/usr/lib/<arch>-linux-gnu` and `/usr/lib`
#'    on Linux (`libonnxruntime.so`, `libonnxruntime.so.1`); the folders in
#'    `DYLD_LIBRARY_PATH`, then `/opt/homebrew/lib` and `/usr/local/lib` on macOS
#'    (`libonnxruntime.dylib`); the folders in `PATH` on Windows
#'    (`onnxruntime.dll`).
#'
#' The option, the variable and `path` may name the library file itself or a
#' folder holding it. An option or variable that names nothing is an error
#' rather than a reason to look further, so a typo never loads another runtime
#' unnoticed.
#'
#' Only one runtime can be loaded at a time. Loading again is a quiet no-op;
#' to switch to another library, call `onnx_unload()` first. Sessions made with
#' an unloaded runtime open their models again with the runtime loaded when they
#' are next used (see "Sessions that travel" in [onnx_session()]).
#'
#' quarn needs ONNX Runtime 1.25 or newer for sessions; an older runtime loads,
#' and reports its version, but refuses to create sessions.
#'
#' `onnx_runtime_available()` makes the same search without loading anything,
#' and tells whether a runtime is loaded or `onnx_load()` would find one: use
#' it to skip code (examples, vignettes, tests) on machines without ONNX
#' Runtime. It only finds the library; the library's version is checked when
#' it loads.
#'
#' @param path Path to the runtime's shared library (or the folder holding
#'   it), or `NULL` to look for one as described below.
#' @returns `onnx_load()`: the runtime's version, invisibly.
#'   `onnx_unload()`: whether a runtime was loaded, invisibly.
#'   `onnx_is_loaded()`, `onnx_runtime_available()`: `TRUE` or `FALSE`.
#'   `onnx_runtime_version()`: the loaded runtime's version, such as `"1.30.0"`.
#' @seealso [onnx_install()] to download a runtime.
#' @export
#' @examples
#' # Whether this machine has a runtime onnx_load() can find.
#' onnx_runtime_available()
#' @examplesIf quarn::onnx_runtime_available()
#' onnx_load()
#' onnx_is_loaded()
#' onnx_runtime_version()
onnx_load <- function(path = NULL) {
  check_optional_string(path)
  load_runtime(path, call = sys.call())
}

#' @rdname onnx_load
#' @export
onnx_unload <- function() {
  was_loaded <- onnx_is_loaded()
  onnx_unload_lib()
  loaded_from$path <- NULL
  loaded_from$version <- NULL
  invisible(was_loaded)
}

#' @rdname onnx_load
#' @usage onnx_is_loaded()
#' @name onnx_is_loaded
#' @export onnx_is_loaded
NULL

#' @rdname onnx_load
#' @export
onnx_runtime_available <- function() {
  # An option or variable naming nothing, or no runtime anywhere: find_runtime()'s
  # errors all mean "not available" here.
  onnx_is_loaded() || !is.null(tryCatch(find_runtime(), quarn_error = function(e) NULL))
}

#' @rdname onnx_load
#' @export
onnx_runtime_version <- function() {
  runtime <- loaded_runtime()
  if (is.null(runtime)) {
    quarn_abort(
      c(
        "ONNX Runtime isn't loaded.",
        i = "Call `onnx_load()` to load it, or `onnx_install()` to download it first."
      ),
      class = "quarn_error_not_loaded",
      call = sys.call()
    )
  }
  runtime$version
}

# Loads the runtime at `path`, or the one find_runtime() finds; a quiet no-op when
# that runtime is loaded already. Returns its version, invisibly.
load_runtime <- function(path = NULL, call = NULL) {
  loaded <- loaded_runtime()
  if (!is.null(loaded)) {
    if (!is.null(path) && !is_loaded_runtime(path, loaded)) {
      quarn_abort(
        c(
          "Can't load a second ONNX Runtime.",
          x = sprintf("ONNX Runtime %s is already loaded %s.", loaded$version, describe_loaded_from(loaded)),
          i = "Call `onnx_unload()` first to switch to another library."
        ),
        class = "quarn_error_load",
        call = call
      )
    }
    return(invisible(loaded$version))
  }

  path <- if (is.null(path)) {
    find_runtime(call = call)
  } else {
    resolve_given_path(path, "`path`", call = call)
  }
  if (!isTRUE(onnx_load_lib(path))) {
    quarn_abort(
      c(
        sprintf("Can't load ONNX Runtime from '%s'.", path),
        x = "It isn't an ONNX Runtime shared library this system can open.",
        i = "Run `onnx_install()` to download a runtime that fits this machine."
      ),
      class = "quarn_error_load",
      call = call
    )
  }
  version <- onnx_version()
  loaded_from$path <- path
  loaded_from$version <- version
  invisible(version)
}

# The path load_runtime() opened and the version it found there, set when it loads and
# cleared by onnx_unload(). The native side alone knows whether a runtime is loaded and
# its version; it doesn't report the path, so a runtime loaded by a direct call of the
# routine has none here.
loaded_from <- new.env(parent = emptyenv())

# What is loaded: NULL, or the runtime's version and the path load_runtime() opened it
# from (NULL when something else loaded it).
loaded_runtime <- function() {
  if (!onnx_is_loaded()) {
    return(NULL)
  }
  version <- onnx_version()
  # Another version means the routines swapped the runtime behind onnx_load()'s back.
  path <- if (identical(loaded_from$version, version)) loaded_from$path
  list(version = version, path = path)
}

describe_loaded_from <- function(loaded) {
  if (is.null(loaded$path)) {
    "by a direct call, so quarn doesn't know its path"
  } else {
    sprintf("from '%s'", loaded$path)
  }
}

# Whether `path` is the library loaded; a runtime of unknown path never is, so a second
# library can't slip in behind it.
is_loaded_runtime <- function(path, loaded) {
  if (is.null(loaded$path)) {
    return(FALSE)
  }
  candidate <- tryCatch(resolve_given_path(path, "`path`"), error = function(e) NULL)
  !is.null(candidate) && identical(candidate, normalizePath(loaded$path, mustWork = FALSE))
}

# Searching ----------------------------------------------------------------------

runtime_file_names <- function(version = NULL) {
  switch(runtime_os(),
    windows = "onnxruntime.dll",
    macos = c(
      if (!is.null(version)) sprintf("libonnxruntime.%s.dylib", version),
      "libonnxruntime.dylib"
    ),
    c(
      "libonnxruntime.so", "libonnxruntime.so.1",
      if (!is.null(version)) sprintf("libonnxruntime.so.%s", version)
    )
  )
}

runtime_os <- function() {
  sysname <- Sys.info()[["sysname"]]
  if (.Platform$OS.type == "windows") {
    "windows"
  } else if (identical(sysname, "Darwin")) {
    "macos"
  } else {
    "linux"
  }
}

# The first runtime library in `dir`, or NULL.
find_library_in <- function(dir, version = NULL) {
  candidates <- file.path(dir, runtime_file_names(version))
  found <- candidates[file.exists(candidates) & !dir.exists(candidates)]
  if (length(found) == 0) NULL else normalizePath(found[[1]])
}

# A path the user named: the library itself or a folder holding one.
resolve_given_path <- function(path, what, call = NULL) {
  path <- path.expand(path)
  if (dir.exists(path)) {
    found <- find_library_in(path)
    if (is.null(found)) {
      quarn_abort(
        c(
          sprintf("%s names the folder '%s', which holds no ONNX Runtime library.", what, path),
          i = sprintf("Looked for %s.", format_names(runtime_file_names()))
        ),
        class = "quarn_error_load",
        call = call
      )
    }
    return(found)
  }
  if (!file.exists(path)) {
    quarn_abort(
      c(
        sprintf("%s names '%s', which doesn't exist.", what, path),
        i = "Give the path of the runtime's shared library, or run `onnx_install()` to download one."
      ),
      class = "quarn_error_load",
      call = call
    )
  }
  normalizePath(path)
}

find_runtime <- function(call = NULL) {
  option <- getOption("quarn.runtime")
  if (!is.null(option)) {
    if (!is.character(option) || length(option) != 1 || is.na(option) || !nzchar(option)) {
      quarn_abort(
        c(
          sprintf("The option `quarn.runtime` must be the path of the runtime library, not %s.", describe_type(option)),
          i = "Set it with `options(quarn.runtime = \"/path/to/libonnxruntime.so\")`, or unset it."
        ),
        class = "quarn_error_argument",
        call = call
      )
    }
    return(resolve_given_path(option, "The option `quarn.runtime`", call = call))
  }
  variable <- Sys.getenv("QUARN_RUNTIME")
  if (nzchar(variable)) {
    return(resolve_given_path(variable, "The environment variable `QUARN_RUNTIME`", call = call))
  }

  install_dir <- default_install_dir()
  installed <- find_installed_runtime(install_dir)
  if (!is.null(installed)) {
    return(installed)
  }

  system_dirs <- system_library_dirs()
  for (dir in system_dirs) {
    found <- find_library_in(dir)
    if (!is.null(found)) {
      return(found)
    }
  }

  quarn_abort(
    c(
      "Can't find ONNX Runtime.",
      i = "Looked at:",
      "*" = "the option `quarn.runtime` (not set)",
      "*" = "the environment variable `QUARN_RUNTIME` (not set)",
      "*" = sprintf("runtimes installed by `onnx_install()` in '%s' (none)", install_dir),
      "*" = sprintf(
        "%s in %s",
        paste(runtime_file_names(), collapse = " or "),
        paste(system_dirs, collapse = ", ")
      ),
      i = "Run `onnx_install()` to download it, or set `QUARN_RUNTIME` to the library's path."
    ),
    class = "quarn_error_load",
    call = call
  )
}

default_install_dir <- function() {
  tools::R_user_dir("quarn", "data")
}

# The newest version folder under `dir` that holds a library, once what a killed
# install left there is mended.
find_installed_runtime <- function(dir) {
  recover_install_dir(dir)
  versions <- list.files(dir)
  versions <- versions[!is.na(numeric_version(versions, strict = FALSE))]
  versions <- versions[order(numeric_version(versions), decreasing = TRUE)]
  for (version in versions) {
    found <- find_library_in(file.path(dir, version), version)
    if (!is.null(found)) {
      return(found)
    }
  }
  NULL
}

system_library_dirs <- function() {
  split_path <- function(variable) {
    dirs <- strsplit(Sys.getenv(variable), .Platform$path.sep, fixed = TRUE)[[1]]
    dirs[nzchar(dirs)]
  }
  dirs <- switch(runtime_os(),
    windows = split_path("PATH"),
    macos = c(split_path("DYLD_LIBRARY_PATH"), "/opt/homebrew/lib", "/usr/local/lib"),
    c(
      split_path("LD_LIBRARY_PATH"), "/usr/local/lib", "/usr/lib64",
      sprintf("/usr/lib/%s-linux-gnu", R.version$arch), "/usr/lib"
    )
  )
  unique(dirs)
}
