# Ctrl-C during a long run, in a child R process that receives a real SIGINT.

# Starts `code` in a new R process with quarn attached, the test runtime loaded and
# the helpers' models at hand; its output is read line by line. `stack_kb` limits the
# process's C stack. Skips the test where signals can't be sent this way.
start_quarn_process <- function(code, stack_kb = NULL) {
  skip_on_os("windows")
  skip_if_not_installed("processx")
  script <- tempfile(fileext = ".R")
  writeLines(c(
    sprintf(".libPaths(%s)", paste(deparse(.libPaths()), collapse = "")),
    "suppressPackageStartupMessages(library(quarn))",
    sprintf("invisible(onnx_load(%s))", deparse(test_runtime_path())),
    sprintf("source(%s)", deparse(normalizePath(test_path("helper-onnx-writer.R")))),
    sprintf("source(%s)", deparse(normalizePath(test_path("helper-models.R")))),
    code
  ), script)
  withr::defer(unlink(script), envir = parent.frame())
  rscript <- file.path(R.home("bin"), "Rscript")
  process <- if (is.null(stack_kb)) {
    processx::process$new(rscript, c("--vanilla", script), stdout = "|", stderr = "2>&1")
  } else {
    processx::process$new(
      "sh", c("-c", sprintf('ulimit -s %d && exec "$0" --vanilla "$1"', stack_kb), rscript, script),
      stdout = "|", stderr = "2>&1"
    )
  }
  withr::defer(process$kill(), envir = parent.frame())
  process
}

# A small library, built once, for code in a child process to look at SIGINT's
# disposition and to stand in for another library that takes SIGINT:
# install_counting_handler() puts a handler in front of the current one that counts
# the interrupts it sees and calls the one it found; install_owning_handler() one that
# only counts them; restore_handler() puts the one found back. It also evaluates an
# expression with R's interrupts held off, as R does for some of its own work.
# Returns the lines that load it in the child.
sigint_probe <- local({
  built <- NULL
  function() {
    if (is.null(built)) {
      dir <- tempfile("sigint-probe-")
      dir.create(dir)
      source <- file.path(dir, "sigint_probe.c")
      writeLines(c(
        "#include <signal.h>",
        "#include <stdio.h>",
        "#include <string.h>",
        "#include <Rinternals.h>",
        "extern Rboolean R_interrupts_suspended;",
        "static struct sigaction found;",
        "static volatile sig_atomic_t seen = 0;",
        "static int chain = 1;",
        "static void counting_handler(int signal) {",
        "  seen++;",
        "  if (chain && found.sa_handler != SIG_DFL && found.sa_handler != SIG_IGN)",
        "    found.sa_handler(signal);",
        "}",
        "static void put_in_front(int chaining) {",
        "  struct sigaction ours;",
        "  chain = chaining;",
        "  memset(&ours, 0, sizeof ours);",
        "  ours.sa_handler = counting_handler;",
        "  sigemptyset(&ours.sa_mask);",
        "  ours.sa_flags = SA_RESTART;",
        "  sigaction(SIGINT, &ours, &found);",
        "}",
        "SEXP install_counting_handler(void) { put_in_front(1); return R_NilValue; }",
        "SEXP install_owning_handler(void) { put_in_front(0); return R_NilValue; }",
        "SEXP eval_with_interrupts_suspended(SEXP expr, SEXP env) {",
        "  Rboolean old = R_interrupts_suspended;",
        "  R_interrupts_suspended = TRUE;",
        "  SEXP value = R_tryEvalSilent(expr, env, NULL);",
        "  R_interrupts_suspended = old;",
        "  return value;",
        "}",
        "SEXP restore_handler(void) {",
        "  sigaction(SIGINT, &found, NULL);",
        "  return R_NilValue;",
        "}",
        "SEXP interrupts_seen(void) { return ScalarInteger(seen); }",
        "SEXP sigint_action(void) {",
        "  struct sigaction current;",
        "  char text[64];",
        "  sigaction(SIGINT, NULL, &current);",
        "  snprintf(text, sizeof text, \"%p %#x\", (void*)current.sa_handler,",
        "           (unsigned)current.sa_flags);",
        "  return mkString(text);",
        "}"
      ), source)
      library <- file.path(dir, paste0("sigint_probe", .Platform$dynlib.ext))
      output <- suppressWarnings(system2(
        file.path(R.home("bin"), "R"), c("CMD", "SHLIB", "-o", library, source),
        stdout = TRUE, stderr = TRUE
      ))
      if (!file.exists(library)) stop("Can't build the SIGINT probe:\n", paste(output, collapse = "\n"))
      built <<- library
    }
    c(
      sprintf("dyn.load(%s)", deparse(built)),
      "probe <- function(name, ...) invisible(.Call(name, ..., PACKAGE = 'sigint_probe'))",
      "interrupt_self <- function() tryCatch({",
      "  tools::pskill(Sys.getpid(), tools::SIGINT)",
      "  Sys.sleep(5)",
      "  'missed'",
      "}, interrupt = function(e) 'R interrupted')"
    )
  }
})

