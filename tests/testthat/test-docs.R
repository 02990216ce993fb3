# The help pages a user learns from: every error class the code raises is explained in
# ?quarn_conditions, the package page is in the help index, and the examples run
# wherever a runtime can be found, not only once one is loaded.

rd_text <- function(topic) {
  db <- tools::Rd_db("quarn", lib.loc = dirname(system.file(package = "quarn")))
  paste(as.character(db[[paste0(topic, ".Rd")]]), collapse = "")
}

test_that("?quarn_conditions names every quarn_error class quarn's code uses", {
  ns <- asNamespace("quarn")
  code <- unlist(lapply(ls(ns, all.names = TRUE), function(name) {
    value <- get(name, envir = ns)
    if (is.function(value)) deparse(value) else if (is.character(value)) value
  }))
  used <- unique(unlist(regmatches(code, gregexpr("quarn_error_[a-z_]+", code))))
  # A check that stops finding classes would pass whatever the page says.
  expect_true(all(c("quarn_error_input", "quarn_error_archive", "quarn_error_install_dir") %in% used))

  page <- rd_text("quarn_conditions")
  documented <- unique(unlist(regmatches(page, gregexpr("quarn_error_[a-z_]+", page))))
  expect_setequal(used, documented)
})

test_that("?quarn is in the help index", {
  index <- readRDS(system.file("Meta", "Rd.rds", package = "quarn"))
  page <- index[index$File == "quarn-package.Rd", ]
  expect_equal(nrow(page), 1)
  expect_true("quarn" %in% page$Aliases[[1]])
  expect_false("internal" %in% page$Keywords[[1]])
})

test_that("examples run in a fresh session where a runtime can be found, and load it", {
  runtime <- test_runtime_path()
  value <- callr_quarn(
    quote({
      before <- onnx_is_loaded()
      output <- utils::capture.output(utils::example("onnx_run", package = "quarn", echo = FALSE))
      c(before = before, after = onnx_is_loaded(), printed = any(grepl("probabilities|label", output)))
    }),
    env = c(QUARN_RUNTIME = runtime)
  )
  expect_equal(value, c(before = "FALSE", after = "TRUE", printed = "TRUE"))
})
