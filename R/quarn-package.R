#' @keywords internal
"_PACKAGE"

## usethis namespace: start
#' @useDynLib quarn, .registration = TRUE
## usethis namespace: end
NULL
