// Moving array elements between R's column-major order and a tensor's row-major order,
// converting each element on the way. Plain C++ with no R or runtime dependency, so the
// benchmarks build it on its own.
//
// A tensor keeps its R array's dimension order: the element at indices (i0, ..., in-1)
// is the same on both sides. Row-major over dims is column-major over the reversed
// dims, so the way back is the same move with the dims reversed.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quarn {

// Element strides of a shape in row-major and in column-major order.
struct array_strides {
  std::vector<std::uint64_t> row;
  std::vector<std::uint64_t> col;
};

inline array_strides compute_strides(const std::int64_t* dims, std::size_t n) {
  array_strides s{std::vector<std::uint64_t>(n), std::vector<std::uint64_t>(n)};
  if (n == 0) return s;
  s.row[n - 1] = 1;
  for (std::size_t k = n - 1; k-- > 0;) s.row[k] = s.row[k + 1] * dims[k + 1];
  s.col[0] = 1;
  for (std::size_t k = 1; k < n; ++k) s.col[k] = s.col[k - 1] * dims[k - 1];
  return s;
}

namespace detail {

// The move is one transpose of a plane. Its rows are the positions of the leading axes,
// which run contiguously in the source; its columns are the positions of the trailing
// axes, which run contiguously in the destination. Large arrays are bound by memory,
// not by arithmetic, so the constants below are about cache lines, prefetching and the
// TLB; bench/convert.cpp measures them.

// A tile reads four cache lines of each source run and writes one whole line of each
// destination run, so every line it touches is used in full while it is in L1.
constexpr std::size_t source_run_bytes = 256;
constexpr std::size_t destination_run_bytes = 64;

// The plane is walked in strips of this many columns, row band by row band. The source
// runs of a strip stay few enough for the TLB and the cache, and the next band reads
// right after where the last one stopped.
constexpr std::uint64_t strip_columns = 256;

// Trailing axes shorter than this are merged with the axes before them: a tiny last
// axis (3 colour channels, say) would leave destination runs shorter than a line.
constexpr std::uint64_t min_columns = 32;

// The strided side defeats the hardware prefetcher; ask for tiles this far ahead.
constexpr std::uint64_t read_ahead_tiles = 4;
constexpr std::uint64_t write_ahead_tiles = 2;
constexpr std::uintptr_t cache_line = 64;

// Every line of the `bytes` from `p`, which need not start on a line: R's vectors and
// heap buffers rarely do.
inline void prefetch_lines(const void* p, std::size_t bytes, bool for_write) {
#if defined(__GNUC__) || defined(__clang__)
  const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(p) & ~(cache_line - 1);
  const std::uintptr_t last = reinterpret_cast<std::uintptr_t>(p) + bytes - 1;
  for (std::uintptr_t line = first; line <= last; line += cache_line) {
    if (for_write) {
      __builtin_prefetch(reinterpret_cast<const void*>(line), 1, 3);
    } else {
      __builtin_prefetch(reinterpret_cast<const void*>(line), 0, 3);
    }
  }
#else
  (void)p;
  (void)bytes;
  (void)for_write;
#endif
}

// A group of axes that is contiguous on its own side, fastest axis first, and the
// offsets of its consecutive positions on the other side. One division per axis finds
// the start; after that an odometer steps along.
struct axis_group {
  const std::uint64_t* dims;
  const std::uint64_t* strides;  // on the other side
  std::uint64_t* index;
  std::size_t count;

