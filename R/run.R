#' Run a model
#'
#' Feeds R arrays to a session and returns its outputs as R arrays.
#'
#' Each input's shape is its `dim()`, or its length for a plain vector; a
#' single value given for an input the model declares as a scalar (rank 0) is
#' fed as one. A data frame is fed as the matrix of its columns, which must all
#' be numeric or logical. Arrays keep R's dimension order: element `x[i, j]`
#' of a matrix is element `[i, j]` of the tensor, so a matrix with one row per
#' observation feeds a model whose first dimension is the batch.
#'
#' Shapes are checked against the model's before the run: the number of
#' dimensions and every size the model fixes. The runtime reports inputs
#' declared without a shape as scalars, so inputs of rank 0 are left for the
#' runtime to check.
#'
#' The element type comes from the model, so ordinary R vectors serve for
#' every type quarn can feed:
#'
#' | Declared type | Give | Notes |
#' | --- | --- | --- |
#' | `float`, `double` | double, integer or logical | `TRUE` is 1; floats are rounded to single precision |
#' | `int32`, `int64` | integer, double or logical | doubles are truncated toward zero and must be finite and in range |
#' | `bool` | logical, integer or double | non-zero is `TRUE` |
#'
#' Doubles and integers go to the native code as they are, without a copy in
#' R; logicals are converted for numeric inputs and numbers for `bool` inputs.
#' Missing values in integer or logical data are refused; `NA` and `NaN` in
#' doubles reach a float input as NaN (see "Missing values" in
#' [predict()][predict.quarn_session] for leaving such rows out). Inputs of other types (`string`,
#' `uint8`, `float16`, ...) and inputs that are not tensors can't be fed.
#'
#' Outputs come back as doubles (`float`, `double`, `int64`), integers
#' (`int32`) or logicals (`bool`), with a `dim()` except for scalars. `int64`
#' values beyond 2^53 lose precision. Outputs of other types can't be
#' returned; leave them out with `outputs`.
#'
#' @param session A session from [onnx_session()].
#' @param inputs A named list with one array per input; inputs the model marks
#'   optional may be left out. For a model with one input, the array itself;
#'   for a model without inputs, nothing.
#' @param outputs Names of the outputs to return, in the order wanted, or
#'   `NULL` for all of them.
#' @param batch_size `NULL` to feed all rows at once, or the number of rows to
#'   feed per run: see "Batches".
#' @param progress Whether to report the progress of the batches: `TRUE` or
#'   `FALSE`. By default (the option `quarn.progress`, else whether R is
#'   interactive) progress appears in interactive sessions once the batches
#'   have taken a couple of seconds; `TRUE` reports it from the first batch,
#'   also under `Rscript`. See "Batches".
#' @param batch_dim The name of the dimension to cut batches along, one of
#'   the names in `dim_names` of [onnx_inputs()], or `NULL` for the model's
#'   batch dimension: see "Batches".
#' @param workers The number of processes to score the batches in: `1` for
#'   this one, or more for forked copies of it that share the batches out
#'   (not on Windows). See "Workers".
#' @returns A named list with one array per output.
#'
#' @section Batches:
#' With `batch_size`, the inputs are fed that many rows at a time along their
#' batch dimension, and each output is put back together along its own, in
#' order. Ctrl-C works between batches as well as during them.
#'
#' When the model names its dimensions (`dim_names` in [onnx_inputs()]), the
#' batch dimension is the one named `batch_dim`, by default the first open
#' dimension of the first input that has one (`batch` in `[batch, 512]`).
#' Each input and output is cut along the dimension of that name wherever it
#' stands, so a recurrent state `[2, batch, 128]` is cut along its second;
#' inputs without it are fed whole with every batch. Inputs and outputs whose
#' first dimension is open and unnamed, and all of them when the model names
#' no dimension, are cut along their first dimension (inputs with a fixed
#' first dimension are fed whole); an error during a batch says along which
#' dimensions the inputs were cut. A model without an open dimension to cut
#' can't be fed in batches.
#'
#' Each batch is taken from the inputs as a copy, used for one run and then
#' let go, and each output is written into its place in the result, which is
#' made whole at the first batch. Batches of a megabyte or more are freed as
#' soon as they are used (by a quick collection of R's youngest objects), so
#' memory rises by the whole result plus about one batch of inputs and
#' outputs, beyond the inputs given; smaller batches are freed when R's
#' garbage collector next runs.
#'
#' Each batch is one step of progress. With the progressr package installed,
#' quarn reports it through progressr, and progressr's handlers show it: call
#' `progressr::handlers(global = TRUE)` once, or wrap the call in
#' `progressr::with_progress()`. That is also how progress from batches run in
#' futures reaches the main session. Without progressr, a text bar shows it.
#' `progress = FALSE` (or `options(quarn.progress = FALSE)`) reports nothing.
#'
#' @section Workers:
#' With `workers` above 1, the batches are shared out among that many copies
#' of this R process, made by forking it (with [parallel::mclapply()]). Each
#' takes an equal run of consecutive batches, reads their rows from the
#' inputs it shares with this process (nothing is copied to it), opens its
#' own copy of the model, and sends back its outputs, which are put together
#' in order. Without `batch_size`, each worker feeds its rows in one run. An
#' error in a worker is raised here, once the workers have ended.
#'
#' Give the session one thread (`threads = 1` in [onnx_session()]) and use no
#' more workers than cores: a session uses every core by default, in each
#' worker. No progress is reported from workers. Windows can't fork: there,
#' and across machines, score in a socket cluster as [quarn_parallel] shows.
#' @seealso [predict.quarn_session()] for a single output without the list.
#' @export
#' @examplesIf quarn::onnx_runtime_available()
#' session <- onnx_session(quarn_example("iris.onnx"))
#' result <- onnx_run(session, list(features = as.matrix(iris[1:5, 1:4])))
#' result$probabilities
#'
#' # A model with one input takes the array itself, or a data frame.
#' onnx_run(session, iris[1:5, 1:4], outputs = "label")
onnx_run <- function(session, inputs, outputs = NULL, batch_size = NULL,
                     progress = getOption("quarn.progress", interactive()), batch_dim = NULL,
                     workers = 1L) {
  # The call is made only when an error needs it, as a promise.
  if (!inherits(session, "quarn_session")) check_session(session, call = sys.call())
  if (missing(inputs)) inputs <- no_inputs(session, "inputs", call = sys.call())
  if (is.null(batch_size) && missing(workers)) {
    return(run_inputs(session, inputs, outputs, call = sys.call()))
  }
  workers <- check_workers(workers, call = sys.call())
  if (is.null(batch_size) && workers == 1L) {
    return(run_inputs(session, inputs, outputs, call = sys.call()))
  }
  asked <- !missing(progress) || !is.null(getOption("quarn.progress"))
  run_in_batches(session, inputs, outputs, batch_size,
    progress = progress_after(progress, asked, call = sys.call()), batch_dim = batch_dim,
    workers = workers, call = sys.call()
  )
}

