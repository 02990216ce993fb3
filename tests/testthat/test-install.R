# onnx_install(): release asset names, installing from local archives of the
# official layout, and refusing archives that would write outside the folder.

# A tar writer, so tests can make any member, including the hostile ones GNU tar
# won't create. Members: list(name, type = "file" | "dir" | "symlink" |
# "hardlink", data = raw or string, link).
tar_block <- function(name, type, size = 0, link = "") {
  field <- function(text, width) {
    bytes <- charToRaw(text)
    stopifnot(length(bytes) <= width)
    c(bytes, raw(width - length(bytes)))
  }
  flag <- c(file = "0", hardlink = "1", symlink = "2", dir = "5", long_name = "L")[[type]]
  header <- c(
    field(name, 100), field(if (type == "dir") "0000755" else "0000644", 8),
    field("0000000", 8), field("0000000", 8), field(sprintf("%011o", as.integer(size)), 12),
    field("00000000000", 12), charToRaw("        "), charToRaw(flag), field(link, 100),
    field("ustar", 6), charToRaw("00"), raw(32 + 32 + 8 + 8 + 155 + 12)
  )
  checksum <- sprintf("%06o", sum(as.integer(header)))
  header[149:156] <- c(charToRaw(checksum), as.raw(0), charToRaw(" "))
  header
}

write_tar <- function(members, path = tempfile(fileext = ".tgz")) {
  con <- gzfile(path, "wb", compression = 1)
  on.exit(close(con))
  write_data <- function(data) {
    writeBin(data, con)
    writeBin(raw((512 - length(data) %% 512) %% 512), con)
  }
  for (m in members) {
    data <- m$data %||% raw()
    if (is.character(data)) data <- charToRaw(data)
    name <- m$name
    # Names past 100 bytes go in a GNU long-name entry before the header.
    if (nchar(name, "bytes") > 100) {
      long <- c(charToRaw(name), as.raw(0))
      writeBin(tar_block("././@LongLink", "long_name", length(long)), con)
      write_data(long)
      name <- substr(name, 1, 100)
    }
    writeBin(tar_block(name, m$type %||% "file", length(data), m$link %||% ""), con)
    if (length(data) > 0) write_data(data)
  }
  writeBin(raw(1024), con)
  path
}

member <- function(name, type = "file", data = NULL, link = "") {
  list(name = name, type = type, data = data, link = link)
}

# The layout of the official Linux release archives.
official_members <- function(library, version = "1.30.0") {
  top <- sprintf("onnxruntime-linux-x64-%s", version)
  lib <- file.path(top, "lib")
  so <- sprintf("libonnxruntime.so.%s", version)
  list(
    member(paste0(top, "/"), "dir"),
    member(file.path(top, "LICENSE"), data = "MIT License\n"),
    member(file.path(top, "VERSION_NUMBER"), data = paste0(version, "\n")),
    member(paste0(top, "/include/"), "dir"),
    member(file.path(top, "include", "onnxruntime_c_api.h"), data = "// header\n"),
    member(paste0(lib, "/"), "dir"),
    member(file.path(lib, so), data = library),
    member(file.path(lib, "libonnxruntime.so.1"), "symlink", link = so),
    member(file.path(lib, "libonnxruntime.so"), "symlink", link = "libonnxruntime.so.1"),
    member(paste0(lib, "/pkgconfig/"), "dir"),
    member(file.path(lib, "pkgconfig", "libonnxruntime.pc"), data = "Name: onnxruntime\n")
  )
}

real_library_bytes <- function() {
  path <- test_runtime_path("1.30.0")
  readBin(path, "raw", file.size(path))
}

