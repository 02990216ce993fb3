# quarn where the work grows, beside onnxruntime-node on the same runtime file
# (tools/provision takes quarn's libonnxruntime.so.1 out of the same onnxruntime-node
# release bench/node/setup installs), one thread each, on third-party models that
# bench/fetch-models puts in the cache:
#
#   batch    10,000 images [3, 48, 192] through PP-OCR's text-direction classifier with
#            predict(batch_size = 100 and 1000); node runs the same batches of the same
#            data. Time, the rise of the peak resident size over the scoring, and the
#            largest difference between the two sides' outputs. Every side and case
#            runs in a fresh process, so that one's peak can't hide another's.
#   create   onnx_session() against InferenceSession.create on the 88 MB ISNet model,
#            with its weights inside the model and in an external data file; and
#            what quarn's session_fingerprint() takes of it.
#   workers  the 10,000 images scored by two workers as ?quarn_parallel shows it, against
#            one process: forked workers (predict(workers = 2)) taking their batches of
#            1000 rows from the data they share with this process, and socket workers
#            (parallel::parLapply()) sent one half of the rows each and scoring it with
#            batch_size = 1000.
#   profile  where quarn's time goes: Rprof over predict(batch_size = 100) and over
#            onnx_session() on the 88 MB model, and the slicing of the batches alone.
#
#   Rscript bench/scale.R [case ...]          all four when none is named
#
# Run from the package source with quarn installed, bench/node/setup and
# bench/fetch-models done (bench/run scale does all three). QUARN_BENCH_ROUNDS sets the
# alternating rounds (default 3); each figure is the median over them. Every side runs on
# one processor (see pin_to_one_cpu()), except the workers case, which needs two.

source("bench/helpers.R")

images <- as.integer(Sys.getenv("QUARN_BENCH_IMAGES", "10000"))
image_dim <- c(3L, 48L, 192L)

main <- function(args = commandArgs(trailingOnly = TRUE)) {
  if (length(args) && args[[1]] == "--child") {
    return(child(args[[2]], args[-(1:2)]))
  }
  cases <- if (length(args)) args else c("batch", "create", "workers", "profile")
  unknown <- setdiff(cases, c("batch", "create", "workers", "profile"))
  if (length(unknown)) stop("No case called ", unknown[[1]], "; choose batch, create, workers or profile.")
  rounds <- as.integer(Sys.getenv("QUARN_BENCH_ROUNDS", "3"))
  allowed <- parallel::mcaffinity()
  cpu <- pin_to_one_cpu()
  runtime <- runtime_path()
  models <- model_paths()
  if (!dir.exists("bench/node/node_modules/onnxruntime-node")) {
    stop("onnxruntime-node is not installed. Run bench/node/setup first.")
  }

  dir <- tempfile("quarn-scale-")
  dir.create(dir)
  on.exit(unlink(dir, recursive = TRUE))
  data <- file.path(dir, "images.f32")
  if (any(c("batch", "workers", "profile") %in% cases)) write_images(data, images)

  cat(sprintf(
    "ONNX Runtime 1.30.0 on both sides (same file), one thread per session; %s; medians of %d alternating rounds.\n",
    if (is.na(cpu)) "processor not pinned" else paste("every side on processor", cpu), rounds
  ))
  cat("Load average at the start:", readLines("/proc/loadavg"), "\n")
  if ("batch" %in% cases) print_batch(bench_batch(models$classifier, data, rounds, dir))
  if ("create" %in% cases) print_create(bench_create(models[c("isnet", "isnet_external")], rounds, runtime))
  if ("profile" %in% cases) print_profile(in_child("profile", c(runtime, models$classifier, data, models$isnet)))
  if ("workers" %in% cases) {
    # Two workers need two processors.
    if (!is.null(allowed)) parallel::mcaffinity(allowed)
    print_workers(bench_workers(models$classifier, data, rounds, runtime))
  }
  cat("Load average at the end:", readLines("/proc/loadavg"), "\n")
}

model_paths <- function() {
  cache <- Sys.getenv("QUARN_CACHE", file.path(
    Sys.getenv("XDG_CACHE_HOME", file.path(Sys.getenv("HOME"), ".cache")), "quarn"
  ))
  paths <- list(
    classifier = file.path(cache, "models", "ppocr", "ch_ppocr_mobile_v2.0_cls_infer.onnx"),
    isnet = file.path(cache, "models", "imgly-background-removal", "medium.onnx"),
    isnet_external = file.path(cache, "models", "imgly-background-removal", "external", "medium.onnx")
  )
  missing <- !file.exists(unlist(paths))
  if (any(missing)) stop("No ", unlist(paths)[missing][[1]], ". Run bench/fetch-models first.")
  paths
}

