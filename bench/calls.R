# quarn where users call it: onnx_run() and predict() against the raw run routine,
# ONNX Runtime's C++ API called directly (bench/direct_run.cpp) and onnxruntime-node's
# `await session.run` (bench/node), on the same models with one thread each.
#
#   Rscript bench/calls.R [scale [case ...]]
#
# Run from the package source with quarn installed and bench/node/setup done (bench/run
# does both). `scale` multiplies the number of runs per batch (default 1); cases, by
# name (one, iris, images, convolution), narrow the run to those (default all). Each figure is
# the median over batches that alternate between the sides, so that other load on the
# machine weighs on all of them alike. Faults are minor page faults per run, from
# /proc/self/stat (R) and getrusage (C++, Node), counted over the same batches.

source("bench/helpers.R")

main <- function(args = commandArgs(trailingOnly = TRUE)) {
  scale <- if (length(args) >= 1) as.numeric(args[[1]]) else 1
  cases <- if (length(args) >= 2) args[-1] else c("one", "iris", "images", "convolution")
  batches <- 7L
  cpu <- pin_to_one_cpu()
  runtime <- runtime_path()
  direct <- direct_run_program("src/onnxruntime")
  node <- node_runner()

  source("tests/testthat/helper-onnx-writer.R")
  source("tests/testthat/helper-models.R")
  # Attached, as users call it: `quarn::` would add a lookup to every call.
  library(quarn)
  onnx_load(runtime)
  dir <- tempfile("quarn-calls-")
  dir.create(dir)
  on.exit(unlink(dir, recursive = TRUE))

  results <- list()
  add <- function(case, table) results[[case]] <<- table
  wanted <- function(case) case %in% cases

  # One float element: what a call costs when the model does nothing.
  if (wanted("one")) {
  model <- model_identity("float", shape = list(1), path = file.path(dir, "one.onnx"))
  session <- quarn::onnx_session(model, threads = 1)
  x <- 0.5
  add("1 float element", measure(
    list(
      direct = external_side(direct, c(model, "1"), "x", "y"),
      raw = raw_side(session, x, 1L),
      onnx_run = r_side(onnx_run(session, list(x = x))),
      predict = r_side(predict(session, x)),
      node = external_side(node, c(model, "1"), "x")
    ),
    runs = round(20000 * scale), batches = batches
  ))
  }

  # The iris example, one row: a Shiny app or an API scoring a request.
  if (wanted("iris")) {
  iris_session <- quarn::onnx_session(quarn::quarn_example("iris.onnx"), threads = 1)
  row_df <- datasets::iris[1, 1:4]
  row_matrix <- as.matrix(row_df)
  add("iris, 1 row", measure(
    list(
      predict_matrix = r_side(predict(iris_session, row_matrix)),
      predict_df = r_side(predict(iris_session, row_df))
    ),
    runs = round(5000 * scale), batches = batches
  ))
  }

  # A batch of images: bound by memory, the conversions and fresh pages.
  if (wanted("images")) {
  shape <- c(16L, 3L, 224L, 224L)
  model <- model_identity("float", shape = as.list(shape), path = file.path(dir, "images.onnx"))
  session <- quarn::onnx_session(model, threads = 1)
  images <- array(0.5, shape)
  add("16x3x224x224 floats", measure(
    list(
      direct = external_side(direct, c(model, "16x3x224x224"), "x", "y"),
      raw = raw_side(session, images, shape),
      onnx_run = r_side(onnx_run(session, list(x = images))),
      node = external_side(node, c(model, "16x3x224x224"), "x")
    ),
    runs = max(3, round(20 * scale)), batches = batches
  ))
  }

  # A mid-size convolutional network on one image: the model's own work dominates.
  if (wanted("convolution")) {
  model <- model_convolution(file.path(dir, "conv.onnx"))
  session <- quarn::onnx_session(model, threads = 1)
  image <- array(stats::runif(3 * 224 * 224), c(1L, 3L, 224L, 224L))
  add("convolution, 1x3x224x224", measure(
    list(
      direct = external_side(direct, c(model, "1x3x224x224"), "images", "logits"),
      onnx_run = r_side(onnx_run(session, list(images = image))),
      node = external_side(node, c(model, "1x3x224x224"), "images")
    ),
    runs = max(3, round(20 * scale)), batches = batches
  ))
  }

  print_results(results, batches, cpu)
}

# Sides ------------------------------------------------------------------------

# A side is a function of the number of runs that returns the time per run in
# microseconds and the minor page faults per run.

# `call` runs in a plain loop in the caller's frame, as a user's loop would call it.
r_side <- function(call, env = parent.frame()) {
  loop <- eval(bquote(function(n) for (i in seq_len(n)) .(substitute(call))), env)
  function(runs) {
    loop(max(1, runs %/% 10))
    faults <- minor_faults()
    elapsed <- system.time(loop(runs), gcFirst = FALSE)[["elapsed"]]
    c(us = elapsed / runs * 1e6, faults = (minor_faults() - faults) / runs)
  }
}

# The run routine as the package's own R code calls it, with its arguments made once.
raw_side <- function(session, x, shape) {
  run <- quarn:::onnx_run_
  handle <- session$live$handle
  inputs <- list(x)
  shapes <- list(shape)
  r_side(run(handle, inputs, shapes, "x", 1L, "y"))
}

