# The recording fake runtime (fake-runtime/fake_ort.c): a shared library that
# stands in for ONNX Runtime, records every runtime call quarn makes and fails
# on request. It is built once per R process with R's own compiler and stays
# dyn.load()ed from then on: R's reference keeps it mapped after
# onnx_unload_lib(), so handles finalized later still reach a live table, and
# the .Call entry points below share the state of the copy quarn opened.

fake_runtime_state <- new.env(parent = emptyenv())

fake_runtime_path <- function() {
  if (!is.null(fake_runtime_state$path)) {
    return(fake_runtime_state$path)
  }
  if (!is.null(fake_runtime_state$missing)) {
    fake_runtime_unavailable(fake_runtime_state$missing)
  }
  if (!is.null(fake_runtime_state$build_error)) {
    stop(fake_runtime_state$build_error, call. = FALSE)
  }

  include <- fake_runtime_include_dir()
  if (!file.exists(file.path(include, "onnxruntime_c_api.h"))) {
    fake_runtime_state$missing <- paste0(
      "ONNX Runtime headers not found in '", include, "'; ",
      "set ORT_INCLUDE_DIR to the folder holding onnxruntime_c_api.h."
    )
    fake_runtime_unavailable(fake_runtime_state$missing)
  }
  if (!fake_runtime_has_compiler()) {
    fake_runtime_state$missing <- "R's C compiler is not available to build the fake runtime."
    fake_runtime_unavailable(fake_runtime_state$missing)
  }

  dir <- tempfile("quarn-fake-runtime-")
  dir.create(dir)
  stopifnot(file.copy(testthat::test_path("fake-runtime", "fake_ort.c"), dir))
  lib <- paste0("fake_ort", .Platform$dynlib.ext)
  # With headers and a compiler present, a failed build is a fault of the fake
  # itself (or of headers too old for it), never a reason to skip.
  output <- withr::with_dir(dir, withr::with_envvar(
    c(PKG_CPPFLAGS = paste0('-I"', include, '"')),
    suppressWarnings(system2(
      file.path(R.home("bin"), "R"),
      c("CMD", "SHLIB", "-o", lib, "fake_ort.c"),
      stdout = TRUE, stderr = TRUE
    ))
  ))
  path <- file.path(dir, lib)
  if (!is.null(attr(output, "status")) || !file.exists(path)) {
    fake_runtime_state$build_error <- paste(
      c("Building the fake runtime failed:", output),
      collapse = "\n"
    )
  }
  if (!is.null(fake_runtime_state$build_error)) {
    stop(fake_runtime_state$build_error, call. = FALSE)
  }

  fake_runtime_state$dll <- dyn.load(path, local = TRUE)
  fake_runtime_state$path <- path
  path
}

fake_reset <- function() {
  invisible(fake_runtime_call("fake_ort_reset"))
}

# One line per runtime call, in call order, since the last reset.
fake_calls <- function() {
  fake_runtime_call("fake_ort_calls")
}

# `at_call = 0` fails every call of `entry`; k fails only its k-th call.
fake_fail <- function(entry, at_call = 0L, message = paste("fake failure in", entry)) {
  invisible(fake_runtime_call("fake_ort_fail", entry, as.integer(at_call), message))
}

fake_set_editor <- function(available) {
  invisible(fake_runtime_call("fake_ort_set_editor", available))
}

# At the next CreateSession the fake first changes the file at `path`, as another
# program writing to it would, then reads the data: "rewrite" (every byte, in place),
# "grow", "touch" (its times only) or "replace" (a copy renamed over it).
fake_change_at_create <- function(path, how) {
  invisible(fake_runtime_call("fake_ort_change_at_create", path, how))
}

# Logs `message` `count` times through the logging function quarn gave the last
# environment, from a thread of the fake's own when `on_thread`.
fake_log <- function(message, count = 1L, on_thread = FALSE) {
  invisible(fake_runtime_call("fake_ort_log", message, as.integer(count), on_thread))
}

# Whether SIGSEGV and SIGBUS were handled, while the last CreateSession ran, by what
# handled them at the last reset; NA when no session was created since.
fake_fault_handlers_kept <- function() {
  fake_runtime_call("fake_ort_fault_handlers_kept")
}

# Objects created minus objects released since the last reset, per kind.
fake_live <- function() {
  fake_runtime_call("fake_ort_live")
}

# Makes the fake the loaded runtime for the calling test, with a clean record.
local_fake_runtime <- function(env = parent.frame()) {
  path <- fake_runtime_path()
  quarn:::onnx_unload_lib()
  if (!isTRUE(quarn:::onnx_load_lib(path))) {
    stop("onnx_load_lib() refused the fake runtime at '", path, "'.", call. = FALSE)
  }
  withr::defer(quarn:::onnx_unload_lib(), envir = env)
  fake_reset()
  invisible(path)
}

fake_runtime_call <- function(name, ...) {
  fake_runtime_path()
  .Call(getNativeSymbolInfo(name, fake_runtime_state$dll), ...)
}

# The headers quarn compiles against: ORT_INCLUDE_DIR, else the ones the package
# sources ship, from the source tree or from R CMD check's copy of the sources.
fake_runtime_include_dir <- function() {
  include <- Sys.getenv("ORT_INCLUDE_DIR")
  if (nzchar(include)) {
    return(path.expand(include))
  }
  shipped <- c(
    testthat::test_path("..", "..", "src", "onnxruntime"),
    testthat::test_path("..", "..", "00_pkg_src", "quarn", "src", "onnxruntime")
  )
  found <- shipped[file.exists(file.path(shipped, "onnxruntime_c_api.h"))]
  # Absolute: the fake is built in a folder of its own.
  normalizePath(if (length(found) > 0) found[[1]] else shipped[[1]], mustWork = FALSE)
}

fake_runtime_has_compiler <- function() {
  cc <- suppressWarnings(tryCatch(
    system2(file.path(R.home("bin"), "R"), c("CMD", "config", "CC"),
      stdout = TRUE, stderr = TRUE
    ),
    error = function(e) character()
  ))
  cc <- strsplit(trimws(cc[1]), "[[:space:]]+")[[1]][1]
  !is.na(cc) && nzchar(Sys.which(cc))
}

# Where the runtime must be testable, a missing piece fails instead of skipping.
fake_runtime_unavailable <- function(reason) {
  if (identical(Sys.getenv("CI"), "true") ||
    identical(Sys.getenv("QUARN_REQUIRE_RUNTIME"), "true")) {
    stop(reason, call. = FALSE)
  }
  testthat::skip(reason)
}