# The images as float32, little-endian, in the order of R's column-major array
# [n, 3, 48, 192], written in pieces so that this process never holds them all.
write_images <- function(path, n) {
  set.seed(24)
  con <- file(path, "wb")
  on.exit(close(con))
  total <- n * prod(image_dim)
  piece <- 2^24
  for (start in seq(0, total - 1, by = piece)) {
    writeBin(stats::runif(min(piece, total - start), -1, 1), con, size = 4, endian = "little")
  }
}

read_images <- function(path, n) {
  x <- readBin(path, "double", n * prod(image_dim), size = 4, endian = "little")
  dim(x) <- c(n, image_dim)
  x
}

# Batch scoring -------------------------------------------------------------------

bench_batch <- function(model, data, rounds, dir) {
  rows <- list()
  for (round in seq_len(rounds)) {
    for (batch in c(100L, 1000L)) {
      sides <- if (round %% 2 == 1) c("quarn", "node") else c("node", "quarn")
      out <- list()
      for (side in sides) {
        out[[side]] <- if (side == "quarn") {
          in_child("score", c(runtime_path(), model, data, images, batch))
        } else {
          node_score(model, data, images, batch, dir)
        }
      }
      diff <- max(abs(out$quarn$y - out$node$y))
      for (side in sides) {
        rows[[length(rows) + 1]] <- data.frame(
          round = round, batch = batch, side = side, seconds = out[[side]]$seconds,
          rise_mb = out[[side]]$rise_kb * 1024 / 1e6, reset = out[[side]]$reset,
          max_diff = diff
        )
      }
    }
  }
  do.call(rbind, rows)
}

node_score <- function(model, data, n, batch, dir) {
  out <- file.path(dir, "node-out.f32")
  line <- node(c("--expose-gc", "bench/node/scale.js", "score", model, data, n, batch, out))
  figures <- jsonlite_lite(line)
  y <- readBin(out, "double", n * figures$width, size = 4, endian = "little")
  figures$y <- matrix(y, n, figures$width, byrow = TRUE)
  figures
}

print_batch <- function(table) {
  cat("\n== batch: 10,000 images [3, 48, 192], PP-OCR mobile direction classifier\n")
  print(table, row.names = FALSE, digits = 4)
  cat("\n")
  cat(sprintf("%-7s %10s %10s %8s %14s %14s %10s\n", "batch", "quarn s", "node s",
              "ratio", "quarn rise MB", "node rise MB", "max diff"))
  for (b in unique(table$batch)) {
    t <- table[table$batch == b, ]
    q <- t[t$side == "quarn", ]
    n <- t[t$side == "node", ]
    cat(sprintf("%-7d %10.2f %10.2f %8.2f %14.0f %14.0f %10.2g\n", b, median(q$seconds),
                median(n$seconds), median(q$seconds) / median(n$seconds),
                median(q$rise_mb), median(n$rise_mb), max(t$max_diff)))
    ratios <- q$seconds[order(q$round)] / n$seconds[order(n$round)]
    cat(sprintf("        per round: %s\n", paste(sprintf("%.2f", ratios), collapse = " ")))
  }
  cat(sprintf("The input: %.0f MB as R doubles, %.0f MB as float32.\n",
              images * prod(image_dim) * 8 / 1e6, images * prod(image_dim) * 4 / 1e6))
}

# Session creation ----------------------------------------------------------------

bench_create <- function(models, rounds, runtime, count = 3L) {
  library(quarn)
  onnx_load(runtime)
  # The runtime's own start-up, paid once before measuring, as node's side does.
  invisible(onnx_session(models[[1]], threads = 1))
  invisible(gc())
  rows <- list()
  for (round in seq_len(rounds)) {
    for (kind in names(models)) {
      model <- models[[kind]]
      sides <- if (round %% 2 == 1) c("quarn", "node") else c("node", "quarn")
      for (side in sides) {
        ms <- if (side == "quarn") {
          quarn <- create_ms(function() onnx_session(model, threads = 1), count)
          fingerprint <- create_ms(function() quarn:::session_fingerprint(normalizePath(model)), count)
          rows[[length(rows) + 1]] <- data.frame(round = round, model = kind, side = "fingerprint",
                                                 ms = median(fingerprint))
          quarn
        } else {
          jsonlite_lite(node(c("bench/node/scale.js", "create", model, count)))$ms
        }
        rows[[length(rows) + 1]] <- data.frame(round = round, model = kind, side = side, ms = median(ms))
      }
    }
  }
  do.call(rbind, rows)
}

create_ms <- function(make, count) {
  vapply(seq_len(count), function(i) {
    elapsed <- system.time(made <- make(), gcFirst = FALSE)[["elapsed"]]
    rm(made)
    invisible(gc())
    elapsed * 1000
  }, 1)
}

