# onnx_install(): release asset names; archives read by quarn alone, hostile ones
# refused or reduced to the genuine library; verification, atomic and
# non-destructive installs; genuine archives that install and load.

# A folder laid out as a user's machine might be: an install folder with a
# runtime and a user's file in it, a sentinel folder beside it, and a folder that
# hostile links point at. Archives are written outside it.
local_install_sandbox <- function(env = parent.frame()) {
  root <- withr::local_tempdir(.local_envir = env)
  dir <- file.path(root, "install")
  dir.create(file.path(dir, "1.25.1"), recursive = TRUE)
  writeBin(fake_library(), file.path(dir, "1.25.1", "libonnxruntime.so.1.25.1"))
  file.symlink("libonnxruntime.so.1.25.1", file.path(dir, "1.25.1", "libonnxruntime.so.1"))
  writeLines("the user's notes", file.path(dir, "notes.txt"))
  dir.create(file.path(root, "sentinel"))
  writeLines("keep", file.path(root, "sentinel", "keep.txt"))
  dir.create(file.path(root, "target"))
  list(root = root, dir = dir, target = file.path(root, "target"))
}

# The programs R's untar() and unzip() use, by TAR and the `unzip` option: R's own
# and, where the system has them, tar and unzip. quarn reads alike with all of them.
extractors <- function() {
  system <- Sys.which(c("tar", "unzip"))
  c(
    if (nzchar(system[["tar"]])) list(system = system),
    list(internal = c(tar = "internal", unzip = "internal"))
  )
}

# Runs onnx_install() on a case's archive and checks what it left behind: on
# failure nothing at all changed; on success only the new version folder, holding
# a runtime's files and the genuine library, was added.
check_archive_case <- function(name, case, extractor) {
  label <- sprintf("%s (TAR=%s, unzip=%s)", name, extractor[["tar"]], extractor[["unzip"]])
  withr::local_envvar(TAR = extractor[["tar"]])
  withr::local_options(c(list(unzip = extractor[["unzip"]]), case$options))
  sandbox <- local_install_sandbox()
  archive <- case$archive(sandbox)
  on.exit(unlink(archive), add = TRUE)
  before <- tree_state(sandbox$root)

  args <- list(dir = sandbox$dir, url = archive)
  if (!is.null(case$version)) args$version <- case$version
  result <- tryCatch(suppressMessages(do.call(onnx_install, args)), error = identity)
  after <- tree_state(sandbox$root)

  if (identical(case$expect, "installs")) {
    if (inherits(result, "error")) {
      fail(paste(label, "failed:", conditionMessage(result)))
      return(invisible())
    }
    added <- after[!after$path %in% before$path, , drop = FALSE]
    expect_equal(after[after$path %in% before$path, , drop = FALSE], before,
                 ignore_attr = TRUE, label = label)
    expect_true(all(startsWith(added$path, "install/1.30.0")), label = label)
    files <- basename(added$path[added$path != "install/1.30.0"])
    expect_true(all(files %in% c("libonnxruntime.so", "libonnxruntime.so.1", "libonnxruntime.so.1.30.0",
                                 "LICENSE", "ThirdPartyNotices.txt", "VERSION_NUMBER")), label = label)
    library <- added$md5[added$path == "install/1.30.0/libonnxruntime.so.1.30.0"]
    expect_equal(library, unname(tools::md5sum(write_raw(case$library %||% fake_library()))),
                 label = label)
  } else {
    expect_s3_class(result, "quarn_error")
    if (!inherits(result, "error")) return(invisible())
    expect_match(conditionMessage(result), case$expect, label = label)
    expect_equal(after, before, label = label)
  }
}

write_raw <- function(bytes) {
  path <- tempfile()
  writeBin(bytes, path)
  path
}

with_entries <- function(entries, ...) function(sandbox) write_tar(entries, ...)

# The official entries with the one named `name` (after the top folder) changed by `f`.
edit_official <- function(name, f, ...) {
  lapply(official_entries(...), function(e) if (endsWith(e$name, name)) f(e) else e)
}

# The official zip layout with the library's entry changed, for corrupt archives.
edit_zip_library <- function(..., method = "deflate") {
  function(sandbox) {
    entries <- official_zip_entries(method = method)
    entries[[4]] <- utils::modifyList(entries[[4]], list(...))
    write_zip(entries)
  }
}

corrupt_file <- function(path, at, bytes = NULL) {
  data <- readBin(path, "raw", file.size(path))
  at <- if (at < 0) length(data) + at + 1 else at
  if (is.null(bytes)) {
    data <- data[seq_len(at)]
  } else {
    data[at] <- xor(data[at], as.raw(0xff))
  }
  writeBin(data, path)
  path
}

top <- release_top()
lib_path <- paste0(top, "/lib/libonnxruntime.so.1.30.0")

