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
#' or folder given as the model or as a data file is reported as such. Data
#' files are mapped into memory while the session is created: another program
#' cutting one short meanwhile can end R with a bus error (SIGBUS), as ONNX
#' Runtime's own loader would.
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
#' @param model Path to an `.onnx` model file, or the model's bytes as a raw
#'   vector (such as `readBin(path, "raw", file.size(path))`), which the session
#'   carries (see "Sessions that carry their model").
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
#' @param carry Whether the session keeps the bytes of the model file, and of
#'   the external data files it names, so that it reopens where the files are
#'   not (see "Sessions that carry their model"). A model given as a raw vector
#'   is always carried.
#' @returns An object of class `quarn_session`: a list with the `model` path
#'   (made absolute, with its links kept as given; `NA` for a raw vector), the
#'   `provider`, the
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
#' The session remembers the model's absolute path (links kept), and the size
#' and an xxHash64 hash of the model file and of every external data file it
#' names (the whole file, at about the speed of reading it from memory): the
#' files must be at
#' the same paths, unchanged, where the session is reopened (on every machine
#' of a cluster), or the session refuses with an error of class
#' `quarn_error_model_changed`. `print()` tells whether a session is
#' open in the current process. See [quarn_parallel] for scoring in parallel.
#'
#' @section Sessions that carry their model:
#' With `carry = TRUE`, or a model given as a raw vector, the session keeps
#' the model's bytes, and those of the external data files the model names, and
#' they go wherever the session goes: a saved session reopens, and a worker
#' scores, where the model file is not, such as the nodes of a cluster that
#' share no file system. Wherever the session is opened, including where it is
#' made, the files are written once per R process to a private folder under
#' [tempdir()] (readable by the user only, and removed with it when R ends),
#' named by a hash of their contents, checked against the MD5 hashes the
#' session keeps, and opened from there.
#'
#' Carrying costs the model's size several times over: in memory in every copy
#' of the session (copies within one R process share it), in every file it is
#' saved to and every worker it is sent to (`parallel::parLapply()` and
#' `future` send it with each task), and on disk in each process that opens
#' it, beside the runtime's own copy. So sessions carry at most 1 GiB of files
#' unless the option `quarn.carry_limit` (in bytes) says otherwise; a larger
#' model is refused with an error of class `quarn_error_argument`.
#'
#' Only data files inside the model's folder are carried, under the rules
#' above: a model naming a file elsewhere is refused, as is a data file that is
#' empty, a folder, a named pipe or a device. A model given as a raw vector
#' has no folder, so it can't have external data files; one that names any is
#' refused with an error of class `quarn_error_model`. Its `model` field is
#' `NA`.
#' @seealso [onnx_inputs()] for the inputs and outputs a session has,
#'   [onnx_run()] to run it.
#' @export
#' @examplesIf quarn::onnx_runtime_available()
#' session <- onnx_session(quarn_example("iris.onnx"))
#' session
#'
#' # Fewer threads for a model that small.
#' onnx_session(quarn_example("iris.onnx"), threads = 1)
#'
#' # A session that takes its model along, for workers without the file.
#' carried <- onnx_session(quarn_example("iris.onnx"), carry = TRUE)
#' path <- quarn_example("iris.onnx")
#' onnx_session(readBin(path, "raw", file.size(path)))
onnx_session <- function(model, threads = NULL, optimization = c("all", "basic", "none"),
                         provider = "cpu", cache_dir = NULL, carry = FALSE) {
  call <- sys.call()
  if (!is.raw(model)) check_string(model)
  if (!is.null(threads)) check_threads(threads, call = call)
  optimization <- check_choice(optimization, c("all", "basic", "none"))
  check_string(provider)
  check_optional_string(cache_dir)
  check_flag(carry)

  if (is.raw(model)) {
    check_raw_model(model, call = call)
  } else {
    model <- check_model_file(model, call = call)
  }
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
  carried <- NULL
  if (is.raw(model)) {
    carried <- carried_files(list(model.onnx = model))
    recipe$model <- carried_model_path(carried, call = call)
    check_raw_model_self_contained(recipe$model, call = call)
    model <- NA_character_
  } else if (carry) {
    carried <- carried_files(read_carried_model(model, call = call))
    if (!identical(carried$hash[[1]], file_hash(model, file.size(model)))) {
      quarn_abort(
        sprintf("Can't carry '%s': it changed while it was read.", model),
        class = "quarn_error_model",
        call = call
      )
    }
    recipe$model <- carried_model_path(carried, call = call)
  }
  opened <- open_session(recipe, call = call)
  # Read once, after the runtime has accepted the model: a file this reader can't
  # parse only leaves the dimensions unnamed.
  info <- model_info_or_null(recipe$model)
  # Taken once the native layer has opened the files, so that it, not R, meets a pipe
  # or a device first.
  fingerprint <- session_fingerprint(recipe$model)
  # A carried session finds its model where its bytes are written, which is a
  # different folder in every process.
  if (!is.null(carried)) recipe$model <- NULL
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
      carried = carried,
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
# refused by the native run, which then reopens it (see run_inputs()).
session_handle <- function(session, call = NULL) {
  live <- session$live
  if (is.environment(live) && !is_cleared_handle(live$handle)) {
    return(live$handle)
  }
  reopen_session(session, call = call)
}

# A handle kept across an unload is still an address here; only the native side knows
# it is stale, and says so when asked. The run path doesn't ask first: it reopens when
# the run reports it (see run_inputs()).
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
  recipe <- session$recipe
  if (is.null(session$carried)) {
    check_model_unchanged(session$model, session$fingerprint, call = call)
  } else {
    recipe$model <- carried_model_path(session$carried, call = call)
  }
  opened <- open_session(recipe, call = call)
  live$handle <- opened$handle
  live$pid <- Sys.getpid()
  opened$handle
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
#' @examplesIf quarn::onnx_runtime_available()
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
  cat("Model:    ", carried_model_line(x), "\n", sep = "")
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
    if (is.null(x$carried)) "no, reopens from the model file when used" else "no, reopens from the bytes it carries when used"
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
