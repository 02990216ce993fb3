#' Scoring in parallel and on other machines
#'
#' @description
#' Sessions travel: a session sent to another R process opens its model there,
#' once, the first time it is used (see "Sessions that travel" in
#' [onnx_session()]). So R's own parallel engines score large data with no
#' extra step: split the rows, call [predict()][predict.quarn_session] in the
#' workers, and bind the results in order.
#'
#' * `parallel::mclapply()` forks the R process (not on Windows). Each child
#'   opens its own copy of the model rather than using the parent's, whose
#'   runtime threads it does not have.
#' * `parallel::parLapply()` on a socket cluster (`parallel::makePSOCKcluster()`),
#'   which may span machines, the `future` package (`future.apply`, `furrr`)
#'   with any plan, `callr`, `mirai`, or any other way of sending R objects to
#'   another R process. Each worker loads ONNX Runtime with [onnx_load()]'s
#'   search order: install one there with [onnx_install()], or set
#'   `QUARN_RUNTIME` (or the option `quarn.runtime`) in the workers. Remote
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
#' chunks <- split(seq_len(nrow(x)), rep(1:2, length.out = nrow(x)))
#'
#' # Forked workers.
#' scored <- parallel::mclapply(chunks, function(rows) {
#'   predict(session, x[rows, , drop = FALSE], outputs = "probabilities")
#' }, mc.cores = 2)
#' probabilities <- do.call(rbind, scored)[order(unlist(chunks)), ]
#'
#' # A socket cluster: its workers find ONNX Runtime as onnx_load() does, and
#' # the session loads quarn there. Objects from the global environment go to
#' # the workers as arguments.
#' cluster <- parallel::makePSOCKcluster(2)
#' scored <- parallel::parLapply(cluster, chunks, function(rows, model, data) {
#'   predict(model, data[rows, , drop = FALSE], outputs = "probabilities")
#' }, model = session, data = x)
#' parallel::stopCluster(cluster)
#'
#' # One process, bounded memory.
#' label <- predict(session, x, outputs = "label", batch_size = 50)
NULL
