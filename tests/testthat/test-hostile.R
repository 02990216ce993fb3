# Calls a user could make by mistake or malice: each fails with a clear R error and
# leaves R usable.

queries <- list(
  onnx_session_input_count = onnx_session_input_count,
  onnx_session_output_count = onnx_session_output_count,
  onnx_session_input_names = onnx_session_input_names,
  onnx_session_output_names = onnx_session_output_names,
  onnx_session_input_types = onnx_session_input_types,
  onnx_session_output_types = onnx_session_output_types,
  onnx_session_input_shapes = onnx_session_input_shapes,
  onnx_session_output_shapes = onnx_session_output_shapes,
  onnx_session_input_optional = onnx_session_input_optional,
  onnx_run_ = function(s) onnx_run_(s, list(1), list(1L), "x", 1L, "y")
)

restored <- function(handle) {
  path <- tempfile(fileext = ".rds")
  on.exit(unlink(path))
  saveRDS(handle, path)
  readRDS(path)
}

test_that("every session routine refuses whatever is not a live session handle", {
  local_runtime()
  env <- onnx_create_env()
  not_sessions <- list(
    null = list(NULL, "Invalid input type, expected 'externalptr' actual 'NULL'"),
    number = list(1, "Invalid input type, expected 'externalptr' actual 'double'"),
    string = list("session", "Invalid input type, expected 'externalptr' actual 'character'"),
    list = list(list(), "Invalid input type, expected 'externalptr' actual 'list'"),
    env_handle = list(env, "Expected a session handle, got an environment handle."),
    foreign = list(`_quarn_onnx_version`$address,
                   "Expected a session handle, got an external pointer that quarn did not make."),
    restored = list(restored(new_session(model_identity())), "bad_weak_ptr")
  )
  for (routine in names(queries)) {
    for (case in names(not_sessions)) {
      expect_error(queries[[routine]](not_sessions[[case]][[1]]), not_sessions[[case]][[2]],
                   fixed = TRUE, label = paste(routine, case))
    }
  }
  # Still usable afterwards.
  expect_equal(run_session(new_session(model_identity()), list(x = 1), 1L, "y")$y, array(1))
})

test_that("session creation refuses whatever is not a live environment handle", {
  local_runtime()
  model <- model_identity()
  not_envs <- list(
    null = list(NULL, "Invalid input type, expected 'externalptr' actual 'NULL'"),
    string = list("env", "Invalid input type, expected 'externalptr' actual 'character'"),
    list = list(list(1), "Invalid input type, expected 'externalptr' actual 'list'"),
    session_handle = list(new_session(model), "Expected an environment handle, got a session handle."),
    restored = list(restored(onnx_create_env()), "bad_weak_ptr")
  )
  for (case in names(not_envs)) {
    expect_error(new_session(model, env = not_envs[[case]][[1]]), not_envs[[case]][[2]],
                 fixed = TRUE, label = case)
  }
})

test_that("handles of an unloaded runtime are refused, before and after a reload", {
  local_runtime()
  env <- onnx_create_env()
  session <- new_session(model_identity(), env = env)
  onnx_unload_lib()
  for (routine in names(queries)) {
    expect_error(queries[[routine]](session), "ONNX Runtime not loaded", fixed = TRUE,
                 label = routine)
  }
  local_runtime()
  for (routine in names(queries)) {
    expect_error(queries[[routine]](session),
                 "This session handle belongs to an ONNX Runtime that has been unloaded",
                 fixed = TRUE, label = routine)
  }
  expect_error(new_session(model_identity(), env = env),
               "This environment handle belongs to an ONNX Runtime that has been unloaded",
               fixed = TRUE)
  rm(env, session)
  gc()
})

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
