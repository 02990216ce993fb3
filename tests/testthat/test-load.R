# onnx_load(): where it looks for the runtime, in which order, and what it says
# when it finds nothing or something it can't load; onnx_unload() and friends.

# Leaves onnx_load() only the places the calling test sets up: no option, no
# variable, an empty install folder (returned) and no library path. onnx_unload()
# runs before local_no_runtime() restores the suite's runtime, so the R side
# keeps no record of the test's load.
local_runtime_search <- function(env = parent.frame()) {
  local_no_runtime(env)
  withr::defer(onnx_unload(), envir = env)
  root <- withr::local_tempdir(.local_envir = env)
  withr::local_options(quarn.runtime = NULL, .local_envir = env)
  withr::local_envvar(
    QUARN_RUNTIME = "", R_USER_DATA_DIR = root, LD_LIBRARY_PATH = "",
    DYLD_LIBRARY_PATH = "", .local_envir = env
  )
  tools::R_user_dir("quarn", "data")
}

link_runtime <- function(dir, target, name = "libonnxruntime.so.1") {
  dir.create(dir, recursive = TRUE, showWarnings = FALSE)
  stopifnot(file.symlink(target, file.path(dir, name)))
  file.path(dir, name)
}

scrub_paths <- function(x) {
  x <- gsub(runtime_cache_dir(), "<cache>", x, fixed = TRUE)
  x <- gsub(paste0(tempdir(), "/[^/']+"), "<tmp>", x)
  gsub(R.version$arch, "<arch>", x, fixed = TRUE)
}

test_that("with no path, the option comes first, then the variable, then the newest installed runtime", {
  v130 <- test_runtime_path("1.30.0")
  v125 <- test_runtime_path("1.25.1")
  installed <- local_runtime_search()
  # Versions compare as numbers: 1.25.1 is newer than 1.4.0. A folder without
  # a library, and one that is no version, are passed over.
  link_runtime(file.path(installed, "1.4.0"), v130)
  link_runtime(file.path(installed, "1.25.1"), v125, "libonnxruntime.so.1.25.1")
  dir.create(file.path(installed, "2.0.0"))
  link_runtime(file.path(installed, "latest"), v130)

  cases <- list(
    list(option = v130, variable = v125, loads = "1.30.0"),
    list(option = dirname(v130), variable = "", loads = "1.30.0"),
    list(option = NULL, variable = v130, loads = "1.30.0"),
    list(option = NULL, variable = dirname(v130), loads = "1.30.0"),
    list(option = NULL, variable = "", loads = "1.25.1")
  )
  for (case in cases) {
    onnx_unload()
    label <- paste("option", format(case$option), "variable", case$variable)
    withr::with_options(list(quarn.runtime = case$option), {
      withr::with_envvar(c(QUARN_RUNTIME = case$variable), {
        expect_equal(onnx_load(), case$loads, label = label)
      })
    })
    expect_equal(onnx_runtime_version(), case$loads, label = label)
  }
})

test_that("the system's library folders come last, after installed runtimes", {
  v130 <- test_runtime_path("1.30.0")
  installed <- local_runtime_search()
  system_dir <- withr::local_tempdir()
  link_runtime(system_dir, v130, "libonnxruntime.so")
  withr::local_envvar(LD_LIBRARY_PATH = paste("/nonexistent", system_dir, sep = .Platform$path.sep))

  expect_equal(onnx_load(), "1.30.0")
  expect_equal(loaded_runtime()$path, normalizePath(v130))

  onnx_unload()
  link_runtime(file.path(installed, "1.25.1"), test_runtime_path("1.25.1"))
  expect_equal(onnx_load(), "1.25.1")
})

test_that("finding nothing names every place looked and onnx_install()", {
  skip_on_os(c("windows", "mac"))
  local_runtime_search()
  skip_if(
    any(vapply(system_library_dirs(), function(d) !is.null(find_library_in(d)), logical(1))),
    "a runtime is installed system-wide"
  )
  expect_snapshot(onnx_load(), error = TRUE, transform = scrub_paths)
  expect_false(onnx_is_loaded())
})

test_that("an option or variable that names nothing is an error, not a reason to look further", {
  installed <- local_runtime_search()
  link_runtime(file.path(installed, "1.30.0"), test_runtime_path("1.30.0"))
  empty <- withr::local_tempdir()
  expect_snapshot(error = TRUE, transform = scrub_paths, {
    withr::with_options(list(quarn.runtime = file.path(empty, "nope.so")), onnx_load())
    withr::with_options(list(quarn.runtime = 42), onnx_load())
    withr::with_envvar(c(QUARN_RUNTIME = empty), onnx_load())
    onnx_load(file.path(empty, "libonnxruntime.so"))
  })
  expect_false(onnx_is_loaded())
})

