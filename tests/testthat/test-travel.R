# Sessions used where they were not made: restored in a new process, in forked and
# socket workers, and by future. Each result must equal the serial run's.

iris_features <- function() as.matrix(iris[1:4])

# Rows split in `n` chunks, each scored by `score`, bound back in order.
score_in_chunks <- function(apply, n, score) {
  chunks <- split(seq_len(nrow(iris)), cut(seq_len(nrow(iris)), n, labels = FALSE))
  do.call(rbind, apply(chunks, score))
}

test_that("a session saved and restored in a new process reopens its model", {
  local_runtime()
  session <- onnx_session(quarn_example("iris.onnx"), threads = 1)
  path <- withr::local_tempfile(fileext = ".rds")
  saveRDS(session, path)
  expected <- predict(session, iris_features(), outputs = "probabilities")
  out <- withr::local_tempfile(fileext = ".rds")
  callr_quarn(substitute({
    session <- readRDS(PATH)
    before <- utils::capture.output(print(session))
    result <- predict(session, as.matrix(iris[1:4]), outputs = "probabilities")
    saveRDS(list(result = result, before = before,
                 after = utils::capture.output(print(session))), OUT)
    "done"
  }, list(PATH = path, OUT = out)), env = c(QUARN_RUNTIME = test_runtime_path()))
  restored <- readRDS(out)
  expect_identical(restored$result, expected)
  expect_true("Open:     no, reopens from the model file when used" %in% restored$before)
  expect_true("Open:     yes, in this process" %in% restored$after)
})

test_that("copies of a restored session share the handle it reopens", {
  local_runtime()
  session <- onnx_session(model_identity())
  path <- withr::local_tempfile(fileext = ".rds")
  saveRDS(session, path)
  copy <- readRDS(path)
  other <- copy
  expect_equal(predict(copy, 1), array(1))
  expect_identical(other$live$handle, copy$live$handle)
  expect_true(is_open_here(other))
})

test_that("forked workers reopen the session and score as the parent does", {
  skip_on_os("windows")
  local_runtime()
  for (threads in c(2, 8)) {
    session <- onnx_session(quarn_example("iris.onnx"), threads = threads)
    x <- iris_features()
    expected <- predict(session, x, outputs = "probabilities")
    forked <- score_in_chunks(
      function(chunks, f) parallel::mclapply(chunks, f, mc.cores = 2),
      4, function(rows) predict(session, x[rows, , drop = FALSE], outputs = "probabilities")
    )
    expect_identical(forked, expected)
    # The parent's own session is untouched.
    expect_true(is_open_here(session))
    expect_identical(predict(session, x, outputs = "probabilities"), expected)
  }
})

test_that("the run routine refuses a session a forked child inherited", {
  skip_on_os("windows")
  local_runtime()
  # The child has the session's memory but none of the runtime's threads: running it
  # there may hang, so only `onnx_run()`'s reopening may use it.
  session <- onnx_session(model_identity(), threads = 2)
  handle <- session$live$handle
  in_children <- parallel::mclapply(1:2, function(i) {
    tryCatch(onnx_run_(handle, list(1), list(1L), "x", 1L, "y"), error = conditionMessage)
  }, mc.cores = 2)
  for (message in in_children) {
    expect_match(message, "^This session handle was made in another process\\.")
  }
  expect_equal(onnx_run_(handle, list(1), list(1L), "x", 1L, "y"), list(y = array(1)))
})

test_that("a socket cluster scores with sessions sent to its workers", {
  local_runtime()
  withr::local_envvar(QUARN_RUNTIME = test_runtime_path())
  cluster <- parallel::makePSOCKcluster(2)
  withr::defer(parallel::stopCluster(cluster))
  parallel::clusterEvalQ(cluster, library(quarn))
  session <- onnx_session(quarn_example("iris.onnx"), threads = 1)
  x <- iris_features()
  expected <- predict(session, x, outputs = "probabilities")
  remote <- score_in_chunks(
    function(chunks, f) parallel::parLapply(cluster, chunks, f),
    4, function(rows) predict(session, x[rows, , drop = FALSE], outputs = "probabilities")
  )
  expect_identical(remote, expected)
  pids <- unlist(parallel::clusterEvalQ(cluster, Sys.getpid()))
  expect_false(Sys.getpid() %in% pids)
})

