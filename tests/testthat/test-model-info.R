# onnx_model_info(): what a model file says about itself, read by quarn's own bounded
# reader, and the dimension names sessions show from it.

# z = x [batch, 4] + y [batch, features] + bias [4], where `bias` is a weight among the
# graph inputs, which the runtime doesn't report as an input; w = x, with its second
# dimension left open without a name.
model_described <- function(path = onnx_temp_path()) {
  graph <- onnx_graph(
    list(
      onnx_node("Add", c("x", "y"), "s"),
      onnx_node("Add", c("s", "bias"), "z"),
      onnx_node("Identity", "x", "w")
    ),
    list(
      tensor_value("x", "float", list("batch", 4L)),
      tensor_value("bias", "float", list(4L)),
      tensor_value("y", "float", list("batch", "features"))
    ),
    list(
      tensor_value("z", "float", list("batch", 4L)),
      tensor_value("w", "float", list("batch", NA))
    ),
    initializers = onnx_initializer("bias", "float", 4, 1:4),
    name = "described",
    doc_string = "The graph."
  )
  save_model(
    graph, path,
    opset = c(17, ai.onnx.ml = 3), ir_version = 8,
    producer = "exporter", producer_version = "1.2.3", domain = "org.example",
    model_version = 7, doc_string = "Adds things.",
    # The runtime keeps the last value of a key given twice.
    metadata = list(classes = "cat,dog", stage = "draft", "gr\u00f6\u00dfe" = "\u51fa\u529b", stage = "final")
  )
}

expected_described <- list(
  ir_version = 8,
  opset = data.frame(domain = c("", "ai.onnx.ml"), version = c(17, 3), stringsAsFactors = FALSE),
  producer_name = "exporter",
  producer_version = "1.2.3",
  domain = "org.example",
  model_version = 7,
  doc_string = "Adds things.",
  graph_name = "described",
  metadata = c(classes = "cat,dog", "gr\u00f6\u00dfe" = "\u51fa\u529b", stage = "final"),
  inputs = local({
    table <- data.frame(name = c("x", "y"), stringsAsFactors = FALSE)
    table$dim_names <- list(c("batch", NA), c("batch", "features"))
    table
  }),
  outputs = local({
    table <- data.frame(name = c("z", "w"), stringsAsFactors = FALSE)
    table$dim_names <- list(c("batch", NA), c("batch", NA))
    table
  })
)

test_that("a model's description, custom metadata and dimension names are read from its file", {
  expect_identical(onnx_model_info(model_described()), expected_described)

  # Absent fields, scalars, shapes never declared, and values that aren't tensors.
  graph <- onnx_graph(
    onnx_node("SequenceLength", "seq", "len"),
    list(
      onnx_value_info("seq", onnx_sequence_type(onnx_tensor_type("float", list("n")))),
      onnx_value_info("unshaped", onnx_tensor_type("float", NULL))
    ),
    tensor_value("len", "int64", list()),
    name = ""
  )
  info <- onnx_model_info(save_model(graph, onnx_temp_path(), producer = "", metadata = list()))
  expect_identical(info$producer_name, "")
  expect_identical(info$model_version, NA_real_)
  expect_identical(info$graph_name, "")
  expect_identical(info$metadata, setNames(character(), character()))
  expect_identical(info$inputs$dim_names, list(NULL, NULL))
  expect_identical(info$outputs$dim_names, list(character()))
})

test_that("the reader follows protobuf: any field order, merged messages, last value counts", {
  x <- tensor_value("x", "float", list("n"))
  graph_one <- onnx_graph(list(), x, x, name = "first")
  graph_two <- c(
    # A weight named after its data, and a dimension given a name and then a size.
    pb_message(5, c(pb_bytes(9, as.raw(1:8)), pb_string(8, "x"), pb_int(2, 1))),
    pb_message(11, onnx_value_info("k", onnx_tensor_type("float", list(2L)))),
    pb_message(11, c(pb_string(1, "m"), pb_message(2, pb_message(1, pb_message(2,
      pb_message(1, c(pb_string(2, "named"), pb_int(1, 3)))
    ))))),
    pb_string(2, "second")
  )
  model <- c(
    pb_message(7, graph_one),
    pb_int(1, 3),
    pb_int(1, 9),
    # Negative numbers take ten bytes.
    pb_int(5, -1),
    pb_message(7, graph_two),
    pb_string(99, "a field this reader doesn't know")
  )
  info <- onnx_model_info(write_onnx(model, onnx_temp_path()))
  expect_identical(info$ir_version, 9)
  expect_identical(info$model_version, -1)
  expect_identical(info$graph_name, "second")
  expect_identical(info$inputs$name, c("k", "m"))
  expect_identical(info$inputs$dim_names, list(NA_character_, NA_character_))
  expect_identical(info$outputs$name, "x")
})