#' Predict with a model
#'
#' Runs a session on new data, like [onnx_run()], and returns its only output
#' itself rather than a list of one. Rows with missing values are fed as they
#' are unless `na_action` says otherwise: see "Missing values".
#'
#' @section Missing values:
#' By default (`na_action = "na.pass"`) rows with missing values are fed as
#' they are: `NA` and `NaN` in doubles reach the model as NaN, which some
#' models read as "missing" on purpose (tree ensembles converted from XGBoost
#' or LightGBM send such values down the branch they learned for missing
#' values) and others turn into a prediction with no sign that anything was
#' missing. Missing values in integer or logical data can't be fed at all.
#'
#' `na_action` chooses otherwise, as `na.action` does in R's modelling
#' functions:
#' * `"na.omit"` leaves out the rows with a missing value; each output has
#'   the rows of the others, and the `na.action` attribute that
#'   [stats::na.omit()] gives the data.
#' * `"na.exclude"` leaves them out of the run, and puts rows of `NA` in
#'   their place in every output, so that the outputs line up with
#'   `newdata`.
#' * `"na.fail"` refuses data with missing values, with an error of class
#'   `quarn_error_input`.
#' * `"na.pass"`, the default, feeds them.
#'
#' The rows are a data frame's rows, or those along the batch dimension of the
#' inputs that have one, and of the outputs given back (as in "Batches" in
#' [onnx_run()], `batch_dim` included); a row is missing when any of its values is
#' `NA` or `NaN`. A function such as [stats::na.omit()] may be given instead
#' of its name: it is called with a table of one row per row of `newdata` (a
#' data frame, or a matrix for arrays, with their row names) that holds `NA`
#' where the row has missing values, and the rows it returns are fed.
#'
#' @param object A session from [onnx_session()].
#' @param newdata The inputs, as in [onnx_run()]: a named list of arrays, or
#'   for a model with one input an array or a data frame of numeric columns.
#' @param outputs Names of the outputs to return, or `NULL` for all of them.
#' @param batch_size `NULL` to feed all rows at once, or the number of rows to
#'   feed per run, as in [onnx_run()].
#' @param ... Must be empty.
#' @param na_action What to do with rows that have missing values:
#'   `"na.pass"` (the default), `"na.omit"`, `"na.exclude"` or `"na.fail"`, or
#'   a function such as [stats::na.omit()]. See "Missing values".
#' @param progress Whether to report the progress of the batches, as in
#'   [onnx_run()].
#' @param batch_dim The name of the dimension that holds the rows, or `NULL`
#'   for the model's batch dimension, as in [onnx_run()].
#' @param workers The number of processes to score the batches in, as in
#'   [onnx_run()].
#' @returns The output's array when one output is returned, else a named list
#'   of arrays.
#' @importFrom stats predict
#' @export
#' @examplesIf quarn::onnx_runtime_available()
#' session <- onnx_session(quarn_example("iris.onnx"))
#' label <- predict(session, iris[1:4], outputs = "label")
#' table(levels(iris$Species)[label + 1], iris$Species)
#'
#' # A flower with a missing measurement: left out, or given a row of NA.
#' flowers <- iris[1:3, 1:4]
#' flowers$Petal.Length[2] <- NA
#' predict(session, flowers, outputs = "label", na_action = "na.omit")
#' predict(session, flowers, outputs = "label", na_action = "na.exclude")
predict.quarn_session <- function(object, newdata, outputs = NULL, batch_size = NULL, ...,
                                  na_action = "na.pass",
                                  progress = getOption("quarn.progress", interactive()),
                                  batch_dim = NULL, workers = 1L) {
  # Dispatch has made sure `object` is a session. The call is made only when an error
  # needs it, as a promise.
  if (...length() > 0L) check_dots_empty(..., call = predict_call(sys.call()))
  if (missing(newdata)) newdata <- no_inputs(object, "newdata", call = predict_call(sys.call()))
  result <- if (is.null(batch_size) && missing(na_action) && missing(workers)) {
    run_inputs(object, newdata, outputs, call = predict_call(sys.call()))
  } else {
    asked <- !missing(progress) || !is.null(getOption("quarn.progress"))
    predict_rows(
      object, newdata, outputs, batch_size, na_action,
      progress = progress_after(progress, asked, call = predict_call(sys.call())),
      batch_dim = batch_dim, workers = check_workers(workers, call = predict_call(sys.call())),
      call = predict_call(sys.call())
    )
  }
  if (length(result) == 1L) result[[1L]] else result
}

# The call as the user wrote it: `predict()`, whichever way the method was reached.
predict_call <- function(call) {
  call[[1L]] <- quote(predict)
  call
}

# Leaving the inputs out is fine only for a model that takes none.
no_inputs <- function(session, arg, call = NULL) {
  if (nrow(session$inputs) > 0) {
    quarn_abort(
      c(
        sprintf("`%s` is absent but must be supplied.", arg),
        i = sprintf("The model takes %s.", describe_inputs(session$inputs))
      ),
      class = "quarn_error_input",
      call = call
    )
  }
  list()
}

# The run ------------------------------------------------------------------------------

# One run: the inputs converted and fed to the native run (run_converted()) and, only
# when that fails, the failure explained (explain_run_failure()) once it has unwound and
# the converted inputs are gone with run_converted()'s frame. A session that can't run
# where it is (restored from a file, used in a forked child, or kept across an unload
# of its runtime) opens its model again and the whole run is made once more.
run_inputs <- function(session, inputs, outputs, call = NULL) {
  plan <- .subset2(session, "plan")
  # A session saved by a version of quarn whose plan was laid out otherwise.
  if (!is.logical(plan$optional)) plan <- feed_plan(session$inputs, session$outputs)
  live <- .subset2(session, "live")
  handle <- if (is.environment(live)) live$handle
  result <- run_converted(plan, handle, inputs, outputs)
  if (is.list(result) && !is.object(result)) {
    return(result)
  }
  if (is.object(result) && (!is.environment(live) || is_cleared_handle(handle) ||
                            is_stale_session_error(result, session))) {
    result <- run_converted(plan, reopen_session(session, call = call), inputs, outputs)
    if (is.list(result) && !is.object(result)) {
      return(result)
    }
  }
  explain_run_failure(result, session, inputs, outputs, call = call)
}