archive_cases <- list(
  official = list(archive = with_entries(official_entries()), expect = "installs"),
  plain_tar = list(archive = with_entries(official_entries(), compress = FALSE), expect = "installs"),
  parent_and_absolute_paths = list(
    archive = function(s) write_tar(c(official_entries(), list(
      tar_entry("../../target/evil", data = "x"),
      tar_entry(file.path(s$target, "evil"), data = "x"),
      tar_entry("C:/evil", data = "x"),
      tar_entry(paste0(top, "\\..\\..\\evil"), data = "x")
    ))),
    expect = "installs"
  ),
  links_pointing_out = list(
    archive = function(s) write_tar(c(official_entries(), list(
      tar_entry(paste0(top, "/out"), "symlink", link = s$target),
      tar_entry(paste0(top, "/out/evil"), data = "x"),
      tar_entry(paste0(top, "/hard"), "hardlink", link = file.path(s$root, "sentinel", "keep.txt"))
    ))),
    expect = "installs"
  ),
  lib_is_a_link = list(
    archive = function(s) write_tar(list(
      tar_entry(paste0(top, "/lib"), "symlink", link = s$target),
      tar_entry(lib_path, data = fake_library())
    )),
    expect = "installs"
  ),
  top_is_a_hardlink = list(
    archive = function(s) write_tar(list(
      tar_entry(top, "hardlink", link = "elsewhere"),
      tar_entry(lib_path, data = fake_library())
    )),
    expect = "installs"
  ),
  library_is_a_link = list(
    archive = function(s) write_tar(edit_official("so.1.30.0", function(e) {
      tar_entry(e$name, "symlink", link = file.path(s$target, "lib.so"))
    })),
    expect = "no ONNX Runtime library file"
  ),
  library_is_a_hardlink_out = list(
    archive = with_entries(edit_official("so.1.30.0", function(e) {
      tar_entry(e$name, "hardlink", link = "../../../sentinel/keep.txt")
    })),
    expect = "no ONNX Runtime library file"
  ),
  library_is_a_device = list(
    archive = with_entries(edit_official("so.1.30.0", function(e) tar_entry(e$name, "chardev"))),
    expect = "no ONNX Runtime library file"
  ),
  devices_and_fifos_beside = list(
    archive = with_entries(c(official_entries(), list(
      tar_entry(paste0(top, "/dev"), "blockdev"),
      tar_entry(paste0(top, "/pipe"), "fifo")
    ))),
    expect = "installs"
  ),
  pax_global_linkpath = list(
    archive = function(s) write_tar(c(list(pax_entry(linkpath = s$target, global = TRUE)), official_entries())),
    expect = "installs"
  ),
  pax_global_path = list(
    archive = with_entries(c(list(pax_entry(path = lib_path, global = TRUE)), official_entries())),
    expect = "installs"
  ),
  pax_global_comment = list(
    archive = with_entries(c(list(pax_entry(comment = "made by a script", global = TRUE)), official_entries())),
    expect = "installs"
  ),
  pax_path_out = list(
    archive = function(s) write_tar(c(official_entries(), list(
      pax_entry(path = file.path(s$target, "evil")),
      tar_entry(paste0(top, "/harmless"), data = "x")
    ))),
    expect = "installs"
  ),
  pax_path_names_the_library = list(
    archive = with_entries(c(
      list(pax_entry(path = lib_path), tar_entry(paste0(top, "/short"), data = fake_library())),
      official_entries()[-8]
    )),
    expect = "installs"
  ),
  pax_path_turns_lib_into_a_link = list(
    archive = function(s) write_tar(c(
      list(pax_entry(path = paste0(top, "/lib"), linkpath = s$target), tar_entry("x", "symlink", link = "y")),
      official_entries()[-7]
    )),
    expect = "installs"
  ),
  pax_size_override = list(
    archive = with_entries(c(
      list(pax_entry(size = "0"), tar_entry(paste0(top, "/big.h"), data = "")),
      official_entries()
    )),
    expect = "installs"
  ),
  gnu_long_name = list(
    archive = with_entries(official_entries(top = paste0("onnxruntime-", strrep("x", 120), "-1.30.0"))),
    expect = "installs"
  ),
  gnu_long_link = list(
    archive = function(s) write_tar(c(official_entries(), list(
      gnu_long_link(paste0(s$target, "/", strrep("y", 120))),
      tar_entry(paste0(top, "/lib/extra.so"), "symlink", link = "ignored")
    ))),
    expect = "installs"
  ),
  gnu_long_name_and_pax_path = list(
    archive = with_entries(c(
      list(gnu_long_name(lib_path), pax_entry(path = paste0(top, "/other")), tar_entry("short", data = fake_library())),
      official_entries()[-8]
    )),
    expect = "no ONNX Runtime library file"
  ),
  pax_path_and_gnu_long_name = list(
    archive = with_entries(c(
      list(pax_entry(path = paste0(top, "/other")), gnu_long_name(lib_path), tar_entry("short", data = fake_library())),
      official_entries()[-8]
    )),
    expect = "installs"
  ),
  two_pax_headers = list(
    archive = with_entries(c(list(pax_entry(mtime = "1"), pax_entry(mtime = "2")), official_entries())),
    expect = "installs"
  ),
  long_name_then_directory = list(
    archive = with_entries(c(list(gnu_long_name(lib_path), tar_entry("d/", "dir")), official_entries())),
    expect = "more than one member named"
  ),
  dangling_long_name = list(
    archive = with_entries(c(official_entries(), list(gnu_long_name(lib_path)))),
    expect = "belongs to no member"
  ),
  old_gnu_magic_with_prefix_bytes = list(
    archive = function(s) write_tar(edit_official("so.1.30.0", function(e) {
      e$prefix <- "../../target"
      e
    }, magic = "gnu")),
    expect = "installs"
  ),
  ustar_prefix = list(
    archive = with_entries(edit_official("so.1.30.0", function(e) {
      tar_entry("libonnxruntime.so.1.30.0", data = fake_library(), prefix = paste0(top, "/lib"))
    })),
    expect = "installs"
  ),
  v7_header = list(
    archive = with_entries(lapply(official_entries(), function(e) {
      e$magic <- "none"
      e
    })),
    expect = "neither ustar nor GNU"
  ),
  multibyte_pax_record = list(
    archive = with_entries(c(
      list(pax_entry(path = paste0(top, "/Dokum\u00e4nte/\u00fcber.txt")), tar_entry("x", data = "x")),
      official_entries()
    )),
    expect = "installs"
  ),
  multibyte_pax_length_in_characters = list(
    archive = with_entries(c(
      list(pax_entry(records = pax_record("path", paste0(top, "/\u00fcber\u00e4"), count = "chars")), tar_entry("x", data = "x")),
      official_entries()
    )),
    expect = "malformed pax header"
  ),
  many_small_pax_records = list(
    archive = with_entries(c(
      list(pax_entry(records = strrep(pax_record("a", "b"), 1000)), tar_entry("x", data = "x")),
      official_entries()
    )),
    expect = "installs"
  ),
  too_many_pax_records = list(
    archive = with_entries(c(
      list(pax_entry(records = strrep(pax_record("a", "b"), 10000)), tar_entry("x", data = "x")),
      official_entries()
    )),
    expect = "more than 1000 records"
  ),
  oversized_pax_header = list(
    archive = with_entries(c(
      list(pax_entry(records = strrep(pax_record("comment", strrep("a", 990)), 240)), tar_entry("x", data = "x")),
      official_entries()
    )),
    expect = "extended header of 240,960 bytes"
  ),
  sparse_file = list(
    archive = with_entries(c(list(pax_entry(GNU.sparse.major = "1")), official_entries())),
    expect = "sparse file"
  ),
  unknown_member_type = list(
    archive = with_entries(c(list(tar_entry(paste0(top, "/s"), "S")), official_entries())),
    expect = "tar type 'S'"
  ),
  link_with_data = list(
    archive = with_entries(c(list(tar_entry(paste0(top, "/l"), "symlink", data = "abc", link = "x")), official_entries())),
    expect = "symlink that declares data"
  ),
  huge_library = list(
    archive = with_entries(edit_official("so.1.30.0", function(e) {
      e$size <- 2^40
      e
    })),
    expect = "declares 1,099,511,627,776 bytes"
  ),
  huge_member_beside = list(
    archive = with_entries(c(list(tar_entry(paste0(top, "/include/big.h"), size = 8^11 - 1)), official_entries())),
    expect = "declares 8,589,934,591 bytes"
  ),
  negative_size = list(
    archive = with_entries(edit_official("LICENSE", function(e) {
      e$size <- -1
      e
    })),
    expect = "negative size"
  ),
  bad_header_checksum = list(
    archive = with_entries(edit_official("LICENSE", function(e) {
      e$checksum_delta <- 1
      e
    })),
    expect = "fails its checksum"
  ),
  tar_without_end_marker = list(
    archive = with_entries(official_entries(), end = FALSE),
    expect = "ends before its end-of-archive marker"
  ),
  truncated_gzip = list(
    archive = function(s) {
      path <- write_tar(official_entries())
      corrupt_file(path, at = file.size(path) %/% 2)
    },
    expect = "truncated"
  ),
  corrupt_gzip = list(
    archive = function(s) {
      path <- write_tar(official_entries())
      corrupt_file(path, at = file.size(path) %/% 2, bytes = "flip")
    },
    expect = "corrupt"
  ),
  gzip_crc_mismatch = list(
    archive = function(s) corrupt_file(write_tar(official_entries()), at = -6, bytes = "flip"),
    expect = "compressed data is corrupt"
  ),
  duplicate_library = list(
    archive = with_entries(c(official_entries(), list(tar_entry(lib_path, data = "second")))),
    expect = "more than one member named"
  ),
  duplicate_by_dot_segment = list(
    archive = with_entries(c(official_entries(), list(
      tar_entry(paste0("./", top, "/lib/./libonnxruntime.so.1.30.0"), "symlink", link = "/etc/passwd")
    ))),
    expect = "installs"
  ),
  two_libraries = list(
    archive = with_entries(c(official_entries(), official_entries(top = "onnxruntime-other-1.30.0"))),
    expect = "more than one ONNX Runtime library"
  ),
  too_many_candidates = list(
    archive = with_entries(lapply(1:20, function(i) tar_entry(sprintf("t%d/LICENSE", i), data = "x"))),
    expect = "too many members named like"
  ),
  no_library = list(
    archive = with_entries(list(tar_entry("rt/README", data = "no library here"))),
    expect = "no ONNX Runtime library file"
  ),
  wrong_version = list(
    archive = with_entries(official_entries(version = "1.25.1")),
    version = "1.30.0",
    expect = "holds ONNX Runtime 1.25.1, not 1.30.0"
  ),
  too_old = list(
    archive = with_entries(official_entries(version = "1.24.3")),
    expect = "quarn needs 1.25 or newer"
  ),
  versions_disagree = list(
    archive = with_entries(edit_official("VERSION_NUMBER", function(e) tar_entry(e$name, data = "1.29.0\n"))),
    expect = "more than one version"
  ),
  version_file_without_a_version = list(
    archive = with_entries(edit_official("VERSION_NUMBER", function(e) tar_entry(e$name, data = "latest\n"))),
    expect = "holds no version number"
  ),
  text_file_as_library = list(
    archive = with_entries(official_entries(library = charToRaw("hello"))),
    expect = "isn't an ELF file"
  ),
  library_for_another_processor = list(
    archive = with_entries(official_entries(library = fake_library(machine = 20))),
    expect = "built for another processor"
  ),
  not_an_archive = list(
    archive = function(s) write_raw(charToRaw("just text\n")),
    expect = "isn't a .tgz, .tar or .zip file"
  ),
  zip_official = list(archive = function(s) write_zip(official_zip_entries()), expect = "installs"),
  zip_stored = list(archive = function(s) write_zip(official_zip_entries(method = "stored")), expect = "installs"),
  zip_bad_crc = list(archive = edit_zip_library(crc = 12345), expect = "fails its CRC check"),
  zip_stored_bad_crc = list(
    archive = edit_zip_library(crc = 12345, method = "stored"),
    expect = "fails its CRC check"
  ),
  zip_wrong_size = list(archive = edit_zip_library(size = 10), expect = "fails its CRC check"),
  zip_size_beyond_data = list(archive = edit_zip_library(size = 1000), expect = "doesn't have the size"),
  zip_corrupt_data = list(
    archive = function(s) {
      path <- write_zip(official_zip_entries(method = "stored"))
      corrupt_file(path, at = grepRaw("stand-in", readBin(path, "raw", file.size(path))), bytes = "flip")
    },
    expect = "fails its CRC check"
  ),
  zip_truncated = list(
    archive = function(s) corrupt_file(write_zip(official_zip_entries()), at = 300),
    expect = "no zip directory"
  ),
  zip_names_disagree = list(
    archive = edit_zip_library(local_name = "../../target/evil.so"),
    expect = "can't be extracted"
  ),
  zip_link_named_lib = list(
    archive = function(s) write_zip(list(
      zip_entry(paste0(top, "/lib"), s$target, kind = "symlink"),
      zip_entry(lib_path, fake_library())
    )),
    expect = "installs"
  ),
  zip_library_is_a_link = list(
    archive = function(s) write_zip(list(zip_entry(lib_path, s$target, kind = "symlink"))),
    expect = "isn't an ELF file"
  ),
  zip_members_outside = list(
    archive = function(s) write_zip(c(official_zip_entries(), list(
      zip_entry("../../target/evil", "x"),
      zip_entry(file.path(s$target, "evil"), "x"),
      zip_entry(paste0(top, "/pipe"), "x", kind = "fifo")
    ))),
    expect = "installs"
  )
)

