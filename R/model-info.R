#' What a model says about itself
#'
#' Reads the description an ONNX model file carries: the versions it was
#' written for, the tool that wrote it, the custom metadata its exporter kept
#' (class names, preprocessing constants, the model's own version), and the
#' names it gives the dimensions of its inputs and outputs, such as `"batch"`.
#' This is what onnxruntime's `get_modelmeta()` reports in Python, and more.
#'
#' Only these small fields are read. The weights and the graph's nodes are
#' skipped over without being read, so a model of gigabytes is described in
#' about the time it takes to read its names. A file that isn't a whole ONNX
#' model is refused with an error of class `quarn_error_model`; so is one
#' whose names, texts and metadata together come to more than 64 MiB, or
#' with a single text of more than 16 MiB.
#'
#' A session reads this once, when it is created, and keeps it:
#' [onnx_inputs()] and [onnx_outputs()] show the dimension names, and
#' printing the session shows the producer, the operator sets and the names.
#'
#' @param x A session from [onnx_session()], or the path of an `.onnx` model
#'   file.
#' @returns A list:
#'   * `ir_version`: the version of the ONNX file format (a number);
#'   * `opset`: a data frame with one row per operator set the model uses:
#'     its `domain` (`""` is ONNX's default domain, `"ai.onnx"`) and
#'     `version`;
#'   * `producer_name`, `producer_version`: the tool that wrote the model, such
#'     as `"pytorch"` and `"2.3.0"`;
#'   * `domain`: the namespace the model's maker gives it, such as
#'     `"org.example"`;
#'   * `model_version`: the model's own version number, `NA` if it has none;
#'   * `doc_string`: the model's description;
#'   * `graph_name`: the name of the model's graph;
#'   * `metadata`: the custom metadata, a named character vector (empty if
#'     there is none; the last value counts for a key given twice, as in the
#'     runtime);
#'   * `inputs`, `outputs`: data frames with one row per input or output the
#'     model takes or gives (graph inputs that only hold weights are left
#'     out, as the runtime leaves them out) and columns `name` and
#'     `dim_names`: a list of character vectors, one element per dimension,
#'     with the dimension's name where the model gives one and `NA`
#'     otherwise; `character(0)` for a scalar and `NULL` where the model
#'     declares no shape or the value isn't a tensor.
#'
#'   Strings are empty where the model leaves them out. Numbers are doubles,
#'   since ONNX keeps them as 64-bit integers.
#' @seealso [onnx_inputs()] for the inputs and outputs as the runtime reports
#'   them.
#' @export
#' @examples
#' info <- onnx_model_info(quarn_example("iris.onnx"))
#' info$producer_name
#' info$opset
#' # The exporter kept the class names in the custom metadata.
#' strsplit(info$metadata[["classes"]], ",")[[1]]
#' info$inputs$dim_names
onnx_model_info <- function(x) {
  call <- sys.call()
  if (inherits(x, "quarn_session")) {
    path <- if (is.null(x$carried)) x$model else carried_model_path(x$carried, call = call)
    return(x$info %||% read_model_info(path, call = call))
  }
  if (!is.character(x) || length(x) != 1 || is.na(x) || !nzchar(x)) {
    quarn_abort(
      c(
        sprintf("`x` must be a session or the path of a model file, not %s.", describe_type(x)),
        i = "Give the path of an .onnx file, or a session from `onnx_session()`."
      ),
      class = "quarn_error_argument",
      call = call
    )
  }
  read_model_info(check_model_file(x, call = call), call = call)
}

# For a session: what the model file says, or NULL when it can't be read. The runtime
# has opened the model already, so the reader failing is no reason to refuse it.
model_info_or_null <- function(path) {
  tryCatch(read_model_info(path), error = function(e) NULL)
}

