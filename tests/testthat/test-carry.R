# Sessions that carry their model's bytes, and those of its data files, so they reopen
# where the files are not; sessions made from a raw vector; the reader that finds
# which data files a model names.

iris_x <- function() as.matrix(iris[1:4])

# A copy of the example model in a folder of its own, to be moved away.
iris_copy <- function(dir = tempfile("carry-")) {
  dir.create(dir)
  path <- file.path(dir, "iris.onnx")
  file.copy(quarn_example("iris.onnx"), path)
  path
}

read_bytes <- function(path) readBin(path, "raw", file.size(path))

scrub_carry <- function(x) {
  x <- gsub(paste0(tempdir(), "/[^ ']+"), "<tmp>", x)
  x <- gsub("[0-9a-f]{16}", "<hash>", x)
  gsub("ONNX Runtime [0-9.]+", "ONNX Runtime <version>", x)
}

test_that("carried sessions predict in a new process where their files are gone", {
  local_runtime()
  iris_path <- iris_copy()
  external <- model_external(locations = c("weights.bin", "more/weights.bin", "weights.bin"))
  sessions <- list(
    carried = onnx_session(iris_path, threads = 1, carry = TRUE),
    raw = onnx_session(read_bytes(iris_path), threads = 1),
    external = onnx_session(external, threads = 1, carry = TRUE)
  )
  x <- c(1, 2, 3, 4)
  expected <- list(
    carried = predict(sessions$carried, iris_x(), outputs = "probabilities"),
    raw = predict(sessions$raw, iris_x(), outputs = "probabilities"),
    external = array(x + attr(external, "bias"))
  )
  expect_identical(expected$raw, expected$carried)
  expect_equal(predict(sessions$external, x), expected$external)

  saved <- withr::local_tempfile(fileext = ".rds")
  saveRDS(sessions, saved)
  unlink(c(dirname(iris_path), dirname(external)), recursive = TRUE)
  out <- withr::local_tempfile(fileext = ".rds")
  callr_quarn(substitute({
    sessions <- readRDS(SAVED)
    before <- utils::capture.output(print(sessions$external))
    result <- list(
      carried = predict(sessions$carried, as.matrix(iris[1:4]), outputs = "probabilities"),
      raw = predict(sessions$raw, as.matrix(iris[1:4]), outputs = "probabilities"),
      external = predict(sessions$external, c(1, 2, 3, 4))
    )
    root <- file.path(tempdir(), "quarn-carried")
    saveRDS(list(
      result = result, before = before,
      files = list.files(root, recursive = TRUE),
      modes = format(file.info(list.dirs(root))$mode)
    ), OUT)
    "done"
  }, list(SAVED = saved, OUT = out)), env = c(QUARN_RUNTIME = test_runtime_path()))
  child <- readRDS(out)
  expect_identical(child$result$carried, expected$carried)
  expect_identical(child$result$raw, expected$raw)
  expect_equal(child$result$external, expected$external)
  expect_true("Open:     no, reopens from the bytes it carries when used" %in% child$before)
  # Written there, once each, in folders only the user can read.
  expect_setequal(sub("^[0-9a-f]{16}/", "", child$files),
                  c("iris.onnx", "model.onnx", "model.onnx", "weights.bin", "more/weights.bin"))
  expect_true(all(child$modes == "700"))
})

test_that("printing tells a carried session and what it carries", {
  local_runtime()
  iris_path <- iris_copy()
  expect_snapshot(transform = scrub_carry, {
    onnx_session(iris_path, carry = TRUE)
    onnx_session(read_bytes(iris_path))
    onnx_session(model_external(locations = c("a.bin", "b.bin")), carry = TRUE)
  })
})

test_that("a carried session reopens from one copy of its files, checked each time", {
  local_runtime()
  session <- onnx_session(iris_copy(), carry = TRUE)
  expected <- predict(session, iris_x())
  saved <- withr::local_tempfile(fileext = ".rds")
  saveRDS(session, saved)
  root <- file.path(tempdir(), "quarn-carried")
  copy <- file.path(root, session$carried$key, "iris.onnx")
  folders <- list.files(root)
  for (i in 1:2) {
    expect_identical(predict(readRDS(saved), iris_x()), expected)
  }
  expect_identical(list.files(root), folders)

  # Written over by something else: the copy no longer matches what the session keeps.
  writeBin(rev(read_bytes(copy)), copy)
  expect_error(predict(readRDS(saved), iris_x()), class = "quarn_error_model_changed")
})