test_that("hostile archives are refused or give up only the genuine library, whatever TAR and unzip say", {
  skip_if_not(runtime_os() == "linux")
  for (extractor in extractors()) {
    for (name in names(archive_cases)) {
      check_archive_case(name, archive_cases[[name]], extractor)
    }
  }
  expect_false(file.exists("/tmp/quarn-evil"))
})

test_that("links in an archive are never written, as R's untar(files = ) would write them", {
  skip_if_not(runtime_os() == "linux")
  case <- list(
    archive = function(s) write_tar(list(
      tar_entry(paste0(top, "/"), "dir"),
      tar_entry(paste0(top, "/lib"), "symlink", link = s$target),
      tar_entry(paste0(top, "/LICENSE"), "symlink", link = file.path(s$root, "sentinel", "keep.txt")),
      tar_entry(lib_path, data = fake_library())
    )),
    expect = "installs"
  )
  # Asked for the library alone, R's untar() still makes both links and writes the
  # library through `lib` into the target: a reader built on it fails the cases below.
  sandbox <- local_install_sandbox()
  extracted <- withr::local_tempdir()
  utils::untar(case$archive(sandbox), files = lib_path, exdir = extracted, tar = "internal")
  expect_true(file.exists(file.path(sandbox$target, "libonnxruntime.so.1.30.0")))
  expect_equal(Sys.readlink(file.path(extracted, top, "LICENSE")), file.path(sandbox$root, "sentinel", "keep.txt"))

  for (extractor in extractors()) {
    check_archive_case("links beside the library", case, extractor)
  }
})