test_that("release archives are named for each platform, and others are refused", {
  cases <- list(
    list("linux", "x86_64", "onnxruntime-linux-x64-1.30.0.tgz"),
    list("linux", "aarch64", "onnxruntime-linux-aarch64-1.30.0.tgz"),
    list("macos", "aarch64", "onnxruntime-osx-arm64-1.30.0.tgz"),
    list("macos", "arm64", "onnxruntime-osx-arm64-1.30.0.tgz"),
    list("windows", "x86_64", "onnxruntime-win-x64-1.30.0.zip")
  )
  for (case in cases) {
    expect_equal(runtime_asset("1.30.0", case[[1]], case[[2]]), case[[3]],
                 label = paste(case[[1]], case[[2]]))
  }
  expect_equal(
    runtime_release_url("1.25.1"),
    paste0(
      "https://github.com/microsoft/onnxruntime/releases/download/v1.25.1/",
      runtime_asset("1.25.1")
    )
  )
  expect_snapshot(runtime_asset("1.30.0", "linux", "s390x"), error = TRUE)
})

test_that("an official archive installs its library, which onnx_load() then finds", {
  local_no_runtime()
  root <- withr::local_tempdir()
  withr::local_envvar(R_USER_DATA_DIR = root, QUARN_RUNTIME = "")
  withr::local_options(quarn.runtime = NULL)
  archive <- write_tar(official_members(real_library_bytes()))
  on.exit(unlink(archive), add = TRUE)

  expect_message(path <- onnx_install(url = archive), "Installed ONNX Runtime")
  installed <- file.path(tools::R_user_dir("quarn", "data"), "1.30.0")
  expect_equal(path, normalizePath(file.path(installed, "libonnxruntime.so")))
  expect_setequal(
    list.files(installed, all.files = TRUE, no.. = TRUE),
    c("libonnxruntime.so", "libonnxruntime.so.1", "libonnxruntime.so.1.30.0", "LICENSE", "VERSION_NUMBER")
  )
  expect_equal(Sys.readlink(file.path(installed, "libonnxruntime.so.1")), "libonnxruntime.so.1.30.0")
  # Nothing of the staging folder is left behind.
  expect_equal(list.files(dirname(installed), all.files = TRUE, no.. = TRUE), "1.30.0")

  expect_equal(onnx_load(), "1.30.0")
  expect_equal(loaded_path(), normalizePath(path))

  # Installed already: no download, the same path.
  expect_message(again <- onnx_install(), "already installed")
  expect_equal(again, path)
})

test_that("the version comes from the archive, and `version` stands in when it has none", {
  dir <- withr::local_tempdir()
  tagged <- write_tar(official_members(charToRaw("not a real library"), version = "1.25.1"))
  expect_message(path <- onnx_install("1.30.0", dir = dir, url = tagged))
  expect_equal(basename(dirname(path)), "1.25.1")

  plain <- write_tar(list(
    member("runtime/lib/libonnxruntime.so.1", data = "not a real library")
  ))
  expect_message(path <- onnx_install("1.29.0", dir = dir, url = plain))
  expect_equal(path, normalizePath(file.path(dir, "1.29.0", "libonnxruntime.so.1")))
})

test_that("a URL is downloaded before it is installed", {
  dir <- withr::local_tempdir()
  archive <- write_tar(official_members(charToRaw("not a real library"), version = "1.28.0"))
  expect_message(path <- onnx_install(dir = dir, url = paste0("file://", archive)))
  expect_equal(path, normalizePath(file.path(dir, "1.28.0", "libonnxruntime.so.1.28.0")))
  # The reason comes from R's downloader, so only the headline is ours to check.
  expect_error(
    onnx_install(dir = dir, url = paste0("file://", archive, ".missing")),
    "Can't download ONNX Runtime from", class = "quarn_error"
  )
})

