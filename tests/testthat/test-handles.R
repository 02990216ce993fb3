# Environment and session handles: what they own, how they are taken, and when their
# runtime objects are released.

test_that("each environment handle owns its own environment", {
  local_fake_runtime()
  a <- onnx_create_env()
  b <- onnx_create_env()
  expect_type(a, "externalptr")
  expect_false(identical(a, b))
  expect_equal(fake_live()[["Env"]], 2L)
  expect_equal(grep("Env|Projection", fake_calls(), value = TRUE), rep(c(
    "CreateEnvWithCustomLogger 2 quarn", "UpdateEnvWithCustomLogLevel 2", "SetLanguageProjection 1"
  ), 2))
  rm(a)
  gc()
  expect_equal(fake_live()[["Env"]], 1L)
  # A second collection must not release anything again.
  gc()
  expect_equal(sum(fake_calls() == "ReleaseEnv"), 1L)
  rm(b)
  gc()
  expect_equal(fake_live()[["Env"]], 0L)
})

test_that("a failed environment is released, not handed out", {
  local_fake_runtime()
  fake_fail("SetLanguageProjection", message = "no projection")
  expect_error(onnx_create_env(), "no projection", fixed = TRUE)
  expect_equal(fake_live()[["Env"]], 0L)
  expect_equal(fake_live()[["Status"]], 0L)
})

test_that("anything but a handle of the right kind is refused before it is used", {
  local_runtime()
  env <- onnx_create_env()
  session <- new_session(model_identity(), env = env)
  foreign <- `_quarn_onnx_version`$address  # an external pointer R made, not quarn
  cases <- list(
    list(quote(onnx_session_input_count(1)), "Invalid input type, expected 'externalptr' actual 'double'"),
    list(quote(onnx_session_input_count("s")), "Invalid input type, expected 'externalptr' actual 'character'"),
    list(quote(onnx_session_input_count(NULL)), "Invalid input type, expected 'externalptr' actual 'NULL'"),
    list(quote(onnx_session_input_count(env)), "Expected a session handle, got an environment handle."),
    list(quote(onnx_session_output_names(foreign)), "Expected a session handle, got an external pointer that quarn did not make."),
    list(quote(new_session(model_identity(), env = session)), "Expected an environment handle, got a session handle."),
    list(quote(new_session(model_identity(), env = foreign)), "Expected an environment handle, got an external pointer that quarn did not make."),
    list(quote(new_session(model_identity(), env = NULL)), "Invalid input type, expected 'externalptr' actual 'NULL'"),
    list(quote(new_session(model_identity(), env = 1)), "Invalid input type, expected 'externalptr' actual 'double'")
  )
  for (case in cases) {
    expect_error(eval(case[[1]]), case[[2]], fixed = TRUE, label = deparse(case[[1]]))
  }
})

test_that("handles restored from a saved session are refused with bad_weak_ptr", {
  local_runtime()
  path <- withr::local_tempfile(fileext = ".rds")
  saveRDS(list(env = onnx_create_env(), session = new_session(model_identity())), path)
  restored <- readRDS(path)
  expect_error(onnx_session_input_names(restored$session), "bad_weak_ptr", fixed = TRUE)
  expect_error(new_session(model_identity(), env = restored$env), "bad_weak_ptr", fixed = TRUE)
  # The model file is looked at before the environment's address.
  expect_error(new_session("no-such-model.onnx", env = restored$env),
               "Failed to read model file: no-such-model.onnx", fixed = TRUE)
})

test_that("a session keeps its environment alive after the env handle is gone", {
  local_fake_runtime()
  env <- onnx_create_env()
  session <- new_session(model_identity(), env = env)
  rm(env)
  gc()
  expect_equal(fake_live()[["Env"]], 1L)
  expect_equal(onnx_session_input_names(session), c("a", "b"))
  rm(session)
  gc()
  expect_equal(fake_live()[["Session"]], 0L)
  expect_equal(fake_live()[["Env"]], 0L)
  # The session goes first: it needs its environment until it is released.
  releases <- grep("^Release(Session|Env)$", fake_calls(), value = TRUE)
  expect_equal(releases, c("ReleaseSession", "ReleaseEnv"))
})

test_that("a real session outlives its collected env handle, in either order", {
  local_runtime()
  model <- model_identity("float", list(2L, 3L))
  env <- onnx_create_env()
  session <- new_session(model, env = env)
  rm(env)
  gc()
  x <- matrix(c(1, 2, 3, 4, 5, 6), 2)
  expect_equal(onnx_session_input_names(session), "x")
  expect_equal(run_session(session, list(x = x), 1L, "y")$y, x)
  rm(session)
  gc()

  # And with the session collected first.
  env <- onnx_create_env()
  session <- new_session(model, env = env)
  rm(session)
  gc()
  expect_equal(run_session(new_session(model, env = env), list(x = x), 1L, "y")$y, x)
})

test_that("handles still live at exit are released without crashing R", {
  model <- model_identity()
  out <- callr_quarn(substitute({
    stopifnot(onnx_load_lib(runtime))
    env <- onnx_create_env()
    session <- onnx_create_session(env, model, "cpu", "", 0L, 99L)
    rm(env)
    "exited"
  }, list(runtime = test_runtime_path(), model = model)))
  expect_equal(out, "exited")
})
