# onnx_session(), onnx_inputs(), onnx_outputs() and printing: what users see of
# a model, the runtime environment sessions share, and argument checks.

scrub_session <- function(x) {
  x <- gsub(paste0(tempdir(), "/[^/ ']+"), "<tmp>", x)
  x <- gsub(quarn_example("iris.onnx"), "<extdata>/iris.onnx", x, fixed = TRUE)
  x <- gsub(getwd(), "<wd>", x, fixed = TRUE)
  gsub("ONNX Runtime [0-9.]+", "ONNX Runtime <version>", x)
}

test_that("a session lists its inputs and outputs with readable types and NA for open sizes", {
  local_runtime()
  session <- onnx_session(quarn_example("iris.onnx"))
  expect_s3_class(session, "quarn_session")
  expect_equal(session$model, quarn_example("iris.onnx"))
  expect_equal(session$provider, "cpu")

  inputs <- onnx_inputs(session)
  expect_equal(inputs$name, "features")
  expect_equal(inputs$type, "float")
  expect_equal(inputs$shape, list(c(NA, 4L)))
  expect_equal(inputs$optional, FALSE)

  outputs <- onnx_outputs(session)
  expect_equal(names(outputs), c("name", "type", "shape", "dim_names"))
  expect_equal(outputs$name, c("probabilities", "label"))
  expect_equal(outputs$type, c("float", "int64"))
  expect_equal(outputs$shape, list(c(NA, 3L), NA_integer_))
})

test_that("every element type the runtime can hold in a session gets its name", {
  local_runtime()
  for (type in IDENTITY_TYPES) {
    session <- onnx_session(model_identity(type, shape = list(2L)))
    expect_equal(onnx_inputs(session)$type, type, label = type)
    expect_equal(onnx_outputs(session)$type, type, label = type)
  }
  # The runtime numbers these three apart from ONNX's TensorProto (float8e8m0 is 24
  # there); the names follow the runtime's numbering.
  for (type in c("float4e2m1", "uint2", "int2")) {
    session <- onnx_session(model_unused_input(type))
    expect_equal(onnx_inputs(session)$type, type, label = type)
  }
  expect_equal(type_name(c(1L, NA, 99L)), c("float", NA, "unknown (99)"))
})

test_that("shapes: sizes, open and unnamed dimensions, scalars, and non-tensors", {
  local_runtime()
  cases <- list(
    list(shape = list("batch", 3L, NA), expected = c(NA, 3L, NA)),
    list(shape = list(), expected = integer(0)),
    # The runtime reports an undeclared shape as rank 0.
    list(shape = NULL, expected = integer(0))
  )
  for (case in cases) {
    session <- onnx_session(model_identity("float", shape = case$shape))
    expect_identical(onnx_inputs(session)$shape[[1]], case$expected, label = format(case$shape))
  }

  sequence <- onnx_session(model_sequence("output"))
  expect_identical(onnx_outputs(sequence)$type, NA_character_)
  expect_identical(onnx_outputs(sequence)$shape, list(NULL))
})

test_that("printing shows the model, provider, and tables of inputs and outputs", {
  local_runtime()
  expect_snapshot(transform = scrub_session, {
    onnx_session(quarn_example("iris.onnx"))
    onnx_session(model_sequence("output"))
    onnx_session(model_no_inputs())
    onnx_session(model_add("int32"))
  })
})

test_that("printing shows the runtime a session is open in, not the one it was made with", {
  main <- main_runtime_version()
  other <- setdiff(c("1.30.0", "1.25.1"), main)[[1]]
  local_runtime(main)
  withr::defer(local_runtime(main))
  session <- onnx_session(model_identity())
  path <- withr::local_tempfile(fileext = ".rds")
  saveRDS(session, path)
  runtime_line <- function(session) {
    grep("^(Runtime|Open):", utils::capture.output(print(session)), value = TRUE)
  }
  expect_equal(runtime_line(session),
               c(paste("Runtime:  ONNX Runtime", main), "Open:     yes, in this process"))

  local_runtime(other)
  not_open <- c(sprintf("Runtime:  none here (made with ONNX Runtime %s)", main),
                "Open:     no, reopens from the model file when used")
  reopened <- c(paste("Runtime:  ONNX Runtime", other), "Open:     yes, in this process")
  # Restored from a file, and kept across the unload.
  for (copy in list(restored = readRDS(path), kept = session)) {
    expect_equal(runtime_line(copy), not_open)
    expect_equal(onnx_run(copy, 1)$y, array(1))
    expect_equal(runtime_line(copy), reopened)
  }
})

