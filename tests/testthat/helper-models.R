# Small ONNX models for the tests, built with helper-onnx-writer.R. Each
# builder writes its model to `path` and returns that path.

# Types the CPU Identity kernel runs. Complex, 4-bit, 2-bit and float8e8m0
# tensors have none, so a model passing them through Identity fails to load.
IDENTITY_TYPES <- c(
  "float", "uint8", "int8", "uint16", "int16", "int32", "int64", "string",
  "bool", "float16", "double", "uint32", "uint64", "bfloat16",
  "float8e4m3fn", "float8e4m3fnuz", "float8e5m2", "float8e5m2fnuz"
)

onnx_temp_path <- function() {
  tempfile(fileext = ".onnx")
}

tensor_value <- function(name, type, shape) {
  onnx_value_info(name, onnx_tensor_type(type, shape))
}

save_model <- function(graph, path, ...) {
  write_onnx(onnx_model(graph, ...), path)
  path
}

# float8 types entered Identity in opset 19, which needs IR 9.
identity_opset <- function(type) {
  if (startsWith(type, "float8")) {
    list(opset = 19, ir_version = 9)
  } else {
    list(opset = 17, ir_version = 8)
  }
}

model_identity <- function(type = "float", shape = list("n"), input = "x",
                           output = "y", path = onnx_temp_path()) {
  if (!type %in% IDENTITY_TYPES) {
    stop("Identity has no CPU kernel for ", type)
  }
  graph <- onnx_graph(
    onnx_node("Identity", input, output),
    tensor_value(input, type, shape),
    tensor_value(output, type, shape)
  )
  version <- identity_opset(type)
  save_model(graph, path, opset = version$opset, ir_version = version$ir_version)
}

# Channel means rather than Identity: a reduction over the spatial axes gives
# a wrong answer when the array layout is mishandled, which a round trip can
# hide.
model_vision <- function(path = onnx_temp_path()) {
  graph <- onnx_graph(
    onnx_node(
      "ReduceMean", "images", "means",
      list(onnx_attr_ints("axes", c(2, 3)), onnx_attr_int("keepdims", 0))
    ),
    tensor_value("images", "float", list("batch", 3, 224, 224)),
    tensor_value("means", "float", list("batch", 3)),
    name = "vision"
  )
  save_model(graph, path)
}

model_scalar <- function(path = onnx_temp_path()) {
  model_identity("float", shape = list(), path = path)
}

model_no_inputs <- function(values = c(1.5, -2, 3.25), path = onnx_temp_path()) {
  constant <- onnx_tensor("float", length(values), values)
  graph <- onnx_graph(
    onnx_node("Constant", character(), "y", onnx_attr_tensor("value", constant)),
    inputs = list(),
    outputs = tensor_value("y", "float", list(length(values)))
  )
  save_model(graph, path)
}

model_two_outputs <- function(path = onnx_temp_path()) {
  graph <- onnx_graph(
    list(
      onnx_node("Add", c("x", "x"), "sum"),
      onnx_node("Neg", "x", "neg")
    ),
    tensor_value("x", "float", list("n")),
    list(
      tensor_value("sum", "float", list("n")),
      tensor_value("neg", "float", list("n"))
    )
  )
  save_model(graph, path)
}

# Cast truncates towards zero; floats like 3e9 survive exactly, so the output
# can hold values past the 32-bit range.
model_int64_output <- function(path = onnx_temp_path()) {
  graph <- onnx_graph(
    onnx_node("Cast", "x", "y", onnx_attr_int("to", ONNX_TYPES[["int64"]])),
    tensor_value("x", "float", list("n")),
    tensor_value("y", "int64", list("n"))
  )
  save_model(graph, path)
}

# Types the CPU Add kernel runs.
ADD_TYPES <- c(
  "float", "double", "float16", "int8", "int16", "int32", "int64",
  "uint8", "uint16", "uint32", "uint64"
)

model_add <- function(type = "float", path = onnx_temp_path()) {
  if (!type %in% ADD_TYPES) {
    stop("Add has no CPU kernel for ", type)
  }
  graph <- onnx_graph(
    onnx_node("Add", c("x", "y"), "z"),
    list(tensor_value("x", type, list("n")), tensor_value("y", type, list("n"))),
    tensor_value("z", type, list("n"))
  )
  save_model(graph, path)
}

model_string_input <- function(path = onnx_temp_path()) {
  model_identity("string", path = path)
}