# What a run needs to know of the model's inputs and outputs, worked out once when the
# session is made: the names and type codes to hand to the native run, which inputs are
# bool, scalars or optional, and the outputs that can be returned.
feed_plan <- function(inputs, outputs) {
  inputs <- unclass(inputs)
  outputs <- unclass(outputs)
  returnable <- outputs$type %in% returnable_types
  list(
    names = inputs$name,
    types = match(inputs$type, element_type_names),
    bool = inputs$type %in% "bool",
    scalar = lengths(inputs$shape) == 0L,
    optional = inputs$optional,
    # `outputs = NULL` asks for all of them, which is only possible when all are
    # returnable.
    all_outputs = if (all(returnable)) outputs$name,
    returnable = outputs$name[returnable]
  )
}

# Converter ----------------------------------------------------------------------------

# One native run of `inputs`: the outputs (a plain named list), the run's error caught as
# a value, or NULL when the inputs or `outputs` can't be converted at all.
#
# The conversion: every input given, matched to the model's by name and put in its
# order, as the R vector its element type takes, with its shape. R's rules apply: a data
# frame is the matrix of its columns, logicals are 0 and 1 for numeric inputs, any
# non-zero number is TRUE for bool ones (the native run would read integers by their low
# bits), and a single value for a scalar input has no dimensions. Everything the native
# run checks (R types, shapes against the model's, missing values) is left to it. NULL,
# without a run, when the inputs can't even be matched to the model's (names unknown,
# repeated or missing), hold values that would be read wrongly (factors, data frames of
# other columns), or `outputs` doesn't name returnable outputs.
run_converted <- function(plan, handle, inputs, outputs) {
  names <- plan$names
  types <- plan$types
  bool <- plan$bool
  scalar <- plan$scalar
  if (!is.list(inputs) || is.object(inputs) && inherits(inputs, "data.frame")) {
    # A model's only input by itself.
    if (length(names) != 1L) {
      return(NULL)
    }
    inputs <- list(inputs)
  } else if (!identical(names(inputs), names) &&
             !(is.null(names(inputs)) && length(inputs) == 1L && length(names) == 1L)) {
    rows <- match(names(inputs), names)
    if (anyNA(rows) || anyDuplicated(rows) || !all(plan$optional[!seq_along(names) %in% rows])) {
      return(NULL)
    }
    order <- order(rows)
    rows <- rows[order]
    inputs <- .subset(inputs, order)
    names <- names[rows]
    types <- types[rows]
    bool <- bool[rows]
    scalar <- scalar[rows]
  }

  # The list given holds the data fed, but for the inputs converted.
  data <- inputs
  shapes <- vector("list", length(names))
  for (k in seq_along(names)) {
    value <- .subset2(inputs, k)
    if (is.object(value)) {
      value <- if (inherits(value, "data.frame")) data_frame_values(value) else if (!is.factor(value)) value
      if (is.null(value)) {
        return(NULL)
      }
      data[[k]] <- value
    }
    if (bool[[k]]) {
      if (is.double(value) || is.integer(value)) {
        storage.mode(value) <- "logical"
        data[[k]] <- value
      }
    } else if (is.logical(value)) {
      storage.mode(value) <- "integer"
      data[[k]] <- value
    }
    # value_shape(), written out: a call costs a tenth of a small model's run.
    shape <- dim(value)
    if (is.null(shape)) {
      shape <- length(value)
      if (shape == 1L && scalar[[k]]) shape <- integer()
    }
    shapes[[k]] <- shape
  }

  if (is.null(outputs)) {
    outputs <- plan$all_outputs
    if (is.null(outputs)) {
      return(NULL)
    }
  } else if (!is.character(outputs) || length(outputs) == 0L ||
             anyNA(match(outputs, plan$returnable)) || anyDuplicated(outputs)) {
    return(NULL)
  }
  # The run's error comes back as this function's value, the native call unwound: the
  # handler only leaves the call, as tryCatch() would, at a third of tryCatch()'s cost
  # on every run. .Call itself: the generated wrapper would be one more closure.
  # The runtime's log lines are held until the run ends: relayed after a success, kept
  # in the error of a failure (see with_native_errors()).
  frame <- environment()
  log <- NULL
  result <- withCallingHandlers(
    .Call(`_quarn_onnx_run_`, handle, data, shapes, names, types, outputs),
    quarn_runtime_log = function(line) {
      log[[length(log) + 1L]] <<- line
      invokeRestart("muffleMessage")
    },
    error = function(e) do.call("return", list(with_log(e, log)), envir = frame)
  )
  relay_log(log)
  result
}

# The tensor shape of an R value: its dim(), or its length for a plain vector, or no
# dimensions for a single value fed to an input declared as a scalar (rank 0). A long
# vector's length is a double, which the native run refuses.
value_shape <- function(value, scalar) {
  shape <- dim(value)
  if (is.null(shape)) {
    shape <- length(value)
    if (scalar && shape == 1L) shape <- integer()
  }
  shape
}

# The matrix of a data frame's columns, as as.matrix() makes it, or NULL when a column
# isn't plain numbers or logicals. unlist() makes the one vector in a single copy, where
# as.matrix() takes many steps for a single row; matrix columns count as their columns.
data_frame_values <- function(df) {
  n_row <- .row_names_info(df, 2L)
  # A plain list: length() and unlist() on the data frame itself would first look for
  # methods, which costs more than the rest of this together.
  columns <- unclass(df)
  for (column in columns) {
    # is_feedable_column(), written out: a call per column costs more than the rest.
    if (is.object(column) || !(is.double(column) || is.integer(column) || is.logical(column)) ||
        length(dim(column)) > 2L) {
      return(NULL)
    }
  }
  values <- unlist(columns, recursive = FALSE, use.names = FALSE) %||% double()
  n_col <- if (n_row > 0L) length(values) / n_row else sum(vapply(columns, NCOL, 1L))
  if (n_col != trunc(n_col)) {
    return(NULL)
  }
  dim(values) <- c(n_row, n_col)
  values
}

is_feedable_column <- function(column) {
  !is.object(column) && (is.double(column) || is.integer(column) || is.logical(column)) &&
    length(dim(column)) <= 2L
}

# Explainer ----------------------------------------------------------------------------

# Why a run failed, raised as the classed error that says what to do: the first thing
# about the inputs or `outputs` that doesn't fit the model, else the native run's error
# itself. `error` is NULL when the inputs couldn't be converted; it is explained once it
# has unwound, never from a handler inside the failing call.
explain_run_failure <- function(error, session, inputs, outputs, call = NULL) {
  if (inherits(error, "quarn_error")) stop(error)
  log <- error$log %||% list()
  # The explanation is the failure the runtime logged about: its lines go with it.
  withCallingHandlers(
    check_run_inputs(session, inputs, outputs, call = call),
    quarn_error = function(e) if (length(log)) stop(with_log(e, log))
  )
  if (is.null(error)) {
    quarn_abort(
      c(
        "`inputs` can't be fed to the model.",
        i = sprintf("The model takes %s.", describe_inputs(session$inputs))
      ),
      class = "quarn_error_input",
      call = call
    )
  }
  stop(native_error(error, call, session, doing = "run the model", log = log))
}

