# Runs `expr` in a fresh R process with quarn attached and returns its value as
# character. For what only a new process shows: the state at start-up, preloaded
# libraries, crashes that must not happen. A process that runs past `timeout`
# seconds is stopped, and that is an error too. `address_space_kb` limits the process's
# address space (ulimit -v; not on Windows).
callr_quarn <- function(expr, env = character(), timeout = 0, address_space_kb = NULL) {
  script <- tempfile(fileext = ".R")
  result <- tempfile(fileext = ".rds")
  on.exit(unlink(c(script, result)))
  lib_paths <- deparse(.libPaths())
  writeLines(c(
    sprintf(".libPaths(%s)", paste(lib_paths, collapse = "")),
    "suppressPackageStartupMessages(library(quarn))",
    "attach(asNamespace('quarn'), name = 'quarn_internals', warn.conflicts = FALSE)",
    sprintf("value <- local(%s)", paste(deparse(expr), collapse = "\n")),
    sprintf("saveRDS(value, %s)", deparse(result))
  ), script)
  rscript <- file.path(R.home("bin"), "Rscript")
  env <- if (length(env)) paste0(names(env), "=", env) else character()
  command <- rscript
  args <- c("--vanilla", script)
  if (!is.null(address_space_kb)) {
    command <- "sh"
    args <- c("-c", shQuote(paste("ulimit -v", format(address_space_kb, scientific = FALSE),
                                  "&& exec", shQuote(rscript), "--vanilla", shQuote(script))))
  }
  output <- suppressWarnings(system2(command, args, env = env,
                                     stdout = TRUE, stderr = TRUE, timeout = timeout))
  status <- attr(output, "status")
  if (!is.null(status) && status != 0) {
    stop("The R process failed (status ", status, "):\n", paste(output, collapse = "\n"),
         call. = FALSE)
  }
  value <- readRDS(result)
  if (is.character(value) || is.null(names(value))) value else vapply(value, as.character, "")
}

# Valgrind preloads its own libraries into the program it runs.
running_under_valgrind <- function() {
  grepl("vgpreload", Sys.getenv("LD_PRELOAD"), fixed = TRUE)
}

# tools/check-sanitizers preloads AddressSanitizer, whose shadow memory takes terabytes
# of address space.
running_under_asan <- function() {
  grepl("libasan", Sys.getenv("LD_PRELOAD"), fixed = TRUE)
}
