# Per-run latency of quarn's run routine against the same model run through ONNX
# Runtime's C++ API directly (bench/direct_run.cpp, built here), on float identity
# models of 1 and 100 elements.
#
#   Rscript bench/latency.R [runs] [batches]
#
# Run from the package source with quarn installed. Each batch times `runs` calls; the
# figure is the median per-run time over the batches, which alternate between the two
# sides so that other load on the machine weighs on both alike.

source("bench/helpers.R")

main <- function(args = commandArgs(trailingOnly = TRUE)) {
  runs <- if (length(args) >= 1) as.integer(args[[1]]) else 20000L
  batches <- if (length(args) >= 2) as.integer(args[[2]]) else 7L

  pin_to_one_cpu()
  runtime <- runtime_path()
  direct <- build_direct_run("src/onnxruntime")

  source("tests/testthat/helper-onnx-writer.R")
  source("tests/testthat/helper-models.R")
  if (!quarn:::onnx_load_lib(runtime)) stop("Can't load ", runtime, ".")
  env <- quarn:::onnx_create_env()

  rows <- lapply(c(1L, 100L), function(elements) {
    model <- model_identity("float", shape = list(elements))
    session <- quarn:::onnx_create_session(env, model, "cpu", "", 0L, 99L)
    quarn_run <- quarn_runner(session, elements)
    quarn_run(runs %/% 10L)

    quarn_times <- direct_times <- loop_times <- numeric()
    for (b in seq_len(batches)) {
      quarn_times[b] <- per_run_us(quarn_run, runs)
      direct_times[b] <- run_direct(direct, runtime, model, elements, runs)
      loop_times[b] <- per_run_us(empty_runner(), runs)
    }
    data.frame(
      elements = elements,
      quarn_us = median(quarn_times),
      direct_us = median(direct_times),
      ratio = median(quarn_times) / median(direct_times),
      r_call_us = median(loop_times)
    )
  })
  print_table(do.call(rbind, rows), runs, batches)
}

# Calls the routine as the package's own R code does, with its arguments made once.
quarn_runner <- function(session, elements) {
  run <- quarn:::onnx_run_
  inputs <- list(rep(0.5, elements))
  shapes <- list(elements)
  force(session)
  function(n) {
    for (i in seq_len(n)) run(session, inputs, shapes, "x", 1L, "y")
  }
}

# The same loop and call of an R function, with nothing behind it: what any routine
# called from R pays before it starts.
empty_runner <- function() {
  nothing <- function(session, inputs, shapes, input_names, input_types, output_names) NULL
  function(n) {
    for (i in seq_len(n)) nothing(1, 2, 3, "x", 1L, "y")
  }
}

per_run_us <- function(runner, runs) {
  elapsed <- system.time(runner(runs), gcFirst = FALSE)[["elapsed"]]
  elapsed / runs * 1e6
}

run_direct <- function(binary, runtime, model, elements, runs) {
  out <- system2(binary, c(runtime, model, elements, runs, 1), stdout = TRUE)
  status <- attr(out, "status")
  if (!is.null(status)) stop("direct_run failed with status ", status, ".")
  # Each line holds the time per run and the page faults per run.
  as.numeric(strsplit(out[[1]], " ")[[1]][[1]])
}

print_table <- function(table, runs, batches) {
  cat(sprintf(
    "Per-run time, microseconds: median over %d batches of %d runs.\n", batches, runs
  ))
  cat("  quarn: quarn:::onnx_run_ from an R loop    direct: the C++ API, no R\n")
  cat("  R call: the same R loop calling an R function that does nothing\n\n")
  cat(sprintf(
    "%8s %10s %10s %8s %10s\n", "elements", "quarn", "direct", "ratio", "R call"
  ))
  for (i in seq_len(nrow(table))) {
    with(table[i, ], cat(sprintf(
      "%8d %10.2f %10.2f %8.2f %10.2f\n", elements, quarn_us, direct_us, ratio, r_call_us
    )))
  }
}

main()
