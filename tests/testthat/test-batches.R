# batch_size: rows fed in slices, outputs bound back in order.

test_that("batches give what one big run gives", {
  local_runtime()
  iris_session <- onnx_session(quarn_example("iris.onnx"), threads = 1)
  set.seed(1)
  big <- as.data.frame(matrix(runif(4e5, 0, 8), ncol = 4))
  cube <- onnx_session(model_identity("float", shape = list("n", 2, 3)))
  cases <- list(
    list(iris_session, iris[1:4], 7),
    list(iris_session, iris[1:4], 150),  # one batch
    list(iris_session, big, 30000),
    list(cube, array(seq_len(5 * 6), c(5, 2, 3)), 2)
  )
  for (case in cases) {
    whole <- onnx_run(case[[1]], case[[2]])
    expect_identical(onnx_run(case[[1]], case[[2]], batch_size = case[[3]]), whole)
    expect_identical(predict(case[[1]], case[[2]], batch_size = case[[3]]),
                     predict(case[[1]], case[[2]]))
  }
})

test_that("inputs without an open first dimension are fed whole with every batch", {
  local_runtime()
  graph <- onnx_graph(
    onnx_node("Add", c("x", "bias"), "y"),
    list(tensor_value("x", "double", list("n", 2)), tensor_value("bias", "double", list(2))),
    tensor_value("y", "double", list("n", 2))
  )
  session <- onnx_session(save_model(graph, onnx_temp_path()))
  inputs <- list(x = matrix(as.double(1:20), 10), bias = c(100, 200))
  expect_identical(predict(session, inputs, batch_size = 3), predict(session, inputs))
})

test_that("batch_size is refused where it can't apply", {
  local_runtime()
  fixed <- onnx_session(model_identity("float", shape = list(3)))
  two <- onnx_session(model_add("float"))
  iris_session <- onnx_session(quarn_example("iris.onnx"))
  expect_snapshot(error = TRUE, {
    predict(fixed, c(1, 2, 3), batch_size = 2)
    predict(two, list(x = 1:3, y = 1:4), batch_size = 2)
    onnx_run(iris_session, iris[1:4], batch_size = 0)
  })
  expect_error(predict(fixed, c(1, 2, 3), batch_size = 2), class = "quarn_error_argument")
  expect_error(predict(two, list(x = 1:3, y = 1:4), batch_size = 2), class = "quarn_error_input")
})

test_that("batches report progress one step per batch, and nothing when told not to", {
  local_runtime()
  skip_if_not_installed("progressr")
  session <- onnx_session(quarn_example("iris.onnx"), threads = 1)
  # The progressr conditions a call signals, by type.
  signalled <- function(expr) {
    types <- character()
    withCallingHandlers(expr, progression = function(p) types <<- c(types, p$type))
    types
  }
  # 150 rows by 40: four batches.
  updates <- function(types) sum(types == "update")
  expect_identical(updates(signalled(predict(session, iris[1:4], batch_size = 40, progress = TRUE))), 4L)
  expect_identical(updates(signalled(onnx_run(session, iris[1:4], batch_size = 40, progress = TRUE))), 4L)
  withr::with_options(list(quarn.progress = TRUE), {
    expect_identical(updates(signalled(predict(session, iris[1:4], batch_size = 50))), 3L)
  })
  # The rows `na_action` keeps are the ones batched.
  missing_two <- iris[1:4]
  missing_two[c(1, 2), 1] <- NA
  types <- signalled(predict(session, missing_two, batch_size = 37, na_action = "na.omit", progress = TRUE))
  expect_identical(updates(types), 4L)

  # Off by the argument or the option, and by default outside interactive sessions.
  expect_identical(signalled(predict(session, iris[1:4], batch_size = 40, progress = FALSE)), character())
  withr::with_options(list(quarn.progress = FALSE), {
    expect_identical(signalled(predict(session, iris[1:4], batch_size = 40)), character())
  })
  expect_identical(signalled(predict(session, iris[1:4], batch_size = 40)), character())
  expect_silent(predict(session, iris[1:4], batch_size = 40, progress = FALSE))
  expect_error(predict(session, iris[1:4], batch_size = 40, progress = "yes"), class = "quarn_error_argument")
})

test_that("without progressr, a text bar shows the batches", {
  show <- function(after) {
    capture.output({
      report <- quarn:::batch_progress(3, after = after, via_progressr = FALSE)
      for (k in 1:3) report$update(k)
      report$close()
    })
  }
  expect_match(paste(show(after = 0), collapse = ""), "100%")
  # By default the bar waits a couple of seconds: quick batches show nothing.
  expect_identical(show(after = 2), character())
})

# Inputs with their batch axis elsewhere than first --------------------------------------

streaming_inputs <- function(n) {
  list(
    input = matrix(as.double(seq_len(n * 3)), n, 3),
    state = array(as.double(seq_len(2 * n * 4)) / 7, c(2, n, 4)),
    scale = 2
  )
}

test_that("each input is cut, and each output put back, along its own batch axis", {
  local_runtime()
  session <- onnx_session(model_streaming(), threads = 1)
  inputs <- streaming_inputs(5)
  whole <- onnx_run(session, inputs)
  expect_identical(lapply(whole, dim), list(output = c(5L, 3L), state_out = c(2L, 5L, 4L), input_t = c(3L, 5L), score = 5L))
  for (batch_size in c(1, 2, 4)) {
    expect_identical(onnx_run(session, inputs, batch_size = batch_size), whole)
    expect_identical(onnx_run(session, inputs, batch_size = batch_size, batch_dim = "batch"), whole)
    expect_identical(predict(session, inputs, outputs = "state_out", batch_size = batch_size), whole$state_out)
  }
})