test_that("future's multisession workers score with the session", {
  skip_if_not_installed("future.apply")
  local_runtime()
  withr::local_envvar(QUARN_RUNTIME = test_runtime_path())
  future::plan(future::multisession, workers = 2)
  withr::defer(future::plan(future::sequential))
  session <- onnx_session(quarn_example("iris.onnx"), threads = 1)
  x <- iris_features()
  expected <- predict(session, x, outputs = "probabilities")
  remote <- score_in_chunks(
    function(chunks, f) future.apply::future_lapply(chunks, f),
    3, function(rows) predict(session, x[rows, , drop = FALSE], outputs = "probabilities")
  )
  expect_identical(remote, expected)
})

# Workers of every kind start with nothing of quarn loaded; the functions they run are
# made in the global environment, so only the session can bring quarn's namespace (and
# with it the methods of predict() and print()) along.
test_that("workers that never loaded quarn use a session sent to them", {
  skip_if_not_installed("future.apply")
  local_runtime()
  withr::local_envvar(
    QUARN_RUNTIME = test_runtime_path(),
    R_LIBS = paste(.libPaths(), collapse = .Platform$path.sep)
  )
  session <- onnx_session(quarn_example("iris.onnx"), threads = 1)
  x <- iris_features()
  expected <- predict(session, x, outputs = "probabilities")
  loaded <- function(...) "quarn" %in% loadedNamespaces()
  use <- function(rows, session, data) {
    list(
      probabilities = predict(session, data[rows, , drop = FALSE], outputs = "probabilities"),
      printed = utils::capture.output(print(session)),
      inputs = quarn::onnx_inputs(session),
      label = quarn::onnx_run(session, list(features = data[rows, , drop = FALSE]))$label
    )
  }
  environment(loaded) <- environment(use) <- globalenv()
  check <- function(loaded_before, results, label) {
    expect_false(any(unlist(loaded_before)), label = label)
    expect_identical(do.call(rbind, lapply(results, `[[`, "probabilities")), expected, label = label)
    expect_true("Open:     yes, in this process" %in% results[[1]]$printed, label = label)
    expect_identical(results[[1]]$inputs, onnx_inputs(session), label = label)
    expect_identical(unlist(lapply(results, `[[`, "label"), use.names = FALSE),
                     as.vector(predict(session, x, outputs = "label")), label = label)
  }
  chunks <- split(seq_len(nrow(x)), rep(1:2, each = nrow(x) / 2))

  cluster <- parallel::makePSOCKcluster(2)
  withr::defer(parallel::stopCluster(cluster))
  check(parallel::clusterCall(cluster, loaded),
        parallel::parLapply(cluster, chunks, use, session = session, data = x), "socket cluster")

  future::plan(future::multisession, workers = 2)
  withr::defer(future::plan(future::sequential))
  check(future.apply::future_lapply(1:2, loaded),
        future.apply::future_lapply(chunks, use, session = session, data = x), "future")

  # A new R that reads the session from a file.
  path <- withr::local_tempfile(fileext = ".rds")
  saveRDS(list(use = use, session = session, data = x, rows = seq_len(nrow(x))), path)
  out <- withr::local_tempfile(fileext = ".rds")
  script <- withr::local_tempfile(fileext = ".R")
  writeLines(c(
    "loaded_before <- 'quarn' %in% loadedNamespaces()",
    sprintf("saved <- readRDS(%s)", deparse(path)),
    "result <- saved$use(saved$rows, saved$session, saved$data)",
    sprintf("saveRDS(list(loaded_before, list(result)), %s)", deparse(out))
  ), script)
  expect_equal(system2(file.path(R.home("bin"), "Rscript"), c("--vanilla", script)), 0L)
  new_r <- readRDS(out)
  check(new_r[[1]], new_r[[2]], "readRDS in a new R")
})
