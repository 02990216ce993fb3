# The conditions quarn signals: every error from an exported function is a classed
# quarn_error with the user's call, and the runtime's log reaches R as messages.

restore <- function(x) {
  path <- withr::local_tempfile(fileext = ".rds")
  saveRDS(x, path)
  readRDS(path)
}

# The error `expr` raises, or a failure when it raises none.
error_of <- function(expr) {
  err <- tryCatch(expr, error = identity)
  if (!inherits(err, "error")) {
    stop("no error was raised by ", deparse1(substitute(expr)), call. = FALSE)
  }
  err
}

expect_quarn_error <- function(err, class, fn, label) {
  # A subclass first (perhaps several, most specific first), then the common classes.
  classes <- class(err)
  expect_true(class %in% classes && all(startsWith(head(classes, -3), "quarn_error_")) &&
                identical(tail(classes, 3), c("quarn_error", "error", "condition")),
              label = paste(label, "has class", class))
  call <- conditionCall(err)
  expect_true(is.call(call) && identical(call[[1]], as.name(fn)),
              label = paste(label, "names", fn, "as its call"))
}

test_that("every error from an exported function is a classed quarn_error naming it", {
  local_runtime()
  model <- model_identity("float")
  session <- onnx_session(model)
  int_session <- onnx_session(model_identity("int32"))
  huge <- onnx_session(model_huge_dim())
  forged <- session
  forged$live <- 1
  gone <- onnx_session(model_identity("float"))
  unlink(gone$model)
  folder <- withr::local_tempdir()
  not_runtime <- withr::local_tempfile(fileext = ".so", lines = "not a library")
  other_version <- setdiff(c("1.30.0", "1.25.1"), main_runtime_version())[[1]]

  cases <- list(
    list(quote(onnx_load(1)), "quarn_error_argument", "onnx_load"),
    list(quote(onnx_load(file.path(folder, "none.so"))), "quarn_error_load", "onnx_load"),
    list(quote(onnx_load(test_runtime_path(other_version))), "quarn_error_load", "onnx_load"),
    list(quote(onnx_session(file.path(folder, "none.onnx"))), "quarn_error_model", "onnx_session"),
    list(quote(onnx_session(folder)), "quarn_error_model", "onnx_session"),
    list(quote(onnx_session(model, threads = 0)), "quarn_error_argument", "onnx_session"),
    list(quote(onnx_session(model_random_bytes())), "quarn_error_model", "onnx_session"),
    list(quote(onnx_session(model_unknown_op())), "quarn_error_runtime", "onnx_session"),
    list(quote(onnx_session(model, provider = "nope")), "quarn_error_runtime", "onnx_session"),
    list(quote(onnx_session(model_external(locations = "../outside.bin"))), "quarn_error_model", "onnx_session"),
    list(quote(withr::with_options(list(quarn.log_level = "loud"), onnx_session(model))),
         "quarn_error_argument", "onnx_session"),
    list(quote(onnx_inputs("model.onnx")), "quarn_error_argument", "onnx_inputs"),
    list(quote(onnx_outputs(NULL)), "quarn_error_argument", "onnx_outputs"),
    list(quote(onnx_run(list(), 1)), "quarn_error_argument", "onnx_run"),
    list(quote(onnx_run(forged, 1)), "quarn_error_argument", "onnx_run"),
    list(quote(onnx_run(session, matrix(1, 1))), "quarn_error_input", "onnx_run"),
    list(quote(onnx_run(session, "a")), "quarn_error_input", "onnx_run"),
    # The native side finds these two.
    list(quote(onnx_run(int_session, c(1, Inf))), "quarn_error_input", "onnx_run"),
    list(quote(onnx_run(session, c(1L, NA))), "quarn_error_input", "onnx_run"),
    list(quote(onnx_run(session, 1, outputs = "z")), "quarn_error_output", "onnx_run"),
    list(quote(onnx_run(huge, c(1, 2))), "quarn_error_runtime", "onnx_run"),
    list(quote(onnx_run(restore(gone), 1)), "quarn_error_model_changed", "onnx_run"),
    list(quote(predict(session, 1, type = "prob")), "quarn_error_argument", "predict"),
    list(quote(predict(restore(gone), 1)), "quarn_error_model_changed", "predict"),
    list(quote(quarn_example("nope")), "quarn_error_argument", "quarn_example"),
    list(quote(onnx_install(version = "latest")), "quarn_error_argument", "onnx_install"),
    list(quote(onnx_install(dir = folder, url = file.path(folder, "none.tgz"))),
         "quarn_error_install", "onnx_install"),
    list(quote(onnx_install(dir = folder, url = not_runtime)), "quarn_error_install", "onnx_install")
  )
  for (case in cases) {
    label <- deparse1(case[[1]])
    expect_quarn_error(error_of(eval(case[[1]])), case[[2]], case[[3]], label)
  }

  # Sessions whose runtime was unloaded, before and after a new load.
  onnx_unload()
  expect_quarn_error(error_of(onnx_runtime_version()), "quarn_error_not_loaded",
                     "onnx_runtime_version", "unloaded")
  # Sessions kept across an unload open their model again, loading a runtime if need be.
  withr::with_envvar(c(QUARN_RUNTIME = test_runtime_path()), {
    expect_equal(onnx_run(session, 1)$y, array(1))
  })
  onnx_unload()
  expect_quarn_error(error_of(withr::with_envvar(c(QUARN_RUNTIME = "/nowhere"), predict(session, 1))),
                     "quarn_error_load", "predict", "unloaded, no runtime to be found")
  local_runtime()

  # A runtime too old for sessions.
  local_no_runtime()
  onnx_load(test_runtime_path("1.24.3"))
  withr::defer(onnx_unload())
  expect_quarn_error(error_of(onnx_session(model)), "quarn_error_runtime_version",
                     "onnx_session", "1.24.3")
})

