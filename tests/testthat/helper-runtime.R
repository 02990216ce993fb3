# Where the suite finds ONNX Runtime, and how tests make sure the one they need is
# loaded. tools/provision caches the test matrix under <cache>/runtime/<version>/.

runtime_cache_dir <- function() {
  cache <- Sys.getenv("QUARN_CACHE")
  if (!nzchar(cache)) {
    cache <- file.path(Sys.getenv("XDG_CACHE_HOME", path.expand("~/.cache")), "quarn")
  }
  cache
}

# The runtime most tests run against; .ci/run runs the suite once per version.
main_runtime_version <- function() {
  Sys.getenv("QUARN_TEST_RUNTIME_VERSION", "1.30.0")
}

# In CI a missing runtime is a failure, never a silent skip.
runtime_required <- function() {
  identical(Sys.getenv("CI"), "true") || identical(Sys.getenv("QUARN_REQUIRE_RUNTIME"), "true")
}

test_runtime_path <- function(version = main_runtime_version()) {
  path <- file.path(runtime_cache_dir(), "runtime", version, "libonnxruntime.so.1")
  if (!file.exists(path)) {
    msg <- paste0("ONNX Runtime ", version, " is not at ", path,
                  "; put its library there, or set QUARN_CACHE, to run these tests.")
    if (runtime_required()) stop(msg, call. = FALSE)
    testthat::skip(msg)
  }
  path
}

# Makes `version` the loaded runtime, replacing whatever else is loaded. The runtime
# stays loaded after the test: reloading for every test would only cost time.
local_runtime <- function(version = main_runtime_version()) {
  path <- test_runtime_path(version)
  if (onnx_is_loaded() && identical(onnx_version(), version)) return(invisible(path))
  onnx_unload()
  if (!onnx_load_lib(path)) stop("Could not load ONNX Runtime from ", path, call. = FALSE)
  invisible(path)
}

# Leaves no runtime loaded for the rest of the calling test.
local_no_runtime <- function(env = parent.frame()) {
  onnx_unload()
  withr::defer(local_runtime(), envir = env)
}

# A session on the loaded runtime with the routine's plain defaults.
new_session <- function(model, provider = "cpu", cache_dir = "", threads = 0L,
                        opt_level = 99L, env = onnx_create_env()) {
  onnx_create_session(env, model, provider, cache_dir, threads, opt_level)
}

# Runs a session on unnamed-by-position inputs: list(x = array, ...), shapes from dim().
run_session <- function(session, inputs, types, outputs) {
  shapes <- lapply(inputs, function(x) as.integer(if (is.null(dim(x))) length(x) else dim(x)))
  onnx_run_(session, unname(inputs), unname(shapes), names(inputs), as.integer(types), outputs)
}
