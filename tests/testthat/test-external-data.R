# Models whose tensors live in other files. quarn finds their locations by walking
# the model's structure, maps each file and hands the views to the runtime, which
# copies the bytes. The fake runtime accepts any file as a model, so most cases below
# are models written field by field, and the fake's record shows which files reached
# the runtime.

LOCATION_PREFIX <- c(as.raw(c(0x0a, 0x08)), charToRaw("location"), as.raw(0x12))

# The bytes of an external data entry with key "location"; `length` overrides the
# encoded length, `value` may be raw to hold any bytes.
location_entry <- function(value, length = NULL) {
  bytes <- if (is.raw(value)) value else charToRaw(value)
  length <- length %||% pb_varint(length(bytes))
  c(LOCATION_PREFIX, length, bytes)
}

# A float tensor of 4 whose data lies elsewhere, as the entries (each one entry's
# bytes) say.
external_tensor <- function(entries, name = "w") {
  c(pb_repeated_ints(1, 4), pb_int(2, 1), pb_string(8, name),
    pb_repeated(13, as_message_list(entries)), pb_int(14, 1))
}

# A model whose main graph holds `graph` (fields of a GraphProto), followed by
# `extra` model fields.
model_bytes <- function(graph = raw(), extra = raw()) {
  c(pb_int(1, 8), pb_message(7, graph), onnx_opset_imports(17), extra)
}

# A model with one initializer per location.
naming <- function(...) {
  tensors <- lapply(c(...), function(l) external_tensor(location_entry(l)))
  model_bytes(pb_repeated(5, tensors))
}

attribute <- function(name, fields) c(pb_string(1, name), fields)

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
    paste0(" ", names(files), ":", format(files, scientific = FALSE, trim = TRUE),
           collapse = "")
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

# Runs every case of a table on the fake: `bytes` is the model, `files` what lies
# beside it, `added` the files expected to reach the runtime.
expect_added <- function(cases) {
  for (case in names(cases)) {
    fake_reset()
    model <- scan_model(cases[[case]]$bytes, cases[[case]]$files)
    new_session(model)
    expected <- if (length(cases[[case]]$added)) added_line(cases[[case]]$added)
    expect_equal(external_calls(), expected %||% character(), label = case)
    expect_true(paste("CreateSession", model) %in% fake_calls(), label = case)
  }
}

