#' Errors and messages from quarn
#'
#' @description
#' Every error that quarn's functions raise is a condition of class
#' `quarn_error` and of one subclass that says what went wrong, so that code
#' can catch the ones it can handle with [tryCatch()]:
#'
#' * `quarn_error_argument`: an argument or an option has the wrong type or
#'   value.
#' * `quarn_error_load`: ONNX Runtime can't be found, or what was found can't
#'   be loaded.
#' * `quarn_error_not_loaded`: no ONNX Runtime is loaded.
#' * `quarn_error_runtime_version`: the loaded ONNX Runtime is too old for
#'   sessions.
#' * `quarn_error_model`: the model file, or an external data file it names,
#'   can't be read.
#' * `quarn_error_model_changed` (also a `quarn_error_model`): a session used in
#'   a new process, or after its runtime was unloaded, can't open its model
#'   again because the file is gone or has changed.
#' * `quarn_error_session_closed`: the session can no longer be used (its
#'   runtime was unloaded while a call was using it). Open the model again
#'   with [onnx_session()].
#' * `quarn_error_input`: the inputs don't fit the model.
#' * `quarn_error_output`: the outputs asked for don't exist or can't be
#'   returned.
#' * `quarn_error_runtime`: ONNX Runtime reported a failure. The message is
#'   the runtime's own.
#' * `quarn_error_interrupted`: Ctrl-C stopped a run or the opening of a model
#'   at a moment R couldn't take the interrupt (interrupts held off, or another
#'   program's handler had SIGINT). When R can take it, R's own `interrupt`
#'   condition is signalled instead.
#' * `quarn_error_install`: a runtime can't be downloaded or installed.
#'
#' Errors that begin in quarn's native code keep its text, which is also in
#' the condition's field `native_message`.
#'
#' @section ONNX Runtime's log:
#' ONNX Runtime logs what it finds worth saying, such as initializers a model
#' never uses. quarn relays each line as a message of class
#' `quarn_runtime_log` when the call that caused it returns (or fails), so
#' [suppressMessages()] silences them and message handlers see them. Besides
#' the message, such a condition has the fields `severity` (`"verbose"`,
#' `"info"`, `"warning"`, `"error"` or `"fatal"`), `category`, `logid` and
#' `code_location`.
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

format_bullets <- function(message) {
  marks <- names(message) %||% rep("", length(message))
  prefix <- c(i = "i ", x = "x ", "*" = "* ")[marks]
  prefix[is.na(prefix)] <- ""
  prefix[1] <- ""
  paste0(prefix, message, collapse = "\n")
}

# Native errors ------------------------------------------------------------------

# The native routines fail with plain errors that carry no call. Every call into them
# goes through here, which re-raises such an error as a quarn_error: of the subclass
# its text says, with the user's call, the native text as its core and advice on what
# to do next. `session` is the session object the call uses; `doing` completes "ONNX
# Runtime failed to ..." for the runtime's own failures. A calling handler costs far
# less than tryCatch(), which matters on the run path.
#
# `retry`, given for a call on a session, is how to make the call again when the
# native side refuses it for a reason the retry can mend: by default a stale session
# (restored elsewhere, or whose runtime was unloaded and perhaps another loaded since
# it was opened), which the retry opens anew; `retry_if(error, session)` says which
# errors those are. The retry's value is returned from here. Only that rare path pays:
# the common one has no extra check before the call.
with_native_errors <- function(expr, call, session = NULL, doing = NULL, retry = NULL,
                               retry_if = is_stale_session_error) {
  frame <- environment()
  withCallingHandlers(expr, error = function(e) {
    if (inherits(e, "quarn_error")) {
      return()
    }
    if (!is.null(retry) && retry_if(e, session)) {
      # Errors of the second attempt are raised in the handler, below this one, so
      # they are classified by a handler of their own.
      value <- with_native_errors(retry(), call, session = session, doing = doing)
      do.call("return", list(value), envir = frame)
    }
    stop(native_error(e, call, session, doing))
  })
}

# The native errors of a session whose runtime was unloaded since it was opened.
is_stale_session_error <- function(error, session) {
  text <- conditionMessage(error)
  !is.null(session) && !is_cleared_handle(session$live$handle) &&
    (startsWith(text, "ONNX Runtime not loaded.") ||
      grepl("handle belongs to an ONNX Runtime that has been unloaded", text, fixed = TRUE) ||
      startsWith(text, "This session handle was made in another process."))
}

native_error <- function(error, call, session = NULL, doing = NULL) {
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
  quarn_error(message, class, call = call, native_message = text, parent = error)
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
  if (is.null(model)) {
    "Open the model again with `onnx_session()`."
  } else {
    sprintf("Open the model again with `onnx_session(\"%s\")`.", model)
  }
}

lower_first <- function(x) paste0(tolower(substr(x, 1, 1)), substring(x, 2))