# The next line the process writes, waiting at most `timeout` seconds; NA on timeout.
read_line_within <- function(process, timeout) {
  deadline <- Sys.time() + timeout
  while (Sys.time() < deadline) {
    process$poll_io(100)
    line <- process$read_output_lines(n = 1)
    if (length(line) == 1) return(line)
    if (!process$is_alive() && length(line) == 0) break
  }
  NA_character_
}

test_that("Ctrl-C stops a long run within a second and the session runs again", {
  process <- start_quarn_process(c(
    "session <- onnx_session(model_slow_loop(), threads = 1)",
    "cat('running\\n')",
    "result <- tryCatch(",
    "  onnx_run(session, list(n = 1e12, x = c(1, 2))),",
    "  interrupt = function(e) 'interrupted'",
    ")",
    "cat(if (is.character(result)) result else 'finished', '\\n')",
    "cat(onnx_run(session, list(n = 5, x = c(1, 2)))$y, '\\n')"
  ))
  expect_identical(read_line_within(process, 60), "running")
  Sys.sleep(1.5)
  sent <- Sys.time()
  process$interrupt()
  line <- read_line_within(process, 10)
  latency <- as.numeric(Sys.time() - sent, units = "secs")
  expect_identical(trimws(line), "interrupted")
  expect_lt(latency, 1)
  expect_identical(trimws(read_line_within(process, 30)), "6 7")
  process$wait(10000)
  expect_identical(process$get_exit_status(), 0L)
})

test_that("an interrupt that ends a script leaves no result and no crash", {
  process <- start_quarn_process(c(
    "session <- onnx_session(model_slow_loop(), threads = 2)",
    "cat('running\\n')",
    "result <- onnx_run(session, list(n = 1e12, x = 1))",
    "cat('not reached\\n')"
  ))
  expect_identical(read_line_within(process, 60), "running")
  Sys.sleep(1)
  process$interrupt()
  process$wait(5000)
  expect_false(process$is_alive())
  rest <- process$read_all_output_lines()
  expect_false("not reached" %in% rest)
  # Rscript leaves through the interrupt: not through a signal that kills it.
  expect_gte(process$get_exit_status(), 0L)
  expect_false(any(grepl("segfault|caught|terminate flag", rest)))
})

test_that("interrupts between runs are R's, and the runs after them still stop", {
  # The busy loop is interpreted R, which sees the interrupt through its own handler;
  # the run after it must find that handler back in place and step in front of it.
  # Sys.sleep() puts the handler it finds back with signal(), losing its flags.
  process <- start_quarn_process(c(
    "session <- onnx_session(model_slow_loop(), threads = 1)",
    "invisible(onnx_run(session, list(n = 5, x = 1)))",
    "Sys.sleep(0.1)",
    "cat('looping\\n')",
    "cat(tryCatch(repeat sum(1:10), interrupt = function(e) 'R interrupted'), '\\n')",
    "Sys.sleep(0.1)",
    "cat('running\\n')",
    "result <- tryCatch(onnx_run(session, list(n = 1e12, x = 1)), interrupt = function(e) 'run interrupted')",
    "cat(if (is.character(result)) result else 'finished', '\\n')"
  ))
  for (expected in c("R interrupted", "run interrupted")) {
    expect_match(read_line_within(process, 60), "looping|running")
    Sys.sleep(1)
    sent <- Sys.time()
    process$interrupt()
    expect_identical(trimws(read_line_within(process, 10)), expected)
    expect_lt(as.numeric(Sys.time() - sent, units = "secs"), 1)
  }
  process$wait(10000)
  expect_identical(process$get_exit_status(), 0L)
})

