#' Open an ONNX model
#'
#' Creates an inference session for an ONNX model file, ready for
#' [onnx_run()] and [predict()][predict.quarn_session]. The runtime is loaded
#' with [onnx_load()] first if no runtime is loaded yet. All sessions made with
#' one loaded runtime share one runtime environment.
#'
#' Weights the model keeps in external data files are read from the model's
#' folder. They may be symbolic links, as in the Hugging Face hub's cache
#' (`snapshots/<revision>/model.onnx` and its data file linking into
#' `blobs/`), as long as each leads to a file in the model's folder or in the
#' folder the model file itself links into; a model naming a data file
#' anywhere else is refused. Only regular files are read: a named pipe, device
#' or folder given as the model or as a data file is reported as such.
#'
#' A file that isn't an ONNX model at all (empty, cut short by an interrupted
#' download, or a file of another kind) is refused with an error of class
#' `quarn_error_model` that gives the runtime's reason; a model the runtime
#' can't open for another reason, such as an operator or a version it doesn't
#' know, with one of class `quarn_error_runtime`.
#'
#' @section Execution providers:
#' Each provider other than the CPU needs an ONNX Runtime built with it, and
#' the runtime itself reports a provider it lacks ("XNNPACK execution provider
#' is not supported in this build"; for CUDA, "Failed to load shared library"
#' when the runtime's CUDA provider library or NVIDIA's libraries are
#' missing). The runtimes [onnx_install()] downloads are CPU builds.
#' * `"cpu"`: nothing; every runtime has it.
#' * `"cuda"`: a GPU build of ONNX Runtime for Linux or Windows (the
#'   `onnxruntime-linux-x64-gpu` and `onnxruntime-win-x64-gpu` releases), an
#'   NVIDIA GPU with its driver, and the CUDA and cuDNN libraries of the
#'   versions that runtime release names, where the loader finds them.
#'   Selected through the runtime's own CUDA entry, with its default options
#'   (device 0).
#' * `"coreml"`: macOS on Apple hardware with a runtime built with CoreML (the
#'   official macOS releases are). Models are compiled to ML Programs for the
#'   CPU and the Neural Engine; give `cache_dir` to keep the compiled form.
#' * `"xnnpack"`: a runtime built with XNNPACK (`--use_xnnpack`); the official
#'   desktop releases are not.
#' * `"openvino"`: a runtime built with Intel's OpenVINO provider, with the
#'   OpenVINO libraries it was built against; Intel hardware.
#' * Any other name is handed to the runtime unchanged: the runtime's own
#'   provider names such as `"DML"` (DirectML builds for Windows) or `"QNN"`.
#'
#' @param model Path to an `.onnx` model file.
#' @param threads Number of threads the session may use for one operator and
#'   across operators, or `NULL` for the runtime's default (one per core). At
#'   most 8192, more logical processors than any system Linux or Windows runs
#'   on.
#' @param optimization Graph optimisations to apply when the session is
#'   created: `"all"` (the default), `"basic"` (those that keep the graph's
#'   semantics on every provider: constant folding, redundant node removal) or
#'   `"none"`.
#' @param provider The execution provider: `"cpu"` (the default, always
#'   available), `"cuda"`, `"coreml"`, `"xnnpack"`, `"openvino"`, or any other
#'   name the runtime accepts. Providers other than the CPU need a runtime
#'   built with them (see the section below); the runtime falls back to the
#'   CPU for the operators a provider can't run.
#' @param cache_dir A folder where providers that compile the model (CoreML)
#'   keep the compiled form between sessions, or `NULL` for none. It is created
#'   if needed.
#' @returns An object of class `quarn_session`: a list with the `model` path
#'   (made absolute, with its links kept as given), the `provider`, the
#'   `inputs` and `outputs` data frames described in [onnx_inputs()], and what
#'   it takes to open the model again (see "Sessions that travel").
#'
#' @section Sessions that travel:
#' A session can be saved with [saveRDS()] (or with the workspace) and
#' restored, sent to the workers of `parallel::mclapply()`,
#' `parallel::parLapply()`, the `future` package, `callr` or `mirai`, or kept
#' across [onnx_unload()]. Wherever it is read back, it loads quarn's
#' namespace, so its methods work in an R process that never loaded quarn. Wherever it is used where its runtime session does not
#' exist (another process, or after the runtime was unloaded), it opens the
#' model again, once per process, with the same `threads`, `optimization`,
#' `provider` and `cache_dir`, loading a runtime with [onnx_load()]'s search
#' order if none is loaded. Copies of a session share what they reopen.
#'
#' The session remembers the model's absolute path (links kept), size and MD5 hash: the
#' file must be at the same path, unchanged, where the session is reopened
#' (on every machine of a cluster), or the session refuses with an error of
#' class `quarn_error_model_changed`. `print()` tells whether a session is
#' open in the current process. See [quarn_parallel] for scoring in parallel.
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
  if (!is.null(threads)) check_threads(threads, call = call)
  optimization <- check_choice(optimization, c("all", "basic", "none"))
  check_string(provider)
  check_optional_string(cache_dir)

  model <- check_model_file(model, call = call)
  if (!is.null(cache_dir)) {
    cache_dir <- path.expand(cache_dir)
    dir.create(cache_dir, recursive = TRUE, showWarnings = FALSE)
    cache_dir <- normalizePath(cache_dir)
  }

  check_log_level_option(call = call)

  recipe <- list(
    model = model, threads = threads, optimization = optimization,
    provider = provider, cache_dir = cache_dir
  )
  fingerprint <- model_fingerprint(model)
  opened <- open_session(recipe, call = call)
  # Read once, after the runtime has accepted the model: a file this reader can't
  # parse only leaves the dimensions unnamed.
  info <- model_info_or_null(model)
  live <- new_live()
  live$handle <- opened$handle
  live$pid <- Sys.getpid()
  structure(
    list(
      model = model,
      provider = provider,
      runtime_version = opened$runtime_version,
      inputs = with_dim_names(opened$inputs, info$inputs),
      outputs = with_dim_names(opened$outputs, info$outputs),
      plan = feed_plan(opened$inputs, opened$outputs),
      info = info,
      recipe = recipe,
      fingerprint = fingerprint,
      live = live
    ),
    class = "quarn_session"
  )
}

