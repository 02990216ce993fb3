# Soak test: memory must stay flat over many session lifetimes and many runs.
#   Rscript tools/soak.R [SESSIONS] [RUNS]      defaults 10000 and 100000
#
# Creates and drops SESSIONS sessions, then runs one session RUNS times, reading the
# process's resident memory (VmRSS) after a full collection at regular intervals. The
# first 10% of each phase is warm-up (allocator pools, the runtime's caches); growth
# from there to the end must stay under 5%, or the script exits 1. Uses the installed
# quarn and ONNX Runtime 1.30.0 (QUARN_RUNTIME_PATH picks another library).

args <- as.numeric(commandArgs(trailingOnly = TRUE))
n_sessions <- if (length(args) >= 1) args[[1]] else 10000
n_runs <- if (length(args) >= 2) args[[2]] else 100000
samples_per_phase <- 40
max_growth <- 0.05

# Run by Rscript (--file=) or by R -f, as tools/check-valgrind does.
script_dir <- local({
  args <- commandArgs(FALSE)
  file <- sub("^--file=", "", grep("^--file=", args, value = TRUE))
  if (length(file) == 0) file <- args[which(args == "-f") + 1]
  dirname(normalizePath(file[1]))
})
for (helper in c("helper-onnx-writer.R", "helper-models.R")) {
  sys.source(file.path(script_dir, "..", "tests", "testthat", helper), envir = globalenv())
}
suppressPackageStartupMessages(library(quarn))
internal <- function(name) get(name, envir = asNamespace("quarn"))
onnx_load_lib <- internal("onnx_load_lib")
onnx_create_env <- internal("onnx_create_env")
onnx_create_session <- internal("onnx_create_session")
onnx_run_ <- internal("onnx_run_")

runtime_path <- path.expand(Sys.getenv("QUARN_RUNTIME_PATH", file.path(
  Sys.getenv("QUARN_CACHE", file.path(Sys.getenv("XDG_CACHE_HOME", "~/.cache"), "quarn")),
  "runtime", "1.30.0", "libonnxruntime.so.1"
)))
if (!onnx_load_lib(runtime_path)) stop("Could not load ONNX Runtime from ", runtime_path)

resident_kib <- function() {
  status <- readLines("/proc/self/status")
  as.numeric(gsub("[^0-9]", "", grep("^VmRSS:", status, value = TRUE)))
}

# Runs `step(i)` n times, sampling memory after a full collection every n / samples
# iterations; returns the samples with the iteration each was taken at.
soak <- function(name, n, step) {
  every <- max(1, n %/% samples_per_phase)
  at <- integer()
  kib <- numeric()
  started <- Sys.time()
  for (i in seq_len(n)) {
    step(i)
    if (i %% every == 0 || i == n) {
      invisible(gc())
      at <- c(at, i)
      kib <- c(kib, resident_kib())
    }
  }
  seconds <- as.numeric(Sys.time() - started, units = "secs")
  warm <- kib[which(at >= n * 0.1)[1]]
  growth <- (kib[length(kib)] - warm) / warm
  cat(sprintf("%-9s %7d iterations in %6.1f s (%.0f/s)\n", name, n, seconds, n / seconds))
  cat(sprintf("          RSS MiB at:  %s\n", paste(sprintf("%d:%.1f", at, kib / 1024)[
    unique(round(seq(1, length(at), length.out = 9)))], collapse = "  ")))
  cat(sprintf("          after warm-up %.1f MiB -> end %.1f MiB: growth %+.2f%% (peak %.1f MiB)\n",
              warm / 1024, kib[length(kib)] / 1024, 100 * growth, max(kib) / 1024))
  growth
}

model <- model_two_outputs()
env <- onnx_create_env()
cat(sprintf("soak: start RSS %.1f MiB\n", resident_kib() / 1024))

# R sees a session as a few bytes and would let thousands pile up between collections;
# collecting every 100 keeps the allocator's high-water mark out of the figures.
session_growth <- soak("sessions", n_sessions, function(i) {
  session <- onnx_create_session(env, model, "cpu", "", 0L, 99L)
  # One run, so that every session also allocates its run state before it is dropped.
  if (i %% 10 == 0) onnx_run_(session, list(c(1, 2)), list(2L), "x", 1L, "sum")
  if (i %% 100 == 0) invisible(gc())
})

session <- onnx_create_session(env, model, "cpu", "", 0L, 99L)
# Inputs of 4 KiB as tensors: a copy leaked on every run would then stand out.
x <- array(as.numeric(seq_len(1024)), 1024)
expected <- list(sum = 2 * x, neg = -x)
run_growth <- soak("runs", n_runs, function(i) {
  out <- onnx_run_(session, list(x), list(1024L), "x", 1L, c("sum", "neg"))
  if (i %% 1000 == 0 && !identical(unclass(out), expected)) {
    stop("Run ", i, " gave a wrong result.")
  }
})

failed <- c(sessions = session_growth, runs = run_growth) >= max_growth
if (any(failed)) {
  cat(sprintf("soak: FAILED: memory grew %s%% or more after warm-up in: %s\n",
              100 * max_growth, paste(names(failed)[failed], collapse = ", ")))
  quit(status = 1)
}
cat(sprintf("soak: ok, growth after warm-up below %s%% in both phases\n", 100 * max_growth))
