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

# Every routine that takes a handle, called with `handle` in its place, and the kind
# of handle it wants.
handle_routines <- list(
  onnx_session_input_count = list("session", function(h) onnx_session_input_count(h)),
  onnx_session_output_count = list("session", function(h) onnx_session_output_count(h)),
  onnx_session_input_names = list("session", function(h) onnx_session_input_names(h)),
  onnx_session_output_names = list("session", function(h) onnx_session_output_names(h)),
  onnx_session_input_types = list("session", function(h) onnx_session_input_types(h)),
  onnx_session_output_types = list("session", function(h) onnx_session_output_types(h)),
  onnx_session_input_shapes = list("session", function(h) onnx_session_input_shapes(h)),
  onnx_session_output_shapes = list("session", function(h) onnx_session_output_shapes(h)),
  onnx_session_input_optional = list("session", function(h) onnx_session_input_optional(h)),
  onnx_run_ = list("session", function(h) onnx_run_(h, list(1), list(1L), "x", 1L, "y")),
  onnx_create_session = list("environment", function(h) new_session(model_identity(), env = h))
)

restored <- function(handle) {
  path <- withr::local_tempfile(fileext = ".rds")
  saveRDS(handle, path)
  readRDS(path)
}

test_that("every routine refuses whatever is not a live handle of its kind, before using it", {
  local_runtime()
  # Made first: the reload leaves them belonging to an unloaded runtime.
  stale <- list(environment = onnx_create_env())
  stale$session <- new_session(model_identity(), env = stale$environment)
  onnx_unload_lib()
  local_runtime()

  env <- onnx_create_env()
  live <- list(environment = env, session = new_session(model_identity(), env = env))
  type_error <- function(actual) {
    sprintf("Invalid input type, expected 'externalptr' actual '%s'", actual)
  }
  a_kind <- c(environment = "an environment", session = "a session")
  cases <- function(kind) {
    other <- setdiff(names(a_kind), kind)
    list(
      null = list(NULL, type_error("NULL")),
      number = list(1, type_error("double")),
      string = list("handle", type_error("character")),
      list = list(list(live[[kind]]), type_error("list")),
      other_kind = list(live[[other]], sprintf("Expected %s handle, got %s handle.", a_kind[[kind]], a_kind[[other]])),
      # An external pointer R made, not quarn.
      foreign = list(`_quarn_onnx_version`$address, sprintf(
        "Expected %s handle, got an external pointer that quarn did not make.", a_kind[[kind]]
      )),
      restored = list(restored(live[[kind]]), "bad_weak_ptr"),
      stale = list(stale[[kind]], sprintf(
        "This %s handle belongs to an ONNX Runtime that has been unloaded.", kind
      ))
    )
  }
  for (routine in names(handle_routines)) {
    kind <- handle_routines[[routine]][[1]]
    call <- handle_routines[[routine]][[2]]
    for (case in names(cases(kind))) {
      wrong <- cases(kind)[[case]]
      expect_error(call(wrong[[1]]), wrong[[2]], fixed = TRUE, label = paste(routine, case))
    }
  }

  # What the routines look at before the handle is reported first.
  expect_error(onnx_run_(restored(live$session), list(NA_integer_), list(1L), "x", 1L, "y"),
               "NA values are not supported in ONNX model inputs.", fixed = TRUE)
  expect_error(new_session("no-such-model.onnx", env = restored(env)),
               "Failed to read model file: no-such-model.onnx", fixed = TRUE)
  # And R is still usable afterwards.
  expect_equal(run_session(live$session, list(x = 1), 1L, "y")$y, array(1))
})

test_that("live handles meet the not-loaded error in every routine once the runtime is unloaded", {
  local_runtime()
  env <- onnx_create_env()
  live <- list(environment = env, session = new_session(model_identity(), env = env))
  local_no_runtime()
  for (routine in names(handle_routines)) {
    handle <- live[[handle_routines[[routine]][[1]]]]
    expect_error(handle_routines[[routine]][[2]](handle), "ONNX Runtime not loaded.",
                 fixed = TRUE, label = routine)
  }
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
