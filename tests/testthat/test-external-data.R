# Models whose tensors live in other files. quarn finds their locations by scanning
# the model's bytes, reads each file itself and hands the bytes to the runtime from
# memory. The fake runtime accepts any file as a model, so most cases below are raw
# bytes holding location entries where the case needs them, and the fake's record
# shows which files reached the runtime.

LOCATION_PREFIX <- c(as.raw(c(0x0a, 0x08)), charToRaw("location"), as.raw(0x12))

# A "location" key-value entry as the scanner looks for it; `length` overrides the
# encoded length, `value` may be raw to hold any bytes.
location_entry <- function(value, length = NULL) {
  bytes <- if (is.raw(value)) value else charToRaw(value)
  length <- length %||% pb_varint(length(bytes))
  c(LOCATION_PREFIX, length, bytes)
}

# Filler that holds no entry, standing in for the rest of a model.
filler <- function(n = 16) {
  as.raw(rep(0x2a, n))
}

# Writes `bytes` as dir/model_name and each of `files` (name = location, value = size)
# below dir; returns the model path.
scan_model <- function(bytes, files = c(), dir = tempfile("scan-"),
                       model_name = "model.onnx") {
  dir.create(dir, recursive = TRUE, showWarnings = FALSE)
  for (location in names(files)) {
    path <- file.path(dir, location)
    dir.create(dirname(path), recursive = TRUE, showWarnings = FALSE)
    writeBin(as.raw(seq_len(files[[location]]) %% 256), path)
  }
  path <- file.path(dir, model_name)
  writeBin(bytes, path)
  path
}

# The runtime call that carries the files, as the fake records it.
added_line <- function(files) {
  paste0(
    "AddExternalInitializersFromFilesInMemory n=", length(files),
    paste0(" ", names(files), ":", files, collapse = "")
  )
}

external_calls <- function() {
  grep("^AddExternal", fake_calls(), value = TRUE)
}

expect_nothing_left <- function() {
  expect_equal(fake_live()[c("Status", "SessionOptions", "Session")],
               c(Status = 0L, SessionOptions = 0L, Session = 0L))
}

# A location of exactly `n` bytes, made of nested 100-byte folder names so that no
# single name passes the file system's limit.
nested_location <- function(n) {
  folder <- strrep("d", 100)
  depth <- (n - 13) %/% 101
  file <- paste0(strrep("w", n - depth * 101 - 4), ".bin")
  paste(c(rep(folder, depth), file), collapse = "/")
}

# With a real runtime ----------------------------------------------------------

test_that("weights in external files reach the runtime", {
  local_runtime()
  root <- tempfile("ext-")
  cases <- list(
    one_file_many_tensors = list(dir = root, locations = rep("weights.bin", 3),
                                 model_name = "model.onnx"),
    model_in_subfolder = list(dir = file.path(root, "models"),
                              locations = rep("net.onnx.data", 2),
                              model_name = "net.onnx"),
    location_in_subfolder = list(dir = file.path(root, "sub"),
                                 locations = c("data/w.bin", "a.bin", "data/w.bin"),
                                 model_name = "model.onnx"),
    non_ascii_name = list(dir = file.path(root, "utf8"),
                          locations = c("gewichte-\u00e4\u00f6.bin", "w.bin"),
                          model_name = "model.onnx")
  )
  x <- c(0.5, -1, 2, 4)
  for (case in names(cases)) {
    model <- do.call(model_external, cases[[case]])
    session <- new_session(model)
    y <- run_session(session, list(x = x), 1L, "y")$y
    expect_equal(y, array(x + attr(model, "bias")), label = case)
  }
})

test_that("a model path without a folder finds its data in the working directory", {
  local_runtime()
  model <- model_external(locations = c("w.bin", "data/v.bin"), model_name = "m.onnx")
  withr::local_dir(dirname(model))
  session <- new_session("m.onnx")
  y <- run_session(session, list(x = c(1, 2, 3, 4)), 1L, "y")$y
  expect_equal(y, array(c(1, 2, 3, 4) + attr(model, "bias")))
})

# What the scanner finds ---------------------------------------------------------