test_that("the first session loads the runtime", {
  local_no_runtime()
  withr::defer(onnx_unload())
  withr::local_options(quarn.runtime = NULL)
  withr::local_envvar(QUARN_RUNTIME = test_runtime_path())
  session <- onnx_session(model_identity())
  expect_true(onnx_is_loaded())
  expect_equal(onnx_runtime_version(), main_runtime_version())
  expect_equal(onnx_run(session, c(1, 2))$y, array(c(1, 2)))
})

test_that("sessions work after every reload, even one behind onnx_load()'s back", {
  v130 <- test_runtime_path("1.30.0")
  v125 <- test_runtime_path("1.25.1")
  local_no_runtime()
  withr::defer(onnx_unload())
  onnx_load(v130)
  first <- onnx_session(model_identity())
  expect_equal(onnx_run(first, 1)$y, array(1))

  onnx_unload()
  onnx_load(v130)
  second <- onnx_session(model_identity())
  expect_equal(onnx_run(second, 2)$y, array(2))
  expect_equal(onnx_run(first, 1)$y, array(1))  # opened again

  # Swaps through the native routines leave R nothing to bring up to date.
  onnx_unload_lib()
  expect_true(onnx_load_lib(v125))
  third <- onnx_session(model_identity())
  expect_equal(third$runtime_version, "1.25.1")
  expect_equal(onnx_run(third, 3)$y, array(3))
  onnx_unload_lib()
  expect_true(onnx_load_lib(v130))
  fourth <- onnx_session(model_identity())
  expect_equal(onnx_run(fourth, 4)$y, array(4))
})

test_that("threads, optimisation, provider and cache folder reach the runtime", {
  local_fake_runtime()
  model <- model_identity()
  options_of <- function(...) {
    fake_reset()
    onnx_session(model, ...)
    grep("^(SetIntra|SetSessionGraph|SessionOptionsAppend)", fake_calls(), value = TRUE)
  }
  expect_equal(options_of(), "SetSessionGraphOptimizationLevel 99")
  expect_equal(options_of(optimization = "basic"), "SetSessionGraphOptimizationLevel 1")
  expect_equal(options_of(optimization = "none"), "SetSessionGraphOptimizationLevel 0")
  expect_equal(
    options_of(threads = 3),
    c("SetIntraOpNumThreads 3", "SetSessionGraphOptimizationLevel 99")
  )
  expect_equal(options_of(threads = 8192)[1], "SetIntraOpNumThreads 8192")
  expect_equal(options_of(provider = "cuda")[2], "SessionOptionsAppendExecutionProvider_CUDA_V2")

  cache <- file.path(withr::local_tempdir(), "new", "cache")
  calls <- options_of(provider = "coreml", cache_dir = cache)
  expect_true(dir.exists(cache))
  expect_match(calls[2], paste0("ModelCacheDirectory=", normalizePath(cache)), fixed = TRUE)
})

test_that("bad arguments are reported before the runtime is asked", {
  local_runtime()
  model <- model_identity()
  folder <- withr::local_tempdir()
  expect_snapshot(error = TRUE, transform = scrub_session, {
    onnx_session(file.path(folder, "missing.onnx"))
    onnx_session("missing.onnx")
    onnx_session(folder)
    onnx_session(c(model, model))
    onnx_session(model, threads = 0)
    onnx_session(model, threads = 1.5)
    onnx_session(model, threads = 8193)
    onnx_session(model, threads = 2^31 - 1)
    onnx_session(model, optimization = "max")
    onnx_session(model, optimization = c("all", "none"))
    onnx_session(model, provider = NA)
    onnx_session(model, cache_dir = 1)
    onnx_inputs("model.onnx")
    onnx_outputs(list())
  })
})

test_that("a file that isn't a whole ONNX model is a model error that says so", {
  local_runtime()
  iris <- readBin(quarn_example("iris.onnx"), "raw", file.size(quarn_example("iris.onnx")))
  write_file <- function(bytes) {
    path <- onnx_temp_path()
    writeBin(bytes, path)
    path
  }
  # What a download that failed or stopped part-way leaves.
  files <- list(
    empty = model_empty_file(),
    random_bytes = model_random_bytes(),
    web_page = write_file(charToRaw("<!DOCTYPE html>\n<html><body>Not Found</body></html>\n")),
    cut_after_one_byte = write_file(iris[1]),
    cut_in_half = write_file(iris[seq_len(length(iris) %/% 2)]),
    cut_one_byte_short = write_file(iris[-length(iris)])
  )
  for (name in names(files)) {
    err <- tryCatch(onnx_session(files[[name]]), error = identity)
    expect_s3_class(err, "quarn_error_model")
    expect_false(inherits(err, "quarn_error_runtime"), label = name)
    # The runtime's reason as it stands, the reader's account below it.
    headline <- sprintf("The file '%s' is not a valid ONNX model: %s\nx ",
                        files[[name]], sub("\\s+$", "", err$native_message))
    expect_true(startsWith(conditionMessage(err), headline), label = name)
    expect_match(conditionMessage(err), "download or export it again.", fixed = TRUE, label = name)
  }

  # Wherever a download stops, the file is refused as no model, or opens: cut where the
  # model's optional fields begin, it is a model without them.
  for (n in seq_len(length(iris) - 1)) {
    err <- tryCatch(onnx_session(write_file(iris[seq_len(n)])), error = identity)
    expect_true(!inherits(err, "error") || inherits(err, "quarn_error_model"),
                label = sprintf("the first %d bytes", n))
  }

  scrub <- function(x) {
    x <- gsub(paste0(tempdir(), "/[^/ ']+"), "<tmp>", x)
    sub("(is not a valid ONNX model): .*", "\\1: <the runtime's reason>", x)
  }
  expect_snapshot(onnx_session(files$cut_in_half), error = TRUE, transform = scrub)
})

