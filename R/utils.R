`%||%` <- function(x, y) if (is.null(x)) y else x

# Names every element "x", for the bullets of format_bullets().
set_names_x <- function(x) {
  names(x) <- rep("x", length(x))
  x
}

# Backticked, comma-separated names for messages; long lists are cut short.
format_names <- function(x, max = 10) {
  x <- paste0("`", x, "`")
  if (length(x) > max) {
    x <- c(x[seq_len(max)], sprintf("and %d more", length(x) - max))
  }
  paste(x, collapse = ", ")
}

# What a value is, for "must be ..., not ..." messages.
describe_type <- function(x) {
  if (is.null(x)) {
    return("NULL")
  }
  if (is.factor(x)) {
    return("a factor")
  }
  if (is.data.frame(x)) {
    return("a data frame")
  }
  if (is.atomic(x) && length(x) == 1 && is.null(dim(x))) {
    if (is.na(x)) {
      return("`NA`")
    }
    return(switch(typeof(x),
      logical = if (x) "`TRUE`" else "`FALSE`",
      integer = ,
      double = paste("the number", format(x)),
      character = if (nzchar(x)) sprintf("the string \"%s\"", x) else "the empty string \"\"",
      paste("a", typeof(x), "value")
    ))
  }
  if (is.atomic(x)) {
    kind <- switch(typeof(x),
      logical = "a logical",
      integer = "an integer",
      double = "a double",
      character = "a character",
      complex = "a complex",
      raw = "a raw",
      paste("a", typeof(x))
    )
    return(paste(kind, if (is.null(dim(x))) "vector" else "array"))
  }
  if (is.list(x)) {
    return("a list")
  }
  if (is.function(x)) {
    return("a function")
  }
  paste0("a <", class(x)[1], "> object")
}

# Argument checks ----------------------------------------------------------------

check_string <- function(x, arg = deparse(substitute(x)), call = sys.call(-1)) {
  if (!is.character(x) || length(x) != 1 || is.na(x) || !nzchar(x)) {
    quarn_abort(
      sprintf("`%s` must be a single non-empty string, not %s.", arg, describe_type(x)),
      class = "quarn_error_argument",
      call = call
    )
  }
}

check_optional_string <- function(x, arg = deparse(substitute(x)), call = sys.call(-1)) {
  if (!is.null(x)) check_string(x, arg = arg, call = call)
}

check_count <- function(x, arg = deparse(substitute(x)), call = sys.call(-1)) {
  ok <- is.numeric(x) && length(x) == 1 && !is.na(x) && x >= 1 &&
    x == trunc(x) && x <= .Machine$integer.max
  if (!ok) {
    quarn_abort(
      sprintf("`%s` must be a whole number of at least 1, not %s.", arg, describe_type(x)),
      class = "quarn_error_argument",
      call = call
    )
  }
}

# match.arg() with a message that lists the choices.
check_choice <- function(x, choices, arg = deparse(substitute(x)), call = sys.call(-1)) {
  if (identical(x, choices)) {
    return(choices[1])
  }
  if (!is.character(x) || length(x) != 1 || is.na(x) || !x %in% choices) {
    shown <- if (is.character(x) && length(x) == 1) sprintf('"%s"', x) else describe_type(x)
    quarn_abort(
      sprintf(
        "`%s` must be one of %s, or \"%s\", not %s.", arg,
        paste0('"', choices[-length(choices)], '"', collapse = ", "), choices[length(choices)], shown
      ),
      class = "quarn_error_argument",
      call = call
    )
  }
  x
}

check_dots_empty <- function(..., call = sys.call(-1)) {
  if (...length() > 0) {
    dots <- names(list(...)) %||% rep("", ...length())
    dots[!nzchar(dots)] <- "..."
    quarn_abort(
      c(
        "`...` must be empty.",
        x = sprintf("Problematic arguments: %s.", format_names(dots)),
        i = "Did you misspell an argument name?"
      ),
      class = "quarn_error_argument",
      call = call
    )
  }
}

# Element types ------------------------------------------------------------------

# The name of each element type code the runtime reports; R/element-types.R holds the
# names, written from the native table.
type_name <- function(code) {
  known <- !is.na(code) & code >= 1 & code <= length(element_type_names)
  out <- rep(NA_character_, length(code))
  out[known] <- element_type_names[code[known]]
  unknown <- !is.na(code) & !known
  out[unknown] <- sprintf("unknown (%d)", code[unknown])
  out
}

# Paths ----------------------------------------------------------------------------

is_absolute_path <- function(path) {
  grepl("^(/|\\\\|[A-Za-z]:)", path)
}
