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

// Side of the square tiles: a tile of doubles and its converted copy stay in L1.
constexpr std::uint64_t tile = 32;

// One plane of the move: axis 0, contiguous in the source, against the last axis,
// contiguous in the destination. Tiling keeps the lines of both sides in cache while
// each is walked across its stride.
template <typename From, typename To, typename Convert>
void transpose_plane(const From* src, To* dst, std::uint64_t first, std::uint64_t last,
                     std::uint64_t src_stride, std::uint64_t dst_stride,
                     Convert& convert) {
  for (std::uint64_t a0 = 0; a0 < first; a0 += tile) {
    const std::uint64_t a1 = std::min(first, a0 + tile);
    for (std::uint64_t z0 = 0; z0 < last; z0 += tile) {
      const std::uint64_t z1 = std::min(last, z0 + tile);
      for (std::uint64_t a = a0; a < a1; ++a) {
        To* out = dst + a * dst_stride;
        const From* in = src + a;
        for (std::uint64_t z = z0; z < z1; ++z) out[z] = convert(in[z * src_stride]);
      }
    }
  }
}

}  // namespace detail

// Copies `src`, column-major over `dims`, into `dst`, row-major over `dims`, as
// dst[p] = convert(src[s]). `convert` is called once per element.
template <typename From, typename To, typename Convert>
void column_to_row_major(const From* src, To* dst, const std::int64_t* dims,
                         std::size_t n, Convert& convert) {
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

  std::vector<std::int64_t> d;
  d.reserve(wide_axes);
  for (std::size_t k = 0; k < n; ++k) {
    if (dims[k] > 1) d.push_back(dims[k]);
  }
  const std::size_t m = d.size();
  const array_strides s = compute_strides(d.data(), m);

  // Every combination of the middle axes is one plane; walk them like an odometer,
  // keeping both offsets up to date instead of dividing per element.
  std::vector<std::uint64_t> index(m, 0);
  std::uint64_t src_offset = 0;
  std::uint64_t dst_offset = 0;
  for (;;) {
    detail::transpose_plane(src + src_offset, dst + dst_offset,
                            static_cast<std::uint64_t>(d[0]),
                            static_cast<std::uint64_t>(d[m - 1]), s.col[m - 1], s.row[0],
                            convert);
    std::size_t k = 1;
    for (; k + 1 < m; ++k) {
      src_offset += s.col[k];
      dst_offset += s.row[k];
      if (++index[k] < static_cast<std::uint64_t>(d[k])) break;
      src_offset -= s.col[k] * d[k];
      dst_offset -= s.row[k] * d[k];
      index[k] = 0;
    }
    if (k + 1 >= m) return;
  }
}

// The way back: `src` row-major over `dims` into `dst` column-major over `dims`.
template <typename From, typename To, typename Convert>
void row_to_column_major(const From* src, To* dst, const std::int64_t* dims,
                         std::size_t n, Convert& convert) {
  if (n <= 1) return column_to_row_major(src, dst, dims, n, convert);
  std::vector<std::int64_t> reversed(dims, dims + n);
  std::reverse(reversed.begin(), reversed.end());
  column_to_row_major(src, dst, reversed.data(), n, convert);
}

}  // namespace quarn