test_that("refusals name the archive, the reason and what to do", {
  skip_if_not(runtime_os() == "linux")
  sandbox <- local_install_sandbox()
  archive <- write_tar(official_entries(library = charToRaw("hello")))
  wrong <- write_tar(official_entries(version = "1.25.1"))
  transform <- function(x) {
    x <- gsub(sandbox$root, "<root>", x, fixed = TRUE)
    gsub(paste0(tempdir(), "/[^/']+"), "<tmp>", x)
  }
  expect_snapshot(error = TRUE, transform = transform, {
    onnx_install(dir = sandbox$dir, url = archive)
    onnx_install("1.30.0", dir = sandbox$dir, url = wrong)
    onnx_install("1.24.3", dir = sandbox$dir)
  })
})

# An official release unpacked into `root`, as tar leaves it; returns its top folder.
unpack_release <- function(entries, root) {
  archive <- write_tar(entries)
  on.exit(unlink(archive))
  utils::untar(archive, exdir = root, tar = "internal")
  file.path(root, release_top())
}

test_that("an unpacked release folder installs; links in it are never followed", {
  skip_if_not(runtime_os() == "linux")
  library <- "lib/libonnxruntime.so.1.30.0"
  link_out <- function(name, to) {
    function(s) edit_official(name, function(e) tar_entry(e$name, "symlink", link = file.path(s$target, to)))
  }
  official <- function(s) official_entries()
  # The links point into the sandbox's target folder, which holds a secret and a
  # library of its own.
  cases <- list(
    official = list(entries = official, expect = "installs"),
    notices_link_out = list(entries = link_out("LICENSE", "secret"), expect = "installs"),
    library_links_out = list(
      entries = link_out(library, "lib/libonnxruntime.so.1.30.0"),
      expect = "It holds no ONNX Runtime library file ('lib/libonnxruntime.so' is a link)."
    ),
    lib_folder_links_out = list(
      entries = official,
      edit = function(s, top) {
        unlink(file.path(top, "lib"), recursive = TRUE)
        file.symlink(file.path(s$target, "lib"), file.path(top, "lib"))
      },
      expect = "holds no ONNX Runtime library file."
    ),
    no_library = list(
      entries = function(s) Filter(function(e) !grepl("/lib/libonnxruntime", e$name), official_entries()),
      expect = "holds no ONNX Runtime library file."
    ),
    lib_folder_given = list(
      entries = official, url = function(top) file.path(top, "lib"),
      expect = "holds no ONNX Runtime library file."
    ),
    library_is_a_pipe = list(
      entries = official,
      edit = function(s, top) {
        unlink(file.path(top, library))
        skip_if_not(identical(suppressWarnings(system2("mkfifo", file.path(top, library))), 0L), "mkfifo failed")
      },
      expect = "It holds no ONNX Runtime library file ('lib/libonnxruntime.so' is a link)."
    ),
    another_processor = list(
      entries = function(s) official_entries(library = fake_library(machine = 40)),
      expect = "isn't a shared library for this machine"
    ),
    another_version = list(
      entries = function(s) edit_official("VERSION_NUMBER", function(e) tar_entry(e$name, data = "1.25.1\n")),
      expect = "It names more than one version"
    )
  )
  for (name in names(cases)) {
    case <- cases[[name]]
    sandbox <- local_install_sandbox()
    writeLines("the user's secret", file.path(sandbox$target, "secret"))
    dir.create(file.path(sandbox$target, "lib"))
    writeBin(fake_library(), file.path(sandbox$target, library))
    # Outside the sandbox, whose state is taken by reading its files: a pipe would block.
    top <- unpack_release(case$entries(sandbox), withr::local_tempdir())
    if (!is.null(case$edit)) case$edit(sandbox, top)
    url <- if (is.null(case$url)) top else case$url(top)
    before <- tree_state(sandbox$root)

    result <- tryCatch(suppressMessages(onnx_install(dir = sandbox$dir, url = url)), error = identity)
    after <- tree_state(sandbox$root)

    if (identical(case$expect, "installs")) {
      expect_false(inherits(result, "error"), label = name)
      added <- after[!after$path %in% before$path, , drop = FALSE]
      expect_equal(after[after$path %in% before$path, , drop = FALSE], before, ignore_attr = TRUE, label = name)
      expect_setequal(added$path, c("install/1.30.0", file.path("install/1.30.0", c(
        "libonnxruntime.so", "libonnxruntime.so.1", "libonnxruntime.so.1.30.0",
        if (name == "official") "LICENSE", "ThirdPartyNotices.txt", "VERSION_NUMBER"
      ))))
      expect_equal(added$md5[added$path == "install/1.30.0/libonnxruntime.so.1.30.0"],
                   unname(tools::md5sum(file.path(top, library))), label = name)
      expect_false(unname(tools::md5sum(file.path(sandbox$target, "secret"))) %in% added$md5, label = name)
    } else {
      expect_s3_class(result, "quarn_error_install")
      expect_match(conditionMessage(result), case$expect, fixed = TRUE, label = name)
      expect_equal(after, before, label = name)
    }
  }
})

