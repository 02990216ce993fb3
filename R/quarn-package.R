#' quarn: Run ONNX Models with ONNX Runtime
#'
#' quarn runs ONNX models from R through ONNX Runtime, on R arrays, matrices
#' and data frames. It opens the runtime's shared library when it is first
#' needed, so the package builds without it and works with any runtime from
#' 1.25 on.
#'
#' @section Getting started:
#' ```r
#' onnx_install()          # once: downloads ONNX Runtime
#' session <- onnx_session(quarn_example("iris.onnx"))
#' session                 # the model's inputs and outputs
#' predict(session, iris[1:4], outputs = "label")
#' ```
#'
#' The articles start from a user's task: `vignette("quarn")` (getting
#' started), `vignette("installing-runtime")`, `vignette("real-models")`
#' (images, streaming audio, a chain of models), `vignette("scaling-out")`
#' (batches, parallel workers, saved sessions) and
#' `vignette("python-node")` (for users of onnxruntime in Python or Node).
#'
#' @section The package at a glance:
#' The runtime:
#' * [onnx_install()] downloads ONNX Runtime (or installs it from an archive
#'   offline).
#' * [onnx_load()] opens it ([onnx_session()] does so on first use);
#'   [onnx_unload()], [onnx_is_loaded()], [onnx_runtime_version()] go with it,
#'   and [onnx_runtime_available()] tells whether one can be found.
#'
#' Models:
#' * [onnx_session()] opens a model file, with a thread count, an
#'   optimisation level and an execution provider; printing a session shows
#'   what it takes and returns.
#' * [onnx_inputs()] and [onnx_outputs()] return the names, element types,
#'   shapes and dimension names as data frames; [onnx_model_info()] what the
#'   model file says of itself (producer, operator sets, custom metadata).
#'
#' Running:
#' * [onnx_run()] feeds a named list of arrays and returns a named list of
#'   arrays.
#' * [predict()][predict.quarn_session] does the same for a model's data
#'   frame or matrix, returning one output itself.
#' * [quarn_parallel] shows how to score in parallel: forked workers, socket
#'   clusters, `future` plans.
#'
#' Help:
#' * [quarn_conditions] lists the classes of the errors quarn raises, with
#'   what each means and what to do, and how ONNX Runtime's log reaches R.
#' * [quarn_example()] gives the path of the iris classifier that ships with
#'   the package.
#'
#' @section Options and environment variables:
#' * `quarn.runtime` (option) and `QUARN_RUNTIME` (environment variable): the
#'   runtime library [onnx_load()] opens when given no path.
#' * `R_USER_DATA_DIR`: moves the folder [onnx_install()] installs into by
#'   default, as for [tools::R_user_dir()].
#' * `quarn.log_level` (option): the least severe line of ONNX Runtime's log
#'   that reaches R as a message; see [quarn_conditions].
#' * `quarn.carry_limit` (option): the most bytes a session made with
#'   `carry = TRUE` or from a raw vector may carry, 1 GiB unless set; see
#'   [onnx_session()].
#' * `quarn.progress` (option): whether `batch_size` runs show a progress bar;
#'   see [onnx_run()].
#'
#' @section Errors:
#' Every error is a `quarn_error` condition with a subclass that says what went
#' wrong; [quarn_conditions] lists them.
#'
"_PACKAGE"

## usethis namespace: start
#' @useDynLib quarn, .registration = TRUE
## usethis namespace: end
NULL

#' Example files shipped with quarn
#'
#' quarn ships a small model for examples and tests:
#'
#' * `iris.onnx`: a multinomial logistic regression classifying the species of
#'   the flowers in [datasets::iris] from their four measurements in
#'   centimetres. Input `features` is a float matrix with one row per flower
#'   and the columns `Sepal.Length`, `Sepal.Width`, `Petal.Length` and
#'   `Petal.Width`. Outputs are `probabilities`, a matrix with one column per
#'   species in the order of `levels(iris$Species)`, and `label`, the index of
#'   the most likely species counted from 0. It was fitted in R on the iris
#'   data and written out as an ONNX file.
#'
#' @param name The file name, or `NULL` to list the files.
#' @returns The file's path, or the names of all example files.
#' @export
#' @examples
#' quarn_example()
#' quarn_example("iris.onnx")
quarn_example <- function(name = NULL) {
  if (is.null(name)) {
    return(sort(list.files(system.file("extdata", package = "quarn"))))
  }
  check_string(name)
  path <- system.file("extdata", name, package = "quarn")
  if (!nzchar(path)) {
    quarn_abort(
      c(
        sprintf("Can't find the example file \"%s\".", name),
        i = sprintf("Available files: %s.", format_names(quarn_example()))
      ),
      class = "quarn_error_argument",
      call = sys.call()
    )
  }
  path
}
