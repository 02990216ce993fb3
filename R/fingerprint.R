# What a session remembers of the files it was made from, so that it opens the same
# ones again wherever it is reopened (a new process, a cluster worker, after an unload):
# the model file and every external data file the model names.
#
# Each file is known by its size and the xxHash64 hash of all its bytes: any change to a
# weight is seen, and a copy of the files elsewhere, with other times, is still
# recognised. xxHash64 reads at the speed of memory, about four times MD5's, so the
# fingerprint of an 88 MB model costs a few percent of opening it. The time a file was
# last modified is kept for messages.
#
# R reads nothing of a file whose size is 0 (what pipes, devices and sockets report) and
# never more bytes than the size it was given, so no file can make it wait: whatever it
# can't read, the native layer refuses in its own words when the model is opened.

# The fingerprint of `model`, an absolute path, taken once the session is open: the
# native layer has then refused anything but regular files, and the files are in the
# system's cache.
session_fingerprint <- function(model) {
  fingerprint <- file_fingerprint(model)
  locations <- data_file_locations(model, fingerprint$size)
  paths <- data_file_paths(model, locations)
  found <- !is.na(paths)
  data <- lapply(paths[found], file_fingerprint)
  fingerprint$data <- data.frame(
    location = locations[found],
    size = vapply(data, function(d) d$size, 0),
    mtime = .POSIXct(vapply(data, function(d) as.numeric(d$mtime), 0)),
    hash = vapply(data, function(d) d$hash, ""),
    stringsAsFactors = FALSE
  )
  fingerprint
}

# Refuses a reopening whose files differ from those the session was made from.
check_model_unchanged <- function(model, fingerprint, call = NULL) {
  if (!file.exists(model) || dir.exists(model)) {
    quarn_abort(
      c(
        sprintf("Can't reopen the session: its model file '%s' is gone.", model),
        i = reopen_reason,
        i = "Put the model file back at that path (on this machine, for a remote worker), or open it where it is with `onnx_session()`."
      ),
      class = c("quarn_error_model_changed", "quarn_error_model"),
      call = call
    )
  }
  # R can't tell an emptied model from a pipe or a device: the native layer can.
  if (!is_readable_file(model)) {
    return(invisible())
  }
  check_file_unchanged(model, "model file", file_fingerprint(model), fingerprint, model, call)
  data <- fingerprint$data
  for (i in seq_len(NROW(data))) {
    path <- data_file_paths(model, data$location[[i]])
    # Gone, or not a file R may read: opening the model reports it.
    if (is.na(path) || !is_readable_file(path)) next
    check_file_unchanged(path, "data file", file_fingerprint(path), data[i, ], model, call)
  }
}

reopen_reason <- "It is reopened from its model file wherever it is used in a new process (or after the runtime was reloaded)."

check_file_unchanged <- function(path, what, now, then, model, call) {
  if (identical(now$size, then$size) && identical(now$hash, then$hash)) {
    return(invisible())
  }
  quarn_abort(
    c(
      sprintf("Can't reopen the session: its %s '%s' has changed since the session was made.", what, path),
      x = sprintf(
        "Its %s differ from the file's the session was made from (modified %s; the file now: %s).",
        if (identical(now$size, then$size)) "contents" else "size and contents",
        format(then$mtime, usetz = TRUE), format(now$mtime, usetz = TRUE)
      ),
      i = reopen_reason,
      i = sprintf(
        "Open the %s model with `onnx_session(\"%s\")`, or put back the file the session was made from.",
        if (what == "model file") "new" else "changed", model
      )
    ),
    class = c("quarn_error_model_changed", "quarn_error_model"),
    call = call
  )
}

file_fingerprint <- function(path) {
  info <- file.info(path, extra_cols = FALSE)
  list(size = info$size, mtime = info$mtime, hash = file_hash(path, info$size))
}

# Whether R may read `path`: a file that reports a size. Pipes, devices and sockets
# report none, and opening a pipe waits for a writer.
is_readable_file <- function(path) {
  info <- file.info(path, extra_cols = FALSE)
  !is.na(info$isdir) && !info$isdir && info$size > 0
}

file_hash <- function(path, size) {
  if (is.na(size) || size == 0) {
    return(NA_character_)
  }
  digest::digest(path, algo = "xxhash64", file = TRUE)
}

# External data locations ------------------------------------------------------------