print_create <- function(table) {
  cat("\n== create: a session on the 88 MB ISNet model (medians of each round's 3 creations)\n")
  print(table, row.names = FALSE, digits = 4)
  cat("\n")
  cat(sprintf("%-16s %10s %10s %8s %16s %10s\n", "model", "quarn ms", "node ms", "ratio",
              "fingerprint ms", "share"))
  for (kind in unique(table$model)) {
    t <- table[table$model == kind, ]
    med <- function(side) median(t$ms[t$side == side])
    cat(sprintf("%-16s %10.0f %10.0f %8.2f %16.0f %9.1f%%\n", kind, med("quarn"), med("node"),
                med("quarn") / med("node"), med("fingerprint"), 100 * med("fingerprint") / med("quarn")))
  }
}

# Workers -------------------------------------------------------------------------

bench_workers <- function(model, data, rounds, runtime) {
  library(quarn)
  onnx_load(runtime)
  x <- read_images(data, images)
  session <- onnx_session(model, threads = 1)
  # As ?quarn_parallel has it; the workers find the runtime through QUARN_RUNTIME.
  Sys.setenv(QUARN_RUNTIME = runtime)
  cluster <- parallel::makePSOCKcluster(2)
  on.exit(parallel::stopCluster(cluster))
  invisible(parallel::clusterEvalQ(cluster, library(quarn)))
  # Each socket worker opens the model once, before the clock starts. Forked workers
  # open it in every call: it is part of what they cost.
  invisible(parallel::parLapply(cluster, 1:2, function(i, model, data) predict(model, data),
                                model = session, data = x[1:2, , , , drop = FALSE]))
  n <- nrow(x)

  sides <- list(
    one = function() predict(session, x, batch_size = 1000),
    # Forked workers take their batches from the data they share with this process.
    forked = function() predict(session, x, batch_size = 1000, workers = 2),
    # Socket workers are sent one piece of rows each.
    socket = function() {
      halves <- split(seq_len(n), cut(seq_len(n), 2, labels = FALSE))
      pieces <- lapply(halves, function(rows) x[rows, , , , drop = FALSE])
      scored <- parallel::parLapply(cluster, pieces, function(piece, model) {
        predict(model, piece, batch_size = 1000)
      }, model = session)
      do.call(rbind, scored)
    }
  )
  rows <- list()
  reference <- NULL
  for (round in seq_len(rounds)) {
    order <- if (round %% 2 == 1) names(sides) else rev(names(sides))
    for (side in order) {
      invisible(gc())
      seconds <- system.time(y <- sides[[side]](), gcFirst = FALSE)[["elapsed"]]
      if (is.null(reference)) reference <- y
      rows[[length(rows) + 1]] <- data.frame(round = round, side = side, seconds = seconds,
                                             max_diff = max(abs(y - reference)))
      rm(y)
    }
  }
  do.call(rbind, rows)
}

print_workers <- function(table) {
  cat("\n== workers: 10,000 images, two workers against one process, batch_size = 1000\n")
  print(table, row.names = FALSE, digits = 4)
  one <- median(table$seconds[table$side == "one"])
  for (side in c("forked", "socket")) {
    cat(sprintf("Throughput of two workers (%s) / one process: %.2f\n", side,
                one / median(table$seconds[table$side == side])))
  }
}

# Profile -------------------------------------------------------------------------

print_profile <- function(figures) {
  cat("\n== profile: quarn's side, Rprof (10 ms samples, GC included)\n")
  cat(sprintf("predict(batch_size = 100): %.2f s elapsed; slicing the 100 batches alone: %.2f s\n",
              figures$batch_seconds, figures$slice_seconds))
  print(figures$batch_profile, digits = 3)
  cat(sprintf("\nonnx_session() on the 88 MB model: %.0f ms elapsed\n", figures$create_ms))
  print(figures$create_profile, digits = 3)
}

# Children --------------------------------------------------------------------------

# Runs `what` in a fresh R process (on this one's processor) and returns what it saved.
in_child <- function(what, args) {
  out <- tempfile(fileext = ".rds")
  on.exit(unlink(out))
  rscript <- file.path(R.home("bin"), "Rscript")
  log <- system2(rscript, c("--vanilla", "bench/scale.R", "--child", what, shQuote(args), shQuote(out)),
                 stdout = TRUE, stderr = TRUE,
                 env = paste0("R_LIBS=", paste(.libPaths(), collapse = ":")))
  if (!file.exists(out)) stop("The ", what, " process failed:\n", paste(log, collapse = "\n"))
  readRDS(out)
}

child <- function(what, args) {
  out <- args[[length(args)]]
  runtime <- args[[1]]
  library(quarn)
  onnx_load(runtime)
  figures <- switch(what,
    score = child_score(args[[2]], args[[3]], as.integer(args[[4]]), as.integer(args[[5]])),
    profile = child_profile(args[[2]], args[[3]], args[[4]])
  )
  saveRDS(figures, out)
}