# A session that failed to open with a runtime error, explained once it has unwound:
# when this package's own reader finds the file empty, not a protobuf message, or
# without what the runtime needs of every model, the file is the problem, and the error
# says so (a quarn_error_model) with the runtime's reason as it stands. Otherwise the
# runtime's error is returned unchanged. The reader decides, never the runtime's
# wording.
model_load_error <- function(error, path) {
  reason <- malformed_model_reason(path)
  if (is.null(reason)) {
    return(error)
  }
  quarn_error(
    c(
      sprintf("The file '%s' is not a valid ONNX model: %s", path, sub("\\s+$", "", error$native_message)),
      x = reason,
      i = "Check that the file is the whole model (an interrupted download leaves it cut short), or download or export it again."
    ),
    class = "quarn_error_model",
    call = error$call,
    native_message = error$native_message,
    parent = error,
    log = error$log
  )
}

# Why the file at `path` isn't an ONNX model, in this reader's words, or NULL when it
# reads as one (or the reader can't tell: too large for it, or unreadable).
malformed_model_reason <- function(path) {
  info <- tryCatch(read_model_info(path), error = identity)
  if (inherits(info, "error")) {
    return(if (isTRUE(info$malformed)) info$reason)
  }
  if (nrow(info$opset) == 0) {
    return("It imports no operator set, which every ONNX model does.")
  }
  NULL
}

# Each input's or output's dimension names from `described` (the model file's inputs or
# outputs), as a list column beside the runtime's `shape`: matched by name, of the same
# length as the shape, all NA where the file gives none that fit.
with_dim_names <- function(table, described) {
  table$dim_names <- lapply(seq_len(nrow(table)), function(row) {
    shape <- table$shape[[row]]
    if (is.null(shape)) {
      return(NULL)
    }
    found <- match(table$name[[row]], described$name)
    names <- if (!is.na(found)) described$dim_names[[found]]
    if (length(names) != length(shape)) {
      names <- rep(NA_character_, length(shape))
    }
    names
  })
  table
}

# The lines a printed session shows of its model, aligned with the others.
model_info_lines <- function(info) {
  if (is.null(info)) {
    return(character())
  }
  producer <- trimws(paste(info$producer_name, info$producer_version))
  opset <- info$opset
  domains <- ifelse(nzchar(opset$domain), opset$domain, "ai.onnx")
  c(
    if (nzchar(producer)) sprintf("Producer: %s\n", producer),
    if (nrow(opset) > 0) {
      sprintf("Opset:    %s\n", paste(domains, format(opset$version, scientific = FALSE, trim = TRUE), collapse = ", "))
    }
  )
}

# `max_kept` bounds what the reader may keep of the file, in bytes.
read_model_info <- function(path, call = NULL, max_kept = max_kept_bytes) {
  reader <- proto_reader(path, call = call)
  reader$max_kept <- max_kept
  on.exit(close(reader$con))
  model <- parse_model(reader)
  if (is.null(model$ir_version)) {
    proto_fail(reader, "It names no IR version, which every ONNX model does.", onnx = FALSE, malformed = TRUE)
  }
  if (is.null(model$graph)) {
    proto_fail(reader, "It has no graph, which every ONNX model has.", onnx = FALSE, malformed = TRUE)
  }
  graph <- model$graph
  weights <- unlist(graph$initializers, use.names = FALSE)
  inputs <- Filter(function(value) !value$name %in% weights, graph$inputs)

  keys <- vapply(model$metadata, `[[`, "", "key")
  metadata <- vapply(model$metadata, `[[`, "", "value")
  names(metadata) <- keys
  metadata <- metadata[!duplicated(keys, fromLast = TRUE)]

  list(
    ir_version = model$ir_version,
    opset = data.frame(
      domain = vapply(model$opset, `[[`, "", "domain"),
      version = vapply(model$opset, `[[`, 1, "version"),
      stringsAsFactors = FALSE
    ),
    producer_name = model$producer_name,
    producer_version = model$producer_version,
    domain = model$domain,
    model_version = model$model_version,
    doc_string = model$doc_string,
    graph_name = graph$name,
    metadata = metadata,
    inputs = value_table(inputs),
    outputs = value_table(graph$outputs)
  )
}