# Every check of a run's inputs and outputs against the model, each failure with its
# message: the inputs' form and names, each input's R type, element type and shape, and
# the outputs asked for.
check_run_inputs <- function(session, inputs, outputs, call = NULL) {
  # Plain lists: `$` on a data frame looks for methods.
  declared <- unclass(session$inputs)
  inputs <- as_input_list(declared, inputs, call = call)
  given <- names(inputs)
  rows <- match(given, declared$name)

  if (anyNA(rows)) {
    unknown <- given[is.na(rows)]
    quarn_abort(
      c(
        sprintf("`inputs` has %s the model doesn't take: %s.", plural(unknown, "a name", "names"), format_names(unknown)),
        i = sprintf("The model takes %s.", describe_inputs(declared))
      ),
      class = "quarn_error_input",
      call = call
    )
  }
  missing <- declared$name[!seq_along(declared$name) %in% rows & !declared$optional]
  if (length(missing) > 0) {
    quarn_abort(
      c(
        "`inputs` must include every input the model requires.",
        x = sprintf("Missing: %s.", format_names(missing)),
        i = sprintf("The model takes %s.", describe_inputs(declared))
      ),
      class = "quarn_error_input",
      call = call
    )
  }

  for (k in order(rows)) {
    row <- rows[[k]]
    name <- declared$name[[row]]
    # The model's type first: a string tensor takes no value quarn could convert.
    check_element_type(name, declared$type[[row]], call = call)
    check_input_value(inputs[[k]], name, call = call)
    check_input_shape(inputs[[k]], name, declared$shape[[row]], call = call)
  }
  select_outputs(unclass(session$outputs), outputs, call = call)
  invisible()
}

# Inputs -----------------------------------------------------------------------

describe_inputs <- function(declared) {
  if (length(declared$name) == 0) {
    return("no inputs")
  }
  sprintf(
    "%s %s",
    if (length(declared$name) == 1) "input" else "inputs",
    paste(sprintf("`%s` (%s %s)", declared$name, declared$type, vapply(declared$shape, format_shape, "")), collapse = ", ")
  )
}

plural <- function(x, one, many) if (length(x) == 1) one else many

# A named list of inputs, whatever form they came in.
as_input_list <- function(declared, inputs, call = NULL) {
  n_declared <- length(declared$name)
  if (is.list(inputs) && !is.data.frame(inputs)) {
    if (length(inputs) == 0 && n_declared == 0) {
      return(structure(list(), names = character()))
    }
    given <- names(inputs)
    if (is.null(given) || any(is.na(given) | !nzchar(given))) {
      if (is.null(given) && length(inputs) == 1 && n_declared == 1) {
        names(inputs) <- declared$name
        return(inputs)
      }
      quarn_abort(
        c(
          "Every element of `inputs` must be named after the input it feeds.",
          i = sprintf("The model takes %s.", describe_inputs(declared))
        ),
        class = "quarn_error_input",
        call = call
      )
    }
    if (anyDuplicated(given)) {
      repeated <- unique(given[duplicated(given)])
      quarn_abort(
        c(
          "`inputs` must name each input once.",
          x = sprintf("Given more than once: %s.", format_names(repeated))
        ),
        class = "quarn_error_input",
        call = call
      )
    }
    return(inputs)
  }

  if (n_declared != 1) {
    quarn_abort(
      c(
        sprintf("`inputs` must be a named list for a model with %d inputs, not %s.", n_declared, describe_type(inputs)),
        i = sprintf("The model takes %s.", describe_inputs(declared))
      ),
      class = "quarn_error_input",
      call = call
    )
  }
  inputs <- list(inputs)
  names(inputs) <- declared$name
  inputs
}

# An input must be an array of numbers or logicals, or a data frame of such columns.
check_input_value <- function(value, name, call = NULL) {
  if (is.data.frame(value)) {
    usable <- vapply(value, is_feedable_column, logical(1))
    if (!all(usable)) {
      bad <- names(value)[!usable]
      kinds <- vapply(value[!usable], describe_type, "")
      quarn_abort(
        c(
          sprintf("Every column of the data frame for input `%s` must be numeric or logical.", name),
          set_names_x(sprintf("Column `%s` is %s.", bad, kinds)),
          i = "Select the numeric columns, such as `df[c(\"a\", \"b\")]`."
        ),
        class = "quarn_error_input",
        call = call
      )
    }
    return(invisible())
  }
  if (!is.atomic(value) || is.factor(value) || !typeof(value) %in% c("double", "integer", "logical")) {
    quarn_abort(
      c(
        sprintf("Input `%s` must be a numeric, integer or logical array, not %s.", name, describe_type(value)),
        if (is.factor(value)) c(i = "Convert factors with `as.integer()` if the model wants their codes.")
      ),
      class = "quarn_error_input",
      call = call
    )
  }
}

check_element_type <- function(name, type, call = NULL) {
  if (is.na(type)) {
    quarn_abort(
      c(
        sprintf("Input `%s` is not a tensor (a sequence, map or optional value).", name),
        i = "quarn can only feed tensor inputs."
      ),
      class = "quarn_error_input",
      call = call
    )
  }
  if (!type %in% feedable_types) {
    quarn_abort(
      c(
        sprintf("Input `%s` has type %s, which quarn can't feed.", name, type),
        if (identical(type, "string")) {
          c(x = "The model takes text there; quarn doesn't feed strings to a model.")
        },
        i = sprintf("quarn feeds inputs of type %s.", paste(feedable_types, collapse = ", "))
      ),
      class = "quarn_error_input",
      call = call
    )
  }
}

# The shape `value` is fed with, checked against the model's declared shape. The
# runtime reports a tensor declared without a shape as rank 0, like a scalar, so rank
# 0 is left for the runtime to check.
check_input_shape <- function(value, name, declared, call = NULL) {
  shape <- if (is.data.frame(value)) {
    c(nrow(value), sum(vapply(value, NCOL, 1L)))
  } else {
    value_shape(value, length(declared) == 0)
  }
  if (!is.integer(shape)) {
    quarn_abort(
      c(
        sprintf("Input `%s` is a vector too long to feed without dimensions.", name),
        i = "Set the dimensions with `dim()` or `array()`."
      ),
      class = "quarn_error_input",
      call = call
    )
  }
  if (length(declared) == 0) {
    return(invisible())
  }

  if (length(shape) != length(declared)) {
    hint <- vector_hint(shape, declared)
    quarn_abort(
      c(
        sprintf(
          "Input `%s` must have %d %s (shape %s), not %d.",
          name, length(declared), plural(declared, "dimension", "dimensions"),
          format_shape(declared), length(shape)
        ),
        i = hint
      ),
      class = "quarn_error_input",
      call = call
    )
  }
  mismatch <- declared != shape
  if (any(mismatch, na.rm = TRUE)) {
    wrong <- which(mismatch)
    quarn_abort(
      c(
        sprintf("Input `%s` must have shape %s, not %s.", name, format_shape(declared), format_shape(shape)),
        set_names_x(sprintf("Dimension %d is %d; the model needs %d.", wrong, shape[wrong], declared[wrong]))
      ),
      class = "quarn_error_input",
      call = call
    )
  }
}