# What copies of a session share: its handle and the process it was opened in. Its
# enclosure is quarn's namespace, which R saves by name and loads wherever the session
# is read back: a worker or a new R that never loaded quarn then finds the session's
# methods (predict(), print()) without being told to. Nothing is looked up through it.
new_live <- function() new.env(parent = topenv(environment()))

# Opens the model as `recipe` says, loading the runtime first if none is loaded. A
# runtime error is explained once it has unwound: the file may not be a model at all.
open_session <- function(recipe, call = NULL) {
  runtime <- load_runtime(call = call)
  opened <- tryCatch(open_session_with(runtime, recipe, call), quarn_error_runtime = identity)
  if (inherits(opened, "quarn_error_runtime")) stop(model_load_error(opened, recipe$model))
  opened
}

open_session_with <- function(runtime, recipe, call) {
  with_native_errors(
    {
      # The runtime keeps one environment per process, which every session shares.
      handle <- onnx_create_session(
        onnx_create_env(),
        recipe$model,
        recipe$provider,
        recipe$cache_dir %||% "",
        as.integer(recipe$threads %||% 0L),
        match(recipe$optimization, c("none", "basic", "all")) - 1L
      )
      list(
        handle = handle,
        runtime_version = runtime,
        inputs = io_table(handle, "input"),
        outputs = io_table(handle, "output")
      )
    },
    call = call,
    doing = sprintf("open the model '%s'", recipe$model)
  )
}

# The session's native handle. A session saved and restored opens its model again
# here, once: copies of the session share `live`, so they share the new handle. One
# used in another process (a fork, a cluster worker) or kept across an unload is
# refused by the native run, which then reopens it (see with_native_errors()).
session_handle <- function(session, call = NULL) {
  live <- session$live
  if (is.environment(live) && !is_cleared_handle(live$handle)) {
    return(live$handle)
  }
  reopen_session(session, call = call)
}

# A handle kept across an unload is still an address here; only the native side knows
# it is stale, and says so when asked. The run path doesn't ask first: it reopens when
# the run reports it (see with_native_errors()).
is_open_here <- function(session) {
  live <- session$live
  is.environment(live) && identical(live$pid, Sys.getpid()) &&
    !is_cleared_handle(live$handle) &&
    tryCatch(
      {
        onnx_session_input_count(live$handle)
        TRUE
      },
      error = function(e) FALSE
    )
}

reopen_session <- function(session, call = NULL) {
  live <- session$live
  if (!is.environment(live) || !is.list(session$recipe) || !is.list(session$fingerprint)) {
    quarn_abort(
      c(
        "`session` must be a session made by `onnx_session()`.",
        x = "Its fields have been changed."
      ),
      class = "quarn_error_argument",
      call = call
    )
  }
  check_model_unchanged(session$model, session$fingerprint, call = call)
  opened <- open_session(session$recipe, call = call)
  live$handle <- opened$handle
  live$pid <- Sys.getpid()
  opened$handle
}

# What tells the model file apart from another: its size and the MD5 hash of its bytes
# decide; the time it was modified is kept for the message.
model_fingerprint <- function(path) {
  info <- file.info(path, extra_cols = FALSE)
  list(size = info$size, mtime = info$mtime, md5 = unname(tools::md5sum(path)))
}

