# Summarises a memcheck log: counts each kind of error, prints in full those that are
# quarn's, and exits 1 when there is any.
#   Rscript tools/valgrind-summary.R LOG SRC_DIR LEAKS
#
# An error is quarn's when the first frame of one of its stacks (where it happened,
# where the memory came from, where an uninitialised value was created) is in quarn,
# past the allocator, C and C++ library frames that merely do the copying. LEAKS says
# which definitely lost blocks are quarn's: "allocated" those quarn allocated itself
# (the rule for runs that unload runtimes, whose objects are abandoned on purpose);
# "through" also those the runtime allocated on quarn's behalf, as a runtime object
# that quarn forgets to release is.

args <- commandArgs(trailingOnly = TRUE)
log <- readLines(args[[1]], warn = FALSE)
sources <- list.files(args[[2]], pattern = "[.](cpp|h)$")
leak_rule <- match.arg(args[[3]], c("allocated", "through"))

log <- sub("^==[0-9]+== ?", "", grep("^==[0-9]+==", log, value = TRUE))
block_id <- cumsum(log == "")
blocks <- split(log[log != ""], block_id[log != ""])

kinds <- c(
  invalid_read = "^Invalid read of size",
  invalid_write = "^Invalid write of size",
  invalid_free = "^(Invalid free|Mismatched free)",
  uninitialised = "^(Conditional jump or move depends on uninitialised|Use of uninitialised value|Syscall param .* uninitialised)",
  overlap = "^Source and destination overlap",
  fishy_size = "^Argument .* has a fishy",
  definitely_lost = "are definitely lost in loss record"
)
frame_pattern <- "^ *(at|by) 0x[0-9A-Fa-f]+: "
in_quarn <- function(frames) {
  grepl("quarn[.]so", frames) |
    grepl(paste0("[(](", paste(gsub(".", "[.]", sources, fixed = TRUE), collapse = "|"),
                 "):[0-9]+[)]"), frames)
}
is_plumbing <- function(frames) {
  grepl("vg_replace|vgpreload|libc[.]so|libstdc[+][+][.]so|ld-linux|libgcc_s", frames)
}

is_ours <- function(block, kind) {
  frames <- grep(frame_pattern, block, value = TRUE)
  if (kind == "definitely_lost" && leak_rule == "through") return(any(in_quarn(frames)))
  stack_id <- cumsum(grepl("^ *at 0x", frames))
  any(vapply(split(frames, stack_id), function(stack) {
    first <- stack[!is_plumbing(stack)][1]
    !is.na(first) && in_quarn(first)
  }, logical(1)))
}

counts <- matrix(0L, length(kinds), 2, dimnames = list(names(kinds), c("quarn", "elsewhere")))
ours <- list()
for (block in blocks) {
  kind <- names(kinds)[vapply(kinds, grepl, logical(1), x = block[1])]
  if (length(kind) == 0) next
  kind <- kind[1]
  mine <- is_ours(block, kind)
  counts[kind, if (mine) "quarn" else "elsewhere"] <- counts[kind, if (mine) "quarn" else "elsewhere"] + 1L
  if (mine) ours[[length(ours) + 1]] <- block
}

for (block in ours) {
  cat("===== memcheck error in quarn\n", paste0(block, "\n"), sep = "")
}
summary_line <- grep("^ERROR SUMMARY", log, value = TRUE)
cat("memcheck:", if (length(summary_line)) tail(summary_line, 1) else "no ERROR SUMMARY (run died?)", "\n")
print(counts)
quit(status = if (length(ours)) 1 else 0)
