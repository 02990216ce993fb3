# Sessions that carry their model: the bytes of the model file and of its external
# data files, kept in the session so that it reopens where the files are not. Wherever
# a carried session is opened, the files are written once per process to a private
# folder under tempdir() (which R removes when the process ends), named by a hash of
# their contents, checked against the hashes the session keeps, and opened from there.
# The process that makes the session opens its model from that folder too, so the
# bytes opened are always the bytes carried.

# What may be carried unless the option `quarn.carry_limit` says otherwise: every copy
# of a session holds the bytes in memory, and every one sent to a worker sends them.
default_carry_limit <- 2^30

# The files of the model at `model` (an absolute path) and of the data files it names,
# read into memory, as `carried_files()` takes them.
read_carried_model <- function(model, call = NULL) {
  check_carried_file(model, model, call = call)
  locations <- read_external_locations(model, call = call)
  paths <- vapply(locations, carried_location_path, "", model = model, call = call)
  name <- basename(model)
  # A location that names the model file itself is the model file.
  paths <- paths[locations != name]
  paths <- c(stats::setNames(model, name), paths)
  check_carry_size(file.size(paths), call = call)
  lapply(paths, read_whole_file, call = call)
}

# The model and data files of a carried session in a private folder, written once per
# process: the path of its model file there.
carried_model_path <- function(carried, call = NULL) {
  dir <- file.path(carry_root(), carried$key)
  if (!dir.exists(dir)) {
    install_carried_files(carried$files, dir)
  }
  check_carried_copy(dir, carried, call = call)
  file.path(dir, names(carried$files)[[1]])
}

# `files`: named raw vectors, the model first, each named by its path relative to the
# model's folder. Writes them to the private folder and returns what a session keeps:
# the files, their MD5 hashes, and the name of the folder, a hash of them all.
carried_files <- function(files) {
  staging <- private_folder(tempfile("staging-", tmpdir = carry_root()))
  on.exit(unlink(staging, recursive = TRUE))
  write_carried_files(files, staging)
  hash <- hash_files(file.path(staging, names(files)))
  key <- hash_text(paste(names(files), hash, sep = "\t"))
  carried <- list(key = key, files = files, hash = hash)
  dir <- file.path(carry_root(), key)
  if (!dir.exists(dir)) {
    move_folder(staging, dir)
  }
  carried
}

# Raw model bytes must hold something, within the limit.
check_raw_model <- function(model, call = NULL) {
  if (!length(model)) {
    quarn_abort(
      c(
        "`model` must be the path of a model file or the bytes of one, not an empty raw vector.",
        i = "Read a model's bytes with `readBin(path, \"raw\", file.size(path))`."
      ),
      class = "quarn_error_argument",
      call = call
    )
  }
  check_carry_size(length(model), call = call)
}

# A raw model can't bring the files it names: there is no folder they come from. Said
# before the runtime looks for them, beside the private copy.
check_raw_model_self_contained <- function(path, call = NULL) {
  # A model this reader can't read is left to the runtime to explain.
  locations <- tryCatch(read_external_locations(path), quarn_error_model = function(e) NULL)
  if (length(locations)) {
    quarn_abort(
      c(
        "A model given as a raw vector can't have external data files.",
        x = sprintf(
          "It names %s, which can't be found without the folder the model came from.",
          format_names(locations)
        ),
        i = "Open it from its file in the folder with its data files, with `carry = TRUE` to carry them all in the session."
      ),
      class = "quarn_error_model",
      call = call
    )
  }
}

# The line a printed session shows for its model.
carried_model_line <- function(session) {
  carried <- session$carried
  if (is.null(carried)) {
    return(session$model)
  }
  size <- format_carry_size(sum(lengths(carried$files)))
  data <- length(carried$files) - 1
  what <- if (data == 0) size else sprintf("%s with %d data file%s", size, data, if (data == 1) "" else "s")
  if (is.na(session$model)) {
    sprintf("raw vector (carried: %s)", what)
  } else {
    sprintf("%s (carried: %s)", session$model, what)
  }
}

# Private helpers ----------------------------------------------------------------

# The folder that holds the carried models of this process, created on first use.
carry_root <- function() {
  private_folder(file.path(tempdir(), "quarn-carried"))
}

# `path`, created readable by this user only if it isn't there yet.
private_folder <- function(path) {
  if (!dir.exists(path)) {
    dir.create(path, mode = "0700", showWarnings = FALSE)
    if (!dir.exists(path)) {
      quarn_abort(
        c(
          sprintf("Can't create the folder '%s' for a carried model.", path),
          i = "Check that R's temporary folder (`tempdir()`) is writable and has room."
        ),
        class = "quarn_error_model",
        call = NULL
      )
    }
  }
  path
}

write_carried_files <- function(files, dir) {
  for (name in names(files)) {
    path <- file.path(dir, name)
    dir.create(dirname(path), recursive = TRUE, mode = "0700", showWarnings = FALSE)
    writeBin(files[[name]], path)
  }
}

# Writes `files` into a new folder beside `dir` and moves it into place. Forked
# workers share tempdir() and may write the same model at once: a rename is atomic,
# and the first one made stays.
install_carried_files <- function(files, dir) {
  staging <- private_folder(tempfile("staging-", tmpdir = dirname(dir)))
  on.exit(unlink(staging, recursive = TRUE))
  write_carried_files(files, staging)
  move_folder(staging, dir)
}

