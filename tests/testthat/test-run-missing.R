# predict(na_action =): rows with missing values fed, left out, padded back or refused,
# the R way.

# The sum of every element: one value for the whole input, not one per row.
model_total <- function(path = onnx_temp_path()) {
  graph <- onnx_graph(
    onnx_node("ReduceSum", "x", "total", onnx_attr_int("keepdims", 0)),
    tensor_value("x", "float", list("n")),
    tensor_value("total", "float", list())
  )
  save_model(graph, path)
}

# Rows of an output other than `rows`, for arrays of any rank.
without_rows <- function(x, rows) {
  rank <- length(dim(x))
  do.call(`[`, c(list(x, -rows), rep(list(TRUE), rank - 1), list(drop = FALSE)))
}

test_that("each na_action works on data frames and matrices, whichever batch the missing row is in", {
  local_runtime()
  session <- onnx_session(quarn_example("iris.onnx"), threads = 1)
  # Seven flowers fed three at a time: batches of rows 1-3, 4-6 and 7.
  flowers <- iris[c(1, 51, 101, 2, 52, 102, 3), 1:4]
  actions <- list(
    "na.pass" = "na.pass", "na.omit" = "na.omit",
    "na.exclude" = stats::na.exclude, "na.fail" = stats::na.fail
  )
  cases <- expand.grid(
    action = names(actions), kind = c("data frame", "matrix"), row = c(1, 5, 7),
    stringsAsFactors = FALSE
  )
  for (i in seq_len(nrow(cases))) {
    case <- cases[i, ]
    label <- sprintf("%s, %s, NA in row %d", case$action, case$kind, case$row)
    newdata <- flowers
    newdata$Petal.Length[[case$row]] <- NA
    if (case$kind == "matrix") newdata <- as.matrix(newdata)
    predicted <- function() {
      predict(session, newdata, batch_size = 3, na_action = actions[[case$action]])
    }

    if (case$action == "na.fail") {
      expect_error(predicted(), class = "quarn_error_input", label = label)
      next
    }
    result <- predicted()
    if (case$action == "na.pass") {
      expect_identical(result, predict(session, newdata), label = label)
      next
    }
    complete <- predict(session, newdata[-case$row, , drop = FALSE])
    for (output in names(result)) {
      got <- result[[output]]
      if (case$action == "na.omit") {
        expect_identical(attr(got, "na.action"), attr(stats::na.omit(newdata), "na.action"), label = label)
        attr(got, "na.action") <- NULL
        expect_identical(got, complete[[output]], label = paste(label, output))
      } else {
        expect_identical(dim(got)[[1]], nrow(flowers), label = label)
        expect_identical(without_rows(got, case$row), complete[[output]], label = paste(label, output))
        expect_true(all(is.na(without_rows(got, -case$row))), label = paste(label, output))
      }
    }
  }
})

test_that("a row is missing when any input fed in rows has a missing value in it", {
  local_runtime()
  # Integer NA, which no run can take, left out of both inputs' rows.
  sub <- onnx_session(model_add("int32"))
  result <- predict(sub, list(x = c(1L, 2L, 3L), y = c(10L, NA, 30L)), na_action = "na.exclude")
  expect_identical(result, array(c(11L, NA, 33L)))

  # NaN counts as missing, as it does for stats; a logical matrix's NA too.
  flag <- onnx_session(model_identity("bool", shape = list("n", 2L)))
  omitted <- predict(flag, matrix(c(TRUE, NA, FALSE, TRUE), 2), na_action = "na.omit")
  expect_identical(as.vector(omitted), c(TRUE, FALSE))
  cube <- onnx_session(model_identity("double", shape = list("n", 2L, 2L)))
  x <- array(as.double(1:12), c(3, 2, 2))
  x[2, 2, 1] <- NaN
  expect_identical(predict(cube, x, na_action = "na.exclude")[2, , ], matrix(NA_real_, 2, 2))
  expect_identical(predict(cube, x, na_action = "na.exclude")[-2, , , drop = FALSE], x[-2, , , drop = FALSE])

  # Inputs fed whole are not looked at.
  graph <- onnx_graph(
    onnx_node("Add", c("x", "bias"), "y"),
    list(tensor_value("x", "double", list("n", 2)), tensor_value("bias", "double", list(2))),
    tensor_value("y", "double", list("n", 2))
  )
  biased <- onnx_session(save_model(graph, onnx_temp_path()))
  out <- predict(biased, list(x = matrix(1, 3, 2), bias = c(NA, 1)), na_action = "na.omit")
  expect_identical(dim(out), c(3L, 2L))
  expect_null(attr(out, "na.action"))
})

test_that("na_action is refused where it can't apply", {
  local_runtime()
  iris_session <- onnx_session(quarn_example("iris.onnx"))
  fixed <- onnx_session(model_identity("float", shape = list(3)))
  total <- onnx_session(model_total())
  flowers <- iris[1:3, 1:4]
  flowers[2, 1] <- NA
  expect_snapshot(error = TRUE, {
    predict(iris_session, flowers, na_action = "na.fail")
    predict(iris_session, flowers, na_action = "omit")
    predict(iris_session, flowers, na_action = function(x) stop("no rows for you"))
    predict(iris_session, flowers, na_action = function(x) "everything")
    predict(fixed, c(1, NA, 3), na_action = "na.omit")
    predict(total, c(1, NA, 3), na_action = "na.exclude")
  })
})
