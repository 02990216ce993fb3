# Writes inst/extdata/iris.onnx: a multinomial logistic regression on iris,
# fitted here with plain gradient descent so the model needs nothing beyond
# base R to rebuild. Run from the package root:
#
#   Rscript tools/make-example-model.R
#
# The fit is deterministic (zero start, fixed step), so rerunning it rewrites
# the same bytes.

source(file.path("tests", "testthat", "helper-onnx-writer.R"))

fit_softmax_regression <- function(x, y, steps = 3000, rate = 0.5, ridge = 1e-3) {
  centre <- colMeans(x)
  scale <- apply(x, 2, stats::sd)
  z <- sweep(sweep(x, 2, centre), 2, scale, "/")
  target <- stats::model.matrix(~ y - 1)
  weights <- matrix(0, ncol(z), ncol(target))
  bias <- numeric(ncol(target))
  for (step in seq_len(steps)) {
    probabilities <- softmax_rows(sweep(z %*% weights, 2, bias, "+"))
    error <- probabilities - target
    weights <- weights - rate * (crossprod(z, error) / nrow(z) + ridge * weights)
    bias <- bias - rate * colMeans(error)
  }
  # Folds the standardisation into the weights, so the model takes centimetres.
  list(
    weights = weights / scale,
    bias = bias - drop(crossprod(centre / scale, weights))
  )
}

softmax_rows <- function(logits) {
  e <- exp(logits - apply(logits, 1, max))
  e / rowSums(e)
}

iris_model <- function(fit, classes) {
  n_features <- nrow(fit$weights)
  n_classes <- ncol(fit$weights)
  graph <- onnx_graph(
    nodes = list(
      onnx_node("MatMul", c("features", "weights"), "scores"),
      onnx_node("Add", c("scores", "bias"), "logits"),
      onnx_node("Softmax", "logits", "probabilities", onnx_attr_int("axis", 1)),
      onnx_node(
        "ArgMax", "probabilities", "label",
        list(onnx_attr_int("axis", 1), onnx_attr_int("keepdims", 0))
      )
    ),
    inputs = onnx_value_info("features", onnx_tensor_type("float", list("batch", n_features))),
    outputs = list(
      onnx_value_info("probabilities", onnx_tensor_type("float", list("batch", n_classes))),
      onnx_value_info("label", onnx_tensor_type("int64", list("batch")))
    ),
    # ONNX stores tensors row-major.
    initializers = list(
      onnx_initializer("weights", "float", dim(fit$weights), as.vector(t(fit$weights))),
      onnx_initializer("bias", "float", n_classes, fit$bias)
    ),
    name = "iris"
  )
  onnx_model(
    graph,
    producer = "quarn",
    doc_string = "Species of iris flowers from their sepal and petal sizes in cm.",
    metadata = list(classes = paste(classes, collapse = ","))
  )
}

x <- as.matrix(iris[1:4])
fit <- fit_softmax_regression(x, iris$Species)
predicted <- max.col(softmax_rows(sweep(x %*% fit$weights, 2, fit$bias, "+")))
accuracy <- mean(predicted == as.integer(iris$Species))

path <- file.path("inst", "extdata", "iris.onnx")
dir.create(dirname(path), recursive = TRUE, showWarnings = FALSE)
write_onnx(iris_model(fit, levels(iris$Species)), path)
cat(sprintf("Wrote %s (%d bytes); training accuracy %.3f.\n", path, file.size(path), accuracy))
