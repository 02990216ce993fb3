# A minimal ONNX writer, so the tests can build every model they need without
# a Python toolchain or checked-in binaries. Every builder returns a raw
# vector holding one encoded protobuf message (or a field of one).

# TensorProto.DataType codes.
ONNX_TYPES <- c(
  float = 1L, uint8 = 2L, int8 = 3L, uint16 = 4L, int16 = 5L, int32 = 6L,
  int64 = 7L, string = 8L, bool = 9L, float16 = 10L, double = 11L,
  uint32 = 12L, uint64 = 13L, complex64 = 14L, complex128 = 15L,
  bfloat16 = 16L, float8e4m3fn = 17L, float8e4m3fnuz = 18L,
  float8e5m2 = 19L, float8e5m2fnuz = 20L, uint4 = 21L, int4 = 22L,
  float4e2m1 = 23L, float8e8m0 = 24L, uint2 = 25L, int2 = 26L
)

# AttributeProto.AttributeType codes.
ONNX_ATTR_TYPES <- c(
  float = 1L, int = 2L, string = 3L, tensor = 4L, graph = 5L, floats = 6L, ints = 7L
)

# Wire format -------------------------------------------------------------

`%||%` <- function(x, y) if (is.null(x)) y else x

# Splits whole numbers into the low and high 32-bit halves of their 64-bit
# two's complement form. Doubles hold these exactly, which keeps negative
# int64 values and values above 2^31 encodable without bit64.
split_u64 <- function(x) {
  x <- as.double(x)
  stopifnot(!anyNA(x), all(x == trunc(x)), all(abs(x) <= 2^53))
  magnitude <- abs(x)
  hi <- floor(magnitude / 2^32)
  lo <- magnitude - hi * 2^32
  negative <- x < 0
  borrow <- negative & lo != 0
  lo[negative] <- (2^32 - lo[negative]) %% 2^32
  hi[negative] <- (2^32 - hi[negative] - borrow[negative]) %% 2^32
  list(lo = lo, hi = hi)
}

pb_varint <- function(x) {
  stopifnot(length(x) == 1)
  half <- split_u64(x)
  lo <- half$lo
  hi <- half$hi
  out <- integer()
  repeat {
    byte <- lo %% 128
    lo <- floor(lo / 128) + (hi %% 128) * 2^25
    hi <- floor(hi / 128)
    if (lo == 0 && hi == 0) {
      return(as.raw(c(out, byte)))
    }
    out <- c(out, byte + 128)
  }
}

pb_varints <- function(x) {
  unlist(lapply(x, pb_varint), use.names = FALSE) %||% raw()
}

pb_key <- function(field, wire_type) {
  pb_varint(field * 8 + wire_type)
}

pb_int <- function(field, value) {
  c(pb_key(field, 0), pb_varint(value))
}

pb_bytes <- function(field, bytes) {
  stopifnot(is.raw(bytes))
  c(pb_key(field, 2), pb_varint(length(bytes)), bytes)
}

pb_string <- function(field, value) {
  stopifnot(is.character(value), length(value) == 1, !is.na(value))
  pb_bytes(field, charToRaw(enc2utf8(value)))
}

# Embedded messages share the length-delimited wire type with bytes.
pb_message <- pb_bytes

pb_float <- function(field, value) {
  c(pb_key(field, 5), writeBin(as.double(value), raw(), size = 4, endian = "little"))
}

pb_double <- function(field, value) {
  c(pb_key(field, 1), writeBin(as.double(value), raw(), size = 8, endian = "little"))
}

# proto2 repeated scalars default to one key per element; readers must also
# accept the packed form, so both are offered.
pb_repeated_ints <- function(field, values) {
  unlist(lapply(values, pb_int, field = field), use.names = FALSE) %||% raw()
}

pb_packed_ints <- function(field, values) {
  if (length(values) == 0) {
    return(raw())
  }
  pb_bytes(field, pb_varints(values))
}

pb_repeated <- function(field, messages) {
  unlist(lapply(messages, pb_message, field = field), use.names = FALSE) %||% raw()
}