test_that("rows with missing values are found and left out along the batch axis", {
  local_runtime()
  session <- onnx_session(model_streaming(), threads = 1)
  inputs <- streaming_inputs(5)
  inputs$state[2, 4, 3] <- NA
  inputs$input[2, 1] <- NaN
  kept <- c(1L, 3L, 5L)
  expected <- onnx_run(session, list(input = inputs$input[kept, ], state = inputs$state[, kept, ], scale = 2))

  omitted <- predict(session, inputs, na_action = "na.omit", batch_size = 2)
  expect_identical(lapply(omitted, function(x) `attr<-`(x, "na.action", NULL)), expected)
  expect_equal(as.vector(attr(omitted$state_out, "na.action")), c(2, 4))

  excluded <- predict(session, inputs, na_action = "na.exclude")
  expect_identical(excluded$state_out[, kept, ], expected$state_out)
  expect_true(all(is.na(excluded$state_out[, c(2, 4), ])))
  expect_identical(excluded$input_t[, kept], expected$input_t)
  expect_true(all(is.na(excluded$input_t[, c(2, 4)])))
  expect_identical(excluded$score[kept], expected$score)
})

test_that("without dimension names inputs are cut along their first, and errors say so", {
  local_runtime()
  session <- onnx_session(model_streaming(named = FALSE), threads = 1)
  inputs <- streaming_inputs(5)
  # `state`'s first dimension is fixed: it is fed whole, and the runtime can't add a
  # maximum per row of `input` to one per row of `state`.
  error <- expect_error(onnx_run(session, inputs, batch_size = 2), class = "quarn_error_runtime")
  expect_match(
    conditionMessage(error),
    "i Rows were taken along dimension 1 of `input`; the model names no batch dimension.",
    fixed = TRUE
  )
  # One run needs no cutting.
  expect_identical(onnx_run(session, inputs, batch_size = 5), onnx_run(session, inputs))
})

test_that("batch_dim must name a dimension of the inputs", {
  local_runtime()
  streaming <- onnx_session(model_streaming(), threads = 1)
  unnamed <- onnx_session(model_streaming(named = FALSE), threads = 1)
  inputs <- streaming_inputs(4)
  expect_snapshot(error = TRUE, {
    onnx_run(streaming, inputs, batch_size = 2, batch_dim = "time")
    predict(streaming, inputs, batch_size = 2, batch_dim = 2)
    onnx_run(unnamed, inputs, batch_size = 2, batch_dim = "batch")
  })
  # An input cut along an axis it doesn't have.
  short <- inputs
  short$state <- matrix(1, 2, 4)
  expect_error(onnx_run(streaming, short, batch_size = 2), class = "quarn_error_input")
  # The state's rows are counted along its batch axis.
  long <- inputs
  long$state <- array(0, c(2, 6, 4))
  expect_snapshot(error = TRUE, onnx_run(streaming, long, batch_size = 2))
})

test_that("forked workers give what one process gives, along every batch axis", {
  skip_on_os("windows")
  local_runtime()
  streaming <- onnx_session(model_streaming(), threads = 1)
  iris_session <- onnx_session(quarn_example("iris.onnx"), threads = 1)
  inputs <- streaming_inputs(7)
  cases <- list(
    # Shares of two batches each, and of one and two. R CMD check allows two workers.
    list(session = streaming, inputs = inputs, batch_size = 2, workers = 2),
    list(session = streaming, inputs = inputs, batch_size = 3, workers = 2),
    # One batch is run here; without batch_size each worker feeds its rows at once.
    list(session = streaming, inputs = inputs, batch_size = 7, workers = 2),
    list(session = streaming, inputs = inputs, batch_size = NULL, workers = 2),
    list(session = iris_session, inputs = iris[1:4], batch_size = 20, workers = 2)
  )
  for (case in cases) {
    expect_identical(
      onnx_run(case$session, case$inputs, batch_size = case$batch_size, workers = case$workers),
      onnx_run(case$session, case$inputs)
    )
  }
  # The parent's session stays open here: the workers opened their own.
  expect_true(quarn:::is_open_here(streaming))

  with_missing <- inputs
  with_missing$input[3, 1] <- NA
  expect_identical(
    predict(streaming, with_missing, outputs = "score", batch_size = 2, workers = 2, na_action = "na.exclude"),
    predict(streaming, with_missing, outputs = "score", na_action = "na.exclude")
  )
})

test_that("a worker's error is raised once, as it would be without workers", {
  skip_on_os("windows")
  local_runtime()
  session <- onnx_session(model_streaming(named = FALSE), threads = 1)
  inputs <- streaming_inputs(5)
  alone <- expect_error(onnx_run(session, inputs, batch_size = 2), class = "quarn_error_runtime")
  forked <- expect_error(onnx_run(session, inputs, batch_size = 2, workers = 2), class = "quarn_error_runtime")
  expect_identical(conditionMessage(forked), conditionMessage(alone))
  expect_snapshot(error = TRUE, {
    predict(session, inputs, workers = 0)
    onnx_run(session, inputs, batch_size = 2, workers = "2")
  })
})
