# onnx_run() and predict(): the forms inputs come in, how R data meets the
# declared element types, choosing outputs, and the errors for everything else.

# z = x - y: unlike Add, it tells the inputs apart.
model_sub <- function(path = onnx_temp_path()) {
  graph <- onnx_graph(
    onnx_node("Sub", c("x", "y"), "z"),
    list(tensor_value("x", "float", list("n")), tensor_value("y", "float", list("n"))),
    tensor_value("z", "float", list("n"))
  )
  save_model(graph, path)
}

# A float input and a uint8 output, which quarn can't return.
model_uint8_output <- function(path = onnx_temp_path()) {
  graph <- onnx_graph(
    onnx_node("Cast", "x", "y", onnx_attr_int("to", ONNX_TYPES[["uint8"]])),
    tensor_value("x", "float", list("n")),
    tensor_value("y", "uint8", list("n"))
  )
  save_model(graph, path)
}

iris_session <- function() {
  onnx_session(quarn_example("iris.onnx"))
}

test_that("inputs come as a named list in any order, or as the array itself for one input", {
  local_runtime()
  sub <- onnx_session(model_sub())
  expected <- list(z = array(c(9, 18)))
  expect_equal(onnx_run(sub, list(x = c(10, 20), y = c(1, 2))), expected)
  expect_equal(onnx_run(sub, list(y = c(1, 2), x = c(10, 20))), expected)

  identity <- onnx_session(model_identity("float", shape = list("n", 2L)))
  m <- matrix(c(1, 2, 3, 4, 5, 6), 3)
  for (input in list(m, list(m), list(x = m))) {
    expect_equal(onnx_run(identity, input), list(y = m))
  }
})

test_that("a data frame is the matrix of its columns, alone or in a list", {
  local_runtime()
  session <- iris_session()
  expected <- onnx_run(session, as.matrix(iris[1:4]))
  expect_equal(onnx_run(session, iris[1:4]), expected)
  expect_equal(onnx_run(session, list(features = iris[1:4])), expected)

  identity <- onnx_session(model_identity("float", shape = list("n", 2L)))
  mixed <- data.frame(a = 1:2, b = c(TRUE, FALSE))
  expect_equal(onnx_run(identity, mixed)$y, matrix(c(1, 2, 1, 0), 2))
})