child_score <- function(model, data, n, batch) {
  session <- onnx_session(model, threads = 1)
  x <- read_images(data, n)
  # One run first, as node's side does: the runtime's first run sets things up.
  invisible(predict(session, x[seq_len(batch), , , , drop = FALSE]))
  invisible(gc(full = TRUE))
  reset <- reset_peak()
  before <- proc_status_kb(if (reset) "VmHWM" else "VmRSS")
  seconds <- system.time(y <- predict(session, x, batch_size = batch), gcFirst = FALSE)[["elapsed"]]
  rise <- proc_status_kb("VmHWM") - before
  list(seconds = seconds, rise_kb = rise, reset = reset, y = unname(y))
}

child_profile <- function(model, data, big_model) {
  session <- onnx_session(model, threads = 1)
  x <- read_images(data, images)
  invisible(predict(session, x[1:100, , , , drop = FALSE]))
  invisible(gc(full = TRUE))
  # The slicing as the batch loop does it (quarn's take_rows()), with nothing else.
  take_rows <- quarn:::take_rows
  slice_seconds <- system.time(for (start in seq(1, images, by = 100)) {
    piece <- take_rows(x, seq.int(start, start + 99))
  }, gcFirst = FALSE)[["elapsed"]]
  rm(piece)
  invisible(gc(full = TRUE))
  batch <- profiled(predict(session, x, batch_size = 100))
  rm(x)
  invisible(gc(full = TRUE))
  invisible(onnx_session(big_model, threads = 1))
  invisible(gc(full = TRUE))
  create <- profiled(onnx_session(big_model, threads = 1))
  list(
    batch_seconds = batch$seconds, slice_seconds = slice_seconds, batch_profile = batch$summary,
    create_ms = create$seconds * 1000, create_profile = create$summary
  )
}

# Time by function, total and self, for the functions that matter to the batch loop
# and to creation.
profiled <- function(expr) {
  file <- tempfile(fileext = ".out")
  on.exit(unlink(file))
  utils::Rprof(file, interval = 0.01, gc.profiling = TRUE)
  seconds <- system.time(force(expr), gcFirst = FALSE)[["elapsed"]]
  utils::Rprof(NULL)
  summary <- utils::summaryRprof(file)
  wanted <- c(
    "\"predict.quarn_session\"", "\"run_in_batches\"", "\"lapply\"", "\"FUN\"", "\"do.call\"",
    "\"[\"", "\"run_with_inputs\"", "\"onnx_run_\"", "\"<GC>\"", "\"onnx_session\"",
    "\"session_fingerprint\"", "\"digest\"", "\"open_session\"", "\"onnx_create_session\"",
    "\"model_info_or_null\"", "\"check_model_file\""
  )
  by_total <- summary$by.total
  by_self <- summary$by.self
  names <- intersect(wanted, rownames(by_total))
  table <- data.frame(
    total_s = by_total[names, "total.time"],
    total_pct = by_total[names, "total.pct"],
    self_s = ifelse(names %in% rownames(by_self), by_self[names, "self.time"], 0),
    row.names = gsub("\"", "", names)
  )
  list(seconds = seconds, summary = table)
}

# Helpers -------------------------------------------------------------------------

node <- function(args) {
  out <- system2(Sys.which("node"), args, stdout = TRUE)
  if (!is.null(attr(out, "status"))) stop("node ", args[[2]], " failed.")
  out[[length(out)]]
}

# The JSON lines bench/node/scale.js prints hold only numbers, booleans and arrays of
# numbers, under plain keys.
jsonlite_lite <- function(line) {
  body <- sub("^\\{(.*)\\}$", "\\1", line)
  pairs <- regmatches(body, gregexpr("\"[^\"]+\":(\\[[^]]*\\]|[^,]+)", body))[[1]]
  keys <- sub("^\"([^\"]+)\":.*", "\\1", pairs)
  values <- lapply(sub("^\"[^\"]+\":", "", pairs), function(v) {
    v <- gsub("[][]", "", v)
    if (v %in% c("true", "false")) v == "true" else as.numeric(strsplit(v, ",")[[1]])
  })
  stats::setNames(values, keys)
}

# In kB, as /proc/self/status gives them.
proc_status_kb <- function(field) {
  line <- grep(paste0("^", field, ":"), readLines("/proc/self/status"), value = TRUE)
  as.numeric(gsub("[^0-9]", "", line))
}

# Resets VmHWM to the current resident size; FALSE where the kernel refuses.
reset_peak <- function() {
  tryCatch({
    writeLines("5", "/proc/self/clear_refs")
    TRUE
  }, error = function(e) FALSE, warning = function(w) FALSE)
}

main()