test_that("each distinct location is handed over once, in order of first appearance", {
  local_fake_runtime()
  model <- scan_model(
    c(filler(), location_entry("b.bin"), filler(), location_entry("a.bin"),
      location_entry("b.bin")),
    files = c(b.bin = 12, a.bin = 40)
  )
  new_session(model)
  # The fake checks at CreateSession that the buffers still hold the bytes it was
  # given, so a clean CreateSession line also shows they outlived the hand-over.
  calls <- fake_calls()
  expect_equal(calls[seq(grep("^AddExternal", calls), length(calls))], c(
    "AddExternalInitializersFromFilesInMemory n=2 b.bin:12 a.bin:40",
    paste("CreateSession", model),
    "ReleaseSessionOptions"
  ))
})

test_that("location lengths are read as varints and kept within bounds", {
  local_fake_runtime()
  long_ok <- nested_location(1023)
  too_long <- nested_location(1024)
  name_200 <- paste0(strrep("n", 196), ".bin")
  # A file name with a whole location entry in it.
  holding_entry <- paste0("x", rawToChar(location_entry("a.bin")))
  cases <- list(
    longest = list(bytes = location_entry(long_ok), files = setNames(8, long_ok),
                   added = setNames(8, long_ok)),
    too_long = list(bytes = location_entry(too_long), files = setNames(8, too_long),
                    added = c()),
    two_byte_length = list(
      bytes = location_entry(name_200, length = as.raw(c(0xc8, 0x01))),
      files = setNames(3, name_200), added = setNames(3, name_200)
    ),
    # Not minimal, but five bytes is still a length.
    five_byte_length = list(
      bytes = location_entry("a.bin", length = as.raw(c(0x85, 0x80, 0x80, 0x80, 0x00))),
      files = c(a.bin = 5), added = c(a.bin = 5)
    ),
    # An empty value is skipped and the scan goes on right after its length.
    empty_then_another = list(
      bytes = c(location_entry(""), location_entry("a.bin")),
      files = c(a.bin = 5), added = c(a.bin = 5)
    ),
    # A value running past the end ends the scan: the entry inside it is not data.
    past_the_end = list(
      bytes = c(LOCATION_PREFIX, as.raw(100), location_entry("a.bin")),
      files = c(a.bin = 5), added = c()
    ),
    # Values are skipped whole, used or not, so entries inside them don't count.
    inside_an_ignored_value = list(
      bytes = location_entry(c(location_entry("a.bin"), filler(1024 - 17))),
      files = c(a.bin = 5), added = c()
    ),
    inside_a_used_value = list(
      bytes = location_entry(holding_entry),
      files = setNames(c(7, 5), c(holding_entry, "a.bin")),
      added = setNames(7, holding_entry)
    ),
    empty_file = list(bytes = raw(), files = c(a.bin = 5), added = c()),
    prefix_alone = list(bytes = LOCATION_PREFIX, files = c(), added = c()),
    prefix_at_the_end = list(bytes = c(filler(), LOCATION_PREFIX), files = c(),
                             added = c())
  )
  for (case in names(cases)) {
    fake_reset()
    model <- scan_model(cases[[case]]$bytes, cases[[case]]$files)
    new_session(model)
    expected <- if (length(cases[[case]]$added)) added_line(cases[[case]]$added)
    expect_equal(external_calls(), expected %||% character(), label = case)
    expect_true(paste("CreateSession", model) %in% fake_calls(), label = case)
  }
})

test_that("a model without external data registers none", {
  local_fake_runtime()
  new_session(model_add())
  expect_equal(external_calls(), character())
})

# Missing and refused files -----------------------------------------------------