test_that("a folder that can't be installed says how to use what it holds", {
  skip_if_not(runtime_os() == "linux")
  sandbox <- local_install_sandbox()
  top <- unpack_release(official_entries(), file.path(sandbox$root, "download"))
  transform <- function(x) gsub(sandbox$root, "<root>", x, fixed = TRUE)
  expect_snapshot(error = TRUE, transform = transform, {
    onnx_install(dir = sandbox$dir, url = file.path(top, "lib"))
  })
})

test_that("an archive made by tar in the official layout installs, and onnx_load() finds it", {
  skip_if_not(runtime_os() == "linux")
  runtime <- test_runtime_path("1.30.0")
  build <- withr::local_tempdir()
  top <- file.path(build, release_top())
  dir.create(file.path(top, "lib"), recursive = TRUE)
  dir.create(file.path(top, "include"))
  file.copy(runtime, file.path(top, "lib", "libonnxruntime.so.1.30.0"))
  file.symlink("libonnxruntime.so.1.30.0", file.path(top, "lib", "libonnxruntime.so.1"))
  file.symlink("libonnxruntime.so.1", file.path(top, "lib", "libonnxruntime.so"))
  writeLines("MIT License", file.path(top, "LICENSE"))
  writeLines("Third party notices", file.path(top, "ThirdPartyNotices.txt"))
  writeLines("1.30.0", file.path(top, "VERSION_NUMBER"))
  writeLines("// header", file.path(top, "include", "onnxruntime_c_api.h"))
  archive <- file.path(build, "onnxruntime-linux-x64-1.30.0.tgz")
  expect_equal(system2("tar", c("-czf", archive, "-C", build, basename(top))), 0L)

  local_no_runtime()
  root <- withr::local_tempdir()
  withr::local_envvar(R_USER_DATA_DIR = root, QUARN_RUNTIME = "")
  withr::local_options(quarn.runtime = NULL)
  installed <- file.path(tools::R_user_dir("quarn", "data"), "1.30.0")
  expect_message(
    path <- onnx_install(url = archive),
    sprintf("Installed ONNX Runtime 1.30.0 in '%s'.", installed), fixed = TRUE
  )
  expect_equal(path, normalizePath(file.path(installed, "libonnxruntime.so.1.30.0")))
  expect_setequal(
    list.files(installed, all.files = TRUE, no.. = TRUE),
    c("libonnxruntime.so", "libonnxruntime.so.1", "libonnxruntime.so.1.30.0",
      "LICENSE", "ThirdPartyNotices.txt", "VERSION_NUMBER")
  )
  expect_equal(Sys.readlink(file.path(installed, "libonnxruntime.so.1")), "libonnxruntime.so.1.30.0")
  expect_equal(unname(tools::md5sum(path)), unname(tools::md5sum(runtime)))
  expect_equal(list.files(dirname(installed), all.files = TRUE, no.. = TRUE), "1.30.0")
  # The folder the archive was made from installs alike.
  from_folder <- suppressMessages(onnx_install(dir = withr::local_tempdir(), url = top))
  expect_equal(unname(tools::md5sum(from_folder)), unname(tools::md5sum(runtime)))

  withr::defer(onnx_unload())
  expect_equal(onnx_load(), "1.30.0")
  expect_equal(loaded_runtime()$path, path)
  expect_message(again <- onnx_install(), "already installed")
  expect_equal(again, path)
})

test_that("a zip archive of the real runtime installs and loads", {
  skip_if_not(runtime_os() == "linux")
  runtime <- test_runtime_path("1.30.0")
  archive <- write_zip(official_zip_entries(readBin(runtime, "raw", file.size(runtime))))
  on.exit(unlink(archive), add = TRUE)
  dir <- withr::local_tempdir()
  expect_message(path <- onnx_install(dir = dir, url = archive), "Installed ONNX Runtime 1.30.0")
  expect_equal(unname(tools::md5sum(path)), unname(tools::md5sum(runtime)))

  local_no_runtime()
  withr::defer(onnx_unload())
  expect_equal(onnx_load(path), "1.30.0")
})