# How to give a plain vector the two dimensions an input declares, as far as its shape
# tells: one value per observation for `[?, 1]`, one observation for `[?, n]` of its
# length.
vector_hint <- function(shape, declared) {
  if (length(declared) == 2 && length(shape) == 1) {
    columns <- declared[[2]]
    if (identical(columns, 1L)) {
      return("For one value per observation, give `matrix(x, ncol = 1)`.")
    }
    if (is.na(columns) || columns == shape) {
      return("For a single observation, give `matrix(x, nrow = 1)`.")
    }
  }
  "Set the dimensions with `dim()` or `array()`."
}

# Outputs ----------------------------------------------------------------------

select_outputs <- function(declared, outputs, call = NULL) {
  if (is.null(outputs)) {
    outputs <- declared$name
  } else if (!is.character(outputs) || anyNA(outputs)) {
    quarn_abort(
      sprintf("`outputs` must be a character vector of output names or `NULL`, not %s.", describe_type(outputs)),
      class = "quarn_error_output",
      call = call
    )
  } else if (length(outputs) == 0) {
    quarn_abort(
      c(
        "`outputs` must name at least one output.",
        i = "Give `NULL` for all of them."
      ),
      class = "quarn_error_output",
      call = call
    )
  }
  rows <- match(outputs, declared$name)
  if (anyNA(rows)) {
    quarn_abort(
      c(
        "`outputs` must name outputs of the model.",
        x = sprintf("Unknown: %s.", format_names(outputs[is.na(rows)])),
        i = sprintf("The model's outputs are %s.", format_names(declared$name))
      ),
      class = "quarn_error_output",
      call = call
    )
  }
  if (anyDuplicated(outputs)) {
    quarn_abort(
      c(
        "`outputs` must name each output once.",
        x = sprintf("Given more than once: %s.", format_names(unique(outputs[duplicated(outputs)])))
      ),
      class = "quarn_error_output",
      call = call
    )
  }

  types <- declared$type[rows]
  unusable <- !types %in% returnable_types
  if (any(unusable)) {
    kinds <- ifelse(is.na(types[unusable]), "is not a tensor", paste("has type", types[unusable]))
    usable <- declared$name[declared$type %in% returnable_types]
    quarn_abort(
      c(
        "quarn can't return every output asked for.",
        set_names_x(sprintf("Output `%s` %s.", outputs[unusable], kinds)),
        i = sprintf("quarn returns tensors of type %s.", paste(returnable_types, collapse = ", ")),
        i = if (length(usable) > 0) sprintf("Choose others with `outputs`, such as %s.", format_names(usable))
      ),
      class = "quarn_error_output",
      call = call
    )
  }
  outputs
}

# Rows -------------------------------------------------------------------------------

# The inputs as a named list, the dimension each is fed in rows along (`axes`, 0 for an
# input fed whole; see batch_axes()), and their number of rows. Refused, saying what
# needs them (`arg`, and `inputs_are` for inputs of different numbers of rows), for a
# model without such an input.
input_rows <- function(session, inputs, arg, inputs_are, batch_dim = NULL, call = NULL) {
  declared <- unclass(session$inputs)
  axes <- batch_axes(session, batch_dim, call = call)
  if (!any(axes$inputs > 0)) {
    quarn_abort(
      c(
        sprintf("`%s` needs a model with an input whose first dimension is open, such as a batch dimension.", arg),
        x = sprintf("The model takes %s.", describe_inputs(declared)),
        i = sprintf("Leave out `%s` to feed the inputs whole.", arg)
      ),
      class = "quarn_error_argument",
      call = call
    )
  }
  inputs <- as_input_list(declared, inputs, call = call)
  given <- match(names(inputs), declared$name)
  input_axes <- axes$inputs[given]
  input_axes[is.na(input_axes)] <- 0L
  in_rows <- input_axes > 0
  for (k in which(in_rows)) {
    # An input of too few dimensions to cut is refused as one run would refuse it.
    if (length(dim(inputs[[k]])) < input_axes[[k]]) {
      check_input_shape(inputs[[k]], names(inputs)[[k]], declared$shape[[given[[k]]]], call = call)
    }
  }
  rows <- vapply(which(in_rows), function(k) count_rows(inputs[[k]], input_axes[[k]]), 1)
  names(rows) <- names(inputs)[in_rows]
  if (length(unique(rows)) > 1) {
    quarn_abort(
      c(
        sprintf("The inputs %s must have the same number of rows.", inputs_are),
        set_names_x(sprintf("Input `%s` has %s rows.", names(rows), format(rows))),
        i = describe_split(names(rows), input_axes[in_rows], axes$name)
      ),
      class = "quarn_error_input",
      call = call
    )
  }
  list(
    inputs = inputs, in_rows = in_rows, axes = input_axes, name = axes$name,
    output_axes = axes$outputs,
    n = if (length(rows) == 0) 0 else rows[[1]]
  )
}

# The dimension each input and output is cut along in batches (and for `na_action`).
# When the model names its batch dimension (`batch_dim`, or by default the name of the
# first open dimension of the first input that has one), each input and output holding
# that name is cut along it, wherever it stands: a recurrent state `[2, batch, 128]`
# along its second. Values without it are cut along their first dimension if the model
# leaves that open without a name, as when nothing is named; inputs with no such
# dimension are fed whole (axis 0). Outputs are always put back together along some
# dimension: without the name, their first.
batch_axes <- function(session, batch_dim = NULL, call = NULL) {
  declared <- unclass(session$inputs)
  returned <- unclass(session$outputs)
  # Sessions saved before dimensions had names know none.
  input_names <- declared$dim_names %||% vector("list", length(declared$name))
  output_names <- returned$dim_names %||% vector("list", length(returned$name))
  open_named <- function(shape, names) {
    if (length(names) != length(shape)) names <- rep(NA_character_, length(shape))
    ifelse(is.na(shape), names, NA_character_)
  }
  named <- Map(open_named, declared$shape, input_names)
  if (is.null(batch_dim)) {
    first_open <- Find(function(k) anyNA(declared$shape[[k]]), seq_along(declared$name))
    name <- if (!is.null(first_open)) {
      shape <- declared$shape[[first_open]]
      named[[first_open]][[which(is.na(shape))[[1]]]]
    }
    if (is.null(name) || is.na(name)) name <- NULL
  } else {
    name <- check_batch_dim(batch_dim, unlist(named), call = call)
  }
  axis_of <- function(shape, names, whole) {
    at <- if (!is.null(name)) match(name, names)
    if (!is.null(at) && !is.na(at)) {
      return(at)
    }
    first_open <- length(shape) >= 1 && is.na(shape[[1]]) &&
      (length(names) < 1 || is.na(names[[1]]) || is.null(name))
    if (first_open) 1L else whole
  }
  list(
    name = name,
    inputs = as.integer(unlist(Map(axis_of, declared$shape, named, 0L))),
    outputs = stats::setNames(
      as.integer(unlist(Map(axis_of, returned$shape, output_names, 1L))),
      returned$name
    )
  )
}