check_model_unchanged <- function(model, fingerprint, call = NULL) {
  reason <- "It is reopened from its model file wherever it is used in a new process (or after the runtime was reloaded)."
  if (!file.exists(model) || dir.exists(model)) {
    quarn_abort(
      c(
        sprintf("Can't reopen the session: its model file '%s' is gone.", model),
        i = reason,
        i = "Put the model file back at that path (on this machine, for a remote worker), or open it where it is with `onnx_session()`."
      ),
      class = c("quarn_error_model_changed", "quarn_error_model"),
      call = call
    )
  }
  now <- model_fingerprint(model)
  if (!identical(now$size, fingerprint$size) || !identical(now$md5, fingerprint$md5)) {
    quarn_abort(
      c(
        sprintf("Can't reopen the session: its model file '%s' has changed since the session was made.", model),
        x = sprintf(
          "Its %s differ from the file's the session was made from (modified %s; the file now: %s).",
          if (identical(now$size, fingerprint$size)) "contents" else "size and contents",
          format(fingerprint$mtime, usetz = TRUE), format(now$mtime, usetz = TRUE)
        ),
        i = reason,
        i = sprintf("Open the new model with `onnx_session(\"%s\")`, or put back the file the session was made from.", model)
      ),
      class = c("quarn_error_model_changed", "quarn_error_model"),
      call = call
    )
  }
}

# More threads than this is a slip: each one is started up front and spins
# while it waits. The native side refuses more as well.
max_threads <- 8192L

check_threads <- function(threads, call) {
  check_count(threads, call = call)
  if (threads > max_threads) {
    quarn_abort(
      c(
        sprintf("`threads` must be at most %d, not %s.", max_threads, format(threads)),
        i = "Leave it `NULL` for the runtime's default of one thread per core."
      ),
      class = "quarn_error_argument",
      call = call
    )
  }
}

# The path made absolute but not resolved: a model that is a symbolic link (as
# in the Hugging Face cache) finds its data files beside the link, not beside
# what it links to.
check_model_file <- function(model, call = NULL) {
  path <- absolute_path(path.expand(model))
  if (dir.exists(path)) {
    quarn_abort(
      c(
        sprintf("`model` must be a model file, but '%s' is a folder.", model),
        i = "Give the path of the .onnx file inside it."
      ),
      class = "quarn_error_model",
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
      class = "quarn_error_model",
      call = call
    )
  }
  path
}

absolute_path <- function(path) {
  if (is_absolute_path(path)) path else file.path(getwd(), path)
}

check_log_level_option <- function(call = NULL) {
  level <- getOption("quarn.log_level")
  levels <- c("verbose", "info", "warning", "error", "fatal")
  if (!is.null(level) && !(is.character(level) && length(level) == 1 && level %in% levels)) {
    quarn_abort(
      c(
        sprintf(
          "The option `quarn.log_level` must be one of %s, not %s.",
          paste0('"', levels, '"', collapse = ", "), describe_type(level)
        ),
        i = "Set it with `options(quarn.log_level = \"error\")`, or unset it."
      ),
      class = "quarn_error_argument",
      call = call
    )
  }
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
#'   * `optional` (inputs only): whether the model runs without the input;
#'   * `dim_names`: a list of character vectors, one name per dimension, as
#'     the model file gives them (such as `"batch"`), `NA` for a dimension it
#'     doesn't name; `NULL` for non-tensors. See [onnx_model_info()].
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
      class = "quarn_error_argument",
      call = call
    )
  }
}

#' @export
print.quarn_session <- function(x, ...) {
  cat("<quarn_session>\n")
  cat("Model:    ", x$model, "\n", sep = "")
  cat(model_info_lines(x$info), sep = "")
  cat("Provider: ", x$provider, "\n", sep = "")
  # A session open here is open in the loaded runtime, which need not be the one it
  # was made with: a restored session reopens in whichever runtime is loaded.
  open <- is_open_here(x)
  cat("Runtime:  ", if (open) {
    paste("ONNX Runtime", onnx_version())
  } else {
    sprintf("none here (made with ONNX Runtime %s)", x$runtime_version)
  }, "\n", sep = "")
  cat("Open:     ", if (open) {
    "yes, in this process"
  } else {
    "no, reopens from the model file when used"
  }, "\n", sep = "")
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
    shape = vapply(seq_len(nrow(table)), function(row) {
      format_shape(table$shape[[row]], table$dim_names[[row]])
    }, character(1)),
    stringsAsFactors = FALSE
  )
  if (!is.null(table$optional)) {
    shown$optional <- ifelse(table$optional, "yes", "no")
  }
  lines <- utils::capture.output(print(shown, row.names = FALSE, right = FALSE))
  # print() sets every line off by one space; two are wanted.
  cat(paste0(" ", trimws(lines, "right")), sep = "\n")
}

# An open size shows the dimension's name where the model gives one.
format_shape <- function(shape, dim_names = NULL) {
  if (is.null(shape)) {
    return("")
  }
  dims <- ifelse(is.na(shape), "?", as.character(shape))
  if (length(dim_names) == length(shape)) {
    named <- is.na(shape) & !is.na(dim_names)
    dims[named] <- dim_names[named]
  }
  paste0("[", paste(dims, collapse = ", "), "]")
}
