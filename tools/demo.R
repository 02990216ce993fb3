# The demo: classifies the iris flowers with the example model quarn ships.
# tools/demo provisions, installs quarn and runs this script; on its own it
# needs quarn installed and a runtime that onnx_load() can find (QUARN_RUNTIME,
# or the runtime tools/provision caches).

library(quarn)

# The runtime tools/provision caches, unless QUARN_RUNTIME names another.
provisioned_runtime <- function(version = "1.30.0") {
  cache <- Sys.getenv("QUARN_CACHE")
  if (!nzchar(cache)) {
    cache <- file.path(Sys.getenv("XDG_CACHE_HOME", path.expand("~/.cache")), "quarn")
  }
  path <- file.path(cache, "runtime", version, "libonnxruntime.so.1")
  if (file.exists(path)) path else NULL
}

# Mean seconds per call of `f`, calling it for about `seconds` in all.
time_per_call <- function(f, seconds = 0.5) {
  f()
  calls <- 0
  start <- proc.time()[["elapsed"]]
  repeat {
    for (i in 1:10) f()
    calls <- calls + 10
    elapsed <- proc.time()[["elapsed"]] - start
    if (elapsed >= seconds) {
      return(elapsed / calls)
    }
  }
}

format_time <- function(seconds) {
  if (seconds < 1e-3) sprintf("%.1f us", seconds * 1e6) else sprintf("%.2f ms", seconds * 1e3)
}

runtime <- if (nzchar(Sys.getenv("QUARN_RUNTIME"))) NULL else provisioned_runtime()
version <- onnx_load(runtime)
cat(sprintf("ONNX Runtime %s\n\n", version))

session <- onnx_session(quarn_example("iris.onnx"))
print(session)

features <- iris[1:4]
label <- predict(session, features, outputs = "label")
predicted <- factor(levels(iris$Species)[label + 1], levels = levels(iris$Species))

cat("\nConfusion table (rows: species, columns: predicted):\n")
print(table(species = iris$Species, predicted = predicted))
cat(sprintf("\nAccuracy: %.1f%% of %d flowers\n", 100 * mean(predicted == iris$Species), nrow(iris)))

rows <- as.matrix(features)
row <- 0
one_row <- time_per_call(function() {
  row <<- row %% nrow(rows) + 1
  predict(session, rows[row, , drop = FALSE], outputs = "label")
})
batch <- time_per_call(function() predict(session, rows, outputs = "label"))

cat("\nTime per prediction:\n")
cat(sprintf("  one row at a time: %s\n", format_time(one_row)))
cat(sprintf(
  "  batched (%d rows):  %s (%s per batch)\n",
  nrow(rows), format_time(batch / nrow(rows)), format_time(batch)
))
