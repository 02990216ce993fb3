# Ctrl-C during a long run, in a child R process that receives a real SIGINT.

# Starts `code` in a new R process with quarn attached, the test runtime loaded and
# the helpers' models at hand; its output is read line by line.
start_quarn_process <- function(code) {
  script <- tempfile(fileext = ".R")
  writeLines(c(
    sprintf(".libPaths(%s)", paste(deparse(.libPaths()), collapse = "")),
    "suppressPackageStartupMessages(library(quarn))",
    sprintf("invisible(onnx_load(%s))", deparse(test_runtime_path())),
    sprintf("source(%s)", deparse(normalizePath(test_path("helper-onnx-writer.R")))),
    sprintf("source(%s)", deparse(normalizePath(test_path("helper-models.R")))),
    code
  ), script)
  withr::defer(unlink(script), envir = parent.frame())
  process <- processx::process$new(
    file.path(R.home("bin"), "Rscript"), c("--vanilla", script),
    stdout = "|", stderr = "2>&1"
  )
  withr::defer(process$kill(), envir = parent.frame())
  process
}

# The next line the process writes, waiting at most `timeout` seconds; NA on timeout.
read_line_within <- function(process, timeout) {
  deadline <- Sys.time() + timeout
  while (Sys.time() < deadline) {
    process$poll_io(100)
    line <- process$read_output_lines(n = 1)
    if (length(line) == 1) return(line)
    if (!process$is_alive() && length(line) == 0) break
  }
  NA_character_
}

test_that("Ctrl-C stops a long run within a second and the session runs again", {
  skip_on_os("windows")
  skip_if_not_installed("processx")
  local_runtime()
  process <- start_quarn_process(c(
    "session <- onnx_session(model_slow_loop(), threads = 1)",
    "cat('running\\n')",
    "result <- tryCatch(",
    "  onnx_run(session, list(n = 1e12, x = c(1, 2))),",
    "  interrupt = function(e) 'interrupted'",
    ")",
    "cat(if (is.character(result)) result else 'finished', '\\n')",
    "cat(onnx_run(session, list(n = 5, x = c(1, 2)))$y, '\\n')"
  ))
  expect_identical(read_line_within(process, 60), "running")
  Sys.sleep(1.5)
  sent <- Sys.time()
  process$interrupt()
  line <- read_line_within(process, 10)
  latency <- as.numeric(Sys.time() - sent, units = "secs")
  expect_identical(trimws(line), "interrupted")
  expect_lt(latency, 1)
  expect_identical(trimws(read_line_within(process, 30)), "6 7")
  process$wait(10000)
  expect_identical(process$get_exit_status(), 0L)
})

test_that("an interrupt that ends a script leaves no result and no crash", {
  skip_on_os("windows")
  skip_if_not_installed("processx")
  local_runtime()
  process <- start_quarn_process(c(
    "session <- onnx_session(model_slow_loop(), threads = 2)",
    "cat('running\\n')",
    "result <- onnx_run(session, list(n = 1e12, x = 1))",
    "cat('not reached\\n')"
  ))
  expect_identical(read_line_within(process, 60), "running")
  Sys.sleep(1)
  process$interrupt()
  process$wait(5000)
  expect_false(process$is_alive())
  rest <- process$read_all_output_lines()
  expect_false("not reached" %in% rest)
  # Rscript leaves through the interrupt: not through a signal that kills it.
  expect_gte(process$get_exit_status(), 0L)
  expect_false(any(grepl("segfault|caught|terminate flag", rest)))
})

test_that("interrupts between runs are R's, and the runs after them still stop", {
  skip_on_os("windows")
  skip_if_not_installed("processx")
  local_runtime()
  # The busy loop is interpreted R, which sees the interrupt through its own handler;
  # the run after it must find that handler back in place and step in front of it.
  # Sys.sleep() puts the handler it finds back with signal(), losing its flags.
  process <- start_quarn_process(c(
    "session <- onnx_session(model_slow_loop(), threads = 1)",
    "invisible(onnx_run(session, list(n = 5, x = 1)))",
    "Sys.sleep(0.1)",
    "cat('looping\\n')",
    "cat(tryCatch(repeat sum(1:10), interrupt = function(e) 'R interrupted'), '\\n')",
    "Sys.sleep(0.1)",
    "cat('running\\n')",
    "result <- tryCatch(onnx_run(session, list(n = 1e12, x = 1)), interrupt = function(e) 'run interrupted')",
    "cat(if (is.character(result)) result else 'finished', '\\n')"
  ))
  for (expected in c("R interrupted", "run interrupted")) {
    expect_match(read_line_within(process, 60), "looping|running")
    Sys.sleep(1)
    sent <- Sys.time()
    process$interrupt()
    expect_identical(trimws(read_line_within(process, 10)), expected)
    expect_lt(as.numeric(Sys.time() - sent, units = "secs"), 1)
  }
  process$wait(10000)
  expect_identical(process$get_exit_status(), 0L)
})
