// Times the reordering between R's column-major arrays and row-major tensors against
// moves of the same elements that keep their order, and checks that it places every
// element where the plain index arithmetic does.
//
//   convert [rounds]    each round times every move once; medians are shown (default 15)
//
// Exits non-zero when a mapping check fails.
#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "../src/reorder.h"

namespace {

struct to_float {
  float operator()(double v) const { return static_cast<float>(v); }
};
struct to_double {
  double operator()(float v) const { return static_cast<double>(v); }
};

// Keeps the compiler from dropping stores that nothing in the program reads.
void clobber(const void* p) { asm volatile("" : : "g"(p) : "memory"); }

// The reference: one division chain per element. `dst` position p is split into
// indices with the destination's strides and joined again with the source's.
template <typename From, typename To, typename Convert>
void naive_move(const From* src, To* dst, const std::vector<std::int64_t>& dims,
                bool to_row_major, Convert convert) {
  const std::size_t n = dims.size();
  const quarn::array_strides s = quarn::compute_strides(dims.data(), n);
  const std::vector<std::uint64_t>& dst_strides = to_row_major ? s.row : s.col;
  const std::vector<std::uint64_t>& src_strides = to_row_major ? s.col : s.row;
  std::uint64_t count = 1;
  for (std::int64_t d : dims) count *= static_cast<std::uint64_t>(d);
  // Walk the destination's axes from its slowest to its fastest.
  std::vector<std::size_t> order(n);
  for (std::size_t k = 0; k < n; ++k) order[k] = to_row_major ? k : n - 1 - k;
  for (std::uint64_t p = 0; p < count; ++p) {
    std::uint64_t r = p;
    std::uint64_t offset = 0;
    for (std::size_t k : order) {
      offset += (r / dst_strides[k]) * src_strides[k];
      r %= dst_strides[k];
    }
    dst[p] = convert(src[offset]);
  }
}

template <typename From, typename To>
void straight(const From* src, To* dst, std::uint64_t count) {
  for (std::uint64_t p = 0; p < count; ++p) dst[p] = static_cast<To>(src[p]);
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t m = v.size() / 2;
  return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// Reads a buffer larger than the last-level cache, so that the lines the previous task
// left dirty are written back now, untimed, rather than during the next task.
void evict_caches() {
  static std::vector<std::uint64_t> buffer(std::size_t(128) << 20 >> 3, 1);
  std::uint64_t sum = 0;
  for (std::size_t i = 0; i < buffer.size(); i += 8) sum += buffer[i];
  clobber(&sum);
}

// Median wall time of each task over `reps` rounds, in milliseconds. Each round runs
// every task once, so a load that comes and goes while the benchmark runs weighs on
// all of them alike; an untimed round first faults the pages in.
std::vector<double> median_times(int reps,
                                 const std::vector<std::function<void()>>& tasks) {
  for (const auto& task : tasks) task();
  std::vector<std::vector<double>> times(tasks.size());
  for (int i = 0; i < reps; ++i) {
    for (std::size_t t = 0; t < tasks.size(); ++t) {
      evict_caches();
      const auto t0 = std::chrono::steady_clock::now();
      tasks[t]();
      const auto t1 = std::chrono::steady_clock::now();
      times[t].push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
  }
  std::vector<double> medians;
  for (const auto& t : times) medians.push_back(median(t));
  return medians;
}

std::string shape_text(const std::vector<std::int64_t>& dims) {
  if (dims.empty()) return "scalar";
  std::string out;
  for (std::size_t k = 0; k < dims.size(); ++k) {
    if (k) out += "x";
    out += std::to_string(dims[k]);
  }
  return out;
}

std::uint64_t element_count(const std::vector<std::int64_t>& dims) {
  std::uint64_t count = 1;
  for (std::int64_t d : dims) count *= static_cast<std::uint64_t>(d);
  return count;
}

// Both directions against the reference, on values that tell every element apart.
bool mapping_matches(const std::vector<std::int64_t>& dims) {
  const std::uint64_t count = element_count(dims);
  std::vector<double> r_array(count);
  for (std::uint64_t p = 0; p < count; ++p) r_array[p] = static_cast<double>(p);
  std::vector<float> tensor(count), expected_tensor(count);
  to_float narrow;
  quarn::column_to_row_major(r_array.data(), tensor.data(), dims.data(), dims.size(),
                             narrow);
  naive_move(r_array.data(), expected_tensor.data(), dims, true, to_float());
  if (tensor != expected_tensor) return false;

  std::vector<double> back(count), expected_back(count);
  to_double widen;
  quarn::row_to_column_major(tensor.data(), back.data(), dims.data(), dims.size(), widen);
  naive_move(tensor.data(), expected_back.data(), dims, false, to_double());
  return back == expected_back && back == r_array;
}

// Small shapes cover every rank and every place a size-0 or size-1 axis can sit; larger
// ones cover full and partial tiles, strips and merged axes.
int check_random_shapes(int small_shapes, int large_shapes) {
  std::mt19937 rng(20240611);
  std::vector<std::vector<std::int64_t>> shapes;
  std::uniform_int_distribution<int> small_rank(0, 5), small_size(0, 7);
  for (int i = 0; i < small_shapes; ++i) {
    std::vector<std::int64_t> dims(small_rank(rng));
    for (std::int64_t& d : dims) d = small_size(rng);
    shapes.push_back(dims);
  }
  std::uniform_int_distribution<int> large_rank(2, 5), large_size(1, 300);
  while (static_cast<int>(shapes.size()) < small_shapes + large_shapes) {
    std::vector<std::int64_t> dims(large_rank(rng));
    for (std::int64_t& d : dims) d = large_size(rng) % (rng() % 2 ? 300 : 9) + 1;
    if (element_count(dims) <= 400000) shapes.push_back(dims);
  }
  int failures = 0;
  for (const auto& dims : shapes) {
    if (!mapping_matches(dims)) {
      std::printf("MISMATCH for shape %s\n", shape_text(dims).c_str());
      ++failures;
    }
  }
  return failures;
}

struct row {
  std::string shape;
  std::uint64_t count;
  double straight, widen, memcpy, in, out, naive;
  bool same_as_naive;
};

row bench_shape(const std::vector<std::int64_t>& dims, int reps) {
  const std::uint64_t count = element_count(dims);
  std::vector<double> r_array(count), back(count), expected_back(count);
  std::vector<float> tensor(count), expected_tensor(count), copy(count);
  std::mt19937_64 rng(42);
  std::uniform_real_distribution<double> value(-1e3, 1e3);
  for (double& v : r_array) v = value(rng);

  row r{shape_text(dims), count, 0, 0, 0, 0, 0, 0, false};
  const std::int64_t* d = dims.data();
  const std::size_t n = dims.size();
  const std::vector<double> t = median_times(
      reps, {[&] {
               straight(r_array.data(), tensor.data(), count);
               clobber(tensor.data());
             },
             [&] {
               straight(tensor.data(), back.data(), count);
               clobber(back.data());
             },
             [&] {
               std::memcpy(copy.data(), tensor.data(), count * sizeof(float));
               clobber(copy.data());
             },
             [&] {
               to_float convert;
               quarn::column_to_row_major(r_array.data(), tensor.data(), d, n, convert);
               clobber(tensor.data());
             },
             [&] {
               to_double convert;
               quarn::row_to_column_major(tensor.data(), back.data(), d, n, convert);
               clobber(back.data());
             }});
  r.straight = t[0];
  r.widen = t[1];
  r.memcpy = t[2];
  r.in = t[3];
  r.out = t[4];
  // Far slower and only a point of reference: fewer rounds.
  r.naive = median_times(std::max(1, reps / 3), {[&] {
                           naive_move(r_array.data(), expected_tensor.data(), dims, true,
                                      to_float());
                           clobber(expected_tensor.data());
                         }})[0];

  naive_move(tensor.data(), expected_back.data(), dims, false, to_double());
  r.same_as_naive = tensor == expected_tensor && back == expected_back;
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  const int reps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;

  const int failures = check_random_shapes(3000, 300);
  std::printf(
      "Mapping check, both ways: 3000 random shapes of rank 0-5 and sizes 0-7, 300 of "
      "rank 2-5 and sizes 1-300: %s\n\n",
      failures ? "FAILED" : "all match the division loop");

  const std::vector<std::vector<std::int64_t>> shapes = {
      {1000, 1000}, {4000, 2500}, {16, 3, 224, 224}, {1, 3, 1024, 1024}};
  std::vector<row> rows;
  for (const auto& dims : shapes) rows.push_back(bench_shape(dims, reps));

  std::printf(
      "Median of %d rounds, milliseconds. Ratios are to `straight`, the target's\n"
      "yardstick; `out/widen` compares the way back with a straight move that\n"
      "writes as many bytes as it does.\n",
      reps);
  std::printf(
      "  straight: double -> float, same order    widen: float -> double, same order\n");
  std::printf("  memcpy: the tensor's bytes\n");
  std::printf(
      "  in: column_to_row_major, double -> float  out: row_to_column_major, "
      "float -> double\n");
  std::printf("  naive: a division chain per element, double -> float\n\n");
  std::printf("%-14s %8s | %8s %7s %7s %7s %7s %8s | %6s %5s %5s %6s | %9s | %s\n",
              "shape", "elements", "straight", "widen", "memcpy", "in", "out", "naive",
              "memcpy", "in", "out", "naive", "out/widen", "mapping");
  bool all_same = failures == 0;
  for (const row& r : rows) {
    std::printf("%-14s %8" PRIu64
                " | %8.2f %7.2f %7.2f %7.2f %7.2f %8.2f | %6.2f %5.2f "
                "%5.2f %6.2f | %9.2f | %s\n",
                r.shape.c_str(), r.count, r.straight, r.widen, r.memcpy, r.in, r.out,
                r.naive, r.memcpy / r.straight, r.in / r.straight, r.out / r.straight,
                r.naive / r.straight, r.out / r.widen,
                r.same_as_naive ? "same" : "DIFFERS");
    all_same &= r.same_as_naive;
  }
  return all_same ? 0 : 1;
}
