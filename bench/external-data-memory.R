# Peak memory of creating a session on a model whose weights sit in an external data
# file, next to the same weights stored inside the model. quarn maps external files and
# hands the runtime views of them, which the runtime copies; the views are paged in and
# given back a few chunks at a time, so the peak should hold the weights about once, as
# for embedded weights. This measures how many times it does.
#
#   Rscript bench/external-data-memory.R [megabytes] [tensors]
#
# Run from the package source with quarn installed. Defaults: 50 MB of float weights in
# 4 tensors, y = x + w1 + ... + w4. Each model gets a fresh R process on ONNX Runtime
# 1.30.0, which first makes a session on a weightless model, so that the runtime's own
# start-up cost is paid before measuring. The peak is Linux's VmHWM, reset through
# /proc/self/clear_refs right before the session is made when the kernel allows it.

source("bench/helpers.R")

main <- function(args = commandArgs(trailingOnly = TRUE)) {
  if (length(args) && args[[1]] == "--child") {
    return(child(args[-1]))
  }
  megabytes <- if (length(args) >= 1) as.numeric(args[[1]]) else 50
  tensors <- if (length(args) >= 2) as.integer(args[[2]]) else 4L

  runtime <- runtime_path()
  source("tests/testthat/helper-onnx-writer.R")
  size <- round(megabytes * 1e6 / 4 / tensors)
  weights_mb <- size * 4 * tensors / 1e6
  # Small whole numbers, so that every sum stays below 2^24 and exact in float.
  weights <- lapply(seq_len(tensors), function(k) k * 100 + seq_len(size) %% 65536)

  dir <- tempfile("external-data-memory-")
  dir.create(dir)
  on.exit(unlink(dir, recursive = TRUE))
  models <- c(
    external = weights_model(file.path(dir, "external"), weights, external = TRUE),
    embedded = weights_model(file.path(dir, "embedded"), weights, external = FALSE),
    warm_up = weights_model(file.path(dir, "warm-up"), list(c(1, 2)), external = FALSE)
  )
  # Whole numbers below 2^24 add exactly in float, so the check can be exact.
  stopifnot(tensors * (tensors * 100 + 65536 + 4) < 2^24)
  x <- rep(c(1, -1, 2, 4), length.out = size)
  expected <- file.path(dir, "expected.rds")
  saveRDS(list(x = x, y = x + Reduce(`+`, weights)), expected)
  rm(weights, x)

  rows <- lapply(c("external", "embedded"), function(kind) {
    figures <- in_fresh_process(models[[kind]], models[["warm_up"]], runtime, expected)
    if (!isTRUE(figures$output_ok)) {
      stop("The ", kind, " model gave a wrong output (largest error ", figures$max_error,
           ").")
    }
    data.frame(
      model = kind,
      model_file_mb = file.size(models[[kind]]) / 1e6,
      weights_mb = weights_mb,
      rss_before_mb = mb(figures$rss_before),
      peak_mb = mb(figures$hwm_after),
      peak_rise_mb = mb(figures$hwm_after - figures$hwm_before),
      rise_per_weight_mb = mb(figures$hwm_after - figures$hwm_before) / weights_mb,
      kept_after_mb = mb(figures$rss_after - figures$rss_before),
      hwm_reset = figures$hwm_reset
    )
  })
  table <- do.call(rbind, rows)
  cat(sprintf("Session creation, %g MB of float weights in %d tensors, ONNX Runtime 1.30.0\n",
              megabytes, tensors))
  cat("(MB are 10^6 bytes; peak rise is VmHWM after creation minus VmHWM before it)\n\n")
  numbers <- vapply(table, is.numeric, TRUE)
  table[numbers] <- lapply(table[numbers], round, digits = 2)
  print(table, row.names = FALSE)
  ratio <- table$peak_rise_mb[table$model == "external"] /
    table$peak_rise_mb[table$model == "embedded"]
  cat(sprintf("\nPeak rise, external / embedded: %.2f\n", ratio))
  invisible(table)
}