pb_optional_string <- function(field, value) {
  if (is.null(value) || identical(value, "")) raw() else pb_string(field, value)
}

# Wraps a lone message so callers may pass one message or a list of them.
as_message_list <- function(x) {
  if (is.raw(x)) list(x) else x
}

# Types ---------------------------------------------------------------------

onnx_elem_type <- function(type) {
  if (is.numeric(type)) {
    return(as.integer(type))
  }
  code <- ONNX_TYPES[type]
  if (length(type) != 1 || is.na(code)) {
    stop("unknown ONNX element type: ", paste(type, collapse = ", "))
  }
  unname(code)
}

# One shape entry: a number is a fixed size, a string a symbolic one, NA a
# dimension that names neither.
onnx_dimension <- function(dim) {
  if (length(dim) != 1) {
    stop("each dimension must be a single value")
  }
  if (is.na(dim)) {
    raw()
  } else if (is.character(dim)) {
    pb_string(2, dim)
  } else {
    pb_int(1, dim)
  }
}

onnx_shape <- function(shape) {
  dims <- lapply(as.list(shape), onnx_dimension)
  pb_repeated(1, dims)
}

# `shape = NULL` leaves the rank unknown; `integer()` or `list()` is rank 0.
onnx_tensor_type <- function(elem_type, shape = integer()) {
  tensor <- pb_int(1, onnx_elem_type(elem_type))
  if (!is.null(shape)) {
    tensor <- c(tensor, pb_message(2, onnx_shape(shape)))
  }
  pb_message(1, tensor)
}

onnx_sequence_type <- function(elem_type_proto) {
  pb_message(4, pb_message(1, elem_type_proto))
}

onnx_optional_type <- function(elem_type_proto) {
  pb_message(9, pb_message(1, elem_type_proto))
}

onnx_value_info <- function(name, type) {
  c(pb_string(1, name), pb_message(2, type))
}

# Tensors -------------------------------------------------------------------

int64_le <- function(values) {
  half <- split_u64(values)
  # Interleave so each value's low word precedes its high word.
  words <- rbind(half$lo, half$hi)
  u32_le(as.vector(words))
}

u32_le <- function(values) {
  signed <- ifelse(values >= 2^31, values - 2^32, values)
  writeBin(as.integer(signed), raw(), size = 4, endian = "little")
}

# Encodes numeric values as TensorProto raw_data: little-endian, packed.
# A raw vector passes through untouched, which is how half floats, float8
# and 4-bit types are given.
onnx_raw_data <- function(values, elem_type) {
  if (is.raw(values)) {
    return(values)
  }
  name <- names(ONNX_TYPES)[match(elem_type, ONNX_TYPES)]
  switch(name,
    float = writeBin(as.double(values), raw(), size = 4, endian = "little"),
    double = writeBin(as.double(values), raw(), size = 8, endian = "little"),
    int8 = ,
    uint8 = writeBin(as.integer(values), raw(), size = 1),
    bool = writeBin(as.integer(as.logical(values)), raw(), size = 1),
    int16 = ,
    uint16 = writeBin(as.integer(values), raw(), size = 2, endian = "little"),
    int32 = writeBin(as.integer(values), raw(), size = 4, endian = "little"),
    uint32 = u32_le(as.double(values)),
    int64 = ,
    uint64 = int64_le(values),
    stop("give ", name, " values as a raw vector")
  )
}

onnx_external_data <- function(external) {
  entries <- Map(
    function(key, value) {
      c(pb_string(1, key), pb_string(2, format_entry_value(value)))
    },
    names(external), external
  )
  pb_repeated(13, unname(entries))
}

format_entry_value <- function(value) {
  if (is.numeric(value)) format(value, scientific = FALSE, trim = TRUE) else value
}

# `external`, e.g. list(location = "w.bin", offset = 0, length = 16), points
# the tensor at bytes in another file instead of carrying them.
onnx_tensor <- function(elem_type, dims, values = NULL, name = "",
                        external = NULL) {
  code <- onnx_elem_type(elem_type)
  out <- c(
    pb_repeated_ints(1, dims),
    pb_int(2, code),
    pb_optional_string(8, name)
  )
  if (!is.null(external)) {
    return(c(out, onnx_external_data(external), pb_int(14, 1)))
  }
  if (code == ONNX_TYPES[["string"]]) {
    strings <- lapply(enc2utf8(as.character(values)), charToRaw)
    return(c(out, pb_repeated(6, strings)))
  }
  c(out, pb_bytes(9, onnx_raw_data(values, code)))
}