value_table <- function(values) {
  table <- data.frame(name = vapply(values, `[[`, "", "name"), stringsAsFactors = FALSE)
  # Assigned afterwards: data.frame() would spread a list into columns.
  table$dim_names <- lapply(values, function(value) value$type$dims)
  table
}

# The parts of an ONNX model --------------------------------------------------------
#
# Each parser reads the fields of one protobuf message up to `end` and skips the rest,
# so only the fields named here are ever read: the graph's nodes, its weights and
# everything else are passed over by their lengths. A message given twice merges into
# the first, and of a field that holds one value the last one counts, as protobuf has
# it, so the runtime and this reader see the same model. The parsers only go as deep
# as the fields they know, so no nesting in the file makes them recurse.

parse_model <- function(reader) {
  model <- list(
    ir_version = NULL, opset = list(), producer_name = "", producer_version = "",
    domain = "", model_version = NA_real_, doc_string = "", graph = NULL, metadata = list()
  )
  end <- reader$size
  while (reader$pos < end) {
    field <- proto_field(reader, end)
    switch(field$key,
      "1 0" = model$ir_version <- field$value,
      "2 2" = model$producer_name <- proto_text(reader, field),
      "3 2" = model$producer_version <- proto_text(reader, field),
      "4 2" = model$domain <- proto_text(reader, field),
      "5 0" = model$model_version <- field$value,
      "6 2" = model$doc_string <- proto_text(reader, field),
      "7 2" = model$graph <- parse_graph(reader, field$end, model$graph),
      "8 2" = model$opset[[length(model$opset) + 1]] <- parse_opset(reader, field$end),
      "14 2" = model$metadata[[length(model$metadata) + 1]] <- parse_entry(reader, field$end),
      proto_skip(reader, field)
    )
  }
  model
}

parse_opset <- function(reader, end) {
  proto_keep(reader, 0)
  opset <- list(domain = "", version = NA_real_)
  while (reader$pos < end) {
    field <- proto_field(reader, end)
    switch(field$key,
      "1 2" = opset$domain <- proto_text(reader, field),
      "2 0" = opset$version <- field$value,
      proto_skip(reader, field)
    )
  }
  opset
}

parse_entry <- function(reader, end) {
  proto_keep(reader, 0)
  entry <- list(key = "", value = "")
  while (reader$pos < end) {
    field <- proto_field(reader, end)
    switch(field$key,
      "1 2" = entry$key <- proto_text(reader, field),
      "2 2" = entry$value <- proto_text(reader, field),
      proto_skip(reader, field)
    )
  }
  entry
}

parse_graph <- function(reader, end, graph = NULL) {
  graph <- graph %||% list(name = "", inputs = list(), outputs = list(), initializers = list())
  while (reader$pos < end) {
    field <- proto_field(reader, end)
    switch(field$key,
      "2 2" = graph$name <- proto_text(reader, field),
      "5 2" = graph$initializers[[length(graph$initializers) + 1]] <- parse_tensor_name(reader, field$end),
      "11 2" = graph$inputs[[length(graph$inputs) + 1]] <- parse_value_info(reader, field$end),
      "12 2" = graph$outputs[[length(graph$outputs) + 1]] <- parse_value_info(reader, field$end),
      "15 2" = graph$initializers[[length(graph$initializers) + 1]] <- parse_sparse_name(reader, field$end),
      proto_skip(reader, field)
    )
  }
  graph
}

# A weight's name; its values, wherever they sit among its fields, are skipped.
parse_tensor_name <- function(reader, end, name = "") {
  proto_keep(reader, 0)
  while (reader$pos < end) {
    field <- proto_field(reader, end)
    if (field$number == 8 && field$wire == 2) {
      name <- proto_text(reader, field)
    } else {
      proto_skip(reader, field)
    }
  }
  name
}