# An input of `type` that no node reads, beside a constant output: a session holds
# types that no CPU kernel runs this way.
model_unused_input <- function(type, path = onnx_temp_path()) {
  graph <- onnx_graph(
    onnx_node("Constant", character(), "y", onnx_attr_tensor("value", onnx_tensor("float", 1, 1))),
    inputs = tensor_value("x", type, list(2L)),
    outputs = tensor_value("y", "float", list(1L))
  )
  save_model(graph, path, opset = 23, ir_version = 12)
}

# Escapes keep this file ASCII; the names reach the model as UTF-8.
NON_ASCII_INPUT <- "gr\u00f6\u00dfe"
NON_ASCII_OUTPUT <- "\u51fa\u529b"

model_non_ascii <- function(path = onnx_temp_path()) {
  model_identity("float", input = NON_ASCII_INPUT, output = NON_ASCII_OUTPUT, path = path)
}

# From IR 4 on, a graph input with an initializer of the same name may be
# left unfed, and the initializer is used.
model_optional_input <- function(bias = 10, path = onnx_temp_path()) {
  graph <- onnx_graph(
    onnx_node("Add", c("x", "bias"), "y"),
    list(tensor_value("x", "float", list("n")), tensor_value("bias", "float", list(1))),
    tensor_value("y", "float", list("n")),
    initializers = onnx_initializer("bias", "float", 1, bias)
  )
  save_model(graph, path)
}

# "output": x (float, n) gives seq = [x, -x].
# "input": seq, a sequence of float tensors, gives len, its int64 length.
model_sequence <- function(io = c("output", "input"), path = onnx_temp_path()) {
  io <- match.arg(io)
  float_n <- onnx_tensor_type("float", list("n"))
  graph <- switch(io,
    output = onnx_graph(
      list(
        onnx_node("Neg", "x", "neg"),
        onnx_node("SequenceConstruct", c("x", "neg"), "seq")
      ),
      onnx_value_info("x", float_n),
      onnx_value_info("seq", onnx_sequence_type(float_n))
    ),
    input = onnx_graph(
      onnx_node("SequenceLength", "seq", "len"),
      onnx_value_info("seq", onnx_sequence_type(float_n)),
      tensor_value("len", "int64", list())
    )
  )
  save_model(graph, path)
}

# Weight k holds k * 100 + 1:size, so every element of every tensor differs.
external_weight <- function(k, size) {
  k * 100 + seq_len(size)
}

# Appends a tensor's bytes to its data file after `gap` bytes of 0xff, which
# read as NaN: a reader that ignores the offset gets NaN, not a near miss.
append_external_tensor <- function(file, bytes, gap) {
  dir.create(dirname(file), recursive = TRUE, showWarnings = FALSE)
  start <- if (file.exists(file)) file.size(file) else 0
  con <- file(file, open = "ab")
  on.exit(close(con))
  writeBin(c(as.raw(rep(0xff, gap)), bytes), con)
  start + gap
}

# Model x (float, size) -> y = x + w1 + w2 + ..., with weight k stored in
# `locations[k]` (relative to `dir`) rather than in the model. Repeating a
# location packs several tensors into one file at different offsets. The
# returned path carries the expected sum of the weights as attribute "bias".
model_external <- function(dir = tempfile("onnx-ext-"),
                           locations = rep("weights.bin", 3), size = 4,
                           gap = 8, model_name = "model.onnx") {
  dir.create(dir, recursive = TRUE, showWarnings = FALSE)
  unlink(file.path(dir, unique(locations)))
  weights <- lapply(seq_along(locations), external_weight, size = size)
  weight_names <- paste0("w", seq_along(locations))

  initializers <- Map(
    function(name, values, location) {
      bytes <- onnx_raw_data(values, ONNX_TYPES[["float"]])
      offset <- append_external_tensor(file.path(dir, location), bytes, gap)
      external <- list(location = location, offset = offset, length = length(bytes))
      onnx_initializer(name, "float", size, NULL, external = external)
    },
    weight_names, weights, locations
  )

  sums <- c("x", paste0("sum", seq_along(weight_names)))
  sums[length(sums)] <- "y"
  nodes <- Map(
    function(acc, name, out) onnx_node("Add", c(acc, name), out),
    sums[-length(sums)], weight_names, sums[-1]
  )

  graph <- onnx_graph(
    unname(nodes),
    tensor_value("x", "float", list(size)),
    tensor_value("y", "float", list(size)),
    initializers = unname(initializers)
  )
  path <- save_model(graph, file.path(dir, model_name))
  structure(path, bias = Reduce(`+`, weights))
}

