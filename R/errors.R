#' Errors and messages from quarn
#'
#' @description
#' Every error that quarn's functions raise is a condition of class
#' `quarn_error` and of one subclass that says what went wrong, so that code
#' can catch the ones it can handle with [tryCatch()]. Every message ends with
#' a hint on what to do next; the list below says the same for each class.
#'
#' @section Loading the runtime:
#' * `quarn_error_load`: ONNX Runtime can't be found, or what was found can't
#'   be loaded: the option `quarn.runtime` or the variable `QUARN_RUNTIME`
#'   names nothing, the search found no library, the file is not a shared
#'   library for this system, or a second runtime was asked for while one is
#'   loaded. Run [onnx_install()], point `QUARN_RUNTIME` at the library, or
#'   call [onnx_unload()] before switching.
#' * `quarn_error_not_loaded`: the call needs a loaded runtime and none is
#'   ([onnx_runtime_version()]). Call [onnx_load()].
#' * `quarn_error_runtime_version`: the runtime loaded is older than 1.25 and
#'   can't create sessions. Install a newer one with [onnx_install()] and load
#'   it in a new R session (or after [onnx_unload()]).
#'
#' @section Models and sessions:
#' * `quarn_error_model`: the model file, or an external data file it names,
#'   can't be found or read (a folder, a missing file, a data file outside the
#'   model's folder), or isn't a valid ONNX model (empty, cut short, another
#'   kind of file). Check the path, or download or export the model again.
#' * `quarn_error_model_changed` (also a `quarn_error_model`): a session used in
#'   a new process, or after its runtime was unloaded, can't open its model
#'   again because the file is gone or has changed (for a session that
#'   carries its model: because the copy written for it has changed). Put the
#'   file back where it was, or open the new one with [onnx_session()].
#' * `quarn_error_session_closed`: the session can no longer be used (its
#'   runtime was unloaded while a call was using it, or it is a bare copy
#'   without what it takes to open the model again). Open the model again with
#'   [onnx_session()]. quarn's native layer names the case of a session saved
#'   and restored `quarn_error_restored` on the way; the class raised, and the
#'   one to catch, is `quarn_error_session_closed`.
#'
#' @section Running:
#' * `quarn_error_input`: the inputs don't fit the model: a name it doesn't
#'   take, a missing input, the wrong number of dimensions or a fixed size
#'   that differs, a type quarn can't feed, missing values in integer or
#'   logical data. The message names the input and what the model declares;
#'   compare with [onnx_inputs()].
#' * `quarn_error_output`: the outputs asked for don't exist or can't be
#'   returned (a type quarn doesn't return, a non-tensor), or can't be put
#'   together from batches. Choose others with `outputs`; see
#'   [onnx_outputs()].
#' * `quarn_error_runtime`: ONNX Runtime reported a failure while opening or
#'   running a model; the message is the runtime's own, after what quarn was
#'   doing. It usually means the model and the data disagree in a way the
#'   model's declared inputs don't show, or the model needs something the
#'   runtime lacks (an operator, an execution provider).
#' * `quarn_error_interrupted`: Ctrl-C stopped a run or the opening of a model
#'   at a moment R couldn't take the interrupt (interrupts held off, or another
#'   program's handler had SIGINT). Nothing was returned; run the call again.
#'   When R can take it, R's own `interrupt` condition is signalled instead.
#' * `quarn_error_argument`: an argument or an option has the wrong type or
#'   value, or a session has been tampered with. The message says what is
#'   expected.
#'
#' @section Installing:
#' Every error of [onnx_install()] is a `quarn_error_install`; most also carry
#' one of these, more precise, classes. Nothing is installed when any of them
#' is raised, and the install folder is left as it was.
#' * `quarn_error_install` alone: the archive given as `url` doesn't exist.
#'   Check the path.
#' * `quarn_error_download`: the download failed. Check the connection or
#'   the proxy, or download the archive by other means and give its path as
#'   `url`.
#' * `quarn_error_archive`: the archive can't be read, isn't an ONNX Runtime
#'   release archive, or holds a library for another system. Use an official
#'   release archive for this machine, or download it again.
#' * `quarn_error_version` (also raised for a `version` below 1.25): the
#'   archive holds another version than the one asked for, or names more than
#'   one. Ask for the version it holds, or use the right archive.
#' * `quarn_error_platform`: ONNX Runtime publishes no release archive for this
#'   system and processor. Build or download a runtime for it and give its
#'   archive as `url`, or load a library you have with [onnx_load()].
#' * `quarn_error_install_dir`: `dir` is a file, or a folder that can't be
#'   created or written to, or the runtime's files couldn't be moved into
#'   place there. Give `dir` a folder you can write to.
#' * `quarn_error_install_exists`: the version is already installed in `dir`
#'   (use `force = TRUE` to replace it), or `dir/<version>` holds files quarn
#'   did not put there (quarn never replaces those: move them away).
#'
#' @section Native messages:
#' Errors that begin in quarn's native code keep its text, which is also in
#' the condition's field `native_message`.
#'
#' @section ONNX Runtime's log:
#' ONNX Runtime logs what it finds worth saying, such as initializers a model
#' never uses. quarn relays each line as a message of class
#' `quarn_runtime_log` when the call that caused it returns, so
#' [suppressMessages()] silences them and message handlers see them. Besides
#' the message, such a condition has the fields `severity` (`"verbose"`,
#' `"info"`, `"warning"`, `"error"` or `"fatal"`), `category`, `logid` and
#' `code_location`.
#'
#' Lines logged during a call that fails belong to its error: they are not
#' signalled, but kept in the error's field `log`, a list of such conditions
#' (empty when the runtime logged nothing), and the error's message ends with
#' those that add to what it says, as "Caused by ONNX Runtime's log" lines.
#' A failure so reaches a handler once, as one condition.
#'
#' The option `quarn.log_level` sets the least severe line relayed: one of
#' `"verbose"`, `"info"`, `"warning"` (the default), `"error"` or `"fatal"`. It
#' is read when a session is created and applies to the sessions created from
#' then on.
#'
#' @name quarn_conditions
#' @examples
#' result <- tryCatch(
#'   onnx_session("no-such-model.onnx"),
#'   quarn_error_model = function(e) conditionMessage(e)
#' )
#' result
NULL

