# How long onnx_install() takes to refuse hostile archives, beside the time it takes
# to read a genuine one and the time GNU tar takes to extract that same archive.
#
#   Rscript bench/install.R [repeats]
#
# Run from the package source with quarn installed. The archives are written by the
# test suite's archive writer: an oversized pax header (240 KB of records in a
# .tgz of about 2.5 KB), a pax header of 64 KiB made of the smallest records, one of
# 1000 such records (quarn's bound: the most parsing work it accepts), and the
# official layout with the provisioned ONNX Runtime 1.30.0. Each figure is the median of `repeats` runs.

main <- function(args = commandArgs(trailingOnly = TRUE)) {
  repeats <- if (length(args) >= 1) as.integer(args[[1]]) else 5L
  suppressPackageStartupMessages(library(quarn))
  `%||%` <- function(x, y) if (is.null(x)) y else x
  helpers <- new.env()
  assign("%||%", `%||%`, envir = helpers)
  sys.source("tests/testthat/helper-archives.R", envir = helpers)

  cache <- Sys.getenv("QUARN_CACHE", file.path(
    Sys.getenv("XDG_CACHE_HOME", file.path(Sys.getenv("HOME"), ".cache")), "quarn"
  ))
  runtime <- file.path(cache, "runtime", "1.30.0", "libonnxruntime.so.1")
  if (!file.exists(runtime)) {
    stop("No ONNX Runtime 1.30.0 in ", dirname(runtime), ". Run tools/provision first.")
  }

  with(helpers, {
    oversized <- write_tar(c(
      list(pax_entry(records = strrep(pax_record("comment", strrep("a", 990)), 240)), tar_entry("x", data = "x")),
      official_entries()
    ))
    at_bound <- write_tar(c(
      list(pax_entry(records = strrep(pax_record("a", "b"), 1000)), tar_entry("x", data = "x")),
      official_entries()
    ))
    many_records <- write_tar(c(
      list(pax_entry(records = strrep(pax_record("a", "b"), 65536 %/% 6)), tar_entry("x", data = "x")),
      official_entries()
    ))
    genuine <- write_tar(official_entries(readBin(runtime, "raw", file.size(runtime))))
  })

  median_time <- function(f) {
    median(vapply(seq_len(repeats), function(i) system.time(f())[["elapsed"]], 0))
  }
  install <- function(archive, ok) {
    function() {
      dir <- tempfile()
      on.exit(unlink(dir, recursive = TRUE))
      result <- tryCatch(suppressMessages(onnx_install(dir = dir, url = archive)), error = identity)
      if (inherits(result, "error") == ok) stop("unexpected result: ", conditionMessage(result))
    }
  }
  gnu_tar <- function() {
    dir <- tempfile()
    dir.create(dir)
    on.exit(unlink(dir, recursive = TRUE))
    system2("tar", c("-xzf", helpers$genuine, "-C", dir))
  }

  sizes <- file.size(c(helpers$oversized, helpers$at_bound, helpers$genuine))
  times <- c(
    refuse_oversized = median_time(install(helpers$oversized, ok = FALSE)),
    refuse_many_records = median_time(install(helpers$many_records, ok = FALSE)),
    accept_header_at_bound = median_time(install(helpers$at_bound, ok = TRUE)),
    install_genuine = median_time(install(helpers$genuine, ok = TRUE)),
    gnu_tar_extract_genuine = median_time(gnu_tar)
  )
  cat(sprintf("Archives: oversized header %d bytes, header at the bound %d bytes, genuine %d bytes\n",
              sizes[1], sizes[2], sizes[3]))
  cat(sprintf("%-26s %9.3f s\n", names(times), times), sep = "")
  cat(sprintf("Reading the genuine archive takes %.2f times as long as GNU tar extracting it.\n",
              times[["install_genuine"]] / times[["gnu_tar_extract_genuine"]]))
}

main()
