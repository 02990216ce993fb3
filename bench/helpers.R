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
