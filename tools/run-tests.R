# Runs the test suite against the installed package and writes the number of tests that
# passed and failed to the file named by the first argument.
args <- commandArgs(trailingOnly = TRUE)
counts_file <- args[[1]]
# Every test runs here, the long ones included.
Sys.setenv(NOT_CRAN = "true")

results <- testthat::test_dir(
  "tests/testthat",
  package = "quarn",
  load_package = "installed",
  reporter = testthat::ProgressReporter$new(show_praise = FALSE),
  stop_on_failure = FALSE
)
df <- as.data.frame(results)
failed <- df$failed > 0 | df$error
skipped <- df$skipped & !failed
writeLines(c(as.character(sum(!failed & !skipped)), as.character(sum(failed))), counts_file)