test_that("every call leaves SIGINT to what handled it before", {
  refused <- tempfile(fileext = ".onnx")
  writeBin(as.raw(1:64), refused)
  withr::defer(unlink(refused))
  # R's own handler first, then another library's in front of it.
  process <- start_quarn_process(c(
    sigint_probe(),
    "session <- onnx_session(model_slow_loop(), threads = 1)",
    "calls <- list(",
    "  session = function() onnx_session(model_slow_loop(), threads = 1),",
    sprintf("  refused_model = function() try(onnx_session(%s), silent = TRUE),", deparse(refused)),
    "  run = function() onnx_run(session, list(n = 3, x = 1)),",
    "  refused_run = function() try(onnx_run(session, list(n = 3, x = matrix(1, 2, 2))), silent = TRUE)",
    ")",
    "for (owner in c('R', 'library')) {",
    "  if (owner == 'library') probe('install_counting_handler')",
    "  for (call in names(calls)) {",
    "    before <- probe('sigint_action')",
    "    invisible(calls[[call]]())",
    "    cat(owner, call, identical(probe('sigint_action'), before), '\\n')",
    "  }",
    "}",
    "cat('done\\n')"
  ))
  process$wait(60000)
  lines <- trimws(process$read_all_output_lines())
  calls <- c("session", "refused_model", "run", "refused_run")
  expected <- paste(rep(c("R", "library"), each = 4), calls, "TRUE")
  expect_identical(lines, c(expected, "done"))
})

test_that("a handler installed after a run sees Ctrl-C, and R after it", {
  # A library puts its handler in front of R's after quarn's first run, and calls R's
  # from it; later one restores R's and is unloaded. Sys.sleep() leaves time for
  # anything that looks at SIGINT again after a while.
  process <- start_quarn_process(c(
    sigint_probe(),
    "session <- onnx_session(model_slow_loop(), threads = 1)",
    "invisible(onnx_run(session, list(n = 3, x = 1)))",
    "probe('install_counting_handler')",
    "Sys.sleep(0.2)",
    "invisible(onnx_run(session, list(n = 3, x = 1)))",
    "cat(interrupt_self(), probe('interrupts_seen'), '\\n')",
    # R's handler put itself back in front when it ran.
    "probe('install_counting_handler')",
    "cat('running\\n')",
    "result <- tryCatch(onnx_run(session, list(n = 1e12, x = 1)), interrupt = function(e) 'run interrupted')",
    "cat(if (is.character(result)) result else 'finished', probe('interrupts_seen'), '\\n')",
    "probe('install_counting_handler')",
    "Sys.sleep(0.2)",
    "invisible(onnx_run(session, list(n = 3, x = 1)))",
    "probe('restore_handler')",
    "dyn.unload(getLoadedDLLs()[['sigint_probe']][['path']])",
    "invisible(onnx_run(session, list(n = 3, x = 1)))",
    "cat(interrupt_self(), '\\n')"
  ))
  expect_identical(trimws(read_line_within(process, 60)), "R interrupted 1")
  expect_identical(read_line_within(process, 30), "running")
  Sys.sleep(1)
  process$interrupt()
  expect_identical(trimws(read_line_within(process, 10)), "run interrupted 2")
  expect_identical(trimws(read_line_within(process, 30)), "R interrupted")
  process$wait(10000)
  expect_identical(process$get_exit_status(), 0L)
})