test_that("native errors keep the native text and say what to do next", {
  local_runtime()
  model <- model_identity("float")
  session <- onnx_session(model)
  scrub <- function(x) gsub("[^ '\"]*/file[0-9a-f]+\\.onnx", "<model>", x)
  changed <- onnx_session(model_identity("float"))
  saved <- restore(changed)
  model_identity("int32", path = changed$model)
  Sys.setFileTime(changed$model, changed$fingerprint$mtime + 3600)
  gone <- restore(onnx_session(model_identity("float")))
  unlink(gone$model)
  scrub_times <- function(x) gsub("(modified|now:) [0-9-]+ [0-9:]+ [A-Z+0-9-]+", "\\1 <time>", scrub(x))
  expect_snapshot(error = TRUE, transform = scrub_times, {
    onnx_run(saved, 1)
    onnx_run(gone, 1)
    onnx_run(session, c(1L, NA))
    onnx_run(onnx_session(model_identity("int32")), 2^31)
  })

  # The runtime's own texts vary between its versions: they follow a headline.
  err <- error_of(onnx_run(onnx_session(model_huge_dim()), c(1, 2)))
  expect_match(err$native_message, "^Got invalid dimensions for input: x")
  expect_equal(conditionMessage(err),
               paste0("ONNX Runtime failed to run the model.\nx ", err$native_message))
  refused <- model_unknown_op()
  err <- error_of(onnx_session(refused))
  expect_match(err$native_message, "NoSuchOp", fixed = TRUE)
  expect_equal(conditionMessage(err), paste0(
    "ONNX Runtime failed to open the model '", refused, "'.\nx ", err$native_message
  ))

  onnx_unload()
  expect_snapshot(
    withr::with_envvar(c(QUARN_RUNTIME = "/nowhere"), onnx_run(session, 1)),
    error = TRUE, transform = scrub
  )
  local_runtime()
  expect_equal(onnx_run(session, 1)$y, array(1))
})

# The runtime's log ----------------------------------------------------------------

