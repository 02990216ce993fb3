# onnx_unload() releases what the runtime made for live sessions before closing it.

test_that("unloading and reloading with a live session grows neither threads nor memory", {
  skip_on_os(c("windows", "mac"))  # reads /proc
  runtime <- test_runtime_path()
  model <- model_add()
  figures <- callr_quarn(substitute({
    status <- function() {
      lines <- readLines("/proc/self/status")
      value <- function(key) as.numeric(gsub("[^0-9]", "", grep(key, lines, value = TRUE)))
      c(threads = value("^Threads:"), rss_kb = value("^VmRSS:"))
    }
    cycle <- function() {
      onnx_load(RUNTIME)
      session <- onnx_session(MODEL, threads = 2)
      stopifnot(predict(session, list(x = 1, y = 2)) == 3)
      onnx_unload()
      session  # alive across the unload
    }
    kept <- list()
    for (i in 1:5) kept[[i]] <- cycle()  # allocators and caches settle
    before <- status()
    for (i in 1:30) kept[[i]] <- cycle()
    after <- status()
    c(before = before, after = after)
  }, list(RUNTIME = runtime, MODEL = model)))
  figures <- as.numeric(setNames(figures, names(figures)))
  names(figures) <- c("threads_before", "rss_before", "threads_after", "rss_after")
  expect_lte(figures[["threads_after"]], figures[["threads_before"]])
  # Each abandoned session cost about 2 MB; 30 of them would be 60 MB. AddressSanitizer
  # holds freed memory back for a while, so only an ordinary build shows the figure.
  if (!nzchar(Sys.getenv("ASAN_OPTIONS"))) {
    expect_lt(figures[["rss_after"]] - figures[["rss_before"]], 15 * 1024)
  }
})

test_that("sessions alive across an unload report their runtime unloaded, then run again", {
  local_runtime()
  session <- onnx_session(model_add(), threads = 1)
  handle <- session$live$handle
  onnx_unload()
  expect_error(onnx_session_input_names(handle), "ONNX Runtime not loaded.", fixed = TRUE)
  local_runtime()
  expect_error(onnx_session_input_names(handle), "has been unloaded", fixed = TRUE)
  expect_false(is_open_here(session))
  rm(handle)
  gc()  # its finalizer must not touch the released session
  expect_equal(predict(session, list(x = 1, y = 2)), array(3))
})

test_that("a session whose runtime went away reopens when it runs", {
  # For the case where no runtime is loaded when the session runs again.
  withr::local_options(quarn.runtime = test_runtime_path())
  # How the runtime went away, and how the next run finds one.
  cases <- list(
    "reloaded, same runtime" = function() {
      onnx_unload()
      local_runtime()
    },
    "another runtime loaded" = function() {
      onnx_unload()
      local_runtime("1.25.1")
    },
    "unloaded, found again by onnx_load()'s search" = function() onnx_unload()
  )
  for (case in names(cases)) {
    local_runtime()
    session <- onnx_session(model_add(), threads = 1)
    copy <- session
    cases[[case]]()
    expect_equal(predict(session, list(x = 1, y = 2)), array(3), label = case)
    expect_true(is_open_here(copy), label = case)
    expect_equal(onnx_run(copy, list(x = 2, y = 2))[[1]], array(4), label = case)
  }
  local_runtime()
})