# A program that loads the model and times its own runs, one batch per start.
external_side <- function(program, model_and_shape, ...) {
  function(runs) {
    args <- c(model_and_shape[[1]], model_and_shape[[2]], runs, 1, 1, ...)
    out <- system2(program$command, c(program$args, args), stdout = TRUE)
    if (!is.null(attr(out, "status"))) stop(program$name, " failed.")
    fields <- as.numeric(strsplit(out[[length(out)]], " ")[[1]])
    c(us = fields[[1]], faults = fields[[2]])
  }
}

minor_faults <- function() {
  stat <- readLines("/proc/self/stat")
  # Fields after the command name, which is in parentheses and may hold spaces.
  fields <- strsplit(sub(".*\\) ", "", stat), " ")[[1]]
  as.numeric(fields[[8]])
}

measure <- function(sides, runs, batches) {
  us <- faults <- matrix(NA_real_, batches, length(sides), dimnames = list(NULL, names(sides)))
  for (b in seq_len(batches)) {
    for (side in names(sides)) {
      result <- sides[[side]](runs)
      us[b, side] <- result[["us"]]
      faults[b, side] <- result[["faults"]]
    }
  }
  list(us = apply(us, 2, stats::median), faults = apply(faults, 2, stats::median), runs = runs)
}

# Programs ---------------------------------------------------------------------

direct_run_program <- function(include) {
  list(name = "direct_run", command = build_direct_run(include), args = c(runtime_path()))
}

node_runner <- function() {
  if (!dir.exists("bench/node/node_modules/onnxruntime-node")) {
    stop("onnxruntime-node is not installed. Run bench/node/setup first.")
  }
  list(name = "node", command = Sys.which("node"), args = "bench/node/time-run.js")
}

# Models -----------------------------------------------------------------------

# Four 3x3 convolutions with ReLU (3 -> 32 -> 64 -> 128 -> 256 channels, all but the
# second with stride 2; about 0.7 G multiply-adds for one 224x224 image), global
# average pooling and a dense layer to 10 logits.
model_convolution <- function(path) {
  set.seed(15)
  weights <- function(name, dims) {
    fan_in <- prod(dims[-1])
    onnx_initializer(name, "float", dims, stats::rnorm(prod(dims), sd = sqrt(2 / fan_in)))
  }
  conv <- function(input, output, weight, stride) {
    onnx_node("Conv", c(input, weight), output, list(
      onnx_attr_ints("kernel_shape", c(3, 3)),
      onnx_attr_ints("pads", c(1, 1, 1, 1)),
      onnx_attr_ints("strides", c(stride, stride))
    ))
  }
  graph <- onnx_graph(
    list(
      conv("images", "c1", "w1", 2), onnx_node("Relu", "c1", "r1"),
      conv("r1", "c2", "w2", 1), onnx_node("Relu", "c2", "r2"),
      conv("r2", "c3", "w3", 2), onnx_node("Relu", "c3", "r3"),
      conv("r3", "c4", "w4", 2), onnx_node("Relu", "c4", "r4"),
      onnx_node("GlobalAveragePool", "r4", "pooled"),
      onnx_node("Flatten", "pooled", "flat", list(onnx_attr_int("axis", 1))),
      onnx_node("Gemm", c("flat", "wd", "bd"), "logits", list(onnx_attr_int("transB", 1)))
    ),
    tensor_value("images", "float", list(1, 3, 224, 224)),
    tensor_value("logits", "float", list(1, 10)),
    initializers = list(
      weights("w1", c(32, 3, 3, 3)), weights("w2", c(64, 32, 3, 3)),
      weights("w3", c(128, 64, 3, 3)), weights("w4", c(256, 128, 3, 3)),
      weights("wd", c(10, 256)),
      onnx_initializer("bd", "float", 10, rep(0, 10))
    ),
    name = "convolution"
  )
  save_model(graph, path)
}

# Output -----------------------------------------------------------------------

print_results <- function(results, batches, cpu) {
  cat(sprintf(
    "Median over %d alternating batches; one thread; ONNX Runtime 1.30.0; %s.\n", batches,
    if (is.na(cpu)) "processor not pinned" else paste("every side on processor", cpu)
  ))
  cat("  direct: the C++ API, no R    raw: quarn:::onnx_run_ with its arguments made once\n")
  cat("  node: onnxruntime-node, await session.run(feeds)\n\n")
  cat(sprintf("%-24s %-15s %8s %12s %12s\n", "case", "side", "runs", "us/run", "faults/run"))
  for (case in names(results)) {
    r <- results[[case]]
    for (side in names(r$us)) {
      cat(sprintf("%-24s %-15s %8d %12.2f %12.1f\n", case, side, r$runs, r$us[[side]], r$faults[[side]]))
    }
  }
  cat("\nRatios\n")
  ratio <- function(label, case, a, b) {
    r <- results[[case]]
    if (!is.null(r)) cat(sprintf("  %-48s %6.2f\n", label, r$us[[a]] / r$us[[b]]))
  }
  ratio("1 element: onnx_run() / node", "1 float element", "onnx_run", "node")
  ratio("1 element: predict() / node", "1 float element", "predict", "node")
  ratio("1 element: raw / direct", "1 float element", "raw", "direct")
  ratio("iris 1 row: data frame / matrix", "iris, 1 row", "predict_df", "predict_matrix")
  ratio("16x3x224x224: onnx_run() / node", "16x3x224x224 floats", "onnx_run", "node")
  ratio("convolution: onnx_run() / node", "convolution, 1x3x224x224", "onnx_run", "node")
  if (!is.null(results[["16x3x224x224 floats"]])) {
    cat(sprintf("  %-48s %6.0f\n", "pages of the 16x3x224x224 R output vector", 16 * 3 * 224 * 224 * 8 / 4096))
  }
}

main()