  void offsets(std::uint64_t start, std::uint64_t n, std::uint64_t* out) const {
    if (count == 1) {
      for (std::uint64_t p = 0; p < n; ++p) out[p] = (start + p) * strides[0];
      return;
    }
    std::uint64_t offset = 0;
    for (std::size_t k = 0; k < count; ++k) {
      index[k] = start % dims[k];
      start /= dims[k];
      offset += index[k] * strides[k];
    }
    for (std::uint64_t p = 0; p < n; ++p) {
      out[p] = offset;
      for (std::size_t k = 0; k < count; ++k) {
        offset += strides[k];
        if (++index[k] < dims[k]) break;
        offset -= strides[k] * dims[k];
        index[k] = 0;
      }
    }
  }
};

template <typename From, typename To, typename Convert>
inline void move_rows(const From* src, To* dst, const std::uint64_t* rows,
                      std::uint64_t n_rows, const std::uint64_t* cols,
                      std::uint64_t n_cols, Convert& convert) {
  for (std::uint64_t r = 0; r < n_rows; ++r) {
    To* out = dst + rows[r];
    const From* in = src + r;
    for (std::uint64_t c = 0; c < n_cols; ++c) out[c] = convert(in[cols[c]]);
  }
}

// Writes each destination run in one go, reading the source across its runs.
template <std::uint64_t Rows, std::uint64_t Cols, typename From, typename To,
          typename Convert>
void move_tile(const From* src, To* dst, const std::uint64_t* rows, std::uint64_t n_rows,
               const std::uint64_t* cols, std::uint64_t n_cols, Convert& convert) {
  // Fixed bounds let the compiler unroll the common, full tile.
  if (n_rows == Rows && n_cols == Cols) {
    move_rows(src, dst, rows, Rows, cols, Cols, convert);
  } else {
    move_rows(src, dst, rows, n_rows, cols, n_cols, convert);
  }
}

// `dims` in R's order, or reversed for the way back; size-1 axes already dropped.
template <typename From, typename To, typename Convert>
void transpose(const From* src, To* dst, const std::uint64_t* dims, std::size_t m,
               Convert& convert) {
  constexpr std::uint64_t tile_rows =
      std::max<std::size_t>(1, source_run_bytes / sizeof(From));
  constexpr std::uint64_t tile_cols =
      std::max<std::size_t>(1, destination_run_bytes / sizeof(To));

  // Axes [0, split) are the rows, [split, m) the columns.
  std::size_t split = m - 1;
  std::uint64_t n_cols = dims[m - 1];
  while (n_cols < min_columns && split > 1) n_cols *= dims[--split];
  std::uint64_t n_rows = 1;
  for (std::size_t k = 0; k < split; ++k) n_rows *= dims[k];

  // One allocation holds the groups' tables and a strip's column offsets.
  const std::uint64_t strip = std::min(strip_columns, n_cols);
  std::vector<std::uint64_t> scratch(4 * m + strip);
  std::uint64_t* row_strides = scratch.data();  // of the destination, for the rows
  std::uint64_t* col_dims = row_strides + m;    // the columns' axes, fastest first
  std::uint64_t* col_strides = col_dims + m;    // of the source, for the columns
  std::uint64_t* index = col_strides + m;
  std::uint64_t* cols = index + m;

  std::uint64_t stride = 1;
  for (std::size_t k = m; k-- > 0;) {
    row_strides[k] = stride;
    stride *= dims[k];
  }
  stride = 1;
  for (std::size_t k = 0; k < m; ++k) {
    if (k >= split) {
      col_dims[m - 1 - k] = dims[k];
      col_strides[m - 1 - k] = stride;
    }
    stride *= dims[k];
  }
  const axis_group row_group{dims, row_strides, index, split};
  const axis_group col_group{col_dims, col_strides, index + split, m - split};

  std::uint64_t rows[tile_rows];
  for (std::uint64_t z0 = 0; z0 < n_cols; z0 += strip) {
    const std::uint64_t z_count = std::min(strip, n_cols - z0);
    col_group.offsets(z0, z_count, cols);
    for (std::uint64_t a0 = 0; a0 < n_rows; a0 += tile_rows) {
      const std::uint64_t a_count = std::min(tile_rows, n_rows - a0);
      row_group.offsets(a0, a_count, rows);
      for (std::uint64_t z = 0; z < z_count; z += tile_cols) {
        const std::uint64_t c_count = std::min(tile_cols, z_count - z);

        // The source of a tile further on, in the next band once this one is done.
        std::uint64_t ahead = z + read_ahead_tiles * tile_cols;
        const std::uint64_t ahead_row = a0 + ahead / z_count * tile_rows;
        ahead %= z_count;
        if (ahead_row + tile_rows <= n_rows) {
          const std::uint64_t end = std::min(ahead + tile_cols, z_count);
          for (std::uint64_t c = ahead; c < end; ++c) {
            prefetch_lines(src + ahead_row + cols[c], tile_rows * sizeof(From), false);
          }
        }
        // The destination lines of a later tile in this band.
        const std::uint64_t write_ahead = z + write_ahead_tiles * tile_cols;
        if (write_ahead < z_count) {
          for (std::uint64_t r = 0; r < a_count; ++r) {
            prefetch_lines(dst + rows[r] + z0 + write_ahead, tile_cols * sizeof(To),
                           true);
          }
        }

        move_tile<tile_rows, tile_cols>(src + a0, dst + z0 + z, rows, a_count, cols + z,
                                        c_count, convert);
      }
    }
  }
}

template <typename From, typename To, typename Convert>
void move(const From* src, To* dst, const std::int64_t* dims, std::size_t n,
          bool reversed, Convert& convert) {
  std::uint64_t count = 1;
  std::size_t wide_axes = 0;
  for (std::size_t k = 0; k < n; ++k) {
    count *= static_cast<std::uint64_t>(dims[k]);
    if (dims[k] > 1) ++wide_axes;
  }
  if (count == 0) return;
  // Axes of size 1 place no element differently in either order.
  if (wide_axes <= 1) {
    for (std::uint64_t p = 0; p < count; ++p) dst[p] = convert(src[p]);
    return;
  }
  std::vector<std::uint64_t> wide(wide_axes);
  std::size_t m = 0;
  for (std::size_t k = 0; k < n; ++k) {
    const std::int64_t d = dims[reversed ? n - 1 - k : k];
    if (d > 1) wide[m++] = static_cast<std::uint64_t>(d);
  }
  transpose(src, dst, wide.data(), m, convert);
}

}  // namespace detail

// Copies `src`, column-major over `dims`, into `dst`, row-major over `dims`, as
// dst[p] = convert(src[s]). `convert` is called once per element.
template <typename From, typename To, typename Convert>
void column_to_row_major(const From* src, To* dst, const std::int64_t* dims,
                         std::size_t n, Convert& convert) {
  detail::move(src, dst, dims, n, false, convert);
}

// The way back: `src` row-major over `dims` into `dst` column-major over `dims`.
template <typename From, typename To, typename Convert>
void row_to_column_major(const From* src, To* dst, const std::int64_t* dims,
                         std::size_t n, Convert& convert) {
  detail::move(src, dst, dims, n, true, convert);
}

}  // namespace quarn