# A sparse weight is named by the tensor of its values.
parse_sparse_name <- function(reader, end) {
  name <- ""
  while (reader$pos < end) {
    field <- proto_field(reader, end)
    if (field$number == 1 && field$wire == 2) {
      name <- parse_tensor_name(reader, field$end, name)
    } else {
      proto_skip(reader, field)
    }
  }
  name
}

parse_value_info <- function(reader, end) {
  proto_keep(reader, 0)
  value <- list(name = "", type = list(kind = 0, dims = NULL))
  while (reader$pos < end) {
    field <- proto_field(reader, end)
    switch(field$key,
      "1 2" = value$name <- proto_text(reader, field),
      "2 2" = value$type <- parse_type(reader, field$end, value$type),
      proto_skip(reader, field)
    )
  }
  value
}

# A type is one of several kinds; a new kind replaces what came before. Dense (1) and
# sparse (8) tensors have shapes; sequences, maps, optionals and opaque values don't.
parse_type <- function(reader, end, type) {
  while (reader$pos < end) {
    field <- proto_field(reader, end)
    if (field$wire == 2 && field$number %in% c(1, 4, 5, 7, 8, 9)) {
      if (type$kind != field$number) {
        type <- list(kind = field$number, dims = NULL)
      }
      if (field$number %in% c(1, 8)) {
        type$dims <- parse_tensor_type(reader, field$end, type$dims)
        next
      }
    }
    proto_skip(reader, field)
  }
  type
}

parse_tensor_type <- function(reader, end, dims) {
  while (reader$pos < end) {
    field <- proto_field(reader, end)
    if (field$number == 2 && field$wire == 2) {
      dims <- parse_shape(reader, field$end, dims %||% character(0))
    } else {
      proto_skip(reader, field)
    }
  }
  dims
}

parse_shape <- function(reader, end, dims) {
  while (reader$pos < end) {
    field <- proto_field(reader, end)
    if (field$number == 1 && field$wire == 2) {
      dims[length(dims) + 1] <- parse_dimension(reader, field$end)
    } else {
      proto_skip(reader, field)
    }
  }
  dims
}

# A dimension is a size or a name (or neither): the last one given counts.
parse_dimension <- function(reader, end) {
  proto_keep(reader, 0)
  name <- NA_character_
  while (reader$pos < end) {
    field <- proto_field(reader, end)
    switch(field$key,
      "1 0" = name <- NA_character_,
      "2 2" = {
        name <- proto_text(reader, field)
        if (!nzchar(name)) name <- NA_character_
      },
      proto_skip(reader, field)
    )
  }
  name
}

# The external data files a model names ---------------------------------------------
#
# The same walk as the native layer's (src/external_data.cpp), so that what a carried
# session takes along is what the runtime will look for: the "location" of every
# tensor the runtime loads, that is the initializers (dense and sparse) of the main
# graph and of every subgraph, the tensors in node attributes and those of model-local
# functions. A "location" key anywhere else (metadata, a tensor's bytes) names nothing.
# Each location is given once, in the order of first appearance.

# The fields that lead from one message to the next on the way to a tensor's external
# data entries, numbered as in onnx.proto.
location_fields <- list(
  model = c(`7` = "graph", `25` = "function"),
  graph = c(`1` = "node", `5` = "tensor", `15` = "sparse_tensor"),
  node = c(`5` = "attribute"),
  "function" = c(`7` = "node", `11` = "attribute"),
  attribute = c(
    `5` = "tensor", `6` = "graph", `10` = "tensor", `11` = "graph",
    `22` = "sparse_tensor", `23` = "sparse_tensor"
  ),
  sparse_tensor = c(`1` = "tensor", `2` = "tensor"),
  tensor = c(`13` = "entry")
)
location_field_numbers <- lapply(location_fields, function(fields) as.numeric(names(fields)))

