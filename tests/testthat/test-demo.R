# The demo script runs start to end against the installed package and shows
# the session, the confusion table, the accuracy and the timings.

test_that("the demo classifies iris and reports its speed", {
  script <- test_path("..", "..", "tools", "demo.R")
  skip_if_not(file.exists(script), "the demo script is in the source tree only")
  skip_if_not(
    nzchar(system.file(package = "quarn", lib.loc = .libPaths())),
    "quarn is not installed"
  )
  rscript <- file.path(R.home("bin"), "Rscript")
  output <- withr::with_envvar(
    c(R_LIBS = paste(.libPaths(), collapse = .Platform$path.sep), QUARN_RUNTIME = test_runtime_path()),
    system2(rscript, c("--vanilla", shQuote(script)), stdout = TRUE, stderr = TRUE)
  )
  status <- attr(output, "status") %||% 0L
  expect_equal(status, 0L, info = paste(output, collapse = "\n"))

  text <- paste(output, collapse = "\n")
  expect_match(text, paste("ONNX Runtime", main_runtime_version()), fixed = TRUE)
  expect_match(text, "<quarn_session>", fixed = TRUE)
  expect_match(text, "features float [batch, 4]", fixed = TRUE)
  expect_match(text, "setosa         50          0         0", fixed = TRUE)
  expect_match(text, "Accuracy: 98.0% of 150 flowers", fixed = TRUE)
  expect_match(text, "one row at a time: [0-9.]+ (us|ms)")
  expect_match(text, "batched \\(150 rows\\): +[0-9.]+ (us|ms)")
})
