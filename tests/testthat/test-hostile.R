# Calls a user could make by mistake or malice: each fails with a clear R error and
# leaves R usable.

test_that("broken model files are reported by the runtime", {
  local_runtime()
  valid <- readBin(model_identity(), "raw", 1e6)
  truncated <- tempfile(fileext = ".onnx")
  writeBin(valid[seq_len(length(valid) %/% 2)], truncated)
  for (model in c(random = model_random_bytes(), truncated = truncated)) {
    expect_error(new_session(model), "Load model from", fixed = TRUE)
  }
})

test_that("huge shapes are refused before any memory is allocated for them", {
  local_runtime()
  # The model declares a dimension of 3e9; the shape given decides.
  session <- new_session(model_huge_dim())
  expect_error(run_session(session, list(x = c(1, 2)), 1L, "y"),
               "Got invalid dimensions for input: x", fixed = TRUE)
  shapes <- list(
    list(c(65536L, 65536L), "Input has 1 elements but shape requires 4294967296."),
    list(rep(.Machine$integer.max, 3), "Input shape has more elements than can be addressed.")
  )
  for (case in shapes) {
    expect_error(onnx_run_(session, list(1), list(case[[1]]), "x", 1L, "y"), case[[2]],
                 fixed = TRUE)
  }
})