test_that("an existing version folder is replaced only with `force`, and only if it is quarn's", {
  skip_if_not(runtime_os() == "linux")
  new_library <- c(fake_library(), charToRaw("new"))
  archive <- write_tar(official_entries(library = new_library))
  install <- function(dir, force) {
    tryCatch(suppressMessages(onnx_install("1.30.0", dir = dir, url = archive, force = force)), error = identity)
  }
  old_runtime <- function(dir) {
    dir.create(file.path(dir, "1.30.0"))
    writeBin(fake_library(), file.path(dir, "1.30.0", "libonnxruntime.so.1.30.0"))
    writeLines("old", file.path(dir, "1.30.0", "libonnxruntime_providers_shared.so"))
  }
  cases <- list(
    runtime_kept = list(setup = old_runtime, force = FALSE, class = "quarn_error_install_exists"),
    user_file_inside = list(
      setup = function(dir) {
        old_runtime(dir)
        writeLines("mine", file.path(dir, "1.30.0", "results.csv"))
      },
      force = TRUE, class = "quarn_error_install_exists"
    ),
    regular_file = list(
      setup = function(dir) writeLines("mine", file.path(dir, "1.30.0")),
      force = TRUE, class = "quarn_error_install_exists"
    ),
    link_to_a_folder = list(
      setup = function(dir) {
        dir.create(file.path(dir, "elsewhere"))
        file.symlink(file.path(dir, "elsewhere"), file.path(dir, "1.30.0"))
      },
      force = TRUE, class = "quarn_error_install_exists"
    )
  )
  for (name in names(cases)) {
    dir <- withr::local_tempdir()
    cases[[name]]$setup(dir)
    before <- tree_state(dir)
    expect_error(stop(install(dir, cases[[name]]$force)), class = cases[[name]]$class, label = name)
    expect_equal(tree_state(dir), before, label = name)
  }

  dir <- withr::local_tempdir()
  old_runtime(dir)
  path <- install(dir, force = TRUE)
  expect_equal(readBin(path, "raw", 1000), new_library)
  expect_setequal(
    list.files(file.path(dir, "1.30.0")),
    c("libonnxruntime.so", "libonnxruntime.so.1", "libonnxruntime.so.1.30.0",
      "LICENSE", "ThirdPartyNotices.txt", "VERSION_NUMBER")
  )
  expect_equal(list.files(dir, all.files = TRUE, no.. = TRUE), "1.30.0")

  # With no `url` a folder that isn't a runtime is refused before anything is downloaded.
  dir <- withr::local_tempdir()
  dir.create(file.path(dir, "1.30.0"))
  writeLines("mine", file.path(dir, "1.30.0", "results.csv"))
  expect_error(onnx_install("1.30.0", dir = dir), class = "quarn_error_install_exists")
})

test_that("`dir` must be a folder quarn can write to, and a failed install leaves none behind", {
  root <- withr::local_tempdir()
  file <- file.path(root, "a-file")
  writeLines("x", file)
  archive <- write_tar(official_entries())
  transform <- function(x) gsub(root, "<root>", x, fixed = TRUE)
  expect_snapshot(error = TRUE, transform = transform, {
    onnx_install(dir = file, url = archive)
    onnx_install(dir = file.path(file, "below"), url = archive)
    onnx_install(dir = root, url = archive, force = NA)
  })
  expect_error(onnx_install(dir = file, url = archive), class = "quarn_error_install_dir")

  # Folders made for an install that fails are taken away again.
  refused <- write_tar(official_entries(library = charToRaw("hello")))
  expect_error(onnx_install(dir = file.path(root, "new", "deeper"), url = refused), class = "quarn_error_archive")
  expect_equal(list.files(root, all.files = TRUE, no.. = TRUE), "a-file")

  locked <- file.path(root, "locked")
  dir.create(locked, mode = "0555")
  Sys.chmod(locked, "0555")
  skip_if(file.access(locked, 2) == 0, "file permissions don't bind this user")
  expect_error(onnx_install(dir = locked, url = archive), "Can't write to", class = "quarn_error_install_dir")
})

test_that("the version comes from the archive when only `url` is given", {
  skip_if_not(runtime_os() == "linux")
  dir <- withr::local_tempdir()
  archive <- write_tar(official_entries(version = "1.25.1"))
  expect_message(path <- onnx_install(dir = dir, url = archive), "Installed ONNX Runtime 1.25.1")
  expect_equal(path, normalizePath(file.path(dir, "1.25.1", "libonnxruntime.so.1.25.1")))

  # An archive that names no version is installed as `version`.
  plain <- write_tar(list(tar_entry("lib/libonnxruntime.so.1", data = fake_library())))
  expect_message(path <- onnx_install("1.29.0", dir = dir, url = plain))
  expect_equal(path, normalizePath(file.path(dir, "1.29.0", "libonnxruntime.so.1.29.0")))
  expect_equal(Sys.readlink(file.path(dir, "1.29.0", "libonnxruntime.so")), "libonnxruntime.so.1")
})

test_that("a URL is downloaded before it is installed", {
  skip_if_not(runtime_os() == "linux")
  dir <- withr::local_tempdir()
  archive <- write_tar(official_entries(version = "1.28.0"))
  expect_message(path <- onnx_install("1.28.0", dir = dir, url = paste0("file://", archive)))
  expect_equal(path, normalizePath(file.path(dir, "1.28.0", "libonnxruntime.so.1.28.0")))
  # The reason comes from R's downloader, so only the headline is ours to check.
  expect_error(
    onnx_install(dir = dir, url = paste0("file://", archive, ".missing")),
    "Can't download ONNX Runtime from", class = "quarn_error_download"
  )
  expect_equal(list.files(dir, all.files = TRUE, no.. = TRUE), "1.28.0")
})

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