# Signals a quarn_error of `class`. `message` is a headline followed by bullets,
# named as in rlang: "i" for hints, "x" for what went wrong, "*" for plain items.
quarn_abort <- function(message, class, call = NULL, ...) {
  stop(quarn_error(message, class, call = call, ...))
}

quarn_error <- function(message, class, call = NULL, ...) {
  structure(
    class = c(class, "quarn_error", "error", "condition"),
    list(message = format_bullets(message), call = call, ...)
  )
}

#' @export
conditionMessage.quarn_error <- function(c) {
  paste0(c$message, format_runtime_log(c$log, c$native_message))
}

# The lines the runtime logged about a failure, as "Caused by" lines below its message:
# those that add to what the error says (the runtime often logs the text of the failure
# it then returns), and no more than a few of them.
format_runtime_log <- function(log, said = NULL, most = 5L) {
  if (!length(log)) {
    return("")
  }
  lines <- vapply(log, function(line) {
    text <- sub("\n$", "", conditionMessage(line))
    # Without the "ONNX Runtime <severity>: " every relayed line starts with.
    substring(text, nchar(paste0("ONNX Runtime ", line$severity, ": ")) + 1L)
  }, "")
  severities <- vapply(log, function(line) as.character(line$severity), "")
  new <- if (is.null(said)) TRUE else !vapply(lines, grepl, TRUE, x = said, fixed = TRUE)
  if (!any(new)) {
    return("")
  }
  lines <- paste0(severities[new], ": ", lines[new])
  more <- length(lines) - most
  if (more > 0) {
    lines <- c(lines[seq_len(most)], sprintf("... and %d more, in the error's field `log`.", more))
  }
  paste0("\nCaused by ONNX Runtime's log:", paste0("\n* ", lines, collapse = ""))
}

format_bullets <- function(message) {
  marks <- names(message) %||% rep("", length(message))
  prefix <- c(i = "i ", x = "x ", "*" = "* ")[marks]
  prefix[is.na(prefix)] <- ""
  prefix[1] <- ""
  paste0(prefix, message, collapse = "\n")
}

# Native errors ------------------------------------------------------------------

# The native routines fail with plain errors that carry no call. Calls into them go
# through here, which re-raises such an error as a quarn_error: of the subclass its text
# says, with the user's call, the native text as its core and advice on what to do next.
# `session` is the session object the call uses; `doing` completes "ONNX Runtime failed
# to ..." for the runtime's own failures. (The run path catches its errors as values
# instead and explains them after they have unwound: see run_inputs().)
#
# The runtime's log lines (quarn_runtime_log messages, which the native routines signal
# as they return or fail) are held until the call ends: relayed as messages, in order,
# when it succeeds, and kept in the error's `log` field when it fails, so that a
# failure reaches the user once, as one condition.
with_native_errors <- function(expr, call, session = NULL, doing = NULL) {
  log <- list()
  value <- withCallingHandlers(
    expr,
    quarn_runtime_log = function(line) {
      log[[length(log) + 1L]] <<- line
      invokeRestart("muffleMessage")
    },
    error = function(e) {
      if (!inherits(e, "quarn_error")) {
        stop(native_error(e, call, session, doing, log))
      }
      if (length(log)) stop(with_log(e, log))
    }
  )
  relay_log(log)
  value
}

# `error` with the runtime's lines logged before it, ahead of any it holds already.
with_log <- function(error, log) {
  error$log <- c(log, error$log)
  error
}