test_that("sessions carrying one model with different data keep their data apart", {
  local_runtime()
  first <- model_external()
  other_dir <- tempfile("carry-")
  dir.create(other_dir)
  file.copy(list.files(dirname(first), full.names = TRUE), other_dir)
  # Every weight one larger; the model file stays byte for byte the same.
  weights <- file.path(other_dir, "weights.bin")
  values <- readBin(weights, "double", file.size(weights) / 4, size = 4, endian = "little")
  writeBin(values + 1, weights, size = 4, endian = "little")

  sessions <- list(
    onnx_session(first, carry = TRUE),
    onnx_session(file.path(other_dir, "model.onnx"), carry = TRUE)
  )
  expect_identical(sessions[[1]]$carried$hash[[1]], sessions[[2]]$carried$hash[[1]])
  saved <- withr::local_tempfile(fileext = ".rds")
  saveRDS(sessions, saved)
  restored <- readRDS(saved)
  x <- c(1, 2, 3, 4)
  expect_equal(predict(restored[[1]], x), array(x + attr(first, "bias")))
  expect_equal(predict(restored[[2]], x), array(x + attr(first, "bias") + 3))
})

test_that("only regular files inside the model's folder are carried", {
  local_runtime()
  cases <- list(
    parent = list(location = "../secret.bin", error = "Locations must be relative paths"),
    climbing_back_out = list(location = "a/../../b.bin", error = "Locations must be relative paths"),
    parent_backslash = list(location = "..\\x.bin", error = "Locations must be relative paths"),
    absolute = list(location = "/etc/passwd", error = "Locations must be relative paths"),
    drive = list(location = "C:\\x.bin", error = "Locations must be relative paths"),
    missing = list(location = "gone.bin", arrange = function(dir) unlink(file.path(dir, "gone.bin")),
                   error = "can't be found"),
    folder = list(location = "data.bin", arrange = function(dir) {
      unlink(file.path(dir, "data.bin"))
      dir.create(file.path(dir, "data.bin"))
    }, error = "is a folder"),
    empty = list(location = "data.bin", arrange = function(dir) {
      writeBin(raw(), file.path(dir, "data.bin"))
    }, error = "is empty, or not a regular file")
  )
  if (.Platform$OS.type != "windows") {
    cases$link_out_of_the_folder <- list(location = "data.bin", arrange = function(dir) {
      outside <- tempfile()
      file.rename(file.path(dir, "data.bin"), outside)
      file.symlink(outside, file.path(dir, "data.bin"))
    }, error = "outside the model's folder")
  }
  for (name in names(cases)) {
    case <- cases[[name]]
    dir <- tempfile("carry-")
    model <- model_external(dir = dir, locations = case$location)
    if (!is.null(case$arrange)) case$arrange(dir)
    expect_error(onnx_session(model, carry = TRUE), case$error, fixed = TRUE,
                 class = "quarn_error_model", label = name)
  }

  # A link inside the folder, as in the Hugging Face cache, is carried as the file.
  skip_on_os("windows")
  dir <- tempfile("carry-")
  model <- model_external(dir = dir, locations = "data.bin")
  file.rename(file.path(dir, "data.bin"), file.path(dir, "blob"))
  file.symlink(file.path(dir, "blob"), file.path(dir, "data.bin"))
  saved <- withr::local_tempfile(fileext = ".rds")
  saveRDS(onnx_session(model, carry = TRUE), saved)
  unlink(dir, recursive = TRUE)
  x <- c(1, 2, 3, 4)
  expect_equal(predict(readRDS(saved), x), array(x + attr(model, "bias")))
})

test_that("a raw model that names data files is refused, saying why", {
  local_runtime()
  model <- model_external(locations = c("a.bin", "b.bin"))
  expect_snapshot(error = TRUE, transform = scrub_carry, {
    onnx_session(read_bytes(model))
  })
  expect_error(onnx_session(read_bytes(model)), class = "quarn_error_model")
})

test_that("what a session may carry is limited by an option", {
  local_runtime()
  external <- model_external(size = 64)
  model_size <- file.size(external)
  # The limit counts the data files with the model.
  withr::local_options(quarn.carry_limit = model_size + 1)
  expect_snapshot(error = TRUE, transform = scrub_carry, {
    onnx_session(external, carry = TRUE)
    onnx_session(raw())
  })
  expect_error(onnx_session(external, carry = TRUE), class = "quarn_error_argument")
  # A path session reads nothing into memory, so the limit doesn't apply.
  expect_s3_class(onnx_session(external), "quarn_session")
  withr::local_options(quarn.carry_limit = 100)
  expect_error(onnx_session(as.raw(1:101)), class = "quarn_error_argument")
  for (bad in list("1GB", -1, NA_real_, c(1, 2))) {
    withr::local_options(quarn.carry_limit = bad)
    expect_error(onnx_session(as.raw(1:10)), "The option `quarn.carry_limit` must be",
                 fixed = TRUE, class = "quarn_error_argument")
  }
})

# The reader finding the data files a model names ----------------------------------

