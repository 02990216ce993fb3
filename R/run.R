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
#' doubles reach a float input as NaN. Inputs of other types (`string`,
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
#' @returns A named list with one array per output.
#'
#' @section Batches:
#' With `batch_size`, the inputs whose first dimension the model leaves open
#' (a batch dimension, `NA` in [onnx_inputs()]) are fed that many rows at a
#' time, the other inputs whole with every batch, and each output is bound
#' back together along its first dimension, in order. Memory then stays
#' bounded by one batch, and Ctrl-C works between batches as well as during
#' them. In an interactive session a progress bar appears when the work takes
#' more than a couple of seconds (the option `quarn.progress = FALSE` turns it
#' off). A model whose inputs all have a fixed first dimension can't be fed in
#' batches.
#' @seealso [predict.quarn_session()] for a single output without the list.
#' @export
#' @examplesIf quarn::onnx_is_loaded()
#' session <- onnx_session(quarn_example("iris.onnx"))
#' result <- onnx_run(session, list(features = as.matrix(iris[1:5, 1:4])))
#' result$probabilities
#'
#' # A model with one input takes the array itself, or a data frame.
#' onnx_run(session, iris[1:5, 1:4], outputs = "label")
onnx_run <- function(session, inputs, outputs = NULL, batch_size = NULL) {
  if (is.null(batch_size) && !missing(inputs)) {
    # The call is only looked at when something goes wrong.
    result <- run_planned(session, inputs, outputs, sys.call())
    if (!is.null(result)) {
      return(result)
    }
  }
  call <- sys.call()
  check_session(session)
  if (missing(inputs)) inputs <- no_inputs(session, "inputs", call = call)
  if (!is.null(batch_size)) {
    return(run_in_batches(session, inputs, outputs, batch_size, call = call))
  }
  run_checked(session, inputs, outputs, call = call)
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

run_with_inputs <- function(session, inputs, outputs, call = NULL) {
  run_planned(session, inputs, outputs, call) %||% run_checked(session, inputs, outputs, call = call)
}

# The full checks: every input converted or explained, every output name checked,
# the session opened again where it isn't open.
run_checked <- function(session, inputs, outputs, call = NULL) {
  # Plain lists: `$` on a data frame costs more than the run of a small model.
  feeds <- prepare_inputs(unclass(session$inputs), inputs, call = call)
  output_names <- select_outputs(unclass(session$outputs), outputs, call = call)
  with_native_errors(
    onnx_run_(session_handle(session, call), feeds$data, feeds$shapes, feeds$names, feeds$types, output_names),
    call = call,
    session = session,
    doing = "run the model",
    retry = function() {
      onnx_run_(reopen_session(session, call), feeds$data, feeds$shapes, feeds$names, feeds$types, output_names)
    }
  )
}

#' Predict with a model
#'
#' Runs a session on new data, like [onnx_run()], and returns its only output
#' itself rather than a list of one.
#'
#' @param object A session from [onnx_session()].
#' @param newdata The inputs, as in [onnx_run()]: a named list of arrays, or
#'   for a model with one input an array or a data frame of numeric columns.
#' @param outputs Names of the outputs to return, or `NULL` for all of them.
#' @param batch_size `NULL` to feed all rows at once, or the number of rows to
#'   feed per run, as in [onnx_run()].
#' @param ... Must be empty.
#' @returns The output's array when one output is returned, else a named list
#'   of arrays.
#' @importFrom stats predict
#' @export
#' @examplesIf quarn::onnx_is_loaded()
#' session <- onnx_session(quarn_example("iris.onnx"))
#' label <- predict(session, iris[1:4], outputs = "label")
#' table(levels(iris$Species)[label + 1], iris$Species)
predict.quarn_session <- function(object, newdata, outputs = NULL, batch_size = NULL, ...) {
  if (is.null(batch_size) && !missing(newdata) && ...length() == 0L) {
    result <- run_planned(object, newdata, outputs, predict_call(sys.call()))
    if (!is.null(result)) {
      return(if (length(result) == 1L) result[[1L]] else result)
    }
  }
  call <- predict_call(sys.call())
  if (...length() > 0L) check_dots_empty(..., call = call)
  check_session(object, call = call)
  if (missing(newdata)) newdata <- no_inputs(object, "newdata", call = call)
  result <- if (is.null(batch_size)) {
    run_checked(object, newdata, outputs, call = call)
  } else {
    run_in_batches(object, newdata, outputs, batch_size, call = call)
  }
  if (length(result) == 1) result[[1]] else result
}

# The call as the user wrote it: `predict()`, whichever way the method was reached.
predict_call <- function(call) {
  call[[1]] <- quote(predict)
  call
}

# Feed plan ----------------------------------------------------------------------

# What a run needs to know of the model's inputs and outputs, worked out once per
# session: the names and type codes to hand to the native run, and which inputs are
# bool or scalars. NULL when some input can't be fed at all, so that every run takes
# the full checks and their message.
feed_plan <- function(inputs, outputs) {
  inputs <- unclass(inputs)
  outputs <- unclass(outputs)
  if (!all(inputs$type %in% feedable_types)) {
    return(NULL)
  }
  returnable <- outputs$type %in% returnable_types
  bool <- inputs$type %in% "bool"
  list(
    names = inputs$name,
    types = match(inputs$type, element_type_names),
    bool = bool,
    any_bool = any(bool),
    scalar = lengths(inputs$shape) == 0L,
    # `outputs = NULL` asks for all of them, which is only possible when all are
    # returnable; NULL sends the call through the full check and its message.
    all_outputs = if (all(returnable)) outputs$name,
    returnable = outputs$name[returnable]
  )
}

# A run through the session's plan, for inputs that need no conversion: every input
# the model takes, by name and in its order (or a model's only input by itself), each
# a plain vector, array or data frame of the R type its element type takes as it is.
# NULL, having done nothing, for anything else: the full checks (`run_checked()`)
# then convert or explain.
#
# A run of a small model costs a few microseconds, so this does only what the native
# run can't: shapes, element types and missing values are checked there, and the
# runtime checks every size the model fixes. Whatever the run refuses goes through
# the full checks after all, which give the message (or open a stale session again
# and run it there); only a failure of the model itself is reported as it is.
run_planned <- function(session, inputs, outputs, call) {
  plan <- if (inherits(session, "quarn_session")) .subset2(session, "plan")
  # A plan of another layout (a session saved by another version of quarn) is ignored.
  if (!is.list(plan) || !is.logical(plan$any_bool)) {
    return(NULL)
  }
  names <- plan$names
  feeds <- inputs
  if (!is.list(inputs) || is.object(inputs)) {
    # A model's only input by itself: an array, or a data frame.
    if (length(names) != 1L || is.list(inputs) && !inherits(inputs, "data.frame")) {
      return(NULL)
    }
    feeds <- list(inputs)
  } else if (length(inputs) != length(names) || !identical(names(inputs), names)) {
    return(NULL)
  }

  shapes <- vector("list", length(names))
  for (k in seq_along(shapes)) {
    value <- feeds[[k]]
    if (is.object(value)) {
      value <- if (inherits(value, "data.frame")) data_frame_values(value)
      if (is.null(value)) {
        return(NULL)
      }
      feeds[[k]] <- value
    }
    # The native run reads whole numbers as bool by their low bits; R's rule differs.
    if (plan$any_bool && plan$bool[[k]] && !is.logical(value)) {
      return(NULL)
    }
    shape <- dim(value)
    if (is.null(shape)) {
      shape <- length(value)
      # A long vector's length is a double, which the full checks refuse.
      if (!is.integer(shape)) {
        return(NULL)
      }
      if (shape == 1L && plan$scalar[[k]]) shape <- integer(0)
    }
    shapes[[k]] <- shape
  }
  output_names <- if (is.null(outputs)) plan$all_outputs else planned_outputs(plan, outputs)
  if (is.null(output_names)) {
    return(NULL)
  }

  # The native run checks that the handle is a session open in this process and of the
  # loaded runtime.
  live <- .subset2(session, "live")
  handle <- if (is.environment(live)) live$handle
  with_native_errors(
    .Call(`_quarn_onnx_run_`, handle, feeds, shapes, names, plan$types, output_names),
    call = call,
    session = session,
    doing = "run the model",
    retry = function() run_checked(session, inputs, outputs, call = call),
    retry_if = is_not_model_failure
  )
}

# Whatever the full checks can explain or avoid: what the native layer says of the
# inputs and the session, and the runtime's own refusal of a shape. Anything else is a
# failure of the model itself, which a second run would only repeat, or a run the user
# stopped.
is_not_model_failure <- function(error, session) {
  text <- conditionMessage(error)
  model_failures <- c("quarn_error_runtime", "quarn_error_output", "quarn_error_interrupted")
  !native_error_class(text) %in% model_failures ||
    grepl("^(Invalid rank for input|Got invalid dimensions for input)", text)
}

# The matrix of a data frame's columns, as `as.matrix()` makes it, for columns
# that are plain numeric or logical vectors; NULL for any other data frame.
# unlist() makes the one vector in a single copy, where as.matrix() takes many
# steps for a single row.
data_frame_values <- function(df) {
  n_row <- .row_names_info(df, 2L)
  # A plain list: length() and unlist() on the data frame itself would first look for
  # methods, which costs more than the rest of this together.
  columns <- unclass(df)
  n_col <- length(columns)
  if (n_col == 0L) {
    return(NULL)
  }
  # A loop rather than vapply(), which would go through as.list() on a data frame.
  for (column in columns) {
    if (is.object(column)) {
      return(NULL)
    }
  }
  # Not recursive: a list column leaves a list, refused below like a character one.
  values <- unlist(columns, recursive = FALSE, use.names = FALSE)
  type <- typeof(values)
  if (type != "double" && type != "integer" && type != "logical" ||
      length(values) != as.double(n_row) * n_col) {
    return(NULL)
  }
  dim(values) <- c(n_row, n_col)
  values
}

# The output names for `outputs` when they need no message, else NULL.
planned_outputs <- function(plan, outputs) {
  if (is.character(outputs) && length(outputs) > 0L &&
      !anyNA(match(outputs, plan$returnable)) && !anyDuplicated(outputs)) {
    return(outputs)
  }
  NULL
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

# Arguments for the native run: the data, shapes, names and type codes of the
# inputs fed, in the model's order.
prepare_inputs <- function(declared, inputs, call = NULL) {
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
  if (length(rows) < length(declared$name)) {
    absent <- !seq_along(declared$name) %in% rows
    missing <- declared$name[absent & !declared$optional]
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
  }

  if (is.unsorted(rows)) {
    order <- order(rows)
    rows <- rows[order]
    inputs <- inputs[order]
  }
  data <- vector("list", length(rows))
  shapes <- vector("list", length(rows))
  for (k in seq_along(rows)) {
    row <- rows[[k]]
    name <- declared$name[[row]]
    value <- as_input_array(inputs[[k]], name, call = call)
    data[[k]] <- as_element_type(value, name, declared$type[[row]], call = call)
    shapes[[k]] <- input_shape(value, name, declared$shape[[row]], call = call)
  }
  list(
    data = data,
    shapes = shapes,
    names = declared$name[rows],
    types = match(declared$type[rows], element_type_names)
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

# The array to feed: a data frame becomes the matrix of its columns.
as_input_array <- function(value, name, call = NULL) {
  if (is.data.frame(value)) {
    return(data_frame_matrix(value, name, call = call))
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
  value
}

data_frame_matrix <- function(df, name, call = NULL) {
  usable <- vapply(df, function(column) {
    is.atomic(column) && !is.factor(column) && typeof(column) %in% c("double", "integer", "logical")
  }, logical(1))
  if (!all(usable)) {
    bad <- names(df)[!usable]
    kinds <- vapply(df[!usable], describe_type, "")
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
  if (ncol(df) == 0) {
    return(matrix(numeric(), nrow(df), 0))
  }
  as.matrix(df)
}

# Converts only where the native side won't do: it takes doubles and integers
# for numeric tensors, and logicals for bool ones. It would take integers for
# bool too, but by their low eight bits; converting here gives R's rule, where
# any non-zero number is TRUE.
as_element_type <- function(value, name, type, call = NULL) {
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
        i = sprintf("quarn feeds inputs of type %s.", paste(feedable_types, collapse = ", "))
      ),
      class = "quarn_error_input",
      call = call
    )
  }
  if (type == "bool") {
    if (!is.logical(value)) storage.mode(value) <- "logical"
  } else if (is.logical(value)) {
    storage.mode(value) <- "integer"
  }
  value
}

# The tensor shape of `value`, checked against the model's declared shape.
# The runtime reports a tensor declared without a shape as rank 0, like a
# scalar, so rank 0 is left for the runtime to check.
input_shape <- function(value, name, declared, call = NULL) {
  shape <- dim(value)
  if (is.null(shape)) {
    shape <- if (length(declared) == 0 && length(value) == 1) integer(0) else length(value)
  }
  shape <- as.integer(shape)
  if (length(declared) == 0) {
    return(shape)
  }

  if (length(shape) != length(declared)) {
    hint <- if (length(declared) == 2 && length(shape) == 1) {
      "For a single observation, give `matrix(x, nrow = 1)`."
    } else {
      "Set the dimensions with `dim()` or `array()`."
    }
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
  shape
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

# Batches --------------------------------------------------------------------------

# One run per `batch_size` rows of the inputs with an open first dimension; the
# outputs bound back along their first dimension.
run_in_batches <- function(session, inputs, outputs, batch_size, call = NULL) {
  check_count(batch_size, call = call)
  declared <- unclass(session$inputs)
  open_first <- vapply(declared$shape, function(shape) length(shape) >= 1 && is.na(shape[[1]]), TRUE)
  if (!any(open_first)) {
    quarn_abort(
      c(
        "`batch_size` needs a model with an input whose first dimension is open, such as a batch dimension.",
        x = sprintf("The model takes %s.", describe_inputs(declared)),
        i = "Leave out `batch_size` to feed the inputs whole."
      ),
      class = "quarn_error_argument",
      call = call
    )
  }
  inputs <- as_input_list(declared, inputs, call = call)
  batched <- names(inputs) %in% declared$name[open_first]
  rows <- vapply(inputs[batched], count_rows, 1)
  if (length(unique(rows)) > 1) {
    quarn_abort(
      c(
        "The inputs fed in batches must have the same number of rows.",
        set_names_x(sprintf("Input `%s` has %s rows.", names(rows), format(rows)))
      ),
      class = "quarn_error_input",
      call = call
    )
  }
  n <- if (length(rows) == 0) 0 else rows[[1]]
  if (n <= batch_size) {
    return(run_with_inputs(session, inputs, outputs, call = call))
  }

  starts <- seq(1, n, by = batch_size)
  progress <- batch_progress(length(starts))
  on.exit(progress$close())
  bound <- NULL
  for (k in seq_along(starts)) {
    rows_k <- seq.int(starts[[k]], min(n, starts[[k]] + batch_size - 1))
    slice <- inputs
    slice[batched] <- lapply(inputs[batched], take_rows, rows_k)
    piece <- run_with_inputs(session, slice, outputs, call = call)
    if (is.null(bound)) {
      inner <- lapply(piece, function(p) dim(p)[-1])
      bound <- lapply(piece, new_bound_output, n = n)
    }
    # Written into place as each batch comes, so the batches' results are never all
    # held alongside the whole. Nothing but `bound` may refer to its elements, or the
    # assignment copies them.
    for (i in seq_along(piece)) {
      check_batch_output(piece[[i]], inner[[i]], length(rows_k), names(piece)[[i]], call = call)
      bound[[i]][rows_k, ] <- piece[[i]]
    }
    progress$update(k)
  }
  for (i in seq_along(bound)) dim(bound[[i]]) <- c(n, inner[[i]])
  bound
}

count_rows <- function(x) {
  if (is.data.frame(x)) nrow(x) else if (is.null(dim(x))) length(x) else dim(x)[[1]]
}

take_rows <- function(x, rows) {
  if (is.data.frame(x)) {
    return(x[rows, , drop = FALSE])
  }
  rank <- length(dim(x))
  if (rank <= 1) {
    return(if (rank == 1) array(x[rows], length(rows)) else x[rows])
  }
  do.call(`[`, c(list(x, rows), rep(list(TRUE), rank - 1), list(drop = FALSE)))
}

# The whole of one output, as a matrix of one row per input row (an array's other
# dimensions flattened, which keeps each element in its row), to be filled batch by
# batch.
new_bound_output <- function(piece, n) {
  columns <- prod(dim(piece)[-1])
  matrix(vector(typeof(piece), n * columns), n, columns)
}

check_batch_output <- function(piece, inner, rows, name, call = NULL) {
  shape <- dim(piece)
  if (length(shape) == 0 || shape[[1]] != rows || !identical(shape[-1], inner)) {
    quarn_abort(
      c(
        sprintf("Output `%s` can't be put together from batches.", name),
        x = "It doesn't have one row per input row, of the same shape in every batch.",
        i = "Leave out `batch_size`, or choose other outputs with `outputs`."
      ),
      class = "quarn_error_output",
      call = call
    )
  }
}

# A progress bar that appears only once the batches have taken a while, and only in
# an interactive session (or when the option quarn.progress says so).
batch_progress <- function(n) {
  enabled <- isTRUE(getOption("quarn.progress", interactive()))
  started <- Sys.time()
  bar <- NULL
  list(
    update = function(k) {
      if (!enabled || k >= n) {
        if (!is.null(bar)) utils::setTxtProgressBar(bar, k)
        return(invisible())
      }
      if (is.null(bar) && as.numeric(Sys.time() - started, units = "secs") > 2) {
        bar <<- utils::txtProgressBar(min = 0, max = n, style = 3)
      }
      if (!is.null(bar)) utils::setTxtProgressBar(bar, k)
    },
    close = function() if (!is.null(bar)) close(bar)
  )
}