check_batch_dim <- function(batch_dim, known, call = NULL) {
  known <- unique(known[!is.na(known)])
  if (!is.character(batch_dim) || length(batch_dim) != 1 || is.na(batch_dim) ||
      !batch_dim %in% known) {
    shown <- if (is.character(batch_dim) && length(batch_dim) == 1) sprintf('"%s"', batch_dim) else describe_type(batch_dim)
    quarn_abort(
      c(
        sprintf("`batch_dim` must name an open dimension of the model's inputs, not %s.", shown),
        i = if (length(known)) {
          sprintf("The model's inputs name %s.", format_names(known))
        } else {
          "The model's inputs name no dimensions: leave out `batch_dim` to cut them along their first."
        }
      ),
      class = "quarn_error_argument",
      call = call
    )
  }
  batch_dim
}

# Which dimension of which inputs batches were cut along, for messages.
describe_split <- function(names, axes, name) {
  along <- paste(sprintf("dimension %d of `%s`", axes, names), collapse = ", ")
  if (is.null(name)) {
    sprintf("Rows were taken along %s; the model names no batch dimension.", along)
  } else {
    sprintf("Rows were taken along %s, named `%s`; choose another with `batch_dim`.", along, name)
  }
}

count_rows <- function(x, axis = 1L) {
  if (is.data.frame(x)) {
    return(if (axis == 1L) nrow(x) else ncol(x))
  }
  if (is.null(dim(x))) length(x) else dim(x)[[axis]]
}

# Rows `rows` of `x` along dimension `axis`, without dimnames. An array is taken as the
# matrix or three-dimensional array around that axis (see around_axis()): R reshapes a
# large vector by wrapping it rather than copying it, and takes rows of a matrix in about
# 80% of the time it takes them of an array of higher rank (bench/batch-slicing.R).
take_rows <- function(x, rows, axis = 1L) {
  if (is.data.frame(x)) {
    return(if (axis == 1L) x[rows, , drop = FALSE] else x[, rows, drop = FALSE])
  }
  shape <- dim(x)
  rank <- length(shape)
  if (rank <= 1) {
    return(if (rank == 1) array(x[rows], length(rows)) else x[rows])
  }
  around <- around_axis(shape, axis)
  if (around[[1]] == 1) {
    dim(x) <- around[2:3]
    part <- x[rows, , drop = FALSE]
  } else if (around[[3]] == 1) {
    dim(x) <- around[1:2]
    part <- x[, rows, drop = FALSE]
  } else {
    dim(x) <- around
    part <- x[, rows, , drop = FALSE]
  }
  shape[[axis]] <- length(rows)
  dim(part) <- shape
  part
}

# The dimensions of an array of shape `shape` seen as three: those before `axis`, the
# axis itself (of `n`), those after. Rows along `axis` are then `[, rows, ]`, in the
# order of their elements in memory.
around_axis <- function(shape, axis, n = shape[[axis]]) {
  c(prod(shape[seq_len(axis - 1L)]), n, prod(shape[-seq_len(axis)]))
}

# Missing values -----------------------------------------------------------------------

# predict() with `na_action`: the rows it keeps fed, and the outputs given back as it
# says: with an `na.action` attribute (na.omit()), or with rows of NA where rows were
# left out (na.exclude()).
predict_rows <- function(session, inputs, outputs, batch_size, na_action, progress,
                         batch_dim = NULL, workers = 1L, call = NULL) {
  na_action <- check_na_action(na_action, call = call)
  if (!identical(na_action, stats::na.pass)) {
    rows <- input_rows(session, inputs, "na_action", "whose rows `na_action` looks at",
      batch_dim = batch_dim, call = call
    )
    chosen <- choose_rows(na_action, rows, call = call)
    inputs <- rows$inputs
    if (!identical(chosen$kept, seq_len(rows$n))) {
      for (k in which(rows$in_rows)) {
        inputs[[k]] <- take_rows(inputs[[k]], chosen$kept, rows$axes[[k]])
      }
    }
  }
  result <- if (is.null(batch_size) && workers == 1L) {
    run_inputs(session, inputs, outputs, call = call)
  } else {
    run_in_batches(session, inputs, outputs, batch_size,
      progress = progress, batch_dim = batch_dim, workers = workers, call = call
    )
  }
  if (!identical(na_action, stats::na.pass)) {
    output_axes <- batch_axes(session, batch_dim, call = call)$outputs[names(result)]
    result <- restore_rows(result, chosen$action, chosen$kept, rows$n, output_axes, call = call)
  }
  result
}

# `na_action` as a function: one of stats' by name, or any function.
check_na_action <- function(na_action, call = NULL) {
  actions <- c("na.pass", "na.omit", "na.exclude", "na.fail")
  if (is.function(na_action)) {
    return(na_action)
  }
  if (!is.character(na_action) || length(na_action) != 1 || !na_action %in% actions) {
    shown <- if (is.character(na_action) && length(na_action) == 1) sprintf('"%s"', na_action) else describe_type(na_action)
    quarn_abort(
      c(
        sprintf(
          "`na_action` must be one of %s, or a function such as `stats::na.omit`, not %s.",
          paste0('"', actions, '"', collapse = ", "), shown
        )
      ),
      class = "quarn_error_argument",
      call = call
    )
  }
  getExportedValue("stats", na_action)
}