test_that("the runtime's warnings arrive as messages when the call returns", {
  local_runtime()
  model <- model_optional_input()
  msg <- expect_message(onnx_session(model), class = "quarn_runtime_log")
  expect_match(conditionMessage(msg), "^ONNX Runtime warning: Initializer bias appears in graph inputs")
  expect_equal(msg$severity, "warning")
  expect_type(msg$code_location, "character")
  expect_silent(suppressMessages(onnx_session(model)))
  captured <- capture.output(invisible(onnx_session(model)), type = "message")
  expect_match(captured, "Initializer bias appears in graph inputs", all = FALSE)

  # The level of the sessions created from then on.
  withr::with_options(list(quarn.log_level = "error"), expect_silent(onnx_session(model)))
  verbose <- withr::with_options(list(quarn.log_level = "verbose"), {
    lines <- list()
    withCallingHandlers(
      onnx_session(model_identity()),
      quarn_runtime_log = function(m) {
        lines[[length(lines) + 1]] <<- m
        invokeRestart("muffleMessage")
      }
    )
    lines
  })
  expect_true(any(vapply(verbose, function(m) m$severity %in% c("verbose", "info"), TRUE)))
  expect_message(onnx_session(model), class = "quarn_runtime_log")
})

# Every condition `expr` signals, in order, up to and including its error.
conditions_of <- function(expr) {
  seen <- list()
  tryCatch(
    withCallingHandlers(expr, condition = function(c) seen[[length(seen) + 1]] <<- c),
    error = function(e) NULL
  )
  seen
}

test_that("a failing call signals its error alone, carrying the runtime's lines", {
  local_runtime()
  add <- onnx_session(model_add())
  # The runtime logs the failure of the kernel it ran, in the words of the error it
  # returns: the line is kept but not shown again.
  cases <- list(
    run = list(
      quote(onnx_run(add, list(x = c(1, 2), y = c(1, 2, 3)))),
      "Attempting to broadcast an axis", shown = FALSE
    ),
    predict = list(
      quote(predict(add, list(x = c(1, 2), y = c(1, 2, 3)))),
      "Attempting to broadcast an axis", shown = FALSE
    ),
    # The runtime logs which library it could not load, which its error leaves out.
    provider = list(
      quote(onnx_session(model_identity(), provider = "cuda")),
      "libonnxruntime_providers_shared", shown = TRUE
    )
  )
  for (name in names(cases)) {
    case <- cases[[name]]
    seen <- conditions_of(eval(case[[1]]))
    expect_length(seen, 1)
    err <- seen[[1]]
    expect_s3_class(err, "quarn_error_runtime")
    expect_true(length(err$log) >= 1, label = name)
    for (line in err$log) expect_s3_class(line, "quarn_runtime_log")
    texts <- vapply(err$log, conditionMessage, "")
    expect_match(texts, case[[2]], fixed = TRUE, all = FALSE, label = name)
    expect_match(texts, "^ONNX Runtime error: ", label = name)
    if (case$shown) {
      expect_match(conditionMessage(err), paste0(
        "\nCaused by ONNX Runtime's log:\n\\* error: [^\n]*", case[[2]]
      ), label = name)
    } else {
      expect_identical(conditionMessage(err), err$message, label = name)
    }
  }
  # Errors of runs the runtime logged nothing about have an empty log.
  expect_identical(error_of(onnx_run(onnx_session(model_huge_dim()), c(1, 2)))$log, list())
})

