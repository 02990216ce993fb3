# How the registered routines convert their arguments and report failures.

test_that("string arguments must be one string, whatever the runtime's state", {
  local_runtime()
  bad <- list(two = c("a", "b"), none = character(), null = NULL, number = 1, list = list("a"))
  for (case in names(bad)) {
    expect_error(onnx_load_lib(bad[[case]]), "Expected string vector of length 1",
                 fixed = TRUE, label = case)
  }
  expect_true(onnx_is_loaded())
  expect_equal(onnx_runtime_version(), main_runtime_version())
})

test_that("a missing string arrives as the text NA", {
  local_runtime()
  expect_error(new_session(NA_character_), "Failed to read model file: NA", fixed = TRUE)
})

test_that("int arguments accept whole numbers and map every NA to the integer NA", {
  local_fake_runtime()
  model <- model_identity()
  threads_set <- function(threads) {
    fake_reset()
    new_session(model, threads = threads)
    grep("^SetIntraOpNumThreads", fake_calls(), value = TRUE)
  }
  expect_equal(threads_set(2), "SetIntraOpNumThreads 2")
  expect_equal(threads_set(3L), "SetIntraOpNumThreads 3")
  # NA arrives as the most negative int, which leaves the runtime's default.
  for (na in list(NA, NA_integer_, NA_real_)) expect_equal(threads_set(na), character())
})

test_that("int arguments refuse what is not a single whole number in range", {
  local_runtime()
  model <- model_identity()
  not_int <- list(
    fraction = 2.5, nan = NaN, true = TRUE, factor = factor("a"), empty = integer(),
    two = 1:2, string = "2"
  )
  for (case in names(not_int)) {
    expect_error(new_session(model, threads = not_int[[case]]),
                 "Expected single integer value", fixed = TRUE, label = case)
  }
  # cpp11 would narrow these with undefined behaviour.
  for (huge in c(3e9, -3e9, Inf, -Inf)) {
    expect_error(new_session(model, opt_level = huge),
                 "Expected single integer value within R's integer range", fixed = TRUE)
  }
})

test_that("view arguments must have the right storage type", {
  local_runtime()
  session <- new_session(model_identity())
  expect_error(onnx_run_(session, NULL, list(), character(), integer(), "y"),
               "Invalid input type, expected 'list' actual 'NULL'", fixed = TRUE)
  expect_error(onnx_run_(session, list(1), list(1L), "x", 1, "y"),
               "Invalid input type, expected 'integer' actual 'double'", fixed = TRUE)
  expect_error(onnx_run_(session, list(1), list(1L), 1, 1L, "y"),
               "Invalid input type, expected 'character' actual 'double'", fixed = TRUE)
  # Only the storage type counts: a data frame is a list.
  out <- onnx_run_(session, data.frame(x = c(1, 2)), list(2L), "x", 1L, "y")
  expect_equal(out$y, array(c(1, 2)))
})

test_that("an R error inside a protected call reaches R as itself", {
  bytes <- "abc\xff"
  Encoding(bytes) <- "bytes"
  expect_error(onnx_load_lib(bytes), "translating strings with \"bytes\" encoding is not allowed", fixed = TRUE)
})

test_that("long runtime messages are cut to 8191 bytes", {
  local_fake_runtime()
  long <- strrep("x", 10000)
  fake_fail("CreateSession", message = long)
  withr::local_options(warning.length = 8170)
  err <- tryCatch(new_session(model_identity()), error = identity)
  expect_null(conditionCall(err))
  msg <- conditionMessage(err)
  expect_true(startsWith(long, sub("\\[\\.\\.\\. truncated\\]$", "", msg)))
  expect_lte(nchar(msg, "bytes"), 8191)
  expect_gt(nchar(msg, "bytes"), 8000)
})

test_that("the routine table is the sixteen routines, in byte order, with their arities", {
  routines <- getDLLRegisteredRoutines("quarn")
  expect_length(routines$.C, 0)
  expect_length(routines$.External, 0)
  calls <- routines$.Call
  arities <- c(
    onnx_create_env = 0L, onnx_create_session = 6L, onnx_is_loaded = 0L, onnx_load_lib = 1L,
    onnx_run_ = 6L, onnx_session_input_count = 1L, onnx_session_input_names = 1L,
    onnx_session_input_optional = 1L, onnx_session_input_shapes = 1L,
    onnx_session_input_types = 1L, onnx_session_output_count = 1L,
    onnx_session_output_names = 1L, onnx_session_output_shapes = 1L,
    onnx_session_output_types = 1L, onnx_unload_lib = 0L, onnx_version = 0L
  )
  expected <- paste0("_quarn_", names(arities))
  expect_equal(names(calls), expected)
  expect_equal(unname(vapply(calls, function(r) r$numParameters, 1L)), unname(arities))
  # The radix method sorts in the C locale, by bytes.
  expect_identical(expected, sort(expected, method = "radix"))

  # The version routine returns the runtime's text and nothing else.
  local_runtime()
  expect_identical(onnx_version(), main_runtime_version())
})