test_that("a missing file is named by its joined path before the provider is set up", {
  local_fake_runtime()
  dir <- tempfile("missing-")
  metadata_model <- file.path(dir, "meta", "model.onnx")
  dir.create(dirname(metadata_model), recursive = TRUE)
  graph <- onnx_graph(
    onnx_node("Identity", "x", "y"),
    onnx_value_info("x", onnx_tensor_type("float", list(1))),
    onnx_value_info("y", onnx_tensor_type("float", list(1)))
  )
  write_onnx(onnx_model(graph, metadata = list(location = "meta.bin")), metadata_model)

  cases <- list(
    only_file = list(
      model = scan_model(location_entry("gone.bin"), dir = file.path(dir, "a")),
      missing = file.path(dir, "a", "gone.bin")
    ),
    second_of_two = list(
      model = scan_model(c(location_entry("here.bin"), location_entry("sub/gone.bin")),
                         files = c(here.bin = 4), dir = file.path(dir, "b")),
      missing = file.path(dir, "b", "sub", "gone.bin")
    ),
    # The folder ends at a backslash as much as at a slash.
    backslash_folder = list(
      model = scan_model(location_entry("gone.bin"), dir = file.path(dir, "c"),
                         model_name = "d\\model.onnx"),
      missing = file.path(dir, "c", "d\\gone.bin")
    ),
    # Any "location" entry counts, a metadata property as much as a tensor's.
    metadata_property = list(model = metadata_model,
                             missing = file.path(dir, "meta", "meta.bin"))
  )
  for (case in names(cases)) {
    fake_reset()
    env <- onnx_create_env()
    expect_error(
      new_session(cases[[case]]$model, provider = "no-such-provider", env = env),
      paste("Model references external data file not found:", cases[[case]]$missing),
      fixed = TRUE, label = case
    )
    expect_false(any(grepl("^(AddExternal|SessionOptionsAppend|CreateSession )",
                           fake_calls())), label = case)
    expect_nothing_left()
  }
})

test_that("a missing file is looked for in the working directory when the model path has no folder", {
  local_fake_runtime()
  model <- scan_model(location_entry("gone.bin"))
  withr::local_dir(dirname(model))
  expect_error(new_session("model.onnx"),
               "Model references external data file not found: gone.bin", fixed = TRUE)
})

test_that("locations leading outside the model's folder are refused before any file is read", {
  local_fake_runtime()
  refused <- c(
    parent = "../secret.bin", climbing_back_out = "a/../../b.bin",
    parent_backslash = "..\\x.bin", parent_at_the_end = "data/..",
    absolute = "/etc/passwd", unc = "\\\\server\\x", drive = "C:\\x.bin",
    drive_relative = "c:x"
  )
  for (case in names(refused)) {
    fake_reset()
    # The missing file comes first: refusing must not wait for files to be read.
    model <- scan_model(c(location_entry("first.bin"), location_entry(refused[[case]])))
    expect_error(
      new_session(model),
      paste0("Model references external data file outside its folder: ", refused[[case]],
             ". Locations must be relative paths without `..`."),
      fixed = TRUE, label = case
    )
    expect_equal(external_calls(), character(), label = case)
    expect_nothing_left()
  }
})

test_that("a location with a zero byte is refused: the path would end early", {
  local_fake_runtime()
  # "..", a zero byte, "x": the check sees one component, opening sees "..".
  value <- c(charToRaw(".."), as.raw(0), charToRaw("x"))
  model <- scan_model(location_entry(value))
  expect_error(new_session(model), "Model references external data file outside its folder",
               fixed = TRUE)
  expect_equal(external_calls(), character())
})

test_that("dots that are not a `..` component are allowed", {
  local_fake_runtime()
  allowed <- c("a..b.bin", "data/..x/w.bin", "x../w.bin", "...", "./w.bin")
  for (location in allowed) {
    fake_reset()
    model <- scan_model(location_entry(location), files = setNames(6, location))
    new_session(model)
    expect_equal(external_calls(), added_line(setNames(6, location)), label = location)
  }
})

test_that("the runtime refusing the data fails session creation and leaks nothing", {
  local_fake_runtime()
  model <- scan_model(location_entry("w.bin"), files = c(w.bin = 8))
  fake_fail("AddExternalInitializersFromFilesInMemory", message = "no room for w.bin")
  expect_error(new_session(model), "no room for w.bin", fixed = TRUE)
  expect_false(any(grepl("^CreateSession ", fake_calls())))
  expect_nothing_left()
})

# On ext4 a directory opens as a stream whose size is 2^63 - 1: read as a file, it
# ends in "std::bad_alloc" instead of a message about the location.
test_that("a location naming a folder is reported as not found", {
  local_fake_runtime()
  for (location in c("sub", "sub/.")) {
    model <- scan_model(location_entry(location), files = c("sub/inner.bin" = 1))
    expect_error(
      new_session(model),
      paste0("Model references external data file not found: ", dirname(model), "/",
             location),
      fixed = TRUE, label = location
    )
  }
  expect_nothing_left()
})