test_that("each platform's library format is told from its first bytes", {
  elf <- fake_library()
  mach_o <- c(as.raw(c(0xcf, 0xfa, 0xed, 0xfe)), le(0x0100000c, 4), le(0, 4), le(6, 4), raw(16))
  universal <- c(as.raw(c(0xca, 0xfe, 0xba, 0xbe)), rev(le(1, 4)), rev(le(0x0100000c, 4)), raw(16))
  pe <- c(charToRaw("MZ"), raw(58), le(64, 4), charToRaw("PE"), raw(2), le(0x8664, 2), raw(16), le(0x2022, 2), raw(40))
  cases <- list(
    list("linux", "x86_64", elf, NULL),
    list("linux", "arm64", elf, "another processor"),
    list("linux", "x86_64", charToRaw("hello"), "isn't an ELF file"),
    list("linux", "x86_64", replace(elf, 17, as.raw(2)), "not a shared library"),
    list("macos", "arm64", mach_o, NULL),
    list("macos", "x86_64", mach_o, "another processor"),
    list("macos", "arm64", universal, NULL),
    list("macos", "x86_64", universal, "no code for x86_64"),
    list("macos", "arm64", elf, "isn't a 64-bit Mach-O file"),
    list("windows", "x86_64", pe, NULL),
    list("windows", "arm64", pe, "another processor"),
    list("windows", "x86_64", replace(pe, 88, as.raw(0)), "not a DLL"),
    list("windows", "x86_64", elf, "isn't a Windows DLL")
  )
  for (case in cases) {
    library <- list(name = "lib/x", file = write_raw(case[[3]]))
    error <- tryCatch(check_library_format(library, os = case[[1]], arch = case[[2]]), error = identity)
    if (is.null(case[[4]])) {
      expect_null(error, label = paste(case[[1]], case[[2]]))
    } else {
      expect_match(conditionMessage(error), case[[4]], label = paste(case[[1]], case[[2]]))
    }
  }
})

test_that("a repeated name or too many bytes is refused before any of its bytes are written", {
  skip_if_not(runtime_os() == "linux")
  # Each repeated or excess member declares megabytes that the archive doesn't hold,
  # or holds corrupt: a reader that wrote its bytes before refusing would fail on them
  # with another message.
  missing_data <- function(name, size = 2^25) tar_entry(name, data = raw(), size = size)
  library_of <- function(n) c(fake_library(), raw(n - length(fake_library())))
  bad_crc <- function(entry) {
    entry$crc <- 12345
    entry
  }
  zip_library <- official_zip_entries()[[4]]
  cases <- list(
    tar_repeated_library = list(
      archive = with_entries(c(official_entries(), list(missing_data(lib_path)))),
      expect = "more than one member named 'onnxruntime-linux-x64-1.30.0/lib/libonnxruntime.so.1.30.0'"
    ),
    tar_repeated_notice = list(
      archive = with_entries(c(official_entries(), list(missing_data(paste0(top, "/LICENSE"), 2^20)))),
      expect = "more than one member named"
    ),
    tar_link_then_library = list(
      archive = with_entries(c(
        list(tar_entry(lib_path, "symlink", link = "/etc/passwd")),
        official_entries()
      )),
      expect = "more than one member named"
    ),
    zip_repeated_library = list(
      archive = function(s) write_zip(c(list(bad_crc(zip_library)), rep(list(zip_library), 15))),
      expect = "more than one member named"
    ),
    tar_libraries_past_the_bound = list(
      archive = with_entries(c(
        official_entries(library = library_of(2000)),
        list(missing_data("other/lib/libonnxruntime.so.1.30.0"))
      )),
      options = list(quarn.install_max_bytes = 3000),
      expect = "add up to more than the 3,000 bytes one install may write"
    ),
    tar_library_past_the_bound = list(
      archive = with_entries(official_entries(library = library_of(2000))),
      options = list(quarn.install_max_bytes = 1000),
      expect = "more than the 1,000 bytes one install may write"
    ),
    zip_library_past_the_bound = list(
      archive = function(s) write_zip(list(bad_crc(zip_entry(lib_path, library_of(2000))))),
      options = list(quarn.install_max_bytes = 1000),
      expect = "more than the 1,000 bytes one install may write"
    ),
    under_the_bound = list(
      archive = with_entries(official_entries(library = library_of(2000))),
      library = library_of(2000),
      options = list(quarn.install_max_bytes = 2100),
      expect = "installs"
    )
  )
  for (name in names(cases)) {
    check_archive_case(name, cases[[name]], c(tar = "internal", unzip = "internal"))
  }

  withr::local_options(quarn.install_max_bytes = "4 GB")
  expect_error(
    onnx_install(dir = withr::local_tempdir(), url = write_tar(official_entries())),
    "must be a positive number of bytes", class = "quarn_error_argument"
  )
})

test_that("with no version asked for, an archive that names none is labelled by its library or refused", {
  skip_if_not(runtime_os() == "linux")
  # The Linux library declares its version for its symbols, VERS_<version>.
  for (version in c("1.24.3", "1.25.1", "1.30.0")) {
    expect_equal(library_symbol_version(test_runtime_path(version)), version, label = version)
  }

  unnamed <- function(library) write_tar(list(tar_entry("lib/libonnxruntime.so.1", data = library)), compress = FALSE)
  real <- function(version) {
    path <- test_runtime_path(version)
    readBin(path, "raw", file.size(path))
  }
  declaring <- function(...) {
    c(fake_library(), unlist(lapply(c(...), function(name) c(as.raw(0), charToRaw(name)))), as.raw(0))
  }
  cases <- list(
    list(library = real("1.30.0"), installs = "1.30.0"),
    list(library = real("1.25.1"), installs = "1.25.1"),
    list(library = declaring("VERS_1.28.0"), installs = "1.28.0"),
    list(library = real("1.24.3"), error = "ONNX Runtime 1.24.3 is too old"),
    list(library = fake_library(), error = "doesn't say which version"),
    list(library = declaring("VERS_1.28.0", "VERS_1.29.0"), error = "doesn't say which version")
  )
  for (case in cases) {
    dir <- withr::local_tempdir()
    archive <- unnamed(case$library)
    label <- case$installs %||% case$error
    if (!is.null(case$installs)) {
      expect_message(path <- onnx_install(dir = dir, url = archive),
                     sprintf("Installed ONNX Runtime %s", case$installs), label = label)
      expect_equal(path, normalizePath(file.path(dir, case$installs, paste0("libonnxruntime.so.", case$installs))),
                   label = label)
    } else {
      expect_error(onnx_install(dir = dir, url = archive), case$error, class = "quarn_error_version", label = label)
      expect_equal(list.files(dir, all.files = TRUE, no.. = TRUE), character(), label = label)
    }
    unlink(archive)
  }

  # A version asked for labels an archive that names none, as before.
  dir <- withr::local_tempdir()
  expect_message(path <- onnx_install("1.29.0", dir = dir, url = unnamed(fake_library())))
  expect_equal(basename(dirname(path)), "1.29.0")

  expect_snapshot(error = TRUE, transform = function(x) gsub("'[^']*'", "'<archive>'", x), {
    onnx_install(dir = dir, url = unnamed(fake_library()))
  })
})

