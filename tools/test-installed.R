# Runs tests/testthat against the quarn installed first on .libPaths(), for the checking
# scripts that build an instrumented copy of it (sanitizers, valgrind). Run from the
# package's tests/testthat folder; QUARN_TEST_FILTER narrows it to matching files.
# Prints "tests: N passed, N failed, N skipped" and exits 3 when any test failed.

filter <- Sys.getenv("QUARN_TEST_FILTER")
results <- testthat::test_dir(
  ".",
  package = "quarn", load_package = "installed",
  filter = if (nzchar(filter)) filter else NULL,
  reporter = testthat::SummaryReporter$new(show_praise = FALSE),
  stop_on_failure = FALSE, stop_on_warning = FALSE
)
df <- as.data.frame(results)
failed <- sum(df$failed > 0 | df$error)
skipped <- sum(df$skipped)
cat(sprintf("tests: %d passed, %d failed, %d skipped\n",
            nrow(df) - failed - skipped, failed, skipped))
quit(status = if (failed > 0) 3 else 0)