test_that("a well-formed model the runtime refuses keeps the runtime's error", {
  local_runtime()
  models <- list(
    unknown_operator = model_unknown_op(),
    opset_too_new = model_stamped(opset = 99),
    ir_version_too_new = model_stamped(ir_version = 99)
  )
  for (name in names(models)) {
    err <- tryCatch(onnx_session(models[[name]]), error = identity)
    expect_s3_class(err, "quarn_error_runtime")
    expect_equal(conditionMessage(err), sprintf(
      "ONNX Runtime failed to open the model '%s'.\nx %s", models[[name]], err$native_message
    ), label = name)
  }
})

test_that("a model is opened where its path says, links kept, so its data is found beside it", {
  skip_on_os("windows")
  local_runtime()
  root <- withr::local_tempdir()
  built <- model_external(dir = file.path(root, "build"), locations = "model.onnx_data")
  # The Hugging Face cache: both files are links into blobs/.
  snapshot <- file.path(root, "snapshots", "rev1")
  dir.create(snapshot, recursive = TRUE)
  dir.create(file.path(root, "blobs"))
  file.rename(built, file.path(root, "blobs", "a1"))
  file.rename(file.path(root, "build", "model.onnx_data"), file.path(root, "blobs", "b2"))
  file.symlink("../../blobs/a1", file.path(snapshot, "model.onnx"))
  file.symlink("../../blobs/b2", file.path(snapshot, "model.onnx_data"))

  withr::local_dir(snapshot)
  session <- onnx_session("model.onnx")
  expect_equal(session$model, file.path(getwd(), "model.onnx"))
  expect_equal(onnx_run(session, c(1, 2, 3, 4))$y, array(c(1, 2, 3, 4) + attr(built, "bias")))
})

# Files that change under a saved session ------------------------------------------

test_that("a restored session refuses data files that changed since it was made", {
  local_runtime()
  x <- c(1, 2, 3, 4)
  rewrite <- function(path) writeBin(rev(readBin(path, "raw", file.size(path))), path)
  cases <- list(
    rewritten_same_size = list(file = "w.bin", change = rewrite, changed = "contents"),
    large_file_rewritten = list(file = "w.bin", size = 2^17, change = rewrite,
                                changed = "contents"),
    # One weight of many: every byte is hashed, none is sampled.
    one_byte_in_the_middle = list(file = "w.bin", size = 2^18, change = function(path) {
      con <- file(path, "r+b")
      on.exit(close(con))
      seek(con, 2^19 + 3, rw = "write")
      writeBin(as.raw(0x7f), con)
    }, changed = "contents"),
    grown_in_a_subfolder = list(file = "data/v.bin",
                                change = function(path) cat("more", file = path, append = TRUE),
                                changed = "size and contents"),
    # A copy with other times, as on a cluster worker, is the same file.
    touched_only = list(file = "w.bin", change = function(path) {
      Sys.setFileTime(path, Sys.time() + 3600)
    }),
    removed = list(file = "data/v.bin", change = unlink,
                   native = "Model references external data file not found: ")
  )
  for (case in names(cases)) {
    change_case <- cases[[case]]
    size <- change_case$size %||% 4
    model <- model_external(locations = c("w.bin", "data/v.bin", "w.bin"), size = size)
    saved <- unserialize(serialize(onnx_session(model), NULL))
    path <- file.path(dirname(model), change_case$file)
    change_case$change(path)
    x <- rep(c(1, 2, 3, 4), length.out = size)
    result <- tryCatch(onnx_run(saved, x)$y, error = identity)
    if (!is.null(change_case$changed)) {
      expect_s3_class(result, "quarn_error_model_changed")
      lines <- strsplit(conditionMessage(result), "\n")[[1]]
      expect_equal(lines[[1]], sprintf(
        "Can't reopen the session: its data file '%s' has changed since the session was made.",
        path
      ), label = case)
      expect_true(startsWith(lines[[2]], sprintf(
        "x Its %s differ from the file's the session was made from", change_case$changed
      )), label = case)
    } else if (!is.null(change_case$native)) {
      expect_s3_class(result, "quarn_error_model")
      expect_equal(conditionMessage(result), paste0(change_case$native, path), label = case)
    } else {
      expect_equal(result, array(x + attr(model, "bias")), label = case)
    }
  }
})

