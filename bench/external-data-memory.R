# Memory taken by creating a session on a model whose weights sit in external data
# files, next to the same weights stored inside the model. quarn maps the data files
# read-only and hands the runtime views of them, which the runtime copies into its own
# buffers; the mappings are let go once the session exists. What counts is the rise of
# anonymous resident memory (Linux's RssAnon): the pages of a mapped file are the
# system's file cache, which the kernel takes back whenever it needs the room, while
# anonymous pages are memory the machine must really find. The runtime's copy is one
# such set of weights, so the rise should be about the weights once, as for embedded
# weights.
#
#   Rscript bench/external-data-memory.R [megabytes] [tensors]
#
# Run from the package source with quarn installed. Defaults: 50 MB of float weights in
# 4 tensors, y = x + w1 + ... + w4. Each model gets a fresh R process on ONNX Runtime
# 1.30.0, which first makes a session on a weightless model, so that the runtime's own
# start-up cost is paid before measuring. The peak is sampled every millisecond or so
# by a second process reading the first one's /proc/<pid>/status while the session is
# being created; RssAnon is read again once creation has returned (the session alive,
# the mappings gone). VmHWM, the peak of all resident memory, file pages included, is
# shown beside them.

source("bench/helpers.R")

main <- function(args = commandArgs(trailingOnly = TRUE)) {
  if (length(args) && args[[1]] == "--child") {
    return(child(args[-1]))
  }
  if (length(args) && args[[1]] == "--poll") {
    return(poll(args[-1]))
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
      anon_before_mb = mb(figures$anon_before),
      anon_peak_rise_mb = mb(figures$anon_peak - figures$anon_before),
      anon_kept_mb = mb(figures$anon_after - figures$anon_before),
      peak_rise_per_weight = mb(figures$anon_peak - figures$anon_before) / weights_mb,
      samples = figures$samples,
      hwm_rise_mb = mb(figures$hwm_after - figures$hwm_before)
    )
  })
  table <- do.call(rbind, rows)
  cat(sprintf("Session creation, %g MB of float weights in %d tensors, ONNX Runtime 1.30.0\n",
              megabytes, tensors))
  cat("(MB are 10^6 bytes. anon_peak_rise: the highest RssAnon sampled while the session",
      "was being created, minus RssAnon before; anon_kept: RssAnon once creation returned,",
      "minus RssAnon before; samples: how many readings the peak was taken from; hwm_rise:",
      "the rise of VmHWM, file pages included)\n\n", sep = "\n")
  numbers <- vapply(table, is.numeric, TRUE)
  table[numbers] <- lapply(table[numbers], round, digits = 2)
  print(table, row.names = FALSE)
  ratio <- table$anon_peak_rise_mb[table$model == "external"] /
    table$anon_peak_rise_mb[table$model == "embedded"]
  cat(sprintf("\nAnonymous peak rise per MB of weights: external %.2f, embedded %.2f\n",
              table$peak_rise_per_weight[table$model == "external"],
              table$peak_rise_per_weight[table$model == "embedded"]))
  cat(sprintf("Anonymous peak rise, external / embedded: %.2f\n", ratio))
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

# Reads RssAnon of process `pid` until `sync/stop` appears, and leaves its largest
# value and the number of readings in `sync/peak`. `sync/ready` says the first reading is
# taken. A process of its own, so that the readings go on while the measured process is
# busy inside the runtime.
poll <- function(args) {
  status <- file.path("/proc", args[[1]], "status")
  sync <- args[[2]]
  read_anon <- function() {
    line <- grep("^RssAnon:", readLines(status), value = TRUE)
    as.numeric(gsub("[^0-9]", "", line))
  }
  peak <- read_anon()
  samples <- 1L
  file.create(file.path(sync, "ready"))
  while (!file.exists(file.path(sync, "stop"))) {
    peak <- max(peak, read_anon())
    samples <- samples + 1L
    Sys.sleep(0.001)
  }
  # One last reading: the stop came after creation returned.
  peak <- max(peak, read_anon())
  writeLines(format(c(peak, samples + 1L), scientific = FALSE), file.path(sync, "peak.tmp"))
  file.rename(file.path(sync, "peak.tmp"), file.path(sync, "peak"))
}

wait_for <- function(path, seconds = 60) {
  deadline <- Sys.time() + seconds
  while (!file.exists(path)) {
    if (Sys.time() > deadline) stop("Gave up waiting for ", path, ".")
    Sys.sleep(0.005)
  }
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

  sync <- tempfile("poll-")
  dir.create(sync)
  system2(file.path(R.home("bin"), "Rscript"),
          c("--vanilla", shQuote(normalizePath("bench/external-data-memory.R")), "--poll",
            Sys.getpid(), shQuote(sync)),
          wait = FALSE)
  wait_for(file.path(sync, "ready"))

  anon_before <- proc_status_kb("RssAnon")
  hwm_before <- proc_status_kb("VmHWM")
  session <- quarn:::onnx_create_session(env, model, "cpu", "", 0L, 99L)
  anon_after <- proc_status_kb("RssAnon")
  hwm_after <- proc_status_kb("VmHWM")
  file.create(file.path(sync, "stop"))
  wait_for(file.path(sync, "peak"))
  polled <- as.numeric(readLines(file.path(sync, "peak")))
  unlink(sync, recursive = TRUE)

  expected <- readRDS(expected_path)
  y <- quarn:::onnx_run_(session, list(expected$x), list(length(expected$x)), "x", 1L,
                         "y")$y
  max_error <- max(abs(as.vector(y) - expected$y))
  saveRDS(list(anon_before = anon_before, anon_peak = max(polled[[1]], anon_after),
               anon_after = anon_after, samples = polled[[2]], hwm_before = hwm_before,
               hwm_after = hwm_after, output_ok = identical(max_error, 0),
               max_error = max_error), out)
}

main()