# The rows to feed, as `na_action` chooses them from a table of one row per row of the
# inputs (a data frame for a data frame, else a matrix, with the inputs' row names),
# whose column `missing` is NA where a row holds a missing value: so that stats'
# functions, and any written like them, work as they do on data, and attach the
# `na.action` they would.
choose_rows <- function(na_action, rows, call = NULL) {
  n <- rows$n
  fed <- which(rows$in_rows)
  missing <- logical(n)
  for (k in fed) missing <- missing | has_missing(rows$inputs[[k]], n, rows$axes[[k]])
  table <- cbind(row = seq_len(n), missing = ifelse(missing, NA, 0))
  first <- rows$inputs[[fed[[1]]]]
  axis <- rows$axes[[fed[[1]]]]
  if (is.data.frame(first) && axis == 1L) {
    table <- as.data.frame(table)
    attr(table, "row.names") <- attr(first, "row.names")
  } else {
    rownames(table) <- if (is.null(dim(first))) names(first) else dimnames(first)[[axis]]
  }

  chosen <- tryCatch(na_action(table), error = identity)
  if (inherits(chosen, "error")) {
    if (any(missing)) {
      quarn_abort(
        c(
          "`newdata` has missing values, which `na_action` refuses.",
          x = sprintf("Missing values in %s %s.", plural(which(missing), "row", "rows"), format_rows(which(missing))),
          i = "Leave those rows out with `na_action = \"na.omit\"` or `\"na.exclude\"`, or replace the missing values."
        ),
        class = "quarn_error_input",
        call = call,
        parent = chosen
      )
    }
    quarn_abort(c("`na_action` failed.", x = conditionMessage(chosen)), class = "quarn_error_argument", call = call, parent = chosen)
  }
  kept <- tryCatch(if (is.data.frame(chosen)) chosen$row else chosen[, "row"], error = function(e) NULL)
  if (!is.numeric(kept) || anyNA(kept) || any(kept < 1 | kept > n) || anyDuplicated(kept)) {
    quarn_abort(
      c(
        "`na_action` must return the table it is given, with rows left out.",
        i = "Give a function such as `stats::na.omit`."
      ),
      class = "quarn_error_argument",
      call = call
    )
  }
  list(kept = as.integer(kept), action = attr(chosen, "na.action"))
}

# Which of the `n` rows (along dimension `axis`) of an input hold a missing value (NA,
# or NaN in doubles).
has_missing <- function(x, n, axis = 1L) {
  if (is.data.frame(x)) {
    x <- data_frame_values(x) %||% as.matrix(x)
  }
  na <- is.na(x)
  if (length(na) == n) {
    return(as.vector(na))
  }
  dim(na) <- around_axis(dim(x), axis)
  apply(na, 2L, any)
}

format_rows <- function(rows, max = 10) {
  shown <- paste(utils::head(rows, max), collapse = ", ")
  if (length(rows) > max) paste0(shown, sprintf(" and %d more", length(rows) - max)) else shown
}

# The outputs of the rows kept, given back as `action` says: rows of NA in place of the
# rows left out for na.exclude(), else `action` as each output's `na.action` attribute.
restore_rows <- function(result, action, kept, n, axes = rep(1L, length(result)), call = NULL) {
  if (is.null(action)) {
    return(result)
  }
  for (i in seq_along(result)) {
    if (!inherits(action, "exclude")) {
      attr(result[[i]], "na.action") <- action
      next
    }
    piece <- result[[i]]
    shape <- dim(piece)
    axis <- axes[[i]]
    if (length(shape) < axis || shape[[axis]] != length(kept)) {
      quarn_abort(
        c(
          sprintf("Output `%s` can't have rows of `NA` put in place of the rows left out.", names(result)[[i]]),
          x = "It doesn't have one row per input row.",
          i = "Use `na_action = \"na.omit\"`, or choose other outputs with `outputs`."
        ),
        class = "quarn_error_output",
        call = call
      )
    }
    whole <- array(vector(typeof(piece), 0L)[NA_integer_], around_axis(shape, axis, n))
    whole[, kept, ] <- piece
    shape[[axis]] <- n
    dim(whole) <- shape
    result[[i]] <- whole
  }
  result
}

# Batches ----------------------------------------------------------------------------

# One run per `batch_size` rows of the inputs fed in rows, the others whole with every
# batch; the outputs put back together along their batch axes (see batch_axes()).
# `progress` is NULL for none, or the seconds the batches must have taken before
# progress shows. With `workers` above 1, the batches are shared out among that many
# forked processes (see run_in_workers()); `batch_size` NULL then gives each one run.
run_in_batches <- function(session, inputs, outputs, batch_size, progress = NULL,
                           batch_dim = NULL, workers = 1L, call = NULL) {
  if (!is.null(batch_size)) check_count(batch_size, call = call)
  rows <- input_rows(session, inputs, if (is.null(batch_size)) "workers" else "batch_size",
    "fed in batches", batch_dim = batch_dim, call = call
  )
  n <- rows$n
  if (is.null(batch_size)) batch_size <- ceiling(n / workers)
  if (n <= batch_size) {
    return(run_inputs(session, rows$inputs, outputs, call = call))
  }
  starts <- seq(1, n, by = batch_size)
  if (workers > 1) {
    return(run_in_workers(session, rows, outputs, starts, batch_size, workers, call = call))
  }
  report <- if (!is.null(progress)) batch_progress(length(starts), after = progress)
  if (!is.null(report)) on.exit(report$close())
  score_batches(session, rows, outputs, starts, batch_size, report, call = call)
}

# The batches that begin at `starts`, one after another, each copied out of the inputs,
# run, written into its place in the result and let go. The result covers the rows from
# the first batch's first to the last batch's last.
score_batches <- function(session, rows, outputs, starts, batch_size, report = NULL, call = NULL) {
  inputs <- rows$inputs
  first <- starts[[1]]
  last <- min(rows$n, starts[[length(starts)]] + batch_size - 1)
  in_rows <- which(rows$in_rows)
  collect <- FALSE
  run_batch <- function(k) {
    rows_k <- seq.int(starts[[k]], min(rows$n, starts[[k]] + batch_size - 1))
    slice <- inputs
    for (j in in_rows) slice[[j]] <- take_rows(inputs[[j]], rows_k, rows$axes[[j]])
    # A failure is raised once it has unwound, saying along which dimensions the
    # inputs were cut: a model that takes its batch elsewhere fails on the runtime's
    # shape check.
    piece <- tryCatch(run_inputs(session, slice, outputs, call = call), quarn_error = identity)
    if (inherits(piece, "quarn_error")) {
      piece$message <- format_bullets(c(
        piece$message,
        i = describe_split(names(inputs)[in_rows], rows$axes[in_rows], rows$name)
      ))
      stop(piece)
    }
    # Batches of a megabyte or more are collected once used, by a collection of the
    # young generation (about a millisecond): the next batch's memory then reuses
    # theirs rather than growing the heap and faulting in new pages, which made
    # batches of 1 MB to 20 MB 1.7 to 4 times slower to take.
    if (k == 1) collect <<- 8 * (sum(lengths(slice[in_rows])) + sum(lengths(piece))) >= 2^20
    if (!is.null(report)) report$update(k)
    list(at = rows_k - first + 1, outputs = piece, collect = collect)
  }
  bind_pieces(length(starts), last - first + 1, run_batch, rows$output_axes, call = call)
}