test_that("onnx_runtime_available() makes the search without loading, and never fails", {
  installed <- local_runtime_search()
  empty <- withr::local_tempdir()
  skip_if(
    any(vapply(system_library_dirs(), function(d) !is.null(find_library_in(d)), logical(1))),
    "a runtime is installed system-wide"
  )
  expect_false(onnx_runtime_available())

  link_runtime(file.path(installed, "1.30.0"), test_runtime_path("1.30.0"))
  cases <- list(
    list(option = NULL, variable = "", available = TRUE),
    list(option = NULL, variable = empty, available = FALSE),
    list(option = file.path(empty, "nope.so"), variable = "", available = FALSE),
    list(option = 42, variable = "", available = FALSE),
    list(option = test_runtime_path("1.25.1"), variable = "", available = TRUE)
  )
  for (case in cases) {
    label <- paste("option", format(case$option), "variable", case$variable)
    withr::with_options(list(quarn.runtime = case$option), {
      withr::with_envvar(c(QUARN_RUNTIME = case$variable), {
        expect_identical(onnx_runtime_available(), case$available, label = label)
      })
    })
    expect_false(onnx_is_loaded())
  }

  # A loaded runtime is available, whatever the search would find now.
  onnx_load()
  withr::with_envvar(c(QUARN_RUNTIME = empty), expect_true(onnx_runtime_available()))
})

test_that("a file that is no runtime is named in the error and leaves nothing loaded", {
  local_runtime_search()
  not_runtime <- withr::local_tempfile(fileext = ".so", lines = "not a library")
  expect_snapshot(
    onnx_load(not_runtime),
    error = TRUE,
    transform = function(x) gsub(not_runtime, "<file>", x, fixed = TRUE)
  )
  expect_false(onnx_is_loaded())
  expect_null(loaded_runtime())
})

test_that("loading again is a quiet no-op; another library needs onnx_unload() first", {
  v130 <- test_runtime_path("1.30.0")
  local_runtime_search()
  expect_equal(onnx_load(v130), "1.30.0")

  expect_silent(version <- onnx_load())
  expect_equal(version, "1.30.0")
  expect_invisible(onnx_load())
  expect_silent(onnx_load(v130))
  expect_silent(onnx_load(dirname(v130)))

  expect_snapshot(onnx_load(test_runtime_path("1.25.1")), error = TRUE, transform = scrub_paths)
  expect_equal(onnx_runtime_version(), "1.30.0")

  expect_true(onnx_unload())
  expect_false(onnx_is_loaded())
  expect_false(onnx_unload())
  expect_snapshot(onnx_runtime_version(), error = TRUE)

  expect_equal(onnx_load(test_runtime_path("1.25.1")), "1.25.1")
})

test_that("the native side's record of what is loaded is the one onnx_load() goes by", {
  local_runtime_search()
  v130 <- test_runtime_path("1.30.0")
  expect_equal(onnx_load(v130), "1.30.0")
  expect_identical(loaded_runtime(), list(version = "1.30.0", path = v130))
  onnx_unload()
  expect_null(loaded_runtime())

  # Loaded through the routine, behind onnx_load()'s back: the version is known, the
  # path isn't, so no path can be taken for the one loaded.
  expect_true(onnx_load_lib(v130))
  expect_identical(loaded_runtime(), list(version = "1.30.0", path = NULL))
  expect_equal(onnx_load(), "1.30.0")
  for (path in c(v130, test_runtime_path("1.25.1"))) {
    err <- expect_error(onnx_load(path), class = "quarn_error_load")
    expect_match(conditionMessage(err), "already loaded by a direct call, so quarn doesn't know its path",
                 fixed = TRUE)
  }

  # Unloaded behind its back too: nothing is left to reconcile.
  onnx_unload_lib()
  expect_null(loaded_runtime())
  expect_equal(onnx_load(test_runtime_path("1.25.1")), "1.25.1")
  expect_equal(onnx_runtime_version(), "1.25.1")
})

test_that("a runtime too old for sessions loads and says so when a session is made", {
  local_runtime_search()
  expect_equal(onnx_load(test_runtime_path("1.24.3")), "1.24.3")
  expect_error(
    onnx_session(model_identity()),
    "ONNX Runtime 1.24.3 does not offer API version 25",
    fixed = TRUE
  )
})

test_that("`path` must be a single string", {
  expect_snapshot(error = TRUE, {
    onnx_load(c("a", "b"))
    onnx_load(1)
    onnx_load("")
  })
})