# Protocol buffers' own nesting limit, which the runtime keeps and the native walk too.
max_message_depth <- 100
# Longer locations are passed over by the native walk; no file system has such paths.
max_location_bytes <- 1023

# `path` is read as read_model_info() reads it, within the same bounds; a malformed
# model is a `quarn_error_model`.
read_external_locations <- function(path, call = NULL) {
  reader <- proto_reader(path, call = call)
  reader$max_kept <- max_kept_bytes
  on.exit(close(reader$con))
  found <- new.env(parent = emptyenv())
  found$locations <- character()
  found$seen <- new.env(parent = emptyenv())
  walk_locations(reader, reader$size, "model", 0, found)
  found$locations
}

# Reads the message of `kind` up to `end`, into the fields that lead to tensors.
walk_locations <- function(reader, end, kind, depth, found) {
  if (depth > max_message_depth) {
    proto_fail(reader, sprintf("Its messages nest more than %d deep.", max_message_depth))
  }
  if (kind == "entry") {
    return(walk_location_entry(reader, end, found))
  }
  numbers <- location_field_numbers[[kind]]
  while (reader$pos < end) {
    field <- proto_field(reader, end)
    child <- if (field$wire == 2) match(field$number, numbers) else NA
    if (is.na(child) || !may_hold_location(reader, field)) {
      proto_skip(reader, field)
    } else {
      walk_locations(reader, field$end, location_fields[[kind]][[child]], depth + 1, found)
    }
  }
}

# Whether a message can hold a "location" entry. A key is kept as its bytes, so a
# message without them has none: most nodes of a large graph are passed over whole,
# which walking field by field in R would take seconds for. Messages longer than the
# reader's chunk are walked without looking.
may_hold_location <- function(reader, field) {
  n <- field$end - reader$pos
  n > proto_chunk_bytes ||
    length(grepRaw(location_key, proto_peek(reader, n), fixed = TRUE)) > 0
}
location_key <- charToRaw("location")

# An external data entry: of its key and value, the last given counts.
walk_location_entry <- function(reader, end, found) {
  is_location <- FALSE
  value <- NULL
  while (reader$pos < end) {
    field <- proto_field(reader, end)
    if (field$wire == 2 && field$number == 1) {
      is_location <- field$end - reader$pos == 8 &&
        identical(proto_read(reader, 8), location_key)
    } else if (field$wire == 2 && field$number == 2) {
      value <- list(at = field$at, start = reader$pos, end = field$end)
    }
    proto_skip(reader, field)
  }
  n <- if (is_location && !is.null(value)) value$end - value$start else 0
  if (n < 1 || n > max_location_bytes) {
    return()
  }
  # The value is read only now that the key is known.
  proto_keep(reader, n)
  reader$pos <- value$start
  bytes <- proto_read(reader, n)
  reader$pos <- end
  if (any(bytes == as.raw(0))) {
    proto_fail(reader, sprintf(
      "The external data location at offset %s holds a NUL byte.", format_offset(value$at)
    ))
  }
  location <- rawToChar(bytes)
  if (!exists(location, envir = found$seen, inherits = FALSE)) {
    assign(location, TRUE, envir = found$seen)
    found$locations[[length(found$locations) + 1]] <- location
  }
}

# A bounded protobuf reader -----------------------------------------------------------
#
# The file is read through a connection, a chunk at a time; a field that isn't wanted
# is skipped by moving the position past it, and the next read seeks there, so the
# weights of a large model are never read. Every length is checked against the end of
# the message that holds it (and so against the file's size) before anything is read
# or kept, and what is kept is counted against a budget: a file can't make the reader
# allocate more than that, or loop longer than its size.

# Bytes read from the file at a time.
proto_chunk_bytes <- 65536
# The longest text kept, and the most that names, texts and metadata may come to.
max_text_bytes <- 16 * 2^20
max_kept_bytes <- 64 * 2^20
# What keeping one more value costs beside its bytes, for the budget.
kept_value_cost <- 64