test_that("a session shows the dimension names the model gives", {
  local_runtime()
  path <- model_described()
  # The runtime logs that `bias` is among the graph inputs.
  session <- suppressMessages(onnx_session(path))
  expect_identical(onnx_inputs(session)$name, c("x", "y"))
  expect_identical(onnx_inputs(session)$dim_names, list(c("batch", NA), c("batch", "features")))
  expect_identical(onnx_outputs(session)$dim_names, list(c("batch", NA), c("batch", NA)))
  # Kept in the session: the file isn't read again.
  unlink(path)
  expect_identical(onnx_model_info(session), expected_described)
  expect_snapshot(print(session), transform = function(x) {
    gsub("ONNX Runtime [0-9.]+", "ONNX Runtime <version>", gsub(path, "<model>", x, fixed = TRUE))
  })
})

test_that("a model the runtime opens but the reader refuses leaves the dimensions unnamed", {
  local_runtime()
  # An unknown field in the deprecated group encoding, which protobuf skips and this
  # reader refuses.
  model <- c(readBin(model_vision(), "raw", 1e6), pb_key(100, 3), pb_key(100, 4))
  path <- write_onnx(model, onnx_temp_path())
  session <- onnx_session(path)
  expect_identical(onnx_inputs(session)$dim_names, list(c(NA_character_, NA, NA, NA)))
  expect_null(session$info)
  expect_false(any(grepl("batch|Producer", capture.output(print(session)))))
  expect_error(onnx_model_info(session), class = "quarn_error_model")
})

# Files this reader refuses ----------------------------------------------------------

# Writes `head`, then `gap` bytes the file system stores as a hole, then `tail`: a
# large file that costs neither time nor disk to write.
write_with_gap <- function(head, gap, tail, path = onnx_temp_path()) {
  con <- file(path, open = "wb")
  on.exit(close(con))
  writeBin(head, con)
  seek(con, length(head) + gap, rw = "write")
  writeBin(tail, con)
  path
}

# The most R's memory use rose while `expr` ran, in MB.
peak_memory_mb <- function(expr) {
  before <- sum(gc(reset = TRUE)[, 2])
  force(expr)
  sum(gc()[, 6]) - before
}

test_that("truncated, hostile and foreign files are refused as models, with bounded memory", {
  valid <- readBin(model_described(), "raw", 1e6)
  n <- length(valid)
  x <- tensor_value("x", "float", list("n"))
  graph <- onnx_graph(list(), x, x)
  header <- pb_int(1, 8)
  cases <- list(
    empty = raw(),
    text = charToRaw("This is not a model.\n"),
    png = as.raw(c(0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a)),
    zeros = raw(64),
    cut_in_first_key = valid[1],
    cut_in_graph = valid[seq_len(n %/% 2)],
    cut_in_last_text = valid[-n],
    no_graph = header,
    no_ir_version = pb_message(7, graph),
    length_past_end = c(header, pb_key(7, 2), pb_varint(2^40), graph),
    length_past_its_message = c(header, pb_message(7, c(pb_key(11, 2), pb_varint(1000), x))),
    length_of_2_to_53 = c(header, pb_key(7, 2), pb_varint(2^53)),
    negative_length = c(header, pb_key(6, 2), pb_varint(-1)),
    eleven_byte_number = c(header, pb_key(5, 0), as.raw(rep(0xff, 10)), as.raw(1)),
    number_past_64_bits = c(header, pb_key(5, 0), as.raw(rep(0xff, 9)), as.raw(0x7f)),
    number_cut_short = c(header, pb_message(7, c(pb_key(1, 0), as.raw(0x80)))),
    field_zero = c(header, as.raw(0), pb_message(7, graph)),
    end_group = c(header, pb_key(3, 4), pb_message(7, graph)),
    wire_type_7 = c(header, pb_key(3, 7), pb_message(7, graph)),
    nul_in_name = c(header, pb_message(7, c(graph, pb_message(11, pb_bytes(1, as.raw(c(0x61, 0, 0x62))))))),
    nul_in_text = c(header, pb_bytes(2, as.raw(c(0x61, 0))), pb_message(7, graph))
  )
  for (name in names(cases)) {
    path <- write_onnx(cases[[name]], onnx_temp_path())
    peak <- peak_memory_mb(result <- tryCatch(onnx_model_info(path), error = identity))
    expect_s3_class(result, "quarn_error_model")
    expect_lt(peak, 10, label = name)
  }

  # Every cut of a valid model is read as a model (cut between fields) or refused.
  for (length in seq_len(n - 1)) {
    path <- write_onnx(valid[seq_len(length)], onnx_temp_path())
    result <- tryCatch(onnx_model_info(path), quarn_error_model = function(e) "refused")
    expect_true(is.list(result) || identical(result, "refused"), label = length)
  }
})