test_that("the lines of a failing call stay in order and capped, and show a few", {
  local_fake_runtime()
  onnx_create_env()
  fake_log("why it failed")
  fake_log("again and again", count = 1500L)
  fake_fail("CreateSession", message = "it failed")
  seen <- conditions_of(onnx_session(model_identity()))
  expect_length(seen, 1)
  err <- seen[[1]]
  texts <- vapply(err$log, conditionMessage, "")
  expect_length(texts, 1001)
  expect_equal(texts[c(1, 2, 1000, 1001)], c(
    "ONNX Runtime warning: why it failed\n",
    rep("ONNX Runtime warning: again and again\n", 2),
    "ONNX Runtime warning: 501 more lines were dropped: no more than 1000 wait at a time.\n"
  ))
  expect_equal(conditionMessage(err), paste(
    err$message,
    "Caused by ONNX Runtime's log:",
    "* warning: why it failed",
    paste(rep("* warning: again and again", 4), collapse = "\n"),
    "* ... and 996 more, in the error's field `log`.",
    sep = "\n"
  ))
})

test_that("no runtime line reaches stderr behind R's back", {
  script <- withr::local_tempfile(fileext = ".R")
  writeLines(c(
    sprintf(".libPaths(%s)", paste(deparse(.libPaths()), collapse = "")),
    "suppressPackageStartupMessages(library(quarn))",
    sprintf("onnx_load(%s)", deparse(test_runtime_path())),
    sprintf("s <- suppressMessages(onnx_session(%s))", deparse(model_optional_input())),
    sprintf("f <- suppressMessages(onnx_session(%s))", deparse(model_huge_dim())),
    "try(suppressMessages(onnx_run(f, c(1, 2))), silent = TRUE)",
    "cat('done\\n')"
  ), script)
  out <- system2(file.path(R.home("bin"), "Rscript"), c("--vanilla", script),
                 stdout = TRUE, stderr = TRUE)
  expect_equal(out, "done")
})

test_that("lines logged on any thread wait for the end of the call, in order", {
  local_fake_runtime()
  session <- new_session(model_identity())
  fake_log("from R's thread")
  fake_log("from another thread", count = 2L, on_thread = TRUE)
  seen <- list()
  count <- withCallingHandlers(
    onnx_session_input_count(session),
    quarn_runtime_log = function(m) {
      seen[[length(seen) + 1]] <<- m
      invokeRestart("muffleMessage")
    }
  )
  expect_equal(count, 2L)
  expect_equal(vapply(seen, conditionMessage, ""), c(
    "ONNX Runtime warning: from R's thread\n",
    rep("ONNX Runtime warning: from another thread\n", 2)
  ))
  expect_equal(seen[[1]][c("severity", "category", "logid", "code_location")],
               list(severity = "warning", category = "fake", logid = "quarn",
                    code_location = "fake_ort.c:1"))
  # Relayed once.
  expect_silent(onnx_session_input_count(session))
})

test_that("lines come before the runtime failure they explain, and their number is capped", {
  local_fake_runtime()
  env <- onnx_create_env()
  fake_log("why it failed")
  fake_fail("CreateSession", message = "it failed")
  order <- character()
  tryCatch(
    withCallingHandlers(
      new_session(model_identity(), env = env),
      quarn_runtime_log = function(m) {
        order <<- c(order, "log")
        invokeRestart("muffleMessage")
      }
    ),
    error = function(e) order <<- c(order, conditionMessage(e))
  )
  expect_equal(order, c("log", "it failed"))

  fake_log("again and again", count = 1500L)
  messages <- character()
  withCallingHandlers(
    onnx_create_env(),
    quarn_runtime_log = function(m) {
      messages <<- c(messages, conditionMessage(m))
      invokeRestart("muffleMessage")
    }
  )
  expect_length(messages, 1001)
  expect_equal(messages[[1001]], paste(
    "ONNX Runtime warning: 500 more lines were dropped:",
    "no more than 1000 wait at a time.\n"
  ))
})

test_that("a handler that leaves while lines are relayed leaves nothing behind", {
  local_fake_runtime()
  session <- new_session(model_identity())
  fake_log("first", count = 3L)
  got <- tryCatch(onnx_session_input_names(session), message = function(m) "left")
  expect_equal(got, "left")
  expect_silent(expect_equal(onnx_session_input_names(session), c("a", "b")))
  rm(session)
  gc()
  expect_equal(fake_live()[["Session"]], 0L)
})
