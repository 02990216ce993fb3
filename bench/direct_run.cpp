// The floor for quarn's per-run cost: the same model run through ONNX Runtime's C++ API
// with nothing in between. The float input tensor is made once; the runtime allocates
// the outputs on every run, as it does for quarn.
//
//   direct_run RUNTIME_LIB MODEL SHAPE RUNS BATCHES [THREADS [INPUT OUTPUT]]
//
// SHAPE is the input's shape, sizes joined by "x" (16x3x224x224); a plain number is a
// vector of that length. THREADS sets the intra- and inter-op thread counts (0, the
// default: the runtime's own); INPUT and OUTPUT name the model's input and output
// (default x and y). Prints one line per batch: the time per run in microseconds and
// the minor page faults per run.
#define ORT_API_MANUAL_INIT
#include <onnxruntime_cxx_api.h>
#undef ORT_API_MANUAL_INIT

#include <dlfcn.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The API version quarn is written against.
constexpr std::uint32_t api_version = 25;

bool init_runtime(const char* path) {
  void* lib = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  if (!lib) {
    std::fprintf(stderr, "direct_run: can't open %s: %s\n", path, dlerror());
    return false;
  }
  using get_api_base_fn = const OrtApiBase* (*)();
  auto get_api_base = reinterpret_cast<get_api_base_fn>(dlsym(lib, "OrtGetApiBase"));
  const OrtApi* api = get_api_base ? get_api_base()->GetApi(api_version) : nullptr;
  if (!api) {
    std::fprintf(stderr, "direct_run: %s does not offer API version %u\n", path,
                 api_version);
    return false;
  }
  Ort::InitApi(api);
  return true;
}

std::vector<std::int64_t> parse_shape(const char* text) {
  std::vector<std::int64_t> shape;
  const std::string s(text);
  std::size_t start = 0;
  while (true) {
    const std::size_t end = s.find('x', start);
    shape.push_back(std::atoll(s.substr(start, end - start).c_str()));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return shape;
}

long minor_faults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6 && argc != 7 && argc != 9) {
    std::fprintf(stderr,
                 "usage: direct_run RUNTIME_LIB MODEL SHAPE RUNS BATCHES [THREADS [INPUT "
                 "OUTPUT]]\n");
    return 2;
  }
  if (!init_runtime(argv[1])) return 1;
  const char* model = argv[2];
  const std::vector<std::int64_t> shape = parse_shape(argv[3]);
  const int runs = std::atoi(argv[4]);
  const int batches = std::atoi(argv[5]);
  const int threads = argc >= 7 ? std::atoi(argv[6]) : 0;
  const char* input_names[] = {argc == 9 ? argv[7] : "x"};
  const char* output_names[] = {argc == 9 ? argv[8] : "y"};
  std::int64_t elements = 1;
  for (std::int64_t d : shape) elements *= d;

  try {
    Ort::Env env(ORT_LOGGING_LEVEL_WARNING, "direct_run");
    // As quarn makes them: the given thread counts, all optimisations.
    Ort::SessionOptions options;
    if (threads > 0) {
      options.SetIntraOpNumThreads(threads);
      options.SetInterOpNumThreads(threads);
    }
    options.SetGraphOptimizationLevel(ORT_ENABLE_ALL);
    Ort::Session session(env, model, options);

    const Ort::MemoryInfo memory_info =
        Ort::MemoryInfo::CreateCpu(OrtArenaAllocator, OrtMemTypeDefault);
    std::vector<float> data(static_cast<std::size_t>(elements), 0.5f);
    Ort::Value input = Ort::Value::CreateTensor<float>(
        memory_info, data.data(), data.size(), shape.data(), shape.size());
    const Ort::RunOptions run_options{nullptr};

    auto run_once = [&] {
      std::vector<Ort::Value> outputs =
          session.Run(run_options, input_names, &input, 1, output_names, 1);
      if (outputs.size() != 1) std::abort();
    };
    for (int i = 0; i < runs / 10 + 1; ++i) run_once();
    for (int b = 0; b < batches; ++b) {
      const long faults0 = minor_faults();
      const auto t0 = std::chrono::steady_clock::now();
      for (int i = 0; i < runs; ++i) run_once();
      const auto t1 = std::chrono::steady_clock::now();
      const long faults1 = minor_faults();
      std::printf("%.4f %.2f\n",
                  std::chrono::duration<double, std::micro>(t1 - t0).count() / runs,
                  static_cast<double>(faults1 - faults0) / runs);
    }
  } catch (const Ort::Exception& e) {
    std::fprintf(stderr, "direct_run: %s\n", e.what());
    return 1;
  }
  return 0;
}
