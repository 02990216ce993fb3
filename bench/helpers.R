# Shared by the benchmark scripts, which run from the package's root folder.

# The provisioned runtime the benchmarks measure.
runtime_path <- function() {
  cache <- Sys.getenv("QUARN_CACHE", file.path(
    Sys.getenv("XDG_CACHE_HOME", file.path(Sys.getenv("HOME"), ".cache")), "quarn"
  ))
  runtime <- file.path(cache, "runtime", "1.30.0", "libonnxruntime.so.1")
  if (!file.exists(runtime)) {
    stop("No ONNX Runtime 1.30.0 in ", dirname(runtime), ". Run tools/provision first.")
  }
  runtime
}

# Keeps this process, and the programs it starts, on one processor: processors of a
# virtual machine can differ in speed by half (one of this one's also takes the host's
# interrupts), and a side that landed on the slower one would move a ratio more than
# any change in quarn. QUARN_BENCH_CPU chooses it; by default the last one allowed.
# Returns the processor's number, or NA where affinity can't be set.
pin_to_one_cpu <- function() {
  allowed <- parallel::mcaffinity()
  if (is.null(allowed)) {
    return(NA_integer_)
  }
  chosen <- Sys.getenv("QUARN_BENCH_CPU")
  cpu <- if (nzchar(chosen)) as.integer(chosen) else max(allowed)
  if (is.null(parallel::mcaffinity(cpu))) stop("Can't run on processor ", chosen, ".")
  cpu
}

# bench/direct_run.cpp, built as R builds the package: the runtime's C++ API called
# directly, the baseline of the per-run figures. Returns the program's path.
build_direct_run <- function(include) {
  r <- file.path(R.home("bin"), "R")
  cxx <- system2(r, c("CMD", "config", "CXX17"), stdout = TRUE)
  flags <- system2(r, c("CMD", "config", "CXX17FLAGS"), stdout = TRUE)
  binary <- file.path(tempdir(), "direct_run")
  args <- c(
    strsplit(flags, " ")[[1]], "-std=gnu++17", paste0("-I", include),
    "bench/direct_run.cpp", "-o", binary, "-ldl"
  )
  if (system2(cxx, args) != 0) stop("Can't build bench/direct_run.cpp.")
  binary
}
