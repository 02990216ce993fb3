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
  expect_false(onnx_session_is_live(handle))
  rm(handle)
  gc()  # its finalizer must not touch the released session
  expect_equal(predict(session, list(x = 1, y = 2)), array(3))
})