# A well-formed model the runtime refuses to open: an operator no opset has.
model_unknown_op <- function(path = onnx_temp_path()) {
  graph <- onnx_graph(
    onnx_node("NoSuchOp", "x", "y"),
    tensor_value("x", "float", list("n")),
    tensor_value("y", "float", list("n"))
  )
  save_model(graph, path)
}

# An Identity model stamped with the versions given, such as ones newer than any
# runtime knows.
model_stamped <- function(opset = 17, ir_version = 8, path = onnx_temp_path()) {
  graph <- onnx_graph(
    onnx_node("Identity", "x", "y"),
    tensor_value("x", "float", list("n")),
    tensor_value("y", "float", list("n"))
  )
  save_model(graph, path, opset = opset, ir_version = ir_version)
}

model_empty_file <- function(path = onnx_temp_path()) {
  file.create(path)
  path
}

model_random_bytes <- function(n = 256, path = onnx_temp_path(), seed = 1) {
  bytes <- withr::with_seed(seed, sample(0:255, n, replace = TRUE))
  writeBin(as.raw(bytes), path)
  path
}

# A declared size past 2^31 must come back intact, not wrapped or NA.
model_huge_dim <- function(path = onnx_temp_path()) {
  model_identity("float", shape = list(3e9), path = path)
}

# As slow as asked: a Loop adding 1 to `x` (float, [k]) `n` times (int64 scalar), so
# y = x + n. Each turn of the loop is a few microseconds of work; n = 1e12 runs for
# days.
model_slow_loop <- function(path = onnx_temp_path()) {
  one <- onnx_tensor("float", integer(), 1)
  body <- onnx_graph(
    list(
      onnx_node("Identity", "cond_in", "cond_out"),
      onnx_node("Constant", character(), "one", onnx_attr_tensor("value", one)),
      onnx_node("Add", c("x_in", "one"), "x_out")
    ),
    inputs = list(
      tensor_value("i", "int64", list()),
      tensor_value("cond_in", "bool", list()),
      tensor_value("x_in", "float", list("k"))
    ),
    outputs = list(
      tensor_value("cond_out", "bool", list()),
      tensor_value("x_out", "float", list("k"))
    ),
    name = "body"
  )
  graph <- onnx_graph(
    onnx_node("Loop", c("n", "", "x"), "y", onnx_attr_graph("body", body)),
    inputs = list(tensor_value("n", "int64", list()), tensor_value("x", "float", list("k"))),
    outputs = tensor_value("y", "float", list("k")),
    name = "slow"
  )
  save_model(graph, path)
}

# A streaming model in the shape of a voice-activity detector: `input [batch, 3]`,
# `state [2, batch, 4]` with its batch axis second, and `scale`, a scalar. Its outputs
# hold the batch axis first (`output`), second (`state_out`), last (`input_t`), and
# first without a name (`score`, which mixes the two inputs row by row, so inputs cut
# along different rows fail). With `named = FALSE` no dimension has a name.
model_streaming <- function(named = TRUE, path = onnx_temp_path()) {
  batch <- if (named) "batch" else NA
  # A maximum, not a mean: exact whatever order the kernel takes the values in.
  max_over <- function(input, output, axes) {
    onnx_node("ReduceMax", input, output, list(onnx_attr_ints("axes", axes), onnx_attr_int("keepdims", 0)))
  }
  graph <- onnx_graph(
    list(
      onnx_node("Mul", c("input", "scale"), "output"),
      onnx_node("Identity", "state", "state_out"),
      onnx_node("Transpose", "input", "input_t", list(onnx_attr_ints("perm", c(1, 0)))),
      max_over("input", "input_max", 1),
      max_over("state", "state_max", c(0, 2)),
      onnx_node("Add", c("input_max", "state_max"), "score")
    ),
    list(
      tensor_value("input", "float", list(batch, 3L)),
      tensor_value("state", "float", list(2L, batch, 4L)),
      tensor_value("scale", "float", list())
    ),
    list(
      tensor_value("output", "float", list(batch, 3L)),
      tensor_value("state_out", "float", list(2L, batch, 4L)),
      tensor_value("input_t", "float", list(3L, batch)),
      tensor_value("score", "float", list(NA))
    ),
    name = "streaming"
  )
  save_model(graph, path)
}