test_that("the fingerprint covers the data files the model names, and nothing outside", {
  root <- withr::local_tempdir()
  dir <- file.path(root, "model")
  dir.create(file.path(dir, "folder.bin"), recursive = TRUE)
  writeBin(as.raw(1:8), file.path(root, "outside.bin"))
  # An embedded tensor of more than a megabyte beside one whose data is in w.bin: the
  # model is walked field by field, not read whole.
  embedded <- onnx_initializer("big", "float", 300000, rep(1, 300000))
  weight <- onnx_raw_data(c(1, 2), ONNX_TYPES[["float"]])
  offset <- append_external_tensor(file.path(dir, "w.bin"), weight, 0)
  external <- onnx_initializer("w", "float", 2, NULL,
                               external = list(location = "w.bin", offset = offset, length = 8))
  graph <- onnx_graph(
    onnx_node("Add", c("x", "w"), "y"),
    tensor_value("x", "float", list(2)), tensor_value("y", "float", list(2)),
    initializers = list(embedded, external)
  )
  names <- list(location = "../outside.bin", location = "folder.bin")
  model <- save_model(graph, file.path(dir, "model.onnx"), metadata = names)
  stopifnot(file.size(model) > 2^20)
  fingerprint <- session_fingerprint(model)
  expect_equal(fingerprint$data$location, "w.bin")
  expect_equal(fingerprint$data$size, file.size(file.path(dir, "w.bin")))
  expect_equal(fingerprint$size, file.size(model))
})

test_that("pipes and devices as model or data are refused in the native layer's words", {
  skip_on_os("windows")
  local_runtime()
  dir <- withr::local_tempdir()
  fifo <- file.path(dir, "pipe.onnx")
  if (system2("mkfifo", shQuote(fifo)) != 0) skip("`mkfifo` can't make a pipe here")
  zero <- file.path(dir, "zero.onnx")
  file.symlink("/dev/zero", zero)
  # Sessions saved, then their model or a data file swapped for a pipe.
  saved_with_pipe <- function(name, file) {
    model <- model_external(dir = file.path(dir, name), locations = "w.bin")
    rds <- file.path(dir, paste0(name, ".rds"))
    saveRDS(onnx_session(model), rds)
    unlink(file.path(dirname(model), file))
    stopifnot(system2("mkfifo", shQuote(file.path(dirname(model), file))) == 0)
    c(rds = rds, model = model)
  }
  pipe_model <- saved_with_pipe("pipe-model", "model.onnx")
  pipe_data <- saved_with_pipe("pipe-data", "w.bin")

  # In a process of its own with a deadline: reading a pipe would never return.
  errors <- callr_quarn(
    substitute({
      attempt <- function(expr) tryCatch({
        expr
        "no error"
      }, error = conditionMessage)
      c(
        pipe = attempt(onnx_session(FIFO)),
        link_to_dev_zero = attempt(onnx_session(ZERO)),
        restored_pipe_model = attempt(onnx_run(readRDS(PIPE_MODEL), c(1, 2, 3, 4))),
        restored_pipe_data = attempt(onnx_run(readRDS(PIPE_DATA), c(1, 2, 3, 4)))
      )
    }, list(FIFO = fifo, ZERO = zero, PIPE_MODEL = pipe_model[["rds"]],
            PIPE_DATA = pipe_data[["rds"]])),
    env = c(QUARN_RUNTIME = test_runtime_path(), TMPDIR = tempdir()),
    timeout = 60
  )
  expect_equal(errors, c(
    pipe = paste0("Failed to read model file: ", fifo,
                  " is a named pipe (FIFO), not a regular file."),
    link_to_dev_zero = paste0("Failed to read model file: ", zero,
                              " is a character device, not a regular file."),
    restored_pipe_model = paste0("Failed to read model file: ", pipe_model[["model"]],
                                 " is a named pipe (FIFO), not a regular file."),
    restored_pipe_data = paste0(
      "Model references external data file that is not a regular file: ",
      dirname(pipe_data[["model"]]), "/w.bin is a named pipe (FIFO)."
    )
  ))
})