onnx_initializer <- function(name, elem_type, dims, values, external = NULL) {
  onnx_tensor(elem_type, dims, values, name = name, external = external)
}

# Nodes ---------------------------------------------------------------------

onnx_attribute <- function(name, type, value_field) {
  c(pb_string(1, name), value_field, pb_int(20, ONNX_ATTR_TYPES[[type]]))
}

onnx_attr_int <- function(name, value) {
  onnx_attribute(name, "int", pb_int(3, value))
}

onnx_attr_ints <- function(name, values) {
  onnx_attribute(name, "ints", pb_repeated_ints(8, values))
}

onnx_attr_float <- function(name, value) {
  onnx_attribute(name, "float", pb_float(2, value))
}

onnx_attr_floats <- function(name, values) {
  floats <- unlist(lapply(values, pb_float, field = 7), use.names = FALSE)
  onnx_attribute(name, "floats", floats %||% raw())
}

onnx_attr_string <- function(name, value) {
  onnx_attribute(name, "string", pb_string(4, value))
}

onnx_attr_tensor <- function(name, tensor) {
  onnx_attribute(name, "tensor", pb_message(5, tensor))
}

# A subgraph, such as the body of a Loop.
onnx_attr_graph <- function(name, graph) {
  onnx_attribute(name, "graph", pb_message(6, graph))
}

# Inputs are written even when empty: "" marks a skipped optional input and
# its position still counts.
onnx_node <- function(op_type, inputs, outputs, attributes = list(),
                      name = "", domain = "") {
  c(
    unlist(lapply(inputs, pb_string, field = 1), use.names = FALSE),
    unlist(lapply(outputs, pb_string, field = 2), use.names = FALSE),
    pb_optional_string(3, name),
    pb_string(4, op_type),
    pb_repeated(5, as_message_list(attributes)),
    pb_optional_string(7, domain)
  )
}

# Graphs and models ---------------------------------------------------------

onnx_graph <- function(nodes, inputs, outputs, initializers = list(),
                       name = "g", value_info = list(), doc_string = "") {
  c(
    pb_repeated(1, as_message_list(nodes)),
    pb_optional_string(2, name),
    pb_repeated(5, as_message_list(initializers)),
    pb_optional_string(10, doc_string),
    pb_repeated(11, as_message_list(inputs)),
    pb_repeated(12, as_message_list(outputs)),
    pb_repeated(13, as_message_list(value_info))
  )
}

onnx_string_entries <- function(field, entries) {
  pairs <- Map(
    function(key, value) c(pb_string(1, key), pb_string(2, value)),
    names(entries), as.character(entries)
  )
  pb_repeated(field, unname(pairs))
}

# `opset` may name extra domains: c(17, ai.onnx.ml = 3).
onnx_opset_imports <- function(opset) {
  domains <- names(opset) %||% rep("", length(opset))
  imports <- Map(
    function(domain, version) c(pb_optional_string(1, domain), pb_int(2, version)),
    domains, opset
  )
  pb_repeated(8, unname(imports))
}

onnx_model <- function(graph, opset = 17, ir_version = 8, metadata = list(),
                       producer = "quarn-tests", domain = "",
                       model_version = NULL, doc_string = "", producer_version = "") {
  c(
    pb_int(1, ir_version),
    pb_optional_string(2, producer),
    pb_optional_string(3, producer_version),
    pb_optional_string(4, domain),
    if (!is.null(model_version)) pb_int(5, model_version),
    pb_optional_string(6, doc_string),
    pb_message(7, graph),
    onnx_opset_imports(opset),
    onnx_string_entries(14, metadata)
  )
}

write_onnx <- function(model, path) {
  stopifnot(is.raw(model))
  writeBin(model, path)
  invisible(path)
}
