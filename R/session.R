#' Open an ONNX model
#'
#' Creates an inference session for an ONNX model file, ready for
#' [onnx_run()] and [predict()][predict.quarn_session]. The runtime is loaded
#' with [onnx_load()] first if no runtime is loaded yet. All sessions made with
#' one loaded runtime share one runtime environment.
#'
#' Weights the model keeps in external data files are read from the model's
#' folder; a model naming a data file outside that folder is refused.
#'
#' @param model Path to an `.onnx` model file.
#' @param threads Number of threads the session may use for one operator and
#'   across operators, or `NULL` for the runtime's default (one per core).
#' @param optimization Graph optimisations to apply when the session is
#'   created: `"all"` (the default), `"basic"` (those that keep the graph's
#'   semantics on every provider: constant folding, redundant node removal) or
#'   `"none"`.
#' @param provider The execution provider: `"cpu"` (the default, always
#'   available), `"cuda"`, `"coreml"`, `"xnnpack"`, `"openvino"`, or any other
#'   name the runtime accepts. Providers other than the CPU need a runtime
#'   built with them; the runtime falls back to the CPU for the operators a
#'   provider can't run.
#' @param cache_dir A folder where providers that compile the model (CoreML)
#'   keep the compiled form between sessions, or `NULL` for none. It is created
#'   if needed.
#' @returns An object of class `quarn_session`: a list with the session
#'   `handle`, the `model` path, the `provider`, and the `inputs` and `outputs`
#'   data frames described in [onnx_inputs()].
#' @seealso [onnx_inputs()] for the inputs and outputs a session has,
#'   [onnx_run()] to run it.
#' @export
#' @examplesIf quarn::onnx_is_loaded()
#' session <- onnx_session(quarn_example("iris.onnx"))
#' session
#'
#' # Fewer threads for a model that small.
#' onnx_session(quarn_example("iris.onnx"), threads = 1)
onnx_session <- function(model, threads = NULL, optimization = c("all", "basic", "none"),
                         provider = "cpu", cache_dir = NULL) {
  call <- sys.call()
  check_string(model)
  if (!is.null(threads)) check_count(threads)
  optimization <- check_choice(optimization, c("all", "basic", "none"))
  check_string(provider)
  check_optional_string(cache_dir)

  model <- check_model_file(model, call = call)
  if (!is.null(cache_dir)) {
    cache_dir <- path.expand(cache_dir)
    dir.create(cache_dir, recursive = TRUE, showWarnings = FALSE)
    cache_dir <- normalizePath(cache_dir)
  }

  if (!onnx_is_loaded()) onnx_load()
  handle <- create_session(
    model,
    provider,
    cache_dir %||% "",
    as.integer(threads %||% 0L),
    match(optimization, c("none", "basic", "all")) - 1L
  )

  structure(
    list(
      handle = handle,
      model = model,
      provider = provider,
      runtime_version = onnx_version(),
      inputs = io_table(handle, "input"),
      outputs = io_table(handle, "output")
    ),
    class = "quarn_session"
  )
}

check_model_file <- function(model, call = NULL) {
  path <- normalizePath(path.expand(model), mustWork = FALSE)
  if (dir.exists(path)) {
    quarn_abort(
      c(
        sprintf("`model` must be a model file, but '%s' is a folder.", model),
        i = "Give the path of the .onnx file inside it."
      ),
      call = call
    )
  }
  if (!file.exists(path)) {
    quarn_abort(
      c(
        sprintf("Can't find the model file '%s'.", model),
        i = if (!is_absolute_path(path.expand(model))) {
          sprintf("Relative paths start from the working directory, '%s'.", getwd())
        }
      ),
      call = call
    )
  }
  path
}

# One environment per loaded runtime; a new load makes a new one.
runtime_env <- function() {
  key <- paste(the$load_id, onnx_version())
  if (is.null(the$env) || !identical(the$env_key, key)) {
    the$env <- onnx_create_env()
    the$env_key <- key
  }
  the$env
}

# A runtime reloaded through the native routines alone leaves the cached
# environment stale without any sign on the R side: the runtime refuses it, and
# one new environment settles it.
create_session <- function(...) {
  tryCatch(
    onnx_create_session(runtime_env(), ...),
    error = function(e) {
      if (!grepl("environment handle belongs to an ONNX Runtime that has been unloaded", conditionMessage(e), fixed = TRUE)) {
        stop(e)
      }
      the$env <- NULL
      onnx_create_session(runtime_env(), ...)
    }
  )
}