skip_without_links <- function() {
  if (.Platform$OS.type == "windows") skip("symbolic links need privileges on Windows")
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
                          model_name = "model.onnx"),
    # Megabytes of weights: views of many pages.
    megabytes_of_weights = list(dir = file.path(root, "large"),
                                       locations = rep("weights.bin", 3), size = 2^19,
                                       model_name = "model.onnx")
  )
  for (case in names(cases)) {
    model <- do.call(model_external, cases[[case]])
    x <- rep(c(0.5, -1, 2, 4), length.out = cases[[case]]$size %||% 4)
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

test_that("a metadata property named location is not a data file", {
  local_runtime()
  graph <- onnx_graph(
    onnx_node("Identity", "x", "y"),
    tensor_value("x", "float", list(1)),
    tensor_value("y", "float", list(1))
  )
  model <- save_model(graph, onnx_temp_path(), metadata = list(location = "Berlin office"))
  session <- new_session(model)
  expect_equal(run_session(session, list(x = 3), 1L, "y")$y, array(3))
})

test_that("a tensor held by a node attribute finds its data too", {
  local_runtime()
  dir <- withr::local_tempdir()
  offset <- append_external_tensor(file.path(dir, "c.bin"),
                                   onnx_raw_data(c(10, 20), ONNX_TYPES[["float"]]), 8)
  constant <- onnx_tensor("float", 2, external = list(location = "c.bin", offset = offset,
                                                      length = 8))
  graph <- onnx_graph(
    list(onnx_node("Constant", character(), "c", onnx_attr_tensor("value", constant)),
         onnx_node("Add", c("x", "c"), "y")),
    tensor_value("x", "float", list(2)),
    tensor_value("y", "float", list(2))
  )
  model <- save_model(graph, file.path(dir, "model.onnx"))
  session <- new_session(model)
  expect_equal(run_session(session, list(x = c(1, 2)), 1L, "y")$y, array(c(11, 22)))
})

# What the scanner finds ---------------------------------------------------------

test_that("each distinct location is handed over once, in order of first appearance", {
  local_fake_runtime()
  model <- scan_model(naming("b.bin", "a.bin", "b.bin"), files = c(b.bin = 12, a.bin = 40))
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

test_that("location entries are read as protocol buffers read them", {
  local_fake_runtime()
  long_ok <- nested_location(1023)
  too_long <- nested_location(1024)
  name_200 <- paste0(strrep("n", 196), ".bin")
  entries <- function(...) model_bytes(pb_message(5, external_tensor(list(...))))
  expect_added(list(
    longest = list(bytes = naming(long_ok), files = setNames(8, long_ok),
                   added = setNames(8, long_ok)),
    too_long = list(bytes = naming(too_long), files = setNames(8, too_long), added = c()),
    two_byte_length = list(
      bytes = entries(location_entry(name_200, length = as.raw(c(0xc8, 0x01)))),
      files = setNames(3, name_200), added = setNames(3, name_200)
    ),
    # Not minimal, but a varint all the same.
    five_byte_length = list(
      bytes = entries(location_entry("a.bin", length = as.raw(c(0x85, 0x80, 0x80, 0x80, 0x00)))),
      files = c(a.bin = 5), added = c(a.bin = 5)
    ),
    empty_then_another = list(
      bytes = entries(location_entry(""), location_entry("a.bin")),
      files = c(a.bin = 5), added = c(a.bin = 5)
    ),
    value_before_key = list(
      bytes = entries(c(pb_string(2, "a.bin"), pb_string(1, "location"))),
      files = c(a.bin = 5), added = c(a.bin = 5)
    ),
    # A field given twice keeps its last value.
    last_value_counts = list(
      bytes = entries(c(location_entry("x.bin"), pb_string(2, "a.bin"))),
      files = c(a.bin = 5), added = c(a.bin = 5)
    ),
    other_keys = list(
      bytes = entries(c(pb_string(1, "offset"), pb_string(2, "a.bin")),
                      c(pb_string(1, "Location"), pb_string(2, "b.bin"))),
      files = c(a.bin = 5, b.bin = 5), added = c()
    ),
    # A value holding a whole entry is a name like any other.
    entry_inside_a_value = list(
      bytes = naming(paste0("x", rawToChar(location_entry("a.bin")))),
      files = setNames(c(7, 5), c(paste0("x", rawToChar(location_entry("a.bin"))), "a.bin")),
      added = setNames(7, paste0("x", rawToChar(location_entry("a.bin"))))
    ),
    empty_file = list(bytes = raw(), files = c(a.bin = 5), added = c())
  ))
})

test_that("only the tensors the runtime loads name data files", {
  local_fake_runtime()
  tensor <- function(location) external_tensor(location_entry(location))
  entry_field <- pb_bytes(13, location_entry("z.bin"))
  graph_of <- function(...) pb_repeated(5, list(...))
  node_with <- function(attribute) onnx_node("If", "c", "y", list(attribute))
  sparse <- function(values, indices) c(pb_message(1, values), pb_message(2, indices))
  nested_graph <- function(depth, inner) {
    for (i in seq_len(depth)) {
      inner <- pb_message(1, node_with(attribute("g", pb_message(6, inner))))
    }
    inner
  }
  files <- c(a.bin = 5, b.bin = 6, z.bin = 7)
  expect_added(list(
    initializer = list(bytes = model_bytes(graph_of(tensor("a.bin"))), files = files,
                       added = c(a.bin = 5)),
    sparse_values_and_indices = list(
      bytes = model_bytes(pb_message(15, sparse(tensor("a.bin"), tensor("b.bin")))),
      files = files, added = c(a.bin = 5, b.bin = 6)
    ),
    constant_value = list(
      bytes = model_bytes(pb_message(1, node_with(attribute("value", pb_message(5, tensor("a.bin")))))),
      files = files, added = c(a.bin = 5)
    ),
    attribute_tensors_and_sparse = list(
      bytes = model_bytes(pb_message(1, node_with(attribute("t", c(
        pb_message(10, tensor("a.bin")),
        pb_message(22, sparse(tensor("b.bin"), tensor("b.bin"))),
        pb_message(23, sparse(tensor("z.bin"), tensor("a.bin")))
      ))))),
      files = files, added = c(a.bin = 5, b.bin = 6, z.bin = 7)
    ),
    subgraphs = list(
      bytes = model_bytes(c(
        pb_message(1, node_with(attribute("then_branch", pb_message(6, graph_of(tensor("a.bin")))))),
        pb_message(1, node_with(attribute("body", pb_message(11, graph_of(tensor("b.bin"))))))
      )),
      files = files, added = c(a.bin = 5, b.bin = 6)
    ),
    deep_subgraph = list(bytes = model_bytes(nested_graph(25, graph_of(tensor("a.bin")))),
                         files = files, added = c(a.bin = 5)),
    # Deeper than protocol buffers nest: the runtime refuses the model itself.
    too_deep = list(bytes = model_bytes(nested_graph(40, graph_of(tensor("a.bin")))),
                    files = files, added = c()),
    model_function = list(
      bytes = model_bytes(extra = pb_message(25, c(
        pb_string(1, "f"),
        pb_message(7, node_with(attribute("value", pb_message(5, tensor("a.bin"))))),
        pb_message(11, attribute("default", pb_message(5, tensor("b.bin"))))
      ))),
      files = files, added = c(a.bin = 5, b.bin = 6)
    ),
    model_metadata = list(
      bytes = model_bytes(extra = onnx_string_entries(14, list(location = "Berlin office"))),
      files = files, added = c()
    ),
    graph_node_and_tensor_metadata = list(
      bytes = model_bytes(c(
        onnx_string_entries(16, list(location = "z.bin")),
        pb_message(1, c(onnx_node("Identity", "x", "y"),
                        onnx_string_entries(9, list(location = "z.bin")))),
        pb_message(5, c(pb_int(2, 1), onnx_string_entries(16, list(location = "z.bin"))))
      )),
      files = files, added = c()
    ),
    entry_bytes_elsewhere = list(
      bytes = model_bytes(
        c(pb_message(1, node_with(onnx_attr_string("s", rawToChar(entry_field)))),
          pb_message(5, c(pb_int(2, 1), pb_bytes(9, entry_field)))),
        extra = pb_bytes(6, entry_field)
      ),
      files = files, added = c()
    ),
    training_graph = list(
      bytes = model_bytes(extra = pb_message(20, pb_message(1, graph_of(tensor("a.bin"))))),
      files = files, added = c()
    )
  ))
})

test_that("malformed models end the walk without harm", {
  local_fake_runtime()
  tensor_a <- pb_message(5, external_tensor(location_entry("a.bin")))
  unknown_fields <- c(
    pb_int(99, 5), c(pb_key(98, 1), as.raw(1:8)), c(pb_key(97, 5), as.raw(1:4)),
    c(pb_key(96, 3), pb_int(1, 7), pb_key(95, 3), pb_key(95, 4), pb_key(96, 4)),
    pb_int(7, 3)  # the graph's number with another wire type: an unknown field
  )
  files <- c(a.bin = 5, b.bin = 6)
  expect_added(list(
    unknown_fields_of_every_kind = list(bytes = c(unknown_fields, model_bytes(tensor_a)),
                                        files = files, added = c(a.bin = 5)),
    # The runtime reports such models itself.
    graph_cut_short = list(bytes = head(pb_message(7, tensor_a), -5), files = files,
                           added = c()),
    # What came before the fault counts all the same.
    length_past_the_end = list(bytes = c(model_bytes(tensor_a), pb_key(7, 2), as.raw(100)),
                               files = files, added = c(a.bin = 5)),
    field_number_zero = list(bytes = c(as.raw(0x02), model_bytes(tensor_a)), files = files,
                             added = c()),
    unopened_group_end = list(bytes = c(pb_key(5, 4), model_bytes(tensor_a)), files = files,
                              added = c()),
    mismatched_group_end = list(bytes = c(pb_key(5, 3), pb_key(6, 4), model_bytes(tensor_a)),
                                files = files, added = c()),
    ten_byte_varint = list(bytes = c(pb_key(99, 0), as.raw(c(rep(0xff, 9), 0x01)),
                                     model_bytes(tensor_a)),
                           files = files, added = c(a.bin = 5)),
    eleven_byte_varint = list(bytes = c(pb_key(99, 0), as.raw(c(rep(0xff, 10), 0x01)),
                                        model_bytes(tensor_a)),
                              files = files, added = c()),
    random_bytes = list(bytes = readBin(model_random_bytes(4096), "raw", 4096), files = files,
                        added = c())
  ))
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
  cases <- list(
    only_file = list(
      model = scan_model(naming("gone.bin"), dir = file.path(dir, "a")),
      missing = file.path(dir, "a", "gone.bin")
    ),
    second_of_two = list(
      model = scan_model(naming("here.bin", "sub/gone.bin"),
                         files = c(here.bin = 4), dir = file.path(dir, "b")),
      missing = file.path(dir, "b", "sub", "gone.bin")
    ),
    # The folder ends at a backslash as much as at a slash.
    backslash_folder = list(
      model = scan_model(naming("gone.bin"), dir = file.path(dir, "c"),
                         model_name = "d\\model.onnx"),
      missing = file.path(dir, "c", "d\\gone.bin")
    )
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
  model <- scan_model(naming("gone.bin"))
  withr::local_dir(dirname(model))
  expect_error(new_session("model.onnx"),
               "Model references external data file not found: gone.bin", fixed = TRUE)
})

test_that("locations leading outside the model's folder are refused before any file is read", {
  local_fake_runtime()
  refused <- c(
    parent = "../secret.bin", climbing_back_out = "a/../../b.bin",
    parent_backslash = "..\\x.bin", parents_backslash = "..\\..\\w.bin",
    parent_at_the_end = "data/..",
    absolute = "/etc/passwd", unc = "\\\\server\\x", drive = "C:\\x.bin",
    drive_relative = "c:x"
  )
  for (case in names(refused)) {
    fake_reset()
    # The missing file comes first: refusing must not wait for files to be read.
    model <- scan_model(naming("first.bin", refused[[case]]))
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
  model <- scan_model(model_bytes(pb_message(5, external_tensor(location_entry(value)))))
  expect_error(new_session(model), "Model references external data file outside its folder",
               fixed = TRUE)
  expect_equal(external_calls(), character())
})

test_that("dots that are not a `..` component are allowed", {
  local_fake_runtime()
  allowed <- c("a..b.bin", "data/..x/w.bin", "x../w.bin", "...", "./w.bin")
  for (location in allowed) {
    fake_reset()
    model <- scan_model(naming(location), files = setNames(6, location))
    new_session(model)
    expect_equal(external_calls(), added_line(setNames(6, location)), label = location)
  }
})

test_that("errors reach R after the files are let go, so a handler may open another model", {
  local_fake_runtime()
  model <- scan_model(naming("here.bin", "gone.bin"), files = c(here.bin = 4))
  inner <- NULL
  expect_error(
    withCallingHandlers(
      new_session(model),
      error = function(e) inner <<- new_session(model_identity())
    ),
    "external data file not found", fixed = TRUE
  )
  expect_type(inner, "externalptr")
})

test_that("the runtime refusing the data fails session creation and leaks nothing", {
  local_fake_runtime()
  model <- scan_model(naming("w.bin"), files = c(w.bin = 8))
  fake_fail("AddExternalInitializersFromFilesInMemory", message = "no room for w.bin")
  expect_error(new_session(model), "no room for w.bin", fixed = TRUE)
  expect_false(any(grepl("^CreateSession ", fake_calls())))
  expect_nothing_left()
})

# Model folders as they are found: links, caches, special files -------------------

# A model whose one weight lies in `location`, moved into place by `arrange`, which
# gets the model's folder and a folder outside it. Returns the path to open.
arranged_model <- function(arrange, location = "weights.bin") {
  root <- tempfile("folders-")
  outside <- file.path(root, "outside")
  dir.create(outside, recursive = TRUE)
  model <- model_external(dir = file.path(root, "model"), locations = location)
  path <- arrange(dirname(model), outside) %||% model
  structure(path, bias = attr(model, "bias"))
}

move_data <- function(dir, to, location = "weights.bin") {
  dir.create(dirname(to), recursive = TRUE, showWarnings = FALSE)
  stopifnot(file.rename(file.path(dir, location), to))
}

link <- function(target, at) {
  stopifnot(file.symlink(target, at))
}

# Each case gives the expected output or the start of the expected error.
folder_cases <- function() list(
  # snapshots/<rev>/{model.onnx, weights.bin} link into blobs/, the model too.
  hugging_face_cache = list(
    arrange = function(dir, outside) {
      cache <- file.path(dirname(dir), "hub")
      snapshot <- file.path(cache, "snapshots", "rev1")
      dir.create(snapshot, recursive = TRUE)
      move_data(dir, file.path(cache, "blobs", "5f3e"))
      stopifnot(file.rename(file.path(dir, "model.onnx"), file.path(cache, "blobs", "9ab2")))
      link("../../blobs/9ab2", file.path(snapshot, "model.onnx"))
      link("../../blobs/5f3e", file.path(snapshot, "weights.bin"))
      file.path(snapshot, "model.onnx")
    },
    works = TRUE
  ),
  link_chain_ending_inside = list(
    arrange = function(dir, outside) {
      move_data(dir, file.path(dir, "store", "real.bin"))
      link("store/hop.bin", file.path(dir, "weights.bin"))
      link("real.bin", file.path(dir, "store", "hop.bin"))
      NULL
    },
    works = TRUE
  ),
  # Outside Windows a backslash is part of a name: x\y.onnx lies in the model's folder,
  # and its data's joined path, through the backslash, names x\weights.bin beside it.
  backslash_in_the_model_name = list(
    arrange = function(dir, outside) {
      move_data(dir, file.path(dir, "x\\weights.bin"))
      renamed <- file.path(dir, "x\\y.onnx")
      stopifnot(file.rename(file.path(dir, "model.onnx"), renamed))
      renamed
    },
    works = TRUE
  ),
  dots_in_a_link_leading_back_in = list(
    arrange = function(dir, outside) {
      move_data(dir, file.path(dir, "store", "w.bin"))
      link(file.path("..", basename(dir), "store", "w.bin"), file.path(dir, "weights.bin"))
      NULL
    },
    works = TRUE
  ),
  dots_in_a_link_leading_out = list(
    arrange = function(dir, outside) {
      move_data(dir, file.path(outside, "w.bin"))
      link("../outside/w.bin", file.path(dir, "weights.bin"))
      NULL
    },
    error = "Model references external data file outside its folder: weights.bin. It leads to"
  ),
  link_to_a_file_outside = list(
    arrange = function(dir, outside) {
      move_data(dir, file.path(outside, "secret"))
      link(file.path(outside, "secret"), file.path(dir, "weights.bin"))
      NULL
    },
    error = "Model references external data file outside its folder: weights.bin. It leads to"
  ),
  link_to_a_folder_outside = list(
    location = "data/weights.bin",
    arrange = function(dir, outside) {
      move_data(dir, file.path(outside, "weights.bin"), "data/weights.bin")
      unlink(file.path(dir, "data"), recursive = TRUE)
      link(outside, file.path(dir, "data"))
      NULL
    },
    error = "Model references external data file outside its folder: data/weights.bin. It leads to"
  ),
  link_to_dev_zero = list(
    arrange = function(dir, outside) {
      unlink(file.path(dir, "weights.bin"))
      link("/dev/zero", file.path(dir, "weights.bin"))
      NULL
    },
    error = "Model references external data file outside its folder: weights.bin. It leads to /dev/zero"
  ),
  folder_as_data = list(
    arrange = function(dir, outside) {
      unlink(file.path(dir, "weights.bin"))
      dir.create(file.path(dir, "weights.bin"))
      NULL
    },
    error = "is a directory."
  ),
  empty_data_file = list(
    arrange = function(dir, outside) {
      unlink(file.path(dir, "weights.bin"))
      file.create(file.path(dir, "weights.bin"))
      NULL
    },
    # The runtime's own words: the tensor lies past the end.
    error = "out of bounds"
  ),
  # A terabyte that takes no room: only the tensor's own bytes are ever read.
  sparse_huge_file = list(
    arrange = function(dir, outside) {
      status <- system2("truncate", c("-s", "1T", shQuote(file.path(dir, "weights.bin"))))
      if (status != 0) skip("`truncate` can't make a sparse file here")
      NULL
    },
    works = TRUE
  )
)

test_that("models in folders of links load, and links out of the folder are refused", {
  skip_without_links()
  local_runtime()
  for (case_name in names(folder_cases())) {
    # Valgrind's address space takes no terabyte mapping: the system refuses to map it.
    if (case_name == "sparse_huge_file" && running_under_valgrind()) next
    case <- folder_cases()[[case_name]]
    model <- arranged_model(case$arrange, case$location %||% "weights.bin")
    if (isTRUE(case$works)) {
      session <- new_session(model)
      y <- run_session(session, list(x = c(1, 2, 3, 4)), 1L, "y")$y
      expect_equal(y, array(c(1, 2, 3, 4) + attr(model, "bias")), label = case_name)
    } else {
      expect_error(new_session(model), case$error, fixed = TRUE, label = case_name)
    }
  }
})

test_that("special files as model or data are refused without blocking", {
  skip_on_os("windows")
  fifo_dir <- withr::local_tempdir()
  fifo <- file.path(fifo_dir, "pipe")
  if (system2("mkfifo", shQuote(fifo)) != 0) skip("`mkfifo` can't make a pipe here")
  data_model <- model_external(dir = file.path(fifo_dir, "model"), locations = "weights.bin")
  unlink(file.path(dirname(data_model), "weights.bin"))
  stopifnot(system2("mkfifo", shQuote(file.path(dirname(data_model), "weights.bin"))) == 0)
  runtime <- test_runtime_path()

  # In a process of its own with a deadline: a read of a pipe would never return.
  errors <- callr_quarn(
    substitute({
      stopifnot(onnx_load_lib(RUNTIME))
      env <- onnx_create_env()
      vapply(PATHS, function(path) {
        tryCatch({
          onnx_create_session(env, path, "cpu", "", 0L, 99L)
          "no error"
        }, error = conditionMessage)
      }, "")
    }, list(RUNTIME = runtime, PATHS = c(pipe_model = fifo, pipe_data = data_model,
                                         device_model = "/dev/zero"))),
    # The runtime leaves a log file in the temporary folder; ours is removed at exit.
    env = c(TMPDIR = tempdir()),
    timeout = 60
  )
  expect_equal(errors[["pipe_model"]], paste0(
    "Failed to read model file: ", fifo, " is a named pipe (FIFO), not a regular file."
  ))
  expect_equal(errors[["pipe_data"]], paste0(
    "Model references external data file that is not a regular file: ",
    dirname(data_model), "/weights.bin is a named pipe (FIFO)."
  ))
  expect_equal(errors[["device_model"]], paste0(
    "Failed to read model file: /dev/zero is a character device, not a regular file."
  ))
})

# Files the runtime copies --------------------------------------------------------

test_that("data files reach the runtime whole, and faults stay R's own meanwhile", {
  local_fake_runtime()
  size <- 3000000L
  model <- scan_model(naming("small.bin", "big.bin"), files = c(small.bin = 10, big.bin = size))
  new_session(model)
  # The fake sums the bytes at CreateSession: a clean line shows they arrived intact.
  expect_equal(external_calls(), added_line(c(small.bin = 10, big.bin = size)))
  expect_true(paste("CreateSession", model) %in% fake_calls())
  # The views are plain mappings: R's C stack overflow detection, a debugger and
  # valgrind see SIGSEGV and SIGBUS as they would without quarn.
  expect_true(fake_fault_handlers_kept())
})

test_that("a file written while the session is being created fails the creation", {
  local_fake_runtime()
  changed_data <- function(path) {
    paste0("Model references external data file that changed while the session was ",
           "being created: ", path, ". Create the session again once nothing writes to it.")
  }
  cases <- list(
    data_rewritten_in_place = list(file = "big.bin", how = "rewrite"),
    data_grown = list(file = "big.bin", how = "grow"),
    data_touched = list(file = "small.bin", how = "touch"),
    data_replaced = list(file = "big.bin", how = "replace"),
    model_rewritten_in_place = list(file = "model.onnx", how = "rewrite"),
    model_replaced = list(file = "model.onnx", how = "replace")
  )
  for (case in names(cases)) {
    fake_reset()
    model <- scan_model(naming("small.bin", "big.bin"),
                        files = c(small.bin = 10, big.bin = 300000))
    # Written an hour ago: a change now moves the times, however coarse the clock.
    files <- file.path(dirname(model), c("model.onnx", "small.bin", "big.bin"))
    Sys.setFileTime(files, Sys.time() - 3600)
    changed <- file.path(dirname(model), cases[[case]]$file)
    fake_change_at_create(changed, cases[[case]]$how)
    expect_error(
      new_session(model),
      if (cases[[case]]$file == "model.onnx") {
        paste0("Failed to read model file: ", model, " changed while the session was ",
               "being created. Create the session again once nothing writes to it.")
      } else {
        changed_data(changed)
      },
      fixed = TRUE, label = case
    )
    expect_true(paste("CreateSession", model) %in% fake_calls(), label = case)
    expect_nothing_left()
  }
})

test_that("a data file the system can't map is named, with the system's reason and the count", {
  skip_on_os("windows")
  skip_if(running_under_valgrind(), "the child process would run without valgrind")
  skip_if(running_under_asan(), "AddressSanitizer can't start in a limited address space")
  dir <- withr::local_tempdir()
  model <- scan_model(naming("a.bin", "b.bin", "huge.bin"), files = c(a.bin = 4, b.bin = 4),
                      dir = dir)
  huge <- file.path(dir, "huge.bin")
  if (system2("truncate", c("-s", "1T", shQuote(huge))) != 0) {
    skip("`truncate` can't make a sparse file here")
  }
  # A terabyte in a process allowed 8 GB of address space fails as tens of thousands of
  # small files do once a process holds as many mappings as Linux allows
  # (vm.max_map_count): the system refuses the mapping itself.
  message <- callr_quarn(
    substitute({
      stopifnot(onnx_load_lib(FAKE))
      tryCatch({
        onnx_create_session(onnx_create_env(), MODEL, "cpu", "", 0L, 99L)
        "no error"
      }, error = conditionMessage)
    }, list(FAKE = fake_runtime_path(), MODEL = model)),
    address_space_kb = 8e6,
    timeout = 60
  )
  prefix <- paste0("Model references external data file that can't be mapped into memory: ",
                   huge, " (")
  expect_true(startsWith(message, prefix), label = message)
  reason <- sub("\\), after .*$", "", substring(message, nchar(prefix) + 1))
  expect_true(nzchar(reason) && !grepl("too big", reason), label = message)
  expect_true(endsWith(message, "), after 2 of its 3 data files were mapped."), label = message)
})
