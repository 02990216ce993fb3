# What taking one batch of rows out of an image array costs, by the ways R can do it,
# for the batch loop of predict(batch_size = ...): 10,000 images [3, 48, 192] as R
# doubles, batches of 100 and 1000, every batch of the array taken once per round.
#
#   Rscript bench/batch-slicing.R
#
# R arrays are column-major: the first dimension varies fastest, so the rows of a batch
# along it are 10,000 elements apart and a batch is gathered one element at a time. With
# the batch dimension last, a batch is one contiguous block. Each round takes the first
# 2,000 images' batches (QUARN_BENCH_SLICED) by every method, freeing each batch before
# the next as the batch loop does; the figures are per batch,
# medians of 3 alternating rounds, on one processor. The processor time (user + system)
# is given beside the elapsed time: on a machine that others load, it moves less.

source("bench/helpers.R")

main <- function() {
  cpu <- pin_to_one_cpu()
  n <- as.integer(Sys.getenv("QUARN_BENCH_IMAGES", "10000"))
  inner <- c(3L, 48L, 192L)
  per_image <- prod(inner)
  set.seed(24)
  x <- array(stats::runif(n * per_image), c(n, inner))
  sliced <- min(n, as.integer(Sys.getenv("QUARN_BENCH_SLICED", "2000")))
  # Images with the batch dimension last (R's c(192, 48, 3, n) is a row-major
  # [n, 3, 48, 192] in memory: what the runtime wants, with no reordering). Only as many
  # as are sliced: a contiguous block's cost doesn't depend on what lies beyond it.
  last <- array(stats::runif(sliced * per_image), c(rev(inner), sliced))
  take_rows <- quarn:::take_rows

  results <- list()
  for (batch in c(100L, 1000L)) {
    starts <- seq.int(1L, sliced, by = batch)
    # The linear positions of batch 1's elements in x; batch k's are these plus its
    # first row - 1, since all its rows are contiguous along the first dimension.
    first <- rep(seq_len(batch), times = per_image) + rep((seq_len(per_image) - 1L) * n, each = batch)
    shape <- c(batch, inner)
    methods <- list(
      "take_rows(): x seen as a matrix [n, 27648], m[i:j, ]" = function(s) take_rows(x, seq.int(s, s + batch - 1L)),
      "x[i:j, , , , drop = FALSE]" = function(s) x[s:(s + batch - 1L), , , , drop = FALSE],
      "x[first + (i - 1)], dim set" = function(s) array(x[first + (s - 1L)], shape),
      "x[first + (i - 1)], dim<- in place" = function(s) {
        piece <- x[first + (s - 1L)]
        dim(piece) <- shape
        piece
      },
      "batch last: last[, , , i:j, drop = FALSE]" = function(s) last[, , , s:(s + batch - 1L), drop = FALSE],
      "batch last: last[((i-1)*p+1):(j*p)] (contiguous)" = function(s) {
        last[seq.int((s - 1L) * per_image + 1L, (s + batch - 1L) * per_image)]
      }
    )
    # The gathering methods must give the same batch.
    s <- starts[[2]]
    reference <- methods[[1]](s)
    for (m in names(methods)[2:4]) stopifnot(identical(methods[[m]](s), reference))
    stopifnot(identical(as.vector(methods[[5]](s)), methods[[6]](s)))

    seconds <- busy <- matrix(NA_real_, 3, length(methods), dimnames = list(NULL, names(methods)))
    for (round in 1:3) {
      order <- if (round %% 2 == 1) names(methods) else rev(names(methods))
      for (m in order) {
        invisible(gc())
        take <- methods[[m]]
        # Each batch let go and collected before the next is taken, as the batch loop
        # does: the next one then reuses its memory where the allocator allows.
        times <- system.time(for (s in starts) {
          piece <- take(s)
          rm(piece)
          invisible(gc(full = FALSE))
        }, gcFirst = FALSE)
        seconds[round, m] <- times[["elapsed"]]
        busy[round, m] <- times[["user.self"]] + times[["sys.self"]]
      }
      message(sprintf("batch %d, round %d: %s", batch, round, paste(sprintf("%.2f", seconds[round, ]), collapse = " ")))
    }
    results[[as.character(batch)]] <- data.frame(
      batch = batch, method = names(methods),
      ms_per_batch = apply(seconds, 2, stats::median) / length(starts) * 1000,
      cpu_ms_per_batch = apply(busy, 2, stats::median) / length(starts) * 1000,
      cpu_mb_per_second = length(starts) * batch * per_image * 8 / 1e6 / apply(busy, 2, stats::median),
      row.names = NULL
    )
  }
  cat(sprintf("%d images [3, 48, 192] as doubles (%.0f MB); %s; medians of 3 alternating rounds\n\n",
              n, n * per_image * 8 / 1e6,
              if (is.na(cpu)) "processor not pinned" else paste("processor", cpu)))
  print(do.call(rbind, results), row.names = FALSE, digits = 3)
  cat("\nLoad average:", readLines("/proc/loadavg"), "\n")
}

main()