# x (float, n) -> y = x + w1 + ..., the weights either inside the model or one after
# another in dir/weights.bin.
weights_model <- function(dir, weights, external) {
  dir.create(dir)
  size <- length(weights[[1]])
  data_file <- file.path(dir, "weights.bin")
  offset <- 0
  initializers <- lapply(seq_along(weights), function(k) {
    name <- paste0("w", k)
    if (!external) {
      return(onnx_initializer(name, "float", size, weights[[k]]))
    }
    bytes <- onnx_raw_data(weights[[k]], ONNX_TYPES[["float"]])
    con <- file(data_file, open = "ab")
    writeBin(bytes, con)
    close(con)
    location <- list(location = "weights.bin", offset = offset, length = length(bytes))
    offset <<- offset + length(bytes)
    onnx_initializer(name, "float", size, NULL, external = location)
  })
  sums <- c("x", paste0("s", seq_along(weights)))
  sums[length(sums)] <- "y"
  nodes <- lapply(seq_along(weights), function(k) {
    onnx_node("Add", c(sums[[k]], paste0("w", k)), sums[[k + 1]])
  })
  tensor <- function(name) onnx_value_info(name, onnx_tensor_type("float", list(size)))
  graph <- onnx_graph(nodes, tensor("x"), tensor("y"), initializers = initializers)
  path <- file.path(dir, "model.onnx")
  write_onnx(onnx_model(graph), path)
  path
}

in_fresh_process <- function(model, warm_up, runtime, expected) {
  out <- tempfile(fileext = ".rds")
  on.exit(unlink(out))
  script <- normalizePath("bench/external-data-memory.R")
  rscript <- file.path(R.home("bin"), "Rscript")
  log <- system2(rscript, c("--vanilla", shQuote(script), "--child", shQuote(model),
                            shQuote(warm_up), shQuote(runtime), shQuote(expected),
                            shQuote(out)),
                 stdout = TRUE, stderr = TRUE,
                 env = paste0("R_LIBS=", paste(.libPaths(), collapse = ":")))
  if (!file.exists(out)) stop("The measuring process failed:\n", paste(log, collapse = "\n"))
  readRDS(out)
}

mb <- function(kb) kb * 1024 / 1e6

# In kB, as /proc/self/status gives them.
proc_status_kb <- function(field) {
  line <- grep(paste0("^", field, ":"), readLines("/proc/self/status"), value = TRUE)
  as.numeric(gsub("[^0-9]", "", line))
}

# Resets VmHWM to the current RSS; FALSE where the kernel refuses.
reset_peak <- function() {
  tryCatch({
    writeLines("5", "/proc/self/clear_refs")
    TRUE
  }, error = function(e) FALSE, warning = function(w) FALSE)
}

child <- function(args) {
  model <- args[[1]]
  warm_up <- args[[2]]
  runtime <- args[[3]]
  expected_path <- args[[4]]
  out <- args[[5]]

  if (!quarn:::onnx_load_lib(runtime)) stop("Can't load ", runtime, ".")
  env <- quarn:::onnx_create_env()
  warm <- quarn:::onnx_create_session(env, warm_up, "cpu", "", 0L, 99L)
  invisible(gc(full = TRUE))

  rss_before <- proc_status_kb("VmRSS")
  hwm_reset <- reset_peak()
  hwm_before <- proc_status_kb("VmHWM")
  session <- quarn:::onnx_create_session(env, model, "cpu", "", 0L, 99L)
  hwm_after <- proc_status_kb("VmHWM")
  invisible(gc(full = TRUE))
  rss_after <- proc_status_kb("VmRSS")

  expected <- readRDS(expected_path)
  y <- quarn:::onnx_run_(session, list(expected$x), list(length(expected$x)), "x", 1L,
                         "y")$y
  max_error <- max(abs(as.vector(y) - expected$y))
  saveRDS(list(rss_before = rss_before, hwm_before = hwm_before, hwm_after = hwm_after,
               rss_after = rss_after, hwm_reset = hwm_reset,
               output_ok = identical(max_error, 0), max_error = max_error), out)
}

main()
