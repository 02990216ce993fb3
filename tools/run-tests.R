# Runs the test suite against the quarn installed first on .libPaths(): the test command
# runs it against the ordinary build, the checking scripts against an instrumented one.
# Run it from the package's tests/testthat folder:
#
#   Rscript path/to/tools/run-tests.R [COUNTS_FILE]
#
# QUARN_TEST_FILTER narrows the run to matching files. Prints "tests: N passed, N failed,
# N skipped"; with COUNTS_FILE, also writes the numbers passed and failed there, a line
# each. Exits 3 when a test failed.

# Every test runs here, the long ones included.
Sys.setenv(NOT_CRAN = "true")
# The tests start processes with processx and fork with parallel. processx takes over
# SIGCHLD; told so, it passes the signal on to parallel's handler, which otherwise never
# hears that its forked children ended and waits 10 s for them when R exits.
Sys.setenv(PROCESSX_NOTIFY_OLD_SIGCHLD = "true")
filter <- Sys.getenv("QUARN_TEST_FILTER")

results <- testthat::test_dir(
  ".",
  package = "quarn",
  load_package = "installed",
  filter = if (nzchar(filter)) filter else NULL,
  reporter = testthat::SummaryReporter$new(show_praise = FALSE),
  stop_on_failure = FALSE,
  stop_on_warning = FALSE
)
df <- as.data.frame(results)
failed <- df$failed > 0 | df$error
skipped <- df$skipped & !failed
passed <- sum(!failed & !skipped)
cat(sprintf("tests: %d passed, %d failed, %d skipped\n", passed, sum(failed), sum(skipped)))

counts_file <- commandArgs(trailingOnly = TRUE)[1]
if (!is.na(counts_file)) writeLines(as.character(c(passed, sum(failed))), counts_file)
quit(status = if (any(failed)) 3 else 0)