# The fields of a serialised ModelProto through which tensors, and their external data
# entries, are reached: for each kind of message, the field numbers and the kind of the
# message each holds, as onnx.proto numbers them. Everything else is skipped unread.
tensor_fields <- list(
  model = c("7" = "graph", "25" = "function"),
  graph = c("1" = "node", "5" = "tensor", "15" = "sparse_tensor"),
  node = c("5" = "attribute"),
  "function" = c("7" = "node", "11" = "attribute"),
  attribute = c(
    "5" = "tensor", "6" = "graph", "10" = "tensor", "11" = "graph",
    "22" = "sparse_tensor", "23" = "sparse_tensor"
  ),
  sparse_tensor = c("1" = "tensor", "2" = "tensor"),
  tensor = c("13" = "entry"),
  entry = character()
)

# Messages up to this size are searched whole rather than walked field by field.
searched_whole_bytes <- 1024 * 1024

# The distinct locations the model's bytes name, a superset of those the native layer
# uses (src/external_data.cpp): messages of up to a megabyte (nodes, most tensors) are
# searched whole for the bytes of a "location" entry, and only larger ones are walked
# field by field, skipping what can't hold a tensor (the weights of an embedded tensor
# above all). Reading stays small for a model of any size.
data_file_locations <- function(model, size) {
  if (is.na(size) || size == 0) {
    return(character())
  }
  con <- file(model, "rb")
  on.exit(close(con))
  found <- character()
  search <- function(start, end) {
    seek(con, start)
    found <<- c(found, location_values(readBin(con, "raw", end - start)))
  }
  walk <- function(start, end, kind, depth) {
    if (end - start <= searched_whole_bytes || depth > 100) {
      return(search(start, end))
    }
    pos <- start
    while (pos < end) {
      seek(con, pos)
      head <- readBin(con, "raw", min(20, end - pos))
      tag <- read_varint(head, 1L)
      if (is.null(tag)) {
        return()
      }
      wire <- tag$value %% 8
      at <- tag$next_byte
      if (wire == 2) {
        length <- read_varint(head, at)
        if (is.null(length)) {
          return()
        }
        first <- pos + length$next_byte - 1
        last <- first + length$value
        if (last > end) {
          return()
        }
        child <- tensor_fields[[kind]][as.character(tag$value %/% 8)]
        if (!is.na(child)) walk(first, last, child, depth + 1)
        pos <- last
      } else if (wire == 0) {
        value <- read_varint(head, at)
        if (is.null(value)) {
          return()
        }
        pos <- pos + value$next_byte - 1
      } else if (wire == 1 || wire == 5) {
        pos <- pos + at - 1 + if (wire == 1) 8 else 4
      } else {
        # Groups: ONNX has none.
        return()
      }
    }
  }
  walk(0, size, "model", 0)
  unique(found)
}

# The values of the "location" entries in `bytes`: key "location" (field 1), then the
# value (field 2), as ONNX writes them.
location_values <- function(bytes) {
  prefix <- c(as.raw(c(0x0a, 0x08)), charToRaw("location"), as.raw(0x12))
  hits <- grepRaw(prefix, bytes, fixed = TRUE, all = TRUE)
  values <- lapply(hits, function(hit) {
    length <- read_varint(bytes, hit + length(prefix))
    if (is.null(length) || length$value < 1 || length$value > 1023) {
      return(NULL)
    }
    last <- length$next_byte + length$value - 1
    if (last > length(bytes)) {
      return(NULL)
    }
    value <- bytes[length$next_byte:last]
    if (any(value == 0)) {
      return(NULL)
    }
    text <- rawToChar(value)
    Encoding(text) <- "UTF-8"
    text
  })
  unlist(values) %||% character()
}

# A base-128 varint at bytes[at]: its value and the index of the byte after it; NULL
# when it runs past the end or past ten bytes.
read_varint <- function(bytes, at) {
  value <- 0
  for (i in 0:9) {
    if (at + i > length(bytes)) {
      return(NULL)
    }
    byte <- as.integer(bytes[[at + i]])
    value <- value + (byte %% 128) * 128^i
    if (byte < 128) {
      return(list(value = value, next_byte = at + i + 1))
    }
  }
  NULL
}

# The paths of `locations` beside `model`, NA for those that lead to no file inside the
# folders the native layer takes data from: the model's folder and the folder the model
# file really is in. Names that are no data file (a "location" in the model's metadata)
# so find nothing, and nothing outside those folders is ever read.
data_file_paths <- function(model, locations) {
  if (length(locations) == 0) {
    return(character())
  }
  paths <- file.path(dirname(model), locations)
  real_folders <- normalizePath(c(dirname(model), dirname(normalizePath(model))),
                                winslash = "/", mustWork = FALSE)
  isdir <- file.info(paths, extra_cols = FALSE)$isdir
  is_file <- !is.na(isdir) & !isdir
  real <- normalizePath(paths, winslash = "/", mustWork = FALSE)
  inside <- vapply(real, function(p) any(startsWith(p, paste0(real_folders, "/"))), TRUE)
  ifelse(is_file & inside, paths, NA_character_)
}
