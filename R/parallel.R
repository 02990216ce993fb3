#' Scoring in parallel and on other machines
#'
#' @description
#' On one machine that can fork R (Linux, macOS), `workers` in
#' [predict()][predict.quarn_session] and [onnx_run()] does it all in one
#' call: `predict(session, x, batch_size = 1000, workers = 2)` shares the
#' batches out among two forked copies of the R process, which read their rows
#' from the data they share with it, and puts the outputs together in order.
#'
#' Sessions also travel: a session sent to another R process opens its model
#' there, once, the first time it is used (see "Sessions that travel" in
#' [onnx_session()]). So R's own parallel engines score large data with no
#' extra step: split the rows, call [predict()][predict.quarn_session] in the
#' workers, and bind the results in order.
#'
#' * `parallel::mclapply()` forks the R process (not on Windows). The
#'   children share the parent's data without copying it, so each takes its
#'   own rows and nothing is sent to it. Each child opens its own copy of the
#'   model rather than using the parent's, whose runtime threads it does not
#'   have.
#' * `parallel::parLapply()` on a socket cluster (`parallel::makePSOCKcluster()`),
#'   which may span machines, the `future` package (`future.apply`, `furrr`)
#'   with any plan, `callr`, `mirai`, or any other way of sending R objects to
#'   another R process. Whatever a worker's function refers to is copied to
#'   it: send each worker only its rows, as one piece per worker made in the
#'   parent, never the whole data with the rows to take from it (every worker
#'   would then receive all of it). Each worker loads ONNX Runtime with
#'   [onnx_load()]'s search order: install one there with [onnx_install()], or
#'   set `QUARN_RUNTIME` (or the option `quarn.runtime`) in the workers. Remote
#'   workers need the model file at the same absolute path and with the same
#'   contents, unless the session carries it (`carry = TRUE` in
#'   [onnx_session()]); or open the model in the worker with [onnx_session()]
#'   instead of sending the session.
#'
#' Workers need quarn installed, not loaded: a session loads quarn's namespace
#' wherever it is read back, so [predict()][predict.quarn_session] and
#' [print()] work on it in a worker that was never told about quarn. quarn's
#' other functions are called there with their package, as in
#' `quarn::onnx_run()`, unless the worker attached it.
#'
#' Give each worker few threads (`threads` in [onnx_session()]): by default a
#' session uses every core, and so do all of them at once.
#'
#' For data too large to score in one run in one process, `batch_size` in
#' [predict()][predict.quarn_session] feeds the rows in slices.
#'
#' @name quarn_parallel
#' @examplesIf quarn::onnx_runtime_available() && .Platform$OS.type == "unix"
#' session <- onnx_session(quarn_example("iris.onnx"), threads = 1)
#' x <- as.matrix(iris[1:4])
#'
#' # Forked workers in one call: each scores half of the batches.
#' probabilities <- predict(session, x, outputs = "probabilities",
#'                          batch_size = 50, workers = 2)
#'
#' # The same with mclapply(): each child takes its rows from the data it
#' # shares with this process.
#' halves <- split(seq_len(nrow(x)), cut(seq_len(nrow(x)), 2, labels = FALSE))
#' scored <- parallel::mclapply(halves, function(rows) {
#'   predict(session, x[rows, , drop = FALSE], outputs = "probabilities")
#' }, mc.cores = 2)
#' probabilities <- do.call(rbind, scored)
#'
#' # A socket cluster: its workers find ONNX Runtime as onnx_load() does, and
#' # the session loads quarn there. Each worker is sent its own piece of rows,
#' # given as the list to work through; the session goes to both.
#' pieces <- lapply(halves, function(rows) x[rows, , drop = FALSE])
#' cluster <- parallel::makePSOCKcluster(2)
#' scored <- parallel::parLapply(cluster, pieces, function(piece, model) {
#'   predict(model, piece, outputs = "probabilities", batch_size = 50)
#' }, model = session)
#' parallel::stopCluster(cluster)
#' probabilities <- do.call(rbind, scored)
#'
#' # One process, bounded memory.
#' label <- predict(session, x, outputs = "label", batch_size = 50)
NULL