# The id of a process that has ended.
ended_process_id <- function() {
  as.integer(system2("sh", c("-c", shQuote("echo $$")), stdout = TRUE))
}

test_that("what a killed install left is put back or swept by the next install or load", {
  skip_if_not(runtime_os() == "linux")
  host <- this_host()
  gone <- ended_process_id()
  runtime_folder <- function(path, version) {
    dir.create(path)
    writeBin(fake_library(), file.path(path, paste0("libonnxruntime.so.", version)))
  }
  staging <- function(pid, host) function(dir) dir.create(file.path(dir, sprintf(".quarn-staging-%s-%d-1a2b", host, pid)))
  replaced <- function(pid, host) {
    function(dir) runtime_folder(file.path(dir, sprintf(".quarn-replaced-1.29.0-%s-%d-3c4d", host, pid)), "1.29.0")
  }
  both <- function(...) {
    steps <- list(...)
    function(dir) for (step in steps) step(dir)
  }
  cases <- list(
    staging_of_an_ended_process = list(setup = staging(gone, host), after = character()),
    staging_of_this_process = list(setup = staging(Sys.getpid(), host), kept = TRUE),
    staging_on_another_machine = list(setup = staging(gone, "elsewhere"), kept = TRUE),
    staging_named_by_an_older_quarn = list(
      setup = function(dir) dir.create(file.path(dir, ".quarn-staging-5e6f")),
      kept = TRUE
    ),
    replaced_without_its_folder = list(setup = replaced(gone, host), after = "1.29.0"),
    replaced_beside_its_folder = list(
      setup = both(replaced(gone, host), function(dir) runtime_folder(file.path(dir, "1.29.0"), "1.29.0")),
      after = "1.29.0"
    ),
    replaced_by_this_process = list(setup = replaced(Sys.getpid(), host), kept = TRUE),
    replaced_and_staging = list(setup = both(replaced(gone, host), staging(gone, host)), after = "1.29.0")
  )
  entry_points <- list(
    load = function(dir) find_installed_runtime(dir),
    install = function(dir) suppressMessages(onnx_install(dir = dir, url = write_tar(official_entries())))
  )
  for (name in names(cases)) {
    for (entry in names(entry_points)) {
      label <- paste(name, entry)
      dir <- withr::local_tempdir()
      cases[[name]]$setup(dir)
      before <- list.files(dir, all.files = TRUE, no.. = TRUE)
      entry_points[[entry]](dir)
      after <- setdiff(list.files(dir, all.files = TRUE, no.. = TRUE), if (entry == "install") "1.30.0")
      expect_setequal(after, if (isTRUE(cases[[name]]$kept)) before else cases[[name]]$after)
      if ("1.29.0" %in% after) {
        expect_equal(list.files(file.path(dir, "1.29.0")), "libonnxruntime.so.1.29.0", label = label)
      }
    }
  }
})

test_that("an install killed part-way is mended by the next install or load", {
  skip_if_not(runtime_os() == "linux")
  old_library <- c(fake_library(), charToRaw("old"))
  archive <- write_tar(official_entries())
  installed_with_kill <- function(kill_when) {
    dir <- withr::local_tempdir(.local_envir = parent.frame())
    dir.create(file.path(dir, "1.30.0"))
    writeBin(old_library, file.path(dir, "1.30.0", "libonnxruntime.so.1.30.0"))
    expr <- bquote({
      .(kill_when)
      onnx_install("1.30.0", dir = .(dir), url = .(archive), force = TRUE)
    })
    expect_error(callr_quarn(expr, timeout = 60), "R process failed")
    dir
  }
  listing <- function(dir) list.files(dir, all.files = TRUE, no.. = TRUE)

  # Killed once the runtime is staged, before it is moved into place: the old
  # version stays and the staging folder is left, until the next install sweeps it.
  dir <- installed_with_kill(quote(trace(
    "move_into_place", tracer = quote(tools::pskill(Sys.getpid(), tools::SIGKILL)),
    where = asNamespace("quarn"), print = FALSE
  )))
  expect_equal(sort(sub("-.*", "", listing(dir))), c(".quarn", "1.30.0"))
  expect_message(path <- onnx_install("1.30.0", dir = dir, url = archive, force = TRUE))
  expect_equal(listing(dir), "1.30.0")
  expect_equal(readBin(path, "raw", 1000), fake_library())

  # Killed between setting the old version aside and moving the new one in: no
  # version folder is left, until the next load puts the old one back.
  dir <- installed_with_kill(quote(trace("file.rename", exit = quote(
    if (any(grepl(".quarn-replaced-", to, fixed = TRUE))) tools::pskill(Sys.getpid(), tools::SIGKILL)
  ), print = FALSE)))
  expect_equal(sort(sub("^(\\.quarn-[a-z]+)-.*", "\\1", listing(dir))), c(".quarn-replaced", ".quarn-staging"))
  path <- find_installed_runtime(dir)
  expect_equal(listing(dir), "1.30.0")
  expect_equal(readBin(path, "raw", 1000), old_library)
})
