/*
 * Compiles and exits 0 only when the ONNX Runtime headers declare API version 25 or later.
 */
#define ORT_API_MANUAL_INIT
#include <onnxruntime_cxx_api.h>
int main() { return ORT_API_VERSION >= 25 ? 0 : 1; }
