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