io_table <- function(handle, direction) {
  if (direction == "input") {
    names <- onnx_session_input_names(handle)
    codes <- onnx_session_input_types(handle)
    shapes <- onnx_session_input_shapes(handle)
  } else {
    names <- onnx_session_output_names(handle)
    codes <- onnx_session_output_types(handle)
    shapes <- onnx_session_output_shapes(handle)
  }
  shapes <- lapply(shapes, function(shape) {
    if (is.null(shape)) {
      return(NULL)
    }
    shape <- as.integer(shape)
    shape[shape < 0] <- NA_integer_
    shape
  })
  table <- data.frame(
    name = names,
    type = type_name(codes),
    stringsAsFactors = FALSE
  )
  # Assigned afterwards: data.frame() would spread a list into columns.
  table$shape <- shapes
  if (direction == "input") {
    table$optional <- as.logical(onnx_session_input_optional(handle))
  }
  table
}

#' The inputs and outputs of a session
#'
#' What a model expects and returns, as the runtime reports it.
#'
#' Inputs and outputs that are not tensors (sequences, maps, optional values)
#' have type `NA` and a `NULL` shape; quarn can't feed or return them.
#'
#' @param session A session from [onnx_session()].
#' @returns A data frame with one row per input or output and columns:
#'   * `name`: the name to use in [onnx_run()];
#'   * `type`: the element type, such as `"float"`, `"double"`, `"int32"`,
#'     `"int64"`, `"bool"`, `"uint8"`, `"float16"` or `"string"`;
#'   * `shape`: a list of integer vectors, one size per dimension, with `NA`
#'     for sizes the model leaves open (such as a batch dimension);
#'     `integer(0)` for a scalar, and also for a tensor the model declares
#'     without a shape (the runtime reports both alike); `NULL` for
#'     non-tensors;
#'   * `optional` (inputs only): whether the model runs without the input.
#' @export
#' @examplesIf quarn::onnx_is_loaded()
#' session <- onnx_session(quarn_example("iris.onnx"))
#' onnx_inputs(session)
#' onnx_outputs(session)
#' onnx_inputs(session)$shape[[1]]
onnx_inputs <- function(session) {
  check_session(session)
  session$inputs
}

#' @rdname onnx_inputs
#' @export
onnx_outputs <- function(session) {
  check_session(session)
  session$outputs
}

check_session <- function(session, arg = deparse(substitute(session)), call = sys.call(-1)) {
  if (!inherits(session, "quarn_session")) {
    quarn_abort(
      c(
        sprintf("`%s` must be a quarn session, not %s.", arg, describe_type(session)),
        i = "Create one with `onnx_session()`."
      ),
      call = call
    )
  }
}

#' @export
print.quarn_session <- function(x, ...) {
  cat("<quarn_session>\n")
  cat("Model:    ", x$model, "\n", sep = "")
  cat("Provider: ", x$provider, "\n", sep = "")
  cat("Runtime:  ONNX Runtime ", x$runtime_version, "\n", sep = "")
  print_io(x$inputs, "Inputs")
  print_io(x$outputs, "Outputs")
  invisible(x)
}

print_io <- function(table, title) {
  cat(sprintf("%s (%d):\n", title, nrow(table)))
  if (nrow(table) == 0) {
    return(invisible())
  }
  shown <- data.frame(
    name = table$name,
    type = ifelse(is.na(table$type), "(not a tensor)", table$type),
    shape = vapply(table$shape, format_shape, character(1)),
    stringsAsFactors = FALSE
  )
  if (!is.null(table$optional)) {
    shown$optional <- ifelse(table$optional, "yes", "no")
  }
  lines <- utils::capture.output(print(shown, row.names = FALSE, right = FALSE))
  # print() sets every line off by one space; two are wanted.
  cat(paste0(" ", trimws(lines, "right")), sep = "\n")
}

format_shape <- function(shape) {
  if (is.null(shape)) {
    return("")
  }
  dims <- ifelse(is.na(shape), "?", as.character(shape))
  paste0("[", paste(dims, collapse = ", "), "]")
}