# The batches shared out among `workers` forked copies of this process, each given an
# equal run of consecutive batches, which it takes from the inputs it shares with this
# process: nothing is copied to it. Each opens the model once (a session's handle
# belongs to the process that made it) and sends back the outputs of its rows, which
# are put together here as batches are. parallel::mclapply() makes the copies and, on
# an error or an interrupt, ends them before returning.
run_in_workers <- function(session, rows, outputs, starts, batch_size, workers, call = NULL) {
  groups <- split(starts, cut(seq_along(starts), min(workers, length(starts)), labels = FALSE))
  pieces <- suppressWarnings(parallel::mclapply(groups, function(group) {
    score_batches(session, rows, outputs, group, batch_size, call = call)
  }, mc.cores = length(groups), mc.preschedule = TRUE))
  for (piece in pieces) {
    if (inherits(piece, "try-error")) stop(attr(piece, "condition"))
    if (!is.list(piece)) {
      quarn_abort(
        c(
          "A worker ended before it sent back its outputs.",
          i = "It may have run out of memory: use fewer `workers`, or a smaller `batch_size`."
        ),
        class = "quarn_error_runtime",
        call = call
      )
    }
  }
  worker_rows <- function(g) {
    group <- groups[[g]]
    piece <- pieces[[g]]
    pieces[g] <<- list(NULL)
    list(at = seq.int(group[[1]], min(rows$n, group[[length(group)]] + batch_size - 1)), outputs = piece)
  }
  bind_pieces(length(groups), rows$n, worker_rows, rows$output_axes, call = call)
}

# The outputs of `count` pieces of the rows, put together: `take(k)` gives piece k, its
# rows' positions `at` among the `n`, its `outputs`, and whether to `collect` it once
# used. Each is written into place as it comes, so that the pieces are never all held
# alongside the whole. The collection is made here, after the piece is let go: made
# at the start of the next take() it left each batch on fresh memory (1.6 times
# slower for 100 images of 3 x 48 x 192). Nothing but `bound`
# may refer to its elements, or the assignment copies them. `bound[[i]]` is seen as
# [before, rows, after], so a piece's rows along any axis are the elements of its output
# in their order.
bind_pieces <- function(count, n, take, output_axes, call = NULL) {
  bound <- NULL
  for (k in seq_len(count)) {
    piece <- take(k)
    outputs <- piece$outputs
    if (is.null(bound)) {
      axes <- output_axes[names(outputs)]
      shapes <- lapply(outputs, dim)
      bound <- lapply(seq_along(outputs), function(i) new_bound_output(outputs[[i]], axes[[i]], n))
      names(bound) <- names(outputs)
    }
    for (i in seq_along(outputs)) {
      check_batch_output(outputs[[i]], shapes[[i]], axes[[i]], length(piece$at), names(outputs)[[i]], call = call)
      bound[[i]][, piece$at, ] <- outputs[[i]]
    }
    collect <- isTRUE(piece$collect)
    rm(piece, outputs)
    if (collect) invisible(gc(full = FALSE))
  }
  for (i in seq_along(bound)) dim(bound[[i]]) <- replace(shapes[[i]], axes[[i]], n)
  bound
}

# The whole of one output, as an array [before, n, after] around its batch axis, to be
# filled batch by batch; NULL for an output too small to have that axis, which the
# check refuses.
new_bound_output <- function(piece, axis, n) {
  shape <- dim(piece)
  if (length(shape) < axis) {
    return(NULL)
  }
  shape <- around_axis(shape, axis, n)
  whole <- vector(typeof(piece), prod(shape))
  dim(whole) <- shape
  whole
}

check_batch_output <- function(piece, first, axis, rows, name, call = NULL) {
  shape <- dim(piece)
  same <- length(shape) >= axis && length(shape) == length(first) &&
    shape[[axis]] == rows && identical(shape[-axis], first[-axis])
  if (!same) {
    quarn_abort(
      c(
        sprintf("Output `%s` can't be put together from batches.", name),
        x = sprintf(
          "It doesn't have one row per input row along dimension %d, of the same shape in every batch.",
          axis
        ),
        i = "Leave out `batch_size`, or choose other outputs with `outputs`."
      ),
      class = "quarn_error_output",
      call = call
    )
  }
}

# `workers` as a whole number; above 1 only where R can fork.
check_workers <- function(workers, call = NULL) {
  check_count(workers, call = call)
  if (workers > 1 && .Platform$OS.type == "windows") {
    quarn_abort(
      c(
        "`workers` above 1 needs forked copies of R, which Windows doesn't have.",
        i = "Score in a socket cluster instead, as `?quarn_parallel` shows."
      ),
      class = "quarn_error_argument",
      call = call
    )
  }
  as.integer(workers)
}

# Progress -----------------------------------------------------------------------------

# When a call's batches report their progress: `progress` as given (TRUE or FALSE), or
# by default in interactive sessions. NULL for never, else how many seconds the batches
# must have taken before progress shows: none when it was asked for (by the argument or
# the option `quarn.progress`), two by default, so that short calls stay quiet.
progress_after <- function(progress, asked, call = NULL) {
  if (!isTRUE(progress) && !isFALSE(progress)) {
    quarn_abort(
      sprintf("`progress` must be `TRUE` or `FALSE`, not %s.", describe_type(progress)),
      class = "quarn_error_argument",
      call = call
    )
  }
  if (!progress) {
    return(NULL)
  }
  if (asked) 0 else 2
}

# Reports the batches done, one step per batch: through progressr when it is installed,
# whose handlers show it where the user wants it (progressr::handlers(global = TRUE),
# progressr::with_progress(), or the main session of futures); else a text bar, once the
# batches have taken `after` seconds.
batch_progress <- function(n, after, via_progressr = requireNamespace("progressr", quietly = TRUE)) {
  if (via_progressr) {
    # Finished when its last step is signalled, or when the caller exits early.
    step <- progressr::progressor(steps = n, enable = TRUE, envir = parent.frame())
    return(list(update = function(k) step(), close = function() invisible()))
  }
  started <- Sys.time()
  bar <- NULL
  list(
    update = function(k) {
      if (is.null(bar)) {
        waited <- as.numeric(Sys.time() - started, units = "secs")
        # A bar that would show only its end is left out.
        if (waited < after || after > 0 && k >= n) {
          return(invisible())
        }
        bar <<- utils::txtProgressBar(min = 0, max = n, style = 3)
      }
      utils::setTxtProgressBar(bar, k)
    },
    close = function() if (!is.null(bar)) close(bar)
  )
}