test_that("archives with members that would land outside are refused before extracting", {
  library <- member("rt/lib/libonnxruntime.so", data = "lib")
  cases <- list(
    parent = list(member("../evil", data = "x")),
    nested_parent = list(member("rt/lib/../../../evil", data = "x")),
    absolute = list(member("/tmp/quarn-evil", data = "x")),
    drive = list(member("C:/evil", data = "x")),
    backslash_parent = list(member("rt\\..\\..\\evil", data = "x")),
    long_name = list(member(paste0(strrep("a/", 60), strrep("../", 61), "evil"), data = "x")),
    symlink_absolute = list(member("rt/lib/libonnxruntime.so.1", "symlink", link = "/etc/passwd")),
    symlink_parent = list(member("rt/lib/link", "symlink", link = "../../../etc")),
    # Lexically inside, but `s` is the folder itself, so s/.. is its parent.
    symlink_through_symlink = list(
      member("rt/s", "symlink", link = "."),
      member("rt/up", "symlink", link = "s/..")
    ),
    file_through_symlink = list(
      member("rt/out", "symlink", link = "lib"),
      member("rt/out/evil", data = "x")
    ),
    hardlink_parent = list(member("rt/lib/hard", "hardlink", link = "../etc/passwd"))
  )
  for (case in names(cases)) {
    parent <- withr::local_tempdir()
    dir <- file.path(parent, "install")
    archive <- write_tar(c(list(library), cases[[case]]))
    expect_error(onnx_install(dir = dir, url = archive), class = "quarn_error", label = case)
    expect_equal(list.files(parent, recursive = TRUE, all.files = TRUE, include.dirs = TRUE), character(),
                 label = case)
  }
  expect_false(file.exists("/tmp/quarn-evil"))

  archive <- write_tar(list(library, member("../evil", data = "x"), member("/tmp/quarn-evil", data = "x")))
  expect_snapshot(
    onnx_install(dir = withr::local_tempdir(), url = archive),
    error = TRUE
  )
})

test_that("links that stay inside are kept", {
  dir <- withr::local_tempdir()
  archive <- write_tar(list(
    member("rt/lib/libonnxruntime.so.1.2.3", data = "lib"),
    member("rt/lib/libonnxruntime.so", "symlink", link = "../lib/libonnxruntime.so.1.2.3"),
    member("rt/lib/libonnxruntime_providers_shared.so", "hardlink", link = "rt/lib/libonnxruntime.so.1.2.3")
  ))
  expect_message(path <- onnx_install("1.2.3", dir = dir, url = archive))
  expect_equal(readLines(path, warn = FALSE), "lib")
  expect_true(file.exists(file.path(dir, "1.2.3", "libonnxruntime_providers_shared.so")))
})

test_that("a zip archive installs like a tar one", {
  skip_if(!nzchar(Sys.which("zip")), "zip is not installed")
  top <- file.path(withr::local_tempdir(), "onnxruntime-win-x64-1.30.0")
  dir.create(file.path(top, "lib"), recursive = TRUE)
  writeLines("dll", file.path(top, "lib", "libonnxruntime.so"))
  archive <- tempfile(fileext = ".zip")
  withr::with_dir(dirname(top), utils::zip(archive, basename(top), flags = "-qr"))
  dir <- withr::local_tempdir()
  expect_message(path <- onnx_install(dir = dir, url = archive))
  expect_equal(path, normalizePath(file.path(dir, "1.30.0", "libonnxruntime.so")))
})

test_that("archives that can't be used and bad arguments are reported", {
  dir <- withr::local_tempdir()
  no_library <- write_tar(list(member("rt/README", data = "no library here")))
  not_archive <- withr::local_tempfile(lines = "just text")
  transform <- function(x) {
    x <- gsub(dir, "<dir>", x, fixed = TRUE)
    gsub(paste0(tempdir(), "/[^/']+"), "<tmp>", x)
  }
  expect_snapshot(error = TRUE, transform = transform, {
    onnx_install(dir = dir, url = no_library)
    onnx_install(dir = dir, url = not_archive)
    onnx_install(dir = dir, url = file.path(dir, "missing.tgz"))
    onnx_install("latest", dir = dir)
    onnx_install(dir = NA)
  })
  expect_equal(list.files(dir, all.files = TRUE, no.. = TRUE), character())
})