test_that("the converter feeds what the full checks allow, and fails as they do", {
  local_runtime()
  # A run converts its inputs and leaves all but the form of the call to the native
  # run, explaining a failure afterwards. The same call with every check made first,
  # and data frames made matrices by as.matrix(), must feed the same data or fail with
  # the same message.
  outcome <- function(expr) {
    suppressMessages(tryCatch(expr, quarn_error = function(e) conditionMessage(e)))
  }
  as_matrices <- function(x) {
    if (is.data.frame(x)) as.matrix(x) else if (is.list(x)) lapply(x, as_matrices) else x
  }
  same_outcome <- function(session, inputs, outputs = NULL, label) {
    checked <- outcome({
      quarn:::check_run_inputs(session, inputs, outputs)
      onnx_run(session, as_matrices(inputs), outputs)
    })
    expect_identical(outcome(onnx_run(session, inputs, outputs)), checked, label = label)
  }

  pair <- onnx_session(model_identity("float", shape = list("n", 2L)))
  with_matrix_column <- data.frame(row.names = 1:2)
  with_matrix_column$m <- matrix(c(1, 2, 3, 4), 2)
  with_list_column <- data.frame(a = 1:2)
  with_list_column$b <- list(1, 2)
  cases <- list(
    "1-row data frame" = data.frame(a = 1, b = 2),
    "integer and double columns" = data.frame(a = 1:2, b = c(0.5, 2)),
    "logical columns" = data.frame(a = c(TRUE, FALSE), b = c(FALSE, TRUE)),
    "no rows" = data.frame(a = numeric(), b = numeric()),
    "a factor column" = data.frame(a = 1:2, b = factor(c("u", "v"))),
    "a character column" = data.frame(a = 1:2, b = c("u", "v")),
    "a raw column" = data.frame(a = 1, b = as.raw(1)),
    "a Date column" = data.frame(a = 1, b = as.Date("2024-01-01")),
    "a list column" = with_list_column,
    "a matrix column" = with_matrix_column,
    "three columns" = data.frame(a = 1, b = 2, c = 3),
    "no columns" = data.frame(row.names = 1:2),
    "integer matrix" = matrix(1:4, 2),
    "logical matrix" = matrix(TRUE, 2, 2),
    "a vector" = c(1, 2),
    "a factor" = factor(c("u", "v")),
    "a Date matrix" = structure(matrix(1, 2, 2), class = "Date"),
    "a named list" = list(x = matrix(1, 1, 2)),
    "a classed list" = structure(list(x = matrix(1, 1, 2)), class = "feeds"),
    "a misnamed list" = list(w = matrix(1, 1, 2)),
    "NA in integers" = matrix(c(1L, NA), 1),
    "NA in logicals" = matrix(c(TRUE, NA), 1),
    "a partly named list" = list(x = matrix(1, 1, 2), matrix(1, 1, 2)),
    # The native run refuses these first; the message is R's.
    "three columns of a matrix" = matrix(1, 2, 3),
    "a 3-dimensional array" = array(1, c(1, 2, 1)),
    "a character matrix" = matrix("1", 1, 2),
    "NULL" = NULL,
    "a list in the list" = list(x = list(1, 2))
  )
  for (label in names(cases)) same_outcome(pair, cases[[label]], label = label)
  for (outputs in list("y", c("y", "y"), "z", NA_character_, 1, character())) {
    same_outcome(pair, matrix(1, 1, 2), outputs, label = paste("outputs", deparse(outputs)))
  }

  sub <- onnx_session(model_sub())
  for (inputs in list(list(x = 1, y = 2), list(y = 2, x = 1), list(x = 1), list(1, 2), list())) {
    same_outcome(sub, inputs, label = deparse(inputs))
  }
  optional <- suppressMessages(onnx_session(model_optional_input()))
  for (inputs in list(list(x = 1), list(bias = 1, x = 2), list(bias = 1), 1)) {
    same_outcome(optional, inputs, label = deparse(inputs))
  }
  flag <- onnx_session(model_identity("bool"))
  for (inputs in list(c(TRUE, FALSE), c(0, 2), 1:2)) same_outcome(flag, inputs, label = deparse(inputs))
  scalar <- onnx_session(model_scalar())
  for (inputs in list(2.5, c(1, 2), array(1, 1))) same_outcome(scalar, inputs, label = deparse(inputs))
  same_outcome(onnx_session(model_identity("uint8")), 1L, label = "uint8")
  same_outcome(onnx_session(model_no_inputs()), list(), label = "no inputs")
})

test_that("the example model classifies iris, its probabilities summing to one", {
  local_runtime()
  session <- iris_session()
  result <- onnx_run(session, iris[1:4])
  expect_equal(dim(result$probabilities), c(150L, 3L))
  expect_equal(rowSums(result$probabilities), rep(1, 150), tolerance = 1e-6)
  expect_equal(result$label, array(max.col(result$probabilities) - 1))
  expect_gte(mean(result$label + 1 == as.integer(iris$Species)), 0.95)
})

test_that("R data feeds every supported declared type as documented", {
  local_runtime()
  cases <- list(
    list("float", c(1.5, -2), c(1.5, -2)),
    list("float", c(1L, 2L), c(1, 2)),
    list("float", c(TRUE, FALSE), c(1, 0)),
    list("double", c(0.1, -2), c(0.1, -2)),
    list("double", c(TRUE, FALSE), c(1, 0)),
    list("int32", c(1.9, -2.9), c(1L, -2L)),
    list("int32", c(7L, -8L), c(7L, -8L)),
    list("int32", c(TRUE, FALSE), c(1L, 0L)),
    list("int64", c(3e9, -1), c(3e9, -1)),
    list("int64", c(TRUE, FALSE), c(1, 0)),
    list("bool", c(TRUE, FALSE), c(TRUE, FALSE)),
    # Non-zero is TRUE, whatever the low bits: 256 is TRUE.
    list("bool", c(0L, 2L, 256L), c(FALSE, TRUE, TRUE)),
    list("bool", c(0, 0.5, -1), c(FALSE, TRUE, TRUE))
  )
  sessions <- list()
  for (case in cases) {
    type <- case[[1]]
    sessions[[type]] <- sessions[[type]] %||% onnx_session(model_identity(type))
    label <- paste(type, "from", typeof(case[[2]]))
    expect_identical(onnx_run(sessions[[type]], case[[2]])$y, array(case[[3]]), label = label)
  }
})