test_that("a run stopped while R can't take the interrupt is a quarn_error_interrupted", {
  # Held off, R takes the interrupt once interrupts are allowed again; a handler that
  # keeps interrupts to itself never passes it on.
  process <- start_quarn_process(c(
    sigint_probe(),
    "session <- onnx_session(model_slow_loop(), threads = 1)",
    "long_run <- quote(tryCatch(onnx_run(session, list(n = 1e12, x = 1)), error = identity))",
    "headline <- function(e) strsplit(conditionMessage(e), '\\n')[[1]][1]",
    "cat('running\\n')",
    "later <- tryCatch({",
    "  error <- probe('eval_with_interrupts_suspended', long_run, globalenv())",
    "  Sys.sleep(5)",
    "  'and no interrupt'",
    "}, interrupt = function(e) 'then R interrupted')",
    "cat(class(error)[1], later, '\\n')",
    "cat(headline(error), '\\n')",
    "probe('install_owning_handler')",
    "cat('running\\n')",
    "error <- eval(long_run)",
    "cat(class(error)[1], probe('interrupts_seen'), '\\n')",
    "cat(headline(error), '\\n')"
  ))
  for (seen in c("then R interrupted", "1")) {
    expect_identical(read_line_within(process, 60), "running")
    Sys.sleep(1)
    process$interrupt()
    expect_identical(
      trimws(read_line_within(process, 10)), paste("quarn_error_interrupted", seen)
    )
    expect_identical(
      trimws(read_line_within(process, 10)),
      "Ctrl-C stopped ONNX Runtime before it could run the model."
    )
  }
  process$wait(10000)
  expect_identical(process$get_exit_status(), 0L)
})

# Functions f1 ... f`depth`, each calling the next and the last an Identity: the
# runtime inlines them by recursion, `depth` frames deep.
model_nested_functions <- function(depth, path = onnx_temp_path()) {
  local_function <- function(i) {
    body <- if (i == depth) {
      onnx_node("Identity", "x", "y")
    } else {
      onnx_node(paste0("f", i + 1), "x", "y", domain = "local")
    }
    # FunctionProto: name, input, output, node, opset_import, domain.
    c(
      pb_string(1, paste0("f", i)), pb_string(4, "x"), pb_string(5, "y"),
      pb_repeated(7, list(body)),
      pb_message(9, pb_int(2, 17)), pb_message(9, c(pb_string(1, "local"), pb_int(2, 1))),
      pb_string(10, "local")
    )
  }
  graph <- onnx_graph(
    onnx_node("f1", "x", "y", domain = "local"),
    inputs = list(tensor_value("x", "float", list(1))),
    outputs = list(tensor_value("y", "float", list(1)))
  )
  functions <- lapply(seq_len(depth), function(i) pb_message(25, local_function(i)))
  write_onnx(c(onnx_model(graph, opset = c(17, local = 1)), unlist(functions)), path)
}

test_that("a call after R jumped over a guard gives SIGINT back to R", {
  nested <- model_nested_functions(1000)
  # With a 1 MB stack, making this session overflows the C stack inside the runtime:
  # R recovers at its top level, jumping over every native frame. When the overflow
  # lands inside malloc, R's own recovery deadlocks on malloc's lock, which is R's
  # affair: that attempt is abandoned and another made.
  code <- c(
    sigint_probe(),
    "options(error = function() NULL)",
    "session <- onnx_session(model_slow_loop(), threads = 1)",
    "before <- probe('sigint_action')",
    sprintf("invisible(onnx_session(%s, threads = 1))", deparse(nested)),
    "cat('jumped\\n')",
    "invisible(onnx_run(session, list(n = 3, x = 1)))",
    "cat(identical(probe('sigint_action'), before), '\\n')",
    "cat(interrupt_self(), '\\n')",
    "cat(onnx_run(session, list(n = 3, x = 1))$y, '\\n')"
  )
  for (attempt in 1:6) {
    process <- start_quarn_process(code, stack_kb = 1024)
    repeat {
      line <- read_line_within(process, 30)
      if (is.na(line) || line == "jumped") break
    }
    if (identical(line, "jumped")) break
    process$kill()
  }
  expect_identical(line, "jumped")
  expect_identical(trimws(read_line_within(process, 30)), "TRUE")
  expect_identical(trimws(read_line_within(process, 30)), "R interrupted")
  expect_identical(trimws(read_line_within(process, 30)), "4")
})