relay_log <- function(log) {
  for (line in log) message(line)
}

# The native errors of a session whose runtime was unloaded since it was opened.
is_stale_session_error <- function(error, session) {
  text <- conditionMessage(error)
  !is.null(session) && !is_cleared_handle(session$live$handle) &&
    (startsWith(text, "ONNX Runtime not loaded.") ||
      grepl("handle belongs to an ONNX Runtime that has been unloaded", text, fixed = TRUE) ||
      startsWith(text, "This session handle was made in another process."))
}

native_error <- function(error, call, session = NULL, doing = NULL, log = list()) {
  text <- conditionMessage(error)
  class <- native_error_class(text)
  if (!is.null(session) && is_cleared_handle(session$live$handle)) {
    # Restored from a saved object: the runtime may not even be loaded in this process,
    # which is what the native side reports first.
    class <- "quarn_error_restored"
  }
  message <- switch(class,
    quarn_error_restored = c(
      "This session can't be used: it was saved and restored, and sessions don't survive that.",
      i = reopen_hint(session)
    ),
    quarn_error_not_loaded = if (is.null(session)) {
      c("ONNX Runtime not loaded.", i = "Call `onnx_load()` to load it, or `onnx_install()` to download it first.")
    } else {
      class <- "quarn_error_session_closed"
      c(
        "This session can't be used: its ONNX Runtime has been unloaded.",
        i = paste("Load a runtime with `onnx_load()`, then", lower_first(reopen_hint(session)))
      )
    },
    quarn_error_session_closed = c(text, i = reopen_hint(session)),
    quarn_error_argument = if (!is.null(session)) {
      c("`session` must be a session made by `onnx_session()`.", x = text)
    } else {
      text
    },
    quarn_error_input = c(text, i = if (startsWith(text, "NA values")) {
      "Replace the missing values, or leave out the rows that hold them."
    }),
    quarn_error_runtime = c(
      if (is.null(doing)) "ONNX Runtime reported a failure." else sprintf("ONNX Runtime failed to %s.", doing),
      x = text
    ),
    quarn_error_interrupted = c(
      if (is.null(doing)) text else sprintf("Ctrl-C stopped ONNX Runtime before it could %s.", doing),
      i = "R couldn't act on the interrupt at once, so it comes as this error. Nothing was returned."
    ),
    text
  )
  if (identical(class, "quarn_error_restored")) class <- "quarn_error_session_closed"
  quarn_error(message, class, call = call, native_message = text, parent = error, log = log)
}

# The fixed texts of the native layer and the subclass each stands for; any other text
# is the runtime's own.
native_error_classes <- c(
  "^ONNX Runtime not loaded\\." = "quarn_error_not_loaded",
  "^ONNX Runtime .* does not offer API version" = "quarn_error_runtime_version",
  "^bad_weak_ptr$" = "quarn_error_session_closed",
  "handle belongs to an ONNX Runtime that has been unloaded" = "quarn_error_session_closed",
  "^This session handle was made in another process\\." = "quarn_error_session_closed",
  "^Invalid input type, expected|^Expected (a session|an environment) handle" = "quarn_error_argument",
  "^Expected (string vector|single integer)|^`[a-z_]+` has [0-9]+ elements but" = "quarn_error_argument",
  "^The option `quarn.log_level`|^Thread count [0-9]+ is more than" = "quarn_error_argument",
  "^NA values are not supported|^Input (has|shape|must be|'.*' holds)" = "quarn_error_input",
  "^Unsupported input tensor type" = "quarn_error_input",
  "^Output has a dimension|^Unsupported output tensor type" = "quarn_error_output",
  "^Failed to read model file|^Model references external data" = "quarn_error_model",
  "^The call was stopped by Ctrl-C\\.$" = "quarn_error_interrupted"
)

native_error_class <- function(text) {
  for (pattern in names(native_error_classes)) {
    if (grepl(pattern, text)) {
      return(native_error_classes[[pattern]])
    }
  }
  "quarn_error_runtime"
}

# R gives back external pointers restored from a saved object with a null address.
is_cleared_handle <- function(handle) {
  typeof(handle) == "externalptr" && identical(handle, null_handle())
}

# A pointer with a null address, as every restored one has; made once.
null_handle <- function() {
  handle_cache$null %||% (handle_cache$null <- methods::new("externalptr"))
}
handle_cache <- new.env(parent = emptyenv())

reopen_hint <- function(session) {
  model <- if (is.character(session$model) && length(session$model) == 1) session$model
  if (is.null(model) || is.na(model)) {
    "Open the model again with `onnx_session()`."
  } else {
    sprintf("Open the model again with `onnx_session(\"%s\")`.", model)
  }
}

lower_first <- function(x) paste0(tolower(substr(x, 1, 1)), substring(x, 2))