proto_reader <- function(path, call = NULL) {
  reader <- new.env(parent = emptyenv())
  reader$path <- path
  reader$call <- call
  reader$pos <- 0
  reader$size <- 0
  stat <- file.info(path, extra_cols = FALSE)
  # Pipes and devices report no size: refused here, they are never opened (a pipe
  # would block).
  if (is.na(stat$size) || isTRUE(stat$isdir) || stat$size == 0) {
    proto_fail(reader, "It is empty, or not a regular file.", onnx = FALSE, malformed = isTRUE(stat$size == 0))
  }
  reader$size <- stat$size
  reader$con <- tryCatch(
    file(path, open = "rb"),
    error = function(e) NULL,
    warning = function(w) NULL
  )
  if (is.null(reader$con)) {
    proto_fail(reader, "It can't be opened for reading.", onnx = FALSE)
  }
  reader$buffer <- raw()
  reader$buffer_start <- 0
  reader$kept <- 0
  reader
}

# The next field's number and wire type, and both as `key`, such as "7 2" for field 7
# of wire type 2 (for the fields numbered below 32, the only ones read). A number (wire
# type 0) is read whole, into `value`; fixed-size values are skipped; for a
# length-delimited one (wire type 2) the length is read and checked, and `end` is where
# its bytes end.
proto_field <- function(reader, end) {
  at <- reader$pos
  key <- proto_varint(reader, end)
  number <- key %/% 8
  wire <- key %% 8
  if (key < 0 || key >= 2^32 || number == 0) {
    proto_fail(reader, sprintf("The field at offset %s has an invalid number.", format_offset(at)))
  }
  field <- list(
    number = number, wire = wire, at = at,
    key = if (key < length(proto_keys)) proto_keys[[key + 1]] else ""
  )
  if (wire == 0) {
    field$value <- proto_varint(reader, end)
  } else if (wire == 1 || wire == 5) {
    proto_advance(reader, if (wire == 1) 8 else 4, end, at)
  } else if (wire == 2) {
    length <- proto_varint(reader, end)
    if (length < 0 || length > end - reader$pos) {
      proto_fail(reader, sprintf(
        "The field at offset %s claims %s bytes, more than the %s left in %s.",
        format_offset(at), format_offset(length), format_offset(end - reader$pos),
        if (end == reader$size) "the file" else "the message that holds it"
      ))
    }
    field$end <- reader$pos + length
  } else {
    proto_fail(reader, sprintf(
      "The field at offset %s has wire type %d, which ONNX files don't use.", format_offset(at), wire
    ))
  }
  field
}

# Made once: pasting them for each field costs more than all else the reader does.
proto_keys <- paste(rep(0:31, each = 8), rep(0:7, 32))

proto_skip <- function(reader, field) {
  if (field$wire == 2) reader$pos <- field$end
  invisible()
}

proto_advance <- function(reader, n, end, at) {
  if (n > end - reader$pos) {
    proto_fail(reader, sprintf("The field at offset %s runs past the end of its message.", format_offset(at)))
  }
  reader$pos <- reader$pos + n
}

# A base-128 number of at most ten bytes, as a double: exact below 2^53, which every
# length and version is; the ten-byte form of a negative 64-bit number is negative.
proto_varint <- function(reader, end) {
  at <- reader$pos
  # Most numbers (field keys, short lengths) are one byte, already in the buffer.
  offset <- at - reader$buffer_start
  if (at < end && offset >= 0 && offset < length(reader$buffer)) {
    byte <- as.integer(reader$buffer[[offset + 1]])
    if (byte < 128L) {
      reader$pos <- at + 1
      return(as.double(byte))
    }
  }
  available <- min(10, end - at)
  bytes <- as.integer(proto_peek(reader, available))
  last <- match(TRUE, bytes < 128L)
  if (is.na(last)) {
    proto_fail(reader, if (length(bytes) < 10) {
      sprintf("The number at offset %s runs past the end of its message.", format_offset(at))
    } else {
      sprintf("The number at offset %s is longer than ten bytes.", format_offset(at))
    })
  }
  if (last == 10 && bytes[[10]] > 1L) {
    proto_fail(reader, sprintf("The number at offset %s is larger than 64 bits.", format_offset(at)))
  }
  reader$pos <- at + last
  digits <- bytes[seq_len(last)] %% 128L
  if (last == 10 && bytes[[10]] == 1L) {
    # Two's complement: the magnitude is the complement of the lower 63 bits, plus one.
    return(-(sum((127L - digits[1:9]) * 128^(0:8)) + 1))
  }
  sum(digits * 128^(seq_len(last) - 1))
}