test_that("long texts and more names than the reader keeps are refused before they are read", {
  # A doc string of 16 MiB and one byte, all of it a hole.
  head <- c(pb_int(1, 8), pb_key(6, 2), pb_varint(16 * 2^20 + 1))
  path <- write_with_gap(head, 16 * 2^20, as.raw(0x61))
  peak <- peak_memory_mb(result <- tryCatch(onnx_model_info(path), error = identity))
  expect_s3_class(result, "quarn_error_model")
  expect_lt(peak, 10)

  dims <- as.list(paste0("d", 1:100))
  graph <- onnx_graph(list(), tensor_value("x", "float", dims), tensor_value("y", "float", list()))
  path <- write_onnx(onnx_model(graph), onnx_temp_path())
  expect_length(quarn:::read_model_info(path)$inputs$dim_names[[1]], 100)
  expect_error(quarn:::read_model_info(path, max_kept = 4096), class = "quarn_error_model")
})

test_that("nesting the reader doesn't know is skipped, however deep", {
  nested <- pb_string(1, "innermost")
  for (level in 1:2000) nested <- pb_message(99, nested)
  x <- tensor_value("x", "float", list("n"))
  graph <- c(onnx_graph(list(), x, x), pb_message(99, nested))
  info <- onnx_model_info(write_onnx(c(pb_int(1, 8), pb_message(7, graph)), onnx_temp_path()))
  expect_identical(info$inputs$name, "x")
})

test_that("a pipe is refused without being opened", {
  skip_on_os("windows")
  fifo <- tempfile()
  skip_if_not(identical(suppressWarnings(system2("mkfifo", fifo)), 0L), "mkfifo failed")
  on.exit(unlink(fifo))
  expect_error(onnx_model_info(fifo), class = "quarn_error_model")
})

test_that("a model's weights are skipped, not read", {
  # 200 MB of weights as a hole in the file, with the weight's name, the graph's
  # outputs and the model's metadata after them.
  size <- 200e6
  x <- tensor_value("x", "float", list("batch", 4L))
  weight_tail <- pb_string(8, "w")
  graph_tail <- c(weight_tail, pb_message(11, x), pb_message(11, tensor_value("w", "float", list(size / 4))), pb_message(12, x))
  weight_head <- c(pb_int(1, size / 4), pb_int(2, 1), pb_key(9, 2), pb_varint(size))
  graph_head <- c(pb_key(5, 2), pb_varint(length(weight_head) + size + length(weight_tail)), weight_head)
  graph_length <- length(graph_head) + size + length(graph_tail)
  head <- c(pb_int(1, 8), pb_key(7, 2), pb_varint(graph_length), graph_head)
  tail <- c(graph_tail, onnx_opset_imports(17), onnx_string_entries(14, list(after = "the weights")))
  path <- write_with_gap(head, size, tail)
  expect_equal(file.size(path), length(head) + size + length(tail))

  peak <- peak_memory_mb(info <- onnx_model_info(path))
  expect_lt(peak, 20)
  expect_identical(info$inputs$name, "x")
  expect_identical(info$inputs$dim_names, list(c("batch", NA)))
  expect_identical(info$metadata, c(after = "the weights"))
})

test_that("onnx_model_info() takes a session or a path", {
  expect_snapshot(error = TRUE, transform = function(x) gsub(tempdir(), "<tmp>", x, fixed = TRUE), {
    onnx_model_info(1)
    onnx_model_info(c("a.onnx", "b.onnx"))
    onnx_model_info(file.path(tempdir(), "missing.onnx"))
    onnx_model_info(write_onnx(as.raw(c(0x08, 0x08, 0x3a, 0x7f, 0x0a)), file.path(tempdir(), "cut.onnx")))
  })
})