test_that("the model reader finds the data files the native walk finds", {
  local_fake_runtime()
  location <- function(value) c(pb_string(1, "location"), pb_string(2, value))
  tensor <- function(...) {
    entries <- lapply(c(...), location)
    c(pb_repeated_ints(1, 4), pb_int(2, 1), pb_string(8, "w"),
      pb_repeated(13, entries), pb_int(14, 1))
  }
  model_of <- function(graph = raw(), extra = raw()) {
    c(pb_int(1, 8), pb_message(7, graph), onnx_opset_imports(17), extra)
  }
  node_with <- function(attribute) onnx_node("If", "c", "y", list(attribute))
  attribute <- function(name, fields) c(pb_string(1, name), fields)
  sparse <- function(values, indices) c(pb_message(1, values), pb_message(2, indices))
  graph_of <- function(...) pb_repeated(5, list(...))
  # A node big enough to be walked without first looking for the key.
  big_node <- node_with(attribute("value", c(
    pb_message(5, tensor("c.bin")), pb_bytes(9, as.raw(rep(1, 70000)))
  )))
  cases <- list(
    initializers = model_of(graph_of(tensor("a.bin"), tensor("b.bin", "a.bin"))),
    sparse = model_of(pb_message(15, sparse(tensor("a.bin"), tensor("b.bin")))),
    attribute_tensors = model_of(c(
      pb_message(1, onnx_node("Identity", "x", "y")),
      pb_message(1, node_with(attribute("t", c(
        pb_message(5, tensor("c.bin")), pb_message(10, tensor("a.bin")),
        pb_message(22, sparse(tensor("b.bin"), tensor("b.bin")))
      ))))
    )),
    big_attribute = model_of(pb_message(1, big_node)),
    subgraphs = model_of(c(
      pb_message(1, node_with(attribute("then_branch", pb_message(6, graph_of(tensor("b.bin")))))),
      pb_message(1, node_with(attribute("body", pb_message(11, graph_of(tensor("a.bin"))))))
    )),
    model_function = model_of(extra = pb_message(25, c(
      pb_string(1, "f"),
      pb_message(7, node_with(attribute("value", pb_message(5, tensor("c.bin"))))),
      pb_message(11, attribute("default", pb_message(5, tensor("a.bin"))))
    ))),
    # The last key of an entry counts: "location" then "offset" is an offset.
    last_key_counts = model_of(graph_of(c(
      pb_repeated_ints(1, 4), pb_int(2, 1),
      pb_message(13, c(pb_string(1, "location"), pb_string(2, "a.bin"), pb_string(1, "offset"))),
      pb_message(13, c(pb_string(2, "c.bin"), pb_string(1, "location")))
    ))),
    not_references = model_of(
      c(onnx_string_entries(16, list(location = "a.bin")),
        pb_message(5, c(pb_int(2, 1), pb_bytes(9, location("b.bin"))))),
      extra = c(onnx_string_entries(14, list(location = "c.bin")),
                pb_message(20, pb_message(1, graph_of(tensor("a.bin")))))
    )
  )
  sizes <- c(a.bin = 5, b.bin = 6, c.bin = 7)
  for (name in names(cases)) {
    dir <- withr::local_tempdir()
    for (file in names(sizes)) writeBin(as.raw(seq_len(sizes[[file]])), file.path(dir, file))
    model <- file.path(dir, "model.onnx")
    writeBin(cases[[name]], model)
    found <- read_external_locations(model)
    fake_reset()
    new_session(model)
    native <- grep("^AddExternal", fake_calls(), value = TRUE)
    expected <- if (length(found)) {
      paste0("AddExternalInitializersFromFilesInMemory n=", length(found),
             paste0(" ", found, ":", sizes[found], collapse = ""))
    }
    expect_identical(native, expected %||% character(), label = name)
  }
})

test_that("a location with a zero byte or a model nested too deep is refused", {
  entry <- c(pb_string(1, "location"), pb_bytes(2, c(charToRaw(".."), as.raw(0), charToRaw("x"))))
  zero_byte <- c(pb_int(1, 8), pb_message(7, pb_message(5, pb_message(13, entry))))
  inner <- pb_message(5, pb_message(13, c(pb_string(1, "location"), pb_string(2, "a.bin"))))
  for (i in 1:40) {
    inner <- pb_message(1, onnx_node("If", "c", "y", list(c(pb_string(1, "g"), pb_message(6, inner)))))
  }
  too_deep <- c(pb_int(1, 8), pb_message(7, inner))
  for (bytes in list(zero_byte, too_deep)) {
    path <- withr::local_tempfile(fileext = ".onnx")
    writeBin(bytes, path)
    expect_error(read_external_locations(path), class = "quarn_error_model")
  }
})