# A length-delimited field's bytes as a string. Texts are UTF-8 in ONNX; one that
# isn't is kept as bytes.
proto_text <- function(reader, field) {
  n <- field$end - reader$pos
  if (n > max_text_bytes) {
    proto_fail(reader, sprintf(
      "The text at offset %s is %s bytes long, more than the %s quarn reads.",
      format_offset(field$at), format_offset(n), format_mib(max_text_bytes)
    ), onnx = FALSE)
  }
  proto_keep(reader, n)
  bytes <- proto_read(reader, n)
  if (any(bytes == as.raw(0))) {
    # Protobuf allows it, so the runtime may not mind.
    proto_fail(reader, sprintf("The text at offset %s holds a NUL byte.", format_offset(field$at)), malformed = FALSE)
  }
  text <- rawToChar(bytes)
  Encoding(text) <- if (validUTF8(text)) "UTF-8" else "bytes"
  text
}

# Counts `n` bytes and one value against the budget of what may be kept.
proto_keep <- function(reader, n) {
  reader$kept <- reader$kept + n + kept_value_cost
  if (reader$kept > reader$max_kept) {
    proto_fail(reader, sprintf(
      "Its names, texts and metadata come to more than the %s quarn reads.", format_mib(reader$max_kept)
    ), onnx = FALSE)
  }
}

# Up to `n` bytes from the current position, fewer only where the file ends; the
# position stays.
proto_peek <- function(reader, n) {
  offset <- reader$pos - reader$buffer_start
  if (offset < 0 || offset + n > length(reader$buffer)) {
    proto_fill(reader, max(n, proto_chunk_bytes))
    offset <- 0
  }
  reader$buffer[seq_len(min(n, length(reader$buffer) - offset)) + offset]
}

# Exactly `n` bytes, which the caller has checked lie within the file.
proto_read <- function(reader, n) {
  bytes <- proto_peek(reader, n)
  if (length(bytes) < n) {
    proto_fail(reader, "The file is shorter than its size said: it changed while it was read.", onnx = FALSE)
  }
  reader$pos <- reader$pos + n
  bytes
}

proto_fill <- function(reader, n) {
  seek(reader$con, reader$pos)
  reader$buffer <- readBin(reader$con, "raw", n)
  reader$buffer_start <- reader$pos
}

# `onnx = FALSE` for a reason that doesn't mean the file is damaged. `malformed` (the
# condition's field of that name) says the file isn't an ONNX model at all, as opposed
# to one this reader declines (too large) or can't open; see model_load_error().
proto_fail <- function(reader, reason, onnx = TRUE, malformed = onnx) {
  quarn_abort(
    c(
      sprintf("Can't read '%s' as an ONNX model.", reader$path),
      x = reason,
      i = if (onnx) {
        "The file is cut short or damaged, or isn't an ONNX model. Download or export it again."
      }
    ),
    class = "quarn_error_model",
    call = reader$call,
    reason = reason,
    malformed = malformed
  )
}

format_offset <- function(x) format(x, big.mark = ",", scientific = FALSE, trim = TRUE)

format_mib <- function(bytes) sprintf("%g MiB", bytes / 2^20)
