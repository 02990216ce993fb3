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
  # The files the native layer read: the same walk of the model's structure. A model
  # this reader refuses (the runtime accepted it) has no data files it could find.
  locations <- tryCatch(read_external_locations(model), quarn_error_model = function(e) character())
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

# The paths of `locations` beside `model`, NA for those that lead to no file inside the
# folders the native layer takes data from: the model's folder and the folder the model
# file really is in. Names that are no data file (a "location" in the model's metadata)
# so find nothing, and nothing outside those folders is ever read.
data_file_paths <- function(model, locations) {
  if (length(locations) == 0) {
    return(character())
  }
  paths <- file.path(dirname(model), locations)
  isdir <- file.info(paths, extra_cols = FALSE)$isdir
  is_file <- !is.na(isdir) & !isdir
  ifelse(is_file & lies_in(paths, model_data_folders(model)), paths, NA_character_)
}

# The folders a model's data files may lie in, as the native layer judges them: the
# folder of the model's path and the folder the model file really is in, each resolved
# through links and ending in "/".
model_data_folders <- function(model) {
  folders <- normalizePath(c(dirname(model), dirname(normalizePath(model, mustWork = FALSE))),
                           winslash = "/", mustWork = FALSE)
  sub("/*$", "/", unique(folders))
}

# Whether each of `paths`, resolved through links, lies inside one of `folders`.
lies_in <- function(paths, folders) {
  real <- normalizePath(paths, winslash = "/", mustWork = FALSE)
  vapply(real, function(p) any(startsWith(p, folders)), TRUE, USE.NAMES = FALSE)
}