test_that("declared types quarn can't feed are named in the error", {
  local_runtime()
  for (type in setdiff(IDENTITY_TYPES, feedable_types)) {
    session <- onnx_session(model_identity(type))
    expect_error(
      onnx_run(session, 1),
      sprintf("Input `x` has type %s, which quarn can't feed.", type),
      fixed = TRUE, class = "quarn_error"
    )
  }
})

test_that("scalars, inputs without a declared shape, and models without inputs", {
  local_runtime()
  scalar <- onnx_session(model_scalar())
  expect_identical(onnx_run(scalar, 2.5)$y, 2.5)

  unshaped <- onnx_session(model_identity("float", shape = NULL))
  m <- matrix(as.double(1:6), 2)
  expect_identical(onnx_run(unshaped, m)$y, m)

  constant <- onnx_session(model_no_inputs())
  expect_equal(onnx_run(constant)$y, array(c(1.5, -2, 3.25)))
  expect_equal(onnx_run(constant, list())$y, array(c(1.5, -2, 3.25)))
  expect_equal(predict(constant), array(c(1.5, -2, 3.25)))
})

test_that("`outputs` picks and orders the outputs", {
  local_runtime()
  session <- onnx_session(model_two_outputs())
  x <- c(1, -2)
  expect_named(onnx_run(session, x), c("sum", "neg"))
  expect_equal(onnx_run(session, x, outputs = c("neg", "sum")), list(neg = array(c(-1, 2)), sum = array(c(2, -4))))
  expect_equal(onnx_run(session, x, outputs = "neg"), list(neg = array(c(-1, 2))))
})

test_that("predict() returns a single output itself, and several as a list", {
  local_runtime()
  session <- iris_session()
  flowers <- iris[c(1, 51, 101), 1:4]
  expect_equal(predict(session, flowers, outputs = "label"), array(c(0, 1, 2)))
  both <- predict(session, flowers)
  expect_named(both, c("probabilities", "label"))
  expect_equal(predict(session, flowers, outputs = "probabilities"), both$probabilities)
})

test_that("inputs that don't match the model are refused, naming the input and what it needs", {
  local_runtime()
  iris_model <- iris_session()
  sub <- onnx_session(model_sub())
  expect_snapshot(error = TRUE, {
    onnx_run(sub, list(x = 1, w = 2, y = 1))
    onnx_run(sub, list(x = 1))
    onnx_run(sub, list(1, 2))
    onnx_run(sub, list(x = 1, x = 2, y = 3))
    onnx_run(sub, c(1, 2))
    onnx_run(sub)
    onnx_run(iris_model, iris)
    onnx_run(iris_model, letters)
    onnx_run(iris_model, factor("a"))
    onnx_run(iris_model, list(features = list(1, 2)))
    onnx_run(iris_model, c(5.1, 3.5, 1.4, 0.2))
    onnx_run(iris_model, matrix(1, 2, 5))
    onnx_run(iris_model, array(1, c(2, 4, 1)))
    onnx_run(onnx_session(model_identity("uint8")), 1L)
    onnx_run(onnx_session(model_identity("string")), "a")
    onnx_run(onnx_session(model_sequence("input")), 1)
    onnx_run(list(), 1)
    # A plain vector for two dimensions: the hint fits the shape the model declares.
    onnx_run(onnx_session(model_identity("float", shape = list("n", 1L))), c(1, 2, 3))
    onnx_run(onnx_session(model_identity("float", shape = list("n", 3L))), c(1, 2, 3))
    onnx_run(onnx_session(model_identity("float", shape = list("n", 2L))), c(1, 2, 3))
  })
})

test_that("outputs that don't exist or can't be returned are refused before the run", {
  local_runtime()
  two <- onnx_session(model_two_outputs())
  expect_snapshot(error = TRUE, {
    onnx_run(two, 1, outputs = c("sum", "total", "mean"))
    onnx_run(two, 1, outputs = c("sum", "sum"))
    onnx_run(two, 1, outputs = 1)
    onnx_run(two, 1, outputs = character())
    onnx_run(onnx_session(model_uint8_output()), 1)
    onnx_run(onnx_session(model_sequence("output")), 1)
  })
})

test_that("predict() refuses unknown arguments and missing data", {
  local_runtime()
  session <- iris_session()
  expect_snapshot(error = TRUE, {
    predict(session, iris[1:4], type = "prob")
    predict(session)
  })
})
