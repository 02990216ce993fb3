// The floor for quarn's per-run cost: the same model run through ONNX Runtime's C++ API
// with nothing in between. The input tensor is made once; the runtime allocates the
// outputs on every run, as it does for quarn.
//
//   direct_run RUNTIME_LIB MODEL ELEMENTS RUNS BATCHES
//
// Prints the per-run time of each batch in microseconds, one per line.
#define ORT_API_MANUAL_INIT
#include <onnxruntime_cxx_api.h>
#undef ORT_API_MANUAL_INIT

#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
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

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: direct_run RUNTIME_LIB MODEL ELEMENTS RUNS BATCHES\n");
    return 2;
  }
  if (!init_runtime(argv[1])) return 1;
  const char* model = argv[2];
  const std::int64_t elements = std::atoll(argv[3]);
  const int runs = std::atoi(argv[4]);
  const int batches = std::atoi(argv[5]);

  try {
    Ort::Env env(ORT_LOGGING_LEVEL_WARNING, "direct_run");
    // As quarn makes them with its defaults: runtime's thread counts, all optimisations.
    Ort::SessionOptions options;
    options.SetGraphOptimizationLevel(ORT_ENABLE_ALL);
    Ort::Session session(env, model, options);

    const Ort::MemoryInfo memory_info =
        Ort::MemoryInfo::CreateCpu(OrtArenaAllocator, OrtMemTypeDefault);
    std::vector<float> data(static_cast<std::size_t>(elements), 0.5f);
    const std::int64_t shape[] = {elements};
    Ort::Value input =
        Ort::Value::CreateTensor<float>(memory_info, data.data(), data.size(), shape, 1);
    const char* input_names[] = {"x"};
    const char* output_names[] = {"y"};
    const Ort::RunOptions run_options{nullptr};

    auto run_once = [&] {
      std::vector<Ort::Value> outputs =
          session.Run(run_options, input_names, &input, 1, output_names, 1);
      if (outputs.size() != 1) std::abort();
    };
    for (int i = 0; i < runs / 10 + 1; ++i) run_once();
    for (int b = 0; b < batches; ++b) {
      const auto t0 = std::chrono::steady_clock::now();
      for (int i = 0; i < runs; ++i) run_once();
      const auto t1 = std::chrono::steady_clock::now();
      std::printf("%.4f\n",
                  std::chrono::duration<double, std::micro>(t1 - t0).count() / runs);
    }
  } catch (const Ort::Exception& e) {
    std::fprintf(stderr, "direct_run: %s\n", e.what());
    return 1;
  }
  return 0;
}
