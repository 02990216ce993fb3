# Loading, unloading and reloading the runtime library, and what every routine does
# while none is loaded.

not_loaded <- "ONNX Runtime not loaded. Run onnx_install() to download it, or install ORT system-wide."

test_that("a fresh process has no runtime until one is loaded", {
  # A separate R process: this one may have loaded a runtime already.
  out <- callr_quarn(quote({
    c(loaded = onnx_is_loaded(),
      version = tryCatch(onnx_version(), error = conditionMessage),
      unload = is.null(onnx_unload_lib()))
  }))
  expect_equal(out[["loaded"]], "FALSE")
  expect_equal(out[["version"]], not_loaded)
  expect_equal(out[["unload"]], "TRUE")
})

test_that("paths that are not a runtime are refused and leave nothing loaded", {
  local_no_runtime()
  own_library <- getLoadedDLLs()[["quarn"]][["path"]]
  cases <- c(
    missing = file.path(tempdir(), "no-such-library.so"),
    no_entry = "libm.so.6",
    not_a_library = test_path("helper-runtime.R"),
    # Our own forwarder would call itself without end.
    own_library = own_library
  )
  for (case in names(cases)) {
    expect_false(onnx_load_lib(cases[[case]]), label = case)
    expect_false(onnx_is_loaded(), label = case)
  }
})

test_that("loading is idempotent while a runtime is loaded", {
  path <- local_runtime("1.30.0")
  expect_true(onnx_load_lib(file.path(tempdir(), "no-such-library.so")))
  expect_true(onnx_load_lib(test_runtime_path("1.25.1")))
  expect_identical(onnx_version(), "1.30.0")
})

test_that("after unload and a new load, calls go to the library loaded second", {
  local_runtime("1.30.0")
  onnx_unload_lib()
  expect_false(onnx_is_loaded())
  expect_true(onnx_load_lib(test_runtime_path("1.25.1")))
  expect_equal(onnx_runtime_version(), "1.25.1")
  s <- new_session(model_identity("float", list(2L)))
  expect_equal(run_session(s, list(x = c(1.5, 2.5)), 1L, "y")$y, array(c(1.5, 2.5)))

  onnx_unload_lib()
  expect_true(onnx_load_lib(test_runtime_path("1.30.0")))
  expect_equal(onnx_runtime_version(), "1.30.0")
})

test_that("a runtime without API version 25 loads but refuses every runtime call", {
  local_runtime("1.30.0")
  onnx_unload_lib()
  withr::defer(local_runtime())
  expect_true(onnx_load_lib(test_runtime_path("1.24.3")))
  expect_equal(onnx_runtime_version(), "1.24.3")
  refused <- "ONNX Runtime 1.24.3 does not offer API version 25; quarn needs ONNX Runtime 1.25 or newer."
  expect_error(onnx_create_env(), refused, fixed = TRUE)
  expect_error(onnx_session_input_count(NULL), refused, fixed = TRUE)
  expect_error(
    onnx_run_(NULL, list(), list(), character(), integer(), character()),
    refused, fixed = TRUE
  )
})

test_that("loading a runtime without API version 25 writes nothing behind R's back", {
  # Asked for a table it lacks, such a runtime writes its refusal to stderr; only a new
  # process shows what reached it.
  script <- withr::local_tempfile(fileext = ".R")
  stderr <- withr::local_tempfile()
  writeLines(c(
    sprintf(".libPaths(%s)", paste(deparse(.libPaths()), collapse = "")),
    sprintf("stopifnot(quarn:::onnx_load_lib(%s))", deparse(test_runtime_path("1.24.3"))),
    "writeLines(quarn:::onnx_version())",
    "writeLines(tryCatch(quarn:::onnx_create_env(), error = conditionMessage))"
  ), script)
  out <- system2(file.path(R.home("bin"), "Rscript"), c("--vanilla", script),
                 stdout = TRUE, stderr = stderr)
  expect_equal(readLines(stderr), character())
  expect_equal(out, c(
    "1.24.3",
    "ONNX Runtime 1.24.3 does not offer API version 25; quarn needs ONNX Runtime 1.25 or newer. Run onnx_install() to download a newer one."
  ))
})

test_that("every routine that needs the runtime says it is not loaded, before looking at its arguments", {
  local_no_runtime()
  calls <- list(
    version = quote(onnx_version()),
    create_env = quote(onnx_create_env()),
    create_session = quote(onnx_create_session(42, "m.onnx", "cpu", "", 0L, 0L)),
    run = quote(onnx_run_(42, list(), list(), character(), integer(), character())),
    input_count = quote(onnx_session_input_count(42)),
    output_count = quote(onnx_session_output_count(42)),
    input_names = quote(onnx_session_input_names(42)),
    output_names = quote(onnx_session_output_names(42)),
    input_types = quote(onnx_session_input_types(42)),
    output_types = quote(onnx_session_output_types(42)),
    input_shapes = quote(onnx_session_input_shapes(42)),
    output_shapes = quote(onnx_session_output_shapes(42)),
    input_optional = quote(onnx_session_input_optional(42))
  )
  for (name in names(calls)) {
    expect_error(eval(calls[[name]]), not_loaded, fixed = TRUE, label = name)
  }
})

test_that("handles made before an unload are refused after a reload and never reach the new runtime", {
  local_runtime("1.30.0")
  env <- onnx_create_env()
  session <- new_session(model_identity("float", list(2L)), env = env)
  onnx_unload_lib()
  expect_error(onnx_session_input_count(session), not_loaded, fixed = TRUE)

  expect_true(onnx_load_lib(test_runtime_path("1.25.1")))
  expect_error(onnx_session_input_count(session), "belongs to an ONNX Runtime that has been unloaded")
  expect_error(
    run_session(session, list(x = c(1, 2)), 1L, "y"),
    "belongs to an ONNX Runtime that has been unloaded"
  )
  expect_error(
    new_session(model_identity("float", list(2L)), env = env),
    "This environment handle belongs to an ONNX Runtime that has been unloaded"
  )
  # Their finalizers must free nothing in the closed library.
  rm(env, session)
  gc()
  expect_equal(onnx_runtime_version(), "1.25.1")
  onnx_unload_lib()
  local_runtime()
})

test_that("our own forwarder is reached even when another runtime is loaded globally", {
  skip_on_os(c("windows", "mac"))
  # A runtime preloaded into the global namespace exports OrtGetApiBase too; quarn's
  # own references must still bind to its forwarder, so that the preloaded library is
  # not mistaken for quarn itself and a second runtime is really the one called.
  out <- callr_quarn(
    substitute({
      first <- c(onnx_load_lib(preloaded), onnx_runtime_version())
      onnx_unload_lib()
      c(first, onnx_load_lib(second), onnx_runtime_version())
    }, list(preloaded = test_runtime_path("1.30.0"), second = test_runtime_path("1.25.1"))),
    env = c(LD_PRELOAD = test_runtime_path("1.30.0"))
  )
  expect_equal(out, c("TRUE", "1.30.0", "TRUE", "1.25.1"))
})