move_folder <- function(from, to) {
  if (!suppressWarnings(file.rename(from, to)) && !dir.exists(to)) {
    quarn_abort(
      c(
        sprintf("Can't write a carried model to '%s'.", to),
        i = "Check that R's temporary folder (`tempdir()`) is writable and has room."
      ),
      class = "quarn_error_model",
      call = NULL
    )
  }
}

check_carried_copy <- function(dir, carried, call = NULL) {
  paths <- file.path(dir, names(carried$files))
  hash <- hash_files(paths)
  changed <- is.na(hash) | hash != carried$hash
  if (any(changed)) {
    quarn_abort(
      c(
        sprintf("Can't open the carried model: its copy in '%s' has changed.", dir),
        x = sprintf("%s differ from the bytes the session carries.", format_names(names(carried$files)[changed])),
        i = "Something else wrote to quarn's private folder. Remove it and use the session again."
      ),
      class = c("quarn_error_model_changed", "quarn_error_model"),
      call = call
    )
  }
}

# A location the model names, as a path beside the model: relative, without `..`,
# leading (after links) into the model's folder or the folder the model file really is
# in, as the native layer has it; and a regular file.
carried_location_path <- function(location, model, call = NULL) {
  parts <- strsplit(location, "[/\\\\]")[[1]]
  if (grepl("^([/\\\\]|[A-Za-z]:)", location) || ".." %in% parts) {
    refuse_carried_location(model, location, "Locations must be relative paths without `..`.", call)
  }
  path <- file.path(dirname(model), location)
  check_carried_file(path, model, call = call)
  if (!lies_in(path, model_data_folders(model))) {
    resolved <- normalizePath(path, winslash = "/")
    refuse_carried_location(model, location, sprintf("It leads to '%s', outside the model's folder.", resolved), call)
  }
  path
}

refuse_carried_location <- function(model, location, reason, call) {
  quarn_abort(
    c(
      sprintf("Can't carry '%s': it names an external data file outside its folder, '%s'.", model, location),
      x = reason,
      i = "Only files in the model's folder are carried. Open models you trust."
    ),
    class = "quarn_error_model",
    call = call
  )
}

# Read only if it is a regular file: a named pipe or a device reports no size, and
# opening a pipe would block. An empty file is refused with them.
check_carried_file <- function(path, model, call = NULL) {
  info <- file.info(path, extra_cols = FALSE)
  problem <- if (is.na(info$size)) {
    "can't be found"
  } else if (isTRUE(info$isdir)) {
    "is a folder"
  } else if (info$size == 0) {
    "is empty, or not a regular file"
  }
  if (!is.null(problem)) {
    quarn_abort(
      sprintf(
        "Can't carry %s: %s'%s' %s.",
        if (identical(path, model)) "the model" else sprintf("the external data of '%s'", model),
        if (identical(path, model)) "" else "its file ",
        path, problem
      ),
      class = "quarn_error_model",
      call = call
    )
  }
}

check_carry_size <- function(sizes, call = NULL) {
  limit <- carry_limit(call = call)
  total <- sum(sizes)
  if (total > limit) {
    quarn_abort(
      c(
        sprintf(
          "Can't carry a model of %s in the session: the limit is %s.",
          format_carry_size(total), format_carry_size(limit)
        ),
        i = "A carried session holds the model's bytes in every copy, and sends them with every copy sent to a worker.",
        i = "Put the model where the workers can read it and open it without `carry`, or raise the limit with `options(quarn.carry_limit = )` (in bytes)."
      ),
      class = "quarn_error_argument",
      call = call
    )
  }
}

carry_limit <- function(call = NULL) {
  limit <- getOption("quarn.carry_limit", default_carry_limit)
  if (!is.numeric(limit) || length(limit) != 1 || is.na(limit) || limit < 0) {
    quarn_abort(
      c(
        sprintf("The option `quarn.carry_limit` must be a number of bytes, not %s.", describe_type(limit)),
        i = "Set it with `options(quarn.carry_limit = 4 * 2^30)`, or unset it for the default of 1 GiB."
      ),
      class = "quarn_error_argument",
      call = call
    )
  }
  limit
}

read_whole_file <- function(path, call = NULL) {
  size <- file.size(path)
  bytes <- readBin(path, "raw", size)
  if (length(bytes) != size || file.size(path) != size) {
    quarn_abort(
      sprintf("Can't carry '%s': it changed while it was read.", path),
      class = "quarn_error_model",
      call = call
    )
  }
  bytes
}

hash_text <- function(text) {
  digest::digest(enc2utf8(paste(text, collapse = "\n")), algo = "xxhash64", serialize = FALSE)
}

# The fingerprint's hash of each file; NA for a file that is gone.
hash_files <- function(paths) {
  unname(vapply(paths, function(path) {
    if (!file.exists(path)) NA_character_ else file_hash(path, file.size(path))
  }, ""))
}

format_carry_size <- function(bytes) {
  units <- c("bytes", "KiB", "MiB", "GiB", "TiB")
  power <- if (bytes < 1024) 0 else min(floor(log(bytes, 1024)), length(units) - 1)
  if (power == 0) {
    return(sprintf("%s bytes", format(bytes, big.mark = ",", scientific = FALSE)))
  }
  sprintf("%.3g %s", bytes / 1024^power, units[[power + 1]])
}
